// Operations of the chart types that are not built answer their failure result and say so,
// once, on the debug output, after the part that is built has run.
#include <gtest/gtest.h>
#include <zodorodu_host.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "charts/PieChart.h"
#include "graph3d/SGraph3D.h"

namespace {

struct Sink {
  std::vector<std::string> texts;
  static void Collect(const char* text, void* self) { static_cast<Sink*>(self)->texts.emplace_back(text); }
  std::size_t Count(const std::string& part) const {
    std::size_t n = 0;
    for (const std::string& t : texts) n += t.find(part) != std::string::npos;
    return n;
  }
};

struct Case {
  const char* name;
  std::function<std::unique_ptr<RBaseEnt>()> make;
  std::function<BOOL(RBaseEnt&)> run;
  const char* what;
};

}  // namespace

TEST(NotBuilt, ReinitializationsOfPieAndSurfaceAnswerFalseAndSayItOnce) {
  const Case cases[] = {
      {"pie Reinitialize", [] { return std::make_unique<PieChart>(); },
       [](RBaseEnt& o) { return o.Reinitialize(); }, "PieChart::Reinitialize"},
      {"pie ReinitializeCustoms", [] { return std::make_unique<PieChart>(); },
       [](RBaseEnt& o) { return o.ReinitializeCustoms(); }, "PieChart::ReinitializeCustoms"},
      {"surface Reinitialize", [] { return std::make_unique<SGraph3D>(); },
       [](RBaseEnt& o) { return o.Reinitialize(); }, "SGraph3D::Reinitialize"},
      {"surface ReinitializeCustoms", [] { return std::make_unique<SGraph3D>(); },
       [](RBaseEnt& o) { return o.ReinitializeCustoms(); }, "SGraph3D::ReinitializeCustoms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sink sink;
    HostSetDebugCallback(&Sink::Collect, &sink);
    std::unique_ptr<RBaseEnt> o = c.make();
    ASSERT_TRUE(o->InitDefaults());
    o->m_nPoints = 0;  // the base part still runs: it brings the counts back to 1
    EXPECT_FALSE(c.run(*o));
    EXPECT_FALSE(c.run(*o));
    HostSetDebugCallback(nullptr, nullptr);
    EXPECT_EQ(sink.Count(std::string("not built yet: ") + c.what), 1u);
    if (std::string(c.what).find("Customs") == std::string::npos) EXPECT_EQ(o->m_nPoints, 1);
  }
}
