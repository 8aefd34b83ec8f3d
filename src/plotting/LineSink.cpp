#include "plotting/LineSink.h"

#include "platform/afx/dc.h"

namespace zu::plot {

namespace {
LineSink::TestMode g_testMode = LineSink::TestMode::Normal;

// The run storage of the last thinning sink of this thread, handed to the next one: a chart
// makes a sink per subset, and a fresh run would grow and copy its vertices again each time.
std::vector<POINT>& SpareRun() {
  thread_local std::vector<POINT> spare;
  return spare;
}
}

void LineSink::SetTestMode(TestMode mode) { g_testMode = mode; }
LineSink::TestMode LineSink::GetTestMode() { return g_testMode; }

LineSink::LineSink(CDC* dc, bool thin)
    : dc_(dc), thin_(thin && g_testMode != TestMode::Direct), full_(g_testMode == TestMode::FullPolylines) {
  if (thin_) {
    run_.swap(SpareRun());
    if (run_.size() < 1024) run_.resize(1024);
  }
}

LineSink::~LineSink() {
  Flush();
  if (thin_ && run_.size() > SpareRun().size()) run_.swap(SpareRun());
}

void LineSink::Grow() { run_.resize(run_.size() * 2); }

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
  if (used_ > 0 && run_[used_ - 1].x == x && run_[used_ - 1].y == y) return;
  if (used_ == static_cast<size_t>(kMaxPolyline)) {
    // A full record: the next one goes on from its last vertex.
    const POINT last = run_[used_ - 1];
    EmitRun();
    run_[used_++] = last;
  }
  if (used_ == run_.size()) Grow();
  run_[used_++] = POINT{x, y};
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
  if (used_ >= 2) dc_->Polyline(run_.data(), static_cast<int>(used_));
  else if (used_ == 1) dc_->MoveTo(run_[0].x, run_[0].y);  // a lone point keeps its move
  used_ = 0;
}

void LineSink::AddColumnSlow(int x, int firstY, int minY, int minAt, int maxY, int maxAt, int lastY) {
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
