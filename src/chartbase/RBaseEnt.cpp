// RBaseEnt: construction, defaults, the common reinitialization, the host-value /
// end-user-copy protocol and destruction.
#include "chartbase/RBaseEnt.h"
#include "chartbase/objectlife.h"

#include <zodorodu_host.h>

#include <cstdio>
#include <set>
#include <string>

#include "containers/CMapHWndToWord.h"
#include "platform/kernel/kernel.h"
#include "resources/resources.h"

// Holds what the charts share: starting values, the correction of values out of range, the choice
// between host and end-user settings, and the freeing of handles. InitDefaults fills the host
// values and runs ReinitializeCustoms, which copies one of the two setting columns into the InUse
// members. Reinitialize brings counts, index arrays and labels into agreement and, once a window
// exists, builds the submenus; ReinitializeBase wraps it and turns exceptions into FALSE. The
// destructor goes through ReleaseHandles.
IMPLEMENT_SERIAL(RBaseEnt, CWnd, 1)

namespace {

// The swatch colours of the Color and Style pages: the sixteen VGA colours.
constexpr COLORREF kPagePalette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                       0x008080, 0x808080, 0xFFFFFF, 0xFF0000, 0x00FF00, 0xFFFF00,
                                       0x0000FF, 0xFF00FF, 0x00FFFF, 0xC0C0C0};

// COLORREF is 0x00BBGGRR, so 0x800000 is a dark blue and 0x000080 a dark red. InitDefaults copies
// the table in this order, so the position is the index in m_craSubsetColors.
constexpr COLORREF kSubsetColors[16] = {0x008000, 0x800000, 0x000080, 0x800080, 0x008080, 0x808000,
                                        0x808080, 0x00FF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00,
                                        0xFF0000, 0xC0C0C0, 0xFFFFFF, 0x505050};

// White to black in four steps. InitDefaults repeats the group eight times, giving 32 shades;
// shade 5 is again 0xC0C0C0.
constexpr COLORREF kSubsetShadeGroup[4] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x000000};

// A popup menu of string items; texts come from the resource module's string table unless
// given literally.
struct MenuItem {
  // Read only while literal is null; entries with a literal text carry 0 here.
  UINT stringId;
  const char* literal;
  UINT command;
};

// Returns 0 when no menu can be created. The caller owns the result until it is attached to
// another menu. AppendMenu copies the text, so the local string may end with each round.
HMENU BuildMenu(const MenuItem* items, int count) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return 0;
  for (int i = 0; i < count; ++i) {
    std::string text = items[i].literal ? items[i].literal : zu::resources::Text(items[i].stringId);
    AppendMenu(menu, MF_STRING, items[i].command, text.c_str());
  }
  return menu;
}

void Destroy(HMENU& menu) {
  // Menu handles are never reused, so a submenu already destroyed with its popup menu is
  // refused here and nothing else is touched.
  if (menu) DestroyMenu(menu);
  // Zeroing the caller's own handle makes a second Destroy on the same member do nothing.
  menu = 0;
}

// Looks only at the direct entries of popup, by position. The IsMenu test covers a popup handle
// whose menu was destroyed elsewhere while the member still holds its old value.
bool HeldBy(HMENU popup, HMENU sub) {
  if (!popup || !sub || !IsMenu(popup)) return false;
  const int n = GetMenuItemCount(popup);
  for (int i = 0; i < n; ++i)
    if (GetSubMenu(popup, i) == sub) return true;
  return false;
}

}  // namespace

// Only the two page palettes are filled here; titles, fonts and subset colours wait for
// InitDefaults.
RBaseEnt::RBaseEnt() {
  for (int i = 0; i < 16; ++i) {
    m_crColorPagePalette[i] = kPagePalette[i];
    m_crStylePagePalette[i] = kPagePalette[i];
  }
}

RBaseEnt::~RBaseEnt() { ReleaseHandles(); }

void RBaseEnt::ReleaseHandles() {
  // DestroyMenu also destroys the submenus attached to the popup. The four calls after it free
  // those that were never attached.
  Destroy(m_hPopupMenu);
  Destroy(m_hViewingStyleMenu);
  Destroy(m_hFontSizeMenu);
  Destroy(m_hPrecisionMenu);
  Destroy(m_hDataShadowsMenu);
  m_menuPointInfo.DestroyMenu();
  for (HMETAFILE* meta : {&m_hMeta, &m_hExportMeta, &m_hLayerMeta0, &m_hLayerMeta1, &m_hLayerMeta2,
                          &m_hLayerMeta3}) {
    if (*meta) DeleteMetaFile(*meta);
    *meta = 0;
  }
  for (CMetaFileDC** dc : {&m_pLayerDC0, &m_pLayerDC1, &m_pLayerDC2, &m_pLayerDC3, &m_pMetaDC}) {
    delete *dc;
    *dc = nullptr;
  }
  delete m_pLayoutDC;
  m_pLayoutDC = nullptr;
  // The memory DC goes before its bitmap, because GDI does not delete a bitmap that is still
  // selected into a DC.
  if (m_hMemoryDC) DeleteDC(m_hMemoryDC);
  m_hMemoryDC = 0;
  if (m_hMemoryBitmap) DeleteObject(m_hMemoryBitmap);
  m_hMemoryBitmap = 0;
  // Only the default cursors are destroyed. m_hZoomCursor and its two companions may hold these
  // same handles or ones set from outside, so they are not freed here.
  for (HCURSOR* cursor : {&m_hDefZoomCursor, &m_hDefNoZoomCursor, &m_hDefHotSpotCursor}) {
    if (*cursor) DestroyCursor(*cursor);
    *cursor = 0;
  }
  // The caches hold nothing between drawing passes; a pass cut short by an exception may
  // still have left them, and they are freed rather than leaked.
  FreeGdiCache();
  ReleaseExportTextPool();
}

void RBaseEnt::DrawCursor(HDC, int) {}

BOOL RBaseEnt::PartialResetImage(int, int) { return TRUE; }

BOOL RBaseEnt::OnPopupCommand(UINT) { return TRUE; }

void RBaseEnt::FindLongestValueText() {}

LRESULT RBaseEnt::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  zu::life::Pin pin(this);
  // A hidden window's screen image left for later by an export is made before the window
  // handles anything but its end.
  if (message != WM_DESTROY && message != WM_NCDESTROY) CompleteScreenImage();
  // The result is taken before the pin lets go: releasing it may delete the object.
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL RBaseEnt::InitDefaults() {
  m_szHelpFile = "zodorodu.hlp";
  for (float v : {100.0f, 150.0f, 75.0f, 175.0f}) m_faYData.Add(v);
  m_szMainTitle = "Main Title";
  m_szSubTitle = "Sub Title";
  m_craSubsetShades.RemoveAll();
  for (int group = 0; group < 8; ++group)
    for (COLORREF c : kSubsetShadeGroup) m_craSubsetShades.Add(c);
  m_craSubsetColors.RemoveAll();
  for (COLORREF c : kSubsetColors) m_craSubsetColors.Add(c);
  for (CTrimString* face : {&m_szMainTitleFont, &m_szCustomMainTitleFont, &m_szSubTitleFont, &m_szCustomSubTitleFont})
    *face = "Times New Roman";
  for (CTrimString* face : {&m_szLabelFont, &m_szCustomLabelFont, &m_szTableFont, &m_szCustomTableFont}) *face = "Arial";
  // A new object reads its colours, faces and weights in effect from the host column until
  // the first reinitialization of its customs, and draws with them.
  RBaseEnt::ReinitializeCustoms();
  return TRUE;
}

// Reinitialize has only TRUE returns, so the failure path is reached through an exception. It may
// come after m_bNeedLayout was set, hence the flag is cleared again before FALSE is returned.
BOOL RBaseEnt::ReinitializeBase() {
  try {
    if (RBaseEnt::Reinitialize()) return TRUE;
  } catch (...) {
  }
  m_bNeedLayout = 0;
  return FALSE;
}

BOOL RBaseEnt::Reinitialize() {
  // 0 and 2 stay as they are and everything else becomes 1, so both -1 and 7 end as 1.
  if (m_nDataShadows != 0 && m_nDataShadows != 2) m_nDataShadows = 1;
  if (m_nCustomDataShadows != 0 && m_nCustomDataShadows != 2) m_nCustomDataShadows = 1;
  if (m_szHelpFile.IsEmpty()) m_szHelpFile = "zodorodu.hlp";
  if (m_nUserInteraction < 0 || m_nUserInteraction > 3) m_nUserInteraction = 1;
  m_bDirty = 0;
  m_bImageStale = 1;
  m_bNeedLayout = 1;
  if (m_hWnd && g_mapHelpContexts) {
    WORD context = 0;
    switch (m_nObjectType) {
      case 300: context = 10; break;
      case 302: context = 220; break;
      case 304:
      case 308: context = 130; break;
      default: break;  // the 3D graph has no help context
    }
    if (context) g_mapHelpContexts->SetAt(m_hWnd, context);
  }
  // The counts are raised to at least 1 before the index arrays and labels below are sized from
  // them.
  if (m_nPoints < 1) m_nPoints = 1;
  if (m_nSubsets < 1) m_nSubsets = 1;
  // The order is rewritten only when the size differs. With four subsets, an index of 2, 0, 1, 3
  // survives; after a change to five it becomes 0 to 4.
  if (m_naSubsetIndex.GetSize() != m_nSubsets) {
    m_naSubsetIndex.SetSize(m_nSubsets);
    for (int i = 0; i < m_nSubsets; ++i) m_naSubsetIndex.SetAt(i, static_cast<UINT>(i));
  }
  if (m_naPointIndex.GetSize() != m_nPoints) m_naPointIndex.SetIdentity(m_nPoints);
  // Surplus labels are cut, but a shorter list is not extended; the full count is passed
  // separately through SetCountOverride.
  if (m_szaSubsetLabels.GetSize() > m_nSubsets) m_szaSubsetLabels.SetSize(m_nSubsets);
  m_szaSubsetLabels.SetCountOverride(m_nSubsets);
  m_szaSubsetLabels.SetPrefix("Subset ");
  if (m_szaPointLabels.GetSize() > m_nPoints) m_szaPointLabels.SetSize(m_nPoints);
  m_szaPointLabels.SetCountOverride(m_nPoints);
  m_nLastHitSubset = -1;
  m_nWidestPointLabel = -1;
  // Without a window the values are corrected but no menus are built, and this still counts as
  // success.
  if (!m_hWnd) return TRUE;

  static constexpr MenuItem kViewingStyle[] = {
      {61989, nullptr, 52999}, {61990, nullptr, 53000}, {61991, nullptr, 53001}};
  static constexpr MenuItem kFontSize[] = {
      {61992, nullptr, 53002}, {61993, nullptr, 53003}, {61994, nullptr, 53004}};
  static constexpr MenuItem kPrecision[] = {{62161, nullptr, 53098}, {62162, nullptr, 53099},
                                            {62163, nullptr, 53100}, {62164, nullptr, 53101},
                                            {62165, nullptr, 53102}, {62166, nullptr, 53103},
                                            {62167, nullptr, 53104}, {62168, nullptr, 53105}};
  static constexpr MenuItem kDataShadows[] = {
      {0, "None", 53095}, {0, "Shadow", 53096}, {0, "3D", 53097}};
  // The previous submenus belong to the previous popup menu, which the chart type destroys;
  // one that no popup menu holds would be lost here, and goes now.
  for (HMENU* sub : {&m_hViewingStyleMenu, &m_hFontSizeMenu, &m_hPrecisionMenu, &m_hDataShadowsMenu})
    if (!HeldBy(m_hPopupMenu, *sub)) Destroy(*sub);
  m_hViewingStyleMenu = BuildMenu(kViewingStyle, 3);
  m_hFontSizeMenu = BuildMenu(kFontSize, 3);
  // "No Decimals" to "2 Decimals" always; each further entry while the maximum allows it.
  int decimals = m_nMaxPrecision < 2 ? 2 : (m_nMaxPrecision > 7 ? 7 : m_nMaxPrecision);
  // The extra entry is the one for no decimals. A maximum of 4 gives five entries, commands 53098
  // to 53102; a maximum of 9 is held to 7 and uses all eight table rows.
  m_hPrecisionMenu = BuildMenu(kPrecision, decimals + 1);
  m_hDataShadowsMenu = BuildMenu(kDataShadows, 3);
  return TRUE;
}

// One flag, m_nUseCustomSettings, picks the host or the end-user column for all settings in
// effect. Drawing values derived from them, such as weights and the number format, are computed
// last and go stale if a source changes without another call.
BOOL RBaseEnt::ReinitializeCustoms() {
  if (m_nCursor == 0) m_nCursor = 1;
  // An empty cursor takes over the default's handle, not a copy, so two members may then name the
  // same cursor.
  if (!m_hZoomCursor) m_hZoomCursor = m_hDefZoomCursor;
  if (!m_hNoZoomCursor) m_hNoZoomCursor = m_hDefNoZoomCursor;
  if (!m_hHotSpotCursor) m_hHotSpotCursor = m_hDefHotSpotCursor;
  m_bDirty = 0;
  // The comparison is unsigned, so 5 becomes 20, while a negative size wraps to a huge number and
  // ends at 100.
  if (static_cast<unsigned>(m_nGraphAnnotationTextSize) < 20u) m_nGraphAnnotationTextSize = 20;
  if (static_cast<unsigned>(m_nGraphAnnotationTextSize) > 100u) m_nGraphAnnotationTextSize = 100;

  const bool custom = m_nUseCustomSettings != 0;
  m_nViewingStyleInUse = custom ? m_nCustomViewingStyle : m_nViewingStyle;
  m_nFontSizeInUse = custom ? m_nCustomFontSize : m_nFontSize;
  // A reference, so an out-of-range precision is corrected in the chosen column itself and not
  // just in the value in use: 9 is stored back as 1. The other column is left untouched.
  int& precision = custom ? m_nCustomPrecision : m_nPrecision;
  if (precision < 0 || precision > 7) precision = 1;
  m_nPrecisionInUse = precision;
  m_nDataShadowsInUse = custom ? m_nCustomDataShadows : m_nDataShadows;

  m_szMainTitleFontInUse = custom ? m_szCustomMainTitleFont : m_szMainTitleFont;
  m_nMainTitleBoldInUse = custom ? m_nCustomMainTitleBold : m_nMainTitleBold;
  m_nMainTitleItalicInUse = custom ? m_nCustomMainTitleItalic : m_nMainTitleItalic;
  m_nMainTitleUnderlineInUse = custom ? m_nCustomMainTitleUnderline : m_nMainTitleUnderline;
  m_szSubTitleFontInUse = custom ? m_szCustomSubTitleFont : m_szSubTitleFont;
  m_nSubTitleBoldInUse = custom ? m_nCustomSubTitleBold : m_nSubTitleBold;
  m_nSubTitleItalicInUse = custom ? m_nCustomSubTitleItalic : m_nSubTitleItalic;
  m_nSubTitleUnderlineInUse = custom ? m_nCustomSubTitleUnderline : m_nSubTitleUnderline;
  m_szLabelFontInUse = custom ? m_szCustomLabelFont : m_szLabelFont;
  m_nLabelBoldInUse = custom ? m_nCustomLabelBold : m_nLabelBold;
  m_nLabelItalicInUse = custom ? m_nCustomLabelItalic : m_nLabelItalic;
  m_nLabelUnderlineInUse = custom ? m_nCustomLabelUnderline : m_nLabelUnderline;
  m_szTableFontInUse = custom ? m_szCustomTableFont : m_szTableFont;

  // Both colour arrays must keep the same order, since the assignments from inUse below pick
  // entries 0 to 6 by position whichever array it points to.
  const COLORREF mono[7] = {
      custom ? m_crCustomMonoDeskBackColor : m_crMonoDeskBackColor,
      custom ? m_crCustomMonoDeskForeColor : m_crMonoDeskForeColor,
      custom ? m_crCustomMonoShadowColor : m_crMonoShadowColor,
      custom ? m_crCustomMonoGraphForeColor : m_crMonoGraphForeColor,
      custom ? m_crCustomMonoGraphBackColor : m_crMonoGraphBackColor,
      custom ? m_crCustomMonoTableForeColor : m_crMonoTableForeColor,
      custom ? m_crCustomMonoTableBackColor : m_crMonoTableBackColor};
  const COLORREF colour[7] = {custom ? m_crCustomDeskBackColor : m_crDeskBackColor,
                              custom ? m_crCustomDeskForeColor : m_crDeskForeColor,
                              custom ? m_crCustomShadowColor : m_crShadowColor,
                              custom ? m_crCustomGraphForeColor : m_crGraphForeColor,
                              custom ? m_crCustomGraphBackColor : m_crGraphBackColor,
                              custom ? m_crCustomTableForeColor : m_crTableForeColor,
                              custom ? m_crCustomTableBackColor : m_crTableBackColor};
  // Both sets are kept whatever the viewing style, next to the single set chosen below.
  for (int i = 0; i < 7; ++i) {
    m_crMonoColorsInUse[i] = mono[i];
    m_crColorsInUse[i] = colour[i];
  }
  m_nMarkDataPointsInUse = custom ? m_nCustomMarkDataPoints : m_nMarkDataPoints;
  m_nShowAnnotationsInUse = custom ? m_nCustomShowAnnotations : m_nShowAnnotations;
  m_nAnnotationStyleInUse = custom ? m_nCustomReservedSetting : m_nReservedSetting;

  const COLORREF* inUse = colour;
  // Style 0 takes the colour set and leaves m_nMonoWithSymbols at its earlier value. Style 1 takes
  // the mono set with the flag at 0, other styles the mono set with it at 1.
  if (m_nViewingStyleInUse != 0) {
    inUse = mono;
    m_nMonoWithSymbols = m_nViewingStyleInUse == 1 ? 0 : 1;
  }
  m_crDeskBackColorInUse = inUse[0];
  m_crDeskForeColorInUse = inUse[1];
  m_crShadowColorInUse = inUse[2];
  m_crGraphForeColorInUse = inUse[3];
  m_crGraphBackColorInUse = inUse[4];
  m_crTableForeColorInUse = inUse[5];
  m_crTableBackColorInUse = inUse[6];

  // 400 is the normal GDI font weight and 800 is extra bold; any nonzero bold setting gives 800.
  m_nMainTitleWeight = m_nMainTitleBoldInUse ? 800 : 400;
  m_nSubTitleWeight = m_nSubTitleBoldInUse ? 800 : 400;
  m_nLabelWeight = m_nLabelBoldInUse ? 800 : 400;

  char format[8];
  // The doubled percent sign prints as one, so precision 3 gives "%.3f". A single digit is enough
  // because the precision was limited to 0 to 7 above.
  std::snprintf(format, sizeof format, "%%.%cf", static_cast<char>('0' + m_nPrecisionInUse));
  m_szNumberFormat = format;
  return TRUE;
}

BOOL RBaseEnt::ExportText(BOOL, LPCSTR) { return TRUE; }

// Answers FALSE without writing to the point or the buffer, so a caller cannot rely on their
// contents then.
BOOL RBaseEnt::GetPromptText(CPoint*, char*) { return FALSE; }

void RBaseEnt::MoveCursor(int) {}

void RBaseEnt::OnClose() {
  // The entry is keyed by the window handle, so it is removed first: the default close handling
  // destroys the window, and the key would be gone with it.
  if (m_hWnd && g_mapHelpContexts) g_mapHelpContexts->RemoveKey(m_hWnd);
  CWnd::OnClose();
}
