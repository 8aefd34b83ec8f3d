/*
 * Remembers each handle it enters into the shared help map, so that clearing removes those keys
 * and leaves other windows' entries alone.
 */
#include "dialogs/helpentries.h"

#include "chartbase/objectlife.h"
#include "containers/CMapHWndToWord.h"

namespace zu::dialogs {

void HelpEntries::Add(HWND h, WORD context) {
  if (!g_mapHelpContexts || !h) return;
  g_mapHelpContexts->SetAt(h, context);
  m_windows.push_back(h);
}

void HelpEntries::Clear() {
  if (g_mapHelpContexts)
    for (HWND h : m_windows) g_mapHelpContexts->RemoveKey(h);
  m_windows.clear();
}

}  // namespace zu::dialogs
