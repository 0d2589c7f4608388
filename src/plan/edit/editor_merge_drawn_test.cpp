// Merging the user's drawn rooms into one through the editor, on small drawn jobs: the new outline
// and holes, the doors and windows carried or dropped, the open walls, start and lock passed on,
// one undo step, and every refusal leaving the job and the undo list as they were. Den is a 10'0
// box at the origin; Hall stands to its right.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "job/subfloor.hpp"
#include "plan/edit/editor_test_util.hpp"

namespace plan {
namespace {

using job::DrawnDoor;
using testing::Kept;

using testing::box;
using testing::ft;

// Corner i starts wall i, so on this box wall 1 is the right side, from (10, 0) to (10, 10), and
// wall 3 the left side. The door and window indexes in the tests count on that order.
job::DrawnRoom editor_merge_drawn_den() { return box("D1", "Den", 0, 0, 10, 10); }
// The right side stays at 20, so x0 sets both the gap and the width: 10 touches Den, 10.5 leaves
// 6" between them, and 12 leaves two feet.
job::DrawnRoom editor_merge_drawn_hall(double x0 = 10) { return box("D2", "Hall", x0, 0, 20, 10); }

// A wall of 0 skips the setting, so the undo list starts empty and a merge is its first step. A
// positive wall goes through set_setting, which records a step of its own. Lengths count
// sixteenths of an inch, so 96 is 6".
Editor editor_merge_drawn_editor_of(std::vector<job::DrawnRoom> rooms, std::int64_t wall = 0) {
  job::Job j;
  j.drawn = std::move(rooms);
  Editor e = testing::open(j);
  if (wall > 0) {
    const auto w = job::settings::Value::length(units::Length{wall});
    EXPECT_TRUE(e.set_setting(job::settings::Key::wall, w).has_value());
  }
  return e;
}

// Null when the job has no such room, which is how the tests check that a picked room is gone. The
// pointer reaches into e.job, so fetch it again after a merge or an undo.
const job::DrawnRoom* editor_merge_drawn_drawn(const Editor& e, std::string_view id) {
  const auto i = e.job.drawn_index(id);
  return i ? &e.job.drawn->at(*i) : nullptr;
}

// The new room's corners as drawn texts, from its first corner.
std::vector<job::CornerText> editor_merge_drawn_corners_of(const Editor& e, std::string_view id) {
  const job::DrawnRoom* r = editor_merge_drawn_drawn(e, id);
  return r ? r->corners : std::vector<job::CornerText>{};
}

// Looks the corner up by its text, wherever it stands in the list, so a test need not know which
// corner the merged outline starts from or which way it turns.
bool has_corner(const std::vector<job::CornerText>& corners, double x, double y) {
  return std::find(corners.begin(), corners.end(), job::CornerText{ft(x), ft(y)}) != corners.end();
}

// The plainest merge: no openings, nothing to drop, and an undo that must give back the whole job,
// furniture included.
TEST(MergeDrawn, TwoBoxesSharingAWallBecomeOneRoomInOneStep) {
  job::DrawnRoom d = editor_merge_drawn_den();
  d.furniture = std::vector{testing::piece("Sofa", 96, 48, 192, 192)};
  Editor e = editor_merge_drawn_editor_of({d, editor_merge_drawn_hall()});
  const job::Job before = e.job;

  // An empty Joined means no opening patches and no strips. The boxes share the side x = 10, so
  // their floors unite into one piece without any.
  const auto made = e.merge_drawn({"D1", "D2"}, {});
  ASSERT_TRUE(made.has_value());
  // The new room is added to the working copy before the picked ones are dropped, so D1 and D2 are
  // still taken and it becomes D3.
  EXPECT_EQ(*made, "D3");
  const std::vector<job::CornerText> c = editor_merge_drawn_corners_of(e, "D3");
  // The shared wall's ends, (10, 0) and (10, 10), now lie part-way along straight sides and go:
  // eight corners become four.
  EXPECT_EQ(c.size(), 4U);
  for (const auto& [x, y] : {std::pair{0, 0}, {20, 0}, {20, 10}, {0, 10}}) {
    EXPECT_TRUE(has_corner(c, x, y)) << x << "," << y;
  }
  EXPECT_EQ(editor_merge_drawn_drawn(e, "D1"), nullptr);
  EXPECT_EQ(editor_merge_drawn_drawn(e, "D2"), nullptr);
  // The largest room changes only on a strictly greater size, so 100 SF against 100 SF stays with
  // index 0 of the pick order.
  EXPECT_EQ(editor_merge_drawn_drawn(e, "D3")->name,
            "Den");  // equal areas: the first picked names it
  ASSERT_TRUE(editor_merge_drawn_drawn(e, "D3")->furniture.has_value());
  // The sofa is collected from the old plan, removed with its room and given to the new one; a
  // count of 1 shows it was neither lost nor doubled.
  EXPECT_EQ(editor_merge_drawn_drawn(e, "D3")->furniture->size(), 1U);
  EXPECT_EQ(e.note, std::nullopt);
  ASSERT_EQ(e.undo_steps.size(), 1U);
  EXPECT_EQ(e.undo_steps[0].name, "merge Den and Hall");

  EXPECT_TRUE(e.undo());
  EXPECT_EQ(e.job, before);
}

// A corner on a straight run goes when the union made it and stays when a picked room already had
// it on a straight wall. Each case gives the total corner count, some corners that must be there
// and some that must not.
TEST(MergeDrawn, OutlineDropsStraightCornersButKeepsTheUsersOwn) {
  struct Case {
    const char* what;
    std::vector<job::DrawnRoom> rooms;
    std::size_t corners;
    std::vector<std::pair<double, double>> kept;
    std::vector<std::pair<double, double>> gone;
  };
  job::DrawnRoom pointed =
      editor_merge_drawn_den();  // a corner the user put half-way along the bottom wall
  // Index 1 puts (5, 0) between (0, 0) and (10, 0), on the line through its neighbours, which is
  // the test outline_of uses for a corner to keep.
  pointed.corners.insert(pointed.corners.begin() + 1, job::CornerText{ft(5), ft(0)});
  // The L has corners (0, 0), (20, 0), (20, 5), (10, 5), (10, 10) and (0, 10), which makes 6. The
  // second case is the plain 20 by 10 box plus the user's (5, 0), which makes 5; (10, 0) was a
  // true corner of both rooms, so it isn't on the keep list and goes.
  const std::vector<Case> cases = {
      {"an L on one bottom line",
       {editor_merge_drawn_den(), box("D2", "Hall", 10, 0, 20, 5)},
       6,
       {{20, 5}, {10, 5}},
       {{10, 0}}},
      {"a kept corner", {pointed, editor_merge_drawn_hall()}, 5, {{5, 0}}, {{10, 0}, {10, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Editor e = editor_merge_drawn_editor_of(c.rooms);
    const auto made = e.merge_drawn({"D1", "D2"}, {});
    ASSERT_TRUE(made.has_value());
    const std::vector<job::CornerText> got = editor_merge_drawn_corners_of(e, *made);
    EXPECT_EQ(got.size(), c.corners);
    for (const auto& [x, y] : c.kept) EXPECT_TRUE(has_corner(got, x, y)) << x << "," << y;
    for (const auto& [x, y] : c.gone) EXPECT_FALSE(has_corner(got, x, y)) << x << "," << y;
  }
}

// An offset is measured from the corner where its wall starts, so a door that stays put can still
// need a new offset. The typed text is kept when the number is unchanged and written afresh when
// it isn't.
TEST(MergeDrawn, DoorsKeepTheirTypedOffsetOnlyWhereTheirWallStillStartsThere) {
  // Boxes turning the way new rooms are stored: wall 3 runs along the bottom from right to left,
  // so the merged bottom wall starts where Hall's did and ten feet before Den's.
  const auto turned = [](job::DrawnRoom r) {
    // Swapping corners 1 and 3 reverses the turn: the box now runs (0, 0), (0, 10), (10, 10), (10,
    // 0), so wall 3 goes from (10, 0) back to (0, 0).
    std::swap(r.corners[1], r.corners[3]);
    r.doors = std::vector<DrawnDoor>{{3, "24\"", "3'0"}};
    return r;
  };
  Editor e = editor_merge_drawn_editor_of(
      {turned(editor_merge_drawn_den()), turned(editor_merge_drawn_hall())});

  const auto made = e.merge_drawn({"D1", "D2"}, {});
  ASSERT_TRUE(made.has_value());
  const job::DrawnRoom* r = editor_merge_drawn_drawn(e, *made);
  ASSERT_TRUE(r->doors.has_value());
  ASSERT_EQ(r->doors->size(), 2U);
  // The merged wall starts at x = 20. Den's door was 2'0 from x = 10, so it is now 10'0 + 2'0 =
  // 12'0 along, written in the sheet's form.
  EXPECT_EQ(r->doors->at(0).from_corner, "12'0");
  // Hall's wall already started at x = 20, so the offset is the same and the user's 24" is not
  // rewritten as 2'0.
  EXPECT_EQ(r->doors->at(1).from_corner, "24\"");
  EXPECT_EQ(r->doors->at(0).wall, r->doors->at(1).wall);
  EXPECT_EQ(r->doors->at(0).width, "3'0");
  EXPECT_EQ(e.note, std::nullopt);
}

// Dropped doors are counted over the whole merge, while lost windows are counted for each room by
// name, in pick order and after the doors.
TEST(MergeDrawn, DoorsAndWindowsLeftOffEveryWallAreCountedInTheNote) {
  // Den's right wall (wall 1) vanishes into the merged floor.
  struct Case {
    std::size_t doors;
    std::size_t den_windows;
    std::size_t hall_windows;
    std::optional<std::string> note;
  };
  const std::vector<Case> cases = {
      {1, 0, 0, "1 door dropped: it no longer sits on a wall."},
      {2, 0, 0, "2 doors dropped: they no longer sit on a wall."},
      {0, 1, 0, "A window on Den no longer fits its wall after the merge."},
      {1, 2, 1,
       "1 door dropped: it no longer sits on a wall. 2 windows on Den no longer fit their walls "
       "after the merge. A window on Hall no longer fits its wall after the merge."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note.value_or(""));
    job::DrawnRoom d = editor_merge_drawn_den();
    job::DrawnRoom h = editor_merge_drawn_hall();
    std::vector<DrawnDoor> doors;
    // Doors start at 1'0 and 5'0 and are 3'0 wide, so two of them fit the ten-foot wall without
    // overlapping.
    for (std::size_t i = 0; i < c.doors; ++i) doors.push_back({1, ft(1 + 4.0 * i), "3'0"});
    if (!doors.empty()) d.doors = doors;
    std::vector<job::Window> dw, hw;
    for (std::size_t i = 0; i < c.den_windows; ++i) dw.push_back({1, ft(1 + 4.0 * i), "2'0"});
    // Hall's wall 3 is its left side, the same line x = 10 as Den's wall 1, so it vanishes too.
    for (std::size_t i = 0; i < c.hall_windows; ++i) hw.push_back({3, "1'0", "2'0"});
    if (!dw.empty()) d.windows = dw;
    if (!hw.empty()) h.windows = hw;
    Editor e = editor_merge_drawn_editor_of({d, h});
    const auto made = e.merge_drawn({"D1", "D2"}, {});
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(e.note, c.note);
    // With nothing carried the field is left unset, not set to an empty list.
    EXPECT_FALSE(editor_merge_drawn_drawn(e, *made)->doors.has_value());
    EXPECT_FALSE(editor_merge_drawn_drawn(e, *made)->windows.has_value());
  }
}

// Den is 120 SF and Hall 100 SF. Hall is picked first, so size and not pick order must decide the
// name and the subfloor.
TEST(MergeDrawn, TheLargerRoomsDetailsWinAndTheNoteSaysSoBeforeTheDroppedDoors) {
  using job::subfloor::Subfloor;
  job::DrawnRoom d = box("D1", "Den", 0, 0, 10, 12);
  d.details.emplace();
  d.details->subfloor = Subfloor::named(Subfloor::Kind::concrete);
  // The door spans 2'0 to 5'0. Den's right side survives only from 10'0 to 12'0, above Hall, so no
  // stretch of wall is left under the door.
  d.doors = std::vector<DrawnDoor>{{1, "2'0", "3'0"}};  // on the shared wall
  job::DrawnRoom h = editor_merge_drawn_hall();
  h.details.emplace();
  h.details->subfloor = Subfloor::named(Subfloor::Kind::plywood);
  Editor e = editor_merge_drawn_editor_of({d, h});

  const auto made = e.merge_drawn({"D2", "D1"}, {});
  ASSERT_TRUE(made.has_value());
  const job::DrawnRoom* r = editor_merge_drawn_drawn(e, *made);
  EXPECT_EQ(r->name, "Den");
  ASSERT_TRUE(r->details.has_value());
  EXPECT_EQ(r->details->subfloor, Subfloor::named(Subfloor::Kind::concrete));
  EXPECT_EQ(e.note,
            "Hall's subfloor (Plywood) wasn't kept: the merged room's is Concrete. 1 door dropped: "
            "it no longer sits on a wall.");
}

// Indexes and lengths from a stored job may be nonsense, so each is checked before it is used and
// what fails is counted like an opening that lost its wall.
TEST(MergeDrawn, CraftedIndexesAreDroppedAndCountedNeverACrash) {
  job::DrawnRoom d = editor_merge_drawn_den();
  // Wall 99 doesn't exist on a four-sided room, and "x" is not a length; each costs one door.
  d.doors = std::vector<DrawnDoor>{{99, "2'0", "3'0"}, {0, "x", "3'0"}};
  d.windows = std::vector<job::Window>{{7, "1'0", "2'0"}};
  job::Job j;
  j.drawn = std::vector{d, editor_merge_drawn_hall()};
  // Corner 40 is past Den's four corners. The merge compares a start corner with the outline's
  // size before reading the point there.
  j.starts = std::vector<job::Start>{{"D1", 40, std::nullopt}};
  Editor e = testing::open(j);

  const auto made = e.merge_drawn({"D1", "D2"}, {});
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(
      e.note,
      "2 doors dropped: they no longer sit on a wall. A window on Den no longer fits its wall "
      "after the merge.");
}

// The openings become floor across the 6" gap. One opening leaves the wall open to the outside at
// both ends; two close round the piece between them, which is kept as a hole because it lies
// between doorways through the same wall.
TEST(MergeDrawn, WallBetweenTwoDoorwaysStaysAsAHole) {
  // Hall 6" to Den's right, one or two doors through Den's right wall.
  for (const std::size_t count : {1U, 2U}) {
    SCOPED_TRACE(count);
    job::DrawnRoom d = editor_merge_drawn_den();
    std::vector<DrawnDoor> doors{{1, "2'0", "2'0"}};
    // The openings cover 2'0 to 4'0 and 6'0 to 8'0, so the piece left standing is 6" by 2'0 and
    // has four corners.
    if (count == 2) doors.push_back({1, "6'0", "2'0"});
    d.doors = doors;
    Editor e = editor_merge_drawn_editor_of({d, editor_merge_drawn_hall(10.5)}, 96);
    // The patches and strips must come from this same job and pick, before the merge; with an
    // empty Joined the two floors would not touch.
    const auto joined = e.joined({"D1", "D2"});
    ASSERT_TRUE(joined.has_value()) << e.note.value_or("");
    ASSERT_EQ(joined->opened.size(), count);
    const auto made = e.merge_drawn({"D1", "D2"}, *joined);
    ASSERT_TRUE(made.has_value());
    const job::DrawnRoom* r = editor_merge_drawn_drawn(e, *made);
    EXPECT_EQ(r->holes.has_value(), count == 2);
    if (count == 2) {
      ASSERT_EQ(r->holes->size(), 1U);
      EXPECT_EQ(r->holes->at(0).size(), 4U);
    }
    EXPECT_FALSE(r->doors.has_value());  // the doors became openings: neither carried nor counted
    EXPECT_EQ(e.note, std::nullopt);
  }
}

// The edit is made on a copy and taken over at the end, so a refusal on the way leaves the job,
// undo count and revision alone. The note may still be set, and each case says to what.
TEST(MergeDrawn, RefusalsLeaveTheJobAsItWas) {
  // Four rooms in a pinwheel round a square of `gap` feet that none of them covers.
  const auto pinwheel = [](double gap) {
    const double m = 10 + gap;
    return std::vector{box("D1", "A", 0, 0, 10, m), box("D2", "B", 10, 0, 20, 10),
                       box("D3", "C", m, 10, 20, 20), box("D4", "D", 0, m, m, 20)};
  };
  job::DrawnRoom hearth = editor_merge_drawn_den();
  // The hole spans x from 4 to 6 and the other room starts at 5, so half of it would be covered.
  // Den is picked second there, yet the note must name Den, whose hole it is.
  hearth.holes = std::vector<std::vector<job::CornerText>>{
      {{ft(4), ft(4)}, {ft(6), ft(4)}, {ft(6), ft(6)}, {ft(4), ft(6)}}};
  const std::vector<std::string> all{"D1", "D2", "D3", "D4"};
  struct Case {
    const char* what;
    std::vector<job::DrawnRoom> rooms;
    std::int64_t wall;
    std::vector<std::string> ids;
    Refused refused;
    std::optional<std::string> note;
  };
  // Two hole cases are refused without a sentence: one too wide to be wall, and one on a plan with
  // no wall thickness, where no hole can be a piece of wall. The courtyard touching the outline at
  // (8, 8) must still count as a hole, though only a point closes it there.
  const std::vector<Case> cases = {
      {"an id not on the plan",
       {editor_merge_drawn_den(), editor_merge_drawn_hall()},
       0,
       {"D1", "D9"},
       Refused::NotMovable,
       {}},
      {"one room twice",
       {editor_merge_drawn_den(), editor_merge_drawn_hall()},
       0,
       {"D1", "D1"},
       Refused::SelectTwoOrMore,
       {}},
      {"rooms apart",
       {editor_merge_drawn_den(), editor_merge_drawn_hall(12)},
       0,
       {"D1", "D2"},
       Refused::DontTouch,
       {}},
      {"a hearth another room reaches",
       {hearth, box("D2", "Hall", 5, 0, 15, 10)},
       0,
       {"D2", "D1"},
       Refused::WouldMakeHole,
       "Not merged: another room's floor reaches the hole in Den (a hearth or other cut-out), and "
       "a hole is kept only when it is left whole. Move that room off the hole first, then merge."},
      {"a courtyard", pinwheel(4), 96, all, Refused::WouldMakeHole, {}},
      {"a courtyard touching the outline at one corner",
       {box("D1", "A", 0, 0, 12, 4), box("D2", "B", 8, 4, 12, 8), box("D3", "C", 0, 8, 8, 12),
        box("D4", "D", 0, 4, 4, 8)},
       96,
       all,
       Refused::WouldMakeHole,
       {}},
      {"a piece of wall with no walls set", pinwheel(0.5), 0, all, Refused::WouldMakeHole, {}},
      {"a piece of wall", pinwheel(0.5), 96, all, Refused::WouldMakeHole,
       "Not merged: these rooms would close round a piece of wall, and Merge leaves a piece of "
       "wall standing inside a room only between two doorways through the same wall. Merge fewer "
       "rooms at once, or leave them as they are."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Editor e = editor_merge_drawn_editor_of(c.rooms, c.wall);
    // Taken after the wall setting, so its undo step is already in the count.
    const Kept kept(e);
    EXPECT_EQ(e.merge_drawn(c.ids, {}), std::unexpected(c.refused));
    EXPECT_EQ(e.job, kept.job);
    EXPECT_EQ(e.undo_steps.size(), kept.undo);
    EXPECT_EQ(e.revision, kept.revision);
    EXPECT_EQ(e.note, c.note);
  }
}

// Hall is the smaller room but is picked first and holds the lock, so the lock must pass from any
// picked room while name and start come from the larger one. Porch stays out of the merge and must
// be pointed at the new room.
TEST(MergeDrawn, OpenWallsLockAndStartPassToTheNewRoom) {
  job::DrawnRoom h = editor_merge_drawn_hall();
  // Wall 1 faces Porch and survives at x = 20; wall 3 faces Den and vanishes, so one open wall is
  // left.
  h.open = std::vector<job::OpenWall>{{1, "D3"}, {3, "D1"}};
  job::DrawnRoom porch = box("D3", "Porch", 20, 0, 25, 10);
  porch.open = std::vector<job::OpenWall>{{3, "D2"}};
  job::DrawnRoom big = box("D1", "Den", 0, 0, 10, 12);
  job::Job j;
  j.drawn = std::vector{big, h, porch};
  testing::lock(j, "D2");
  j.starts = std::vector<job::Start>{{"D1", 2, std::nullopt}};
  Editor e = testing::open(j);

  const auto made = e.merge_drawn({"D2", "D1"}, {});
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(*made, "D4");
  const job::DrawnRoom* r = editor_merge_drawn_drawn(e, "D4");
  EXPECT_EQ(r->name, "Den");  // the larger room names it
  ASSERT_TRUE(r->open.has_value());
  ASSERT_EQ(r->open->size(), 1U);
  EXPECT_EQ(r->open->at(0).room, "D3");
  // The wall's number may change with the new outline, so the test checks where it stands: both
  // its ends at x = 20.
  const std::size_t w = r->open->at(0).wall;
  ASSERT_LT(w, r->corners.size());
  EXPECT_EQ(r->corners[w][0], ft(20));
  EXPECT_EQ(r->corners[(w + 1) % r->corners.size()][0], ft(20));
  // Porch's own wall index stays 3; only the room it opens to changes, from D2 to D4.
  EXPECT_EQ(editor_merge_drawn_drawn(e, "D3")->open, (std::vector<job::OpenWall>{{3, "D4"}}));
  EXPECT_EQ(e.job.locked, std::vector<std::string>{"D4"});
  // Den's start stood on its corner (10, 12), which is a corner of the new room too.
  ASSERT_TRUE(e.job.starts.has_value());
  ASSERT_EQ(e.job.starts->size(), 1U);
  const job::Start& s = e.job.starts->at(0);
  EXPECT_EQ(s.room, "D4");
  ASSERT_LT(s.corner, r->corners.size());
  EXPECT_EQ(r->corners[s.corner], (job::CornerText{ft(10), ft(12)}));
}

}  // namespace
}  // namespace plan
