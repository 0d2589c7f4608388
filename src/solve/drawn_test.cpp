/*
 * Builds jobs as JSON text, solves them, and compares the solved numbers and the findings'
 * sentences with fixed expectations. Small helpers assemble the text: corners and optional members
 * go into a room, rooms go into a job, and `job_of` yields the job the solver takes. Solved
 * lengths count sixteenths of an inch, so 12'0 is 144 x 16 = 2304, and areas are products of such
 * counts. The drawn-room tests solve one room directly or a whole job with clashing names; the
 * last test checks doors placed on a measured room.
 */
#include <gtest/gtest.h>

#include "job/problem.hpp"
#include "solve/drawn.hpp"
#include "solve/placement.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace solve {
namespace {

using testing::job_of;
using units::Length;

// A job of the given drawn rooms (the JSON array's members) and, optionally, sections.
job::Job drawn_job(std::string_view drawn, std::string_view sections = "") {
  // Both arguments are pasted between the brackets as they are, so a caller with several rooms
  // must supply the commas between them. An empty `sections` leaves an empty array.
  return job_of(
      std::string(R"({"format": 6, "case": "2026-01-01_test", "turn": 0, "sections": [)") +
      std::string(sections) + "], \"drawn\": [" + std::string(drawn) + "]}");
}

// Keeps the order of the findings, so comparing the result with a vector checks their order and
// number as well as their text.
std::vector<std::string> words_of(const std::vector<job::Problem>& ps) {
  std::vector<std::string> out;
  for (const job::Problem& p : ps) out.push_back(p.words());
  return out;
}

// Corners are x then y, and wall n starts at corner n, so walls 0 and 2 are 12'0 long and walls 1
// and 3 are 10'0.
constexpr std::string_view drawn_rect =
    R"("corners": [["0'0", "0'0"], ["12'0", "0'0"], ["12'0", "10'0"], ["0'0", "10'0"]])";

// `rest` lands straight after the corners, so it must be empty or start with a comma. `corners`
// brings its own key.
std::string drawn_room(std::string_view id, std::string_view corners, std::string_view rest = "") {
  return fmt::format(R"({{"id": "{}", "name": "{}", "measured_by": "", {}{}}})", id, id, corners,
                     rest);
}

// Four doors go in and two come out: door 1 would end at 9'6 + 3'0 = 12'6 on a 12'0 wall, and door
// 2 has a length that doesn't read.
TEST(SolveDrawn, RectangleWithDoors) {
  const job::Job job = drawn_job(drawn_room(
      "Kitchen", drawn_rect,
      R"(, "doors": [{"wall": 0, "from_corner": "2'0", "width": "3'0", "to": "H/W", "into": "0'2"},
                     {"wall": 0, "from_corner": "9'6", "width": "3'0"},
                     {"wall": 1, "from_corner": "nope", "width": "3'0"},
                     {"wall": 2, "from_corner": "1'0", "width": "2'6", "kind": "doorwall", "into": "-0'2"}])"));
  // The unreadable door is left out without a finding of the solver's (the job check reports
  // it); the room still solves.
  const job::DrawnRoom& r = (*job.drawn)[0];
  const auto solved = solve_drawn(r);
  ASSERT_TRUE(solved) << ::testing::PrintToString(words_of(solved.error()));
  EXPECT_EQ(solved->outline, (std::vector<Point>{{0, 0}, {2304, 0}, {2304, 1920}, {0, 1920}}));
  EXPECT_EQ(solved->area.v, 1920 * 2304);
  EXPECT_EQ(solved->perimeter.v, 8448);
  EXPECT_EQ(
      words_of(solved->problems),
      std::vector<std::string>{
          "Kitchen, door 2: runs past its wall (9'6 from the corner + 3'0 wide on a 12'0 wall)."});
  ASSERT_EQ(solved->doors.size(), 2u);
  EXPECT_EQ(solved->doors[0].doorway, Length{0});  // onto hardwood, flush at the wall
  EXPECT_EQ(solved->doors[0].into, Length{32});
  // `door` is the index in the drawn room's own list, so it stays 3 although doors 1 and 2 were
  // dropped before it.
  EXPECT_EQ(solved->doors[1].door, 3u);
  EXPECT_EQ(solved->doors[1].wall, 2u);
  EXPECT_EQ(solved->doors[1].doorway, Length{64});
  EXPECT_EQ(solved->doors[1].into, std::nullopt);  // a negative depth doesn't count
  EXPECT_EQ(solved->doors[1].kind, job::DoorKind::doorwall);

  // The flush setting is what brings the hardwood door's depth to 0; with it off, the same door
  // gets 4 inches, 64 sixteenths.
  job::settings::Values no_flush;
  no_flush.flush = false;
  EXPECT_EQ(solve_drawn_with(r, no_flush)->doors[0].doorway, Length{64});
}

TEST(SolveDrawn, HolesThatArentInsideAndShapesThatArentFloors) {
  // The first hole is a good one, so each finding has to pick out hole 2 by its place in the list.
  const auto hole = [](std::string_view corners) {
    return drawn_room(
        "Den", drawn_rect,
        fmt::format(
            R"(, "holes": [[["1'0", "1'0"], ["2'0", "1'0"], ["2'0", "2'0"], ["1'0", "2'0"]], {}])",
            corners));
  };
  struct Case {
    std::string room;
    std::vector<std::string> want;
  };
  // The last room's sides do read: 99999999999'0 is about 1.9e13 sixteenths, which fits in 64
  // bits. Their product, about 3.7e26, doesn't.
  const Case cases[] = {
      {hole(R"([["0'0", "0'0"], ["0'6", "0'6"], ["0'0", "0'6"]])"),  // touches a corner
       {"Den, hole 2: it isn't inside the room, or it touches a wall or another hole."}},
      {hole(R"([["20'0", "1'0"], ["21'0", "1'0"], ["21'0", "2'0"]])"),  // outside
       {"Den, hole 2: it isn't inside the room, or it touches a wall or another hole."}},
      {hole(R"([["1'2", "1'2"], ["1'4", "1'2"], ["1'4", "1'4"]])"),  // inside the first hole
       {"Den, hole 2: it isn't inside the room, or it touches a wall or another hole."}},
      {hole(R"([["5'0", "5'0"], ["6'0", "5'0"], ["7'0", "5'0"]])"),  // on one line
       {"Den, hole 2: it isn't inside the room, or it touches a wall or another hole."}},
      {drawn_room(
           "Den",
           R"("corners": [["0'0", "0'0"], ["12'0", "10'0"], ["12'0", "0'0"], ["0'0", "10'0"]])"),
       {"Den: two of its walls cross."}},
      {drawn_room(
           "Den",
           R"("corners": [["0'0", "0'0"], ["99999999999'0", "0'0"], ["99999999999'0", "99999999999'0"], ["0'0", "99999999999'0"]])"),
       {"Den: too big to work out."}},
  };
  for (const Case& c : cases) {
    const job::Job job = drawn_job(c.room);
    const auto got = solve_drawn((*job.drawn)[0]);
    ASSERT_FALSE(got) << c.room;
    EXPECT_EQ(words_of(got.error()), c.want) << c.room;
  }
  const job::Job ok = drawn_job(hole(R"([["5'0", "5'0"], ["6'0", "5'0"], ["6'0", "6'0"]])"));
  const auto solved = solve_drawn((*ok.drawn)[0]);
  ASSERT_TRUE(solved);
  // Holes come off the floor area: a 1'0 square and a triangle that is half of one.
  EXPECT_EQ(solved->area.v, 1920 * 2304 - 192 * 192 - 192 * 192 / 2);
  // The sides of holes add to the perimeter. The triangle's slope is 192 x 1.41421 = 271.53, taken
  // as 272.
  EXPECT_EQ(solved->perimeter.v, 8448 + 4 * 192 + 2 * 192 + 272);
}

TEST(SolveDrawn, StairsBox) {
  // `run` sets the box's long side and must equal steps x tread, here 12 x 0'10 = 10'0.
  const auto stairs = [](std::string_view run, std::string_view extra = "") {
    return drawn_room(
        "Stairs1",
        fmt::format(R"("corners": [["0'0", "0'0"], ["3'0", "0'0"], ["3'0", "{}"], ["0'0", "{}"]])",
                    run, run),
        fmt::format(R"(, "flight": {{"steps": 12, "tread": "0'10", "riser": "0'7"{}}})", extra));
  };
  const job::Job job = drawn_job(stairs("10'0"));
  const auto solved = solve_drawn((*job.drawn)[0]);
  ASSERT_TRUE(solved) << ::testing::PrintToString(words_of(solved.error()));
  ASSERT_TRUE(solved->flight);
  EXPECT_EQ(solved->flight->id, "Stairs1");
  EXPECT_EQ(solved->flight->width, Length{576});
  // Tread + riser is only 17 inches (272), so the built-in step cut of 21 inches (336) wins.
  EXPECT_EQ(solved->flight->step, Length{336});
  EXPECT_EQ(solved->flight->length, Length{4032});
  EXPECT_FALSE(solved->flight->add_top);

  const job::Job topped = drawn_job(stairs("10'0", R"(, "top_riser": "0'7")"));
  const auto t = solve_drawn((*topped.drawn)[0]);
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->flight->add_top);
  // The top riser adds its own 7 inches (112) once, after the 12 steps of 336.
  EXPECT_EQ(t->flight->length, Length{4032 + 112});
  EXPECT_EQ(t->flight->area.v, 576 * (4032 + 112));

  const job::Job wrong = drawn_job(stairs("9'0"));
  EXPECT_EQ(words_of(solve_drawn((*wrong.drawn)[0]).error()),
            std::vector<std::string>{"Stairs Stairs1: the box doesn't match the steps x tread."});
}

// The second Den repeats an earlier drawn room and S1 repeats a measured flight, so just the first
// Den solves. Bad has a free id but fails on its geometry.
TEST(DrawnRooms, NamesAlreadyTakenAreSkipped) {
  const std::string sections = R"({"id": "A", "origins": [], "marks": [], "rooms": [],
      "flights": [{"id": "S1", "at": "", "width": "3'0", "step": "0'10", "steps": 3}]})";
  const job::Job job = drawn_job(
      drawn_room("Den", drawn_rect) + "," + drawn_room("Den", drawn_rect) + "," +
          drawn_room("S1", drawn_rect) + "," +
          drawn_room(
              "Bad",
              R"("corners": [["0'0", "0'0"], ["1'0", "1'0"], ["1'0", "0'0"], ["0'0", "1'0"]])"),
      sections);
  const DrawnRooms got = drawn_rooms_with(job, job::settings::Values::builtin());
  ASSERT_EQ(got.rooms.size(), 1u);
  EXPECT_EQ(got.rooms[0].id, "Den");
  const std::vector<std::string> said = words_of(got.problems);
  ASSERT_FALSE(said.empty());
  // Findings from geometry alone follow those of the drawn-room checks, so this one is looked for
  // at the end.
  EXPECT_EQ(said.back(), "Bad: two of its walls cross.");
}

// One room whose opening 0 is placed along its first wall.
job::Job placed_job(std::string_view width, std::string_view from) {
  // `width` is a whole JSON member with its leading comma, or nothing, while `from` is bare length
  // text. Opening 7 doesn't exist in the room, which gives every such job one finding that has
  // nothing to do with walls.
  return job_of(fmt::format(R"({{"format": 6, "case": "2026-01-01_test", "turn": 0, "sections": [{{
    "id": "A",
    "origins": [{{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}}],
    "marks": [{{"id": "x1", "value": "12'0", "origin": "o", "axis": "x"}},
              {{"id": "y1", "value": "10'0", "origin": "o", "axis": "y"}}],
    "rooms": [{{"id": "LR", "name": "Living", "corners": [{{"x": "o", "y": "o"}}, {{"x": "x1", "y": "o"}}, {{"x": "x1", "y": "y1"}}, {{"x": "o", "y": "y1"}}],
               "openings": [{{"wall": [0, 1]{}}}, {{"wall": [1, 2]}}, {{"wall": [1, 2]}}]}}]}}],
    "placement": {{"origins": [], "doors": [{{"room": "LR", "opening": 0, "from_corner": "{}"}},
                                          {{"room": "LR", "opening": 1, "from_corner": "9'0"}},
                                          {{"room": "LR", "opening": 7, "from_corner": "0'0"}}], "rooms": []}}}})",
                            width, from));
}

TEST(PlacementProblems, DoorsThatNoLongerFitTheirWall) {
  {
    const job::Job job = placed_job(R"(, "width": "3'0")", "9'6");
    const auto solved = solve_with(job, job::settings::Values::builtin());
    ASSERT_TRUE(solved);
    const std::vector<std::string> said = words_of(placement_problems(job, *solved));
    // The placement check's own finding for opening 8 comes first; opening 2 (an assumed
    // 5'0 share of a 10'0 wall, placed at 9'0) runs past as well.
    ASSERT_EQ(said.size(), 3u) << ::testing::PrintToString(said);
    // Openings are counted from 0 in the job and from 1 in the sentences, so opening 0 is door 1.
    EXPECT_EQ(said[1],
              "LR, door 1: runs past its wall (9'6 from the corner + 3'0 wide on a 12'0 wall). "
              "It's back at its default spot.");
    EXPECT_EQ(said[2],
              "LR, door 2: runs past its wall (9'0 from the corner + 3'0 wide on a 10'0 wall). "
              "It's back at its default spot.");
    // A kept result with fewer rooms skips the doors of the rooms it lacks.
    EXPECT_EQ(placement_problems(job, Solved{}).size(), 1u);
  }
  // 9'0 + 3'0 ends exactly at the 12'0 corner, which still fits. The findings for openings 1 and 7
  // remain.
  const job::Job fits = placed_job(R"(, "width": "3'0")", "9'0");
  const auto solved = solve_with(fits, job::settings::Values::builtin());
  EXPECT_EQ(placement_problems(fits, *solved).size(), 2u);
}

}  // namespace
}  // namespace solve
