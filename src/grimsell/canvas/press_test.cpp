// What lies under the pointer, and presses, drags and clicks on the plan of a sample job: the
// grabs the layers and tools allow, the picks a press keeps, when a press becomes a drag, what a
// release asks for, the words while rooms move, and the preview of a drag.
#include "grimsell/canvas/press.hpp"
#include "grimsell/canvas/hit.hpp"
#include "grimsell/canvas/rooms_drag.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/canvas/words.hpp"

#include "job/job.hpp"
#include "plan/door_drag.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/geometry.hpp"
#include "plan/marks/place_marks.hpp"
#include "plan/plan.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace grimsell {
namespace {

// The main-floor sample on a canvas, with the job window's view state, driven frame by frame.
struct OnPlan : ::testing::Test {
  // Each test gets its own fixture and so its own editor. A request that comes out of a frame is
  // not applied here; a test that wants the plan changed calls the editor itself.
  plan::Editor editor = test_samples::sample_editor("2026-10-02_main-floor");
  plan::pick::Selection selection;
  std::optional<DoorPick> door;
  std::optional<plan::windows::WindowRef> window;
  std::optional<plan::furniture::FurnitureRef> piece;
  std::optional<plan::leftover::Leftover> leftover;
  std::optional<Press> press;
  std::optional<Drag> drag;
  std::optional<Editing> editing;
  std::optional<SplitLine> split;
  Tool tool = Tool::Select;
  measure::Tape tape;
  std::uint16_t layers = 0;
  // At a scale of 0.25 one screen point covers four sixteenths of an inch, so five points of
  // travel are 20 sixteenths. The distances written as numbers in the tests rest on this scale.
  Camera camera{std::nullopt, {400, 300}, std::nullopt, 0.25f, true, false, false};
  Snapshot input;
  // Whether the button was down in the frame before, which lets `frame` tell a new press from a
  // button still held.
  bool down = false;

  const plan::Plan& plan() const { return editor.plan; }
  // The plan and the editor are borrowed, but the tool, layers, camera and input are copied as
  // they stand now. A scene kept in a variable doesn't see later changes to them, so `frame`
  // builds a fresh one each time.
  Scene scene() const {
    return Scene{plan(),
                 editor,
                 nullptr,
                 tool,
                 layers,
                 false,
                 true,
                 false,
                 camera,
                 ui::Vec{0, 0},
                 ui::Vec{400, 300},
                 reach_of(camera, input.alt),
                 input,
                 true,
                 nullptr};
  }
  // Holds references to the fixture's own members, so a press, a pick or a tool change made by
  // `interact` lands in the fixture, and a `Held` made earlier sees what a test changes later.
  Held held() {
    return Held{selection, door,    window, piece, leftover, press,
                drag,      editing, split,  tool,  camera,   tape};
  }
  // Worked out anew from the current selection, tool, layers and scale at each call, so a test has
  // to set those first.
  Marks marks() const {
    return start_marks_of(plan(), editor, selection, tool, layers, false, camera.scale);
  }
  // The canvas corner {0, 0} has to be the `canvas_min` that `scene` passes; otherwise the points
  // made here would miss what they aim at.
  ui::Vec screen(plan::View p) const { return screen_from_plan(camera, {0, 0}, p); }
  // One frame with the pointer at `at` and the primary button `now` down.
  Outcome frame(ui::Vec at, bool now) {
    // The input has to be complete before `scene` copies it. The press flag is set just for the
    // first frame with the button down: two calls with `now` true are a press and then a hold, and
    // a call with `now` false after them lets go.
    input.pointer = at;
    input.primary_pressed = now && !down;
    input.primary_down = now;
    down = now;
    Held h = held();
    return interact(scene(), h, marks());
  }
  // Finds the first room of that name. A missing name fails the test without stopping it, and {0,
  // 0} is handed back so that the caller still has an index.
  plan::pick::RoomRef room(std::string_view name) const {
    for (std::size_t g = 0; g < plan().groups.size(); ++g)
      for (std::size_t r = 0; r < plan().groups[g].rooms.size(); ++r)
        if (plan().groups[g].rooms[r].name == name) return {g, r};
    ADD_FAILURE() << "no room " << name;
    return {0, 0};
  }
  const plan::RoomShape& shape(plan::pick::RoomRef at) const {
    return plan().groups[at.first].rooms[at.second];
  }
  // Whether the picked door is door `index` of the room.
  bool door_pick_is(plan::pick::RoomRef at, std::size_t index) const {
    // Looks the pick up in the plan as it is now, so the answer holds after the rooms have been
    // rebuilt. No pick, or one that is no longer found, counts as false.
    const auto found = door ? door->find(plan()) : std::nullopt;
    return found && found->first == at && found->second == index;
  }
  plan::View inside(std::string_view name) const {
    return plan::inside_point(shape(room(name)).outline);
  }
};

using Tag = plan::pick::Grab::Tag;

// A pick has to outlive a rebuild of the rooms: Dining's group moves 192 sixteenths, one foot, and
// the pick taken before the move must still lead to the same opening of Living.
TEST_F(OnPlan, ADoorPickIsFoundAgainAfterTheRoomsAreRebuiltAndNeedsARecord) {
  const plan::pick::RoomRef living = room("Living");
  const std::optional<DoorPick> pick = DoorPick::of(plan().groups, living.first, living.second, 1);
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->room, "Living");
  // A false result from `move_groups` means the move was made, hence the negated assertion.
  ASSERT_FALSE(editor.move_groups({room("Dining").first}, 192, 0));
  const auto found = pick->find(plan());
  ASSERT_TRUE(found);
  EXPECT_EQ(found->first, living);
  EXPECT_EQ(found->second, 1u);

  // An opening index past the room's list and a group index past the plan's both give no pick
  // instead of reading out of range.
  EXPECT_FALSE(DoorPick::of(plan().groups, living.first, living.second, 9));
  EXPECT_FALSE(DoorPick::of(plan().groups, plan().groups.size(), 0, 0));
  // Works on a copy, so the editor's plan keeps its door. Without the `door` record the opening
  // can neither be picked nor found by a pick taken earlier.
  plan::Plan made_up = plan();
  made_up.groups[living.first].rooms[living.second].openings[1].door.reset();
  EXPECT_FALSE(DoorPick::of(made_up.groups, living.first, living.second, 1));
  EXPECT_FALSE(pick->find(made_up)) << "the door the plan made up is not the picked one";
}

// Runs `hit_test` on one point, the middle of Dining's first door, and varies the tool and the
// hidden layers. With doors hidden, Select falls through to the room, while the Door tool grabs
// nothing.
TEST_F(OnPlan, TheLayersAndTheToolDecideWhatADoorPressGrabs) {
  const auto& door = shape(room("Dining")).openings[0];
  // The middle is optional and is dereferenced for each case below, so the test stops here if the
  // door has none.
  ASSERT_TRUE(door.middle);
  struct Case {
    const char* what;
    Tool tool;
    std::uint16_t layers;
    Tag grab;
  };
  // A set bit hides its layer, and bits are joined with `|`. Hiding the rooms alone doesn't take
  // the door away from Select, since the doors have a bit of their own.
  const Case cases[] = {
      {"Select", Tool::Select, 0, Tag::Opening},
      {"Select, doors hidden: the room under it", Tool::Select, layer::doors, Tag::Room},
      {"Select, doors and rooms hidden", Tool::Select, layer::doors | layer::rooms, Tag::Nothing},
      {"Select, rooms hidden: the door still", Tool::Select, layer::rooms, Tag::Opening},
      {"Door", Tool::Door, 0, Tag::Opening},
      {"Window over a door", Tool::Window, 0, Tag::Opening},
      {"Door, doors hidden", Tool::Door, layer::doors, Tag::Nothing},
      {"Furniture", Tool::Furniture, 0, Tag::Nothing},
      {"Measure", Tool::Measure, 0, Tag::Nothing},
  };
  // Both are left empty so that no mark competes with the door for the point.
  const Found found;
  const Marks none;
  for (const Case& c : cases) {
    const HitAsk ask{plan(),      selection, found, none, c.tool, c.layers, reach_of(camera, false),
                     camera.scale};
    EXPECT_EQ(hit_test(ask, *door.middle).tag, c.grab) << c.what;
  }
}

// Sets up distances by hand to pin the order of the grabs: on a tie the ghost beats the room's
// corner, and one sixteenth farther it loses.
TEST_F(OnPlan, AGhostOrABoxStartAsNearAsTheCornerWinsOverIt) {
  const plan::pick::RoomRef living = room("Living");
  selection.add("Living");
  const plan::View corner = shape(living).outline[0];
  // The pointer is 10 sixteenths right of the corner. The ghost 20 right of the corner is
  // therefore also 10 away, which makes the tie; moved by one it is 11 away and the corner wins.
  const plan::View p{corner.x + 10, corner.y};
  const Found found;
  const auto grab = [&](const Marks& marks) {
    return hit_test(
        {plan(), selection, found, marks, Tool::Select, 0, reach_of(camera, false), camera.scale},
        p);
  };
  EXPECT_EQ(grab({}).tag, Tag::Corner);
  Marks ghost{std::nullopt,
              {Ghost{living.first,
                     living.second,
                     {corner.x + 20, corner.y},
                     job::box_corner::BoxCorner::upper_right}}};
  const plan::pick::Grab tie = grab(ghost);
  EXPECT_EQ(tie.tag, Tag::BoxCorner) << "as far as the corner";
  // For a box corner, `second` carries which of the box's corners was grabbed, as the number of
  // the enum value.
  EXPECT_EQ(tie.second, static_cast<std::uint8_t>(job::box_corner::BoxCorner::upper_right));
  ghost.ghosts[0].at.x += 1;
  EXPECT_EQ(grab(ghost).tag, Tag::Corner) << "a sixteenth farther";

  // A start outside the room, on a box corner nearer than the ghost, takes the press.
  Marks both = ghost;
  // Puts the ghost back on the tie, where it would beat the corner. The start added next is 3
  // sixteenths from the pointer against the ghost's 10, so it takes the press from both.
  both.ghosts[0].at.x -= 1;
  both.start = StartMarkAt{living.first,
                           living.second,
                           2,
                           {corner.x + 10, corner.y + 3},
                           {1, 0},
                           {0, 1},
                           job::box_corner::BoxCorner::lower_left};
  const plan::pick::Grab start = grab(both);
  EXPECT_EQ(start.tag, Tag::StartMark);
  // The grab's index is the corner number that the start mark was given.
  EXPECT_EQ(start.index, 2u);
}

// The badge is drawn away from the corner it marks, into the room, so the grab is tested around
// `badge_spot` and not around the corner.
TEST_F(OnPlan, ThePickedRoomsStartBadgeIsGrabbedInsideTheRoom) {
  selection.add("Living");
  const Marks found = marks();
  ASSERT_TRUE(found.start);
  EXPECT_FALSE(found.start->box);
  const plan::View badge = badge_spot(*found.start, camera.scale);
  // 24 points divided by 0.25 are 96 sixteenths. The sum of the two directions' x parts gives the
  // side to which the badge is shifted.
  EXPECT_EQ(badge.x - found.start->at.x, 96 * (found.start->x_dir.first + found.start->y_dir.first))
      << "24 points at a quarter point a sixteenth";
  const Found none;
  const HitAsk ask{plan(),      selection, none, found, Tool::Select, 0, reach_of(camera, false),
                   camera.scale};
  EXPECT_EQ(hit_test(ask, badge).tag, Tag::StartMark);
  // 64 sixteenths are 16 points and still grab the badge; 65 are 16.25 points, and the press goes
  // to the room beneath.
  EXPECT_EQ(hit_test(ask, {badge.x + 64, badge.y}).tag, Tag::StartMark) << "16 points away";
  EXPECT_EQ(hit_test(ask, {badge.x + 65, badge.y}).tag, Tag::Room) << "past 16 points";

  // Too small on the screen: no badge to grab.
  camera.scale = 0.001f;
  EXPECT_FALSE(marks().start);
  // Another tool, or the rooms hidden: none at all.
  camera.scale = 0.25f;
  tool = Tool::BoxSelect;
  EXPECT_FALSE(marks().start);
  tool = Tool::Select;
  // The scale and the tool are back to values that give a mark, so hiding the dimensions layer is
  // by itself enough to drop it.
  layers = layer::dimensions;
  EXPECT_FALSE(marks().start);
}

// Follows one move from press to undo step: no request while the button is down, a preview that
// matches the snapped distance, a single request on release, and one undo step once the editor
// applies it.
TEST_F(OnPlan, ARoomPressedAndDraggedMovesAsOneRequestAndOneStep) {
  const plan::pick::RoomRef dining = room("Dining");
  const ui::Vec at = screen(inside("Dining"));
  EXPECT_FALSE(frame(at, true).edit);
  ASSERT_TRUE(press);
  EXPECT_EQ(press->grab.tag, Tag::Room);
  std::optional<Edit> asked;
  // Offsets from the press point, not steps that add up: the pointer ends 120 points to the right.
  for (const float x : {40.0f, 80.0f, 120.0f}) {
    const Outcome o = frame({at.x + x, at.y}, true);
    EXPECT_FALSE(o.edit) << "nothing is asked while the button is down";
    ASSERT_TRUE(drag);
  }
  const auto& moving = std::get<drag::Rooms>(drag->kind);
  EXPECT_EQ(moving.groups, std::vector<std::size_t>{dining.first});
  const std::optional<plan::Plan> shown = preview_plan(scene(), *drag);
  ASSERT_TRUE(shown);
  // Copied because `moving` refers into `drag`, which the release below empties. The request is
  // compared with these numbers afterwards.
  const std::int64_t dx = moving.snap.dx, dy = moving.snap.dy;
  EXPECT_GT(dx, 400);  // 120 points, 480 sixteenths, less what the snap takes
  EXPECT_EQ(shown->groups[dining.first].rooms[dining.second].outline[0].x,
            shape(dining).outline[0].x + dx);

  const Outcome let_go = frame({at.x + 120, at.y}, false);
  EXPECT_FALSE(press);
  EXPECT_FALSE(drag);
  ASSERT_TRUE(let_go.finished) << "its preview shows until the move is applied";
  ASSERT_TRUE(let_go.edit);
  const auto* move = std::get_if<edit::MoveGroups>(&*let_go.edit);
  ASSERT_TRUE(move);
  EXPECT_EQ(*move, (edit::MoveGroups{dx, dy, {dining.first}}));
  // Dining wasn't picked before; dragging it has made it the picked room.
  EXPECT_EQ(selection.ids(), std::vector<std::string>{"Dining"});

  const std::size_t steps = editor.undo_steps.size();
  // Taken by value before the move, since the editor changes the very room this corner is read
  // from.
  const plan::View before = shape(dining).outline[0];
  // The fixture applies no requests, so the test hands the request's own numbers to the editor.
  // They must be accepted as they stand and shift the room by exactly dx and dy.
  EXPECT_FALSE(editor.move_groups(move->groups, move->dx, move->dy));
  EXPECT_EQ(editor.undo_steps.size(), steps + 1);
  EXPECT_EQ(shape(room("Dining")).outline[0], (plan::View{before.x + dx, before.y + dy}));
}

// The threshold is five points after rounding, in a straight line: 3 across and 4 down makes
// exactly 5. Once passed it stays passed, so a pointer that comes back to its start is still
// dragging.
TEST_F(OnPlan, APressBecomesADragOnceFivePointsAwayOnWholePoints) {
  struct Case {
    const char* what;
    std::vector<ui::Vec> moves;
    bool dragged;
  };
  const Case cases[] = {
      {"four points", {{4, 0}}, false},
      {"4.4 rounds to 4", {{4.4f, 0}}, false},
      {"4.6 rounds to 5", {{4.6f, 0}}, true},
      {"3 across and 4 down", {{3, 4}}, true},
      {"out five and back", {{5, 0}, {0, 0}}, true},
  };
  // Bare floor, well away from the rooms.
  const ui::Vec at = screen({-40000, -40000});
  for (const Case& c : cases) {
    // Picked again for each case, so that there is something for the release to clear.
    selection.add("Den");
    frame(at, true);
    for (const ui::Vec m : c.moves) frame({at.x + m.x, at.y + m.y}, true);
    EXPECT_EQ(drag.has_value(), c.dragged) << c.what;
    if (drag) {
      EXPECT_TRUE(std::holds_alternative<drag::BoxSelect>(drag->kind)) << c.what;
    }
    // Let go at the press point, so a press that became a drag ends as a box with no size and one
    // that didn't ends as a click. Both must leave nothing picked.
    frame(at, false);
    EXPECT_FALSE(press);
    EXPECT_FALSE(drag);
    EXPECT_TRUE(selection.ids().empty()) << c.what << ": a click or an empty box clears";
  }
}

TEST_F(OnPlan, APressOnBareFloorDropsEveryPickAndOnADoorKeepsTheDoor) {
  const plan::pick::RoomRef dining = room("Dining");
  // Fills the four picks at once, and is called again for the second half because the first press
  // empties them. The door is the one pressed later, which is what lets its pick survive.
  const auto pick_all = [&] {
    door = DoorPick::of(plan().groups, dining.first, dining.second, 0);
    window = plan::windows::WindowRef{"Den", 0, {}, true};
    piece = plan::furniture::FurnitureRef{"Den", 0, true};
    leftover = plan::leftover::Leftover{};
  };
  pick_all();
  frame(screen({-40000, -40000}), true);
  frame(screen({-40000, -40000}), false);
  EXPECT_FALSE(door);
  EXPECT_FALSE(window);
  EXPECT_FALSE(piece);
  EXPECT_FALSE(leftover);

  pick_all();
  const ui::Vec on_door = screen(*shape(dining).openings[0].middle);
  // The press alone already drops the window and the piece; the door's pick stays through it and
  // through the click that follows.
  frame(on_door, true);
  EXPECT_TRUE(door);
  EXPECT_FALSE(window);
  EXPECT_FALSE(piece);
  frame(on_door, false);
  EXPECT_TRUE(door) << "a click on the door picks it";
}

// Only a box that has both a width and a height is asked for here, and the tool changes with it:
// after the flat one the Box tool is still on, so the second drag can start without setting it
// again.
TEST_F(OnPlan, ABoxWithNoWidthAsksNothingAndKeepsTheBoxTool) {
  tool = Tool::Box;
  input.alt = true;  // whole inches, no snapping
  const ui::Vec at = screen({-40000, -40000});
  frame(at, true);
  // Straight down, so the box is 160 sixteenths high and has no width.
  frame({at.x, at.y + 40}, true);
  ASSERT_TRUE(drag);
  EXPECT_FALSE(frame({at.x, at.y + 40}, false).edit);
  EXPECT_EQ(tool, Tool::Box);

  frame(at, true);
  frame({at.x + 40, at.y + 20}, true);
  const Outcome o = frame({at.x + 40, at.y + 20}, false);
  ASSERT_TRUE(o.edit);
  // 40 by 20 points are 160 by 80 sixteenths. The request also carries the screen point where the
  // pointer was let go.
  EXPECT_EQ(std::get<edit::DrawBox>(*o.edit),
            (edit::DrawBox{{at.x + 40, at.y + 20}, -40000, -40000, -40000 + 160, -40000 + 80}));
  EXPECT_EQ(tool, Tool::Select) << "back to Select";
}

// The refusal comes as a sentence in the frame where the press becomes a drag. The drag then stays
// as `NotAllowed` until the release, which asks for nothing, so the sentence isn't said a second
// time.
TEST_F(OnPlan, ALockedRoomSaysHowToUnlockItAndDoesNotMove) {
  editor.set_locked_all({"Dining"}, true);
  const ui::Vec at = screen(inside("Dining"));
  frame(at, true);
  const Outcome o = frame({at.x + 30, at.y}, true);
  ASSERT_TRUE(drag);
  EXPECT_TRUE(std::holds_alternative<drag::NotAllowed>(drag->kind));
  ASSERT_TRUE(o.edit);
  EXPECT_EQ(std::get<edit::Say>(*o.edit).sentence,
            "Dining is locked: click it, then press L to unlock it.");
  EXPECT_FALSE(frame({at.x + 30, at.y}, false).edit);
}

// The words leave out the pressed room and name the others picked with it. With Dining alone there
// is nobody to name, so they are empty.
TEST_F(OnPlan, WhileAPressOnAPickedRoomWaitsTheHintNamesTheRoomsMovingWithIt) {
  struct Case {
    std::vector<std::string> picked;
    const char* words;
  };
  const Case cases[] = {
      {{"Dining"}, ""},
      {{"Living", "Dining"}, "Moves with Living: it's picked too."},
      {{"Living", "Den", "Dining"}, "Moves with Living and Den: they're picked too."},
  };
  for (const Case& c : cases) {
    // Replaces the whole selection, since the click that ends the case before may have changed
    // what is picked.
    selection.set(c.picked);
    const ui::Vec at = screen(inside("Dining"));
    frame(at, true);
    EXPECT_EQ(hover_of(scene(), held(), marks()).status, c.words);
    // Two points are short of the five that start a drag, so the press is still waiting and its
    // words must hold.
    frame({at.x + 2, at.y}, true);
    EXPECT_EQ(hover_of(scene(), held(), marks()).status, c.words) << "still a press";
    frame(at, false);
    EXPECT_EQ(hover_of(scene(), held(), marks()).status, "");
  }
}

// Hovers without any button: the pointer is written straight into the input and `interact` isn't
// run.
TEST_F(OnPlan, TheHoverShowsTheShapeAndTipOfWhatIsUnderThePointer) {
  const ui::Vec on_door = screen(*shape(room("Dining")).openings[0].middle);
  input.pointer = on_door;
  Hover h = hover_of(scene(), held(), marks());
  EXPECT_EQ(h.grab.tag, Tag::Opening);
  // Which of the two shapes it is depends on the way the door's wall runs, so either will do.
  EXPECT_TRUE(h.cursor == ui::Cursor::ResizeHorizontal || h.cursor == ui::Cursor::ResizeVertical);
  EXPECT_EQ(h.tip, "Drag the door along its wall, or click it to pick it. Alt drags free.");

  // Space outranks the grab under the pointer: the door is still there, but the cursor turns to
  // the panning hand and the tip goes.
  input.space_pan = true;
  h = hover_of(scene(), held(), marks());
  EXPECT_EQ(h.cursor, ui::Cursor::Grab);
  EXPECT_FALSE(h.tip) << "no grab tip while Space pans";
  input.space_pan = false;

  tool = Tool::Door;
  input.pointer = screen(inside("Den"));
  h = hover_of(scene(), held(), marks());
  EXPECT_EQ(h.cursor, ui::Cursor::Crosshair);
  EXPECT_EQ(h.tip, "Click a wall to put a doorway there. Esc: back to Select.");
  // The room under the pointer is reported with the Door tool as well, not just in Select.
  EXPECT_TRUE(h.room);
}

// Pressed and let go on the same point, so it ends as a click. The request carries the corner's
// index in the outline together with the room's name.
TEST_F(OnPlan, AClickOnThePickedRoomsCornerCountsItsNumbersFromThere) {
  selection.add("Living");
  const plan::View corner = shape(room("Living")).outline[2];
  frame(screen(corner), true);
  const Outcome o = frame(screen(corner), false);
  ASSERT_TRUE(o.edit);
  EXPECT_EQ(std::get<edit::StartCorner>(*o.edit), (edit::StartCorner{2, "Living"}));
}

// Drags a left-right wall of the edited room both across and down and expects just the downward
// part to count, from the drag through to the request.
TEST_F(OnPlan, ASideDraggedWhileTheShapeIsEditedAsksForTheWallMove) {
  selection.add("Den");
  // The typed "12" is there to be thrown away: the drag makes its own wall the typed one and
  // empties the field.
  editing = Editing{"Den", std::nullopt, "12", false};
  const auto& outline = shape(room("Den")).outline;
  // Finds the first side whose two ends share a y, with the last side wrapping round to corner 0.
  // If there is none, `wall` ends up equal to the outline's size and the assertion below stops the
  // test.
  std::size_t wall = 0;
  while (wall < outline.size() && outline[wall].y != outline[(wall + 1) % outline.size()].y) ++wall;
  ASSERT_LT(wall, outline.size()) << "a left-right wall";
  const plan::View a = outline[wall], b = outline[(wall + 1) % outline.size()];
  input.alt = true;  // whole inches, no snapping and no lining up
  // The middle of the wall, so that the press takes the side and not one of the corners at its
  // ends.
  const ui::Vec at = screen({(a.x + b.x) / 2, a.y});
  frame(at, true);
  ASSERT_EQ(press->grab.tag, Tag::Side);
  frame({at.x + 3, at.y + 10}, true);
  ASSERT_TRUE(drag);
  const auto& moving = std::get<drag::WallMove>(drag->kind);
  EXPECT_EQ(editing->wall, wall) << "the dragged wall is the typed one";
  EXPECT_EQ(editing->typed, "");
  EXPECT_EQ(moving.dx, 0) << "a left-right wall moves up and down only";
  // Copied before the release, which ends the drag that `moving` refers into.
  const std::int64_t dy = moving.dy;
  // 10 points are 40 sixteenths, or 2.5 inches. The wall's position is what lands on a whole inch,
  // counted from the plan's origin, so the distance can differ from 40 by up to half an inch, 8
  // sixteenths.
  EXPECT_LE(std::abs(dy - 40), 8) << "10 points, 40 sixteenths, to the whole inch";
  EXPECT_EQ((a.y + dy - plan().origin.y) % 16, 0) << "on whole inches of the plan's frame";
  EXPECT_TRUE(preview_plan(scene(), *drag));
  EXPECT_EQ(drag_cursor(plan(), *drag), ui::Cursor::ResizeVertical);
  const Outcome o = frame({at.x + 3, at.y + 10}, false);
  ASSERT_TRUE(o.edit);
  EXPECT_EQ(std::get<edit::DragWall>(*o.edit), (edit::DragWall{wall, 0, dy, "Den"}));
}

// Each case drags from bare floor, where nothing can be grabbed, so the tool, layers and keys
// alone choose the drag. Shift gives a box select with Door, but with the rooms hidden in Select
// it stays a pan.
TEST_F(OnPlan, WhatADragStartsFollowsTheToolTheLayersAndTheKeys) {
  struct Case {
    const char* what;
    Tool tool;
    std::uint16_t layers;
    bool shift;
    bool space;
    std::size_t kind;  // the drag's kind, by its place in `Drag::Kind`
    bool add;          // for a box select
  };
  // Positions in the `Drag::Kind` variant. Reordering or inserting kinds there means changing
  // these numbers too.
  constexpr std::size_t pan = 0, box_select = 2, tape = 3, new_box = 11;
  const Case cases[] = {
      {"Select", Tool::Select, 0, false, false, box_select, false},
      {"Select with Shift", Tool::Select, 0, true, false, box_select, true},
      {"Select, rooms hidden", Tool::Select, layer::rooms, true, false, pan, false},
      {"Box select", Tool::BoxSelect, 0, false, false, box_select, true},
      {"Door", Tool::Door, 0, false, false, pan, false},
      {"Door with Shift", Tool::Door, 0, true, false, box_select, true},
      {"Measure", Tool::Measure, 0, false, false, tape, false},
      {"Box", Tool::Box, 0, false, false, new_box, false},
      {"Space in Select", Tool::Select, 0, false, true, pan, false},
  };
  const ui::Vec at = screen({-40000, -40000});
  for (const Case& c : cases) {
    // Set for every case, also because the release of a Box drag can turn the tool back to Select.
    tool = c.tool;
    layers = c.layers;
    input.shift = c.shift;
    input.space_pan = c.space;
    // Kept so that the view can be put back after the case: a pan shifts the camera, while `at` is
    // worked out once for the starting view.
    const ui::Vec was = camera.offset;
    frame(at, true);
    // 6 across and 8 down are 10 points of travel, well over the five a drag needs.
    frame({at.x + 6, at.y + 8}, true);
    ASSERT_TRUE(drag) << c.what;
    EXPECT_EQ(drag->kind.index(), c.kind) << c.what;
    if (const auto* box = std::get_if<drag::BoxSelect>(&drag->kind)) {
      EXPECT_EQ(box->add, c.add) << c.what;
    }
    if (c.space) {
      EXPECT_EQ(camera.offset, (ui::Vec{was.x + 6, was.y + 8})) << "the view follows at once";
      EXPECT_TRUE(camera.moved);
    }
    frame({at.x + 6, at.y + 8}, false);
    EXPECT_FALSE(drag) << c.what;
    camera.offset = was;
  }
}

// 1.75 points are 7 sixteenths, which round to no inch at all and so to no request. 2 points are
// 8, exactly half an inch, and go to 16, or to -16 on the other side. 12 points are 48, already
// three inches.
TEST_F(OnPlan, ASeamDragAsksForWholeInchesOnly) {
  struct Case {
    float points;  // across, at a quarter point a sixteenth
    std::optional<std::int64_t> asked;
  };
  const Case cases[] = {{1.75f, std::nullopt}, {2.0f, 16}, {-2.0f, -16}, {12.0f, 48}};
  const ui::Vec at{100, 100};
  for (const Case& c : cases) {
    const plan::View from = plan_from_screen(camera, {0, 0}, at);
    // The press and the drag are written in by hand, since the scene has no layout in which a seam
    // could be pressed.
    press = Press{SeamPress{SeamKind::Butt, 2, 3, 4}, {}, at, from, false, false, true};
    drag = Drag{drag::Seam{SeamPress{SeamKind::Butt, 2, 3, 4}, from, 0, true}};
    // Without this the next frame would count as a new press instead of carrying on the drag set
    // up above.
    down = true;
    // The 30 points down must not matter, as this seam moves across only.
    frame({at.x + c.points, at.y + 30}, true);
    const Outcome o = frame({at.x + c.points, at.y + 30}, false);
    if (!c.asked) {
      EXPECT_FALSE(o.edit) << c.points;
    } else {
      ASSERT_TRUE(o.edit) << c.points;
      EXPECT_EQ(std::get<edit::SeamDrag>(*o.edit),
                (edit::SeamDrag{*c.asked, SeamKind::Butt, 2, 3, 4}));
    }
  }
}

// Two limits, each tested by dragging far past it: a slid window stops with its end at the wall's
// end, and a window pulled in by one end keeps a least width.
TEST_F(OnPlan, AWindowSlidesNoFurtherThanItsWallAndAnEndStopsSixInchesShort) {
  const plan::pick::RoomRef dining = room("Dining");
  const auto& wall = shape(dining).outline;
  ASSERT_TRUE(editor.add_window("Dining", 0, (wall[1].x - wall[0].x) / 2));
  // The room is looked up again after `add_window` has changed the plan, and the shape is copied,
  // so it stays good for the rest of the test.
  const plan::windows::WindowShape w = shape(room("Dining")).windows.at(0);
  const ui::Vec mid =
      screen({(w.ends.first.x + w.ends.second.x) / 2, (w.ends.first.y + w.ends.second.y) / 2});
  // 4000 sixteenths, 250 inches, beyond the wall's end, so the window must hit its limit.
  const ui::Vec far = screen({w.wall.second.x + 4000, w.wall.second.y + 4000 * 0});
  frame(mid, true);
  ASSERT_EQ(press->grab.tag, Tag::Window);
  frame({mid.x + (far.x - mid.x) / 2, mid.y + (far.y - mid.y) / 2}, true);
  frame(far, true);
  EXPECT_EQ(drag_cursor(plan(), *drag), ui::Cursor::ResizeHorizontal);
  EXPECT_TRUE(window) << "the slid window is picked";
  const Outcome slid = frame(far, false);
  ASSERT_TRUE(slid.edit);
  // The farthest start that keeps the window on the wall is the wall's length less the window's
  // width: a wall of 1920 and a window of 480 would give 1440.
  EXPECT_EQ(std::get<edit::SlideWindow>(*slid.edit),
            (edit::SlideWindow{0, w.wall_len.v - w.width.v, dining.first, dining.second}));

  // Its far end dragged back past its start leaves it six inches wide.
  const ui::Vec end = screen(w.ends.second);
  frame(end, true);
  ASSERT_EQ(press->grab.tag, Tag::WindowEnd);
  // `second` tells the ends apart; 1 is the far one, which leaves the near end fixed in the
  // request below.
  EXPECT_EQ(press->grab.second, 1);
  frame(screen({w.wall.first.x - 4000, w.wall.first.y}), true);
  const Outcome narrowed = frame(screen({w.wall.first.x - 4000, w.wall.first.y}), false);
  ASSERT_TRUE(narrowed.edit);
  // The start stays at `w.from` and the width becomes 96 sixteenths, six inches, though the
  // pointer is far on the other side of that start.
  EXPECT_EQ(std::get<edit::DragOpeningEnd>(*narrowed.edit),
            (edit::DragOpeningEnd{edit::OpeningKind::Window, dining.first, dining.second, 0,
                                  w.from.v, 96}));
}

// The same drag runs twice, first without Alt and then with it. The first request isn't applied,
// so both start from the same sofa.
TEST_F(OnPlan, APieceLandsOnWholeInchesUnlessAltFreesIt) {
  const plan::pick::RoomRef den = room("Den");
  // The sizes are in sixteenths: 1344 are 7 feet and 576 are 3 feet.
  ASSERT_TRUE(editor.add_furniture(den.first, den.second, {800, -3900}, "Sofa", units::Length{1344},
                                   units::Length{576}));
  const plan::furniture::FurnitureShape sofa = shape(room("Den")).furniture.at(0);
  const plan::View middle{(sofa.min.x + sofa.max.x) / 2, (sofa.min.y + sofa.max.y) / 2};
  for (const bool alt : {false, true}) {
    input.alt = alt;
    // Picked in each round so that the drag has a room to drop; afterwards the piece is picked and
    // no room is.
    selection.add("Den");
    const ui::Vec at = screen(middle);
    frame(at, true);
    ASSERT_EQ(press->grab.tag, Tag::Furniture);
    frame({at.x + 10.25f, at.y + 5.5f}, true);  // 41 and 22 sixteenths
    EXPECT_TRUE(selection.ids().empty());
    EXPECT_TRUE(piece);
    const Outcome o = frame({at.x + 10.25f, at.y + 5.5f}, false);
    ASSERT_TRUE(o.edit);
    const auto moved = std::get<edit::MoveFurniture>(*o.edit);
    if (alt) {
      // With Alt the 41 and 22 sixteenths arrive unrounded.
      EXPECT_EQ(moved.x0, sofa.min.x + 41);
      EXPECT_EQ(moved.y0, sofa.min.y + 22);
    } else {
      // Without Alt the piece's corner lies on whole inches counted from the plan's origin, which
      // puts it at most half an inch, 8 sixteenths, from where the pointer asked for it.
      EXPECT_EQ((moved.x0 - plan().origin.x) % 16, 0);
      EXPECT_EQ((moved.y0 - plan().origin.y) % 16, 0);
      EXPECT_LE(std::abs(moved.x0 - (sofa.min.x + 41)), 8);
      EXPECT_LE(std::abs(moved.y0 - (sofa.min.y + 22)), 8);
    }
  }
}

// Three places to let go give three results: a new start, a sentence, or nothing when the mark
// returns to the corner it came from.
TEST_F(OnPlan, AStartMarkLetGoOnACornerMovesTheStartAndElsewhereSaysWhy) {
  selection.add("Living");
  const Marks found = marks();
  ASSERT_TRUE(found.start);
  const std::size_t own = found.start->corner;
  const auto& outline = shape(room("Living")).outline;
  // Two corners on from the mark's own, wrapping round: from corner 3 of 4 this gives 5 % 4,
  // corner 1.
  const std::size_t other = (own + 2) % outline.size();
  struct Case {
    const char* what;
    ui::Vec to;
    std::optional<Edit> asked;
  };
  // The first target is 80 sixteenths, 20 points, beside the corner, and still counts as that
  // corner.
  const Case cases[] = {
      {"another corner", screen({outline[other].x + 80, outline[other].y}),
       edit::StartCorner{other, "Living"}},
      {"bare floor", screen({-40000, -40000}), edit::Say{std::string(start_stays_words)}},
      {"its own corner", screen(outline[own]), std::nullopt},
  };
  for (const Case& c : cases) {
    // `found` stays good through the loop because the requests aren't applied, so the badge
    // doesn't move between cases.
    const ui::Vec at = screen(badge_spot(*found.start, camera.scale));
    frame(at, true);
    ASSERT_EQ(press->grab.tag, Tag::StartMark) << c.what;
    frame(c.to, true);
    EXPECT_EQ(drag_cursor(plan(), *drag), ui::Cursor::Grabbing);
    EXPECT_EQ(frame(c.to, false).edit, c.asked) << c.what;
  }
}

// Three ways to draw one line have to end in the same request; the slide's result is kept in `one`
// and the other two are compared with it.
TEST_F(OnPlan, TheSplitLineIsDrawnInOneSlideOrTwoClicksOrFinishedByEnter) {
  selection.add("Living");
  tool = Tool::Split;
  const auto& o = shape(room("Living")).outline;
  // `a` and `b` are the middles of sides 0 and 2, so the line runs from one side of the room to
  // another.
  const ui::Vec a = screen({(o[0].x + o[1].x) / 2, (o[0].y + o[1].y) / 2});
  const ui::Vec b = screen({(o[2].x + o[3].x) / 2, (o[2].y + o[3].y) / 2});

  frame(a, true);
  frame({a.x + 20, a.y}, true);
  frame(b, true);
  EXPECT_FALSE(drag) << "the line is no drag";
  const Outcome slide = frame(b, false);
  ASSERT_TRUE(slide.edit);
  const auto one = std::get<edit::Split>(*slide.edit);
  EXPECT_EQ(one.room, "Living");

  // Drops the line left by the slide, so that the first click below has to set a start of its own.
  split.reset();
  frame(a, true);
  // The first click sets the line's start and asks for nothing; the second one asks for the split.
  EXPECT_FALSE(frame(a, false).edit);
  ASSERT_TRUE(split);
  ASSERT_TRUE(split->start);
  EXPECT_EQ(*split->start, (plan::View{one.x0, one.y0}));
  frame(b, true);
  const Outcome second = frame(b, false);
  ASSERT_TRUE(second.edit);
  EXPECT_EQ(std::get<edit::Split>(*second.edit), one);

  // Enter finishes it only while the plan has the keyboard.
  Held h = held();
  input.pointer = b;
  // The start from the two clicks is still held, as the split was asked for but not applied. That
  // is why the pointer alone is enough to give the line its end, and Enter can finish it.
  const auto end = split_snap(scene(), h);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->at, (plan::View{one.x1, one.y1})) << "the line's end under the pointer";
  // The last frame let the button go, so this copy of the input holds no press and Enter is the
  // one thing left for `interact` to act on.
  Scene keys = scene();
  keys.enter = true;
  keys.keyboard = false;
  EXPECT_FALSE(interact(keys, h, marks()).edit);
  keys.keyboard = true;
  const Outcome entered = interact(keys, h, marks());
  ASSERT_TRUE(entered.edit);
  EXPECT_EQ(std::get<edit::Split>(*entered.edit), one);
}

// The tip needs two things to agree: the placed box, which says where the number is, and the
// plan's own mark, which says what kind it is and whether it is hidden.
TEST_F(OnPlan, ARunningNumberUnderThePointerSaysWhatKindItIs) {
  // A room's estimated number, placed in Den, with a box 40 by 12 sixteenths each way.
  const plan::pick::RoomRef den = room("Den");
  plan::RunMark mark;
  mark.kind = plan::MarkKind::Approx;
  // Written straight into the plan without an editor call, so it becomes the group's last mark;
  // the placed entry below refers to it by that index.
  editor.plan.groups[den.first].marks.push_back(mark);
  const plan::View centre = inside("Den");
  plan::marks::Marks placed;
  placed.marks.push_back(
      {std::nullopt, {den.first, plan().groups[den.first].marks.size() - 1}, centre, {40, 12}});
  struct Case {
    const char* what;
    plan::View at;
    bool hidden;
    std::optional<std::string> tip;
  };
  // The box reaches 40 sixteenths to each side of its centre and its edge counts as inside: 40
  // across and 12 up still gives the tip, 41 across gives none.
  const Case cases[] = {
      {"on its box's corner", {centre.x + 40, centre.y - 12}, false, "An estimate (ISH)"},
      {"past its box", {centre.x + 41, centre.y}, false, std::nullopt},
      {"hidden", centre, true, std::nullopt},
  };
  for (const Case& c : cases) {
    editor.plan.groups[den.first].marks.back().hidden = c.hidden;
    EXPECT_EQ(number_tip(plan(), placed, c.at), c.tip) << c.what;
  }

  // Over the room, the hover says it; the Door tool's own words come first.
  editor.plan.groups[den.first].marks.back().hidden = false;
  input.pointer = screen(centre);
  Scene s = scene();
  s.marks = &placed;
  Held h = held();
  EXPECT_EQ(hover_of(s, h, marks()).tip, "An estimate (ISH)");
  tool = Tool::Door;
  // A new scene is needed because the first one copied the Select tool. `h` can stay, since it
  // refers to the fixture's `tool`.
  Scene door_tool = scene();
  door_tool.marks = &placed;
  EXPECT_EQ(hover_of(door_tool, h, marks()).tip,
            "Click a wall to put a doorway there. Esc: back to Select.");
}

// Den's wall has two places to settle, the neighbour's line at 2304 and the snap at 2364. The
// nearer one in reach wins, and the neighbour wins a tie.
TEST_F(OnPlan, AWallDraggedNearItsNeighboursLineLinesUpWithItEvenWhenASnapIsAsNear) {
  // Den's notch: wall 3 runs up and down at x = 1728; the corner before it (2) stands at x = 2304,
  // so the wall dragged there closes the notch. The coat closet in the notch, moved 60 sixteenths
  // right, puts a snap target at x = 2364. The snap reaches 48 sixteenths (8 points at a quarter
  // point a sixteenth, at least 48).
  ASSERT_FALSE(editor.move_groups({room("Coat closet").first}, 60, 0));
  selection.add("Den");
  editing = Editing{"Den", std::nullopt, "", false};
  const std::vector<plan::View> o = shape(room("Den")).outline;
  // The numbers in the cases come from the sample's own geometry and the current scale. These
  // checks stop the test if either changes, before the cases fail for a reason that is hard to
  // see.
  ASSERT_EQ(o.size(), 6u);
  ASSERT_EQ(o[3].x, 1728);
  ASSERT_EQ(o[2].x, 2304);
  ASSERT_EQ(reach_of(camera, false).snap, 48);
  const ui::Vec at = screen({o[3].x, (o[3].y + o[4].y) / 2});
  struct Case {
    const char* what;
    bool alt;
    std::int64_t to;  // the x the pointer asks for
    std::int64_t x;   // the x the wall takes
    bool snapped;     // with a snap kind and its guide
  };
  // Distances to 2304 and 2364: from 2314 they are 10 and 50, the second past the reach of 48;
  // from 2334 both are 30; from 2340 they are 36 and 24; from 2390 they are 86 and 26. With Alt,
  // 2340 goes to the whole inch at 2336, which is 146 times 16.
  const Case cases[] = {
      {"the neighbour alone in reach", false, 2314, 2304, false},
      {"the neighbour and the snap as near", false, 2334, 2304, false},
      {"the snap nearer", false, 2340, 2364, true},
      {"the neighbour out of reach", false, 2390, 2364, true},
      {"Alt: whole inches, no lining up", true, 2340, 2336, false},
  };
  for (const Case& c : cases) {
    input.alt = c.alt;
    frame(at, true);
    ASSERT_EQ(press->grab.tag, Tag::Side) << c.what;
    // Turns the wanted x into a pointer position by the quarter scale: for 2340 the wall has to
    // travel 612 sixteenths, which are 153 points.
    const ui::Vec to{at.x + static_cast<float>(c.to - o[3].x) / 4, at.y};
    frame(to, true);
    ASSERT_TRUE(drag);
    const auto& moving = std::get<drag::WallMove>(drag->kind);
    EXPECT_TRUE(moving.settle) << "a drawn room";
    EXPECT_EQ(moving.dx, c.x - o[3].x) << c.what;
    EXPECT_EQ(moving.dy, 0) << c.what;
    // Lining up with the neighbour isn't a snap: the wall takes its x, but no kind is set and no
    // guide is drawn.
    EXPECT_EQ(moving.kind.has_value(), c.snapped) << c.what;
    EXPECT_EQ(moving.guides.empty(), !c.snapped) << c.what;
    EXPECT_EQ(drag_cursor(plan(), *drag), ui::Cursor::ResizeHorizontal);
    // The release asks for the move but nothing applies it, so Den has its notch again for the
    // next case.
    frame(to, false);
  }
}

// Checks that the spot in the running drag, in the preview and in the final request is one and the
// same.
TEST_F(OnPlan, ADoorSlidAlongItsWallIsPickedAndAskedForAtItsNewSpot) {
  const plan::pick::RoomRef dining = room("Dining");
  // A copy of the opening. Its name hides the fixture's picked door in this test, so the pick is
  // checked through `door_pick_is`.
  const plan::OpeningShape door = shape(dining).openings[0];
  const std::int64_t start = *plan::door_from_corner(door);
  selection.add("Living");
  const ui::Vec at = screen(*door.middle);
  const ui::Vec a = screen(door.wall_start), b = screen(door.wall_end);
  const float length = std::hypot(b.x - a.x, b.y - a.y);
  // 12 points (48 sixteenths, 3 inches) toward the wall's start.
  const ui::Vec to{at.x - 12 * (b.x - a.x) / length, at.y - 12 * (b.y - a.y) / length};
  frame(at, true);
  frame(to, true);
  ASSERT_TRUE(drag);
  const auto& sliding = std::get<drag::DoorSlide>(drag->kind);
  ASSERT_TRUE(sliding.last);
  // Kept by value for the request check, as the release ends the drag.
  const std::int64_t spot = sliding.last->offset;
  EXPECT_NE(spot, start);
  EXPECT_TRUE(selection.ids().empty());
  ASSERT_TRUE(door_pick_is(dining, 0));
  const std::optional<plan::Plan> shown = preview_plan(scene(), *drag);
  ASSERT_TRUE(shown);
  EXPECT_EQ(plan::door_from_corner(shown->groups[dining.first].rooms[dining.second].openings[0]),
            spot);
  const Outcome o = frame(to, false);
  ASSERT_TRUE(o.edit);
  EXPECT_EQ(std::get<edit::PlaceDoor>(*o.edit),
            (edit::PlaceDoor{0, spot, dining.first, dining.second}));
}

// The request holds the room's whole outline with one corner changed, so the corners that weren't
// dragged must come back exactly as they were.
TEST_F(OnPlan, ACornerDraggedWithAltAsksForTheOutlineWithItOnWholeInches) {
  selection.add("Den");
  editing = Editing{"Den", std::nullopt, "", false};
  input.alt = true;
  const std::vector<plan::View> o = shape(room("Den")).outline;
  const ui::Vec at = screen(o[0]);
  frame(at, true);
  ASSERT_EQ(press->grab.tag, Tag::Corner);
  frame({at.x - 10, at.y - 5}, true);  // 40 and 20 sixteenths: 48 and 16 on whole inches
  ASSERT_TRUE(drag);
  EXPECT_EQ(drag_cursor(plan(), *drag), ui::Cursor::Crosshair);
  EXPECT_TRUE(preview_plan(scene(), *drag));
  std::vector<plan::View> want = o;
  // 40 sixteenths are 2.5 inches and end up as 3, which is 48; 20 are 1.25 inches and end up as 1,
  // which is 16.
  want[0] = {o[0].x - 48, o[0].y - 16};
  const Outcome let_go = frame({at.x - 10, at.y - 5}, false);
  ASSERT_TRUE(let_go.edit);
  EXPECT_EQ(std::get<edit::SetCorners>(*let_go.edit), (edit::SetCorners{"Den", want}));
}

// Calls `moving_status` on a drag filled in by hand. Its sentences come in a fixed order: the
// rooms the move lands, the rooms moving with the pressed one, then the snap.
TEST_F(OnPlan, TheMovingWordsNameTheRoomsTheMoveLandsTheRoomsMovingWithItAndTheSnap) {
  const plan::pick::RoomRef living = room("Living"), dining = room("Dining"), den = room("Den"),
                            coat = room("Coat closet");
  struct Case {
    const char* what;
    std::vector<plan::pick::RoomRef> landed;
    std::vector<std::size_t> groups;
    std::uint8_t kind;
    std::string words;
  };
  // Dining is the pressed room, so it is left out of "Moves with" although its group is in the
  // list. In the rows with kind 255 nothing is said about a snap, even though the snap's name is
  // filled in.
  const Case cases[] = {
      {"nothing to say", {}, {dining.first}, 255, ""},
      {"one room landed",
       {coat},
       {dining.first},
       255,
       "Let go here and Coat closet moves beside the plan: this lands on a start point not placed "
       "yet."},
      {"two landed, two moving with it, lined up",
       {den, coat},
       {living.first, dining.first, den.first},
       7,
       "Let go here and Den and Coat closet move beside the plan: this lands on a start point not "
       "placed yet. Moves with Living and Den: they're picked too. Lined up with Living"},
  };
  for (const Case& c : cases) {
    drag::Rooms moving;
    moving.groups = c.groups;
    moving.snap.kind = c.kind;
    moving.snap.name = "Living";
    moving.seen = drag::Rooms::Seen{16, 0, c.landed};
    EXPECT_EQ(moving_status(plan(), c.groups, dining, &moving), c.words) << c.what;
  }
}

TEST_F(OnPlan, TheMovingWordsFollowTheSnapWithItsHints) {
  const plan::pick::RoomRef dining = room("Dining");
  struct Case {
    const char* what;
    std::uint8_t kind;
    std::optional<std::string> shared_name;
    std::optional<std::string> gap_name;
    bool shared_on_release;
    std::string words;
  };
  // The snap's main words end in a full stop when a hint follows and have none when they stand
  // alone, as the last row shows.
  const Case cases[] = {
      {"wall shared", 2, {}, {}, false, "Wall shared with Living. Hold Ctrl: no wall."},
      {"floor to floor, a wall on offer",
       8,
       {},
       {},
       true,
       "No wall: floor to floor with Living. Let go of Ctrl: wall shared."},
      {"lined up across a gap", 7, {}, "Den", false, "Lined up with Living. 1'0 gap to Den."},
      {"floor to floor, a room to join across a gap", 8, "Living", "Den", false,
       "No wall: floor to floor with Living. Wall shared with Living. 1'0 gap to Den."},
      {"lined up, nothing more", 7, {}, {}, false, "Lined up with Living"},
  };
  for (const Case& c : cases) {
    drag::Rooms moving;
    moving.groups = {dining.first};
    moving.snap.kind = c.kind;
    moving.snap.name = "Living";
    moving.snap.shared_name = c.shared_name;
    moving.snap.gap_name = c.gap_name;
    // 192 sixteenths are 12 inches, written 1'0. The gap is set in every row but is spoken of only
    // where `gap_name` is set too.
    moving.snap.gap = 192;
    moving.snap.shared_on_release = c.shared_on_release;
    moving.seen = drag::Rooms::Seen{16, 0, {}};
    EXPECT_EQ(moving_status(plan(), moving.groups, dining, &moving), c.words) << c.what;
  }
}

// Builds the drags directly, as the pointer's shape follows from the kind of drag and, for a seam
// or a wall, from the way it lies.
TEST_F(OnPlan, EachDragShowsItsOwnPointer) {
  // A wall drag on a three-cornered outline whose side 0 runs from `a` to `b`; the third corner
  // just closes the shape.
  const auto wall = [](plan::View a, plan::View b) {
    drag::WallMove d;
    d.start = {a, b, {0, 50}};
    d.wall = 0;
    return Drag{d};
  };
  using C = ui::Cursor;
  struct Case {
    const char* what;
    Drag drag;
    C shape;
  };
  // A wall's pointer shows the way it travels, across its own line. With y growing downward, {10,
  // 0} to {0, 10} falls from upper right to lower left and gets the arrow between upper left and
  // lower right. Swapping the two ends must not change it, which the next row checks.
  const Case cases[] = {
      {"pan", Drag{drag::Pan{}}, C::Grabbing},
      {"start mark", Drag{drag::StartMove{}}, C::Grabbing},
      {"seam across", Drag{drag::Seam{{}, {}, 0, true}}, C::ResizeHorizontal},
      {"seam down", Drag{drag::Seam{{}, {}, 0, false}}, C::ResizeVertical},
      {"box select", Drag{drag::BoxSelect{}}, C::Crosshair},
      {"tape", Drag{drag::Tape{}}, C::Crosshair},
      {"new box", Drag{drag::NewBox{}}, C::Crosshair},
      {"corner", Drag{drag::CornerMove{}}, C::Crosshair},
      {"rooms", Drag{drag::Rooms{}}, C::Move},
      {"piece", Drag{drag::PieceMove{}}, C::Move},
      {"not allowed", Drag{drag::NotAllowed{}}, C::NotAllowed},
      {"up-down wall", wall({0, 0}, {0, 10}), C::ResizeHorizontal},
      {"left-right wall", wall({0, 0}, {10, 0}), C::ResizeVertical},
      {"upper right to lower left", wall({10, 0}, {0, 10}), C::ResizeNwSe},
      {"lower left to upper right", wall({0, 10}, {10, 0}), C::ResizeNwSe},
      {"upper left to lower right", wall({0, 0}, {10, 10}), C::ResizeNeSw},
  };
  for (const Case& c : cases) EXPECT_EQ(drag_cursor(plan(), c.drag), c.shape) << c.what;
}

}  // namespace
}  // namespace grimsell
