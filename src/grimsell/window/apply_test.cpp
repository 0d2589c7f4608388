// The canvas's requests carried out by the job window on a sample job: each is one editor
// command and at most one undo step, with the picks, the tool, the size box and the message line
// set as the request says, and a refusal said in words with the job left as it was.
#include "grimsell/canvas/press.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/edits.hpp"
#include "layout/records.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "plan/geometry.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

// Every test gets its own Viewer and its own editor on the main-floor sample, so edits in one test
// can't reach another. The undo step count is the main measure: a request that went through adds
// one, a refused one adds none.
struct Applying : ::testing::Test {
  std::unique_ptr<Viewer> v = std::make_unique<Viewer>();
  Applying() {
    v->editor =
        std::make_unique<plan::Editor>(test_samples::sample_editor("2026-10-02_main-floor"));
  }
  plan::Editor& ed() { return *v->editor; }
  std::size_t steps() { return ed().undo_steps.size(); }
  // An unknown id fails the test but doesn't stop it, as an ASSERT can't be used in a function
  // that returns a value. The default reference then lets the test run on.
  plan::pick::RoomRef room(std::string_view id) {
    const auto at = plan::pick::room_of(ed().plan, id);
    EXPECT_TRUE(at) << id;
    return at.value_or(plan::pick::RoomRef{});
  }
  // The reference looks into the editor's plan, so tests copy the corners they compare later
  // before they apply a request.
  const plan::RoomShape& shape(std::string_view id) {
    const auto at = room(id);
    return ed().plan.groups[at.first].rooms[at.second];
  }
  // The middle of wall `wall` of the room.
  plan::View on_wall(std::string_view id, std::size_t wall) {
    const auto& o = shape(id).outline;
    // Wall n runs from corner n to the next one, and the remainder closes the ring: in a room of
    // four corners, wall 3 runs from corner 3 back to corner 0.
    const plan::View a = o[wall], b = o[(wall + 1) % o.size()];
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
  }
};

TEST_F(Applying, AMoveIsOneStepAndARefusalIsSaidWithTheJobKept) {
  const auto dining = room("Dining");
  const plan::View was = shape("Dining").outline[0];
  // Old words and an open size box are put in first. Without them, the checks that both are gone
  // would pass even if apply left them alone.
  v->message = "old words";
  v->sizing = Sizing{};
  // Lengths are in sixteenths of an inch, so this is 12 inches along x and 2 inches back along y.
  // The request names a group by its index, not a room.
  v->apply(edit::MoveGroups{192, -32, {dining.first}});
  EXPECT_EQ(steps(), 1u);
  EXPECT_EQ(shape("Dining").outline[0], (plan::View{was.x + 192, was.y - 32}));
  EXPECT_FALSE(v->message) << "the editor's outcome shows instead";
  EXPECT_FALSE(v->sizing) << "a request closes the size box";

  ed().set_locked_all({"Dining"}, true);
  // The count is taken after the locking, so a step made by the lock itself can't be mistaken for
  // one made by the refused move.
  const std::size_t before = steps();
  v->apply(edit::MoveGroups{192, 0, {dining.first}});
  EXPECT_EQ(steps(), before);
  EXPECT_EQ(v->message, refusal(plan::Refused::Locked));
  // The corner is still where the first move left it, not where the room started.
  EXPECT_EQ(shape("Dining").outline[0], (plan::View{was.x + 192, was.y - 32}));
}

TEST_F(Applying, ABoxIsPickedAtOnceAndItsSizeBoxOpensWhereItWasLetGo) {
  // Den is picked beforehand to show that the new box replaces the picks and doesn't join them.
  v->selection.set(std::vector<std::string>{"Den"});
  v->message = "old words";
  // The first pair is the screen point of the release, and the rest are plan corners: 2000 by 1000
  // units, which is 125 by 62.5 inches.
  v->apply(edit::DrawBox{{310, 220}, -20000, -20000, -18000, -19000});
  ASSERT_EQ(steps(), 1u);
  ASSERT_EQ(v->selection.ids().size(), 1u);
  const std::string made = v->selection.ids()[0];
  EXPECT_TRUE(plan::pick::room_of(ed().plan, made));
  ASSERT_TRUE(v->sizing);
  EXPECT_EQ(v->sizing->pending, made);
  EXPECT_EQ(v->sizing->typed, "");
  EXPECT_EQ(v->sizing->at, (ui::Vec{310, 220}));
  // The box's own step is already counted, as the lengths are read after it is made.
  EXPECT_EQ(v->sizing->undo_len, 1u);
  EXPECT_EQ(v->sizing->redo_len, 0u);
  EXPECT_FALSE(v->message);
}

TEST_F(Applying, OpeningsGoOnTheWallNearestTheClickOrSayWhereToClick) {
  struct Case {
    Tool kind;
    const char* words;
  };
  const Case open_floor[] = {
      {Tool::Door, "Click a wall: the door goes on the wall nearest the click."},
      {Tool::Doorwall, "Click a wall: the doorwall goes on the wall nearest the click."},
      {Tool::Window, "Click a wall: the window goes on the wall nearest the click."},
  };
  // The reach of 96 units is 6 inches and the click is far outside it, so each tool gives its own
  // words and the job gets no step.
  for (const Case& c : open_floor) {
    v->apply(edit::AddOnWall{c.kind, -40000, -40000, 96});
    EXPECT_EQ(v->message, c.words);
  }
  EXPECT_EQ(steps(), 0u);

  v->selection.set(std::vector<std::string>{"Dining"});
  const std::size_t doors = shape("Dining").openings.size();
  // The middle of a wall lies on the wall itself, well within reach, and leaves the same room on
  // both sides for the opening.
  const plan::View at = on_wall("Dining", 2);
  v->apply(edit::AddOnWall{Tool::Door, at.x, at.y, 96});
  EXPECT_EQ(steps(), 1u) << v->message.value_or("");
  ASSERT_TRUE(v->door_pick);
  EXPECT_EQ(v->door_pick->room, "Dining");
  // Dining has a drawn record in the job, so this goes through the door command and not the one
  // for openings.
  EXPECT_TRUE(v->door_pick->drawn);
  EXPECT_TRUE(v->selection.ids().empty());
  EXPECT_EQ(shape("Dining").openings.size(), doors + 1);
  EXPECT_TRUE(v->door_pick->find(ed().plan)) << "the new door is the picked one";

  // Another wall is used so that the window doesn't meet the door just added to wall 2.
  const plan::View other = on_wall("Dining", 0);
  v->apply(edit::AddOnWall{Tool::Window, other.x, other.y, 96});
  EXPECT_EQ(steps(), 2u) << v->message.value_or("");
  EXPECT_FALSE(v->door_pick) << "a window drops the door pick";
  EXPECT_TRUE(v->window_pick);
}

TEST_F(Applying, ARefusedSplitKeepsTheRoomAndDropsTheLinesStart) {
  v->selection.set(std::vector<std::string>{"Dining"});
  // The start is given a value so that its loss can be seen, while the split itself and its room
  // have to stay.
  v->split = SplitLine{"Dining", plan::View{1, 1}};
  // The line runs 1000 units far from Dining and crosses none of it, so the editor has to refuse.
  v->apply(edit::Split{-40000, -40000, -39000, -40000, "Dining"});
  EXPECT_EQ(steps(), 0u);
  ASSERT_TRUE(v->message);
  ASSERT_TRUE(v->split);
  EXPECT_EQ(v->split->room, "Dining");
  EXPECT_FALSE(v->split->start);
  EXPECT_EQ(v->selection.ids(), std::vector<std::string>{"Dining"});
  EXPECT_TRUE(plan::pick::room_of(ed().plan, "Dining"));
}

TEST_F(Applying, AWallDraggedWhileTypedKeepsTheSameWallPickedThoughTheWallsAreRenumbered) {
  // Den's notch: its right wall (1) dragged 36 inches left lines up with wall 3, and wall 2 goes.
  const std::vector<plan::View> before = shape("Den").outline;
  // These two checks pin down what the cases rest on: six corners, and walls 1 and 3 exactly 576
  // units apart, which is the 36 inches of the drag. If the sample changes, the test stops here
  // and not at a puzzling wall number.
  ASSERT_EQ(before.size(), 6u);
  ASSERT_EQ(before[1].x - before[3].x, 576);
  struct Case {
    std::size_t typed;  // the wall being typed
    bool up_down;       // what it is after the drag: an up-down wall at x, else left-right at y
    std::int64_t at;
  };
  const Case cases[] = {
      {1, true, before[3].x},   // the dragged wall itself
      {4, false, before[4].y},  // the bottom wall, another index now
  };
  // All steps are undone before each case, so both start from the same six walls and the step
  // count below can be exactly one.
  for (const Case& c : cases) {
    while (steps() > 0) ed().undo();
    v->editing = Editing{"Den", c.typed, "", false};
    v->apply(edit::DragWall{1, -576, 0, "Den"});
    ASSERT_EQ(steps(), 1u) << v->message.value_or("");
    const std::vector<plan::View> now = shape("Den").outline;
    ASSERT_LT(now.size(), before.size()) << "a wall went";
    ASSERT_TRUE(v->editing->wall);
    // The wall is checked by where it lies and not by its number, since the point is that the
    // number may change while the wall stays the same. Both of its ends must share the expected x
    // or y.
    const std::size_t w = *v->editing->wall;
    ASSERT_LT(w, now.size());
    const plan::View a = now[w], b = now[(w + 1) % now.size()];
    EXPECT_EQ(c.up_down ? a.x : a.y, c.at) << c.typed;
    EXPECT_EQ(c.up_down ? b.x : b.y, c.at) << c.typed;
  }
}

TEST_F(Applying, SayIsWordsAloneAndNothingHappensWithoutAnEditor) {
  // The size box is opened first because words are the one request here that must leave it open;
  // the move in the first test closes it.
  v->sizing = Sizing{};
  v->apply(edit::Say{"Dining is locked: click it, then press L to unlock it."});
  EXPECT_EQ(v->message, "Dining is locked: click it, then press L to unlock it.");
  EXPECT_TRUE(v->sizing) << "words leave the size box open";

  // With the editor gone, even plain words are dropped, and the move must return before it touches
  // a plan that isn't there.
  v->editor.reset();
  v->message.reset();
  v->apply(edit::Say{"words"});
  v->apply(edit::MoveGroups{16, 0, {0}});
  EXPECT_FALSE(v->message);
}

// This joins the canvas to apply: pointer states go through interact, and whatever request comes
// out is carried out as the window would.
TEST_F(Applying, APressDragAndReleaseOnARoomIsOneMoveAndOneUndoStep) {
  v->camera = Camera{std::nullopt, {400, 300}, std::nullopt, 0.25f, true, false, false};
  Snapshot input;
  const auto frame = [&](ui::Vec at, bool down) {
    // The press flag is worked out from the last frame's button state, so it has to come before
    // that state is overwritten. It is true just on the frame where the button goes down.
    input.primary_pressed = down && !input.primary_down;
    input.primary_down = down;
    input.pointer = at;
    // The scene is built again for each frame, so it reads the plan and the tool as they are after
    // any request already applied.
    const Scene scene{ed().plan,
                      ed(),
                      nullptr,
                      v->tool,
                      v->layers,
                      false,
                      true,
                      false,
                      v->camera,
                      {0, 0},
                      {400, 300},
                      reach_of(v->camera, false),
                      input,
                      true,
                      static_cast<std::optional<std::string> (*)(plan::Refused)>(&refusal)};
    Held held{v->selection,     v->door_pick, v->window_pick, v->furniture_pick,
              v->leftover_pick, v->press,     v->drag,        v->editing,
              v->split,         v->tool,      v->camera,      v->tape};
    const Marks marks =
        start_marks_of(ed().plan, ed(), v->selection, v->tool, v->layers, false, 0.25f);
    Outcome o = interact(scene, held, marks);
    if (o.edit) v->apply(*o.edit);
    return o.edit.has_value();
  };
  // The press lands on a point inside the outline, so it takes hold of the room and not of a wall
  // or a corner.
  const plan::View inside = plan::inside_point(shape("Dining").outline);
  const plan::View was = shape("Dining").outline[0];
  const ui::Vec at = screen_from_plan(v->camera, {0, 0}, inside);
  int asked = 0;
  // Six frames in all: a press, four moves with the button held, and a release at the last spot.
  // Only one of them may ask for an edit, or the drag would leave several undo steps.
  asked += frame(at, true);
  for (const float x : {30.0f, 60.0f, 90.0f, 120.0f}) asked += frame({at.x + x, at.y}, true);
  asked += frame({at.x + 120, at.y}, false);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(steps(), 1u);
  // At a scale of 0.25, the 120 screen units of the drag are 480 plan units. Asking for more than
  // 400 leaves some room for where the drag comes to rest.
  EXPECT_GT(shape("Dining").outline[0].x, was.x + 400);
  EXPECT_TRUE(ed().undo());
  EXPECT_EQ(shape("Dining").outline[0], was) << "one undo puts it back";
}

// The main-floor sample laid out in carpet as the layout refresh holds it: made for the editor's
// revision and settings from the plan as it is now.
struct ShownLayout : Applying {
  // The base fixture has already set the editor when this runs. The layout is stored with the
  // revision and the groups it was made from, as those two tell later whether it is current and
  // which rooms have changed since.
  ShownLayout() {
    if (!v->editor) return;
    layout::rolls::Rolls rolls = layout::rolls::lay_out_rolls(ed().plan, ed().solved.flights,
                                                              ed().job.layout, ed().values());
    v->layout = std::make_unique<layout::Layout>(std::move(rolls.merged));
    v->layout_at = ed().revision;
    v->laid_groups = ed().plan.groups;
  }
  const layout::RoomLay& laid(const layout::Layout& l, std::string_view id) {
    const layout::RoomLay* r = l.room(id);
    EXPECT_TRUE(r) << id;
    // The fallback is static because the function returns a reference, which must still hold after
    // the call when the id isn't found.
    static const layout::RoomLay none;
    return r ? *r : none;
  }
};

TEST_F(ShownLayout, AnEditedRoomShowsNoCarpetUntilItsLayoutComesAndTheOthersKeepTheirs) {
  ASSERT_TRUE(v->layout_current());
  // A full copy is kept to compare with later, so a trim done on the stored layout by mistake
  // would show.
  const layout::Layout held = *v->layout;
  ASSERT_FALSE(laid(held, "Dining").pieces.empty()) << "the sample has carpet in Dining";
  const SeamMark mark{.kind = SeamKind::Lines,
                      .layout_room = 0,
                      .fill = 0,
                      .butt = 0,
                      .axis = job::Axis::y,
                      .distance = 32};

  // Current: the layout itself in the Seams view, none in the plan view; the drag's mark ends.
  std::unique_ptr<layout::Layout> stale;
  // The mark is set again before each call, since a current layout ends it, even in the plan view
  // where nothing is painted.
  v->seam_mark = mark;
  v->view.plan = window::PlanView::Plan;
  EXPECT_EQ(v->layout_to_paint(stale), nullptr);
  EXPECT_FALSE(v->seam_mark);
  v->seam_mark = mark;
  v->view.plan = window::PlanView::Seams;
  EXPECT_EQ(v->layout_to_paint(stale), v->layout.get());
  EXPECT_FALSE(stale);
  EXPECT_FALSE(v->seam_mark);

  // Dining moved: the layout is out of date, and a trimmed copy shows meanwhile.
  v->seam_mark = mark;
  // The move raises the editor's revision while the stored one stays, which is what puts the
  // layout out of date.
  v->apply(edit::MoveGroups{192, 0, {room("Dining").first}});
  ASSERT_EQ(steps(), 1u);
  EXPECT_FALSE(v->layout_current());
  const layout::Layout* shown = v->layout_to_paint(stale);
  // The caller owns the trimmed copy, and the pointer returned is into it, so it lasts only as
  // long as the caller keeps it.
  ASSERT_TRUE(stale);
  EXPECT_EQ(shown, stale.get());
  EXPECT_EQ(v->seam_mark, mark) << "kept until the layout is current again";
  EXPECT_EQ(*v->layout, held) << "the layout on show itself stays whole";
  const layout::RoomLay& dining = laid(*shown, "Dining");
  EXPECT_TRUE(dining.pieces.empty());
  EXPECT_TRUE(dining.seams.empty());
  EXPECT_TRUE(dining.butts.empty());
  EXPECT_TRUE(dining.checks.empty());
  // Fills and strips stay in the trimmed room. Only what is drawn as carpet goes: pieces, seams,
  // butts and checks.
  EXPECT_EQ(dining.fills, laid(held, "Dining").fills);
  EXPECT_EQ(dining.strips, laid(held, "Dining").strips);
  ASSERT_EQ(shown->rooms.size(), held.rooms.size());
  for (std::size_t i = 0; i < held.rooms.size(); ++i)
    if (held.rooms[i].room != "Dining" && held.rooms[i].at) {
      const auto [g, r] = *held.rooms[i].at;
      // The move takes Dining's whole group along, so other rooms in that group have changed too.
      // Only rooms whose outline is the same as when the layout was made must have kept
      // everything.
      if (ed().plan.groups[g].rooms[r].outline == v->laid_groups[g].rooms[r].outline) {
        EXPECT_EQ(shown->rooms[i], held.rooms[i]) << held.rooms[i].room;
      }
    }
  // The call makes `stale` again: it is read after it, not in whichever order arguments go.
  const layout::Layout* again = v->layout_to_paint(stale);
  EXPECT_EQ(again, stale.get()) << "made again each frame";

  // Out of the Seams view nothing is painted and the mark waits.
  v->view.plan = window::PlanView::Plan;
  EXPECT_EQ(v->layout_to_paint(stale), nullptr);
  EXPECT_EQ(v->seam_mark, mark);

  // The layout made again for the plan as it is now is shown as it is.
  v->layout_at = ed().revision;
  v->laid_groups = ed().plan.groups;
  v->view.plan = window::PlanView::Seams;
  EXPECT_EQ(v->layout_to_paint(stale), v->layout.get());
  EXPECT_FALSE(v->seam_mark);
}

TEST_F(ShownLayout, ALayoutOutOfDateWithEveryRoomInPlaceIsShownAsItIs) {
  ASSERT_TRUE(v->layout_current());
  v->view.plan = window::PlanView::Seams;
  const layout::Layout held = *v->layout;
  // Moving the seams by an inch changes the job's revision but no room's outline, so the layout is
  // out of date with nothing to trim, and no copy is made.
  ed().shift_seams("Dining", units::Length{16}, std::nullopt, false, false);
  ASSERT_FALSE(v->layout_current());
  std::unique_ptr<layout::Layout> stale;
  EXPECT_EQ(v->layout_to_paint(stale), v->layout.get());
  EXPECT_FALSE(stale);
  EXPECT_EQ(*v->layout, held);
  // A room moved after all: its carpet goes from a trimmed copy.
  v->apply(edit::MoveGroups{192, 0, {room("Dining").first}});
  const layout::Layout* shown = v->layout_to_paint(stale);
  ASSERT_TRUE(stale);
  EXPECT_EQ(shown, stale.get());
  EXPECT_TRUE(laid(*shown, "Dining").pieces.empty());
}

TEST(StaleLayout, ARoomLosesItsCarpetWhenItsOutlineOrIdChangedOrItIsGoneInEitherPlan) {
  layout::Layout held;
  // Every list gets at least one entry, so a list found empty later was emptied by the trimming
  // and not empty from the start.
  const auto carpeted = [](std::string id, std::optional<std::pair<std::size_t, std::size_t>> at) {
    layout::RoomLay r;
    r.room = std::move(id);
    r.at = at;
    r.pieces.resize(2);
    r.seams.push_back({{0, 0}, {0, 160}});
    r.butts.emplace_back();
    r.checks.emplace_back();
    r.fills.emplace_back();
    r.strips.emplace_back();
    return r;
  };
  // The pair is the group and the room's index in it. The stairs have no place in the groups, so
  // there is nothing to compare and they keep their carpet in all the cases.
  held.rooms = {carpeted("A", std::pair{0u, 0u}), carpeted("B", std::pair{0u, 1u}),
                carpeted("C", std::pair{1u, 0u}), carpeted("stairs", std::nullopt)};
  const auto square = [](std::string id, std::int64_t x) {
    plan::RoomShape s;
    s.id = std::move(id);
    s.outline = {{x, 0}, {x + 160, 0}, {x + 160, 160}, {x, 160}};
    return s;
  };
  // A and B share the first group and C has the second to itself, so a change within a group and
  // the loss of a whole group can be told apart.
  std::vector<plan::Group> laid(2);
  laid[0].rooms = {square("A", 0), square("B", 200)};
  laid[1].rooms = {square("C", 400)};

  struct Case {
    const char* what;
    void (*change)(std::vector<plan::Group>&);
    std::vector<bool> trimmed;  // A, B, C, stairs
  };
  // The id and the outline at the same indices are what count. B's third corner going from x 360
  // to 376 trims B alone, a new name for A trims nothing, and a room added after C leaves C's own
  // index as it was.
  const std::vector<Case> cases = {
      {"nothing changed", [](std::vector<plan::Group>&) {}, {false, false, false, false}},
      {"B's corner moved",
       [](std::vector<plan::Group>& g) { g[0].rooms[1].outline[2].x += 16; },
       {false, true, false, false}},
      {"B renamed in place",
       [](std::vector<plan::Group>& g) { g[0].rooms[1].id = "B2"; },
       {false, true, false, false}},
      {"C's group gone",
       [](std::vector<plan::Group>& g) { g.pop_back(); },
       {false, false, true, false}},
      {"a room added after C",
       [](std::vector<plan::Group>& g) { g[1].rooms.push_back({}); },
       {false, false, false, false}},
      {"A's other fields changed",
       [](std::vector<plan::Group>& g) { g[0].rooms[0].name = "Hall"; },
       {false, false, false, false}},
  };
  for (const Case& c : cases) {
    // Each case changes a fresh copy of the groups, so changes don't pile up from one case to the
    // next.
    std::vector<plan::Group> now = laid;
    c.change(now);
    const layout::Layout copy = stale_layout(held, laid, now);
    ASSERT_EQ(copy.rooms.size(), held.rooms.size()) << c.what;
    for (std::size_t i = 0; i < held.rooms.size(); ++i) {
      const layout::RoomLay& r = copy.rooms[i];
      EXPECT_EQ(r.pieces.empty(), c.trimmed[i]) << c.what << ", " << r.room;
      EXPECT_EQ(r.seams.empty(), c.trimmed[i]) << c.what << ", " << r.room;
      EXPECT_EQ(r.butts.empty(), c.trimmed[i]) << c.what << ", " << r.room;
      EXPECT_EQ(r.checks.empty(), c.trimmed[i]) << c.what << ", " << r.room;
      // A trimmed room must still hold these two, so they are compared in every case and not just
      // in the unchanged ones.
      EXPECT_EQ(r.fills, held.rooms[i].fills) << c.what << ", " << r.room;
      EXPECT_EQ(r.strips, held.rooms[i].strips) << c.what << ", " << r.room;
    }
  }
  // The plan it was laid from, missing the room, counts as changed too.
  std::vector<plan::Group> short_laid = laid;
  short_laid.pop_back();
  // Here the current plan is whole and the older one lacks C's group. Room 2 of the layout is C,
  // and with nothing to compare it to, it is trimmed.
  EXPECT_TRUE(stale_layout(held, short_laid, laid).rooms[2].pieces.empty());
}

TEST_F(ShownLayout, ASeamDragIsMarkedAcrossTheStripsAndAButtDragAlongThemUntilTheLayoutComes) {
  ASSERT_GE(v->layout->rooms.size(), 2u);
  // The ways are set by hand so that both directions are covered whatever the sample has: room 0
  // has strips along x and room 1 along y.
  v->layout->rooms[0].way = job::Axis::x;
  v->layout->rooms[1].way = job::Axis::y;
  const std::size_t past = v->layout->rooms.size();
  struct Case {
    edit::SeamDrag drag;
    std::optional<SeamMark> mark;
  };
  // Fields left out take their defaults in both the drag and the mark. The last two cases, a kind
  // that is neither lines nor butt and an index one past the last room, must leave no mark at all.
  const std::vector<Case> cases = {
      {{.distance = 16, .kind = SeamKind::Lines, .layout_room = 0},
       SeamMark{.axis = job::Axis::y, .distance = 16}},
      {{.distance = -32, .kind = SeamKind::Butt, .layout_room = 0, .fill = 2, .butt = 1},
       SeamMark{
           .kind = SeamKind::Butt, .fill = 2, .butt = 1, .axis = job::Axis::x, .distance = -32}},
      {{.distance = 48, .kind = SeamKind::Lines, .layout_room = 1},
       SeamMark{.layout_room = 1, .axis = job::Axis::x, .distance = 48}},
      {{.distance = 48, .kind = SeamKind::Butt, .layout_room = 1},
       SeamMark{.kind = SeamKind::Butt, .layout_room = 1, .axis = job::Axis::y, .distance = 48}},
      {{.distance = 16, .kind = static_cast<SeamKind>(2), .layout_room = 1}, std::nullopt},
      {{.distance = 16, .kind = SeamKind::Lines, .layout_room = past}, std::nullopt},
  };
  for (const Case& c : cases) {
    v->seam_mark.reset();
    v->message = "old words";
    v->sizing = Sizing{};
    v->apply(c.drag);
    EXPECT_EQ(v->seam_mark, c.mark) << int(c.drag.kind) << " in layout room " << c.drag.layout_room;
    EXPECT_EQ(v->message, "old words") << "a seam drag says nothing here";
    EXPECT_TRUE(v->sizing) << "nor does it close the size box";
  }

  v->seam_mark.reset();
  v->layout.reset();
  v->apply(edit::SeamDrag{.distance = 16, .kind = SeamKind::Lines, .layout_room = 0});
  EXPECT_FALSE(v->seam_mark) << "no layout, no seams to drag";
}

// Where each of the room's seam lines crosses the strips, in order.
std::vector<std::int64_t> seams_across(const layout::RoomLay& r) {
  std::vector<std::int64_t> at;
  // A seam runs along the strips, so its place across them is the same at both ends and one end is
  // enough: the y for strips along x, the x otherwise.
  for (const layout::Seam& s : r.seams) at.push_back(r.way == job::Axis::x ? s.a.y : s.a.x);
  // Sorting makes the front the lowest line, which the drag test uses as its starting point.
  std::ranges::sort(at);
  return at;
}

TEST_F(ShownLayout,
       ADraggedSeamOrButtIsOneNamedStepOnWholeInchesThatTheNextLayoutLaysAndUndoTakesBack) {
  // Living as the sample lays it (its seams on the strips' edge, a drawn start of 0), and turned
  // the other way, where its seams are drawn 4'3 in from the edge: a drag moves them from there.
  const std::optional<job::Layout> as_laid = ed().job.layout;
  ASSERT_FALSE(as_laid) << "the sample holds no layout choices";
  // This is a copy, because the stored layout is replaced in each case below.
  const layout::RoomLay living = laid(*v->layout, "Living");
  job::Layout turned;
  turned.rooms.push_back(job::RoomLayout::make("Living"));
  turned.rooms.back().lay = living.way == job::Axis::x ? job::Axis::y : job::Axis::x;
  struct Case {
    bool turned;
    SeamKind kind;
    std::int64_t distance;
    std::int64_t moved;  // whole inches the lines move
  };
  // The drag is rounded to the nearest whole inch of 16 units. So 39 goes down to 32, -41 (2 9/16
  // inches back) goes to -48, and 25 (1 9/16 inches) goes up to 32.
  const Case cases[] = {
      // turned, kind, drag, moved
      {false, SeamKind::Lines, 39, 32},  // 2 7/16 in: 2 in
      {false, SeamKind::Lines, -41, -48}, {true, SeamKind::Lines, 39, 32},
      {true, SeamKind::Lines, -41, -48},  {false, SeamKind::Butt, 25, 32},
      {false, SeamKind::Butt, -23, -16},  // -1 7/16 in: -1 in
  };
  for (const Case& c : cases) {
    // The choices are written straight into the job, not through a command, so the step count
    // still starts at 0. The layout is then made again to match them.
    ed().job.layout = c.turned ? std::optional(turned) : as_laid;
    v->layout = std::make_unique<layout::Layout>(
        layout::rolls::lay_out_rolls(ed().plan, ed().solved.flights, ed().job.layout, ed().values())
            .merged);
    const layout::Layout held = *v->layout;
    const std::optional<job::Layout> record = ed().job.layout;
    const auto at = std::ranges::find(held.rooms, "Living", &layout::RoomLay::room);
    ASSERT_NE(at, held.rooms.end());
    const std::size_t fill = 0;
    ASSERT_FALSE(at->seams.empty());
    ASSERT_FALSE(at->fills.empty());
    ASSERT_FALSE(at->fills[fill].butts.empty()) << "Living's fill is cut end to end";
    // This makes sure the two setups really differ: a drawn start of 0 as laid, and some other
    // start when turned. Otherwise both would test the same sum.
    ASSERT_EQ(layout::drawn_shift(*at, held.settings).v == 0, !c.turned);
    const edit::SeamDrag drag{.distance = c.distance,
                              .kind = c.kind,
                              .layout_room = static_cast<std::size_t>(at - held.rooms.begin()),
                              .fill = fill,
                              .butt = 0};
    SCOPED_TRACE(testing::Message()
                 << "kind " << int(c.kind) << " by " << c.distance << (c.turned ? " turned" : ""));
    // It refers to the copy in held, so it still shows the room as it was before the drag once the
    // job has changed.
    const layout::RoomLay& was = *at;
    v->apply(drag);
    ASSERT_EQ(steps(), 1u);
    EXPECT_EQ(ed().undo_steps.back().name,
              (c.kind == SeamKind::Butt ? "fill pieces in " : "move seams in ") + was.name);
    EXPECT_TRUE(v->seam_mark);

    // Laid again from the job as it is now, the dragged lines are where they were let go, on the
    // inch, and nothing else of the room moved.
    layout::rolls::Rolls again = layout::rolls::lay_out_rolls(ed().plan, ed().solved.flights,
                                                              ed().job.layout, ed().values());
    const layout::RoomLay& now = laid(again.merged, was.room);
    EXPECT_EQ(now.way, was.way);
    if (c.kind == SeamKind::Lines) {
      // Bands are a usable width apart: a line moved past the room's edge comes back in at the
      // other side, so the lines are checked band by band.
      const std::int64_t u = held.settings.usable().v;
      // The first line's old place plus the rounded move must be among the new lines, and every
      // other line must lie a whole number of usable widths from it, on either side.
      const std::int64_t first = seams_across(was).front() + c.moved;
      const std::vector<std::int64_t> lines = seams_across(now);
      EXPECT_TRUE(std::ranges::find(lines, first) != lines.end()) << first;
      for (const std::int64_t a : lines) EXPECT_EQ((a - first) % u, 0) << a;
      EXPECT_EQ(v->seam_moves.size(), 1u) << "moved from where the seams were drawn";
    } else {
      ASSERT_LT(fill, now.fills.size());
      std::vector<units::Length> want = was.fills[fill].butts;
      // Only the first butt was dragged, so the rest of the list must come back unchanged, and the
      // seam lines across the strips with it.
      want[0].v += c.moved;
      EXPECT_EQ(now.fills[fill].butts, want);
      EXPECT_TRUE(now.fills[fill].held);
      EXPECT_EQ(seams_across(now), seams_across(was));
    }

    // Undo takes the whole drag back.
    EXPECT_TRUE(ed().undo());
    EXPECT_EQ(steps(), 0u);
    // The whole record is compared, including having none at all, as in the cases that start
    // without layout choices.
    EXPECT_EQ(ed().job.layout, record);
    // The viewer is shared by all the cases and undoing in the editor doesn't go through it, so
    // its own notes of the drag are cleared by hand.
    v->seam_moves.clear();
    v->seam_mark.reset();
  }
}

TEST_F(ShownLayout, ASeamDragThatMovesNothingHoldsNothing) {
  std::optional<std::size_t> plain;
  // The first room that isn't stairs and has a place in the plan is used, so the drags below fail
  // for the reason each one names and not because of the room.
  for (std::size_t i = 0; i < v->layout->rooms.size() && !plain; ++i)
    if (!v->layout->rooms[i].flight && v->layout->rooms[i].at) plain = i;
  ASSERT_TRUE(plain);
  const std::size_t r = *plain;
  const std::size_t fills = v->layout->rooms[r].fills.size();
  const std::size_t past = v->layout->rooms.size();
  // Each drag is 160 units, a full 10 inches, so rounding to whole inches can't be why nothing is
  // held. In the last one, a way stored as 0 gives kind 3 and one stored as 1 gives kind 2.
  const edit::SeamDrag drags[] = {
      {.distance = 160, .kind = SeamKind::Lines, .layout_room = past},  // no such layout room
      {.distance = 160, .kind = SeamKind::Butt, .layout_room = r, .fill = fills},  // no such fill
      {.distance = 160,
       .kind = SeamKind::Butt,
       .layout_room = r,
       .fill = 0,
       .butt = 99},  // no such butt
      {.distance = 160,
       .kind = static_cast<SeamKind>(3 ^ static_cast<std::uint8_t>(v->layout->rooms[r].way)),
       .layout_room = r},  // neither a seam nor a butt
  };
  const std::optional<job::Layout> record = ed().job.layout;
  for (const edit::SeamDrag& d : drags) {
    v->apply(d);
    EXPECT_EQ(steps(), 0u) << int(d.kind) << " fill " << d.fill << " butt " << d.butt;
    EXPECT_EQ(ed().job.layout, record);
    EXPECT_TRUE(v->seam_moves.empty());
  }
  // Without an editor the drag is marked but nothing is held.
  std::unique_ptr<plan::Editor> kept = std::move(v->editor);
  v->apply(edit::SeamDrag{.distance = 160, .kind = SeamKind::Lines, .layout_room = r});
  // The mark depends on the layout alone, so it appears even with no job to hold the drag.
  EXPECT_TRUE(v->seam_mark);
  EXPECT_TRUE(v->seam_moves.empty());
  // The editor has to be back before the last check, since the step count reads through it.
  v->editor = std::move(kept);
  EXPECT_EQ(steps(), 0u);
}

}  // namespace
}  // namespace grimsell
