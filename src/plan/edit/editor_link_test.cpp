// Merges that keep their parts through the editor: linking rooms (a merged room absorbed with its
// windows, floor choice, details and furniture), the refusals that leave everything as it was,
// opening and closing a merge's parts, and unmerging.
#include <gtest/gtest.h>

#include <fmt/format.h>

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

// A plan point at (x, y) feet in drawn coordinates.
View editor_link_at(const Editor& e, int x, int y) {
  return {e.plan.origin.x + x * 192, e.plan.origin.y - y * 192};
}

const RoomShape* editor_link_shown(const Editor& e, std::string_view id) {
  for (const Group& g : e.plan.groups) {
    for (const RoomShape& r : g.rooms) {
      if (r.id == id) return &r;
    }
  }
  return nullptr;
}

// The first wall of the room's outline lying on the line x = `x` (`vertical`) or y = `y`, both
// given as plan coordinates; the outline's size when there is none.
std::size_t wall_on(const RoomShape& room, bool vertical, std::int64_t line) {
  const std::size_t n = room.outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    const View a = room.outline[i], b = room.outline[(i + 1) % n];
    if (vertical ? a.x == line && b.x == line : a.y == line && b.y == line) return i;
  }
  return n;
}

job::details::RoomDetails subfloor(job::subfloor::Subfloor::Kind kind) {
  job::details::RoomDetails d;
  d.subfloor = job::subfloor::Subfloor::named(kind);
  return d;
}

// Den (D1, 10'0 square) and Nook (D2, beside it) linked as merge M1 "Den"; Hall (D3, 5'0 wide)
// against Nook's right. M1 has a window on its upper wall, one on the wall against Hall and one on
// a wall it doesn't have; vents and a plywood subfloor; a chair. Hall has no carpet, a concrete
// subfloor and a lamp.
struct Absorbed {
  job::Job job;
  Editor editor;
};
Absorbed den_nook_and_hall() {
  job::Job j;
  j.drawn = std::vector{box("D1", "Den", 0, 0, 10, 10), box("D2", "Nook", 10, 0, 20, 10),
                        box("D3", "Hall", 20, 0, 25, 10)};
  j.merges = std::vector{job::Merge{"M1", "Den", {"D1", "D2"}, job::MergeStart{"D2", 1}}};
  job::RoomLayout no_carpet = job::RoomLayout::make("D3");
  no_carpet.carpet = false;
  j.layout.emplace();
  j.layout->rooms.push_back(no_carpet);
  job::details::RoomDetails noted = subfloor(job::subfloor::Subfloor::Kind::plywood);
  noted.vents = {job::details::Vent::new_vent()};
  details::put_details(j, "M1", noted);
  details::put_details(j, "D3", subfloor(job::subfloor::Subfloor::Kind::concrete));
  j.furniture = std::vector{testing::piece("Chair", 384, 384, 2 * 192, 2 * 192).placed("M1")};
  j.drawn->at(2).furniture = std::vector{testing::piece("Lamp", 192, 192, 21 * 192, 192)};

  Editor e = testing::open(j);
  const RoomShape* merged = editor_link_shown(e, "M1");
  EXPECT_NE(merged, nullptr);
  if (merged) {
    const auto upper = wall_on(*merged, false, editor_link_at(e, 0, 10).y);
    const auto right = wall_on(*merged, true, editor_link_at(e, 20, 0).x);
    EXPECT_LT(upper, merged->outline.size());
    EXPECT_LT(right, merged->outline.size());
    j.windows = std::vector<job::PlacedWindow>{
        {"M1", upper, "1'0", "3'0"}, {"M1", right, "1'0", "3'0"}, {"M1", 99, "1'0", "3'0"}};
  }
  return {j, testing::open(j)};
}

TEST(LinkMerge, AMergedRoomAndOneMoreBecomeOneNewMergeInOneStep) {
  auto [j, e] = den_nook_and_hall();
  const job::Job before = e.job;

  EXPECT_EQ(e.link_merge({"M1", "D3"}), "M2");
  ASSERT_EQ(e.undo_steps.size(), 1U);
  EXPECT_EQ(e.undo_steps[0].name, "merge Den and Hall");
  ASSERT_TRUE(e.job.merges.has_value());
  ASSERT_EQ(e.job.merges->size(), 1U);
  const job::Merge& made = e.job.merges->at(0);
  EXPECT_EQ(made, (job::Merge{"M2", "Den", {"D1", "D2", "D3"}, job::MergeStart{"D2", 1}}));
  EXPECT_EQ(editor_link_shown(e, "M1"), nullptr);
  const RoomShape* merged = editor_link_shown(e, "M2");
  ASSERT_NE(merged, nullptr);

  // The window on the upper wall comes back on the new outline; the other two are gone.
  ASSERT_TRUE(e.job.windows.has_value());
  ASSERT_EQ(e.job.windows->size(), 1U);
  const job::PlacedWindow& window = e.job.windows->at(0);
  EXPECT_EQ(window.room, "M2");
  EXPECT_EQ(window.wall, wall_on(*merged, false, editor_link_at(e, 0, 10).y));
  EXPECT_EQ(window.width, "3'0");
  ASSERT_EQ(merged->windows.size(), 1U);

  // The old merge's details and both rooms' furniture are filed under the new merge, the
  // furniture where it stood, in plan order (merged rooms' groups come last).
  EXPECT_EQ(e.job.placed_details("M1"), nullptr);
  const job::details::RoomDetails now = details::room_details(e.job, "M2");
  EXPECT_EQ(now.vents.size(), 1U);
  EXPECT_EQ(now.subfloor, job::subfloor::Subfloor::named(job::subfloor::Subfloor::Kind::plywood));
  EXPECT_FALSE(e.job.drawn->at(2).details.has_value());
  EXPECT_FALSE(e.job.drawn->at(2).furniture.has_value());
  const auto pieces = e.job.placed_furniture("M2");
  ASSERT_EQ(pieces.size(), 2U);
  EXPECT_EQ(pieces[0].second, j.drawn->at(2).furniture->at(0));
  EXPECT_EQ(pieces[1].second, j.furniture->at(0).piece());
  EXPECT_TRUE(e.job.placed_furniture("M1").empty());

  EXPECT_TRUE(e.undo());
  EXPECT_EQ(e.job, before);
}

TEST(LinkMerge, TheNoteSaysFloorChoiceThenLostWindowsThenDetails) {
  auto [j, e] = den_nook_and_hall();
  ASSERT_TRUE(e.link_merge({"D3", "M1"}).has_value());
  EXPECT_EQ(e.note,
            "Hall had no carpet: the merged room has carpet. 2 windows on Den no longer fit their "
            "walls after the merge. Hall's subfloor (Concrete) wasn't kept: the merged room's is "
            "Plywood.");
  EXPECT_EQ(e.undo_steps.at(0).name, "merge Hall and Den");
}

TEST(LinkMerge, OfTwoEqualRoomsTheFirstPickedNamesTheMergeAndGivesItsStart) {
  job::Job j;
  j.drawn = std::vector{box("D1", "West", 0, 0, 10, 10), box("D2", "East", 10, 0, 20, 10)};
  j.starts = std::vector<job::Start>{{"D2", 2, std::nullopt}};
  struct Case {
    std::vector<std::string> picks;
    job::Merge made;
  };
  const Case cases[] = {
      {{"D1", "D2", "D1"}, {"M1", "West", {"D1", "D2"}, job::MergeStart{"D1", 0}}},
      {{"D2", "D1"}, {"M1", "East", {"D2", "D1"}, job::MergeStart{"D2", 2}}},
  };
  for (const Case& c : cases) {
    Editor e = testing::open(j);
    e.note = "before";
    EXPECT_EQ(e.link_merge(c.picks), "M1");
    ASSERT_TRUE(e.job.merges.has_value());
    EXPECT_EQ(*e.job.merges, std::vector{c.made});
    // Nothing to say, and no empty lists made for what the rooms don't have.
    EXPECT_EQ(e.note, std::nullopt);
    EXPECT_FALSE(e.job.layout.has_value());
    EXPECT_FALSE(e.job.windows.has_value());
    EXPECT_FALSE(e.job.furniture.has_value());
    EXPECT_FALSE(e.job.details.has_value());
  }
}

TEST(LinkMerge, RefusalsLeaveEverythingAsItWasAndCraftedRecordsNeverCrash) {
  const job::DrawnRoom west = box("D1", "West", 0, 0, 10, 10);
  const job::DrawnRoom east = box("D2", "East", 10, 0, 20, 10);
  const job::DrawnRoom far = box("D3", "Far", 40, 0, 50, 10);
  job::DrawnRoom den = box("D1", "Den", 0, 0, 20, 10);
  den.holes = std::vector<std::vector<job::CornerText>>{
      {{ft(8), ft(4)}, {ft(12), ft(4)}, {ft(12), ft(6)}, {ft(8), ft(6)}}};
  const std::vector<job::DrawnRoom> courtyard = {
      box("D1", "N", 0, 20, 30, 30), box("D2", "S", 0, 0, 30, 10), box("D3", "W", 0, 10, 10, 20),
      box("D4", "E", 20, 10, 30, 20)};
  const std::vector<job::Merge> crafted = {{"M1", "Odd", {"D1", "D9"}, std::nullopt}};
  struct Case {
    const char* name;
    std::vector<job::DrawnRoom> rooms;
    std::vector<job::Merge> merges;
    std::vector<std::string> picks;
    std::optional<std::string> open;  // a merge whose parts are open
    bool stairs;                      // a flight S1 is drawn far off first
    bool unplaced;                    // the plan shows D2 as a measured room not placed yet
    Refused refused;
    std::optional<std::string> note;
  };
  const Case cases[] = {
      {"no such room", {west, east}, {}, {"D1", "D7"}, {}, false, false, Refused::NotMovable, {}},
      {"one room", {west, east}, {}, {"D1"}, {}, false, false, Refused::SelectTwoOrMore, {}},
      {"one room twice", {west}, {}, {"D1", "D1"}, {}, false, false, Refused::SelectTwoOrMore, {}},
      {"apart", {west, far}, {}, {"D1", "D3"}, {}, false, false, Refused::DontTouch, {}},
      {"stairs before a room apart",
       {west, far},
       {},
       {"S1", "D3", "D1"},
       {},
       true,
       false,
       Refused::StairsNotShaped,
       {}},
      {"a part of an open merge",
       {west, east, far},
       {{"M1", "West", {"D1", "D2"}, std::nullopt}},
       {"D1", "D3"},
       "M1",
       false,
       false,
       Refused::PartOfMerge,
       {}},
      {"a merge shown as its parts names a room that isn't there",
       {west, east},
       crafted,
       {"M1", "D2"},
       {},
       false,
       false,
       Refused::NotMovable,
       {}},
      {"a part of a merge shown as its parts",
       {west, east},
       crafted,
       {"D2", "D1"},
       {},
       false,
       false,
       Refused::PartOfMerge,
       {}},
      {"not placed yet",
       {west, east},
       {},
       {"D1", "D2"},
       {},
       false,
       true,
       Refused::NotPlacedYet,
       {}},
      {"four rooms round a courtyard",
       courtyard,
       {},
       {"D1", "D2", "D3", "D4"},
       {},
       false,
       false,
       Refused::WouldMakeHole,
       {}},
      {"a room over the hearth",
       {den, box("D2", "Seat", 10, 3, 14, 7)},
       {},
       {"D1", "D2"},
       {},
       false,
       false,
       Refused::WouldMakeHole,
       "Not merged: another room's floor reaches the hole in Den (a hearth or other cut-out), and "
       "a "
       "hole is kept only when it is left whole. Move that room off the hole first, then merge."},
  };
  for (const Case& c : cases) {
    job::Job j;
    j.drawn = c.rooms;
    if (!c.merges.empty()) j.merges = c.merges;
    Editor e = testing::open(j);
    if (c.stairs) {
      const std::vector<View> corners = {{20000, 0}, {20576, 0}, {20576, 2080}, {20000, 2080}};
      ASSERT_EQ(e.add_flight(corners, 13, units::Length{160}, units::Length{128}), "S1") << c.name;
    }
    if (c.open) {
      ASSERT_EQ(e.edit_parts(*c.open), std::nullopt) << c.name;
    }
    if (c.unplaced) {
      Group& g = e.plan.groups.at(testing::group_of(e, "D2"));
      g.kind.tag = GroupKind::Tag::Free;
      g.rooms.at(0).measured_by.reset();
    }
    e.note = "before";
    const Kept kept(e);
    const auto undo = e.undo_steps;
    EXPECT_EQ(e.link_merge(c.picks), std::unexpected(c.refused)) << c.name;
    EXPECT_EQ(e.job, kept.job) << c.name;
    EXPECT_EQ(e.undo_steps.size(), kept.undo) << c.name;
    EXPECT_EQ(e.revision, kept.revision) << c.name;
    EXPECT_EQ(e.note, c.note ? c.note : kept.note) << c.name;
  }
}

// Den (D1) and Nook (D2) linked as M1 named `name`, with noted details, joists running along x,
// a window on the merged room and a chair in each part's floor.
job::Job linked_pair(std::string name) {
  job::Job j;
  j.drawn = std::vector{box("D1", "Den", 0, 0, 10, 10), box("D2", "Nook", 10, 0, 20, 10)};
  j.merges = std::vector{job::Merge{"M1", std::move(name), {"D1", "D2"}, std::nullopt}};
  job::details::RoomDetails noted = subfloor(job::subfloor::Subfloor::Kind::plywood);
  noted.vents = {job::details::Vent::new_vent()};
  noted.joists = job::joists::Joists::x;
  details::put_details(j, "M1", noted);
  j.windows = std::vector<job::PlacedWindow>{{"M1", 0, "1'0", "3'0"}};
  j.furniture = std::vector{testing::piece("Chair", 384, 384, 2 * 192, 2 * 192).placed("M1"),
                            testing::piece("Sofa", 960, 384, 12 * 192, 2 * 192).placed("M1")};
  return j;
}

TEST(Unmerge, DetailsGoToTheNamedPartFurnitureByItsMiddleAndWindowsGo) {
  struct Case {
    const char* name;
    std::string receiving;
    std::string other;
    bool open;          // the merge's parts are open for editing, so the plan shows no merged room
    const char* shown;  // the merged room's name in the step
  };
  const Case cases[] = {{"Nook", "D2", "D1", false, "Nook"},
                        {"Great room", "D1", "D2", false, "Great room"},
                        {"Nook", "D2", "D1", true, "M1"}};
  for (const Case& c : cases) {
    const job::Job j = linked_pair(c.name);
    Editor e = testing::open(j);
    if (c.open) {
      ASSERT_EQ(e.edit_parts("M1"), std::nullopt);
    }
    EXPECT_EQ(e.unmerge("M1"), std::nullopt) << c.name;
    ASSERT_EQ(e.undo_steps.size(), 1U);
    EXPECT_EQ(e.undo_steps[0].name, fmt::format("unmerge {}", c.shown));
    EXPECT_FALSE(e.job.merges.has_value()) << c.name;
    EXPECT_FALSE(e.job.windows.has_value()) << c.name;
    EXPECT_FALSE(e.job.furniture.has_value()) << c.name;
    EXPECT_EQ(e.job.placed_details("M1"), nullptr) << c.name;
    ASSERT_NE(editor_link_shown(e, "D1"), nullptr);
    ASSERT_NE(editor_link_shown(e, "D2"), nullptr);

    const job::details::RoomDetails got = details::room_details(e.job, c.receiving);
    EXPECT_EQ(got.vents.size(), 1U) << c.name;
    EXPECT_TRUE(got.subfloor.has_value()) << c.name;
    EXPECT_EQ(got.joists, job::joists::Joists::x) << c.name;
    // The other part keeps only the way the joists run.
    job::details::RoomDetails joists_only;
    joists_only.joists = job::joists::Joists::x;
    EXPECT_EQ(details::room_details(e.job, c.other), joists_only) << c.name;

    const auto& den = e.job.drawn->at(0);
    const auto& nook = e.job.drawn->at(1);
    ASSERT_TRUE(den.furniture && nook.furniture) << c.name;
    EXPECT_EQ(*den.furniture, std::vector{j.furniture->at(0).piece()}) << c.name;
    EXPECT_EQ(*nook.furniture, std::vector{j.furniture->at(1).piece()}) << c.name;

    EXPECT_TRUE(e.undo());
    EXPECT_EQ(e.job, j) << c.name;
  }
}

TEST(Unmerge, DetailsWithoutJoistsGiveTheOtherPartsNothing) {
  job::Job j = linked_pair("Den");
  details::put_details(j, "M1", subfloor(job::subfloor::Subfloor::Kind::plywood));
  Editor e = testing::open(j);
  EXPECT_EQ(e.unmerge("M1"), std::nullopt);
  EXPECT_TRUE(e.job.drawn->at(0).details.has_value());
  EXPECT_FALSE(e.job.drawn->at(1).details.has_value());
}

TEST(Unmerge, ACraftedMergeIsDissolvedWithoutACrash) {
  struct Case {
    const char* name;
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {"no parts", {}}, {"a part that isn't there", {"D9", "D1"}}, {"a part twice", {"D2", "D2"}}};
  for (const Case& c : cases) {
    job::Job j = linked_pair("Den");
    j.merges->at(0).parts = c.parts;
    Editor e = testing::open(j);
    EXPECT_EQ(e.unmerge("M1"), std::nullopt) << c.name;
    EXPECT_FALSE(e.job.merges.has_value()) << c.name;
    EXPECT_EQ(e.undo_steps.size(), 1U) << c.name;
    EXPECT_TRUE(e.undo()) << c.name;
    EXPECT_EQ(e.job, j) << c.name;
  }
}

TEST(Unmerge, NoSuchMergeChangesNothing) {
  Editor e = testing::open(linked_pair("Den"));
  e.note = "before";
  const Kept kept(e);
  EXPECT_EQ(e.unmerge("M7"), Refused::NotMovable);
  EXPECT_EQ(e.unmerge("D1"), Refused::NotMovable);
  kept.expect_same(e);
}

TEST(EditParts, OpeningShowsThePartsAndClosingTheMergedRoomWithNoStep) {
  Editor e = testing::open(linked_pair("Den"));
  const Kept kept(e);
  EXPECT_EQ(e.edit_parts("M9"), Refused::NotMovable);
  kept.expect_same(e);

  EXPECT_EQ(e.edit_parts("M1"), std::nullopt);
  EXPECT_EQ(e.open_merge, "M1");
  EXPECT_EQ(editor_link_shown(e, "M1"), nullptr);
  EXPECT_NE(editor_link_shown(e, "D1"), nullptr);
  ASSERT_TRUE(e.plan.open_merge.has_value());
  EXPECT_EQ(e.plan.open_merge->id, "M1");
  EXPECT_EQ(e.plan.open_merge->outline.size(), 4U);
  EXPECT_TRUE(e.undo_steps.empty());

  e.close_parts();
  EXPECT_EQ(e.open_merge, std::nullopt);
  EXPECT_NE(editor_link_shown(e, "M1"), nullptr);
  EXPECT_FALSE(e.plan.open_merge.has_value());
  const std::uint64_t revision = e.revision;
  e.close_parts();  // nothing open: no rebuild
  EXPECT_EQ(e.revision, revision);
  EXPECT_EQ(e.job, kept.job);
  EXPECT_TRUE(e.undo_steps.empty());

  // Unmerging the open merge closes it.
  ASSERT_EQ(e.edit_parts("M1"), std::nullopt);
  EXPECT_EQ(e.unmerge("M1"), std::nullopt);
  EXPECT_EQ(e.open_merge, std::nullopt);
}

}  // namespace
}  // namespace plan
