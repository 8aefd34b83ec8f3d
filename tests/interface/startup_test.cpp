/*
 * Drives the library's start-up and shut-down by calling InitInstance and ExitInstance on the
 * global application object, then checks what they leave in globals, window classes, the object
 * registry and the debug sink. Settings travel through environment variables and small files, so a
 * case must put them in place before it restarts the library. Since that library state is shared
 * by the whole process, the fixture's tear-down removes the settings and restarts once more. Later
 * cases feed messages through the host loop hooks, and the last one ends a child process with
 * objects still alive.
 */
#include "interface/chartapp.h"

#include "containers/CMapHWndToWord.h"
#include "interface/registry.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resfile.h"

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The user pointer comes back from the sink and is taken to be the fixture's vector, so the
// callback has to be removed before that vector is destroyed.
void Collect(const char* text, void* user) { static_cast<std::vector<std::string>*>(user)->push_back(text); }

// Runs each case against a library started afresh with the settings the case writes, and
// leaves a library started with no settings behind.
class Startup : public testing::Test {
 protected:
  // The process id in the base name keeps test processes that run side by side out of each other's
  // files. No restart happens here: a case begins with the library as the previous tear-down or
  // the loading of the program left it.
  void SetUp() override {
    const char* tmp = std::getenv("ZU_TEST_TMP");
    base_ = std::string(tmp ? tmp : "/tmp") + "/startup_" + std::to_string(::getpid());
    HostSetDebugCallback(Collect, &debug_);
  }
  // The order matters. Switch and callback go first, so that the shut-down inside Restart adds
  // nothing to debug_, and the variables go before Restart, so that the final start-up finds no
  // settings. Unlinking a file the case never wrote merely fails, and the result is ignored.
  void TearDown() override {
    g_bDebugOutput = 0;
    HostSetDebugCallback(nullptr, nullptr);
    ::unsetenv("ZU_PROFILE");
    ::unsetenv("ZU_RESOURCE_LIBRARY");
    ::unsetenv("ZU_DEBUG_STDERR");
    ::unlink((base_ + ".ini").c_str());
    ::unlink((base_ + ".rc").c_str());
    Restart();
  }
  // Shut-down, then start-up as at load time.
  static bool Restart() {
    // Shut-down has to come first, because start-up registers the window classes again and fails
    // when a name is still taken. Running it on a library that is already shut down is allowed,
    // and several cases rely on that.
    theApp.ExitInstance();
    return theApp.InitInstance() != FALSE;
  }
  void WriteProfile(const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a restart reads it.
    std::ofstream(base_ + ".ini") << text;
    ::setenv("ZU_PROFILE", (base_ + ".ini").c_str(), 1);
  }
  std::string base_;
  std::vector<std::string> debug_;
};

}  // namespace

TEST_F(Startup, LocaleValuesComeFromTheProfileCutToTheirSizes) {
  WriteProfile(
      "[intl]\n"
      "sList=;\n"
      "sTime=.\n"
      "sDate=-\n"
      "sDecimal=,\n"
      "s1159=vorm.\n"
      "s2359=nachmittags\n"   // 11 characters for a field of 10 bytes
      "sShortDate=dd.MM.yyyy HH:mm:ss abcde\n"  // 25 characters
      "sLongDate=dddd, d. MMMM yyyy\n"
      "iTLZero=1\n"
      "iTime=1\n"
      "iDate=2\n");
  ASSERT_TRUE(Restart());
  EXPECT_STREQ(g_szIntlList, ";");
  EXPECT_STREQ(g_szIntlTime, ".");
  EXPECT_STREQ(g_szIntlDate, "-");
  EXPECT_STREQ(g_szIntlDecimal, ",");
  EXPECT_STREQ(g_szIntl1159, "vorm.");
  // Nine characters and the terminating zero fill the 10 bytes, so "nachmittags" loses its last
  // two letters.
  EXPECT_STREQ(g_szIntl2359, "nachmitta");
  EXPECT_STREQ(g_szIntlShortDate, "dd.MM.yyyy HH:mm:ss");  // the first 19
  EXPECT_EQ(std::string(g_szIntlShortDate).size(), 19u);
  EXPECT_STREQ(g_szIntlLongDate, "dddd, d. MMMM yyyy");
  EXPECT_EQ(g_nIntlTLZero, 1);
  EXPECT_EQ(g_nIntlTime, 1);
  EXPECT_EQ(g_nIntlDate, 2);
}

TEST_F(Startup, WithoutAnIntlSectionTheDefaultsApply) {
  // The null entry stands for a run with ZU_PROFILE unset; the other is a readable profile that
  // has a different section.
  const char* profiles[] = {"[windows]\ndevice=Printer,DRV,LPT1:\n", nullptr};
  for (const char* profile : profiles) {
    SCOPED_TRACE(profile ? "profile without intl" : "no profile");
    if (profile)
      WriteProfile(profile);
    else
      ::unsetenv("ZU_PROFILE");
    // Stale values from an earlier start-up must not survive.
    g_szIntlList[0] = 'x';
    // The globals may already hold the defaults from the last start-up, in which case the checks
    // would pass even if start-up wrote nothing. Spoiling one text and one number rules that out.
    g_nIntlDate = 9;
    ASSERT_TRUE(Restart());
    EXPECT_STREQ(g_szIntlList, ",");
    EXPECT_STREQ(g_szIntlTime, ":");
    EXPECT_STREQ(g_szIntlDate, "/");
    EXPECT_STREQ(g_szIntlDecimal, ".");
    EXPECT_STREQ(g_szIntl1159, "am");
    EXPECT_STREQ(g_szIntl2359, "pm");
    EXPECT_STREQ(g_szIntlShortDate, "M/d/yy");
    EXPECT_STREQ(g_szIntlLongDate, "dddd, MMMM dd, yyyy");
    EXPECT_EQ(g_nIntlTLZero, 0);
    EXPECT_EQ(g_nIntlTime, 0);
    EXPECT_EQ(g_nIntlDate, 0);
  }
}

// The switch is consulted at the time of the call, so it can be flipped without a restart. Both
// entry points feed the same sink, and an id without a text still produces a message: four calls
// give four entries, two of them empty.
TEST_F(Startup, DebugMessagesReachTheSinkOnlyWhileSwitchedOn) {
  g_bDebugOutput = 0;
  ZUDebugOutput(ZUDBG_INVALIDHANDLE);
  ZuDebug(ZUDBG_CREATEERROR);
  EXPECT_TRUE(debug_.empty());

  g_bDebugOutput = 1;
  ZUDebugOutput(ZUDBG_INVALIDHANDLE);
  ZuDebug(ZUDBG_OBJECTSNOTDESTROYED);
  ZUDebugOutput(49999);  // no such text: an empty text is sent
  ZUDebugOutput(-1);
  ASSERT_EQ(debug_.size(), 4u);
  EXPECT_EQ(debug_[0], "ZODORODU.DLL Invalid object handle.\n");
  EXPECT_EQ(debug_[1], "ZODORODU.DLL Objects not destoyed.  Deleting.\n");
  EXPECT_EQ(debug_[2], "");
  EXPECT_EQ(debug_[3], "");

  g_bDebugOutput = 0;
  ZUDebugOutput(ZUDBG_INVALIDHANDLE);
  EXPECT_EQ(debug_.size(), 4u);
}

// The switch is on while Restart shuts the old library down, so the empty list at the end also
// shows that a shut-down with no objects left sends no message.
TEST_F(Startup, StartUpClearsTheDebugSwitch) {
  g_bDebugOutput = 1;
  ASSERT_TRUE(Restart());
  EXPECT_EQ(g_bDebugOutput, 0);
  ZUDebugOutput(ZUDBG_INVALIDHANDLE);
  EXPECT_TRUE(debug_.empty());
}

TEST_F(Startup, TheFourChartClassesAreRegisteredWithTheirStyle) {
  for (const char* name : kChartWindowClasses) {
    SCOPED_TRACE(name);
    // The structure starts zeroed, so the zero checks below would hold for an unfilled one too;
    // the style and window procedure are what prove that GetClassInfo wrote to it.
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(zu::kernel::LibraryModule(), name, &wc));
    EXPECT_EQ(wc.style, 0x2008u);
    EXPECT_EQ(wc.lpfnWndProc, &CWnd::AfxWndProc);
    EXPECT_EQ(wc.cbClsExtra, 0);
    EXPECT_EQ(wc.cbWndExtra, 0);
    EXPECT_EQ(wc.hIcon, 0u);
    EXPECT_EQ(wc.hCursor, 0u);
    EXPECT_EQ(wc.hbrBackground, 0u);
    EXPECT_EQ(wc.lpszMenuName, nullptr);
  }
  theApp.ExitInstance();
  WNDCLASS wc{};
  EXPECT_FALSE(GetClassInfo(zu::kernel::LibraryModule(), "ZUGraphClass", &wc));
}

TEST_F(Startup, AClassThatCannotBeRegisteredFailsStartUp) {
  // The names must be free before the test can take one of them for itself. Start-up then finds
  // ZUPieClass occupied in the same module and its own registration fails.
  theApp.ExitInstance();
  WNDCLASS taken{};
  taken.lpfnWndProc = DefWindowProc;
  taken.hInstance = zu::kernel::LibraryModule();
  taken.lpszClassName = "ZUPieClass";
  ASSERT_TRUE(RegisterClass(&taken));
  EXPECT_FALSE(theApp.InitInstance());
  // A start-up that fails leaves no help context map, so the pointer is null in that state.
  EXPECT_EQ(g_mapHelpContexts, nullptr);
  // The classes before it stay registered until shut-down.
  WNDCLASS wc{};
  EXPECT_TRUE(GetClassInfo(zu::kernel::LibraryModule(), "ZUSGraphClass", &wc));
  // Shut-down also has to work after a failed start-up. It removes ZUPieClass as well, although
  // the test registered it, which lets the restart in TearDown register the name again.
  theApp.ExitInstance();
  EXPECT_FALSE(GetClassInfo(zu::kernel::LibraryModule(), "ZUSGraphClass", &wc));
  EXPECT_FALSE(GetClassInfo(zu::kernel::LibraryModule(), "ZUPieClass", &wc));
}

TEST_F(Startup, ShutDownDeletesObjectsLeftRegisteredWithOneMessage) {
  RECT r{0, 0, 100, 100};
  int32_t a = ZUcreate(ZUOT_GRAPH, 0, &r, 0, 1);
  int32_t b = ZUcreate(ZUOT_PIECHART, 0, &r, 0, 2);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  ASSERT_EQ(zu::registry::Count(), 2u);
  // Switched on after both creations, so debug_ holds just what shut-down sends: one message for
  // two objects.
  g_bDebugOutput = 1;
  theApp.ExitInstance();
  EXPECT_EQ(zu::registry::Count(), 0u);
  EXPECT_EQ(debug_, std::vector<std::string>{"ZODORODU.DLL Objects not destoyed.  Deleting.\n"});
  // With nothing left, shut-down says nothing.
  debug_.clear();
  theApp.ExitInstance();
  EXPECT_TRUE(debug_.empty());
}

TEST_F(Startup, AResourceLibraryReplacesTheBuiltInTexts) {
  // The doubled backslash puts the two characters \n into the file, and the loader turns them into
  // a line feed, as the expected text shows. The bundle holds a single string, to tell replacing
  // the built-in table from merging with it.
  std::ofstream(base_ + ".rc") << "[strings]\n50009 \"ZODORODU.DLL Ungueltiger Griff.\\n\"\n";
  ::setenv("ZU_RESOURCE_LIBRARY", (base_ + ".rc").c_str(), 1);
  ASSERT_TRUE(Restart());
  EXPECT_NE(g_hResourceLib, 0u);
  g_bDebugOutput = 1;
  ZUDebugOutput(ZUDBG_INVALIDHANDLE);
  ZUDebugOutput(ZUDBG_CREATEERROR);  // missing from the bundle: an empty text
  ASSERT_EQ(debug_.size(), 2u);
  EXPECT_EQ(debug_[0], "ZODORODU.DLL Ungueltiger Griff.\n");
  EXPECT_EQ(debug_[1], "");
  // Shut-down releases it and the built-in texts return.
  HMODULE bundle = g_hResourceLib;
  theApp.ExitInstance();
  EXPECT_EQ(g_hResourceLib, 0u);
  // Freeing the saved handle must fail, which shows that shut-down released the library and did
  // not just zero the global.
  EXPECT_FALSE(FreeLibrary(bundle));
  ::unsetenv("ZU_RESOURCE_LIBRARY");
  ASSERT_TRUE(theApp.InitInstance());
  // Start-up cleared the switch, so it has to be set again before the built-in text can be seen.
  g_bDebugOutput = 1;
  debug_.clear();
  ZUDebugOutput(ZUDBG_INVALIDHANDLE);
  EXPECT_EQ(debug_, std::vector<std::string>{"ZODORODU.DLL Invalid object handle.\n"});
}

// ZU_DEBUG_STDERR=1 switches debug output on at start-up, so that a first ZUcreate with a null
// rectangle says why it failed; any other value leaves it off.
TEST_F(Startup, DebugStderrSwitchesDebugOutputOnFromTheStart) {
  const struct {
    const char* value;
    int on;
  } cases[] = {{"1", 1}, {"0", 0}, {"yes", 0}, {nullptr, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    if (c.value) ::setenv("ZU_DEBUG_STDERR", c.value, 1);
    else ::unsetenv("ZU_DEBUG_STDERR");
    ASSERT_TRUE(Restart());
    EXPECT_EQ(g_bDebugOutput, c.on);
    // Drops whatever the restart itself sent, for the previous round may have left the switch on
    // during shut-down.
    debug_.clear();
    EXPECT_EQ(ZUcreate(ZUOT_GRAPH, 0, nullptr, 0, 0), 0);
    if (c.on) { EXPECT_EQ(debug_, std::vector<std::string>{"ZODORODU.DLL Invalid arguments passed to ZUcreate.\n"}); }
    else { EXPECT_TRUE(debug_.empty()); }
  }
}

// A file a setting names that cannot be read is no failure, but one debug line names it and the
// system's reason.
TEST_F(Startup, AFileASettingNamesButTheSystemCannotReadIsNamedWithTheReason) {
  // No step here turns debug output on, so the line has to arrive without the switch.
  const struct {
    const char* variable;
    std::string path;
    const char* what;
    const char* reason;
  } cases[] = {
      {"ZU_PROFILE", base_ + ".missing.ini", "zodorodu: profile not read: ", "No such file or directory"},
      {"ZU_PROFILE", "/tmp", "zodorodu: profile not read: ", "Invalid argument"},  // not a file
      {"ZU_RESOURCE_LIBRARY", base_ + ".missing.rc", "zodorodu: resource file not loaded: ", "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ::setenv(c.variable, c.path.c_str(), 1);
    debug_.clear();
    EXPECT_TRUE(Restart());
    ::unsetenv(c.variable);
    // For the second case this gives "zodorodu: profile not read: /tmp: Invalid argument" and a
    // line feed. The count must be exactly one, so a repeated line fails too.
    const std::string want = std::string(c.what) + c.path + ": " + c.reason + "\n";
    EXPECT_EQ(std::count(debug_.begin(), debug_.end(), want), 1) << (debug_.empty() ? "" : debug_[0]);
  }
}

TEST_F(Startup, AMissingResourceLibraryIsNoFailure) {
  ::setenv("ZU_RESOURCE_LIBRARY", (base_ + ".missing").c_str(), 1);
  EXPECT_TRUE(Restart());
  EXPECT_EQ(g_hResourceLib, 0u);
}

TEST_F(Startup, TheApplicationObjectIsTheFrameworksOwn) {
  EXPECT_EQ(AfxGetApp(), static_cast<CWinApp*>(&theApp));
  EXPECT_STREQ(theApp.m_pszAppName, "voreva32.dll");
  EXPECT_EQ(theApp.m_hInstance, zu::kernel::LibraryModule());
}

TEST_F(Startup, HostLoopHooksAndHelpContexts) {
  EXPECT_EQ(ZUfilterdllmsg(nullptr), 0);
  MSG msg{};
  msg.message = WM_NULL;
  EXPECT_EQ(ZUfilterdllmsg(&msg), 0);  // no library window wants it
  EXPECT_EQ(ZUprocessdllidle(), 0);
  // A second idle call gives the same answer, so a host that loops until the result is 0 stops at
  // once.
  EXPECT_EQ(ZUprocessdllidle(), 0);
  EXPECT_EQ(ZUgethelpcontext(0), 0);
  EXPECT_EQ(ZUgethelpcontext(0x7FFF0001u), 0);
}

TEST_F(Startup, HelpContextsAreZeroExtendedFromTheMap) {
  ASSERT_NE(g_mapHelpContexts, nullptr);
  // The handles are plain numbers with no window behind them; the map uses them as keys and
  // nothing more.
  const HWND dialog = 0x00123450u, page = 0x00123460u;
  g_mapHelpContexts->SetAt(dialog, 301);
  g_mapHelpContexts->SetAt(page, 0xFFFF);
  EXPECT_EQ(ZUgethelpcontext(dialog), 301);
  // The map holds 16-bit words. Widening 0xFFFF with its sign would give -1, while zero extension
  // gives 65535.
  EXPECT_EQ(ZUgethelpcontext(page), 65535);  // not -1
  g_mapHelpContexts->RemoveKey(dialog);
  EXPECT_EQ(ZUgethelpcontext(dialog), 0);
  // Shut-down deletes the map; a new start-up begins with an empty one.
  ASSERT_TRUE(Restart());
  EXPECT_EQ(ZUgethelpcontext(page), 0);
}

namespace {

// A framework window that keeps key-down messages from being dispatched.
class KeyEater : public CWnd {
 public:
  // Counts every message offered, including those it lets through, so a test can tell "not asked"
  // from "asked and declined".
  BOOL PreTranslateMessage(MSG* pMsg) override {
    ++seen;
    return pMsg->message == WM_KEYDOWN;
  }
  int seen = 0;
};

}  // namespace

// The filter starts at the message's target and climbs through the parents, offering the message
// to the windows that belong to framework objects. The plain child has no such object, so its
// parent is the one asked.
TEST_F(Startup, FilteredMessagesGoToTheFrameworkWindowsFromTargetToTop) {
  HINSTANCE instance = zu::kernel::LibraryModule();
  KeyEater eater;
  ASSERT_TRUE(eater.CreateEx(0, "ZUGraphClass", "", WS_POPUP, 0, 0, 100, 100, 0, 0));
  WNDCLASS plain{};
  plain.lpfnWndProc = DefWindowProc;
  plain.hInstance = instance;
  plain.lpszClassName = "StartupPlainChild";
  ASSERT_TRUE(RegisterClass(&plain));
  HWND child = CreateWindowEx(0, "StartupPlainChild", "", WS_CHILD, 0, 0, 10, 10, eater.m_hWnd, 1, instance, nullptr);
  ASSERT_NE(child, 0u);

  // A message for the plain child reaches the framework parent, which eats key-downs only.
  MSG key{child, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
  MSG chr{child, WM_CHAR, 'a', 0, 0, {0, 0}};
  EXPECT_EQ(ZUfilterdllmsg(&key), 1);
  EXPECT_EQ(ZUfilterdllmsg(&chr), 0);
  // One for the key-down it kept and one for the character it passed on.
  EXPECT_EQ(eater.seen, 2);
  // Messages for no window or a window that is gone are left to the host.
  MSG none{0, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
  EXPECT_EQ(ZUfilterdllmsg(&none), 0);
  DestroyWindow(child);
  // The message still carries the handle of the destroyed child. The parent is alive but is not
  // asked, so the count stays at 2.
  EXPECT_EQ(ZUfilterdllmsg(&key), 0);
  EXPECT_EQ(eater.seen, 2);

  // The window goes before the C++ object behind it leaves scope, and the plain class is
  // unregistered once its only window is gone.
  eater.DestroyWindow();
  UnregisterClass("StartupPlainChild", instance);
}

namespace {

// A chart window inside a host window and a windowless chart, none destroyed by the host,
// then the end of the process with debug output on and going to stderr.
[[noreturn]] void LeaveObjectsAndExit() {
  WNDCLASS host{};
  host.lpfnWndProc = DefWindowProc;
  host.hInstance = zu::kernel::LibraryModule();
  host.lpszClassName = "StartupExitHost";
  RegisterClass(&host);
  HWND parent = CreateWindowEx(0, "StartupExitHost", "", WS_POPUP, 0, 0, 300, 200, 0, 0, host.hInstance, nullptr);
  RECT r{0, 0, 200, 100};
  int32_t windowed = ZUcreate(ZUOT_GRAPH, 0, &r, parent, 7);
  int32_t windowless = ZUcreate(ZUOT_SGRAPH, 0, &r, 0, 8);
  // Without a callback the message has to reach stderr, which is where the parent process looks
  // for its pattern.
  HostSetDebugCallback(nullptr, nullptr);
  ::setenv("ZU_DEBUG_STDERR", "1", 1);
  // Start-up is long over, so setting the variable cannot turn the switch on any more; it is set
  // directly.
  g_bDebugOutput = 1;
  // std::exit runs exit handlers and static destructors, and the clean-up under test depends on
  // them because ExitInstance is not called here. Code 3 reports a failed set-up, so that it
  // cannot pass for a good run.
  std::exit(windowed && windowless && parent ? 0 : 3);
}

}  // namespace

TEST(StartupAtExit, ObjectsLeftAtProcessEndAreDeletedWhileThePlatformStillStands) {
  // This style runs the test program again for the child, so the child has a freshly loaded
  // library and no state from earlier cases.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(LeaveObjectsAndExit(), testing::ExitedWithCode(0),
              "ZODORODU\\.DLL Objects not destoyed\\.  Deleting\\.");
}
