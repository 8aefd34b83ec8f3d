#include "plotting/LineSink.h"

#include <algorithm>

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
  cx_ = x;
  firstY_ = firstY;
  minY_ = minY;
  minAt_ = minAt;
  maxY_ = maxY;
  maxAt_ = maxAt;
  lastY_ = lastY;
  CloseColumn(false);
}

void LineSink::AddColumns(const SummedColumn* columns, size_t count, int entry, bool step) {
  // Callers that hand over columns never gather one in the sink as well.
  open_ = false;
  size_t k = 0;
  while (k < count) {
    // As many columns as fit the record go in without a check each, the run's length and last
    // vertex kept in registers.
    const size_t room = used_ == 0 || full_ ? 0 : (static_cast<size_t>(kMaxPolyline) - used_) / 4;
    const size_t fast = std::min(count - k, room);
    if (fast > 0) {
      if (run_.size() < used_ + 4 * fast) run_.resize(std::max(run_.size() * 2, used_ + 4 * fast));
      POINT* p = run_.data();
      size_t used = used_;
      int lastX = p[used - 1].x, lastY = p[used - 1].y;
      for (const size_t end = k + fast; k < end; ++k) {
        const int x = columns[k].x;
        const ColumnSummary& s = columns[k].sum;
        // The entry is the column's first vertex: the points' lowest and highest count only
        // where they pass it. The vertices are CloseColumn's without its branches (the order of
        // the lowest and the highest follows the data), each kept only when it differs from the
        // one before: a lowest below the entry and a highest above it differ from it and from
        // each other, so only the entry and the last y may repeat one.
        const bool hasMin = entry > s.minY, hasMax = entry < s.maxY;
        const bool minFirst = hasMin & (!hasMax | (s.minJ < s.maxJ));
        const int first = minFirst ? s.minY : s.maxY, second = minFirst ? s.maxY : s.minY;
        const size_t one = hasMin | hasMax, two = hasMin & hasMax;
        POINT* q = p + used;
        q[0] = POINT{x, entry};
        size_t n = static_cast<size_t>(lastX != x) | static_cast<size_t>(lastY != entry);
        q[n] = POINT{x, first};
        n += one;
        q[n] = POINT{x, second};
        n += two;
        const int before = two ? second : one ? first : entry;
        q[n] = POINT{x, s.lastY};
        n += s.lastY != before;
        used += n;
        lastX = x;
        lastY = s.lastY;
        if (k + 1 < count) entry = step ? s.lastY : columns[k + 1].sum.firstY;
      }
      used_ = used;
      continue;
    }
    // At the start of a run or near the end of a record: vertex by vertex.
    const ColumnSummary& s = columns[k].sum;
    const bool hasMin = entry > s.minY, hasMax = entry < s.maxY;
    AddColumnSlow(columns[k].x, entry, hasMin ? s.minY : entry, hasMin ? static_cast<int>(1 + s.minJ - s.firstJ) : 0,
                  hasMax ? s.maxY : entry, hasMax ? static_cast<int>(1 + s.maxJ - s.firstJ) : 0, s.lastY);
    if (k + 1 < count) entry = step ? s.lastY : columns[k + 1].sum.firstY;
    ++k;
  }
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
