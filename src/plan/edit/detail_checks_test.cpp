/*
 * Checks the questions raised about a room's noted details and about stair treads that haven't
 * been measured. Each test changes a sample job, opens an editor on it and compares the whole list
 * of questions, so an extra question, a lost one or a changed order all fail. The job is opened
 * again after each change to its details or floors, because the checks read both the plan and the
 * job from the editor.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "plan/details.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/edit/floor_test_util.hpp"

namespace plan::details {
namespace {

using job::details::RoomDetails;
using job::joists::Install;
using job::joists::Joists;
using job::subfloor::Subfloor;
using plan::testing::lay_hard;
using plan::testing::open;
using plan::testing::sample;

constexpr const char* kDetailChecksMainFloor = "2026-10-02_main-floor";

// Keeps the order of the checks but drops their room, which a test has to compare separately.
std::vector<std::string> words_of(const std::vector<DetailCheck>& checks) {
  std::vector<std::string> words;
  for (const DetailCheck& c : checks) words.push_back(c.words);
  return words;
}

// Problems keep the order they were noted in, followed by wall base, built-ins, drain and joists.
// The place is added to a problem only when one was noted, as with the squeaks.
TEST(DetailChecks, ARoomsQuestionsComeInThePanelsOrder) {
  job::Job j = sample(kDetailChecksMainFloor);
  // The joist question depends on this floor: the hardwood is nailed down and no joist direction
  // is noted below.
  lay_hard(j, {"Den"}, Install::nail_down);
  RoomDetails& d = (*j.drawn)[2].details.emplace();
  d.subfloor_problems = {{job::subfloor::ProblemKind::squeaks, "by the door", std::nullopt},
                         {job::subfloor::ProblemKind::cracks, std::nullopt, std::nullopt}};
  d.wall_base = job::subfloor::WallBase::named(job::subfloor::WallBase::Kind::ceramic_tile);
  // Only the vanity is asked about, since the cabinets already have their base noted.
  d.built_ins = {{job::subfloor::BuiltInKind::named(job::subfloor::BuiltInKind::Kind::vanity),
                  {},
                  std::nullopt},
                 {job::subfloor::BuiltInKind::named(job::subfloor::BuiltInKind::Kind::cabinets),
                  {},
                  job::subfloor::BuiltInBase::cabinet}};
  d.subfloor = Subfloor::named(Subfloor::Kind::plywood);
  d.fixtures.emplace().floor_drain = job::details::Count::of(1);
  const Editor e = open(j);
  const std::vector<DetailCheck> checks = detail_checks(e.plan, e.job);
  EXPECT_EQ(words_of(checks),
            (std::vector<std::string>{
                "Den: subfloor squeaks by the door.",
                "Den: subfloor cracks.",
                "Den: ceramic tile wall base. Plan how the floor meets it.",
                "Den: is the vanity a cabinet base or furniture style?",
                "Den: floor drain on a plywood subfloor. Check the subfloor type.",
                "Den: which way do the joists run? Nail-down hardwood goes across them.",
            }));
  for (const DetailCheck& c : checks) EXPECT_EQ(c.room, "Den");
}

// A drain raises no question on concrete or with no subfloor noted. For staple-down floors an
// answer of unknown counts like no answer at all, while x and y both settle it; glue-down and
// floating floors don't ask.
TEST(DetailChecks, DrainsAndJoistsAskOnlyWhenTheyMatter) {
  // An empty optional leaves that detail unset on the room, which is a case of its own and not the
  // same as Joists::unknown.
  struct Case {
    const char* name;
    std::optional<Subfloor::Kind> subfloor;
    bool drain;
    std::optional<Install> install;
    std::optional<Joists> joists;
    std::vector<std::string> words;
  };
  const std::string joists =
      "Den: which way do the joists run? Staple-down hardwood goes across them.";
  const std::vector<Case> cases = {
      {"drain on concrete", Subfloor::Kind::concrete, true, std::nullopt, std::nullopt, {}},
      {"drain with no subfloor noted", std::nullopt, true, std::nullopt, std::nullopt, {}},
      {"osb without a drain", Subfloor::Kind::osb, false, std::nullopt, std::nullopt, {}},
      {"joists x", std::nullopt, false, Install::staple_down, Joists::x, {}},
      {"joists y", std::nullopt, false, Install::staple_down, Joists::y, {}},
      {"joists unknown", std::nullopt, false, Install::staple_down, Joists::unknown, {joists}},
      {"not answered", std::nullopt, false, Install::staple_down, std::nullopt, {joists}},
      {"glue-down never asks", std::nullopt, false, Install::glue_down, std::nullopt, {}},
      {"floating never asks", std::nullopt, false, Install::floating, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    job::Job j = sample(kDetailChecksMainFloor);
    if (c.install) lay_hard(j, {"Den"}, c.install);
    RoomDetails& d = (*j.drawn)[2].details.emplace();
    if (c.subfloor) d.subfloor = Subfloor::named(*c.subfloor);
    if (c.drain) d.fixtures.emplace().floor_drain = job::details::Count::of(2);
    d.joists = c.joists;
    const Editor e = open(j);
    EXPECT_EQ(words_of(detail_checks(e.plan, e.job)), c.words) << c.name;
  }
}

// The one line expected comes from the details noted for M1; nothing set on the first drawn room
// may show up. The check carries the id M1 while its words use the name Suite.
TEST(DetailChecks, AMergesPartsAreAskedAboutOnTheMergedRoom) {
  job::Job j = sample(kDetailChecksMainFloor);
  j.merges = std::vector<job::Merge>{{"M1", "Suite", {"Living", "Dining"}, std::nullopt}};
  (*j.drawn)[0].details.emplace().subfloor_problems = {{}};
  // A merged room isn't among the drawn rooms, so its details go in the job's own list, tied to it
  // by id.
  j.details = std::vector{job::details::PlacedDetails::for_room("M1")};
  j.details->back().subfloor_problems = {{job::subfloor::ProblemKind::moisture, {}, {}}};
  Editor e = open(j);
  // The merged room as the plan shows it, put on the plan by hand.
  RoomShape merged;
  merged.id = "M1";
  merged.name = "Suite";
  // Giving merged a value is what marks this shape as a merged room.
  merged.merged = merge::Merged{};
  e.plan.groups.emplace_back().rooms.push_back(merged);
  EXPECT_EQ(detail_checks(e.plan, e.job),
            (std::vector<DetailCheck>{{"M1", "Suite: subfloor moisture."}}));
}

// A name that already speaks of stairs, in capitals or not, is used as it stands; "F1 13 steps"
// gets "Stairs" put before it. The flight is then taken through three states: carpeted, hard
// without a thickness, and measured. Only the middle one asks.
TEST(TreadChecks, HardSurfaceFlightsWithoutATreadThickness) {
  EXPECT_EQ(tread_words("Stairs 2"),
            "Stairs 2: tread thickness not measured. Hardwood and vinyl stairs need it.");
  EXPECT_EQ(tread_words("Back STAIRCASE"),
            "Back STAIRCASE: tread thickness not measured. Hardwood and vinyl stairs need it.");
  EXPECT_EQ(tread_words("F1 13 steps"),
            "Stairs F1 13 steps: tread thickness not measured. Hardwood and vinyl stairs need it.");

  job::Job j = sample("2026-06-22_whole-house");
  const Editor carpeted = open(j);
  EXPECT_EQ(tread_checks(carpeted.plan, carpeted.job), std::vector<TreadCheck>{})
      << "a carpeted flight never asks";
  // Both rooms get a hard floor, but only Stairs is expected below, as LR isn't a flight. A
  // floating floor is enough to raise the question.
  lay_hard(j, {"Stairs", "LR"}, Install::floating);
  const Editor hard = open(j);
  EXPECT_EQ(tread_checks(hard.plan, hard.job),
            (std::vector<TreadCheck>{{"Stairs", tread_words("Stairs")}}));
  j.details = std::vector{job::details::PlacedDetails::for_room("Stairs")};
  // The parsed value is used without a check, so the text has to be a valid thickness.
  j.details->back().tread_thickness = *job::Thick::parse("3/4");
  const Editor measured = open(j);
  EXPECT_EQ(tread_checks(measured.plan, measured.job), std::vector<TreadCheck>{});
}

}  // namespace
}  // namespace plan::details
