/*
 * Checks the importance ranking, the level 4 reorder, the spot rules, the floor lookup, the leader
 * length and the helpers for filled-in numbers. Small helpers build the plans in memory, and many
 * cases sit in tables that a loop runs through. Ranking results are compared through summary,
 * which reduces records to tuples in output order, so sorting and values are tested together.
 * Fields it leaves out, such as distance, key and held, are checked separately.
 */
#include "plan/marks/draw_ranks.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "plan/marks/place_labels.hpp"

namespace plan::draw {
namespace {

// The room goes to the pin and not to the mark's own room, which is what a computed number is
// ranked by, so a test of that case must set it itself. Without a room the pin becomes Loose,
// whatever was passed.
RunMark mark_at(std::int64_t value, MarkKind kind = MarkKind::Plain,
                std::optional<std::size_t> room = 0, PinKind pin = PinKind::Wall,
                job::Axis axis = job::Axis::x) {
  RunMark m;
  m.value = units::Length{value};
  m.plan_axis = axis;
  m.kind = kind;
  m.pin.room = room;
  m.pin.kind = room ? pin : PinKind::Loose;
  return m;
}

// The zero stays at its default, so the expected distances are the sizes of the values themselves.
Group draw_ranks_group_of(std::vector<std::int64_t> values) {
  Group g;
  for (const std::int64_t v : values) g.marks.push_back(mark_at(v));
  return g;
}

// (group, mark, rank, gap, class) in the order given.
using Want = std::tuple<std::size_t, std::size_t, std::uint64_t, std::int64_t, int>;

std::vector<Want> summary(const std::vector<RunRank>& ranks) {
  std::vector<Want> out;
  for (const RunRank& r : ranks) out.emplace_back(r.group, r.mark, r.rank, r.gap, r.importance);
  return out;
}

TEST(RunningRanks, OneLineRanksTheTotalThenTheBiggestSteps) {
  struct Case {
    std::vector<std::int64_t> values;
    std::vector<Want> want;
  };
  // In the second row the steps are 200 for 500, 200 for 300 and 100 for 100: the total comes
  // first, then the larger step. In the third, 400 is counted from zero and passes the 384 limit,
  // so it gets class 1.
  const Case cases[] = {
      {{700}, {{0, 0, 1, 700, 0}}},
      {{100, 500, 300}, {{0, 1, 1, 200, 0}, {0, 2, 2, 200, 2}, {0, 0, 3, 100, 2}}},
      {{400, 1200}, {{0, 1, 1, 800, 0}, {0, 0, 2, 400, 1}}},
      // Equal greatest distances: the lower index is the total, the other keeps a real step.
      {{900, 900, 500}, {{0, 0, 1, 400, 0}, {0, 2, 2, 500, 1}, {0, 1, 3, 400, 1}}},
      // Equal steps go shorter distance first; distances are taken whole on either side of 0.
      {{-300, 600, 300}, {{0, 1, 1, 300, 0}, {0, 0, 2, 300, 2}, {0, 2, 3, 300, 2}}},
  };
  for (const Case& c : cases) {
    Plan plan;
    plan.groups.push_back(draw_ranks_group_of(c.values));
    EXPECT_EQ(summary(running_ranks(plan, draw::Setup{})), c.want) << c.values.size();
  }
}

TEST(RunningRanks, EveryLineTotalComesBeforeAnySecondNumber) {
  Plan plan;
  plan.groups.push_back(draw_ranks_group_of({1200, 600}));
  plan.groups.push_back(draw_ranks_group_of({2000, 100}));
  // The other axis makes this a line of its own in group 0, so its 50 is a first number and comes
  // before the far larger 600.
  plan.groups[0].marks.push_back(mark_at(50, MarkKind::Plain, 0, PinKind::Wall, job::Axis::y));
  // The first three are ordered by distance (2000, 1200, 50), the last two by step (600, 100). The
  // tuples show steps, so the 2000 appears as 1900, its lead over the 100.
  const std::vector<Want> want = {
      {1, 0, 1, 1900, 0}, {0, 0, 1, 600, 0}, {0, 2, 1, 50, 0}, {0, 1, 2, 600, 1}, {1, 1, 2, 100, 2},
  };
  const auto ranks = running_ranks(plan, draw::Setup{});
  EXPECT_EQ(summary(ranks), want);
  EXPECT_EQ(ranks[0].distance, 2000);
  EXPECT_EQ(ranks[2].axis, job::Axis::y);
}

TEST(RunningRanks, HiddenAndFilledNumbersAndHeldFlags) {
  Plan plan;
  Group g;
  g.marks = {mark_at(1000), mark_at(800), mark_at(300, MarkKind::Filled)};
  // If the 800 were counted, the step of the 1000 would be 200.
  g.marks[1].hidden = true;
  plan.groups.push_back(g);
  // The hidden 800 leaves no step behind it; the filled 300 counts only when kept.
  EXPECT_EQ(summary(running_ranks(plan, draw::Setup{})), (std::vector<Want>{{0, 0, 1, 1000, 0}}));
  draw::Setup keep;
  keep.keep_filled = true;
  const auto kept = running_ranks(plan, keep);
  // Once kept, the 300 takes part in the steps as well: that of the total falls from 1000 to 700.
  EXPECT_EQ(summary(kept), (std::vector<Want>{{0, 0, 1, 700, 0}, {0, 2, 2, 300, 2}}));
  EXPECT_FALSE(kept[1].held);

  struct Case {
    MarkKind kind;
    PinKind pin;
    bool held;
  };
  // An opening pin is enough to hold a plain or a filled number; in the other rows the kind alone
  // decides.
  const Case cases[] = {
      {MarkKind::Plain, PinKind::Wall, false},
      {MarkKind::Plain, PinKind::Opening, true},
      {MarkKind::Filled, PinKind::Corner, false},
      {MarkKind::Filled, PinKind::Opening, true},
      {MarkKind::Computed, PinKind::Crossing, false},
      {MarkKind::Transition, PinKind::Wall, true},
      {MarkKind::On, PinKind::Wall, true},
      {MarkKind::Approx, PinKind::Wall, true},
      {MarkKind::Overridden, PinKind::Wall, true},
  };
  for (const Case& c : cases) {
    Plan one;
    one.groups.push_back(Group{});
    one.groups[0].marks.push_back(mark_at(10, c.kind, 0, c.pin));
    // The keep setup is passed so that the filled rows aren't dropped before their flag can be
    // read.
    const auto r = running_ranks(one, keep);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].held, c.held) << static_cast<int>(c.kind) << " " << static_cast<int>(c.pin);
  }
}

TEST(RunningRanks, LinesByRoomAndZero) {
  Plan plan;
  Group g;
  // The coordinates differ so that reading the wrong axis would show: the loose 1600 would be 3400
  // away instead of 600.
  g.zero.at = {1000, 5000};
  StartMark other;
  other.room = 2;
  other.frame.at = {9000, 0};
  StartMark own;
  own.room = 1;
  own.frame.at = {200, 0};
  // The other room's start stands first, so taking the first entry without matching the room would
  // give the 1500 mark a distance of 7500, not 1300.
  g.starts = {other, own};
  RunMark loose = mark_at(1600, MarkKind::Plain, std::nullopt);
  // The pin names room 7 while the mark's own room is cleared below, so this number must land in
  // the roomless line.
  RunMark computed = mark_at(1100, MarkKind::Computed, 7);
  computed.room.reset();
  // The pin's room 7 disagrees with the mark's room 1, and the mark's must decide both the line
  // and the zero.
  RunMark in_room = mark_at(1500, MarkKind::Computed, 7);
  in_room.room = 1;
  RunMark pinned = mark_at(1400, MarkKind::Plain, 1);
  g.marks = {loose, computed, in_room, pinned};
  plan.groups.push_back(g);
  const auto ranks = running_ranks(plan, draw::Setup{});
  // The loose and the unreferenced computed number share the origin's line (600, 100). Room 1's
  // line holds its computed number, from its own start corner (1300), and the number pinned to
  // it, from the origin (400).
  EXPECT_EQ(summary(ranks),
            (std::vector<Want>{
                {0, 2, 1, 900, 0}, {0, 0, 1, 500, 0}, {0, 3, 2, 400, 1}, {0, 1, 2, 100, 2}}));
  EXPECT_EQ(ranks[0].distance, 1300);
  EXPECT_EQ(ranks[0].key, std::optional<std::size_t>(1));
  EXPECT_EQ(ranks[1].distance, 600);
  EXPECT_EQ(ranks[1].key, std::nullopt);
}

TEST(ByImportance, Level4MovesOnlyTheMinorNumbersBack) {
  std::vector<RunRank> ranks(4);
  for (std::size_t i = 0; i < ranks.size(); ++i) ranks[i].mark = i;
  ranks[0].importance = 2;
  ranks[1].importance = 1;
  ranks[2].importance = 2;
  ranks[2].held = true;
  ranks[3].importance = 0;
  const auto marks = [](const std::vector<RunRank>& r) {
    std::vector<std::size_t> out;
    for (const RunRank& x : r) out.push_back(x.mark);
    return out;
  };
  for (const std::uint8_t level : {0, 1, 2, 3, 255}) {
    auto same = ranks;
    ByImportance{level}.order(same);
    EXPECT_EQ(marks(same), (std::vector<std::size_t>{0, 1, 2, 3}));
  }
  // Mark 0 is the one minor number not held. Mark 3, though class 0, stays behind 1 and 2, since
  // the move splits the list and does not sort it.
  ByImportance{4}.order(ranks);
  EXPECT_EQ(marks(ranks), (std::vector<std::size_t>{1, 2, 3, 0}));
}

RoomShape draw_ranks_square(std::int64_t x0, std::int64_t y0, std::int64_t side) {
  RoomShape r;
  r.outline = {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
  return r;
}

TEST(ByImportance, SpotOkByLevelLeaderStageAndFloor) {
  using Stage = marks::SpotTry::Stage;
  struct Case {
    std::uint8_t level;
    std::uint8_t importance;
    bool held;
    bool leader;
    std::int64_t reach;
    Stage stage;
    RunFloor::Kind floor;
    std::int64_t num, den;
    bool ok;
  };
  const auto own = RunFloor::Kind::Own;
  const auto other = RunFloor::Kind::Other;
  // The first four rows change one thing at a time: the stage, the reach and the floor are each
  // enough to turn an accepted spot into a refused one.
  const Case cases[] = {
      {4, 2, false, true, 9, Stage::Around, own, 1, 1, true},
      {4, 2, false, true, 9, Stage::AroundLoose, own, 1, 1, false},
      {4, 2, false, true, 10, Stage::Around, own, 1, 1, false},
      {4, 2, false, true, 9, Stage::Around, other, 1, 1, false},
      {4, 2, false, true, 9, Stage::Tried, RunFloor::Kind::None, 1, 1, true},
      {3, 2, false, true, 1, Stage::Tried, own, 1, 1, false},
      {2, 2, false, true, 500, Stage::AroundLooser, other, 1, 1, true},
      {0, 2, false, true, 500, Stage::AroundLooser, other, 1, 1, true},
      // No leader, a held number, or a major one: any spot.
      {3, 2, false, false, 0, Stage::Untold, other, 1, 1, true},
      {4, 2, false, false, 0, Stage::Untold, other, 1, 1, true},
      {4, 2, true, true, 500, Stage::AroundLooser, other, 1, 1, true},
      {4, 1, false, true, 500, Stage::AroundLooser, other, 1, 1, true},
      // Nine pixels at 1:16 are 144 sixteenths; at 3:2 ceil(6) = 6; num and den below 1 read 1.
      {4, 2, false, true, 144, Stage::Beside, own, 1, 16, true},
      {4, 2, false, true, 145, Stage::Beside, own, 1, 16, false},
      {4, 2, false, true, 6, Stage::Beside, own, 3, 2, true},
      {4, 2, false, true, 7, Stage::Beside, own, 3, 2, false},
      {4, 2, false, true, 9, Stage::Beside, own, 0, -5, true},
      {4, 2, false, true, 10, Stage::Beside, own, -1, 0, false},
  };
  for (const Case& c : cases) {
    RunSpot s;
    s.rank.importance = c.importance;
    s.rank.held = c.held;
    // spot_ok looks only at whether a leader is there; the length it judges is the separate reach
    // field, so both are set.
    if (c.leader) s.leader = std::pair<View, View>{{0, 0}, {c.reach, 0}};
    s.reach = c.reach;
    s.spot_try.stage = c.stage;
    s.floor.kind = c.floor;
    EXPECT_EQ(ByImportance::spot_ok(c.level, s, c.num, c.den), c.ok)
        << int(c.level) << " reach " << c.reach << " stage " << int(c.stage) << " scale " << c.num
        << "/" << c.den;
  }
}

TEST(RunFloor, OwnOtherOrNone) {
  // Group 0: room 0 at (0,0)-(100,100), room 1 right of it with a gap, at (120,0)-(220,100).
  // Group 1: room 0 with a closet (300,0)-(340,40) standing apart from its outline.
  std::vector<Group> groups(2);
  // The gap runs from x = 100 to 120, so a box centred at 110 touches room 1 once its half width
  // is 10.
  groups[0].rooms = {draw_ranks_square(0, 0, 100), draw_ranks_square(120, 0, 100)};
  groups[1].rooms = {draw_ranks_square(500, 500, 50)};
  groups[1].rooms[0].closets = {{{300, 0}, {340, 0}, {340, 40}, {300, 40}}};
  groups[1].rooms[0].connectors = {{{0, 300}, {40, 300}, {40, 340}, {0, 340}}};
  using K = RunFloor::Kind;
  struct Case {
    std::size_t g;
    std::optional<std::size_t> own;
    std::int64_t cx, cy, hw, hh;
    // The two indices name a room only for Other; Own and None carry zeros, whichever room was
    // asked about.
    RunFloor want;
  };
  // The last two rows bracket the own wall at x = 0: a box from -10 to 0 has corners on it, one
  // from -11 to -1 has none.
  const Case cases[] = {
      {0, 0, 50, 50, 10, 10, {K::Own, 0, 0}},
      {0, std::nullopt, 50, 50, 10, 10, {K::Other, 0, 0}},
      {0, 0, 110, 50, 5, 5, {K::None, 0, 0}},    // in the gap, clear of both
      {0, 0, 110, 50, 10, 5, {K::Other, 0, 1}},  // in the gap, touching room 1's wall
      {0, 0, 115, 105, 5, 5, {K::Other, 0, 1}},  // its corner on room 1's corner alone
      {0, 1, 90, 50, 20, 5, {K::Other, 0, 0}},   // over room 0's floor, not its own
      {0, 0, 320, 20, 5, 5, {K::Other, 1, 0}},   // in another group's closet
      {0, 0, 20, 320, 5, 5, {K::Other, 1, 0}},   // on another group's doorway floor
      {0, 0, 1000, 1000, 5, 5, {K::None, 0, 0}},
      {0, 7, 1000, 1000, 5, 5, {K::None, 0, 0}},  // an own room not in the plan
      {9, 0, 1000, 1000, 5, 5, {K::None, 0, 0}},
      // Its own walls don't count for its own room: only the box's points do.
      {0, 0, -5, 50, 5, 5, {K::Own, 0, 0}},
      {0, 0, -6, 50, 5, 5, {K::None, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(run_floor(groups, c.g, c.own, c.cx, c.cy, c.hw, c.hh), c.want)
        << c.cx << "," << c.cy << " " << c.hw << "x" << c.hh;
}

TEST(RunOffer, JudgesTheOfferedSpotAsARunSpot) {
  Plan plan;
  plan.groups.resize(1);
  plan.groups[0].rooms = {draw_ranks_square(0, 0, 1000), draw_ranks_square(1100, 0, 1000)};
  RunOffer judge;
  judge.level = 4;
  judge.rank.importance = 2;
  judge.rank.key = 0;
  judge.plan = &plan;
  marks::Offer offer;
  // The offsets 5 and 7 give squares summing to 74, whose root rounds down to 8, within the 9
  // allowed at scale 1 / 1.
  offer.leader = std::pair<View, View>{{500, 500}, {505, 507}};  // reach 8
  offer.how.stage = marks::SpotTry::Stage::Around;
  offer.spot = {505, 507};
  offer.half = {20, 10};
  const RunSpot s = judge.spot_of(offer);
  EXPECT_EQ(s.reach, 8);
  EXPECT_EQ(s.floor, (RunFloor{RunFloor::Kind::Own, 0, 0}));
  EXPECT_EQ(s.centre, (View{505, 507}));
  EXPECT_FALSE(s.shown);
  EXPECT_TRUE(judge(offer));
  // The leader is left as it was, so the reach is still 8 and the floor alone causes the refusal.
  offer.spot = {1085, 507};  // its box reaches room 1's wall
  EXPECT_FALSE(judge(offer));
  offer.spot = {505, 507};
  offer.how.stage = marks::SpotTry::Stage::AroundLoose;
  EXPECT_FALSE(judge(offer));
  // The same offer passes now, as the stage isn't looked at below level 3.
  judge.level = 2;
  EXPECT_TRUE(judge(offer));
}

TEST(LeaderReach, RoundsDownAndClamps) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::optional<std::pair<View, View>> leader;
    std::int64_t want;
  };
  // The fourth row runs towards smaller coordinates, so signs must drop out. The root for (9, 9)
  // is about 12.7 and must give 12. The last row spans 2^64 - 1, more than the result type holds,
  // and must be clamped.
  const Case cases[] = {
      {std::nullopt, 0},
      {std::pair<View, View>{{3, 3}, {3, 3}}, 0},
      {std::pair<View, View>{{0, 0}, {3, 4}}, 5},
      {std::pair<View, View>{{10, 10}, {7, 6}}, 5},
      {std::pair<View, View>{{0, 0}, {1, 1}}, 1},
      {std::pair<View, View>{{0, 0}, {9, 9}}, 12},
      {std::pair<View, View>{{least, 0}, {most, 0}}, most},
  };
  for (const Case& c : cases) EXPECT_EQ(leader_reach(c.leader), c.want);
}

TEST(FilledNumbers, HiddenInACopyAndCounted) {
  Plan plan;
  plan.groups.resize(2);
  plan.groups[0].marks = {mark_at(10), mark_at(20, MarkKind::Filled),
                          mark_at(30, MarkKind::Filled)};
  // Filled but already hidden, so the count is 2 (the 20 and the 40) and not 3.
  plan.groups[0].marks[2].hidden = true;
  plan.groups[1].marks = {mark_at(40, MarkKind::Filled), mark_at(50, MarkKind::Computed)};
  plan.groups[1].name = "Start A";
  EXPECT_EQ(filled_count(plan), 2u);
  const Plan copy = without_filled(plan);
  EXPECT_EQ(filled_count(copy), 0u);
  EXPECT_EQ(filled_count(plan), 2u);  // the original is left alone
  // Made from the source by hiding two marks in place, so the comparison also fails if the copy
  // drops or reorders a number or loses the group's name.
  Plan expected = plan;
  expected.groups[0].marks[1].hidden = true;
  expected.groups[1].marks[0].hidden = true;
  EXPECT_EQ(copy, expected);

  Plan none;
  none.groups.push_back(draw_ranks_group_of({5, 6}));
  EXPECT_EQ(filled_count(none), 0u);
  EXPECT_EQ(filled_count(without_filled(none)), 0u);
  EXPECT_EQ(without_filled(none), none);
}

}  // namespace
}  // namespace plan::draw
