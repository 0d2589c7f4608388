// Measured rooms reshaped through overrides of their numbers, on the whole-house sample: the
// numbers that change, the rooms told, the refusals with their sentences, putting a number back
// and the inspector's list.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "plan/edit/al_edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace plan {
namespace {

using testing::open;
using testing::sample;

// Section Main (origin m0, x numbers growing right, y down): Living LR from (m0, m0) to (mx1,
// my1), with Dining DR and Family room FR past a wall from mx1; section Upstairs placed apart.
Editor whole_house() { return open(sample("2026-06-22_whole-house")); }

const RoomShape& al_edit_shape(const Editor& e, std::string_view id) {
  for (const Group& g : e.plan.groups) {
    for (const RoomShape& r : g.rooms) {
      if (r.id == id) return r;
    }
  }
  ADD_FAILURE() << "no room " << id;
  static const RoomShape none;
  return none;
}

// The room's outline with the listed corners moved by (dx, dy).
std::vector<View> moved(const Editor& e, std::string_view id, std::vector<std::size_t> corners,
                        std::int64_t dx, std::int64_t dy) {
  std::vector<View> out = al_edit_shape(e, id).outline;
  for (const std::size_t i : corners) out[i] = {out[i].x + dx, out[i].y + dy};
  return out;
}

TEST(MeasuredReshape, ACornerDraggedRightAddsToItsNumberAndTheRoomsSharingItAreTold) {
  Editor e = whole_house();
  const std::vector<View> before = al_edit_shape(e, "LR").outline;
  ASSERT_EQ(e.set_measured_corners("LR", moved(e, "LR", {1}, 16, 0)), std::nullopt);

  ASSERT_TRUE(e.job.overrides.has_value());
  EXPECT_EQ(*e.job.overrides, (std::vector<job::Override>{{"Main", "mx1", "14'1"}}));
  ASSERT_EQ(e.undo_steps.size(), 1u);
  EXPECT_EQ(e.undo_steps.back().name, "a measured number on Living room");
  EXPECT_EQ(e.note, "Changed a measured number that DR, FR uses too: it changed with it.");
  // Corner 2 stands on the same x number: the solve moved it too.
  const std::vector<View>& after = al_edit_shape(e, "LR").outline;
  EXPECT_EQ(after[1].x, before[1].x + 16);
  EXPECT_EQ(after[2].x, before[2].x + 16);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(e.measured_changes("LR"),
            (std::vector<al_edit::Changed>{{"Main", "mx1", "14'0", "14'1", job::Axis::x}}));

  // Dragged back, the number is what was measured: no override, and no list left in the file.
  // The rooms sharing it change back too, but with no override left they are not named.
  e.note.reset();
  ASSERT_EQ(e.set_measured_corners("LR", before), std::nullopt);
  EXPECT_FALSE(e.job.overrides.has_value());
  EXPECT_EQ(e.note, std::nullopt);
  EXPECT_EQ(al_edit_shape(e, "LR").outline, before);
  EXPECT_TRUE(e.measured_changes("LR").empty());
}

TEST(MeasuredReshape, PuttingANumberBackNamesItsOwnStepAndNoRooms) {
  Editor e = whole_house();
  ASSERT_EQ(e.set_measured_corners("LR", moved(e, "LR", {1, 2}, 32, 0)), std::nullopt);
  e.note.reset();
  ASSERT_EQ(e.revert_number("Main", "mx1"), std::nullopt);
  EXPECT_FALSE(e.job.overrides.has_value());
  EXPECT_EQ(e.undo_steps.back().name, "put back a measured number");
  EXPECT_EQ(e.note, std::nullopt);
  // Nothing left to put back records nothing.
  EXPECT_EQ(e.revert_number("Main", "mx1"), std::nullopt);
  EXPECT_EQ(e.undo_steps.size(), 2u);
}

// A mark measured from a start point whose numbers grow the other way moves the other way.
TEST(MeasuredReshape, MarksOfSignsEachMarkByItsStartPointsWay) {
  job::Section s;
  s.id = "S";
  s.origins = {{"a", "", job::GrowsX::right, job::GrowsY::down},
               {"b", "", job::GrowsX::left, job::GrowsY::down}};
  s.marks = {{.id = "x1", .value = "1'0", .origin = "a"},
             {.id = "x2", .value = "2'0", .origin = "b"},
             {.id = "y1", .value = "2'0", .origin = "b", .axis = job::Axis::y},
             {.id = "x3", .value = "2'0", .origin = "gone"}};
  const std::vector<job::Section> sections{s};
  using Signed = al_edit::Signed;
  const job::Ref list(job::Ref::List{"x1", "x2", "x3"});
  EXPECT_EQ(al_edit::marks_of(sections, "S", "a", list, job::Axis::x),
            (Signed{{"x1", 1}, {"x2", -1}, {"x3", 1}}));
  EXPECT_EQ(
      al_edit::marks_of(sections, "S", "a", job::through("y1", job::Toward::down), job::Axis::y),
      (Signed{{"y1", 1}}));
  // No such origin: every sign is +1.
  EXPECT_EQ(al_edit::marks_of(sections, "S", "z", "x2", job::Axis::x), (Signed{{"x2", 1}}));
  // A start point's id, or a section that isn't there, names no mark.
  EXPECT_EQ(al_edit::marks_of(sections, "S", "a", job::Ref::List{"x1", "a"}, job::Axis::x).error(),
            "a");
  EXPECT_EQ(al_edit::marks_of(sections, "T", "a", "x1", job::Axis::x).error(), "x1");
}

TEST(MeasuredReshape, OthersUsingListsRoomKeysInSectionOrderThroughClosets) {
  const job::Job j = sample("2026-06-22_whole-house");
  const job::Section& main = j.sections[0];
  EXPECT_EQ(al_edit::others_using(main, "mx1", "LR"), (std::vector<std::string>{"DR", "FR"}));
  EXPECT_EQ(al_edit::others_using(main, "mx1", ""), (std::vector<std::string>{"LR", "DR", "FR"}));
  // my3 is named only by Living's closet.
  EXPECT_EQ(al_edit::others_using(main, "my3", "DR"), (std::vector<std::string>{"LR"}));
  EXPECT_TRUE(al_edit::others_using(main, "my3", "LR").empty());
}

// Each refusal: its reason, its sentence in the note, and the job, steps, plan and revision kept.
TEST(MeasuredReshape, RefusalsSayWhyAndChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(job::Job&)> prepare;
    std::string room;
    std::function<std::vector<View>(const Editor&)> corners;
    Refused reason;
    std::optional<std::string> note;
  };
  const auto same = [](const Editor& e) { return al_edit_shape(e, "LR").outline; };
  const std::vector<Case> cases = {
      {"locked", [](job::Job& j) { j.locked = std::vector<std::string>{"LR"}; }, "LR", same,
       Refused::Locked, std::nullopt},
      {"no such room", {}, "XX", same, Refused::NotMovable, std::nullopt},
      {"a corner added",
       {},
       "LR",
       [](const Editor& e) {
         auto c = al_edit_shape(e, "LR").outline;
         c.push_back(c.back());
         return c;
       },
       Refused::NumbersRefuse,
       std::string(al_edit::kCornerCount)},
      {"one number moved two amounts",
       {},
       "LR",
       [](const Editor& e) {
         auto c = moved(e, "LR", {1}, 16, 0);
         c[2].x += 32;
         return c;
       },
       Refused::NumbersRefuse,
       std::string(al_edit::kMoveTogether)},
      {"the start line",
       {},
       "LR",
       [](const Editor& e) { return moved(e, "LR", {0}, 16, 0); },
       Refused::NumbersRefuse,
       "That wall is on the measured start line (m0), so it stays put. Move the other end (F "
       "flips which end moves when you type), or drag the room."},
      {"past the start line",
       {},
       "LR",
       [](const Editor& e) {
         return moved(e, "LR", {1, 2}, -(14 * 192 + 1), 0);
       },
       Refused::NumbersRefuse,
       std::string(al_edit::kPastStart)},
      {"one mark two ways",
       [](job::Job& j) { j.sections[0].rooms[0].corners[2].x = job::Ref(job::Ref::List{"mx1"}); },
       "LR",
       [](const Editor& e) {
         auto c = moved(e, "LR", {1}, 16, 0);
         c[2].x += 32;
         return c;
       },
       Refused::NumbersRefuse, std::string(al_edit::kTwoWays)},
      {"a number that doesn't read", [](job::Job& j) { j.sections[0].marks[0].value = "fourteen"; },
       "LR", [](const Editor& e) { return moved(e, "LR", {1}, 16, 0); }, Refused::NotMovable,
       std::nullopt},
      {"the other numbers don't fit",
       {},
       "LR",
       [](const Editor& e) {
         return moved(e, "LR", {1, 2}, 20 * 192, 0);
       },
       Refused::NumbersRefuse,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Put straight into the editor's job, as another computer's file could have it.
    Editor e = whole_house();
    if (c.prepare) c.prepare(e.job);
    const job::Job job_before = e.job;
    const Plan plan_before = e.plan;
    const std::uint64_t revision = e.revision;
    const std::vector<View> corners = c.corners(e);
    EXPECT_EQ(e.set_measured_corners(c.room, corners), c.reason);
    if (c.note) {
      EXPECT_EQ(e.note, c.note);
    } else if (std::string_view(c.what) == "the other numbers don't fit") {
      ASSERT_TRUE(e.note.has_value());
      EXPECT_TRUE(e.note->starts_with("Not done: the other measured numbers don't fit that. "))
          << *e.note;
    } else {
      EXPECT_EQ(e.note, std::nullopt);
    }
    EXPECT_EQ(e.job, job_before);
    EXPECT_TRUE(e.undo_steps.empty());
    EXPECT_EQ(e.plan, plan_before);
    EXPECT_EQ(e.revision, revision);
    // The preview shows nothing new for any of them.
    EXPECT_EQ(al_edit::measured_reshaped(e.job, e.plan, c.room, corners, e.values()), std::nullopt);
  }
}

TEST(MeasuredReshape, AZeroNumberIsTakenAndDrawnRoomsAreNotMeasured) {
  Editor e = whole_house();
  // The living room's x number brought to exactly zero: taken by the reshape itself.
  const auto zero =
      al_edit::measured_reshape(e.job, e.plan, "LR", moved(e, "LR", {1, 2}, -14 * 192, 0));
  ASSERT_TRUE(zero.has_value());
  EXPECT_EQ(*zero->overrides, (std::vector<job::Override>{{"Main", "mx1", "0'0"}}));

  Editor drawn = open(sample("2026-10-02_main-floor"));
  const auto corners = al_edit_shape(drawn, "Living").outline;
  EXPECT_EQ(al_edit::measured_reshape(drawn.job, drawn.plan, "Living", corners).error().reason,
            Refused::NotMovable);
  EXPECT_TRUE(drawn.measured_changes("Living").empty());
  EXPECT_EQ(drawn.shape_corners("Living"), corners);
  EXPECT_EQ(e.shape_corners("LR"), al_edit_shape(e, "LR").outline);
  EXPECT_EQ(e.shape_corners("nothing").error(), Refused::NotMovable);
}

TEST(MeasuredReshape, ThePreviewIsThePlanTheCommandRecords) {
  Editor e = whole_house();
  const std::vector<View> corners = moved(e, "LR", {1}, 16, 0);
  const auto preview = al_edit::measured_reshaped(e.job, e.plan, "LR", corners, e.values());
  ASSERT_TRUE(preview.has_value());
  ASSERT_EQ(e.set_measured_corners("LR", corners), std::nullopt);
  EXPECT_EQ(*preview, e.plan);
}

}  // namespace
}  // namespace plan
