#include "layout/seams.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "job/flight.hpp"
#include "layout/flights.hpp"
#include "layout/memo.hpp"
#include "layout/pack.hpp"
#include "layout/parallel.hpp"

namespace layout {
namespace {

plan::OpeningShape opening(plan::View p1, plan::View p2, std::int64_t ux, std::int64_t uy,
                           std::int64_t depth) {
  plan::OpeningShape o;
  o.ends = std::pair{p1, p2};
  o.inward = {ux, uy};
  o.depth = Length{depth};
  return o;
}

struct DoorwayCase {
  const char* what;
  plan::OpeningShape opening;
  Seam seam;
  job::Axis way;
  std::optional<plan::View> hit;
};

TEST(SeamInDoorway, Cases) {
  const auto along = opening({0, 100}, {480, 100}, 0, -1024, 64);  // floor y 100..164
  const auto across = opening({0, 0}, {0, 480}, 1024, 0, 64);      // floor x -64..0
  const DoorwayCase cases[] = {
      {"edge counts when the doorway runs along the seams",
       along,
       {{-50, 100}, {200, 100}},
       job::Axis::x,
       plan::View{100, 100}},
      {"far edge counts too", along, {{300, 164}, {900, 164}}, job::Axis::x, plan::View{390, 164}},
      {"beyond the floor", along, {{0, 165}, {480, 165}}, job::Axis::x, std::nullopt},
      {"crossing doorway", across, {{-100, 240}, {500, 240}}, job::Axis::x, plan::View{-32, 240}},
      {"edge does not count when the doorway crosses the seams",
       across,
       {{-100, 480}, {500, 480}},
       job::Axis::x,
       std::nullopt},
      {"touching at one end point only",
       across,
       {{0, 240}, {500, 240}},
       job::Axis::x,
       std::nullopt},
      {"seam ends given backwards",
       across,
       {{500, 240}, {-100, 240}},
       job::Axis::x,
       plan::View{-32, 240}},
      {"way y reads x across",
       across,
       {{-10, -100}, {-10, 600}},
       job::Axis::y,
       plan::View{-10, 240}},
      {"way y: the doorway along the seams, edge counts",
       across,
       {{0, 400}, {0, 900}},
       job::Axis::y,
       plan::View{0, 440}},
      {"a slanted doorway has no seam through it",
       opening({0, 0}, {480, 480}, 724, -724, 64),
       {{-100, 240}, {500, 240}},
       job::Axis::x,
       std::nullopt},
      {"no depth",
       opening({0, 100}, {480, 100}, 0, -1024, 0),
       {{-50, 100}, {200, 100}},
       job::Axis::x,
       std::nullopt},
      {"both ends alike",
       opening({5, 100}, {5, 100}, 0, -1024, 64),
       {{-50, 100}, {200, 100}},
       job::Axis::x,
       std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(seam_in_doorway(c.seam, c.opening, c.way), c.hit) << c.what;
  }
  plan::OpeningShape no_line = along;
  no_line.ends.reset();
  EXPECT_EQ(seam_in_doorway({{-50, 100}, {200, 100}}, no_line, job::Axis::x), std::nullopt);
}

TEST(SeamInDoorway, PointsAtTheEndsOfTheRangeSaturate) {
  // The floor's far side saturates instead of wrapping round to the other end of the range.
  constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
  const auto o = opening({0, top - 10}, {480, top - 10}, 0, -1024, 64);
  EXPECT_EQ(seam_in_doorway({{0, top - 5}, {100, top - 5}}, o, job::Axis::x),
            (plan::View{50, top - 5}));
  EXPECT_EQ(seam_in_doorway({{0, 0}, {100, 0}}, o, job::Axis::x), std::nullopt);
}

using Splits = std::vector<std::uint32_t>;

// A 13-step flight 36" wide with a 7" top riser and 21" steps, laid as split with its outline.
RoomLay flight(Splits splits, std::uint32_t steps = 13, bool held = false,
               std::int64_t riser = 112) {
  RoomLay room;
  room.why = Why::Stairs;
  room.number = 2;
  FlightLay lay;
  for (std::int64_t k = 0; k <= steps; ++k) lay.lines.push_back({{0, k * 336}, {576, k * 336}});
  lay.step = Length{336};
  lay.riser = Length{riser};
  lay.steps = steps;
  lay.most = std::min<std::uint32_t>(steps, 3);
  lay.held = held;
  lay.splits = std::move(splits);
  room.flight = lay;
  const std::int64_t bottom = std::int64_t{steps} * 336;
  build_flight_pieces(
      room,
      FlightOutline{geom::Shape::simple({{0, 0}, {576, 0}, {576, bottom}, {0, bottom}}),
                    {288, bottom / 2}},
      Length{576}, Settings{});
  return room;
}

Settings seams_roll12() {
  Settings s;
  s.width = Length{2304};
  return s;
}

TEST(SplitCandidates, ThirteenStepsOneSplitBeforeTwoTheMostEvenFirst) {
  const std::vector<Splits> fresh = split_candidates(*flight({}).flight);
  ASSERT_EQ(fresh.size(), 12u + 66u);
  const std::vector<Splits> first(fresh.begin(), fresh.begin() + 18);
  EXPECT_EQ(first, (std::vector<Splits>{{6},
                                        {7},
                                        {5},
                                        {8},
                                        {4},
                                        {9},
                                        {3},
                                        {10},
                                        {2},
                                        {11},
                                        {1},
                                        {12},
                                        {4, 8},
                                        {4, 9},
                                        {5, 9},
                                        {3, 8},
                                        {5, 8},
                                        {5, 10}}));
  // A split flight tries the whole flight first; a 2-step one has one split at most.
  const std::vector<Splits> split = split_candidates(*flight({5, 9}).flight);
  EXPECT_EQ(split.front(), Splits{});
  EXPECT_EQ(std::vector<Splits>(split.begin() + 1, split.end()), fresh);
  EXPECT_EQ(split_candidates(*flight({}, 2).flight), (std::vector<Splits>{{1}}));
  EXPECT_TRUE(split_candidates(*flight({}, 1).flight).empty());
}

TEST(DraftSplits, KeepsTheFirstListThatPacksShortest) {
  struct Case {
    const char* what;
    Splits current;
    bool share;
    Splits chosen;
  };
  // Sharing drops, three runs lie side by side and the longest, 5 steps (105"), sets the roll;
  // [4, 8] is the first list that reaches it. Each in its own drop, every list cuts 282" in all
  // and the list tried first stays.
  const Case cases[] = {
      {"whole, sharing", {}, true, {4, 8}},
      {"split, sharing", {5, 9}, true, {4, 8}},
      {"whole, apart", {}, false, {}},
      {"split, apart", {5, 9}, false, {5, 9}},
  };
  for (const Case& c : cases) {
    forget_call();
    std::vector<RoomLay> rooms{flight(c.current)};
    draft_splits(rooms, seams_roll12(), false, c.share);
    EXPECT_EQ(rooms[0].flight->splits, c.chosen) << c.what;
    RoomLay rebuilt = flight(c.chosen);
    EXPECT_EQ(rooms[0].pieces, rebuilt.pieces) << c.what;
    EXPECT_EQ(rooms[0].seams, rebuilt.seams) << c.what;
  }
}

TEST(DraftSplits, HeldOneStepAndOverlongFlightsStayAsTheyAre) {
  RoomLay held = flight({5, 9}, 13, true);
  RoomLay one = flight({}, 1);
  std::vector<RoomLay> rooms{held, one};
  draft_splits(rooms, seams_roll12(), false, true);
  EXPECT_EQ(rooms[0], held);
  EXPECT_EQ(rooms[1], one);
  // A crafted flight far past what a job holds is never laid, so no split is tried: this ends at
  // once rather than packing billions of lists.
  for (const std::uint32_t steps : {100u, 100'000u}) {
    std::vector<RoomLay> big{flight({}, steps)};
    EXPECT_TRUE(big[0].pieces.empty());
    const RoomLay before = big[0];
    draft_splits(big, seams_roll12(), true, true);
    EXPECT_EQ(big[0], before) << steps;
  }
}

TEST(DraftSplits, EachFlightChoosesWithTheOthersAsTheyStand) {
  // Alone the flight splits at [4, 8]. Beside a second whole flight of 282" sharing its drop no
  // split of the first shortens the roll; then, the first whole, none of the second does either,
  // though both split would need less.
  std::vector<RoomLay> rooms{flight({}), flight({})};
  rooms[1].number = 3;
  draft_splits(rooms, seams_roll12(), false, true);
  EXPECT_EQ(rooms[0].flight->splits, Splits{});
  EXPECT_EQ(rooms[1].flight->splits, Splits{});
  std::vector<RoomLay> both{flight({4, 8}), flight({4, 8})};
  EXPECT_LT(roll_of(both, seams_roll12(), false, true).v,
            roll_of(rooms, seams_roll12(), false, true).v);
}

TEST(DraftSplits, ListsCuttingTheSameLengthsArePackedOnce) {
  // Three steps without a riser: [1] and [2] both cut 21" and 42", so [2] is not packed. Every
  // packing of these distinct outlines leaves its own entry in the roll memo.
  forget_call();
  std::vector<RoomLay> rooms{flight({}, 3, false, 0)};
  draft_splits(rooms, seams_roll12(), false, true);
  EXPECT_EQ(ROLLS.size(), 3u);  // [], [1], [1, 2]
  forget_call();
}

TEST(DraftSplits, ALayoutHandedInAgainIsGivenWhatWeighingItAfreshGives) {
  // Each layout drafted just after the first, a whole 13-step flight sharing drops, as it is
  // drafted with nothing remembered: a repeat is answered without packing, and one that differs
  // only where the lists are weighed alike (its number, its step lines, the settings) still gets
  // its own pieces.
  struct Case {
    const char* what;
    std::vector<RoomLay> rooms;
    Settings settings;
    bool share;
  };
  std::vector<RoomLay> renumbered{flight({})};
  renumbered[0].number = 3;
  std::vector<RoomLay> moved{flight({})};
  for (Seam& line : moved[0].flight->lines) {
    line.a.x += 100;
    line.b.x += 100;
  }
  Settings wider = seams_roll12();
  wider.width = Length{2400};
  std::vector<RoomLay> beside{flight({}), flight({})};
  beside[1].number = 3;
  const std::vector<Case> cases = {
      {"the same again", {flight({})}, seams_roll12(), true},
      {"another number", renumbered, seams_roll12(), true},
      {"its step lines moved", moved, seams_roll12(), true},
      {"another roll", {flight({})}, wider, true},
      {"apart", {flight({})}, seams_roll12(), false},
      {"beside another flight", beside, seams_roll12(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    forget_call();
    std::vector<RoomLay> first{flight({})};
    draft_splits(first, seams_roll12(), false, true);
    ASSERT_EQ(first[0].flight->splits, (Splits{4, 8}));
    const std::size_t packed = ROLLS.size();
    std::vector<RoomLay> got = c.rooms;
    draft_splits(got, c.settings, false, c.share);
    const std::size_t repacked = ROLLS.size() - packed;
    forget_call();
    std::vector<RoomLay> want = c.rooms;
    draft_splits(want, c.settings, false, c.share);
    EXPECT_EQ(got, want);
    if (c.rooms == std::vector<RoomLay>{flight({})} && c.share && c.settings == seams_roll12()) {
      EXPECT_EQ(got, first);
      EXPECT_EQ(repacked, 0u);
    }
  }
  forget_call();
}

// A room of one piece 1500 wide and 2000 long: beside a flight it leaves a strip of roll free.
RoomLay seams_wide_room() {
  Piece wide;
  wide.shape = geom::Shape::simple({{0, 0}, {1500, 0}, {1500, 2000}, {0, 2000}});
  wide.length = Length{2000};
  wide.width = Length{1500};
  wide.cut = Length{2016};
  RoomLay room;
  room.pieces = {wide};
  return room;
}

TEST(DraftSplits, ASharedMemoGivesEveryThreadWhatWeighingAfreshGives) {
  // Four layouts, each drafted four times over on four threads sharing one memo, the threads
  // taking them in whatever order their timing gives; every copy gets what it gets drafted alone
  // with nothing remembered. A fifth differs from the fourth only in the reason for a room's way,
  // which the weighing does not read, so the fourth's entry answers for it.
  RoomLay room = seams_wide_room();
  RoomLay held_room = room;
  held_room.why = Why::Held;
  std::vector<RoomLay> beside{flight({}), flight({})};
  beside[1].number = 3;
  const std::vector<std::vector<RoomLay>> layouts = {
      {flight({})}, {flight({5, 9})}, beside, {room, flight({}, 20)}, {held_room, flight({}, 20)},
  };
  std::vector<std::vector<RoomLay>> fresh;
  for (const std::vector<RoomLay>& rooms : layouts) {
    forget_call();
    fresh.push_back(rooms);
    draft_splits(fresh.back(), seams_roll12(), true, true);
  }
  forget_call();
  std::vector<std::size_t> items;
  for (std::size_t round = 0; round < 4; ++round) {
    for (std::size_t i = 0; i + 1 < layouts.size(); ++i) items.push_back(i);
  }
  {
    const SharedDrafts share;
    const auto got = in_parallel(items, 4, [&](std::size_t i) {
      std::vector<RoomLay> rooms = layouts[i];
      draft_splits(rooms, seams_roll12(), true, true);
      return rooms;
    });
    for (std::size_t k = 0; k < items.size(); ++k) EXPECT_EQ(got[k], fresh[items[k]]) << k;
    // The share outlives the workers and this thread's own memos: the fifth is answered here
    // without packing.
    forget_call();
    std::vector<RoomLay> again = layouts[4];
    draft_splits(again, seams_roll12(), true, true);
    EXPECT_EQ(again, fresh[4]);
    EXPECT_EQ(ROLLS.size(), 0u);
  }
  // Gone with its owner: the same layout is weighed again.
  std::vector<RoomLay> again = layouts[4];
  draft_splits(again, seams_roll12(), true, true);
  EXPECT_EQ(again, fresh[4]);
  EXPECT_GT(ROLLS.size(), 0u);
  forget_call();
}

TEST(DraftSplits, NeverNeedsMoreRollAndLeavesAListThatHolds) {
  // Flights of 2 to 24 steps, whole or split at first, beside a room piece that leaves a strip
  // of roll free beside it, with and without nesting.
  RoomLay room = seams_wide_room();
  for (std::uint32_t steps = 2; steps <= 24; ++steps) {
    for (const bool split : {false, true}) {
      for (const bool nest : {false, true}) {
        Splits start;
        if (split) start = steps >= 3 ? Splits{1, steps - 1} : Splits{1};
        std::vector<RoomLay> rooms{room, flight(start, steps)};
        const Length before = roll_of(rooms, seams_roll12(), nest, true);
        draft_splits(rooms, seams_roll12(), nest, true);
        const FlightLay& lay = *rooms[1].flight;
        EXPECT_LE(roll_of(rooms, seams_roll12(), nest, true).v, before.v) << steps;
        EXPECT_TRUE(job::split_holds(lay.splits, steps)) << steps;
        EXPECT_EQ(rooms[1].pieces, flight(lay.splits, steps).pieces) << steps;
      }
    }
  }
  forget_call();
}

TEST(SeamAt, FirstHitInOrderNotTheNearest) {
  RoomLay first;
  first.seams = {{{0, 0}, {1000, 0}}};
  RoomLay second;
  second.seams = {{{0, 20}, {1000, 20}}};
  second.butts = {{{500, 30}, {500, 400}, 2, 1}, {{800, 30}, {800, 30}, 0, 4}};
  RoomLay stairs;
  stairs.why = Why::Stairs;
  stairs.seams = {{{0, 60}, {1000, 60}}};
  const std::vector<RoomLay> rooms{first, second, stairs};
  struct Case {
    const char* what;
    std::int64_t x, y, radius;
    std::optional<SeamHit> hit;
  };
  const Case cases[] = {
      {"a butt before a nearer seam line", 500, 21, 10, ButtHit{1, 2, 1}},
      {"the earlier room's seam line though the later is nearer", 100, 18, 20, SeamLineHit{0}},
      {"the later room's line alone", 100, 18, 2, SeamLineHit{1}},
      {"a zero-length butt at its point", 803, 34, 5, ButtHit{1, 0, 4}},
      {"just past the radius of that point", 803, 35, 5, std::nullopt},
      {"past a butt's end, its end counts", 500, 405, 5, ButtHit{1, 2, 1}},
      {"before a seam's start", -3, 4, 5, SeamLineHit{0}},
      {"a stair flight's split lines are not seams", 100, 60, 5, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(seam_at(rooms, c.x, c.y, Length{c.radius}), c.hit) << c.what;
  }
  EXPECT_EQ(seam_at({}, 0, 0, Length{100}), std::nullopt);
}

TEST(SeamAt, SegmentsAcrossTheWholePlaneMeasureExactly) {
  constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int64_t>::max();
  RoomLay room;
  room.seams = {{{lo, lo}, {hi, hi}}};  // through (0, 0) on the diagonal
  const std::vector<RoomLay> rooms{room};
  // (0, 10) lies 10 / sqrt 2 = 7.07 from it.
  EXPECT_EQ(seam_at(rooms, 0, 10, Length{7}), std::nullopt);
  EXPECT_EQ(seam_at(rooms, 0, 10, Length{8}), (std::optional<SeamHit>{SeamLineHit{0}}));
  RoomLay flat;
  flat.seams = {{{lo, 5}, {hi, 5}}};
  EXPECT_EQ(seam_at({flat}, 0, 0, Length{4}), std::nullopt);
  EXPECT_EQ(seam_at({flat}, hi, 0, Length{5}), (std::optional<SeamHit>{SeamLineHit{0}}));
}

}  // namespace
}  // namespace layout
