/*
 * Turns a dialog into a picture and a text list of control rectangles, and judges both against
 * files on disk. MatchesReference leads the way: it captures the window, holds the controls
 * against their resource templates, and then either writes the references or reads them and passes
 * both captures to SameCapture. The template check comes before the choice to update, so a
 * misplaced control cannot be recorded as a reference. A failed capture is known by its empty
 * pixel list. Nothing is kept between calls; what one step finds goes to the next in Capture
 * values and strings.
 */
#include "dialogs/capture_compare.h"

#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/kernel/resfile.h"

namespace zu::test {

namespace {

constexpr int kChannelTolerance = 16;
constexpr double kMaxDifferingShare = 0.005;

std::string ReferenceDir() { return std::string(ZU_SOURCE_DIR) + "/tests/data/dialogs"; }

// Results of failed comparisons go to the build tree, so that a normal run leaves the references
// in the source tree as they are.
std::string DiffDir() { return std::string(ZU_BINARY_DIR) + "/dialog-diffs"; }

bool Updating() {
  const char* v = std::getenv("ZU_UPDATE_REFERENCES");
  // Only the exact value 1 switches to writing. Unset, empty, "0" or "true" all compare.
  return v && std::string(v) == "1";
}

// Controls in creation order, each followed by its own children.
void Walk(HWND dialog, HWND parent, std::ostringstream& out, int depth) {
  // Bounds the recursion: the dialog's own children are depth 0, and windows nested below depth 8
  // are left out.
  if (depth > 8) return;
  HWND c = GetWindow(parent, GW_CHILD);
  if (!c) return;
  for (c = GetWindow(c, GW_HWNDLAST); c; c = GetWindow(c, GW_HWNDPREV)) {
    // A hidden window is skipped together with everything inside it.
    if (!IsWindowVisible(c)) continue;
    RECT r{};
    GetWindowRect(c, &r);
    POINT tl{r.left, r.top}, br{r.right, r.bottom};
    // The coordinates are relative to the outermost dialog at every depth, so the list does not
    // change with the dialog's place on the screen. Right and bottom lie just outside the control,
    // which makes right minus left its width.
    ScreenToClient(dialog, &tl);
    ScreenToClient(dialog, &br);
    out << GetDlgCtrlID(c) << ' ' << tl.x << ' ' << tl.y << ' ' << br.x << ' ' << br.y << '\n';
    Walk(dialog, c, out, depth + 1);
  }
}

bool ReadPng(const std::string& path, Capture* c) {
  // On failure cairo returns a surface in an error state, not null, so the status has to be asked
  // and the surface is destroyed on both paths.
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    cairo_surface_flush(s);
    c->width = cairo_image_surface_get_width(s);
    c->height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    c->pixels.resize(static_cast<size_t>(c->width) * static_cast<size_t>(c->height));
    for (int y = 0; y < c->height; ++y) {
      // Rows are stepped by the stride, which may be larger than four bytes times the width. The
      // top byte is masked off to give the 0x00RRGGBB form of a capture.
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
      for (int x = 0; x < c->width; ++x) c->pixels[static_cast<size_t>(y) * static_cast<size_t>(c->width) + static_cast<size_t>(x)] = row[x] & 0xFFFFFFu;
    }
  }
  cairo_surface_destroy(s);
  return ok;
}

bool ReadText(const std::string& path, std::string* text) {
  std::ifstream in(path);
  // Only a file that cannot be opened is a failure; an empty one is read as an empty list.
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  *text = s.str();
  return true;
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out);
}

// The lines of a rectangle list; a static without an id counts as -1 whether its window
// says -1 (made in code) or 0xFFFF (made from a template).
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    // "65535 3 4 10 12" becomes "-1 3 4 10 12". The space in the prefix keeps an id that merely
    // begins with these digits from matching.
    if (l.rfind("65535 ", 0) == 0) l = "-1" + l.substr(5);
    if (!l.empty()) lines.push_back(l);
  }
  return lines;
}

// The channels are judged one by one and not added up: a pixel off by 16 in all three still counts
// as equal, one off by 17 in a single channel does not. The top byte is ignored.
bool Differs(DWORD a, DWORD b) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > kChannelTolerance) return true;
  }
  return false;
}

// Where the template of a window's dialog puts the control, in the dialog's client pixels;
// false when the control's dialog has no template in the resources or the template no such
// control. Statics without an id are told apart by their place in the template's order
// among the id-less ones.
bool TemplateRect(HWND control, RECT* out) {
  HWND parent = GetParent(control);
  const UINT id = parent ? HostGetDialogTemplate(parent) : 0;
  auto set = zu::kernel::ModuleResources(zu::kernel::ResourceModule());
  if (!id || !set) return false;
  auto found = set->dialogs.find(id);
  if (found == set->dialogs.end()) return false;
  const int ctlId = GetDlgCtrlID(control);
  int nth = 0;  // the control's place among its parent's children of the same id
  // Siblings further down the z-order are taken as the earlier ones of the template, the same
  // direction in which Walk lists them.
  for (HWND c = GetWindow(control, GW_HWNDNEXT); c; c = GetWindow(c, GW_HWNDNEXT))
    if (GetDlgCtrlID(c) == ctlId) ++nth;
  for (const zu::kernel::DialogItemTemplate& item : found->second.items) {
    // The count only goes down on items with the right id, as the first test ends the condition
    // for others. For the second of three id-less statics nth is 1: the first match is passed over
    // and lowers it to 0, the second is taken. Templates store a missing id as -1 while the window
    // reports 0xFFFF, hence the translation.
    if ((item.id == -1 ? 0xFFFF : item.id) != ctlId || nth-- > 0) continue;
    RECT r{item.x, item.y, item.x + item.cx, item.y + item.cy};
    // Template units depend on the dialog's font, so the dialog itself converts them, unless the
    // template is already in pixels.
    if (!found->second.pixels) MapDialogRect(parent, &r);
    *out = r;
    return true;
  }
  return false;
}

// Every visible control whose window stands elsewhere than its template says, one line each.
void TemplateMismatches(HWND parent, std::ostringstream& out, int depth) {
  if (depth > 8) return;
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (!IsWindowVisible(c)) continue;
    RECT want{};
    // A control without a template rectangle is not judged, but its children still are, since a
    // page inside it may have a template of its own.
    if (TemplateRect(c, &want)) {
      RECT r{};
      GetWindowRect(c, &r);
      POINT tl{r.left, r.top};
      // Measured from the direct parent, not from the outermost dialog as in Walk, because a
      // template places its controls within its own dialog.
      ScreenToClient(GetParent(c), &tl);
      const int w = r.right - r.left, h = r.bottom - r.top;
      char cls[32] = {};
      GetClassName(c, cls, sizeof cls);
      // A drop-down list's template height is its dropped height; closed it is shorter.
      const bool combo = std::string(cls) == "ComboBox";
      const bool same = tl.x == want.left && tl.y == want.top && w == want.right - want.left &&
                        (combo ? h <= want.bottom - want.top : h == want.bottom - want.top);
      if (!same)
        out << "control " << GetDlgCtrlID(c) << " at " << tl.x << ',' << tl.y << ' ' << w << 'x' << h
            << ", its template says " << want.left << ',' << want.top << ' ' << want.right - want.left << 'x'
            << want.bottom - want.top << "; ";
    }
    TemplateMismatches(c, out, depth + 1);
  }
}

}  // namespace

std::string DifferencesFromTemplates(HWND dialog) {
  std::ostringstream out;
  TemplateMismatches(dialog, out, 0);
  return out.str();
}

Capture CaptureDialog(HWND dialog) {
  Capture c;
  HostPumpMessages();  // pending repaints first
  int w = 0, h = 0;
  // The first call passes no buffer and only asks for the size; the second fills a buffer of that
  // size.
  HostCaptureWindow(dialog, nullptr, 0, &w, &h);
  if (w <= 0 || h <= 0) return c;
  c.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  if (HostCaptureWindow(dialog, c.pixels.data(), static_cast<int>(c.pixels.size()), &w, &h) <= 0) {
    c.pixels.clear();
    return c;
  }
  // Set only once the pixels are there, so a failed capture keeps zero sizes and an empty list.
  c.width = w;
  c.height = h;
  std::ostringstream out;
  Walk(dialog, dialog, out, 0);
  c.rects = out.str();
  return c;
}

bool WriteCapturePng(const std::string& path, const Capture& c) {
  if (c.width <= 0 || c.height <= 0) return false;
  std::vector<uint32_t> argb(c.pixels.size());
  // The pixels are copied into a buffer of their own with the unused byte filled. Cairo draws from
  // this memory without copying it, so the buffer has to outlive the surface.
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = c.pixels[i] | 0xFF000000u;
  cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                           CAIRO_FORMAT_RGB24, c.width, c.height, c.width * 4);
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

// Both halves are judged even when the first fails, so the report names pixel and rectangle
// differences together. Pixel differences within the limit are not reported.
bool SameCapture(const Capture& want, const Capture& got, std::string* report, Capture* diff) {
  std::ostringstream why;
  bool same = true;
  // Pictures of different size are not compared pixel by pixel, and *diff is left as it was.
  // MatchesReference sees from its zero width that there is nothing to draw.
  if (want.width != got.width || want.height != got.height) {
    why << "size " << got.width << "x" << got.height << ", reference " << want.width << "x" << want.height << "; ";
    same = false;
  } else {
    size_t differing = 0;
    if (diff) {
      *diff = got;
      for (DWORD& p : diff->pixels) {  // a pale copy shows where the marks are
        const DWORD r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // Squeezes the brightness into the light range from 192 for black to 255 for white (765 /
        // 12 is 63), so the red marks stand out.
        const DWORD grey = 192 + (r + g + b) / 12;
        p = (grey << 16) | (grey << 8) | grey;
      }
    }
    for (size_t i = 0; i < got.pixels.size(); ++i) {
      if (!Differs(want.pixels[i], got.pixels[i])) continue;
      ++differing;
      if (diff) diff->pixels[i] = 0xFF0000;
    }
    const double share = got.pixels.empty() ? 0.0 : static_cast<double>(differing) / static_cast<double>(got.pixels.size());
    // Exactly the limit still passes: of 10000 pixels 50 may differ, 51 may not.
    if (share > kMaxDifferingShare) {
      why << differing << " of " << got.pixels.size() << " pixels differ (" << share * 100.0 << "%); ";
      same = false;
    }
  }
  // The order of the lines (the windows' z-order) is no part of the layout.
  std::vector<std::string> a = Lines(want.rects), b = Lines(got.rects);
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  if (a != b) {
    same = false;
    why << "control rectangles differ:";
    // Lines are paired by their place after sorting, so one missing control shifts those behind
    // it. With A, B, C wanted and B, C found, the report gives B for A, C for B and (none) for C.
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      const std::string wa = i < a.size() ? a[i] : "(none)", gb = i < b.size() ? b[i] : "(none)";
      if (wa != gb) why << " [" << gb << "] for [" << wa << "]";
    }
    why << "; ";
  }
  if (report) *report = why.str();
  return same;
}

::testing::AssertionResult MatchesReference(HWND dialog, const std::string& name) {
  const Capture got = CaptureDialog(dialog);
  if (got.pixels.empty()) return ::testing::AssertionFailure() << name << ": the dialog could not be captured";
  // The templates give where the controls stand, whatever a reference recorded.
  if (const std::string moved = DifferencesFromTemplates(dialog); !moved.empty())
    return ::testing::AssertionFailure() << name << ": " << moved;
  const std::string png = ReferenceDir() + "/" + name + ".png", rects = ReferenceDir() + "/" + name + ".rects";
  if (Updating()) {
    // The result is ignored because the directory normally exists already; if it cannot be used,
    // the writes that follow fail and say so.
    mkdir(ReferenceDir().c_str(), 0755);
    if (!WriteCapturePng(png, got) || !WriteText(rects, got.rects))
      return ::testing::AssertionFailure() << name << ": cannot write the reference " << png;
    return ::testing::AssertionSuccess();
  }
  Capture want;
  // A missing picture or list is a failure, so a new dialog does not pass until its reference has
  // been recorded.
  if (!ReadPng(png, &want) || !ReadText(rects, &want.rects))
    return ::testing::AssertionFailure() << name << ": no reference " << png
                                         << " (ZU_UPDATE_REFERENCES=1 writes it; look at it before committing)";
  std::string report;
  Capture diff;
  if (SameCapture(want, got, &report, &diff)) return ::testing::AssertionSuccess();
  mkdir(DiffDir().c_str(), 0755);
  const std::string diffPath = DiffDir() + "/" + name + ".diff.png", gotPath = DiffDir() + "/" + name + ".png";
  // The capture is written next to the marked picture, and it is the only picture when the sizes
  // differ.
  if (diff.width > 0) WriteCapturePng(diffPath, diff);
  WriteCapturePng(gotPath, got);
  WriteText(DiffDir() + "/" + name + ".rects", got.rects);
  return ::testing::AssertionFailure() << name << ": " << report << "the capture is " << gotPath
                                       << (diff.width > 0 ? ", the differences are marked in " + diffPath : std::string());
}

}  // namespace zu::test
