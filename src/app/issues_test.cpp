/*
 * Holds the issue list to exact sentences, order, targets and marks. The editors are opened from
 * sample or hand-made jobs, or start empty and have single fields filled in; such late changes
 * count because issues reads the editor's plan and job as they stand. Layouts are built by hand as
 * well, so that a test decides which checks they carry. The shortcut for a new layout is tested by
 * comparing its list with a fresh one.
 */
#include "app/issues.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "job/problem.hpp"
#include "layout/records.hpp"
#include "plan/doorways.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "report/words.hpp"

namespace app::progress {
namespace {

using plan::testing::open;
using plan::testing::sample;

// Keeps order and repeats, so comparing two of these lists also compares their counts.
std::vector<std::string> texts(const std::vector<Issue>& list) {
  std::vector<std::string> out;
  for (const Issue& i : list) out.push_back(i.text);
  return out;
}

// A layout of one room with one check.
layout::Layout checked(const std::string& key, const std::string& name) {
  // The check's text leaves the room out; the issue puts the room's name in front of it.
  layout::Layout l;
  layout::RoomLay room;
  room.room = key;
  room.name = name;
  layout::Check check;
  check.text = "A seam runs through the doorway";
  room.checks.push_back(check);
  l.rooms.push_back(room);
  return l;
}

// The main floor, which has two pairs of doorways on one wall, given one issue of every other
// kind that can be set by hand.
plan::Editor every_kind() {
  // The box has to be in the job before open, which makes the plan's rooms from it. The marks,
  // openings and problem lists further down are written straight into the opened plan.
  job::Job j = sample("2026-10-02_main-floor");
  j.drawn->push_back(plan::testing::box("Nook", "Nook", 20, 8, 24, 12));  // on the Dining room
  plan::Editor e = open(std::move(j));
  plan::RoomShape& first = e.plan.groups.at(0).rooms.at(0);
  // Only the second note opens with UNKNOWN once its blanks are skipped, and those two blanks must
  // still be in the sentence.
  e.job.notes = std::vector<std::string>{"9x9 tile under the hall carpet", "  UNKNOWN: closet"};
  // Without a layout record the check for rooms with no product returns at once, so a new one is
  // made before the room is entered in it.
  e.job.layout.emplace();
  e.job.layout->start_no_product(first.id);
  // The mark is given no room, so its issue has to fall back on the first room of the group.
  plan::RunMark ish;
  ish.text = "X 5'0 ISH";
  e.plan.groups.at(0).marks.push_back(ish);
  e.plan.placement_problems.push_back(job::Problem{job::Problem::RoomPlacedTwice{"Den"}});
  e.plan.merge_problems.push_back(
      {plan::merge::MergeProblem::Kind::MissingPart, std::string("M2"), std::string("Den")});
  e.plan.drawn_problems.push_back(job::Problem{job::Problem::NoFloorArea{"Box"}});
  // Goes into the same list as the problem above, to cover both the wording with "Left off the
  // plan:" and the one without it.
  e.plan.drawn_problems.push_back(job::Problem{job::Problem::StartOutsideRoom{"Box", 1, false}});
  plan::OpeningShape open_floor;
  open_floor.beside = "Hall";
  first.openings.push_back(open_floor);
  return e;
}

TEST(Issues, ComeInTheirFixedOrder) {
  const plan::Editor e = every_kind();
  const plan::RoomShape& first = e.plan.groups.at(0).rooms.at(0);
  // Laid over the same room that has no product, so that room heads two issues, one from each
  // check.
  const layout::Layout laid = checked(first.id, first.name);
  const std::vector<Issue> list = issues(e, &laid);
  const std::string group = e.plan.groups.at(0).id;
  // The list follows the order of the calls in issues. The indexes used further down count from
  // here: 1 is the missing product, 2 the layout check, 3 the estimate, 9 the overlap and 11 the
  // first pair of doorways.
  const std::vector<std::string> want = {
      e.job.asbestos()->words() + " It prints in a band on the work order's page 1.",
      "No product yet: " + first.name + ". Click the room, then its Product line.",
      first.name + ": A seam runs through the doorway",
      "X 5'0 from start " + group + " is an estimate (ISH). Check it on site.",
      "  UNKNOWN: closet",
      "Saved position skipped: " + job::Problem{job::Problem::RoomPlacedTwice{"Den"}}.words(),
      "Drawn as its parts: M2: part Den isn't on the plan.",
      "Left off the plan: " + job::Problem{job::Problem::NoFloorArea{"Box"}}.words(),
      "Box: a start outside the room is for rooms, not stairs; it isn't used.",
      "Dining and Nook overlap: their floor counts twice.",
      plan::no_wall_words(first.name, "Hall"),
      "Living and Dining: two doorways on one wall. Same one?",
      "Living and Den: two doorways on one wall. Same one?",
  };
  EXPECT_EQ(texts(list), want);
  // EXPECT_EQ lets the test run on after a mismatch, so the size is asserted before the list is
  // indexed.
  ASSERT_EQ(list.size(), want.size());
  EXPECT_TRUE(list[1].must_fix);
  EXPECT_EQ(list[1].target, first.id);
  EXPECT_TRUE(list[2].on_layout);
  EXPECT_EQ(list[3].target, e.plan.groups.at(0).rooms.front().id) << "a mark of no room";
  EXPECT_EQ(list[9].target, "Dining");
  EXPECT_EQ(list[11].fix, "Drag one onto the other.");
  EXPECT_EQ(list[11].doors.size(), 2u);
  for (const Issue& i : list) {
    EXPECT_FALSE(i.photo_at || i.photo_count || !i.photo_marks.empty() || i.looked) << i.text;
  }
}

TEST(Issues, NoProductOnlyWithALayoutRecordAndEachKeyOnce) {
  plan::Editor e = open(sample("2026-10-23_mbr"));
  // This sample has a mark ending in ISH, which would add an estimate and spoil the counts below.
  e.plan.groups.at(0).marks.clear();
  const std::string key = e.plan.groups.at(0).rooms.at(0).id;
  EXPECT_TRUE(issues(e, nullptr).empty()) << "no layout record: nothing is unfloored";

  e.job.layout.emplace();
  e.job.layout->start_no_product(key);
  // A flight with the room's own id asks about the same key a second time, and it must not add a
  // second issue.
  solve::SolvedFlight same;
  same.id = key;
  e.solved.flights.push_back(same);
  const std::vector<Issue> list = issues(e, nullptr);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0].must_fix);
}

// The layout and the room stay the same and only the carpet flag changes. The one issue with
// carpet on is the layout check, since the marks are cleared and the new record names no room
// without a product.
TEST(Issues, CarpetOffDropsTheLayoutChecks) {
  plan::Editor e = open(sample("2026-10-23_mbr"));
  e.plan.groups.at(0).marks.clear();
  const plan::RoomShape& room = e.plan.groups.at(0).rooms.at(0);
  const layout::Layout laid = checked(room.id, room.name);
  e.job.layout.emplace();
  e.job.layout->carpet = true;
  EXPECT_EQ(issues(e, &laid).size(), 1u);
  e.job.layout->carpet = false;
  EXPECT_TRUE(issues(e, &laid).empty());
}

// Each case sets one mark and a list of notes. "X 1'0" has no ISH and so keeps the mark silent
// while the notes are tried.
TEST(Issues, EstimatesAndUnknownNotesMatchExactly) {
  const struct {
    const char* what;
    std::string mark;
    std::vector<std::string> notes;
    std::vector<std::string> said;
  } cases[] = {
      {"an estimate",
       "X 4'0 ISH",
       {},
       {"X 4'0 from start A is an estimate (ISH). Check it on site."}},
      {"lower-case ish", "X 4'0 ish", {}, {}},
      {"blanks kept", "X 1'0", {"  UNKNOWN size"}, {"  UNKNOWN size"}},
      {"lower-case unknown", "X 1'0", {"unknown size", "Size UNKNOWN"}, {}},
  };
  for (const auto& c : cases) {
    plan::Editor e;
    e.plan.groups.emplace_back();
    // Id and name differ on purpose: the sentence must say "from start A", not "from start Start
    // A".
    e.plan.groups[0].id = "A";
    e.plan.groups[0].name = "Start A";
    plan::RunMark m;
    m.text = c.mark;
    e.plan.groups[0].marks.push_back(m);
    e.job.notes = c.notes;
    const std::vector<Issue> list = issues(e, nullptr);
    EXPECT_EQ(texts(list), c.said) << c.what;
    // The fallback to the group's first room has nothing to pick here, so the target stays empty.
    for (const Issue& i : list) EXPECT_EQ(i.target, std::nullopt) << "a group with no rooms";
  }
}

// The two texts are worded differently, but both must give 17'8 and call the start by its id, r0.
TEST(Issues, AnEstimateNamesItsStartAsTheRoomPlanNoteDoes) {
  const plan::Editor e = open(sample("2026-10-23_mbr"));
  const std::vector<Issue> list = issues(e, nullptr);
  EXPECT_EQ(texts(list), std::vector<std::string>{
                             "X 17'8 from start r0 is an estimate (ISH). Check it on site."});
  const std::vector<std::string> notes = report::notes(e.plan);
  EXPECT_NE(std::ranges::find(notes, "Estimates (ISH); check on site: 17'8 (start r0)."),
            notes.end());
}

// One looked entry marks both "UNKNOWN pad" notes, while "unknown base" differs in case and so
// leaves "UNKNOWN base" open.
TEST(Issues, LookedAtByExactTextAndOpenDropsThem) {
  plan::Editor e;
  e.job.notes = std::vector<std::string>{"UNKNOWN pad", "UNKNOWN base", "UNKNOWN pad"};
  e.job.looked = std::vector<std::string>{"UNKNOWN pad", "unknown base"};
  const std::vector<Issue> list = issues(e, nullptr);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0].looked);
  EXPECT_FALSE(list[1].looked);
  EXPECT_TRUE(list[2].looked);
  // Plain `open` is the plan helper in this file, so the function under test is written with its
  // namespace.
  EXPECT_EQ(texts(progress::open(list)), std::vector<std::string>{"UNKNOWN base"});
}

// Boxes are given by two opposite corners in feet. Touching walls or corners share no floor; B
// starting at 143 / 12 feet lies one inch inside A's 12 foot side and does.
TEST(Issues, RoomsThatShareFloorAreNamedPairByPair) {
  using plan::testing::box;
  job::DrawnRoom holed = box("A", "A", 0, 0, 12, 10);
  // The hole runs from 3 to 9 feet across and 3 to 7 down, so B, from 4 to 8 and 4 to 6, lies
  // wholly inside it.
  holed.holes = std::vector<std::vector<job::CornerText>>{
      {{"3'0", "3'0"}, {"9'0", "3'0"}, {"9'0", "7'0"}, {"3'0", "7'0"}}};
  const struct {
    const char* what;
    std::vector<job::DrawnRoom> rooms;
    std::vector<std::string> said;
  } cases[] = {
      {"a shared wall", {box("A", "A", 0, 0, 12, 10), box("B", "B", 12, 0, 20, 10)}, {}},
      {"a shared corner", {box("A", "A", 0, 0, 12, 10), box("B", "B", 12, 10, 20, 20)}, {}},
      {"an inch over",
       {box("A", "A", 0, 0, 12, 10), box("B", "B", 143.0 / 12, 0, 20, 10)},
       {"A and B overlap: their floor counts twice."}},
      {"one inside another",
       {box("A", "A", 0, 0, 12, 10), box("B", "Bath", 2, 2, 5, 5)},
       {"A and Bath overlap: their floor counts twice."}},
      {"in the other's hole", {holed, box("B", "B", 4, 4, 8, 6)}, {}},
      {"a hole box waiting to be cut",
       {box("A", "A", 0, 0, 12, 10), box("H", "Hole", 2, 2, 5, 5)},
       {}},
      {"three on each other",
       {box("A", "A", 0, 0, 12, 10), box("B", "B", 6, 0, 18, 10), box("C", "C", 10, 2, 14, 4)},
       {"A and B overlap: their floor counts twice.", "A and C overlap: their floor counts twice.",
        "B and C overlap: their floor counts twice."}},
  };
  for (const auto& c : cases) {
    job::Job j;
    j.drawn = c.rooms;
    const plan::Editor e = open(std::move(j));
    const std::vector<Issue> list = issues(e, nullptr);
    EXPECT_EQ(texts(list), c.said) << c.what;
    if (!list.empty()) {
      // In the cases that report something, A is drawn first and is the first room of the first
      // pair.
      EXPECT_EQ(list.front().target, c.rooms.front().id) << c.what;
    }
  }
}

// Tries the nine pairings of an old and a new layout, none included. The layouts carry zero, one
// and three checks, so the middle of the list has to grow, shrink and vanish without disturbing
// its ends.
TEST(Issues, ANewLayoutsListIsTheListMadeAfresh) {
  plan::Editor e = every_kind();
  const plan::RoomShape& first = e.plan.groups.at(0).rooms.at(0);
  const plan::RoomShape& second = e.plan.groups.back().rooms.back();
  ASSERT_NE(first.id, second.id);
  const layout::Layout one = checked(first.id, first.name);
  layout::Layout two = checked(second.id, second.name);
  two.rooms.push_back(one.rooms.front());
  two.rooms.back().checks.push_back(layout::Check{});
  two.rooms.back().checks.back().text = "A seam lies under the door";
  // One of the layout's sentences and one after them looked at.
  e.job.looked = std::vector<std::string>{first.name + ": A seam runs through the doorway",
                                          "  UNKNOWN: closet"};
  const layout::Layout* layouts[] = {nullptr, &one, &two};
  for (const layout::Layout* was : layouts) {
    for (const layout::Layout* now : layouts) {
      const std::vector<Issue> kept = issues(e, was);
      // Issue compares field by field, so targets, doors and marks must agree as well as the text.
      EXPECT_EQ(relaid(kept, e, now), issues(e, now))
          << (was ? was->rooms.size() : 0) << " rooms laid, then " << (now ? now->rooms.size() : 0);
    }
  }
}

// A hard floor in use whose carton size is emptied can't be ordered: Needs a look names it, and
// a new layout's list keeps it.
TEST(Issues, AHardFloorWithNoCartonSizeNeedsALook) {
  plan::Editor e = open(sample("2026-11-09_two-floors"));
  const std::string said = "Coastal Oak LVP: no carton size, so its cartons can't be counted.";
  const auto has = [&](const std::vector<Issue>& list) {
    return std::ranges::any_of(list, [&](const Issue& i) { return i.text == said; });
  };
  ASSERT_FALSE(has(issues(e, nullptr))) << "its carton size is set";
  // The product is picked by its place in the sample, so its name is asserted before the carton
  // size is cleared.
  job::Product& oak = e.job.layout->products.at(2);
  ASSERT_EQ(oak.name, "Coastal Oak LVP");
  oak.box_sf = std::nullopt;
  const std::vector<Issue> list = issues(e, nullptr);
  EXPECT_TRUE(has(list));
  EXPECT_TRUE(has(progress::open(list)));
  // A layout with no rooms isn't the same as none: its pointer isn't null, so the layout checks
  // run and find nothing.
  const layout::Layout none;
  EXPECT_EQ(relaid(list, e, &none), issues(e, &none));
}

TEST(Issues, AnEmptyJobHasNone) {
  EXPECT_TRUE(issues(plan::Editor{}, nullptr).empty());
  EXPECT_TRUE(progress::open({}).empty());
}

}  // namespace
}  // namespace app::progress
