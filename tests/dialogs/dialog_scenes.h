// Every dialog of the chart brought on screen as a person would: a chart in a host window,
// the dialog opened by its launcher, driven from the modal hook with clicks and keys to the
// state that is shown, handed to a capture callback and then cancelled. Public interface
// only: the tests compare the captures with their references, the demo writes them out.
#pragma once

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace zu::scenes {

// Names what a scene does once its launcher has opened a dialog. RunDialogScene picks the launcher
// from it and detail::Hook picks the clicks and keys, so a new value needs a case in both
// switches. Several kinds share one launcher: Export, SaveFile and MessageBox all start from the
// export dialog.
enum class SceneKind { SheetPage, Export, Print, DroppedCombo, MessageBox, TextExport, Maximize, ColorChooser, SaveFile, PrinterSetup };

struct DialogScene {
  // Passed to the capture callback along with the window, so it is what tells one capture from
  // another and has to stay unique in the table.
  const char* name;  // the capture's name
  int32_t type;      // the chart type
  SceneKind kind;
  // ColorChooser reads this too, to reach the page that holds the colour swatches (142). The other
  // kinds leave it 0.
  UINT page;         // SheetPage: the page's template id
};

// The table is built on the first call and lives until the program ends, so references to its
// entries stay valid between runs.
inline const std::vector<DialogScene>& DialogScenes() {
  static const std::vector<DialogScene> scenes = {
      {"sheet_graph_general", ZUOT_GRAPH, SceneKind::SheetPage, 137},
      {"sheet_graph_plot", ZUOT_GRAPH, SceneKind::SheetPage, 138},
      {"sheet_graph_subsets", ZUOT_GRAPH, SceneKind::SheetPage, 139},
      {"sheet_graph_points", ZUOT_GRAPH, SceneKind::SheetPage, 140},
      {"sheet_graph_axis", ZUOT_GRAPH, SceneKind::SheetPage, 150},
      {"sheet_graph_style", ZUOT_GRAPH, SceneKind::SheetPage, 149},
      {"sheet_graph_font", ZUOT_GRAPH, SceneKind::SheetPage, 141},
      {"sheet_graph_color", ZUOT_GRAPH, SceneKind::SheetPage, 142},
      {"sheet_sgraph_general", ZUOT_SGRAPH, SceneKind::SheetPage, 137},
      {"sheet_sgraph_plot", ZUOT_SGRAPH, SceneKind::SheetPage, 138},
      {"sheet_sgraph_subsets", ZUOT_SGRAPH, SceneKind::SheetPage, 139},
      {"sheet_sgraph_axis", ZUOT_SGRAPH, SceneKind::SheetPage, 150},
      {"sheet_sgraph_style", ZUOT_SGRAPH, SceneKind::SheetPage, 149},
      {"sheet_sgraph_font", ZUOT_SGRAPH, SceneKind::SheetPage, 141},
      {"sheet_sgraph_color", ZUOT_SGRAPH, SceneKind::SheetPage, 142},
      {"sheet_pgraph_general", ZUOT_PGRAPH, SceneKind::SheetPage, 137},
      {"sheet_pgraph_plot", ZUOT_PGRAPH, SceneKind::SheetPage, 138},
      {"sheet_pgraph_subsets", ZUOT_PGRAPH, SceneKind::SheetPage, 139},
      {"sheet_pgraph_style", ZUOT_PGRAPH, SceneKind::SheetPage, 149},
      {"sheet_pgraph_font", ZUOT_PGRAPH, SceneKind::SheetPage, 141},
      {"sheet_pgraph_color", ZUOT_PGRAPH, SceneKind::SheetPage, 142},
      {"sheet_pie_general", ZUOT_PIECHART, SceneKind::SheetPage, 143},
      {"sheet_pie_slices", ZUOT_PIECHART, SceneKind::SheetPage, 144},
      {"sheet_pie_font", ZUOT_PIECHART, SceneKind::SheetPage, 141},
      {"sheet_pie_color", ZUOT_PIECHART, SceneKind::SheetPage, 142},
      {"sheet_3d_general", ZUOT_SGRAPH3D, SceneKind::SheetPage, 146},
      {"sheet_3d_more", ZUOT_SGRAPH3D, SceneKind::SheetPage, 147},
      {"sheet_3d_font", ZUOT_SGRAPH3D, SceneKind::SheetPage, 141},
      {"sheet_3d_color", ZUOT_SGRAPH3D, SceneKind::SheetPage, 142},
      {"export_graph", ZUOT_GRAPH, SceneKind::Export, 0},
      {"print_graph", ZUOT_GRAPH, SceneKind::Print, 0},
      {"print_printer_list_dropped", ZUOT_GRAPH, SceneKind::DroppedCombo, 0},
      {"messagebox_export_not_a_number", ZUOT_GRAPH, SceneKind::MessageBox, 0},
      {"common_color_chooser", ZUOT_GRAPH, SceneKind::ColorChooser, 142},
      {"common_save_file", ZUOT_GRAPH, SceneKind::SaveFile, 0},
      {"common_printer_setup", ZUOT_GRAPH, SceneKind::PrinterSetup, 0},
      {"textexport_graph", ZUOT_GRAPH, SceneKind::TextExport, 0},
      {"maximize_graph", ZUOT_GRAPH, SceneKind::Maximize, 0},
  };
  return scenes;
}

namespace detail {

constexpr int kTabStrip = 0x3020;
constexpr UINT kGetCurrentPage = WM_USER + 118;  // PSM_GETCURRENTPAGEHWND
// The template ids are compared with HostGetDialogTemplate to tell which dialog has called the
// hook. The ids after them are controls looked up inside those dialogs, except kFirstSwatch, which
// is a child of the sheet's current page.
constexpr int kExportTemplate = 127;
constexpr int kPrintTemplate = 130;
constexpr int kTextExportTemplate = 131;
constexpr int kMaximizeTemplate = 134;
constexpr int kExportWidth = 1037;
constexpr int kPrinterList = 1067;
constexpr int kPrinterSetup = 1071;
constexpr int kFirstSwatch = 403;
constexpr int kDestinationFile = 1025;
constexpr int kBrowse = 1030;

// State shared between RunDialogScene and the hook, which receives it as its user pointer. It
// lives on RunDialogScene's stack, so the hook must be removed before that function returns. An
// empty failure with captured still false means that the wanted dialog never came up.
struct Run {
  const DialogScene* scene;
  std::function<void(HWND, const std::string&)> capture;
  bool captured = false;
  std::string failure;
};

// Clicks just inside the control's top left corner, in the control's own coordinates, so its size
// need not be known.
inline void Click(HWND h) { HostClick(h, 0, 4, 4); }

// Relies on each page window keeping its template id in GWLP_USERDATA. Returns 0 when the sheet
// has no current page, which matches none of the pages in the table.
inline UINT PageTemplate(HWND sheet) {
  HWND page = static_cast<HWND>(SendMessage(sheet, kGetCurrentPage, 0, 0));
  return page ? static_cast<UINT>(GetWindowLongPtr(page, GWLP_USERDATA)) : 0;
}

// Clicks the tabs until the page with that template shows.
inline bool ShowPage(HWND sheet, UINT page) {
  HWND tabs = GetDlgItem(sheet, kTabStrip);
  const int n = tabs ? static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0)) : 0;
  for (int i = 0; i < n && PageTemplate(sheet) != page; ++i) {
    RECT tab{};
    if (!SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab))) return false;
    // The middle of the tab, in the tab control's coordinates: a tab from 60 to 120 is clicked at
    // x = 90.
    HostClick(tabs, 0, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  }
  return PageTemplate(sheet) == page;
}

// Called for each modal window while it is open, and again from within itself when a click here
// opens a second one. The inner call captures and ends that second window, then the outer call
// carries on and cancels the first. Every path has to close its modal, because the launcher in
// RunDialogScene waits for it. A case that breaks out of the switch has met a window it does not
// expect.
inline void Hook(HWND modal, UINT kind, void* user) {
  auto* run = static_cast<Run*>(user);
  const DialogScene& s = *run->scene;
  const UINT id = HostGetDialogTemplate(modal);
  auto shoot = [&](HWND h) {
    run->capture(h, s.name);
    run->captured = true;
  };
  switch (s.kind) {
    case SceneKind::SheetPage:
      if (kind != HOST_MODAL_PROPERTYSHEET) break;
      if (ShowPage(modal, s.page)) shoot(modal);
      else run->failure = "no page " + std::to_string(s.page) + " in the sheet";
      Click(GetDlgItem(modal, IDCANCEL));
      return;
    case SceneKind::Export:
    case SceneKind::Print:
      if (kind != HOST_MODAL_DIALOG || id != static_cast<UINT>(s.kind == SceneKind::Export ? kExportTemplate : kPrintTemplate)) break;
      shoot(modal);
      Click(GetDlgItem(modal, IDCANCEL));
      return;
    case SceneKind::ColorChooser:
    case SceneKind::SaveFile:
    case SceneKind::PrinterSetup: {
      // The nested call for the common dialog ends up here. The code below handles the earlier
      // call, for the sheet or dialog that leads to it.
      if (kind == HOST_MODAL_COMMONDIALOG) {
        shoot(modal);
        HostEndModal(modal, IDCANCEL);
        return;
      }
      const UINT opener = s.kind == SceneKind::ColorChooser ? 0
                          : s.kind == SceneKind::SaveFile   ? static_cast<UINT>(kExportTemplate)
                                                            : static_cast<UINT>(kPrintTemplate);
      if (s.kind == SceneKind::ColorChooser) {
        if (kind != HOST_MODAL_PROPERTYSHEET) break;
        if (!ShowPage(modal, s.page)) {
          run->failure = "no page " + std::to_string(s.page) + " in the sheet";
        } else {
          // The swatch belongs to the page, not to the sheet, so the current page is asked for
          // first.
          HWND swatch = GetDlgItem(static_cast<HWND>(SendMessage(modal, kGetCurrentPage, 0, 0)), kFirstSwatch);
          HostClick(swatch, 0, 5, 5);  // twice: a double click
          HostClick(swatch, 0, 5, 5);
        }
      } else {
        if (kind != HOST_MODAL_DIALOG || id != opener) break;
        if (s.kind == SceneKind::SaveFile) {
          Click(GetDlgItem(modal, kDestinationFile));
          Click(GetDlgItem(modal, kBrowse));
        } else {
          Click(GetDlgItem(modal, kPrinterSetup));
        }
      }
      Click(GetDlgItem(modal, IDCANCEL));
      return;
    }
    case SceneKind::TextExport:
    case SceneKind::Maximize:
      if (kind != HOST_MODAL_DIALOG ||
          id != static_cast<UINT>(s.kind == SceneKind::TextExport ? kTextExportTemplate : kMaximizeTemplate))
        break;
      shoot(modal);
      HostEndModal(modal, IDCANCEL);
      return;
    case SceneKind::DroppedCombo: {
      if (kind != HOST_MODAL_DIALOG || id != kPrintTemplate) break;
      HWND list = GetDlgItem(modal, kPrinterList);
      Click(list);
      // The state is checked first so that a closed list is reported as a failure and not captured
      // as if it were open.
      if (SendMessage(list, CB_GETDROPPEDSTATE, 0, 0)) shoot(modal);
      else run->failure = "the printer list did not drop";
      // Escape closes the dropped list first, so that the next click reaches the Cancel button.
      HostKeyStroke(VK_ESCAPE);
      Click(GetDlgItem(modal, IDCANCEL));
      return;
    }
    case SceneKind::MessageBox:
      // Reached from inside the click on OK further down, while the export dialog is still open
      // beneath the message box.
      if (kind == HOST_MODAL_MESSAGEBOX) {
        shoot(modal);
        HostEndModal(modal, IDOK);
        return;
      }
      if (kind != HOST_MODAL_DIALOG || id != kExportTemplate) break;
      Click(GetDlgItem(modal, kExportWidth));
      // End followed by Shift+Home selects the whole field, so the typed text replaces the old
      // width: 400 becomes abc, not 400abc. Shift is released before typing so that it does not
      // stay held for later keys.
      HostKeyStroke(VK_END);
      HostKey(VK_SHIFT, TRUE);
      HostKeyStroke(VK_HOME);
      HostKey(VK_SHIFT, FALSE);
      HostTypeText("abc");
      Click(GetDlgItem(modal, IDOK));  // refused: the message box shows
      Click(GetDlgItem(modal, IDCANCEL));
      return;
  }
  // Ending the unexpected window lets the launcher return instead of waiting for good. A failure
  // noted earlier is kept, since the first one is closest to the cause.
  HostEndModal(modal, IDCANCEL);  // not the scene's dialog
  if (run->failure.empty()) run->failure = "an unexpected dialog (kind " + std::to_string(kind) + ", template " + std::to_string(id) + ")";
}

}  // namespace detail

// Runs a scene on a chart made in parent; capture gets the dialog's window and the scene's
// name. An empty answer means the capture ran, otherwise it says what went wrong.
inline std::string RunDialogScene(const DialogScene& s, HWND parent,
                                  const std::function<void(HWND, const std::string&)>& capture) {
  // A fixed 400 by 300 chart with fixed titles, so that captures can be compared from run to run.
  // If it cannot be made, the function returns before a printer, folder or hook has been changed.
  const RECT r{10, 10, 410, 310};
  const int32_t chart = ZUcreate(s.type, WS_VISIBLE, &r, parent, 7);
  if (!chart) return "no chart";
  ZUszset(chart, ZUP_szMAINTITLE, "Quarterly Sales");
  ZUszset(chart, ZUP_szSUBTITLE, "By Region");
  // The print dialog lists the layer's printers: one of ours, so that it opens the same everywhere.
  const bool printing =
      s.kind == SceneKind::Print || s.kind == SceneKind::DroppedCombo || s.kind == SceneKind::PrinterSetup;
  const HOSTPRINTER printer{"Office Printer", 2100, 2970, 300, 300, 2, DMORIENT_PORTRAIT};
  if (printing) HostDefinePrinter(&printer);
  // The save-file dialog lists the working folder: an empty one of a fixed name.
  char before[PATH_MAX] = {};
  // The order matters: the old folder is read before it is left, and a folder remaining from an
  // earlier run (EEXIST) is accepted. moved is true only if every step worked, so the way back is
  // taken only after a real change.
  const bool moved = s.kind == SceneKind::SaveFile && getcwd(before, sizeof before) &&
                     (mkdir("/tmp/zodorodu-dialog-scene", 0755) == 0 || errno == EEXIST) &&
                     chdir("/tmp/zodorodu-dialog-scene") == 0;
  detail::Run run{&s, capture};
  // Set before the launcher, because the dialog is driven entirely from the hook while the
  // launcher is running.
  HostSetModalHook(&detail::Hook, &run);
  switch (s.kind) {
    case SceneKind::SheetPage:
    case SceneKind::ColorChooser: ZUlaunchcustomize(chart); break;
    case SceneKind::SaveFile:
    case SceneKind::Export:
    case SceneKind::MessageBox: ZUlaunchexport(chart); break;
    case SceneKind::TextExport: ZUlaunchtextexport(chart, FALSE, nullptr); break;
    case SceneKind::Maximize: ZUlaunchmaximize(chart); break;
    case SceneKind::Print:
    case SceneKind::PrinterSetup:
    case SceneKind::DroppedCombo: {
      // 101.6 by 76.2 mm, or 4 by 3 inches, the same proportions as the 400 by 300 chart.
      const SIZE size{10160, 7620};  // hundredths of a millimetre
      ZUlaunchprintdialog(chart, FALSE, &size);
      break;
    }
  }
  // From here on the shared state is undone: the hook first, as it points at run, then the
  // printer, the folder and the chart window.
  HostSetModalHook(nullptr, nullptr);
  if (printing) HostRemovePrinter(printer.name);
  if (moved && chdir(before) != 0) run.failure = "cannot go back to the working folder";
  DestroyWindow(static_cast<HWND>(chart));
  HostPumpMessages();
  // A failure outweighs a capture, so a scene that was captured but went wrong afterwards still
  // reports it. With neither, as when the export dialog opens but no message box follows, the
  // answer is that the dialog did not open.
  if (!run.failure.empty()) return run.failure;
  return run.captured ? std::string() : "the dialog did not open";
}

}  // namespace zu::scenes
