// Presses, drags and their measures, and what the pointer's tips and shapes say: when a press
// becomes a drag, whole-inch rounding, the pointer along a wall, and the bounds of window slides,
// opening ends and furniture corners.
#include "grimsell/canvas/drag_rules.hpp"
#include "grimsell/canvas/input.hpp"
#include "grimsell/canvas/start_marks.hpp"
#include "grimsell/canvas/words.hpp"

#include "grimsell/ui/test_harness.hpp"
#include "plan/plan.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

constexpr std::int64_t drag_i64_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t drag_i64_min = std::numeric_limits<std::int64_t>::min();

// The frame's input as the canvas reads it, in a toolkit context with scripted input.
struct Input : ::testing::Test, ui::testing::Harness {
  // Filled each time `draw` runs, so a test that changes `sizing`, `tool` or `typing` sees the
  // effect only after another frame.
  Snapshot seen;
  bool sizing = false;
  Tool tool = Tool::Select;
  bool typing = false;
  Input() {
    ui::testing::map_keys();
    draw = [this] { seen = snapshot(sizing, tool, typing); };
  }
};

// Space stays held while the tool, `sizing` and `typing` are each set and put back in turn, so
// each refusal comes from that one alone. At the end all three are back as they began, and only
// the key's release can explain the last answer.
TEST_F(Input, SpacePansUnlessSomethingTakesItAsText) {
  hold(ui::Key::Space, ui::shift);
  EXPECT_TRUE(seen.space_pan);
  EXPECT_TRUE(seen.shift);
  tool = Tool::ByWall;  // By wall types Space
  frame();
  EXPECT_FALSE(seen.space_pan);
  tool = Tool::Select;
  sizing = true;
  frame();
  EXPECT_FALSE(seen.space_pan);
  sizing = false;
  typing = true;
  frame();
  EXPECT_FALSE(seen.space_pan);
  typing = false;
  let_go(ui::Key::Space);
  frame();
  EXPECT_FALSE(seen.space_pan);
}

TEST_F(Input, APressIsSeenOnItsFrameAndTheButtonWhileHeld) {
  // The pointer comes to rest before the button goes down, so the press frame and the later move
  // are told apart.
  move({100, 100});
  ImGui::GetIO().MouseDown[ImGuiMouseButton_Left] = true;
  frame();
  EXPECT_TRUE(seen.primary_pressed);
  EXPECT_TRUE(seen.primary_down);
  EXPECT_EQ(seen.pointer, (ui::Vec{100, 100}));
  // The button stays down while the pointer goes from (100, 100) to (110, 95): the press is no
  // longer new, and the move is the difference between the two frames, (10, -5).
  ImGui::GetIO().MousePos = {110, 95};
  frame();
  EXPECT_FALSE(seen.primary_pressed);
  EXPECT_TRUE(seen.primary_down);
  EXPECT_EQ(seen.moved, (ui::Vec{10, -5}));
  ImGui::GetIO().MouseDown[ImGuiMouseButton_Left] = false;
  // A position of -FLT_MAX on both axes is how ImGui says there is no mouse, so the snapshot must
  // hold no pointer at all rather than a very distant one.
  ImGui::GetIO().MousePos = {-FLT_MAX, -FLT_MAX};
  frame();
  EXPECT_FALSE(seen.primary_down);
  EXPECT_FALSE(seen.pointer);
}

// The slanted cases sit on either side of the limit: 3 and 4 give 9 + 16 = 25, a drag, while 3 and
// 3 give 18, not one. 104.4 rounds to 104 and 104.5 to 105. 1e30 saturates and its difference is
// taken in 128 bits, and NaN rounds to 0, which is 100 points from the press.
TEST(DragBegins, FivePointsFromThePressOnWholePoints) {
  struct Case {
    ui::Vec now;
    bool drags;
  } cases[] = {
      {{104, 100}, false},
      {{105, 100}, true},
      {{100, 95}, true},
      {{103, 104}, true},
      {{103, 103}, false},
      {{104.4f, 100}, false},
      {{104.5f, 100}, true},
      {{1e30f, 100}, true},
      {{std::numeric_limits<float>::quiet_NaN(), 100}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(drag_begins({100, 100}, c.now), c.drags) << c.now.x << "," << c.now.y;
  // Rounded first: 99.6 is 100, so 4.9 points of travel from there reach 5.
  EXPECT_TRUE(drag_begins({99.6f, 100}, {104.5f, 100}));
}

// The sums add 8 and drop to a multiple of 16: 23 makes 31 and so 16, 24 makes 32 and stays. The
// greatest value rounds up to 2^63, one past what 64 bits hold, and is clamped back; the least is
// already a whole multiple of 16 and comes out as it went in.
TEST(WholeInch, RoundsToSixteenthsHalvesAwayAndSaturates) {
  struct Case {
    std::int64_t d, want;
  } cases[] = {{0, 0},
               {7, 0},
               {8, 16},
               {-7, 0},
               {-8, -16},
               {23, 16},
               {24, 32},
               {-40, -48},
               {drag_i64_max, drag_i64_max},
               {drag_i64_min, drag_i64_min}};
  for (const Case& c : cases) EXPECT_EQ(whole_inch(c.d), c.want) << c.d;
}

TEST(AlongWall, ProjectsThePointerInSinglePrecision) {
  // The 77 points off to the side add nothing, as the wall has no extent that way: 40.5 * 160 /
  // 160 is 40.5.
  EXPECT_EQ(along_wall({0, 0}, {160, 0}, {40.5f, 77}), 41);    // halves away from zero
  EXPECT_EQ(along_wall({0, 0}, {0, 160}, {-3, -20.5f}), -21);  // unclamped before the start
  // The dot product is 30 * 30 + 40 * 40 = 2500, and dividing by the length 50 gives 50.
  EXPECT_EQ(along_wall({0, 0}, {30, 40}, {30, 40}), 50);       // a slanted wall's length
  EXPECT_EQ(along_wall({5, 5}, {5, 5}, {6, 6}), 0);            // no length: divides by 2^-23, 0
  EXPECT_EQ(along_wall({0, 0}, {1, 0}, {3e30f, 0}), drag_i64_max);  // saturating
}

TEST(WindowOffset, StopsWithTheFarSideAtTheWallsEnd) {
  EXPECT_EQ(window_offset(-50, 1000, 480), 0);
  EXPECT_EQ(window_offset(300, 1000, 480), 300);
  // The furthest start is 1000 - 480 = 520, where the window's far side meets the wall's end.
  EXPECT_EQ(window_offset(900, 1000, 480), 520);
  // Here 400 - 480 is -80, which is raised to 0 so that the bounds don't cross.
  EXPECT_EQ(window_offset(900, 400, 480), 0);  // wider than its wall: at the start
}

// The span runs from 100 to 580 on a wall of 1000. Dragging the far end keeps 100, so the width
// lies between the least (96 or 16) and 1000 - 100 = 900. Dragging the start keeps 580, so the
// start stops at 580 - 96 = 484 for a window and 580 - 16 = 564 for a door, and at 0 the width
// grows to 580.
TEST(OpeningEnd, NeverNarrowerThanSixInchesForAWindowOrAnInchForADoor) {
  struct Case {
    const char* name;
    Span start;
    std::int64_t along;
    bool window, far;
    Span want;
  } cases[] = {
      {"window far end out", {100, 480}, 400, true, true, {100, 300}},
      {"window far end past the start", {100, 480}, 0, true, true, {100, 96}},
      {"window far end past the wall", {100, 480}, 5000, true, true, {100, 900}},
      {"door far end past the start", {100, 480}, 0, false, true, {100, 16}},
      {"window start in", {100, 480}, 300, true, false, {300, 280}},
      {"window start past the far end", {100, 480}, 1000, true, false, {484, 96}},
      {"door start past the far end", {100, 480}, 1000, false, false, {564, 16}},
      {"start before the wall", {100, 480}, -30, true, false, {0, 580}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(opening_end(c.start, c.along, 1000, c.window, c.far), c.want) << c.name;
}

// Each corner moves one x side and one y side, and the limits count from the sides that stay.
// Corner 0 dragged inward stops at 960 - 96 = 864 and 480 - 96 = 384; dragged outward it stops at
// 960 - 19200 = -18240 and 480 - 19200 = -18720. Corners 1 and 3 show the two axes held apart: one
// side is stopped while the other goes where it was asked.
TEST(PieceSize, ACornerStopsSixInchesShortOfTheOppositeAndSidesStayUnderAHundredFeet) {
  const PieceBox box{0, 0, 960, 480};
  struct Case {
    int corner;
    std::int64_t x, y;
    PieceBox want;
  } cases[] = {
      {2, 1200, 600, {0, 0, 1200, 600}},
      {2, -500, -500, {0, 0, 96, 96}},          // across the opposite corner: 6 inches short
      {2, 30000, 30000, {0, 0, 19200, 19200}},  // 100 feet at most
      {0, 2000, 2000, {864, 384, 960, 480}},
      {0, -30000, -30000, {-18240, -18720, 960, 480}},
      {1, -500, 100, {0, 100, 96, 480}},
      {3, 100, -500, {100, 0, 960, 96}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(piece_size(box, c.corner, c.x, c.y), c.want) << c.corner << " " << c.x;
}

// ---- Moving rooms and start marks ----

TEST(MovingSelection, APressedRoomJoinsWithShiftOrWhenPickedElseGoesAlone) {
  std::vector<plan::Group> groups(2);
  groups[0].rooms.resize(2);
  groups[0].rooms[0].id = "a";
  groups[0].rooms[1].id = "b";
  groups[1].rooms.resize(1);
  groups[1].rooms[0].id = "c";
  plan::pick::Selection picked;
  picked.join("a");
  picked.join("c");
  using Ids = std::vector<std::string>;
  // Room b isn't picked, so without shift it goes alone, and with shift it joins after those
  // already picked. The later calls still give a and c, so `picked` itself is left as it was.
  EXPECT_EQ(moving_selection(groups, picked, 0, 1, false).ids(), (Ids{"b"}));
  EXPECT_EQ(moving_selection(groups, picked, 0, 1, true).ids(), (Ids{"a", "c", "b"}));
  EXPECT_EQ(moving_selection(groups, picked, 1, 0, false).ids(), (Ids{"a", "c"}));  // picked
  EXPECT_EQ(moving_selection(groups, picked, 5, 0, false).ids(), (Ids{"a", "c"}));  // no room
  // Group 7 doesn't exist and group 1 is listed twice: the rooms come out once each, in the order
  // of the groups and not of the list.
  const std::size_t listed[] = {1, 7, 0, 1};
  EXPECT_EQ(rooms_of_groups(groups, listed),
            (std::vector<plan::pick::RoomRef>{{0, 0}, {0, 1}, {1, 0}}));
}

TEST(OwnStartZero, TheZeroOfTheStartStrictlyNearestItsSpot) {
  std::vector<plan::Group> groups(1);
  // The group's own zero stands at the origin and competes with the starts for the label, which is
  // what the cases near the origin turn on.
  groups[0].zero.at = {0, 0};
  groups[0].starts.resize(2);
  groups[0].starts[0].frame.at = {1000, 0};
  groups[0].starts[1].frame.at = {0, 1000};
  plan::draw::Label zero;
  zero.subject = plan::draw::Subject::ZeroCorner{0};
  // About 100 from the first start, but some 900 from the origin and over 1300 from the second
  // start.
  zero.centre = {900, 10};
  EXPECT_TRUE(own_start_zero(groups, 0, {1000, 0}, zero));
  EXPECT_FALSE(own_start_zero(groups, 0, {0, 1000}, zero));
  EXPECT_FALSE(own_start_zero(groups, 1, {1000, 0}, zero));  // no such group
  zero.centre = {500, 500};  // as far from both starts: neither is strictly nearer
  EXPECT_FALSE(own_start_zero(groups, 0, {1000, 0}, zero));
  // Nearer the origin than the start: not its zero, unless the start stands on the origin.
  zero.centre = {100, 0};
  // The label is 100 from the origin and 900 from the start, so the group's own zero claims it.
  EXPECT_FALSE(own_start_zero(groups, 0, {1000, 0}, zero));
  // With the start on the origin both are 100 away, and this tie goes to the start; the other
  // start is still much further off.
  groups[0].starts[0].frame.at = {0, 0};
  EXPECT_TRUE(own_start_zero(groups, 0, {0, 0}, zero));
  // A label that is no zero spot never is.
  plan::draw::Label name;
  name.subject = plan::draw::Subject::RoomName{0, 0, false};
  EXPECT_FALSE(own_start_zero(groups, 0, {0, 0}, name));
}

TEST(Ghosts, TiedToTheNearestOutlinePointsOnItsLinesAndHandlesIn15DegreeSteps) {
  // An L: the box corner (400, 400) lies outside it.
  const std::vector<plan::View> l_room{{0, 0},     {400, 0},   {400, 200},
                                       {200, 200}, {200, 400}, {0, 400}};
  // The box corner lies in the L's notch. Straight up from it the outline is met at (400, 200) and
  // straight left at (200, 400), which are the two ties expected.
  const Ghost ghost{0, 0, {400, 400}, job::box_corner::BoxCorner::lower_right};
  EXPECT_EQ(ghost_ties(ghost, l_room), (Ties{plan::View{400, 200}, plan::View{200, 400}}));
  // No outline point shares an x or a y of 999, so there is nothing to tie to on either line.
  const Ghost alone{0, 0, {999, 999}, job::box_corner::BoxCorner::lower_right};
  EXPECT_EQ(ghost_ties(alone, l_room), Ties{});
  // Steps 0 to 24 of 15 degrees make a full turn with both ends included: 25 points, the last back
  // on the first. Step 6 is 90 degrees, so its y is 10 + 4 = 14.
  const std::vector<ui::Vec> ring = ghost_handle({10, 10}, 4, 0, 24);
  ASSERT_EQ(ring.size(), 25u);
  EXPECT_FLOAT_EQ(ring[0].x, 14.0f);
  EXPECT_NEAR(ring[6].y, 14.0f, 1e-5f);  // a quarter turn on, y down
  EXPECT_NEAR(ring[24].x, 14.0f, 1e-5f);
  // A first step beyond the last gives no points.
  EXPECT_EQ(ghost_handle({0, 0}, 1, 3, 2).size(), 0u);
}

// ---- Start marks ----

TEST(Follow, TheNearestCornerOrBoxCornerWithin34PointsTheFirstOnATie) {
  Camera c;
  // Plan lengths shrink by four on the screen, so the outline's corner at 400 is drawn at 100 and
  // the box corner at 800 is drawn at 200. The pointer is given in screen points, and so is the
  // limit of 34.
  c.scale = 0.25f;  // 4 sixteenths a point
  const std::vector<plan::View> outline{{0, 0}, {400, 0}, {400, 400}, {0, 400}};
  using job::box_corner::BoxCorner;
  const std::vector<std::pair<BoxCorner, plan::View>> box{{BoxCorner::upper_right, {800, 0}},
                                                          {BoxCorner::lower_right, {800, 400}}};
  // Over corner 1 (100, 0 on the screen), 20 points off.
  EXPECT_EQ(follow(c, {}, outline, box, {100, 20}), (std::optional<Spot>{CornerSpot{1}}));
  // Nearer the box corner at (200, 0).
  EXPECT_EQ(follow(c, {}, outline, box, {190, 0}), (std::optional<Spot>{BoxCorner::upper_right}));
  // Half-way between corner 1 and the box corner is 50 points from each: nothing; at 34 points
  // from both the corner, found first, stays.
  EXPECT_FALSE(follow(c, {}, outline, box, {150, 0}));
  // 272 sixteenths make 68 points, so the pointer at 34 is exactly at the limit from both corners:
  // the limit itself still counts, and the first corner wins. Moved 40 points down it is about 52
  // from each, and nothing is followed.
  const std::vector<plan::View> near{{0, 0}, {272, 0}};  // 68 points apart
  EXPECT_EQ(follow(c, {}, near, {}, {34, 0}), (std::optional<Spot>{CornerSpot{0}}));
  EXPECT_FALSE(follow(c, {}, near, {}, {34, 40}));
}

// ---- Tips and pointer shapes ----

TEST(GrabTip, EachGrabSaysWhatAClickOrDragDoesThere) {
  using Tag = plan::pick::Grab::Tag;
  // The same name goes in with every tag, yet only the furniture tip shows it.
  const auto tip = [](Tag tag, bool seams = false) {
    return grab_tip(plan::pick::Grab{tag, 0, 0, 0, 0}, "Sofa", seams);
  };
  EXPECT_EQ(tip(Tag::Opening),
            "Drag the door along its wall, or click it to pick it. Alt drags free.");
  EXPECT_EQ(tip(Tag::WindowEnd), "Drag the end to make it wider or narrower. Alt drags free.");
  EXPECT_EQ(tip(Tag::Furniture),
            "Sofa: drag it to move it, or click it to pick it. Alt drags free.");
  EXPECT_EQ(tip(Tag::LockedRoom), "Locked: press L to unlock it.");
  // With `seams` set the words point to the menu instead of the L key.
  EXPECT_EQ(tip(Tag::LockedRoom, true), "Locked: unlock it with Edit > Lock or unlock.");
  EXPECT_FALSE(tip(Tag::Nothing));
  EXPECT_FALSE(tip(Tag::Room));
  EXPECT_FALSE(tip(Tag::Leftover));
  // A piece's name is the user's words, braces and all.
  EXPECT_EQ(grab_tip(plan::pick::Grab{Tag::Furniture, 0, 0, 0, 0}, "{} %s", false),
            "{} %s: drag it to move it, or click it to pick it. Alt drags free.");
}

// The tools keep the numbers the window has always kept them by, Select 0 to Furniture 10.
TEST(ToolNumbers, AreTheWindowsOwnFromSelectToFurniture) {
  // The numbers are written out rather than read from the enum, so a tool put in the middle or
  // moved fails here instead of quietly renumbering those after it.
  const std::pair<Tool, int> numbered[] = {
      {Tool::Select, 0}, {Tool::Measure, 1}, {Tool::BoxSelect, 2},  {Tool::Box, 3},
      {Tool::ByWall, 4}, {Tool::Split, 5},   {Tool::Door, 6},       {Tool::Doorwall, 7},
      {Tool::Window, 8}, {Tool::Stairs, 9},  {Tool::Furniture, 10},
  };
  for (const auto& [tool, number] : numbered) EXPECT_EQ(static_cast<int>(tool), number);
}

// The second argument holds the hidden layers, 0 when none is. A tool whose own layer is hidden
// says how to show it instead of how to use it, and the doorwall goes by the same layer as the
// doors.
TEST(ToolTip, OverNothingTheToolSaysWhatItDoesOrWhyNot) {
  EXPECT_EQ(tool_tip(Tool::Door, 0), "Click a wall to put a doorway there. Esc: back to Select.");
  EXPECT_EQ(tool_tip(Tool::Doorwall, layer::doors),
            "The doors are hidden: tick Doors in Contents to put one in.");
  EXPECT_EQ(tool_tip(Tool::Window, layer::doors),  // windows shown: doors hidden doesn't matter
            "Click a wall to put a window there, then drag its ends or type its width. Esc: back "
            "to Select.");
  EXPECT_EQ(tool_tip(Tool::Furniture, layer::furniture),
            "The furniture is hidden: tick Furniture in Contents to put a piece in.");
  // These two have no tip even with every layer shown.
  EXPECT_FALSE(tool_tip(Tool::Select, 0));
  EXPECT_FALSE(tool_tip(Tool::Measure, 0));
}

TEST(Words, LockedDragsMarkKindsAndShapes) {
  EXPECT_EQ(locked_dragged_words("Den", false),
            "Den is locked: click it, then press L to unlock it.");
  EXPECT_EQ(locked_dragged_words("Den", true),
            "Den is locked: click it, then Edit > Lock or unlock.");
  // The kinds count from 0 and 6 is the last with words, so 7 must give none rather than read past
  // the end.
  EXPECT_EQ(mark_kind_words(0), "Measured number");
  EXPECT_EQ(mark_kind_words(6), "Counted from your start corner");
  EXPECT_FALSE(mark_kind_words(7));
  EXPECT_EQ(snap_words(plan::SnapKind::DoorFacingDoor, "Den", 72), "Door to door with Den");
  // The last argument is in sixteenths of an inch: 72 / 16 is 4 1/2.
  EXPECT_EQ(snap_words(plan::SnapKind::SharedWall, std::nullopt, 72), "Snapped: 4 1/2\" wall");
  // The same 72 goes in, but these words give 4 inches, so the figure here doesn't come from that
  // argument.
  EXPECT_EQ(snap_words(plan::SnapKind::OffWallEnd, "Den", 72), "Snapped: 4\" off the wall end");
  // A name ending in s takes the apostrophe alone; Kitchen below takes 's.
  EXPECT_EQ(snap_words(plan::SnapKind::Corner, "Bess", 72), "On Bess' corner");
  EXPECT_EQ(snap_words(plan::SnapKind::OnWall, "Kitchen", 72), "On Kitchen's wall");
  EXPECT_EQ(snap_words(plan::SnapKind::Square, std::nullopt, 72), "Snapped: square or 45\u00B0");
  EXPECT_EQ(snap_words(plan::SnapKind::NoWall, std::nullopt, 72), "No wall: floor to floor");
  // Without a snap there are no words, even when a room's name is given.
  EXPECT_FALSE(snap_words(std::nullopt, "Den", 72));
  using job::box_corner::BoxCorner;
  // With both a corner and a box corner given, the box corner decides the words. Corners are
  // counted from 0 in the code and from 1 in the words, so 2 reads as Corner 3.
  EXPECT_EQ(start_from_words(2, BoxCorner::upper_left), "Upper left of its box (outside the room)");
  EXPECT_EQ(start_from_words(2, std::nullopt), "Corner 3");
  EXPECT_EQ(start_from_words(std::nullopt, std::nullopt), "Measured start");
  EXPECT_EQ(ghost_lands_words(std::nullopt, BoxCorner::lower_right),
            "Lower right of its box: let go to count from here");
  EXPECT_EQ(ghost_lands_words(0, std::nullopt), "Corner 1: let go to count from here");
  EXPECT_EQ(shape_of(plan::pick::Cursor::Default), ui::Cursor::Default);
  EXPECT_EQ(shape_of(plan::pick::Cursor::ResizeNwSe), ui::Cursor::ResizeNwSe);
  EXPECT_EQ(shape_of(plan::pick::Cursor::PointingHand), ui::Cursor::PointingHand);
}

}  // namespace
}  // namespace grimsell
