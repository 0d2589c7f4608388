// What the comparison of a trial merge finds outside the merge, on small hand-made plans and jobs.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "geom/shape.hpp"
#include "job/job.hpp"
#include "plan/effects.hpp"
#include "plan/move.hpp"
#include "plan/over_test_util.hpp"

namespace plan::effects {
namespace {

// The corners run (x0, y0), (x1, y0), (x1, y1), (x0, y1), and the cases below rely on that order:
// outline[1] and outline[2] are the two ends of the side at x1.
RoomShape effects_of_box(std::string id, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                         std::int64_t y1) {
  RoomShape r;
  r.id = std::move(id);
  r.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return r;
}

// The default width, 512, is the one the expected effects spell as 2'8, so changing it means
// changing those texts too.
OpeningShape effects_of_door(std::optional<std::string> to, bool across, std::int64_t width = 512) {
  OpeningShape d;
  d.leads_to = std::move(to);
  d.across = across;
  d.width.v = width;
  return d;
}

// A and B side by side are merged into M; Hall stands apart above them, Den against A's left.
struct Trial {
  // Den's side at x = 0 lies on A's left side here and on M's in after, and A and B together cover
  // the same 2000 by 1000 as M. An unchanged Trial therefore gives no effects.
  Plan before = testing::plan_of(
      {effects_of_box("A", 0, 0, 1000, 1000), effects_of_box("B", 1000, 0, 2000, 1000),
       effects_of_box("Hall", 0, 3000, 900, 3900), effects_of_box("Den", -800, 0, 0, 1000)});
  Plan after = testing::plan_of({effects_of_box("M", 0, 0, 2000, 1000),
                                 effects_of_box("Hall", 0, 3000, 900, 3900),
                                 effects_of_box("Den", -800, 0, 0, 1000)});
  job::Job job_before{};
  job::Job job_after{};

  std::vector<Effect> run() const {
    return of(before, job_before, after, job_after, {"A", "B"}, "M", {}, {});
  }
};

// Hands back a reference into the plan, so a case can edit the room in place. An unknown id throws
// rather than letting a mistyped case change nothing.
RoomShape& effects_of_room(Plan& plan, std::string_view id) {
  for (auto& g : plan.groups) {
    for (auto& r : g.rooms) {
      if (r.id == id) return r;
    }
  }
  throw std::logic_error("no such room in the fixture");
}

TEST(EffectsOfTest, EachKindOfChangeOutsideTheMerge) {
  struct Case {
    const char* name;
    std::function<void(Trial&)> change;
    // The whole vector is compared, so the order of the effects counts too.
    std::vector<Effect> want;
  };
  const std::vector<Case> cases = {
      {"nothing outside changes", [](Trial&) {}, {}},
      {"the merged room is missing",
       [](Trial& t) { effects_of_room(t.after, "M").id = "M9"; },
       {{MergedMissing{}}}},
      {"the merged floor falls short",
       [](Trial& t) {
         // Both ends of the right side move so that M stays a rectangle. FloorSum holds twice each
         // area: 4,000,000 for A and B together against 2 * 1900 * 1000 = 3,800,000 for M.
         effects_of_room(t.after, "M").outline[1].x = 1900;
         effects_of_room(t.after, "M").outline[2].x = 1900;
       },
       {{FloorSum{2 * 2000 * 1000, 2 * 1900 * 1000}}}},
      {"a door of an outside room now leads to the merged room",
       [](Trial& t) {
         // M takes A's place, so A before and M after count as the same target.
         effects_of_room(t.before, "Hall").openings = {effects_of_door("A", false)};
         effects_of_room(t.after, "Hall").openings = {effects_of_door("M", false)};
       },
       {}},
      {"a door of an outside room leads elsewhere",
       [](Trial& t) {
         // across is false in both plans, so the new target is expected as OtherSide alone and not
         // as an ItsDoor.
         effects_of_room(t.before, "Hall").openings = {effects_of_door("A", false)};
         effects_of_room(t.after, "Hall").openings = {effects_of_door("Den", false)};
       },
       {{OtherSide{"Hall", "2'8"}}}},
      {"a door of an outside room starts passing through the wall",
       [](Trial& t) {
         effects_of_room(t.before, "Hall").openings = {effects_of_door("A", false)};
         effects_of_room(t.after, "Hall").openings = {effects_of_door("M", true)};
       },
       {{ItsDoor{"Hall", "2'8", true}}}},
      {"an outside room's Less doors",
       [](Trial& t) {
         effects_of_room(t.before, "Hall").less_doors_text = "10'";
         effects_of_room(t.after, "Hall").less_doors.v = 5;
         effects_of_room(t.after, "Hall").less_doors_text = "9'";
       },
       {{LessDoors{"Hall", "10'", "9'"}}}},
      {"an outside room's outline",
       [](Trial& t) { effects_of_room(t.after, "Hall").outline[2].x = 950; },
       {{RoomChange{"Hall", "its outline"}}}},
      {"an outside room's flooring",
       [](Trial& t) { t.after.no_carpet.push_back("Hall"); },
       {{RoomChange{"Hall", "its flooring"}}}},
      {"an outside room leaves the plan",
       [](Trial& t) {
         // A new id makes one room look like two: Hall is missing from after and Gone from before.
         // The second lookup has to use the new id, because Hall can no longer be found.
         effects_of_room(t.after, "Hall").id = "Gone";
         effects_of_room(t.after, "Gone").name = "Gone";
       },
       {{RoomChange{"Hall", "whether it is on the plan"}},
        {RoomChange{"Gone", "whether it is on the plan"}}}},
      {"a picked room was drawn against an outside room the merged room leaves",
       [](Trial& t) {
         // M slides right by 200 but keeps its width of 2000, so no FloorSum is due. Its left side
         // is now at x = 200 while Den still ends at x = 0, which breaks the contact A had.
         effects_of_room(t.after, "M").outline = {{200, 0}, {2200, 0}, {2200, 1000}, {200, 1000}};
       },
       {{Against{"Den", false}}}},
      {"a door of the picked rooms to an outside room is lost",
       [](Trial& t) {
         auto d = effects_of_door("Hall", false);
         d.beside = "Hall";
         effects_of_room(t.before, "A").openings = {d};
       },
       {{PickedDoor{"Hall", false}}}},
      {"a door of the picked rooms changes width",
       [](Trial& t) {
         // Doors are matched with their width, so 512 turning into 576 reads as one door lost and
         // another gained, in that order. The plan before holds its own copy of d, which the later
         // change doesn't reach.
         auto d = effects_of_door("Hall", true);
         effects_of_room(t.before, "A").openings = {d};
         d.width.v = 576;
         effects_of_room(t.after, "M").openings = {d};
       },
       {{PickedDoor{"Hall", false}}, {PickedDoor{"Hall", true}}}},
      {"a section laid out by itself only moves",
       [](Trial& t) {
         Group g;
         g.kind.tag = GroupKind::Tag::Free;
         g.section = "S1";
         g.id = "O";
         g.rooms = {effects_of_box("K", 5000, 0, 5600, 600)};
         g.rooms[0].name = "Kitchen";
         // push_back copies g, so before keeps the group where it was while turn_group shifts g
         // itself for after.
         t.before.groups.push_back(g);
         turn_group(g, 0, 700, -300);
         t.after.groups.push_back(g);
       },
       {}},
      {"a section laid out by itself moves and its room changes",
       [](Trial& t) {
         Group g;
         g.kind.tag = GroupKind::Tag::Free;
         g.section = "S1";
         g.id = "O";
         g.rooms = {effects_of_box("K", 5000, 0, 5600, 600)};
         // The effect below names the room by its name, Kitchen, not by its id K.
         g.rooms[0].name = "Kitchen";
         t.before.groups.push_back(g);
         turn_group(g, 0, 700, -300);
         // Moving one corner after the shift changes the shape itself, so the outline is reported
         // while the shift still isn't.
         g.rooms[0].outline[2].x += 16;
         t.after.groups.push_back(g);
       },
       {{RoomChange{"Kitchen", "its outline"}}}},
      {"a file record outside the merge",
       [](Trial& t) { t.job_after.notes = std::vector<std::string>{"call first"}; },
       {{FileChange{"the job's header or its notes"}}}},
  };
  for (const auto& c : cases) {
    Trial t;
    c.change(t);
    EXPECT_EQ(t.run(), c.want) << c.name;
  }
}

TEST(EffectsOfTest, SharedFloorAndAgainstThroughAnOpeningSide) {
  // Den overlaps A by 100; the merged room gives that strip up, and an opening's side reaches Den.
  Trial t;
  effects_of_room(t.before, "Den").outline = {{-800, 0}, {100, 0}, {100, 1000}, {-800, 1000}};
  effects_of_room(t.after, "Den").outline = effects_of_room(t.before, "Den").outline;
  // M starts at x = 50, so it covers 1950 by 1000, and its overlap with Den, which ends at x =
  // 100, shrinks from 100 to 50 wide. SharedFloor is doubled as well: 200,000 before and 100,000
  // after.
  effects_of_room(t.after, "M").outline = {{50, 0}, {2000, 0}, {2000, 1000}, {50, 1000}};
  // The strip runs from x = 0 to x = 60, so it lies inside Den and crosses M's left side at x =
  // 50.
  const std::vector<geom::Shape> sides = {
      geom::Shape::simple({{0, 400}, {60, 400}, {60, 401}, {0, 401}})};
  const auto got = of(t.before, t.job_before, t.after, t.job_after, {"A", "B"}, "M", {}, sides);
  const std::vector<Effect> want = {
      {FloorSum{2 * 2000 * 1000, 2 * 1950 * 1000}},
      {Against{"Den", true}},
      {SharedFloor{"Den", 2 * 100 * 1000, 2 * 50 * 1000}},
  };
  EXPECT_EQ(got, want);
}

TEST(EffectsOfTest, FileRecordsOutsideTheMerge) {
  struct Case {
    const char* name;
    std::function<void(job::Job&, job::Job&)> change;
    std::vector<std::string> want;  // subjects
  };
  const auto window = [](std::string effects_of_room) {
    job::PlacedWindow w;
    w.room = std::move(effects_of_room);
    return w;
  };
  const std::vector<Case> cases = {
      {"absent and empty windows are the same",
       [](job::Job&, job::Job& a) { a.windows = std::vector<job::PlacedWindow>{}; },
       {}},
      {"absent and empty overrides are not",
       [](job::Job&, job::Job& a) { a.overrides = std::vector<job::Override>{}; },
       {"the measured numbers"}},
      {"a window moves onto the merged room",
       [&](job::Job& b, job::Job& a) {
         b.windows = {{window("A")}};
         a.windows = {{window("M")}};
       },
       {}},
      {"a window of an outside room goes",
       [&](job::Job& b, job::Job&) { b.windows = {{window("Hall")}}; },
       {"what is noted on a room that isn't in the merge"}},
      {"an outside room is locked",
       [](job::Job&, job::Job& a) { a.locked = std::vector<std::string>{"Hall"}; },
       {"the start corner or the lock of a room that isn't in the merge"}},
      {"a picked room's lock goes",
       [](job::Job& b, job::Job&) { b.locked = std::vector<std::string>{"A"}; },
       {}},
      {"a layout with only merged rooms' entries counts as absent",
       [](job::Job& b, job::Job&) {
         // B's entry belongs to the merge and is left out of the comparison; the layout is then
         // empty and equals the absent one in after.
         b.layout = job::Layout{};
         b.layout->rooms.push_back(job::RoomLayout::make("B"));
       },
       {}},
      {"an outside room's layout entry",
       [](job::Job& b, job::Job&) {
         b.layout = job::Layout{};
         b.layout->rooms.push_back(job::RoomLayout::make("Hall"));
       },
       {"the floor, seams or cuts of a room that isn't in the merge"}},
      {"an open wall that named a picked room names the merged room",
       [](job::Job& b, job::Job& a) {
         job::DrawnRoom d;
         d.id = "Hall";
         // Both names turn into M, and the two equal entries that result count as the single one
         // in after.
         d.open = std::vector<job::OpenWall>{{1, "A"}, {1, "B"}};
         b.drawn = std::vector<job::DrawnRoom>{d};
         d.open = std::vector<job::OpenWall>{{1, "M"}};
         a.drawn = std::vector<job::DrawnRoom>{d};
       },
       {}},
      {"an open wall that names another room",
       [](job::Job& b, job::Job& a) {
         job::DrawnRoom d;
         d.id = "Hall";
         d.open = std::vector<job::OpenWall>{{1, "A"}};
         b.drawn = std::vector<job::DrawnRoom>{d};
         // A turns into M here as well, so the difference that remains is the first field, 1
         // against 2.
         d.open = std::vector<job::OpenWall>{{2, "M"}};
         a.drawn = std::vector<job::DrawnRoom>{d};
       },
       {"a room that isn't in the merge, as the file holds it,"}},
      {"a merge outside the merge, and the baked list",
       [](job::Job&, job::Job& a) {
         // M2 is neither a picked room nor the merged one, so it is reported. The baked list comes
         // first in the wanted order though it is set last.
         job::Merge m;
         m.id = "M2";
         a.merges = std::vector<job::Merge>{m};
         a.baked = std::vector<std::string>{"K"};
       },
       {"where measured rooms are placed", "a merged room that isn't in the merge"}},
  };
  // Has to hold for the picked ids and for M: before speaks of A and B, after of M.
  const InMerge in_merge = [](std::string_view id) { return id == "A" || id == "B" || id == "M"; };
  for (const auto& c : cases) {
    job::Job before;
    job::Job after;
    c.change(before, after);
    std::vector<Effect> want;
    for (const auto& s : c.want) want.push_back({FileChange{s}});
    EXPECT_EQ(file_effects(before, after, in_merge, {"A", "B"}, {}, "M"), want) << c.name;
  }
}

}  // namespace
}  // namespace plan::effects
