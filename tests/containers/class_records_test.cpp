// Run-time class records of the containers and their place in the framework's class list.
#include <gtest/gtest.h>

#include <memory>

#include "containers/CColorArray.h"
#include "containers/CHotSpotArray.h"
#include "containers/CLabelArray.h"
#include "containers/CMapHWndToPtr.h"
#include "containers/CMapHWndToWord.h"
#include "containers/CPolygonArray.h"
#include "containers/CRectArray.h"
#include "containers/NCDoubleArray.h"
#include "containers/NCFloatArray.h"
#include "containers/NCUIntArray.h"

namespace {

// Each row is checked through its record alone: the lookup by name must return the very pointer
// RUNTIME_CLASS gives, and serial selects what is expected of the record, either schema 0 with a
// creation function or kNoSchema without one.
TEST(ContainerClasses, SevenRecordsAreLinkedAtLoad) {
  struct Case { const char* name; CRuntimeClass* rc; bool serial; };
  const Case cases[] = {
      {"NCFloatArray", RUNTIME_CLASS(NCFloatArray), true},
      {"NCDoubleArray", RUNTIME_CLASS(NCDoubleArray), true},
      {"NCUIntArray", RUNTIME_CLASS(NCUIntArray), true},
      {"CMapHWndToWord", RUNTIME_CLASS(CMapHWndToWord), false},
      {"CMapHWndToPtr", RUNTIME_CLASS(CMapHWndToPtr), false},
      {"CHotSpotArray", RUNTIME_CLASS(CHotSpotArray), false},
      {"CRectArray", RUNTIME_CLASS(CRectArray), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CRuntimeClass::FromName(c.name), c.rc);
    EXPECT_EQ(c.rc->m_wSchema, c.serial ? 0u : kNoSchema);
    EXPECT_EQ(c.rc->m_pfnCreateObject != nullptr, c.serial);
    EXPECT_EQ(c.rc->m_pBaseClass, RUNTIME_CLASS(CObject));
    // The caller owns what CreateObject returns, so the unique_ptr frees it at the end of each
    // pass.
    std::unique_ptr<CObject> o(c.rc->CreateObject());
    if (c.serial) {
      // Fatal because the next lines dereference o; a failure here also leaves the remaining rows
      // unchecked.
      ASSERT_NE(o, nullptr);
      EXPECT_TRUE(o->IsKindOf(c.rc));
      EXPECT_TRUE(o->IsSerializable());
    }
  }
}

// A class that declares no record inherits its base's GetRuntimeClass, so the record alone cannot
// tell a CLabelArray from a plain CStringArray.
TEST(ContainerClasses, ClassesWithoutRecordsAnswerAsTheirFrameworkBase) {
  CLabelArray labels;
  EXPECT_EQ(labels.GetRuntimeClass(), RUNTIME_CLASS(CStringArray));
  CColorArray colors;
  EXPECT_EQ(colors.GetRuntimeClass(), RUNTIME_CLASS(CDWordArray));
  CPolygonArray polygons;
  EXPECT_EQ(polygons.GetRuntimeClass(), RUNTIME_CLASS(CObject));
}

}  // namespace
