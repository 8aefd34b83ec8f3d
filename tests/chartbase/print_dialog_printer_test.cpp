// The print dialog keeps its chosen printer open, for its settings and the setup dialog,
// until another printer is chosen or the dialog goes.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <memory>

#include "chartbase/Printing.h"
#include "platform/user/user.h"

namespace {

// An open printer answers GetPrinter; a closed one does not.
bool IsOpen(HANDLE printer) {
  DWORD needed = 0;
  GetPrinter(printer, 2, nullptr, 0, &needed);
  return needed > 0;
}

TEST(PrintDialogPrinter, TheChosenPrinterStaysOpenUntilTheNextOrTheEnd) {
  const HOSTPRINTER other{"Second Printer", 2100, 2970, 100, 100, 2, DMORIENT_PORTRAIT};
  ASSERT_TRUE(HostDefinePrinter(&other));
  HANDLE first = 0, second = 0;
  {
    auto dialog = std::make_unique<CPrintDlg>("Chart", 0, 0, 0, 0, "", nullptr);
    first = dialog->m_hPrinter;
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(IsOpen(first));
    ASSERT_NE(dialog->m_pDevMode, nullptr);
    // The settings and the driver's dialog work on the open printer.
    std::string name = dialog->m_strPrinterName;
    EXPECT_EQ(DocumentProperties(0, first, name.data(), dialog->m_pDevMode, dialog->m_pDevMode,
                                 DM_IN_BUFFER | DM_OUT_BUFFER),
              IDOK);

    ASSERT_TRUE(dialog->SelectPrinter("Second Printer"));
    second = dialog->m_hPrinter;
    EXPECT_TRUE(IsOpen(second));
    EXPECT_FALSE(IsOpen(first));  // the previous choice is closed

    EXPECT_FALSE(dialog->SelectPrinter("Nobody"));
    EXPECT_EQ(dialog->m_hPrinter, 0u);
    EXPECT_FALSE(IsOpen(second));
    ASSERT_TRUE(dialog->SelectPrinter("Second Printer"));
    second = dialog->m_hPrinter;
  }
  EXPECT_FALSE(IsOpen(second));  // the dialog's end closes it
  HostRemovePrinter("Second Printer");
  zu::user::ResetForTests();
}

}  // namespace
