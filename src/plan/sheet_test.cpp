/*
 * Pins down the row layout of groups, the splitting of rooms into groups that stand alone, and the
 * lookup of a start point's group. The flow cases give sizes, a start and a page, and compare
 * exact spots; later tests build small groups from box rooms and compare bounds after each call.
 * Expected positions come from the two gaps in the header: 1152 between neighbours in a row and
 * 1536 between rows. Plan y grows downward, so a stored upward offset or an axis growing up
 * appears as a negative y.
 */
#include "plan/sheet.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "plan/move.hpp"

namespace plan {
// GoogleTest finds this by argument-dependent lookup, which doesn't look into an unnamed
// namespace, so it has to stand directly in `plan`. With it a failed comparison prints
// coordinates.
static void PrintTo(View v, std::ostream* os) { *os << '(' << v.x << ", " << v.y << ')'; }

namespace {

using Size = std::pair<units::Length, units::Length>;

Size sz(std::int64_t w, std::int64_t h) { return {units::Length{w}, units::Length{h}}; }

// One layout to try; `spots` lists the expected top-left corners in the order of `sizes`, already
// including `start`.
struct FlowCase {
  const char* name;
  std::vector<Size> sizes;
  View start;
  std::int64_t page_w;
  std::int64_t page_h;
  std::vector<View> spots;
};

// The expected scores equal the larger of width * page_h and height * page_w. For the three equal
// groups on a 4 by 3 page, one column is 3102 high and scores 3102 * 4 = 12408, while two to a row
// gives max(1352 * 3, 1556 * 4) = 6224. In the wide page case a page_w of 1173 lifts the column to
// 1556 * 1173 = 1,825,188, above the single row's 1,823,632, so the row wins.
TEST(BestFlow, PicksTheRowWidthThatDrawsLargest) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  const std::vector<FlowCase> cases = {
      // Widths 100, 1352 and 2604 score 12408, 6224 and 7812; the second item reaches the row's
      // width exactly and still fits.
      {"three equal groups",
       {sz(100, 10), sz(100, 10), sz(100, 10)},
       {0, 0},
       4,
       3,
       {{0, 0}, {1252, 0}, {0, 1546}}},
      {"one tall group", {sz(10, 1000)}, {0, 0}, 4, 3, {{0, 0}}},
      // Widths 10 and 1172 both score 1,823,632 on this page: the narrower keeps the win.
      {"equal scores keep the narrower row",
       {sz(10, 10), sz(10, 10)},
       {0, 0},
       1172,
       1556,
       {{0, 0}, {0, 1546}}},
      {"a wide page takes one row",
       {sz(10, 10), sz(10, 10)},
       {0, 0},
       1173,
       1556,
       {{0, 0}, {1162, 0}}},
      {"rows start at the start point",
       {sz(100, 10), sz(100, 10), sz(100, 10)},
       {-50, 7},
       4,
       3,
       {{-50, 7}, {1202, 7}, {-50, 1553}}},
      {"the tallest group sets the row's height",
       {sz(100, 10), sz(100, 40), sz(100, 10)},
       {0, 0},
       4,
       3,
       {{0, 0}, {1252, 0}, {0, 1576}}},
      // The run's width saturates at the limit, so the second item still fits the one row.
      {"sizes near the limits saturate",
       {sz(most, most), sz(most, most)},
       {0, 0},
       4,
       3,
       {{0, 0}, {most, 0}}},
  };
  for (const FlowCase& c : cases) {
    const auto got = best_flow(c.sizes, c.start, c.page_w, c.page_h);
    ASSERT_TRUE(got.has_value()) << c.name;
    EXPECT_EQ(*got, c.spots) << c.name;
  }
}

TEST(BestFlow, NoItemsNoLayout) { EXPECT_FALSE(best_flow({}, {0, 0}, 4, 3).has_value()); }

TEST(Flows, OnlyWithoutStoredOrFixedPlaces) {
  auto group = [](GroupKind::Tag tag) {
    Group g;
    g.kind = GroupKind{tag, 0};
    return g;
  };
  using T = GroupKind::Tag;
  const job::Job bare;
  EXPECT_TRUE(flows(bare, {}));
  // PlacedFlight belongs with the kinds that still flow, unlike Placed.
  const std::vector<Group> loose = {group(T::Frame), group(T::Free), group(T::PlacedFlight)};
  EXPECT_TRUE(flows(bare, loose));
  for (T fixed : {T::Placed, T::Drawn, T::Merged}) {
    // The fixed group comes second, so looking at the first group alone would not pass.
    const std::vector<Group> groups = {group(T::Free), group(fixed)};
    EXPECT_FALSE(flows(bare, groups)) << static_cast<int>(fixed);
  }
  job::Job stored;
  stored.placement = job::Placement{};
  // `loose` flows without a placement, so here the stored placement alone, even a default one,
  // turns the answer to false.
  EXPECT_FALSE(flows(stored, loose));
}

TEST(GroupFor, MakesEachStartPointsGroupOnce) {
  job::Section s;
  s.id = "A";
  s.origins = {job::Origin{"o1", "", job::GrowsX::left, job::GrowsY::up},
               job::Origin{"o2", "", job::GrowsX::right, job::GrowsY::down}};
  const std::vector<job::Section> sections = {s};
  // Starts with one unrelated group, so the first group made lands at index 1 and a wrong match
  // with index 0 would show.
  std::vector<Group> groups(1);

  const std::size_t first = group_for(groups, sections, "A", "o1");
  ASSERT_EQ(first, 1u);
  EXPECT_EQ(groups[first].zero.x_axis, (std::pair<std::int64_t, std::int64_t>{-1, 0}));
  EXPECT_EQ(groups[first].zero.y_axis, (std::pair<std::int64_t, std::int64_t>{0, -1}));
  EXPECT_EQ(groups[first].name, "Start o1");
  EXPECT_EQ(groups[first].section, "A");
  EXPECT_EQ(groups[first].kind, (GroupKind{GroupKind::Tag::Free, 0}));
  // Asking again returns the same index and leaves the list at two groups.
  EXPECT_EQ(group_for(groups, sections, "A", "o1"), 1u);
  EXPECT_EQ(groups.size(), 2u);

  const std::size_t down = group_for(groups, sections, "A", "o2");
  EXPECT_EQ(groups[down].zero.x_axis, (std::pair<std::int64_t, std::int64_t>{1, 0}));
  EXPECT_EQ(groups[down].zero.y_axis, (std::pair<std::int64_t, std::int64_t>{0, 1}));

  // No section has this origin: the axes grow right and down. Braces stay text.
  const std::size_t unknown = group_for(groups, sections, "B", "{}x");
  // Index 3 also shows that "o2" was appended as a group of its own at index 2.
  EXPECT_EQ(unknown, 3u);
  EXPECT_EQ(groups[unknown].zero.x_axis, (std::pair<std::int64_t, std::int64_t>{1, 0}));
  EXPECT_EQ(groups[unknown].zero.y_axis, (std::pair<std::int64_t, std::int64_t>{0, 1}));
  EXPECT_EQ(groups[unknown].name, "Start {}x");
}

TEST(PlacedTarget, EveryGroupButFreeOnes) {
  using T = GroupKind::Tag;
  for (T tag : {T::Frame, T::Placed, T::Free, T::Drawn, T::Merged, T::PlacedFlight}) {
    Group g;
    g.kind = GroupKind{tag, 0};
    EXPECT_EQ(placed_target(0, g), tag != T::Free) << static_cast<int>(tag);
  }
}

}  // namespace
}  // namespace plan

namespace plan {
namespace {

// An axis-aligned box from top-left `a` to bottom-right `b`, with no walls or openings. The name
// is copied from `r.id` because `id` has already been moved from.
RoomShape sheet_box_room(std::string id, View a, View b) {
  RoomShape r;
  r.id = std::move(id);
  r.name = r.id;
  r.outline = {a, {b.x, a.y}, b, {a.x, b.y}};
  return r;
}

// Each group made here has the same section and id, so a test that needs separate start points
// must change one.
Group measured(std::vector<RoomShape> rooms) {
  Group g;
  g.section = "S";
  g.id = "o";
  g.kind = GroupKind{GroupKind::Tag::Free, 0};
  g.rooms = std::move(rooms);
  return g;
}

TEST(SplitAlone, OneGroupPerRoomInPlace) {
  std::vector<Group> groups(1);
  groups[0].kind = GroupKind{GroupKind::Tag::Drawn, 0};
  groups[0].rooms = {sheet_box_room("D1", {0, 0}, {10, 10}),
                     sheet_box_room("D2", {20, 0}, {30, 10})};
  groups.push_back(
      measured({sheet_box_room("A", {0, 0}, {100, 100}), sheet_box_room("B", {200, 0}, {300, 100}),
                sheet_box_room("C", {400, 0}, {500, 100})}));
  groups.back().zero.at = {200, 0};  // a corner of B
  // The mark sits at x = 450, inside C's span of 400 to 500, so it has to follow C when the group
  // is split.
  RunMark on_c;
  on_c.value = units::Length{450};
  on_c.plan_axis = job::Axis::x;
  groups.back().marks = {on_c};
  // Stored as 192 right and 192 up, which becomes (192, -192) on the sheet.
  const std::vector<job::RoomAt> placed = {{"C", units::Length{192}, units::Length{192}, 0}};
  split_alone(groups, placed, [](const Group&) { return true; });

  // The drawn group stays whole though the filter accepts it, and the other gives three: 1 + 3 =
  // 4.
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(groups[0].rooms.size(), 2u);  // drawn: never split
  const char* names[] = {"A", "B", "C"};
  for (std::size_t i = 0; i < 3; ++i) {
    const Group& g = groups[i + 1];
    ASSERT_EQ(g.rooms.size(), 1u);
    ASSERT_TRUE(g.alone.has_value());
    EXPECT_EQ(g.alone->room, names[i]);
    EXPECT_EQ(g.zero_hidden, i != 1) << i;
  }
  // Only B holds the zero point, so only its bounds reach it.
  EXPECT_EQ(groups[2].bounds, (std::pair<View, View>{{200, 0}, {300, 100}}));
  EXPECT_EQ(groups[1].bounds, (std::pair<View, View>{{0, 0}, {100, 100}}));
  // C moves by (192, -192) and takes the mark that pins to it.
  EXPECT_EQ(groups[3].bounds, (std::pair<View, View>{{592, -192}, {692, -92}}));
  EXPECT_EQ(groups[3].alone->at, (View{192, -192}));
  ASSERT_EQ(groups[3].marks.size(), 1u);
  EXPECT_EQ(groups[3].marks[0].value.v, 450 + 192);
  EXPECT_TRUE(groups[1].marks.empty());
}

TEST(MakeAlone, TwoQuarterTurnsTurnAboutTheCentre) {
  Group g = measured({sheet_box_room("A", {0, 0}, {100, 40})});
  g.rooms[0].label_at = {10, 30};
  // Six quarter turns equal two (6 - 4), and the reduced number is what `alone->turn` keeps.
  const job::RoomAt half{"A", units::Length{0}, units::Length{0}, 6};
  make_alone(g, "A", &half);
  // Every point p goes to 2c - p about c = (50, 20).
  EXPECT_EQ(g.rooms[0].label_at, (View{90, 10}));
  EXPECT_EQ(g.alone->centre, (View{50, 20}));
  EXPECT_EQ(g.alone->turn, 2);
}

TEST(Reflow, OnlyAutomaticLayoutsMove) {
  Plan p;
  EXPECT_FALSE(reflow(job::Job{}, p, 4, 3));  // no groups

  p.groups = {measured({sheet_box_room("A", {0, 0}, {100, 10})}),
              measured({sheet_box_room("B", {0, 0}, {100, 10})})};
  // Groups of one start point move as a unit; a second id lets B move without A.
  p.groups[1].id = "o2";
  for (Group& g : p.groups) turn_group(g, 0, 0, 0);
  p.groups[0].kind = GroupKind{GroupKind::Tag::Frame, 0};
  // Copied after the calls above, so whatever they set is part of the state that a refused reflow
  // must leave untouched.
  const Plan before = p;

  job::Job stored;
  stored.placement = job::Placement{};
  EXPECT_FALSE(reflow(stored, p, 4, 3));
  EXPECT_EQ(p, before);

  Plan drawn = p;
  drawn.groups[1].kind = GroupKind{GroupKind::Tag::Drawn, 0};
  const Plan drawn_before = drawn;
  EXPECT_FALSE(reflow(job::Job{}, drawn, 4, 3));
  EXPECT_EQ(drawn, drawn_before);

  // The frame's unit is already at its spot: it and the origin stay; the second moves.
  ASSERT_TRUE(reflow(job::Job{}, p, 4, 3));
  EXPECT_EQ(p.origin, (View{0, 0}));
  EXPECT_EQ(p.groups[0].bounds, before.groups[0].bounds);
  // B goes right of A in the same row: 100 + 1152 = 1252.
  EXPECT_EQ(p.groups[1].bounds, (std::pair<View, View>{{1252, 0}, {1352, 10}}));
}

TEST(LayOut, EachGroupsBoxAtItsSpot) {
  std::vector<Group> groups = {measured({sheet_box_room("A", {-50, -50}, {50, -40})}),
                               measured({sheet_box_room("B", {500, 500}, {600, 510})})};
  // A hidden zero point stays out of the bounds, so each box is just its 100 by 10 room, wherever
  // that room began.
  for (Group& g : groups) g.zero_hidden = true;
  lay_out(groups);
  EXPECT_EQ(groups[0].bounds, (std::pair<View, View>{{0, 0}, {100, 10}}));
  EXPECT_EQ(groups[1].bounds, (std::pair<View, View>{{1252, 0}, {1352, 10}}));
}

}  // namespace
}  // namespace plan
