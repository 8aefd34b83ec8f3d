// Printing to CUPS queues. Each test starts a CUPS server of its own: its configuration,
// spool, cache, state and logs in a temporary directory, listening on a Unix socket there
// only, with one queue "zu-test" whose documents go to /dev/null. The spool keeps every
// job's document, so that a test can read what the server received.
#include <gtest/gtest.h>

#include <cups/cups.h>
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "gdi/files_tools.h"
#include "platform/kernel/kernel.h"

namespace {

constexpr char kQueue[] = "zu-test";

// A file that cannot be opened reads as "", the same as an empty one. Callers therefore check the
// content, as the test for "%PDF-" does.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Exists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

// Files in dir whose names start with prefix.
std::vector<std::string> FilesStarting(const std::string& dir, const std::string& prefix) {
  // A directory that is missing gives an empty list too, because the error text of ls is thrown
  // away. An empty result means no match was seen, not that the directory exists.
  std::vector<std::string> out;
  const std::string list = zu::test::RunTool("ls -1 '" + dir + "' 2>/dev/null");
  std::istringstream lines(list);
  for (std::string l; std::getline(lines, l);)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// The program's path (the administration programs live in sbin), or "".
std::string Tool(const char* name) {
  // The directories are tried in this order and the first executable wins. They are named outright
  // because the sbin ones are often absent from an ordinary user's PATH.
  for (const char* dir : {"/usr/sbin/", "/usr/bin/", "/sbin/", "/bin/"}) {
    const std::string path = std::string(dir) + name;
    if (::access(path.c_str(), X_OK) == 0) return path;
  }
  return "";
}

// Fixture that gives each test a private server. SetUp makes the directories, writes the
// configuration, points the library at the socket, starts the server and adds the queue, in that
// order, since each step uses the one before. TearDown also runs after a skip or a failed SetUp,
// so dir_ being empty and pid_ being -1 mean that there is nothing to remove or stop.
class Cups : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Tool("cupsd").empty() || Tool("lpadmin").empty()) GTEST_SKIP() << "cupsd or lpadmin is missing (packages cups, cups-client)";
    char dir[] = "/tmp/zu-cups-XXXXXX";  // short: the socket's path must fit sun_path
    // mkdtemp writes the final name over the X characters, so dir has to be a writable array and
    // not a literal.
    ASSERT_NE(::mkdtemp(dir), nullptr);
    dir_ = dir;
    // The first five directories are named in the server's configuration, and log must exist
    // before StartServer opens its output file there. jobtmp is kept apart from the server's own
    // tmp, so that files found in it come from the printing side.
    for (const char* d : {"spool", "cache", "state", "log", "tmp", "jobtmp"}) ::mkdir((dir_ + "/" + d).c_str(), 0755);
    socket_ = dir_ + "/cups.sock";
    WriteConfig();
    // The library and the programs the test runs reach this server only.
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    // libcups remembers its server name within the process, so the environment variable alone
    // might leave it at the socket of an earlier test. The variable is still needed for child
    // programs such as lpadmin.
    cupsSetServer(socket_.c_str());
    // The library's temporary job files go here, so that the test sees them go.
    ::setenv("TMPDIR", (dir_ + "/jobtmp").c_str(), 1);
    ::unsetenv("ZU_PROFILE");
    if (!StartServer()) {
      const std::string log = ReadFile(dir_ + "/log/stderr");
      // Looks for the last error line of the log, which is the likeliest reason, and shows up to
      // 400 characters from it. Without one the start of the log is shown.
      const std::size_t at = log.rfind("E [");
      GTEST_SKIP() << "cupsd did not start: " << (at == std::string::npos ? log.substr(0, 400) : log.substr(at, 400));
    }
    int status = 0;
    // After -p, -E enables the queue and makes it accept jobs. The second call makes it the
    // server's default, on which the tests of the default printer, the chart and the dialog
    // depend. The && keeps a failure of the first call in status, and 2>&1 puts its message in
    // out.
    const std::string out = zu::test::RunTool(Tool("lpadmin") + " -p " + kQueue +
                                                  " -E -v file:///dev/null -P '" ZU_SOURCE_DIR "/tests/cups/zu-test.ppd' -o media=iso_a4_210x297mm 2>&1 && " +
                                                  Tool("lpadmin") + " -d " + kQueue + " 2>&1",
                                              &status);
    ASSERT_EQ(status, 0) << out << ReadFile(dir_ + "/log/stderr");
  }
  void TearDown() override {
    // The server goes first, so that it is not still writing into the directory while that is
    // deleted.
    StopServer();
    // A test may have registered a callback that points at its own local vector, which is gone by
    // now.
    HostSetDebugCallback(nullptr, nullptr);
    if (!dir_.empty()) zu::test::RunTool("rm -rf '" + dir_ + "'");
    ::unsetenv("TMPDIR");
  }

  // Writes the two files that StartServer passes to cupsd. Access is open and no authentication is
  // asked for, so lpadmin and the jobs need no password. That is bearable because the server
  // listens on nothing but the socket in the temporary directory.
  void WriteConfig() {
    const bool root = ::geteuid() == 0;
    std::ofstream c(dir_ + "/cupsd.conf");
    // PreserveJobFiles keeps documents after printing, for SpooledDocument. PreserveJobHistory
    // keeps finished jobs, so that JobAttribute can still ask about them and JobCount can count
    // them.
    c << "Listen " << socket_ << "\nLogLevel debug\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
      << "PreserveJobFiles Yes\nPreserveJobHistory Yes\n"
      << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
      << "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n</Policy>\n";
    std::ofstream f(dir_ + "/cups-files.conf");
    f << "ServerRoot " << dir_ << "\nRequestRoot " << dir_ << "/spool\nCacheDir " << dir_ << "/cache\n"
      << "StateDir " << dir_ << "/state\nTempDir " << dir_ << "/tmp\nAccessLog " << dir_ << "/log/access_log\n"
      << "ErrorLog stderr\nPageLog " << dir_ << "/log/page_log\nPrintcap " << dir_ << "/printcap\n"
      << "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice Yes\nSandboxing Relaxed\n";
    if (root) {
      f << "SystemGroup root\n";
    } else {
      // Without root the server runs everything as the test's own user.
      const passwd* pw = ::getpwuid(::geteuid());
      // Either lookup can return null for an id without an entry, for example in a container,
      // hence the fallback names below.
      const group* gr = ::getgrgid(::getegid());
      f << "User " << (pw ? pw->pw_name : "nobody") << "\nGroup " << (gr ? gr->gr_name : "nogroup")
        << "\nSystemGroup " << (gr ? gr->gr_name : "nogroup") << "\n";
    }
  }

  // Forks cupsd and waits until it answers on the socket. False means that it exited early or
  // never answered. In the second case pid_ stays set, so that TearDown still stops the process.
  bool StartServer() {
    const std::string log = dir_ + "/log/stderr";
    pid_ = ::fork();
    // The child either becomes cupsd or leaves through _exit with 127, so it never returns into
    // the test program. The parent's loop sees that exit as a failed start.
    if (pid_ == 0) {
      const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (fd >= 0) {
        ::dup2(fd, 1);
        ::dup2(fd, 2);
      }
      // -f keeps cupsd in the foreground. Without it the server would detach, and pid_ would name
      // a process that has already ended.
      const std::string conf = dir_ + "/cupsd.conf", files = dir_ + "/cups-files.conf";
      const std::string cupsd = Tool("cupsd");
      ::execl(cupsd.c_str(), "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (pid_ < 0) return false;
    // Up within ten seconds, or not at all.
    for (int i = 0; i < 100; ++i) {
      int status = 0;
      // The child has ended and is now reaped. pid_ is reset because its number may be given to
      // another process, which StopServer must not signal.
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
      }
      // The socket's file can appear before the server is ready, so a real connection, with a
      // limit of 500 ms, decides.
      if (Exists(socket_)) {
        if (http_t* h = httpConnect2(socket_.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 500, nullptr)) {
          httpClose(h);
          return true;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Leaves the slow server running with its pid_ kept, for StopServer to end.
    return false;
  }

  // May be called twice: pid_ is -1 after the first call and the second returns at once. The
  // vanished-server test depends on this, as it stops the server itself before TearDown does.
  void StopServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    // Waits up to 100 * 50 ms = 5 seconds for a clean exit, and reaps the process when it comes.
    for (int i = 0; i < 100 && ::waitpid(pid_, &status, WNOHANG) != pid_; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Zero means that the child is still running. If the loop above has already reaped it, waitpid
    // returns -1 here and the kill is skipped.
    if (::waitpid(pid_, &status, WNOHANG) == 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
    }
    pid_ = -1;
  }

  // Prints one page with a text; EndDoc's answer, or StartDoc's when it failed.
  static int PrintPage(HDC dc, const char* docName, const char* text, bool abort = false) {
    // The output file name stays null, so the document goes to the printer's own port.
    DOCINFOA di{sizeof di, docName, nullptr, nullptr, 0};
    const int job = StartDoc(dc, &di);
    if (job <= 0) return job;
    // -2 and -3 are this helper's own marks for a failed page. They differ from SP_ERROR, which is
    // -1, so a caller can tell a failed StartDoc or EndDoc from a failed page.
    if (StartPage(dc) <= 0) return -2;
    TextOut(dc, 200, 200, text, static_cast<int>(std::strlen(text)));
    Rectangle(dc, 100, 400, 1000, 1200);
    // Leaves with the page still open, so the abort hits a document that already has drawing in
    // it.
    if (abort) return AbortDoc(dc);
    if (EndPage(dc) <= 0) return -3;
    return EndDoc(dc);
  }

  // Asks for the size, then for the data. The strings and device modes of the returned records
  // point into *buffer, so the caller must keep the buffer alive and unchanged while using them.
  std::vector<PRINTER_INFO_2A> Enum(std::vector<BYTE>* buffer) {
    DWORD needed = 0, returned = 0;
    EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &returned);
    buffer->assign(needed, 0);
    EXPECT_TRUE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 2, buffer->data(), needed, &needed, &returned));
    const auto* p = reinterpret_cast<const PRINTER_INFO_2A*>(buffer->data());
    // Copies the fixed records alone, for easy looping. What they point at stays in the buffer.
    return std::vector<PRINTER_INFO_2A>(p, p + returned);
  }

  // The job's document as the server keeps it in its spool.
  std::string SpooledDocument(int id) {
    char name[32];
    // The name holds the job id padded to five digits and the document's number: job 7 gives
    // d00007-001. Each job here has a single document.
    std::snprintf(name, sizeof name, "/spool/d%05d-001", id);
    return ReadFile(dir_ + name);
  }
  // A job attribute's first value as text, "" when the job has none.
  static std::string JobAttribute(int id, const char* name) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    // As the job's owner: the server shows the job's name to its owner only.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // cupsDoRequest frees the request itself, so the response is all that is left to delete. No
    // answer gives a null response, and the result is then "" as for an absent attribute.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/");
    std::string value;
    if (ipp_attribute_t* a = response ? ippFindAttribute(response, name, IPP_TAG_ZERO) : nullptr) {
      char text[256] = {};
      ippAttributeString(a, text, sizeof text);
      value = text;
    }
    ippDelete(response);
    return value;
  }
  int JobCount() {
    cups_job_t* jobs = nullptr;
    // The 0 asks for the jobs of all users, and CUPS_WHICHJOBS_ALL includes finished ones. A job
    // that went straight through to /dev/null is therefore still counted.
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(n, jobs);
    return n;
  }
  // The id in HostGetPrintOutput's "<queue>-<job id>", or 0.
  static int OutputJobId() {
    char out[256] = {};
    HostGetPrintOutput(out, sizeof out);
    // "zu-test-12" gives 12. Output from another printer lacks the prefix and gives 0, so a
    // positive id also shows that this queue took the job.
    const std::string s = out, prefix = std::string(kQueue) + "-";
    return s.rfind(prefix, 0) == 0 ? std::atoi(s.c_str() + prefix.size()) : 0;
  }

  std::string dir_, socket_;
  pid_t pid_ = -1;
};

TEST_F(Cups, QueueEntersTheRegistryWithItsSheetsSourcesAndResolution) {
  std::vector<BYTE> buffer;
  const std::vector<PRINTER_INFO_2A> printers = Enum(&buffer);
  // At least the built-in printer and the queue. The exact number is left open.
  ASSERT_GE(printers.size(), 2u);
  EXPECT_STREQ(printers[0].pPrinterName, "Zodorodu PDF");  // the built-in printer stays first
  // Points into printers, which outlives it. The last entry of that name wins.
  const PRINTER_INFO_2A* q = nullptr;
  for (const PRINTER_INFO_2A& p : printers)
    if (std::strcmp(p.pPrinterName, kQueue) == 0) q = &p;
  ASSERT_NE(q, nullptr);
  EXPECT_STREQ(q->pDriverName, "cups");
  EXPECT_STREQ(q->pPortName, "CUPS:");
  ASSERT_NE(q->pDevMode, nullptr);
  EXPECT_EQ(q->pDevMode->dmPaperSize, DMPAPER_A4);  // the queue's default sheet
  EXPECT_EQ(q->pDevMode->dmPrintQuality, 600);      // and resolution
  // The device URI is never handed out.
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()).find("file:"), std::string::npos);

  // Without an output buffer the call returns the number of entries, which sizes the three arrays
  // below. Entry i of each array describes the same sheet.
  const int n = DeviceCapabilities(kQueue, "CUPS:", DC_PAPERS, nullptr, nullptr);
  ASSERT_EQ(n, 3);
  std::vector<WORD> ids(n);
  // Each paper name fills a fixed field of 64 characters, so name i starts at 64 * i.
  std::vector<char> names(64 * n);
  std::vector<POINT> sizes(n);
  DeviceCapabilities(kQueue, "CUPS:", DC_PAPERS, reinterpret_cast<LPSTR>(ids.data()), nullptr);
  DeviceCapabilities(kQueue, "CUPS:", DC_PAPERNAMES, names.data(), nullptr);
  DeviceCapabilities(kQueue, "CUPS:", DC_PAPERSIZE, reinterpret_cast<LPSTR>(sizes.data()), nullptr);
  struct Sheet {
    int id;  // 0: an id of its own from 256 up
    const char* name;
    LONG w, h;
  } want[] = {{DMPAPER_LETTER, "Letter", 2159, 2794}, {DMPAPER_A4, "A4", 2100, 2970}, {0, nullptr, 2000, 2000}};
  for (const Sheet& s : want) {
    // Sheets are found by size because their order in the queue's list is not part of the test.
    int at = -1;
    for (int i = 0; i < n; ++i)
      if (sizes[i].x == s.w && sizes[i].y == s.h) at = i;
    ASSERT_GE(at, 0) << s.w << " x " << s.h;
    if (s.id) {
      EXPECT_EQ(ids[at], s.id);
      EXPECT_STREQ(&names[64 * at], s.name);
    } else {
      // Ids from 256 up are the range Windows leaves to drivers for their own papers, so they
      // cannot clash with a DMPAPER constant.
      EXPECT_GE(ids[at], 256);
      EXPECT_STRNE(&names[64 * at], "");
    }
  }
  const int bins = DeviceCapabilities(kQueue, "CUPS:", DC_BINS, nullptr, nullptr);
  ASSERT_EQ(bins, 2);
  std::vector<WORD> binIds(bins);
  DeviceCapabilities(kQueue, "CUPS:", DC_BINS, reinterpret_cast<LPSTR>(binIds.data()), nullptr);
  EXPECT_EQ(binIds[0], DMBIN_AUTO);
  // Sources follow the same rule as papers: those of the driver's own start at 256.
  EXPECT_GE(binIds[1], 256);
  LONG res[2] = {};
  EXPECT_EQ(DeviceCapabilities(kQueue, "CUPS:", DC_ENUMRESOLUTIONS, reinterpret_cast<LPSTR>(res), nullptr), 1);
  EXPECT_EQ(res[0], 600);
}

TEST_F(Cups, SettingsChooseTheQueuesOwnSheetAndSourceForTheJob) {
  // The sheet without a DMPAPER id and the source that is not automatic.
  const int n = DeviceCapabilities(kQueue, "CUPS:", DC_PAPERS, nullptr, nullptr);
  ASSERT_GT(n, 0);
  std::vector<WORD> ids(n);
  std::vector<POINT> sizes(n);
  DeviceCapabilities(kQueue, "CUPS:", DC_PAPERS, reinterpret_cast<LPSTR>(ids.data()), nullptr);
  DeviceCapabilities(kQueue, "CUPS:", DC_PAPERSIZE, reinterpret_cast<LPSTR>(sizes.data()), nullptr);
  int square = -1;
  // Searches by id range, since the sheet's position and its exact number are up to the library. A
  // queue with several such sheets would yield the last.
  for (int i = 0; i < n; ++i)
    if (ids[i] >= 256) square = i;
  ASSERT_GE(square, 0);
  WORD bins[2] = {};
  ASSERT_EQ(DeviceCapabilities(kQueue, "CUPS:", DC_BINS, reinterpret_cast<LPSTR>(bins), nullptr), 2);

  HANDLE printer = 0;
  ASSERT_TRUE(OpenPrinter(const_cast<LPSTR>(kQueue), &printer, nullptr));
  DEVMODEA in{}, out{};
  // Fills in with the queue's defaults first, so that the changes below start from a complete
  // device mode.
  ASSERT_EQ(DocumentProperties(0, printer, const_cast<LPSTR>(kQueue), &in, nullptr, DM_OUT_BUFFER), 1);
  // Just the fields marked here are taken from in when it is merged. Setting a value without its
  // flag would have no effect.
  in.dmFields = DM_PAPERSIZE | DM_DEFAULTSOURCE;
  in.dmPaperSize = static_cast<SHORT>(ids[square]);
  in.dmDefaultSource = static_cast<SHORT>(bins[1]);
  ASSERT_EQ(DocumentProperties(0, printer, const_cast<LPSTR>(kQueue), &out, &in, DM_IN_BUFFER | DM_OUT_BUFFER), 1);
  ClosePrinter(printer);
  EXPECT_EQ(out.dmPaperSize, ids[square]);
  // The request gave an id and no size, so the width must have been looked up from the queue's
  // sheet.
  EXPECT_EQ(out.dmPaperWidth, sizes[square].x);
  EXPECT_EQ(out.dmDefaultSource, bins[1]);

  HDC dc = CreateDC("cups", kQueue, "CUPS:", &out);
  ASSERT_NE(dc, 0u);
  // 2000 tenths of a millimetre at 600 dots per inch, with 254 tenths to the inch, is 4724.4 and
  // rounds to 4724 pixels.
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), static_cast<int>(std::lround(sizes[square].x * 600 / 254.0)));
  ASSERT_GT(PrintPage(dc, "Square", "Square"), 0);
  DeleteDC(dc);
  const int id = OutputJobId();
  ASSERT_GT(id, 0);
  // The job asks for the sheet by the name the queue lists it under.
  std::vector<char> names(64 * n);
  DeviceCapabilities(kQueue, "CUPS:", DC_PAPERNAMES, names.data(), nullptr);
  EXPECT_EQ(JobAttribute(id, "media"), std::string(&names[64 * square]));
  // This is the queue's own name for bins[1], which shows that the numeric id was turned back into
  // the right source.
  EXPECT_EQ(JobAttribute(id, "media-source"), "manual");
}

TEST_F(Cups, DefaultQueueIsTheDefaultPrinterUnlessTheProfileNamesOne) {
  char entry[256] = {};
  GetProfileString("windows", "device", "", entry, sizeof entry);
  // The entry has the classic form of printer, driver and port. Nothing has written it to a
  // profile here: it comes from the server's default queue.
  EXPECT_STREQ(entry, "zu-test,cups,CUPS:");
  DWORD needed = 0, returned = 0;
  EnumPrinters(PRINTER_ENUM_DEFAULT, nullptr, 1, nullptr, 0, &needed, &returned);
  std::vector<BYTE> buffer(needed);
  ASSERT_TRUE(EnumPrinters(PRINTER_ENUM_DEFAULT, nullptr, 1, buffer.data(), needed, &needed, &returned));
  ASSERT_EQ(returned, 1u);
  EXPECT_STREQ(reinterpret_cast<PRINTER_INFO_1A*>(buffer.data())->pName, kQueue);

  const std::string profile = dir_ + "/win.ini";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the library reads it.
  std::ofstream(profile) << "[windows]\ndevice=Zodorodu PDF,zupdf,FILE:\n";
  ::setenv("ZU_PROFILE", profile.c_str(), 1);
  GetProfileString("windows", "device", "", entry, sizeof entry);
  ::unsetenv("ZU_PROFILE");
  EXPECT_STREQ(entry, "Zodorodu PDF,zupdf,FILE:");
}

TEST_F(Cups, JobArrivesAsThePdfWithItsNameSheetAndCopies) {
  DEVMODEA dm{};
  dm.dmSize = sizeof dm;
  dm.dmSpecVersion = DM_SPECVERSION;
  dm.dmFields = DM_PAPERSIZE | DM_COPIES | DM_ORIENTATION;
  // Letter differs from the queue's default A4, and 2 copies from the usual 1. Neither attribute
  // can pass the checks below by default.
  dm.dmPaperSize = DMPAPER_LETTER;
  dm.dmCopies = 2;
  dm.dmOrientation = DMORIENT_LANDSCAPE;
  HDC dc = CreateDC("cups", kQueue, "CUPS:", &dm);
  ASSERT_NE(dc, 0u);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
  ASSERT_GT(PrintPage(dc, "Zu CUPS Job", "Spooled Text"), 0);
  DeleteDC(dc);
  const int id = OutputJobId();
  ASSERT_GT(id, 0);
  const std::string doc = SpooledDocument(id);
  // rfind with position 0 tests for a prefix. An absent spool file reads as "" and stops the test
  // here, with the size shown.
  ASSERT_EQ(doc.rfind("%PDF-", 0), 0u) << "job " << id << ": " << doc.size() << " bytes";
  const std::string pdf = dir_ + "/received.pdf";
  std::ofstream(pdf, std::ios::binary) << doc;
  // The PDF tools are optional. Without them the checks of the content are passed over and those
  // of the job's attributes still run.
  if (zu::test::HaveTool("pdfinfo")) {
    const std::string info = zu::test::RunTool("pdfinfo '" + pdf + "'");
    // Letter is 612 by 792 points, and landscape swaps them. The page itself is turned, so an
    // orientation attribute on the job would turn it a second time.
    EXPECT_NE(info.find("792 x 612 pts (letter)"), std::string::npos) << info;  // laid out turned
  }
  if (zu::test::HaveTool("pdftotext")) {
    EXPECT_NE(zu::test::RunTool("pdftotext '" + pdf + "' -").find("Spooled Text"), std::string::npos);
  }
  // The job's attributes: its name, sheet and copies; no orientation, the page is turned.
  EXPECT_EQ(JobAttribute(id, "job-name"), "Zu CUPS Job");
  EXPECT_EQ(JobAttribute(id, "media").rfind("na_letter_8.5x11in", 0), 0u) << JobAttribute(id, "media");
  EXPECT_EQ(JobAttribute(id, "copies"), "2");
  EXPECT_EQ(JobAttribute(id, "orientation-requested"), "");
  // Success must also remove the temporary copy that was handed to the server.
  EXPECT_TRUE(FilesStarting(dir_ + "/jobtmp", "zodorodu-print-").empty());
}

TEST_F(Cups, AbortedAndCancelledJobsSubmitNothing) {
  // Compared with a second count at the end, so that the check covers both attempts.
  const int before = JobCount();
  HDC dc = CreateDC("cups", kQueue, "CUPS:", nullptr);
  ASSERT_NE(dc, 0u);
  EXPECT_GT(PrintPage(dc, "Aborted", "Never", true), 0);
  DeleteDC(dc);
  // Cancelled by the abort procedure while the page is taken.
  dc = CreateDC("cups", kQueue, "CUPS:", nullptr);
  ASSERT_NE(dc, 0u);
  // Returning FALSE asks for the job to be cancelled. The lambda captures nothing, which is what
  // lets it convert to a plain function pointer.
  SetAbortProc(dc, [](HDC, int) -> BOOL { return FALSE; });
  DOCINFOA di{sizeof di, "Cancelled", nullptr, nullptr, 0};
  ASSERT_GT(StartDoc(dc, &di), 0);
  ASSERT_GT(StartPage(dc), 0);
  // The cancellation shows at EndPage, and the EndDoc that follows must not report success for a
  // document that no longer exists.
  EXPECT_EQ(EndPage(dc), SP_APPABORT);
  EXPECT_LE(EndDoc(dc), 0);
  DeleteDC(dc);
  EXPECT_EQ(JobCount(), before);
  // Document files in the spool start with d. None at all may exist, as this server has had no
  // other job.
  EXPECT_TRUE(FilesStarting(dir_ + "/spool", "d").empty());
  EXPECT_TRUE(FilesStarting(dir_ + "/jobtmp", "zodorodu-print-").empty());
}

TEST_F(Cups, RefusedJobFailsTheDocument) {
  ASSERT_FALSE(Tool("cupsreject").empty());
  int status = 0;
  // cupsreject makes the queue turn new jobs away but leaves it listed. CreateDC therefore still
  // succeeds and the failure comes from the job.
  zu::test::RunTool(Tool("cupsreject") + " " + kQueue, &status);
  ASSERT_EQ(status, 0);
  HDC dc = CreateDC("cups", kQueue, "CUPS:", nullptr);
  ASSERT_NE(dc, 0u);
  // SP_ERROR, and not -2 or -3, shows that the document calls failed and not a page.
  EXPECT_EQ(PrintPage(dc, "Refused", "Refused"), SP_ERROR);
  DeleteDC(dc);
  EXPECT_TRUE(FilesStarting(dir_ + "/jobtmp", "zodorodu-print-").empty());
}

TEST_F(Cups, QueueOfADefinedPrintersNameIsLeftOutWithAMessage) {
  std::vector<std::string> messages;
  HostSetDebugCallback([](const char* text, void* user) { static_cast<std::vector<std::string>*>(user)->push_back(text); },
                       &messages);
  // Defines a printer with the queue's name before the printers are listed, to force the clash.
  HOSTPRINTER p{kQueue, 2100, 2970, 150, 150, DT_RASPRINTER, DMORIENT_PORTRAIT};
  ASSERT_TRUE(HostDefinePrinter(&p));
  std::vector<BYTE> buffer;
  int found = 0;
  for (const PRINTER_INFO_2A& q : Enum(&buffer)) {
    if (std::strcmp(q.pPrinterName, kQueue) != 0) continue;
    ++found;
    // The driver name tells the two apart: zupdf is the defined printer, where the queue would say
    // cups.
    EXPECT_STREQ(q.pDriverName, "zupdf");
  }
  EXPECT_EQ(found, 1);
  bool told = false;
  // Looks for the queue's name alone, so the wording of the message can change freely.
  for (const std::string& m : messages) told |= m.find(kQueue) != std::string::npos;
  EXPECT_TRUE(told);
  // Takes the definition away again, so that it cannot hide the queue from later tests in this
  // process.
  HostRemovePrinter(kQueue);
}

TEST_F(Cups, ChartPrintsToTheDefaultQueue) {
  const RECT r{0, 0, 400, 300};
  const int32_t h = ZUcreate(ZUOT_GRAPH, 0, &r, 0, 1);
  ASSERT_NE(h, 0);
  ZUszset(h, ZUP_szMAINTITLE, "Chart Through CUPS");
  // No printer is named, so the chart has to find the server's default queue by itself.
  // OutputJobId below then confirms where it went.
  EXPECT_EQ(ZUprintgraph(h, 0, 0, 0, ZUPO_PORTRAIT), 1);
  ZUdestroy(h);
  const int id = OutputJobId();
  ASSERT_GT(id, 0);
  const std::string pdf = dir_ + "/chart.pdf";
  std::ofstream(pdf, std::ios::binary) << SpooledDocument(id);
  if (zu::test::HaveTool("pdftotext")) {
    std::string text;
    // pdftotext may break a title into lines or space it differently, so blanks and line ends are
    // dropped before the comparison.
    for (char c : zu::test::RunTool("pdftotext '" + pdf + "' -"))
      if (c != '\n' && c != ' ') text += c;
    EXPECT_NE(text.find("ChartThroughCUPS"), std::string::npos) << text;
  }
}

// What the print dialog showed and chose, as its hook saw it.
struct DialogSeen {
  std::vector<std::string> printers;
  std::string chosen;
};

// Called by the library for modal windows while the test waits inside ZUlaunchprintdialog. It
// records the list into the caller's DialogSeen and then accepts the dialog, without which that
// call would not return.
void ReadAndAccept(HWND modal, UINT kind, void* user) {
  // Other windows are left alone: a modal of another kind, or a dialog whose user data is not 130.
  if (kind != HOST_MODAL_DIALOG || GetWindowLongPtr(modal, GWLP_USERDATA) != 130) return;
  auto* seen = static_cast<DialogSeen*>(user);
  HWND list = GetDlgItem(modal, 1067);
  const int n = static_cast<int>(SendMessage(list, 0x0146 /* CB_GETCOUNT */, 0, 0));
  for (int i = 0; i < n; ++i) {
    char name[128] = {};
    SendMessage(list, 0x0148 /* CB_GETLBTEXT */, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(name));
    seen->printers.push_back(name);
  }
  char chosen[128] = {};
  // A negative answer means that nothing is selected. chosen then stays "" and the test's
  // comparison with the queue's name fails.
  const LRESULT at = SendMessage(list, 0x0147 /* CB_GETCURSEL */, 0, 0);
  if (at >= 0) SendMessage(list, 0x0148, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(chosen));
  seen->chosen = chosen;
  // Comes last, because accepting can close the dialog and destroy the list that is read above.
  SendMessage(modal, WM_COMMAND, IDOK, 0);
}

TEST_F(Cups, PrintDialogListsTheQueueAndPrintsTheChartThere) {
  const RECT r{0, 0, 400, 300};
  const int32_t h = ZUcreate(ZUOT_PIECHART, 0, &r, 0, 1);
  ASSERT_NE(h, 0);
  ZUszset(h, ZUP_szMAINTITLE, "Dialog To CUPS");
  DialogSeen seen;
  // The hook keeps the address of seen, a local, so it is removed as soon as the dialog has
  // returned.
  HostSetModalHook(ReadAndAccept, &seen);
  EXPECT_EQ(ZUlaunchprintdialog(h, TRUE, nullptr), 1);
  HostSetModalHook(nullptr, nullptr);
  ZUdestroy(h);
  EXPECT_NE(std::find(seen.printers.begin(), seen.printers.end(), kQueue), seen.printers.end());
  EXPECT_EQ(seen.chosen, kQueue);  // the server's default queue
  const int id = OutputJobId();
  ASSERT_GT(id, 0);
  const std::string pdf = dir_ + "/dialog.pdf";
  std::ofstream(pdf, std::ios::binary) << SpooledDocument(id);
  if (zu::test::HaveTool("pdftotext")) {
    std::string text;
    for (char c : zu::test::RunTool("pdftotext '" + pdf + "' -"))
      if (c != '\n' && c != ' ') text += c;
    EXPECT_NE(text.find("DialogToCUPS"), std::string::npos) << text;
  }
}

TEST_F(Cups, VanishedServerLeavesTheBuiltInPrintersWithoutAHang) {
  // This device context outlives the server, so the test covers a printer that disappears between
  // CreateDC and StartDoc as well as one that is gone from the start.
  HDC dc = CreateDC("cups", kQueue, "CUPS:", nullptr);  // made while the server answers
  ASSERT_NE(dc, 0u);
  StopServer();
  const auto start = std::chrono::steady_clock::now();
  std::vector<BYTE> buffer;
  for (const PRINTER_INFO_2A& q : Enum(&buffer)) EXPECT_STRNE(q.pPrinterName, kQueue);
  // Zero or less accepts a failure at any stage, since the test does not fix whether StartDoc or
  // EndDoc notices first.
  EXPECT_LE(PrintPage(dc, "Vanished", "Vanished"), 0);
  DeleteDC(dc);
  EXPECT_EQ(CreateDC("cups", kQueue, "CUPS:", nullptr), 0u);
  // The elapsed time is printed for the reader and not checked, so a slow machine does not fail
  // the test.
  std::printf("without the server: %.2f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  EXPECT_TRUE(FilesStarting(dir_ + "/jobtmp", "zodorodu-print-").empty());
}

}  // namespace

namespace {

// A server that takes connections and never answers: the calls give up within seconds and
// the registry is the built-in one.
TEST(CupsSilentServer, CallsGiveUpAndOnlyTheBuiltInPrintersRemain) {
  char dir[] = "/tmp/zu-cups-XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/silent.sock";
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(fd, 16), 0);  // connections wait in the backlog; nothing is ever read
  ::setenv("CUPS_SERVER", path.c_str(), 1);
  // Replaces the name libcups may still hold from a fixture test in the same process.
  cupsSetServer(path.c_str());
  const auto start = std::chrono::steady_clock::now();
  DWORD needed = 0, returned = 0;
  EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 1, nullptr, 0, &needed, &returned);
  std::vector<BYTE> buffer(needed);
  ASSERT_TRUE(EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 1, buffer.data(), needed, &needed, &returned));
  // Exactly one printer, where the fixture tests expect at least two: the queue must be absent and
  // the built-in printer must not be lost with it.
  ASSERT_EQ(returned, 1u);
  EXPECT_STREQ(reinterpret_cast<PRINTER_INFO_1A*>(buffer.data())->pName, "Zodorodu PDF");
  EXPECT_EQ(CreateDC("cups", kQueue, "CUPS:", nullptr), 0u);
  std::printf("silent server: %.2f s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  ::close(fd);
  zu::test::RunTool("rm -rf '" + std::string(dir) + "'");
}

}  // namespace
