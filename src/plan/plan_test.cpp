/*
 * Checks the plan's comparison rules and its lookups by id on small values built by hand, with no
 * job behind them. Two tests run tables of cases and print the case that failed; the third changes
 * one nested field at a time in a copy of a plan.
 */
#include "plan/plan.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

namespace {

using Tag = plan::GroupKind::Tag;

TEST(GroupKind, TheTurnCountsOnlyWhenBothArePlaced) {
  const struct {
    plan::GroupKind a;
    plan::GroupKind b;
    bool equal;
  } cases[] = {
      {{Tag::Free, 0}, {Tag::Free, 3}, true},     {{Tag::Drawn, 1}, {Tag::Drawn, 0}, true},
      {{Tag::Placed, 1}, {Tag::Placed, 1}, true}, {{Tag::Placed, 1}, {Tag::Placed, 2}, false},
      {{Tag::Placed, 0}, {Tag::Frame, 0}, false}, {{Tag::Merged, 0}, {Tag::PlacedFlight, 0}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal)
        << int(c.a.tag) << "/" << int(c.a.turn) << " vs " << int(c.b.tag) << "/" << int(c.b.turn);
  }
}

plan::HardRoom hard(std::string id, std::size_t product) {
  plan::HardRoom room;
  room.id = std::move(id);
  room.product = product;
  return room;
}

TEST(PlanLookups, FirstMatchByteForByteAndNothingForAnUnknownId) {
  plan::Plan p;
  p.carpet = false;  // carpeted does not look at it
  p.no_carpet = {"Bath", "S1"};
  // Den is listed twice with different products, so a lookup that took the last match would answer
  // 5 here instead of 2.
  p.other_products = {{"Den", 2}, {"S1", 1}, {"Den", 5}};
  p.hard = {hard("Den", 2), hard("Hall", 1), hard("Den", 7)};
  const struct {
    const char* id;
    bool carpeted;
    std::optional<std::size_t> other_product;
    std::optional<std::size_t> hard_product;
  } cases[] = {
      {"Den", true, 2, 2},
      {"S1", false, 1, std::nullopt},
      {"Bath", false, std::nullopt, std::nullopt},
      {"Hall", true, std::nullopt, 1},
      {"den", true, std::nullopt, std::nullopt},
      {"Nowhere", true, std::nullopt, std::nullopt},
      {"", true, std::nullopt, std::nullopt},
  };
  // The id "den" differs from Den in case alone and must find nothing.
  for (const auto& c : cases) {
    EXPECT_EQ(p.carpeted(c.id), c.carpeted) << c.id;
    EXPECT_EQ(p.other_product(c.id), c.other_product) << c.id;
    const plan::HardRoom* found = p.hard_of(c.id);
    // Comparing products tells the first Den entry (2) from the second (7), and a null pointer
    // turns into nullopt.
    EXPECT_EQ(found ? std::optional(found->product) : std::nullopt, c.hard_product) << c.id;
  }
}

TEST(PlanEquality, ACopyIsEqualAndAChangeInsideAGroupIsNot) {
  plan::Plan p;
  plan::Group g;
  // The tag has to be Placed: with another tag the later change of turn from 1 to 2 would leave
  // the groups equal.
  g.kind = {Tag::Placed, 1};
  g.marks.push_back(plan::RunMark{});
  g.rooms.push_back(plan::RoomShape{});
  p.groups.push_back(g);
  p.neighbours.push_back(plan::RoomShape{});
  plan::Plan copy = p;
  EXPECT_EQ(copy, p);
  copy.groups[0].marks[0].hidden = true;
  EXPECT_NE(copy, p);
  // Starting again from p keeps the previous change from causing the next inequality.
  copy = p;
  copy.groups[0].kind.turn = 2;
  EXPECT_NE(copy, p);
  copy = p;
  copy.neighbours[0].locked = true;
  EXPECT_NE(copy, p);
}

}  // namespace
