// Shared by the object and property tests: objects made and destroyed per test, and the
// debug texts the library sends meanwhile.
#pragma once

#include <gtest/gtest.h>
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <string>
#include <vector>

class PropsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HostSetDebugCallback(&PropsTest::Collect, this);
    ZUnsetDebug(1);
  }
  void TearDown() override {
    for (int32_t h : made_) ZUdestroy(h);
    ZUnsetDebug(0);
    HostSetDebugCallback(nullptr, nullptr);
  }

  // A windowless object of a type, destroyed after the test.
  int32_t Make(int32_t type) {
    const RECT r{0, 0, 400, 400};
    const int32_t h = ZUcreate(type, 0, &r, 0, 10001);
    EXPECT_NE(h, 0) << "type " << type;
    if (h) made_.push_back(h);
    return h;
  }

  // The debug texts sent since the last call, and forgets them.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    out.swap(texts_);
    return out;
  }
  // True when exactly one text was sent since the last call and it is the message of id.
  bool SentOnly(const char* text) {
    const auto sent = Sent();
    return sent.size() == 1 && sent[0] == std::string(text) + "\n";
  }
  bool SentNothing() { return Sent().empty(); }

  std::vector<int32_t> made_;

 private:
  static void Collect(const char* text, void* self) {
    // Notices of paths other modules have not built yet are no message of the call.
    if (std::string(text).find("not built yet:") != std::string::npos) return;
    static_cast<PropsTest*>(self)->texts_.emplace_back(text);
  }
  // The debug switch is library-wide; any registered object reaches it.
  static void ZUnsetDebug(int32_t on) {
    const RECT r{0, 0, 10, 10};
    const int32_t h = ZUcreate(ZUOT_GRAPH, 0, &r, 0, 1);
    if (h) {
      ZUnset(h, ZUP_nDEBUGOUTPUT, on);
      ZUdestroy(h);
    }
  }
  std::vector<std::string> texts_;
};

inline constexpr int32_t kObjectTypes[] = {ZUOT_GRAPH, ZUOT_PIECHART, ZUOT_SGRAPH, ZUOT_PGRAPH,
                                        ZUOT_SGRAPH3D};

inline constexpr const char* kInvalidHandle = "ZODORODU.DLL Invalid object handle.";
inline constexpr const char* kUnknownProperty = "ZODORODU.DLL Property Id is not recognized.";
inline constexpr const char* kNullSource = "ZODORODU.DLL Null pointer pointing to data location.";
inline constexpr const char* kNullDestination =
    "ZODORODU.DLL Null pointer pointing to destination data location.";
inline constexpr const char* kCreateArgs = "ZODORODU.DLL Invalid arguments passed to ZUcreate.";
inline constexpr const char* kCreateType = "ZODORODU.DLL Invalid Object Id passed to ZUcreate.";
