// Rooms a wall apart, diagnosed through the editor on small drawn jobs: which doors become
// openings, and the one sentence for each way two rooms can't be joined across a wall. Den is a
// 10'0 box at the origin; Hall stands to its right across a gap (6" walls unless a case says).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/apart_words.hpp"
#include "plan/edit/editor_test_util.hpp"

namespace plan {
namespace {

using job::DrawnDoor;

// Builds small jobs of drawn rooms, opens them in an editor with a 6" wall, and checks what joined
// gives back for a list of picked ids. The box helper makes the plain rooms, the Den and Hall
// helpers add doors to it, and the editor helper turns the rooms into an open plan. The tests then
// cover refusals, empty results, doors that become openings, and a pair that meets along two
// stretches. Lengths typed as text are feet and inches, while bare numbers are sixteenths of an
// inch, so 96 is 6". Sentences are compared word for word.
job::DrawnRoom editor_joined_box(std::string id, std::string name, std::string x0, std::string x1,
                                 std::string y1 = "10'0") {
  job::DrawnRoom r;
  r.id = std::move(id);
  r.name = std::move(name);
  // The corner order fixes the wall numbers the doors use: with y1 above 0'0, wall 0 is the
  // bottom, 1 the right, 2 the top and 3 the left.
  r.corners = {{x0, "0'0"}, {x1, "0'0"}, {x1, y1}, {x0, y1}};
  return r;
}

// Den's right wall is wall 1, running up from (10'0, 0'0); Hall's left wall is wall 3, running
// down from its top corner.
job::DrawnRoom editor_joined_den(std::vector<DrawnDoor> doors = {}) {
  job::DrawnRoom r = editor_joined_box("D1", "Den", "0'0", "10'0");
  // With no doors given, the room keeps the doors member a new DrawnRoom starts with.
  if (!doors.empty()) r.doors = std::move(doors);
  return r;
}
// The default left edge is exactly one 6" wall from Den. A smaller y1 lowers the top corner that
// wall 3 starts from, so door positions along that wall count down from there.
job::DrawnRoom editor_joined_hall(std::string x0 = "10'6", std::vector<DrawnDoor> doors = {},
                                  std::string y1 = "10'0") {
  job::DrawnRoom r = editor_joined_box("D2", "Hall", std::move(x0), "20'0", std::move(y1));
  if (!doors.empty()) r.doors = std::move(doors);
  return r;
}
// Den with its right wall leaning away from Hall by `lean` over its 10'0 height.
job::DrawnRoom leaning(std::string top_x) {
  job::DrawnRoom r = editor_joined_den();
  // Only the top right corner moves, so the foot of the wall stays 6" from the default Hall. A top
  // at 9'9 15/16 leans 2 1/16" over 120", about 1 degree; one at 9'5 3/4 leans 6 1/4", about 3
  // degrees.
  r.corners = {{"0'0", "0'0"}, {"10'0", "0'0"}, {top_x, "10'0"}, {"0'0", "10'0"}};
  return r;
}

// The rooms drawn into `job` (empty, or a sample job with measured rooms).
Editor editor_joined_editor_of(std::vector<job::DrawnRoom> rooms,
                               std::vector<std::string> locked = {}, job::Job job = {}) {
  // An empty list keeps the drawn rooms the job already has, while a filled one replaces them and
  // leaves the rest of the job alone.
  if (!rooms.empty()) job.drawn = std::move(rooms);
  // The locks must go in before the job is opened, because the editor is made from it on the next
  // line.
  for (std::string& id : locked) testing::lock(job, std::move(id));
  Editor e = testing::open(job);
  // With the wall at 96, gaps of 64 (4") and 96 (6") are within a wall's thickness and 112 (7") is
  // not.
  const auto six = job::settings::Value::length(units::Length{96});
  // This has to be EXPECT, because GoogleTest's ASSERT macros only work in functions that return
  // void.
  EXPECT_TRUE(e.set_setting(job::settings::Key::wall, six).has_value());
  return e;
}

// The sentence for two unlocked drawn rooms 4" apart offers a drag with Ctrl held, where the one
// for 4 1/2" offers drawing a room again.
constexpr const char* apart_64 =
    "Not merged: Den and Hall are 4\" apart across a wall with no door in it. Merge doesn't move "
    "rooms: drag one against the other with Ctrl held, or put a door on that wall, then merge.";

TEST(Joined, RefusalsSayWhatStandsInTheWay) {
  struct Case {
    // Printed with each failed check, as that is the only sign of which row failed.
    const char* what;
    std::vector<job::DrawnRoom> rooms;
    // The order picked is the order named: LR before D1 gives "Living room and Den".
    std::vector<std::string> picked;
    std::vector<std::string> locked;
    std::string sentence;
    bool measured = false;  // drawn into the whole-house sample, beside its Living room (LR)
  };
  job::DrawnRoom closet = editor_joined_box("D3", "Closet", "10'0", "10'6", "6'0");
  // The box helper starts at 0'0, so the corners are written again to put Closet from 3'0 to 6'0.
  // That is the very stretch Den's 3'0 door would open, and Closet isn't among the picked ids.
  closet.corners = {{"10'0", "3'0"}, {"10'6", "3'0"}, {"10'6", "6'0"}, {"10'0", "6'0"}};
  // Hall's doors are measured down from its top corner, so they need turning round to compare with
  // Den's. In the row with two doors against one, Hall's 6'0 door starts 3'0 down from 10'0 and
  // covers 1'0 to 7'0. Den's first door covers 1'0 to 3'0, which overlaps it with a different end,
  // so the refusal names the 2'0 and 6'0 doors and Den's second door is never reached.
  const std::vector<Case> cases = {
      {"slanted 1 degree",
       {leaning("9'9 15/16"), editor_joined_hall()},
       {"D1", "D2"},
       {},
       "Not merged: Den and Hall face each other across slanted walls a wall apart or less. "
       "Merge doesn't move rooms: move one against the other first, then merge."},
      {"slanted 1 degree, both locked",
       {leaning("9'9 15/16"), editor_joined_hall()},
       {"D1", "D2"},
       {"D1", "D2"},
       "Not merged: Den and Hall face each other across slanted walls a wall apart or less. "
       "Merge doesn't move rooms: unlock Den or Hall, then move one against the other first, "
       "then merge."},
      {"4 1/2 in apart",
       {editor_joined_den(), editor_joined_hall("10'4 1/2")},
       {"D1", "D2"},
       {},
       "Not merged: Den and Hall are 4 1/2\" apart across a wall with no door in it. Merge "
       "doesn't move rooms: draw one of them again against the other (the Box tool's corners "
       "snap onto a wall), or put a door on that wall, then merge."},
      {"4 in apart", {editor_joined_den(), editor_joined_hall("10'4")}, {"D1", "D2"}, {}, apart_64},
      {"4 in apart, Hall locked",
       {editor_joined_den(), editor_joined_hall("10'4")},
       {"D1", "D2"},
       {"D2"},
       "Not merged: Den and Hall are 4\" apart across a wall with no door in it. Merge doesn't "
       "move rooms: unlock Hall first, then drag one against the other with Ctrl held, or put a "
       "door on that wall, then merge."},
      {"door partly on the stretch",
       {editor_joined_den({{1, "3'0", "3'0"}}), editor_joined_hall("10'6", {}, "5'0")},
       {"D1", "D2"},
       {},
       "Not merged: The 3'0 door on Den is only partly on the stretch of wall that faces Hall, so "
       "it can't become an opening between them, and it can't stay a door. Move the door or one "
       "of the rooms first, then merge."},
      {"doors that don't line up",
       {editor_joined_den({{1, "3'0", "2'8"}}), editor_joined_hall("10'6", {{3, "4'0", "3'0"}})},
       {"D1", "D2"},
       {},
       "Not merged: The 2'8 door on Den and the 3'0 door on Hall are on the same wall and don't "
       "line up, so the opening between the two rooms could be either. Make them the same place "
       "and width, or delete one, then merge."},
      {"two doors against one",
       {editor_joined_den({{1, "1'0", "2'0"}, {1, "4'0", "2'0"}}),
        editor_joined_hall("10'6", {{3, "3'0", "6'0"}})},
       {"D1", "D2"},
       {},
       "Not merged: The 2'0 door on Den and the 6'0 door on Hall are on the same wall and don't "
       "line up, so the opening between the two rooms could be either. Make them the same place "
       "and width, or delete one, then merge."},
      {"opening into a room outside the merge",
       {editor_joined_den({{1, "3'0", "3'0"}}), editor_joined_hall(), closet},
       {"D1", "D2"},
       {},
       "Not merged: the opening the 3'0 door between Den and Hall would become runs into Closet, "
       "which isn't in the merge. Move Closet out of the way first, then merge."},
      {"4 in from a measured room",
       {editor_joined_box("D1", "Den", "-10'4", "-0'4", "-10'0")},
       {"D1", "LR"},
       {},
       "Not merged: Den and Living room are 4\" apart across a wall with no door in it. Merge "
       "doesn't move rooms: drag one against the other with Ctrl held, or draw a box across that "
       "wall and pick it too, then merge.",
       true},
      {"4 1/2 in from a measured room",
       {editor_joined_box("D1", "Den", "-10'4 1/2", "-0'4 1/2", "-10'0")},
       {"LR", "D1"},
       {},
       "Not merged: Living room and Den are 4 1/2\" apart across a wall with no door in it. Merge "
       "doesn't move rooms: draw one of them again against the other (the Box tool's corners snap "
       "onto a wall), or draw a box across that wall and pick it too, then merge.",
       true},
      {"a measured room's door",
       {},
       {"LR", "DR"},
       {},
       "Not merged: there is a door on the wall between Living room and DR, and a door only "
       "becomes an opening when every room in the merge is a room you drew. Draw a box across the "
       "doorway instead, then merge.",
       true},
  };
  for (const Case& c : cases) {
    Editor e = editor_joined_editor_of(
        c.rooms, c.locked, c.measured ? testing::sample("2026-06-22_whole-house") : job::Job{});
    // Copied after the wall setting and the locks are in, so the comparison below covers the call
    // to joined alone.
    const job::Job before = e.job;
    const std::size_t undo = e.undo_steps.size();
    const auto got = e.joined(c.picked);
    // Stops the test here, since reading the error of a result that holds a value is undefined.
    ASSERT_FALSE(got.has_value()) << c.what;
    EXPECT_EQ(got.error(), Refused::WallApart) << c.what;
    EXPECT_EQ(e.note, c.sentence) << c.what;
    EXPECT_EQ(e.job, before) << c.what;
    // A refusal must not leave an undo step behind, as nothing was changed that could be undone.
    EXPECT_EQ(e.undo_steps.size(), undo) << c.what;
  }
}

// An empty result has to stay distinct from a refusal: it holds a value, has no openings and
// leaves the note as it was.
TEST(Joined, NothingToSayGivesAnEmptyResult) {
  struct Case {
    const char* what;
    std::vector<job::DrawnRoom> rooms;
    std::vector<std::string> picked;
    std::optional<std::int64_t> wall;
    // There is one strip for each gap found, so 0 shows that joined returned before building a
    // result, and 1 that a gap was found and let through.
    std::size_t strips;
  };
  // A third picked room fills the strip's lower part: no refusal for that gap.
  const job::DrawnRoom filler = editor_joined_box("D3", "Nook", "10'0", "10'6", "3'0");
  // Only the last row yields a strip. Nook covers the lower 3'0 of the 10'0 stretch between Den
  // and Hall, so the gap isn't wall all along and the missing door is no reason to refuse.
  const std::vector<Case> cases = {
      {"slanted 3 degrees is no longer facing",
       {leaning("9'5 3/4"), editor_joined_hall()},
       {"D1", "D2"},
       std::nullopt,
       0},
      {"7 in apart with a 6 in wall",
       {editor_joined_den(), editor_joined_hall("10'7")},
       {"D1", "D2"},
       std::nullopt,
       0},
      {"a wall thickness of 0",
       {editor_joined_den(), editor_joined_hall("10'4")},
       {"D1", "D2"},
       0,
       0},
      {"one room", {editor_joined_den(), editor_joined_hall("10'4")}, {"D1"}, std::nullopt, 0},
      {"an id not on the plan",
       {editor_joined_den(), editor_joined_hall("10'4")},
       {"D1", "D9"},
       std::nullopt,
       0},
      {"a third room filling part of the strip",
       {editor_joined_den(), editor_joined_hall(), filler},
       {"D1", "D2", "D3"},
       std::nullopt,
       1},
  };
  for (const Case& c : cases) {
    Editor e = editor_joined_editor_of(c.rooms);
    // Asks whether a thickness was given, not whether it is nonzero, so the row with 0 does set
    // the wall to 0.
    if (c.wall) {
      ASSERT_TRUE(e.set_setting(job::settings::Key::wall,
                                job::settings::Value::length(units::Length{*c.wall}))
                      .has_value());
    }
    // Taken after the settings are made, so that a note left by them isn't blamed on joined.
    const auto note = e.note;
    const auto got = e.joined(c.picked);
    ASSERT_TRUE(got.has_value()) << c.what << ": " << e.note.value_or("");
    EXPECT_TRUE(got->opened.empty()) << c.what;
    EXPECT_EQ(got->strips.size(), c.strips) << c.what;
    EXPECT_EQ(e.note, note) << c.what;
  }
}

TEST(Joined, DoorsOnTheWallBecomeOpenings) {
  // A 3'0 door from 3'0 to 6'0 up Den's right wall; Hall's wall runs down from 10'0, so the same
  // place is 4'0 along it.
  const std::string one =
      "The 3'0 door between Den and Hall is now an opening in the wall, which stays: 1.50 SF "
      "added.";
  // The area is the same 1.50 SF as for a single door, because two drawings of one door make one
  // opening.
  const std::string both =
      "The 3'0 door between Den and Hall, drawn on both rooms, is now one opening in the wall, "
      "which stays: 1.50 SF added.";
  struct Case {
    std::vector<job::DrawnRoom> rooms;
    // Room id and the door's index in that room's own list. The last row expects index 1, because
    // Hall's door 0 is on its bottom wall and doesn't face Den.
    std::vector<std::pair<std::string, std::size_t>> doors;
    bool both;
    std::string words;
  };
  const std::vector<Case> cases = {
      {{editor_joined_den({{1, "3'0", "3'0"}}), editor_joined_hall("10'6", {{3, "4'0", "3'0"}})},
       {{"D1", 0}, {"D2", 0}},
       true,
       both},
      {{editor_joined_den({{1, "3'0", "3'0"}}), editor_joined_hall()}, {{"D1", 0}}, false, one},
      {{editor_joined_den(), editor_joined_hall("10'6", {{0, "1'0", "2'0"}, {3, "4'0", "3'0"}})},
       {{"D2", 1}},
       false,
       one},
  };
  for (const Case& c : cases) {
    Editor e = editor_joined_editor_of(c.rooms);
    const job::Job before = e.job;
    const auto got = e.joined({"D1", "D2"});
    ASSERT_TRUE(got.has_value()) << e.note.value_or("");
    ASSERT_EQ(got->opened.size(), 1U);
    const merge::Opened& o = got->opened[0];
    EXPECT_EQ(o.doors, c.doors);
    EXPECT_EQ(o.both, c.both);
    EXPECT_EQ(o.words, c.words);
    // The opening is 96 by 576, or 6" by 3'0. That is 55,296 square units, and at 36,864 to the
    // square foot it gives the 1.50 SF in the words.
    EXPECT_EQ(o.patch.twice_area(), 2 * 96 * 576);
    // Each end piece is the wall's 96 across and a single unit along it.
    EXPECT_EQ(o.ends.first.twice_area(), 2 * 96);
    EXPECT_EQ(o.ends.second.twice_area(), 2 * 96);
    EXPECT_EQ(o.gap, 0U);
    EXPECT_EQ(o.first_name, "Den");
    EXPECT_EQ(o.second_name, "Hall");
    ASSERT_EQ(got->strips.size(), 1U);
    // The strip runs the full 10'0 the two rooms face each other, 1920 units, and not just the
    // width of the door.
    EXPECT_EQ(got->strips[0].twice_area(), 2 * 96 * 1920);
    EXPECT_EQ(merge::opened_words(got->opened), "Merged. " + c.words);
    // Finding the openings must leave the job alone, even when the rooms can be joined.
    EXPECT_EQ(e.job, before);
  }
}

// The stretch under Den has no door, so this would be refused if each gap needed an opening of its
// own.
TEST(Joined, AnotherStretchWithADoorOpensThePair) {
  // Hall wraps under Den's lower wall as well: two stretches between the same pair, one door.
  job::DrawnRoom l = editor_joined_box("D2", "Hall", "10'6", "20'0");
  // The inner corner at 10'6, -0'6 keeps Hall 6" from both Den's right wall and its lower wall, so
  // both stretches are exactly one wall wide.
  l.corners = {{"-2'0", "-5'0"}, {"20'0", "-5'0"}, {"20'0", "10'0"},
               {"10'6", "10'0"}, {"10'6", "-0'6"}, {"-2'0", "-0'6"}};
  Editor e = editor_joined_editor_of({editor_joined_den({{1, "3'0", "3'0"}}), l});
  const auto got = e.joined({"D1", "D2"});
  ASSERT_TRUE(got.has_value()) << e.note.value_or("");
  EXPECT_EQ(got->opened.size(), 1U);
  // The stretch without a door still gives a strip, next to the one that has the opening.
  EXPECT_EQ(got->strips.size(), 2U);
}

}  // namespace
}  // namespace plan
