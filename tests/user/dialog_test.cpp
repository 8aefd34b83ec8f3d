// The dialog manager driven as a person drives it: runs and results, the focus rule, tab
// order, radio groups, the default button, Escape and mnemonics.
#include "dialog_fixture.h"

namespace {

TEST_F(DialogTest, RunsAnswerEndDialogAndMissingTemplatesAnswerMinusOne) {
  EXPECT_EQ(DialogBoxParam(0, MAKEINTRESOURCE(4242), 0, &Proc, 0), -1);
  EXPECT_EQ(CreateDialogParam(0, MAKEINTRESOURCE(4242), 0, &Proc, 0), HWND{});
  HWND seen = 0;
  UINT kind = 0, templ = 0;
  hook = [&](HWND h, UINT k) {
    seen = h;
    kind = k;
    templ = HostGetDialogTemplate(h);
    EndDialog(h, 1234);
  };
  EXPECT_EQ(DialogBoxParam(0, MAKEINTRESOURCE(900), 0, &Proc, 0), 1234);
  EXPECT_EQ(kind, static_cast<UINT>(HOST_MODAL_DIALOG));
  EXPECT_EQ(templ, 900u);
  EXPECT_FALSE(IsWindow(seen));  // closed dialogs leave no window behind
  char cls[32] = {};
  hook = [&](HWND h, UINT) { GetClassName(h, cls, sizeof cls); };
  // With a hook that only looks, the run ends by itself with Cancel; so it does without one.
  EXPECT_EQ(DialogBoxParam(0, MAKEINTRESOURCE(900), 0, &Proc, 0), IDCANCEL);
  EXPECT_STREQ(cls, "#32770");
  HostSetModalHook(nullptr, nullptr);
  EXPECT_EQ(DialogBoxParam(0, MAKEINTRESOURCE(900), 0, &Proc, 0), IDCANCEL);
}

TEST_F(DialogTest, ControlsComeFromTheTemplateInDialogUnits) {
  Run([&](HWND h) {
    EXPECT_EQ(Text(h), "Test Dialog");
    struct Want {
      int id;
      const char* cls;
      const char* text;
    };
    const Want want[] = {{10, "Edit", ""},         {12, "Button", "&Alpha"}, {16, "ListBox", ""},
                         {17, "ComboBox", ""},     {18, "ScrollBar", ""},    {1, "Button", "OK"},
                         {20, "Edit", "fixed"},    {0xFFFF, "Static", "&Name:"}};
    for (const Want& w : want) {
      HWND c = GetDlgItem(h, w.id);
      ASSERT_NE(c, HWND{}) << w.id;
      char cls[32] = {};
      GetClassName(c, cls, sizeof cls);
      EXPECT_STREQ(cls, w.cls) << w.id;
      EXPECT_EQ(Text(c), w.text) << w.id;
    }
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(h, 19)));
    // Dialog units scale by the font's average character: x by a quarter, y by an eighth.
    RECT unit{0, 0, 4, 8};
    MapDialogRect(h, &unit);
    RECT ok;
    GetWindowRect(GetDlgItem(h, 1), &ok);
    EXPECT_EQ(ok.right - ok.left, (50 * unit.right + 2) / 4);
    EXPECT_GT(unit.right, 3);
    EXPECT_GT(unit.bottom, 10);
    // The combo holds the template's items, sorted without regard to case.
    HWND combo = GetDlgItem(h, 17);
    ASSERT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 3);
    char item[32];
    const char* order[] = {"Apple", "fig", "pear"};
    for (int i = 0; i < 3; ++i) {
      SendMessage(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
      EXPECT_STREQ(item, order[i]);
    }
    EndDialog(h, IDOK);
  });
}

TEST_F(DialogTest, TheFocusRuleOfInitDialog) {
  int focusAfterInit = 0;
  Run([&](HWND h) {
    focusAfterInit = FocusId();
    EndDialog(h, IDOK);
  });
  EXPECT_EQ(focusAfterInit, 10);  // the first control that takes the focus
  // A FALSE answer keeps the focus the procedure chose.
  initAnswer = FALSE;
  onInit = [](HWND h) { SetFocus(GetDlgItem(h, 2)); };
  Run([&](HWND h) {
    focusAfterInit = FocusId();
    EndDialog(h, IDOK);
  });
  EXPECT_EQ(focusAfterInit, 2);
}

TEST_F(DialogTest, TabVisitsTheStopsInOrderAndWrapsBothWays) {
  // One stop per radio group; disabled and read-only-static controls are left out, a
  // read-only edit is a stop.
  const std::vector<int> forward = {12, 15, 16, 17, 18, 20, 21, 22, 1, 2, 10};
  Run([&](HWND h) {
    ASSERT_EQ(FocusId(), 10);
    std::vector<int> seen;
    for (size_t i = 0; i < forward.size(); ++i) {
      HostKeyStroke(VK_TAB);
      seen.push_back(FocusId());
    }
    EXPECT_EQ(seen, forward);
    seen.clear();
    for (size_t i = 0; i < forward.size(); ++i) {
      Shifted(VK_TAB);
      seen.push_back(FocusId());
    }
    std::vector<int> backward(forward.rbegin() + 1, forward.rend());
    backward.push_back(forward.back());
    EXPECT_EQ(seen, backward);
    // A hidden control is no stop.
    ShowWindow(GetDlgItem(h, 15), SW_HIDE);
    SetFocus(GetDlgItem(h, 12));
    HostKeyStroke(VK_TAB);
    EXPECT_EQ(FocusId(), 16);
    EndDialog(h, IDOK);
  });
}

TEST_F(DialogTest, ArrowsMoveAndCheckWithinTheRadioGroupAndTabEntersAtTheCheckedOne) {
  Run([&](HWND h) {
    HostKeyStroke(VK_TAB);
    ASSERT_EQ(FocusId(), 12);
    notes.clear();
    struct Step {
      UINT key;
      int focus;
    };
    const Step steps[] = {{VK_DOWN, 13}, {VK_DOWN, 14}, {VK_DOWN, 12}, {VK_UP, 14}, {VK_LEFT, 13}};
    for (const Step& s : steps) {
      HostKeyStroke(s.key);
      EXPECT_EQ(FocusId(), s.focus);
      for (int id : {12, 13, 14})
        EXPECT_EQ(IsDlgButtonChecked(h, id), id == s.focus ? 1u : 0u) << "after moving to " << s.focus;
    }
    EXPECT_EQ(CodesOf(13), (std::vector<int>{BN_CLICKED, BN_CLICKED}));
    // Leaving and coming back by Tab lands on the checked radio.
    HostKeyStroke(VK_TAB);
    Shifted(VK_TAB);
    EXPECT_EQ(FocusId(), 13);
    // Backwards the group is left as one stop, from whichever of its buttons.
    Shifted(VK_TAB);
    EXPECT_EQ(FocusId(), 10);
    HostKeyStroke(VK_TAB);
    EXPECT_EQ(FocusId(), 13);
    // CheckRadioButton sets a range and notifies nobody.
    notes.clear();
    CheckRadioButton(h, 12, 14, 14);
    EXPECT_EQ(IsDlgButtonChecked(h, 14), 1u);
    EXPECT_EQ(IsDlgButtonChecked(h, 13), 0u);
    EXPECT_TRUE(notes.empty());
    EndDialog(h, IDOK);
  });
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
  struct Case {
    const char* name;
    std::function<void(HWND)> act;
    INT_PTR result;
  };
  const Case cases[] = {
      {"enter in the edit", [](HWND) { HostKeyStroke(VK_RETURN); }, IDOK},
      {"escape", [](HWND) { HostKeyStroke(VK_ESCAPE); }, IDCANCEL},
      {"enter on a focused push button", [](HWND h) {
         SetFocus(GetDlgItem(h, 2));
         HostKeyStroke(VK_RETURN);
       }, IDCANCEL},
      {"space on a focused push button", [](HWND h) {
         SetFocus(GetDlgItem(h, 1));
         HostKeyStroke(VK_SPACE);
       }, IDOK},
      {"a new default", [](HWND h) {
         EnableWindow(GetDlgItem(h, 19), TRUE);
         SendMessage(h, DM_SETDEFID, 19, 0);
         EXPECT_EQ(LOWORD(SendMessage(h, DM_GETDEFID, 0, 0)), 19);
         HostKeyStroke(VK_RETURN);
       }, 19},
      {"a disabled default does nothing", [](HWND h) {
         SendMessage(h, DM_SETDEFID, 19, 0);
         HostKeyStroke(VK_RETURN);
       }, IDCANCEL},
      {"close", [](HWND h) { SendMessage(h, WM_CLOSE, 0, 0); }, IDCANCEL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.act), c.result) << c.name;
  }
}

TEST_F(DialogTest, MnemonicsReachTheirControls) {
  Run([&](HWND h) {
    SetFocus(GetDlgItem(h, 2));
    Alt('N');  // a static's mnemonic hands on to the next control
    EXPECT_EQ(FocusId(), 10);
    Alt('G');  // a radio takes the focus and is checked
    EXPECT_EQ(FocusId(), 14);
    EXPECT_EQ(IsDlgButtonChecked(h, 14), 1u);
    // Two controls with one mnemonic are cycled, and neither is pressed.
    Alt('B');
    EXPECT_EQ(FocusId(), 15);
    Alt('B');
    EXPECT_EQ(FocusId(), 13);
    Alt('B');
    EXPECT_EQ(FocusId(), 15);
    EXPECT_EQ(IsDlgButtonChecked(h, 15), 0u);
    EXPECT_EQ(IsDlgButtonChecked(h, 13), 0u);
    // A plain letter works where the focus wants no characters, not in an edit.
    HostTypeText("m");  // the group box hands on to its first radio, which is the checked one
    EXPECT_EQ(FocusId(), 14);
    SetFocus(GetDlgItem(h, 10));
    HostTypeText("g");
    EXPECT_EQ(FocusId(), 10);
    EXPECT_EQ(Text(GetDlgItem(h, 10)), "g");
    // A disabled button's mnemonic does nothing.
    Alt('Z');
    EXPECT_EQ(FocusId(), 10);
    EndDialog(h, IDOK);
  });
}

TEST_F(DialogTest, AClickMovesTheFocusFirstSoKillFocusComesBeforeTheClick) {
  Run([&](HWND h) {
    ASSERT_EQ(FocusId(), 10);
    notes.clear();
    Click(h, 15);
    ASSERT_GE(notes.size(), 2u);
    EXPECT_EQ(notes[0].id, 10);
    EXPECT_EQ(notes[0].code, EN_KILLFOCUS);
    EXPECT_EQ(notes.back().id, 15);
    EXPECT_EQ(notes.back().code, BN_CLICKED);
    EXPECT_EQ(IsDlgButtonChecked(h, 15), 1u);
    Click(h, 15);
    EXPECT_EQ(IsDlgButtonChecked(h, 15), 0u);
    // A press released outside the button is no click.
    notes.clear();
    HWND ok = GetDlgItem(h, 1);
    HostMouseButton(ok, 0, TRUE, 3, 3);
    HostMouseButton(ok, 0, FALSE, 500, 3);
    EXPECT_TRUE(CodesOf(1).empty());
    EndDialog(h, 7);
  });
}

TEST_F(DialogTest, ModelessDialogsAndIsDialogMessage) {
  HWND d = CreateDialogParam(0, MAKEINTRESOURCE(900), 0, &Proc, 0);
  ASSERT_NE(d, HWND{});
  EXPECT_FALSE(IsWindowVisible(d));  // the template has no WS_VISIBLE: the caller shows it
  ShowWindow(d, SW_SHOW);
  SetFocus(GetDlgItem(d, 10));
  MSG m{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
  EXPECT_TRUE(IsDialogMessage(d, &m));
  EXPECT_EQ(FocusId(), 12);
  MSG other{GetFocus(), WM_KEYDOWN, 'X', 0, 0, {}};
  EXPECT_FALSE(IsDialogMessage(d, &other));
  DestroyWindow(d);
  EXPECT_FALSE(IsWindow(d));
}

TEST_F(DialogTest, AMessageBoxOverADialogNestsAndGivesTheFocusBack) {
  int answer = 0;
  Run([&](HWND h) {
    SetFocus(GetDlgItem(h, 15));
    hook = [](HWND box, UINT kind) {
      EXPECT_EQ(kind, static_cast<UINT>(HOST_MODAL_MESSAGEBOX));
      char cls[32] = {};
      GetClassName(box, cls, sizeof cls);
      EXPECT_STREQ(cls, "#32770");
      EXPECT_TRUE(HostCaptureWindowPNG(box, (::testing::TempDir() + "/zu_msgbox.png").c_str()));
      HostKeyStroke(VK_TAB);  // from OK to Cancel
      HostKeyStroke(VK_RETURN);
    };
    answer = MessageBox(h, "Sure?", "Question", MB_OKCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(FocusId(), 15);
    EndDialog(h, IDOK);
  });
  EXPECT_EQ(answer, IDCANCEL);
}

}  // namespace

namespace {

TEST_F(DialogTest, ACaptureShowsTheControlsAsAPersonSeesThem) {
  const std::string png = ::testing::TempDir() + "/zu_dialog_900.png";
  Run([&](HWND h) {
    HostTypeText("Hello");
    SendDlgItemMessage(h, 16, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("beta"));
    SendDlgItemMessage(h, 16, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Alpha"));
    SendDlgItemMessage(h, 16, LB_SETCURSEL, 1, 0);
    SendDlgItemMessage(h, 17, CB_SETCURSEL, 2, 0);
    CheckDlgButton(h, 15, BST_CHECKED);
    CheckRadioButton(h, 12, 14, 13);
    SendDlgItemMessage(h, 18, SBM_SETRANGE, 0, 10);
    SendDlgItemMessage(h, 18, SBM_SETPOS, 5, TRUE);
    Click(h, 17);  // open the drop-down list
    HostPumpMessages();
    EXPECT_TRUE(HostCaptureWindowPNG(h, png.c_str()));
    // The default button carries its dark frame; the checked box its tick.
    std::vector<DWORD> px(1 << 20);
    int w = 0, hgt = 0;
    ASSERT_GT(HostCaptureWindow(h, px.data(), static_cast<int>(px.size()), &w, &hgt), 0);
    RECT ok;
    GetWindowRect(GetDlgItem(h, 1), &ok);
    RECT dlg;
    GetWindowRect(h, &dlg);
    const int x = ok.left - dlg.left + (ok.right - ok.left) / 2, y = ok.top - dlg.top;
    EXPECT_EQ(px[static_cast<size_t>(y * w + x)] & 0xFFFFFF, 0u);
    EndDialog(h, IDOK);
  });
}

}  // namespace

namespace {

TEST_F(DialogTest, TheScreenSizeComesFromTheHostAndDialogsCentreOnIt) {
  EXPECT_FALSE(HostSetScreenSize(10, 10));
  ASSERT_TRUE(HostSetScreenSize(1600, 1200));
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1600);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1200);
  RECT wr{};
  RECT cr{};
  LRESULT hit = 0;
  Run([&](HWND h) {
    GetWindowRect(h, &wr);
    GetClientRect(h, &cr);
    POINT onCaption{wr.left + 30, wr.top + GetSystemMetrics(SM_CYDLGFRAME) + 5};
    hit = SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(onCaption.x, onCaption.y));
    EndDialog(h, IDOK);
  });
  const int w = wr.right - wr.left, h = wr.bottom - wr.top;
  EXPECT_EQ(wr.left, (1600 - w) / 2);
  EXPECT_EQ(wr.top, (1200 - h) / 3);
  // The caption and the frame take their metrics' room.
  EXPECT_EQ(h - cr.bottom, GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME));
  EXPECT_EQ(hit, HTCAPTION);
  HostSetScreenSize(1024, 768);
}

TEST_F(DialogTest, IconsLoadAndDrawAndAnIconStaticShowsOne) {
  EXPECT_NE(LoadIcon(0, IDI_QUESTION), HICON{});
  EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(528)), HICON{});
  HICON portrait = LoadIcon(GetModuleHandle(nullptr), MAKEINTRESOURCE(528));
  ASSERT_NE(portrait, HICON{});
  Run([&](HWND h) {
    HWND st = GetDlgItem(h, 0xFFFF);  // the "&Name:" static becomes an icon one
    SetWindowLong(st, GWL_STYLE, GetWindowLong(st, GWL_STYLE) | SS_ICON);
    SendMessage(st, STM_SETICON, static_cast<WPARAM>(portrait), 0);
    EXPECT_EQ(static_cast<HICON>(SendMessage(st, STM_GETICON, 0, 0)), portrait);
    HDC dc = GetDC(h);
    EXPECT_TRUE(DrawIcon(dc, 0, 0, portrait));
    EXPECT_FALSE(DrawIcon(dc, 0, 0, static_cast<HICON>(77)));
    ReleaseDC(h, dc);
    EndDialog(h, IDOK);
  });
}

TEST_F(DialogTest, AStandardPressOnTheCaptionIsANonClientMessage) {
  std::vector<WPARAM> hits;
  onInit = nullptr;
  Run([&](HWND h) {
    // The dialog's own procedure records nothing for non-client messages; watch the queue
    // through a subclass.
    static std::vector<WPARAM>* seen;
    static WNDPROC old;
    seen = &hits;
    old = reinterpret_cast<WNDPROC>(GetWindowLongPtr(h, GWLP_WNDPROC));
    SetWindowLongPtr(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
      if (m == WM_NCLBUTTONDOWN) seen->push_back(wp);
      return CallWindowProc(old, w, m, wp, lp);
    }));
    HostClick(h, 0, 30, -8);  // above the client area: the caption
    HostClick(h, 0, 30, 10);  // inside: no non-client message
    EndDialog(h, IDOK);
  });
  EXPECT_EQ(hits, (std::vector<WPARAM>{HTCAPTION}));
}

}  // namespace
