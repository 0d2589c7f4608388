// Doors of drawn rooms and windows: where a new one lands and how wide it is, moving and
// resizing about the middle, deleting, and every refusal leaving the editor as it was.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/windows.hpp"

namespace plan {
namespace {

using testing::open;
using testing::sample;
using units::Length;

// Drawn rooms Living (16'0 x 13'6 from the origin, three doors), Dining, Den and Coat closet.
const char* const kEditorOpeningsMainFloor = "2026-10-02_main-floor";

// One drawn room "Box", `width` along wall 0 and `depth` along wall 1.
job::Job editor_openings_box_job(std::string width, std::string depth = "10'0") {
  // Corners run around the box so that wall i goes from corner i to corner i + 1: wall 0 from (0,
  // 0) to (width, 0), wall 1 down to (width, depth). The doors and windows lists stay unset rather
  // than empty, which lets tests tell a list that was removed from one that merely holds nothing.
  job::DrawnRoom room;
  room.id = "Box";
  room.name = "Box";
  room.corners = {{"0'0", "0'0"}, {width, "0'0"}, {width, depth}, {"0'0", depth}};
  job::Job j;
  j.drawn = std::vector<job::DrawnRoom>{std::move(room)};
  return j;
}

// Returns a reference into the editor's own job, so the tests call it again after a command
// instead of keeping what an earlier call gave. The job must have a drawn list with at least one
// room, as editor_openings_box_job makes.
const job::DrawnRoom& editor_openings_box(const Editor& e) { return (*e.job.drawn)[0]; }

// Lengths count sixteenths of an inch, so len("1'0") equals Length{192}. Cases use the raw count
// where they need a value one sixteenth off a limit. The parse result is dereferenced unchecked,
// so the text has to read as a length.
Length len(std::string_view text) { return *Length::parse(text); }

// What a refused command must leave alone.
struct OpeningsKept {
  // A full copy of the job, taken before the command, so that a change anywhere in it shows and
  // not just one in the doors or windows.
  job::Job job;
  // Only the number of steps is kept; the other fields show whether the state itself moved.
  std::size_t undo;
  std::uint64_t revision;
  std::optional<std::string> note;
  std::optional<std::string> step_name;
  // Build this after all setup, including any note the test sets, and right before the command;
  // setup done later would be reported as a change made by the refusal.
  explicit OpeningsKept(const Editor& e)
      : job(e.job),
        undo(e.undo_steps.size()),
        revision(e.revision),
        note(e.note),
        step_name(e.step_name) {}
  // Uses EXPECT rather than ASSERT so one failing case lists each field that changed. The text in
  // what names the table row, since all rows share these lines.
  void expect_same(const Editor& e, std::string_view what) const {
    EXPECT_EQ(e.job, job) << what;
    EXPECT_EQ(e.undo_steps.size(), undo) << what;
    EXPECT_EQ(e.revision, revision) << what;
    EXPECT_EQ(e.note, note) << what;
    EXPECT_EQ(e.step_name, step_name) << what;
  }
};

// ---- New doors and windows: widths and spots --------------------------------------------------

struct NewCase {
  const char* what;
  bool window;
  const char* wall;  // wall 0's length
  // Where the click falls along wall 0, in sixteenths of an inch from its start: 320 is 20 inches,
  // the middle of a 3'4 wall.
  std::int64_t click;
  // Empty when the command should succeed. When set, the job has to stay untouched and from and
  // width below are not read.
  std::optional<Refused> refused;
  const char* from;
  const char* width;
};

// Both kinds want 3'0 and keep 4 inches clear at each corner, so the width is the smaller of 3'0
// and the wall less 8 inches: 3'4 gives 2'8. A door needs 1 inch left (wall 0'9) and a window 6
// inches (wall 1'2). The opening is centred on the click, then held between the clearances: on
// 20'0 a click at 3830 gives 240 - 4 - 36 = 200 inches, 16'8. A click at 1000 is 62.5 inches, less
// 18 is 44.5, rounded to 45, 3'9.
TEST(NewOpening, WidthAndSpotFollowTheWallAndTheClick) {
  const NewCase cases[] = {
      {"door cut to the wall less 8in", false, "3'4", 320, {}, "0'4", "2'8"},
      {"door on the shortest wall", false, "0'9", 72, {}, "0'4", "0'1"},
      {"wall too short for a door", false, "0'8 15/16", 72, Refused::DoorDoesntFit, "", ""},
      {"door clicked near a corner", false, "20'0", 10, {}, "0'4", "3'0"},
      {"door clicked near the far corner", false, "20'0", 3830, {}, "16'8", "3'0"},
      {"door start to the nearest inch", false, "20'0", 1000, {}, "3'9", "3'0"},
      {"window refused under 1'2", true, "1'1 15/16", 100, Refused::WindowDoesntFit, "", ""},
      {"window on a 1'2 wall", true, "1'2", 112, {}, "0'4", "0'6"},
      {"window on a 2'0 wall", true, "2'0", 192, {}, "0'4", "1'4"},
      {"window on a 3'8 wall", true, "3'8", 352, {}, "0'4", "3'0"},
      {"window clicked near the start", true, "20'0", 0, {}, "0'4", "3'0"},
      {"window clicked near the end", true, "20'0", 3840, {}, "16'8", "3'0"},
  };
  for (const NewCase& c : cases) {
    // Each row opens its own editor, so the new opening always has index 0 and the undo list
    // starts empty.
    Editor e = open(editor_openings_box_job(c.wall));
    const OpeningsKept kept(e);
    if (c.window) {
      const auto made = e.add_window("Box", 0, c.click);
      if (c.refused) {
        EXPECT_EQ(made, std::unexpected(*c.refused)) << c.what;
        kept.expect_same(e, c.what);
        continue;
      }
      ASSERT_TRUE(made.has_value()) << c.what;
      // The reference carries the room, the index in that room's window list, and true in the last
      // place for a window of a drawn room.
      EXPECT_EQ(*made, (windows::WindowRef{"Box", 0, {}, true})) << c.what;
      // Comparing the whole list, not just its first entry, also shows that exactly one window was
      // added and that it sits on wall 0.
      EXPECT_EQ(editor_openings_box(e).windows, (std::vector<job::Window>{{0, c.from, c.width}}))
          << c.what;
      EXPECT_EQ(e.undo_steps.back().name, "window on Box") << c.what;
      EXPECT_EQ(e.note, kept.note) << c.what;  // window commands leave no sentence
    } else {
      const auto made = e.add_door("Box", 0, c.click);
      if (c.refused) {
        EXPECT_EQ(made, std::unexpected(*c.refused)) << c.what;
        kept.expect_same(e, c.what);
        continue;
      }
      // A door command answers with the new door's index in the room's list, where a window
      // command answers with a full reference.
      EXPECT_EQ(made, 0u) << c.what;
      // Has to be an ASSERT: the next line dereferences the list and takes its front.
      ASSERT_TRUE(editor_openings_box(e).doors.has_value()) << c.what;
      const job::DrawnDoor& d = editor_openings_box(e).doors->front();
      EXPECT_EQ((std::pair<std::string, std::string>(d.from_corner, d.width)),
                (std::pair<std::string, std::string>(c.from, c.width)))
          << c.what;
      EXPECT_EQ(e.undo_steps.back().name, "door on Box") << c.what;
    }
    EXPECT_EQ(e.undo_steps.size(), 1u) << c.what;
  }
}

// The free stretches decide here, not only the wall's length. The door covers 2'0 to 5'0, and its
// left side has just 20 inches once the corner's 4 are kept, so a 3'0 window can only go to the
// right of it.
TEST(NewOpening, LandsBesideWhatTheWallAlreadyHolds) {
  // A 3'0 door at 2'0 on a 10'0 wall; a click over it goes to the nearer free side, touching it.
  job::Job j = editor_openings_box_job("10'0");
  (*j.drawn)[0].doors =
      std::vector<job::DrawnDoor>{{.wall = 0, .from_corner = "2'0", .width = "3'0"}};
  Editor e = open(j);
  // 500 is 31.25 inches, inside the door's 24 to 60. The window takes 5'0 to 8'0 and may touch the
  // door, since the 4 inch clearance applies to corners and not to neighbouring openings.
  EXPECT_EQ(e.add_window("Box", 0, 500), (windows::WindowRef{"Box", 0, {}, true}));
  EXPECT_EQ(editor_openings_box(e).windows->front().from_corner, "5'0");
  // Between the door and the window's left edge there's no room for another door now; the
  // doorwall setting's 6'0 leaves nowhere on the wall at all.
  EXPECT_EQ(e.add_door_as("Box", 0, 400, Length{1152}, true),
            std::unexpected(Refused::DoorDoesntFit));
  // What stays free is 0'0 to 2'0 and 8'0 to 10'0. The 3'0 width comes from the wall's full length
  // and is not cut down to fit a gap, so the door is refused even though a narrower one would go
  // in.
  EXPECT_EQ(e.add_door("Box", 0, 100), std::unexpected(Refused::DoorDoesntFit));
  // The one step is the window's; neither refused door recorded anything.
  EXPECT_EQ(e.undo_steps.size(), 1u);
}

// ---- Moving, resizing and deleting doors ------------------------------------------------------

struct DoorEdit {
  const char* what;
  const char* from;  // the 2'6 door's offset on a 10'0 wall
  // Answers the reason for a refusal, or nothing on success. That is the reverse of the add
  // commands, where a value means success.
  std::function<std::optional<Refused>(Editor&)> edit;
  std::optional<Refused> refused;
  const char* new_from;
  const char* new_width;
};

// A resize keeps the door's middle and then slides it back inside the wall. From 1'0 the middle of
// a 2'6 door is at 27 inches, so 3'0 starts at 9, 0'9. From 7'4 the middle is 103 and the start
// 85, which would end at 121 on a 120 inch wall, so it moves to 84, 7'0. A move is not slid: 7'7
// plus 2'6 is 121 inches and is refused, while 7'6 ends exactly at 120 and stands.
TEST(DoorEdits, MoveAndResizeAboutTheMiddleWithinTheWall) {
  const DoorEdit cases[] = {
      {"resize keeps the middle",
       "1'0",
       [](Editor& e) { return e.set_door_width("Box", 0, len("3'0")); },
       {},
       "0'9",
       "3'0"},
      {"resize stops at the wall's start",
       "0'1",
       [](Editor& e) { return e.set_door_width("Box", 0, len("3'0")); },
       {},
       "0'0",
       "3'0"},
      {"resize stops at the wall's end",
       "7'4",
       [](Editor& e) { return e.set_door_width("Box", 0, len("3'0")); },
       {},
       "7'0",
       "3'0"},
      {"resize to nothing", "1'0", [](Editor& e) { return e.set_door_width("Box", 0, Length{0}); },
       Refused::DoorDoesntFit, "", ""},
      {"resize wider than the wall", "1'0",
       [](Editor& e) { return e.set_door_width("Box", 0, len("10'1")); }, Refused::DoorDoesntFit,
       "", ""},
      {"move",
       "1'0",
       [](Editor& e) { return e.set_door_from("Box", 0, len("4'0")); },
       {},
       "4'0",
       "2'6"},
      {"move to a negative offset", "1'0",
       [](Editor& e) { return e.set_door_from("Box", 0, Length{-16}); }, Refused::DoorDoesntFit, "",
       ""},
      {"move past the wall's end", "1'0",
       [](Editor& e) { return e.set_door_from("Box", 0, len("7'7")); }, Refused::DoorDoesntFit, "",
       ""},
      {"move to the very end",
       "1'0",
       [](Editor& e) { return e.set_door_from("Box", 0, len("7'6")); },
       {},
       "7'6",
       "2'6"},
  };
  for (const DoorEdit& c : cases) {
    job::Job j = editor_openings_box_job("10'0");
    (*j.drawn)[0].doors =
        std::vector<job::DrawnDoor>{{.wall = 0, .from_corner = c.from, .width = "2'6"}};
    Editor e = open(j);
    const OpeningsKept kept(e);
    // An empty refused in the table equals the empty answer of a successful edit, so one
    // comparison serves both outcomes.
    EXPECT_EQ(c.edit(e), c.refused) << c.what;
    if (c.refused) {
      kept.expect_same(e, c.what);
      continue;
    }
    const job::DrawnDoor& d = editor_openings_box(e).doors->front();
    EXPECT_EQ(d.from_corner, c.new_from) << c.what;
    EXPECT_EQ(d.width, c.new_width) << c.what;
    EXPECT_EQ(e.undo_steps.size(), 1u) << c.what;
    // The name a command gives its step must not outlive the command, or the next one would be
    // recorded under it.
    EXPECT_FALSE(e.step_name.has_value()) << c.what;
  }
}

// The second door starts at 60 inches and sets the limit for the first. Accepted edits build on
// one another in this test, so their order matters: the widths are tried from the 2'6 offset that
// the move left.
TEST(DoorEdits, StepNamesAndNoStepForNoChange) {
  job::Job j = editor_openings_box_job("10'0");
  (*j.drawn)[0].doors =
      std::vector<job::DrawnDoor>{{.wall = 0, .from_corner = "1'0", .width = "2'6"},
                                  {.wall = 0, .from_corner = "5'0", .width = "2'6"}};
  Editor e = open(j);
  // Moving a door to where it is records nothing and still answers none.
  EXPECT_EQ(e.set_door_from("Box", 0, len("1'0")), std::nullopt);
  EXPECT_TRUE(e.undo_steps.empty());
  // Over the other door, or touching it end to end.
  EXPECT_EQ(e.set_door_from("Box", 0, len("2'7")), Refused::DoorDoesntFit);
  // Runs from 30 to 60 inches and so ends exactly where the other door starts. One inch further,
  // the 2'7 tried above, overlaps it.
  EXPECT_EQ(e.set_door_from("Box", 0, len("2'6")), std::nullopt);
  // The middle is now at 45 inches, so 2'8 would run from 29 to 61 and cross into the other door
  // at 60. Unlike the wall's ends, a neighbouring door does not make the resize slide over; it is
  // refused.
  EXPECT_EQ(e.set_door_width("Box", 0, len("2'8")), Refused::DoorDoesntFit);  // about its middle
  EXPECT_EQ(e.set_door_width("Box", 0, len("2'4")), std::nullopt);
  EXPECT_EQ(e.delete_door("Box", 0), std::nullopt);
  // Three steps for six calls: the move to the same place and the two refusals recorded none.
  // ASSERT guards the indexing below.
  ASSERT_EQ(e.undo_steps.size(), 3u);
  EXPECT_EQ(e.undo_steps[0].name, "move door on Box");
  EXPECT_EQ(e.undo_steps[1].name, "door width on Box");
  EXPECT_EQ(e.undo_steps[2].name, "delete door on Box");
  // The later door moved down a place; deleting the last one removes the list.
  EXPECT_EQ(editor_openings_box(e).doors->front().from_corner, "5'0");
  EXPECT_EQ(e.delete_door("Box", 0), std::nullopt);
  EXPECT_FALSE(editor_openings_box(e).doors.has_value());
  // An enclosing command's name stays.
  job::Job k = editor_openings_box_job("10'0");
  Editor named = open(k);
  // On its own add_door names its step "door on Box". Run inside step_named it has to leave the
  // outer name alone, which is how a command built from others shows as one named step.
  named.step_named("doorwall on Box", [](Editor& ed) { return ed.add_door("Box", 0, 500); });
  EXPECT_EQ(named.undo_steps.back().name, "doorwall on Box");
  EXPECT_FALSE(named.step_name.has_value());
}

// ---- Windows: moving, resizing, deleting --------------------------------------------------------

struct WindowEdit {
  const char* what;
  const char* wall;
  const char* from;  // the 3'0 window's offset
  // Takes the reference as well as the editor, so each row can pick the command it needs: width
  // only, offset only, or both through set_window.
  std::function<std::optional<Refused>(Editor&, const windows::WindowRef&)> edit;
  std::optional<Refused> refused;
  const char* new_from;
  const char* new_width;
};

// A width typed alone works about the middle: 2'0 plus half of 3'0 is 42 inches, so 4'0 starts at
// 18, 1'6. On the 4'6 wall the middle is 36 and the start 12, which would end at 60 of 54, so it
// slides to 6, 0'6. set_window takes both values as given and slides nothing: 9'0 with Length{193}
// ends at 1921 sixteenths on a 1920 wall and is refused. The least width is 6 inches, Length{96}.
TEST(WindowEdits, ResizeAboutTheMiddleAndStayOnTheWall) {
  using Ref = windows::WindowRef;
  const WindowEdit cases[] = {
      {"wider about the middle",
       "10'0",
       "2'0",
       [](Editor& e, const Ref& r) { return e.set_window_width(r, len("4'0")); },
       {},
       "1'6",
       "4'0"},
      {"held inside the wall",
       "4'6",
       "1'6",
       [](Editor& e, const Ref& r) { return e.set_window_width(r, len("4'0")); },
       {},
       "0'6",
       "4'0"},
      {"wider than the wall", "4'6", "1'6",
       [](Editor& e, const Ref& r) { return e.set_window_width(r, len("4'8")); },
       Refused::WindowDoesntFit, "", ""},
      {"six inches wide",
       "10'0",
       "2'0",
       [](Editor& e, const Ref& r) { return e.set_window(r, len("2'0"), Length{96}); },
       {},
       "2'0",
       "0'6"},
      {"under six inches", "10'0", "2'0",
       [](Editor& e, const Ref& r) { return e.set_window(r, len("2'0"), Length{95}); },
       Refused::WindowDoesntFit, "", ""},
      {"to the wall's very end",
       "10'0",
       "2'0",
       [](Editor& e, const Ref& r) { return e.set_window(r, len("9'0"), len("1'0")); },
       {},
       "9'0",
       "1'0"},
      {"past the wall's end", "10'0", "2'0",
       [](Editor& e, const Ref& r) { return e.set_window(r, len("9'0"), Length{193}); },
       Refused::WindowDoesntFit, "", ""},
      {"touching the door",
       "10'0",
       "2'0",
       [](Editor& e, const Ref& r) { return e.set_window(r, len("6'0"), len("1'0")); },
       {},
       "6'0",
       "1'0"},
      {"over the door", "10'0", "2'0",
       [](Editor& e, const Ref& r) { return e.set_window(r, len("6'0"), Length{208}); },
       Refused::WindowDoesntFit, "", ""},
      {"typed offset",
       "10'0",
       "2'0",
       [](Editor& e, const Ref& r) { return e.set_window_from(r, len("0'0")); },
       {},
       "0'0",
       "3'0"},
  };
  for (const WindowEdit& c : cases) {
    job::Job j = editor_openings_box_job(c.wall);
    (*j.drawn)[0].windows = std::vector<job::Window>{{0, c.from, "3'0"}};
    // A door from 7'0 on wall 0 of the longer box, for the overlap cases.
    if (std::string_view(c.wall) == "10'0")
      (*j.drawn)[0].doors =
          std::vector<job::DrawnDoor>{{.wall = 0, .from_corner = "7'0", .width = "2'0"}};
    Editor e = open(j);
    const windows::WindowRef ref{"Box", 0, {}, true};
    // The window must be showing before the edit, so that a refusal comes from the edit and not
    // from a bad starting place. On the 4'6 wall it runs from 1'6 exactly to the end.
    ASSERT_TRUE(e.window_shape(ref).has_value()) << c.what;
    const OpeningsKept kept(e);
    EXPECT_EQ(c.edit(e, ref), c.refused) << c.what;
    if (c.refused) {
      kept.expect_same(e, c.what);
      continue;
    }
    // The whole list is compared, which also proves the edit changed the window in place and did
    // not add a second one.
    EXPECT_EQ(editor_openings_box(e).windows,
              (std::vector<job::Window>{{0, c.new_from, c.new_width}}))
        << c.what;
    EXPECT_EQ(e.undo_steps.back().name, "window on Box") << c.what;
  }
}

// A window reference holds a position in the list, so deleting one shifts the later ones down, and
// references taken earlier then name a different window.
TEST(WindowEdits, DeletingRenumbersAndRemovesTheEmptyList) {
  job::Job j = editor_openings_box_job("20'0");
  (*j.drawn)[0].windows =
      std::vector<job::Window>{{0, "1'0", "3'0"}, {0, "6'0", "3'0"}, {1, "1'0", "3'0"}};
  Editor e = open(j);
  EXPECT_EQ(e.delete_window({"Box", 0, {}, true}), std::nullopt);
  EXPECT_EQ(e.undo_steps.back().name, "delete window on Box");
  ASSERT_EQ(editor_openings_box(e).windows->size(), 2u);
  // Index 1 was the 6'0 window before the deletion and is wall 1's window now.
  const auto second = e.window_shape({"Box", 1, {}, true});
  ASSERT_TRUE(second.has_value());
  // The wall is what tells them apart, since the deleted window also started at 1'0 and was 3'0
  // wide.
  EXPECT_EQ(second->wall.first, e.plan.groups[0].rooms[0].outline[1]);  // wall 1's window
  EXPECT_EQ(second->from, len("1'0"));
  EXPECT_EQ(e.delete_window({"Box", 0, {}, true}), std::nullopt);
  EXPECT_EQ(e.delete_window({"Box", 0, {}, true}), std::nullopt);
  // The list is unset again and not left empty, so the job is as if the room never had windows.
  EXPECT_FALSE(editor_openings_box(e).windows.has_value());
  // With no list at all, the same reference is refused as naming nothing.
  EXPECT_EQ(e.delete_window({"Box", 0, {}, true}), Refused::NotMovable);
}

// ---- Window shapes ---------------------------------------------------------------------------

TEST(WindowsOn, ShowsOnlyWhatFitsAndKeepsTheOrder) {
  // A 10'0 by 5'0 box in sixteenths. Wall 1 goes from (1920, 0) to (1920, 960), so offsets along
  // it are y values.
  const std::vector<View> box_corners{{0, 0}, {1920, 0}, {1920, 960}, {0, 960}};
  const auto ref = [](std::uint64_t i) { return windows::WindowRef{"R", i, {}, true}; };
  const std::vector<std::pair<windows::WindowRef, job::Window>> listed{
      {ref(0), {1, "1'0", "3'0"}},   // shown
      {ref(1), {0, "1'0", "wide"}},  // a width that doesn't read
      {ref(2), {4, "0'0", "1'0"}},   // no wall 4
      {ref(3), {1, "2'0", "3'1"}},   // past wall 1's end (5'0)
      {ref(4), {1, "2'0", "3'0"}},   // to the very end
  };
  // Entries that can't be placed are left out without failing the rest. Row 3 ends at 384 + 592 =
  // 976, past wall 1's 960; row 4 ends at 384 + 576 = 960 and is shown.
  const auto shown = windows::windows_on(listed, box_corners, true);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].at, ref(0));
  // 1'0 is 192 and 3'0 is 576, so the window spans y 192 to 768 at x 1920.
  EXPECT_EQ(shown[0].ends, (std::pair<View, View>{{1920, 192}, {1920, 768}}));
  EXPECT_EQ(shown[0].wall_len, Length{960});
  // The room lies towards smaller x from wall 1. The direction is a whole-number vector with
  // length 1024 rather than 1.
  EXPECT_EQ(shown[0].inward, (std::pair<std::int64_t, std::int64_t>{-1024, 0}));
  EXPECT_EQ(shown[0].label(), "W 3'0");
  // The second one shown still carries its place in the input, 4, not its place in the result.
  // Edits need that number to find the stored window.
  EXPECT_EQ(shown[1].at, ref(4));
  // Two corners enclose no room, so nothing is shown, even for windows on a wall that exists.
  EXPECT_TRUE(windows::windows_on(listed, {{0, 0}, {1920, 0}}, true).empty());
}

// ---- Refusals --------------------------------------------------------------------------------

struct RefusalCase {
  const char* what;
  std::function<void(job::Job&)> setup;
  std::function<std::optional<Refused>(Editor&)> command;
  Refused refused;
};

// Lets one table hold commands with two kinds of answer. The add commands answer a value or a
// refusal; the edit commands answer just an optional refusal. Both come out as the optional, empty
// on success.
std::optional<Refused> refusal_of(const auto& result) {
  // An optional has has_value but no error, so the check for error is what separates the two. It
  // is made at compile time, and the branch that doesn't suit the type is never instantiated.
  if constexpr (requires {
                  result.has_value();
                  result.error();
                }) {
    return result ? std::nullopt : std::optional<Refused>(result.error());
  } else {
    return result;
  }
}

TEST(OpeningRefusals, LeaveJobStepsAndNoteAsTheyWere) {
  // Makes a setup that locks one room. The inner function keeps only the pointer, so the id must
  // outlive the table; the string literals used here do.
  const auto lock = [](const char* id) {
    return [id](job::Job& j) { j.locked = std::vector<std::string>{id}; };
  };
  const auto none = [](job::Job&) {};
  // Living's drawn window list doesn't reach index 99. The commands below capture this by value,
  // so each row has its own copy.
  const windows::WindowRef far{"Living", 99, {}, true};
  // Living has doors 0 to 2 and walls 0 to 3, so 3 and 4 are the first indices out of range.
  // SIZE_MAX is tried as well because adding one to it wraps to 0, which a bounds check written as
  // index + 1 would accept.
  const RefusalCase cases[] = {
      {"door on a locked room", lock("Living"),
       [](Editor& e) { return refusal_of(e.add_door("Living", 0, 400)); }, Refused::Locked},
      {"door on no room", none, [](Editor& e) { return refusal_of(e.add_door("Nope", 0, 400)); },
       Refused::NotMovable},
      {"door on a wall past the outline", none,
       [](Editor& e) { return refusal_of(e.add_door("Living", 4, 400)); }, Refused::NotMovable},
      {"door on a huge wall index", none,
       [](Editor& e) { return refusal_of(e.add_door("Living", SIZE_MAX, 400)); },
       Refused::NotMovable},
      {"move a door past the list", none,
       [](Editor& e) { return e.set_door_from("Living", 3, Length{16}); }, Refused::NotMovable},
      {"move a door of a locked room", lock("Living"),
       [](Editor& e) { return e.set_door_from("Living", 0, Length{16}); }, Refused::Locked},
      {"move a door before its wall's start", none,
       [](Editor& e) { return e.set_door_from("Living", 1, Length{-1}); }, Refused::DoorDoesntFit},
      {"resize a door past the list", none,
       [](Editor& e) { return e.set_door_width("Living", SIZE_MAX, len("2'0")); },
       Refused::NotMovable},
      {"delete a door past the list", none, [](Editor& e) { return e.delete_door("Living", 3); },
       Refused::NotMovable},
      {"delete a door of a locked room", lock("Living"),
       [](Editor& e) { return e.delete_door("Living", 0); }, Refused::Locked},
      {"door on a stored wall past the outline",
       [](job::Job& j) { (*(*j.drawn)[0].doors)[0].wall = 9; },
       [](Editor& e) { return e.set_door_width("Living", 0, len("2'0")); }, Refused::NotMovable},
      {"threshold on a door past the list", none,
       [](Editor& e) {
         return refusal_of(e.set_threshold({"Living", SIZE_MAX, 0, true, false},
                                           door_fields::Rise{job::Thick::parse("1/2").value()}));
       },
       Refused::NotMovable},
      {"threshold on a door that has none and no kind to drop", none,
       [](Editor& e) {
         return refusal_of(
             e.set_threshold({"Living", 1, 0, true, false}, door_fields::LeadsTo{"garage"}));
       },
       Refused::NotMovable},
      {"threshold on a door of a locked room", lock("Living"),
       [](Editor& e) {
         return refusal_of(
             e.set_threshold({"Living", 0, 0, true, false}, door_fields::LeadsTo{"garage"}));
       },
       Refused::Locked},
      {"threshold on a doorway of a room not measured", none,
       [](Editor& e) {
         // The fourth value is the drawn flag. False asks for a measured room's doorway, and
         // Living is a drawn room, so the reference finds nothing although the room and index
         // exist.
         return refusal_of(
             e.set_threshold({"Living", 0, 0, false, false}, door_fields::LeadsTo{"garage"}));
       },
       Refused::NotMovable},
      {"heights on a door past the list", none,
       [](Editor& e) {
         return refusal_of(e.set_heights({"Living", 3, 0, true, false},
                                         {door_fields::HeightsPart::molding, "T-mold", {}}));
       },
       Refused::NotMovable},
      {"heights on a door of a locked room", lock("Living"),
       [](Editor& e) {
         return refusal_of(e.set_heights({"Living", 1, 0, true, false},
                                         {door_fields::HeightsPart::molding, "T-mold", {}}));
       },
       Refused::Locked},
      {"code on a doorway of a room not measured", none,
       [](Editor& e) {
         return refusal_of(e.set_door_code({"Living", 0, 0, false, false}, "CER"));
       },
       Refused::NotMovable},
      {"code on a door of a locked room", lock("Living"),
       [](Editor& e) {
         return refusal_of(e.set_door_code({"Living", 1, 0, true, false}, "CER"));
       },
       Refused::Locked},
      {"open a door that leads to no room", none,
       [](Editor& e) { return refusal_of(e.open_door("Living", 0)); }, Refused::NotMovable},
      {"open a door past the list", none,
       [](Editor& e) { return refusal_of(e.open_door("Dining", SIZE_MAX)); }, Refused::NotMovable},
      {"window on a locked room", lock("Living"),
       [](Editor& e) { return refusal_of(e.add_window("Living", 0, 400)); }, Refused::Locked},
      {"window on a wall past the outline", none,
       [](Editor& e) { return refusal_of(e.add_window("Living", 4, 400)); }, Refused::NotMovable},
      {"window on no room", none,
       [](Editor& e) { return refusal_of(e.add_window("Nope", 0, 400)); }, Refused::NotMovable},
      {"window on an open wall", none,
       [](Editor& e) { return refusal_of(e.add_window("Den", 3, 48)); }, Refused::WindowDoesntFit},
      {"move a window past the list", none,
       [far](Editor& e) { return e.set_window(far, Length{0}, len("2'0")); }, Refused::NotMovable},
      {"type a window's width past the list", none,
       [far](Editor& e) { return e.set_window_width(far, len("2'0")); }, Refused::NotMovable},
      {"type a window's offset past the list", none,
       [far](Editor& e) { return e.set_window_from(far, len("2'0")); }, Refused::NotMovable},
      {"delete a window past the list", none, [far](Editor& e) { return e.delete_window(far); },
       Refused::NotMovable},
      {"delete a window of a locked room",
       [](job::Job& j) {
         (*j.drawn)[0].windows = std::vector<job::Window>{{3, "1'0", "3'0"}};
         // The window is stored first so that the reference names a real one and the lock is the
         // only thing in the way. The lock helper can't do this, as it sets nothing but the lock.
         j.locked = std::vector<std::string>{"Living"};
       },
       [](Editor& e) {
         return e.delete_window({"Living", 0, {}, true});
       },
       Refused::Locked},
  };
  for (const RefusalCase& c : cases) {
    // A fresh job for each row, because a setup changes it: one stores a bad wall, others lock the
    // room.
    job::Job j = sample(kEditorOpeningsMainFloor);
    c.setup(j);
    Editor e = open(j);
    // A text no command writes, set before the copy is taken. With an empty note, a refusal that
    // cleared it would go unseen.
    e.note = "as it was";
    const OpeningsKept kept(e);
    EXPECT_EQ(c.command(e), c.refused) << c.what;
    kept.expect_same(e, c.what);
  }
}

}  // namespace
}  // namespace plan

namespace plan {
namespace {

// ---- Doorwalls, spans, kinds, exterior doors, the compass -------------------------------------

OpeningRef drawn_ref(std::string room, std::size_t index) {
  // The offset plays no part in finding a door of a drawn room; room and index do, so it is left
  // at 0.
  return OpeningRef{.room = std::move(room), .index = index, .offset = 0, .drawn = true};
}

// A doorwall starts as a 6'0 door instead of 3'0 and stores its kind, all in one step under its
// own name.
TEST(Doorwall, GetsTheDoubleDoorWidthAndItsKind) {
  Editor e = open(editor_openings_box_job("20'0"));
  const auto made = e.add_doorwall("Box", 0, 960);
  EXPECT_EQ(made, drawn_ref("Box", 0));
  const job::DrawnDoor& d = editor_openings_box(e).doors->front();
  EXPECT_EQ(d.width, "6'0");
  EXPECT_EQ(d.kind, job::DoorKind::doorwall);
  EXPECT_EQ(e.undo_steps.back().name, "doorwall on Box");
  EXPECT_FALSE(e.step_name.has_value());
  // A wall too short for any door refuses as the door command does.
  Editor small = open(editor_openings_box_job("0'8"));
  // 0'8 less the 8 inches kept at the corners leaves nothing, below the 1 inch a door needs.
  EXPECT_EQ(small.add_doorwall("Box", 0, 50), std::unexpected(Refused::DoorDoesntFit));
  EXPECT_TRUE(small.undo_steps.empty());
}

// Sets offset and width together exactly as given, with no sliding and no keeping of the middle.
// The least width is 1 inch, Length{16}. At the far end, 7'0 is 1344, and 1344 + 577 = 1921 is one
// sixteenth past the 1920 wall.
TEST(DoorSpan, AnInchWideUpToTheWallsEnd) {
  struct Case {
    const char* what;
    Length from, width;
    std::optional<Refused> refused;
  };
  const Case cases[] = {
      {"fifteen sixteenths", len("1'0"), Length{15}, Refused::DoorDoesntFit},
      {"one inch", len("1'0"), Length{16}, std::nullopt},
      {"ending at the wall's end", len("7'0"), len("3'0"), std::nullopt},
      {"a sixteenth past it", len("7'0"), Length{577}, Refused::DoorDoesntFit},
      {"before the wall's start", Length{-1}, len("3'0"), Refused::DoorDoesntFit},
      {"over the other door", len("4'0"), len("3'0"), Refused::DoorDoesntFit},
  };
  for (const Case& c : cases) {
    job::Job j = editor_openings_box_job("10'0");
    (*j.drawn)[0].doors =
        std::vector<job::DrawnDoor>{{.wall = 0, .from_corner = "2'0", .width = "2'6"},
                                    {.wall = 0, .from_corner = "5'0", .width = "2'0"}};
    // For the accepted span from 7'0 to 10'0 the second door, 5'0 to 7'0, is taken away, leaving
    // the wall's end as the only limit in play.
    if (!c.refused && c.from == len("7'0")) (*j.drawn)[0].doors->pop_back();
    Editor e = open(j);
    const OpeningsKept kept(e);
    EXPECT_EQ(e.set_door_span(drawn_ref("Box", 0), c.from, c.width), c.refused) << c.what;
    if (c.refused) {
      kept.expect_same(e, c.what);
      continue;
    }
    // The job stores lengths as text, so the expected text comes from the same formatter and not
    // from a typed literal.
    EXPECT_EQ(editor_openings_box(e).doors->front().from_corner, c.from.fmt_sheet()) << c.what;
    EXPECT_EQ(editor_openings_box(e).doors->front().width, c.width.fmt_sheet()) << c.what;
    // A span change goes under the width's name even when the door's start moves too.
    EXPECT_EQ(e.undo_steps.back().name, "door width on Box") << c.what;
  }
}

// Both commands answer true when they recorded a change, false when there was nothing to do, and a
// refusal otherwise. A false answer must not add a step.
TEST(DoorKinds, KindAndExteriorMarks) {
  job::Job j = editor_openings_box_job("10'0");
  job::Threshold sill;
  sill.leads_to = "Patio";
  (*j.drawn)[0].doors = std::vector<job::DrawnDoor>{
      {.wall = 0, .from_corner = "1'0", .width = "6'0", .kind = job::DoorKind::doorwall},
      {.wall = 1,
       .from_corner = "1'0",
       .width = "3'0",
       .kind = job::DoorKind::door,
       .exterior = sill}};
  Editor e = open(j);
  // A doorwall made a door loses its kind; asking again changes nothing.
  EXPECT_EQ(e.set_door_kind(drawn_ref("Box", 0), job::DoorKind::door), true);
  // A plain door is stored as no kind at all, so jobs with and without the explicit word end up
  // the same.
  EXPECT_FALSE(editor_openings_box(e).doors->at(0).kind.has_value());
  EXPECT_EQ(e.undo_steps.back().name, "door kind on Box");
  EXPECT_EQ(e.set_door_kind(drawn_ref("Box", 0), job::DoorKind::door), false);
  // Exterior again keeps the threshold but drops the stored door kind; a second time is nothing.
  EXPECT_EQ(e.set_exterior(drawn_ref("Box", 1), true), true);
  // The door already had this threshold, so what changed, and made the call answer true, is only
  // the stored kind that was dropped.
  EXPECT_EQ(editor_openings_box(e).doors->at(1).exterior, sill);
  EXPECT_FALSE(editor_openings_box(e).doors->at(1).kind.has_value());
  EXPECT_EQ(e.undo_steps.back().name, "exterior on Box");
  EXPECT_EQ(e.set_exterior(drawn_ref("Box", 1), true), false);
  // Off removes the whole threshold; on again starts an empty one.
  EXPECT_EQ(e.set_exterior(drawn_ref("Box", 1), false), true);
  EXPECT_FALSE(editor_openings_box(e).doors->at(1).exterior.has_value());
  EXPECT_EQ(e.set_exterior(drawn_ref("Box", 1), true), true);
  // The earlier "Patio" is gone: turning the mark off throws the threshold away, and turning it on
  // doesn't bring it back.
  EXPECT_EQ(editor_openings_box(e).doors->at(1).exterior, job::Threshold{});
  // Six calls, of which the two answering false added no step.
  EXPECT_EQ(e.undo_steps.size(), 4u);
  EXPECT_FALSE(e.step_name.has_value());

  // Refusals: out of range, locked, and a room whose solved form already reports a problem.
  job::Job bad = editor_openings_box_job("10'0");
  (*bad.drawn)[0].doors =
      std::vector<job::DrawnDoor>{{.wall = 0, .from_corner = "9'0", .width = "3'0"}};
  // The stored door runs from 9'0 to 12'0 on a 10'0 wall, so the room has a problem before any
  // command is tried.
  Editor past = open(bad);
  const OpeningsKept kept(past);
  EXPECT_EQ(past.set_door_kind(drawn_ref("Box", 0), job::DoorKind::doorwall),
            std::unexpected(Refused::DoorDoesntFit));
  EXPECT_EQ(past.set_exterior(drawn_ref("Box", 1), true), std::unexpected(Refused::NotMovable));
  EXPECT_EQ(past.set_exterior(drawn_ref("Nope", 0), true), std::unexpected(Refused::NotMovable));
  // Written straight into the job and not through a command, so it adds no step. It has to be
  // reset before the comparison below, which looks at the whole job.
  past.job.locked = std::vector<std::string>{"Box"};
  EXPECT_EQ(past.set_exterior(drawn_ref("Box", 0), true), std::unexpected(Refused::Locked));
  past.job.locked.reset();
  kept.expect_same(past, "kind refusals");
}

TEST(DoorKinds, AMeasuredDoorwaysMarksAreOneStep) {
  Editor e = open(sample("2026-06-22_whole-house"));
  // Searches the sample for its first doorway that isn't a drawn door, so the test doesn't depend
  // on which room holds one.
  std::optional<OpeningRef> ref;
  for (const Group& g : e.plan.groups)
    for (const RoomShape& r : g.rooms)
      for (const OpeningShape& o : r.openings)
        if (!ref && o.door && !o.door->drawn) ref = o.door;
  ASSERT_TRUE(ref.has_value());
  const auto at = *e.job.room_index(ref->room);
  // Reads the doorway from the job again at each call and returns a copy, so the checks see the
  // state after the latest command and hold no reference across an edit.
  const auto doorway = [&] {
    return (*e.job.sections[at.first].rooms[at.second].openings)[ref->index];
  };
  EXPECT_EQ(e.set_door_kind(*ref, job::DoorKind::doorwall), true);
  EXPECT_EQ(doorway().kind, job::DoorKind::doorwall);
  EXPECT_EQ(e.undo_steps.back().name, "door kind on " + e.room_word(ref->room));
  EXPECT_EQ(e.set_exterior(*ref, true), true);
  EXPECT_EQ(doorway().exterior, job::Threshold{});
  OpeningRef far = *ref;
  far.index = 999;
  EXPECT_EQ(e.set_exterior(far, true), std::unexpected(Refused::NotMovable));
  // One step for the kind and one for the exterior mark; the refused index 999 added none.
  EXPECT_EQ(e.undo_steps.size(), 2u);
}

// set_north answers whether anything changed. Removing a compass that isn't there and setting the
// same 45 again both answer false, so four calls leave two steps, and setting and removing have
// different names.
TEST(Compass, RecordsOnlyAChange) {
  Editor e = open(editor_openings_box_job("10'0"));
  EXPECT_FALSE(e.set_north(std::nullopt));  // no compass to remove
  EXPECT_TRUE(e.set_north(job::North::of(45)));
  EXPECT_EQ(e.undo_steps.back().name, "set north");
  EXPECT_FALSE(e.set_north(job::North::of(45)));
  EXPECT_TRUE(e.set_north(std::nullopt));
  EXPECT_EQ(e.undo_steps.back().name, "no compass");
  EXPECT_EQ(e.undo_steps.size(), 2u);
}

}  // namespace
}  // namespace plan

namespace plan {
namespace {

// A door through the wall Living shares with Dining counts in Living's Less doors too, so
// changing Dining's door tells of Living's; the lead is the command's own sentence.
TEST(DoorLessDoors, TheNoteTellsOfTheNeighboursLessDoors) {
  struct Case {
    const char* what;
    // True means the command went through. The edit commands answer a refusal or nothing, so their
    // rows negate the answer, while add_door is asked for its value.
    std::function<bool(Editor&)> command;
    const char* note;
  };
  // Less doors is the length left once door widths are taken off. Deleting Dining's door gives
  // Living 44'4 - 39'4 = 5'0 back, the door's full width; cutting it to 3'0 gives back 2'0, so
  // 41'4. A move keeps the width and Den's new door doesn't touch Living's figure, so those rows
  // leave the note alone.
  const Case cases[] = {
      {"deleted", [](Editor& e) { return !e.delete_door("Dining", 0); },
       "Door deleted. Living's Less doors went from 39'4 to 44'4."},
      {"resized", [](Editor& e) { return !e.set_door_width("Dining", 0, len("3'0")); },
       "Door resized. Living's Less doors went from 39'4 to 41'4."},
      {"moved along the shared wall",
       [](Editor& e) { return !e.set_door_from("Dining", 0, len("2'0")); }, "before"},
      {"added elsewhere", [](Editor& e) { return e.add_door("Den", 1, 100).has_value(); },
       "before"},
  };
  for (const Case& c : cases) {
    Editor e = open(sample(kEditorOpeningsMainFloor));
    e.note = "before";
    EXPECT_TRUE(c.command(e)) << c.what;
    EXPECT_EQ(e.note, c.note) << c.what;
    EXPECT_FALSE(e.busy) << c.what;
  }
}

TEST(OpeningRefusals, StairsTakeNoDoorOrWindow) {
  Editor e = open(sample("2026-06-22_whole-house"));
  std::string flight;
  for (const Group& g : e.plan.groups)
    for (const RoomShape& r : g.rooms)
      if (r.flight && flight.empty()) flight = r.id;
  // Fails at once if the sample has no stairs, since the refusals below would otherwise be about
  // an empty id.
  ASSERT_FALSE(flight.empty());
  e.note = "as it was";
  const OpeningsKept kept(e);
  // A measured flight is no drawn room for the door command.
  EXPECT_EQ(e.add_door(flight, 0, 100), std::unexpected(Refused::NotMovable));
  // The two commands refuse the same measured flight for different reasons. add_door works on
  // drawn rooms only and finds none by this id; add_window takes measured rooms too, so it gets as
  // far as seeing that the room is stairs.
  EXPECT_EQ(e.add_window(flight, 0, 100), std::unexpected(Refused::StairsNotShaped));
  kept.expect_same(e, "measured stairs");

  // Here the flight is a drawn room, so the door command does find it and gives the stairs reason
  // as well. Twelve treads of 0'10 come to 120 inches, the box's 10'0 depth.
  job::Job j = editor_openings_box_job("3'0", "10'0");
  (*j.drawn)[0].flight = job::DrawnFlight{.steps = 12, .tread = "0'10", .riser = "0'7"};
  Editor drawn = open(j);
  const OpeningsKept drawn_kept(drawn);
  EXPECT_EQ(drawn.add_door("Box", 0, 100), std::unexpected(Refused::StairsNotShaped));
  EXPECT_EQ(drawn.add_window("Box", 0, 100), std::unexpected(Refused::StairsNotShaped));
  drawn_kept.expect_same(drawn, "drawn stairs");
}

// A measured room keeps no windows of its own. They go in one list on the job, each entry naming
// its room, and the reference's last value is false to say so.
TEST(WindowEdits, AMeasuredRoomsWindowGoesToTheJobsListAndShows) {
  Editor e = open(sample("2026-06-22_whole-house"));
  const RoomShape* measured = nullptr;
  for (const Group& g : e.plan.groups)
    for (const RoomShape& r : g.rooms)
      if (!measured && !r.flight && !r.measured_by && !r.locked) measured = &r;
  ASSERT_NE(measured, nullptr);
  // Copied before any command runs, because measured points into the editor's plan and an edit may
  // rebuild that.
  const std::string id = measured->id;
  // The sample may already have windows in the job's list. The new one goes at the end, so the old
  // count is its index.
  const std::size_t before = e.job.windows ? e.job.windows->size() : 0;
  const auto made = e.add_window(id, 0, 400);
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(*made, (windows::WindowRef{id, before, {}, false}));
  EXPECT_EQ(e.job.windows->back().room, id);
  const auto shown = e.window_shape(*made);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->width_text(), e.job.windows->back().width);
  // 0'6 is the least width a window may have, so this also checks that the limit itself is allowed
  // for measured rooms.
  EXPECT_EQ(e.set_window_width(*made, len("0'6")), std::nullopt);
  EXPECT_EQ(e.job.windows->back().width, "0'6");
  EXPECT_EQ(e.delete_window(*made), std::nullopt);
  // The list goes away only if this window was the sole entry; windows the sample came with keep
  // it in place.
  EXPECT_EQ(e.job.windows.has_value(), before > 0);
  EXPECT_EQ(e.undo_steps.size(), 3u);
}

}  // namespace
}  // namespace plan
