// CDialog on the dialog manager: modal and modeless runs, items, data exchange and the
// framework's message box.
#include "platform/afx/dialog.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/afx/app.h"
#include "platform/kernel/resfile.h"
#include "platform/user/dialogmgr.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

constexpr const char* kItemClass = "ZuDialogItem";

// Private to this source: CDataExchange::Fail raises it and UpdateData catches it, while an
// exception of another type from DoDataExchange passes on to UpdateData's caller.
struct DdxFailure {};

LRESULT PlainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return ::DefWindowProc(hwnd, msg, wp, lp); }

// PlaceItems calls this for each dialog; the probe keeps a class that is already registered from
// being registered again.
void EnsureItemClass() {
  WNDCLASS probe;
  if (::GetClassInfo(0, kItemClass, &probe)) return;
  WNDCLASS wc{};
  wc.lpfnWndProc = &PlainProc;
  wc.lpszClassName = kItemClass;
  ::RegisterClass(&wc);
}

CString TextOf(HWND hwnd) { return CString(zu::user::WindowText(hwnd).c_str()); }

std::string ClassOf(HWND h) {
  char cls[32] = {};
  ::GetClassName(h, cls, sizeof cls);
  return cls;
}

// The button type is a number in the masked style bits, not a set of flags, so it is compared
// whole. Push buttons, group boxes and three-state boxes fail the test and are handled by their
// text.
bool IsCheckable(HWND h) {
  if (ClassOf(h) != "Button") return false;
  const DWORD t = static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE)) & BS_TYPEMASK;
  return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON;
}

// A missing string table and an unknown id both give an empty string, so a caller that needs some
// text must bring its own, as the float DDX_Text does.
std::string FrameworkText(UINT id) {
  auto set = zu::kernel::ModuleResources(zu::kernel::ResourceModule());
  if (!set) return {};
  auto it = set->strings.find(id);
  return it == set->strings.end() ? std::string() : it->second;
}

}  // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd), m_nModalKind(HOST_MODAL_DIALOG) {}

// Destroying the window can still deliver WM_DESTROY, whose KeepItems writes m_items; that works
// because members outlive the destructor body. Overrides of a derived class are no longer reached
// by then.
CDialog::~CDialog() {
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

void CDialog::AddItem(int nID, LPCSTR lpszText) { m_items[nID] = lpszText ? lpszText : ""; }

void CDialog::AddEndCommand(int nID) { m_endCommands.insert(nID); }

// The live control wins over the stored text, which answers only when there is no window or no
// such control. A checkable control reads as "1" or "0", never as its label.
CString CDialog::GetItemText(int nID) const {
  if (m_hWnd) {
    if (HWND item = ::GetDlgItem(m_hWnd, nID)) {
      if (IsCheckable(item)) return ::SendMessage(item, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0";
      return TextOf(item);
    }
  }
  auto it = m_items.find(nID);
  return it == m_items.end() ? CString() : it->second;
}

// The text is stored first, so a call before the window exists still counts: PlaceItems applies it
// later. Only exactly "1" checks a button; "0", "true" or null clears it.
void CDialog::SetItemText(int nID, LPCSTR lpszText) {
  m_items[nID] = lpszText ? lpszText : "";
  if (m_hWnd) {
    if (HWND item = ::GetDlgItem(m_hWnd, nID)) {
      if (IsCheckable(item)) ::SendMessage(item, BM_SETCHECK, m_items[nID] == "1" ? BST_CHECKED : BST_UNCHECKED, 0);
      else ::SetWindowText(item, lpszText ? lpszText : "");
    }
  }
}

BOOL CDialog::IsItemChecked(int nID) const { return GetItemText(nID) == "1" ? TRUE : FALSE; }

// Only declared ids are refreshed, and one without a control keeps its last text. Both EndDialog
// and WM_DESTROY call this, so items survive whichever way the window goes.
void CDialog::KeepItems() {
  if (!m_hWnd) return;
  for (auto& [id, text] : m_items) {
    if (::GetDlgItem(m_hWnd, id)) text = GetItemText(id);
  }
}

// The declared items: template controls take their first state, the others become hidden
// children holding their texts.
void CDialog::PlaceItems() {
  EnsureItemClass();
  int y = 0;
  for (const auto& [id, text] : m_items) {
    HWND item = ::GetDlgItem(m_hWnd, id);
    if (!item) {
      ::CreateWindowEx(0, kItemClass, text, WS_CHILD, 0, y, 10, 10, m_hWnd,
                       static_cast<HMENU>(static_cast<UINT>(id)), 0, nullptr);
      // Only created items move the offset: three missing ones stand at y 0, 10 and 20, in id
      // order because the map is sorted.
      y += 10;
    } else if (IsCheckable(item)) {
      ::SendMessage(item, BM_SETCHECK, text == "1" ? BST_CHECKED : BST_UNCHECKED, 0);
    } else {
      ::SetWindowText(item, text);
    }
  }
}

// The template is copied because MakeWindow changes its style and caption, which must not reach
// the shared resource. This version always succeeds; an override returning false stops MakeWindow
// before a window is made.
bool CDialog::BuildTemplate(zu::kernel::DialogTemplate* out) {
  if (const zu::kernel::DialogTemplate* found = zu::user::FindDialogTemplate(m_nIDTemplate)) {
    *out = *found;
    return true;
  }
  EmptyFrame(m_nIDTemplate, out);
  return true;
}

void CDialog::EmptyFrame(UINT id, zu::kernel::DialogTemplate* out) {
  *out = zu::kernel::DialogTemplate{};
  out->id = id;
  out->cx = 200;
  out->cy = 120;
  out->style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_SYSMENU;
}

BOOL CDialog::PreTranslateDialog(MSG* pMsg) { return ::IsDialogMessage(m_hWnd, pMsg); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  // A modal run has its own pre-translation and a child page leaves the keyboard to its parent, so
  // neither may handle the message a second time here.
  if (!pMsg || m_bModal || m_bChild || !m_hWnd) return FALSE;
  if (pMsg->message < WM_KEYDOWN || pMsg->message > WM_SYSCHAR) return FALSE;
  return PreTranslateDialog(pMsg);
}

bool CDialog::MakeWindow(HWND owner, UINT kind) {
  zu::kernel::DialogTemplate t;
  if (!BuildTemplate(&t)) return false;
  if (m_bChild) {
    // A page's template may describe a stand-alone window; its frame bits are removed so it can
    // sit inside the parent. WS_VISIBLE goes too, so the page starts hidden.
    t.style = (t.style & ~(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE | WS_SYSMENU)) | WS_CHILD | DS_CONTROL;
  } else if (!m_strCaption.IsEmpty()) {
    t.caption = static_cast<const char*>(m_strCaption);
  }
  // The object must be bound before creation, because WM_INITDIALOG arrives inside
  // CreateDialogFrom and WindowProc then needs m_hWnd. The hook is cleared afterwards even on
  // failure, or a later unrelated window could be bound to this dialog.
  CWnd::AttachNextCreated(this);
  HWND h = zu::user::CreateDialogFrom(t, owner, nullptr, 0, kind);
  zu::user::SetCreationHook(nullptr, nullptr);
  if (!h) {
    // Creation can fail after the object was bound. A handle left behind would make every later
    // DoModal or Create refuse.
    if (m_hWnd) Detach();
    return false;
  }
  return true;
}

INT_PTR CDialog::DoModal() {
  if (m_bModal || m_hWnd) return -1;
  HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : 0;
  if (owner && !::IsWindow(owner)) owner = 0;
  // Set before the window is made, so that OnInitDialog already sees InModalRun as true and a
  // nested DoModal is refused.
  m_bModal = true;
  if (!MakeWindow(owner, m_nModalKind)) {
    m_bModal = false;
    return -1;
  }
  const HWND self = m_hWnd;
  INT_PTR result = zu::user::RunDialog(self, IDCANCEL, [this](MSG* m) { return PreTranslateDialog(m) != 0; });
  m_bModal = false;
  // Dropping a remaining handle lets the object run again and makes GetItemText answer from
  // m_items.
  if (m_hWnd) Detach();
  return result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  // Checked before the members are assigned, so a refused call leaves the running dialog's
  // template id and parent alone.
  if (m_hWnd || m_bModal) return FALSE;
  m_nIDTemplate = nIDTemplate;
  m_pParentWnd = pParentWnd;
  HWND owner = pParentWnd ? pParentWnd->m_hWnd : 0;
  return MakeWindow(owner, m_nModalKind) ? TRUE : FALSE;
}

void CDialog::EndDialog(int nResult) {
  if (!m_hWnd) return;
  // The controls are read while they surely exist; callers ask for item texts after the run.
  KeepItems();
  ::EndDialog(m_hWnd, nResult);
}

// Nothing is rolled back on a refusal: members exchanged before the failing control keep their new
// values.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  if (!m_hWnd) return FALSE;
  CDataExchange dx(this, bSaveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (const DdxFailure&) {
    if (dx.m_hWndLastControl && ::IsWindow(dx.m_hWndLastControl)) {
      ::SetFocus(dx.m_hWndLastControl);
      ::SendMessage(dx.m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    return FALSE;
  }
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
  // PlaceItems has already run, so where a member and a declared item share a control, the
  // member's value wins.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A refused value leaves the dialog open, with the focus on the control at fault.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  // Notifications with a nonzero code, such as an edit's change message, must not end the dialog
  // even if the control's id is IDOK.
  if (HIWORD(wParam) == 0) {  // a menu command or a button click
    if (id == IDOK) {
      OnOK();
      return TRUE;
    }
    if (id == IDCANCEL) {
      OnCancel();
      return TRUE;
    }
    // Tested after IDOK and IDCANCEL, so declaring those here cannot bypass OnOK's validation.
    // Other end commands close without UpdateData, leaving the members unread.
    if (m_endCommands.count(id)) {
      EndDialog(id);
      return TRUE;
    }
  }
  return CWnd::OnCommand(wParam, lParam);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      ::SetWindowLongPtr(m_hWnd, GWLP_USERDATA, static_cast<LONG_PTR>(m_nIDTemplate));
      // Items come first so that an OnInitDialog override finds every declared control in place.
      PlaceItems();
      return OnInitDialog();
    case WM_CLOSE:
      // The message stops here, since default handling would destroy the window without a result;
      // OnCancel decides whether the dialog ends.
      OnCancel();
      return 0;
    case WM_DESTROY:
      KeepItems();
      break;
    case WM_COMPAREITEM: {
      auto* cis = reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam);
      if (cis) {
        // The comparison is passed to the object owning the control, which knows its item data.
        // Excluding this dialog prevents handling its own window as a control; without an object
        // the answer 0 means equal.
        if (CWnd* ctl = CWnd::FromHandlePermanent(cis->hwndItem); ctl && ctl != this) return ctl->CompareItem(cis);
      }
      return 0;
    }
    default: break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

/* ---- data exchange ---- */

HWND CDataExchange::PrepareCtrl(int nIDC) {
  m_hWndLastControl = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC) : 0;
  return m_hWndLastControl;
}

void CDataExchange::Fail() { throw DdxFailure{}; }

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  HWND c = pDX->PrepareEditCtrl(nIDC);
  if (!c) return;
  if (pDX->m_bSaveAndValidate) value = TextOf(c);
  else ::SetWindowText(c, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
  HWND c = pDX->PrepareEditCtrl(nIDC);
  if (!c) return;
  if (pDX->m_bSaveAndValidate) {
    const std::string text = zu::user::WindowText(c);
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    // Blanks around the number are allowed: " 2.5 " passes, while "2.5x" stops at the x and an
    // empty text converts nothing. Infinity and NaN, which strtod accepts, are refused, as is
    // 1e39, beyond the largest float. Fail throws, so value stays unchanged.
    if (end == p || !end || *end || !std::isfinite(v) || std::fabs(v) > 3.4028234663852886e38) {
      std::string msg = FrameworkText(61713);
      AfxMessageBox(msg.empty() ? "Please enter a number." : msg.c_str(), MB_ICONEXCLAMATION);
      pDX->Fail();
    }
    value = static_cast<float>(v);
  } else {
    char buf[64];
    // Seven digits hide the float's rounding error: 0.1f is about 0.10000000149 as a double but
    // shows as "0.1".
    std::snprintf(buf, sizeof buf, "%.*g", 7, static_cast<double>(value));
    ::SetWindowText(c, buf);
  }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  HWND c = pDX->PrepareCtrl(nIDC);
  if (!c) return;
  if (pDX->m_bSaveAndValidate) value = static_cast<int>(::SendMessage(c, BM_GETCHECK, 0, 0));
  else ::SendMessage(c, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// Only radio buttons are counted, so a label between them does not shift the index: with the third
// radio checked, value becomes 2. The group ends at the next WS_GROUP control; the first button
// carries that style itself and is exempt. Loading -1 clears them all.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  HWND first = pDX->PrepareCtrl(nIDC);
  if (!first || !pDX->m_pDlgWnd) return;
  HWND dlg = pDX->m_pDlgWnd->m_hWnd;
  std::vector<HWND> all = zu::user::DialogControls(dlg);
  size_t at = 0;
  while (at < all.size() && all[at] != first) ++at;
  if (pDX->m_bSaveAndValidate) value = -1;
  int index = 0;
  for (size_t i = at; i < all.size(); ++i) {
    HWND c = all[i];
    if (i > at && (::GetWindowLong(c, GWL_STYLE) & WS_GROUP)) break;
    if (ClassOf(c) != "Button") continue;
    const DWORD t = static_cast<DWORD>(::GetWindowLong(c, GWL_STYLE)) & BS_TYPEMASK;
    if (t != BS_RADIOBUTTON && t != BS_AUTORADIOBUTTON) continue;
    if (pDX->m_bSaveAndValidate) {
      if (::SendMessage(c, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
    } else {
      ::SendMessage(c, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ++index;
  }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  HWND c = pDX->PrepareCtrl(nIDC);
  if (!c) return;
  if (pDX->m_bSaveAndValidate) {
    value = TextOf(c);
  } else {
    // The search starts before the first entry. If nothing matches, the result is -1, which
    // CB_SETCURSEL takes as clearing the selection.
    LRESULT i = ::SendMessage(c, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<const char*>(value)));
    ::SendMessage(c, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
  }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  // UpdateData runs this in both directions and repeatedly; an object that already has a window is
  // skipped so it is subclassed once.
  if (rControl.m_hWnd) return;
  HWND c = pDX->PrepareCtrl(nIDC);
  if (c) rControl.SubclassWindow(c);
}

/* ---- the framework's message box ---- */

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT) {
  CWinApp* app = AfxGetApp();
  const char* caption = app && app->m_pszAppName ? app->m_pszAppName : "";
  HWND owner = ::GetActiveWindow();
  // A modal window of the host takes precedence as owner over the active window.
  if (HWND modal = HostGetModalWindow()) owner = modal;
  return ::MessageBox(owner, lpszText ? lpszText : "", caption, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  const std::string text = FrameworkText(nIDPrompt);
  return AfxMessageBox(text.c_str(), nType, nIDHelp);
}
