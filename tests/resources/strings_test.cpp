/*
 * Checks the built-in resource text and the two ways of reading its strings, Text and LoadString.
 * Some tests parse the built-in text into a ResourceSet and inspect the result, others look
 * strings up by id. The bundle test switches the current resource module, which Text consults on
 * each call, and puts it back to 0 before it ends so that later lookups find the built-in strings
 * again.
 */
#include "resources/resources.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/resfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using zu::resources::Text;

TEST(BuiltinStrings, TheBuiltInTextParses) {
  zu::kernel::ResourceSet set;
  std::string error;
  EXPECT_TRUE(zu::kernel::ParseResources(zu::resources::BuiltinText(), &set, &error)) << error;
  // The debug messages 50002 to 50030 alone make 29 strings, so the set must hold at least one
  // more.
  EXPECT_GT(set.strings.size(), 29u);
}

TEST(BuiltinStrings, EveryDebugMessageReadsExactlyAsDocumented) {
  const struct {
    UINT id;
    const char* text;
  } cases[] = {
      {50002, "Error creating object."},
      {50003, "ZUP_nPAGEWIDTH = 0."},
      {50004, "ZUP_nPAGEHEIGHT = 0."},
      {50005, "Illegal export dimension."},
      {50006, "Illegal export aspect ratio."},
      {50007, "System does not support raster capabilities."},
      {50008, "Objects not destoyed.  Deleting."},
      {50009, "Invalid object handle."},
      {50010, "Null pointer pointing to data location."},
      {50011, "Null pointer pointing to destination data location."},
      {50012, "Property Id is not recognized."},
      {50013, "Memory Exception setting properties."},
      {50014, "Invalid arguments passed to ZUcreate."},
      {50015, "Invalid Object Id passed to ZUcreate."},
      {50016, "Invalid argument to ZUload."},
      {50017, "Invalid argument to ZUstore."},
      {50018, "Invalid ZUresetimage action, assuming ZURI_TOTAL."},
      {50019, "Null pointer to lpszFilename."},
      {50020, "Invalid export bitmap dimensions."},
      {50021, "Object data is invalid or missing."},
      {50022, "Object handle does not belong to correct ObjectType."},
      {50023, "Forcing ZUreinitialize on Graph."},
      {50024, "Forcing ZUreinitialize on SGraph."},
      {50025, "Forcing ZUreinitialize on PieChart."},
      {50026, "Forcing ZUreinitialize and ZUresetimage."},
      {50027, "Forcing ZUresetimage."},
      {50028, "Invalid RandomSubsetsToGraph index."},
      {50029, "Invalid RandomPointsToGraph index."},
      {50030, "Invalid AutoStatSubset value."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // The table leaves out the prefix and the line end that each stored message carries.
    EXPECT_EQ(Text(c.id), std::string("ZODORODU.DLL ") + c.text + "\n");
  }
  // The ids just before and after the range have no text, and a missing text reads as an empty
  // string.
  EXPECT_EQ(Text(50001), "");
  EXPECT_EQ(Text(50031), "");
}

TEST(LoadStringCall, CutsToTheBufferAndAnswersTheBytesCopied) {
  HINSTANCE self = zu::resources::ResourceModule();
  char buf[255];
  std::string full = Text(61735);
  // The text must be longer than the cut of 10 below, and the next check also needs it to fit in
  // buf, so at most 254 characters.
  ASSERT_GT(full.size(), 100u);
  EXPECT_EQ(LoadString(self, 61735, buf, sizeof buf), static_cast<int>(full.size()));
  EXPECT_EQ(std::string(buf), full);
  // A size of 11 leaves room for 10 characters and the terminator; the terminator is not counted
  // in the answer.
  EXPECT_EQ(LoadString(self, 61735, buf, 11), 10);
  EXPECT_EQ(std::string(buf), full.substr(0, 10));
  EXPECT_EQ(LoadString(self, 61735, buf, 1), 0);
  EXPECT_EQ(buf[0], '\0');
  // The planted character shows that the failing call itself writes the terminator.
  buf[0] = 'x';
  EXPECT_EQ(LoadString(self, 12345, buf, sizeof buf), 0);  // no such text
  EXPECT_EQ(buf[0], '\0');
  EXPECT_EQ(LoadString(self, 50009, nullptr, 10), 0);
  EXPECT_EQ(LoadString(self, 50009, buf, 0), 0);
  EXPECT_EQ(LoadString(self, 50009, buf, -5), 0);
  buf[0] = 'x';
  EXPECT_EQ(LoadString(0xDEAD0000u, 50009, buf, sizeof buf), 0);  // not a module
  EXPECT_EQ(buf[0], '\0');
}

TEST(ResourceBundle, ALoadedBundleReplacesTheBuiltInResourcesWhole) {
  const char* tmp = std::getenv("ZU_TEST_TMP");
  // The process id keeps test programs running side by side from writing the same file.
  std::string path = std::string(tmp ? tmp : "/tmp") + "/bundle_" + std::to_string(::getpid()) + ".txt";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded. The doubled backslashes put the escapes themselves into the file, for the resource
  // parser to decode.
  std::ofstream(path) << "[strings]\n50009 \"ZODORODU.DLL Ung\\xFCltiger Griff.\\n\"\n";
  ::setenv("ZU_RESOURCE_LIBRARY", path.c_str(), 1);
  HMODULE bundle = LoadLibrary("rovura32.dll");
  ::unlink(path.c_str());
  ::unsetenv("ZU_RESOURCE_LIBRARY");
  // The file and the variable are already gone here, so a failed load leaves neither behind.
  ASSERT_NE(bundle, 0u);

  zu::resources::SetResourceModule(bundle);
  EXPECT_EQ(zu::resources::ResourceModule(), bundle);
  EXPECT_EQ(Text(50009), "ZODORODU.DLL Ung\xFCltiger Griff.\n");
  EXPECT_EQ(Text(50008), "");  // not in the bundle: missing, no fallback to the built-in text
  std::string out;
  EXPECT_FALSE(zu::resources::FindText(50008, &out));

  // Module 0 selects the built-in resources; this comes before FreeLibrary so that the current
  // module is never a freed one.
  zu::resources::SetResourceModule(0);
  EXPECT_EQ(Text(50009), "ZODORODU.DLL Invalid object handle.\n");
  EXPECT_TRUE(FreeLibrary(bundle));
}

TEST(BuiltinCursors, TheChartCursorsExistWithTheirHotSpotsOnTheDrawing) {
  zu::kernel::ResourceSet set;
  ASSERT_TRUE(zu::kernel::ParseResources(zu::resources::BuiltinText(), &set, nullptr));
  for (UINT id : {1580u, 1581u, 1582u}) {
    SCOPED_TRACE(id);
    // Stops the test here if the cursor is missing, since at() below would throw.
    ASSERT_EQ(set.cursors.count(id), 1u);
    const zu::kernel::CursorImage& c = set.cursors.at(id);
    EXPECT_EQ(c.width, 32);
    EXPECT_EQ(c.height, 32);
    EXPECT_EQ(c.pixels.size(), 32u * 32u);
    // The hot spot lies inside the drawing (its bounding box), never in empty margin.
    int left = c.width, top = c.height, right = -1, bottom = -1;
    // The box starts inside out, so a cursor with no drawn pixel keeps left at 32 and right at -1
    // and fails the checks below.
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        if (c.pixels[static_cast<size_t>(y * c.width + x)] != zu::kernel::CursorImage::kTransparent) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    EXPECT_GE(c.hotX, left);
    EXPECT_LE(c.hotX, right);
    EXPECT_GE(c.hotY, top);
    EXPECT_LE(c.hotY, bottom);
  }
}
