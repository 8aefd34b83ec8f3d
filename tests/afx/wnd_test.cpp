// The framework's window side: message maps, attaching, default processing, menus, the
// application object and the wait cursor.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/afx/afx.h"

namespace {

// Runs framework windows on the emulated window system and checks which handlers see which
// messages, and in what order. The handlers of CBaseWnd and CDerivedWnd append a line to this
// shared log, which the fixture empties before each test and some tests empty again after creating
// a window, since creation itself sends messages. The fixture registers a window class and opens a
// plain host window, top, that serves as parent for many of the objects. Later tests cover object
// lifetime, exceptions in handlers, owner-drawn menus, message pre-translation and the wait
// cursor.
std::vector<std::string> g_calls;

// A window whose handlers log their call and, for creation, painting and size limits, hand on to
// CWnd. The handlers are not virtual; the message map below connects them to their messages.
class CBaseWnd : public CWnd {
 public:
  bool postNcDestroyed = false;
  // May be set just for an object made with new, because PostNcDestroy then deletes it.
  bool deleteSelf = false;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    g_calls.push_back("base create");
    return CWnd::OnCreate(cs);
  }
  afx_msg void OnPaint() {
    g_calls.push_back("base paint");
    CWnd::OnPaint();  // validates through DefWindowProc
  }
  afx_msg void OnSize(UINT, int cx, int cy) { g_calls.push_back("base size " + std::to_string(cx) + "x" + std::to_string(cy)); }
  afx_msg void OnLButtonDown(UINT flags, CPoint pt) {
    // The point and the flags arrive already unpacked. A left click at 7,9 logs "base down 7,9 1",
    // where 1 is the flag for the left button.
    g_calls.push_back("base down " + std::to_string(pt.x) + "," + std::to_string(pt.y) + " " + std::to_string(flags));
  }
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* mmi) {
    mmi->ptMinTrackSize = {50, 50};
    CWnd::OnGetMinMaxInfo(mmi);
  }
  // Doubling the argument lets the caller tell a handler's answer from a default one: 21 comes
  // back as 42.
  afx_msg LRESULT OnPrivate(WPARAM wp, LPARAM) { return static_cast<LRESULT>(wp) * 2; }
  afx_msg void OnZoom() { g_calls.push_back("base zoom"); }
  // Called after the window is gone. The log entry and the flag have to come before the delete,
  // and nothing may touch the object after it.
  void PostNcDestroy() override {
    g_calls.push_back("post nc destroy");
    postNcDestroyed = true;
    if (deleteSelf) delete this;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_GETMINMAXINFO()
  ON_MESSAGE(WM_USER + 1, OnPrivate)
  ON_COMMAND(500, OnZoom)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
 public:
  BOOL commandSeen = FALSE;

 protected:
  afx_msg void OnPaint() {
    g_calls.push_back("derived paint");
    // The map lookup stops at the derived handler, so the base version runs just because of this
    // call. Without it the window would not be validated and would keep asking to be painted.
    CBaseWnd::OnPaint();
  }
  afx_msg void OnKeyDown(UINT key, UINT, UINT) { g_calls.push_back("derived key " + std::to_string(key)); }
  afx_msg void OnRange(UINT id) { g_calls.push_back("range " + std::to_string(id)); }
  // Sees WM_COMMAND before the maps do. The base call does the map lookup, so leaving it out would
  // cut off the command handlers.
  BOOL OnCommand(WPARAM wp, LPARAM lp) override {
    commandSeen = TRUE;
    return CBaseWnd::OnCommand(wp, lp);
  }
  DECLARE_MESSAGE_MAP()
};

// Messages without an entry here, such as WM_CREATE or command 500, are looked up next in the map
// of CBaseWnd. The range includes both ends, 600 and 609.
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
  ON_WM_PAINT()
  ON_WM_KEYDOWN()
  ON_COMMAND_RANGE(600, 609, OnRange)
END_MESSAGE_MAP()

int g_classCalls = 0;
// The procedure of the registered class, which the framework calls for messages that no map
// handles. Counting WM_USER + 7 makes that call visible.
LRESULT ClassProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER + 7) ++g_classCalls;
  return DefWindowProc(h, m, w, l);
}

class Framework : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_classCalls = 0;
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ClassProc;
    wc.lpszClassName = "ZuAfxTest";
    RegisterClass(&wc);
    top = CreateWindowEx(0, "ZuAfxTest", "host", WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0, nullptr);
    ASSERT_TRUE(top);
  }
  void TearDown() override {
    HostSetModalHook(nullptr, nullptr);
    zu::user::ResetForTests();
    // Wrappers made by FromHandle are not owned by a test; they are freed here so that none
    // carries over to the next one.
    CWnd::DeleteTempMap();
    CMenu::DeleteTempMap();
  }
  bool Called(const std::string& s) { return std::find(g_calls.begin(), g_calls.end(), s) != g_calls.end(); }
  HWND top = 0;
};

TEST_F(Framework, DerivedMapIsSearchedBeforeTheBase) {
  CDerivedWnd w;
  // The rectangle from 10,10 to 110,90 gives the size 100x80 in the log. Both entries are written
  // before Create returns, so the object must be attached to the handle while the window is still
  // being made.
  ASSERT_TRUE(w.Create("ZuAfxTest", "chart", WS_VISIBLE, RECT{10, 10, 110, 90}, CWnd::FromHandle(top), 42));
  EXPECT_TRUE(Called("base create"));  // WM_CREATE already reached the object
  EXPECT_TRUE(Called("base size 100x80"));
  EXPECT_EQ(CWnd::FromHandlePermanent(w.m_hWnd), &w);
  EXPECT_EQ(w.GetDlgCtrlID(), 42);
  g_calls.clear();
  // The first pump delivers the pending paint; the second one below must add nothing to the log.
  HostPumpMessages();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"derived paint", "base paint"}));
  HostPumpMessages();
  EXPECT_EQ(g_calls.size(), 2u);  // the base's default processing validated the window
  // Messages no map handles go to the window class's procedure.
  w.SendMessage(WM_USER + 7);
  EXPECT_EQ(g_classCalls, 1);
  EXPECT_EQ(w.SendMessage(WM_USER + 1, 21), 42);
}

TEST_F(Framework, CommandsGoThroughOnCommandToTheMaps) {
  CDerivedWnd w;
  ASSERT_TRUE(w.Create("ZuAfxTest", "", WS_VISIBLE, RECT{0, 0, 50, 50}, CWnd::FromHandle(top), 1));
  g_calls.clear();
  // The low word is the command id and the high word the notification code. 500 is found in the
  // base map and 603 in the derived range; 610 lies past 609, and the last message has code 1, so
  // those two log nothing.
  w.SendMessage(WM_COMMAND, MAKEWPARAM(500, 0));
  w.SendMessage(WM_COMMAND, MAKEWPARAM(603, 0));
  w.SendMessage(WM_COMMAND, MAKEWPARAM(610, 0));  // outside the range
  w.SendMessage(WM_COMMAND, MAKEWPARAM(500, 1));  // a control notification, not a command
  EXPECT_EQ(g_calls, (std::vector<std::string>{"base zoom", "range 603"}));
  EXPECT_TRUE(w.commandSeen);
}

TEST_F(Framework, InputArrivesUnpacked) {
  CDerivedWnd w;
  ASSERT_TRUE(w.Create("ZuAfxTest", "", WS_VISIBLE, RECT{0, 0, 100, 100}, CWnd::FromHandle(top), 1));
  w.SetFocus();
  // Delivers the pending paint first, so that its entries are gone when the log is cleared.
  HostPumpMessages();
  g_calls.clear();
  // The position is relative to the window's client area. The key that follows goes to the window
  // because it has the focus, and VK_PRIOR is 33 in the log.
  HostClick(w.m_hWnd, 0, 7, 9);
  HostKeyStroke(VK_PRIOR);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"base down 7,9 1", "derived key 33"}));
}

TEST_F(Framework, DefaultProcessingFollowsTheHandler) {
  CBaseWnd w;
  // The thick frame makes the window sizable, so the limit set in OnGetMinMaxInfo applies: 10 is
  // asked for and 50 comes out.
  ASSERT_TRUE(w.CreateEx(0, "ZuAfxTest", "", WS_VISIBLE | WS_THICKFRAME, 0, 0, 200, 200, 0, 0));
  w.MoveWindow(0, 0, 10, 10, TRUE);  // the minimum tracking size holds
  RECT rc;
  w.GetWindowRect(&rc);
  EXPECT_EQ(rc.right - rc.left, 50);
}

TEST_F(Framework, DestroyingTheWindowDetachesAndMayDeleteTheObject) {
  auto* w = new CBaseWnd;
  w->deleteSelf = true;
  ASSERT_TRUE(w->Create("ZuAfxTest", "", WS_VISIBLE, RECT{0, 0, 20, 20}, CWnd::FromHandle(top), 3));
  // Saved now because the object deletes itself during the next call, and w must not be used after
  // that.
  HWND h = w->m_hWnd;
  DestroyWindow(top);  // the host window goes with its child; the object deletes itself
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
  EXPECT_TRUE(Called("post nc destroy"));
}

TEST_F(Framework, AnObjectOutlivesItsWindowAndDestroysOneStillThere) {
  HWND h;
  {
    CBaseWnd w;
    ASSERT_TRUE(w.Create("ZuAfxTest", "", WS_VISIBLE, RECT{0, 0, 20, 20}, CWnd::FromHandle(top), 3));
    h = w.m_hWnd;
    ASSERT_TRUE(w.DestroyWindow());
    EXPECT_EQ(w.m_hWnd, 0u);
    EXPECT_TRUE(w.postNcDestroyed);
    // The same object can be given a second window once the first is destroyed. This one is left
    // open so that the destructor has something to destroy.
    ASSERT_TRUE(w.Create("ZuAfxTest", "", WS_VISIBLE, RECT{0, 0, 20, 20}, CWnd::FromHandle(top), 4));
    h = w.m_hWnd;
  }
  EXPECT_FALSE(IsWindow(h));
}

TEST_F(Framework, TemporaryObjectsForForeignWindows) {
  // The host window was made without a framework object, so FromHandle makes a temporary wrapper,
  // and a second call returns the same one. The permanent lookup does not report it.
  CWnd* t = CWnd::FromHandle(top);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->m_hWnd, top);
  EXPECT_EQ(CWnd::FromHandlePermanent(top), nullptr);
  EXPECT_EQ(CWnd::FromHandle(top), t);
  EXPECT_EQ(CWnd::FromHandle(0), nullptr);
  EXPECT_EQ(CWnd::FromHandle(0x7FFFFFF1u), nullptr);
  // The pointer t is dangling after this call; temporary objects must not be kept across idle
  // processing.
  AfxGetApp()->OnIdle(1);  // frees it; the window stays
  EXPECT_TRUE(IsWindow(top));
}

// Throws from its handlers to show that an exception stays inside the dispatch of one message. The
// flag lets the same object first fail and then succeed in being created.
class CThrowingWnd : public CWnd {
 public:
  bool throwOnCreate = false;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT) {
    if (throwOnCreate) throw std::runtime_error("create");
    return 0;
  }
  // Throws before anything validates the window, so the framework has to do that itself, or the
  // paint would be requested again and again.
  afx_msg void OnPaint() { throw std::runtime_error("paint"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(Framework, AHandlerExceptionEndsOnlyItsMessage) {
  CThrowingWnd w;
  w.throwOnCreate = true;
  // The exception from the creation handler turns into a failed Create, and the object can be used
  // again afterwards.
  EXPECT_FALSE(w.Create("ZuAfxTest", "", WS_VISIBLE, RECT{0, 0, 20, 20}, CWnd::FromHandle(top), 1));
  w.throwOnCreate = false;
  ASSERT_TRUE(w.Create("ZuAfxTest", "", WS_VISIBLE, RECT{0, 0, 20, 20}, CWnd::FromHandle(top), 1));
  EXPECT_GE(HostPumpMessages(), 1);
  EXPECT_EQ(HostPumpMessages(), 0);  // the failed paint is not asked for again
}

// Records which item ids the framework asks it to measure and to draw. The size has to be filled
// in when measuring, since the menu is laid out from it.
class CInfoMenu : public CMenu {
 public:
  std::vector<UINT> measured, drawn;
  void MeasureItem(LPMEASUREITEMSTRUCT mis) override {
    measured.push_back(mis->itemID);
    mis->itemWidth = 80;
    mis->itemHeight = 25;
  }
  void DrawItem(LPDRAWITEMSTRUCT dis) override { drawn.push_back(dis->itemID); }
};

// Runs while the menu is open. It pumps first so that the items are drawn, then asks the menu
// window for its handle and sends the id at position 1, the second item, as the choice.
void ChooseSecond(HWND modal, UINT, void*) {
  HostPumpMessages();  // the menu paints itself
  HMENU m = static_cast<HMENU>(SendMessage(modal, MN_GETHMENU, 0, 0));
  SendMessage(modal, WM_COMMAND, GetMenuItemID(m, 1), 0);
}

TEST_F(Framework, OwnerDrawnMenuItemsReachTheMenuObject) {
  CBaseWnd owner;
  ASSERT_TRUE(owner.Create("ZuAfxTest", "", WS_VISIBLE, RECT{0, 0, 100, 100}, CWnd::FromHandle(top), 1));
  CInfoMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_OWNERDRAW, 71, "a");
  menu.AppendMenu(MF_OWNERDRAW, 72, "b");
  HostSetModalHook(ChooseSecond, nullptr);
  // With TPM_RETURNCMD the chosen id is the return value, here 72.
  EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 72);
  EXPECT_EQ(menu.measured, (std::vector<UINT>{71, 72}));
  EXPECT_EQ(menu.drawn, (std::vector<UINT>{71, 72}));
  EXPECT_EQ(menu.GetMenuItemCount(), 2u);
  CMenu sub;
  sub.CreatePopupMenu();
  HMENU subHandle = sub.m_hMenu;
  // Detach gives up the handle, so sub's destructor leaves the menu alone and it is destroyed with
  // its new parent. The handle was copied beforehand for the checks that follow.
  menu.AppendMenu(MF_POPUP, static_cast<UINT_PTR>(sub.Detach()), "more");
  // Position 2, counted from zero, comes after items 71 and 72.
  EXPECT_EQ(menu.GetSubMenu(2)->m_hMenu, subHandle);
  EXPECT_TRUE(menu.DestroyMenu());
  EXPECT_FALSE(IsMenu(subHandle));
}

// As a chart window answers: only while the current message is WM_GETDLGCODE with a record.
class CDlgCodeWnd : public CWnd {
 protected:
  afx_msg UINT OnGetDlgCode() {
    UINT code = CWnd::OnGetDlgCode();
    const MSG* cur = GetCurrentMessage();
    // lParam may be read as a message record just when the current message is WM_GETDLGCODE and
    // the value is not null; otherwise the default code is returned.
    if (cur->message != WM_GETDLGCODE || !cur->lParam) return code;
    auto* m = reinterpret_cast<const MSG*>(cur->lParam);
    if (m->message == WM_KEYDOWN && m->wParam == VK_PRIOR) code |= DLGC_WANTALLKEYS;
    if (m->message == WM_CHAR && (m->wParam == 'x' || m->wParam == 'X')) code |= DLGC_WANTCHARS;
    return code;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDlgCodeWnd, CWnd)
  ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

TEST_F(Framework, DlgCodeSeesTheMessageRecord) {
  CDlgCodeWnd w;
  ASSERT_TRUE(w.Create("ZuAfxTest", "", WS_VISIBLE, RECT{0, 0, 50, 50}, CWnd::FromHandle(top), 1));
  struct Case {
    UINT msg;
    WPARAM key;
    UINT want;
  } cases[] = {{WM_KEYDOWN, VK_PRIOR, DLGC_WANTALLKEYS}, {WM_KEYDOWN, VK_TAB, 0}, {WM_CHAR, 'X', DLGC_WANTCHARS},
               {WM_CHAR, 'x', DLGC_WANTCHARS},       {WM_CHAR, 'y', 0}};
  for (const Case& c : cases) {
    // The record is passed along as data and is not dispatched, so the window answers for a key
    // without receiving it.
    MSG m{w.m_hWnd, c.msg, c.key, 0, 0, {}};
    EXPECT_EQ(zu::user::QueryDlgCode(w.m_hWnd, &m), c.want) << c.msg << " " << c.key;
  }
  EXPECT_EQ(w.SendMessage(WM_GETDLGCODE), 0);  // no record: the default answer
  // A handle that belongs to no window answers 0.
  EXPECT_EQ(zu::user::QueryDlgCode(0x7FFFFFF1u, nullptr), 0u);
}

// Claims messages of one kind by returning true for them and counts how many it was shown. With
// eat left at 0 it lets the key and character messages through.
class CKeyEater : public CWnd {
 public:
  UINT eat = 0;
  int seen = 0;
  BOOL PreTranslateMessage(MSG* m) override {
    ++seen;
    return m->message == eat;
  }
};

TEST_F(Framework, PreTranslationWalksUpToTheTopLevelWindow) {
  CKeyEater parent, child;
  ASSERT_TRUE(parent.CreateEx(0, "ZuAfxTest", "", WS_VISIBLE, 0, 0, 200, 200, 0, 0));
  ASSERT_TRUE(child.Create("ZuAfxTest", "", WS_VISIBLE, RECT{0, 0, 50, 50}, &parent, 1));
  parent.eat = WM_KEYDOWN;
  MSG key{child.m_hWnd, WM_KEYDOWN, 'A', 0, 0, {}};
  // The child is asked first and declines, then its parent claims the key, so each has seen one
  // message.
  EXPECT_TRUE(AfxGetApp()->PreTranslateMessage(&key));
  EXPECT_EQ(child.seen, 1);
  EXPECT_EQ(parent.seen, 1);
  // Neither window claims WM_CHAR, so the walk ends at the top with FALSE. A null message is
  // answered the same way.
  MSG other{child.m_hWnd, WM_CHAR, 'a', 0, 0, {}};
  EXPECT_FALSE(AfxGetApp()->PreTranslateMessage(&other));
  EXPECT_FALSE(AfxGetApp()->PreTranslateMessage(nullptr));
  // Idle processing takes two steps and then has nothing more to do.
  int steps = 0;
  while (AfxGetApp()->OnIdle(steps)) ++steps;
  // OnIdle(0) asks to be called again and OnIdle(1) does not, so the counter stops at 1.
  EXPECT_EQ(steps, 1);
}

TEST_F(Framework, WaitCursorShowsAndRestores) {
  HCURSOR arrow = LoadCursor(0, IDC_ARROW), wait = LoadCursor(0, IDC_WAIT);
  SetCursor(arrow);
  {
    CWaitCursor outer;
    EXPECT_EQ(GetCursor(), wait);
    {
      CWaitCursor inner;
      SetCursor(arrow);  // something else changed it meanwhile
      // Puts the wait cursor back after other code has replaced it, without opening another level.
      inner.Restore();
      EXPECT_EQ(GetCursor(), wait);
    }
    // The outer object is still alive, so the end of the inner one must not bring the arrow back.
    EXPECT_EQ(GetCursor(), wait);
  }
  EXPECT_EQ(GetCursor(), arrow);
  AfxGetApp()->DoWaitCursor(-1);  // one too many changes nothing
  EXPECT_EQ(GetCursor(), arrow);
}

}  // namespace
