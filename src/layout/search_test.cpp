#include "layout/search.hpp"

#include <gtest/gtest.h>

#include <string>

#include "layout/parallel.hpp"

namespace layout {
namespace {

using job::Axis;

plan::RoomShape box(std::string id, std::int64_t x0, std::int64_t y0, std::int64_t w,
                    std::int64_t h) {
  plan::RoomShape r;
  r.id = id;
  r.name = std::move(id);
  r.outline = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
  return r;
}

Settings roll12(std::uint16_t pay) {
  job::settings::Values values;
  values.seam_pay_tenths = pay;
  return Settings::for_job_with(std::nullopt, false, values);
}

// A set-up made by hand: every room of one plan group laid its own way, each free, with its
// other-way lay; with `aligned`, each room also gets its edge-aligned variant in its own way,
// counted as paying.
Start start_of(const std::vector<plan::RoomShape>& rooms, const Settings& settings,
               bool aligned = false) {
  Start s;
  s.settings = settings;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const std::pair<std::size_t, std::size_t> place{0, i};
    RoomLay main =
        lay_room(rooms[i], place, i + 1, settings, std::nullopt, GridStart{}, std::nullopt, false);
    Free f;
    f.laid = lay_room(rooms[i], place, i + 1, settings, std::nullopt, GridStart{},
                      main.way == Axis::x ? Axis::y : Axis::x, false);
    f.room = rooms[i];
    f.index = i;
    f.place = place;
    s.frees.push_back(std::move(f));
    s.furniture.emplace_back();
    s.aligned_lays.emplace_back();
    s.aligned_ways.emplace_back();
    if (aligned) {
      s.aligned_lays.back().push_back(
          lay_room(rooms[i], place, i + 1, settings, std::nullopt, GridStart{}, main.way, true));
      s.aligned_ways.back().push_back(main.way);
    }
    s.pattern_shift.push_back(false);
    s.rooms.push_back(std::move(main));
  }
  return s;
}

std::vector<plan::RoomShape> rooms_of(std::size_t n) {
  const std::vector<plan::RoomShape> all{
      box("A", 0, 0, 1920, 2688),     box("B", 4000, 0, 1728, 2496),
      box("C", 8000, 0, 1152, 3840),  box("D", 12000, 0, 2112, 3072),
      box("E", 16000, 0, 1344, 1728), box("F", 20000, 0, 1536, 2208)};
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)};
}

// The ways a room list gives the set-up's free rooms.
std::vector<Axis> ways_in(const Start& start, const std::vector<RoomLay>& rooms) {
  std::vector<Axis> out;
  for (const Free& f : start.frees) out.push_back(rooms[f.index].way);
  return out;
}

// Assignment i: free room p turned from its start way exactly when bit p of i is set.
std::vector<Axis> assignment(const Start& start, std::size_t i) {
  std::vector<Axis> out = ways_in(start, start.rooms);
  for (std::size_t p = 0; p < out.size(); ++p) {
    if ((i >> p) & 1U) out[p] = out[p] == Axis::x ? Axis::y : Axis::x;
  }
  return out;
}

TEST(Search, FourFreeRoomsTryEveryAssignmentInNumberOrderStartingWithTheSetUp) {
  // Seam pay 0 and no stairs: three main tries per assignment, no window tries off the main set-up.
  const Start start = start_of(rooms_of(4), roll12(0));
  ASSERT_EQ(start.frees.size(), 4U);
  const Searched s = search(start, std::nullopt, 1, false);
  // 16 assignments, the first refill, the final refill.
  ASSERT_EQ(s.tries.size(), 16U * 3U + 2U);
  EXPECT_EQ(s.counted, 16U * 3U + 1U);
  EXPECT_FALSE(s.main);
  for (std::size_t i = 0; i < 16; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      const Try& t = s.tries[3 * i + j];
      EXPECT_EQ(ways_in(start, t.first.rooms), assignment(start, i)) << i << " " << j;
    }
  }
  // The first try of assignment 0 is the set-up packed as it stands.
  EXPECT_EQ(s.tries[0].first.rooms, start.rooms);
}

TEST(Search, TheMainSetUpAddsEveryAssignmentsWindowTriesAfterTheFirstRefill) {
  const Start start = start_of(rooms_of(4), roll12(0));
  const Searched s = search(start, std::nullopt, 1, true);
  EXPECT_TRUE(s.main);
  ASSERT_EQ(s.counted, 16U * 3U + 1U);
  // One window packing each (no stairs), in assignment order; then perhaps the fill sweep's try,
  // then the final refill.
  ASSERT_GE(s.tries.size(), s.counted + 16U + 1U);
  ASSERT_LE(s.tries.size(), s.counted + 16U + 2U);
  for (std::size_t i = 0; i < 16; ++i) {
    const Try& t = s.tries[s.counted + i];
    EXPECT_EQ(t.second, (Packing{true, false})) << i;
    EXPECT_EQ(ways_in(start, t.first.rooms), assignment(start, i)) << i;
  }
}

TEST(Search, EdgeAlignedAlternativesFollowTheWindowTries) {
  // Each room's variant pays in its start way, so every assignment but the one turning all three
  // rooms is tried again with its unturned rooms edge-aligned: 7 more room lists, each giving
  // three main tries and one window try, in assignment order.
  const Start start = start_of(rooms_of(3), roll12(0), true);
  const Searched s = search(start, std::nullopt, 1, true);
  ASSERT_EQ(s.counted, 8U * 3U + 1U);
  const std::size_t alternatives = s.counted + 8U;
  ASSERT_GE(s.tries.size(), alternatives + 7U * 4U + 1U);
  ASSERT_LE(s.tries.size(), alternatives + 7U * 4U + 2U);
  for (std::size_t i = 0; i < 7; ++i) {
    std::vector<bool> keep(3);
    for (std::size_t k = 0; k < 3; ++k) keep[k] = !((i >> k) & 1U);
    const std::vector<RoomLay> want =
        rewayed(start.rooms, start.frees, start.aligned_lays, Way{assignment(start, i), keep},
                start.settings, std::nullopt);
    EXPECT_EQ(s.tries[alternatives + 4 * i].first.rooms, want) << i;
    EXPECT_EQ(s.tries[alternatives + 4 * i + 3].second, (Packing{true, false})) << i;
  }
  // Off the main set-up none are made.
  EXPECT_EQ(search(start, std::nullopt, 1, false).tries.size(), 8U * 3U + 2U);
}

TEST(Search, EqualAssignmentsKeepTheSetUpsOwnTry) {
  // Square rooms lay alike either way, so every try ties: the earliest, the set-up packed as it
  // stands, is both picks.
  const std::vector<plan::RoomShape> squares{
      box("A", 0, 0, 1536, 1536), box("B", 3000, 0, 1536, 1536), box("C", 6000, 0, 1536, 1536)};
  const Start start = start_of(squares, roll12(60));
  const Searched s = search(start, std::nullopt, 1, true);
  EXPECT_EQ(s.first, s.tries[0].first);
  EXPECT_EQ(s.second, s.tries[0].first);
}

TEST(Search, WithoutFreeRoomsOnlyTheSetUpIsTried) {
  Start start = start_of(rooms_of(5), roll12(0));
  start.frees.clear();
  const Searched s = search(start, std::nullopt, 1, false);
  ASSERT_EQ(s.tries.size(), 3U + 2U);
  for (const Try& t : s.tries) EXPECT_EQ(t.first.rooms.size(), start.rooms.size());
  EXPECT_EQ(s.tries[0].first.rooms, start.rooms);
}

TEST(Search, FiveFreeRoomsClimbInsteadOfTryingEveryAssignment) {
  // Five 4 ft x 7 ft rooms each lay shortest along x alone (4 ft of roll, 7 ft across), but one
  // turned to run 7 ft along is 4 ft across and shares a drop with another: the climb turns the
  // first room and no later turn saves more.
  std::vector<plan::RoomShape> rooms;
  for (int i = 0; i < 5; ++i) rooms.push_back(box(std::string(1, 'A' + i), 3000 * i, 0, 768, 1344));
  const Start start = start_of(rooms, roll12(0));
  ASSERT_EQ(start.frees.size(), 5U);
  const Searched s = search(start, std::nullopt, 1, false);
  // The set-up's three tries, the climbed assignment's three and the two refills; 96 main tries
  // had every assignment been tried.
  ASSERT_EQ(s.tries.size(), 8U);
  for (std::size_t j = 0; j < 6; ++j) {
    EXPECT_EQ(ways_in(start, s.tries[j].first.rooms), assignment(start, j < 3 ? 0 : 1)) << j;
  }
  EXPECT_LT(s.tries[3].first.roll_length, s.tries[0].first.roll_length);
  EXPECT_EQ(ways_in(start, s.first.rooms), assignment(start, 1));
}

TEST(Search, AClimbThatGainsNothingAddsNoTries) {
  // Five square rooms: every turn costs exactly the same, so none is taken.
  std::vector<plan::RoomShape> squares;
  for (int i = 0; i < 5; ++i)
    squares.push_back(box(std::string(1, 'A' + i), 3000 * i, 0, 1536, 1536));
  const Start start = start_of(squares, roll12(0));
  const Searched s = search(start, std::nullopt, 1, false);
  EXPECT_EQ(s.tries.size(), 5U);
  EXPECT_EQ(s.counted, 4U);
}

TEST(Search, TheSameOutcomeOnAnyNumberOfThreads) {
  for (const std::size_t n : {std::size_t{3}, std::size_t{5}}) {
    SCOPED_TRACE(n);
    const Start start = start_of(rooms_of(n), roll12(60), true);
    const run::Pose sixteen(16);
    const Searched serial = search(start, std::nullopt, 1, true);
    for (const std::size_t threads : {std::size_t{0}, std::size_t{2}, std::size_t{8}}) {
      EXPECT_EQ(search(start, std::nullopt, threads, true), serial) << threads;
    }
    const run::Pose refused(16, true);
    EXPECT_EQ(search(start, std::nullopt, 0, true), serial);
  }
}

TEST(Search, AClimbKeepsTheTurnsAPassInOrderKeepsOnAnyNumberOfThreads) {
  // Twelve rooms, every fourth from the second a narrow 4 ft x 7 ft one among squares of growing
  // size: the climb keeps turns in the middle of any batch of turns weighed side by side, so the
  // turns after a kept one must be weighed again against it.
  std::vector<plan::RoomShape> rooms;
  for (int i = 0; i < 12; ++i) {
    const std::string id(1, static_cast<char>('A' + i));
    rooms.push_back(i % 4 == 1 ? box(id, 3000 * i, 0, 768, 1344)
                               : box(id, 3000 * i, 0, 1536 + 96 * i, 1536));
  }
  const Start start = start_of(rooms, roll12(0));
  ASSERT_EQ(start.frees.size(), 12U);
  const Searched serial = search(start, std::nullopt, 1, true);
  std::string turned;
  const std::vector<Axis> from = ways_in(start, start.rooms);
  const std::vector<Axis> to = ways_in(start, serial.first.rooms);
  for (std::size_t p = 0; p < from.size(); ++p) turned += from[p] != to[p] ? 'T' : '.';
  ASSERT_EQ(turned, ".T......T.TT");
  for (const std::size_t processors : {2, 3, 5, 8}) {
    const run::Pose machine(processors);
    EXPECT_EQ(search(start, std::nullopt, 0, true), serial) << processors << " processors";
  }
  const run::Pose refused(8, true);
  EXPECT_EQ(search(start, std::nullopt, 0, true), serial) << "no worker starts";
}

TEST(Relaid, TurnsOnlyTheRoomsWhoseWayChanges) {
  const Settings settings = roll12(0);
  const Start start = start_of(rooms_of(3), settings);
  const std::vector<Axis> same = assignment(start, 0);
  EXPECT_EQ(relaid(start.rooms, start.frees, same, settings, std::nullopt), start.rooms);

  // Turning the second room puts its other-way lay in place and nothing else.
  std::vector<RoomLay> want = start.rooms;
  want[1] = start.frees[1].laid;
  EXPECT_EQ(relaid(start.rooms, start.frees, assignment(start, 2), settings, std::nullopt), want);

  // A shorter direction list leaves the rooms past it alone.
  EXPECT_EQ(relaid(start.rooms, start.frees, {assignment(start, 1)[0]}, settings, std::nullopt)[1],
            start.rooms[1]);
}

TEST(Relaid, LaysARoomAfreshWhenItsOtherWayLayDoesNotRunTheWayAsked) {
  const Settings settings = roll12(0);
  Start start = start_of(rooms_of(2), settings);
  const Axis other = start.frees[0].laid.way;
  start.frees[0].laid = start.rooms[0];  // runs the start way, so it cannot serve
  const std::vector<RoomLay> got =
      relaid(start.rooms, start.frees, {other}, settings, std::nullopt);
  EXPECT_EQ(got[0], lay_room(start.frees[0].room, {0, 0}, 1, settings, std::nullopt, GridStart{},
                             other, false));
}

TEST(Rewayed, PutsTheEdgeAlignedVariantInPlaceWhereKeepAsks) {
  const Settings settings = roll12(0);
  const Start start = start_of(rooms_of(2), settings, true);
  const Way keep_first{assignment(start, 0), {true, false}};
  std::vector<RoomLay> want = start.rooms;
  want[0] = start.aligned_lays[0][0];
  EXPECT_EQ(
      rewayed(start.rooms, start.frees, start.aligned_lays, keep_first, settings, std::nullopt),
      want);
  // Turned, the first room has no variant running its way, so it stays as laid.
  const Way turned{assignment(start, 1), {true, false}};
  std::vector<RoomLay> plain = start.rooms;
  plain[0] = start.frees[0].laid;
  EXPECT_EQ(rewayed(start.rooms, start.frees, start.aligned_lays, turned, settings, std::nullopt),
            plain);
}

TEST(WayOf, GivesBackTheAssignmentAndTheVariantsALayoutUses) {
  // Rooms wider than the roll both ways, so an edge-aligned variant moves a seam.
  const Settings settings = roll12(0);
  const Start start = start_of(
      {box("A", 0, 0, 2688, 3456), box("B", 5000, 0, 3000, 2600), box("C", 9000, 0, 2500, 4000)},
      settings, true);
  for (std::size_t k = 0; k < 3; ++k) {
    ASSERT_NE(start.aligned_lays[k][0].strips, start.rooms[k].strips) << k;
  }
  for (std::size_t i = 0; i < 8; ++i) {
    for (const std::vector<bool>& keep :
         {std::vector<bool>{false, false, false}, std::vector<bool>{true, false, true}}) {
      Layout l;
      l.rooms = rewayed(start.rooms, start.frees, start.aligned_lays,
                        Way{assignment(start, i), keep}, settings, std::nullopt);
      const Way got = way_of(start, l);
      EXPECT_EQ(got.ways, assignment(start, i)) << i;
      // A turned room has no variant in its way, so it reads as plain.
      const std::vector<bool> want{keep[0] && !(i & 1U), keep[1] && !(i & 2U),
                                   keep[2] && !(i & 4U)};
      EXPECT_EQ(got.keep, want) << i;
    }
  }
}

}  // namespace
}  // namespace layout
