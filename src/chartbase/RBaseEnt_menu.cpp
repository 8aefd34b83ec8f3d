// The chart's popup menu, the common command handling, the point-information menu and the
// launchers of the customization sheet, the maximize window and the other modal dialogs.
#include <zodorodu_host.h>

#include <cstring>
#include <memory>
#include <string>

#include "chartbase/RBaseEnt.h"
#include "chartbase/dialogfactory.h"
#include "chartbase/launchdialogs.h"
#include "resources/resources.h"

namespace {

// OnCommand treats ids from kFirstCommand to kLastCommand, both ends included, as the chart's own
// and passes the rest to CWnd. The range ends with the eight decimals ids, 53098 to 53105, so
// kLastDecimals equals kLastCommand.
constexpr UINT kFirstCommand = ZUMC_MAXIMIZE;        // 52994
constexpr UINT kLastCommand = ZUMC_DECIMALS + 7;     // 53105
constexpr UINT kLastDecimals = ZUMC_DECIMALS + 7;

// A null menu counts as empty, which makes CheckMenuInRange set no mark for it.
int ItemCount(HMENU menu) { return menu ? ::GetMenuItemCount(menu) : 0; }

}  // namespace

// ---- The point-information menu ----

void CPointInfoMenu::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  // itemData holds a pointer to the item's text, not a copy, so the string must outlive the menu.
  // The item is as large as the text alone, and stays 0 by 0 when no screen DC can be had.
  if (!lpMeasureItemStruct) return;
  const char* text = reinterpret_cast<const char*>(lpMeasureItemStruct->itemData);
  if (!text) text = "";
  SIZE size{0, 0};
  if (HDC screen = ::GetDC(0)) {
    ::GetTextExtentPoint32(screen, text, static_cast<int>(std::strlen(text)), &size);
    ::ReleaseDC(0, screen);
  }
  lpMeasureItemStruct->itemWidth = static_cast<UINT>(size.cx);
  lpMeasureItemStruct->itemHeight = static_cast<UINT>(size.cy);
}

// Paints a grey panel with a white left and top edge and a dark right and bottom edge, then the
// centred text. The DC gets back its pen, brush, alignment, background mode and text colour, since
// it belongs to the caller.
void CPointInfoMenu::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (!lpDrawItemStruct || !lpDrawItemStruct->hDC) return;
  HDC dc = lpDrawItemStruct->hDC;
  const RECT r = lpDrawItemStruct->rcItem;
  const char* text = reinterpret_cast<const char*>(lpDrawItemStruct->itemData);
  if (!text) text = "";

  HPEN grey = ::CreatePen(PS_SOLID, 0, 0xC0C0C0);
  HBRUSH greyBrush = ::CreateSolidBrush(0xC0C0C0);
  HPEN white = ::CreatePen(PS_SOLID, 0, 0xFFFFFF);
  HPEN dark = ::CreatePen(PS_SOLID, 0, 0x808080);
  // Only this call returns the DC's original pen; the later selections return pens made here. It
  // must be selected back before the deletions, because GDI cannot properly delete an object still
  // selected in a DC.
  HGDIOBJ oldPen = ::SelectObject(dc, grey);
  HGDIOBJ oldBrush = ::SelectObject(dc, greyBrush);
  ::Rectangle(dc, r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);

  ::SelectObject(dc, white);
  ::MoveToEx(dc, r.left, r.bottom, nullptr);
  ::LineTo(dc, r.left, r.top);
  ::LineTo(dc, r.right, r.top);
  ::SelectObject(dc, dark);
  ::LineTo(dc, r.right, r.bottom);
  ::LineTo(dc, r.left, r.bottom);

  // With TA_CENTER the x given to TextOut is the middle of the text: for an item from 0 to 100 it
  // is 50.
  const UINT oldAlign = ::SetTextAlign(dc, TA_CENTER | TA_TOP);
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = ::SetTextColor(dc, 0x000000);
  ::TextOut(dc, (r.left + r.right) / 2, r.top + 1, text, static_cast<int>(std::strlen(text)));
  ::SetTextColor(dc, oldColour);
  ::SetBkMode(dc, oldMode);
  ::SetTextAlign(dc, oldAlign);

  ::SelectObject(dc, oldPen);
  ::SelectObject(dc, oldBrush);
  ::DeleteObject(grey);
  ::DeleteObject(greyBrush);
  ::DeleteObject(white);
  ::DeleteObject(dark);
}

// ---- Popup menu ----

std::string RBaseEnt::PopupMenuText(UINT textId) {
  std::string text = zu::resources::Text(textId);
  // Menu texts are cut to 80 bytes.
  if (text.size() > 80) text.resize(80);
  return text;
}

void RBaseEnt::AppendPopupItem(HMENU menu, UINT textId, UINT command) {
  ::AppendMenu(menu, MF_STRING, command, PopupMenuText(textId).c_str());
}

// A missing submenu gets no entry. Once attached, the submenu is destroyed together with the
// popup, so it must not be destroyed separately while it hangs there.
void RBaseEnt::AppendPopupSubmenu(HMENU menu, HMENU sub, UINT textId) {
  if (menu && sub) ::AppendMenu(menu, MF_POPUP | MF_STRING, static_cast<UINT_PTR>(sub), PopupMenuText(textId).c_str());
}

// last is included. Ids the menu does not hold are harmless, as CheckMenuItem just reports them as
// absent.
void RBaseEnt::UncheckMenuRange(HMENU menu, UINT first, UINT last) {
  if (!menu) return;
  for (UINT id = first; id <= last; ++id) ::CheckMenuItem(menu, id, MF_BYCOMMAND | MF_UNCHECKED);
}

// value is an offset from first. A value outside 0 to count - 1 leaves the menu without a mark.
// Earlier marks stay, so UncheckMenuRange has to run first.
void RBaseEnt::CheckMenuInRange(HMENU menu, UINT first, int value, int count) {
  if (!menu || value < 0 || value >= count) return;
  ::CheckMenuItem(menu, first + static_cast<UINT>(value), MF_BYCOMMAND | MF_CHECKED);
}

// Looks at the popup's direct entries only, not at deeper levels. Plain items yield a null
// submenu, which cannot match because sub was checked to be non-null.
bool RBaseEnt::MenuHoldsSubmenu(HMENU popup, HMENU sub) {
  if (!popup || !sub || !::IsMenu(popup)) return false;
  const int n = ::GetMenuItemCount(popup);
  for (int i = 0; i < n; ++i)
    if (::GetSubMenu(popup, i) == sub) return true;
  return false;
}

void RBaseEnt::AppendStyleSubmenus(HMENU popup) {
  AppendPopupSubmenu(popup, m_hViewingStyleMenu, 62011);
  AppendPopupSubmenu(popup, m_hFontSizeMenu, 62012);
  AppendPopupSubmenu(popup, m_hPrecisionMenu, 62013);
}

void RBaseEnt::AppendPopupTail(HMENU popup) {
  ::AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
  if (m_nAllowMaximize) AppendPopupItem(popup, 62047, ZUMC_MAXIMIZE);
  if (m_nAllowCustomization) AppendPopupItem(popup, 62048, ZUMC_CUSTOMIZEDIALOG);
  if (m_nAllowExport) AppendPopupItem(popup, 62049, ZUMC_EXPORTDIALOG);
  // The second separator comes only with the help item, so hiding help leaves no line for it.
  if (!m_nNoHelp) {
    ::AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
    AppendPopupItem(popup, 62050, ZUMC_HELP);
  }
}

// The order matters: settings are reinitialized before the image is rebuilt, and the notification
// goes last, so a handler that queries the chart meets the finished state.
void RBaseEnt::FinishPopupCommand(UINT notification) {
  m_nCustomized = 1;
  ReinitializeCustoms();
  ResetImage(kResetTotal, 0, 0);
  InvalidateView();
  Notify(notification);
}

// Brings the check marks in line with the values in use on each showing, then tracks the menu. The
// result tells only whether the menu was shown; the chosen command reaches OnCommand as a message
// to m_hWnd.
int RBaseEnt::ShowPopupMenu(int x, int y) {
  if (!m_hWnd || !IsWindow(m_hWnd) || !m_hPopupMenu || !::IsMenu(m_hPopupMenu)) return 0;

  // A chart type may have removed "Monochrome + Symbol".
  const int styles = ItemCount(m_hViewingStyleMenu);
  UncheckMenuRange(m_hViewingStyleMenu, ZUMC_VIEWCOLOR, styles >= 3 ? ZUMC_VIEWMONOSYMBOL : ZUMC_VIEWMONOCHROME);
  // This changes the setting itself, not just the mark: with two styles left, value 2 has no entry
  // and becomes 1, monochrome.
  if (styles < 3 && m_nViewingStyleInUse == 2) m_nViewingStyleInUse = 1;
  CheckMenuInRange(m_hViewingStyleMenu, ZUMC_VIEWCOLOR, m_nViewingStyleInUse, styles < 3 ? styles : 3);

  UncheckMenuRange(m_hFontSizeMenu, ZUMC_FONTLARGE, ZUMC_FONTSMALL);
  // Font sizes above 2 are marked as small, while the stored value stays as it is.
  CheckMenuInRange(m_hFontSizeMenu, ZUMC_FONTLARGE, m_nFontSizeInUse > 2 ? 2 : m_nFontSizeInUse, 3);

  // The menu may offer fewer than eight entries. With four of them, a precision of 5 gets no mark.
  const int decimals = ItemCount(m_hPrecisionMenu);
  UncheckMenuRange(m_hPrecisionMenu, ZUMC_DECIMALS, kLastDecimals);
  CheckMenuInRange(m_hPrecisionMenu, ZUMC_DECIMALS, m_nPrecisionInUse, decimals);

  UncheckMenuRange(m_hDataShadowsMenu, ZUMC_SHADOWNONE, ZUMC_SHADOW3D);
  CheckMenuInRange(m_hDataShadowsMenu, ZUMC_SHADOWNONE, m_nDataShadowsInUse, 3);

  // The client point in screen coordinates of the window the chart is shown on.
  POINT pt{x, y};
  ::ClientToScreen(ViewWnd(), &pt);
  return ::TrackPopupMenu(m_hPopupMenu, TPM_RIGHTBUTTON, pt.x, pt.y, 0, m_hWnd, nullptr) ? 1 : 0;
}

// ---- Commands ----

BOOL RBaseEnt::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word carries the command id; the high word tells menu and accelerator apart and is not
  // needed here.
  const UINT id = LOWORD(wParam);
  if (id < kFirstCommand || id > kLastCommand) return CWnd::OnCommand(wParam, lParam);

  // Cases leave in two ways. Those that return skip the storing below and OnPopupCommand; those
  // that break go through both.
  switch (id) {
    case ZUMC_MAXIMIZE: return LaunchMaximize();
    case ZUMC_EXPORTDIALOG: return LaunchExport();
    case ZUMC_CUSTOMIZEDIALOG: return LaunchCustomize();
    case ZUMC_HELP: {
      // This type shows no help, yet the command counts as handled.
      if (m_nObjectType == kObjectSGraph3D) return TRUE;
      int context = 0;
      switch (m_nObjectType) {
        case kObjectGraph: context = 10; break;
        case kObjectPieChart: context = 220; break;
        case kObjectSGraph:
        case kObjectPGraph: context = 130; break;
        default: break;
      }
      // A child window has no owner: help goes to the parent of the window the chart is
      // shown on.
      HWND owner = ::GetParent(ViewWnd());
      ::WinHelp(owner, m_szHelpFile, HELP_CONTEXT, static_cast<uintptr_t>(context));
      return TRUE;
    }
    // Unlike ZUMC_CUSTOMIZEDIALOG, these two go on to the storing below once the sheet has closed.
    case ZUMC_FONTDIALOG: LaunchFontDialog(); break;
    case ZUMC_COLORDIALOG: LaunchColorDialog(); break;
    case ZUMC_VIEWCOLOR:
    case ZUMC_VIEWMONOCHROME:
    case ZUMC_VIEWMONOSYMBOL: m_nViewingStyleInUse = static_cast<int>(id - ZUMC_VIEWCOLOR); break;
    case ZUMC_FONTLARGE:
    case ZUMC_FONTMEDIUM:
    case ZUMC_FONTSMALL:
      // Choosing the size already in use ends here, which spares a rebuild.
      if (m_nFontSizeInUse == static_cast<int>(id - ZUMC_FONTLARGE)) return TRUE;
      m_nFontSizeInUse = static_cast<int>(id - ZUMC_FONTLARGE);
      break;
    case ZUMC_ANNOTATIONS: m_nShowAnnotationsInUse = m_nShowAnnotationsInUse ? 0 : 1; break;
    case ZUMC_SHADOWNONE:
    case ZUMC_SHADOWSHADOW:
    case ZUMC_SHADOW3D: m_nDataShadowsInUse = static_cast<int>(id - ZUMC_SHADOWNONE); break;
    default:
      // The offset is the number of decimals: 53101 - 53098 gives 3.
      if (id >= ZUMC_DECIMALS && id <= kLastDecimals) {
        if (m_nPrecisionInUse == static_cast<int>(id - ZUMC_DECIMALS)) return TRUE;
        m_nPrecisionInUse = static_cast<int>(id - ZUMC_DECIMALS);
      }
      break;  // the chart types' own ids change nothing here
  }

  // The values in use are copied to the column being customized, either the host's own properties
  // or the end user's. Without this copy the choice would live only in the in-use fields.
  if (m_nCustomizeHostValues) {
    m_nViewingStyle = m_nViewingStyleInUse;
    m_nFontSize = m_nFontSizeInUse;
    m_nPrecision = m_nPrecisionInUse;
    m_nDataShadows = m_nDataShadowsInUse;
    m_nShowAnnotations = m_nShowAnnotationsInUse;
  } else {
    m_nCustomViewingStyle = m_nViewingStyleInUse;
    m_nCustomFontSize = m_nFontSizeInUse;
    m_nCustomPrecision = m_nPrecisionInUse;
    m_nCustomDataShadows = m_nDataShadowsInUse;
    m_nCustomShowAnnotations = m_nShowAnnotationsInUse;
    // The end-user column becomes a snapshot of everything shown now.
    m_nCustomScrollingSubsets = m_nScrollingSubsetsInUse;
    m_szCustomMainTitleFont = m_szMainTitleFontInUse;
    m_nCustomMainTitleBold = m_nMainTitleBoldInUse;
    m_nCustomMainTitleItalic = m_nMainTitleItalicInUse;
    m_nCustomMainTitleUnderline = m_nMainTitleUnderlineInUse;
    m_szCustomSubTitleFont = m_szSubTitleFontInUse;
    m_nCustomSubTitleBold = m_nSubTitleBoldInUse;
    m_nCustomSubTitleItalic = m_nSubTitleItalicInUse;
    m_nCustomSubTitleUnderline = m_nSubTitleUnderlineInUse;
    m_szCustomLabelFont = m_szLabelFontInUse;
    m_nCustomLabelBold = m_nLabelBoldInUse;
    m_nCustomLabelItalic = m_nLabelItalicInUse;
    m_nCustomLabelUnderline = m_nLabelUnderlineInUse;
    m_szCustomTableFont = m_szTableFontInUse;
    // Both pointer lists must follow the index order of the in-use arrays: desk back, desk fore,
    // shadow, graph fore, graph back, table fore, table back. Note that the desk pair starts with
    // back, the graph and table pairs with fore.
    COLORREF* mono[7] = {&m_crCustomMonoDeskBackColor,  &m_crCustomMonoDeskForeColor,  &m_crCustomMonoShadowColor,
                         &m_crCustomMonoGraphForeColor, &m_crCustomMonoGraphBackColor, &m_crCustomMonoTableForeColor,
                         &m_crCustomMonoTableBackColor};
    COLORREF* colour[7] = {&m_crCustomDeskBackColor,  &m_crCustomDeskForeColor,  &m_crCustomShadowColor,
                           &m_crCustomGraphForeColor, &m_crCustomGraphBackColor, &m_crCustomTableForeColor,
                           &m_crCustomTableBackColor};
    for (int i = 0; i < 7; ++i) {
      *mono[i] = m_crMonoColorsInUse[i];
      *colour[i] = m_crColorsInUse[i];
    }
  }
  // Ids that changed nothing above also arrive here, so a chart type can act on its own.
  return OnPopupCommand(id);
}

// ---- Launchers ----

CWnd* RBaseEnt::DialogParent() const {
  // Prefers the parent of the window that gets the notifications, falling back to the chart itself
  // when there is none. The pointer from FromHandle may be temporary and should not be kept.
  HWND base = NotifyWnd();
  if (!base) base = m_hWnd;
  if (!base || !IsWindow(base)) return nullptr;
  HWND parent = ::GetParent(base);
  if (parent && IsWindow(parent)) return CWnd::FromHandle(parent);
  return const_cast<RBaseEnt*>(this);
}

// m_nDialogActive is 1 exactly while the dialog runs and is cleared even when DoModal throws. The
// answer is -1 for a null dialog or one that could not be shown.
int RBaseEnt::RunModalDialog(CDialog* dialog) {
  if (!dialog) return -1;
  m_nDialogActive = 1;
  INT_PTR result = -1;
  try {
    result = dialog->DoModal();
  } catch (...) {
    m_nDialogActive = 0;
    throw;
  }
  m_nDialogActive = 0;
  // The view is fetched after the dialog has closed, since its window may have changed or gone
  // meanwhile.
  HWND view = ViewWnd();
  if (view && IsWindow(view)) ::SetFocus(view);
  return static_cast<int>(result);
}

int RBaseEnt::LaunchCustomize() {
  // No sheet without pages: the run ends as if cancelled.
  int result = IDCANCEL;
  if (auto make = zu::chartbase::GetDialogFactory().customizeSheet) {
    // The sheet is destroyed at the end of this block, before the switch may open another dialog.
    if (std::unique_ptr<CDialog> sheet = make(DialogParent(), this)) result = RunModalDialog(sheet.get());
  }
  switch (result) {
    case IDOK:
    case kSheetOriginal:
      m_nCustomized = 1;
      // Going back to the original, or editing the host's values, turns the end user's settings
      // off; a plain OK otherwise turns them on and marks them as saved.
      if (result == kSheetOriginal || m_nCustomizeHostValues) {
        m_nUseCustomSettings = 0;
      } else {
        m_nUseCustomSettings = 1;
        m_nCustomSettingsSaved = 1;
      }
      ReinitializeCustoms();
      ResetImage(ZURI_TOTAL, 0, 0);
      InvalidateView();
      break;
    case kSheetExport:
      // Paints what the closed sheet had covered before the next modal dialog opens.
      if (m_hWnd && IsWindow(m_hWnd)) ::UpdateWindow(m_hWnd);
      if (HWND view = ViewWnd()) ::UpdateWindow(view);
      LaunchExport();
      break;
    case kSheetMaximize:
      if (HWND view = ViewWnd()) ::UpdateWindow(view);
      LaunchMaximize();
      break;
    default: break;
  }
  // Sent after a cancel too, and only once a following export or maximize has ended.
  Notify(ZUWN_CUSTOMIZEDONE);
  return result;
}

int RBaseEnt::LaunchColorDialog() { return LaunchCustomize(); }

int RBaseEnt::LaunchFontDialog() { return LaunchCustomize(); }

// Serializes the chart into a movable block that the caller then owns. Every failure, exceptions
// included, comes back as 0.
HGLOBAL RBaseEnt::StoreToGlobal() {
  try {
    CMemFile file(1024);
    CArchive ar(&file, CArchive::store);
    SerializeObject(ar, FALSE);
    // Closing flushes the archive's buffer; the length read before that could be too short.
    ar.Close();
    const ULONGLONG length = file.GetLength();
    // The size must fit 32 bits: 0x100000000 would be cast to 0 below.
    if (length == 0 || length > 0xFFFFFFFFu) return 0;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(length));
    if (!block) return 0;
    void* p = ::GlobalLock(block);
    if (!p) {
      ::GlobalFree(block);
      return 0;
    }
    // Writing left the position at the end, where a read would return nothing.
    file.SeekToBegin();
    file.Read(p, static_cast<UINT>(length));
    ::GlobalUnlock(block);
    return block;
  } catch (...) {
    return 0;
  }
}

// Permission and factory are checked before the chart is serialized, so no block is made that
// nobody would take. Returns 1 once the dialog has run, whatever its result, and 0 otherwise.
int RBaseEnt::LaunchMaximize() {
  if (!m_nAllowMaximize) return 0;
  auto make = zu::chartbase::GetDialogFactory().maximizeDialog;
  if (!make) return 0;
  HGLOBAL block = StoreToGlobal();
  if (!block) return 0;
  // The window owns the block from here on, whether or not it can be shown.
  std::unique_ptr<CDialog> dialog = make(m_nObjectType, block, DialogParent());
  if (!dialog) return 0;
  return RunModalDialog(dialog.get()) == -1 ? 0 : 1;
}
