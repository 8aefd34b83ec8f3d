// Chart windows under injected input: a host window that records what the chart sends it,
// a modal hook per test, a probe chart that records the virtual operations and scroll
// messages the handlers reach, and captures of the window.
#pragma once

#include <gtest/gtest.h>
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <functional>
#include <string>
#include <vector>

#include "chartbase/RBaseEnt.h"
#include "platform/user/user.h"
#include "props_fixture.h"

namespace zu::test {

// What the host window received from its chart child.
struct HostMsg {
  UINT msg;
  UINT code;  // WM_COMMAND: high word of wParam
  UINT id;    // WM_COMMAND: low word of wParam
  LPARAM lp;
};

// A chart whose virtual operations and scroll messages are recorded; everything else is
// the base behaviour.
class ProbeChart : public RBaseEnt {
 public:
  std::vector<std::string> calls;
  void MoveCursor(int action) override { calls.push_back("cursor " + std::to_string(action)); }
  BOOL ExportText(BOOL toFile, LPCSTR) override {
    calls.push_back(toFile ? "text file" : "text clipboard");
    return TRUE;
  }
  int LaunchCustomize() override {
    calls.push_back("customize");
    return RBaseEnt::LaunchCustomize();
  }
  int ShowPopupMenu(int x, int y) override {
    calls.push_back("popup " + std::to_string(x) + "," + std::to_string(y));
    return RBaseEnt::ShowPopupMenu(x, y);
  }
  BOOL OnPopupCommand(UINT id) override {
    calls.push_back("command " + std::to_string(id));
    return TRUE;
  }
  void DrawCursor(HDC, int mode) override {
    calls.push_back("draw cursor " + std::to_string(mode));
    if (onDrawCursor) onDrawCursor();
  }
  BOOL ResetImage(int action, int cx, int cy) override {
    calls.push_back("reset " + std::to_string(action) + " " + std::to_string(cx) + "x" + std::to_string(cy));
    return RBaseEnt::ResetImage(action, cx, cy);
  }
  BOOL Reinitialize() override {
    calls.push_back("reinitialize");
    return RBaseEnt::Reinitialize();
  }
  std::function<void()> onDrawCursor;

 protected:
  DECLARE_MESSAGE_MAP()
  afx_msg void OnVScroll(UINT code, UINT, CScrollBar*) { calls.push_back("vscroll " + std::to_string(code)); }
  afx_msg void OnHScroll(UINT code, UINT, CScrollBar*) { calls.push_back("hscroll " + std::to_string(code)); }
};

class ChartWindowTest : public PropsTest {
 protected:
  static inline std::vector<HostMsg> host;
  static inline std::vector<RECT> invalidated;  // ZUWM_INVALIDATE rectangles, in order
  static inline std::function<void(const HostMsg&)> onHost;
  static inline std::function<void(HWND, UINT)> onModal;

  static LRESULT HostProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_COMMAND || m == WM_CLEAR || m == ZUWM_INVALIDATE || m == WM_VSCROLL || m == WM_HSCROLL) {
      HostMsg r{m, HIWORD(w), LOWORD(w), l};
      if (m == ZUWM_INVALIDATE && l) {
        const RECT* rc = reinterpret_cast<const RECT*>(l);
        invalidated.push_back(*rc);
      }
      host.push_back(r);
      if (onHost) onHost(r);
      return 0;
    }
    return DefWindowProc(h, m, w, l);
  }
  static void ModalHook(HWND modal, UINT kind, void*) {
    if (onModal) onModal(modal, kind);
  }

  void SetUp() override {
    PropsTest::SetUp();
    host.clear();
    invalidated.clear();
    onHost = nullptr;
    onModal = nullptr;
    WNDCLASS wc{};
    wc.lpfnWndProc = &HostProc;
    wc.lpszClassName = "ChartWindowHost";
    RegisterClass(&wc);
    parent_ = CreateWindowEx(0, "ChartWindowHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, 0, 0,
                             0, nullptr);
    ASSERT_NE(parent_, 0u);
    HostSetModalHook(&ModalHook, nullptr);
    Sent();
  }
  void TearDown() override {
    onHost = nullptr;
    onModal = nullptr;
    HostSetModalHook(nullptr, nullptr);
    delete probe_;
    probe_ = nullptr;
    PropsTest::TearDown();
    if (parent_ && IsWindow(parent_)) DestroyWindow(parent_);
    HostPumpMessages();
  }

  // A registered chart with a window of 300 x 200 pixels at (10, 10) of the host, id 7.
  HWND MakeChart(int32_t type, int32_t id = 7) {
    const RECT r{10, 10, 310, 210};
    const int32_t h = ZUcreate(type, WS_VISIBLE, &r, parent_, id);
    if (!h) return 0;
    made_.push_back(h);
    HWND w = static_cast<HWND>(h);
    // Without scroll bars the client area is the whole window.
    ShowScrollBar(w, SB_BOTH, FALSE);
    ZUreinitialize(h);
    ZUreinitializecustoms(h);
    ZUresetimage(h, 0, 0);
    HostPumpMessages();
    Sent();
    host.clear();
    return w;
  }

  static RBaseEnt* Object(HWND w) { return static_cast<RBaseEnt*>(CWnd::FromHandlePermanent(w)); }

  // A probe chart (not registered) with a window like MakeChart's.
  ProbeChart* MakeProbe() {
    probe_ = new ProbeChart;
    probe_->m_nObjectType = kObjectPieChart;
    probe_->InitDefaults();
    if (!probe_->CreateEx(0, "ZUPieClass", "", WS_CHILD | WS_VISIBLE, 10, 10, 300, 200, parent_,
                          static_cast<HMENU>(7u))) {
      ADD_FAILURE() << "probe window";
      return probe_;
    }
    probe_->ReinitializeCustoms();
    probe_->m_bReinitialized = 0;
    HostPumpMessages();
    probe_->calls.clear();
    host.clear();
    Sent();
    return probe_;
  }

  // Gives a chart the popup menu its chart type builds: the four common submenus.
  static void AttachCommonMenu(RBaseEnt& o) {
    if (o.m_hPopupMenu) DestroyMenu(o.m_hPopupMenu);
    o.m_hPopupMenu = CreatePopupMenu();
    AppendMenu(o.m_hPopupMenu, MF_POPUP, static_cast<UINT_PTR>(o.m_hViewingStyleMenu), "&Viewing Style");
    AppendMenu(o.m_hPopupMenu, MF_POPUP, static_cast<UINT_PTR>(o.m_hFontSizeMenu), "Font &Size");
    AppendMenu(o.m_hPopupMenu, MF_POPUP, static_cast<UINT_PTR>(o.m_hPrecisionMenu), "&Numeric Precision");
    AppendMenu(o.m_hPopupMenu, MF_POPUP, static_cast<UINT_PTR>(o.m_hDataShadowsMenu), "&Data Shadows");
  }

  static std::vector<DWORD> Capture(HWND w) {
    int cw = 0, ch = 0;
    HostCaptureWindow(w, nullptr, 0, &cw, &ch);
    std::vector<DWORD> px(static_cast<size_t>(cw) * static_cast<size_t>(ch));
    if (!px.empty()) HostCaptureWindow(w, px.data(), static_cast<int>(px.size()), &cw, &ch);
    return px;
  }

  // The WM_COMMAND notification codes the host received, in order.
  static std::vector<UINT> Codes() {
    std::vector<UINT> out;
    for (const HostMsg& m : host)
      if (m.msg == WM_COMMAND) out.push_back(m.code);
    return out;
  }

  HWND parent_ = 0;
  ProbeChart* probe_ = nullptr;
};

}  // namespace zu::test
