#include "plan/stairs.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(FlightCutText, WidthByTheCutRoundedUpToTheRepeatOrTheCutStep) {
  const struct {
    std::int64_t length;
    std::int64_t cut_step;
    std::int64_t repeat;
    const char* text;
  } cases[] = {
      {4376, 48, 0, "3'0 x 23'0"},    // 22'9 1/2 up to a 3" step
      {4376, 48, 384, "3'0 x 24'0"},  // up to a 2'0 repeat instead
      {-40, 48, 384, "3'0 x 0'0"},    // a negative cut counts as none with a repeat
      {-40, 48, 0, "3'0 x 0'0"},      // up toward zero by the cut step
      {4376, 1, 0, "3'0 x 22'10"},    // a step under 2 counts as 1
      {4376, 0, 0, "3'0 x 22'10"},
  };
  for (const auto& c : cases) {
    plan::stairs::FlightShape shape;
    shape.solved.width = units::Length{580};  // 3'0 1/4
    shape.solved.length = units::Length{c.length};
    shape.cut_step = units::Length{c.cut_step};
    shape.repeat = units::Length{c.repeat};
    EXPECT_EQ(shape.cut_text(), c.text) << c.length << " " << c.cut_step << " " << c.repeat;
  }
}

}  // namespace
