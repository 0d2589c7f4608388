// A picked door through the window's own commands (the Delete key, Edit > Delete, the typed
// width): the user's own doors go or change wherever they sit, a measured room's measured openings
// stay, and a merged room's doors are changed on the part that owns them.
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/shared/acts.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace grimsell {
namespace {

// A drawn room of whole feet, its corners as the job file writes them.
job::DrawnRoom door_picks_box(std::string id, int x0, int y0, int x1, int y1) {
  auto ft = [](int feet) { return std::to_string(feet) + "'0"; };
  job::DrawnRoom r;
  r.id = id;
  r.name = std::move(id);
  r.corners = {{ft(x0), ft(y0)}, {ft(x1), ft(y0)}, {ft(x1), ft(y1)}, {ft(x0), ft(y1)}};
  return r;
}

// The basement sample with a merged room M1 of two boxes X1 and X2, X2 with a door of its own on
// its right-hand wall.
job::Job door_picks_job() {
  job::Job job = test_samples::sample_job("2026-10-20_bsmt").value_or(job::Job{});
  job::DrawnRoom right = door_picks_box("X2", 206, 200, 212, 204);
  right.doors = std::vector<job::DrawnDoor>{{.wall = 1, .from_corner = "1'0", .width = "2'8"}};
  job.drawn->push_back(door_picks_box("X1", 200, 200, 206, 204));
  job.drawn->push_back(std::move(right));
  job.merges = std::vector<job::Merge>{{"M1", "Storage", {"X1", "X2"}, std::nullopt}};
  return job;
}

struct DoorPicks : ::testing::Test, ui::testing::Harness {
  ui::FakeWindow w;
  std::unique_ptr<Viewer> v = std::make_unique<Viewer>();

  DoorPicks() {
    draw = [this] { v->show(w); };
    v->editor = std::make_unique<plan::Editor>(test_samples::editor_of(door_picks_job()));
    frame();
  }
  plan::Editor& editor() { return *v->editor; }
  // The door shown on plan room `shown`, kept by the job under `record` at `index`, picked as
  // the canvas picks it.
  std::optional<DoorPick> door(std::string_view shown, std::string_view record, std::size_t index) {
    const plan::Plan& plan = editor().plan;
    for (std::size_t g = 0; g < plan.groups.size(); ++g)
      for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
        const plan::RoomShape& room = plan.groups[g].rooms[r];
        if (room.id != shown) continue;
        for (std::size_t o = 0; o < room.openings.size(); ++o) {
          const auto& ref = room.openings[o].door;
          if (ref && ref->room == record && ref->index == index)
            return DoorPick::of(plan.groups, g, r, o);
        }
      }
    return std::nullopt;
  }
  std::size_t family_openings() {
    const job::Room* fam = nullptr;
    for (const job::Section& s : editor().job.sections)
      for (const job::Room& r : s.rooms)
        if (r.id == "FAM") fam = &r;
    return fam && fam->openings ? fam->openings->size() : 0;
  }
  const job::DrawnRoom& drawn(std::string_view id) {
    return editor().job.drawn->at(*editor().job.drawn_index(id));
  }
};

TEST_F(DoorPicks, EditDeleteTakesTheUsersOwnDoorOnAMeasuredRoomAndKeepsTheMeasuredOnes) {
  const std::size_t measured = family_openings();
  ASSERT_EQ(measured, 2u);
  const auto added = editor().add_opening("FAM", 0, 48 * 16);
  ASSERT_TRUE(added);
  const std::size_t steps = editor().undo_steps.size();
  const std::string refused = "A measured door is the job's measure: it isn't deleted.";
  // The measured opening: greyed with why, and the command says it and keeps the pick.
  v->door_pick = door("FAM", "FAM", 0);
  ASSERT_TRUE(v->door_pick);
  EXPECT_EQ(v->edit_now().delete_off, refused);
  v->act(w, shared::Act::Delete);
  EXPECT_EQ(v->message, refused);
  EXPECT_TRUE(v->door_pick);
  EXPECT_EQ(family_openings(), measured + 1);
  // The opening the user added: offered, and one step takes it.
  v->message.reset();
  v->door_pick = door("FAM", "FAM", *added);
  ASSERT_TRUE(v->door_pick);
  EXPECT_EQ(v->edit_now().delete_off, std::nullopt);
  v->act(w, shared::Act::Delete);
  EXPECT_NE(v->message, refused);
  EXPECT_FALSE(v->door_pick);
  EXPECT_EQ(family_openings(), measured);
  EXPECT_EQ(editor().undo_steps.size(), steps + 1);
}

TEST_F(DoorPicks, ADoorJustAddedToAMeasuredRoomIsTheUsersToDelete) {
  // As the Door tool leaves it picked: a click in the middle of FAM's first wall on the plan.
  const std::size_t measured = family_openings();
  std::optional<edit::AddOnWall> click;
  for (const plan::Group& g : editor().plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (r.id == "FAM") {
        const plan::View a = r.outline.at(0), b = r.outline.at(1);
        click = edit::AddOnWall{Tool::Door, (a.x + b.x) / 2, (a.y + b.y) / 2, 16};
      }
  ASSERT_TRUE(click);
  v->apply(*click);
  ASSERT_EQ(family_openings(), measured + 1);
  ASSERT_TRUE(v->door_pick);
  EXPECT_FALSE(v->door_pick->measured);
  feed_key(ui::Key::Delete);
  frame();
  EXPECT_EQ(family_openings(), measured);
}

TEST_F(DoorPicks, AMergedRoomsDoorIsChangedOnThePartThatOwnsIt) {
  // Typed: the width, then the place from the part's own corner.
  v->door_pick = door("M1", "X2", 0);
  ASSERT_TRUE(v->door_pick);
  EXPECT_EQ(v->door_pick->room, "M1");
  EXPECT_EQ(v->door_pick->record, "X2");
  for (const auto& [from, typed, field] : {std::tuple{false, "3'0", &job::DrawnDoor::width},
                                           std::tuple{true, "0'6", &job::DrawnDoor::from_corner}}) {
    SCOPED_TRACE(typed);
    v->door_from = from;
    v->door_typed = typed;
    v->message.reset();
    feed_key(ui::Key::Enter);
    frame();
    EXPECT_EQ(v->message, std::nullopt);
    EXPECT_FALSE(v->door_typed);
    ASSERT_EQ(drawn("X2").doors->size(), 1u);
    EXPECT_EQ(drawn("X2").doors->front().*field, typed);
  }
  // Deleted by the key.
  v->door_pick = door("M1", "X2", 0);
  ASSERT_TRUE(v->door_pick);
  feed_key(ui::Key::Delete);
  frame();
  EXPECT_EQ(v->message, std::nullopt);
  EXPECT_FALSE(v->door_pick);
  EXPECT_TRUE(!drawn("X2").doors || drawn("X2").doors->empty());
}

}  // namespace
}  // namespace grimsell
