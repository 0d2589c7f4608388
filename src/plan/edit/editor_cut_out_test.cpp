// Cutting one room out of another and splitting a room in two through the editor: what the new
// rooms carry, which doors are dropped and said, one undo step each, and every refusal leaving
// the job, the undo list and the note as they were.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "job/subfloor.hpp"
#include "plan/details.hpp"
#include "plan/edit/editor_test_util.hpp"

namespace plan {
namespace {

using testing::Kept;

using testing::box;
using testing::ft;

// Everything but the drawn rooms stays at its default, so a test that needs merges or a layout
// adds them afterwards.
job::Job editor_cut_out_with_rooms(std::vector<job::DrawnRoom> rooms) {
  job::Job j;
  j.drawn = std::move(rooms);
  return j;
}

// A plan point at (x, y) feet in drawn coordinates.
View editor_cut_out_at(const Editor& e, int x, int y) {
  // A foot is 192 units. Drawn y grows upward and plan y downward, hence the minus: (8, 11)
  // becomes 1536 right of the origin and 2112 above it.
  return {e.plan.origin.x + x * 192, e.plan.origin.y - y * 192};
}

// The pointer leads into the editor's job, so tests copy the record when they need it after a
// change.
const job::DrawnRoom* editor_cut_out_drawn(const Editor& e, std::string_view id) {
  const auto i = e.job.drawn_index(id);
  return i ? &e.job.drawn->at(*i) : nullptr;
}

// Searches the plan rather than the job's drawn list, so measured and merged rooms are found too.
// Null means the plan doesn't show the room.
const RoomShape* editor_cut_out_shown(const Editor& e, std::string_view id) {
  for (const Group& g : e.plan.groups) {
    for (const RoomShape& r : g.rooms) {
      if (r.id == id) return &r;
    }
  }
  return nullptr;
}

// What a refusal case sets up beyond its drawn rooms: a flight of stairs S1 whose plan box runs
// from drawn (30, 10) 3'0 wide and 10'10 down; merge M1 of D1 and D3 with its parts open; or D1
// shown by hand as a measured room not yet placed on the plan.
enum class Extra { none, stairs, open_merge, unplaced };

// Runs on an editor that is already open, as these set-ups need its plan or its own commands.
void set_up(Editor& e, Extra extra) {
  switch (extra) {
  case Extra::none: break;
  case Extra::stairs: {
    // In units the box is 576 wide, 3 times 192, and 2080 long, 10 times 192 plus 160 for the ten
    // inches. The 13 and 160 passed below multiply to the same 2080.
    const View top = editor_cut_out_at(e, 30, 10);
    const std::vector<View> corners = {
        top, {top.x + 576, top.y}, {top.x + 576, top.y + 2080}, {top.x, top.y + 2080}};
    // The id is checked because the cases pick this flight by the name S1.
    EXPECT_EQ(e.add_flight(corners, 13, units::Length{160}, units::Length{128}), "S1");
    break;
  }
  case Extra::open_merge:
    // The merge is written straight into the job, so the plan has to be rebuilt before the merge
    // can be opened. Opening it shows D1 as a room of its own, which lets a case pick it and reach
    // the refusal for parts.
    e.job.merges = std::vector{job::Merge{"M1", "Den", {"D1", "D3"}, std::nullopt}};
    e.rebuild();
    EXPECT_EQ(e.edit_parts("M1"), std::nullopt);
    break;
  case Extra::unplaced: {
    // Changes the plan alone, and a rebuild afterwards would undo it. Clearing `measured_by`
    // matters as much as the free tag, because a room that has it counts as placed.
    for (Group& g : e.plan.groups) {
      if (g.rooms.size() != 1 || g.rooms[0].id != "D1") continue;
      g.kind.tag = GroupKind::Tag::Free;
      g.rooms[0].measured_by.reset();
    }
    break;
  }
  }
}

// The hearth is picked first, yet the den is cut: 200 square feet against 8. The hearth touches no
// wall of the den, so the cut leaves a hole and the door stays.
TEST(PunchOut, AHearthInsideADrawnRoomBecomesItsHoleInOneStep) {
  job::Job j =
      editor_cut_out_with_rooms({box("D1", "Den", 0, 0, 20, 10), box("D2", "Hearth", 8, 4, 12, 6)});
  j.drawn->at(0).doors = std::vector<job::DrawnDoor>{{0, "2'0", "3'0"}};
  Editor e = testing::open(j);
  // A copy, not a pointer, so it can be compared with the record after the cut.
  const job::DrawnRoom hearth = *editor_cut_out_drawn(e, "D2");

  EXPECT_EQ(e.punch_out({"D2", "D1"}), "D1");
  ASSERT_EQ(e.undo_steps.size(), 1U);
  EXPECT_EQ(e.undo_steps[0].name, "punch Hearth out of Den");
  EXPECT_EQ(e.note, std::nullopt);
  const job::DrawnRoom* den = editor_cut_out_drawn(e, "D1");
  ASSERT_NE(den, nullptr);
  EXPECT_EQ(den->name, "Den");
  ASSERT_TRUE(den->holes.has_value());
  ASSERT_EQ(den->holes->size(), 1U);
  EXPECT_EQ(den->holes->at(0).size(), 4U);
  ASSERT_TRUE(den->doors.has_value());
  EXPECT_EQ(den->doors->size(), 1U);
  EXPECT_EQ(*editor_cut_out_drawn(e, "D2"), hearth);

  // A single undo brings back the whole job, which shows the shape and the door changed in the
  // same step.
  EXPECT_TRUE(e.undo());
  EXPECT_EQ(e.job, j);
}

// The hearth spans 8'0 to 12'0 along the lower side and reaches 3'0 into the den. The first door
// runs from 9'0 to 11'0 and so loses its wall.
TEST(PunchOut, ABoxOverTheEdgeLeavesANotchAndDropsTheDoorOnTheCutStretch) {
  job::Job j = editor_cut_out_with_rooms(
      {box("D1", "Den", 0, 0, 20, 10), box("D2", "Hearth", 8, -2, 12, 3)});
  j.drawn->at(0).doors = std::vector<job::DrawnDoor>{
      {0, "9'0", "2'0"},  // on the stretch the hearth takes away
      {2, "4'0", "3'0"},  // on the upper side, which stays
  };
  Editor e = testing::open(j);

  EXPECT_EQ(e.punch_out({"D1", "D2"}), "D1");
  // Both doors give a gap and one is kept, so the count is 0 + 1.
  EXPECT_EQ(e.note, "1 door dropped: it no longer sits on a wall.");
  const job::DrawnRoom* den = editor_cut_out_drawn(e, "D1");
  ASSERT_NE(den, nullptr);
  // The cut reaches the den's edge, so it changes the outline and makes no inner ring.
  EXPECT_FALSE(den->holes.has_value());
  // The four old corners, two where the notch meets the lower side at 8'0 and 12'0, and two at its
  // top, 3'0 up.
  EXPECT_EQ(den->corners.size(), 8U);
  ASSERT_TRUE(den->doors.has_value());
  EXPECT_EQ(den->doors->size(), 1U);
  EXPECT_EQ(e.undo_steps.size(), 1U);
}

// Covers the branch that replaces the room: the new drawn room must carry the name and details,
// while the measured one leaves the plan.
TEST(PunchOut, AMeasuredRoomIsReplacedByADrawnRoomWithTheHole) {
  job::Job j = testing::sample("2026-06-22_whole-house");
  job::details::RoomDetails noted;
  noted.subfloor = job::subfloor::Subfloor::named(job::subfloor::Subfloor::Kind::plywood);
  details::put_details(j, "DR", noted);
  Editor e = testing::open(j);
  const RoomShape dining = *editor_cut_out_shown(e, "DR");
  // Without `measured_by` the cut can't take the branch that reshapes a drawn record in place.
  ASSERT_FALSE(dining.measured_by.has_value());
  // The box below is built from corners 0 and 2 as opposite corners, which needs a four-cornered
  // room.
  ASSERT_EQ(dining.outline.size(), 4U);
  std::vector<View> inset = dining.outline;
  const auto [lx, hx] = std::minmax({inset[0].x, inset[2].x});
  const auto [ly, hy] = std::minmax({inset[0].y, inset[2].y});
  // 32 units is two inches, so the hearth stays clear of the walls and must become a hole, not a
  // notch.
  inset = {{lx + 32, ly + 32}, {hx - 32, ly + 32}, {hx - 32, hy - 32}, {lx + 32, hy - 32}};
  const auto hearth = e.draw_shape(inset, "Hearth");
  ASSERT_TRUE(hearth.has_value());
  const job::DrawnRoom kept_hearth = *editor_cut_out_drawn(e, *hearth);
  // Counted after the hearth is drawn, so that its own undo step isn't taken for one of the cut's.
  const std::size_t steps = e.undo_steps.size();

  const auto made = e.punch_out({"DR", *hearth});
  ASSERT_TRUE(made.has_value());
  EXPECT_NE(*made, "DR");
  EXPECT_EQ(e.undo_steps.size(), steps + 1);
  EXPECT_EQ(e.undo_steps.back().name, fmt::format("punch Hearth out of {}", dining.name));
  // A measured room has no drawn record to erase; its id is listed as baked instead, and the plan
  // then stops showing it.
  ASSERT_TRUE(e.job.baked.has_value());
  EXPECT_NE(std::find(e.job.baked->begin(), e.job.baked->end(), "DR"), e.job.baked->end());
  EXPECT_EQ(editor_cut_out_shown(e, "DR"), nullptr);
  const job::DrawnRoom* now = editor_cut_out_drawn(e, *made);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->name, dining.name);
  ASSERT_TRUE(now->details.has_value());
  EXPECT_EQ(now->details->subfloor, noted.subfloor);
  ASSERT_TRUE(now->holes.has_value());
  EXPECT_EQ(now->holes->size(), 1U);
  EXPECT_EQ(*editor_cut_out_drawn(e, *hearth), kept_hearth);
}

// Both rooms are 100 square feet and overlap by 5'0, so size can't decide and the order of the
// picks does.
TEST(PunchOut, OnATieTheFirstPickedRoomIsCutInto) {
  const job::Job j =
      editor_cut_out_with_rooms({box("D1", "West", 0, 0, 10, 10), box("D2", "East", 5, 0, 15, 10)});
  // The same two rooms are picked in both orders, with a fresh editor for each, and the expected
  // id is the first pick.
  for (const auto& [picks, outer] :
       {std::pair{std::vector<std::string>{"D1", "D2"}, "D1"}, {{"D2", "D1"}, "D2"}}) {
    Editor e = testing::open(j);
    EXPECT_EQ(e.punch_out(picks), outer);
    EXPECT_EQ(editor_cut_out_drawn(e, outer)->corners.size(), 4U);  // a 5'0 by 10'0 box is left
  }
}

// A case fails if the wrong refusal comes back or if the refused call leaves a trace in the
// editor.
TEST(PunchOut, RefusalsLeaveEverythingAsItWas) {
  struct Case {
    const char* name;
    std::vector<job::DrawnRoom> rooms;
    std::vector<std::string> picks;
    // Locks D1, so a case that sets this needs D1 to be its larger room.
    bool lock_outer;
    Refused refused;
    Extra extra = Extra::none;
  };
  const job::DrawnRoom den = box("D1", "Den", 0, 0, 20, 10);
  const job::DrawnRoom hearth = box("D2", "Hearth", 8, 4, 12, 6);
  const job::DrawnRoom beside = box("D3", "Nook", 20, 0, 30, 10);
  // Sizes decide which check is reached. The flight, about 32 square feet, is larger than the 1
  // square foot step box and so becomes the outer room. The twin ties with the den and covers it,
  // leaving no floor. The band runs past both long sides from 8'0 to 12'0 and leaves two separate
  // pieces, each 8'0 wide.
  const Case cases[] = {
      {"one room", {den}, {"D1"}, false, Refused::SelectTwoOrMore},
      {"three rooms",
       {den, box("D2", "A", 1, 1, 2, 2), box("D3", "B", 3, 3, 4, 4)},
       {"D1", "D2", "D3"},
       false,
       Refused::SelectTwoOrMore},
      {"the same room twice", {den}, {"D1", "D1"}, false, Refused::SelectTwoOrMore},
      {"no such room", {den}, {"D1", "D9"}, false, Refused::NotMovable},
      {"sharing only a wall",
       {den, box("D2", "Side", 20, 0, 30, 10)},
       {"D1", "D2"},
       false,
       Refused::DontOverlap},
      {"nothing left",
       {den, box("D2", "Twin", 0, 0, 20, 10)},
       {"D1", "D2"},
       false,
       Refused::WallsWouldCross},
      {"cut in two",
       {den, box("D2", "Band", 8, -2, 12, 12)},
       {"D1", "D2"},
       false,
       Refused::WouldSplitApart},
      {"outer room locked",
       {den, box("D2", "Hearth", 8, 4, 12, 6)},
       {"D2", "D1"},
       true,
       Refused::Locked},
      {"outer room stairs",
       {box("D2", "Step box", 30, 5, 31, 6)},
       {"D2", "S1"},
       false,
       Refused::StairsNotShaped,
       Extra::stairs},
      {"outer room a part of a merge",
       {den, hearth, beside},
       {"D2", "D1"},
       false,
       Refused::PartOfMerge,
       Extra::open_merge},
      {"outer room not placed yet",
       {den, hearth},
       {"D1", "D2"},
       false,
       Refused::NotPlacedYet,
       Extra::unplaced},
      {"inner room not placed yet",
       {box("D1", "Hearth", 8, 4, 12, 6), box("D2", "Den", 0, 0, 20, 10)},
       {"D2", "D1"},
       false,
       Refused::NotPlacedYet,
       Extra::unplaced},
  };
  for (const Case& c : cases) {
    job::Job j = editor_cut_out_with_rooms(c.rooms);
    // The lock goes into the job before the editor opens it, so the plan's room is built with it.
    if (c.lock_outer) testing::lock(j, "D1");
    Editor e = testing::open(j);
    set_up(e, c.extra);
    // Set after the set-up and before the snapshot, so a refusal that cleared or replaced the note
    // would show.
    e.note = "before";
    const Kept kept(e);
    EXPECT_EQ(e.punch_out(c.picks), std::unexpected(c.refused)) << c.name;
    kept.expect_same(e);
  }
}

// The counterpart of the refusals above: what stops a cut when it is true of the outer room must
// not stop it when it is true of the inner one.
TEST(PunchOut, TheInnerRoomMayBeLockedStairsOrAPartOfAMergeAndStaysAsItWas) {
  struct Case {
    const char* name;
    std::vector<job::DrawnRoom> rooms;
    std::vector<std::string> picks;
    std::string inner;
    Extra extra;
  };
  // In the stairs case the den spans 28'0 to 40'0 across and -4'0 to 20'0 up, so the flight lies
  // wholly inside. In the merge case D1 and D3 share the wall at 12'0 and D2 surrounds both. Each
  // cut therefore leaves a hole.
  const Case cases[] = {
      {"locked",
       {box("D1", "Den", 0, 0, 20, 10), box("D2", "Hearth", 8, 4, 12, 6)},
       {"D1", "D2"},
       "D2",
       Extra::none},
      {"stairs", {box("D1", "Den", 28, -4, 40, 20)}, {"S1", "D1"}, "S1", Extra::stairs},
      {"a part of a merge",
       {box("D1", "Hearth", 8, 4, 12, 6), box("D2", "Den", 0, 0, 20, 10),
        box("D3", "Nook", 12, 4, 14, 6)},
       {"D1", "D2"},
       "D1",
       Extra::open_merge},
  };
  for (const Case& c : cases) {
    job::Job j = editor_cut_out_with_rooms(c.rooms);
    // The inner room is locked in all three cases, by id; S1 itself is added later by the set-up.
    testing::lock(j, c.inner);
    Editor e = testing::open(j);
    set_up(e, c.extra);
    // Held as an optional so that an inner room without a drawn record can be compared too: absent
    // before must mean absent after.
    const std::optional<job::DrawnRoom> inner =
        editor_cut_out_drawn(e, c.inner) ? std::optional(*editor_cut_out_drawn(e, c.inner))
                                         : std::nullopt;
    // Read after the set-up, whose own commands may have added undo steps.
    const std::size_t steps = e.undo_steps.size();
    const auto made = e.punch_out(c.picks);
    ASSERT_TRUE(made.has_value()) << c.name;
    EXPECT_EQ(e.undo_steps.size(), steps + 1) << c.name;
    ASSERT_NE(editor_cut_out_drawn(e, *made), nullptr) << c.name;
    EXPECT_TRUE(editor_cut_out_drawn(e, *made)->holes.has_value()) << c.name;
    EXPECT_EQ(editor_cut_out_drawn(e, c.inner) ? std::optional(*editor_cut_out_drawn(e, c.inner))
                                               : std::nullopt,
              inner)
        << c.name;
  }
}

// The merged room has no record to reshape, so it takes the replacing branch. The den and nook
// together are 200 square feet, which makes M1 the outer room.
TEST(PunchOut, AMergedRoomIsReplacedByADrawnRoomAndItsPartsGo) {
  job::Job j =
      editor_cut_out_with_rooms({box("D1", "Den", 0, 0, 10, 10), box("D2", "Nook", 10, 0, 20, 10),
                                 box("D3", "Hearth", 4, 4, 6, 6)});
  j.merges = std::vector{job::Merge{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  Editor e = testing::open(j);
  const job::DrawnRoom hearth = *editor_cut_out_drawn(e, "D3");

  const auto made = e.punch_out({"M1", "D3"});
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(e.undo_steps.size(), 1U);
  EXPECT_EQ(e.undo_steps[0].name, "punch Hearth out of Great room");
  const job::DrawnRoom* now = editor_cut_out_drawn(e, *made);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->name, "Great room");
  ASSERT_TRUE(now->holes.has_value());
  EXPECT_EQ(now->holes->size(), 1U);
  // With its last merge gone the list itself is absent, not left empty.
  EXPECT_FALSE(e.job.merges.has_value());
  // The parts must leave the job's drawn list, not just the plan; otherwise they would reappear
  // under the new room.
  EXPECT_EQ(editor_cut_out_drawn(e, "D1"), nullptr);
  EXPECT_EQ(editor_cut_out_drawn(e, "D2"), nullptr);
  EXPECT_EQ(*editor_cut_out_drawn(e, "D3"), hearth);

  EXPECT_TRUE(e.undo());
  EXPECT_EQ(e.job, j);
}

// A 20'0 by 10'0 den with doors above, below and one across the line at 5'0, vents and a subfloor,
// and three pieces of furniture: one above the line, one below, one centred on it.
job::Job den_to_split() {
  // Nearly every field set here is checked on the two pieces, so a change to this room changes
  // what the split test expects.
  job::DrawnRoom den = box("D1", "Den", 0, 0, 20, 10);
  den.measured_by = "Kim";
  den.doors = std::vector<job::DrawnDoor>{
      {0, "2'0", "3'0"},  // lower side
      {1, "2'0", "6'0"},  // right side, 2'0 to 8'0 up: across the line, too wide for either piece
      {2, "2'0", "3'0"},  // upper side
  };
  job::details::RoomDetails details;
  details.vents = {job::details::Vent::new_vent()};
  details.subfloor = job::subfloor::Subfloor::named(job::subfloor::Subfloor::Kind::plywood);
  den.details = details;
  const auto piece = [](int x, int y) {
    job::furniture::Furniture f;
    f.name = "Chair";
    // 384 units is 2'0. A piece's position is its lower left corner, so the one at y 4'0 reaches
    // to 6'0 and has its centre on the line at 5'0.
    f.width = job::furniture::Size::of(units::Length{384});
    f.depth = job::furniture::Size::of(units::Length{384});
    f.at = {units::Length{x * 192}, units::Length{y * 192}};
    return f;
  };
  den.furniture = std::vector{piece(1, 7), piece(10, 1), piece(14, 4)};
  job::Job j = editor_cut_out_with_rooms({den});
  // Switched off explicitly, so a piece that lost the entry can be told from one that kept it.
  job::RoomLayout no_carpet = job::RoomLayout::make("D1");
  no_carpet.carpet = false;
  j.layout.emplace();
  j.layout->rooms.push_back(no_carpet);
  return j;
}

// The room's carpet switch in the job's layout record, when it has an entry.
std::optional<std::optional<bool>> carpet_of(const job::Job& j, std::string_view id) {
  // The outer optional says whether the room has an entry, the inner one whether that entry sets
  // the switch. Here there is no layout at all, so there is no entry.
  if (!j.layout) return std::nullopt;
  for (const job::RoomLayout& r : j.layout->rooms) {
    if (r.room == id) return r.carpet;
  }
  return std::nullopt;
}

// Checks how a room's belongings are shared out: the name, measurer, subfloor and floor choice go
// to both pieces, the vents to A alone, and doors and furniture by where they stand.
TEST(Split, AHorizontalCutGivesTheUpperPieceAsAWithTheRoomsThings) {
  const job::Job j = den_to_split();
  Editor e = testing::open(j);
  // The line starts and ends a foot outside the room, as a cut has to run right across it.
  const auto made = e.split("D1", editor_cut_out_at(e, -1, 5), editor_cut_out_at(e, 21, 5));
  ASSERT_TRUE(made.has_value());
  ASSERT_EQ(e.undo_steps.size(), 1U);
  EXPECT_EQ(e.undo_steps[0].name, "split Den");
  EXPECT_EQ(editor_cut_out_drawn(e, "D1"), nullptr);
  const job::DrawnRoom* a = editor_cut_out_drawn(e, made->first);
  const job::DrawnRoom* b = editor_cut_out_drawn(e, made->second);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->name, "Den A");
  EXPECT_EQ(b->name, "Den B");
  EXPECT_EQ(a->measured_by, "Kim");
  EXPECT_EQ(b->measured_by, "Kim");
  // Plan y grows downward, so the smaller least y belongs to the upper piece.
  const auto least_y = [](const RoomShape* r) {
    return std::min_element(r->outline.begin(), r->outline.end(),
                            [](View p, View q) { return p.y < q.y; })
        ->y;
  };
  EXPECT_LT(least_y(editor_cut_out_shown(e, a->id)),
            least_y(editor_cut_out_shown(e, b->id)));  // A is the upper piece

  // One door on each side; the one across the line is dropped and said.
  ASSERT_TRUE(a->doors && b->doors);
  // The side door runs from 2'0 to 8'0. The cut leaves two walls of 5'0 there, and neither can
  // hold a door 6'0 wide.
  EXPECT_EQ(a->doors->size(), 1U);
  EXPECT_EQ(b->doors->size(), 1U);
  ASSERT_TRUE(e.note.has_value());
  // Searched for rather than compared whole, so the note may say more than this.
  EXPECT_TRUE(e.note->find("1 door dropped: it no longer sits on a wall.") != std::string::npos)
      << *e.note;

  // A keeps the vents and the subfloor; B only the subfloor.
  const job::Job before = j;
  ASSERT_TRUE(a->details && b->details);
  EXPECT_EQ(a->details->vents.size(), 1U);
  EXPECT_EQ(a->details->subfloor, before.drawn->at(0).details->subfloor);
  EXPECT_TRUE(b->details->vents.empty());
  EXPECT_EQ(b->details->subfloor, before.drawn->at(0).details->subfloor);

  // The pieces stay where they stood: above the line and on it to A, below it to B.
  const auto& pieces = *before.drawn->at(0).furniture;
  ASSERT_TRUE(a->furniture && b->furniture);
  // Whole records are compared, position included, so a piece of furniture that moved with its new
  // room would fail here.
  EXPECT_EQ(*a->furniture, (std::vector{pieces[0], pieces[2]}));
  EXPECT_EQ(*b->furniture, (std::vector{pieces[1]}));

  // Both take the floor choice; the split room's entry goes with it.
  EXPECT_EQ(carpet_of(e.job, a->id), std::optional<bool>(false));
  EXPECT_EQ(carpet_of(e.job, b->id), std::optional<bool>(false));
  // An empty outer optional: the entry itself is gone, not merely its switch.
  EXPECT_EQ(carpet_of(e.job, "D1"), std::nullopt);

  EXPECT_TRUE(e.undo());
  EXPECT_EQ(e.job, j);
}

// A job window's editor marks the rooms it draws as having no product, but a room remade from
// others is no new drawing: without a floor choice of its own to carry, it follows the job's
// product as the rooms it came from did.
TEST(RemadeRooms, KeepTheJobsProductInAWindowsEditor) {
  job::Job j =
      editor_cut_out_with_rooms({box("D1", "Den", 0, 0, 10, 10), box("D2", "Hall", 10, 0, 20, 10)});
  // The job has a single product, so a room that follows the job's product must come out at index
  // 0.
  job::Product saxony;
  saxony.name = "Saxony";
  saxony.roll = "12'0";
  j.layout.emplace();
  j.layout->products = {saxony};
  // Each case returns the ids of the rooms it made, or an empty list if the command refused, which
  // the loop reports as a failure.
  const struct {
    const char* what;
    std::function<std::vector<std::string>(Editor&)> remake;
  } cases[] = {
      {"split",
       [](Editor& e) {
         const auto made = e.split("D1", editor_cut_out_at(e, -1, 5), editor_cut_out_at(e, 11, 5));
         return made ? std::vector{made->first, made->second} : std::vector<std::string>{};
       }},
      {"merged",
       [](Editor& e) {
         const auto made = e.merge_drawn({"D1", "D2"}, {});
         return made ? std::vector{*made} : std::vector<std::string>{};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editor e = testing::open(j);
    // Under this flag `duplicate` gives its copies a no-product entry; rooms remade by a split or
    // a merge must not get one.
    e.new_rooms_no_product = true;
    const std::vector<std::string> made = c.remake(e);
    ASSERT_FALSE(made.empty());
    for (const std::string& id : made) {
      ASSERT_TRUE(e.job.layout);
      // Two checks, because a room not marked as having no product must still resolve to the right
      // one.
      EXPECT_FALSE(e.job.layout->room_no_product(id)) << id;
      EXPECT_EQ(e.job.layout->room_product_index(id), std::optional<std::size_t>(0)) << id;
    }
  }
}

// The line is drawn from top to bottom at 8'0, leaving 8'0 on the left and 12'0 on the right, so A
// is the left piece although it is the smaller.
TEST(Split, AVerticalCutGivesTheLeftPieceAsA) {
  Editor e = testing::open(editor_cut_out_with_rooms({box("D1", "Den", 0, 0, 20, 10)}));
  const auto made = e.split("D1", editor_cut_out_at(e, 8, 11), editor_cut_out_at(e, 8, -1));
  ASSERT_TRUE(made.has_value());
  const RoomShape* a = editor_cut_out_shown(e, made->first);
  const RoomShape* b = editor_cut_out_shown(e, made->second);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name, "Den A");
  const auto least_x = [](const RoomShape& r) {
    return std::min_element(r.outline.begin(), r.outline.end(),
                            [](View p, View q) { return p.x < q.x; })
        ->x;
  };
  EXPECT_LT(least_x(*a), least_x(*b));
  // The den has no doors, so nothing is dropped and there is nothing to say.
  EXPECT_EQ(e.note, std::nullopt);
}

// The cut at 5'0 passes through the den alone, yet the pieces are taken from the merged floor: B
// runs from 5'0 to 20'0, across the old line between the parts at 10'0.
TEST(Split, AMergedRoomIsReplacedByTheTwoPiecesAndItsPartsGo) {
  job::Job j =
      editor_cut_out_with_rooms({box("D1", "Den", 0, 0, 10, 10), box("D2", "Nook", 10, 0, 20, 10)});
  j.merges = std::vector{job::Merge{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  Editor e = testing::open(j);
  const auto made = e.split("M1", editor_cut_out_at(e, 5, 11), editor_cut_out_at(e, 5, -1));
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(e.undo_steps.size(), 1U);
  EXPECT_EQ(e.undo_steps[0].name, "split Great room");
  ASSERT_NE(editor_cut_out_drawn(e, made->first), nullptr);
  ASSERT_NE(editor_cut_out_drawn(e, made->second), nullptr);
  EXPECT_EQ(editor_cut_out_drawn(e, made->first)->name, "Great room A");
  EXPECT_EQ(editor_cut_out_drawn(e, made->second)->name, "Great room B");
  EXPECT_FALSE(e.job.merges.has_value());
  EXPECT_EQ(editor_cut_out_drawn(e, "D1"), nullptr);
  EXPECT_EQ(editor_cut_out_drawn(e, "D2"), nullptr);
  // The two pieces are the entire drawn list, so no record of a part is left behind.
  EXPECT_EQ(e.job.drawn->size(), 2U);

  EXPECT_TRUE(e.undo());
  EXPECT_EQ(e.job, j);
}

TEST(Split, RefusalsLeaveEverythingAsItWas) {
  job::DrawnRoom den = box("D1", "Den", 0, 0, 20, 10);
  // The hole lies from 4'0 to 6'0 up, which lets a line at 2'0 pass below it and one at 5'0 run
  // through it.
  den.holes = std::vector<std::vector<job::CornerText>>{
      {{ft(14), ft(4)}, {ft(16), ft(4)}, {ft(16), ft(6)}, {ft(14), ft(6)}}};
  struct Case {
    const char* name;
    std::string id;
    std::pair<int, int> a, b;
    bool locked;
    Refused refused;
    Extra extra = Extra::none;
  };
  // Lines at 2'0 keep clear of the hole, so the merge, placing and lock cases are refused for
  // their own reason. At 12'0 the line runs above the den, whose top is at 10'0. The stairs line
  // ends at 32'0, inside the flight, so that case also shows the stairs refusal winning over the
  // one for a line that stops short.
  const Case cases[] = {
      {"no such room", "D9", {-1, 2}, {21, 2}, false, Refused::NotMovable},
      {"stairs", "S1", {29, 5}, {32, 5}, false, Refused::StairsNotShaped, Extra::stairs},
      {"a part of a merge", "D1", {-1, 2}, {21, 2}, false, Refused::PartOfMerge, Extra::open_merge},
      {"not placed yet", "D1", {-1, 2}, {21, 2}, false, Refused::NotPlacedYet, Extra::unplaced},
      {"locked", "D1", {-1, 2}, {21, 2}, true, Refused::Locked},
      {"the line misses the room", "D1", {-1, 12}, {21, 12}, false, Refused::DontOverlap},
      {"the line stops inside", "D1", {-1, 2}, {10, 2}, false, Refused::SplitLineNotAcross},
      {"the line crosses the hole", "D1", {-1, 5}, {21, 5}, false, Refused::SplitCrossesHole},
  };
  for (const Case& c : cases) {
    // The nook is there in all cases because the merge set-up joins D1 with D3; the other cases
    // don't use it.
    job::Job j = editor_cut_out_with_rooms({den, box("D3", "Nook", 20, 0, 30, 10)});
    if (c.locked) testing::lock(j, "D1");
    Editor e = testing::open(j);
    set_up(e, c.extra);
    // As with the cut refusals, the note is filled before the snapshot so that losing it would be
    // noticed.
    e.note = "before";
    const Kept kept(e);
    EXPECT_EQ(e.split(c.id, editor_cut_out_at(e, c.a.first, c.a.second),
                      editor_cut_out_at(e, c.b.first, c.b.second)),
              std::unexpected(c.refused))
        << c.name;
    kept.expect_same(e);
  }
}

}  // namespace
}  // namespace plan
