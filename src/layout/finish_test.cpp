#include "layout/finish.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "layout/lay.hpp"
#include "layout/memo.hpp"
#include "layout/parallel.hpp"
#include "layout/tries.hpp"

namespace layout {
namespace {

using job::Axis;

geom::Shape finish_rect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return geom::Shape::simple({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

Settings finish_roll12() {
  Settings s;
  s.width = Length{2304};  // usable 2256
  return s;
}

plan::RoomShape room_box(std::string id, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                         std::int64_t y1) {
  plan::RoomShape r;
  r.id = id;
  r.name = std::move(id);
  r.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return r;
}

// A hand-made layout: one room of one 1000 x 2000 piece with a seam along y = 500 from x 0 to
// 1000, a stair flight of one piece split once, two drops, roll 3000.
Layout made() {
  Layout l;
  RoomLay room;
  Piece p;
  p.shape = finish_rect(0, 0, 1000, 2000);
  p.width = Length{1000};
  p.length = Length{2000};
  room.pieces = {p};
  room.seams = {Seam{{0, 500}, {1000, 500}}};
  RoomLay stairs;
  stairs.why = Why::Stairs;
  stairs.flight.emplace();
  stairs.flight->splits = {4};
  Piece step;
  step.width = Length{576};
  step.length = Length{1000};
  stairs.pieces = {step};
  l.rooms = {room, stairs};
  l.groups = {Group{}, Group{}};
  l.roll_length = Length{3000};
  l.unnested = Length{3000};
  return l;
}

TEST(SameRank, RollSeamsCoverSplitsAndDrops) {
  struct Case {
    const char* what;
    std::function<void(Layout&)> change;
    bool same;
  };
  const Case cases[] = {
      {"a piece moved",
       [](Layout& l) { l.rooms[0].pieces[0].shape = finish_rect(5, 5, 1005, 2005); }, true},
      {"checks and nesting",
       [](Layout& l) {
         l.rooms[0].checks.push_back(Check{});
         l.unnested = Length{4000};
       },
       true},
      {"roll", [](Layout& l) { l.roll_length = Length{2999}; }, false},
      {"a butt seam", [](Layout& l) { l.rooms[0].butts.push_back(Butt{}); }, false},
      {"cover", [](Layout& l) { l.rooms[0].pieces[0].shape = finish_rect(0, 0, 1000, 1999); },
       false},
      {"flight splits",
       [](Layout& l) {
         l.rooms[1].flight->splits = {4, 8};
       },
       false},
      {"drops", [](Layout& l) { l.groups.pop_back(); }, false},
      // A flight's seams never count, so a split line there changes nothing but the splits.
      {"flight seam line", [](Layout& l) { l.rooms[1].seams.push_back(Seam{}); }, true},
  };
  const Layout base = made();
  for (const Case& c : cases) {
    Layout other = made();
    c.change(other);
    EXPECT_EQ(same_rank(base, other), c.same) << c.what;
    EXPECT_EQ(same_rank(other, base), c.same) << c.what;
  }
}

TEST(FurnitureSeamLength, SeamLinesAndButtsOfFurnishedRoomsOnly) {
  Layout l = made();
  l.rooms[0].butts = {Butt{{300, 0}, {300, 2000}, 0, 0}};
  l.rooms[1].seams = {Seam{{0, 500}, {1000, 500}}};
  Start start;
  // A sofa over x 200 to 700, y 400 to 900: 500 of the seam line and 500 of the butt.
  const furnish::Box sofa{{200, 400}, {700, 900}};
  start.furniture = {{sofa}};
  EXPECT_EQ(furniture_seams(l, start), Length{1000});
  // The flight has furniture listed too, yet adds nothing; a list past the rooms is not read.
  start.furniture = {{sofa}, {sofa}, {sofa}};
  EXPECT_EQ(furniture_seams(l, start), Length{1000});
  start.furniture = {{}, {sofa}};
  EXPECT_EQ(furniture_seams(l, start), Length{});
}

// A searched outcome of hand-made layouts, the first pick being `made()`.
Searched outcome(std::vector<Layout> tries, std::size_t counted) {
  Searched s;
  for (Layout& l : tries) s.tries.emplace_back(std::move(l), Packing{true, false});
  s.first = made();
  s.second = made();
  s.counted = counted;
  s.main = true;
  return s;
}

// `made()` with its seam line moved to y = y.
Layout finish_seam_at(std::int64_t y) {
  Layout l = made();
  l.rooms[0].seams[0] = Seam{{0, y}, {1000, y}};
  return l;
}

TEST(FinishToday, TheCountedTryHidingMostSeamUnderFurnitureWins) {
  Start start;
  start.rooms = made().rooms;
  start.furniture = {{furnish::Box{{0, 900}, {400, 1500}}}, {}};
  // The base hides nothing; trying 1 hides 400, trying 2 as much, trying 3 ranks otherwise.
  Layout shorter = finish_seam_at(1000);
  shorter.roll_length = Length{2900};
  const std::vector<Layout> tries{made(), finish_seam_at(1000), finish_seam_at(1200), shorter};
  EXPECT_EQ(finish_today(start, {}, 1, outcome(tries, 4)), finish_seam_at(1000));
  // Past `counted` a try is not looked at.
  EXPECT_EQ(finish_today(start, {}, 1, outcome(tries, 1)), made());
  // Without furniture the first pick stands whatever the tries hide.
  start.furniture = {{}, {}};
  EXPECT_EQ(finish_today(start, {}, 1, outcome(tries, 4)), made());
  start.furniture.clear();
  EXPECT_EQ(finish_today(start, {}, 1, outcome(tries, 4)), made());
}

TEST(FinishNew, LooksAtEveryTryAndKeepsTheChosenOnATie) {
  Start start;
  start.rooms = made().rooms;
  start.furniture = {{furnish::Box{{0, 900}, {400, 1500}}}, {}};
  const std::vector<Layout> tries{finish_seam_at(1000), finish_seam_at(1200)};
  EXPECT_EQ(finish_new(start, {}, 1, outcome(tries, 0), made()), finish_seam_at(1000));
  // The chosen one hides as much as the best try: it stays.
  EXPECT_EQ(finish_new(start, {}, 1, outcome(tries, 0), finish_seam_at(1200)),
            finish_seam_at(1200));
}

// `n` free rooms of 3000 x 2500 side by side, laid x, the furnished ones holding a box.
Start free_rooms(std::size_t n, const std::vector<bool>& furnished) {
  Start start;
  start.settings = finish_roll12();
  for (std::size_t i = 0; i < n; ++i) {
    const std::int64_t x = static_cast<std::int64_t>(i) * 4000;
    const plan::RoomShape room = room_box("R" + std::to_string(i), x, 0, x + 3000, 2500);
    start.rooms.push_back(
        lay_room(room, {0, i}, i + 1, start.settings, {}, GridStart{}, Axis::x, false));
    Free free;
    free.laid = lay_room(room, {0, i}, i + 1, start.settings, {}, GridStart{}, Axis::y, false);
    free.room = room;
    free.index = i;
    free.place = {0, i};
    start.frees.push_back(free);
    start.furniture.push_back({});
    if (furnished[i]) start.furniture.back().push_back({{x, 0}, {x + 500, 2500}});
    start.aligned_lays.push_back({});
    start.aligned_ways.push_back({});
    start.pattern_shift.push_back(false);
  }
  return start;
}

TEST(FinishToday, TurnsEachFurnishedFreeRoomOnlyFromFiveFreeRooms) {
  struct Case {
    std::vector<bool> furnished;
    std::size_t retries;
  };
  const Case cases[] = {
      {{true, false, true, false}, 0},
      {{true, false, true, false, false}, 2},
      {{false, false, false, false, true, true}, 2},
  };
  for (const Case& c : cases) {
    const Start start = free_rooms(c.furnished.size(), c.furnished);
    Searched s;
    s.first = packed(start.rooms, start.settings, {true, false});
    // Each re-try is three tries on the runner (packed as laid, and the plain and nested
    // finishes): two workers besides the caller when 16 processors are posed.
    run::Pose pose(16);
    const std::size_t before = run::tally().started;
    finish_today(start, {}, 0, s);
    EXPECT_EQ(run::tally().started - before, 2 * c.retries) << c.furnished.size();
  }
}

// A patterned room 4300 long whose pattern zero lies 100 before it: moving the zero to the room's
// start cuts less.
Start finish_patterned() {
  Settings s = finish_roll12();
  s.repeat = Length{432};
  Start start;
  start.settings = s;
  const plan::RoomShape room = room_box("Den", 100, 0, 4400, 2000);
  start.rooms = {
      lay_room(room, {0, 0}, 1, s, {}, GridStart{plan::View{0, 0}, false, false}, Axis::x, false)};
  start.furniture = {{}};
  start.pattern_shift = {true};
  return start;
}

TEST(FinishNew, AShiftIsKeptOnlyWhenItCostsNoRollAndNoSeam) {
  forget_call();
  const Start start = finish_patterned();
  const Layout chosen = packed(start.rooms, start.settings, {true, false});
  ASSERT_EQ(chosen.rooms[0].pattern_origin, Length{0});
  const Layout shifted = finish_new(start, {}, 1, outcome({}, 0), chosen);
  EXPECT_EQ(shifted.rooms[0].pattern_origin, Length{100});
  EXPECT_LT(shifted.roll_length, chosen.roll_length);
  EXPECT_EQ(shifted.seams(), chosen.seams());

  // The same shift against a try needing less roll than it would, or counting another seam.
  Layout tighter = chosen;
  tighter.roll_length = Length{shifted.roll_length.v - 1};
  EXPECT_EQ(finish_new(start, {}, 1, outcome({}, 0), tighter), tighter);
  Layout seamed = chosen;
  seamed.rooms[0].butts.push_back(Butt{});  // no fill of the room has it: relaying drops it
  const Layout kept = finish_new(start, {}, 1, outcome({}, 0), seamed);
  EXPECT_EQ(kept, seamed);

  // No room may shift: nothing is moved.
  Start fixed = start;
  fixed.pattern_shift = {false};
  EXPECT_EQ(finish_new(fixed, {}, 1, outcome({}, 0), chosen), chosen);
}

}  // namespace
}  // namespace layout
