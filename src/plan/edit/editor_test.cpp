// The plan editor's step protocol, undo and redo, the saved-state test, the solve key, the bound
// every command holds lengths and positions to, the user-owned part and the automatic step names,
// on the program's sample jobs; and one property test that runs random command sequences and
// undoes and redoes them all.
#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>

#include "geom/exact.hpp"
#include "job/reach.hpp"
#include "plan/build.hpp"
#include "solve/solve.hpp"

namespace plan {
namespace {

using testing::open;
using testing::sample;

const char* const kEditorMainFloor = "2026-10-02_main-floor";    // drawn rooms only
const char* const kEditorWholeHouse = "2026-06-22_whole-house";  // two sections, a flight
const char* const kMasterBedroom = "2026-10-23_mbr";             // one override

void add_note(job::Job& j, std::string text) {
  if (!j.notes) j.notes.emplace();
  j.notes->push_back(std::move(text));
}

TEST(Editor, AnEditThatChangesNothingRecordsNothingAndKeepsRedo) {
  Editor e = open(sample(kEditorMainFloor));
  EXPECT_TRUE(e.change([](job::Job& j) { add_note(j, "a"); }));
  ASSERT_TRUE(e.undo());
  const std::uint64_t revision = e.revision;
  EXPECT_FALSE(e.change([](job::Job&) {}));
  // Only the fields outside the user-owned part: dropped with the copy.
  EXPECT_FALSE(e.change([](job::Job& j) {
    j.case_ = "2026-01-01_other";
    j.named_by_last_name = !j.named_by_last_name;
    j.header = json::Value{};
  }));
  EXPECT_EQ(e.job, sample(kEditorMainFloor));
  EXPECT_TRUE(e.undo_steps.empty());
  EXPECT_EQ(e.redo_steps.size(), 1u);
  EXPECT_EQ(e.revision, revision);
}

TEST(Editor, TheOutermostNameWinsAndTwoChangesAreTwoSteps) {
  Editor e = open(sample(kEditorMainFloor));
  const int got = e.step_named("outer", [](Editor& ed) {
    ed.step_named("inner", [](Editor& in) { in.change([](job::Job& j) { add_note(j, "a"); }); });
    ed.change_as("given", [](job::Job& j) { add_note(j, "b"); });
    return 5;
  });
  EXPECT_EQ(got, 5);
  ASSERT_EQ(e.undo_steps.size(), 2u);
  EXPECT_EQ(e.undo_steps[0].name, "outer");
  EXPECT_EQ(e.undo_steps[1].name, "outer");
  EXPECT_FALSE(e.step_name.has_value());
  EXPECT_TRUE(e.change_as("given", [](job::Job& j) { add_note(j, "c"); }));
  EXPECT_EQ(e.undo_steps.back().name, "given");
  EXPECT_TRUE(e.change([](job::Job& j) { add_note(j, "d"); }));
  EXPECT_EQ(e.undo_steps.back().name, "notes");
  // Undo and Redo keep the name; each rebuilds once.
  const std::uint64_t revision = e.revision;
  const Yours top = Yours::of(e.job);
  ASSERT_TRUE(e.undo());
  ASSERT_TRUE(e.redo());
  EXPECT_EQ(e.undo_steps.back().name, "notes");
  EXPECT_EQ(Yours::of(e.job), top);
  EXPECT_EQ(e.revision, revision + 2);
}

TEST(Editor, AnAmendmentFoldsIntoTheLastStep) {
  Editor e = open(sample(kEditorMainFloor));
  // With no step yet it is a change.
  e.amend([](job::Job& j) { add_note(j, "first"); });
  ASSERT_EQ(e.undo_steps.size(), 1u);
  EXPECT_EQ(e.undo_steps[0].name, "notes");
  ASSERT_TRUE(e.change_as("draw", [](job::Job& j) { add_note(j, "a"); }));
  ASSERT_TRUE(e.undo());
  ASSERT_TRUE(e.redo());
  ASSERT_TRUE(e.undo());
  ASSERT_TRUE(e.change_as("draw", [](job::Job& j) { add_note(j, "b"); }));
  ASSERT_TRUE(e.change_as("nothing yet", [](job::Job& j) { j.quoted = "2026-01-01"; }));
  ASSERT_TRUE(e.undo());
  const std::uint64_t revision = e.revision;
  e.amend([](job::Job& j) { j.numbers = job::Numbers::walls; });
  EXPECT_EQ(e.revision, revision + 1);
  EXPECT_TRUE(e.redo_steps.empty());
  e.amend([](job::Job&) {});  // nothing changed: still a rebuild
  EXPECT_EQ(e.revision, revision + 2);
  ASSERT_EQ(e.undo_steps.size(), 2u);
  EXPECT_EQ(e.undo_steps.back().name, "draw");
  ASSERT_TRUE(e.undo());
  EXPECT_FALSE(e.job.numbers.has_value());
  EXPECT_EQ(e.job.notes, std::vector<std::string>{"first"});
}

TEST(Editor, DropLastLeavesNoTrace) {
  Editor e = open(sample(kEditorMainFloor));
  EXPECT_FALSE(e.drop_last());
  ASSERT_TRUE(e.change([](job::Job& j) { add_note(j, "a"); }));
  ASSERT_TRUE(e.change([](job::Job& j) { add_note(j, "b"); }));
  ASSERT_TRUE(e.undo());
  ASSERT_EQ(e.redo_steps.size(), 1u);
  EXPECT_TRUE(e.drop_last());
  EXPECT_FALSE(e.job.notes.has_value());
  EXPECT_TRUE(e.undo_steps.empty());
  // The earlier redo entry stays; only the dropped step's is gone.
  EXPECT_EQ(e.redo_steps.size(), 1u);
}

TEST(Editor, DirtyFollowsTheSavedState) {
  const job::Job on_disk = sample(kEditorMainFloor);
  Editor e = open(on_disk);
  EXPECT_FALSE(e.dirty());
  ASSERT_TRUE(e.change([](job::Job& j) { add_note(j, "a"); }));
  EXPECT_TRUE(e.dirty());
  ASSERT_TRUE(e.undo());
  EXPECT_FALSE(e.dirty());
  ASSERT_TRUE(e.redo());
  e.saved();
  EXPECT_FALSE(e.dirty());
  ASSERT_TRUE(e.undo());
  EXPECT_TRUE(e.dirty());
  // Restored work counts as unsaved until it is saved.
  job::Job restored_job = on_disk;
  add_note(restored_job, "typed before the crash");
  Editor restored = open(restored_job);
  EXPECT_FALSE(restored.dirty());
  restored.saved_was(on_disk);
  EXPECT_TRUE(restored.dirty());
  restored.saved();
  EXPECT_FALSE(restored.dirty());
}

TEST(Editor, RenumberDayRewritesEverySnapshotWithoutAStep) {
  Editor e = open(sample(kEditorMainFloor));
  ASSERT_TRUE(e.change([](job::Job& j) { add_note(j, "a"); }));
  ASSERT_TRUE(e.change([](job::Job& j) { add_note(j, "b"); }));
  ASSERT_TRUE(e.undo());
  const std::uint64_t revision = e.revision;
  e.renumber_day(42u);
  EXPECT_EQ(e.revision, revision);
  EXPECT_EQ(e.undo_steps.size(), 1u);
  EXPECT_TRUE(e.dirty());
  ASSERT_TRUE(e.undo());
  EXPECT_EQ(e.job.day_number, 42u);
  ASSERT_TRUE(e.redo());
  ASSERT_TRUE(e.redo());
  EXPECT_EQ(e.job.day_number, 42u);
  e.saved();
  EXPECT_FALSE(e.dirty());
}

TEST(Editor, AbsentAndEmptyOverridesAreDifferentSolveKeys) {
  Editor e = open(sample(kEditorMainFloor));
  ASSERT_FALSE(e.solve_key.overrides.has_value());
  ASSERT_TRUE(e.change([](job::Job& j) { j.overrides.emplace(); }));
  EXPECT_EQ(e.undo_steps.back().name, "a measured number");
  // The solver ran and succeeded on the new key.
  ASSERT_TRUE(e.solve_key.overrides.has_value());
  EXPECT_TRUE(e.solve_key.overrides->empty());
  ASSERT_TRUE(e.undo());
  EXPECT_FALSE(e.solve_key.overrides.has_value());
}

TEST(Editor, NumbersThatStopSolvingKeepTheLastOutlines) {
  Editor e = open(sample(kMasterBedroom));
  const solve::Solved solved = e.solved;
  const SolveKey key = e.solve_key;
  const auto outline = e.plan.groups.at(0).rooms.at(0).outline;
  const auto broken = [](job::Job& j) { j.overrides->at(0).value = "0'1"; };
  job::Job trial = e.job;
  broken(trial);
  ASSERT_TRUE(e.solve_problem(trial).has_value()) << "the override should break the room";
  ASSERT_TRUE(e.change(broken));
  EXPECT_EQ(e.undo_steps.back().name, "a measured number");
  EXPECT_EQ(e.solved.rooms, solved.rooms);
  EXPECT_EQ(e.solve_key, key);
  EXPECT_EQ(e.plan.groups.at(0).rooms.at(0).outline, outline);
  ASSERT_TRUE(e.undo());
  EXPECT_EQ(e.solve_key, key);
  EXPECT_EQ(e.plan.groups.at(0).rooms.at(0).outline, outline);
}

// What is drawn from the plan alone keys on the plan revision: it must move on every rebuild that
// changes the plan (or a stale drawing stays on the screen) and on no other (or the drawing is
// made again for nothing).
TEST(Editor, ThePlanRevisionMovesExactlyWhenThePlanChanges) {
  struct Case {
    const char* name;
    std::function<void(Editor&)> command;
    bool plan_changes;
  };
  const Case cases[] = {
      {"a wall moved",
       [](Editor& e) {
         (void)e.drag_wall("Den", 1, {16, 0});
       },
       true},
      {"its undo", [](Editor& e) { e.undo(); }, true},
      {"its redo", [](Editor& e) { e.redo(); }, true},
      {"a note", [](Editor& e) { e.change([](job::Job& j) { add_note(j, "a"); }); }, false},
      {"a seam shift",
       [](Editor& e) { e.shift_seams("Den", units::Length{16}, job::Axis::x, false, false); },
       false},
      {"its undo", [](Editor& e) { e.undo(); }, false},
      {"a room's carpet off", [](Editor& e) { e.set_room_carpet("Den", false); }, true},
  };
  Editor e = open(sample(kEditorMainFloor));
  for (const Case& c : cases) {
    const Plan before = e.plan;
    const std::uint64_t plan_revision = e.plan_revision;
    const std::uint64_t revision = e.revision;
    c.command(e);
    EXPECT_GT(e.revision, revision) << c.name;
    EXPECT_EQ(e.plan != before, c.plan_changes) << c.name;
    EXPECT_EQ(e.plan_revision != plan_revision, c.plan_changes) << c.name;
  }
}

TEST(Editor, APlanKeptOrMadeAgainIsTheOneAFreshBuildGives) {
  const auto group_of = [](const Editor& e, std::string_view id) {
    for (std::size_t g = 0; g < e.plan.groups.size(); ++g)
      for (const RoomShape& r : e.plan.groups[g].rooms)
        if (r.id == id) return g;
    ADD_FAILURE() << id << " is not on the plan";
    return std::size_t{0};
  };
  const auto door = [&](Editor& e, std::string_view id, std::int64_t by) {
    EXPECT_EQ(e.place_door(group_of(e, id), 0, 0, by), std::nullopt) << id;
  };
  struct Case {
    const char* name;
    std::function<void(Editor&)> command;
    bool made;  // the plan made again
  };
  const Case cases[] = {
      {"a seam shift",
       [](Editor& e) { e.shift_seams("LR", units::Length{16}, job::Axis::x, false, false); },
       false},
      {"another",
       [](Editor& e) { e.shift_seams("LR", units::Length{48}, job::Axis::x, false, true); }, false},
      {"a fill split",
       [](Editor& e) { e.set_fill("DR", 1, 2, {units::Length{192 * 3}}, std::nullopt); }, false},
      {"one that sets the room's lay",
       [](Editor& e) { e.set_fill("KIT", 1, 2, {units::Length{192 * 3}}, job::Axis::x); }, true},
      {"a pattern start", [](Editor& e) { e.set_pattern_start({"DR"}, true); }, false},
      {"the cut gap", [](Editor& e) { e.set_gap(false); }, false},
      {"a flight's pieces",
       [](Editor& e) {
         e.set_flight_pieces("ST", {3, 4});
       },
       false},
      {"its undo", [](Editor& e) { e.undo(); }, false},
      {"its redo", [](Editor& e) { e.redo(); }, false},
      {"a hard floor's lay", [](Editor& e) { e.set_plank_direction("KIT", job::Axis::y); }, true},
      {"a room's carpet off", [](Editor& e) { e.set_room_carpet("BR2", false); }, true},
      {"a room moved",
       [&](Editor& e) { EXPECT_EQ(e.move_groups({group_of(e, "BR3")}, 32, 0), std::nullopt); },
       true},
      {"its undo", [](Editor& e) { e.undo(); }, true},
      {"its redo", [](Editor& e) { e.redo(); }, true},
      {"a door moved", [&](Editor& e) { door(e, "MBR", 16); }, true},
      {"a seam shift after it",
       [](Editor& e) { e.shift_seams("MBR", units::Length{32}, job::Axis::y, false, false); },
       false},
      {"its undo", [](Editor& e) { e.undo(); }, false},
      {"and the door's", [](Editor& e) { e.undo(); }, true},
      {"both again", [](Editor& e) { e.redo(), e.redo(); }, true},
  };
  Editor e = open(sample("2026-11-09_two-floors"));
  for (const Case& c : cases) {
    const std::uint64_t made = e.plans_made;
    c.command(e);
    EXPECT_EQ(e.plans_made != made, c.made) << c.name;
    EXPECT_EQ(e.plan, plan_values(e.job, e.solved, e.open_merge, e.values())) << c.name;
  }
  // Every command made its step.
  EXPECT_EQ(e.undo_steps.size(), 12u);
}

TEST(Editor, RoomWordsComeFromThePlan) {
  Editor e = open(sample(kEditorMainFloor));
  EXPECT_EQ(e.room_word("Coat"), "Coat closet");
  EXPECT_EQ(e.room_word("coat"), "coat");
  EXPECT_EQ(e.rooms_word({"Coat", "Den", "Nowhere"}), "Coat closet, Den and Nowhere");
  EXPECT_EQ(e.rooms_word({}), "rooms");
  EXPECT_EQ(e.groups_word({99}), "rooms");
  ASSERT_FALSE(e.plan.groups.empty());
  EXPECT_EQ(e.groups_word({0, 99}), e.plan.groups[0].rooms.at(0).name);
}

TEST(Editor, PrintPlanClosesAnOpenMergeAndARebuildForgetsAMissingOne) {
  Editor e = open(sample(kEditorMainFloor));
  EXPECT_EQ(e.print_plan(), e.plan);
  e.open_merge = "M1";
  EXPECT_EQ(e.print_plan(), plan_values(e.job, e.solved, std::nullopt, e.values()));
  e.rebuild();
  EXPECT_FALSE(e.open_merge.has_value());
}

// ---- The bound on lengths and positions ---------------------------------------------------------

// A drawn box D1 from (0, 0) to (w, h) feet, a door and a window on its first wall and a
// 1'0 square piece of furniture at its corner, alone in a job: the plan's origin is (0, 0).
job::Job editor_box_job(double w, double h) {
  job::Job j;
  job::DrawnRoom room = testing::box("D1", "Room 1", 0, 0, w, h);
  room.doors = std::vector<job::DrawnDoor>{{.wall = 0, .from_corner = "0'0", .width = "3'0"}};
  room.windows = std::vector<job::Window>{{.wall = 0, .from_corner = "4'0", .width = "3'0"}};
  room.furniture = std::vector<job::furniture::Furniture>{testing::piece("Chair", 192, 192)};
  j.drawn = std::vector<job::DrawnRoom>{std::move(room)};
  return j;
}

// Every command that takes a length or a point, at the bound and past it. Given what puts the
// value it stores at the bound, it is carried out and the job it leaves reads back from its file
// equal; given one sixteenth past the bound, or either end of the 64-bit range, it is refused
// with the sentence and nothing else changes (in particular no saturated value is written).
TEST(Reach, CommandsTakeTheBoundAndRefuseWhatLiesPastIt) {
  constexpr std::int64_t reach = units::reach;
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  const std::string sentences[] = {job::reach_refusal(false), job::reach_refusal(true)};
  const furniture::FurnitureRef chair{"D1", 0, true};
  const windows::WindowRef window{"D1", 0, units::Length{}, true};
  const struct {
    const char* what;
    job::Job job;
    std::function<void(Editor&)> first;              // what the command needs before it, if any
    std::function<bool(Editor&, std::int64_t)> run;  // whether it was carried out
    std::int64_t at;  // the value that puts what it stores at the bound
  } cases[] = {
      {"a box drawn",
       job::Job{},
       {},
       [](Editor& e, std::int64_t v) { return e.draw_rect(0, 0, v, -192).has_value(); },
       reach},
      {"a corner set",
       editor_box_job(10, 10),
       {},
       [](Editor& e, std::int64_t v) {
         return !e.set_corners("D1", {{0, 0}, {v, 0}, {v, -1920}, {0, -1920}});
       },
       reach},
      {"a wall dragged",
       editor_box_job(10, 10),
       {},
       [](Editor& e, std::int64_t v) {
         return !e.drag_wall("D1", 1, {geom::exact::sat_sub(v, 1920), 0});
       },
       reach},
      {"a box sized", job::Job{}, [](Editor& e) { e.draw_rect(0, 0, 192, -192); },
       [](Editor& e, std::int64_t v) {
         return !e.size_new("D1", units::Length{v}, units::Length{192});
       },
       reach},
      {"a room moved",
       editor_box_job(10, 10),
       {},
       [](Editor& e, std::int64_t v) {
         return !e.move_groups({testing::group_of(e, "D1")}, geom::exact::sat_sub(v, 1920), 0);
       },
       reach},
      {"furniture moved across",
       editor_box_job(10, 10),
       {},
       [chair](Editor& e, std::int64_t v) { return e.move_furniture(chair, v, 0).has_value(); },
       reach},
      // The spot stores the box's lower edge, y upward: a piece a foot deep at plan y stands at
      // -(y + 1'0).
      {"furniture moved down",
       editor_box_job(10, 10),
       {},
       [chair](Editor& e, std::int64_t v) { return e.move_furniture(chair, 0, v).has_value(); },
       reach - 192},
      {"a door moved",
       editor_box_job(1000, 10),
       {},
       [](Editor& e, std::int64_t v) { return !e.set_door_from("D1", 0, units::Length{v}); },
       reach - 576},
      {"a window moved",
       editor_box_job(1000, 10),
       {},
       [window](Editor& e, std::int64_t v) {
         return !e.set_window(window, units::Length{v}, units::Length{576});
       },
       reach - 576},
      {"seams shifted",
       editor_box_job(10, 10),
       {},
       [](Editor& e, std::int64_t v) {
         const std::size_t steps = e.undo_steps.size();
         e.shift_seams("D1", units::Length{v}, std::nullopt, false, false);
         return e.undo_steps.size() > steps;
       },
       reach},
      {"a top riser typed", job::Job{},
       [](Editor& e) {
         e.drop_flight({0, 0}, 0);
       },
       [](Editor& e, std::int64_t v) {
         return !e.set_riser("S1", {stairs::TopRiser::Height{units::Length{v}}});
       },
       reach},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      Editor e = open(c.job);
      if (c.first) c.first(e);
      EXPECT_TRUE(c.run(e, c.at)) << e.note.value_or("");
      const auto text = e.job.to_json();
      ASSERT_TRUE(text.has_value());
      const auto back = job::Job::from_json(*text);
      ASSERT_TRUE(back.has_value()) << back.error().words();
      EXPECT_EQ(*back, e.job);
    }
    // Also on a job read from a file that holds a number past the bound already (a customer's
    // mistyped one): what the command would add is still refused.
    job::Job held = c.job;
    held.overrides = std::vector<job::Override>{{"Z", "z1", "30000000'0"}};
    for (const auto& [v, start] : {std::pair{reach + 1, c.job}, std::pair{most, c.job},
                                   std::pair{least, c.job}, std::pair{reach + 1, held}}) {
      SCOPED_TRACE(v);
      SCOPED_TRACE(start.overrides ? "holding one past the bound" : "");
      Editor e = open(start);
      if (c.first) c.first(e);
      const testing::Kept kept(e);
      EXPECT_FALSE(c.run(e, v));
      ASSERT_TRUE(e.note.has_value());
      EXPECT_TRUE(*e.note == sentences[0] || *e.note == sentences[1]) << *e.note;
      EXPECT_EQ(e.job, kept.job);
      EXPECT_EQ(e.undo_steps.size(), kept.undo);
      EXPECT_EQ(e.revision, kept.revision);
    }
  }
}

// What a command works out can pass the bound where what it was given doesn't: a copy a foot
// right of a room that reaches it is refused with the sentence, nothing changed. The user's
// numbers are held to it before they are solved: a huge one is refused, never worked out.
TEST(Reach, WhatACommandWorksOutIsHeldToTheBoundToo) {
  Editor e = open(editor_box_job(1000, 10));
  const testing::Kept kept(e);
  EXPECT_EQ(e.duplicate({"D1"}), std::vector<std::string>{});
  EXPECT_EQ(e.note, job::reach_refusal(true));
  EXPECT_EQ(e.job, kept.job);
  EXPECT_EQ(e.undo_steps.size(), kept.undo);

  Editor m = open(sample(kEditorWholeHouse));
  const testing::Kept was(m);
  job::Job given = m.job;
  const job::Section& section = given.sections.front();
  given.overrides =
      std::vector<job::Override>{{section.id, section.marks.front().id, "5726623070'4"}};
  EXPECT_EQ(m.commit_numbers(given, ""), Refused::NumbersRefuse);
  EXPECT_EQ(m.note, job::reach_refusal(false));
  EXPECT_EQ(m.job, was.job);
  EXPECT_EQ(m.revision, was.revision);

  // A file whose measured number was mistyped thirty million feet long opens; another number
  // past the bound is still refused, and the mistyped one can be mended.
  job::Job mistyped = sample(kEditorWholeHouse);
  job::Mark& mx3 = mistyped.sections.front().marks[2];
  ASSERT_EQ(mx3.value, "26'6");
  mx3.value = "30000000'0";
  Editor h = open(mistyped);
  const testing::Kept held(h);
  given = h.job;
  given.overrides = std::vector<job::Override>{{"Main", "mx1", "1000'1"}};
  EXPECT_EQ(h.commit_numbers(given, ""), Refused::NumbersRefuse);
  EXPECT_EQ(h.note, job::reach_refusal(false));
  EXPECT_EQ(h.job, held.job);
  given.overrides = std::vector<job::Override>{{"Main", "mx3", "26'6"}};
  EXPECT_EQ(h.commit_numbers(given, ""), std::nullopt);
  EXPECT_EQ(h.job.overrides, given.overrides);
  EXPECT_EQ(h.undo_steps.size(), held.undo + 1);
}

// ---- The user-owned part ------------------------------------------------------------------------

TEST(Yours, OfThenPutGivesTheJobBack) {
  job::Job j = sample(kEditorWholeHouse);
  j.header = json::Value{};
  j.named_by_last_name = true;
  job::Job other = sample(kEditorMainFloor);
  const job::Job before = other;
  Yours::of(j).put(other);
  EXPECT_EQ(other.case_, before.case_);
  EXPECT_EQ(other.header, before.header);
  EXPECT_EQ(other.named_by_last_name, before.named_by_last_name);
  other.case_ = j.case_;
  other.header = j.header;
  other.named_by_last_name = j.named_by_last_name;
  EXPECT_EQ(other, j);
  // Taken out of a job rather than copied, it holds the same.
  for (const char* stem : {kEditorWholeHouse, kEditorMainFloor, "2026-11-09_two-floors"}) {
    job::Job taken = sample(stem);
    EXPECT_EQ(Yours::of(std::move(taken)), Yours::of(sample(stem))) << stem;
  }
}

TEST(Yours, TopRisersWalkTheFlightsAndIsOfAgreesWithOf) {
  job::Job j = sample(kEditorWholeHouse);
  const Yours y = Yours::of(j);
  ASSERT_EQ(y.top_risers.size(), 1u);
  EXPECT_TRUE(y.is_of(j));
  // A riser change shows in both `sections` and `top_risers`.
  j.sections[1].flights->at(0).top_riser = "0'7";
  const Yours riser = Yours::of(j);
  EXPECT_NE(riser.sections, y.sections);
  EXPECT_NE(riser.top_risers, y.top_risers);
  EXPECT_EQ(step_word(y, riser), "top riser");
  EXPECT_FALSE(y.is_of(j));
  // An absent flight list and an empty one both give no pair; fewer flights than pairs differ.
  j.sections[1].flights.emplace();
  EXPECT_TRUE(Yours::of(j).top_risers.empty());
  EXPECT_FALSE(y.is_of(j));
  j.sections[1].flights.reset();
  EXPECT_TRUE(Yours::of(j).top_risers.empty());
  EXPECT_TRUE(Yours::of(j).is_of(j));
  // Absent notes and empty notes differ.
  job::Job k = sample(kEditorMainFloor);
  const Yours absent = Yours::of(k);
  k.notes.emplace();
  EXPECT_NE(Yours::of(k), absent);
  EXPECT_FALSE(absent.is_of(k));
}

TEST(Yours, StepWordNamesTheFirstFieldThatDiffers) {
  const job::Job base = sample(kEditorWholeHouse);
  struct Case {
    const char* word;
    std::function<void(job::Job&)> edit;
  };
  const std::vector<Case> cases = {
      {"notes", [](job::Job& j) { j.notes.emplace(); }},
      {"customer", [](job::Job& j) { j.customer.reset(); }},
      {"customer", [](job::Job& j) { j.day_number = 3u; }},
      {"quoted mark", [](job::Job& j) { j.quoted = "2026-01-01"; }},
      {"handed off mark", [](job::Job& j) { j.handed_off = "2026-01-01"; }},
      {"looked at", [](job::Job& j) { j.looked.emplace(); }},
      {"job settings", [](job::Job& j) { j.settings.emplace(); }},
      {"numbers on the plan", [](job::Job& j) { j.numbers = job::Numbers::walls; }},
      {"turn the photo", [](job::Job& j) { j.turn.quarters = 1; }},
      {"a measured number", [](job::Job& j) { j.overrides.emplace(); }},
      {"carpet layout", [](job::Job& j) { j.layout.emplace(); }},
      {"start corner", [](job::Job& j) { j.starts.emplace(); }},
      {"lock", [](job::Job& j) { j.locked.emplace(); }},
      {"merge", [](job::Job& j) { j.merges.emplace(); }},
      {"drawn room", [](job::Job& j) { j.drawn.emplace(); }},
      {"move", [](job::Job& j) { j.placement.reset(); }},
      {"top riser", [](job::Job& j) { j.sections[1].flights->at(0).add_riser = true; }},
      {"furniture", [](job::Job& j) { j.furniture.emplace(); }},
      {"measured rooms", [](job::Job& j) { j.sections[0].marks[0].value = "1'1"; }},
      {"measured rooms", [](job::Job& j) { j.sheet = true; }},
      {"measured rooms", [](job::Job& j) { j.baked.emplace(); }},
      {"measured rooms", [](job::Job& j) { j.reader.emplace(); }},
      {"measured rooms", [](job::Job& j) { j.north = job::North{5}; }},
      {"measured rooms", [](job::Job& j) { j.windows.emplace(); }},
      {"measured rooms", [](job::Job& j) { j.details.emplace(); }},
      // The first difference in the fixed order wins.
      {"notes",
       [](job::Job& j) {
         j.drawn.emplace();
         j.notes.emplace();
       }},
      {"lock",
       [](job::Job& j) {
         j.locked.emplace();
         j.furniture.emplace();
       }},
  };
  const Yours before = Yours::of(base);
  for (const Case& c : cases) {
    job::Job j = base;
    c.edit(j);
    EXPECT_EQ(step_word(before, Yours::of(j)), c.word);
  }
}

// ---- Random command sequences -------------------------------------------------------------------

TEST(Editor, RandomCommandSequencesUndoAndRedoWhole) {
  const job::Job first = sample(kEditorMainFloor);
  const std::vector<std::string> rooms = {"Living", "Dining", "Den", "Coat", "{}{:x}"};
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    std::mt19937 random(seed);
    const auto pick = [&](std::size_t n) {
      return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    Editor e = open(first);
    for (int i = 0; i < 40; ++i) {
      const std::string& room = rooms[pick(rooms.size())];
      switch (pick(14)) {
      case 0: e.change([&](job::Job& j) { add_note(j, fmt::format("n{}", i)); }); break;
      case 1: e.set_carpet(pick(2) == 0); break;
      case 2: e.set_room_carpet(room, pick(2) == 0); break;
      case 3: e.set_numbers(pick(2) == 0); break;
      case 4: (void)e.turn_photo(); break;
      case 5:
        e.set_plank_direction(room, pick(2) ? std::optional(job::Axis::y) : std::nullopt);
        break;
      case 6: e.set_fill(room, pick(3), 2, {units::Length{192 * 3}}, job::Axis::x); break;
      case 7: e.reset_lay(room); break;
      case 8: e.set_gap(pick(2) ? std::optional(false) : std::nullopt); break;
      case 9: e.set_pattern_start({room}, pick(2) == 0); break;
      case 10: e.undo(); break;
      case 11: e.redo(); break;
      case 12:
        e.amend([&](job::Job& j) { j.quoted = fmt::format("2026-01-{:02}", i % 28 + 1); });
        break;
      case 13:
        (void)e.set_setting(job::settings::Key::gap_size,
                            job::settings::Value::length(units::Length{32 + i}));
        break;
      }
      // Nothing a command does reaches the fields outside the user-owned part.
      ASSERT_EQ(e.job.case_, first.case_);
      ASSERT_EQ(e.job.header, first.header);
    }
    while (e.redo()) {}
    const Yours last = Yours::of(e.job);
    while (e.undo()) {}
    EXPECT_EQ(Yours::of(e.job), Yours::of(first)) << "seed " << seed;
    EXPECT_FALSE(e.dirty()) << "seed " << seed;
    while (e.redo()) {}
    EXPECT_EQ(Yours::of(e.job), last) << "seed " << seed;
  }
}

}  // namespace
}  // namespace plan
