// The room commands of the plan editor: turning, moving and aligning groups, deleting and
// duplicating drawn rooms, and start corners, on the program's sample jobs. Every refusal is
// checked to leave the editor as it was.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/over.hpp"
#include "plan/test_util.hpp"
#include "solve/solve.hpp"

namespace plan {
namespace {

using Box = job::box_corner::BoxCorner;

using testing::open;
using testing::sample;

// Drawn rooms Living (16'0 x 13'6 from the origin), Dining, Den (an L with a hole, open to the
// closet) and Coat closet; no measured rooms.
const char* const kEditorRoomsMainFloor = "2026-10-02_main-floor";
// Two measured sections: the frame's rooms and a placed section's, each room on its own, and a
// measured flight.
const char* const kEditorRoomsWholeHouse = "2026-06-22_whole-house";

using testing::group_of;

// The reference points into e.plan, which the commands change, so a test that compares before and
// after copies the outline first. The id must name a group with at least one room.
const RoomShape& editor_rooms_room_of(const Editor& e, std::string_view id) {
  return e.plan.groups[group_of(e, id)].rooms.front();
}

using testing::Kept;
using testing::lock;

// A hole text that doesn't read, put straight into the editor's job so that the plan still
// shows the room: a writer that took such a room's holes as none would store it without them.
void spoil_hole(job::Job& j, std::string_view id) {
  (*j.drawn)[*j.drawn_index(id)].holes->front()[1][0] = "3 feet";
}

TEST(TurnGroup, ADrawnRoomTurnsAQuarterClockwiseAboutItsCentre) {
  job::Job j = sample(kEditorRoomsMainFloor);
  // The start carries both a corner number and a box corner, so the turn has to treat the two
  // differently: the number stays with its corner, the box corner goes round with the shape.
  j.starts = std::vector<job::Start>{{"Living", 1, Box::lower_left}};
  Editor e = open(std::move(j));
  const std::size_t g = group_of(e, "Living");
  // 16'0 wide by 13'6 deep, its top left on (0, -2592): its centre is (1536, -1296).
  ASSERT_EQ(e.plan.groups[g].centre, (View{1536, -1296}));
  // Each corner's offset (dx, dy) from the centre becomes (-dy, dx). The first corner (0, 0) is
  // (-1536, 1296) off the centre, turns to (-1296, -1536), and so lands on (240, -2832).
  EXPECT_EQ(e.turn_group(g), std::nullopt);
  // 13'6 wide by 16'0 deep about the same centre; the corner that was top right ends bottom
  // right.
  EXPECT_EQ(e.drawn_corners("Living"),
            (std::vector<View>{{240, -2832}, {240, 240}, {2832, 240}, {2832, -2832}}));
  // The job writes lengths as text with y upward, while the plan counts sixteenths of an inch with
  // y downward: (240, -2832) is 15 and 177 inches, hence 1'3 and 14'9.
  EXPECT_EQ((*e.job.drawn)[0].corners[0], (job::CornerText{"1'3", "14'9"}));
  // Corner 1 is still corner 1 after the turn, but the lower left of the box has become its upper
  // left.
  EXPECT_EQ(*e.job.starts, (std::vector<job::Start>{{"Living", 1, Box::upper_left}}));
  ASSERT_EQ(e.undo_steps.size(), 1u);
  EXPECT_EQ(e.undo_steps.back().name, "turn Living");
  // The group is looked up again for each turn rather than reusing g, since every turn changes the
  // plan.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(e.turn_group(group_of(e, "Living")), std::nullopt);
  // Four quarter turns must give back the exact integers; a centre that drifted by a sixteenth in
  // any turn would show here.
  EXPECT_EQ(e.drawn_corners("Living"),
            (std::vector<View>{{0, 0}, {3072, 0}, {3072, -2592}, {0, -2592}}));
}

TEST(TurnGroup, AMeasuredRoomPlacedOnItsOwnTurnsInPlaceAndFourTurnsBringItBack) {
  Editor e = open(sample(kEditorRoomsWholeHouse));
  const std::vector<View> first = editor_rooms_room_of(e, "BR1").outline;
  // Returns the width and depth of the outline's bounding box, which is all that a quarter turn
  // should swap.
  const auto box = [](const std::vector<View>& o) {
    const auto [low, high] = pick::outline_box(o);
    return std::pair{high.x - low.x, high.y - low.y};
  };
  const auto [w, h] = box(first);
  // For a square room the swapped box would equal the first one, and the next check would pass
  // without any turn.
  ASSERT_NE(w, h);
  EXPECT_EQ(e.turn_group(group_of(e, "BR1")), std::nullopt);
  EXPECT_EQ(box(editor_rooms_room_of(e, "BR1").outline), (std::pair{h, w}));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(e.turn_group(group_of(e, "BR1")), std::nullopt);
  EXPECT_EQ(editor_rooms_room_of(e, "BR1").outline, first);
  // Each turn is its own undo step; turning back to the starting position doesn't merge or drop
  // the earlier ones.
  EXPECT_EQ(e.undo_steps.size(), 4u);
}

TEST(TurnGroup, ANeighboursChangedLessDoorsFollowsTurned) {
  Editor e = open(sample(kEditorRoomsMainFloor));
  // Dining is the room that turns, yet the note speaks of Living: what is reported is the side
  // effect on a room the user didn't touch.
  EXPECT_EQ(e.turn_group(group_of(e, "Dining")), std::nullopt);
  EXPECT_EQ(e.note, "Turned. Living's Less doors went from 39'4 to 44'4.");
}

// Living's group made a merged room of Living and Dining: the plan builder takes no merge out
// yet, so the plan is edited by hand after opening.
Editor with_suite() {
  // The merge is written into e.plan alone and e.job is left without one, so the tests built on
  // this check that commands take a merged room's parts from the plan.
  Editor e = open(sample(kEditorRoomsMainFloor));
  Group& g = e.plan.groups[group_of(e, "Living")];
  g.kind.tag = GroupKind::Tag::Merged;
  g.rooms[0].merged = merge::Merged{};
  // The parts are room ids. Only the group of Living is made merged; Dining keeps its own group,
  // so the same room can be reached both as a part and by itself.
  g.rooms[0].merged->parts = {"Living", "Dining"};
  return e;
}

TEST(TurnGroup, AMergedRoomTurnsWholeOrNotAtAll) {
  Editor e = with_suite();
  const std::size_t g = group_of(e, "Living");
  // The centre and Dining's corners are copied before the turn, because both are needed to work
  // out where the part should land.
  const View c = e.plan.groups[g].centre;
  const auto dining = *e.drawn_corners("Dining");
  EXPECT_EQ(e.turn_group(g), std::nullopt);
  std::vector<View> turned;
  // With y downward, (dx, dy) to (-dy, dx) is clockwise: a point 10 to the right of the centre
  // goes to 10 below it.
  for (const View p : dining) turned.push_back({c.x - (p.y - c.y), c.y + (p.x - c.x)});
  EXPECT_EQ(e.drawn_corners("Dining"), turned) << "a part turns about the merged room's centre";

  // A second editor made the same way has the same group order, so the index g found in the first
  // one still holds for it.
  Editor locked = with_suite();
  lock(locked.job, "Dining");  // the plan still shows the rooms unlocked
  // Taken after the lock, so that the lock counts as part of the state to be kept. The locked room
  // is a part, not the room whose group is turned: one locked part must stop the whole.
  const Kept kept(locked);
  EXPECT_EQ(locked.turn_group(g), Refused::Locked);
  kept.expect_same(locked);
}

TEST(TurnGroup, ASectionTurnsAboutItsCentreOnThePlan) {
  // A section not split into rooms placed on their own, as the plan builder makes for some
  // jobs: the plan is edited by hand after opening.
  const struct {
    const char* what;
    GroupKind kind;
    // The quarters the new placement should hold: one more than the turn in force, counted modulo
    // four, so three turns go to 0.
    std::uint8_t turned;
  } cases[] = {
      {"unplaced: placed by its first turn", {GroupKind::Tag::Free, 0}, 1},
      {"placed with no turn", {GroupKind::Tag::Placed, 0}, 1},
      {"placed with three turns", {GroupKind::Tag::Placed, 3}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editor e = open(sample(kEditorRoomsWholeHouse));
    const std::size_t g = group_of(e, "BR1");
    Group& group = e.plan.groups[g];
    // Without its own placement the group stands for a whole section, which is turned through the
    // job's section placement instead.
    group.alone.reset();
    group.kind = c.kind;
    // The zero point and the centre are read before the turn. The centre is held relative to the
    // zero point and without the turn in force, which is why on_plan below has to apply it.
    const View p = group.zero.at;
    const View v = group.centre;
    // turned_once only returns the new placement and leaves the editor alone, so it is put into a
    // copy of the job to see what origins come out of it.
    const auto placed = turned_once(e.job, e.plan, g);
    ASSERT_TRUE(placed);
    job::Job j = e.job;
    j.placement = *placed;
    const auto origins = j.placed_origins();
    // An origin is identified by section and origin name together; the section alone could match
    // another origin in it.
    const auto at = std::find_if(origins.begin(), origins.end(), [&](const job::OriginAt& o) {
      return o.section == group.section && o.origin == group.id;
    });
    ASSERT_NE(at, origins.end());
    EXPECT_EQ(at->quarters, c.turned);
    // Job y grows upward and plan y downward, so y is subtracted from the plan's origin where x is
    // added.
    const View moved{e.plan.origin.x + at->x.v, e.plan.origin.y - at->y.v};
    // The centre on the plan, the zero point plus the centre turned by the turn in force.
    const auto on_plan = [](View zero, View centre, std::uint8_t turns) {
      // One clockwise quarter turn per pass, with y downward; with turns at 0 the centre is used
      // as it is.
      for (std::uint8_t k = 0; k < turns; ++k) centre = {-centre.y, centre.x};
      return View{zero.x + centre.x, zero.y + centre.y};
    };
    // The centre must stay put, so the zero point has to move. For a zero at (0, 0) and a centre
    // at (10, 0), one turn makes the centre (0, 10), and the zero must go to (10, -10) to keep the
    // sum at (10, 0).
    EXPECT_EQ(on_plan(moved, v, c.turned), on_plan(p, v, c.kind.turn));
  }
  Editor e = open(sample(kEditorRoomsWholeHouse));
  // The size of the list is the first index past its end, and gets a refusal instead of an out of
  // range read.
  EXPECT_EQ(turned_once(e.job, e.plan, e.plan.groups.size()), std::unexpected(Refused::NotMovable));
}

TEST(TurnGroup, RefusalsChangeNothing) {
  const struct {
    const char* what;
    // Puts the editor into the state that is to be refused; it may change the job, the plan or
    // both.
    std::function<void(Editor&)> setup;
    // A function and not a stored index, because the index can only be found once the editor is
    // open and set up.
    std::function<std::size_t(const Editor&)> group;
    Refused refused;
  } cases[] = {
      {"past the plan's groups", [](Editor&) {},
       [](const Editor& e) { return e.plan.groups.size(); }, Refused::NotMovable},
      {"a locked room", [](Editor& e) { e.change([](job::Job& j) { lock(j, "Dining"); }); },
       [](const Editor& e) { return group_of(e, "Dining"); }, Refused::Locked},
      {"a hole that doesn't read", [](Editor& e) { spoil_hole(e.job, "Den"); },
       [](const Editor& e) { return group_of(e, "Den"); }, Refused::NotMovable},
      {"the frame's section, not placed on its own",
       [](Editor& e) {
         Group& g = e.plan.groups[group_of(e, "Living")];
         g.kind.tag = GroupKind::Tag::Frame;
         g.alone.reset();
       },
       [](const Editor& e) { return group_of(e, "Living"); }, Refused::StartPointAnchors},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editor e = open(sample(kEditorRoomsMainFloor));
    c.setup(e);
    // The snapshot follows the setup, so that only changes made by the refused turn itself can
    // fail the comparison.
    const Kept kept(e);
    EXPECT_EQ(e.turn_group(c.group(e)), c.refused);
    kept.expect_same(e);
  }
}

TEST(MoveGroups, DrawnRoomsMoveWithTheirHolesAsOneStep) {
  Editor e = open(sample(kEditorRoomsMainFloor));
  // Corners and holes are copied out here, since the move below rewrites them in the job.
  const auto den = *e.drawn_corners("Den");
  const auto hole = *e.drawn_holes("Den");
  // In plan units of 192 to the foot this is one foot right and two feet up, up being negative.
  EXPECT_EQ(e.move_groups({group_of(e, "Den"), group_of(e, "Coat")}, 192, -384), std::nullopt);
  const auto moved = [](std::vector<View> ps) {
    for (View& p : ps) p = {p.x + 192, p.y - 384};
    return ps;
  };
  EXPECT_EQ(e.drawn_corners("Den"), moved(den));
  // The hole must take the same shift as the outline; a writer that moved only the corners would
  // leave it behind.
  EXPECT_EQ(*e.drawn_holes("Den"), (std::vector<std::vector<View>>{moved(hole.front())}));
  // Two feet up on the plan raises the job's y text, because the job counts y upward: the closet's
  // first corner came from 9'4, 18'4.
  EXPECT_EQ((*e.job.drawn)[3].corners[0], (job::CornerText{"10'4", "20'4"}));
  ASSERT_EQ(e.undo_steps.size(), 1u);
  EXPECT_EQ(e.undo_steps.back().name, "move Den and Coat closet");
  // An empty pick counts as done and not as refused, but it must not leave an undo step that would
  // undo nothing.
  EXPECT_EQ(e.move_groups({}, 192, 0), std::nullopt);
  EXPECT_EQ(e.undo_steps.size(), 1u) << "no groups: nothing moves";
}

TEST(MoveGroups, ANeighboursLessDoorsChangeIsToldTheMovedRoomsOwnIsNot) {
  Editor e = open(sample(kEditorRoomsMainFloor));
  // Living's Less doors depends on whether Dining meets it; Dining's own changes too, untold.
  EXPECT_EQ(e.move_groups({group_of(e, "Dining")}, 192, 0), std::nullopt);
  EXPECT_EQ(e.note, "Moved. Living's Less doors went from 39'4 to 44'4.");
  // The note stays until something replaces it. Cleared here, it can only be set again by the
  // align that follows.
  e.note.reset();
  // Living is the line to align on and stays where it is, so the count of moved rooms is 1.
  EXPECT_EQ(e.align({"Living", "Dining"}, pick::AlignTo::Left), 1u);
  EXPECT_EQ(e.note, std::nullopt) << "only the moved room changed";

  // A fresh editor, because Dining has to stand at its original place for its removal to change
  // Living's figure.
  Editor d = open(sample(kEditorRoomsMainFloor));
  EXPECT_EQ(d.delete_({"Dining"}).deleted, std::vector<std::string>{"Dining"});
  EXPECT_EQ(d.note, "Deleted. Living's Less doors went from 39'4 to 44'4.");
}

TEST(MoveGroups, APartPickedAlsoByItselfMovesOnce) {
  Editor e = with_suite();
  const auto living = *e.drawn_corners("Living");
  const auto dining = *e.drawn_corners("Dining");
  // The first group already brings Dining along as a part and the second names it again. Applying
  // both would move it 384 down instead of 192.
  EXPECT_EQ(e.move_groups({group_of(e, "Living"), group_of(e, "Dining")}, 0, 192), std::nullopt);
  const auto down = [](std::vector<View> ps) {
    for (View& p : ps) p.y += 192;
    return ps;
  };
  EXPECT_EQ(e.drawn_corners("Living"), down(living));
  EXPECT_EQ(e.drawn_corners("Dining"), down(dining));
}

TEST(MoveGroups, PartGroupsComeAfterTheirMergedRoomOnceEach) {
  std::vector<Group> groups(4);
  // Only group 0 gets a room; the others have none, so the function has to cope with groups whose
  // room list is empty.
  groups[0].rooms.resize(1);
  groups[0].rooms[0].merged = merge::Merged{};
  // Homes are the indexes of the groups where the parts live. Group 2 is listed twice on purpose,
  // for two parts that share a group.
  groups[0].rooms[0].merged->homes = {2, 3, 2};
  // Picking 1, 0, 3 walks to 1, then 0 followed by its homes 2 and 3. The repeated 2 and the
  // picked 3 are already in the result and are dropped.
  EXPECT_EQ(Editor::with_part_groups(groups, {1, 0, 3}), (std::vector<std::size_t>{1, 0, 2, 3}));
  // There are four groups, so index 4 is out of range, and that refuses the whole pick instead of
  // leaving the one index out.
  EXPECT_EQ(Editor::with_part_groups(groups, {0, 4}), std::unexpected(Refused::NotMovable));
}

TEST(MoveGroups, ARefusalForOneGroupMovesNone) {
  const struct {
    const char* what;
    std::function<void(Editor&)> setup;
    Refused refused;
  } cases[] = {
      {"a locked room", [](Editor& e) { e.change([](job::Job& j) { lock(j, "Den"); }); },
       Refused::Locked},
      {"a hole that doesn't read", [](Editor& e) { spoil_hole(e.job, "Den"); },
       Refused::NotMovable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editor e = open(sample(kEditorRoomsMainFloor));
    c.setup(e);
    const Kept kept(e);
    // The room that can move comes first, so a move that worked group by group would already have
    // shifted Living when it reached the Den.
    const std::vector<std::size_t> both{group_of(e, "Living"), group_of(e, "Den")};
    EXPECT_EQ(e.move_groups(both, 192, 0), c.refused);
    kept.expect_same(e);
    // The preview must refuse for the same reason as the move, or a drag would show a result that
    // the drop then denies.
    EXPECT_EQ(e.preview_move(both, 192, 0), std::unexpected(c.refused));
  }
}

TEST(MoveGroups, AMeasuredRoomOnItsOwnMovesByItsPlacement) {
  Editor e = open(sample(kEditorRoomsWholeHouse));
  const std::vector<View> before = editor_rooms_room_of(e, "BR2").outline;
  // Asked for before the move. Had the preview itself changed the editor, the outline after the
  // move would be off by a double shift.
  const auto preview = e.preview_move({group_of(e, "BR2")}, 384, 192);
  ASSERT_TRUE(preview);
  EXPECT_EQ(e.move_groups({group_of(e, "BR2")}, 384, 192), std::nullopt);
  std::vector<View> expected = before;
  for (View& p : expected) p = {p.x + 384, p.y + 192};
  EXPECT_EQ(editor_rooms_room_of(e, "BR2").outline, expected);
  // Compares the whole plan, not only BR2, so marks and neighbouring rooms must come out the same
  // by both ways.
  EXPECT_EQ(*preview, e.plan) << "the preview is the plan the move makes";
}

TEST(Align, LinesRoomsUpOnTheFirstOnesSide) {
  Editor e = open(sample(kEditorRoomsMainFloor));
  // Living's right side is at 16'0, Dining's left at 16'4, Coat's right at 12'0.
  const auto moved = e.align({"Living", "Dining", "Coat"}, pick::AlignTo::Right);
  // Only rooms that really moved are counted; Living sets the line and isn't one of them.
  ASSERT_EQ(moved, 2u);
  // 3072 is 16'0, Living's right side. Dining ends up lying over Living, which align allows: it
  // lines sides up and doesn't look for free space.
  EXPECT_EQ(pick::outline_box(editor_rooms_room_of(e, "Dining").outline).second.x, 3072);
  EXPECT_EQ(pick::outline_box(editor_rooms_room_of(e, "Coat").outline).second.x, 3072);
  EXPECT_EQ(pick::outline_box(editor_rooms_room_of(e, "Coat").outline).first.y,
            pick::outline_box(*e.drawn_corners("Coat")).first.y)
      << "Right moves only sideways";
  ASSERT_EQ(e.undo_steps.size(), 1u);
  EXPECT_EQ(e.undo_steps.back().name, "align Dining and Coat closet");
  // The same call again finds every side on the line already, so it returns 0, a success with
  // nothing done.
  EXPECT_EQ(e.align({"Living", "Dining", "Coat"}, pick::AlignTo::Right), 0u);
  // A lone room is its own reference and can't be out of line.
  EXPECT_EQ(e.align({"Dining"}, pick::AlignTo::Left), 0u);
  EXPECT_EQ(e.undo_steps.size(), 1u) << "nothing to line up records nothing";
}

TEST(Align, StopsBeforeAnythingMoves) {
  using Stop = pick::AlignStop;
  job::Job j = sample(kEditorRoomsMainFloor);
  // Coat is locked as a room that would have to move, Living as a room that is only lined up on.
  // The first must stop the command and the second must not.
  lock(j, "Coat");
  lock(j, "Living");
  Editor e = open(std::move(j));
  const Kept kept(e);
  // Den comes before the locked closet and could move, but all rooms are checked first, so it
  // stays too. The stop gives the room's name, not its id, for use in a message.
  EXPECT_EQ(e.align({"Dining", "Den", "Coat"}, pick::AlignTo::Left),
            std::unexpected(Stop{Stop::Kind::CantMove, "Coat closet", Refused::Locked}));
  kept.expect_same(e);
  EXPECT_EQ(e.align_stop({"Living", "Dining"}), std::nullopt) << "a locked first room stays put";

  Editor house = open(sample(kEditorRoomsWholeHouse));
  // The stop names BR1, the measured room, and not the unknown id ahead of it.
  EXPECT_EQ(house.align_stop({"nowhere", "BR1"}), (Stop{Stop::Kind::NotDrawn, "BR1"}));
}

TEST(Delete, DrawnRoomsGoWithTheirStartsAndLayoutEntries) {
  job::Job j = sample(kEditorRoomsMainFloor);
  // The closet's start and layout entry are the only ones in the job, so deleting the room should
  // empty both lists.
  j.starts = std::vector<job::Start>{{"Coat", 2, std::nullopt}};
  j.layout = job::Layout{};
  j.layout->rooms.push_back(job::RoomLayout::make("Coat"));
  j.layout->rooms.back().carpet = false;
  j.merges = std::vector<job::Merge>{{"M1", "Suite", {"Living", "Dining"}, std::nullopt}};
  // Dining is now both locked and a part of the merge, which shows which reason wins: it is
  // reported as Locked.
  lock(j, "Dining");
  Editor e = open(std::move(j));
  // One call mixes a room that can go with four that can't. Refusals are collected one by one and
  // don't stop the rest, unlike in a move or an align. Hall, an id no drawn room has, is reported
  // as a measured room.
  const pick::Deleted done = e.delete_({"Coat", "M1", "Living", "Dining", "Hall"});
  EXPECT_EQ(done.deleted, (std::vector<std::string>{"Coat"}));
  EXPECT_EQ(done.refused,
            (std::vector<std::pair<std::string, Refused>>{{"M1", Refused::MergedRoom},
                                                          {"Living", Refused::PartOfMerge},
                                                          {"Dining", Refused::Locked},
                                                          {"Hall", Refused::MeasuredRoom}}));
  EXPECT_FALSE(e.job.drawn_index("Coat"));
  // A list that runs empty is removed altogether and not kept as an empty list, and the same goes
  // for a layout with nothing left in it.
  EXPECT_EQ(e.job.starts, std::nullopt);
  EXPECT_EQ(e.job.layout, std::nullopt);
  ASSERT_EQ(e.undo_steps.size(), 1u);
  // The step names only what was deleted, not the rooms that were refused.
  EXPECT_EQ(e.undo_steps.back().name, "delete Coat closet");

  const Kept kept(e);
  // When every room is refused nothing is recorded, so the undo list stays as it was.
  EXPECT_EQ(e.delete_({"Living"}).deleted, std::vector<std::string>{});
  kept.expect_same(e);
}

TEST(Delete, TheLastRoomTakesTheListAndALayoutWithARollStays) {
  job::Job j = sample(kEditorRoomsMainFloor);
  // Keeps only the first drawn room, Living, so that deleting it leaves the drawn list empty.
  j.drawn->resize(1);
  j.layout = job::Layout{};
  j.layout->roll = "12'0";
  j.layout->rooms.push_back(job::RoomLayout::make("Living"));
  Editor e = open(std::move(j));
  EXPECT_EQ(e.delete_({"Living"}).deleted, std::vector<std::string>{"Living"});
  EXPECT_EQ(e.job.drawn, std::nullopt);
  // The roll width belongs to the job and not to a room, so the layout survives here with an empty
  // room list.
  ASSERT_TRUE(e.job.layout);
  EXPECT_TRUE(e.job.layout->rooms.empty());
  EXPECT_EQ(e.job.layout->roll, "12'0");
}

TEST(Duplicate, CopiesTakeTheNextNumbersAndLandTogetherClearOfEveryRoom) {
  job::Job j = sample(kEditorRoomsMainFloor);
  j.starts = std::vector<job::Start>{{"Den", 5, Box::upper_right}};
  Editor e = open(std::move(j));
  // Makes new rooms get a layout entry saying they have no product, although this job starts
  // without such an entry for them; the check on D2 below depends on it.
  e.new_rooms_no_product = true;
  const auto made = e.duplicate({"Den", "Hall", "Coat"});
  EXPECT_EQ(made, (std::vector<std::string>{"D1", "D2"}));
  // The sample has four drawn rooms, so the copies are appended at 4 and 5 in the order they were
  // picked.
  const job::DrawnRoom& den = (*e.job.drawn)[4];
  EXPECT_EQ(den.name, "Room 1");
  // A foot right and down would lie on the Den: the two copies go on 11'4 right and 4 inches up
  // together, a wall right of the Den and a wall past the Living room's and the Dining room's.
  EXPECT_EQ(den.corners[0], (job::CornerText{"12'4", "13'10"}));
  EXPECT_EQ(den.holes->front()[0], (job::CornerText{"14'4", "20'0"}));
  EXPECT_EQ((*e.job.drawn)[5].corners[0], (job::CornerText{"21'8", "18'4"})) << "the closet's copy";
  const std::size_t copies[] = {group_of(e, "D1"), group_of(e, "D2")};
  // Both copies are tested together against the rest of the plan, at no further shift.
  EXPECT_FALSE(over::is_over(over::Floors::of(e.plan, copies), 0, 0));
  // The opening ties the Den to another room, so the copy goes without it, while the doors are
  // copied.
  EXPECT_EQ(den.open, std::nullopt);
  EXPECT_EQ(den.doors, (*e.job.drawn)[2].doors);
  EXPECT_EQ((*e.job.drawn)[5].name, "Room 2");
  // The copied start keeps its corner and box corner and only takes the copy's id. It is added
  // after the Den's own entry.
  EXPECT_EQ(e.job.starts->back(), (job::Start{"D1", 5, Box::upper_right}));
  ASSERT_TRUE(e.job.layout);
  EXPECT_TRUE(e.job.layout->room_no_product("D2"));
  ASSERT_EQ(e.undo_steps.size(), 1u);
  // The step names everything that was picked, so Hall appears although no copy was made of it.
  EXPECT_EQ(e.undo_steps.back().name, "duplicate Den, Hall and Coat closet");
}

TEST(Duplicate, ACopyGoesToTheNearestClearSpotFromAFootOffItsRoom) {
  using testing::box;
  const struct {
    const char* name;
    std::vector<job::DrawnRoom> rooms;
    const char* picked;
    job::CornerText corner;  // the copy's first corner
  } cases[] = {
      // 9'4 down leaves a 4 inch wall below the 12'0 x 10'0 room: nearer than 11'4 right.
      {"alone", {box("A", "A", 0, 0, 12, 10)}, "A", {"1'0", "-10'4"}},
      // B takes that spot's right end: 1'4 to the left as well leaves a wall to both.
      {"a room beside it",
       {box("A", "A", 0, 0, 12, 10), box("B", "B", 12, -8, 20, 10)},
       "A",
       {"-0'4", "-10'4"}},
      // The copy of a hole box is a room of its own ("Room 1"), so it can't stay on A.
      {"a hole box",
       {box("A", "A", 0, 0, 12, 10), box("H", "Hole", 2, 2, 5, 5)},
       "H",
       {"3'0", "-3'4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    job::Job j;
    j.drawn = c.rooms;
    Editor e = open(std::move(j));
    const std::vector<std::string> made = e.duplicate({c.picked});
    ASSERT_EQ(made.size(), 1u);
    // Job y runs upward, so a copy below has a negative y. The 10'0 deep room with its first
    // corner at -10'4 has its top at -0'4, one 4 inch wall under A. In the second case the 12'0
    // wide copy starts at -0'4 and ends at 11'8, a wall short of B at 12'0.
    EXPECT_EQ(e.job.drawn->back().corners[0], c.corner);
    EXPECT_EQ(e.undo_steps.size(), 1u);
    ASSERT_TRUE(e.undo());
    EXPECT_EQ(e.job.drawn->size(), c.rooms.size()) << "one Undo takes the copy back";
  }
}

// The outline bounds of a room on the plan, [x0, y0, x1, y1] in plan sixteenths.
std::array<std::int64_t, 4> bounds_of(const Editor& e, const std::string& id) {
  const RoomShape& r = e.plan.groups[group_of(e, id)].rooms.front();
  // Seeded from the first point and not from zero, which would pull in the bounds of a room that
  // lies away from the origin. The outline must have at least one point.
  std::array<std::int64_t, 4> b{r.outline[0].x, r.outline[0].y, r.outline[0].x, r.outline[0].y};
  for (const View& p : r.outline) {
    b[0] = std::min(b[0], p.x);
    b[1] = std::min(b[1], p.y);
    b[2] = std::max(b[2], p.x);
    b[3] = std::max(b[3], p.y);
  }
  return b;
}

// How far the landed box stands from each other box: no nearer than a wall anywhere, and one
// wall thickness from some room along a stretch of wall the two then share.
void expect_a_wall_between(const Editor& e, const std::string& landed) {
  const std::int64_t wall = e.plan.wall.v;
  // With no wall thickness, rooms standing flush would pass the checks below and prove nothing.
  ASSERT_GT(wall, 0);
  const auto m = bounds_of(e, landed);
  bool shares = false;
  for (const Group& g : e.plan.groups) {
    const std::string& id = g.rooms.front().id;
    if (id == landed) continue;
    const auto o = bounds_of(e, id);
    // Positive is the clear distance along x, negative the depth of the overlap. For spans 0 to
    // 100 and 164 to 300 it is max(164 - 100, 0 - 300) = 64.
    const std::int64_t gap_x = std::max(o[0] - m[2], m[0] - o[2]);
    const std::int64_t gap_y = std::max(o[1] - m[3], m[1] - o[3]);
    // Two boxes are apart as soon as one axis separates them, hence the larger gap. Rooms side by
    // side overlap in y and that is no fault.
    EXPECT_GE(std::max(gap_x, gap_y), wall) << landed << " stands nearer " << id << " than a wall";
    // Exactly one wall on one axis with a real overlap on the other. A gap of 0 on the second axis
    // means the boxes only line up at a corner, and that is no shared stretch.
    shares = shares || (gap_x == wall && gap_y < 0) || (gap_y == wall && gap_x < 0);
  }
  EXPECT_TRUE(shares) << landed << " shares a wall with no room";
}

TEST(LandMadeClear, ARoomLandsAWallFromItsNeighboursNeverFlush) {
  using testing::box;
  const struct {
    const char* name;
    std::vector<job::DrawnRoom> rooms;
    const char* copied;  // duplicated, or none for a box drawn over the first two rooms' wall
    // In sixteenths of an inch: 64 is 4 inches, and the 72 used below is 4 1/2.
    std::int64_t wall = 64;
  } cases[] = {
      {"a copy alone", {box("A", "A", 0, 0, 12, 10)}, "A"},
      {"a copy beside a room", {box("A", "A", 0, 0, 12, 10), box("B", "B", 12, -8, 20, 10)}, "A"},
      {"a box typed over two rooms",
       {box("Living", "Living", 0, 0, 12, 12), box("Hall", "Hall", 12, 0, 24, 12)},
       nullptr},
      // Off the inch grid: the wall between is the setting to the sixteenth, not an inch over.
      {"a box typed beside 4 1/2 inch walls",
       {box("Living", "Living", 0, 0, 12, 12), box("Hall", "Hall", 12, 0, 24, 12)},
       nullptr,
       72},
      {"a box typed between rooms",
       {box("Living", "Living", 0, 0, 12, 12), box("Hall", "Hall", 12, 0, 24, 12),
        box("Den", "Den", 0, -11, 24, 0)},
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    job::Job j;
    j.drawn = c.rooms;
    j.settings = job::settings::Settings{};
    j.settings->wall = units::Length{c.wall};
    Editor e = open(std::move(j));
    // Confirms that the setting reached the plan; otherwise the 4 1/2 inch case would run with
    // another thickness.
    ASSERT_EQ(e.plan.wall.v, c.wall);
    std::string made;
    if (c.copied) {
      const std::vector<std::string> copies = e.duplicate({c.copied});
      ASSERT_EQ(copies.size(), 1u);
      made = copies.front();
    } else {
      // 12'0 x 11'6 at the middle of the first two rooms' shared wall, as the size box puts it.
      const auto living = bounds_of(e, "Living");
      // From 6'0 left of Living's right side and 6 inches below its top, so that the 12'0 wide box
      // covers both rooms evenly and can't stay where it is drawn.
      const std::int64_t x = living[2] - 6 * 192, y = living[1] + 6 * 16;
      const auto drawn = e.draw_rect(x, y, x + 12 * 192, y + 11 * 192 + 96);
      ASSERT_TRUE(drawn);
      made = *drawn;
      // draw_rect leaves the box where it was drawn and this call moves it clear, while duplicate
      // does its own landing.
      e.land_made_clear({made});
    }
    expect_a_wall_between(e, made);
    EXPECT_EQ(e.undo_steps.size(), 1u) << "the landing belongs to the step that made the room";
  }
}

TEST(MoveGroups, ANudgedMeasuredRoomLeavesEachRunningNumberShownOnce) {
  Editor e = open(sample("2026-10-20_bsmt"));
  // Each shown number by its section and sheet mark: the groups it is shown in.
  const auto shown_in = [&] {
    std::map<std::pair<std::string, std::string>, int> count;
    for (const Group& g : e.plan.groups) {
      for (const RunMark& m : g.marks) {
        if (!m.hidden) ++count[{g.section, m.mark}];
      }
    }
    return count;
  };
  const auto before = shown_in();
  // Two empty maps would compare equal, so there must be numbers to lose or repeat.
  ASSERT_FALSE(before.empty());
  // One inch is enough: any move of its own takes the room out of its section's group.
  ASSERT_EQ(e.move_groups({group_of(e, "FAM")}, 16, 0), std::nullopt);
  // FAM now stands alone with the section's other numbers carried along for its pins; they
  // stay shown only with the rooms they measure.
  const Group& fam = e.plan.groups[group_of(e, "FAM")];
  EXPECT_TRUE(std::ranges::any_of(fam.marks, [](const RunMark& m) { return m.carried; }));
  EXPECT_EQ(shown_in(), before);
}

TEST(Duplicate, AFlightOfStairsIsCopiedAsStairs) {
  job::Job j = sample(kEditorRoomsMainFloor);
  job::DrawnFlight flight;
  flight.steps = 8;  // eight treads make the closet's 5'8 run
  flight.tread = "0'8 1/2";
  flight.riser = "0'7";
  (*j.drawn)[3].flight = flight;
  (*j.drawn)[3].doors.reset();
  (*j.drawn)[2].open.reset();
  Editor e = open(std::move(j));
  // Stairs are numbered in a series of their own, S1, and leave D1 free for the ordinary room
  // copied with them.
  EXPECT_EQ(e.duplicate({"Coat", "Living"}), (std::vector<std::string>{"S1", "D1"}));
  EXPECT_EQ((*e.job.drawn)[4].name, "Stairs 1");
  // The whole flight is compared, so steps, tread and riser must all come across.
  EXPECT_EQ((*e.job.drawn)[4].flight, flight);
}

TEST(Duplicate, PassesOverWhatCantBeCopiedAndRecordsNothingForNone) {
  Editor e = open(sample(kEditorRoomsMainFloor));
  // Spoils e.job only. The copy has to be made from the job's text, so a hole that can't be read
  // there rules the room out although the plan draws it.
  spoil_hole(e.job, "Den");  // the plan still shows the room as it was
  const Kept kept(e);
  EXPECT_EQ(e.duplicate({"Den", "M1"}), std::vector<std::string>{});
  kept.expect_same(e);
  Editor house = open(sample(kEditorRoomsWholeHouse));
  EXPECT_EQ(house.duplicate({"BR1"}), std::vector<std::string>{}) << "measured rooms stay";
  EXPECT_TRUE(house.undo_steps.empty());
}

TEST(StartCorners, TheCommandStepsThroughCornersThenUnreachedBoxCorners) {
  // The Den is an L of six corners whose notch cuts away one corner of its box.
  const struct {
    const char* what;
    // The job's only start entry before the command, or none to leave the job without a starts
    // list of the test's own.
    std::optional<job::Start> start;
    job::Start next;
  } cases[] = {
      {"no start yet: corner 1", std::nullopt, {"Den", 1, std::nullopt}},
      {"the last corner: the box corner, stored with the nearest corner",
       job::Start{"Den", 5, std::nullopt},
       {"Den", 4, Box::upper_right}},
      {"the last box corner: back to 0",
       job::Start{"Den", 4, Box::upper_right},
       {"Den", 0, std::nullopt}},
      {"a box's last corner: back to 0",
       job::Start{"Coat", 3, std::nullopt},
       {"Coat", 0, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    job::Job j = sample(kEditorRoomsMainFloor);
    if (c.start) j.starts = std::vector<job::Start>{*c.start};
    Editor e = open(std::move(j));
    // The command stays within one room, so the room of the expected start is also the one to
    // step. The L goes from corner 5 to the box corner at its notch and then to 0; the closet
    // reaches all four box corners and goes from 3 straight to 0.
    e.next_corner(c.next.room);
    // The whole list is compared: a step replaces the room's entry and must not add a second one.
    EXPECT_EQ(e.job.starts, std::vector<job::Start>{c.next});
    ASSERT_EQ(e.undo_steps.size(), 1u);
    EXPECT_EQ(e.undo_steps.back().name,
              "start corner on " + editor_rooms_room_of(e, c.next.room).name);
  }
}

TEST(StartCorners, ALockedRoomKeepsItsStart) {
  job::Job j = sample(kEditorRoomsMainFloor);
  lock(j, "Den");
  Editor e = open(std::move(j));
  const Kept kept(e);
  // These three return no reason and simply do nothing on a locked room; set_box_start is the one
  // that tells why.
  e.next_corner("Den");
  e.pick_start("Den", 2);
  e.write_start("Den", 2, std::nullopt);
  EXPECT_EQ(e.set_box_start("Den", Box::upper_right), Refused::Locked);
  kept.expect_same(e);
}

TEST(StartCorners, WriteKeepsOneEntryAndClearRemovesTheList) {
  job::Job j = sample(kEditorRoomsMainFloor);
  // Two entries for one room, as a job could hold them. Picking a start has to clear out both, not
  // just overwrite the first.
  j.starts = std::vector<job::Start>{{"Den", 1, std::nullopt}, {"Den", 4, Box::upper_right}};
  Editor e = open(std::move(j));
  e.pick_start("Den", 3);
  EXPECT_EQ(e.job.starts, (std::vector<job::Start>{{"Den", 3, std::nullopt}}));
  EXPECT_EQ(e.set_box_start("Coat", Box::upper_left), std::nullopt);
  // The box corner is dropped once it matches a real corner: the upper left of a plain rectangle
  // is corner 3, counted from the lower left by way of the right side.
  EXPECT_EQ(e.job.starts->back(), (job::Start{"Coat", 3, std::nullopt}))
      << "a box corner the room reaches is stored as its corner";
  // Clearing one room leaves the other's entry. The list itself goes only with the last one, so
  // the order here tests both.
  e.clear_start("Den");
  e.clear_start("Coat");
  EXPECT_EQ(e.job.starts, std::nullopt);
  EXPECT_EQ(e.undo_steps.back().name, "measured start on Coat closet");
}

TEST(StartCorners, BoxStartsAreRefusedForMergesStairsPartsAndMeasuredRooms) {
  job::Job j = sample(kEditorRoomsMainFloor);
  // Here the merge is in the job, unlike in with_suite, as box_start_refused is asked about ids
  // and M1 has no group set up by hand.
  j.merges = std::vector<job::Merge>{{"M1", "Suite", {"Living", "Dining"}, std::nullopt}};
  (*j.drawn)[3].flight = job::DrawnFlight{};
  Editor e = open(std::move(j));
  EXPECT_EQ(e.box_start_refused("M1"), Refused::MergedRoom);
  EXPECT_EQ(e.box_start_refused("Living"), Refused::PartOfMerge);
  EXPECT_EQ(e.box_start_refused("Coat"), Refused::StairsNotShaped);
  EXPECT_EQ(e.box_start_refused("Den"), std::nullopt);
  // An id that names nothing gets its own answer here, NotMovable, while delete_ calls such an id
  // a measured room.
  EXPECT_EQ(e.box_start_refused("Nowhere"), Refused::NotMovable);
  EXPECT_EQ(open(sample(kEditorRoomsWholeHouse)).box_start_refused("BR1"), Refused::MeasuredRoom);
}

TEST(StartCorners, AMeasuredRoomCyclesFromAfterItsZeroCornerBackToTheMeasuredStart) {
  Plan plan;
  plan.groups.resize(1);
  plan.groups[0].rooms.push_back(testing::rect("R", 0, 0, 192, 192));
  // The zero point sits on corner 2, so for this measured room no start at all already means
  // corner 2.
  plan.groups[0].zero.at = {192, 192};  // corner 2
  const std::optional<std::size_t> none;
  const struct {
    std::optional<std::size_t> start;
    std::optional<std::size_t> next;
  } cases[] = {{none, 3}, {3, 0}, {0, 1}, {1, none}, {2, 3}};
  // The cycle runs none, 3, 0, 1 and back to none, leaving out corner 2 as that is the measured
  // start. A start stored on 2 all the same still moves on to 3.
  for (const auto& c : cases) {
    plan.groups[0].rooms[0].start = c.start;
    // The 99 only labels the case without a start in a failure message.
    EXPECT_EQ(pick::next_start(plan, {0, 0}), c.next) << c.start.value_or(99);
  }
  plan.groups[0].rooms[0].measured_by = "";
  plan.groups[0].rooms[0].start = 3;
  EXPECT_EQ(pick::next_start(plan, {0, 0}), 0u) << "a drawn room never ends on none";
  // The plan has a single group, so group 1 doesn't exist and the answer is none instead of a read
  // past the end.
  EXPECT_EQ(pick::next_start(plan, {1, 0}), none);
}

TEST(SnapGroups, AFreeMoveTakesTheDeltaOnWholeInches) {
  Editor e = open(sample(kEditorRoomsMainFloor));
  const Tried free =
      pick::snap_groups_to(e.plan, {group_of(e, "Coat")}, 7, -25, 192, true, true, 1);
  // Each axis goes to the nearest multiple of 16: 7 is under half an inch and becomes 0, while -25
  // is nearer to -32 than to -16.
  EXPECT_EQ(std::pair(free.dx, free.dy), (std::pair<std::int64_t, std::int64_t>{0, -32}));
  EXPECT_EQ(free.kind, std::nullopt);
  const Tried none = pick::snap_groups_to(e.plan, {}, 7, -25, 192, false, true, 1);
  EXPECT_EQ(std::pair(none.dx, none.dy), (std::pair<std::int64_t, std::int64_t>{0, -32}))
      << "no groups: the first group's rounding stands in";
}

TEST(SnapGroups, ASnapAtTheFreeDeltaShowsOnlyAsTheSecondPart) {
  // Dining stands one wall thickness right of Living: a small drag left snaps back to it.
  Editor e = open(sample(kEditorRoomsMainFloor));
  const std::size_t dining = group_of(e, "Dining");
  // The free delta would be (-16, 0), since -10 rounds to a whole inch left. The shared wall pulls
  // it back to 0, so the snap changes the result and is reported as the main one.
  const Tried away = pick::snap_groups_to(e.plan, {dining}, -10, 5, 192, false, true, 1);
  EXPECT_EQ(std::pair(away.dx, away.dy), (std::pair<std::int64_t, std::int64_t>{0, 0}));
  EXPECT_EQ(away.kind, SnapKind::SharedWall);
  EXPECT_EQ(away.guides.size(), 1u);
  EXPECT_EQ(away.second, std::nullopt);

  // Here 3 and 5 both round to 0, which is where the snap would put the room anyway. The snap
  // makes no difference, so it moves to the second part without guides of its own.
  const Tried at_free = pick::snap_groups_to(e.plan, {dining}, 3, 5, 192, false, true, 1);
  EXPECT_EQ(std::pair(at_free.dx, at_free.dy), (std::pair<std::int64_t, std::int64_t>{0, 0}));
  EXPECT_EQ(at_free.kind, std::nullopt);
  EXPECT_TRUE(at_free.guides.empty());
  ASSERT_TRUE(at_free.second);
  EXPECT_EQ(at_free.second->kind, SnapKind::SharedWall);
  // The x axis still counts as snapped although the main kind is empty, so a caller can't tell
  // from the kind alone whether an axis is held.
  EXPECT_TRUE(at_free.snapped_x);
  EXPECT_FALSE(at_free.snapped_y);
}

TEST(RoomWords, ANameWithBracesComesThroughStepNamesAndNotesUnchanged) {
  job::Job j = sample(kEditorRoomsMainFloor);
  (*j.drawn)[0].name = "{}{:x}";
  // The name looks like format fields. Put into a format string instead of being passed as an
  // argument, it would be taken for placeholders and fail or vanish.
  Editor e = open(std::move(j));
  // Moves the neighbour so that the odd name appears in the note; the commands after it put the
  // name into the step names.
  EXPECT_EQ(e.move_groups({group_of(e, "Dining")}, 192, 0), std::nullopt);
  EXPECT_EQ(e.note, "Moved. {}{:x}'s Less doors went from 39'4 to 44'4.");
  EXPECT_EQ(e.turn_group(group_of(e, "Living")), std::nullopt);
  EXPECT_EQ(e.undo_steps.back().name, "turn {}{:x}");
  e.next_corner("Living");
  EXPECT_EQ(e.undo_steps.back().name, "start corner on {}{:x}");
  EXPECT_EQ(e.duplicate({"Living"}), std::vector<std::string>{"D1"});
  EXPECT_EQ(e.undo_steps.back().name, "duplicate {}{:x}");
}

TEST(AlignMoves, EachSideMovesOnItsOwnAxis) {
  // The first box sets the line. Left takes 0 - 10, right 100 - 90, top 0 - 20 and bottom 50 - 80,
  // each as the move of the second box.
  const std::vector<std::pair<View, View>> boxes{{{0, 0}, {100, 50}}, {{10, 20}, {90, 80}}};
  const struct {
    pick::AlignTo side;
    std::pair<std::int64_t, std::int64_t> move;
  } cases[] = {{pick::AlignTo::Left, {-10, 0}},
               {pick::AlignTo::Right, {10, 0}},
               {pick::AlignTo::Top, {0, -20}},
               {pick::AlignTo::Bottom, {0, -30}}};
  for (const auto& c : cases) {
    const auto moves = pick::align_moves(boxes, c.side);
    // One move per box in the same order, the first always (0, 0), so the result can be matched to
    // the rooms by index.
    EXPECT_EQ(moves, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 0}, c.move}));
  }
}

}  // namespace
}  // namespace plan
