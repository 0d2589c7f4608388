// The keys held while dragging rooms, through the whole window: Ctrl puts the dragged room
// floor to floor against another, as the merge refusal tells the user to; Alt frees the drag of
// every snap.
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grimsell {
namespace {

// A drawn box from (x0, 0) to (x1, 10'0), in inches across.
job::DrawnRoom drag_keys_box(std::string id, int x0, int x1) {
  auto at = [](int inches) {
    return std::to_string(inches / 12) + "'" + std::to_string(inches % 12);
  };
  job::DrawnRoom r;
  r.id = id;
  r.name = std::move(id);
  r.corners = {{at(x0), "0'0"}, {at(x1), "0'0"}, {at(x1), "10'0"}, {at(x0), "10'0"}};
  return r;
}

struct DragKeys : ::testing::Test, test_samples::WindowFrames {
  DragKeys() {
    display_width = 1500;
    display_height = 900;
    // Two boxes as the Box tool leaves them side by side: a 4" wall apart.
    job::Job job;
    job.drawn = std::vector{drag_keys_box("A", 0, 120), drag_keys_box("B", 124, 244)};
    open_job(std::move(job), "/jobs/two-boxes.json");
    frame();
    frame();
  }
  // The least x of the room's outline on the plan.
  std::int64_t left_of(std::string_view id) const {
    const plan::Plan& plan = v->editor->plan;
    const auto at = plan::pick::room_of(plan, id);
    EXPECT_TRUE(at);
    std::int64_t x = INT64_MAX;
    if (at)
      for (const plan::View& p : plan.groups[at->first].rooms[at->second].outline)
        x = std::min(x, p.x);
    return x;
  }
  // Drags room B's middle `points` to the left with a key held.
  void drag_b(float points, ui::Key key, ui::Mods mods) {
    v->selection.set(std::vector<std::string>{"B"});
    frame();
    const plan::Plan& plan = v->editor->plan;
    const auto at = plan::pick::room_of(plan, "B");
    ASSERT_TRUE(at);
    const auto& outline = plan.groups[at->first].rooms[at->second].outline;
    const plan::View mid{(outline[0].x + outline[2].x) / 2, (outline[0].y + outline[2].y) / 2};
    const ui::Vec from = screen_from_plan(v->camera, v->pane_rect->min, mid);
    hold(key, mods);
    drag(from, {from.x - points, from.y}, 6);
    let_go(key);
  }
};

TEST_F(DragKeys, TheMergeRefusalsKeyPutsTheRoomsFloorToFloorAndTheyMerge) {
  v->selection.set(std::vector<std::string>{"A", "B"});
  v->merge();
  frame();
  EXPECT_EQ(v->message,
            "Not merged: A and B are 4\" apart across a wall with no door in it. Merge doesn't "
            "move rooms: drag one against the other with Ctrl held, or put a door on that wall, "
            "then merge.");
  // As the sentence says: a short drag toward A with Ctrl held lands B against A, no wall
  // between; then the two merge.
  const std::int64_t wall = left_of("B") - (left_of("A") + 120 * 16);
  ASSERT_EQ(wall, 4 * 16);
  drag_b(8.0f, ui::Key::LeftCtrl, ui::ctrl);
  EXPECT_EQ(left_of("B"), left_of("A") + 120 * 16);
  v->selection.set(std::vector<std::string>{"A", "B"});
  v->merge();
  frame();
  // The two drawn boxes became one drawn room, 20'0 across.
  EXPECT_EQ(v->message, std::nullopt);
  ASSERT_EQ(v->editor->job.drawn->size(), 1u);
  EXPECT_EQ(v->selection.ids(), std::vector<std::string>{v->editor->job.drawn->front().id});
  const std::int64_t left = left_of(v->editor->job.drawn->front().id);
  std::int64_t right = left;
  for (const auto& g : v->editor->plan.groups)
    for (const auto& r : g.rooms)
      for (const plan::View& p : r.outline) right = std::max(right, p.x);
  EXPECT_EQ(right - left, 240 * 16);
}

TEST_F(DragKeys, AltFreesTheDragOfEverySnap) {
  // Without a key the same short drag snaps back a wall apart; with Alt it goes where the pointer
  // took it, on whole inches.
  const std::int64_t was = left_of("B");
  drag_b(8.0f, ui::Key::LeftShift, ui::shift);
  EXPECT_EQ(left_of("B"), was);
  const float per_inch = v->camera.scale * 16;
  drag_b(8.0f, ui::Key::LeftAlt, ui::alt);
  const std::int64_t moved = was - left_of("B");
  EXPECT_GT(moved, 0);
  EXPECT_EQ(moved % 16, 0);
  EXPECT_NEAR(static_cast<float>(moved) / 16.0f, 8.0f / per_inch, 1.0f);
}

}  // namespace
}  // namespace grimsell
