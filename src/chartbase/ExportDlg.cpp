// The export dialog object the export driver runs.
#include "chartbase/ExportDlg.h"

#include <cstdlib>

namespace {

struct Radio {
  int id;
  bool checked;
};

}  // namespace

CExportChoice::CExportChoice(CWnd* pParentWnd, RBaseEnt* chart, bool standIn)
    : CDialog(kTemplate, pParentWnd), m_pChart(chart) {
  m_strCaption = "Export Control";
  if (!standIn) return;
  AddItem(ZUIDC_FILENAME, "");
  AddItem(ZUIDC_WIDTH, "640");
  AddItem(ZUIDC_HEIGHT, "480");
  for (Radio r : {Radio{ZUIDC_FMTMETAFILE, true}, Radio{ZUIDC_FMTBITMAP, false}, Radio{ZUIDC_FMTJPEG, false},
                  Radio{ZUIDC_FMTOLE, false}, Radio{ZUIDC_FMTTEXT, false}, Radio{ZUIDC_DESTCLIPBOARD, true},
                  Radio{ZUIDC_DESTFILE, false}, Radio{ZUIDC_DESTPRINTER, false}, Radio{ZUIDC_NOSPECIFICSIZE, true},
                  Radio{ZUIDC_UNITMM, false}, Radio{ZUIDC_UNITINCH, false}, Radio{ZUIDC_UNITPOINT, false}})
    AddItem(r.id, r.checked ? "1" : "0");
}

CExportChoice::CExportChoice(CWnd* pParentWnd, RBaseEnt* chart) : CExportChoice(pParentWnd, chart, true) {}

// Both ends count, so a group needs consecutive ids, and the lowest checked one wins: with 1501
// and 1503 both "1", the format is 1501.
int CExportChoice::Checked(int first, int last, int fallback) const {
  for (int id = first; id <= last; ++id)
    if (IsItemChecked(id)) return id;
  return fallback;
}

void CExportChoice::ReadChoice() {
  m_strFileName = GetItemText(ZUIDC_FILENAME);
  m_fWidth = std::strtof(GetItemText(ZUIDC_WIDTH), nullptr);
  m_fHeight = std::strtof(GetItemText(ZUIDC_HEIGHT), nullptr);
  m_nFormat = Checked(ZUIDC_FMTMETAFILE, ZUIDC_FMTTEXT, ZUIDC_FMTMETAFILE);
  m_nDestination = Checked(ZUIDC_DESTCLIPBOARD, ZUIDC_DESTPRINTER, ZUIDC_DESTCLIPBOARD);
  m_nUnits = Checked(ZUIDC_NOSPECIFICSIZE, ZUIDC_UNITPOINT, ZUIDC_NOSPECIFICSIZE);
}
