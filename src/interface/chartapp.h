// The library's application object and its library-wide state.
//
// Start-up (CChartApp::InitInstance) runs once, from the library's load-time constructor or,
// when that did not run (static linking), from the first exported call that asks for it with
// zu::app::LibraryReady(). When start-up fails every export answers its failure result.
// Shut-down (CChartApp::ExitInstance) runs when the library is unloaded or the process ends.
#pragma once

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <atomic>

#include "chartbase/objectlife.h"
#include "platform/afx/app.h"

class CMapHWndToPtr;
class CMapHWndToWord;

class CChartApp : public CWinApp {
 public:
  explicit CChartApp(LPCSTR lpszAppName);

  // Start-up: the resource library, the help-context map, the raster test, the four window
  // classes and the locale values. FALSE when the library cannot start.
  BOOL InitInstance();
  // Shut-down: deletes the objects the host left registered (debug message 50008), the
  // help-context map, the window classes and the resource library.
  int ExitInstance();
};

// The one application object, constructed with the name "voreva32.dll".
extern CChartApp theApp;

// ---- library-wide state ----
// The object registry: handle -> chart object (made at start-up with node blocks of 10).
extern CMapHWndToPtr* g_mapObjects;
// g_mapHelpContexts, the window -> help context map, is chartbase/objectlife.h's.
// The debug-output switch (property ZUP_nDEBUGOUTPUT acts on it); read by every thread that
// draws objects of its own.
extern std::atomic<int> g_bDebugOutput;
// The resource library that replaces the built-in resources, or 0.
extern HMODULE g_hResourceLib;
// The partial-store flag of the persistence wrappers (defined with them).
extern BOOL g_bPartialStore;

// The locale values of the profile's intl section, read at start-up. Sizes include the
// terminating zero; a longer profile value is cut to fit.
extern char g_szIntlList[4];
extern char g_szIntlTime[4];
extern char g_szIntlDate[4];
extern char g_szIntlDecimal[4];
extern char g_szIntl1159[10];
extern char g_szIntl2359[10];
extern char g_szIntlShortDate[20];
extern char g_szIntlLongDate[40];
extern int g_nIntlTLZero;
extern int g_nIntlTime;
extern int g_nIntlDate;

// The class names of the chart windows, in the order they are registered.
extern const char* const kChartWindowClasses[4];

// Sends debug message id (a ZUDBG_ value) when debug output is switched on.
void ZuDebug(UINT id);

namespace zu::app {

// Runs start-up on first use; answers whether the library is up. Every exported function
// calls it first and answers its failure result when it is false.
bool LibraryReady();

// An exported call's frame: the failure result when the library cannot start, and whatever
// the call throws ends as the failure result too.
template <class Result, class Call>
Result Exported(Result failure, Call call) {
  if (!LibraryReady()) return failure;
  try {
    return call();
  } catch (...) {
    return failure;
  }
}

}  // namespace zu::app
