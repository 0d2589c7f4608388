// The Merge command and its trial through the editor, on small drawn jobs: the trial leaves the
// editor as it was, the command records one undo step, its sentences come in their order, and a
// refusal changes nothing but the note. Den is a 10'0 box at the origin; Hall stands to its right.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "plan/edit/editor_test_util.hpp"

namespace plan {
namespace {

using job::DrawnDoor;

using testing::box;
using testing::ft;

// With no doors the field stays unset, as on a room that never had any, so whole-job comparisons
// aren't upset by an empty list.
job::DrawnRoom editor_merge_den(std::vector<DrawnDoor> doors = {}) {
  job::DrawnRoom r = box("D1", "Den", 0, 0, 10, 10);
  if (!doors.empty()) r.doors = std::move(doors);
  return r;
}
// The tests use 10 to touch Den, 8 to overlap it by two feet, 10.5 for a gap as thick as the wall
// and 10.25 for one of 3".
job::DrawnRoom editor_merge_hall(double x0 = 10) { return box("D2", "Hall", x0, 0, 20, 10); }

// An editor on the rooms with 6" walls; setting them is the one step already recorded.
Editor editor_merge_editor_of(std::vector<job::DrawnRoom> rooms) {
  job::Job j;
  j.drawn = std::move(rooms);
  Editor e = testing::open(j);
  const auto six = job::settings::Value::length(units::Length{96});
  EXPECT_TRUE(e.set_setting(job::settings::Key::wall, six).has_value());
  return e;
}

// Every field of the editor a merge trial might touch.
struct Whole {
  job::Job job;
  Plan plan;
  solve::Solved solved;
  std::size_t undo;
  std::size_t redo;
  std::optional<std::string> step_name;
  std::optional<std::string> open_merge;
  std::optional<std::string> note;
  std::uint64_t revision;
  bool busy;
  // Copies the values, so later changes to the editor don't reach the snapshot. The undo and redo
  // lists are held by length alone.
  explicit Whole(const Editor& e)
      : job(e.job),
        plan(e.plan),
        solved(e.solved),
        undo(e.undo_steps.size()),
        redo(e.redo_steps.size()),
        step_name(e.step_name),
        open_merge(e.open_merge),
        note(e.note),
        revision(e.revision),
        busy(e.busy) {}
  // but_note leaves the note out of the comparison, for a refused merge, which may set it but must
  // change nothing else.
  void expect_same(const Editor& e, bool but_note = false) const {
    EXPECT_EQ(e.job, job);
    EXPECT_TRUE(e.plan == plan);
    EXPECT_EQ(e.solved, solved);
    EXPECT_EQ(e.undo_steps.size(), undo);
    EXPECT_EQ(e.redo_steps.size(), redo);
    EXPECT_EQ(e.step_name, step_name);
    EXPECT_EQ(e.open_merge, open_merge);
    if (!but_note) {
      EXPECT_EQ(e.note, note);
    }
    EXPECT_EQ(e.revision, revision);
    EXPECT_EQ(e.busy, busy);
  }
};

// The added floor is the doorway through the wall: 2'0 by 6" is 1.00 SF.
constexpr const char* opening_2ft =
    "Merged. The 2'0 door between Den and Hall is now an opening in the wall, which stays: 1.00 SF "
    "added.";

// A trial has to hand back its whole result without using up an id, a step or a revision; the
// second trial must therefore get D3 again.
TEST(MergeTried, TwoTrialsAgreeAndLeaveTheEditorAsItWas) {
  Editor e =
      editor_merge_editor_of({editor_merge_den({{1, "2'0", "2'0"}}), editor_merge_hall(10.5)});
  // A note already standing shows up a trial that clears it as well as one that writes its own.
  e.note = "earlier";
  const Whole before(e);

  const auto first = e.merge_tried({"D2", "D1"});
  before.expect_same(e);
  const auto second = e.merge_tried({"D2", "D1"});
  before.expect_same(e);
  ASSERT_TRUE(first.has_value()) << (first ? "" : first.error().sentence.value_or(""));
  EXPECT_EQ(first, second);

  EXPECT_EQ(first->room, "D3");
  EXPECT_EQ(first->step, "merge Hall and Den");  // names in pick order
  EXPECT_EQ(first->note, opening_2ft);
  ASSERT_EQ(first->opened.size(), 1U);
  // The number is the door's place in the room's door list, not its wall: this door is on wall 1
  // but is door 0.
  EXPECT_EQ(first->opened[0].first, (std::vector<std::pair<std::string, std::size_t>>{{"D1", 0}}));
  // The size is held doubled, hence the leading 2; 384 is 24 inches of 16 units each.
  EXPECT_EQ(first->opened[0].second, 2 * 384 * 96);  // 2'0 along the wall, 6" across
  EXPECT_FALSE(first->area.empty());
  // The merged job travels in the result, while the editor still holds D1 and D2.
  EXPECT_TRUE(first->job.drawn_index("D3").has_value());
  EXPECT_FALSE(first->job.drawn_index("D1").has_value());
}

TEST(Merge, TakesTheTrialAsOneUndoStep) {
  Editor e =
      editor_merge_editor_of({editor_merge_den({{1, "2'0", "2'0"}}), editor_merge_hall(10.5)});
  const job::Job before = e.job;
  // Already 1 here, from setting the walls, so the test counts from it.
  const std::size_t steps = e.undo_steps.size();

  const auto made = e.merge({"D2", "D1"});
  ASSERT_TRUE(made.has_value()) << e.note.value_or("");
  EXPECT_EQ(*made, "D3");
  ASSERT_EQ(e.undo_steps.size(), steps + 1);
  EXPECT_EQ(e.undo_steps.back().name, "merge Hall and Den");
  EXPECT_TRUE(e.redo_steps.empty());
  ASSERT_TRUE(e.note.has_value());
  // Finding the sentence at position 0 tests the start of the note, so more may follow it.
  EXPECT_EQ(e.note->rfind(opening_2ft, 0), 0U) << *e.note;
  EXPECT_TRUE(e.job.drawn_index("D3").has_value());
  EXPECT_EQ(e.plan.groups.size(), 1U);

  EXPECT_TRUE(e.undo());
  EXPECT_EQ(e.job, before);
}

// Inside step_named the pending name wins over the merge's own, which would have been "merge Den
// and Hall".
TEST(Merge, UnderAPendingNameTheStepTakesIt) {
  Editor e = editor_merge_editor_of({editor_merge_den(), editor_merge_hall()});
  const auto made = e.step_named("open the door", [](Editor& ed) {
    return ed.merge({"D1", "D2"});
  });
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(e.undo_steps.back().name, "open the door");
}

// Here nothing is redrawn: a merge record lists its parts by id. Picking M1 brings in D1 and D2,
// so with D3 the result has three parts, and one merge record remains instead of a merge inside a
// merge.
TEST(Merge, AMergedRoomAmongThePickedLinksThemIntoAMergeThatKeepsItsParts) {
  job::Job j;
  j.drawn = std::vector{editor_merge_den(), editor_merge_hall(), box("D3", "Porch", 20, 0, 25, 10)};
  j.merges = std::vector<job::Merge>{{"M1", "Den", {"D1", "D2"}, std::nullopt}};
  // Opened without setting walls, so the merge is the first undo step.
  Editor e = testing::open(j);

  const auto made = e.merge({"D3", "M1"});
  ASSERT_TRUE(made.has_value()) << e.note.value_or("");
  ASSERT_EQ(e.undo_steps.size(), 1U);
  EXPECT_EQ(e.undo_steps[0].name, "merge Porch and Den");
  ASSERT_TRUE(e.job.merges.has_value());
  ASSERT_EQ(e.job.merges->size(), 1U);
  const job::Merge& m = e.job.merges->at(0);
  EXPECT_EQ(m.id, *made);
  EXPECT_EQ(m.parts.size(), 3U);
  EXPECT_TRUE(e.job.drawn_index("D3").has_value());  // the parts stay as they are
}

// Den is 100 SF and Hall, from 8 to 20, is 120 SF: 220 drawn. Together they cover 20 by 10, or
// 200, the shared 2 by 10 strip being counted once.
TEST(Merge, OverlappingRoomsSayHowMuchFloorTheyShared) {
  Editor e = editor_merge_editor_of({editor_merge_den(), editor_merge_hall(8)});
  const auto tried = e.merge_tried({"D1", "D2"});
  ASSERT_TRUE(tried.has_value());
  EXPECT_EQ(tried->note,
            "These rooms overlapped as drawn: 220.00 SF drawn, 200.00 SF as one room.");
  // Rooms that only touch say nothing.
  Editor touching = editor_merge_editor_of({editor_merge_den(), editor_merge_hall()});
  const auto plain = touching.merge_tried({"D1", "D2"});
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->note, std::nullopt);
}

// The trial returns the reason and the sentence together in its error; the merge returns the
// reason and puts the sentence in the note.
TEST(Merge, RefusalsChangeOnlyTheNote) {
  // The opening runs from 2'0 to 4'0 up the wall and Post starts at 4'0, so the new floor would
  // meet Post along that edge.
  job::DrawnRoom post = box("D3", "Post", 10, 4, 10.5, 5);  // in the wall, against the opening
  struct Case {
    const char* what;
    std::vector<job::DrawnRoom> rooms;
    std::vector<std::string> ids;
    Refused refused;
    std::optional<std::string> note;
  };
  const std::vector<Case> cases = {
      {"one room twice",
       {editor_merge_den(), editor_merge_hall()},
       {"D1", "D1"},
       Refused::SelectTwoOrMore,
       std::nullopt},
      {"a wall with no door",
       {editor_merge_den(), editor_merge_hall(10.25)},
       {"D1", "D2"},
       Refused::WallApart,
       "Not merged: Den and Hall are 3\" apart across a wall with no door in it. Merge doesn't "
       "move rooms: drag one against the other with Ctrl held, or put a door on that wall, then "
       "merge."},
      {"a room outside the merge the opening would end against",
       {editor_merge_den({{1, "2'0", "2'0"}}), editor_merge_hall(10.5), post},
       {"D1", "D2"},
       Refused::ChangesOtherRoom,
       "Not merged: this would change Post, which isn't in the merge: the merged room would end "
       "against it, with no wall between them. Add Post to the merge, or move it first, then "
       "merge."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Editor e = editor_merge_editor_of(c.rooms);
    e.note = "earlier";
    const Whole before(e);
    const auto tried = e.merge_tried(c.ids);
    ASSERT_FALSE(tried.has_value());
    EXPECT_EQ(tried.error(), (merge::TrialRefused{c.refused, c.note}));
    before.expect_same(e);

    EXPECT_EQ(e.merge(c.ids), std::unexpected(c.refused));
    before.expect_same(e, true);
    // Where a case has no sentence the note must end up empty, so the "earlier" text is cleared
    // and not left to look like the reason.
    EXPECT_EQ(e.note, c.note);
  }
}

}  // namespace
}  // namespace plan
