// Outputs whose middle fails: a chart that cannot serialize, or that builds no image. The
// clipboard is left empty once it was emptied, and the export image is never left behind.
#include <gtest/gtest.h>

#include <zodorodu_host.h>

#include <string>

#include "chartbase/RBaseEnt.h"

namespace {

// Serialization runs out of memory.
class FailingStream : public RBaseEnt {
 public:
  void SerializeObject(CArchive&, BOOL) override { AfxThrowMemoryException(); }
};

// Builds no image at all.
class NoImage : public RBaseEnt {
 public:
  BOOL ResetImage(int, int, int) override { return FALSE; }
};

void FillClipboard() {
  OpenClipboard(0);
  EmptyClipboard();
  HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4);
  SetClipboardData(CF_TEXT, text);
  CloseClipboard();
}

TEST(OutputFailures, OleCopyThatCannotSerializeLeavesTheClipboardEmpty) {
  FailingStream o;
  ASSERT_TRUE(o.InitDefaults());
  ASSERT_TRUE(o.Reinitialize());
  FillClipboard();
  EXPECT_EQ(o.CopyOleToClipboard(2540, 2540), 0);
  EXPECT_EQ(CountClipboardFormats(), 0);  // neither the old text nor the picture put before
  EXPECT_EQ(o.m_hExportMeta, 0u);
  EXPECT_EQ(GetOpenClipboardWindow(), static_cast<HWND>(0));
  EXPECT_TRUE(OpenClipboard(0));  // and closed again
  CloseClipboard();
}

TEST(OutputFailures, WithoutAnImageNothingIsCopied) {
  NoImage o;
  ASSERT_TRUE(o.InitDefaults());
  FillClipboard();
  EXPECT_EQ(o.CopyMetaToClipboard(2540, 2540), 0);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));  // not emptied before there was a picture
  const char* dir = std::getenv("ZU_TEST_TMP");
  const std::string path = std::string(dir ? dir : "/tmp") + "/noimage.wmf";
  EXPECT_EQ(o.CopyMetaToFile(2540, 2540, path.c_str()), 0);
  FILE* f = std::fopen(path.c_str(), "rb");
  EXPECT_EQ(f, nullptr);
  if (f) std::fclose(f);
  EXPECT_EQ(o.CopyOleToClipboard(2540, 2540), 0);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));  // without a picture the host's content stays
}

}  // namespace
