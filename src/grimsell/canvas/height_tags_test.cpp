// Height tags: which doors get one and in what order, the ring of fallback offsets, the two tests
// the search stands on, and the grades the search gives on small screen fixtures (a 200-point
// room with a door on its left wall, a room too small for any tag, a screen full of words).
#include "grimsell/canvas/height_tags.hpp"

#include "job/job.hpp"
#include "job/product.hpp"
#include "plan/plan.hpp"
#include "plan/test_util.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace grimsell {
namespace {

using ui::Vec;

// A square room 200 points across with a door 40 points wide on its left wall, facing in.
HeightTag height_tags_square() {
  HeightTag tag;
  tag.outline = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
  tag.at = {0, 100};
  tag.ends = {{0, 80}, {0, 120}};
  tag.toward = {1, 0};
  return tag;
}

TEST(HeightRing, ShortestFirstInTheOrderMadeAndBuiltOnce) {
  const std::vector<Vec>& ring = height_ring();
  EXPECT_EQ(&ring, &height_ring());
  ASSERT_GE(ring.size(), 5u);
  EXPECT_EQ(ring[0], (Vec{0, 0}));
  // The four at 6 points: i runs outer, j inner.
  EXPECT_EQ(ring[1], (Vec{-6, 0}));
  EXPECT_EQ(ring[2], (Vec{0, -6}));
  EXPECT_EQ(ring[3], (Vec{0, 6}));
  EXPECT_EQ(ring[4], (Vec{6, 0}));
  std::size_t count = 0;
  int longest = 0;
  for (int i = -26; i <= 26; ++i)
    for (int j = -26; j <= 26; ++j)
      if (36 * (i * i + j * j) <= 160 * 160) {
        ++count;
        longest = std::max(longest, 36 * (i * i + j * j));
      }
  EXPECT_EQ(ring.size(), count);
  for (std::size_t k = 1; k < ring.size(); ++k) {
    const float a = ring[k - 1].x * ring[k - 1].x + ring[k - 1].y * ring[k - 1].y;
    const float b = ring[k].x * ring[k].x + ring[k].y * ring[k].y;
    ASSERT_LE(a, b) << k;
    if (a == b) {
      ASSERT_TRUE(ring[k - 1].x < ring[k].x || ring[k - 1].y < ring[k].y) << k;
    }
  }
  EXPECT_EQ(ring.back().x * ring.back().x + ring.back().y * ring.back().y,
            static_cast<float>(longest));
}

TEST(ReadsAsItsOwn, NoOtherAnchorWithinSixPointsOfAsNear) {
  const ScreenBox box{10, 10, 30, 20};
  const Vec anchor{0, 15};  // 10 points from the box
  const struct {
    const char* name;
    std::vector<Vec> others;
    bool own;
  } cases[] = {
      {"no other anchors", {}, true},
      {"one within 4 points of its own counts as its own", {{2, 15}}, true},
      {"one 20 points off", {{50, 15}}, true},
      {"one exactly 6 points further", {{46, 15}}, true},
      {"one 5 points further", {{45, 15}}, false},
      {"one inside the box", {{20, 15}}, false},
  };
  for (const auto& c : cases) {
    std::vector<Vec> anchors = c.others;
    anchors.push_back(anchor);
    EXPECT_EQ(reads_as_its_own(box, anchors, anchor), c.own) << c.name;
  }
}

TEST(HeightLeaderEnds, OnlyWhenAwayFromTheDoorOrPastItsEnds) {
  const HeightTag tag = height_tags_square();
  const std::vector<Vec> alone{tag.at};
  using Line = std::optional<std::pair<Vec, Vec>>;
  const struct {
    const char* name;
    ScreenBox box;
    std::vector<Vec> anchors;
    Line leader;
  } cases[] = {
      {"beside the door's span", {8, 92, 48, 108}, alone, {}},
      {"more than 22 points off", {8, 130, 48, 146}, alone, Line{{{8, 130}, {0, 100}}}},
      {"near but past the door's end", {2, 121, 42, 137}, alone, Line{{{2, 121}, {0, 100}}}},
      {"beside it but nearer another door",
       {8, 92, 48, 108},
       {tag.at, {50, 100}},
       Line{{{8, 100}, {0, 100}}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(height_leader_ends(c.box, tag, c.anchors), c.leader) << c.name;
  HeightTag point = tag;
  point.ends = {{0, 100}, {0, 100.5f}};
  EXPECT_EQ(height_leader_ends({2, 121, 42, 137}, point, alone), Line{}) << "a door under a point";
}

void height_tags_near(const ScreenBox& got, const ScreenBox& want, const char* name) {
  EXPECT_NEAR(got.min_x, want.min_x, 1e-3) << name;
  EXPECT_NEAR(got.min_y, want.min_y, 1e-3) << name;
  EXPECT_NEAR(got.max_x, want.max_x, 1e-3) << name;
  EXPECT_NEAR(got.max_y, want.max_y, 1e-3) << name;
}

TEST(TagSearch, GradesOnSmallFixtures) {
  const HeightTag square = height_tags_square();
  HeightTag tiny = square;
  tiny.outline = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
  tiny.at = {0, 10};
  tiny.ends = {{0, 5}, {0, 15}};
  const std::vector<ScreenBox> none;
  const struct {
    const char* name;
    const HeightTag& tag;
    bool outside;
    std::vector<ScreenBox> obstacles;
    TagPlace want;
  } cases[] = {
      {"the first spot in a clear room", square, false, none, {{8, 92, 48, 108}, 0, true}},
      // Straight ahead and 0.7 across either way come within 3 points of the word; 1.4 across
      // (22.4 points down) is clear.
      {"a word over the first spots",
       square,
       false,
       {{10, 90, 50, 110}},
       {{8, 114.4f, 48, 130.4f}, 0, true}},
      // Nothing fits inside; the nearest ring spot off the walls is 18 points right.
      {"a level door's tag outside a tiny room", tiny, true, none, {{26, 2, 66, 18}, 2, false}},
      {"a step's tag may not go outside", tiny, false, none, {{8, 2, 48, 18}, 4, false}},
      {"words everywhere", square, true, {{-1000, -1000, 1000, 1000}}, {{8, 92, 48, 108}, 6, true}},
  };
  for (const auto& c : cases) {
    const std::vector<Vec> anchors{c.tag.at};
    const TagPlace got = tag_search(c.tag, c.outside, c.obstacles, anchors, 40, 16);
    EXPECT_EQ(got.grade, c.want.grade) << c.name;
    EXPECT_EQ(got.inside, c.want.inside) << c.name;
    height_tags_near(got.box, c.want.box, c.name);
  }
}

TEST(TagSearch, ReadsAsItsOwnDoorsBesideAnother) {
  // A second door's middle 60 points in, straight ahead: every first-pass spot is nearly as near
  // it; the ring's first spot that reads as its own is 6 points nearer the wall.
  const HeightTag square = height_tags_square();
  const std::vector<Vec> anchors{square.at, {60, 100}};
  const TagPlace got = tag_search(square, false, {}, anchors, 40, 16);
  EXPECT_EQ(got, (TagPlace{{2, 92, 42, 108}, 0, true}));
  EXPECT_TRUE(reads_as_its_own(got.box, anchors, square.at));
}

// Kitchen (A, oak) has a door to Den (C, oak) and one to Hall (B, a thinner floor), a door with
// no heights noted and a doorwall; Hall has a door back; the stairs' door never counts.
TEST(HeightTags, StepsFirstThenLevelDoorsInPlanOrder) {
  job::Job job;
  job.layout = job::Layout{};
  const auto boxed = [](std::string name, std::string_view thick) {
    job::Product p;
    p.name = std::move(name);
    p.kind = job::ProductKind::boxed;
    p.thickness = *job::Thick::parse(thick);
    p.underlayment = job::heights::Underlayment::none();
    return p;
  };
  job.layout->products = {boxed("Oak", "3/4"), boxed("Thin", "1/4")};
  for (const char* id : {"A", "C", "S"}) job.layout->rooms.push_back(job::RoomLayout::make(id));
  job::RoomLayout hall = job::RoomLayout::make("B");
  hall.product = "Thin";
  job.layout->rooms.push_back(hall);

  const auto door = [](std::string to, std::int64_t y, bool heights) {
    plan::OpeningShape o;
    o.door = plan::OpeningRef{};
    o.ends = std::pair<plan::View, plan::View>{{0, y}, {0, y + 32}};
    o.leads_to = std::move(to);
    if (heights) o.heights = job::heights::Heights{};
    return o;
  };
  plan::RoomShape a = plan::testing::rect("A", 0, 0, 192, 192);
  a.name = "Kitchen";
  a.openings = {door("C", 0, true), door("B", 40, true), door("B", 80, false),
                door("B", 120, true)};
  a.openings[3].kind = job::DoorKind::doorwall;
  plan::RoomShape b = plan::testing::rect("B", 192, 0, 384, 192);
  b.name = "Hall";
  b.openings = {door("A", 0, true)};
  plan::RoomShape c = plan::testing::rect("C", 0, 192, 192, 384);
  c.name = "Den";
  plan::RoomShape s = plan::testing::rect("S", 384, 0, 576, 192);
  s.flight = plan::stairs::FlightShape{};
  s.openings = {door("A", 0, true)};
  const plan::Plan plan = plan::testing::one_group({a, b, c, s});

  const std::vector<HeightEntry> want{
      {{0, 0}, 1, "1/2\" higher", false},
      {{0, 1}, 0, "1/2\" lower", false},
      {{0, 0}, 0, "Level", true},
  };
  EXPECT_EQ(height_tags(plan, job, job::settings::ThicknessUnit::inches), want);
}

}  // namespace
}  // namespace grimsell
