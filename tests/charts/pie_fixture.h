// Helpers of the pie tests: a windowless pie with the locale texts a created object gets, its
// image played into a bitmap, and the records of that image.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "charts/PieChart.h"
#include "gdi/dib_pixels.h"
#include "interface/image_fixture.h"
#include "platform/gdi/gdi.h"

namespace zu::test {

struct Pie {
  std::unique_ptr<PieChart> o = std::make_unique<PieChart>();
  Pie() {
    EXPECT_TRUE(o->InitDefaults());
    std::strcpy(o->m_szListSep, ", ");
    std::strcpy(o->m_szDecimalSep, ".");
  }
  // Sets S pies of the values (subset-major, data order 1).
  void Values(int subsets, const std::vector<float>& v) {
    o->m_nSubsets = subsets;
    o->m_nPoints = static_cast<int>(v.size()) / subsets;
    o->m_faXData.RemoveAll();
    for (float x : v) o->m_faXData.Add(x);
  }
  BOOL Build(int size = 500) {
    if (!o->Reinitialize()) return FALSE;
    return o->ResetImage(0, size, size);
  }
};

// The image played over a white bitmap.
inline std::vector<uint32_t> RenderMeta(HMETAFILE mf, int w, int h) { return Render(mf, w, h, 0xFFFFFF); }

}  // namespace zu::test
