// Compares what a dialog shows with its reference in tests/data/dialogs/: the picture NAME.png
// and the controls' window rectangles NAME.rects ("id left top right bottom" per visible
// control, in the dialog's client coordinates). A pixel differs when one of its channels
// differs by more than 16; the capture matches when at most 0.5% of its pixels differ and
// every rectangle is the recorded one (in any order). A mismatch writes NAME.diff.png into the build tree.
// Before either, every visible control of a dialog made from a template of the resources
// must stand where its template puts it. With ZU_UPDATE_REFERENCES=1 the references are
// written instead (the template check still holds).
#pragma once

#include <zodorodu_host.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zu::test {

struct Capture {
  int width = 0, height = 0;
  std::vector<DWORD> pixels;  // 0x00RRGGBB, rows top-down
  std::string rects;          // one line per visible control
};

// The dialog's picture and the rectangles of its visible controls (nested ones too, such as
// a sheet's page and its controls, and a dropped list).
Capture CaptureDialog(HWND dialog);

// The controls of dialog (and of its pages) that stand elsewhere than their templates say,
// described; empty when all stand where they should.
std::string DifferencesFromTemplates(HWND dialog);

// Writes a capture as PNG; false when it cannot.
bool WriteCapturePng(const std::string& path, const Capture& c);

// The capture of dialog against reference name (or the reference rewritten).
::testing::AssertionResult MatchesReference(HWND dialog, const std::string& name);

// Compares two captures with the rule above; on a difference, *report says what and
// *diff marks the differing pixels in red over a pale copy of the capture.
bool SameCapture(const Capture& want, const Capture& got, std::string* report, Capture* diff);

}  // namespace zu::test
