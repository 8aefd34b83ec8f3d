// The printer registry and the spooler calls (winspool) over it.
#include "platform/print/print.h"
#include "platform/print/setupdlg.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <memory>
#include <set>

#include "platform/kernel/defaultdevice.h"
#include "platform/kernel/guard.h"
#include "platform/kernel/handles.h"
#include "platform/kernel/kernel.h"

namespace zu::print {
namespace {

// Answers the spooler calls from two sources: a registry that starts with the built-in PDF printer
// and grows through HostDefinePrinter, and a cache of the CUPS server's queues. FindPrinter
// searches the registry first, then the queues, and hands back a copy. Settings that ApplyDevMode
// merges into such a copy, for an open handle or a DocumentProperties call, therefore don't reach
// the shared lists. EnumPrinters and GetPrinter pack records into the caller's buffer through
// InfoPacker. The shared state lives in function-local statics, built on first use.
constexpr std::size_t kMaxName = 99;

// The built-in printer is element 0 from the start and must stay there: HostRemovePrinter begins
// its search after it, and EnumPrinters falls back to front().
std::vector<PrinterInfo>& Registry() {
  static std::vector<PrinterInfo> printers = [] {
    PrinterInfo pdf;
    pdf.name = kPdfPrinterName;
    return std::vector<PrinterInfo>{pdf};
  }();
  return printers;
}

// The CUPS server's queues as last read: every EnumPrinters reads them again.
struct CupsState {
  // Set after a read even when it found no queues, so an empty answer isn't asked for again at
  // each lookup.
  bool loaded = false;
  std::vector<PrinterInfo> queues;
  std::string defaultQueue;
  std::set<std::string> shadowed;  // names already told about
};
CupsState& Cups() {
  static CupsState state;
  return state;
}

bool InRegistry(const std::string& name) {
  for (const PrinterInfo& p : Registry())
    if (strcasecmp(p.name.c_str(), name.c_str()) == 0) return true;
  return false;
}

void RefreshCups() {
  CupsState& c = Cups();
  std::string def;
  std::vector<PrinterInfo> queues = CupsQueues(&def);
  c.queues.clear();
  // A queue whose name matches a registry entry, ignoring case, is dropped; the debug line appears
  // once per name because insert reports only the first insertion.
  for (PrinterInfo& q : queues) {
    if (InRegistry(q.name)) {
      // The layer's own printers keep their names.
      if (c.shadowed.insert(q.name).second)
        OutputDebugString(("zodorodu: CUPS queue " + q.name + " left out: a printer of that name is defined\n").c_str());
      continue;
    }
    c.queues.push_back(std::move(q));
  }
  // The server's default is kept only if its queue survived the filter above. A shadowed default
  // leaves this empty, and CupsDefaultEntry then returns false.
  c.defaultQueue.clear();
  for (const PrinterInfo& q : c.queues)
    if (q.name == def) c.defaultQueue = def;
  c.loaded = true;
}

const std::vector<PrinterInfo>& CupsQueuesRead() {
  if (!Cups().loaded) RefreshCups();
  return Cups().queues;
}

// The profile's default printer when it names none: the CUPS default queue.
bool CupsDefaultEntry(std::string* entry) {
  // Reads the server again so that a changed default is seen. The entry has the form
  // name,driver,port, which EnumPrinters cuts at the first comma.
  RefreshCups();
  const std::string& q = Cups().defaultQueue;
  if (q.empty()) return false;
  *entry = q + "," + kCupsDriverName + "," + kCupsPortName;
  return true;
}

// The value is only a vehicle: initializing it registers CupsDefaultEntry with the kernel layer at
// program start.
const bool kDefaultSource = [] {
  kernel::SetDefaultDeviceSource(CupsDefaultEntry);
  return true;
}();

// Empty means that no directory was set, and OutputDirectory then turns to the environment.
std::string& PrintDirectory() {
  static std::string dir;
  return dir;
}
std::string& LastOutput() {
  static std::string path;
  return path;
}

struct OpenedPrinter {
  PrinterInfo info;
};
// Each handle owns its own PrinterInfo copy, so redefining or removing a printer leaves the
// handles already open on it as they were.
kernel::HandleTable<OpenedPrinter>& Opened() {
  static kernel::HandleTable<OpenedPrinter> table;
  return table;
}

// size must be at least 1. The last byte stays zero: a 40-character name in a 32-byte field keeps
// its first 31.
void CopyName(BYTE* to, std::size_t size, const std::string& from) {
  std::memset(to, 0, size);
  std::memcpy(to, from.data(), std::min(from.size(), size - 1));
}

// Lays out level-1 or level-2 records followed by their strings (and DEVMODEs), as the
// spooler hands them out.
class InfoPacker {
 public:
  explicit InfoPacker(DWORD level) : level_(level) {}
  std::size_t RecordSize() const {
    return level_ == 1 ? sizeof(PRINTER_INFO_1A) : sizeof(PRINTER_INFO_2A);
  }
  // The strings of one record, in the order their pointers are filled.
  std::vector<std::string> Strings(const PrinterInfo& p) const {
    // Fill takes these strings by index, so their order and number must change together with the
    // pointer assignments there. Needed measures the same list, which keeps the two in step.
    if (level_ == 1) return {p.name + "," + p.driver + "," + p.port, p.name, ""};
    return {p.name, "", p.port, p.driver, "", "", "", "zuprint", "RAW", ""};
  }
  std::size_t Needed(const std::vector<PrinterInfo>& ps) const {
    std::size_t n = RecordSize() * ps.size();
    for (const PrinterInfo& p : ps) {
      for (const std::string& str : Strings(p)) n += str.size() + 1;
      // The spare alignof bytes cover the worst padding Fill can insert before the DEVMODE, so the
      // sum is an upper bound for whatever address the buffer has.
      if (level_ == 2) n += sizeof(DEVMODEA) + alignof(DEVMODEA);
    }
    return n;
  }
  void Fill(BYTE* buffer, const std::vector<PrinterInfo>& ps) const {
    // The fixed-size records come first as an array, and the tail starts right after them. The
    // pointers stored in the records lead into this same buffer, so they hold only while it stays
    // in place.
    BYTE* tail = buffer + RecordSize() * ps.size();
    for (std::size_t i = 0; i < ps.size(); ++i) {
      const PrinterInfo& p = ps[i];
      std::vector<LPSTR> at;
      for (const std::string& str : Strings(p)) {
        at.push_back(reinterpret_cast<LPSTR>(tail));
        std::memcpy(tail, str.c_str(), str.size() + 1);
        tail += str.size() + 1;
      }
      if (level_ == 1) {
        PRINTER_INFO_1A r{};
        r.Flags = 0x00800000;  // PRINTER_ENUM_ICON8: a printer
        r.pDescription = at[0];
        r.pName = at[1];
        r.pComment = at[2];
        // The record is built in a local and copied because the caller's byte buffer need not be
        // aligned for the struct.
        std::memcpy(buffer + i * sizeof r, &r, sizeof r);
        continue;
      }
      PRINTER_INFO_2A r{};
      r.pPrinterName = at[0];
      r.pShareName = at[1];
      r.pPortName = at[2];
      r.pDriverName = at[3];
      r.pComment = at[4];
      r.pLocation = at[5];
      r.pSepFile = at[6];
      r.pPrintProcessor = at[7];
      r.pDatatype = at[8];
      r.pParameters = at[9];
      const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(tail);
      // Rounds tail up to the alignment. With an alignment of 4, an address leaving remainder 2
      // moves on by 2; one leaving remainder 0 gives 4 % 4 and stays put.
      tail += (alignof(DEVMODEA) - a % alignof(DEVMODEA)) % alignof(DEVMODEA);
      const DEVMODEA dm = DefaultDevMode(p);
      std::memcpy(tail, &dm, sizeof dm);
      r.pDevMode = reinterpret_cast<DEVMODEA*>(tail);
      tail += sizeof dm;
      r.Attributes = PRINTER_ATTRIBUTE_LOCAL;
      r.Priority = r.DefaultPriority = 1;
      std::memcpy(buffer + i * sizeof r, &r, sizeof r);
    }
  }

 private:
  DWORD level_;
};

}  // namespace

const std::vector<Paper>& Papers() {
  static const std::vector<Paper> papers = {
      {DMPAPER_LETTER, "Letter", 2159, 2794}, {DMPAPER_LEGAL, "Legal", 2159, 3556},
      {DMPAPER_A3, "A3", 2970, 4200},         {DMPAPER_A4, "A4", 2100, 2970},
      {DMPAPER_A5, "A5", 1480, 2100},
  };
  return papers;
}

bool IsCups(const PrinterInfo& p) { return p.driver == kCupsDriverName; }

// A printer with its own paper list uses that alone; otherwise the standard table is offered, with
// an empty last field in each entry.
std::vector<PaperEntry> PapersOf(const PrinterInfo& p) {
  if (!p.papers.empty()) return p.papers;
  std::vector<PaperEntry> out;
  for (const Paper& q : Papers()) out.push_back({q.id, q.name, q.width, q.length, ""});
  return out;
}

std::vector<PrinterInfo> Printers() {
  // Registry printers come first, then the queues, all as copies that the caller may change.
  std::vector<PrinterInfo> all = Registry();
  (void)kDefaultSource;
  for (const PrinterInfo& q : CupsQueuesRead()) all.push_back(q);
  return all;
}

bool FindPrinter(const char* name, PrinterInfo* out) {
  // A null name is simply not found, which DocumentProperties and DeviceCapabilities rely on when
  // they pass their device argument on unchecked.
  if (!name) return false;
  // Printer names are compared without regard to case, as the spooler does.
  for (const PrinterInfo& p : Registry()) {
    if (strcasecmp(p.name.c_str(), name) == 0) {
      if (out) *out = p;
      return true;
    }
  }
  // A queue may have come since the server was last asked.
  for (int pass = 0; pass < 2; ++pass) {
    // The server is asked again only after a miss in the cached queues, so finding a known name
    // costs no new query once they are loaded.
    if (pass == 1) RefreshCups();
    for (const PrinterInfo& p : CupsQueuesRead()) {
      if (strcasecmp(p.name.c_str(), name) == 0) {
        // out may be null when only the existence of the printer matters.
        if (out) *out = p;
        return true;
      }
    }
  }
  return false;
}

// Writes the printer's current settings as a DEVMODE. Lengths are in tenths of a millimetre, so A4
// is 2100 by 2970.
DEVMODEA DefaultDevMode(const PrinterInfo& p) {
  DEVMODEA dm{};
  CopyName(dm.dmDeviceName, sizeof dm.dmDeviceName, p.name);
  dm.dmSpecVersion = DM_SPECVERSION;
  dm.dmDriverVersion = 0;
  dm.dmSize = sizeof(DEVMODEA);
  dm.dmDriverExtra = 0;
  dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE |
                DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR | DM_YRESOLUTION;
  dm.dmOrientation = static_cast<SHORT>(p.orientation);
  dm.dmPaperSize = p.paperSize;
  dm.dmPaperLength = static_cast<SHORT>(p.paperLength);
  dm.dmPaperWidth = static_cast<SHORT>(p.paperWidth);
  dm.dmScale = 100;
  dm.dmCopies = static_cast<SHORT>(p.copies);
  dm.dmDefaultSource = p.bin;
  dm.dmPrintQuality = static_cast<SHORT>(p.dpiX);
  dm.dmYResolution = static_cast<SHORT>(p.dpiY);
  dm.dmColor = DMCOLOR_COLOR;
  // Stays in place when the paper id matches no entry, as after ApplyDevMode has set it to 0 for
  // an explicit size.
  std::string form = "Custom";
  for (const PaperEntry& e : PapersOf(p))
    if (e.id == p.paperSize) form = e.name;
  CopyName(dm.dmFormName, sizeof dm.dmFormName, form);
  return dm;
}

// Merges the fields flagged in dmFields into p. A single value out of range or not on offer is
// passed over and the rest still apply; false is returned only for a null argument or an unusable
// dmSize, before anything has changed.
bool ApplyDevMode(const DEVMODEA* dm, PrinterInfo* p) {
  if (!dm || !p) return false;
  // Only the fields up to the form name are read; older, shorter DEVMODEs still hold them.
  if (dm->dmSize < offsetof(DEVMODEA, dmFormName) || dm->dmSize > 4096) return false;
  const DWORD f = dm->dmFields;
  if ((f & DM_ORIENTATION) &&
      (dm->dmOrientation == DMORIENT_PORTRAIT || dm->dmOrientation == DMORIENT_LANDSCAPE))
    p->orientation = dm->dmOrientation;
  if (f & DM_PAPERSIZE) {
    // An id the printer doesn't list leaves the current paper alone. A match sets id, width and
    // length together, and must come before the explicit sizes below, which are compared with the
    // result.
    for (const PaperEntry& paper : PapersOf(*p)) {
      if (paper.id != dm->dmPaperSize) continue;
      p->paperSize = paper.id;
      p->paperWidth = paper.width;
      p->paperLength = paper.length;
      break;
    }
  }
  if ((f & DM_COPIES) && dm->dmCopies >= 1 && dm->dmCopies <= 999) p->copies = dm->dmCopies;
  if (f & DM_DEFAULTSOURCE) {
    // Automatic selection is accepted even if the printer lists no bins.
    if (dm->dmDefaultSource == DMBIN_AUTO) p->bin = DMBIN_AUTO;
    for (const BinEntry& b : p->bins)
      if (b.id == dm->dmDefaultSource) p->bin = b.id;
  }
  // An explicit length or width overrides the paper size, as drivers do.
  if ((f & DM_PAPERLENGTH) && dm->dmPaperLength > 0 && dm->dmPaperLength != p->paperLength) {
    // Clearing the id marks a custom size. On A4, a length of 2970 changes nothing, while 3000
    // keeps the width of 2100 and sets the id to 0.
    p->paperLength = dm->dmPaperLength;
    p->paperSize = 0;
  }
  if ((f & DM_PAPERWIDTH) && dm->dmPaperWidth > 0 && dm->dmPaperWidth != p->paperWidth) {
    p->paperWidth = dm->dmPaperWidth;
    p->paperSize = 0;
  }
  if ((f & DM_PRINTQUALITY) && dm->dmPrintQuality > 0) {
    p->dpiX = dm->dmPrintQuality;
    // One resolution serves both axes unless a usable vertical one comes with it: 600 alone gives
    // 600 by 600. The negative DMRES_ quality codes fail the test above and change nothing.
    if (!(f & DM_YRESOLUTION) || dm->dmYResolution <= 0) p->dpiY = dm->dmPrintQuality;
  }
  if ((f & DM_YRESOLUTION) && dm->dmYResolution > 0) p->dpiY = dm->dmYResolution;
  return true;
}

std::string OutputDirectory() {
  // The first non-empty source wins: the directory set by the host, ZU_PRINT_DIR, TMPDIR, then
  // /tmp.
  if (!PrintDirectory().empty()) return PrintDirectory();
  if (const char* env = std::getenv("ZU_PRINT_DIR"); env && *env) return env;
  if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp) return tmp;
  return "/tmp";
}

void SetLastOutput(const std::string& path) { LastOutput() = path; }

}  // namespace zu::print

using namespace zu::print;
using zu::kernel::Guard;

namespace {
bool ValidPrinter(const HOSTPRINTER* p) {
  // The limit equals kMaxName, which OpenPrinter enforces, so a name accepted here is never too
  // long to open.
  if (!p || !p->name || !*p->name || std::strlen(p->name) > 99) return false;
  // 32767 is the largest value that fits the SHORT fields DefaultDevMode copies these sizes into.
  if (p->paperWidth < 10 || p->paperLength < 10 || p->paperWidth > 32767 || p->paperLength > 32767)
    return false;
  if (p->dpiX < 1 || p->dpiY < 1 || p->dpiX > 2400 || p->dpiY > 2400) return false;
  // Zero is allowed and means unspecified; HostDefinePrinter turns it into portrait.
  return p->orientation == 0 || p->orientation == DMORIENT_PORTRAIT ||
         p->orientation == DMORIENT_LANDSCAPE;
}
}  // namespace

BOOL HostDefinePrinter(const HOSTPRINTER* printer) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    if (!ValidPrinter(printer)) return FALSE;
    PrinterInfo p;
    p.name = printer->name;
    p.paperWidth = printer->paperWidth;
    p.paperLength = printer->paperLength;
    // The id is set only on an exact match: 2100 by 2970 becomes DMPAPER_A4, while 2970 by 2100
    // matches nothing in the table and keeps 0.
    p.paperSize = 0;
    for (const Paper& paper : Papers())
      if (paper.width == p.paperWidth && paper.length == p.paperLength) p.paperSize = paper.id;
    p.dpiX = printer->dpiX;
    p.dpiY = printer->dpiY;
    p.technology = printer->technology;
    p.orientation = printer->orientation ? printer->orientation : DMORIENT_PORTRAIT;
    auto& reg = Registry();
    for (PrinterInfo& q : reg) {
      if (strcasecmp(q.name.c_str(), p.name.c_str()) == 0) {
        // Replacing in place keeps the printer's position, so redefining the built-in one leaves
        // it at the front.
        q = p;
        return TRUE;
      }
    }
    reg.push_back(p);
    return TRUE;
  });
}

BOOL HostRemovePrinter(LPCSTR name) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    if (!name) return FALSE;
    auto& reg = Registry();
    // The built-in printer stays.
    auto it = std::find_if(reg.begin() + 1, reg.end(),
                           [&](const PrinterInfo& p) { return strcasecmp(p.name.c_str(), name) == 0; });
    if (it == reg.end()) return FALSE;
    reg.erase(it);
    return TRUE;
  });
}

void HostSetPrintDirectory(LPCSTR directory) {
  Guard<int>(0, [&] {
    // Null clears the setting and brings the environment fallbacks back.
    PrintDirectory() = directory ? directory : "";
    return 0;
  });
}

int HostGetPrintOutput(LPSTR buffer, int size) {
  return Guard<int>(0, [&]() -> int {
    // The full length is returned even when the copy was cut, so a call with a null buffer asks
    // for the size. A 20-character path with size 8 yields 7 characters, a zero and the answer 20.
    const std::string& s = LastOutput();
    if (buffer && size > 0) {
      const std::size_t n = std::min<std::size_t>(s.size(), std::size_t(size) - 1);
      std::memcpy(buffer, s.data(), n);
      buffer[n] = 0;
    }
    return static_cast<int>(s.size());
  });
}

BOOL EnumPrinters(DWORD flags, LPSTR name, DWORD level, LPBYTE buffer, DWORD size, LPDWORD needed,
                  LPDWORD returned) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    if (!needed || !returned) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    *needed = 0;
    *returned = 0;
    if (level != 1 && level != 2) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    // The server's queues are read again on every call: queues come and go.
    RefreshCups();
    // Local or connection flags win over the default flag when both are given.
    std::vector<PrinterInfo> list;
    if (flags & (PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS)) {
      list = Printers();
    } else if (flags & PRINTER_ENUM_DEFAULT) {
      char entry[256] = {};
      GetProfileString("windows", "device", "", entry, sizeof entry);
      std::string device(entry);
      // Without a comma, find gives npos and substr keeps the whole entry.
      device = device.substr(0, device.find(','));
      PrinterInfo p;
      // A default that is empty or names no known printer is answered with the built-in one.
      list.push_back(FindPrinter(device.c_str(), &p) ? p : Registry().front());
    }
    (void)name;  // one machine: every server name means this one
    InfoPacker packer(level);
    const std::size_t n = packer.Needed(list);
    *needed = static_cast<DWORD>(n);
    // Callers usually ask once without a buffer and again with *needed bytes. The queues are read
    // anew each time, so the second call can need more than the first one reported.
    if (!buffer || size < n) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return FALSE;
    }
    packer.Fill(buffer, list);
    *returned = static_cast<DWORD>(list.size());
    return TRUE;
  });
}

BOOL OpenPrinter(LPSTR name, HANDLE* printer, PRINTER_DEFAULTSA* defaults) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    if (!printer) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    *printer = 0;
    auto opened = std::make_shared<OpenedPrinter>();
    if (!name || std::strlen(name) > kMaxName || !FindPrinter(name, &opened->info)) {
      SetLastError(ERROR_INVALID_PRINTER_NAME);
      return FALSE;
    }
    // The result is ignored on purpose of the flow: a DEVMODE that can't be applied leaves the
    // printer's own settings, and the open still succeeds.
    if (defaults && defaults->pDevMode) ApplyDevMode(defaults->pDevMode, &opened->info);
    *printer = Opened().Add(std::move(opened));
    return TRUE;
  });
}

BOOL ClosePrinter(HANDLE printer) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    // Remove tells whether the handle was in the table, so closing one twice reports
    // ERROR_INVALID_HANDLE.
    if (!Opened().Remove(printer)) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    return TRUE;
  });
}

BOOL GetPrinter(HANDLE printer, DWORD level, LPBYTE buffer, DWORD size, LPDWORD needed) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    OpenedPrinter* p = Opened().Get(printer);
    if (!p) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    if (level != 1 && level != 2) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    // The record comes from the handle's copy, so it shows the settings merged in at OpenPrinter.
    const std::vector<PrinterInfo> one{p->info};
    InfoPacker packer(level);
    const std::size_t n = packer.Needed(one);
    if (needed) *needed = static_cast<DWORD>(n);
    if (!buffer || size < n) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return FALSE;
    }
    packer.Fill(buffer, one);
    return TRUE;
  });
}

LONG DocumentProperties(HWND hwnd, HANDLE printer, LPSTR device, DEVMODEA* out, DEVMODEA* in,
                        DWORD mode) {
  return Guard<LONG>(-1, [&]() -> LONG {
    PrinterInfo info;
    // An open handle takes precedence, along with its merged settings; the device name counts only
    // when the handle isn't in the table.
    if (OpenedPrinter* p = Opened().Get(printer)) info = p->info;
    else if (!FindPrinter(device, &info)) return -1;
    // Mode 0 asks for the size of the block to allocate, but the printer must still be found
    // first.
    if (mode == 0) return static_cast<LONG>(sizeof(DEVMODEA));
    // The merge goes into the local info, so neither the registry nor the open handle changes.
    if ((mode & DM_IN_BUFFER) && in && !ApplyDevMode(in, &info)) return -1;
    // The paper source is the settings block's own: the printer has no current one.
    short source = DMBIN_AUTO;
    if ((mode & DM_IN_BUFFER) && in && (in->dmFields & DM_DEFAULTSOURCE) && in->dmDefaultSource > 0)
      source = in->dmDefaultSource;
    if (mode & DM_IN_PROMPT) {
      SetupChoice choice;
      choice.orientation = static_cast<short>(info.orientation);
      choice.paper = info.paperSize;
      choice.source = source;
      const int answer = RunSetupDialog(hwnd, info.name, info.port, mode, &choice);
      if (answer == -1) return -1;
      if (answer != IDOK) return IDCANCEL;  // the output block stays as it was
      DEVMODEA chosen{};
      chosen.dmSize = sizeof chosen;
      // Length and width aren't flagged, so a listed paper brings its own dimensions. With paper 0
      // the size flag is left out too, and a custom size from the input survives.
      chosen.dmFields = DM_ORIENTATION | (choice.paper ? DM_PAPERSIZE : 0);
      chosen.dmOrientation = choice.orientation;
      chosen.dmPaperSize = choice.paper;
      ApplyDevMode(&chosen, &info);
      if (choice.source > 0) source = choice.source;
    }
    if (mode & DM_OUT_BUFFER) {
      if (!out) return -1;
      DEVMODEA dm = DefaultDevMode(info);
      // Overwrites the bin that DefaultDevMode took from the printer with the source worked out
      // above.
      dm.dmDefaultSource = source;
      std::memcpy(out, &dm, sizeof dm);
    }
    return IDOK;
  });
}

namespace {

// The paper and bin lists of the capabilities: the entries' ids as WORDs, or their names in
// fields of width bytes (cut to leave the terminating zero), when there is an output buffer;
// the answer is the count.
template <class Entry>
int ListIds(LPSTR output, const std::vector<Entry>& list) {
  if (output)
    for (size_t i = 0; i < list.size(); ++i) {
      const WORD id = static_cast<WORD>(list[i].id);
      // Ids are packed two bytes apart and copied bytewise because output need not be aligned. No
      // buffer size is passed in, so the caller must have sized it from the count.
      std::memcpy(output + 2 * i, &id, 2);
    }
  return static_cast<int>(list.size());
}

template <class Entry>
int ListNames(LPSTR output, const std::vector<Entry>& list, size_t width) {
  if (output)
    for (size_t i = 0; i < list.size(); ++i) {
      // Clearing the field and copying at most width - 1 characters leaves a terminating zero: a
      // 30-character bin name in 24 bytes keeps 23.
      std::memset(output + width * i, 0, width);
      std::strncpy(output + width * i, list[i].name.c_str(), width - 1);
    }
  return static_cast<int>(list.size());
}

}  // namespace

int DeviceCapabilities(LPCSTR device, LPCSTR port, WORD capability, LPSTR output,
                       const DEVMODEA* devMode) {
  return Guard<int>(-1, [&]() -> int {
    PrinterInfo info;
    if (!FindPrinter(device, &info)) return -1;
    // Applied before the lists and numbers are gathered, so DC_ENUMRESOLUTIONS, for one, answers
    // with the resolution in devMode.
    if (devMode && !ApplyDevMode(devMode, &info)) return -1;
    const std::vector<PaperEntry> papers = PapersOf(info);
    const int n = static_cast<int>(papers.size());
    std::vector<BinEntry> bins = info.bins;
    // A printer without bins still offers one entry, so DC_BINS and DC_BINNAMES agree on a count
    // of 1.
    if (bins.empty()) bins.push_back({DMBIN_AUTO, "Automatically Select", "auto"});
    switch (capability) {
      case DC_PAPERS: return ListIds(output, papers);
      case DC_PAPERNAMES: return ListNames(output, papers, 64);
      case DC_PAPERSIZE:
        if (output)
          for (int i = 0; i < n; ++i) {
            const POINT pt{papers[i].width, papers[i].length};
            std::memcpy(output + sizeof(POINT) * i, &pt, sizeof pt);
          }
        return n;
      case DC_BINS: return ListIds(output, bins);
      case DC_BINNAMES: return ListNames(output, bins, 24);
      case DC_ORIENTATION:
        return 90;  // landscape turns the page by 90 degrees
      case DC_ENUMRESOLUTIONS:
        if (output) {
          // One resolution is one pair of LONGs, hence the count of 1 for two values written.
          const LONG res[2] = {info.dpiX, info.dpiY};
          std::memcpy(output, res, sizeof res);
        }
        return 1;
      case DC_COPIES:
        return IsCups(info) ? 999 : 1;  // the server makes the copies
      case DC_FIELDS:
        return static_cast<int>(DefaultDevMode(info).dmFields);
      case DC_DRIVER:
        return 0;
      default:
        return -1;
    }
  });
}
