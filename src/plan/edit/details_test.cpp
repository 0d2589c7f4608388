/*
 * Checks how a room's details are read, taken, added, gathered and merged on a job, then how the
 * editor sets them as undo steps. Details live in one of two places: on the drawn room itself or,
 * for a room such as "LR" or a merge, in a record filed under its id in `job.details`. A tread
 * thickness sits in that same record, or on a drawn room's flight, so both places are tried. The
 * main-floor sample's drawn rooms are reached by index: 0 is Living, 1 Dining, 2 Den and 3 Coat.
 */
#include "plan/details.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "plan/edit/floor_test_util.hpp"

namespace plan::details {
namespace {

using job::details::Appliances;
using job::details::Count;
using job::details::PlacedDetails;
using job::details::RoomDetails;
using job::joists::Joists;
using job::joists::Planks;
using job::subfloor::Subfloor;
using job::subfloor::WallBase;
using plan::testing::Kept;
using plan::testing::lay_hard;
using plan::testing::open;
using plan::testing::sample;

constexpr const char* kDetailsMainFloor = "2026-10-02_main-floor";
constexpr const char* kDetailsWholeHouse = "2026-06-22_whole-house";

RoomDetails with_subfloor(Subfloor::Kind kind) {
  RoomDetails d;
  d.subfloor = Subfloor::named(kind);
  return d;
}

job::Thick details_thick(const char* text) { return *job::Thick::parse(text); }

TEST(RoomDetails, ReadByIdFromTheDrawnRoomOrTheFiledRecord) {
  job::Job j = sample(kDetailsMainFloor);
  // "Coat" is the id of the drawn room named "Coat closet"; a record filed under the name must
  // not be read for it.
  (*j.drawn)[3].details = with_subfloor(Subfloor::Kind::plywood);
  j.details = std::vector<PlacedDetails>{PlacedDetails::for_room("Coat closet"),
                                         PlacedDetails::for_room("LR")};
  (*j.details)[0].subfloor = Subfloor::named(Subfloor::Kind::osb);
  (*j.details)[1].subfloor = Subfloor::named(Subfloor::Kind::concrete);
  (*j.details)[1].tread_thickness = details_thick("3/4");

  EXPECT_EQ(room_details(j, "Coat"), with_subfloor(Subfloor::Kind::plywood));
  EXPECT_EQ(room_details(j, "LR"), with_subfloor(Subfloor::Kind::concrete));
  EXPECT_EQ(room_details(j, "Den"), RoomDetails{}) << "a drawn room with none";
  EXPECT_EQ(room_details(j, "nowhere"), RoomDetails{});
  EXPECT_EQ(tread_thickness(j, "LR"), details_thick("3/4"));
  // On a drawn room the thickness belongs to its flight, so it reads as none until the flight is
  // added below, and then as that flight's 1.
  EXPECT_EQ(tread_thickness(j, "Coat"), std::nullopt) << "a drawn room without a flight";
  (*j.drawn)[3].flight = job::DrawnFlight{.steps = 3, .tread = "0'10", .riser = "0'7"};
  (*j.drawn)[3].flight->tread_thickness = details_thick("1");
  EXPECT_EQ(tread_thickness(j, "Coat"), details_thick("1"));
}

TEST(RoomDetails, TakingLeavesTreadThicknessesWhereTheyAre) {
  // `tread` and `filed` go into one record for "LR"; `taken` is what take_details must return and
  // `left` the whole list afterwards, where none means that the list itself is gone, not that it
  // is empty.
  struct Case {
    const char* name;
    std::optional<job::Thick> tread;
    std::optional<RoomDetails> filed;
    std::optional<RoomDetails> taken;
    std::optional<std::vector<PlacedDetails>> left;
  };
  PlacedDetails tread_only = PlacedDetails::for_room("LR");
  tread_only.tread_thickness = details_thick("3/4");
  const RoomDetails plywood = with_subfloor(Subfloor::Kind::plywood);
  const std::vector<Case> cases = {
      {"only a tread thickness: nothing taken", details_thick("3/4"), std::nullopt, std::nullopt,
       std::vector{tread_only}},
      {"details and a tread thickness", details_thick("3/4"), plywood, plywood,
       std::vector{tread_only}},
      {"details alone: the record and the list go", std::nullopt, plywood, plywood, std::nullopt},
      {"nothing filed", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    job::Job j;
    // A record is filed only when it would hold something, so the "nothing filed" case runs
    // take_details on a job with no list at all.
    if (c.tread || c.filed) {
      PlacedDetails p = PlacedDetails::for_room("LR");
      p.tread_thickness = c.tread;
      p.set_details(c.filed);
      j.details = std::vector{p};
    }
    EXPECT_EQ(take_details(j, "LR"), c.taken) << c.name;
    EXPECT_EQ(j.details, c.left) << c.name;
  }

  job::Job drawn = sample(kDetailsMainFloor);
  (*drawn.drawn)[2].details = plywood;
  EXPECT_EQ(take_details(drawn, "Den"), plywood);
  EXPECT_EQ((*drawn.drawn)[2].details, std::nullopt);
}

TEST(RoomDetails, AddedSumsCountsUpToNinetyNineAndKeepsTheFirstsChoices) {
  RoomDetails a = with_subfloor(Subfloor::Kind::plywood);
  a.appliances = Appliances{};
  a.appliances->oven = Count::of(98);
  a.appliances->dishwasher = true;
  a.joists = Joists::x;
  RoomDetails b = with_subfloor(Subfloor::Kind::concrete);
  b.appliances = Appliances{};
  b.appliances->oven = Count::of(5);
  b.appliances->washer = Count::of(1);
  b.wall_base = WallBase::named(WallBase::Kind::cove);
  b.joists = Joists::y;
  b.planks = Planks::along;
  b.subfloor_problems = {job::subfloor::SubfloorProblem{}};

  const RoomDetails sum = added(a, b);
  // 98 + 5 would be 103, and the sum stops at 99. The washer is counted in b alone, so its 1
  // carries over.
  EXPECT_EQ(sum.appliances->oven, Count::of(99));
  EXPECT_EQ(sum.appliances->washer, Count::of(1));
  EXPECT_TRUE(sum.appliances->dishwasher);
  EXPECT_EQ(sum.subfloor, a.subfloor);
  EXPECT_EQ(sum.wall_base, b.wall_base) << "a had none";
  // Joists and planks are taken as a pair from one room: a's x comes with a's unset planks, and
  // b's `along` isn't used to fill the gap.
  EXPECT_EQ(sum.joists, Joists::x);
  EXPECT_EQ(sum.planks, std::nullopt) << "a's joists bring a's planks, even none";
  EXPECT_EQ(sum.subfloor_problems.size(), 1u);

  RoomDetails no_joists;
  EXPECT_EQ(added(no_joists, b).planks, Planks::along) << "b's joists come with b's planks";
  EXPECT_FALSE(added(b, a).appliances->dishwasher == false);
}

TEST(RoomDetails, GatherTakesEveryRoomsDetailsOntoTheFirstThatHadAny) {
  job::Job j = sample(kDetailsMainFloor);
  (*j.drawn)[1].details = with_subfloor(Subfloor::Kind::osb);
  (*j.drawn)[2].details = with_subfloor(Subfloor::Kind::concrete);
  (*j.drawn)[2].details->wall_base = WallBase::named(WallBase::Kind::wood);
  // Living has none, so Dining is the first with any and its osb stays over Den's concrete. The
  // call also empties the rooms it reads, as the next checks show.
  EXPECT_EQ(gather(j, {"Living", "Dining", "Den"})->subfloor, Subfloor::named(Subfloor::Kind::osb));
  EXPECT_EQ((*j.drawn)[1].details, std::nullopt);
  EXPECT_EQ((*j.drawn)[2].details, std::nullopt);
  // The first call emptied Dining, so this one finds nothing and returns none, not an empty
  // record.
  EXPECT_EQ(gather(j, {"Living", "Dining"}), std::nullopt);

  add_details(j, "Den", with_subfloor(Subfloor::Kind::plywood));
  add_details(j, "Den", with_subfloor(Subfloor::Kind::concrete));
  EXPECT_EQ((*j.drawn)[2].details, with_subfloor(Subfloor::Kind::plywood));
  // Adding none must not create a record list for "LR".
  add_details(j, "LR", std::nullopt);
  EXPECT_EQ(j.details, std::nullopt);
}

TEST(MergeKeeps, KeepsTheStartPartsChoicesAndSaysWhatWasLost) {
  using K = Subfloor::Kind;
  struct Part {
    std::optional<K> subfloor;
    std::optional<Joists> joists;
    std::optional<Planks> planks;
  };
  struct Case {
    const char* name;
    Part first;   // "Living"
    Part second;  // "Dens", the start part
    std::optional<job::joists::Install> install;
    // Compared whole, so a field that a case leaves out must come back at its default; a case
    // without `.lost` thus checks that no sentence is written.
    MergeKeeps keeps;
  };
  const auto nail = job::joists::Install::nail_down;
  const auto glue = job::joists::Install::glue_down;
  // The second room is the start, so its choice wins where both have one, and the first room's is
  // named as lost. Unknown joists are the exception: y beats them with no sentence and brings its
  // planks `along`. Joists and planks count under nail_down; with glue_down, rooms that have both
  // set give an empty result.
  const std::vector<Case> cases = {
      {"same subfloor: no sentence",
       {K::plywood, {}, {}},
       {K::plywood, {}, {}},
       nail,
       {.subfloor = Subfloor::named(K::plywood)}},
      {"the start part's subfloor wins",
       {K::plywood, {}, {}},
       {K::concrete, {}, {}},
       nail,
       {.subfloor = Subfloor::named(K::concrete),
        .lost = "Living's subfloor (Plywood) wasn't kept: the merged room's is Concrete."}},
      {"a part without a subfloor says nothing",
       {{}, {}, {}},
       {K::osb, {}, {}},
       nail,
       {.subfloor = Subfloor::named(K::osb)}},
      {"joists: the start's x over y",
       {{}, Joists::y, {}},
       {{}, Joists::x, {}},
       nail,
       {.joists = Joists::x,
        .lost = "Living's joists (up-down on the plan) weren't kept: the merged room's run "
                "across the plan."}},
      {"joists: a known way beats the start's unknown",
       {{}, Joists::y, Planks::along},
       {{}, Joists::unknown, {}},
       nail,
       {.planks = Planks::along, .joists = Joists::y}},
      {"joists and planks don't count unfastened",
       {{}, Joists::y, Planks::along},
       {{}, Joists::x, {}},
       glue,
       {}},
      {"planks across are kept as none",
       {{}, Joists::x, Planks::across},
       {{}, {}, {}},
       nail,
       {.joists = Joists::x}},
      {"no joists: the first planks set",
       {{}, {}, Planks::along},
       {{}, {}, {}},
       nail,
       {.planks = Planks::along}},
  };
  for (const Case& c : cases) {
    job::Job j = sample(kDetailsMainFloor);
    lay_hard(j, {"Living", "Den"}, c.install);
    const auto put = [&](std::size_t at, const Part& p) {
      // Written even when the part sets nothing, so such a part is a room with empty details, not
      // one without details.
      RoomDetails d;
      if (p.subfloor) d.subfloor = Subfloor::named(*p.subfloor);
      d.joists = p.joists;
      d.planks = p.planks;
      (*j.drawn)[at].details = d;
    };
    put(0, c.first);
    put(2, c.second);
    EXPECT_EQ(merge_keeps(j, {{"Living", "Living"}, {"Den", "Dens"}}, "Den"), c.keeps) << c.name;
  }

  job::Job walls = sample(kDetailsMainFloor);
  (*walls.drawn)[0].details.emplace().wall_base = WallBase::named(WallBase::Kind::wood);
  (*walls.drawn)[2].details.emplace().wall_base = WallBase::named(WallBase::Kind::none);
  // `none` is a choice of its own, not an absent wall base: it wins over Wood and is named in the
  // sentence.
  EXPECT_EQ(merge_keeps(walls, {{"Living", "Living"}, {"Den", "Dens"}}, "Den").lost,
            "Living's wall base (Wood) wasn't kept: the merged room's is None.");
  // With Living as the start, the loss falls on the other room. Its name comes from the pair,
  // "Dens" and not "Den", and a name ending in s takes a bare apostrophe.
  EXPECT_EQ(merge_keeps(walls, {{"Living", "Living"}, {"Den", "Dens"}}, "Living").lost,
            "Dens' wall base (None) wasn't kept: the merged room's is Wood.");
  // "none" is no id in the pairs, so their order decides: Living's wood comes before Den's none.
  EXPECT_EQ(merge_keeps(walls, {{"Living", "Living"}, {"Den", "Dens"}}, "none").wall_base,
            WallBase::named(WallBase::Kind::wood))
      << "no start part: the first that has one";
}

TEST(NamedPart, ThePartNamedLikeTheMergeElseTheFirst) {
  job::Job j = sample(kDetailsWholeHouse);
  j.merges = std::vector<job::Merge>{{"M1", "DR", {"LR", "DR"}, std::nullopt},
                                     {"M2", "Great room", {"LR", "DR"}, std::nullopt},
                                     {"M3", "Empty", {}, std::nullopt}};
  // "DR" is the second part of M1 but carries the merge's own name, so it beats LR, which comes
  // first.
  EXPECT_EQ(named_part(j, 0), "DR");
  EXPECT_EQ(named_part(j, 1), "LR");
  EXPECT_EQ(named_part(j, 2), std::nullopt);
  // Three merges are set, so index 3 is past the end and gives none, the same answer as a merge
  // with no parts.
  EXPECT_EQ(named_part(j, 3), std::nullopt);
  job::Job drawn = sample(kDetailsMainFloor);
  drawn.merges = std::vector<job::Merge>{{"M1", "Coat closet", {"Den", "Coat"}, std::nullopt}};
  EXPECT_EQ(named_part(drawn, 0), "Coat") << "a drawn part by its name, not its id";
}

// Gives the editor tests a room for each case: Living and Dining are parts of M1, Coat has a
// flight, and Den is neither, so its details can be set.
job::Job merged_main_floor() {
  job::Job j = sample(kDetailsMainFloor);
  j.merges = std::vector<job::Merge>{{"M1", "Suite", {"Living", "Dining"}, std::nullopt}};
  (*j.drawn)[3].flight = job::DrawnFlight{.steps = 3, .tread = "0'10", .riser = "0'7"};
  return j;
}

// The merged room as the plan shows it, put on the plan by hand so that the test doesn't hang on
// how merged outlines are built.
void details_show_merged(Editor& e, const char* id, const char* name) {
  RoomShape merged;
  merged.id = id;
  merged.name = name;
  merged.merged = merge::Merged{};
  e.plan.groups.emplace_back().rooms.push_back(merged);
}

void set_plywood(RoomDetails& d) { d.subfloor = Subfloor::named(Subfloor::Kind::plywood); }

TEST(SetDetails, RefusedOffThePlanOnAFlightAndOnAPartOfAMerge) {
  Editor e = open(merged_main_floor());
  details_show_merged(e, "M1", "Suite");
  // Made after the shape is put on by hand, so that only what the refused calls do could show as a
  // difference.
  const Kept kept(e);
  EXPECT_EQ(e.set_details("nowhere", set_plywood), std::unexpected(Refused::NotMovable));
  EXPECT_EQ(e.set_details("Coat", set_plywood), std::unexpected(Refused::NotMovable));
  EXPECT_EQ(e.set_details("Living", set_plywood), std::unexpected(Refused::PartOfMerge));
  kept.expect_same(e);

  // The record is filed under the merge's id "M1", while the step is named after "Suite", the name
  // shown on the plan.
  EXPECT_EQ(e.set_details("M1", set_plywood), true);
  EXPECT_EQ(e.undo_steps.back().name, "details on Suite");
  EXPECT_EQ(e.job.placed_details("M1")->subfloor, Subfloor::named(Subfloor::Kind::plywood));
  // The edit above rebuilt the plan from the job, which knows nothing of the shape put there by
  // hand, so it has to go on again before the next call.
  details_show_merged(e, "M1", "Suite");
  EXPECT_EQ(e.set_details("M1", set_plywood), false) << "the same again";
  EXPECT_EQ(e.undo_steps.size(), 1u);

  EXPECT_EQ(e.set_details("Den", set_plywood), true);
  EXPECT_EQ(e.undo_steps.back().name, "details on Den");
  EXPECT_EQ(e.set_details("Den", [](RoomDetails& d) { d = RoomDetails{}; }), true);
  EXPECT_EQ((*e.job.drawn)[2].details, std::nullopt) << "stored tidied: nothing left, none";
}

TEST(SetTreadThickness, OnFlightsOnlyAndNoStepForTheSameValue) {
  Editor e = open(merged_main_floor());
  const Kept kept(e);
  EXPECT_EQ(e.set_tread_thickness("Den", details_thick("3/4")),
            std::unexpected(Refused::NotMovable));
  EXPECT_EQ(e.set_tread_thickness("nowhere", details_thick("3/4")),
            std::unexpected(Refused::NotMovable));
  kept.expect_same(e);
  EXPECT_EQ(e.set_tread_thickness("Coat", details_thick("3/4")), true);
  EXPECT_EQ(e.undo_steps.back().name, "tread thickness on Coat closet");
  EXPECT_EQ(e.set_tread_thickness("Coat", details_thick("3/4")), false);
  EXPECT_EQ(e.undo_steps.size(), 1u);
  EXPECT_EQ(tread_thickness(e.job, "Coat"), details_thick("3/4"));

  Editor house = open(sample(kDetailsWholeHouse));
  EXPECT_EQ(house.set_tread_thickness("Stairs", details_thick("1")), true);
  EXPECT_EQ(house.undo_steps.back().name, "tread thickness on Stairs");
  EXPECT_EQ(tread_thickness(house.job, "Stairs"), details_thick("1"));
  // Clearing counts as a change and returns true. The thickness was all that the record for
  // "Stairs" held, so nothing is left to store.
  EXPECT_EQ(house.set_tread_thickness("Stairs", std::nullopt), true);
  EXPECT_EQ(house.job.details, std::nullopt) << "an emptied record and list are dropped";
}

}  // namespace
}  // namespace plan::details
