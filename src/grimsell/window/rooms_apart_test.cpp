// Rooms never share floor: a box typed by its size and a duplicated room land clear of the rooms
// at the pane's centre, so the carpet ordered is the floor the rooms cover; rooms that do lie on
// each other (a file can hold anything) are named in "Needs a look".
#include "app/issues.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/over.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {
namespace {

job::DrawnRoom apart_box(std::string id, std::string x0, std::string x1) {
  job::DrawnRoom r;
  r.id = id;
  r.name = std::move(id);
  r.measured_by = "";
  r.corners = {{x0, "0'0"}, {x1, "0'0"}, {x1, "12'0"}, {x0, "12'0"}};
  return r;
}

// The floor every room counts and the floor they cover together, both as doubled areas.
std::pair<__int128, __int128> apart_counted_and_covered(const plan::Plan& plan) {
  std::vector<geom::Shape> all;
  __int128 counted = 0;
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& r : g.rooms) {
      for (geom::Shape& s : plan::over::floor_at(r, 0, 0)) {
        counted += s.twice_area();
        all.push_back(std::move(s));
      }
    }
  }
  __int128 covered = 0;
  const geom::Region joined = geom::union_(all);
  EXPECT_TRUE(joined.has_value());
  if (joined) {
    for (const geom::Shape& s : *joined) covered += s.twice_area();
  }
  return {counted, covered};
}

// Two 12'0 square rooms side by side, the window fitted to them: the pane's centre lies on the
// wall they share.
struct RoomsApart : ::testing::Test, test_samples::WindowFrames {
  RoomsApart() {
    job::Job j;
    j.case_ = "2026-11-20_pell";
    j.customer = job::Customer{};
    j.customer->last_name = "Pell";
    j.drawn = std::vector<job::DrawnRoom>{apart_box("Living", "0'0", "12'0"),
                                          apart_box("Bedroom", "12'0", "24'0")};
    open_job(std::move(j), "/jobs/2026-11-20_pell.json");
    frame();
  }
  plan::Editor& ed() { return *v->editor; }
  plan::View pane_centre() const {
    const ui::Rect& r = *v->pane_rect;
    return plan_from_screen(v->camera, r.min, {r.min.x + r.size.x / 2, r.min.y + r.size.y / 2});
  }
  // The Box tool's size box given `size` and Enter; the new box's id.
  std::string typed_box(std::string size) {
    v->tool = Tool::Box;
    v->sizing = Sizing{};
    v->sizing->typed = std::move(size);
    v->size_done();
    EXPECT_FALSE(v->sizing);
    EXPECT_EQ(v->selection.ids().size(), 1u);
    return v->selection.ids().empty() ? std::string() : v->selection.ids().front();
  }
  void expect_no_floor_twice() {
    const auto [counted, covered] = apart_counted_and_covered(ed().plan);
    EXPECT_EQ(counted, covered) << "some floor counts twice";
  }
};

TEST_F(RoomsApart, ABoxTypedBySizeAndADuplicateLandClearOfTheRoomsAtThePaneCentre) {
  ASSERT_TRUE(v->pane_rect);
  ASSERT_GE(plan::pick::rooms_at(ed().plan, pane_centre()).size(), 2u)
      << "the box would be drawn over both rooms";
  const std::string first = typed_box("12' x 12'");
  ASSERT_TRUE(plan::pick::room_of(ed().plan, first));
  expect_no_floor_twice();
  EXPECT_EQ(ed().undo_steps.size(), 1u) << "the landing belongs to the drawing's step";

  const std::string second = typed_box("12' x 12'");
  EXPECT_NE(second, first);
  expect_no_floor_twice();

  v->selection.set(std::vector<std::string>{second});
  v->duplicate();
  ASSERT_EQ(v->selection.ids().size(), 1u);
  EXPECT_NE(v->selection.ids().front(), second);
  EXPECT_EQ(ed().undo_steps.size(), 3u);
  expect_no_floor_twice();

  // The carpet laid covers each room's floor once, and together the floor they cover.
  const layout::rolls::Rolls rolls =
      layout::rolls::lay_out_rolls(ed().plan, ed().solved.flights, std::nullopt, ed().values());
  __int128 laid = 0;
  for (const layout::RoomLay& r : rolls.merged.rooms) {
    for (const geom::Shape& strip : r.strips) laid += strip.twice_area();
  }
  EXPECT_EQ(laid, apart_counted_and_covered(ed().plan).second);
  for (const app::progress::Issue& i : v->all_issues()) {
    EXPECT_FALSE(i.text.ends_with("their floor counts twice.")) << i.text;
  }

  // One Undo takes the copy back, and the one before it the second box with its landing.
  ASSERT_TRUE(ed().undo());
  ASSERT_TRUE(ed().undo());
  EXPECT_FALSE(plan::pick::room_of(ed().plan, second));
  EXPECT_TRUE(plan::pick::room_of(ed().plan, first));
}

// The clear spot a typed box lands on may lie outside the pane: the pane pans to it, keeping
// its zoom, so the user sees where it went.
TEST_F(RoomsApart, ABoxTypedBySizeIsBroughtIntoView) {
  ASSERT_TRUE(v->pane_rect);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const float scale = v->camera.scale;
    const std::string id = typed_box("12' x 12'");
    frame();
    frame();
    EXPECT_EQ(v->camera.scale, scale) << "the zoom kept";
    const auto at_index = plan::pick::room_of(ed().plan, id);
    ASSERT_TRUE(at_index);
    const plan::RoomShape& room = ed().plan.groups[at_index->first].rooms[at_index->second];
    const ui::Rect& pane = *v->pane_rect;
    for (const plan::View& p : room.outline) {
      const ui::Vec at = screen_from_plan(v->camera, pane.min, p);
      EXPECT_GE(at.x, pane.min.x);
      EXPECT_GE(at.y, pane.min.y);
      EXPECT_LE(at.x, pane.min.x + pane.size.x);
      EXPECT_LE(at.y, pane.min.y + pane.size.y);
    }
  }
}

std::string apart_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Rooms from a file that share floor: Room 1 lies over a quarter of the Living room; the Hall
// only touches both.
TEST_F(RoomsApart, RoomsThatShareFloorAreNamedInNeedsALook) {
  auto job = job::Job::from_json(apart_file("testdata/overlap.json"));
  ASSERT_TRUE(job.has_value());
  open_job(*std::move(job), "/jobs/2026-11-20_overlap.json");
  frame();
  frame();
  const std::string said = "Living and Room 1 overlap: their floor counts twice.";
  std::vector<std::string> texts;
  for (const app::progress::Issue& i : v->all_issues()) texts.push_back(i.text);
  EXPECT_EQ(texts, std::vector<std::string>{said});
  EXPECT_TRUE(find(ui::Role::Button, said)) << "a row of the card, which shows Living";
  EXPECT_FALSE(find(ui::Role::Text, "Nothing to look at."));
}

}  // namespace
}  // namespace grimsell
