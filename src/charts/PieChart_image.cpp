// PieChart's image: the layout with its font fit, and the pie shown with its slices, the
// grouped "other" slice, labels on leader lines, exploded slices, a drop shadow or a 3D
// rim, the pie's title when pies scroll and the legend of grouped or empty slices.
#include <zodorodu_host.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "chartbase/framelink.h"
#include "charts/PieChart.h"
#include "charts/PieGeometry.h"
#include "platform/afx/dc.h"
#include "resources/resources.h"
#include "platform/kernel/saturate.h"

namespace {

using zu::pie::kTwoPi;

// A number in a printf format, whatever its size.
std::string Format(const char* format, double v) {
  const int n = std::snprintf(nullptr, 0, format, v);
  if (n <= 0) return std::string();
  std::string text(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, v);
  text.resize(static_cast<size_t>(n));
  return text;
}

HFONT PieFont(const RBaseEnt& o, int height, int width, int weight) {
  return CreateFont(height, width, 0, 0, weight, o.m_nLabelItalicInUse ? 1 : 0, o.m_nLabelUnderlineInUse ? 1 : 0,
                    0, static_cast<DWORD>(o.m_nCharSet & 0xFF), OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                    PROOF_QUALITY, FF_ROMAN, o.m_szLabelFontInUse);
}

COLORREF Halved(COLORREF c) {
  return RGB(GetRValue(c) / 2, GetGValue(c) / 2, GetBValue(c) / 2);
}

// What the 3D style keeps of a slice until its faces are drawn.
struct Kept {
  COLORREF colour;
  POINT startRim, endRim;
  zu::pie::Offset offset;
  double start, end;
  int depth;
};

}  // namespace

BOOL PieChart::ResetImage(int action, int cx, int cy) {
  // A build asked for while one runs (a host answering a notification, a paint while the
  // wait cursor pumps) would close the layer DCs under it.
  if (m_bBuildingImage) return FALSE;
  if (m_bDirty) {
    zu::chartbase::Debug(ZUDBG_FORCEREINITPIE);
    Reinitialize();
  }
  m_bImageStale = 0;
  if (!m_bNeedLayout) {
    m_nImageChanged = 1;
    ReleaseImage();
    return FALSE;
  }
  if (action != kResetTotal && action != kResetSubsets && action != kResetPoints && action != kResetExport)
    action = kResetTotal;
  m_bBuildingImage = 1;
  try {
    BeginImage(&action, &cx, &cy);
    m_aDataHotSpots.RemoveAll();
    if (action == kResetTotal) m_aGraphHotSpots.RemoveAll();
    const int W = m_nImageWidth;
    if (action == kResetTotal) {
      m_nFontSizeInUse = m_nUseCustomSettings ? m_nCustomFontSize : m_nFontSize;
      for (int round = 0; round < 3; ++round) {
        const int m = static_cast<int>(0.005 * W);
        const int vm = m_fPixelAspect > 1.0f ? static_cast<int>(m * m_fPixelAspect)
                                              : static_cast<int>(m / (m_fPixelAspect > 0 ? m_fPixelAspect : 1.0f));
        m_rectGraphArea = CRect(m, vm, W - m, m_nImageHeight - vm);
        ComputeFontSizes(cx, cy);
        LayoutTitles();
        m_rectGraphArea.right -= m_nShadowDepthY;
        m_rectGraphArea.bottom -= m_nShadowDepthX;
        if (FitLayout() || m_nFontSizeInUse >= 3) break;
      }
    }
    const CRect g = m_rectGraphArea;
    CreateGdiCache();
    DrawShadowedBox(0, g.left, g.top, g.right, g.bottom);
    DrawPie();
    MaskOutsideRect(g.left, g.top, g.right, g.bottom);
    if (action == kResetTotal) DrawTitles();
    DrawShadowedBox(4, g.left, g.top, g.right, g.bottom);
    EndImage(action);
    FreeGdiCache();
  } catch (...) {
    AbandonImage();
    ReleaseImage();
    m_bBuildingImage = 0;
    return FALSE;
  }
  m_bToMetafile = 0;
  m_bBuildingImage = 0;
  return TRUE;
}

BOOL PieChart::FitLayout() {
  m_nLabelFontHeight = static_cast<int>(0.85 * m_nFontHeight);
  m_nLabelFontWidth = static_cast<int>(0.85 * m_nFontWidth);
  std::string value;
  if (m_nDataLabelTypeInUse == 1) {
    value = Format(m_szNumberFormat, m_faXData.GetAt(m_fWidestValue));
  } else {
    value = "99." + std::string(static_cast<size_t>(std::clamp(m_nPrecisionInUse, 0, 7)), '0') + "%";
  }
  TextExtentSpec spec{m_nLabelFontHeight, m_nLabelFontWidth, 1, m_nLabelItalicInUse, m_nLabelUnderlineInUse,
                      m_szLabelFontInUse, value.c_str(), 1};
  const int d = GetTextWidth(&spec);
  spec.bold = 0;
  const CString label = m_szaPointLabels.GetLabel(MeasurePointLabels(TRUE));
  spec.text = label;
  int p = GetTextWidth(&spec);
  const std::string other = zu::resources::Text(62082);
  spec.text = other.c_str();
  p = std::max(p, GetTextWidth(&spec));
  // Text of any length in a font of any size: the room is kept within what an image can hold.
  m_nPieLabelWidth = static_cast<int>(std::clamp<long long>(static_cast<long long>(d) + p, 0, 1 << 24));

  const int W = m_nImageWidth;
  const int e = static_cast<int>(0.05 * W);
  const CRect& g = m_rectGraphArea;
  const int width = (g.right - m_nPieLabelWidth - e) - (g.left + m_nPieLabelWidth + e);
  const int height = (g.bottom - 2 * m_nLabelFontWidth - e) - (g.top + 2 * m_nLabelFontHeight + e);
  const int limit = static_cast<int>(0.18 * W);
  if (width < limit || height < limit) {
    RaiseFontLevel();
    return FALSE;
  }
  return TRUE;
}

void PieChart::DrawPie() {
  CDC* dc = LayerDC(3);
  if (!dc) return;
  const bool threeD = m_nDataShadowsInUse == 2;
  if (m_nSubsetHotSpots) m_aSubsetHotSpots.RemoveAll();
  if (m_nPointHotSpots) m_aPointHotSpots.RemoveAll();

  const int W = m_nImageWidth;
  const int pie = PieShown();
  const bool percent = m_nDataLabelTypeInUse != 1;
  // The charted slices: point indices in order, those past the points skipped.
  std::vector<int> points;
  std::vector<double> values;
  const NCUIntArray* charted = m_pSlicesInUse ? m_pSlicesInUse : &m_naPointIndex;
  for (int i = 0; i < charted->GetSize(); ++i) {
    const UINT q = charted->GetAt(i);
    if (q >= static_cast<UINT>(m_nPoints)) continue;
    const long long cell = SliceCell(pie, static_cast<int>(q));
    points.push_back(static_cast<int>(q));
    values.push_back(cell >= 0 && cell < INT32_MAX ? m_faXData.GetAt(static_cast<int>(cell)) : 0.0f);
  }
  const zu::pie::PiePlan plan = zu::pie::PlanPie(values, m_nGroupPercentInUse);
  const double total = plan.total;
  const bool drawable = total > 0.0 && std::isfinite(total);

  HFONT labelFont = PieFont(*this, m_nLabelFontHeight, m_nLabelFontWidth, m_nLabelWeight);
  HFONT numberFont = PieFont(*this, m_nLabelFontHeight, m_nLabelFontWidth, 850);
  HGDIOBJ oldFont = dc->SelectObject(labelFont);
  dc->SetTextColor(m_crGraphForeColorInUse);
  dc->SetBkColor(m_crGraphBackColorInUse);
  dc->SetBkMode(TRANSPARENT);

  auto labelWidth = [&](const std::string& text, int bold) {
    TextExtentSpec spec{m_nLabelFontHeight, m_nLabelFontWidth, bold, m_nLabelItalicInUse, m_nLabelUnderlineInUse,
                        m_szLabelFontInUse, text.c_str(), 0};
    return GetTextWidth(&spec);
  };
  auto numberText = [&](double v) {
    std::string t = Format(m_szNumberFormat, v);
    LocalizeDecimalPoint(t.data());
    return t;
  };
  auto pointLabel = [&](int q) { return std::string(static_cast<LPCSTR>(m_szaPointLabels.GetLabel(q))); };

  // Pie box.
  // The graph area comes from a layout of any settings: kept well inside int, so that the
  // pie box's sums below cannot overflow.
  auto inRange = [](LONG v) { return std::clamp<LONG>(v, -(1 << 24), 1 << 24); };
  const CRect P(inRange(m_rectGraphArea.left), inRange(m_rectGraphArea.top), inRange(m_rectGraphArea.right),
                inRange(m_rectGraphArea.bottom));
  const int titleRoom = m_bSubsetScrolling ? m_nFontHeight : 0;
  const int legendRoom = drawable && plan.HasLegend() ? m_nLabelFontHeight : 0;
  const int e = static_cast<int>(0.05 * W);
  // The label room is measured, or read back from a file: it never exceeds the graph area.
  const int labelRoom = std::clamp(m_nPieLabelWidth, 0, std::max(0, P.Width()));
  int left = P.left + e + labelRoom, top = P.top + e + m_nLabelFontHeight + titleRoom;
  int right = P.right - labelRoom - e, bottom = P.bottom - e - m_nLabelFontHeight - legendRoom;
  const int bw = right - left, bh = bottom - top;
  if (bw > bh) {
    left += (bw - bh) / 2;
    right -= (bw - bh) - (bw - bh) / 2;
  } else if (bh > bw) {
    top += (bh - bw) / 2;
    bottom -= (bh - bw) - (bh - bw) / 2;
  }
  const int cx = (left + right) / 2, cy = (top + bottom) / 2;
  const int hx = (right - left) / 2, hy = (bottom - top) / 2;
  const double r = cx - left;
  const double ray = 0.8 * W;

  if (m_bSubsetScrolling) {
    const std::string title = static_cast<LPCSTR>(m_szaSubsetLabels.GetLabel(pie - 1));
    const int ty = P.top + static_cast<int>(0.0016667 * W);
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    dc->TextOut(cx, ty, title.c_str(), static_cast<int>(title.size()));
    if (m_nSubsetHotSpots) {
      TextExtentSpec spec{m_nLabelFontHeight, m_nLabelFontWidth, m_nLabelWeight > 400, m_nLabelItalicInUse,
                          m_nLabelUnderlineInUse, m_szLabelFontInUse, title.c_str(), 0};
      const int w = GetTextWidth(&spec);
      m_aSubsetHotSpots.Add(cx - w / 2, ty, cx + w / 2, ty + m_nLabelFontHeight, ZUHS_SUBSET, pie - 1, 0);
    }
  }

  std::string legend;
  if (drawable) {
    const char* sep = m_szListSep[0] ? m_szListSep : ", ";
    // Explode flags: the end user's list in slice mode 1, else the Y cells.
    auto exploded = [&](int q) {
      if (m_nSliceModeInUse == 1) return m_naSlicesToExplode.Contains(static_cast<UINT>(q)) != 0;
      if (m_faYData.GetSize() == 0) return false;
      const long long cell = ExplodeFlagCell(q);
      if (cell < 0 || cell >= m_faYData.GetSize()) return false;
      return m_faYData.GetAt(static_cast<int>(cell)) == 1.0f;
    };
    std::vector<POINT> buffer;
    buffer.reserve(7201);
    const int passes = m_nDataShadowsInUse == 1 || threeD ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
      // Flat: pass 0 is the shadow when there are two. 3D: pass 0 the rim, pass 1 the top.
      const bool shadowPass = !threeD && passes == 2 && pass == 0;
      const bool rimPass = threeD && pass == 0;
      const bool labelPass = pass == passes - 1;
      legend = zu::resources::Text(plan.grouping ? 62082 : 62083);
      if (legend.size() > 20) legend.resize(20);
      for (int pos : plan.LegendPositions()) {
        const int q = points[static_cast<size_t>(pos - 1)];
        legend += sep + pointLabel(q);
        if (plan.grouping) {
          const double v = values[static_cast<size_t>(pos - 1)];
          legend += " " + (percent ? numberText(v / total * 100.0) + "%" : numberText(v));
        }
      }
      m_nColorCycle = 0;
      COLORREF first = 0;
      bool anyDrawn = false;
      std::vector<Kept> kept;
      std::vector<CRect> labelBoxes;
      for (const zu::pie::PieStep& step : plan.steps) {
        if (!step.drawn) {
          if (m_nViewingStyleInUse == 0) NextSubsetColor();
          continue;
        }
        const zu::pie::PlannedSlice& s = plan.slices[static_cast<size_t>(step.slice)];
        const int q = points[static_cast<size_t>(s.position - 1)];
        COLORREF colour = NextSubsetColor();
        if (!anyDrawn) {
          first = colour;
        } else if ((s.other || (!plan.grouping && s.position == plan.lastNonZero)) && colour == first) {
          colour = NextSubsetColor();
        }
        anyDrawn = true;
        if (shadowPass) {
          SelectCachedBrush(dc, RGB(0, 0, 0));
          SelectCachedPen(dc, PS_SOLID, m_nLineWidth, RGB(0, 0, 0));
        } else if (rimPass) {
          SelectCachedBrush(dc, Halved(colour));
          SelectCachedPen(dc, PS_SOLID, m_nLineWidth, RGB(0, 0, 0));
        } else {
          SelectCachedBrush(dc, colour);
          SelectCachedPen(dc, PS_SOLID, m_nLineWidth, m_crGraphForeColorInUse);
        }
        const double mid = s.Mid();
        if (labelPass) {
          // Leader line and label.
          const POINT inner{static_cast<int>(cx + std::cos(mid) * r), static_cast<int>(cy + std::sin(mid) * r)};
          const double outer = r + 0.0766667 * W;
          const zu::pie::LabelQuadrant quadrant = zu::pie::QuadrantOf(mid);
          const bool rightSide = zu::pie::IsRightSide(quadrant);
          const double shown = s.other ? (percent ? s.trueSweep * 15.915494 : s.trueSweep / kTwoPi * total)
                                       : (percent ? s.trueSweep * 15.915494 : values[static_cast<size_t>(s.position - 1)]);
          const std::string number = numberText(shown);
          // The grouped slice reads "n% Other *" on the right; on the left its name comes
          // first, as the other left-side labels show theirs.
          std::string head, tail;
          if (rightSide) {
            head = number + "%";
            tail = s.other ? zu::resources::Text(62084).substr(1) : " " + pointLabel(q);
          } else {
            head = " " + number + "%";
            tail = s.other ? zu::resources::Text(62082) : pointLabel(q);
          }
          const std::string headShown = percent ? head : head.substr(0, head.size() - 1);
          // Many thin slices put labels on top of each other: a label that would cover one
          // already drawn moves out along its leader, and is left out (leader and all) when no
          // place within the graph area is free.
          const int textWidth = labelWidth(headShown, 1) + labelWidth(tail, m_nLabelBoldInUse);
          auto boxAt = [&](double radius) {
            POINT a{static_cast<int>(cx + std::cos(mid) * radius), static_cast<int>(cy + std::sin(mid) * radius)};
            if (zu::pie::IsUpper(quadrant)) a.y -= m_nLabelFontHeight;
            return rightSide ? CRect(a.x, a.y, a.x + textWidth, a.y + m_nLabelFontHeight)
                             : CRect(a.x - textWidth, a.y, a.x, a.y + m_nLabelFontHeight);
          };
          auto free = [&](const CRect& box) {
            if (box.left < P.left || box.right > P.right || box.top < P.top || box.bottom > P.bottom) return false;
            for (const CRect& other : labelBoxes)
              if (box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom)
                return false;
            return true;
          };
          double radius = outer;
          bool placed = labelBoxes.empty() || free(boxAt(radius));
          for (int step = 1; step <= 4 && !placed; ++step) {
            radius = outer + step * m_nLabelFontHeight;
            placed = free(boxAt(radius));
          }
          if (placed) {
            labelBoxes.push_back(boxAt(radius));
            POINT anchor{static_cast<int>(cx + std::cos(mid) * radius), static_cast<int>(cy + std::sin(mid) * radius)};
            SelectCachedPen(dc, PS_SOLID, m_nLineWidth, threeD ? RGB(0, 0, 0) : m_crGraphForeColorInUse);
            dc->MoveTo(inner.x, inner.y);
            dc->LineTo(anchor.x, anchor.y);
            if (zu::pie::IsUpper(quadrant)) anchor.y -= m_nLabelFontHeight;
            if (m_nPointHotSpots) {
              const int w = labelWidth(head + tail, m_nLabelBoldInUse);
              const int data1 = s.other ? zu::pie::kOtherPoint : q;
              if (rightSide)
                m_aPointHotSpots.Add(anchor.x, anchor.y, anchor.x + w, anchor.y + m_nLabelFontHeight, ZUHS_POINT,
                                     data1, pie - 1);
              else
                m_aPointHotSpots.Add(anchor.x - w, anchor.y, anchor.x, anchor.y + m_nLabelFontHeight, ZUHS_POINT,
                                     data1, pie - 1);
            }
            dc->SetTextAlign((rightSide ? TA_LEFT : TA_RIGHT) | TA_TOP | TA_UPDATECP);
            dc->MoveTo(anchor.x, anchor.y);
            dc->SelectObject(numberFont);
            dc->TextOut(0, 0, headShown.c_str(), static_cast<int>(headShown.size()));
            dc->SelectObject(labelFont);
            dc->TextOut(0, 0, tail.c_str(), static_cast<int>(tail.size()));
            dc->SetTextAlign(TA_LEFT | TA_TOP);
          }
        }
        zu::pie::Offset off{};
        if (!s.other && exploded(q))
          off = zu::pie::ExplodeOffset(mid, W);
        if (shadowPass) {
          off.dx += 40;
          off.dy += 40;
        }
        const POINT startRim{zu::kernel::SaturateToInt(cx + off.dx + std::cos(s.start) * hx),
                             zu::kernel::SaturateToInt(cy + off.dy + std::sin(s.start) * hy)};
        const POINT endRim{zu::kernel::SaturateToInt(cx + off.dx + std::cos(s.end) * hx),
                           zu::kernel::SaturateToInt(cy + off.dy + std::sin(s.end) * hy)};
        if (threeD) {
          kept.push_back({rimPass ? Halved(colour) : colour, startRim, endRim, off, s.start, s.end, 0});
          continue;
        }
        if (s.start - s.end >= zu::pie::kFullSweep) {
          dc->Ellipse(left + off.dx, top + off.dy, right + off.dx, bottom + off.dy);
        } else {
          dc->Pie(left + off.dx, top + off.dy, right + off.dx, bottom + off.dy,
                  zu::kernel::SaturateToInt(cx + off.dx + std::cos(s.start) * ray),
                  zu::kernel::SaturateToInt(cy + off.dy + std::sin(s.start) * ray),
                  zu::kernel::SaturateToInt(cx + off.dx + std::cos(s.end) * ray),
                  zu::kernel::SaturateToInt(cy + off.dy + std::sin(s.end) * ray));
        }
      }
      if (!threeD) continue;

      // The faces, back to front.
      for (Kept& k : kept) {
        k.depth = (k.startRim.y + k.endRim.y) / 2;
        if (k.startRim.x < 2500 && k.endRim.x > 2500) k.depth += 1000;
        else if (k.startRim.x > 2500 && k.endRim.x < 2500) k.depth -= 1000;
      }
      std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.depth < b.depth; });
      constexpr int h = 100;
      for (const Kept& k : kept) {
        const int ox = cx + k.offset.dx, oy = cy + k.offset.dy;
        auto rim = [&](int lower) {
          for (double t = k.start; t >= k.end - 0.004 && buffer.size() < 7200; t -= 0.002)
            buffer.push_back({static_cast<int>(ox + std::cos(t) * hx), static_cast<int>(oy + std::sin(t) * hy + lower)});
        };
        SelectCachedPen(dc, PS_SOLID, m_nLineWidth, RGB(0, 0, 0));
        SelectCachedBrush(dc, k.colour);
        buffer.clear();
        if (rimPass) {
          buffer.push_back({ox, oy + h});
          rim(h);
          dc->Polygon(buffer.data(), static_cast<int>(buffer.size()));
          const POINT sideStart[4] = {{ox, oy + h}, {k.startRim.x, k.startRim.y + h}, k.startRim, {ox, oy}};
          const POINT sideEnd[4] = {{ox, oy + h}, {k.endRim.x, k.endRim.y + h}, k.endRim, {ox, oy}};
          if (k.startRim.y > k.endRim.y) {
            dc->Polygon(sideEnd, 4);
            dc->Polygon(sideStart, 4);
          } else {
            dc->Polygon(sideStart, 4);
            dc->Polygon(sideEnd, 4);
          }
          if ((k.startRim.y + k.endRim.y) / 2.0 > 2500) {
            buffer.clear();
            rim(h);
            const size_t n = buffer.size();
            for (size_t i = n; i-- > 0 && buffer.size() < 7201;) buffer.push_back({buffer[i].x, buffer[i].y - h});
            dc->Polygon(buffer.data(), static_cast<int>(buffer.size()));
          }
        } else {
          buffer.push_back({ox, oy});
          rim(0);
          dc->Polygon(buffer.data(), static_cast<int>(buffer.size()));
        }
      }
    }
  }

  // Legend of the grouped or empty slices.
  if (drawable && plan.HasLegend() && legend.size() < 100) {
    int fh = m_nLabelFontHeight, fw = m_nLabelFontWidth;
    for (int round = 0; round < 50 && fh > 0 && fw > 0; ++round) {
      TextExtentSpec spec{fh, fw, m_nLabelBoldInUse, m_nLabelItalicInUse, m_nLabelUnderlineInUse, m_szLabelFontInUse,
                          legend.c_str(), 2};
      if (GetTextWidth(&spec) <= P.Width()) break;
      fh = static_cast<int>(fh * 0.9);
      fw = static_cast<int>(fw * 0.9);
    }
    HFONT legendFont = PieFont(*this, fh, fw, m_nLabelWeight);
    dc->SelectObject(legendFont);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    int x = P.left + std::clamp(m_nPieLabelWidth, 0, std::max(0, P.Width()));
    const int y = P.bottom - fh - static_cast<int>(0.005 * W);
    if (m_nPointHotSpots) {
      const char* sep = m_szListSep[0] ? m_szListSep : ", ";
      const std::string sepText = sep;
      std::vector<std::string> pieces;
      size_t at = 0;
      while (at < legend.size()) {
        const size_t found = legend.find(sepText, at);
        const size_t end = found == std::string::npos ? legend.size() : found + sepText.size();
        pieces.push_back(legend.substr(at, end - at));
        at = end;
      }
      const std::vector<int>& listed = plan.LegendPositions();
      for (size_t k = 0; k < pieces.size(); ++k) {
        TextExtentSpec spec{fh, fw, m_nLabelBoldInUse, m_nLabelItalicInUse, m_nLabelUnderlineInUse,
                            m_szLabelFontInUse, pieces[k].c_str(), 0};
        const int w = GetTextWidth(&spec);
        dc->TextOut(x, y, pieces[k].c_str(), static_cast<int>(pieces[k].size()));
        if (k > 0 && k - 1 < listed.size()) {
          // The piece names a point: its index through the charted list.
          const int q = points[static_cast<size_t>(listed[k - 1] - 1)];
          m_aPointHotSpots.Add(x, y, x + w - fw, y + fh, ZUHS_POINT, q, pie - 1);
        }
        x += w;
      }
    } else {
      dc->TextOut(x, y, legend.c_str(), static_cast<int>(legend.size()));
    }
    dc->SelectObject(labelFont);
    DeleteObject(legendFont);
  }
  dc->SelectObject(oldFont);
  DeleteObject(labelFont);
  DeleteObject(numberFont);
}
