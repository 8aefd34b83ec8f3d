// A pie chart window under injected input: its popup menu and commands, scrolling from pie
// to pie with the message forwarded, the plot-area repaint through the notify window, and
// exploding a slice by double-clicking its label.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "chartwindow_fixture.h"
#include "charts/PieChart.h"

namespace zu::test {
namespace {

// A notify window that records every message the chart sends it.
struct Seen {
  UINT msg;
  WPARAM wp;
  // Stays all zero unless the message is ZUWM_INVALIDATE with a non-null lParam.
  RECT rect;
};
// At namespace scope because the window procedure is a plain function with no access to the
// fixture; MakeNotifyWindow empties it for each new recorder.
std::vector<Seen> g_seen;
LRESULT NotifyProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  // Just these three messages are recorded and answered with 0. The rest, such as creation
  // messages, go to DefWindowProc, so tests can check exact sizes of g_seen.
  if (m == WM_VSCROLL || m == ZUWM_INVALIDATE || m == WM_COMMAND) {
    Seen s{m, w, {}};
    // The rectangle is copied during the call, since the pointer belongs to the sender and need
    // not outlive the message.
    if (m == ZUWM_INVALIDATE && l) s.rect = *reinterpret_cast<const RECT*>(l);
    g_seen.push_back(s);
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

// Tests read results from up to three places: the chart object's fields, the notifications in
// host, and g_seen once m_hNotifyWnd points at the window from MakeNotifyWindow.
class PieWindowTest : public ChartWindowTest {
 protected:
  PieChart* Pie(HWND w) { return static_cast<PieChart*>(Object(w)); }
  HWND MakePie(int subsets) {
    HWND w = MakeChart(ZUOT_PIECHART);
    PieChart* o = Pie(w);
    o->m_nSubsets = subsets;
    o->m_faXData.RemoveAll();
    // Four values for each subset, rising by one from 10: three subsets give twelve values, 10 to
    // 21.
    for (int i = 0; i < subsets * 4; ++i) o->m_faXData.Add(static_cast<float>(10 + i));
    o->m_nDataShadows = 0;
    ZUreinitialize(static_cast<int32_t>(w));
    ZUresetimage(static_cast<int32_t>(w), 0, 0);
    HostPumpMessages();
    host.clear();
    return w;
  }
  HWND MakeNotifyWindow() {
    WNDCLASS wc{};
    wc.lpfnWndProc = &NotifyProc;
    wc.lpszClassName = "PieNotifyRecorder";
    RegisterClass(&wc);
    HWND n = CreateWindowEx(0, "PieNotifyRecorder", "", WS_CHILD, 0, 0, 10, 10, parent_, 0, 0, nullptr);
    g_seen.clear();
    return n;
  }
};

TEST_F(PieWindowTest, PopupMenuHoldsThePieItemsAndACommandNotifies) {
  HWND w = MakePie(1);
  PieChart* o = Pie(w);
  ASSERT_NE(o->m_hPopupMenu, 0u);
  EXPECT_EQ(GetMenuState(o->m_hViewingStyleMenu, ZUMC_VIEWMONOSYMBOL, MF_BYCOMMAND), 0xFFFFFFFFu);
  for (UINT id : {53054u, 53055u, 53057u, 53058u, 53059u, 53060u, 53061u, 53062u})
    EXPECT_NE(GetMenuState(o->m_hPopupMenu, id, MF_BYCOMMAND), 0xFFFFFFFFu) << id;
  char text[100] = {};
  // Positions count from zero, so this is the sixth entry of the menu.
  GetMenuString(o->m_hPopupMenu, 5, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&Group Percentages");

  UINT checkedGroup = 0;
  // Set before the right click, because it runs while the popup is open and HostClick has not yet
  // returned. The check mark is read here, before the command changes the setting, and the command
  // is posted so that the menu's own loop picks it up.
  onModal = [&](HWND modal, UINT kind) {
    if (kind != HOST_MODAL_POPUPMENU) return;
    for (UINT id = 53057; id <= 53062; ++id)
      if (GetMenuState(o->m_hPopupMenu, id, MF_BYCOMMAND) & MF_CHECKED) checkedGroup = id;
    PostMessage(modal, WM_COMMAND, ZUMC_GROUPPERCENT + 3, 0);
  };
  SetFocus(w);
  HostPumpMessages();
  // Focus changes are pumped and dropped first, as the codes are compared below as one exact list.
  host.clear();
  HostClick(w, 1, 50, 50);
  EXPECT_EQ(checkedGroup, 53057u);
  EXPECT_EQ(o->m_nGroupPercentInUse, 3);
  EXPECT_EQ(o->m_nCustomGroupPercent, 3);
  EXPECT_EQ(o->m_nUseCustomSettings, 1);
  std::vector<UINT> codes;
  for (const HostMsg& m : host)
    if (m.msg == WM_COMMAND) codes.push_back(m.code);
  // The order matters: the command is handled inside the right click, so its two notifications
  // fall between button down and button up.
  EXPECT_EQ(codes, (std::vector<UINT>{ZUWN_RBUTTONDOWN, ZUWN_CUSTOMSREINIT, ZUWN_POPUPCOMMAND, ZUWN_RBUTTONUP}));
}

TEST_F(PieWindowTest, ScrollingShowsTheNextPieAndForwardsTheCode) {
  HWND w = MakePie(3);
  PieChart* o = Pie(w);
  HWND n = MakeNotifyWindow();
  o->m_hNotifyWnd = n;
  SendMessage(w, WM_VSCROLL, SB_LINEUP, 0);  // the first pie: nothing, not forwarded
  EXPECT_TRUE(g_seen.empty());
  EXPECT_EQ(o->m_nSubsetScrollPos, 1);
  SendMessage(w, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(o->m_nSubsetScrollPos, 2);
  // One scroll step gives two messages, the repaint request first and the forwarded scroll second.
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[0].msg, static_cast<UINT>(ZUWM_INVALIDATE));
  // The repaint rectangle is inset by this margin, cut to a whole number: an image 1000 wide gives
  // 3.3, so 3.
  const int m = static_cast<int>(0.0033 * o->m_nImageWidth);
  EXPECT_EQ(g_seen[0].rect.left, o->m_rectGraphArea.left + m);
  EXPECT_EQ(g_seen[0].rect.bottom, o->m_rectGraphArea.bottom - m);
  EXPECT_EQ(g_seen[1].msg, static_cast<UINT>(WM_VSCROLL));
  // The low word keeps the scroll code and the high word holds the position after the move, here
  // 2.
  EXPECT_EQ(g_seen[1].wp, static_cast<WPARAM>(MAKEWPARAM(SB_LINEDOWN, 2)));
  g_seen.clear();
  SendMessage(w, WM_VSCROLL, SB_BOTTOM, 0);
  SendMessage(w, WM_VSCROLL, SB_LINEDOWN, 0);  // the last pie: nothing, not forwarded
  EXPECT_EQ(o->m_nSubsetScrollPos, 3);
  // SB_BOTTOM accounts for both entries, which shows that the line-down at the last pie added
  // none.
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[1].wp, static_cast<WPARAM>(MAKEWPARAM(SB_BOTTOM, 3)));
  DestroyWindow(n);
}

TEST_F(PieWindowTest, DoubleClickOnASliceLabelExplodesThatSlice) {
  HWND w = MakePie(1);
  PieChart* o = Pie(w);
  o->m_nSliceHotSpots = 1;
  // Emptied so that no slice starts out exploded; the double click must then grow the array far
  // enough to hold the slice's entry.
  o->m_faYData.RemoveAll();
  ZUreinitialize(static_cast<int32_t>(w));
  ZUresetimage(static_cast<int32_t>(w), 0, 0);
  HostPumpMessages();
  HOTSPOTDATA hs{};
  // Guards the read of index 2 below, the third hot spot.
  ASSERT_GT(o->m_aPointHotSpots.GetSize(), 2);
  o->m_aPointHotSpots.GetAt(&hs, 2);
  RECT rc{};
  GetClientRect(w, &rc);
  // Hot spot rectangles are in the 5000-unit chart space too, so the label's middle is scaled to
  // client pixels.
  const int x = (hs.rect.left + hs.rect.right) / 2 * rc.right / 5000;
  const int y = (hs.rect.top + hs.rect.bottom) / 2 * rc.bottom / 5000;
  HostClick(w, 0, x, y);
  // The second click at the same point makes the pair a double click.
  HostClick(w, 0, x, y);
  HostPumpMessages();
  // nData1 of the hot spot is the index of the slice in m_faYData, where 1.0 marks it as exploded.
  ASSERT_GT(o->m_faYData.GetSize(), hs.nData1);
  EXPECT_EQ(o->m_faYData.GetAt(hs.nData1), 1.0f);
  EXPECT_TRUE(HostCaptureWindowPNG(w, (std::string(std::getenv("ZU_TEST_TMP") ? std::getenv("ZU_TEST_TMP") : "/tmp") + "/pie_window_exploded.png").c_str()));
}

}  // namespace
}  // namespace zu::test
