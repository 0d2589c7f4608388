// Crafted job files whose indexes (walls, corners, openings) point past what the room has: each
// must end in a sentence, never a crash.
#include <gtest/gtest.h>

#include "job/checks.hpp"
#include "solve/drawn.hpp"
#include "solve/pairs.hpp"
#include "solve/placement.hpp"
#include "solve/room.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace solve {
namespace {

using testing::job_of;
using testing::sections_job;

std::string den(std::string_view rest) {
  return fmt::format(R"({{
    "id": "A",
    "origins": [{{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}}],
    "marks": [{{"id": "x1", "value": "12'0", "origin": "o", "axis": "x"}},
              {{"id": "y1", "value": "10'0", "origin": "o", "axis": "y"}},
              {{"id": "t1", "value": "12'3", "origin": "o", "axis": "x", "transition": true}}],
    "rooms": [{{"name": "Den", "corners": [{{"x": "o", "y": "o"}}, {{"x": "x1", "y": "o"}}, {{"x": "x1", "y": "y1"}}, {{"x": "o", "y": "y1"}}]{}}}]
  }})",
                     rest);
}

const std::string_view bad_indexes[] = {
    R"(, "openings": [{"wall": [7, 8]}])",
    R"(, "openings": [{"wall": [18446744073709551615, 0], "edge": "t1"}])",
    R"(, "openings": [{"wall": [3, 4]}])",
    R"(, "closets": [{"wall": [9, 10], "bifold": true, "corners": [{"x": "o", "y": "o"}, {"x": "x1", "y": "o"}, {"x": "x1", "y": "y1"}, {"x": "o", "y": "y1"}]}])",
    R"(, "closets": [{"wall": [4, 0], "door": {}, "corners": [{"x": "o", "y": "o"}, {"x": "x1", "y": "o"}, {"x": "x1", "y": "y1"}, {"x": "o", "y": "y1"}]}])",
};

TEST(Crafted, WallIndexesPastTheCornersGiveTheSheetSentence) {
  for (std::string_view rest : bad_indexes) {
    const job::Job job = job_of(sections_job(den(rest)));
    const auto solved = solve_with(job, job::settings::Values::builtin());
    ASSERT_FALSE(solved) << rest;
    const std::vector<job::Problem> findings = job::validate_sections(job.sections);
    ASSERT_FALSE(findings.empty()) << rest;
    ASSERT_EQ(solved.error().size(), findings.size());
    for (std::size_t i = 0; i < findings.size(); ++i) {
      EXPECT_EQ(solved.error()[i].words(), findings[i].words());
    }
  }
}

TEST(Crafted, TheRoomSolverRefusesThemOnItsOwnToo) {
  // Called directly, past the sheet check: the room isn't worked out and names no problem of
  // its own, which the entry reports as too big to work out.
  for (std::string_view rest : bad_indexes) {
    // The solver reads a wall by its first corner; [3, 4] names wall 3 there.
    if (rest.find("[3, 4]") != std::string_view::npos) continue;
    const job::Job job = job_of(sections_job(den(rest)));
    const job::Section& section = job.sections[0];
    const Frame frame = Frame::of(section, job::settings::Values::builtin());
    const auto got = solve_room(section, section.rooms[0], frame);
    ASSERT_FALSE(got) << rest;
    for (const Problem& p : got.error()) EXPECT_FALSE(p.words().empty());
  }
}

TEST(Crafted, PlacedDoorsAndDrawnDoorsPastTheirRoom) {
  // A kept solve result whose room has fewer corners than the first opening's wall names: that
  // door is skipped without a finding, and the room's other door is still checked.
  const job::Job job = job_of(R"({"format": 6, "case": "2026-01-01_test", "turn": 0, "sections": [{
    "id": "A", "origins": [{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}], "marks": [],
    "rooms": [{"id": "LR", "name": "Living", "corners": [],
               "openings": [{"wall": [5, 6]}, {"wall": [0, 1], "width": "3'0"}]}]}],
    "placement": {"origins": [], "doors": [{"room": "LR", "opening": 0, "from_corner": "1'0"},
                                           {"room": "LR", "opening": 1, "from_corner": "8'0"}],
                  "rooms": []}})");
  Solved kept;
  SolvedRoom living;
  living.section = "A";
  living.name = "Living";
  living.id = "LR";
  living.outline = {{0, 0}, {1920, 0}, {1920, 1920}};
  kept.rooms.push_back(living);
  const std::vector<job::Problem> found = placement_problems(job, kept);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].words(),
            "LR, door 2: runs past its wall (8'0 from the corner + 3'0 wide on a "
            "10'0 wall). It's back at its default spot.");

  const job::Job drawn =
      job_of(R"({"format": 6, "case": "2026-01-01_test", "turn": 0, "sections": [],
    "drawn": [{"id": "Den", "name": "Den", "measured_by": "",
               "corners": [["0'0", "0'0"], ["12'0", "0'0"], ["12'0", "10'0"], ["0'0", "10'0"]],
               "doors": [{"wall": 4, "from_corner": "1'0", "width": "3'0"},
                         {"wall": 18446744073709551615, "from_corner": "1'0", "width": "3'0"}]}]})");
  // Doors on walls the room doesn't have are left out silently (the job check reports them).
  const auto got = solve_drawn((*drawn.drawn)[0]);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->doors.empty());
  EXPECT_TRUE(got->problems.empty());
}

TEST(Crafted, AKeptSolveOutOfStepWithTheJobPairsOnlyMatchingRooms) {
  // The kept result solved [Den, Hall]; a room was since added ahead of them. The k-th job room
  // pairs with the k-th solved room only when section and key agree, so Den's door is never
  // checked against Hall's 4'0 wall.
  const job::Job job = job_of(R"({"format": 6, "case": "2026-01-01_test", "turn": 0, "sections": [{
    "id": "A", "origins": [{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}], "marks": [],
    "rooms": [{"id": "New", "name": "New", "corners": []},
              {"name": "Den", "corners": [], "openings": [{"wall": [0, 1], "width": "3'0"}]},
              {"name": "Hall", "corners": [], "openings": [{"wall": [0, 1], "width": "3'0"}]}]}],
    "placement": {"origins": [], "doors": [{"room": "Den", "opening": 0, "from_corner": "2'0"},
                                           {"room": "Hall", "opening": 0, "from_corner": "2'0"}],
                  "rooms": []}})");
  Solved kept;
  for (const auto& [name, side] : {std::pair{"Den", 1920}, std::pair{"Hall", 768}}) {
    SolvedRoom room;
    room.section = "A";
    room.name = name;
    room.outline = {{0, 0}, {side, 0}, {side, side}};
    kept.rooms.push_back(room);
  }
  EXPECT_EQ(room_pairs(job, kept), std::vector<RoomPair>{});
  EXPECT_TRUE(placement_problems(job, kept).empty());

  // In step again (New removed), Hall's door is checked and runs past its wall; Den's fits.
  job::Job in_step = job;
  in_step.sections[0].rooms.erase(in_step.sections[0].rooms.begin());
  EXPECT_EQ(room_pairs(in_step, kept), (std::vector<RoomPair>{{0, 0, 0}, {0, 1, 1}}));
  const auto found = placement_problems(in_step, kept);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].words().find("Hall"), std::string::npos) << found[0].words();

  // A section id that differs leaves the room unpaired as well.
  in_step.sections[0].id = "B";
  EXPECT_EQ(room_pairs(in_step, kept), std::vector<RoomPair>{});
}

}  // namespace
}  // namespace solve
