// LineSink: the moves and lines of one plotter call on their way to the DC. With thinning on,
// consecutive vertices that share one logical x (one device column at any output size) keep
// only the column's first, lowest, highest and last vertex in the order they came, and the
// runs go out as Polyline records; the pixels a solid one-pixel pen leaves are the same.
// A run's last column is kept whole, since its last vertex is the one pixel a line leaves out.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>
#include <vector>

#include "plotting/LineColumns.h"

class CDC;

namespace zu::plot {

class LineSink {
 public:
  static constexpr int kMaxPolyline = 32767;
  // thin: record thinned Polyline runs; otherwise every MoveTo and LineTo goes to dc as is.
  LineSink(CDC* dc, bool thin);
  ~LineSink();
  LineSink(const LineSink&) = delete;
  LineSink& operator=(const LineSink&) = delete;

  void MoveTo(int x, int y);
  void LineTo(int x, int y) {
    if (thin_ && open_ && x == cx_) {
      colY_.push_back(y);
      ++seq_;
      // Written without branches: along a dense column the comparisons do not predict.
      const bool lower = y < minY_, higher = y > maxY_;
      minY_ = lower ? y : minY_;
      minAt_ = lower ? seq_ : minAt_;
      maxY_ = higher ? y : maxY_;
      maxAt_ = higher ? seq_ : maxAt_;
      lastY_ = y;
      return;
    }
    LineToSlow(x, y);
  }
  // LineTo to each of pts[0 … n - 1] in turn; without thinning the DC takes them in one call.
  void LineTos(const POINT* pts, size_t n);
  // Writes out what is held; called before anything else is drawn on the DC.
  void Flush();
  bool Thinning() const { return thin_; }
  // Whether callers may hand over whole columns (thinning on, not the every-vertex test mode).
  bool TakesColumns() const { return thin_ && !full_; }
  // Columns summed up by the caller, in order, the run going on: each is entered at a height,
  // the first at entry and each next at the last y before it (a step) or at its own first y,
  // and goes out as the entry, its lowest and highest in their order and its last y.
  void AddColumns(const SummedColumn* columns, size_t count, int entry, bool step);
  // The run's last column with every y, in order; the run ends.
  void EndWithColumn(int x, const int* ys, size_t n);

  // For tests only: how every sink made afterwards records its lines. PointByPoint thins as
  // Normal does, the plotters taking their point-by-point forms (columns gathered point by
  // point, styled lines through the general loop) rather than the block and direct forms.
  enum class TestMode { Normal, FullPolylines, Direct, PointByPoint };
  static void SetTestMode(TestMode mode);
  static TestMode GetTestMode();

 private:
  void LineToSlow(int x, int y);
  void AddColumnSlow(int x, int firstY, int minY, int minAt, int maxY, int maxAt, int lastY);
  void Grow();
  void StartColumn(int x, int y);
  void CloseColumn(bool runEnds);
  void Emit(int x, int y);
  void EmitRun();

  CDC* dc_;
  bool thin_;
  bool full_ = false;  // keep every vertex (the test mode that draws every point)
  // Vertices of the current run, already thinned: the first used_ of run_ (kept at least as
  // long), so that a column is written without a check per vertex.
  std::vector<POINT> run_;
  size_t used_ = 0;
  bool open_ = false;       // a column is being gathered
  int cx_ = 0;              // its x
  int firstY_ = 0, lastY_ = 0, minY_ = 0, maxY_ = 0;
  int minAt_ = 0, maxAt_ = 0;  // order of the first minimum and maximum within the column
  int seq_ = 0;
  std::vector<int> colY_;  // every y of the column, for the run's last column
};

}  // namespace zu::plot
