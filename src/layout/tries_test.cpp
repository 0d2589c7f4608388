/*
 * Checks which full and window tries are listed for a set of rooms, how they are packed and
 * finished, and how the butts of fills are moved, using small hand-made rooms on a 12'0 roll. The
 * helpers build two floor rooms and a flight of stairs, which the tests pass to the listing,
 * finishing and sweeping calls. Where work may be spread over threads, a result worked out one by
 * one is the reference that the others must equal, order included. Calls that rewrite rooms in
 * place get fresh or copied rooms, so that a run starts from known butts.
 */
#include "layout/tries.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "layout/fills.hpp"
#include "layout/fills_test_util.hpp"
#include "layout/flights.hpp"
#include "layout/lay.hpp"
#include "layout/memo.hpp"
#include "layout/parallel.hpp"

namespace layout {
namespace {

using job::Axis;
using Splits = std::vector<std::uint32_t>;

// Lengths count sixteenths of an inch: 12 feet is 144 inches, and 144 * 16 = 2304. The defaults
// leave seam pay at 0 with sharing and splitting on, so a test names only what it changes.
Settings tries_roll12(std::uint16_t pay = 0, bool share = true, bool split = true) {
  Settings s;
  s.width = Length{2304};  // usable 2256
  s.seam_pay = pay;
  s.values.flight_share = share;
  s.values.flight_split = split;
  return s;
}

// A wide room of one 2000 wide strip, and one of a full strip and a 200 wide fill, 5000 long.
std::vector<RoomLay> tries_two_rooms() {
  // Room A, 2000 across, fits within one usable width, while B leaves 2456 - 2256 = 200 for its
  // fill. Tests rely on this difference to tell a room whose fill may be placed again from one
  // left alone.
  const Settings s = tries_roll12();
  plan::RoomShape a;
  a.id = "A";
  a.outline = {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
  plan::RoomShape b;
  b.id = "B";
  b.outline = {{0, 0}, {5000, 0}, {5000, 2456}, {0, 2456}};
  return {lay_room(a, {0, 0}, 1, s, {}, GridStart{}, Axis::x, false),
          lay_room(b, {0, 1}, 2, s, {}, GridStart{}, Axis::x, false)};
}

// A 13-step flight 36" wide with a 7" top riser and 21" steps. Alone on a 12'0 roll with stairs
// sharing drops, splitting it at [4, 8] saves roll; kept apart, no split does.
RoomLay tries_flight(Splits splits = {}) {
  RoomLay room;
  room.why = Why::Stairs;
  room.number = 3;
  FlightLay lay;
  const std::uint32_t steps = 13;
  // Runs up to k == steps, so 13 steps get 14 lines, the last at 13 * 336 = 4368, which is also
  // the bottom of the outline below.
  for (std::int64_t k = 0; k <= steps; ++k) lay.lines.push_back({{0, k * 336}, {576, k * 336}});
  lay.step = Length{336};
  lay.riser = Length{112};
  lay.steps = steps;
  lay.most = 3;
  lay.splits = std::move(splits);
  // Must come before build_flight_pieces: that call is handed no FlightLay, so the lines, riser
  // and splits can reach it only through the room.
  room.flight = lay;
  const std::int64_t bottom = std::int64_t{steps} * 336;
  build_flight_pieces(
      room,
      FlightOutline{geom::Shape::simple({{0, 0}, {576, 0}, {576, bottom}, {0, bottom}}),
                    {288, bottom / 2}},
      Length{576}, Settings{});
  return room;
}

std::vector<RoomLay> with_flight() {
  std::vector<RoomLay> rooms = tries_two_rooms();
  // The flight goes last so that the floor rooms keep places 0 and 1, which tests use to reach B's
  // fill as rooms[1].fills[0].
  rooms.push_back(tries_flight());
  return rooms;
}

// Drops the first half of each try and keeps order and repeats, so a missing, extra or misplaced
// packing shows up in a comparison.
std::vector<Packing> packings(const std::vector<Try>& tries) {
  std::vector<Packing> out;
  for (const Try& t : tries) out.push_back(t.second);
  return out;
}

TEST(FullOn, TriesPerSeamPayStairsAndMainFlag) {
  const Packing plain{false, false};
  const Packing nested{true, false};
  const Packing shared{true, true};
  struct Case {
    const char* what;
    bool stairs;
    bool share;
    std::uint16_t pay;
    // When false, no window tries are wanted and the window list must come back empty.
    bool main;
    std::vector<Packing> main_list;
    std::vector<Packing> window_list;
  };
  // A main list opens with one packed-only try, then a group: plain and nested, followed by two
  // shared tries when stairs may share. Pay 0 runs the group once and pay 50 twice, so sharing
  // stairs give 1 + 4 = 5 tries at 0 and 1 + 2 * 4 = 9 at 50.
  const Case cases[] = {
      {"plain, pay 0", false, true, 0, true, {nested, plain, nested}, {nested}},
      {"plain, pay 50", false, true, 50, true, {nested, plain, nested, plain, nested}, {nested}},
      {"stairs sharing, pay 50",
       true,
       true,
       50,
       true,
       {shared, plain, nested, shared, shared, plain, nested, shared, shared},
       {nested, shared}},
      // The packed-only try still shares when stairs are present, though the setting is off.
      {"stairs apart, pay 50",
       true,
       false,
       50,
       true,
       {shared, plain, nested, plain, nested},
       {nested}},
      {"no main flag", true, true, 0, false, {shared, plain, nested, shared, shared}, {}},
  };
  for (const Case& c : cases) {
    const Tries tries = full_on(c.stairs ? with_flight() : tries_two_rooms(),
                                tries_roll12(c.pay, c.share), 0, c.main);
    EXPECT_EQ(packings(tries.main), c.main_list) << c.what;
    EXPECT_EQ(packings(tries.window), c.window_list) << c.what;
  }
}

TEST(FullOn, SameListsWhateverTheThreads) {
  for (const bool stairs : {false, true}) {
    const std::vector<RoomLay> rooms = stairs ? with_flight() : tries_two_rooms();
    const Settings s = tries_roll12(50);
    // The reference comes from full_and_window itself, and whole Tries are compared, not just
    // their packings as in the test above.
    const Tries serial = full_and_window(rooms, s, true);
    EXPECT_EQ(full_on(rooms, s, 1, true), serial);
    for (const std::size_t threads : {0u, 2u, 8u}) {
      // Scoped to one turn of the loop, so each thread count runs under its own pose.
      run::Pose pose(16);
      EXPECT_EQ(full_on(rooms, s, threads, true), serial) << threads;
    }
    run::Pose refused(16, true);
    EXPECT_EQ(full_on(rooms, s, 0, true), serial);
  }
}

TEST(FullEach, PairsInListOrderWhateverTheThreads) {
  const Settings s = tries_roll12(50);
  std::vector<RoomLay> turned = tries_two_rooms();
  std::reverse(turned.begin(), turned.end());
  // At pay 50 the plain list has 5 main tries and the one with stairs 9, so swapping their results
  // would fail. The turned list holds the first list's rooms in reverse.
  const std::vector<std::vector<RoomLay>> lists{tries_two_rooms(), with_flight(), turned};
  const std::vector<Tries> expected{full_and_window(lists[0], s, true),
                                    full_and_window(lists[1], s, true),
                                    full_and_window(lists[2], s, true)};
  for (const std::size_t threads : {0u, 1u, 2u, 8u}) {
    run::Pose pose(16);
    EXPECT_EQ(full_each(lists, s, threads, true), expected) << threads;
  }
  run::Pose refused(16, true);
  // The main flag is false here, so the expected values are worked out anew: those above include
  // window tries.
  EXPECT_EQ(
      full_each(lists, s, 0, false),
      (std::vector<Tries>{full_and_window(lists[0], s, false), full_and_window(lists[1], s, false),
                          full_and_window(lists[2], s, false)}));
  // The smallest inputs: one list gives exactly its own result, and no lists give an empty vector.
  EXPECT_EQ(full_each({lists[1]}, s, 0, true), std::vector<Tries>{expected[1]});
  EXPECT_TRUE(full_each({}, s, 0, true).empty());
}

TEST(WindowPackings, SharedOnlyWithStairsAndSharing) {
  const std::vector<Packing> nest_only{{true, false}};
  // Order matters: nested comes before shared, as in the window lists that full_on returns.
  const std::vector<Packing> both{{true, false}, {true, true}};
  EXPECT_EQ(window_packings(tries_two_rooms(), true), nest_only);
  EXPECT_EQ(window_packings(with_flight(), false), nest_only);
  EXPECT_EQ(window_packings(with_flight(), true), both);
}

TEST(Finish, SplitsOnlyWhenPackingAllowsAndTheSettingIsOn) {
  struct Case {
    const char* what;
    bool nest;
    bool share;
    bool splits;
    bool flight_split;
    Splits chosen;
  };
  const Case cases[] = {
      {"sharing", false, true, true, true, {4, 8}},
      {"plain packing never splits", false, false, true, true, {}},
      {"split setting off", false, true, true, false, {}},
      {"splits not allowed", false, true, false, true, {}},
  };
  for (const Case& c : cases) {
    // The cases lay the same flight and differ only in flags, so whatever was remembered from the
    // previous case is dropped before the next is finished.
    forget_call();
    const Settings s = tries_roll12(0, true, c.flight_split);
    const Layout done = finish({tries_flight()}, s, c.nest, c.share, 0, std::nullopt, c.splits);
    EXPECT_EQ(done.rooms[0].flight->splits, c.chosen) << c.what;
    // The window finish splits whenever the packing and the setting allow.
    const Layout window = finish_window({tries_flight()}, s, c.nest, c.share);
    // finish_window takes no splits flag, so the last case differs between the two calls: finish
    // keeps the flight whole, while the window finish still splits it at [4, 8].
    const Splits window_chosen = c.share && c.flight_split ? Splits{4, 8} : Splits{};
    EXPECT_EQ(window.rooms[0].flight->splits, window_chosen) << c.what;
  }
}

TEST(Packed, RollIsTheSumOfTheDropsAndNothingIsPlacedAgain) {
  std::vector<RoomLay> rooms = with_flight();
  // A butt set by hand marks the fill: if packed placed it again, the comparison of rooms below
  // would fail.
  rooms[1].fills[0].butts = {Length{1600}};
  const Layout l = packed(rooms, tries_roll12(), {true, true});
  EXPECT_EQ(l.rooms, rooms);
  std::int64_t sum = 0;
  for (const Group& g : l.groups) sum += g.length.v;
  // Without this, an empty list of groups would give 0 == 0 and the next check would prove
  // nothing.
  EXPECT_GT(sum, 0);
  EXPECT_EQ(l.roll_length.v, sum);
  EXPECT_EQ(l.unnested, l.roll_length);
  EXPECT_FALSE(l.stairs_only);
}

TEST(OpenFills, FillsOfRoomsWithTwoStripsThatTheJobDoesNotHold) {
  std::vector<RoomLay> rooms = tries_two_rooms();
  ASSERT_FALSE(rooms[0].fills.empty());  // one strip: never placed again here
  EXPECT_EQ(open_fills(rooms), (std::vector<FillAt>{{1, 0}}));
  rooms[1].fills[0].held = true;
  EXPECT_TRUE(open_fills(rooms).empty());
}

TEST(Sweep, PassesOverAShrinkingRangeBothWays) {
  struct Case {
    const char* what;
    std::size_t n;
    std::set<std::size_t> changing;  // the visits, counted from 0, that change a fill's butts
    std::vector<std::size_t> visits;
    std::size_t passes;
  };
  // A pass turns back at its last change, since the fills beyond that were visited after it. In
  // "back and forth" the last change is at 3, so the next pass visits 2, 1, 0; its change at 1
  // sends the third over 2, 3, 4. When changes never stop, the fourth pass is the last.
  const Case cases[] = {
      {"empty", 0, {}, {}, 0},
      {"settled", 4, {}, {0, 1, 2, 3}, 1},
      {"first fill changed: nothing before it", 4, {0}, {0, 1, 2, 3}, 1},
      // Changes at 1 and 3, then going back at 1: forwards again over the fills after 1.
      {"back and forth", 5, {1, 3, 6}, {0, 1, 2, 3, 4, 2, 1, 0, 2, 3, 4}, 3},
      {"always changing",
       4,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
       {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0},
       4},
  };
  for (const Case& c : cases) {
    std::vector<std::size_t> visits;
    const std::size_t passes = sweep(c.n, [&](std::size_t p) {
      // Read before the push, so visits.size() is the number of this visit counted from 0, as
      // `changing` expects.
      const bool changed = c.changing.contains(visits.size());
      visits.push_back(p);
      return changed;
    });
    EXPECT_EQ(visits, c.visits) << c.what;
    EXPECT_EQ(passes, c.passes) << c.what;
  }
}

TEST(FillWindow, SettledFillsTakeOnePassAndAnEmptyListNone) {
  const Settings s = tries_roll12();
  std::vector<RoomLay> rooms = tries_two_rooms();
  rooms[1].fills[0].butts = {Length{160}};  // a butt no try keeps
  const std::vector<RoomLay> before = rooms;
  EXPECT_EQ(fill_window(rooms, {}, s, true, false), 0u);
  EXPECT_EQ(rooms, before);
  // The only open fill changes, yet one pass is enough because no fill lies before it to go back
  // to. The count is 1 again for settled rooms below, so only comparing the rooms shows whether
  // anything moved.
  EXPECT_EQ(fill_window(rooms, open_fills(rooms), s, true, false), 1u);
  EXPECT_NE(rooms[1].fills[0].butts, before[1].fills[0].butts);
  const std::vector<RoomLay> settled = rooms;
  EXPECT_EQ(fill_window(rooms, open_fills(rooms), s, true, false), 1u);
  EXPECT_EQ(rooms, settled);
}

// The competing fills, each fill starting in `pieces` even pieces.
std::vector<RoomLay> tries_fill_rooms(int n, std::int64_t pieces) {
  const Settings s = tries_roll12();
  std::vector<RoomLay> rooms = competing_fills(n);
  for (RoomLay& room : rooms) {
    for (std::size_t f = 0; f < room.fills.size(); ++f) {
      // The butts are worked out from each fill's own length, so fills of different lengths start
      // at different spots.
      set_butts(room, f, even_butts(room.fills[f].length, pieces), s);
    }
  }
  return rooms;
}

TEST(FillWindow, WeighedSideBySideEndsAsOneByOne) {
  // Large enough for each pass to weigh its fills side by side; fills that change and fills that
  // keep their butts, over more than one pass.
  const Settings s = tries_roll12();
  for (const std::int64_t pieces : {1, 2}) {
    SCOPED_TRACE(pieces);
    const std::vector<RoomLay> before = tries_fill_rooms(36, pieces);
    std::vector<RoomLay> alone = before;
    // The final argument of 1 gives the one-by-one reference; the runs below pass 0 under a posed
    // number of processors.
    const std::size_t passes = fill_window(alone, open_fills(alone), s, true, false, 1);
    EXPECT_GT(passes, 1u);
    std::size_t changed = 0;
    for (std::size_t r = 0; r < before.size(); ++r) changed += alone[r] != before[r] ? 1 : 0;
    // These two bounds keep the test meaningful: at least two rooms must change, and the changed
    // rooms must number at least two fewer than the open fills.
    EXPECT_GT(changed, 1u);
    EXPECT_LT(changed, open_fills(before).size() - 1);
    for (const std::size_t processors : {2, 3, 8}) {
      const run::Pose machine(processors);
      // fill_window rewrites the rooms it is given, so each run needs its own copy of the starting
      // butts.
      std::vector<RoomLay> rooms = before;
      EXPECT_EQ(fill_window(rooms, open_fills(rooms), s, true, false, 0), passes) << processors;
      EXPECT_EQ(rooms, alone) << processors;
    }
  }
}

}  // namespace
}  // namespace layout
