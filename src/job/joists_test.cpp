/*
 * Checks the angle rule, the axis mapping built on it and the exact wording built on both.
 * Expected strings are spelled out in full, so a change to any tested phrase has to be made here
 * too. Angles sit on both sides of the 45 degree limit, where the axes swap.
 */
#include "job/joists.hpp"

#include <gtest/gtest.h>

namespace job::joists {
namespace {

TEST(DetailsJoists, NearUp) {
  // The limit itself counts as near: 135 is 45 short of 180, and -135 wraps to 45.
  for (int d : {0, 45, 135, -45, -135, 180, 360, -180}) EXPECT_TRUE(near_up(d)) << d;
  // One degree past the limit: 134 is 46 away from 180, and -134 wraps to 46.
  for (int d : {46, 90, -134, -90, 134, 270}) EXPECT_FALSE(near_up(d)) << d;
}

TEST(DetailsJoists, CompassAndAxisAreInverse) {
  // Covers a full turn in whole degrees, so both settings of the swap bit are met.
  for (int north = -179; north <= 180; ++north) {
    for (Axis a : {Axis::x, Axis::y}) EXPECT_EQ(axis_of(compass_of(a, north), north), a);
  }
  // Fixed directions are needed as well, since the round trip would still pass if both functions
  // were reversed together.
  EXPECT_EQ(compass_of(Axis::x, 0), Compass::EastWest);
  EXPECT_EQ(compass_of(Axis::y, 0), Compass::NorthSouth);
  EXPECT_EQ(compass_of(Axis::x, 90), Compass::NorthSouth);
  EXPECT_EQ(axis_of(Compass::NorthSouth, 0), Axis::y);
}

TEST(DetailsJoists, AxisWords) {
  EXPECT_EQ(axis_words(Axis::x, std::nullopt), "across the plan");
  EXPECT_EQ(axis_words(Axis::y, std::nullopt), "up-down on the plan");
  for (int d : {0, 45, 135}) {
    // The cast is there because braces reject a narrowing conversion from a non-constant int.
    EXPECT_EQ(axis_words(Axis::x, North{static_cast<std::int16_t>(d)}), "east-west");
    EXPECT_EQ(axis_words(Axis::y, North{static_cast<std::int16_t>(d)}), "north-south");
  }
  for (int d : {46, 90, -90}) {
    EXPECT_EQ(axis_words(Axis::x, North{static_cast<std::int16_t>(d)}), "north-south");
    EXPECT_EQ(axis_words(Axis::y, North{static_cast<std::int16_t>(d)}), "east-west");
  }
}

TEST(DetailsJoists, Line) {
  const North up{0};
  const North right{90};
  // Joists on y put planks laid across on x, and at north 0 x reads east-west.
  EXPECT_EQ(joists_line(Joists::y, Planks::across, up), "joists north-south, planks east-west");
  EXPECT_EQ(joists_line(Joists::x, Planks::along, std::nullopt),
            "joists across the plan, planks across the plan - Planks along the joists");
  // At north 90 the axes swap, so x reads north-south; planks along share the joists' axis, hence
  // the repeated words.
  EXPECT_EQ(joists_line(Joists::x, Planks::along, right),
            "joists north-south, planks north-south - Planks along the joists");
  EXPECT_EQ(joists_line(Joists::y, Planks::across, std::nullopt),
            "joists up-down on the plan, planks across the plan");
  // An explicit unknown and an empty optional must give the same text, and the north passed in
  // must not show up in it.
  for (std::optional<Joists> j :
       {std::optional<Joists>(Joists::unknown), std::optional<Joists>()}) {
    EXPECT_EQ(joists_line(j, Planks::across, up), "joists NOT MEASURED, planks across the joists");
    EXPECT_EQ(joists_line(j, Planks::along, up), "joists NOT MEASURED - Planks along the joists");
  }
}

TEST(DetailsJoists, Question) {
  EXPECT_EQ(joists_question("Dining", Install::nail_down),
            "Dining: which way do the joists run? Nail-down hardwood goes across them.");
  EXPECT_EQ(joists_question("Hall", Install::staple_down),
            "Hall: which way do the joists run? Staple-down hardwood goes across them.");
  EXPECT_EQ(joists_question("Hall", Install::floating),
            "Hall: which way do the joists run? Floating hardwood goes across them.");
  EXPECT_EQ(joists_question("Hall", Install::glue_down),
            "Hall: which way do the joists run? Glue-down hardwood goes across them.");
}

TEST(DetailsJoists, InstallWords) {
  const std::pair<Install, std::string_view> cases[] = {{Install::floating, "Floating"},
                                                        {Install::nail_down, "Nail-down"},
                                                        {Install::staple_down, "Staple-down"},
                                                        {Install::glue_down, "Glue-down"}};
  for (const auto& [install, word] : cases) EXPECT_EQ(words(install), word);
}

}  // namespace
}  // namespace job::joists
