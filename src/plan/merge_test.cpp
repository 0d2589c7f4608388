// Stored merges on the plan: parts lifted off their groups into one merged room, or left as they
// are with the reason, and the outline of a merge whose parts are open.
#include "plan/merge.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "job/job.hpp"
#include "plan/build.hpp"
#include "plan/pins.hpp"
#include "plan/plan.hpp"
#include "plan/test_util.hpp"
#include "solve/solve.hpp"

namespace plan {
namespace {

using merge::MergeProblem;
using Kind = MergeProblem::Kind;

constexpr std::int64_t merge_ft = 192;  // sixteenths in a foot

// A drawn room (as the plan shows one) on the box of feet (x0, y0) to (x1, y1), start corner 0.
RoomShape merge_drawn(std::string id, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                      std::int64_t y1) {
  RoomShape r = testing::rect(id, x0 * merge_ft, y0 * merge_ft, x1 * merge_ft, y1 * merge_ft);
  r.name = id;
  // Set but empty, which is enough for the merge code to treat the room as drawn and not measured.
  r.measured_by = "";
  r.start = 0;
  return r;
}

// Group and room share one id, so the group ids that remain tell which rooms stayed by themselves.
Group alone(RoomShape room, GroupKind::Tag tag = GroupKind::Tag::Drawn) {
  Group g;
  g.id = room.id;
  g.kind = GroupKind{tag, 0};
  g.rooms.push_back(std::move(room));
  return g;
}

job::Job with_merges(std::vector<job::Merge> merges) {
  job::Job job;
  job.merges = std::move(merges);
  return job;
}

std::vector<std::string> group_ids(const std::vector<Group>& groups) {
  std::vector<std::string> out;
  for (const Group& g : groups) out.push_back(g.id);
  return out;
}

// Points into `groups`, so it holds only while they don't change; null when no room has the id.
const RoomShape* merge_room_of(const std::vector<Group>& groups, std::string_view id) {
  for (const Group& g : groups) {
    for (const RoomShape& r : g.rooms) {
      if (r.id == id) return &r;
    }
  }
  return nullptr;
}

// The name with braces and a percent sign would be garbled or throw if it were ever used as a
// format string. "Bess" checks the possessive of a name ending in s.
TEST(MergeProblem, WordsKeepRoomNamesLiteral) {
  const struct {
    MergeProblem problem;
    const char* words;
  } cases[] = {
      {{Kind::MissingPart, "M1", "Den"}, "M1: part Den isn't on the plan."},
      {{Kind::MissingPart, "M2", "{0} 100%"}, "M2: part {0} 100% isn't on the plan."},
      {{Kind::UnplacedPart, "M1", "Den"}, "M1: Den's start point isn't placed on the plan."},
      {{Kind::UnplacedPart, "M1", "Bess"}, "M1: Bess' start point isn't placed on the plan."},
      {{Kind::NotTouching, "M3", ""}, "M3: These rooms don't touch."},
      {{Kind::MakesHole, "M4", ""},
       "M4: These rooms would make one room with a hole in it. Use Cut out for a hole."},
  };
  for (const auto& c : cases) EXPECT_EQ(c.problem.words(), c.words) << c.words;
}

TEST(LostWindowsWords, OneSentencePerRoomThatLostAny) {
  using Lost = std::vector<std::pair<std::string, std::size_t>>;
  EXPECT_EQ(merge::lost_windows_words(Lost{{"Den", 0}}), std::nullopt);
  // The entry with a count of 0 between the two adds neither a sentence nor a second space.
  EXPECT_EQ(merge::lost_windows_words(Lost{{"Den", 2}, {"Hall", 0}, {"{0}", 1}}),
            "2 windows on Den no longer fit their walls after the merge. A window on {0} no longer "
            "fits its wall after the merge.");
}

TEST(TakeOut, TwoDrawnRoomsBecomeOneMergedGroupAndTheirGroupsGo) {
  // D1 is 10'0 square and D2 is 20'0 by 10'0 on its right, so together they make a plain 30'0 by
  // 10'0 box. D3 lies apart and has to come through untouched, ahead of the new group.
  RoomShape a = merge_drawn("D1", 0, 0, 10, 10);
  // The blanks make this name differ from D2's until it is trimmed; the merged room must list Ann
  // once.
  a.measured_by = " Ann ";
  a.assumptions = {"square corners"};
  a.area_text = "100.00 SF";
  RoomShape b = merge_drawn("D2", 10, 0, 30, 10);
  b.measured_by = "Ann";
  b.locked = true;
  std::vector<Group> groups{alone(a), alone(merge_drawn("D3", 50, 50, 60, 60)), alone(b)};

  const auto problems =
      merge::take_out(with_merges({{"M1", "Great room", {"D1", "D2"}, std::nullopt}}), groups, {});

  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(group_ids(groups), (std::vector<std::string>{"D3", "M1"}));
  const Group& g = groups[1];
  EXPECT_EQ(g.name, "merged M1");
  EXPECT_EQ(g.kind.tag, GroupKind::Tag::Merged);
  ASSERT_EQ(g.rooms.size(), 1U);
  const RoomShape& m = g.rooms[0];
  EXPECT_EQ(m.id, "M1");
  EXPECT_EQ(m.name, "Great room");
  EXPECT_EQ(m.outline.size(), 4U);  // the corners along the shared wall's line are gone
  for (const View p : {View{0, 0}, View{30 * merge_ft, 0}, View{30 * merge_ft, 10 * merge_ft},
                       View{0, 10 * merge_ft}}) {
    EXPECT_NE(std::find(m.outline.begin(), m.outline.end(), p), m.outline.end());
  }
  // 300 square feet of 144 square inches, each 256 square sixteenths: 11,059,200.
  EXPECT_EQ(m.area.v, 300 * 144 * 256);
  EXPECT_EQ(m.label, "Great room " + m.area_text);
  // Twice 30'0 plus 10'0. The shared wall would add another 20'0 if it were still counted from
  // both sides.
  EXPECT_EQ(m.perimeter.v, 80 * merge_ft);
  EXPECT_EQ(m.perimeter_text, m.perimeter.fmt_inch());
  EXPECT_EQ(m.walls.size(), 4U);
  EXPECT_TRUE(m.locked);
  EXPECT_EQ(m.assumptions, (std::vector<std::string>{"D1: square corners"}));
  // The names are kept in `merged`; the room's own field stays unset.
  EXPECT_FALSE(m.measured_by.has_value());
  ASSERT_TRUE(m.merged.has_value());
  EXPECT_EQ(m.merged->parts, (std::vector<std::string>{"D1", "D2"}));
  EXPECT_EQ(m.merged->part_areas.front(), (std::pair<std::string, std::string>{"D1", "100.00 SF"}));
  EXPECT_EQ(m.merged->measured_by, "Ann");
  EXPECT_FALSE(m.merged->has_measured);
  EXPECT_EQ(m.merged->corners.size(), 4U);
  // `k` counts along the merged outline and `j` along the part's, and both must name the same
  // point.
  for (const auto& [k, part, j] : m.merged->corners) {
    const RoomShape& p = part == "D1" ? a : b;
    EXPECT_EQ(m.outline[k], p.outline[j]) << part;
  }
  // Its start mark sits on its start corner.
  ASSERT_EQ(g.starts.size(), 1U);
  // D2 is the largest part and starts at (10'0, 0), which the union removed, so the mark must have
  // moved along with the corner chosen instead.
  EXPECT_EQ(g.starts[0].frame.at, m.outline[*m.start]);
}

// Door positions are kept as the part had them when the merged side covers its whole wall, and
// measured from the merged side's start when it covers only part of it.
TEST(TakeOut, DoorsOnTheMergedOutlineAreReseatedAndOthersDropped) {
  job::Job job;
  const auto box = [](std::string id, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                      std::int64_t y1) {
    job::DrawnRoom r;
    r.id = id;
    r.name = id;
    // Corners are given as text in whole feet, so 12 becomes "12'0".
    const auto t = [](std::int64_t f) { return std::to_string(f) + "'0"; };
    r.corners = {{t(x0), t(y0)}, {t(x1), t(y0)}, {t(x1), t(y1)}, {t(x0), t(y1)}};
    return r;
  };
  // D1 is 12'0 by 10'0. D2, on its right, is only 6'0 high, so the lower 6'0 of D1's right wall is
  // shared and the upper 4'0 stays on the outline.
  job::DrawnRoom d1 = box("D1", 0, 0, 12, 10);
  d1.doors = std::vector<job::DrawnDoor>{
      {0, "2'0", "2'8"},  // on the bottom wall, which runs on across D2
      {1, "1'0", "2'8"},  // on the wall D1 shares with D2
      {1, "7'0", "2'0"},  // on the same wall, above D2
  };
  job.drawn = std::vector{d1, box("D2", 12, 0, 24, 6)};
  job.merges = std::vector<job::Merge>{{"M1", "Both", {"D1", "D2"}, std::nullopt}};
  const job::settings::Values values = job.values(job::settings::Settings{});
  const auto solved = solve::solve_with(job, values);
  ASSERT_TRUE(solved.has_value());

  // The same job without its merge shows the openings as D1 has them, to compare with.
  job::Job apart = job;
  apart.merges.reset();
  const Plan before = plan_values(apart, *solved, std::nullopt, values);
  const RoomShape* part = merge_room_of(before.groups, "D1");
  ASSERT_NE(part, nullptr);
  ASSERT_EQ(part->openings.size(), 3U);

  const Plan plan = plan_values(job, *solved, std::nullopt, values);
  EXPECT_TRUE(plan.merge_problems.empty());
  ASSERT_EQ(plan.groups.size(), 1U);
  const RoomShape& m = plan.groups[0].rooms.at(0);
  // The door from 1'0 to 3'8 up the shared wall lies between the parts and is dropped.
  ASSERT_EQ(m.openings.size(), 2U);

  const OpeningShape& outer = m.openings[0];
  const OpeningShape& was_outer = part->openings[0];
  // The merged side runs 24'0 across both rooms, yet the stretch stays D1's own 12'0 wall, with an
  // offset of 0.
  EXPECT_EQ(outer.wall_start, was_outer.wall_start);
  EXPECT_EQ(outer.wall_end, was_outer.wall_end);
  EXPECT_EQ(outer.from_corner, was_outer.from_corner);
  EXPECT_EQ(outer.ends, was_outer.ends);
  ASSERT_TRUE(outer.door.has_value());
  // The door still names the part and its place in the part's own list, not the merged room, so
  // that an edit reaches the stored door.
  EXPECT_EQ(outer.door->room, "D1");
  EXPECT_EQ(outer.door->index, 0U);
  EXPECT_EQ(outer.door->offset, 0);

  // D1's right wall runs 10'0 from (12'0, 0'0); the merged side keeps its top 4'0.
  const OpeningShape& upper = m.openings[1];
  const OpeningShape& was_upper = part->openings[2];
  // The plan's y runs against the job's, so going 6'0 up the wall lowers y by 1152.
  EXPECT_EQ(upper.wall_start,
            (View{was_upper.wall_start.x, was_upper.wall_start.y - 6 * merge_ft}));
  EXPECT_EQ(upper.wall_end, was_upper.wall_end);
  EXPECT_EQ(upper.wall_length, units::Length{4 * merge_ft});
  ASSERT_TRUE(was_upper.from_corner.has_value());
  // At 7'0 from the wall's start the door is 1'0 from the shortened stretch's start, and the
  // offset below makes up the other 6'0.
  EXPECT_EQ(upper.from_corner, units::Length{was_upper.from_corner->v - 6 * merge_ft});
  // It is second in the merged room's openings but keeps index 2, its place among D1's doors.
  EXPECT_EQ(upper.door->index, 2U);
  EXPECT_EQ(upper.door->offset, 6 * merge_ft);
  EXPECT_EQ(upper.inward, was_upper.inward);

  // Less doors: the perimeter less each door's width.
  EXPECT_EQ(m.less_doors.v, m.perimeter.v - (32 + 24) * 16);
}

TEST(TakeOut, LessDoorsOfOneDoor32InchesWide) {
  // The door runs from 192 to 704 on the bottom wall, which is 512 sixteenths or 32 inches. D2
  // joins at the opposite side, so that wall stays whole.
  RoomShape a = merge_drawn("D1", 0, 0, 12, 10);
  OpeningShape door;
  door.wall_start = {0, 0};
  door.wall_end = {12 * merge_ft, 0};
  door.ends = std::pair{View{merge_ft, 0}, View{merge_ft + 512, 0}};
  door.width = units::Length{512};
  door.wall_length = units::Length{12 * merge_ft};
  a.openings = {door};
  std::vector<Group> groups{alone(a), alone(merge_drawn("D2", 0, 10, 12, 20))};
  merge::take_out(with_merges({{"M1", "Both", {"D1", "D2"}, std::nullopt}}), groups, {});
  // Both drawn groups are gone by now, so the merged group is the first.
  const RoomShape& m = groups.at(0).rooms.at(0);
  ASSERT_EQ(m.openings.size(), 1U);
  // 64'0 around is 12,288, less 512 leaves 11,776.
  EXPECT_EQ(m.less_doors.v, m.perimeter.v - 512);
  EXPECT_EQ(m.less_doors_text, m.less_doors.fmt_inch());
}

TEST(TakeOut, MergesThatCantBeShownStayAsTheirParts) {
  // Four rooms around a courtyard, two touching only at a corner, one far away.
  const std::vector<Group> rooms{
      alone(merge_drawn("N", 0, 0, 30, 10)),     alone(merge_drawn("S", 0, 20, 30, 30)),
      alone(merge_drawn("W", 0, 10, 10, 20)),    alone(merge_drawn("E", 20, 10, 30, 20)),
      alone(merge_drawn("C1", 40, 0, 50, 10)),   alone(merge_drawn("C2", 50, 10, 60, 20)),
      alone(merge_drawn("Den", 40, 10, 50, 20)),
  };
  // Each merge has the same name and no saved start, so the cases differ only in id and parts.
  const auto m = [](std::string id, std::vector<std::string> parts) {
    return job::Merge{id, "Merged", std::move(parts), std::nullopt};
  };
  // C1 and C2 meet only at (50'0, 10'0), while Den shares a whole side with each of them. N, S, W
  // and E close a ring around the box from (10'0, 10'0) to (20'0, 20'0).
  const struct {
    const char* what;
    std::vector<job::Merge> merges;
    std::vector<std::string> baked;
    std::vector<MergeProblem> problems;
    std::vector<std::string> merged;  // the merged rooms shown
  } cases[] = {
      {"a deleted part", {m("M1", {"C1", "Gone"})}, {}, {{Kind::MissingPart, "M1", "Gone"}}, {}},
      {"a part taken by an earlier merge",
       {m("M1", {"C1", "Den"}), m("M2", {"Den", "C2"})},
       {},
       {{Kind::MissingPart, "M2", "Den"}},
       {"M1"}},
      {"a part listed twice",
       {m("M1", {"C1", "Den", "C1"})},
       {},
       {{Kind::MissingPart, "M1", "C1"}},
       {}},
      {"corner-only contact", {m("M1", {"C1", "C2"})}, {}, {{Kind::NotTouching, "M1", ""}}, {}},
      {"no parts", {m("M1", {})}, {}, {{Kind::NotTouching, "M1", ""}}, {}},
      {"a courtyard", {m("M1", {"N", "E", "S", "W"})}, {}, {{Kind::MakesHole, "M1", ""}}, {}},
      {"an id that is a room's", {m("Den", {"C1", "Den"})}, {}, {}, {}},
      {"an id an earlier merge took",
       {m("M1", {"C1", "Den"}), m("M1", {"Den", "C2"})},
       {},
       {},
       {"M1"}},
      {"the first problem ends the merge",
       {m("M1", {"Gone", "C1", "C1"}), m("M2", {"Den", "C2"})},
       {},
       {{Kind::MissingPart, "M1", "Gone"}},
       {"M2"}},
      // Baking takes only measured rooms off; a drawn room named in the list stays.
      {"a baked drawn room stays", {m("M1", {"C1", "Den"})}, {"Den"}, {}, {"M1"}},
  };
  for (const auto& c : cases) {
    // `take_out` changes the groups in place, so each case starts from a fresh copy.
    std::vector<Group> groups = rooms;
    job::Job job = with_merges(c.merges);
    job.baked = c.baked;
    EXPECT_EQ(merge::take_out(job, groups, {}), c.problems) << c.what;
    std::vector<std::string> merged;
    std::size_t parts = 0;
    for (const Group& g : groups) {
      if (g.kind.tag == GroupKind::Tag::Merged) merged.push_back(g.id);
      // A merged room counts as its number of parts. C1 and Den merged give 5 single rooms plus 2
      // parts, again 7; a lost or doubled room would change the sum.
      for (const RoomShape& r : g.rooms) parts += r.merged ? r.merged->parts.size() : 1;
    }
    EXPECT_EQ(merged, c.merged) << c.what;
    EXPECT_EQ(parts, rooms.size()) << c.what;  // every room shows, alone or as a part
  }
}

TEST(TakeOut, StartCornerFromTheSavedStartOrTheLargestPart) {
  // Builds the merge of A, 10'0 square, and B, 20'0 by 10'0. B is the largest part, so its own
  // start corner decides unless a start is saved. The merged outline is the box from (0, 0) to
  // (30'0, 10'0), without the two corners at 10'0.
  const auto built = [](std::optional<std::size_t> own, std::optional<job::MergeStart> saved) {
    RoomShape big = merge_drawn("B", 10, 0, 30, 10);  // corners (10,0) (30,0) (30,10) (10,10)
    big.start = own;
    std::vector<Group> groups{alone(merge_drawn("A", 0, 0, 10, 10)), alone(big)};
    merge::take_out(with_merges({{"M1", "Both", {"A", "B"}, saved}}), groups, {});
    return groups.at(0).rooms.at(0);
  };
  // B's corner 0 is (10'0, 0), on the straight side: 10'0 from (0, 0) and 20'0 from (30'0, 0), so
  // the room counts from (0, 0). The saved corner 1 of A is the same point. The last two cases
  // keep B's valid corner 1 beside a bad saved start, to show that it isn't used in its place.
  const struct {
    const char* what;
    std::optional<std::size_t> own;
    std::optional<job::MergeStart> saved;
    std::optional<View> at;  // none: not found, corner 0
    bool off;                // the start found is no merged corner
  } cases[] = {
      {"the largest part's corner", 1, std::nullopt, View{30 * merge_ft, 0}, false},
      {"the nearest merged corner", 0, std::nullopt, View{0, 0}, true},
      {"the largest part's corner past its outline", 9, std::nullopt, std::nullopt, false},
      {"the saved corner of a part", 1, job::MergeStart{"A", 3}, View{0, 10 * merge_ft}, false},
      {"a saved corner on the wall between", 1, job::MergeStart{"A", 1}, View{0, 0}, true},
      {"a saved part not in the merge", 1, job::MergeStart{"C", 0}, std::nullopt, false},
      {"a saved corner past the part", 1, job::MergeStart{"A", 4}, std::nullopt, false},
  };
  for (const auto& c : cases) {
    const RoomShape m = built(c.own, c.saved);
    // The start corner is set even where none was found, so reading it below is fine in each case.
    ASSERT_TRUE(m.start.has_value()) << c.what;
    EXPECT_EQ(m.merged->start_placed, c.at.has_value()) << c.what;
    EXPECT_EQ(m.merged->start_off, c.off) << c.what;
    if (c.at) {
      EXPECT_EQ(m.outline.at(*m.start), *c.at) << c.what;
    } else {
      EXPECT_EQ(*m.start, 0U) << c.what;
    }
  }
}

TEST(TakeOut, MeasuredPartsLeaveTheirGroupWithTheirMarks) {
  Group measured;
  measured.section = "S1";
  measured.id = "O1";
  measured.kind = GroupKind{GroupKind::Tag::Placed, 0};
  // These rooms leave `measured_by` unset and so count as measured. R2 is right of R1, and R3 is
  // on R1's far side along y, so R1 and R3 still make one block when R2 leaves.
  measured.rooms = {testing::rect("R1", 0, 0, 10 * merge_ft, 10 * merge_ft),
                    testing::rect("R2", 10 * merge_ft, 0, 20 * merge_ft, 10 * merge_ft),
                    testing::rect("R3", 0, 10 * merge_ft, 10 * merge_ft, 20 * merge_ft)};
  measured.rooms[1].start = 0;
  measured.rooms[2].start = 0;
  measured.starts = {StartMark{{}, 1, 0}, StartMark{{}, 2, 0}};
  RunMark loose;  // a sheet mark on R2's far wall
  // No room of its own: this mark only pins to R2's wall, so it must stay with the group when R2
  // goes.
  loose.mark = "x20";
  loose.value = units::Length{20 * merge_ft};
  measured.marks.push_back(loose);
  RunMark own = loose;  // R2's own computed mark
  own.mark = "R2 x";
  own.room = 1;
  measured.marks.push_back(own);
  RunMark later = loose;
  later.mark = "R3 x";
  later.room = 2;
  measured.marks.push_back(later);
  Pin before;
  pin(before, measured, loose, [](std::size_t) { return true; });
  // Makes sure that the loose mark pins to R2 to begin with; otherwise the check of `carried`
  // below would prove nothing.
  ASSERT_EQ(before.room, std::optional<std::size_t>{1});

  // The same merge on a placed group and on a free one. Each pass copies `measured`, so the first
  // leaves no trace in the second.
  for (const GroupKind::Tag tag : {GroupKind::Tag::Placed, GroupKind::Tag::Free}) {
    measured.kind.tag = tag;
    std::vector<Group> groups{measured, alone(merge_drawn("D1", 20, 0, 30, 10))};
    const auto problems =
        merge::take_out(with_merges({{"M1", "Both", {"R2", "D1"}, std::nullopt}}), groups, {});
    if (tag == GroupKind::Tag::Free) {
      EXPECT_EQ(problems, (std::vector<MergeProblem>{{Kind::UnplacedPart, "M1", "R2"}}));
      // A refused merge leaves both groups where they were.
      EXPECT_EQ(groups.size(), 2U);
      continue;
    }
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(group_ids(groups), (std::vector<std::string>{"O1", "M1"}));
    const Group& g = groups[0];
    ASSERT_EQ(g.rooms.size(), 2U);
    EXPECT_EQ(g.rooms[1].id, "R3");
    // R2's own mark is gone; the loose mark and R3's are left.
    ASSERT_EQ(g.marks.size(), 2U);
    EXPECT_EQ(g.marks[0].mark, "x20");
    EXPECT_TRUE(g.marks[0].carried);
    EXPECT_EQ(g.marks[1].mark, "R3 x");
    // R3 moved from index 2 to 1 when R2 was erased, and its marks and start mark must follow it.
    EXPECT_EQ(g.marks[1].room, std::optional<std::size_t>{1});
    EXPECT_EQ(g.starts, (std::vector<StartMark>{StartMark{{}, 1, 0}}));
    // The box shrinks to R1 and R3: 10'0 wide where it was 20'0.
    EXPECT_EQ(g.bounds, (std::pair{View{0, 0}, View{10 * merge_ft, 20 * merge_ft}}));
    const merge::Merged& m = *groups[1].rooms.at(0).merged;
    EXPECT_TRUE(m.has_measured);
    EXPECT_EQ(m.measured_parts,
              (std::vector<std::tuple<std::string, std::string, std::string>>{{"S1", "O1", "R2"}}));
    // O1 is still the first group once D1's group is gone and M1 is appended.
    EXPECT_EQ(m.homes, (std::vector<std::size_t>{0}));
  }

  // A baked measured room is off the plan, and a merge naming it misses it.
  std::vector<Group> groups{measured, alone(merge_drawn("D1", 20, 0, 30, 10))};
  // The loop left the tag at free.
  groups[0].kind.tag = GroupKind::Tag::Placed;
  job::Job job = with_merges({{"M1", "Both", {"R2", "D1"}, std::nullopt}});
  // Named twice to check that the room is taken off only once; a second erase would take a
  // neighbour.
  job.baked = std::vector<std::string>{"R2", "R2"};
  EXPECT_EQ(merge::take_out(job, groups, {}),
            (std::vector<MergeProblem>{{Kind::MissingPart, "M1", "R2"}}));
  EXPECT_EQ(merge_room_of(groups, "R2"), nullptr);
  // D1 stays by itself because the merge it belongs to failed.
  EXPECT_NE(merge_room_of(groups, "D1"), nullptr);
}

TEST(OpenMerge, TheEditedMergeShowsItsPartsAndTheirOutline) {
  const job::Job job = with_merges({{"M1", "Both", {"A", "B", "Gone"}, std::nullopt}});
  std::vector<Group> groups{alone(merge_drawn("A", 0, 0, 10, 10)),
                            alone(merge_drawn("B", 10, 0, 30, 10))};
  // The edited merge is passed over before its parts are looked at, so even the missing "Gone"
  // gives no problem.
  EXPECT_TRUE(merge::take_out(job, groups, std::string("M1")).empty());
  EXPECT_EQ(group_ids(groups), (std::vector<std::string>{"A", "B"}));

  const auto open = merge::open_merge(job, groups, "M1");
  ASSERT_TRUE(open.has_value());
  EXPECT_EQ(open->id, "M1");
  EXPECT_EQ(open->name, "Both");
  EXPECT_EQ(open->parts, (std::vector<std::string>{"A", "B", "Gone"}));
  // "Gone" stays in the list of parts, but the outline comes from A and B alone, a plain 30'0 by
  // 10'0 box.
  EXPECT_EQ(open->outline.size(), 4U);
  EXPECT_FALSE(merge::open_merge(job, groups, "M2").has_value());

  // A ends at 10'0 and B now begins at 20'0. The merge is still found, only without an outline to
  // draw.
  groups[1] = alone(merge_drawn("B", 20, 0, 30, 10));  // moved apart
  const auto apart = merge::open_merge(job, groups, "M1");
  ASSERT_TRUE(apart.has_value());
  EXPECT_TRUE(apart->outline.empty());
}

}  // namespace
}  // namespace plan
