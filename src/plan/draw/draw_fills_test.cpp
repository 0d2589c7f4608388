/*
 * Checks the floor rings, the floor colours and the plank and grid patterns against coordinates
 * worked out by hand. Most pattern cases call `rows` directly on a small ring, where each line and
 * joint can be counted; the `planks` cases then cover what it adds, namely the choice of pitch
 * from the scale, the width limit and the order of the grid's two families. Lines are compared as
 * pairs of end points, so their order and direction count as well as their place.
 */
#include "plan/draw/draw_fills.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "plan/draw/draw_golden_util.hpp"
#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
using plan::draw::Ink;
using plan::draw::Item;
using plan::draw::Stroke;
using Segment = std::pair<View, View>;

// A wrong item is reported without ending the test, so the null check is still needed before the
// line is read.
std::vector<Segment> plank_lines(const std::vector<Item>& items) {
  std::vector<Segment> out;
  for (const Item& item : items) {
    const auto* l = item.as<Item::Line>();
    EXPECT_TRUE(l != nullptr && l->stroke == Stroke::Plank);
    if (l != nullptr) out.emplace_back(l->a, l->b);
  }
  return out;
}

std::vector<Segment> rows_of(std::vector<View> ring, bool across, std::int64_t pitch, bool joints) {
  std::vector<Item> items;
  plan::draw::rows(ring, across, pitch, joints, items);
  return plank_lines(items);
}

// Corners run around the box without repeating the first, since `rows` joins the last point back
// to it.
std::vector<View> draw_fills_box(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                 std::int64_t y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(FillRings, OutlineOrHoleFreePiecesThenClosetsThenDoorwayFloors) {
  plan::RoomShape room = plan::testing::rect("A", 0, 0, 960, 768);
  room.closets.push_back(draw_fills_box(960, 0, 1152, 192));
  room.connectors.push_back(draw_fills_box(320, -96, 640, 0));
  EXPECT_EQ(plan::draw::fill_rings(room),
            (std::vector<std::vector<View>>{room.outline, room.closets[0], room.connectors[0]}));

  room.holes.push_back(draw_fills_box(384, 384, 576, 576));
  const auto rings = plan::draw::fill_rings(room);
  // Strips cut at the hole's x values; the middle one gives a piece each side of the hole.
  ASSERT_EQ(rings.size(), 4u + 2u);
  // `shoelace` gives twice the signed area, hence the factor 2 in the expected sum. Taking each
  // piece's magnitude keeps the check free of the way round the pieces run, and pieces that
  // overlapped or left a gap would change the total.
  __int128 area = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    geom::Ring r;
    for (View p : rings[i]) r.push_back({p.x, p.y});
    const __int128 s = geom::shoelace(r);
    area += s < 0 ? -s : s;
  }
  EXPECT_TRUE(area == 2 * (960 * 768 - 192 * 192));  // the hole is left out
  EXPECT_EQ(rings[4], room.closets[0]);
  EXPECT_EQ(rings[5], room.connectors[0]);

  // Past the booleans' range the hole can't be cut out: the outline stands whole.
  plan::RoomShape far = plan::testing::rect("F", 0, 0, std::int64_t{1} << 50, 768);
  far.holes.push_back(draw_fills_box(384, 384, 576, 576));
  EXPECT_EQ(plan::draw::fill_rings(far), std::vector<std::vector<View>>{far.outline});
}

// Two ids sit in more than one list to fix the order of the checks: Q is another product and a
// hard floor and takes the product's ink, H is a hard floor without carpet and takes the
// hard-floor ink. C is in no list and counts as carpeted.
TEST(RoomInk, ProductThenHardFloorThenCarpetOrNoFloor) {
  plan::Plan plan;
  plan.other_products = {{"P", 300}, {"Q", 2}};
  plan.hard.push_back({});
  plan.hard.back().id = "Q";
  plan.hard.push_back({});
  plan.hard.back().id = "H";
  plan.no_carpet = {"H", "N"};
  const struct {
    const char* id;
    Ink ink;
  } cases[] = {
      {"P", Ink::product_at(255)}, {"Q", Ink::product_at(2)}, {"H", Ink::HardFloor},
      {"N", Ink::NoFloor},         {"C", Ink::Carpet},
  };
  for (const auto& c : cases) EXPECT_EQ(plan::draw::room_ink(plan, c.id), c.ink) << c.id;
  EXPECT_EQ(plan::draw::room_ink(plan, "P").product, 255);
}

// The first row is the multiple after the one at or below the lower extreme. For -300 the floor of
// -300 / 128 is -3, so rows start at -2 * 128 = -256; truncating toward zero would start at -128
// and lose a row. A box from 0 to 128 has none, as both edges are left out.
TEST(Rows, LinesOnMultiplesOfThePitchStrictlyBetweenTheExtremes) {
  const struct {
    std::int64_t y0, y1;
    std::vector<std::int64_t> ys;
  } cases[] = {
      {0, 256, {128}}, {1, 256, {128}}, {0, 257, {128, 256}}, {-300, -100, {-256, -128}},
      {0, 128, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::int64_t> ys;
    for (const auto& [a, b] : rows_of(draw_fills_box(0, c.y0, 500, c.y1), false, 128, false)) {
      EXPECT_EQ(a.y, b.y);
      EXPECT_EQ(std::pair(a.x, b.x), std::pair(std::int64_t{0}, std::int64_t{500}));
      ys.push_back(a.y);
    }
    EXPECT_EQ(ys, c.ys) << c.y0 << " to " << c.y1;
  }
  // Across: the same lines with x and y exchanged.
  EXPECT_EQ(rows_of(draw_fills_box(0, 0, 256, 500), true, 128, false),
            (std::vector<Segment>{{{128, 0}, {128, 500}}}));
}

// The shift is 256 times the row number modulo 3, taken as non-negative. Row -1 therefore gives 2
// and a shift of 512, just as row 2 does, and the pattern runs on unbroken through the origin.
// Joints then follow every 768.
TEST(Rows, JointsEvery48InchesStaggeredOverThreeRows) {
  // One row per case: the strip from y to y + 128 of a room from x = 0 to 1600, with room to
  // spare above and below.
  const struct {
    std::int64_t y;
    std::vector<std::int64_t> joints;
  } cases[] = {
      {0, {768, 1536}},     // stagger 0
      {128, {256, 1024}},   // 256
      {256, {512, 1280}},   // 512
      {384, {768, 1536}},   // the cycle again
      {-128, {512, 1280}},  // the row before the origin: 512
  };
  for (const auto& c : cases) {
    // Starting one unit before the row makes it the first one strictly inside the ring. The 200
    // beyond it leaves room for joints 128 long, and puts the next row at y + 128 inside the ring
    // as well.
    const auto got = rows_of(draw_fills_box(0, c.y - 1, 1600, c.y + 200), false, 128, true);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], (Segment{{0, c.y}, {1600, c.y}}));
    std::vector<std::int64_t> xs;
    // Joints follow their own row directly, so the first segment that isn't vertical is the next
    // row and ends the count.
    for (std::size_t i = 1; i < got.size() && got[i].first.x == got[i].second.x; ++i) {
      EXPECT_EQ(got[i].first.y, c.y);
      EXPECT_EQ(got[i].second, (View{got[i].first.x, c.y + 128}));
      xs.push_back(got[i].first.x);
    }
    EXPECT_EQ(xs, c.joints) << "row at " << c.y;
  }
  // A joint never stands on a segment's end, and none reaches past the ring.
  EXPECT_EQ(
      rows_of(draw_fills_box(0, -1, 1536, 200), false, 128, true),
      (std::vector<Segment>{{{0, 0}, {1536, 0}}, {{768, 0}, {768, 128}}, {{0, 128}, {1536, 128}}}));
}

// A ring point on the row counts with the points of smaller y. An edge from it toward smaller y
// thus has both ends on one side and gives no crossing, while an edge toward greater y gives one.
// Each point then adds 0, 1 or 2 crossings in a way that keeps their number even, as pairing them
// into segments requires.
TEST(Rows, VertexOnARowLine) {
  const struct {
    const char* what;
    std::vector<View> ring;
    std::vector<Segment> lines;
  } cases[] = {
      {"edges go on to both sides: one crossing each",
       {{0, 0}, {256, 0}, {384, 128}, {256, 256}, {0, 256}},
       {{{0, 128}, {384, 128}}}},
      {"a notch's tip on the line (both edges toward smaller y): no crossing there",
       {{0, 0}, {200, 0}, {300, 128}, {400, 0}, {600, 0}, {600, 200}, {0, 200}},
       {{{0, 128}, {600, 128}}}},
      {"a spike's tip on the line (both toward greater y): two equal crossings",
       {{0, 0}, {600, 0}, {600, 256}, {400, 256}, {300, 128}, {200, 256}, {0, 256}},
       {{{0, 128}, {300, 128}}, {{300, 128}, {600, 128}}}},
      {"fewer than three points", {{0, 0}, {0, 500}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rows_of(c.ring, false, 128, false), c.lines);
  }
}

// A floor no command could draw (a job file's mistyped number) has no planks: there would be
// rows or joints in step with its size. Up to that width, it has them.
TEST(Planks, AFloorWiderThanAnyDrawnHasNone) {
  // The limit itself is still drawn, because the span must be greater than it to be refused. The
  // boxes one unit wider, one along x and one along y, check both directions.
  const std::int64_t wide = units::widest;
  const struct {
    plan::RoomShape room;
    bool drawn;
  } cases[] = {
      {plan::testing::rect("A", -wide / 2, 0, wide / 2, 960), true},
      {plan::testing::rect("A", 0, 0, 960, wide), true},
      {plan::testing::rect("A", -wide / 2, 0, wide / 2 + 1, 960), false},
      {plan::testing::rect("A", 0, -1, 960, wide), false},
      {plan::testing::rect("A", 0, 0, std::int64_t{1} << 42, 960), false},
  };
  for (const auto& c : cases) {
    for (const std::optional<job::Axis> way :
         {std::optional<job::Axis>{}, std::optional{job::Axis::x}, std::optional{job::Axis::y}}) {
      std::vector<Item> items;
      // At 1/32 the shortest pitch allowed is 128, so neither the rows' 128 nor the grid's 192 is
      // doubled here.
      plan::draw::planks(c.room, way, 1, 32, items);
      EXPECT_EQ(plank_lines(items).empty(), !c.drawn) << c.room.outline[2].x;
    }
  }
}

TEST(Planks, PitchDoublesUnderFourPageUnitsAndGridDrawsXLinesFirst) {
  plan::RoomShape room = plan::testing::rect("A", 0, 0, 1024, 1024);
  // Keeps the horizontal lines alone: with planks along x the vertical ones are end joints and
  // would spoil the count of rows.
  auto ys = [](const std::vector<Segment>& lines) {
    std::vector<std::int64_t> out;
    for (const auto& [a, b] : lines)
      if (a.y == b.y) out.push_back(a.y);
    return out;
  };
  std::vector<Item> items;
  plan::draw::planks(room, job::Axis::x, 1, 32, items);  // 4 page units = 128: rows stay 8 inches
  EXPECT_EQ(ys(plank_lines(items)), (std::vector<std::int64_t>{128, 256, 384, 512, 640, 768, 896}));
  items.clear();
  // Here 4 * 64 = 256 is the shortest pitch allowed, so 128 doubles once. The row at 768 is the
  // last, since 1024 is the ring's own edge.
  plan::draw::planks(room, job::Axis::x, 1, 64, items);  // 4 page units = 256
  EXPECT_EQ(ys(plank_lines(items)), (std::vector<std::int64_t>{256, 512, 768}));
  items.clear();
  // Both zeros are raised to 1, which gives a shortest pitch of 4 and leaves 128 as it is; without
  // that the scale would divide by zero.
  plan::draw::planks(room, job::Axis::x, 0, 0, items);  // a scale below 1 reads as 1
  EXPECT_EQ(ys(plank_lines(items)).size(), 7u);

  items.clear();
  plan::draw::planks(room, std::nullopt, 1, 1, items);
  const auto grid = plank_lines(items);
  // The grid's pitch of 192 fits five times strictly inside 1024, at 192 to 960, once for each of
  // the two directions.
  ASSERT_EQ(grid.size(), 10u);
  for (std::size_t i = 0; i < grid.size(); ++i) {
    const bool along_x = grid[i].first.y == grid[i].second.y;
    EXPECT_EQ(along_x, i < 5) << i;
    EXPECT_EQ((along_x ? grid[i].first.y : grid[i].first.x) % 192, 0);
  }
}

// Indices past the end must answer false before any room is read, for the group as well as for the
// room within it.
TEST(NoCarpetName, OnlyANameTextOfARoomWithoutCarpet) {
  plan::Plan plan;
  plan.groups.emplace_back();
  plan.groups[0].rooms = {plan::testing::rect("A", 0, 0, 10, 10),
                          plan::testing::rect("B", 0, 0, 10, 10)};
  plan.no_carpet = {"B"};
  auto text = [](plan::draw::Subject subject) {
    plan::draw::Label label;
    label.subject = subject;
    return Item(Item::Text{label});
  };
  using S = plan::draw::Subject;
  const struct {
    const char* what;
    Item item;
    bool yes;
  } cases[] = {
      {"name of B", text(S::RoomName{0, 1, false}), true},
      {"name of A", text(S::RoomName{0, 0, false}), false},
      {"area of B", text(S::RoomArea{0, 1}), false},
      {"room out of range", text(S::RoomName{0, 2, false}), false},
      {"group out of range", text(S::RoomName{1, 1, false}), false},
      {"not a text", Item(Item::Line{}), false},
  };
  for (const auto& c : cases) EXPECT_EQ(plan::draw::no_carpet_name(plan, c.item), c.yes) << c.what;
  // The same item now answers false, since the answer comes from the plan given and nothing in the
  // label itself says whether the room is carpeted.
  plan.no_carpet.clear();
  EXPECT_FALSE(plan::draw::no_carpet_name(plan, cases[0].item));
}

}  // namespace
