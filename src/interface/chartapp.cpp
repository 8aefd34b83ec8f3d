// Start-up and shut-down of the library, the host-loop hooks, help contexts and debug output.
#include "interface/chartapp.h"

#include "chartbase/framelink.h"
#include "containers/CMapHWndToWord.h"
#include "dialogs/install.h"
#include "interface/objectcalls_install.h"
#include "interface/registry.h"
#include "platform/afx/wnd.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resfile.h"
#include "platform/user/user.h"
#include "resources/resources.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <set>
#include <string>

#ifndef CS_BYTEALIGNWINDOW
#define CS_BYTEALIGNWINDOW 0x2000
#endif

namespace {


constexpr UINT kChartClassStyle = CS_DBLCLKS | CS_BYTEALIGNWINDOW;
static_assert(kChartClassStyle == 0x2008);

// The longest a debug text may be: a buffer of 255 bytes.
constexpr int kDebugBuffer = 255;

enum class State { kNotStarted, kStarting, kRunning, kFailed, kStopped };
std::atomic<State> g_state{State::kNotStarted};

void DeleteHelpMap() {
  delete g_mapHelpContexts;
  g_mapHelpContexts = nullptr;
}

void ReadLocale() {
  GetProfileString("intl", "sList", ",", g_szIntlList, sizeof g_szIntlList);
  GetProfileString("intl", "sTime", ":", g_szIntlTime, sizeof g_szIntlTime);
  GetProfileString("intl", "sDate", "/", g_szIntlDate, sizeof g_szIntlDate);
  GetProfileString("intl", "sDecimal", ".", g_szIntlDecimal, sizeof g_szIntlDecimal);
  GetProfileString("intl", "s1159", "am", g_szIntl1159, sizeof g_szIntl1159);
  GetProfileString("intl", "s2359", "pm", g_szIntl2359, sizeof g_szIntl2359);
  GetProfileString("intl", "sShortDate", "M/d/yy", g_szIntlShortDate, sizeof g_szIntlShortDate);
  GetProfileString("intl", "sLongDate", "dddd, MMMM dd, yyyy", g_szIntlLongDate, sizeof g_szIntlLongDate);
  g_nIntlTLZero = static_cast<int>(GetProfileInt("intl", "iTLZero", 0));
  g_nIntlTime = static_cast<int>(GetProfileInt("intl", "iTime", 0));
  g_nIntlDate = static_cast<int>(GetProfileInt("intl", "iDate", 0));
}

// Runs shut-down when the process ends or the library is unloaded. It is created by the
// start-up it belongs to, so that it goes before the platform state start-up created.
struct ShutdownAtExit {
  ~ShutdownAtExit() {
    if (g_state.load() == State::kRunning) {
      try {
        theApp.ExitInstance();
      } catch (...) {
      }
      g_state.store(State::kStopped);
    }
  }
};

}  // namespace

// ---- library-wide state ----
CChartApp theApp("voreva32.dll");
std::atomic<int> g_bDebugOutput{0};
HMODULE g_hResourceLib = 0;
char g_szIntlList[4] = ",";
char g_szIntlTime[4] = ":";
char g_szIntlDate[4] = "/";
char g_szIntlDecimal[4] = ".";
char g_szIntl1159[10] = "am";
char g_szIntl2359[10] = "pm";
char g_szIntlShortDate[20] = "M/d/yy";
char g_szIntlLongDate[40] = "dddd, MMMM dd, yyyy";
int g_nIntlTLZero = 0;
int g_nIntlTime = 0;
int g_nIntlDate = 0;

const char* const kChartWindowClasses[4] = {"ZUGraphClass", "ZUSGraphClass", "ZUPieClass", "ZUPGraphClass"};

CChartApp::CChartApp(LPCSTR lpszAppName) : CWinApp(lpszAppName) {}

BOOL CChartApp::InitInstance() {
  // 1. Clean state. Shut-down at exit deletes the objects the host left, and with them their
  // windows, GDI objects and metafiles: the tables behind those are made now, so that they
  // outlive that shut-down (statics end in the reverse order of their making).
  zu::registry::Count();
  zu::registry::IsBusy(nullptr);
  DeleteObject(0);
  DeleteMetaFile(0);
  g_mapHelpContexts = nullptr;
  // ZU_DEBUG_STDERR=1 asks for the messages from the start, so that the first failing call
  // can already say why.
  const char* toStderr = std::getenv("ZU_DEBUG_STDERR");
  g_bDebugOutput = toStderr && std::strcmp(toStderr, "1") == 0;
  g_bPartialStore = 0;
  g_hResourceLib = 0;
  zu::chartbase::SetDebugSink(&ZuDebug);
  m_hInstance = zu::kernel::LibraryModule();

  // 2. The resource library replaces the built-in resources whole when it loads.
  zu::resources::InstallBuiltins();
  zu::dialogs::InstallDialogs();
  zu::app::InstallObjectCalls();
  g_hResourceLib = LoadLibrary("rovura32.dll");
  if (g_hResourceLib) zu::resources::SetResourceModule(g_hResourceLib);

  // 3. The help-context map (node blocks of 10); an allocation failure leaves it empty.
  g_mapHelpContexts = new (std::nothrow) CMapHWndToWord(10);

  // 4. Dialog colours: light grey with black text.
  SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));

  // 5. The screen must be a raster device; without a screen the test is skipped.
  if (HDC screen = GetDC(0)) {
    int technology = GetDeviceCaps(screen, TECHNOLOGY);
    ReleaseDC(0, screen);
    if ((technology & DT_RASDISPLAY) == 0) {
      ZuDebug(ZUDBG_NORASTER);
      DeleteHelpMap();
      return FALSE;
    }
  }

  // 6. The chart window classes, in order.
  for (const char* name : kChartWindowClasses) {
    WNDCLASS wc{};
    wc.style = kChartClassStyle;
    wc.lpfnWndProc = &CWnd::AfxWndProc;
    wc.hInstance = m_hInstance;
    wc.lpszClassName = name;
    if (!RegisterClass(&wc)) {
      DeleteHelpMap();
      return FALSE;
    }
  }

  // 7. The locale values.
  ReadLocale();

  // The layer's own message pumps (HostPumpMessages, injected input) pre-translate as a host
  // loop that calls ZUfilterdllmsg does.
  zu::user::SetMessageFilter([](MSG* msg) { return theApp.PreTranslateMessage(msg) != FALSE; });
  return TRUE;
}

int CChartApp::ExitInstance() {
  zu::user::SetMessageFilter(nullptr);
  // 1. Objects the host left registered.
  if (zu::registry::Count() > 0) {
    ZuDebug(ZUDBG_OBJECTSNOTDESTROYED);
    zu::registry::DestroyAll();
  }
  // 2. The help-context map.
  DeleteHelpMap();
  // 3. The window classes (those not registered simply fail to unregister).
  for (const char* name : kChartWindowClasses) UnregisterClass(name, m_hInstance);
  // 4. The resource library.
  if (g_hResourceLib) {
    zu::resources::SetResourceModule(0);
    FreeLibrary(g_hResourceLib);
    g_hResourceLib = 0;
  }
  return 0;
}

void ZuDebug(UINT id) { ZUDebugOutput(static_cast<int32_t>(id)); }

namespace zu::app {

bool LibraryReady() {
  State s = g_state.load();
  if (s == State::kRunning || s == State::kStarting) return true;  // start-up's own calls pass
  if (s != State::kNotStarted) return false;
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  if (g_state.load() != State::kNotStarted) return g_state.load() == State::kRunning;
  g_state.store(State::kStarting);
  bool ok = false;
  try {
    ok = theApp.InitInstance() != FALSE;
  } catch (...) {
    ok = false;
  }
  if (!ok) {
    // A failed start-up is followed by shut-down, as the framework does.
    try {
      theApp.ExitInstance();
    } catch (...) {
    }
    g_state.store(State::kFailed);
    return false;
  }
  static ShutdownAtExit atExit;
  g_state.store(State::kRunning);
  return true;
}

}  // namespace zu::app

// ---- exported services ----

ZU_API int32_t ZUDebugOutput(int32_t nStringId) {
  try {
    if (!zu::app::LibraryReady() || !g_bDebugOutput) return 0;
    char text[kDebugBuffer];
    text[0] = '\0';
    if (nStringId >= 0 && nStringId <= 0xFFFF)
      LoadString(zu::resources::ResourceModule(), static_cast<UINT>(nStringId), text, kDebugBuffer);
    OutputDebugString(text);
    return 1;
  } catch (...) {
    return 0;
  }
}

ZU_API int32_t ZUfilterdllmsg(MSG* lpMsg) {
  try {
    if (!lpMsg || !zu::app::LibraryReady()) return 0;
    return theApp.PreTranslateMessage(lpMsg) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

ZU_API int32_t ZUprocessdllidle(void) {
  try {
    if (!zu::app::LibraryReady()) return 0;
    // The framework's idle work ends in a few steps; the bound keeps a faulty step from
    // holding the host's loop forever.
    for (LONG count = 0; count < 1000 && theApp.OnIdle(count); ++count) {
    }
    return 0;
  } catch (...) {
    return 0;
  }
}

ZU_API int32_t ZUgethelpcontext(HWND hWnd) {
  try {
    if (!zu::app::LibraryReady() || !g_mapHelpContexts) return 0;
    WORD id = 0;
    if (!g_mapHelpContexts->Lookup(hWnd, id)) return 0;
    return static_cast<int32_t>(id);
  } catch (...) {
    return 0;
  }
}

namespace {
// The load-time start-up. Defined last, so that every static of this file is built before it.
struct StartAtLoad {
  StartAtLoad() { zu::app::LibraryReady(); }
} g_startAtLoad;
}  // namespace
