// CMemFile growth and attachment, CFile over real files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/afx/afx.h"

namespace {

// Checks the position, length and failure rules that memory files, disk files and an archive over
// a disk file share. TempPath puts the process id into the name, so test processes running side by
// side do not touch each other's files; an unset or empty ZU_TEST_TMP falls back to /tmp. The disk
// tests open the same path several times in separate scopes, so one CFile is gone before the next
// looks at the result, and they remove the path at the end.
std::string TempPath(const char* name) {
  const char* dir = std::getenv("ZU_TEST_TMP");
  std::string base = dir && *dir ? dir : "/tmp";
  return base + "/afx_" + std::to_string(::getpid()) + "_" + name;
}

TEST(MemFile, GrowsInWholeSteps) {
  struct Case { UINT grow; UINT first, second; size_t cap1, cap2; };
  // Capacity is rounded up to a multiple of the step. With step 1024, 1 byte takes 1024, and 1 +
  // 1024 = 1025 takes 2048; with step 16, 17 bytes take 32, and 17 + 15 = 32 still fits without
  // another step.
  const Case cases[] = {{1024, 1, 1024, 1024, 2048}, {1024, 1500, 10, 2048, 2048}, {16, 17, 15, 32, 32}};
  for (const Case& c : cases) {
    CMemFile f(c.grow);
    std::string a(c.first, 'a'), b(c.second, 'b');
    f.Write(a.data(), c.first);
    EXPECT_EQ(f.GetBufferSize(), c.cap1);
    f.Write(b.data(), c.second);
    EXPECT_EQ(f.GetBufferSize(), c.cap2);
    EXPECT_EQ(f.GetLength(), c.first + c.second);
  }
}

TEST(MemFile, ReadSeekAndGapAfterSeekPastEnd) {
  CMemFile f;
  f.Write("abc", 3);
  // The position may pass the length of 3. The write at 6 then fills bytes 3 to 5 with zeros and
  // makes the length 7.
  f.Seek(6, CFile::begin);
  f.Write("z", 1);
  EXPECT_EQ(f.GetLength(), 7u);
  f.SeekToBegin();
  char buf[10] = {};
  EXPECT_EQ(f.Read(buf, 10), 7u);
  EXPECT_EQ(0, std::memcmp(buf, "abc\0\0\0z", 7));
  EXPECT_EQ(f.Read(buf, 10), 0u);
  // The length is 7, so -8 from the end would be position -1, which is refused.
  EXPECT_THROW(f.Seek(-8, CFile::end), CFileException);
}

TEST(MemFile, AttachedFixedBufferIsContentsAndCannotGrow) {
  BYTE data[4] = {1, 2, 3, 4};
  // Without a growth step the four bytes count as contents, so the length is 4 from the start.
  CMemFile f(data, 4);
  EXPECT_EQ(f.GetLength(), 4u);
  BYTE b[4];
  EXPECT_EQ(f.Read(b, 4), 4u);
  EXPECT_EQ(b[3], 4);
  f.SeekToBegin();
  f.Write("\x09", 1);
  EXPECT_EQ(data[0], 9);  // writes go into the caller's buffer
  // Position 4 is the end and a legal place to seek to, but a write there would need a fifth byte.
  f.Seek(4, CFile::begin);
  EXPECT_THROW(f.Write("x", 1), CMemoryException);
}

TEST(MemFile, DetachHandsOverTheBlock) {
  CMemFile f(8);
  f.Write("hello", 5);
  // Read before Detach, which leaves the file with length 0.
  size_t n = f.GetLength();
  BYTE* p = f.Detach();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(0, std::memcmp(p, "hello", 5));
  EXPECT_EQ(f.GetLength(), 0u);
  // After Detach the block belongs to the caller, who releases it with free.
  std::free(p);
  // A growable attach starts empty and takes the block over.
  BYTE* q = static_cast<BYTE*>(std::malloc(4));
  // The step of 16 makes the block growable, and the ten bytes below outgrow its four. The block
  // comes from malloc and is not freed here, because the file owns it from now on.
  f.Attach(q, 4, 16);
  EXPECT_EQ(f.GetLength(), 0u);
  f.Write("0123456789", 10);
  EXPECT_EQ(f.GetLength(), 10u);
}

TEST(File, CreateWriteReadSeekRemove) {
  std::string path = TempPath("rw.bin");
  {
    CFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    f.Write("0123456789", 10);
    f.Close();
  }
  {
    CFile f(path.c_str(), CFile::modeRead);
    EXPECT_EQ(f.GetLength(), 10u);
    // Seek returns the new position from the start: 10 - 3 = 7.
    EXPECT_EQ(f.Seek(-3, CFile::end), 7u);
    char buf[8] = {};
    // A read that reaches the end returns the shorter count instead of throwing. The zeroed buffer
    // supplies the terminator for the string comparison.
    EXPECT_EQ(f.Read(buf, 8), 3u);
    EXPECT_STREQ(buf, "789");
    EXPECT_THROW(f.Write("x", 1), CFileException);  // opened for reading
  }
  {
    // modeCreate truncates unless modeNoTruncate is given.
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
    EXPECT_EQ(f.GetLength(), 10u);
  }
  {
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    EXPECT_EQ(f.GetLength(), 0u);
  }
  CFile::Remove(path.c_str());
  try {
    CFile::Remove(path.c_str());
    ADD_FAILURE();
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
  }
}

TEST(File, OpenFailureReportsCause) {
  CFile f;
  CFileException e;
  // Open reports failure through its return value and fills the exception object passed to it; the
  // constructor has no return value and throws instead.
  EXPECT_FALSE(f.Open(TempPath("missing/dir/x").c_str(), CFile::modeRead, &e));
  EXPECT_NE(e.m_cause, CFileException::none);
  EXPECT_FALSE(f.IsOpen());
  EXPECT_THROW(CFile(TempPath("absent").c_str(), CFile::modeRead), CFileException);
}

TEST(File, ArchiveOverRealFile) {
  std::string path = TempPath("ar.bin");
  {
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&f, CArchive::store);
    ar << CString("title") << static_cast<DWORD>(3000);
    // Closing writes out what the archive still buffers, and this must happen while the file is
    // open.
    ar.Close();
  }
  {
    CFile f(path.c_str(), CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    CString s;
    DWORD v;
    ar >> s >> v;
    EXPECT_EQ(s, "title");
    EXPECT_EQ(v, 3000u);
    // The string and the number were the whole contents, so one more load runs into the end of the
    // file.
    EXPECT_THROW(ar >> v, CArchiveException);
  }
  CFile::Remove(path.c_str());
}

}  // namespace
