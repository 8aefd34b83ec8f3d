// The controls as a person uses them: edit keys, list-box selection modes, the drop-down
// list, scroll-bar control codes; programmatic changes that notify and those that do not.
#include "dialog_fixture.h"

namespace {

using Codes = std::vector<int>;

// Drives controls of the template 900 dialog with simulated keys and mouse, then compares their
// state and the notifications the dialog procedure recorded. The tests pass a callback to Run,
// which works on the live dialog and closes it with EndDialog. Steps inside a callback build on
// the text, selection, caret and focus left by the steps before, so they can't be reordered
// freely. Clearing notes just before an action keeps earlier traffic out of what CodesOf returns.
TEST_F(DialogTest, EditKeysAndTheirNotifications) {
  Run([&](HWND h) {
    HWND e = GetDlgItem(h, 10);
    // A failed ASSERT returns from the lambda, not from the test, so the lambda has to return
    // void.
    ASSERT_EQ(GetFocus(), e);
    notes.clear();
    HostTypeText("abc");
    EXPECT_EQ(Text(e), "abc");
    int changes = 0;
    // The record may hold other edit codes too, so EN_CHANGE is counted by itself: one for each
    // typed character.
    for (int c : CodesOf(10)) changes += c == EN_CHANGE;
    EXPECT_EQ(changes, 3);
    struct Step {
      std::function<void()> keys;
      const char* text;
    };
    // The steps share one edit. From "abc", Backspace leaves "ab"; Home and X give "Xab" with the
    // caret at 1; Shift+End selects "ab", which y replaces; Left then Delete removes the y; the
    // last step selects the remaining X and erases it.
    const Step steps[] = {
        {[] { HostKeyStroke(VK_BACK); }, "ab"},
        {[] { HostKeyStroke(VK_HOME); HostTypeText("X"); }, "Xab"},
        {[] { Shifted(VK_END); HostTypeText("y"); }, "Xy"},
        {[] { HostKeyStroke(VK_LEFT); HostKeyStroke(VK_DELETE); }, "X"},
        {[] { HostKeyStroke(VK_HOME); Shifted(VK_RIGHT); HostKeyStroke(VK_BACK); }, ""},
    };
    for (const Step& s : steps) {
      s.keys();
      EXPECT_EQ(Text(e), s.text);
    }
    // The limit cuts typing and says so.
    SendMessage(e, EM_LIMITTEXT, 3, 0);
    notes.clear();
    HostTypeText("12345");
    EXPECT_EQ(Text(e), "123");
    EXPECT_NE(std::find(CodesOf(10).begin(), CodesOf(10).end(), EN_MAXTEXT), CodesOf(10).end());
    // A program's text change notifies too; the selection is the program's.
    notes.clear();
    SetWindowText(e, "4.5");
    EXPECT_EQ(CodesOf(10).back(), EN_CHANGE);
    // An end of -1 means the end of the text, so with the three characters of "4.5" the selection
    // reads back as 1 to 3.
    SendMessage(e, EM_SETSEL, 1, -1);
    DWORD a = 0, b = 0;
    SendMessage(e, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 3u);
    // A read-only edit takes the focus but no typing.
    HWND ro = GetDlgItem(h, 20);
    notes.clear();
    // Edit 10 loses the focus here as well, but CodesOf(20) filters by control id and leaves its
    // notification out.
    Click(h, 20);
    EXPECT_EQ(GetFocus(), ro);
    EXPECT_EQ(CodesOf(20), Codes{EN_SETFOCUS});
    HostTypeText("zz");
    HostKeyStroke(VK_DELETE);
    EXPECT_EQ(Text(ro), "fixed");
    EndDialog(h, IDOK);
  });
}

TEST_F(DialogTest, ListBoxSelectionModes) {
  Run([&](HWND h) {
    HWND sorted = GetDlgItem(h, 16), ext = GetDlgItem(h, 21), multi = GetDlgItem(h, 22);
    // The mixed case matters: a plain byte comparison would put "Bravo" and "Charlie" before
    // "alpha".
    for (const char* s : {"delta", "Bravo", "alpha", "Charlie"})
      SendMessage(sorted, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    char buf[32];
    const char* order[] = {"alpha", "Bravo", "Charlie", "delta"};
    for (int i = 0; i < 4; ++i) {
      SendMessage(sorted, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buf));
      EXPECT_STREQ(buf, order[i]);
    }
    // A start index of -1 searches from the first item, and case is ignored, so "CHARLIE" finds
    // "Charlie" at index 2.
    EXPECT_EQ(SendMessage(sorted, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("CHARLIE")), 2);
    // A program's selection notifies nobody; a click does, after the focus moved.
    notes.clear();
    SendMessage(sorted, LB_SETCURSEL, 1, 0);
    EXPECT_TRUE(notes.empty());
    const int ih = static_cast<int>(SendMessage(sorted, LB_GETITEMHEIGHT, 0, 0));
    // The y value is the middle of row 2, past a two-pixel top offset: with a height of 16 it is 2
    // + 32 + 8 = 42.
    HostClick(sorted, 0, 10, 2 + ih * 2 + ih / 2);
    EXPECT_EQ(SendMessage(sorted, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(CodesOf(16), (Codes{LBN_SETFOCUS, LBN_SELCHANGE}));
    HostKeyStroke(VK_DOWN);
    EXPECT_EQ(SendMessage(sorted, LB_GETCURSEL, 0, 0), 3);

    // Neither list has LBS_SORT, so the strings stay in insertion order and their text equals
    // their index.
    for (HWND lb : {ext, multi})
      for (const char* s : {"0", "1", "2", "3", "4"}) SendMessage(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    // LB_GETSELITEMS can answer LB_ERR, which is negative; the max turns that into an empty vector
    // instead of a reversed range. Eight slots are enough for the five items.
    auto selected = [](HWND lb) {
      int items[8];
      int n = static_cast<int>(SendMessage(lb, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(items)));
      return std::vector<int>(items, items + std::max(n, 0));
    };
    const int eh = static_cast<int>(SendMessage(ext, LB_GETITEMHEIGHT, 0, 0));
    auto at = [&](int i) { return 2 + eh * i + eh / 2; };
    // Extended: a click selects one, Shift extends from the anchor, Ctrl toggles.
    HostClick(ext, 0, 5, at(1));
    EXPECT_EQ(selected(ext), (std::vector<int>{1}));
    // Shift has to be released again after the click, or the following clicks and keys would still
    // count as shifted.
    HostKey(VK_SHIFT, TRUE);
    // The plain click on row 1 set the anchor, so this click selects rows 1 to 3.
    HostClick(ext, 0, 5, at(3));
    HostKey(VK_SHIFT, FALSE);
    EXPECT_EQ(selected(ext), (std::vector<int>{1, 2, 3}));
    HostKey(VK_CONTROL, TRUE);
    // Besides deselecting row 2, the Ctrl click moves the anchor and the caret there, which the
    // Shift+Down below relies on.
    HostClick(ext, 0, 5, at(2));
    HostKey(VK_CONTROL, FALSE);
    EXPECT_EQ(selected(ext), (std::vector<int>{1, 3}));
    // The new range replaces the old selection, so row 1 drops out.
    Shifted(VK_DOWN);  // from the anchor 2 to the caret 3
    EXPECT_EQ(selected(ext), (std::vector<int>{2, 3}));
    // Without Shift the move collapses the selection to the row it reaches.
    HostKeyStroke(VK_HOME);
    EXPECT_EQ(selected(ext), (std::vector<int>{0}));
    EXPECT_EQ(SendMessage(ext, LB_GETSELCOUNT, 0, 0), 1);
    // Multiple: clicks toggle, arrows only move, Space toggles.
    HostClick(multi, 0, 5, at(0));
    HostClick(multi, 0, 5, at(2));
    EXPECT_EQ(selected(multi), (std::vector<int>{0, 2}));
    HostClick(multi, 0, 5, at(0));
    EXPECT_EQ(selected(multi), (std::vector<int>{2}));
    // The last click deselected row 0 but left the caret on it, so four Downs bring the caret to
    // row 4.
    for (int i = 0; i < 4; ++i) HostKeyStroke(VK_DOWN);
    EXPECT_EQ(selected(multi), (std::vector<int>{2}));
    HostKeyStroke(VK_SPACE);
    EXPECT_EQ(selected(multi), (std::vector<int>{2, 4}));
    // The selected items are written no further than the count given.
    int one[1] = {-7};
    // Rows 2 and 4 are selected, but there is room for one: the answer is the number written, not
    // the number selected.
    EXPECT_EQ(SendMessage(multi, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(one)), 1);
    EXPECT_EQ(one[0], 2);
    // A single-selection list box has no list of selected items and answers LB_ERR.
    EXPECT_EQ(SendMessage(sorted, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(one)), LB_ERR);
    EndDialog(h, IDOK);
  });
}

TEST_F(DialogTest, ListBoxScrollsWhenItsItemsOverflow) {
  Run([&](HWND h) {
    HWND lb = GetDlgItem(h, 16);
    for (int i = 0; i < 20; ++i) {
      // Starting at 100 keeps the numbers three digits wide, so the sorted order is also the
      // numeric one.
      std::string s = "item " + std::to_string(100 + i);
      SendMessage(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
    }
    // Simulated keys go to the window with the focus, which starts on the edit.
    SetFocus(lb);
    HostKeyStroke(VK_END);
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 19);
    EXPECT_GT(SendMessage(lb, LB_GETTOPINDEX, 0, 0), 0);
    int lo = 0, hi = 0;
    // An upper bound above zero shows that the vertical bar was given a range once the rows no
    // longer fit.
    GetScrollRange(lb, SB_VERT, &lo, &hi);
    EXPECT_GT(hi, 0);
    HostKeyStroke(VK_HOME);
    EXPECT_EQ(SendMessage(lb, LB_GETTOPINDEX, 0, 0), 0);
    EndDialog(h, IDOK);
  });
}

TEST_F(DialogTest, DropDownListOpensChoosesAndChangesWithArrows) {
  Run([&](HWND h) {
    HWND combo = GetDlgItem(h, 17);
    notes.clear();
    // CBS_SORT orders the template's items as Apple 0, fig 1, pear 2; the indexes below rely on
    // this.
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Text(combo), "Apple");
    // A click opens the list as a window of its own over the dialog.
    Click(h, 17);
    ASSERT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    HWND list = 0;
    // The open list is a child of the dialog, a sibling of the combo, so it is looked up by class
    // name. The visibility test passes over a hidden list of another combo.
    for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      char cls[32] = {};
      GetClassName(c, cls, sizeof cls);
      if (std::string(cls) == "ComboLBox" && IsWindowVisible(c)) list = c;
    }
    ASSERT_NE(list, HWND{});
    const int ih = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
    notes.clear();
    // Rows start at the top of this window, without the two-pixel offset used for the list boxes:
    // a height of 16 gives 40, inside row 2.
    HostClick(list, 0, 5, ih * 2 + ih / 2);  // "pear"
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    // Closing destroys the list window, so its handle must not be used after this point.
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(Text(combo), "pear");
    // The choice is reported before the close, so a handler of CBN_SELCHANGE runs first.
    EXPECT_EQ(CodesOf(17), (Codes{CBN_SELCHANGE, CBN_CLOSEUP}));
    // Arrows in the closed box change the choice; F4 and Alt+Down open and choose.
    notes.clear();
    HostKeyStroke(VK_UP);
    EXPECT_EQ(Text(combo), "fig");
    EXPECT_EQ(CodesOf(17), (Codes{CBN_SELCHANGE}));
    HostKeyStroke(VK_F4);
    EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    // The highlight goes from fig to Apple, and the combo's text follows when Enter accepts it.
    HostKeyStroke(VK_UP);
    EXPECT_EQ(Text(combo), "fig");  // the open list only moves its highlight
    HostKeyStroke(VK_RETURN);       // the list takes Enter: the dialog stays
    EXPECT_EQ(Text(combo), "Apple");
    EXPECT_TRUE(IsWindow(h));
    Alt(VK_DOWN);
    EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    // Escape is taken by the open list: it closes without a new choice, and the dialog isn't
    // cancelled.
    HostKeyStroke(VK_ESCAPE);
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(Text(combo), "Apple");
    // A typed letter selects an item starting with it, whatever its case: p moves from Apple to
    // pear.
    HostTypeText("p");
    EXPECT_EQ(Text(combo), "pear");
    EndDialog(h, IDOK);
  });
}

TEST_F(DialogTest, ScrollBarControlSendsEveryCodeWithItsHandle) {
  Run([&](HWND h) {
    HWND bar = GetDlgItem(h, 18);
    SendMessage(bar, SBM_SETRANGE, 0, 10);
    SendMessage(bar, SBM_SETPOS, 5, TRUE);
    EXPECT_EQ(SendMessage(bar, SBM_GETPOS, 0, 0), 5);
    // SBM_SETPOS answers the previous position, so this is 5 even though the new value is cut to
    // the maximum of 10.
    EXPECT_EQ(SendMessage(bar, SBM_SETPOS, 50, TRUE), 5);
    EXPECT_EQ(SendMessage(bar, SBM_GETPOS, 0, 0), 10);  // clamped
    // Position 5 of 10 centres the thumb, leaving shaft on both sides for the page clicks.
    SendMessage(bar, SBM_SETPOS, 5, TRUE);
    RECT rc;
    GetClientRect(bar, &rc);
    const int mid = rc.bottom / 2;
    struct Case {
      const char* name;
      std::function<void()> act;
      Codes codes;
    };
    // The arrow buttons are taken as squares as wide as the bar is high. For a bar 20 high, x = 2
    // hits the left arrow and x = 22 the shaft just after it; the right side mirrors this.
    const Case cases[] = {
        {"left arrow", [&] { HostClick(bar, 0, 2, mid); }, {SB_LINELEFT, SB_ENDSCROLL}},
        {"right arrow", [&] { HostClick(bar, 0, rc.right - 2, mid); }, {SB_LINERIGHT, SB_ENDSCROLL}},
        {"shaft left", [&] { HostClick(bar, 0, rc.bottom + 2, mid); }, {SB_PAGELEFT, SB_ENDSCROLL}},
        {"shaft right", [&] { HostClick(bar, 0, rc.right - rc.bottom - 2, mid); }, {SB_PAGERIGHT, SB_ENDSCROLL}},
        {"keys", [&] {
           SetFocus(bar);
           // The six keys yield twelve codes, since SB_ENDSCROLL follows after each stroke.
           for (UINT k : {VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT, VK_HOME, VK_END}) HostKeyStroke(k);
         }, {SB_LINELEFT, SB_ENDSCROLL, SB_LINERIGHT, SB_ENDSCROLL, SB_PAGELEFT, SB_ENDSCROLL, SB_PAGERIGHT,
             SB_ENDSCROLL, SB_LEFT, SB_ENDSCROLL, SB_RIGHT, SB_ENDSCROLL}},
    };
    for (const Case& c : cases) {
      notes.clear();
      c.act();
      // For WM_HSCROLL the id argument is ignored, so the sender is checked separately through the
      // handle.
      EXPECT_EQ(CodesOf(0, WM_HSCROLL), c.codes) << c.name;
      for (const Note& n : notes)
        if (n.msg == WM_HSCROLL) { EXPECT_EQ(n.from, bar) << c.name; }
    }
    // A thumb drag tracks, then lands, then ends; the bar stays where its owner puts it.
    notes.clear();
    const int thumbX = (rc.right) / 2;
    // The drag ends on the last pixel before the right arrow, which puts the thumb at the maximum.
    HostDrag(bar, 0, thumbX, mid, rc.right - rc.bottom - 1, mid, 4);
    Codes codes = CodesOf(0, WM_HSCROLL);
    // This guards the access to the last but one code below.
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes.front(), SB_THUMBTRACK);
    EXPECT_EQ(codes[codes.size() - 2], SB_THUMBPOSITION);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    // For WM_HSCROLL a Note keeps the scroll position in id; -1 lies outside the range and shows
    // that no landing was recorded.
    int landed = -1;
    for (const Note& n : notes)
      if (n.msg == WM_HSCROLL && n.code == SB_THUMBPOSITION) landed = n.id;
    EXPECT_EQ(landed, 10);
    // The dialog procedure records the landing but never sends SBM_SETPOS, so the bar is still at
    // 5.
    EXPECT_EQ(SendMessage(bar, SBM_GETPOS, 0, 0), 5);
    EndDialog(h, IDOK);
  });
}

}  // namespace
