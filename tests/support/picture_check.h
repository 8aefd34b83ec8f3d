// Reads a recorded picture (16-bit metafile records) the way a person would look at it: every
// text as the box it covers, every line and mark as the area it touches, all in the pixels of
// the picture it is played over. Check() then names what a reader would stumble on: texts that
// overlap, anything outside the picture or its frame, text smaller than a stated size.
//
// The records are interpreted here, independently of the player: window and viewport mapping,
// SaveDC/RestoreDC, clip rectangles, the object table, text alignment including the current
// position, and fonts with their escapement. Text is measured with the platform's text
// measuring at the size the picture shows it.
#pragma once

#include <zodorodu_host.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zu::test {

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

struct TextBox {
  std::string text;
  double corner[4][2] = {};  // the covered box, turned by the escapement, picture pixels
  Box bounds;                // its upright bounding box
  double emHeight = 0;       // character height in pixels (the font's cell less its leading)
  int escapement = 0;        // tenths of a degree, counter-clockwise
  unsigned align = 0;        // the text alignment in force
  bool clipped = false;      // a clip rectangle cuts into the box
  size_t record = 0;         // index of the record among all records read
  int layer = 0;             // which of the metafiles read
};

enum class MarkKind { Line, Polyline, Polygon, Rectangle, RoundRect, Ellipse, Arc, Pie, Chord, Pixel, Bitmap, Fill };

struct Mark {
  MarkKind kind = MarkKind::Line;
  Box bounds;            // after clipping, pen included
  double penWidth = 0;   // pixels; 0 when the outline is not drawn
  uint32_t penColour = 0;
  bool filled = false;   // the interior is painted (a brush other than hollow)
  std::vector<std::pair<double, double>> points;  // picture pixels, for lines and polygons
  size_t record = 0;
  int layer = 0;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<TextBox> texts;
  std::vector<Mark> marks;
  size_t records = 0;
};

// Reads one metafile (or several that are played one over the other, such as the layers of a
// chart) played over a width x height picture, the way the image tests play them: the
// metafile's window mapped onto the whole picture.
Picture ReadPicture(const std::vector<HMETAFILE>& layers, int width, int height);
Picture ReadPicture(const std::vector<uint8_t>& bits, int width, int height);
inline Picture ReadPicture(HMETAFILE mf, int width, int height) {
  return ReadPicture(std::vector<HMETAFILE>{mf}, width, height);
}

struct CheckOptions {
  double minTextHeight = 0;  // pixels of character height; 0 checks nothing
  bool checkOverlap = true;
  bool checkOutside = true;
  bool checkClippedText = true;
  // Everything must also lie inside this rectangle when it is not empty.
  Box frame;
  // Boxes may touch and run into each other by this many pixels without counting.
  double slack = 1.0;
};

// Every fault found, one line each; empty when the picture reads right.
std::vector<std::string> Check(const Picture& picture, const CheckOptions& options);

// One line per text and a count of marks by kind: what a failed check prints.
std::string Describe(const Picture& picture);

// Whether two turned boxes overlap by more than slack pixels.
bool Overlap(const TextBox& a, const TextBox& b, double slack);

}  // namespace zu::test

namespace zu::test {

// Pixels as 0x00RRGGBB, rows top-down.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
};

bool ReadPng(const std::string& path, Pixels* out);
bool WritePng(const std::string& path, const Pixels& p);

// Compares a picture with what it should look like: a pixel differs when one of its channels
// differs by more than 16, and the pictures match when they have the same size and at most
// 0.5% of the pixels differ. Empty when they match, else what differs.
std::string ComparePixels(const Pixels& want, const Pixels& got);

// Compares a picture with its reference tests/data/charts/NAME.png. With the environment
// variable ZU_UPDATE_CHART_REFERENCES=1 the reference is written instead (look at it before
// committing it). Empty when it matches; on a difference the picture is written beside the
// build tree's chart-diffs/NAME.png.
std::string MatchesChartReference(const std::string& name, const Pixels& got);

}  // namespace zu::test
