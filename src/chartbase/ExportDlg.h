// The choice of the "Export Control" dialog (template 127) as the export driver uses it: the
// file name, the size and its unit, the format and the destination. The dialog itself comes
// from the dialog table; without one this plain dialog stands in, whose item texts a modal
// hook sets (edits 1027, 1037, 1038; "1" in the checked radio button of each group) before
// pressing Export (IDOK); without a hook it answers IDCANCEL.
#pragma once

#include "platform/afx/dialog.h"

class RBaseEnt;

// Control ids of the dialog.
inline constexpr int ZUIDC_DESTCLIPBOARD = 1024;
inline constexpr int ZUIDC_DESTFILE = 1025;
inline constexpr int ZUIDC_DESTPRINTER = 1026;
inline constexpr int ZUIDC_FILENAME = 1027;
inline constexpr int ZUIDC_WIDTH = 1037;
inline constexpr int ZUIDC_HEIGHT = 1038;
inline constexpr int ZUIDC_FMTMETAFILE = 1500;
inline constexpr int ZUIDC_FMTBITMAP = 1501;
inline constexpr int ZUIDC_FMTJPEG = 1502;
inline constexpr int ZUIDC_FMTOLE = 1503;
inline constexpr int ZUIDC_FMTTEXT = 1504;
inline constexpr int ZUIDC_NOSPECIFICSIZE = 1055;
inline constexpr int ZUIDC_UNITMM = 1056;
inline constexpr int ZUIDC_UNITINCH = 1057;
inline constexpr int ZUIDC_UNITPOINT = 1058;

class CExportChoice : public CDialog {
 public:
  static constexpr UINT kTemplate = 127;
  CExportChoice(CWnd* pParentWnd, RBaseEnt* chart);
  RBaseEnt* Chart() const { return m_pChart; }

  // Reads the choice from the controls (after the run, whichever way it ended).
  virtual void ReadChoice();
  // The choice.
  CString m_strFileName;
  float m_fWidth = 0.0f;
  float m_fHeight = 0.0f;
  int m_nFormat = ZUIDC_FMTMETAFILE;
  int m_nDestination = ZUIDC_DESTCLIPBOARD;
  int m_nUnits = ZUIDC_NOSPECIFICSIZE;

 protected:
  // For a dialog that builds its own controls and stores its choice itself.
  CExportChoice(CWnd* pParentWnd, RBaseEnt* chart, bool standIn);
  RBaseEnt* m_pChart;

 private:
  int Checked(int first, int last, int fallback) const;
};
