// Run-time class records: names, derivation, factories, schema numbers, the class list.
#include <gtest/gtest.h>

#include <memory>

#include "platform/afx/afx.h"

namespace {

// Compares three small classes that differ in the macro they use: Shape has just a class record,
// Square adds a factory, and Circle adds a schema number and a Serialize method. The tests read
// the records directly, follow them to the base classes, look them up in the class list and save a
// Circle through a CObject reference. The records are static and shared by the whole process, so
// linking one into the class list outlasts the test that did it. The last test covers the
// exception classes, which have class records as well.
class Shape : public CObject {
  DECLARE_DYNAMIC(Shape)
};
class Circle : public Shape {
  DECLARE_SERIAL(Circle)
 public:
  void Serialize(CArchive& ar) override {
    // Both directions live in one function, so the two branches must move the same fields in the
    // same order.
    if (ar.IsStoring()) ar << radius; else ar >> radius;
  }
  LONG radius = 0;
};
class Square : public Shape {
  DECLARE_DYNCREATE(Square)
};

// The second argument names the base record that IsKindOf climbs to, so it has to match the C++
// base class. The 2 given for Circle is the schema number its record reports.
IMPLEMENT_DYNAMIC(Shape, CObject)
IMPLEMENT_SERIAL(Circle, Shape, 2)
IMPLEMENT_DYNCREATE(Square, Shape)

TEST(RuntimeClass, RecordsNameSizeSchemaAndFactory) {
  struct Case { CRuntimeClass* rc; const char* name; int size; UINT schema; bool factory; };
  const Case cases[] = {
      {RUNTIME_CLASS(Shape), "Shape", (int)sizeof(Shape), kNoSchema, false},
      {RUNTIME_CLASS(Circle), "Circle", (int)sizeof(Circle), 2, true},
      {RUNTIME_CLASS(Square), "Square", (int)sizeof(Square), kNoSchema, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.rc->m_lpszClassName, c.name);
    EXPECT_EQ(c.rc->m_nObjectSize, c.size);
    EXPECT_EQ(c.rc->m_wSchema, c.schema);
    // CreateObject returns null for a class without a factory, here Shape. A created object
    // belongs to the caller, hence the unique_ptr.
    std::unique_ptr<CObject> o(c.rc->CreateObject());
    EXPECT_EQ(o != nullptr, c.factory);
    if (o) {
      EXPECT_EQ(o->GetRuntimeClass(), c.rc);
    }
  }
}

TEST(RuntimeClass, IsKindOfFollowsTheBaseChain) {
  Circle c;
  EXPECT_TRUE(c.IsKindOf(RUNTIME_CLASS(Circle)));
  EXPECT_TRUE(c.IsKindOf(RUNTIME_CLASS(Shape)));
  EXPECT_TRUE(c.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(c.IsKindOf(RUNTIME_CLASS(Square)));
  EXPECT_FALSE(c.IsKindOf(nullptr));
  EXPECT_TRUE(c.IsSerializable());
  // Square can be created by its factory but has no schema number, and that is what decides the
  // answer.
  EXPECT_FALSE(Square().IsSerializable());
}

TEST(RuntimeClass, ClassListLinksOnceAndFindsByName) {
  // Holds while nothing in this process has linked Square yet; a test that links it earlier would
  // break this check.
  EXPECT_EQ(CRuntimeClass::FromName("Square"), nullptr);
  AfxClassInit(RUNTIME_CLASS(Square));
  // The second call must change nothing. Linking a record twice would disturb its m_pNextClass and
  // could turn the walk below into an endless loop.
  AfxClassInit(RUNTIME_CLASS(Square));
  EXPECT_EQ(CRuntimeClass::FromName("Square"), RUNTIME_CLASS(Square));
  int seen = 0;
  for (CRuntimeClass* c = AfxGetFirstClass(); c; c = c->m_pNextClass)
    if (c == RUNTIME_CLASS(Square)) ++seen;
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

TEST(RuntimeClass, VirtualSerializeThroughTheBase) {
  CMemFile f;
  Circle c;
  c.radius = 7;
  {
    // The inner scope ends the archive, which flushes its buffer into the memory file before the
    // file is rewound.
    CArchive ar(&f, CArchive::store);
    static_cast<CObject&>(c).Serialize(ar);
  }
  f.SeekToBegin();
  Circle d;
  CArchive ar(&f, CArchive::load);
  static_cast<CObject&>(d).Serialize(ar);
  EXPECT_EQ(d.radius, 7);
}

TEST(Exceptions, CausesAndMessages) {
  try {
    AfxThrowArchiveException(CArchiveException::endOfFile);
  } catch (const CException& e) {
    EXPECT_TRUE(e.IsKindOf(RUNTIME_CLASS(CArchiveException)));
    // Eight bytes hold seven characters and the terminator, so a longer message is cut to length
    // 7.
    char buf[8];
    EXPECT_TRUE(e.GetErrorMessage(buf, sizeof buf));
    EXPECT_EQ(std::strlen(buf), 7u);  // cut and terminated
    // With size 0 there is no room even for a terminator, so the call reports failure.
    EXPECT_FALSE(e.GetErrorMessage(buf, 0));
  }
  EXPECT_THROW(AfxThrowMemoryException(), CMemoryException);
  EXPECT_EQ(CFileException::OsErrorToException(ENOENT), CFileException::fileNotFound);
  EXPECT_EQ(CFileException::OsErrorToException(ENOSPC), CFileException::diskFull);
}

}  // namespace
