/*
 * Fills a table with the functions that make the dialogs and hands it to the chart base; no dialog
 * is created here.
 */
#include "dialogs/install.h"

#include "chartbase/dialogfactory.h"
#include "dialogs/PropSheet.h"
#include "dialogs/exportdlg.h"
#include "dialogs/launchers.h"
#include "dialogs/printdlg.h"

namespace zu::dialogs {

namespace {

std::unique_ptr<CDialog> MakeCustomizeSheet(CWnd* parent, RBaseEnt* chart) {
  if (!chart) return nullptr;
  auto sheet = std::make_unique<CPropSheet>(parent, chart);
  // The pages can be counted only once the sheet is built; on this return the unique_ptr destroys
  // it again.
  if (sheet->PageCount() == 0) return nullptr;  // a sheet with no page is not opened
  return sheet;
}

}  // namespace

void InstallDialogs() {
  zu::chartbase::DialogFactory factory;
  factory.customizeSheet = &MakeCustomizeSheet;
  factory.exportDialog = &MakeExportDialog;
  factory.printDialog = &MakePrintDialog;
  factory.textExportDialog = &MakeTextExportDialog;
  factory.maximizeDialog = &MakeMaximizeDialog;
  factory.progressDialog = &MakePrintingDialog;
  zu::chartbase::SetDialogFactory(factory);
}

}  // namespace zu::dialogs
