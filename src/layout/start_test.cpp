/*
 * Checks the set-up on small plans built by hand: which rooms are free to turn, the order and
 * numbering of items, the gap default, the edge-aligned variants, the second set-up and the reuse
 * of earlier lays. The helpers build rooms, flights and layout records in units of 16 to the inch,
 * and `prepared` runs one set-up with default values. Expected ways are mostly read from a first
 * run or compared between runs, so the tests state relations rather than fixed lays. The last test
 * covers `alone` through groups of different kinds and sections.
 */
#include "layout/start.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "layout/memo.hpp"
#include "layout/search_test_util.hpp"

namespace layout {
namespace {

using testing::patterned;
using testing::rect;

constexpr std::int64_t start_inch = 16;
// 192 units, so 15'0 is 2880, the figure `stepped` uses directly.
constexpr std::int64_t start_foot = 12 * start_inch;

// Thirteen steps of 21 inches make a flight 273 inches long, or 4368 units, and 36 inches wide.
// `length` is set apart from `steps`, so changing one in a test leaves the other as it was.
solve::SolvedFlight start_solved(std::string id) {
  solve::SolvedFlight f;
  f.id = std::move(id);
  f.steps = 13;
  f.step = Length{21 * start_inch};
  f.width = Length{36 * start_inch};
  f.length = Length{13 * 21 * start_inch};
  return f;
}

// A flight drawn upright at (x, y) as a room of the plan; `drawn` makes it a drawn stair.
plan::RoomShape start_stair(std::string id, std::int64_t x, std::int64_t y, bool drawn) {
  // The outline has the same width and length as the solved flight, so the plan and the numbers
  // agree.
  plan::RoomShape r = rect(id, x, y, 36 * start_inch, 13 * 21 * start_inch);
  plan::stairs::FlightShape f;
  f.solved = start_solved(id);
  f.vertical = true;
  // Thirteen steps have twelve lines between them, at 21, 42 and so on up to 252 inches. The two
  // end edges aren't included, since `stair_lines` adds them from the outline.
  for (std::int64_t k = 1; k < 13; ++k) {
    f.lines.push_back(
        {{x, y + k * 21 * start_inch}, {x + 36 * start_inch, y + k * 21 * start_inch}});
  }
  r.flight = std::move(f);
  // `prepare` looks only at whether this is set, not at the text. Set, the stair is laid from its
  // own drawn flight; unset, it waits for a solved flight with the same id.
  if (drawn) r.measured_by = "Drawn stairs";
  return r;
}

// Each inner list becomes one plan group in the order given, so a place such as {1, 1} means the
// second room of the second list.
plan::Plan start_plan(std::vector<std::vector<plan::RoomShape>> groups) {
  plan::Plan p;
  for (auto& rooms : groups) p.groups.emplace_back().rooms = std::move(rooms);
  return p;
}

// A record with a single entry, whose only choice is the held way.
job::Layout start_holding(std::string id, job::Axis way) {
  job::Layout l;
  l.rooms.push_back(job::RoomLayout::make(id));
  l.rooms.back().lay = way;
  return l;
}

// Runs on one thread with nothing to reuse, so what it returns is laid afresh and can serve as the
// yardstick for `starts`.
Start prepared(const plan::Plan& plan, const std::optional<job::Layout>& layout,
               std::vector<solve::SolvedFlight> flights = {}, bool shift_own = true) {
  forget_call();
  return prepare(plan, flights, layout, job::settings::Values{}, shift_own);
}

// 20'0 x 15'0: wider across than the roll either way, so it seams whichever way it runs.
plan::RoomShape big() { return rect("Den", 0, 0, 20 * start_foot, 15 * start_foot); }

// The same with a 10'0 x 7'0 corner cut out: moving its seams to line up with a far side changes
// the pieces cut, either way.
plan::RoomShape start_ell() {
  plan::RoomShape r = big();
  // The room keeps its full 20'0 along the first 8'0 and its full 15'0 along the first 10'0, so it
  // is still wider than the roll whichever way the strips run.
  r.outline = {{0, 0},
               {20 * start_foot, 0},
               {20 * start_foot, 8 * start_foot},
               {10 * start_foot, 8 * start_foot},
               {10 * start_foot, 15 * start_foot},
               {0, 15 * start_foot}};
  return r;
}

TEST(Prepare, OnlyTheProgramsOwnPickWithNothingHeldIsFree) {
  // The program's pick is read from a run rather than written down, so the cases below hold
  // whichever way wins.
  const job::Axis pick = prepared(start_plan({{big()}}), std::nullopt).rooms[0].way;
  const job::Axis turned = pick == job::Axis::x ? job::Axis::y : job::Axis::x;
  plan::RoomShape marked = big();
  // One line across the full width serves as the direction mark that makes the reason `Why::Nose`.
  marked.noses = {{{0, 10}, {20 * start_foot, 10}}};
  struct Case {
    const char* what;
    plan::RoomShape room;
    std::optional<job::Layout> layout;
    Why why;
    bool free;
  };
  // The second case is the subtle one: the held way equals the pick, so the reason stays
  // `Why::Best`, and only the check for a held entry keeps the room from being free.
  const Case cases[] = {
      {"nothing held", big(), std::nullopt, Why::Best, true},
      {"held the way the program picks", big(), start_holding("Den", pick), Why::Best, false},
      {"held the other way", big(), start_holding("Den", turned), Why::Held, false},
      {"direction marks", marked, std::nullopt, Why::Nose, false},
  };
  for (const Case& c : cases) {
    const Start start = prepared(start_plan({{c.room}}), c.layout);
    ASSERT_EQ(start.rooms.size(), 1u) << c.what;
    EXPECT_EQ(start.rooms[0].why, c.why) << c.what;
    ASSERT_EQ(start.frees.size(), c.free ? 1u : 0u) << c.what;
    // The checks below read the first free room, which exists only in the first case.
    if (!c.free) continue;
    const Free& free = start.frees[0];
    EXPECT_EQ(free.index, 0u);
    EXPECT_EQ(free.place, (std::pair<std::size_t, std::size_t>{0, 0}));
    EXPECT_EQ(free.room, c.room);
    EXPECT_EQ(free.laid.way, turned);
    // The turned lay carries the same number as the main lay, as it stands for the same item.
    EXPECT_EQ(free.laid.number, 1u);
  }
}

TEST(Prepare, LaysRoomsThenSolvedFlightsThenDrawnStairs) {
  // On the plan the drawn stair comes first and the flight's stair room sits between the rooms.
  const plan::Plan plan = start_plan({{start_stair("Back stairs", 0, 0, true)},
                                      {rect("Hall", 0, 0, 8 * start_foot, 10 * start_foot),
                                       start_stair("Front stairs", 0, 0, false),
                                       rect("Den", 0, 0, 10 * start_foot, 10 * start_foot)}});
  // A crafted flight of more steps than a job may hold gets its item but is never laid.
  solve::SolvedFlight crafted = start_solved("Gone stairs");
  // Far more steps than the 13 it started with, while the other sizes stay. The item must still
  // appear, so that later numbers don't move.
  crafted.steps = 500;
  const Start start = prepared(plan, std::nullopt, {crafted, start_solved("Front stairs")});
  std::vector<std::string> order;
  for (const RoomLay& r : start.rooms) order.push_back(r.room);
  // Hall and Den come first as ordinary rooms, then the two flights in the order they were passed
  // in, then the drawn stair, although its group is first on the plan.
  const std::vector<std::string> want{"Hall", "Den", "Gone stairs", "Front stairs", "Back stairs"};
  ASSERT_EQ(order, want);
  for (std::size_t i = 0; i < start.rooms.size(); ++i) {
    EXPECT_EQ(start.rooms[i].number, i + 1);
  }
  // Items 2 to 4 are the three stairs. Their list entries exist but are empty, which shows the
  // lists stay in step with `rooms`.
  for (std::size_t i = 2; i < 5; ++i) {
    EXPECT_EQ(start.rooms[i].why, Why::Stairs) << i;
    EXPECT_TRUE(start.rooms[i].flight.has_value()) << i;
    EXPECT_TRUE(start.furniture[i].empty() && start.aligned_lays[i].empty()) << i;
    EXPECT_FALSE(start.pattern_shift[i]) << i;
  }
  // The flight without a stair room on the plan is laid from its numbers alone, running down.
  EXPECT_EQ(start.rooms[2].at, std::nullopt);
  EXPECT_EQ(start.rooms[2].way, job::Axis::y);
  EXPECT_TRUE(start.rooms[2].pieces.empty() && start.rooms[2].seams.empty());
  EXPECT_FALSE(start.rooms[3].pieces.empty());
  // The solved flight takes its place from the stair room with the same id, the second room of the
  // second group.
  EXPECT_EQ(start.rooms[3].at, (std::pair<std::size_t, std::size_t>{1, 1}));
  EXPECT_EQ(start.rooms[4].at, (std::pair<std::size_t, std::size_t>{0, 0}));
  EXPECT_EQ(start.rooms[3].flight->lines.size(), 14u);  // top edge, 12 between, bottom edge
  EXPECT_FALSE(start.stairs_only);
}

TEST(Prepare, AJobOfStairsAloneLeavesNoGapUnlessTheRecordSetsOne) {
  // Makes sure the default is on, so that the missing gap below can only come from the job being
  // stairs alone.
  ASSERT_TRUE(job::settings::Values{}.gap);
  const plan::Plan stairs = start_plan({{start_stair("Stairs", 0, 0, true)}});
  const Start start = prepared(stairs, std::nullopt);
  EXPECT_TRUE(start.stairs_only);
  EXPECT_FALSE(start.settings.gap);
  job::Layout gap;
  gap.gap = true;
  // A gap set in the record wins over the stairs-only default.
  EXPECT_TRUE(prepared(stairs, gap).settings.gap);
  const Start mixed =
      prepared(start_plan({{start_stair("Stairs", 0, 0, true), big()}}), std::nullopt);
  EXPECT_FALSE(mixed.stairs_only);
  EXPECT_TRUE(mixed.settings.gap);
  // With no items at all there is no carpeted stair either, so the flag stays false.
  EXPECT_FALSE(prepared(start_plan({}), std::nullopt).stairs_only);
}

TEST(Prepare, AVariantCuttingTheSamePiecesIsNoVariant) {
  // A plain rectangle's strips move, but it still cuts one full-width and one narrow piece.
  const Start start = prepared(start_plan({{big()}}), std::nullopt);
  // The narrow piece changes sides, but the sorted cut lists are equal, so the variant is dropped.
  EXPECT_TRUE(start.aligned_lays[0].empty());
}

TEST(Prepare, EdgeAlignedVariantsOnlyWithTheShiftOwnPass) {
  // A lone room on patterned carpet has its own grid.
  const plan::Plan plan = start_plan({{start_ell()}});
  const Start on = prepared(plan, patterned());
  EXPECT_TRUE(on.own_pattern);
  EXPECT_EQ(on.pattern_shift, std::vector<bool>{true});
  // Across 15'0 or 20'0 on an 11'9 usable roll leaves a remainder both ways: one variant per way.
  ASSERT_EQ(on.aligned_lays[0].size(), 2u);
  // The main lay is tried before the turned one, so the variants come in that order.
  EXPECT_EQ(on.aligned_lays[0][0].way, on.rooms[0].way);
  EXPECT_EQ(on.aligned_lays[0][1].way, on.frees[0].laid.way);
  EXPECT_NE(on.aligned_lays[0][0].strips, on.rooms[0].strips);

  const Start off = prepared(plan, patterned(), {}, false);
  // Having an own grid doesn't depend on `shift_own`, which is why this stays true while
  // `pattern_shift` turns false. `starts` needs it to decide whether a second set-up is worth
  // making.
  EXPECT_TRUE(off.own_pattern);
  EXPECT_EQ(off.pattern_shift, std::vector<bool>{false});
  EXPECT_TRUE(off.aligned_lays[0].empty() && off.aligned_ways[0].empty());
}

// A room 3'' wide at its left end and 15'0 at its right: its pieces start at different places
// along, so where its own pattern grid starts can change what it cuts.
plan::RoomShape stepped(std::int64_t notch, std::int64_t length) {
  // Up to y = 1500 the room starts at x = 0 and from there to 2880 at x = `notch`, so strips can
  // begin at two different places. A `length` of 3900 is 20'3 3/4.
  plan::RoomShape r = big();
  r.outline = {{0, 0}, {length, 0}, {length, 2880}, {notch, 2880}, {notch, 1500}, {0, 1500}};
  return r;
}

TEST(Starts, ASecondSetUpOnlyWhenAnOwnGridsShiftChangesALay) {
  struct Case {
    const char* what;
    plan::RoomShape room;
    std::optional<job::Layout> layout;
    bool second;
  };
  // The first two cases share one room and differ only in the record, so the pattern alone brings
  // the second set-up. The third keeps the pattern but changes the sizes, so that shifting alters
  // no lay and the second set-up is dropped.
  const Case cases[] = {
      {"plain carpet", stepped(300, 3900), std::nullopt, false},
      {"own grid, shifted", stepped(300, 3900), patterned(), true},
      {"own grid, no shift pays", stepped(100, 3800), patterned(), false},
  };
  for (const Case& c : cases) {
    const plan::Plan plan = start_plan({{c.room}});
    forget_call();
    const Starts got = starts(plan, {}, c.layout, job::settings::Values{});
    EXPECT_EQ(got.main, prepared(plan, c.layout)) << c.what;
    // Only the patterned cases have a record here, so its presence tells whether an own grid is
    // expected.
    EXPECT_EQ(got.main.own_pattern, c.layout.has_value()) << c.what;
    ASSERT_EQ(got.second.has_value(), c.second) << c.what;
    if (!c.second) continue;
    // When kept, the second set-up must equal a plain run with the shift off in every field.
    EXPECT_EQ(*got.second, prepared(plan, c.layout, {}, false)) << c.what;
    EXPECT_TRUE(got.second->rooms != got.main.rooms || got.second->frees != got.main.frees)
        << c.what;
  }
}

// An edit of the layout record lays again only the rooms it touched: whatever changed between the
// two records, the set-ups laid from the earlier ones are those laid afresh.
TEST(Starts, LaidFromAnEarlierRecordAsLaidAfresh) {
  // Takes the record by value and starts an empty one if there is none, so an edit never changes
  // the record it was built from.
  const auto with = [](std::optional<job::Layout> l,
                       const std::function<void(job::Layout&)>& edit) {
    if (!l) l.emplace();
    edit(*l);
    return l;
  };
  // Returns the entry for the id, adding it first if needed. The reference points into `l.rooms`
  // and holds until another entry is added.
  const auto entry = [](job::Layout& l, const std::string& id) -> job::RoomLayout& {
    for (job::RoomLayout& e : l.rooms)
      if (e.room == id) return e;
    return l.rooms.emplace_back(job::RoomLayout::make(id));
  };
  const std::optional<job::Layout> held = start_holding("Den", job::Axis::x);
  struct Case {
    const char* what;
    std::optional<job::Layout> before;
    std::optional<job::Layout> after;
  };
  // The edits reach different parts of the reuse check: a changed entry, a removed room that moves
  // the later ones up a place, changed settings that rule out reuse altogether, and a change of
  // grid ownership.
  const Case cases[] = {
      {"a way held", std::nullopt, held},
      {"seams shifted in a held room", held,
       with(held, [&](job::Layout& l) { entry(l, "Den").shift = "1'0"; })},
      {"the way let go", with(held, [&](job::Layout& l) { entry(l, "Den").shift = "1'0"; }),
       with(std::nullopt, [&](job::Layout& l) { entry(l, "Den").shift = "1'0"; })},
      {"a room's carpet taken off", std::nullopt,
       with(std::nullopt, [&](job::Layout& l) { entry(l, "Hall").carpet = false; })},
      {"the carpet made patterned", std::nullopt, patterned()},
      {"a way held on patterned carpet", patterned(),
       with(patterned(), [&](job::Layout& l) { entry(l, "Ell").lay = job::Axis::y; })},
      {"a room given its own grid", patterned(),
       with(patterned(), [&](job::Layout& l) { entry(l, "Step").pattern = job::GridFrom::own; })},
  };
  const plan::Plan plan =
      start_plan({{big(), rect("Hall", 0, 3000, 4 * start_foot, 9 * start_foot)},
                  {[] {
                     // `start_ell` and `stepped` both start from the room called Den, so they are
                     // renamed; the lookups go by id and need each room to have its own.
                     plan::RoomShape r = start_ell();
                     r.id = r.name = "Ell";
                     return r;
                   }(),
                   [] {
                     plan::RoomShape r = stepped(300, 3900);
                     r.id = r.name = "Step";
                     return r;
                   }()}});
  for (const Case& c : cases) {
    forget_call();
    const Starts earlier = starts(plan, {}, c.before, job::settings::Values{});
    const Starts fresh = starts(plan, {}, c.after, job::settings::Values{});
    // `LaidBefore` holds references, so `earlier` and the case's record have to live through this
    // call, as they do here.
    const Starts again =
        starts(plan, {}, c.after, job::settings::Values{}, 1, LaidBefore{earlier, c.before});
    EXPECT_EQ(again.main, fresh.main) << c.what;
    // Compares the optionals themselves, so a second set-up present on one side only is a failure
    // too.
    EXPECT_EQ(again.second, fresh.second) << c.what;
  }
}

TEST(OnItsOwn, MeasuresTheRoomAloneOnTheRoll) {
  const Start start = prepared(
      start_plan({{rect("Den", 0, 0, 10 * start_foot, 9 * start_foot), big()}}), std::nullopt);
  const Rank small = on_its_own(start.rooms[0], start.settings);
  // Both sides, 10'0 and 9'0, are within the 11'9 usable roll, so no seam is needed, and the roll
  // can't be shorter than the smaller side.
  EXPECT_EQ(small.seams, 0u);
  EXPECT_GE(small.roll.v, 9 * start_foot);
  const Rank wide = on_its_own(start.rooms[1], start.settings);
  // Butts count as seams in the rank, so the two lists are added up.
  EXPECT_EQ(wide.seams, start.rooms[1].seams.size() + start.rooms[1].butts.size());
  EXPECT_GT(wide.roll.v, small.roll.v);
}

}  // namespace
}  // namespace layout

namespace layout {
namespace {

TEST(GridAlone, ZeroClassesFollowTheMeasuredSections) {
  // All groups get the same id, so among the free ones only the section can tell classes apart.
  const auto group = [](plan::GroupKind::Tag tag, std::string section, std::string room) {
    plan::Group g;
    g.kind.tag = tag;
    g.section = section;
    g.id = "origin";
    g.rooms.push_back(rect(std::move(room), 0, 0, 100, 100));
    return g;
  };
  using Tag = plan::GroupKind::Tag;
  struct Case {
    const char* what;
    plan::Group a, b;
    bool alone;
  };
  // Traced through `zero_class`, the pairs give classes 0 and 0, 0 and 1, none and none, and 0 and
  // none. Rooms are alone exactly where the two differ.
  const Case cases[] = {
      {"same free section", group(Tag::Free, "S1", "A"), group(Tag::Free, "S1", "B"), false},
      {"other free section", group(Tag::Free, "S1", "A"), group(Tag::Free, "S2", "B"), true},
      {"both from the plan's origin", group(Tag::Frame, "S1", "A"), group(Tag::Drawn, "", "B"),
       false},
      {"free section and the origin", group(Tag::Free, "S1", "A"), group(Tag::Drawn, "", "B"),
       true},
  };
  for (const Case& c : cases) {
    plan::Plan plan;
    plan.groups = {c.a, c.b};
    // Asked for both rooms, because the answer must not depend on which group comes first.
    EXPECT_EQ(alone(plan, patterned(), "A"), c.alone) << c.what;
    EXPECT_EQ(alone(plan, patterned(), "B"), c.alone) << c.what;
  }
}

}  // namespace
}  // namespace layout
