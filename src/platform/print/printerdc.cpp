// Printer DCs and print jobs.
//
// A printer DC draws into a PDF document at the sheet's size in points: figures as paths and
// text as text in printer dots, bitmaps as images (the GDI layer's vector target); EndPage
// ends the page, and EndDoc writes the finished document with checked writes. The job lives as user data of the PDF
// surface, so it goes when the DC lets go of the surface, whichever way the DC is deleted.
#include "platform/print/print.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

#include "platform/gdi/surfacedc.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/metafile_file.h"
#include "platform/kernel/guard.h"
#include "platform/kernel/notbuilt.h"
#include "platform/kernel/kernel.h"

namespace zu::print {
namespace {

// A raster page above this many dots is refused rather than allocated.
constexpr long long kMaxPageDots = 12000LL * 12000LL;

struct Job {
  HDC hdc = 0;
  PrinterInfo printer;
  bool infoOnly = false;
  cairo_surface_t* pdf = nullptr;  // not referenced: the DC holds the surface
  std::vector<uint8_t> bytes;
  ABORTPROC abort = nullptr;
  enum State { kIdle, kInDoc, kInPage, kEnded, kAborted } state = kIdle;
  int pages = 0;
  std::string output;
  std::string title;
  bool spool = false;  // a CUPS job: the document goes to the server, not to output
};

// Never destroyed: a printer DC still alive at exit lets go of its job while the DC table
// is torn down, which may be after this function's statics would have gone.
std::unordered_map<HDC, Job*>& Jobs() {
  static auto* jobs = new std::unordered_map<HDC, Job*>();
  return *jobs;
}

Job* FindJob(HDC hdc) {
  auto it = Jobs().find(hdc);
  return it == Jobs().end() ? nullptr : it->second;
}

const cairo_user_data_key_t kJobKey{};

void DestroyJob(void* data) {
  auto* job = static_cast<Job*>(data);
  Jobs().erase(job->hdc);
  delete job;
}

cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length) {
  auto* job = static_cast<Job*>(closure);
  try {
    // After an abort or before a document the bytes are not wanted.
    if (job->state == Job::kInDoc || job->state == Job::kInPage || job->state == Job::kEnded)
      job->bytes.insert(job->bytes.end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    return CAIRO_STATUS_NO_MEMORY;
  }
}

int Dots(int tenthsMM, int dpi) {
  return static_cast<int>(std::lround(tenthsMM * static_cast<double>(dpi) / 254.0));
}

std::string SafeName(const char* doc) {
  std::string s;
  for (const char* p = doc; p && *p && s.size() < 64; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    s += (std::isalnum(c) || c == '-' || c == '_' || c == '.') ? char(c) : '_';
  }
  if (s.empty() || s[0] == '.') s = "document" + s;
  return s;
}

bool Exists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

HDC CreatePrinterDC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devMode, BOOL infoOnly) {
  try {
    PrinterInfo info;
    bool found = FindPrinter(device, &info);
    if (!found && (!device || !*device) && driver && std::strcmp(driver, kPdfDriverName) == 0)
      found = FindPrinter(kPdfPrinterName, &info);
    if (!found) return 0;
    if (devMode && !ApplyDevMode(static_cast<const DEVMODEA*>(devMode), &info)) return 0;
    int widthMM10 = info.paperWidth, lengthMM10 = info.paperLength;
    if (info.orientation == DMORIENT_LANDSCAPE) std::swap(widthMM10, lengthMM10);
    gdi::DeviceCaps caps;
    caps.horzRes = Dots(widthMM10, info.dpiX);
    caps.vertRes = Dots(lengthMM10, info.dpiY);
    if (caps.horzRes < 1 || caps.vertRes < 1 ||
        static_cast<long long>(caps.horzRes) * caps.vertRes > kMaxPageDots)
      return 0;
    caps.logPixelsX = info.dpiX;
    caps.logPixelsY = info.dpiY;
    caps.horzSizeMM = (widthMM10 + 5) / 10;
    caps.vertSizeMM = (lengthMM10 + 5) / 10;
    caps.technology = info.technology;
    caps.rasterCaps = RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV |
                      RC_BIGFONT | RC_STRETCHBLT | RC_STRETCHDIB;
    caps.bitsPixel = 24;
    caps.planes = 1;
    caps.numColors = -1;
    caps.physicalWidth = caps.horzRes;
    caps.physicalHeight = caps.vertRes;
    caps.physicalOffsetX = 0;
    caps.physicalOffsetY = 0;

    auto job = std::make_unique<Job>();
    job->printer = info;
    job->infoOnly = infoOnly != 0;
    const double wPt = widthMM10 / 254.0 * 72.0, hPt = lengthMM10 / 254.0 * 72.0;
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(Collect, job.get(), wPt, hPt);
    if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(pdf);
      return 0;
    }
    job->pdf = pdf;
    Job* raw = job.get();
    if (cairo_surface_set_user_data(pdf, &kJobKey, raw, DestroyJob) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(pdf);
      return 0;
    }
    job.release();  // the surface owns it now
    HDC hdc = gdi::CreateSurfaceDC(pdf, caps);
    cairo_surface_destroy(pdf);  // the DC keeps its own reference (or none when it failed)
    if (!hdc) return 0;
    raw->hdc = hdc;
    Jobs()[hdc] = raw;
    return hdc;
  } catch (...) {
    return 0;
  }
}

// Registered before main, so that CreateDC finds printers whenever printing is linked in.
const bool kRegistered = [] {
  gdi::SetPrinterDCFactory(CreatePrinterDC);
  return true;
}();

// The finished document of a CUPS job goes to the server from a temporary file, which is
// removed whatever the server answers.
int SubmitJob(Job* job) {
  const char* tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/zodorodu-print-XXXXXX";
  const int fd = ::mkstemp(path.data());
  if (fd < 0) return SP_OUTOFDISK;
  ::close(fd);
  bool written;
  {
    zu::gdi::CheckedFile f(path.c_str());
    written = f.ok() && f.Write(job->bytes.data(), job->bytes.size()) && f.Commit();
  }
  job->bytes.clear();
  job->bytes.shrink_to_fit();
  const int id = written ? CupsSubmit(job->printer, path, job->title) : 0;
  ::unlink(path.c_str());
  if (!written) return SP_OUTOFDISK;
  if (id <= 0) return SP_ERROR;
  SetLastOutput(job->printer.name + "-" + std::to_string(id));
  return 1;
}

void Discard(Job* job) {
  job->state = Job::kAborted;
  job->bytes.clear();
  job->bytes.shrink_to_fit();
  cairo_surface_finish(job->pdf);
}

}  // namespace
}  // namespace zu::print

using namespace zu::print;
using zu::kernel::Guard;

int SetAbortProc(HDC hdc, ABORTPROC proc) {
  return Guard(SP_ERROR, [&] {
    (void)kRegistered;
    Job* job = FindJob(hdc);
    if (!job) return SP_ERROR;
    job->abort = proc;
    return 1;
  });
}

int StartDoc(HDC hdc, const DOCINFOA* info) {
  return Guard(SP_ERROR, [&]() -> int {
    Job* job = FindJob(hdc);
    if (!job || job->infoOnly) return SP_ERROR;
    if (job->state != Job::kIdle) {
      // The PDF surface of a DC makes one document.
      if (job->state == Job::kEnded || job->state == Job::kAborted)
        ZU_NOT_BUILT("a second document on the same printer DC");
      return SP_ERROR;
    }
    job->title = info && info->lpszDocName && *info->lpszDocName ? info->lpszDocName : "document";
    if (info && info->lpszOutput && *info->lpszOutput) {
      job->output = info->lpszOutput;  // printing to a file, CUPS queues too
    } else if (IsCups(job->printer)) {
      job->spool = true;
    } else {
      const std::string dir = OutputDirectory();
      // A folder that cannot take the document fails the job now, while the caller can
      // still say so, rather than losing the finished pages.
      if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        const std::string line = "StartDoc: cannot write documents to " + dir + ": " + std::strerror(errno) + "\n";
        OutputDebugString(line.c_str());
        return SP_ERROR;
      }
      const std::string base = dir + "/" + SafeName(info ? info->lpszDocName : nullptr);
      std::string path = base + ".pdf";
      for (int n = 2; Exists(path) && n < 10000; ++n) path = base + "-" + std::to_string(n) + ".pdf";
      job->output = path;
    }
    job->state = Job::kInDoc;
    static int jobId = 0;
    return ++jobId;
  });
}

int StartPage(HDC hdc) {
  return Guard(SP_ERROR, [&]() -> int {
    Job* job = FindJob(hdc);
    if (!job || job->state != Job::kInDoc) return SP_ERROR;
    job->state = Job::kInPage;
    return 1;
  });
}

int EndPage(HDC hdc) {
  return Guard(SP_ERROR, [&]() -> int {
    Job* job = FindJob(hdc);
    if (!job || job->state != Job::kInPage) return SP_ERROR;
    // The spooler asks the application whether to go on while it takes the page.
    if (job->abort) {
      const BOOL goOn = job->abort(hdc, 0);
      // The procedure runs the message loop: the job may have been ended, or the DC deleted.
      if (FindJob(hdc) != job) return SP_APPABORT;
      if (!goOn) {
        if (job->state == Job::kInPage) Discard(job);
        return SP_APPABORT;
      }
      if (job->state != Job::kInPage) return SP_APPABORT;
    }
    if (!zu::gdi::ShowSurfacePage(hdc) || cairo_surface_status(job->pdf) != CAIRO_STATUS_SUCCESS) {
      Discard(job);
      return SP_OUTOFMEMORY;
    }
    ++job->pages;
    job->state = Job::kInDoc;
    return 1;
  });
}

int EndDoc(HDC hdc) {
  return Guard(SP_ERROR, [&]() -> int {
    Job* job = FindJob(hdc);
    if (!job) return SP_ERROR;
    if (job->state == Job::kInPage) {
      const int r = EndPage(hdc);
      if (r <= 0) return r;
    }
    if (job->state != Job::kInDoc) return SP_ERROR;
    job->state = Job::kEnded;
    if (job->pages == 0) {
      // An empty job prints nothing.
      cairo_surface_finish(job->pdf);
      job->bytes.clear();
      return 1;
    }
    cairo_surface_finish(job->pdf);
    if (cairo_surface_status(job->pdf) != CAIRO_STATUS_SUCCESS) return SP_ERROR;
    if (job->spool) return SubmitJob(job);
    zu::gdi::CheckedFile f(job->output.c_str());
    if (!f.ok()) return SP_ERROR;
    f.Write(job->bytes.data(), job->bytes.size());
    job->bytes.clear();
    job->bytes.shrink_to_fit();
    if (!f.Commit()) return SP_OUTOFDISK;
    SetLastOutput(job->output);
    return 1;
  });
}

int AbortDoc(HDC hdc) {
  return Guard(SP_ERROR, [&]() -> int {
    Job* job = FindJob(hdc);
    if (!job || (job->state != Job::kInDoc && job->state != Job::kInPage)) return SP_ERROR;
    Discard(job);
    return 1;
  });
}
