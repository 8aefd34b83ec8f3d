// The modeless "Printing Graph" window: the document's title, the page being printed and
// "Cancel Printing", which tells the abort procedure to abandon the job.
#include <zodorodu.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "chartbase/Printing.h"
#include "dialogs/controls.h"
#include "dialogs/launchers.h"

namespace zu::dialogs {

namespace {

constexpr int kTitle = 1538;
constexpr int kPage = 1539;

class CPrintingDlg : public CDialog {
 public:
  static constexpr UINT kTemplate = 133;
  CPrintingDlg(const char* title, CWnd* parent) : CDialog(kTemplate, parent), m_pTitle(title) {
    m_strCaption = "Printing Graph";
    Create(kTemplate, parent);
  }

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    const HWND s = m_hWnd;
    ::ShowWindow(s, SW_HIDE);
    g_bPrintCancelled = 0;
    m_strTitle = m_pTitle ? m_pTitle : "";
    ::SetDlgItemText(s, kTitle, m_strTitle.c_str());
    return TRUE;
  }

  void OnCancel() override {
    g_bPrintCancelled = 1;
    CDialog::OnCancel();
    // A modeless window has no run to end: it goes out of sight until the job lets it go.
    ::ShowWindow(m_hWnd, SW_HIDE);
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == ZUWM_NEXTPAGE) {
      HWND page = ::GetDlgItem(m_hWnd, kPage);
      const std::string shown = WindowText(page, 8);
      ::SetWindowText(page, std::to_string(std::atoi(shown.c_str()) + 1).c_str());
      return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
  }

 private:
  const char* m_pTitle;
  std::string m_strTitle;
};

}  // namespace

std::unique_ptr<CDialog> MakePrintingDialog(const char* title, CWnd* parent) {
  auto dialog = std::make_unique<CPrintingDlg>(title, parent);
  if (!dialog->m_hWnd) return nullptr;
  return dialog;
}

}  // namespace zu::dialogs
