// The doorways of measured rooms: adding one by a click, resizing and deleting the user's own,
// carpet-edge offers and taking one, door codes, and the refusals that leave everything as it
// was. Commands run on a small measured job: one room, Hall, 12'0 by 10'0.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/edit/opening.hpp"
#include "plan/move.hpp"

namespace plan {
namespace {

using testing::Kept;
using testing::open;

// Hall is 12'0 (2304) along x and 10'0 (1920) along y. Its wall 1 (corner 1 to corner 2) is at
// x = 2304 in the solver's points, and the side beyond it is x > 2304. That wall has a measured
// 2'8 doorway.
constexpr const char* kHall = R"({
  "format": 6,
  "case": "hall",
  "turn": 0,
  "sections": [{
    "id": "S",
    "origins": [{"id": "r0", "at": "NW corner", "grows_x": "right", "grows_y": "down"}],
    "marks": [
      {"id": "x1", "value": "12'0", "origin": "r0", "axis": "x"},
      {"id": "y1", "value": "10'0", "origin": "r0", "axis": "y"}
    ],
    "rooms": [{
      "id": "hall",
      "name": "Hall",
      "corners": [{"x": "r0", "y": "r0"}, {"x": "x1", "y": "r0"}, {"x": "x1", "y": "y1"},
                  {"x": "r0", "y": "y1"}],
      "openings": [{"wall": [1, 2], "width": "2'8", "at": null}]
    }]
  }]
})";

// A helper that returns a value can't use ASSERT, which returns without one. A bad parse is
// therefore reported by EXPECT, and the caller goes on with an empty job.
job::Job hall_job() {
  auto job = job::Job::from_json(kHall);
  EXPECT_TRUE(job.has_value());
  return job ? *std::move(job) : job::Job{};
}

// The list must be there: deleting the last doorway drops it, so the test of that case looks at
// the optional itself. The reference points into j and lasts only as long as that list does.
std::vector<job::Opening>& openings(job::Job& j) { return *j.sections[0].rooms[0].openings; }

// Hall with only the user's doorways on its wall 0, each (width, placed offset).
job::Job hall_with_yours(const std::vector<std::pair<std::string, std::string>>& doorways) {
  job::Job j = hall_job();
  // Drops the measured doorway, so the user's doorways are numbered from 0.
  openings(j).clear();
  // Made before the loop, which writes through the optional.
  j.placement = job::Placement{};
  for (const auto& [width, from] : doorways) {
    job::Opening o;
    o.wall = {0, 1};
    o.width = width;
    o.yours = true;
    // Must come before the doorway is pushed: the list's size at this point is the index the
    // doorway is about to get. With one already there, the second is placed as 1.
    j.placement->doors.push_back({"hall", openings(j).size(), from});
    openings(j).push_back(std::move(o));
  }
  return j;
}

// Gives (doorway index, offset) pairs and leaves out the room, since these jobs have only Hall. No
// placement and a placement without doors both give an empty list.
std::vector<std::pair<std::uint64_t, std::string>> placed(const job::Job& j) {
  std::vector<std::pair<std::uint64_t, std::string>> out;
  if (j.placement) {
    for (const job::PlacedDoor& d : j.placement->doors) out.emplace_back(d.opening, d.from_corner);
  }
  return out;
}

// inch rounds sixteenths to a whole inch, a multiple of 16. 24 is an inch and a half and goes to
// 32, while 7 is under half an inch and goes to 0. Negative numbers mirror this, so -24 goes to
// -32 and not to -16.
TEST(WholeInch, HalvesGoAwayFromZero) {
  const struct {
    std::int64_t in, out;
  } cases[] = {{8, 16}, {7, 0}, {-8, -16}, {-7, 0}, {24, 32}, {-24, -32}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(inch(c.in), c.out) << c.in;
}

// A new doorway is centred on the click, its start rounded to a whole inch and then kept four
// inches from the wall's ends. With no width given the start is 288 before the click: 384 gives
// 96, or 0'6, while 296 gives 8, which rounds to 16 and is pushed up to 64, or 0'4. The typed 12'0
// is cut to 2304 - 2 * 64 = 2176, or 11'4.
TEST(AddOpening, WidthsAndSpotsOfNewDoorways) {
  const struct {
    const char* name;
    std::size_t wall;
    std::int64_t clicked;
    std::optional<std::int64_t> width;
    bool doorwall;
    const char* from;
    // The width as stored in the job; none where no width was typed.
    std::optional<std::string> width_text;
  } cases[] = {
      {"a click at 2'0 asks for 0'6", 0, 384, {}, false, "0'6", {}},
      {"1'6 1/2 asks for 0'1; the margin gives 0'4", 0, 296, {}, false, "0'4", {}},
      {"1'5 1/2 asks for -0'1; the margin gives 0'4", 0, 280, {}, false, "0'4", {}},
      {"a typed 12'0 leaves eight inches of a 12'0 wall", 0, 1152, 2304, false, "0'4", "11'4"},
      {"a typed width that fits is kept", 3, 960, 480, false, "3'9", "2'6"},
      {"a doorwall", 2, 1152, {}, true, "4'6", {}},
  };
  for (const auto& c : cases) {
    Editor e = open(hall_job());
    std::optional<units::Length> width;
    if (c.width) width = units::Length{*c.width};
    const auto added = c.width || c.doorwall
                           ? e.add_opening_as("hall", c.wall, c.clicked, width, c.doorwall)
                           : e.add_opening("hall", c.wall, c.clicked);
    // The measured doorway is 0, so the new one is 1. A failure stops the test here, as the checks
    // below read the last doorway as the new one.
    ASSERT_EQ(added, 1u) << c.name;
    const job::Opening& o = openings(e.job).back();
    // The remainder closes the outline: wall 3 runs from corner 3 back to corner 0.
    EXPECT_EQ(o.wall, (job::WallPair{c.wall, (c.wall + 1) % 4})) << c.name;
    EXPECT_TRUE(o.yours) << c.name;
    EXPECT_EQ(o.width, c.width_text) << c.name;
    EXPECT_EQ(o.kind, c.doorwall ? std::optional{job::DoorKind::doorwall} : std::nullopt);
    EXPECT_EQ(placed(e.job), (std::vector<std::pair<std::uint64_t, std::string>>{{1, c.from}}))
        << c.name;
    // One command makes one undo step. The check is fatal because back() needs a step to be there.
    ASSERT_EQ(e.undo_steps.size(), 1u) << c.name;
    EXPECT_EQ(e.undo_steps.back().name, "door on Hall") << c.name;
    // No other room's Less doors changed: the outcome sentence stays as it was.
    EXPECT_EQ(e.note, std::nullopt) << c.name;
  }
}

TEST(AddOpening, NeverOverlapsADoorwayAlreadyOnTheWall) {
  Editor e = open(hall_job());
  // Cut to 11'4 and placed at 0'4, this doorway runs from 64 to 2240 of the wall's 2304. Only the
  // two four-inch margins stay free, so a second one has nowhere to go.
  ASSERT_EQ(e.add_opening_as("hall", 0, 1152, units::Length{2304}, false), 1u);
  // Taken after the first doorway and before the refused one, so the first is part of what must
  // stay.
  const Kept kept(e);
  EXPECT_EQ(e.add_opening("hall", 0, 1152), std::unexpected(Refused::DoorDoesntFit));
  kept.expect_same(e);
}

// The width and the spot are set after the trial solve; the change is solved again with both
// before it is committed. Here the editor's plan still shows Hall 20'0 wide, so a typed 16'0 fits
// the wall as shown but not the room as measured.
TEST(AddOpening, AWidthTheRoomsNoLongerSolveWithIsRefused) {
  job::Job wider = hall_job();
  wider.sections[0].marks[0].value = "20'0";
  Editor shown = open(wider);
  // Job and solved result disagree here: the wall is 3840 long as shown but 2304 in the job. 3072
  // centred on 1920 fits only the first, so it takes a fresh solve of the job to refuse it.
  Editor e = Editor::with_shop(hall_job(), shown.solved, {});
  const Kept kept(e);
  EXPECT_EQ(e.add_opening_as("hall", 0, 1920, units::Length{3072}, false),
            std::unexpected(Refused::DoorDoesntFit));
  kept.expect_same(e);
}

// The middle stays put and the start isn't rounded to an inch. 2'6 at 1'0 has its middle at 192 +
// 240 = 432, so a width of 576 starts at 432 - 288 = 144, or 0'9, and a width of 16 at 424, or 2'2
// 1/2. From 9'6 the start would be 1776, but 2304 - 576 = 1728, or 9'0, is the last that fits.
// Unlike a new doorway, a resized one may touch the wall's end.
TEST(SetOpeningWidth, ResizesAboutTheMiddleWithinTheWall) {
  const struct {
    const char* name;
    const char* from;
    std::int64_t width;
    std::optional<Refused> refused;
    // The expected spot; for a refusal it equals from.
    const char* after;
  } cases[] = {
      {"2'6 at 1'0 to 3'0 moves to 0'9", "1'0", 576, {}, "0'9"},
      {"near the start it stops at 0", "0'0", 576, {}, "0'0"},
      {"near the end it stops at the wall's length less the width", "9'6", 576, {}, "9'0"},
      {"16 sixteenths fit", "1'0", 16, {}, "2'2 1/2"},
      {"15 sixteenths don't", "1'0", 15, Refused::DoorDoesntFit, "1'0"},
      {"wider than the wall", "1'0", 2320, Refused::DoorDoesntFit, "1'0"},
  };
  for (const auto& c : cases) {
    Editor e = open(hall_with_yours({{"2'6", c.from}}));
    const Kept kept(e);
    EXPECT_EQ(e.set_opening_width("hall", 0, units::Length{c.width}), c.refused) << c.name;
    EXPECT_EQ(placed(e.job), (std::vector<std::pair<std::uint64_t, std::string>>{{0, c.after}}))
        << c.name;
    if (c.refused) {
      kept.expect_same(e);
    } else {
      EXPECT_EQ(openings(e.job)[0].width, units::Length{c.width}.fmt_sheet()) << c.name;
      EXPECT_EQ(e.undo_steps.back().name, "door width on Hall") << c.name;
    }
  }
}

// A measured 1'0 doorway shares the wall: at 12'0 the two typed widths overfill the 12'0 wall,
// so the measured rooms no longer solve and nothing is recorded.
TEST(SetOpeningWidth, AWidthTheRoomsNoLongerSolveWithIsRefused) {
  job::Job j = hall_with_yours({{"2'6", "1'0"}});
  job::Opening measured;
  // yours is not set, which makes this a measured doorway, and it gets no placed spot.
  measured.wall = {0, 1};
  measured.width = "1'0";
  openings(j).push_back(measured);
  Editor e = open(std::move(j));
  const Kept kept(e);
  // 2304 alone would fill the wall exactly; with the 192 beside it the total is 2496.
  EXPECT_EQ(e.set_opening_width("hall", 0, units::Length{2304}), Refused::DoorDoesntFit);
  kept.expect_same(e);
  // The same doorway takes a width that leaves room, 576 + 192 out of 2304, so the refusal came
  // from the width and not from sharing the wall.
  EXPECT_EQ(e.set_opening_width("hall", 0, units::Length{576}), std::nullopt);
}

TEST(DeleteOpening, RenumbersThePlacedDoorsAfterIt) {
  Editor e = open(hall_with_yours({{"2'0", "0'4"}, {"2'0", "4'0"}, {"2'0", "8'0"}}));
  EXPECT_EQ(e.delete_opening("hall", 1), std::nullopt);
  EXPECT_EQ(openings(e.job).size(), 2u);
  // Placed doors refer to doorways by index, so with 1 gone the old 2 becomes 1 and keeps its 8'0.
  // Left as 2, it would point past the two doorways that remain.
  EXPECT_EQ(placed(e.job),
            (std::vector<std::pair<std::uint64_t, std::string>>{{0, "0'4"}, {1, "8'0"}}));
  EXPECT_EQ(e.undo_steps.back().name, "delete door on Hall");

  Editor only = open(hall_with_yours({{"2'0", "4'0"}}));
  EXPECT_EQ(only.delete_opening("hall", 0), std::nullopt);
  // The list itself goes along with its last entry, so a room left without doorways has no
  // openings value at all.
  EXPECT_FALSE(only.job.sections[0].rooms[0].openings.has_value());
  EXPECT_TRUE(placed(only.job).empty());
}

// Hall with transition marks and reader numbers beyond wall 1 (x = 2304).
job::Job hall_with_edges() {
  job::Job j = hall_job();
  std::vector<job::Mark>& marks = j.sections[0].marks;
  // Sets no axis: these marks rely on the default being x, the axis wall 1 is measured on, or
  // edge_offers would skip them.
  const auto mark = [&](std::string id, std::string value, std::optional<std::string> to) {
    job::Mark m;
    m.id = std::move(id);
    m.value = std::move(value);
    m.origin = "r0";
    m.transition = true;
    m.to = std::move(to);
    marks.push_back(std::move(m));
  };
  mark("t9", "12'6", {});        // 96 past: the furthest offered
  mark("t1", "12'3", "VP");      // 48 past, its own code
  mark("t0", "12'3", {});        // 48 past, the notes' code
  mark("on", "12'0", {});        // on the wall line
  mark("in", "11'10", {});       // inside the room
  mark("far", "12'6 1/16", {});  // 97 past
  j.reader = job::ReaderNotes{};
  // 12'1 is 2320, so 16 past the wall. The closing true marks the number as unsure, which
  // edge_offers doesn't look at but use_edge does.
  j.reader->unplaced.push_back({"u1", "12'1", job::Axis::x, {1, 2, 3, 4}, true});
  // Shares id, value and so distance with the mark t0, which makes a full tie.
  j.reader->unplaced.push_back({"t0", "12'3", job::Axis::x, {}, false});
  // On the other axis, so it is not offered for wall 1 although its value would fit.
  j.reader->unplaced.push_back({"uy", "12'1", job::Axis::y, {}, false});
  // The full stop is stripped, so the notes give 12'3 the code CER; hall, on its other side, is no
  // code.
  j.notes = std::vector<std::string>{"hall 12'3 CER."};
  return j;
}

TEST(EdgeOffers, NearestFirstThenByIdWithReaderNumbersFirstOnTies) {
  Editor e = open(hall_with_edges());
  const std::vector<opening::EdgeOffer> offers = opening::edge_offers(e.job, e.solved, "hall", 0);
  // t1 keeps its own VP although the notes say CER for 12'3: the notes only fill in where a mark
  // has no code. The marks on, in and far are absent because they lie on the wall line, inside the
  // room and a sixteenth too far out.
  const std::vector<opening::EdgeOffer> want{
      {"u1", "12'1", {}, units::Length{16}},    {"t0", "12'3", "CER", units::Length{48}},
      {"t0", "12'3", "CER", units::Length{48}}, {"t1", "12'3", "VP", units::Length{48}},
      {"t9", "12'6", {}, units::Length{96}},
  };
  EXPECT_EQ(offers, want);
  // Stops before the indexing below if the list is short.
  ASSERT_EQ(offers.size(), want.size());
  EXPECT_EQ(offers[0].words(), "Carpet edge at 12'1 (measured)");
  EXPECT_EQ(offers[3].words(), "Carpet edge at 12'3 VP (measured)");

  // A doorway on a wall whose other doorway has an edge gets none; so does one past the list.
  job::Job edged = hall_with_edges();
  // Copied before the edge is set, so doorway 1 has no edge itself and only its neighbour on the
  // wall does.
  job::Opening second = openings(edged)[0];
  openings(edged)[0].edge = job::Ref("t9");
  openings(edged).push_back(second);
  Editor f = open(edged);
  EXPECT_TRUE(opening::edge_offers(f.job, f.solved, "hall", 1).empty());
  EXPECT_TRUE(opening::edge_offers(f.job, f.solved, "hall", 7).empty());
  EXPECT_TRUE(opening::edge_offers(f.job, f.solved, "nobody", 0).empty());
}

// Each row looks for 10'4. Codes from both sides of the value and from all the lines are pooled
// before they are counted: CER in one line and lino in another make two, hence none, while CER and
// cer are one.
TEST(NoteCode, OneCodeBesideTheValue) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::optional<std::string> code;
  } cases[] = {
      {"after, with a full stop", {"hall 10'4 CER."}, "CER"},
      {"before, in brackets, any case", {"(cer) 10'4,"}, "CER"},
      {"two different codes", {"10'4 CER", "10'4 VP"}, {}},
      {"the same code twice", {"10'4 CER", "lino 10'4"}, {}},
      {"the same code in two lines", {"10'4 CER", "cer 10'4"}, "CER"},
      {"not a code", {"10'4 tile"}, {}},
      {"the word must equal the value", {"10'4x CER"}, {}},
      {"spelled as the code list spells it", {"10'4 h/w;"}, "H/W"},
      {"no notes", {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(opening::note_code(c.lines, "10'4"), c.code) << c.name;
  }
  // No notes at all, as opposed to the empty list in the last row.
  EXPECT_EQ(opening::note_code(std::nullopt, "10'4"), std::nullopt);
}

TEST(UseEdge, AReaderNumberBecomesTheNextFreeMark) {
  job::Job j = hall_with_edges();
  j.reader->unplaced = {{"m1", "12'1", job::Axis::x, {5, 6, 7, 8}, true}};
  j.notes = std::vector<std::string>{"12'1 CER"};
  // A mark on the other axis that already has the id m1. It isn't offered as an edge, so m1 in
  // use_edge still means the reader's number, and the mark made from that number has to take
  // another id.
  job::Mark taken;
  taken.id = "m1";
  taken.value = "1'0";
  taken.origin = "r0";
  taken.axis = job::Axis::y;
  j.sections[0].marks.push_back(taken);
  Editor e = open(std::move(j));
  EXPECT_EQ(e.use_edge("hall", 0, "m1"), std::nullopt);
  // The new mark goes to the end of the section's list, so it is looked up only after the command.
  const job::Mark& made = e.job.sections[0].marks.back();
  EXPECT_EQ(made.id, "m2");
  EXPECT_EQ(made.value, "12'1");
  EXPECT_EQ(made.origin, "r0");
  EXPECT_EQ(made.axis, job::Axis::x);
  EXPECT_TRUE(made.transition);
  // The notes' code for 12'1 goes to the new mark and, as checked below, to the doorway as well.
  EXPECT_EQ(made.to, "CER");
  EXPECT_EQ(made.photo, (std::array<std::uint32_t, 4>{5, 6, 7, 8}));
  EXPECT_EQ(openings(e.job)[0].edge, job::Ref("m2"));
  EXPECT_EQ(openings(e.job)[0].to, "CER");
  // The number was unsure: it stays on the unsure list, so the reader notes stay.
  ASSERT_TRUE(e.job.reader.has_value());
  EXPECT_TRUE(e.job.reader->unplaced.empty());
  // Listed under the reader's own id, not under the new mark's m2.
  EXPECT_EQ(e.job.reader->unsure, (std::vector<std::string>{"m1"}));
  EXPECT_EQ(e.undo_steps.back().name, "carpet edge on Hall");
}

TEST(UseEdge, AMarkKeepsTheDoorwaysCodeAndTheReaderNotesGoWhenEmpty) {
  job::Job j = hall_with_edges();
  // A sure number this time, and the only one, so nothing is left in the reader notes once it is
  // used.
  j.reader->unplaced = {{"u1", "12'1", job::Axis::x, {}, false}};
  // The doorway's own code must come through. The notes don't mention 12'1, so this offer brings
  // none.
  openings(j)[0].to = "Lino";
  Editor e = open(std::move(j));
  // Counted before the command, to show that exactly one mark is added.
  const std::size_t marks = e.job.sections[0].marks.size();
  EXPECT_EQ(e.use_edge("hall", 0, "u1"), std::nullopt);
  EXPECT_EQ(e.job.sections[0].marks.size(), marks + 1);
  // No mark had this id, so the number keeps it, unlike m1 above.
  EXPECT_EQ(e.job.sections[0].marks.back().id, "u1");
  EXPECT_EQ(openings(e.job)[0].to, "Lino");
  EXPECT_FALSE(e.job.reader.has_value());
}

TEST(SetDoorCode, AMeasuredDoorwaysCode) {
  Editor e = open(hall_job());
  const OpeningRef door{"hall", 0, 0, false, false};
  // The value says whether anything changed. Clearing a code that isn't there succeeds with false
  // and must not leave an undo step.
  EXPECT_EQ(e.set_door_code(door, std::nullopt), false);
  EXPECT_TRUE(e.undo_steps.empty());
  EXPECT_EQ(e.set_door_code(door, "CER"), true);
  EXPECT_EQ(openings(e.job)[0].to, "CER");
  EXPECT_EQ(e.undo_steps.back().name, "door code on Hall");
  EXPECT_EQ(e.step_name, std::nullopt);
}

// Every refusal leaves the job, the steps, the revision and the note as they were, crafted
// indexes past every list included.
TEST(DoorwayRefusals, LeaveEverythingAsItWas) {
  // The largest index there is. Adding 1 to it wraps to 0, so a bounds check written as index + 1
  // would let it through.
  constexpr std::size_t far = std::numeric_limits<std::size_t>::max();
  using Command = std::function<std::optional<Refused>(Editor&)>;
  // Brings the commands to one result type. The if asks whether there is a value, not what it is,
  // so a set_door_code that gives false still counts as done.
  const auto of = [](auto result) -> std::optional<Refused> {
    if (result) return std::nullopt;
    return result.error();
  };
  const struct {
    const char* name;
    // The lock is expected to come before other refusals: resizing or deleting the measured
    // doorway 0 gives DoorSpotMeasured or MeasuredRoom when unlocked, but Locked when locked.
    bool locked;
    Command command;
    Refused refused;
  } cases[] = {
      {"add: no such room", false, [&](Editor& e) { return of(e.add_opening("X", 0, 0)); },
       Refused::NotMovable},
      {"add: wall past the corners", false,
       [&](Editor& e) { return of(e.add_opening("hall", 4, 0)); }, Refused::NotMovable},
      {"add: crafted wall", false, [&](Editor& e) { return of(e.add_opening("hall", far, 0)); },
       Refused::NotMovable},
      {"add: locked", true, [&](Editor& e) { return of(e.add_opening("hall", 0, 0)); },
       Refused::Locked},
      {"add: typed width on too short a wall", false,
       [&](Editor& e) { return of(e.add_opening_as("hall", 0, 0, units::Length{15}, false)); },
       Refused::DoorDoesntFit},
      {"resize: a measured doorway", false,
       [&](Editor& e) { return e.set_opening_width("hall", 0, units::Length{576}); },
       Refused::DoorSpotMeasured},
      {"resize: crafted index", false,
       [&](Editor& e) { return e.set_opening_width("hall", far, units::Length{576}); },
       Refused::NotMovable},
      {"resize: locked", true,
       [&](Editor& e) { return e.set_opening_width("hall", 0, units::Length{576}); },
       Refused::Locked},
      {"delete: a measured doorway", false, [&](Editor& e) { return e.delete_opening("hall", 0); },
       Refused::MeasuredRoom},
      {"delete: crafted index", false, [&](Editor& e) { return e.delete_opening("hall", far); },
       Refused::NotMovable},
      {"delete: locked", true, [&](Editor& e) { return e.delete_opening("hall", 0); },
       Refused::Locked},
      {"edge: no such offer", false, [&](Editor& e) { return e.use_edge("hall", 0, "x1"); },
       Refused::NotMovable},
      {"edge: crafted index", false, [&](Editor& e) { return e.use_edge("hall", far, "t9"); },
       Refused::NotMovable},
      {"edge: locked", true, [&](Editor& e) { return e.use_edge("hall", 0, "t9"); },
       Refused::Locked},
      {"code: crafted index", false,
       [&](Editor& e) {
         return of(e.set_door_code({"hall", far, 0, false, false}, "CER"));
       },
       Refused::NotMovable},
      {"code: locked", true,
       [&](Editor& e) {
         return of(e.set_door_code({"hall", 0, 0, false, false}, "CER"));
       },
       Refused::Locked},
  };
  for (const auto& c : cases) {
    // Built afresh for each case, and with edges past the wall: t9 is a real offer for doorway 0,
    // so those edge cases are refused for the lock or the index and not for want of an offer.
    job::Job j = hall_with_edges();
    if (c.locked) testing::lock(j, "hall");
    Editor e = open(std::move(j));
    // Set before the snapshot, so a refusal that clears or replaces the note shows up.
    e.note = "as it was";
    const Kept kept(e);
    EXPECT_EQ(c.command(e), c.refused) << c.name;
    kept.expect_same(e);
    EXPECT_EQ(e.step_name, std::nullopt) << c.name;
  }
}

// A doorwall on a measured room is a user doorway of the double-door width, and its span is set
// through the doorway's own placed spot; a span past the wall, or a measured doorway, changes
// nothing.
TEST(Doorwall, OnAMeasuredRoomAddsAndResizesAUserDoorway) {
  Editor e = open(hall_job());
  const auto made = e.add_doorwall("hall", 0, 1152);
  ASSERT_TRUE(made.has_value());
  // The measured doorway holds 0, so the doorwall is appended after it.
  EXPECT_EQ(made->index, 1u);
  EXPECT_FALSE(made->drawn);
  const job::Opening& added = openings(e.job).back();
  EXPECT_TRUE(added.yours);
  EXPECT_EQ(added.kind, job::DoorKind::doorwall);
  EXPECT_EQ(e.undo_steps.back().name, "doorwall on Hall");

  // The start comes first, then the width: 384 is 2'0 and 576 is 3'0. The span ends at 960, well
  // inside the wall's 2304.
  ASSERT_EQ(e.set_door_span(*made, units::Length{384}, units::Length{576}), std::nullopt);
  EXPECT_EQ(openings(e.job).back().width, "3'0");
  EXPECT_EQ(placed(e.job), (std::vector<std::pair<std::uint64_t, std::string>>{{1, "2'0"}}));
  EXPECT_EQ(e.undo_steps.back().name, "door width on Hall");

  const Kept kept(e);
  // 2000 + 576 = 2576 runs past 2304. The start alone is still on the wall, so the end has to be
  // checked as well.
  EXPECT_EQ(e.set_door_span(*made, units::Length{2000}, units::Length{576}),
            Refused::DoorDoesntFit);
  // The same reference turned to doorway 0, the measured one, whose span isn't the user's to set.
  OpeningRef measured = *made;
  measured.index = 0;
  EXPECT_EQ(e.set_door_span(measured, units::Length{384}, units::Length{576}),
            Refused::DoorSpotMeasured);
  // One comparison covers both refusals, since the snapshot was taken before the first.
  kept.expect_same(e);
}

}  // namespace
}  // namespace plan
