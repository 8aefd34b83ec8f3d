// Every dialog and the popup menu open over a chart whose every settable integer is at an
// edge of int: the layout and selection arithmetic on those values must neither overflow nor
// index outside a table (the sanitizers watch), and each dialog still opens.
#include <gtest/gtest.h>

#include <zodorodu.h>
#include <zodorodu_host.h>

#include <climits>
#include <string>

#include "interface/catalogue.h"

namespace {

using zu::props::kIntRowCount;
using zu::props::kIntRows;
using zu::props::kReadOnly;
using zu::props::TypeBit;

constexpr int kTabStrip = 0x3020;

struct Seen {
  int modals = 0;
  int pages = 0;
};

void Close(HWND modal, UINT kind, void* user) {
  auto* seen = static_cast<Seen*>(user);
  ++seen->modals;
  if (kind == HOST_MODAL_PROPERTYSHEET) {
    // Every page is shown once, so that each reads the settings it presents.
    HWND tabs = GetDlgItem(modal, kTabStrip);
    const int n = tabs ? static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0)) : 0;
    for (int i = 0; i < n; ++i) {
      RECT tab{};
      if (!SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab))) break;
      HostClick(tabs, 0, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
      ++seen->pages;
    }
  }
  if (HWND cancel = GetDlgItem(modal, IDCANCEL)) HostClick(cancel, 0, 4, 4);
  else SendMessage(modal, WM_KEYDOWN, VK_ESCAPE, 0);
}

class ExtremeSettings : public ::testing::TestWithParam<int32_t> {};

TEST_P(ExtremeSettings, EveryDialogOpensOverSettingsAtTheEdgesOfInt) {
  const int32_t type = GetParam();
  for (int32_t v : {INT32_MAX, INT32_MAX - 4, INT32_MIN, INT32_MIN + 4, -1}) {
    SCOPED_TRACE(v);
    const RECT rc{0, 0, 400, 300};
    const int32_t h = ZUcreate(type, 0, &rc, 0, 1);
    ASSERT_NE(h, 0);
    int taken = 0;
    for (std::size_t i = 0; i < kIntRowCount; ++i) {
      const auto& row = kIntRows[i];
      if (!(row.types & TypeBit(type)) || (row.flags & kReadOnly)) continue;
      // The counts stay small: the dialogs are what is tried here, not the data limit.
      if (row.id == ZUP_nSUBSETS || row.id == ZUP_nPOINTS) continue;
      taken += ZUnset(h, row.id, v) == 1;
    }
    EXPECT_GT(taken, 0);
    ZUreinitialize(h);
    Seen seen;
    HostSetModalHook(Close, &seen);
    ZUlaunchcustomize(h);
    ZUlaunchexport(h);
    ZUlaunchprintdialog(h, FALSE, nullptr);
    ZUlaunchtextexport(h, FALSE, nullptr);
    ZUlaunchmaximize(h);
    ZUlaunchcolordialog(h);
    ZUlaunchfontdialog(h);
    const POINT at{20, 20};
    ZUlaunchpopupmenu(h, &at);
    HostSetModalHook(nullptr, nullptr);
    EXPECT_GE(seen.modals, 6) << "dialogs that did not open";
    EXPECT_GT(seen.pages, 0);
    ZUdestroy(h);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, ExtremeSettings,
                         ::testing::Values(ZUOT_GRAPH, ZUOT_PIECHART, ZUOT_SGRAPH, ZUOT_PGRAPH, ZUOT_SGRAPH3D));

}  // namespace
