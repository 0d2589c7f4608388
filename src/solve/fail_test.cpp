// Jobs that must not solve, each with the sentences it must give, in order.
#include <gtest/gtest.h>

#include "job/checks.hpp"
#include "solve/room.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace solve {
namespace {

using testing::job_of;
using testing::sections_job;

// A section with one origin (x right, y down), the marks every case shares plus its own, and
// one room.
std::string section(std::string_view extra_marks, std::string_view room,
                    std::string_view extra_origins = "") {
  // The three inserts fill the origins, marks and rooms in that order; extra origins and marks
  // must start with a comma, since they follow existing entries. Corners name marks by id, and "o"
  // itself stands for 0. The mark `huge` is 48038396025285290 x 192 + 7 x 16 = 9223372036854775792
  // sixteenths of an inch, just 15 short of the largest signed 64-bit number. It can be held as a
  // length, but adding even a 4 inch wall (64) overflows.
  return fmt::format(R"({{
    "id": "A",
    "origins": [{{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}}{}],
    "marks": [
      {{"id": "x1", "value": "12'0", "origin": "o", "axis": "x"}},
      {{"id": "y1", "value": "10'0", "origin": "o", "axis": "y"}},
      {{"id": "x3", "value": "3'0", "origin": "o", "axis": "x"}},
      {{"id": "cx1", "value": "0'6", "origin": "o", "axis": "x"}},
      {{"id": "cx2", "value": "4'6", "origin": "o", "axis": "x"}},
      {{"id": "cy2", "value": "12'4", "origin": "o", "axis": "y"}},
      {{"id": "by1", "value": "1'0", "origin": "o", "axis": "y"}},
      {{"id": "huge", "value": "48038396025285290'7", "origin": "o", "axis": "y"}}{}
    ],
    "rooms": [{}]
  }})",
                     extra_origins, extra_marks, room);
}

// Corners run from the start point to the right, down, and back left, giving 12'0 by 10'0. Walls
// are named by zero-based corners in the JSON but by corners from 1 in the sentences, so wall [2,
// 3] is the bottom one, from corner 3 to 4.
constexpr std::string_view rect =
    R"([{"x": "o", "y": "o"}, {"x": "x1", "y": "o"}, {"x": "x1", "y": "y1"}, {"x": "o", "y": "y1"}])";
// Needs a mark `y2`, which `section` doesn't supply, so a case using this outline must add it.
// With `y2` at 9'0 the wall [2, 3] runs from (12'0, 10'0) to (0'0, 9'0) and is neither level nor
// plumb.
constexpr std::string_view angled_room =
    R"([{"x": "o", "y": "o"}, {"x": "x1", "y": "o"}, {"x": "x1", "y": "y1"}, {"x": "o", "y": "y2"}])";
// A closet behind the far wall (corners 2 to 3), 0'6 to 4'6 along it, 2'0 deep past a 4" wall.
constexpr std::string_view behind_room =
    R"([{"x": "cx1", "y": {"through": "y1", "toward": "down"}},
        {"x": "cx2", "y": {"through": "y1", "toward": "down"}},
        {"x": "cx2", "y": "cy2"}, {"x": "cx1", "y": "cy2"}])";

// `corners` is the bare array, unlike `rest`, which is a run of whole members starting with a
// comma. The room is named Den, so the expected sentences carry that name.
std::string room(std::string_view corners, std::string_view rest = "") {
  return fmt::format(R"({{"name": "Den", "corners": {}{}}})", corners, rest);
}

// `how` is a whole JSON member that says what kind of closet it is, such as the bifold flag or a
// door object. The default corners lie behind the default wall, so a case changes just the part it
// wants to break.
std::string closet(std::string_view how, std::string_view corners = behind_room,
                   std::string_view wall = "[2, 3]") {
  return fmt::format(R"({{"wall": {}, {}, "corners": {}}})", wall, how, corners);
}

// One failing job: `name` labels the case in a failure message, `section` is the JSON of its
// single section, and `sentences` is the complete list of findings expected, in order.
struct Case {
  std::string name;
  std::string section;
  std::vector<std::string> sentences;
};

// Each case breaks one rule while its JSON still passes the section checks. Equal positions aren't
// always enough. In OnMarkNotOnWall, `n1` and `x1` are both 12'0, but only one corner of the right
// wall names `n1`. In ClosetThicknessDiffers, 10'0 + 0'6 and 10'2 + 0'4 both reach 10'6, so the
// corners agree and only the thickness is in doubt. In ClosetNoThickness the 4 inch gap from 10'0
// to 10'4 is there, but no number goes through the wall, so nothing states its thickness.
std::vector<Case> cases() {
  // The closet's kind is told by this flag or by a door. ClosetKindNotRuled sets the flag to false
  // and gives no door, so neither kind applies. ClosetsOverlap uses one outline with both kinds,
  // so the overlap doesn't depend on the two being alike.
  const std::string bifold = R"("bifold": true)";
  // An empty object is enough to make a door closet; the sides are optional. Cases about the sides
  // write their own: from 0'0 to 3'0 starts before the closet's edge at 0'6, and a side naming a y
  // mark, or going through a wall upward, can't be placed along a wall that runs left to right.
  const std::string door = R"("door": {})";
  // The limits are exact. In ClosetSideMismatch the far side gives a 4 inch wall, which puts the
  // near side at 10'0 + 0'4 = 10'4, and a mark 1/16 inch past that is refused. In
  // DoorsOverfillWall each 2'0 door fits the 3'0 wall by itself, but together they need 4'0. In
  // EdgeInsideRoom the edge at 11'9 is 3 inches short of the wall at 12'0. TooBigAStep overflows
  // while adding a wall to `huge`; TooBigAnArea has corners that can be held and overflows beyond
  // them.
  return {
      {"NumbersDontMeet",
       section(
           R"(, {"id": "x2", "value": "12'1", "origin": "o", "axis": "x"})",
           room(
               R"([{"x": "o", "y": "o"}, {"x": "x1", "y": "o"}, {"x": ["x1", "x2", "x1"], "y": "y1"}, {"x": "o", "y": "y1"}])")),
       {"Den, corner 3: the measured numbers don't meet left-right: 12'0 vs 12'1."}},
      {"SeveralStartPoints",
       section(
           R"(, {"id": "px", "value": "12'0", "origin": "p", "axis": "x"})",
           room(
               R"([{"x": "o", "y": "o"}, {"x": "px", "y": "o"}, {"x": "x1", "y": "y1"}, {"x": "o", "y": "y1"}])"),
           R"(, {"id": "p", "at": "", "grows_x": "right", "grows_y": "down"})"),
       {"Den: its numbers count from more than one start point (o, p)."}},
      {"WallsCross",
       section(
           "",
           room(
               R"([{"x": "o", "y": "o"}, {"x": "x1", "y": "y1"}, {"x": "x1", "y": "o"}, {"x": "o", "y": "y1"}])")),
       {"Den: two walls cross (the wall from corner 1 to 2 and the wall from corner 3 to 4)."}},
      {"ClosetNoFloorArea",
       section(
           R"(, {"id": "cx3", "value": "1'2", "origin": "o", "axis": "x"})",
           room(rect, fmt::format(
                          R"(, "closets": [{}])",
                          closet(bifold, R"([{"x": "cx1", "y": {"through": "y1", "toward": "down"}},
                                                          {"x": "cx3", "y": {"through": "y1", "toward": "down"}},
                                                          {"x": "cx3", "y": "cy2"}, {"x": "cx1", "y": "cy2"}])")))),
       {"Closet 1: Den: it has no floor area."}},
      {"DoorTooWide",
       section(
           "",
           room(
               R"([{"x": "o", "y": "o"}, {"x": "x3", "y": "o"}, {"x": "x3", "y": "y1"}, {"x": "o", "y": "y1"}])",
               R"(, "openings": [{"wall": [0, 1], "width": "4'0"}])")),
       {"Den, door 1: 4'0 wide on a 3'0 wall."}},
      {"DoorsOverfillWall",
       section(
           "",
           room(
               R"([{"x": "o", "y": "o"}, {"x": "x3", "y": "o"}, {"x": "x3", "y": "y1"}, {"x": "o", "y": "y1"}])",
               R"(, "openings": [{"wall": [0, 1], "width": "2'0"}, {"wall": [0, 1], "width": "2'0"}])")),
       {"Den: the doors on the wall from corner 1 to 2 add up to 4'0, more than the wall's 3'0."}},
      {"ClosetTooBig",
       section(
           "",
           room(rect, fmt::format(
                          R"(, "closets": [{}])",
                          closet(door, R"([{"x": "cx1", "y": {"through": "huge", "toward": "down"}},
                                                            {"x": "cx2", "y": "cy2"}, {"x": "cx2", "y": "by1"}, {"x": "cx1", "y": "by1"}])")))),
       {"Closet 1: Den: too big to work out."}},
      {"ClosetNoThickness",
       section(R"(, {"id": "cy1", "value": "10'4", "origin": "o", "axis": "y"})",
               room(rect,
                    fmt::format(R"(, "closets": [{}])",
                                closet(door, R"([{"x": "cx1", "y": "cy1"}, {"x": "cx2", "y": "cy1"},
                                                        {"x": "cx2", "y": "cy2"}, {"x": "cx1", "y": "cy2"}])")))),
       {"Den, closet 1: no wall thickness written where it opens."}},
      {"ClosetThicknessDiffers",
       section(
           R"(, {"id": "ym", "value": "10'2", "origin": "o", "axis": "y"})",
           room(
               rect,
               fmt::format(
                   R"(, "closets": [{}])",
                   closet(door,
                          R"([{"x": "cx1", "y": {"through": "y1", "toward": "down", "wall": "0'6"}},
                                                        {"x": "cx2", "y": {"through": "ym", "toward": "down", "wall": "0'4"}},
                                                        {"x": "cx2", "y": "cy2"}, {"x": "cx1", "y": "cy2"}])")))),
       {"Den, closet 1: the wall it opens through is 4\" or 6\" thick, depending on which number "
        "you take."}},
      {"ClosetAngledWall",
       section(R"(, {"id": "y2", "value": "9'0", "origin": "o", "axis": "y"})",
               room(angled_room, fmt::format(R"(, "closets": [{}])", closet(door)))),
       {"Den, closet 1: it opens through an angled wall; only square walls are worked out."}},
      {"ClosetOverlapsRoom",
       section(
           R"(, {"id": "ya", "value": "5'0", "origin": "o", "axis": "y"}, {"id": "yb", "value": "8'0", "origin": "o", "axis": "y"})",
           room(rect, fmt::format(
                          R"(, "closets": [{}])",
                          closet(bifold, R"([{"x": "cx1", "y": {"through": "ya", "toward": "down"}},
                                                          {"x": "cx2", "y": {"through": "ya", "toward": "down"}},
                                                          {"x": "cx2", "y": "yb"}, {"x": "cx1", "y": "yb"}])")))),
       {"Den, closet 1: it overlaps the room."}},
      {"ClosetsOverlap",
       section("",
               room(rect, fmt::format(R"(, "closets": [{}, {}])", closet(door), closet(bifold)))),
       {"Den, closets 1 and 2: they overlap, so their floor would count twice."}},
      {"ClosetSideMismatch",
       section(
           R"(, {"id": "cy1", "value": "10'4 1/16", "origin": "o", "axis": "y"}, {"id": "cy3", "value": "12'0", "origin": "o", "axis": "y"})",
           room(rect,
                fmt::format(R"(, "closets": [{}])",
                            closet(bifold, R"([{"x": "cx1", "y": "cy1"}, {"x": "cx2", "y": "cy1"},
                                                          {"x": "cx2", "y": {"through": "cy3", "toward": "down", "wall": "0'4"}},
                                                          {"x": "cx1", "y": {"through": "cy3", "toward": "down", "wall": "0'4"}}])")))),
       {"Den, closet 1: its near side is at 10'4 1/16, but the wall puts it at 10'4."}},
      {"ClosetPastWall",
       section(
           R"(, {"id": "cx5", "value": "11'0", "origin": "o", "axis": "x"}, {"id": "cx6", "value": "14'0", "origin": "o", "axis": "x"})",
           room(rect, fmt::format(
                          R"(, "closets": [{}])",
                          closet(bifold, R"([{"x": "cx5", "y": {"through": "y1", "toward": "down"}},
                                                          {"x": "cx6", "y": {"through": "y1", "toward": "down"}},
                                                          {"x": "cx6", "y": "cy2"}, {"x": "cx5", "y": "cy2"}])")))),
       {"Den, closet 1: its opening runs past the end of the room's wall."}},
      {"ClosetDoorPastCloset",
       section("", room(rect, fmt::format(R"(, "closets": [{}])",
                                          closet(R"("door": {"from": "o", "to": "x3"})")))),
       {"Den, closet 1: its door runs past the closet."}},
      {"DoorSideWrongAxis",
       section(
           "",
           room(rect,
                fmt::format(
                    R"(, "closets": [{}])",
                    closet(
                        R"("door": {"from": "by1", "to": {"through": "cx2", "toward": "up"}})")))),
       {"Den, closet 1: the door's from side uses a number on the wrong axis.",
        "Den, closet 1: the door's to side uses a number on the wrong axis."}},
      {"DoorSideDoesntMeet",
       section("",
               room(rect, fmt::format(R"(, "closets": [{}])",
                                      closet(R"("door": {"from": ["cx1", "cx2"], "to": "cx2"})")))),
       {"Closet 1: Den: the door's from side doesn't meet left-right: 6\" vs 4'6."}},
      {"EdgeOnAngledWall",
       section(
           R"(, {"id": "y2", "value": "9'0", "origin": "o", "axis": "y"}, {"id": "t1", "value": "5'0", "origin": "o", "axis": "y", "transition": true})",
           room(angled_room, R"(, "openings": [{"wall": [2, 3], "width": "3'0", "edge": "t1"}])")),
       {"Den, door 1: a carpet edge on an angled wall isn't worked out yet."}},
      {"EdgeAlongWall",
       section(R"(, {"id": "t1", "value": "5'0", "origin": "o", "axis": "y", "transition": true})",
               room(rect, R"(, "openings": [{"wall": [1, 2], "width": "3'0", "edge": "t1"}])")),
       {"Den, door 1: the carpet edge number runs along the wall, not across it."}},
      {"EdgeInsideRoom",
       section(R"(, {"id": "t1", "value": "11'9", "origin": "o", "axis": "x", "transition": true})",
               room(rect, R"(, "openings": [{"wall": [1, 2], "width": "3'0", "edge": "t1"}])")),
       {"Den, door 1: the carpet edge is inside the room; it must be on the wall or past it."}},
      {"OnMarkNotOnWall",
       section(
           R"(, {"id": "n1", "value": "12'0", "origin": "o", "axis": "x", "on": true})",
           room(
               R"([{"x": "o", "y": "o"}, {"x": "n1", "y": "o"}, {"x": "x1", "y": "y1"}, {"x": "o", "y": "y1"}])")),
       {"Den: the on mark n1 isn't on a whole wall."}},
      {"ClosetKindNotRuled",
       section("", room(rect, fmt::format(R"(, "closets": [{}])", closet(R"("bifold": false)")))),
       {"Den, closet 1: neither bifold nor a door closet; how to draw it isn't ruled yet."}},
      {"TooBigAStep",
       section(
           "",
           room(
               R"([{"x": "o", "y": "o"}, {"x": "x1", "y": "o"}, {"x": "x1", "y": {"through": "huge", "toward": "down"}}, {"x": "o", "y": "y1"}])")),
       {"Den: too big to work out."}},
      {"TooBigAnArea",
       section(
           R"(, {"id": "hx", "value": "48038396025285290'7", "origin": "o", "axis": "x"})",
           room(
               R"([{"x": "o", "y": "o"}, {"x": "hx", "y": "o"}, {"x": "hx", "y": "huge"}, {"x": "o", "y": "huge"}])")),
       {"Den: too big to work out."}},
  };
}

// Runs the whole table through the same steps: build the job, confirm the section checks accept
// it, solve it, and compare all of its findings.
TEST(SolveFails, EachProblemWithItsSentence) {
  for (const Case& c : cases()) {
    // Names the case in any failure below, since the assertions themselves are the same for the
    // whole table.
    SCOPED_TRACE(c.name);
    const job::Job job = job_of(sections_job(c.section));
    // The section checks must find nothing, or the case would be testing them and not the solver.
    // If they do, the first five findings are printed. A failed ASSERT leaves the test, so later
    // cases don't run.
    ASSERT_TRUE(job::validate_sections(job.sections).empty())
        << ::testing::PrintToString(job::first_words(job::validate_sections(job.sections), 5));
    const auto solved = solve_with(job, job::settings::Values::builtin());
    // Must come before `error()` is read, because reading the error of a result that holds a value
    // is undefined.
    ASSERT_FALSE(solved);
    // Compares the full list, so an extra, missing or reordered finding fails the case.
    // DoorSideWrongAxis relies on this: both door sides are wrong, and both must be reported, from
    // before to.
    EXPECT_EQ(sentences(solved.error()), c.sentences);
  }
}

}  // namespace
}  // namespace solve
