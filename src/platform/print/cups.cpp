// CUPS queues and jobs. Every call to the server goes over a connection of our own with
// short timeouts, so that a server that does not answer costs seconds, never a hang. The
// queues' device URIs are never read: they may carry credentials.
#include "platform/print/print.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/kernel/kernel.h"

namespace zu::print {
namespace {

// libcups and the thirty libraries it brings (TLS, Kerberos, D-Bus, Avahi) are loaded when a
// queue is first asked for, not with every program that draws a chart. Each call below goes
// to the library's function of that name; without the library there is no server, and every
// call answers nothing (0, null).
void* CupsLibrary() {
  static void* const library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
  return library;
}

template <class Fn>
Fn CupsFunction(const char* name) {
  void* library = CupsLibrary();
  return library ? reinterpret_cast<Fn>(dlsym(library, name)) : nullptr;
}

namespace lib {
#define ZU_CUPS_CALL(name)                                                  \
  template <class... Args>                                                  \
  auto name(Args... args) {                                                 \
    static const auto fn = CupsFunction<decltype(&::name)>(#name);          \
    using Result = decltype(fn(args...));                                   \
    if constexpr (std::is_void_v<Result>) {                                 \
      if (fn) fn(args...);                                                  \
    } else {                                                                \
      return fn ? fn(args...) : Result{};                                   \
    }                                                                       \
  }
ZU_CUPS_CALL(cupsAddOption)
ZU_CUPS_CALL(cupsCancelDestJob)
ZU_CUPS_CALL(cupsCopyDest)
ZU_CUPS_CALL(cupsCopyDestInfo)
ZU_CUPS_CALL(cupsCreateDestJob)
ZU_CUPS_CALL(cupsDoRequest)
ZU_CUPS_CALL(cupsEncryption)
ZU_CUPS_CALL(cupsEnumDests)
ZU_CUPS_CALL(cupsFindDestDefault)
ZU_CUPS_CALL(cupsFindDestSupported)
ZU_CUPS_CALL(cupsFinishDestDocument)
ZU_CUPS_CALL(cupsFreeDestInfo)
ZU_CUPS_CALL(cupsFreeDests)
ZU_CUPS_CALL(cupsFreeOptions)
ZU_CUPS_CALL(cupsGetDestMediaByIndex)
ZU_CUPS_CALL(cupsGetDestMediaByName)
ZU_CUPS_CALL(cupsGetDestMediaCount)
ZU_CUPS_CALL(cupsGetDestMediaDefault)
ZU_CUPS_CALL(cupsGetNamedDest)
ZU_CUPS_CALL(cupsLastErrorString)
ZU_CUPS_CALL(cupsServer)
ZU_CUPS_CALL(cupsStartDestDocument)
ZU_CUPS_CALL(cupsWriteRequestData)
ZU_CUPS_CALL(httpClose)
ZU_CUPS_CALL(httpConnect2)
ZU_CUPS_CALL(httpGetStatus)
ZU_CUPS_CALL(httpSetTimeout)
ZU_CUPS_CALL(ippDelete)
ZU_CUPS_CALL(ippGetCount)
ZU_CUPS_CALL(ippGetResolution)
ZU_CUPS_CALL(ippGetString)
ZU_CUPS_CALL(ippNewRequest)
ZU_CUPS_CALL(ippPort)
#undef ZU_CUPS_CALL
}  // namespace lib

constexpr int kConnectMs = 1000;   // to reach the server
constexpr double kReplySeconds = 2;  // for any one reply
constexpr int kEnumMs = 1000;      // cupsEnumDests' timeout
constexpr short kPaperUser = 256;  // DMPAPER_USER: sheets without a DMPAPER id
constexpr short kBinUser = 256;    // DMBIN_USER

// Sheets by their size, for the DMPAPER ids of the media a queue offers.
struct KnownSheet {
  short id;
  const char* name;
  int width, length;  // 0.1 mm
};
const KnownSheet kSheets[] = {
    {DMPAPER_LETTER, "Letter", 2159, 2794}, {3, "Tabloid", 2794, 4318},
    {DMPAPER_LEGAL, "Legal", 2159, 3556},   {6, "Statement", 1397, 2159},
    {7, "Executive", 1841, 2667},           {DMPAPER_A3, "A3", 2970, 4200},
    {DMPAPER_A4, "A4", 2100, 2970},         {DMPAPER_A5, "A5", 1480, 2100},
    {12, "B4 (JIS)", 2570, 3640},           {13, "B5 (JIS)", 1820, 2570},
    {20, "Envelope #10", 1048, 2413},       {27, "Envelope DL", 1100, 2200},
    {28, "Envelope C5", 1620, 2290},        {70, "A6", 1050, 1480},
};

const KnownSheet* SheetOfSize(int width, int length) {
  for (const KnownSheet& s : kSheets)
    if (std::abs(s.width - width) <= 2 && std::abs(s.length - length) <= 2) return &s;
  return nullptr;
}

int TimeoutGivesUp(http_t*, void*) { return 0; }

struct HttpClose {
  void operator()(http_t* h) const { lib::httpClose(h); }
};
using Http = std::unique_ptr<http_t, HttpClose>;

// A server that took a request and did not answer is left alone for a while, so that a
// program asking again and again does not wait each time.
constexpr auto kSilentPause = std::chrono::seconds(30);
struct Silence {
  std::string server;
  std::chrono::steady_clock::time_point at;
};
Silence& LastSilence() {
  static Silence s;
  return s;
}

// A connection to the server the environment names (CUPS_SERVER, client.conf), or null
// when none answers within a second.
Http Connect() {
  const char* server = lib::cupsServer();
  if (!server || !*server) return nullptr;
  const Silence& quiet = LastSilence();
  if (quiet.server == server && std::chrono::steady_clock::now() - quiet.at < kSilentPause) return nullptr;
  http_t* http =
      lib::httpConnect2(server, lib::ippPort(), nullptr, AF_UNSPEC, lib::cupsEncryption(), 1, kConnectMs, nullptr);
  if (!http) return nullptr;
  lib::httpSetTimeout(http, kReplySeconds, TimeoutGivesUp, nullptr);
  return Http(http);
}

// Whether the server answers a request at all: cupsEnumDests talks over a connection of the
// library's own, which waits without end on a server that takes requests and never replies.
bool Answers(http_t* http) {
  ipp_t* response = lib::cupsDoRequest(http, lib::ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
  const bool answered = response != nullptr || lib::httpGetStatus(http) != HTTP_STATUS_ERROR;
  lib::ippDelete(response);
  if (!answered) {
    LastSilence() = {lib::cupsServer(), std::chrono::steady_clock::now()};
    OutputDebugString(("zodorodu: CUPS server " + std::string(lib::cupsServer()) + " does not answer\n").c_str());
  }
  return answered;
}

struct Dests {
  int count = 0;
  cups_dest_t* dests = nullptr;
  ~Dests() { lib::cupsFreeDests(count, dests); }
};

int Collect(void* data, unsigned flags, cups_dest_t* dest) {
  auto* list = static_cast<Dests*>(data);
  if (flags & CUPS_DEST_FLAGS_REMOVED) return 1;
  if (dest->instance) return 1;  // instances are option sets of a queue, not queues
  list->count = lib::cupsCopyDest(dest, list->count, &list->dests);
  return 1;
}

int TenthsMM(int hundredths) { return (hundredths + 5) / 10; }

PrinterInfo Describe(http_t* http, cups_dest_t* dest) {
  PrinterInfo p;
  p.name = dest->name;
  p.driver = kCupsDriverName;
  p.port = kCupsPortName;
  p.paperSize = DMPAPER_LETTER;
  cups_dinfo_t* info = lib::cupsCopyDestInfo(http, dest);
  if (!info) return p;
  const unsigned flags = CUPS_MEDIA_FLAGS_DEFAULT;
  const int n = lib::cupsGetDestMediaCount(http, dest, info, flags);
  short next = kPaperUser;
  for (int i = 0; i < n && i < 256; ++i) {
    cups_size_t size{};
    if (!lib::cupsGetDestMediaByIndex(http, dest, info, i, flags, &size)) continue;
    if (size.width <= 0 || size.length <= 0) continue;
    PaperEntry e;
    e.width = TenthsMM(size.width);
    e.length = TenthsMM(size.length);
    e.media = size.media;
    if (const KnownSheet* s = SheetOfSize(e.width, e.length)) {
      // Points round the sheet's size a little: the standard size stands.
      e.id = s->id;
      e.name = s->name;
      e.width = s->width;
      e.length = s->length;
    } else {
      e.id = 0;
      e.name = size.media;
    }
    // One entry per sheet: borderless and other variants of a size share its id.
    const bool seen = std::any_of(p.papers.begin(), p.papers.end(), [&](const PaperEntry& o) {
      return (e.id && o.id == e.id) || o.media == e.media || (!e.id && o.name == e.name);
    });
    if (seen) continue;
    if (!e.id) e.id = next++;
    if (e.name.size() > 63) e.name.resize(63);
    p.papers.push_back(e);
  }
  // The queue's default sheet: its media-default, else what the library takes for one.
  cups_size_t def{};
  bool haveDefault = false;
  if (ipp_attribute_t* md = lib::cupsFindDestDefault(http, dest, info, "media")) {
    const char* name = lib::ippGetString(md, 0, nullptr);
    haveDefault = name && lib::cupsGetDestMediaByName(http, dest, info, name, flags, &def);
  }
  if (!haveDefault) haveDefault = lib::cupsGetDestMediaDefault(http, dest, info, flags, &def);
  if (haveDefault) {
    for (const PaperEntry& e : p.papers)
      if (e.media == def.media || (std::abs(e.width - TenthsMM(def.width)) <= 2 &&
                                    std::abs(e.length - TenthsMM(def.length)) <= 2)) {
        p.paperSize = e.id;
        p.paperWidth = e.width;
        p.paperLength = e.length;
        break;
      }
  } else if (!p.papers.empty()) {
    p.paperSize = p.papers.front().id;
    p.paperWidth = p.papers.front().width;
    p.paperLength = p.papers.front().length;
  }
  if (ipp_attribute_t* sources = lib::cupsFindDestSupported(http, dest, info, "media-source")) {
    short nextBin = kBinUser;
    for (int i = 0; i < lib::ippGetCount(sources) && i < 64; ++i) {
      const char* s = lib::ippGetString(sources, i, nullptr);
      if (!s || !*s) continue;
      BinEntry b;
      b.source = s;
      b.id = std::strcmp(s, "auto") == 0 ? DMBIN_AUTO : nextBin++;
      b.name = s;
      if (b.name.size() > 23) b.name.resize(23);
      p.bins.push_back(b);
    }
  }
  if (ipp_attribute_t* res = lib::cupsFindDestDefault(http, dest, info, "printer-resolution")) {
    ipp_res_t units = IPP_RES_PER_INCH;
    int y = 0;
    int x = lib::ippGetResolution(res, 0, &y, &units);
    if (units == IPP_RES_PER_CM) {
      x = static_cast<int>(std::lround(x * 2.54));
      y = static_cast<int>(std::lround(y * 2.54));
    }
    if (x > 0 && y > 0 && x <= 2400 && y <= 2400) {
      p.dpiX = x;
      p.dpiY = y;
    }
  }
  lib::cupsFreeDestInfo(info);
  return p;
}

}  // namespace

std::vector<PrinterInfo> CupsQueues(std::string* defaultQueue) {
  std::vector<PrinterInfo> out;
  if (defaultQueue) defaultQueue->clear();
  // Nothing waits on a server that is not there.
  Http http = Connect();
  if (!http || !Answers(http.get())) return out;
  Dests list;
  lib::cupsEnumDests(CUPS_DEST_FLAGS_NONE, kEnumMs, nullptr, 0, CUPS_PRINTER_DISCOVERED, Collect, &list);
  for (int i = 0; i < list.count; ++i) {
    cups_dest_t* d = &list.dests[i];
    if (!d->name || !*d->name || std::strlen(d->name) > 99) continue;
    out.push_back(Describe(http.get(), d));
    if (d->is_default && defaultQueue) *defaultQueue = d->name;
  }
  return out;
}

int CupsSubmit(const PrinterInfo& p, const std::string& pdfPath, const std::string& title) {
  Http http = Connect();
  if (!http) return 0;
  cups_dest_t* dest = lib::cupsGetNamedDest(http.get(), p.name.c_str(), nullptr);
  if (!dest) return 0;
  cups_dinfo_t* info = lib::cupsCopyDestInfo(http.get(), dest);
  int jobId = 0;
  int numOptions = 0;
  cups_option_t* options = nullptr;
  // The pages are laid out in their orientation already: no orientation is requested.
  for (const PaperEntry& e : PapersOf(p))
    if (e.id == p.paperSize && !e.media.empty())
      numOptions = lib::cupsAddOption("media", e.media.c_str(), numOptions, &options);
  for (const BinEntry& b : p.bins)
    if (b.id == p.bin && b.source != "auto")
      numOptions = lib::cupsAddOption("media-source", b.source.c_str(), numOptions, &options);
  if (p.copies > 1)
    numOptions = lib::cupsAddOption("copies", std::to_string(p.copies).c_str(), numOptions, &options);
  bool ok = info && lib::cupsCreateDestJob(http.get(), dest, info, &jobId, title.c_str(), numOptions, options) <=
                        IPP_STATUS_OK_CONFLICTING && jobId > 0;
  if (ok) {
    ok = lib::cupsStartDestDocument(http.get(), dest, info, jobId, title.c_str(), CUPS_FORMAT_PDF, 0, nullptr, 1) ==
         HTTP_STATUS_CONTINUE;
    if (FILE* f = ok ? std::fopen(pdfPath.c_str(), "rb") : nullptr) {
      char buffer[65536];
      size_t n;
      while (ok && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        ok = lib::cupsWriteRequestData(http.get(), buffer, n) == HTTP_STATUS_CONTINUE;
      ok = ok && !std::ferror(f);
      std::fclose(f);
    } else {
      ok = false;
    }
    // The document is finished either way; a failed one takes its job with it.
    const bool finished = lib::cupsFinishDestDocument(http.get(), dest, info) <= IPP_STATUS_OK_CONFLICTING;
    if (!ok || !finished) {
      lib::cupsCancelDestJob(http.get(), dest, jobId);
      ok = false;
    }
  }
  if (!ok) {
    const char* why = lib::cupsLastErrorString();
    OutputDebugString(("zodorodu: CUPS refused the job for " + p.name + ": " + (why ? why : "") + "\n").c_str());
  }
  lib::cupsFreeOptions(numOptions, options);
  if (info) lib::cupsFreeDestInfo(info);
  lib::cupsFreeDests(1, dest);
  return ok ? jobId : 0;
}

}  // namespace zu::print
