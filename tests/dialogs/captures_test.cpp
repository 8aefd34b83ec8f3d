// Every dialog and sheet page as it shows, compared with its reference picture and control
// rectangles; and the comparison itself on small made-up captures.
#include <gtest/gtest.h>

#include "dialogs/capture_compare.h"
#include "dialogs/dialog_scenes.h"

namespace zu::test {
namespace {

LRESULT HostProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

class DialogCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = &HostProc;
    wc.lpszClassName = "DialogCaptureHost";
    // Runs before each test and the result is not looked at: after the first test the class is
    // already registered, and the window can be created all the same.
    RegisterClass(&wc);
    parent_ = CreateWindowEx(0, "DialogCaptureHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, 0, 0,
                             0, nullptr);
  }
  void TearDown() override {
    if (parent_ && IsWindow(parent_)) DestroyWindow(parent_);
    // Handles what the destroyed window left in the queue, so that it does not reach the next
    // test.
    HostPumpMessages();
  }
  HWND parent_ = 0;
};

// A one-coloured capture with a single control line by default, so that a test states only what it
// wants to differ.
Capture Flat(int w, int h, DWORD colour, const char* rects = "1 0 0 10 10\n") {
  Capture c;
  c.width = w;
  c.height = h;
  c.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), colour);
  c.rects = rects;
  return c;
}

}  // namespace

TEST_F(DialogCaptureTest, EveryDialogShowsAsItsReference) {
  for (const scenes::DialogScene& s : scenes::DialogScenes()) {
    // The callback only expects, so one mismatch does not keep the remaining dialogs from being
    // compared. The returned string is checked apart from the pictures and has to be empty.
    const std::string failure = scenes::RunDialogScene(s, parent_, [](HWND dialog, const std::string& name) {
      EXPECT_TRUE(MatchesReference(dialog, name));
    });
    EXPECT_EQ(failure, "") << s.name;
  }
}

// Returning 0 leaves each message to the default dialog handling, so nothing but the template
// places the controls.
INT_PTR QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

TEST_F(DialogCaptureTest, AControlMovedFromWhereItsTemplatePutsItIsReported) {
  // The export dialog's template, made as it is: every control in place.
  HWND dialog = CreateDialogParam(0, MAKEINTRESOURCE(127), parent_, &QuietProc, 0);
  ASSERT_NE(dialog, 0u);
  ShowWindow(dialog, SW_SHOW);  // only what shows is compared
  // The starting point has to be without differences, or a report in the cases below would not
  // prove that the move caused it.
  EXPECT_EQ(DifferencesFromTemplates(dialog), "");
  struct Case {
    const char* name;
    int id;            // the control moved (0xFFFF: the id-less group box "Export Destination")
    int dx, dy, dw;    // by this much
  };
  const Case cases[] = {
      {"a radio one pixel right", 1056, 1, 0, 0},
      {"an edit one pixel lower", 1037, 0, 1, 0},
      {"a button one pixel narrower", 2, 0, 0, -1},
      {"a static without an id", 0xFFFF, 0, 2, 0},
  };
  for (const Case& c : cases) {
    HWND control = GetDlgItem(dialog, c.id);
    // The id-less group box is found by its text, as an id of 0xFFFF does not single out one
    // control. For the other cases the loop ends at once and the result of GetDlgItem stands.
    for (HWND k = GetWindow(dialog, GW_CHILD); c.id == 0xFFFF && k; k = GetWindow(k, GW_HWNDNEXT)) {
      char text[32] = {};
      GetWindowText(k, text, sizeof text);
      if (std::string(text) == "Export Destination") control = k;
    }
    ASSERT_NE(control, 0u) << c.name;
    RECT r{};
    GetWindowRect(control, &r);
    POINT tl{r.left, r.top};
    ScreenToClient(dialog, &tl);
    const int w = r.right - r.left, h = r.bottom - r.top;
    // No repaint is asked for, because only the window's rectangle is compared here.
    MoveWindow(control, tl.x + c.dx, tl.y + c.dy, w + c.dw, h, FALSE);
    const std::string report = DifferencesFromTemplates(dialog);
    EXPECT_NE(report.find("control " + std::to_string(c.id) + " at"), std::string::npos)
        << c.name << ": " << report;
    // Put back so that the next case starts with every control in place, which the following
    // expectation confirms.
    MoveWindow(control, tl.x, tl.y, w, h, FALSE);
    EXPECT_EQ(DifferencesFromTemplates(dialog), "") << c.name;
  }
  DestroyWindow(dialog);
}

TEST(CaptureCompareTest, PixelsCountAsDifferentBeyondSixteenAndPassUpToHalfAPercent) {
  struct Case {
    const char* name;
    int changed;       // pixels of the 100 x 100 capture changed
    DWORD to;          // their new colour (the reference is 0x808080)
    const char* rects; // the capture's rectangles
    bool same;
  };
  constexpr const char* kRects = "1 0 0 10 10\n2 5 5 8 8\n";
  // The cases sit on both sides of each limit. 0x90 is 16 above 0x80 and passes even everywhere,
  // 0x91 is 17 above and fails. Of 10000 pixels 50 are exactly half a percent and pass, 51 do not.
  const Case cases[] = {
      {"identical", 0, 0, kRects, true},
      {"every pixel off by 16 in each channel", 10000, 0x909090, kRects, true},
      {"one channel off by 17 everywhere", 10000, 0x808091, kRects, false},
      {"50 pixels far off", 50, 0xFFFFFF, kRects, true},
      {"51 pixels far off", 51, 0xFFFFFF, kRects, false},
      {"a control one pixel wider", 0, 0, "1 0 0 11 10\n2 5 5 8 8\n", false},
      {"a control missing", 0, 0, "", false},
      {"the same controls in another order", 0, 0, "2 5 5 8 8\n1 0 0 10 10\n", true},
  };
  const Capture want = Flat(100, 100, 0x808080, "1 0 0 10 10\n2 5 5 8 8\n");
  for (const Case& c : cases) {
    Capture got = Flat(100, 100, 0x808080, c.rects);
    // Changes the first pixels in row order; where they lie makes no difference, since only their
    // number is judged.
    for (int i = 0; i < c.changed; ++i) got.pixels[static_cast<size_t>(i)] = c.to;
    std::string report;
    Capture diff;
    EXPECT_EQ(SameCapture(want, got, &report, &diff), c.same) << c.name << ": " << report;
    if (!c.same) {
      EXPECT_FALSE(report.empty()) << c.name;
    }
  }
}

TEST(CaptureCompareTest, ASizeChangeFailsAndTheDifferenceImageMarksWhatChanged) {
  std::string report;
  // A null diff is allowed and just leaves out the marked picture.
  EXPECT_FALSE(SameCapture(Flat(10, 10, 0), Flat(10, 11, 0), &report, nullptr));
  EXPECT_NE(report.find("size"), std::string::npos) << report;
  Capture got = Flat(10, 10, 0);
  got.pixels[3] = 0xFFFFFF;
  Capture diff;
  // The marks are drawn for each differing pixel whatever the verdict, so the result is not needed
  // here.
  SameCapture(Flat(10, 10, 0), got, &report, &diff);
  // An assertion, because the next lines index into the pixels and would read past the end of an
  // empty difference image.
  ASSERT_EQ(diff.pixels.size(), got.pixels.size());
  EXPECT_EQ(diff.pixels[3], 0xFF0000u);
  // The unchanged black pixel becomes the pale grey 0xC0C0C0, as 192 is the lightened value of
  // zero.
  EXPECT_NE(diff.pixels[4], 0xFF0000u);
}

}  // namespace zu::test
