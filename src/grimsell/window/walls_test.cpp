// The By-wall tool driven by clicks on the plan of a sample job, through the job window's
// `apply`: the first click places the start, each next one puts a wall, a click on the start
// writes the room as one undo step; Shift squares a wall; a click while a wall is being fixed
// asks for its length; a start inside another room is refused in words. And the words the aim
// shows beside the pointer, and the label they are painted in.
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/panels/walls_aim.hpp"
#include "grimsell/panels/walls_label.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/window/viewer.hpp"
#include "grimsell/window/walls_test_util.hpp"
#include "plan/edit/editor.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <fmt/core.h>

namespace grimsell {
namespace {

using geom::Point;

struct ByWall : ::testing::Test {
  std::unique_ptr<Viewer> v = std::make_unique<Viewer>();
  ByWall() {
    v->editor =
        std::make_unique<plan::Editor>(test_samples::sample_editor("2026-10-02_main-floor"));
    v->camera.scale = 0.25f;  // a reach of 32 sixteenths
    v->snap = 16;
  }
  const plan::Plan& plan() const { return v->editor->plan; }
  std::size_t steps() const { return v->editor->undo_steps.size(); }
  // Right of and below the whole plan, on whole inches: nothing there to snap to.
  Point away() const {
    const auto corners = plan_corners(plan());
    std::int64_t right = 0, low = 0;
    for (const auto& [label, p] : corners) {
      right = std::max(right, p.x);
      low = std::min(low, p.y);
    }
    return {walls::to_step(right, 16) + 20 * 192, walls::to_step(low, 16) - 20 * 192};
  }
  void click(Point frame, bool shift = false) {
    const plan::View at = plan::walls_::from_frame(plan(), frame);
    v->apply(edit::WallsClick{shift, at.x, at.y});
  }
  const std::vector<Point>& corners() const { return v->walls->walls->corners; }
};

TEST_F(ByWall, ClicksStartARunPutWallsAndAClickOnTheStartWritesTheRoomInOneStep) {
  v->start_walls();
  EXPECT_EQ(v->tool, Tool::ByWall);
  ASSERT_TRUE(v->walls);
  const std::size_t before = steps();
  const Point s = away();
  click(s);
  ASSERT_TRUE(v->walls->walls) << v->walls->said.value_or("");
  EXPECT_EQ(corners(), (std::vector<Point>{s}));
  const Point b{s.x + 1920, s.y}, c{s.x + 1920, s.y - 1440}, d{s.x, s.y - 1440};
  click(b);
  click({c.x + 5, c.y - 4});  // rounds onto the inch
  click(d);
  EXPECT_EQ(corners(), (std::vector<Point>{s, b, c, d}));
  EXPECT_EQ(steps(), before) << "nothing is written while the walls are drawn";

  click({s.x + 3, s.y + 2});  // near the start: the last wall closes on it
  ASSERT_EQ(steps(), before + 1);
  test_walls::expect_room_written(*v, 4);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(v->walls->pointer);
}

TEST_F(ByWall, ShiftSquaresTheWallAlongItsLargerPart) {
  const Point s = away();
  struct Case {
    bool shift;
    Point at;
    Point corner;
  };
  const Case cases[] = {
      {false, {s.x + 1900, s.y - 1800}, {s.x + 1904, s.y - 1808}},
      {true, {s.x + 1900, s.y - 1800}, {s.x + 1904, s.y}},
      {true, {s.x + 1700, s.y - 1800}, {s.x, s.y - 1808}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.shift);
    v->start_walls();
    click(s);
    click(k.at, k.shift);
    ASSERT_TRUE(v->walls && v->walls->walls);
    EXPECT_EQ(corners(), (std::vector<Point>{s, k.corner}));
    ASSERT_TRUE(v->walls->pointer);
    EXPECT_EQ(v->walls->pointer->square, k.shift);
  }
}

TEST_F(ByWall, AClickWhileFixingAsksForTheLengthAndAStartInsideARoomIsRefused) {
  v->start_walls();
  const Point s = away();
  click(s);
  click({s.x + 1920, s.y});
  v->walls->fixing = 0;
  click({s.x + 1920, s.y - 960});
  EXPECT_EQ(v->walls->said, "Type the wall's new length, then Enter.");
  EXPECT_EQ(corners().size(), 2u) << "no wall is put while one is fixed";

  // A start inside another room: the drawing says why, and stays without a start.
  v->start_walls();
  const plan::RoomShape& living = [&]() -> const plan::RoomShape& {
    for (const plan::Group& g : plan().groups)
      for (const plan::RoomShape& r : g.rooms)
        if (r.name == "Living") return r;
    return plan().groups[0].rooms[0];
  }();
  const plan::View inside = plan::inside_point(living.outline);
  v->apply(edit::WallsClick{false, inside.x, inside.y});
  EXPECT_FALSE(v->walls->walls);
  const auto others = plan::walls_::others(plan(), v->editor->values().wall);
  const auto in = plan::walls_::inside(others, plan::walls_::to_frame(plan(), inside));
  ASSERT_TRUE(in);
  EXPECT_EQ(v->walls->said, in->words());

  // With no drawing a click does nothing.
  v->walls.reset();
  const std::size_t before = steps();
  click(s);
  EXPECT_FALSE(v->walls);
  EXPECT_EQ(steps(), before);
}

TEST_F(ByWall, TheAimsWordsSayTheLengthAndWhatItsEndMeets) {
  v->start_walls();
  const Point s = away();
  const auto point_at = [&](Point p) {
    v->walls->pointer = shared::Pointer{plan::walls_::from_frame(plan(), p), false};
  };
  point_at(s);
  auto aim = v->walls_aim();
  ASSERT_TRUE(aim);
  EXPECT_EQ(aim->label(), "Start here");
  click(s);
  click({s.x + 1920, s.y});
  click({s.x + 1920, s.y - 1536});
  ASSERT_EQ(corners().size(), 3u);

  // The pointer rounding onto the last corner aims nowhere.
  point_at({s.x + 1920 + 5, s.y - 1536 - 7});
  EXPECT_FALSE(v->walls_aim());

  struct Case {
    const char* typed;
    std::optional<shared::Way> way;
    const char* want;
  };
  const Case cases[] = {
      {"10'0", shared::Way::Left, "10'0"},
      {"8'0", shared::Way::Up, "8'0, lined up with corner 2"},
      {"4'0", shared::Way::Down, "4'0"},
  };
  for (const Case& k : cases) {
    v->walls->typed = k.typed;
    v->walls->way = k.way;
    aim = v->walls_aim();
    ASSERT_TRUE(aim) << k.typed;
    EXPECT_TRUE(aim->typed);
    EXPECT_EQ(aim->label(), k.want);
  }
  v->walls->typed.clear();
  v->walls->way.reset();
  v->walls->pair = shared::Pair{"3", "4", false, shared::Way::Left, shared::Way::Up};
  aim = v->walls_aim();
  ASSERT_TRUE(aim && aim->run);
  EXPECT_EQ(aim->label(), "5'0 (" + aim->run->words() + ")");
  v->walls->pair.reset();

  // The last wall back to the start closes the run.
  click({s.x, s.y - 1536});
  v->walls->typed = "8'0";
  v->walls->way = shared::Way::Up;
  aim = v->walls_aim();
  ASSERT_TRUE(aim);
  EXPECT_TRUE(aim->closes);
  EXPECT_EQ(aim->label(), "8'0, closes on the start");
}

TEST_F(ByWall, ATypedLengthPutsAStartOnAWallThatFarAlongItUnlessItDoesntFit) {
  v->start_walls();
  const auto others = plan::walls_::others(plan(), v->editor->values().wall);
  const auto faces = plan::walls_::line_faces(others);
  ASSERT_FALSE(faces.empty());
  const auto& [room, a, b] = faces.front();
  const Point mid{a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2};
  v->walls->pointer = shared::Pointer{plan::walls_::from_frame(plan(), mid), false};
  const auto wall = plan::walls_::on_wall(others, mid, 32, 16);
  ASSERT_TRUE(wall);
  const auto along = wall->at_distance(units::Length{384});
  ASSERT_TRUE(along);
  struct Case {
    const char* typed;
    std::optional<shared::Way> way;
    Point want;
  };
  const Case cases[] = {
      {"", std::nullopt, wall->spot},
      {"2'0", std::nullopt, *along},
      {"2'0", shared::Way::Right, wall->spot},  // a way picked: the length is a wall's
      {"9999'0", std::nullopt, wall->spot},     // past its end
  };
  for (const Case& k : cases) {
    v->walls->typed = k.typed;
    v->walls->way = k.way;
    const auto aim = v->walls_aim();
    ASSERT_TRUE(aim) << k.typed;
    EXPECT_FALSE(aim->wall());
    EXPECT_EQ(aim->point, k.want) << k.typed;
    EXPECT_EQ(aim->on_wall, wall);
    EXPECT_EQ(aim->label(), wall->words());
  }
}

// Below and right of the point; near the pane's right or bottom edge (where a side panel lies
// over the rest), on the point's other side, so that the words stay whole in the pane.
TEST_F(ByWall, TheLabelIsABoxBelowRightOfThePointKeptInsideThePane) {
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = {800, 600};
  io.DeltaTime = 1.0f / 60.0f;
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  ImGui::NewFrame();
  const std::string words = "12'0, lined up with Kitchen's corner 3";
  const ImVec2 text = ImGui::CalcTextSize(words.c_str());
  const float bw = text.x + 18, bh = text.y + 10;
  const ui::Rect pane{{10, 20}, {600, 400}};
  const struct {
    const char* what;
    ui::Vec at;
    ui::Vec min;
  } cases[] = {
      {"room on both sides", {200, 100}, {216, 116}},
      {"by the right edge", {590, 100}, {590 - 16 - bw, 116}},
      {"by the bottom edge", {200, 410}, {216, 410 - 16 - bh}},
      {"in the bottom right corner", {600, 415}, {600 - 16 - bw, 415 - 16 - bh}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ui::Drawn> drawn;
    ui::recorder = &drawn;
    walls::label(*ImGui::GetForegroundDrawList(), v->look, v->installed, c.at, v->look.light.accent,
                 v->look.light.on_accent, words, pane);
    ui::recorder = nullptr;
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].label, words);
    EXPECT_EQ(drawn[0].rect, (ui::Rect{c.min, {bw, bh}}));
    EXPECT_LE(drawn[0].rect.min.x + bw, pane.min.x + pane.size.x);
    EXPECT_LE(drawn[0].rect.min.y + bh, pane.min.y + pane.size.y);
  }
  ImGui::EndFrame();
  ImGui::DestroyContext(context);
}

}  // namespace
}  // namespace grimsell
