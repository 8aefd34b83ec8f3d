// DrawText: formatted text in a rectangle (alignment, line and word breaks, prefixes,
// tab expansion, measuring with DT_CALCRECT), on top of the DC's text functions.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/user_p.h"

namespace {

// Lays out text in a rectangle and draws or measures it. DrawText first has Prepare remove
// prefixes and expand tabs, then has Lines split the result, with Width deciding where words wrap.
// Measuring works on the prepared text, so the widths are those of the characters TextOut gets.
// DT_CALCRECT stops after resizing the rectangle; otherwise the lines are drawn downwards between
// SaveDC and RestoreDC, which confines the clip and alignment changes to this call.
int Width(HDC dc, const std::string& s) {
  SIZE sz{0, 0};
  if (!s.empty()) GetTextExtentPoint32(dc, s.data(), static_cast<int>(s.size()), &sz);
  return sz.cx;
}

std::string Prepare(const std::string& in, UINT fmt) {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (!(fmt & DT_NOPREFIX) && c == '&') {
      // "&&" is one ampersand; "&x" is x (its underline is not drawn).
      if (i + 1 < in.size() && in[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    if ((fmt & DT_EXPANDTABS) && c == '\t') {
      // Pads to the next multiple of 8: after 3 characters it adds 5 spaces, after 8 it adds 8.
      out.append(8 - out.size() % 8, ' ');
      continue;
    }
    out += c;
  }
  return out;
}

std::vector<std::string> Lines(HDC dc, const std::string& s, UINT fmt, int width) {
  std::vector<std::string> paragraphs;
  if (fmt & DT_SINGLELINE) {
    paragraphs.push_back(s);
  } else {
    std::string cur;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '\r' || s[i] == '\n') {
        paragraphs.push_back(cur);
        cur.clear();
        // CR LF counts as one break, so "a\r\nb" gives two paragraphs and not an empty one between
        // them.
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
      } else {
        cur += s[i];
      }
    }
    paragraphs.push_back(cur);
  }
  if (!(fmt & DT_WORDBREAK) || (fmt & DT_SINGLELINE)) return paragraphs;
  std::vector<std::string> lines;
  for (const std::string& p : paragraphs) {
    std::string line;
    size_t i = 0;
    // An empty paragraph still takes a line, or blank lines would vanish from the height and the
    // drawing.
    if (p.empty()) lines.emplace_back();
    while (i < p.size()) {
      size_t end = p.find(' ', i);
      std::string word = p.substr(i, end == std::string::npos ? std::string::npos : end - i);
      std::string tryLine = line.empty() ? word : line + " " + word;
      if (!line.empty() && Width(dc, tryLine) > width) {
        lines.push_back(line);
        line = word;  // a word wider than the rectangle stays whole on its line
      } else {
        line = tryLine;
      }
      if (end == std::string::npos) break;
      i = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace

using namespace zu::user;

int DrawText(HDC hdc, LPCSTR text, int count, LPRECT rc, UINT format) {
  return Guarded<int>("DrawText", 0, [&]() -> int {
    if (!hdc || !text || !rc) return 0;
    size_t n = count < 0 ? std::strlen(text) : static_cast<size_t>(count);
    std::string s = Prepare(std::string(text, n), format);
    TEXTMETRIC tm{};
    if (!GetTextMetrics(hdc, &tm)) return 0;
    int lineH = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    int width = rc->right - rc->left;
    std::vector<std::string> lines = Lines(hdc, s, format, width);
    int height = lineH * static_cast<int>(lines.size());
    if (format & DT_CALCRECT) {
      int widest = 0;
      for (const auto& l : lines) widest = std::max(widest, Width(hdc, l));
      // With word breaks the width was the input to the wrapping and stays; otherwise the right
      // edge moves to the widest line.
      if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) rc->right = rc->left + widest;
      rc->bottom = rc->top + height;
      return height;
    }
    int y = rc->top;
    if (format & DT_SINGLELINE) {
      if (format & DT_BOTTOM) y = rc->bottom - lineH;
      else if (format & DT_VCENTER) y = rc->top + (rc->bottom - rc->top - lineH) / 2;
    }
    int saved = SaveDC(hdc);
    if (!(format & DT_NOCLIP)) IntersectClipRect(hdc, rc->left, rc->top, rc->right, rc->bottom);
    SetTextAlign(hdc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    for (const std::string& l : lines) {
      int w = Width(hdc, l);
      int x = rc->left;
      if (format & DT_RIGHT) x = rc->right - w;
      else if (format & DT_CENTER) x = rc->left + (width - w) / 2;
      if (!l.empty()) TextOut(hdc, x, y, l.data(), static_cast<int>(l.size()));
      y += lineH;
    }
    RestoreDC(hdc, saved);
    // Measured from the rectangle's top, so a vertical offset counts: a 16-pixel line centred in
    // 30 pixels starts at 7 and returns 23.
    return y - rc->top;
  });
}
