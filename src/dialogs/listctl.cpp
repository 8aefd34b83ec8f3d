/*
 * Wraps the list-box messages in typed calls, most of which turn a negative answer into a plain
 * result.
 */
#include "dialogs/listctl.h"

#include <algorithm>

namespace zu::dialogs {

int ListAdd(HWND list, const std::string& text, LPARAM data) {
  const LRESULT at = ::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  // Catches LB_ERRSPACE (-2) as well as LB_ERR (-1); no data is then set.
  if (at < 0) return LB_ERR;
  ::SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), data);
  return static_cast<int>(at);
}

int ListCount(HWND list) {
  const LRESULT n = ::SendMessage(list, LB_GETCOUNT, 0, 0);
  return n < 0 ? 0 : static_cast<int>(n);
}

LPARAM ListData(HWND list, int index) {
  // A bad index gives LB_ERR, which looks the same as stored data of -1.
  return static_cast<LPARAM>(::SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

std::vector<int> ListSelection(HWND list) {
  const LRESULT count = ::SendMessage(list, LB_GETSELCOUNT, 0, 0);
  // A single-selection list answers LB_ERR here and so yields an empty result.
  if (count <= 0) return {};
  std::vector<int> items(static_cast<size_t>(count));
  const LRESULT got = ::SendMessage(list, LB_GETSELITEMS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(items.data()));
  items.resize(got < 0 ? 0 : std::min<size_t>(static_cast<size_t>(got), items.size()));
  std::sort(items.begin(), items.end());
  return items;
}

}  // namespace zu::dialogs
