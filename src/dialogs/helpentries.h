// The windows a dialog entered into the library's help-context map, where F1 finds the
// context of the window it was pressed in. The entries go with the dialog: Clear, or the
// destructor, takes them out again.
#pragma once

#include <zodorodu_host.h>

#include <vector>

namespace zu::dialogs {

class HelpEntries {
 public:
  HelpEntries() = default;
  ~HelpEntries() { Clear(); }
  HelpEntries(const HelpEntries&) = delete;
  HelpEntries& operator=(const HelpEntries&) = delete;

  void Add(HWND h, WORD context);  // nothing for a null window or without a map
  void Clear();

 private:
  std::vector<HWND> m_windows;
};

}  // namespace zu::dialogs
