#include "plotting/LineSink.h"

#include "platform/afx/dc.h"

namespace zu::plot {

namespace {
LineSink::TestMode g_testMode = LineSink::TestMode::Normal;
}

void LineSink::SetTestMode(TestMode mode) { g_testMode = mode; }
LineSink::TestMode LineSink::GetTestMode() { return g_testMode; }

LineSink::LineSink(CDC* dc, bool thin)
    : dc_(dc), thin_(thin && g_testMode != TestMode::Direct), full_(g_testMode == TestMode::FullPolylines) {
  if (thin_) run_.reserve(1024);
}

LineSink::~LineSink() { Flush(); }

void LineSink::MoveTo(int x, int y) {
  if (!thin_) {
    dc_->MoveTo(x, y);
    return;
  }
  Flush();
  StartColumn(x, y);
}

void LineSink::LineToSlow(int x, int y) {
  if (!thin_) {
    dc_->LineTo(x, y);
    return;
  }
  if (!open_) {
    // A line without a move starts where the DC's current position is.
    const CPoint cur = dc_->GetCurrentPosition();
    MoveTo(cur.x, cur.y);
  }
  CloseColumn(false);
  StartColumn(x, y);
}

void LineSink::LineTos(const POINT* pts, size_t n) {
  if (!thin_) {
    if (n) dc_->LineTos(pts, n);
    return;
  }
  for (size_t k = 0; k < n; ++k) LineTo(pts[k].x, pts[k].y);
}

void LineSink::StartColumn(int x, int y) {
  open_ = true;
  cx_ = x;
  firstY_ = lastY_ = minY_ = maxY_ = y;
  minAt_ = maxAt_ = 0;
  seq_ = 0;
  colY_.clear();
  colY_.push_back(y);
}

void LineSink::Emit(int x, int y) {
  if (!run_.empty() && run_.back().x == x && run_.back().y == y) return;
  if (static_cast<int>(run_.size()) == kMaxPolyline) {
    // A full record: the next one goes on from its last vertex.
    const POINT last = run_.back();
    EmitRun();
    run_.push_back(last);
  }
  run_.push_back(POINT{x, y});
}

void LineSink::CloseColumn(bool runEnds) {
  if (runEnds || full_) {
    // The run's last column goes out whole: which of its rows the last vertex leaves
    // uncovered depends on the output size, so only the full path is sure to match.
    for (int y : colY_) Emit(cx_, y);
    return;
  }
  Emit(cx_, firstY_);
  if (minAt_ != 0 && maxAt_ != 0) {
    if (minAt_ < maxAt_) {
      Emit(cx_, minY_);
      Emit(cx_, maxY_);
    } else {
      Emit(cx_, maxY_);
      Emit(cx_, minY_);
    }
  } else if (minAt_ != 0) {
    Emit(cx_, minY_);
  } else if (maxAt_ != 0) {
    Emit(cx_, maxY_);
  }
  Emit(cx_, lastY_);
}

void LineSink::EmitRun() {
  if (run_.size() >= 2) dc_->Polyline(run_.data(), static_cast<int>(run_.size()));
  else if (run_.size() == 1) dc_->MoveTo(run_[0].x, run_[0].y);  // a lone point keeps its move
  run_.clear();
}

void LineSink::AddColumn(int x, int firstY, int minY, int minAt, int maxY, int maxAt, int lastY) {
  // Callers that hand over columns never gather one in the sink as well.
  open_ = false;
  cx_ = x;
  firstY_ = firstY;
  minY_ = minY;
  minAt_ = minAt;
  maxY_ = maxY;
  maxAt_ = maxAt;
  lastY_ = lastY;
  CloseColumn(false);
}

void LineSink::EndWithColumn(int x, const int* ys, size_t n) {
  for (size_t k = 0; k < n; ++k) Emit(x, ys[k]);
  EmitRun();
}

void LineSink::Flush() {
  if (!thin_) return;
  if (open_) {
    CloseColumn(true);
    open_ = false;
  }
  EmitRun();
}

}  // namespace zu::plot
