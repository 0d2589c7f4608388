/*
 * Each test opens an editor on a sample job and drives `set_joists` and `set_planks`, then reads
 * the result back from the job's details, the plan's hard-room records and the undo steps.
 * `joists_floors` supplies the usual job, with one plain room, one flight and one merge, so a
 * single fixture reaches the different refusals. The merged room gets its shape and record from
 * `joists_show_merged`, which has to run before a test asks about M1.
 */
#include "plan/edit/joists.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "plan/details.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/edit/floor_test_util.hpp"

namespace plan::joists {
namespace {

using job::joists::Install;
using job::joists::Joists;
using job::joists::Planks;
using plan::testing::Kept;
using plan::testing::lay_hard;
using plan::testing::open;
using plan::testing::sample;

constexpr const char* kJoistsMainFloor = "2026-10-02_main-floor";

// The main floor with Living and Dining merged, the coat closet a flight, Den nail-down oak and
// Dining on a floor given by `dining`.
job::Job joists_floors(std::optional<Install> dining = Install::floating) {
  job::Job j = sample(kJoistsMainFloor);
  j.merges = std::vector<job::Merge>{{"M1", "Suite", {"Living", "Dining"}, std::nullopt}};
  (*j.drawn)[3].flight = job::DrawnFlight{};
  // Den has to stay first here, because the carpet case below erases the first room entry of the
  // layout as Den's. Living and Coat are nail-down too, so when they are refused it is for being a
  // merge part or stairs, not for their floor.
  lay_hard(j, {"Den", "Living", "Coat", "M1"}, Install::nail_down);
  lay_hard(j, {"Dining"}, dining);
  return j;
}

// The merged room as the plan shows it, put on the plan by hand.
void joists_show_merged(Editor& e) {
  // `joist_rooms` needs both the shape and a hard-room record under the same id. Setting `merged`
  // lets the shape past the merge check, and the new group at the end puts it last in plan order.
  RoomShape merged;
  merged.id = "M1";
  merged.name = "Suite";
  merged.merged = merge::Merged{};
  e.plan.groups.emplace_back().rooms.push_back(merged);
  HardRoom hard;
  hard.id = "M1";
  hard.fastened = Install::nail_down;
  e.plan.hard.push_back(hard);
}

TEST(Joists, WhoIsAskedAndWhoIsRefused) {
  job::Job no_layout = sample(kJoistsMainFloor);
  job::Job floating = sample(kJoistsMainFloor);
  lay_hard(floating, {"Den"}, Install::floating);
  job::Job glued = sample(kJoistsMainFloor);
  lay_hard(glued, {"Den"}, Install::glue_down);
  job::Job no_install = sample(kJoistsMainFloor);
  lay_hard(no_install, {"Den"}, std::nullopt);
  job::Job carpet = joists_floors();
  // The new Den entry is added at the back before the oak one is erased from the front, which
  // leaves Den with one entry, on the layout's first product.
  carpet.layout->rooms.push_back(job::RoomLayout::make("Den"));
  carpet.layout->rooms.back().product = carpet.layout->products[0].name;
  carpet.layout->rooms.erase(carpet.layout->rooms.begin());  // Den's oak entry
  job::Job locked = joists_floors();
  plan::testing::lock(locked, "Den");
  struct Case {
    const char* name;
    job::Job job;
    const char* room;
    std::expected<Install, Refused> answer;
  };
  // The staple-down Dining case fixes the order of the checks: its floor would qualify, but being
  // part of M1 is found first and decides the answer.
  const std::vector<Case> cases = {
      {"nail-down", joists_floors(), "Den", Install::nail_down},
      {"a staple-down part", joists_floors(Install::staple_down), "Dining",
       std::unexpected(Refused::PartOfMerge)},
      {"locked rooms answer too", locked, "Den", Install::nail_down},
      {"no such room", joists_floors(), "nowhere", std::unexpected(Refused::NotMovable)},
      {"stairs", joists_floors(), "Coat", std::unexpected(Refused::NotMovable)},
      {"a part of a merge", joists_floors(), "Living", std::unexpected(Refused::PartOfMerge)},
      {"no carpet layout", no_layout, "Den", std::unexpected(Refused::JoistsNotAsked)},
      {"floating", floating, "Den", std::unexpected(Refused::JoistsNotAsked)},
      {"glue-down", glued, "Den", std::unexpected(Refused::JoistsNotAsked)},
      {"no install", no_install, "Den", std::unexpected(Refused::JoistsNotAsked)},
      {"carpet", carpet, "Den", std::unexpected(Refused::JoistsNotAsked)},
  };
  for (const Case& c : cases) {
    Editor e = open(c.job);
    EXPECT_EQ(fastened_room(e, c.room), c.answer) << c.name;
    // Rooms that may answer stop here, since the setters below would change them. For the others
    // both setters must give the same refusal as `fastened_room` and leave the editor as `kept`
    // recorded it.
    if (c.answer) continue;
    const Kept kept(e);
    EXPECT_EQ(e.set_joists(c.room, Joists::x), std::unexpected(c.answer.error())) << c.name;
    EXPECT_EQ(e.set_planks(c.room, true), std::unexpected(c.answer.error())) << c.name;
    kept.expect_same(e);
  }
}

TEST(Joists, EachAnswerIsOneStepAndTheSameAnswerNone) {
  Editor e = open(joists_floors());
  // The setters return whether anything changed. False here is a successful call that stored
  // nothing, not a refusal.
  EXPECT_EQ(e.set_planks("Den", false), false) << "across is the default, stored as nothing";
  EXPECT_EQ(e.set_joists("Den", std::nullopt), false);
  EXPECT_EQ(e.set_joists("Den", Joists::x), true);
  EXPECT_EQ(e.set_joists("Den", Joists::x), false);
  EXPECT_EQ(e.set_planks("Den", true), true);
  // Five calls were made but only two returned true, so there are two steps.
  ASSERT_EQ(e.undo_steps.size(), 2u);
  EXPECT_EQ(e.undo_steps[0].name, "joists in Den");
  EXPECT_EQ(e.undo_steps[1].name, "planks in Den");
  EXPECT_EQ(e.plan.hard_of("Den")->lay, job::Axis::x);
  // Undo takes back the planks answer alone; the joists answer from the step before it stays.
  ASSERT_TRUE(e.undo());
  EXPECT_EQ(details::room_details(e.job, "Den").joists, Joists::x);
  EXPECT_EQ(details::room_details(e.job, "Den").planks, std::nullopt);

  // The planks answer is already undone, so clearing the joists empties Den's details and the
  // whole optional is expected to go.
  EXPECT_EQ(e.set_joists("Den", std::nullopt), true);
  EXPECT_EQ((*e.job.drawn)[2].details, std::nullopt) << "nothing left: the record goes";

  joists_show_merged(e);
  EXPECT_EQ(e.set_joists("M1", Joists::unknown), true);
  EXPECT_EQ(e.undo_steps.back().name, "joists in Suite");
  EXPECT_EQ(e.job.placed_details("M1")->joists, Joists::unknown);
}

TEST(Joists, PlankRowsRunAcrossTheJoistsUnlessAlong) {
  struct Case {
    std::optional<Joists> joists;
    bool along;
    std::optional<job::Axis> rows;
  };
  // Rows take the other axis from the joists, or the same one when `along` is set: joists on x
  // give rows on y, or x if along. With joists unknown or unanswered there is no row direction,
  // even with `along` true.
  const std::vector<Case> cases = {
      {Joists::x, false, job::Axis::y},      {Joists::x, true, job::Axis::x},
      {Joists::y, false, job::Axis::x},      {Joists::y, true, job::Axis::y},
      {Joists::unknown, true, std::nullopt}, {std::nullopt, false, std::nullopt},
  };
  for (const Case& c : cases) {
    Editor e = open(joists_floors());
    // This asks only that the call wasn't refused. A false value passes too, which the unanswered
    // case needs because setting nothing over nothing changes nothing.
    ASSERT_TRUE(e.set_joists("Den", c.joists));
    ASSERT_TRUE(e.set_planks("Den", c.along));
    EXPECT_EQ(e.plan.hard_of("Den")->lay, c.rows)
        << (c.joists ? static_cast<int>(*c.joists) : -1) << " " << c.along;
  }
}

TEST(Joists, AMeasuredRoomsAnswersTurnItsRowsUnderAnyName) {
  // The answers are filed under the room's id; a renamed room shows another name.
  job::Job j = sample("2026-06-22_whole-house");
  j.sections[0].rooms[0].named = "Great room";
  lay_hard(j, {"LR"}, Install::nail_down);
  Editor e = open(j);
  ASSERT_EQ(e.set_joists("LR", Joists::x), true);
  EXPECT_EQ(e.undo_steps.back().name, "joists in Great room");
  EXPECT_EQ(e.job.placed_details("LR")->joists, Joists::x);
  // No planks answer is given, so the default holds: joists on x, rows on y.
  EXPECT_EQ(e.plan.hard_of("LR")->lay, job::Axis::y);
}

TEST(Joists, JoistRoomsListsEveryAskingRoomInPlanOrder) {
  // Dining is staple-down here, so its absence from the list can only come from its being part of
  // the merge.
  Editor e = open(joists_floors(Install::staple_down));
  ASSERT_TRUE(e.set_joists("Den", Joists::y));
  joists_show_merged(e);
  std::vector<std::string> ids;
  for (const auto& [shape, hard] : joist_rooms(e.plan, e.job)) {
    EXPECT_EQ(shape->id, hard->id);
    ids.push_back(shape->id);
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"Den", "M1"}))
      << "stairs and the merge's parts are left out, an answered room stays";
}

}  // namespace
}  // namespace plan::joists
