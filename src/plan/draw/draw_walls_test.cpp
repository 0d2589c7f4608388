#include "plan/draw/draw_walls.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;

constexpr std::int64_t draw_walls_most = std::numeric_limits<std::int64_t>::max();

TEST(WallBand, WallThicknessOrThreePageUnitsWhenThin) {
  const struct {
    std::int64_t thickness, num, den;
    bool thin;
    std::int64_t band;
  } cases[] = {
      {96, 1, 4, true, 12},
      {96, 1, 4, false, 96},
      {8, 1, 4, true, 8},
      {96, 0, -3, true, 3},  // a scale below 1 reads as 1
      {96, 3, 4, true, 4},   // ceil(12 / 3)
      {96, 1, draw_walls_most, true, 96},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plan::draw::wall_band(c.thickness, c.num, c.den, c.thin), c.band)
        << c.thickness << " at " << c.num << "/" << c.den;
}

TEST(Outward, UnitNormalsOutOfTheRingEitherWayRound) {
  const struct {
    const char* what;
    std::vector<View> ring;
    std::vector<View> normals;
  } cases[] = {
      {"clockwise on the plan",
       {{0, 0}, {10, 0}, {10, 5}, {0, 5}},
       {{0, -65536}, {65536, 0}, {0, 65536}, {-65536, 0}}},
      {"the other way round",
       {{0, 0}, {0, 5}, {10, 5}, {10, 0}},
       {{-65536, 0}, {0, 65536}, {65536, 0}, {0, -65536}}},
      // A short diagonal's root rounds down: its normal is longer than one unit.
      {"short diagonal", {{0, 0}, {1, 1}, {0, 1}}, {{65536, -65536}, {0, 65536}, {-65536, 0}}},
      {"3-4-5", {{0, 0}, {4, 3}, {0, 3}}, {{39321, -52428}, {0, 65536}, {-65536, 0}}},
      {"a repeated point",
       {{0, 0}, {0, 0}, {4, 0}, {4, 4}},
       {{0, 0}, {0, -65536}, {65536, 0}, {-52428, 52428}}},
      {"no points", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(plan::draw::outward(c.ring), c.normals);
  }
}

}  // namespace

namespace {

using plan::draw::Item;
using plan::draw::Stroke;

plan::Plan draw_walls_plan_of(std::vector<plan::RoomShape> rooms, std::int64_t wall = 96) {
  plan::Plan plan;
  plan.wall = units::Length{wall};
  plan.groups.emplace_back();
  plan.groups.back().rooms = std::move(rooms);
  return plan;
}

std::vector<Item> draw_walls_walls_of(const plan::Plan& plan, std::int64_t num, std::int64_t den,
                                      bool thin = false) {
  std::vector<Item> items;
  plan::draw::walls(plan, num, den, thin, std::nullopt, items);
  return items;
}

std::vector<std::pair<View, View>> lines(const std::vector<Item>& items, Stroke stroke) {
  std::vector<std::pair<View, View>> out;
  for (const Item& item : items)
    if (const auto* l = item.as<Item::Line>(); l != nullptr && l->stroke == stroke)
      out.emplace_back(l->a, l->b);
  return out;
}

std::size_t fills(const std::vector<Item>& items) {
  std::size_t n = 0;
  for (const Item& item : items) n += item.as<Item::Fill>() != nullptr;
  return n;
}

// A door on the top wall of a room, from x = x0 to x1, placed by the user.
plan::OpeningShape door_on_top(std::int64_t x0, std::int64_t x1, std::int64_t right) {
  plan::OpeningShape o;
  o.wall_start = {0, 0};
  o.wall_end = {right, 0};
  o.ends = std::pair(View{x0, 0}, View{x1, 0});
  o.from_corner = units::Length{x0};
  o.inward = {0, 1024};
  return o;
}

TEST(Walls, LoneRoomOuterLinesMeetAtTheMitrePoints) {
  const auto items =
      draw_walls_walls_of(draw_walls_plan_of({plan::testing::rect("A", 0, 0, 960, 768)}), 1, 16);
  const std::vector<std::pair<View, View>> inner{
      {{0, 0}, {960, 0}}, {{960, 0}, {960, 768}}, {{960, 768}, {0, 768}}, {{0, 768}, {0, 0}}};
  const std::vector<std::pair<View, View>> outer{{{-96, -96}, {1056, -96}},
                                                 {{1056, -96}, {1056, 864}},
                                                 {{1056, 864}, {-96, 864}},
                                                 {{-96, 864}, {-96, -96}}};
  EXPECT_EQ(lines(items, Stroke::WallThin), inner);
  EXPECT_EQ(lines(items, Stroke::Wall), outer);  // no end lines: every piece is corner to corner
  EXPECT_FALSE(lines(items, Stroke::Hatch).empty());
  EXPECT_EQ(fills(items), 0u);
}

TEST(Walls, HatchOuterLinesOrInnerLinesOnlyByThePageSizeOfTheWall) {
  const struct {
    const char* what;
    std::int64_t den;
    bool thin;
    std::size_t outer, fills;
    bool hatch;
  } cases[] = {
      {"at least 3 page units: hatched", 16, false, 4, 0, true},
      {"1.5 to 3 page units: no hatch", 40, false, 4, 0, false},
      {"under 1.5 page units: inner lines alone", 200, false, 0, 0, false},
      {"thin on a sheet: filled bands", 16, true, 4, 4, false},
  };
  const plan::Plan plan = draw_walls_plan_of({plan::testing::rect("A", 0, 0, 960, 768)});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto items = draw_walls_walls_of(plan, 1, c.den, c.thin);
    EXPECT_EQ(lines(items, Stroke::WallThin).size(), 4u);
    EXPECT_EQ(lines(items, Stroke::Wall).size(), c.outer);
    EXPECT_EQ(fills(items), c.fills);
    EXPECT_EQ(!lines(items, Stroke::Hatch).empty(), c.hatch);
  }
}

TEST(Walls, DoorCutsItsWallAndTheWallOfTheRoomBehind) {
  plan::RoomShape a = plan::testing::rect("A", 0, 0, 960, 768);
  a.openings.push_back(door_on_top(320, 640, 960));
  // B lies one wall thickness above A.
  const plan::Plan plan = draw_walls_plan_of({a, plan::testing::rect("B", 0, -864, 960, -96)});
  const auto items = draw_walls_walls_of(plan, 1, 40);
  const auto inner = lines(items, Stroke::WallThin);
  auto has = [&](View p, View q) {
    return std::find(inner.begin(), inner.end(), std::pair(p, q)) != inner.end();
  };
  EXPECT_TRUE(has({0, 0}, {320, 0}));
  EXPECT_TRUE(has({640, 0}, {960, 0}));
  EXPECT_FALSE(has({0, 0}, {960, 0}));
  EXPECT_TRUE(has({960, -96}, {640, -96}));  // B's bottom wall, run the other way
  EXPECT_TRUE(has({320, -96}, {0, -96}));
  // At the door the outer line stops a band out and an end line closes it; corners keep the
  // mitre point.
  const auto outer = lines(items, Stroke::Wall);
  const std::pair<View, View> first{{-96, -96}, {320, -96}}, end{{320, 0}, {320, -96}};
  EXPECT_NE(std::find(outer.begin(), outer.end(), first), outer.end());
  EXPECT_NE(std::find(outer.begin(), outer.end(), end), outer.end());
}

TEST(Walls, NoWallWhereRoomsTouchOrADoorwayFloorLiesAgainstIt) {
  plan::RoomShape a = plan::testing::rect("A", 0, 0, 960, 768);
  a.connectors.push_back({{320, -96}, {640, -96}, {640, 0}, {320, 0}});
  const plan::Plan plan = draw_walls_plan_of({a, plan::testing::rect("B", 960, 0, 1920, 768)});
  const auto inner = lines(draw_walls_walls_of(plan, 1, 40), Stroke::WallThin);
  for (const auto& [p, q] : inner) {
    EXPECT_FALSE(p.x == 960 && q.x == 960) << "shared wall drawn";
    EXPECT_FALSE(p.y == 0 && q.y == 0 && std::max(p.x, q.x) > 320 && std::min(p.x, q.x) < 640)
        << "wall drawn under the doorway floor";
  }
  EXPECT_EQ(inner.size(), 2u + 2u + 3u);  // A's top in two, its bottom and left; B's three
}

TEST(Walls, HoleBandLiesInsideTheHoleAndSharpCornersTakeNoMitre) {
  plan::RoomShape a = plan::testing::rect("A", 0, 0, 1920, 1920);
  a.holes.push_back({{768, 768}, {1152, 768}, {1152, 1152}, {768, 1152}});
  const auto outer = lines(draw_walls_walls_of(draw_walls_plan_of({a}), 1, 40), Stroke::Wall);
  const std::pair<View, View> hole_top{{864, 864}, {1056, 864}};
  EXPECT_NE(std::find(outer.begin(), outer.end(), hole_top), outer.end());

  // A spike: at its tip the normals turn almost back on themselves.
  const plan::Plan spike = draw_walls_plan_of({plan::RoomShape{}});
  plan::Plan p = spike;
  p.groups[0].rooms[0].outline = {{0, 0}, {3840, 96}, {0, 192}};
  const auto spike_outer = lines(draw_walls_walls_of(p, 1, 40), Stroke::Wall);
  ASSERT_FALSE(spike_outer.empty());
  // The tip's outer point lies straight out along the second edge's normal, band away.
  const View tip = spike_outer[0].second;
  EXPECT_EQ(tip, (View{3842, 191}));
}

}  // namespace

namespace {

TEST(Walls, KeptWallsAreTheWallsDrawnAfreshAtEveryScale) {
  // One keeper for a room with a door and for two rooms facing each other across a wall, asked
  // in turn at scales whose looks repeat (so that it answers from what it kept) and at scales
  // whose looks differ: hatched, bare, thin, thin and merged.
  plan::RoomShape a = plan::testing::rect("A", 0, 0, 960, 768);
  a.openings.push_back(door_on_top(320, 640, 960));
  const plan::Plan door = draw_walls_plan_of({a});
  const plan::Plan facing = draw_walls_plan_of(
      {plan::testing::rect("A", 0, 0, 960, 768), plan::testing::rect("B", 0, -864, 960, -96)});
  struct Ask {
    const plan::Plan* plan;
    std::int64_t den;
    bool thin;
    std::optional<std::int64_t> thin_band;
  };
  const Ask asks[] = {
      {&door, 200, false, std::nullopt},   {&door, 400, false, std::nullopt},
      {&facing, 400, false, std::nullopt}, {&door, 16, false, std::nullopt},
      {&door, 17, false, std::nullopt},    {&facing, 8, true, 10000},
      {&facing, 16, true, 10000},          {&door, 16, true, 10000},
      {&door, 100, true, std::nullopt},    {&door, 200, true, std::nullopt},
      {&facing, 16, false, std::nullopt},
  };
  plan::draw::WallsDrawn kept;
  for (const Ask& ask : asks) {
    SCOPED_TRACE(testing::Message() << "1/" << ask.den << (ask.thin ? " thin" : "")
                                    << (ask.plan == &door ? " door" : " facing"));
    const std::vector<Item> before{Item::Line{{1, 2}, {3, 4}, Stroke::Grid}};
    std::vector<Item> want = before;
    plan::draw::walls(*ask.plan, 1, ask.den, ask.thin, ask.thin_band, want);
    std::vector<Item> got = before;
    kept.add(*ask.plan, 1, ask.den, ask.thin, ask.thin_band, got);
    EXPECT_EQ(got, want);
  }
  // The looks that repeat above, and two that don't.
  const auto look = [&](std::int64_t den, bool thin, std::optional<std::int64_t> band) {
    return plan::draw::wall_look(door, 1, den, thin, band);
  };
  EXPECT_EQ(look(200, false, std::nullopt), look(400, false, std::nullopt));
  EXPECT_EQ(look(8, true, 10000), look(16, true, 10000));
  EXPECT_TRUE(look(8, true, 10000).shown);
  EXPECT_EQ(look(100, true, std::nullopt), look(200, true, std::nullopt));
  EXPECT_NE(look(16, false, std::nullopt), look(17, false, std::nullopt));  // the hatch's step
  EXPECT_NE(look(16, true, std::nullopt), look(17, true, std::nullopt));    // the band
}

TEST(Walls, ThinBandWidthFromTheSetupInHundredthsOfAPageUnit) {
  const plan::Plan plan = draw_walls_plan_of({plan::testing::rect("A", 0, 0, 960, 768)});
  const struct {
    std::optional<std::int64_t> thin_band;
    std::int64_t band;
  } cases[] = {
      {std::nullopt, 24},  // 3 page units at 1/8
      {150, 12},           // ceil(1.5 x 8)
      {10000, 96},         // never wider than the wall
      {-5, 0},             // below 0 counts as 0: too thin to show
  };
  for (const auto& c : cases) {
    std::vector<Item> items;
    plan::draw::walls(plan, 1, 8, true, c.thin_band, items);
    const auto outer = lines(items, Stroke::Wall);
    if (c.band == 0) {
      EXPECT_TRUE(outer.empty());
      continue;
    }
    ASSERT_FALSE(outer.empty());
    EXPECT_EQ(outer[0], (std::pair(View{-c.band, -c.band}, View{960 + c.band, -c.band}))) << c.band;
  }
}

}  // namespace
