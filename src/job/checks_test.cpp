/*
 * Pins the findings of the job checks by comparing whole lists of their words, so a finding that
 * is lost, added or moved fails a test. Most tests write a small job as JSON, read it with read_ok
 * and run one pass over it. Several faults are packed into each job on purpose, next to entries
 * that are correct or on the edge of a range and must stay silent. The last tests run validate as
 * a whole, once on a job read from a file.
 */
#include "job/checks.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace job {
namespace {

// Uses EXPECT because ASSERT can't be used in a function that returns a value. A text that can't
// be read fails the test with the reader's message and gives an empty Job, so the caller can go
// on.
Job read_ok(std::string_view text) {
  auto job = Job::from_json(text);
  EXPECT_TRUE(job.has_value()) << (job ? "" : job.error().words());
  return job ? *job : Job{};
}

// Comparing words makes a failure readable and checks the texts too, but a field that the words
// leave out has to be tested on its own.
std::vector<std::string> words(const std::vector<Problem>& problems) {
  std::vector<std::string> out;
  for (const Problem& p : problems) out.push_back(p.words());
  return out;
}

// Four corners on the start point: a room that is fine as far as the checks go.
constexpr const char* square =
    R"([{"x": "o1", "y": "o1"}, {"x": "o1", "y": "o1"}, {"x": "o1", "y": "o1"}, {"x": "o1", "y": "o1"}])";

std::string with_square(std::string text) {
  // Searching from the start each time ends, because the text put in doesn't contain the word
  // SQUARE itself. The 6 is the length of that word.
  for (auto at = text.find("SQUARE"); at != std::string::npos; at = text.find("SQUARE")) {
    text.replace(at, 6, square);
  }
  return text;
}

// The order follows the steps in validate_sections: names, marks, rooms, then flights, section by
// section, with the flight names of the whole job last.
TEST(SheetChecks, FindingsComeInRecordOrder) {
  // Some entries must raise nothing. Opening 0 has wall [2, 0], which closes an outline of 3
  // corners, and a true transition as its edge. Closet 0 has a good wall, [1, 2], and 99 steps in
  // section B are the most allowed. The room called Den has no id and four corners on the start
  // point.
  const Job job = read_ok(with_square(R"({"case": "c", "turn": 0, "sections": [
    {"id": "A",
     "origins": [{"id": "o1", "at": "", "grows_x": "right", "grows_y": "down"}],
     "marks": [
       {"id": "a1", "value": "10'0", "origin": "o1", "axis": "x"},
       {"id": "a2", "value": "8'0", "origin": "o1", "axis": "y"},
       {"id": "t1", "value": "3'0", "origin": "o1", "axis": "x", "transition": true},
       {"id": "o1", "value": "1'0", "origin": "o1", "axis": "y"},
       {"id": "a3", "value": "1'x", "origin": "a1", "axis": "x"},
       {"id": "a4", "value": "2'0", "origin": "o1", "axis": "y", "transition": true, "on": true,
        "filled": "  "}],
     "rooms": [
       {"id": "R1", "name": "Living", "corners": [
          {"x": "o1", "y": "o1"},
          {"x": "a2", "y": "o1"},
          {"x": {"through": "a1", "toward": "up", "wall": "bad"}, "y": []}],
        "openings": [
          {"wall": [2, 0], "width": null, "at": null, "edge": "t1"},
          {"wall": [0, 2], "width": "3'0", "at": "zz", "edge": "o1"},
          {"wall": [0, 1], "width": null, "at": null, "edge": ["t1"]}],
        "closets": [
          {"corners": [], "wall": [1, 2], "bifold": true, "door": {"from": "t1"}},
          {"corners": SQUARE, "wall": [0, 1], "door": {"from": "t1", "to": "a1"}}]},
       {"name": "Den", "corners": SQUARE}],
     "flights": [
       {"id": "S1", "at": "a1", "width": "3'0", "step": "0'10", "steps": 0},
       {"id": "R1", "at": "", "width": "x", "step": "0'10", "steps": 100, "riser": "0'7"}]},
    {"id": "B", "origins": [], "marks": [],
     "rooms": [{"id": "R1", "name": "Dup", "corners": []}],
     "flights": [{"id": "S1", "at": "", "width": "3'0", "step": "0'10", "steps": 99}]}]})"));
  // Mark a4 gives four findings, since it is on, a transition and filled in with a blank reason.
  // Corner 2 of R1 gives three: up can't serve an x number, the wall length can't be read, and y
  // is an empty list; a1 itself is an x mark and fits. Closet 0 names the transition t1 for its
  // lone stub, yet just the missing stub is reported. The repeat of room R1 comes before the other
  // finding of section B, because room ids are compared first in a section.
  EXPECT_EQ(words(validate_sheet(job)),
            (std::vector<std::string>{
                "Section A: two marks are both called o1.",
                "Section A: mark a3 counts from a1, which isn't a start point.",
                "Section A, mark a3 value: \"1'x\" isn't a length (not a length).",
                "Section A: a4 is marked both on (over nose) and as a transition.",
                "Section A: a4 was filled in with no reason given.",
                "Section A: a4 is a transition; only a measure gives those, it can't be filled in.",
                "Section A: a4 is an on mark; only a measure gives those, it can't be filled in.",
                "Section A, room R1: only 3 corners; a room needs 4 or more.",
                "Section A, room R1 corner 1 x: a2 is a up-down number, but this needs a "
                "left-right one.",
                "Section A, room R1 corner 2 x: a left-right wall can't run up.",
                "Section A, room R1 corner 2 x wall: \"bad\" isn't a length (not a length).",
                "Section A, room R1 corner 2 y: no numbers given.",
                "Section A, room R1 opening 1 wall: that wall isn't one of the room's walls.",
                "Section A, room R1 opening 1 at: zz isn't a mark or start point.",
                "Section A, room R1 opening 1 edge: the carpet edge o1 isn't a transition.",
                "Section A, room R1 opening 2 edge: a carpet edge must be one of the measured "
                "transition numbers.",
                "Section A, room R1 closet 0: only 0 corners; a room needs 4 or more.",
                "Section A, room R1 closet 0: a closet can't be both bifold and a door closet.",
                "Section A, room R1 closet 0: the closet door has one stub number; give both, or "
                "neither for a 3'0 door.",
                "Section A, room R1 closet 1 door from: t1 is a transition, and transitions never "
                "make a room's walls.",
                "Section A: stairs S1 have no steps.",
                "Section A, flight R1 width: \"x\" isn't a length (not a length).",
                "Section A: stairs R1 have 100 steps; a flight has 99 at most.",
                "Two rooms are both called R1.",
                "Section B, room R1: only 0 corners; a room needs 4 or more.",
                "R1 is the name of both a room and a flight of stairs.",
                "Two flights of stairs are both called S1.",
            }));
}

// Covers the two cases in reference that are easy to break: the early return for a start point,
// and two findings for one name.
TEST(SheetChecks, ReferenceRules) {
  // The mark o1 has axis y. If it replaced the start point in the map, the x of three corners
  // would be reported as well. Wall [3, 0] closes an outline of 4 corners and stays silent.
  const Job job = read_ok(R"({"case": "c", "turn": 0, "sections": [
    {"id": "A", "origins": [{"id": "o1", "at": "", "grows_x": "left", "grows_y": "up"}],
     "marks": [{"id": "o1", "value": "1'0", "origin": "o1", "axis": "y"},
               {"id": "ty", "value": "1'0", "origin": "o1", "axis": "y", "transition": true}],
     "rooms": [{"name": "Hall", "corners": [
        {"x": "o1", "y": "o1"}, {"x": "ty", "y": "o1"}, {"x": "o1", "y": "o1"},
        {"x": "o1", "y": "o1"}],
        "openings": [{"wall": [3, 0], "width": null, "at": null}]}]}]})");
  // A start point and a mark of one id: the id names the start point, for either axis. A y
  // transition used for x gives both the axis and the transition finding.
  EXPECT_EQ(words(validate_sheet(job)),
            (std::vector<std::string>{
                "Section A: two marks are both called o1.",
                "Section A, room Hall corner 1 x: ty is a up-down number, but this needs a "
                "left-right one.",
                "Section A, room Hall corner 1 x: ty is a transition, and transitions never make "
                "a room's walls.",
            }));
}

// Tests the findings and the resolved lists of one run together, so that an entry reported as
// unusable is also seen to be left out.
TEST(PlacementChecks, FindingsAndResolvedPositions) {
  // The saved frame names section Z, which doesn't exist, and job.frame() still gives o1 of
  // section A as the anchor. The entry for o1 in section C isn't the anchor, as the section
  // differs; it is reported for its section alone. Living is the name of a room that has the id
  // R1, so it isn't found as a key, while Den has no id and is. S1 is a flight and may be placed
  // like a room.
  const Job job = read_ok(R"({"case": "c", "turn": 0, "sections": [
    {"id": "A",
     "origins": [{"id": "o1", "at": "", "grows_x": "right", "grows_y": "down"},
                 {"id": "o2", "at": "", "grows_x": "right", "grows_y": "down"}],
     "marks": [],
     "rooms": [{"id": "R1", "name": "Living", "corners": [], "openings": [{"wall": [0, 1]}]},
               {"name": "Den", "corners": []}],
     "flights": [{"id": "S1", "at": "", "width": "3'0", "step": "0'10", "steps": 12}]},
    {"id": "B", "origins": [{"id": "o3", "at": "", "grows_x": "right", "grows_y": "down"}],
     "marks": [], "rooms": []}],
   "placement": {
     "frame": {"section": "Z", "origin": "o1"},
     "origins": [
       {"section": "A", "origin": "o1", "x": "1'0", "y": "2'0", "turn": 0},
       {"section": "A", "origin": "o2", "x": "  -3'0", "y": "1'0", "turn": 270},
       {"section": "A", "origin": "o2", "x": "x", "y": "-", "turn": 45},
       {"section": "B", "origin": "o9", "x": "0'0", "y": "0'0", "turn": 0},
       {"section": "C", "origin": "o1", "x": "0'0", "y": "0'0", "turn": 0}],
     "doors": [
       {"room": "R1", "opening": 0, "from_corner": "2'0"},
       {"room": "R1", "opening": 0, "from_corner": "y"},
       {"room": "R1", "opening": 1, "from_corner": "1'0"},
       {"room": "Den", "opening": 0, "from_corner": "1'0"},
       {"room": "Gone", "opening": 0, "from_corner": "1'0"}],
     "rooms": [
       {"room": "S1", "x": "0'0", "y": "-1'0"},
       {"room": "Living", "x": "0'0", "y": "0'0"},
       {"room": "R1", "x": "1'0", "y": "1'0", "turn": 100},
       {"room": "R1", "x": "1'0", "y": "1'0"},
       {"room": "Den", "x": "2'0", "y": "0'0", "turn": 90}]}})");
  // Kept in a variable so that the findings and all three lists below come from the same run.
  const PlacementCheck check = placement_check(job);
  // The second entry for o2 gives four findings: the repeat, both coordinates and the turn. The
  // words count doors from 1, so opening 1 of R1 appears as door 2. Den has no openings list and
  // reports its very first door as missing.
  EXPECT_EQ(words(check.problems),
            (std::vector<std::string>{
                "A saved position names section Z, which isn't in the job.",
                "Start point o1 is the plan's anchor; it can't be moved.",
                "Start point o2 has two saved positions; the first is used.",
                "placement origin o2 x: \"x\" isn't a length (not a length).",
                "placement origin o2 y: \"-\" isn't a length (empty length).",
                "Start point o2 is turned 45°; only quarter turns work.",
                "A saved position names start point o9, which isn't in the job.",
                "A saved position names section C, which isn't in the job.",
                "R1, door 1: two saved spots; the first is used.",
                "placement door R1 0 from_corner: \"y\" isn't a length (not a length).",
                "R1 has no door 2.",
                "Den has no door 1.",
                "A saved spot names room Gone, which isn't a measured room in the job.",
                "A saved spot names room Living, which isn't a measured room in the job.",
                "R1: a turn of 100° isn't a quarter turn.",
                "R1: two saved spots; the first is used.",
            }));
  // The words for a missing section leave the label out, so it is read from the finding itself.
  // std::get throws if the first finding is of another kind, which fails the test.
  const auto& frame_finding = std::get<Problem::MissingSection>(check.problems[0].kind);
  EXPECT_EQ(frame_finding.label, "placement frame");
  // -3'0 is -576 and 1'0 is 192 at 192 units to the foot, and 270 degrees are 3 quarters. The
  // first entry for o2 is used although the second is broken.
  EXPECT_EQ(check.origins,
            (std::vector<OriginAt>{{"A", "o2", units::Length{-576}, units::Length{192}, 3}}));
  // One door is left of five entries: the first for R1, with 2'0 as 384. The zeros are the
  // section, the room and the opening.
  EXPECT_EQ(check.doors, (std::vector<DoorAt>{{"R1", 0, 0, 0, units::Length{384}}}));
  // S1 and Den are left. R1 is absent altogether: its first entry has a turn of 100, and the
  // second is a repeat although its values are good. S1 gives no turn in the JSON and ends up with
  // 0.
  EXPECT_EQ(check.rooms, (std::vector<RoomAt>{{"S1", units::Length{0}, units::Length{-192}, 0},
                                              {"Den", units::Length{384}, units::Length{0}, 1}}));
  // A second run has to give equal findings, field by field and not just in words.
  EXPECT_EQ(validate_placement(job), check.problems);
  // The job's accessors hand on exactly the resolved lists.
  EXPECT_EQ(job.placed_origins(), check.origins);
  // Like the start points above, doors and rooms are compared whole, order included.
  EXPECT_EQ(job.placed_doors(), check.doors);
  EXPECT_EQ(job.placed_rooms(), check.rooms);
  // A job without a placement must give an empty result and not a finding.
  EXPECT_EQ(placement_check(read_ok(R"({"case": "c", "turn": 0, "sections": []})")),
            PlacementCheck{});
}

// One job goes through all eight steps of validate_drawn, so the expected list also pins the order
// of the steps.
TEST(DrawnChecks, RoomsMergesStartsLockedAndRedrawn) {
  // Names are shared on purpose. Den is both a measured and a drawn room, D1 a drawn room and a
  // merge, F1 a measured flight and a drawn room. R1 stands twice in the first merge and once more
  // in the second. S8 is a correct flight that belongs to no merge, and S9 is one with too many
  // steps that does.
  const Job job = read_ok(with_square(R"({"case": "c", "turn": 0, "sections": [
    {"id": "A", "origins": [{"id": "o1", "at": "", "grows_x": "right", "grows_y": "down"}],
     "marks": [],
     "rooms": [{"id": "R1", "name": "Living", "corners": SQUARE},
               {"name": "Den", "corners": SQUARE},
               {"id": "Hall", "name": "Hall", "corners": SQUARE}],
     "flights": [{"id": "F1", "at": "", "width": "3'0", "step": "0'10", "steps": 12}]}],
   "drawn": [
     {"id": "D1", "name": "Porch", "measured_by": "", "corners": [["0'0", "0'0"], ["10'0", "0'0"]],
      "holes": [[]], "doors": [{"wall": 2, "from_corner": "1'0", "width": "3'0"}]},
     {"id": "Den", "name": "Stairs", "measured_by": "",
      "corners": [["1'-0", "0'0"], ["10'0", "0'0"], ["10'0", "-8'0"]],
      "flight": {"steps": 0, "tread": "0'0", "riser": "x"}},
     {"id": "F1", "name": "Nook", "measured_by": "", "corners": [["0'0", "0'0"], ["1'0", "0'0"], ["1'0", "1'0"]]},
     {"id": "S9", "name": "Stairs", "measured_by": "", "corners": [["0'0", "0'0"], ["1'0", "0'0"], ["1'0", "1'0"]],
      "flight": {"steps": 100, "tread": "0'10", "riser": "0'7"}},
     {"id": "S8", "name": "Stairs", "measured_by": "", "corners": [["0'0", "0'0"], ["1'0", "0'0"], ["1'0", "1'0"]],
      "flight": {"steps": 12, "tread": "0'10", "riser": "0'7"}}],
   "merges": [
     {"id": "D1", "name": "Big", "parts": ["R1", "Gone", "R1", "S9"], "start": {"part": "Hall", "corner": 0}},
     {"id": "M2", "name": "Other", "parts": ["Den", "R1"], "start": {"part": "Den", "corner": 3}}],
   "starts": [
     {"room": "Nowhere", "corner": 0},
     {"room": "R1", "corner": 4, "box_corner": "lower_left"},
     {"room": "R1", "corner": 0},
     {"room": "Hall", "corner": 1, "box_corner": "upper_left"},
     {"room": "S8", "corner": 0, "box_corner": "lower_left"},
     {"room": "S9", "corner": 0, "box_corner": "lower_left"},
     {"room": "F1", "corner": 0, "box_corner": "lower_left"}],
   "locked": ["R1", "Nowhere", "R1"],
   "baked": ["R1", "Den", "R1", "D1"]})"));
  // Corners and holes are counted from 1 in most of the words, so corner 4 of R1 reads as start
  // corner 5 and corner 3 of Den as start corner 4. Den is measured against 3 corners, those of
  // the drawn room. For starts outside the room, Hall is refused as a measured room and S8 as
  // stairs; R1 and S9 are parts of merges and F1 is an ordinary drawn room, so these stay silent.
  // R1 was redrawn and stands twice in D1, which is why that line comes twice.
  const std::vector<std::string> expected = {
      "D1: only 2 corners; a room needs 3 or more.",
      "D1, hole 1: only 0 corners; a hole needs 3 or more.",
      "D1, door 1: it's on a wall the room doesn't have (it has 2 walls).",
      "Two rooms are both called Den.",
      "drawn Den corner 0 x: \"1'-0\" isn't a length (negative length).",
      "Stairs Den have no steps.",
      "drawn Den flight riser: \"x\" isn't a length (not a length).",
      "Stairs Den have no tread depth.",
      "Stairs S9 have 100 steps; a flight has 99 at most.",
      "Two rooms are both called D1.",
      "D1: part Gone isn't in the job.",
      "D1: R1 is in more than one merge; the first counts.",
      "D1: its start corner is on Hall, which isn't one of its parts.",
      "M2: R1 is in more than one merge; the first counts.",
      "M2: start corner 4 on Den, which has 3 corners.",
      "A start corner is set for Nowhere, which isn't in the job.",
      "R1: start corner 5 but the room has 4 corners.",
      "R1 has two start corners; the first is used.",
      "Hall: a start outside the room is for rooms you drew; its numbers count from its corner 2.",
      "S8: a start outside the room is for rooms, not stairs; it isn't used.",
      "Nowhere is locked but isn't in the job.",
      "R1 is locked twice.",
      "R1 is marked as redrawn twice.",
      "D1 is marked as redrawn but isn't a measured room.",
      "D1: part R1 was redrawn, so it isn't on the plan as a measured room.",
      "D1: part R1 was redrawn, so it isn't on the plan as a measured room.",
      "D1: S9 is stairs; stairs aren't merged.",
      "M2: part Den was redrawn, so it isn't on the plan as a measured room.",
      "M2: part R1 was redrawn, so it isn't on the plan as a measured room.",
      "M2: Den is stairs; stairs aren't merged.",
      "F1 is the name of both a room and a flight of stairs.",
  };
  // An extra, missing or moved finding makes the lists differ, so a new check in validate_drawn
  // needs its place in this list.
  EXPECT_EQ(words(validate_drawn(job)), expected);
  // Nothing else in this job is wrong, so the whole check gives the same list.
  EXPECT_EQ(words(validate(job)), expected);
  EXPECT_EQ(corners_of(job, "Den"), 3u);  // the drawn room comes first
  // Found by its key among the measured rooms, as no drawn room is called Hall.
  EXPECT_EQ(corners_of(job, "Hall"), 4u);
  // The room has the id R1, so its name isn't a key.
  EXPECT_EQ(corners_of(job, "Living"), std::nullopt);
  // One room's own findings, as the solver asks for them.
  const DrawnRoom& d1 = job.drawn->at(0);
  // The clash of D1 with the merge isn't here, because the members see one room and not the job.
  EXPECT_EQ(words(d1.problems()),
            (std::vector<std::string>{"D1: only 2 corners; a room needs 3 or more.",
                                      "D1, hole 1: only 0 corners; a hole needs 3 or more."}));
  // The door is on wall 2 and the room has 2 corners, so its last wall is 1. Both lengths of the
  // door can be read and add nothing.
  EXPECT_EQ(words(d1.door_problems()),
            (std::vector<std::string>{
                "D1, door 1: it's on a wall the room doesn't have (it has 2 walls)."}));
  // S8 is correct in itself. Its finding in the full list came from the start corner, not from the
  // room.
  EXPECT_TRUE(job.drawn->at(4).problems().empty());
}

// A product named only by white space has no name, and is labelled by its position.
TEST(LayoutChecks, BlankProductNamesAreLabelledByPosition) {
  // The first name is two spaces and the second is empty, so both ways of having no name are
  // covered.
  const Job job = read_ok(R"({"case": "c", "turn": 0, "sections": [], "layout": {
    "products": [{"name": "  ", "box_sf": "0"}, {"name": "", "match": "straight"}],
    "rooms": []}})");
  // The words count products from 1, while the loop in validate_layout counts from 0.
  EXPECT_EQ(words(validate_layout(job)),
            (std::vector<std::string>{
                "Product 1: \"0\" isn't SF on a box (over 0, up to 1000): boxes are NOT SET until "
                "it's fixed.",
                "Product 2: a pattern match with no length repeat: it's laid out as plain carpet "
                "until one is typed.",
            }));
}

// Puts values on both sides of the limits: rolls, repeats, waste, splits and fill counts.
TEST(LayoutChecks, RollsProductsAndRoomEntries) {
  // Values just past a limit are 1/16 inch off: 2'2 15/16 is 431 units against 432 for 2'3, 30'0
  // 1/16 is 5761 against 5760, and 12'0 1/16 is 2305 against 2304. Oak holds values that are
  // allowed, with a roll of exactly 30'0, a waste of exactly 100 and a match of none, which needs
  // no repeat. The job has no sections, yet no room entry is reported as unknown, since this pass
  // doesn't look rooms up.
  const Job job = read_ok(R"({"case": "c", "turn": 0, "sections": [], "layout": {
    "roll": "2'2 15/16",
    "products": [
      {"name": "Berber", "roll": "30'0 1/16", "width_repeat": "12", "length_repeat": "12'0 1/16",
       "match": "half-drop"},
      {"roll": "x", "match": "straight", "box_sf": "0", "waste": "100.1"},
      {"name": " Oak ", "roll": "30'0", "waste": "100", "box_sf": "22.5 SF", "match": "none"}],
    "rooms": [
      {"room": "Den", "product": " Oak", "shift": "0'0 1/2",
       "fills": [{"piece": 2, "count": 0, "at": ["1'0", "x", "0'0 1/2"]}, {"piece": 2, "count": 3}]},
      {"room": "Hall", "product": "Plush ", "split": [3, 3]},
      {"room": "Den", "shift": "-1'0", "split": [2, 5], "product": "  "},
      {"room": "S1", "split": [0]},
      {"room": "S2", "split": [3, 7, 9]},
      {"room": "S3", "split": []}]}})");
  // The missing product Plush comes before the findings of Den, although Den is the first entry,
  // because products are looked up in a loop of their own. " Oak" finds " Oak " as both are
  // trimmed. Berber has a match and a length repeat that is out of range, and gets no finding for
  // the match. The second entry for Den adds just the repeat: -1'0 is whole inches, 2, 5 rises and
  // its product is blank. S3 has an empty split, which holds.
  EXPECT_EQ(
      words(validate_layout(job)),
      (std::vector<std::string>{
          "A 2'2 15/16 roll can't be laid out (2'3 to 30'0): the carpet is laid out on 12'0 "
          "until it's fixed.",
          "A 30'0 1/16 roll can't be laid out (2'3 to 30'0): the carpet is laid out on 12'0 "
          "until it's fixed.",
          "Berber: a length repeat of 12'0 1/16 can't be (over 0, up to 12'0): it's laid out "
          "as plain carpet until it's fixed.",
          "Product 2 roll: \"x\" isn't a length (not a length).",
          "Product 2: a pattern match with no length repeat: it's laid out as plain carpet "
          "until one is typed.",
          "Product 2: \"0\" isn't SF on a box (over 0, up to 1000): boxes are NOT SET until "
          "it's fixed.",
          "Product 2: \"100.1\" isn't a waste percent (0 to 100): the waste is NOT SET until "
          "it's fixed.",
          "Hall: the job has no product named \"Plush\": it takes the job's first product.",
          "Den: seam shift 0'0 1/2 isn't whole inches.",
          "Den, fill 2: 0 pieces can't be: 1 to 5.",
          "layout room Den fill 2 at: \"x\" isn't a length (not a length).",
          "Den: seam shift 0'0 1/2 isn't whole inches.",
          "Den, fill 2: set twice; the first counts.",
          "Hall: split after step 3, 3 can't be: up to 2 splits, low to high, after step 1 or "
          "more. The draft's is used.",
          "Den has two layout entries; the first counts.",
          "S1: split after step 0 can't be: up to 2 splits, low to high, after step 1 or "
          "more. The draft's is used.",
          "S2: split after step 3, 7, 9 can't be: up to 2 splits, low to high, after step 1 "
          "or more. The draft's is used.",
      }));
}

// The name holds two rules: a later change to the same mark is ignored, and a section id may stand
// more than once.
TEST(OverrideChecks, FirstCountsAndSectionsSharingAnIdAreAllSearched) {
  // Mark a9 is in the second section called A. A search that stopped at the first, as
  // start_point_exists does, would report it as missing.
  const Job job = read_ok(R"({"case": "c", "turn": 0, "sections": [
    {"id": "A", "origins": [], "marks": [{"id": "a1", "value": "1'0", "origin": "o", "axis": "x"}],
     "rooms": []},
    {"id": "A", "origins": [], "marks": [{"id": "a9", "value": "1'0", "origin": "o", "axis": "x"}],
     "rooms": []}],
   "overrides": [
     {"section": "A", "mark": "a1", "value": "4' 2"},
     {"section": "A", "mark": "a1", "value": "nope"},
     {"section": "A", "mark": "a9", "value": "zz"},
     {"section": "B", "mark": "a1", "value": "1'0"}]})");
  // The value "nope" isn't mentioned, because a repeat is reported without reading its value. The
  // first change, "4' 2", is a length that can be read and stays silent.
  EXPECT_EQ(words(validate_overrides(job)),
            (std::vector<std::string>{
                "a1 was changed twice; the first counts.",
                "Your number for a9: \"zz\" isn't a length (not a length).",
                "A changed number names a1 (section B), which isn't in the job.",
            }));
  // With no sections at all the search loop doesn't run, and the change has to be reported as
  // missing and not passed over.
  const Job bare = read_ok(R"({"case": "c", "turn": 0, "sections": [],
      "overrides": [{"section": "A", "mark": "a1", "value": "1'0"}]})");
  EXPECT_EQ(
      words(validate_overrides(bare)),
      (std::vector<std::string>{"A changed number names a1 (section A), which isn't in the job."}));
}

// Callers may run the checks again at any time, so the result must depend on the job alone.
TEST(JobChecks, NeverChangeTheJobAndGiveTheSameListEveryTime) {
  const Job job = read_ok(R"({"case": "c", "turn": 0, "sections": [
      {"id": "A", "origins": [], "marks": [], "rooms": [{"id": "R", "name": "x", "corners": []}]}],
      "locked": ["Q", "R", "Q"], "baked": ["Z"]})");
  // A full copy taken before the first run, so that a change to any compared field would show.
  const Job before = job;
  const auto first = validate(job);
  EXPECT_EQ(job, before);
  // Compares the findings themselves, which covers fields that the words leave out.
  EXPECT_EQ(validate(job), first);
  // Q is listed twice and is missing both times, not locked twice, as existence is tested before
  // repeats. R exists and is locked once, so it adds nothing. The sheet's finding comes first
  // because validate runs that pass first.
  EXPECT_EQ(words(first), (std::vector<std::string>{
                              "Section A, room R: only 0 corners; a room needs 4 or more.",
                              "Q is locked but isn't in the job.",
                              "Q is locked but isn't in the job.",
                              "Z is marked as redrawn but isn't a measured room.",
                          }));
  // An empty job is a correct one: no pass may demand sections, a layout or anything else that is
  // optional.
  EXPECT_TRUE(validate(read_ok(R"({"case": "c", "turn": 0, "sections": []})")).empty());
}

// Checks the passes together on a job from the test data, with findings from the sheet, placement
// and drawn passes in one list.
TEST(JobChecks, RealisticJobGivesItsFindingsWithTheirKinds) {
  std::ifstream in(std::filesystem::path(GRIMSELL_TESTDATA) / "jobs" / "format6_main_floor.json");
  std::ostringstream text;
  text << in.rdbuf();
  const std::vector<Problem> found = validate(read_ok(text.str()));
  // ASSERT stops the test here if the count differs; the lines below index up to found[3] and
  // would read past the end of a shorter list.
  ASSERT_EQ(found.size(), 4u);
  // This finding is tested by the number of its kind. It comes from the sheet pass, since the
  // sheet finding for Hall follows it.
  EXPECT_EQ(found[0].number(), 18u);
  EXPECT_EQ(found[1].words(), "Section A, room Hall: only 0 corners; a room needs 4 or more.");
  EXPECT_EQ(found[2].words(), "A saved position names start point b0, which isn't in the job.");
  // Hall exists but has no corners, so corners_of gives 0 and not nullopt. That is why the start
  // is out of range and the room isn't reported as missing.
  EXPECT_EQ(found[3].words(), "Hall: start corner 1 but the room has 0 corners.");
  // Asks for fewer entries than the 4 there are, so the limit is what decides the size.
  EXPECT_EQ(first_words(found, 3).size(), 3u);
}

}  // namespace
}  // namespace job
