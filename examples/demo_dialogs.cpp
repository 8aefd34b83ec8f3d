// The demo's dialog step: every dialog of the chart as the tests compare it, written to
// out/dialogs/NAME.png.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "../tests/dialogs/dialog_scenes.h"

int DialogCapturesStep(const std::string& outDir, HWND parent) {
  const std::string dir = outDir + "/dialogs";
  mkdir(dir.c_str(), 0755);
  int failures = 0;
  for (const zu::scenes::DialogScene& s : zu::scenes::DialogScenes()) {
    bool written = false;
    const std::string failure = zu::scenes::RunDialogScene(s, parent, [&](HWND dialog, const std::string& name) {
      HostPumpMessages();  // pending repaints first
      written = HostCaptureWindowPNG(dialog, (dir + "/" + name + ".png").c_str()) != FALSE;
    });
    const bool ok = failure.empty() && written;
    std::printf("%-4s %-12s %s/%s.png%s%s\n", ok ? "ok" : "FAIL", "dialog", dir.c_str(), s.name,
                failure.empty() ? "" : ": ", failure.c_str());
    if (!ok) ++failures;
  }
  return failures;
}
