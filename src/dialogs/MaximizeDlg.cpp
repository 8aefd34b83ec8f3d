// The maximize window: a copy of the chart, made from its stored state, over the whole
// screen until the end user presses the caption (or Esc).
#include <zodorodu.h>

#include <memory>

#include "chartbase/RBaseEnt.h"
#include "chartbase/objectcalls.h"
#include "dialogs/launchers.h"

namespace zu::dialogs {

namespace {

constexpr int kCopyId = 100;

// Owns two things: the block with the chart's stored state, needed only until the copy has loaded,
// and the copy itself, which lives as long as the window. Release gives up both and may run twice,
// on WM_DESTROY and in the destructor, because each handle is zeroed when it is given up.
class CMaximizeDlg : public CDialog {
 public:
  static constexpr UINT kTemplate = 134;
  // Owns block from here on.
  CMaximizeDlg(int objectType, HGLOBAL block, CWnd* parent)
      : CDialog(kTemplate, parent), m_hBlock(block), m_nObjectType(objectType) {
    m_strCaption = "Click Here or Press 'Esc' to Return";
  }
  ~CMaximizeDlg() override { Release(); }

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    const HWND s = m_hWnd;
    ::SetWindowPos(s, 0, 0, 0, ::GetSystemMetrics(SM_CXSCREEN) + 2 * ::GetSystemMetrics(SM_CXBORDER),
                   ::GetSystemMetrics(SM_CYSCREEN), SWP_NOZORDER);
    RECT client{};
    ::GetClientRect(s, &client);
    const zu::chartbase::ObjectCalls& calls = zu::chartbase::GetObjectCalls();
    // Created without WS_VISIBLE, so the copy stays unseen until it is loaded, adjusted and drawn.
    if (calls.create) m_hCopy = calls.create(m_nObjectType, WS_CHILD, &client, s, kCopyId);
    if (!m_hCopy) {
      FreeBlock();
      return TRUE;  // an empty window
    }
    const int loaded = calls.load ? calls.load(m_hCopy, &m_hBlock) : 0;
    // The block has served its purpose whether or not the load worked.
    FreeBlock();
    if (!loaded) {
      // A copy that did not load would show the type's defaults as if they were the chart.
      DestroyCopy();
      return TRUE;
    }
    const int32_t h = m_hCopy;
    auto set = [&](int32_t property, int32_t value) {
      if (calls.nset) calls.nset(h, property, value);
    };
    set(ZUP_nALLOWMAXIMIZE, 0);
    set(ZUP_nSUBSETHOTSPOTS, 0);
    set(ZUP_nFONTSIZE, 2);
    set(ZUP_nCUSTOMFONTSIZE, 2);
    const bool graph = m_nObjectType == ZUOT_GRAPH, sgraph = m_nObjectType == ZUOT_SGRAPH,
               pgraph = m_nObjectType == ZUOT_PGRAPH;
    if (graph || sgraph || pgraph) {
      set(ZUP_nNOSCROLLINGSUBSETS, 0);
      set(ZUP_nGRAPHHOTSPOT, 0);
      set(ZUP_nGRAPHANNOTATIONHOTSPOTS, 0);
    }
    if (graph) {
      set(ZUP_nTABLEHOTSPOTS, 0);
      set(ZUP_nPOINTHOTSPOTS, 0);
    }
    if (graph || sgraph) {
      set(ZUP_nXAXISANNOTATIONHOTSPOTS, 0);
      set(ZUP_nYAXISANNOTATIONHOTSPOTS, 0);
      set(ZUP_nVERTLINEANNOTATIONHOTSPOTS, 0);
      set(ZUP_nHORZLINEANNOTATIONHOTSPOTS, 0);
    }
    // Data hotspots stay on only if the chart has both them and point information on a double
    // click; with either one missing they are turned off.
    if ((graph || sgraph || pgraph) && calls.nget &&
        !(calls.nget(h, ZUP_nDATAHOTSPOTS) && calls.nget(h, ZUP_nPOINTINFOONDBLCLK)))
      set(ZUP_nDATAHOTSPOTS, 0);
    if (m_nObjectType == ZUOT_PIECHART) set(ZUP_nPOINTHOTSPOTS, 0);
    // Runs after all the settings, so that the image shown is built with them.
    if (calls.reinitialize) calls.reinitialize(h);
    if (calls.resetimage) calls.resetimage(h, 0, 0);
    const HWND copy = static_cast<HWND>(static_cast<uint32_t>(h));
    ::ShowWindow(copy, SW_SHOW);
    ::SetFocus(copy);
    // FALSE tells the dialog manager that the focus has been set here; TRUE would let it move the
    // focus to a control of its own choice.
    return FALSE;
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION) EndDialog(IDCANCEL);
    // A parent gets WM_DESTROY before its children are destroyed, so the copy's handle is still
    // valid here.
    if (message == WM_DESTROY) Release();
    return CDialog::WindowProc(message, wParam, lParam);
  }

 private:
  void FreeBlock() {
    if (m_hBlock) ::GlobalFree(m_hBlock);
    m_hBlock = 0;
  }
  void DestroyCopy() {
    const int32_t h = m_hCopy;
    // Zeroed before the call, so a nested or second call finds nothing to destroy.
    m_hCopy = 0;
    if (h && zu::chartbase::GetObjectCalls().destroy) zu::chartbase::GetObjectCalls().destroy(h);
  }
  void Release() {
    DestroyCopy();
    FreeBlock();
  }

  HGLOBAL m_hBlock;
  int32_t m_hCopy = 0;
  int m_nObjectType;
};

}  // namespace

std::unique_ptr<CDialog> MakeMaximizeDialog(int objectType, HGLOBAL block, CWnd* parent) {
  try {
    return std::make_unique<CMaximizeDlg>(objectType, block, parent);
  } catch (...) {
    // A constructor that throws never reaches its destructor, so the block is freed here. The
    // caller gives it up in either case.
    if (block) ::GlobalFree(block);
    return nullptr;
  }
}

}  // namespace zu::dialogs
