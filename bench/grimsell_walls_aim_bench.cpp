// The By-wall aim as the plan pane asks for it each frame (the other rooms gathered, the targets
// built, the pointer's end lined up with a corner; or a typed wall, which needs no faces), with
// its words and the label and guides painted, on the whole-house sample and on the 60-room grid;
// and the tape's chip placed clear of 1,000 wall boxes and of a tape 40,000 feet long at zoom 64
// that crosses the view (only the squares near the view are visited). Each well inside the 16.7 ms
// of a frame.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/look.hpp"
#include "grid_job.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/canvas/lining.hpp"
#include "grimsell/canvas/tape_chip.hpp"
#include "grimsell/panels/walls_aim.hpp"
#include "grimsell/panels/walls_label.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/other_walls.hpp"
#include "plan/plan.hpp"
#include "samples.hpp"
#include "solve/solve.hpp"
#include "solved_editor.hpp"
#include "window_bench.hpp"

namespace {

std::unique_ptr<plan::Editor> walls_aim_editor(int which) {
  return bench::solved_editor(which == 0 ? bench_samples::sample_job("2026-06-22_whole-house")
                                         : std::optional<job::Job>(bench::grid_job(which)));
}

void WallsAim(benchmark::State& state) {
  auto editor = walls_aim_editor(static_cast<int>(state.range(0)));
  if (!editor) {
    state.SkipWithError("the job doesn't solve");
    return;
  }
  const bool typed = state.range(1) == 1;
  state.SetLabel(
      std::string(state.range(0) == 0 ? "whole house" : bench::grid_job_label(state.range(0))) +
      (typed ? ", a typed wall" : ", the pointer's wall"));
  bench::WindowBench b;
  const app::theme::Look& look = b.look;
  const grimsell::ui::Installed& installed = b.installed;
  {
    auto v = std::make_unique<grimsell::Viewer>();
    v->look = look;
    v->installed = &installed;
    v->editor = std::move(editor);
    v->camera.scale = 0.25f;
    v->snap = 16;
    const plan::Plan& plan = v->editor->plan;
    // A run started a foot right of the plan, its first wall going down; the pointer to the
    // right of its last corner and 3 sixteenths off the level of the plan's first corner, so the
    // next wall lines up with it.
    const auto corners = grimsell::plan_corners(plan);
    std::int64_t right = 0;
    for (const auto& [label, p] : corners) right = std::max(right, p.x);
    const geom::Point first = corners.front().second;
    const geom::Point s{grimsell::walls::to_step(right, 16) + 192, first.y + 960};
    v->start_walls();
    v->walls_begin(s);
    v->walls_put(0, 960 + 3 * 192);
    v->walls->pointer = grimsell::shared::Pointer{
        plan::walls_::from_frame(plan, {first.x + 5, first.y - 3 * 192 + 3}), false};
    if (typed) {
      v->walls->typed = "10'0";
      v->walls->way = grimsell::shared::Way::Left;
    }
    for (auto _ : state) {
      ImGui::NewFrame();
      ImDrawList& list = *ImGui::GetForegroundDrawList();
      const std::optional<grimsell::walls::Aim> aim = v->walls_aim();
      if (aim) {
        const std::string label = aim->label();
        const grimsell::ui::Vec end = grimsell::screen_from_plan(
            v->camera, {0, 0}, plan::walls_::from_frame(plan, aim->point));
        const ImVec2 to{end.x, end.y};
        for (const grimsell::Lined& l : aim->lined) {
          const auto from =
              grimsell::screen_from_plan(v->camera, {0, 0}, plan::walls_::from_frame(plan, l.at));
          const ImVec2 path[] = {{from.x, from.y}, to};
          grimsell::ui::dashed(list, path, false, 6.0f, 4.0f, 0xff0000ffu, 1.5f);
        }
        grimsell::walls::label(list, v->look, v->installed, end, look.light.accent,
                               look.light.on_accent, label,
                               grimsell::ui::Rect{{0, 0}, {1600, 1000}});
        benchmark::DoNotOptimize(label);
      }
      ImGui::EndFrame();
    }
    state.counters["lined"] =
        v->walls_aim() ? static_cast<double>(v->walls_aim()->lined.size()) : 0;
  }
}
BENCHMARK(WallsAim)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The parts of the aim's work, for the figures: the other rooms, the plan's corners and the
// lining-up targets made from them.
void WallsAimParts(benchmark::State& state) {
  auto editor = walls_aim_editor(static_cast<int>(state.range(0)));
  if (!editor) {
    state.SkipWithError("the job doesn't solve");
    return;
  }
  const plan::Plan& plan = editor->plan;
  const auto others = plan::walls_::others(plan, editor->values().wall);
  const auto corners = grimsell::plan_corners(plan);
  for (auto _ : state) {
    if (state.range(1) == 0)
      benchmark::DoNotOptimize(plan::walls_::others(plan, editor->values().wall));
    else if (state.range(1) == 1)
      benchmark::DoNotOptimize(grimsell::plan_corners(plan));
    else
      benchmark::DoNotOptimize(grimsell::line_targets(others, corners));
  }
}
BENCHMARK(WallsAimParts)->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

void TapeChip(benchmark::State& state) {
  const grimsell::ui::Rect view{{0, 0}, {1000, 800}};
  std::vector<grimsell::ScreenBox> walls;
  for (int i = 0; i < 1000; ++i) {
    const float x = static_cast<float>(i % 40) * 25.0f, y = static_cast<float>(i / 40) * 32.0f;
    walls.push_back({x, y, x + 20.0f, y + 6.0f});
  }
  const float far = 40000.0f * 192.0f * 64.0f;
  std::size_t squares = 0;
  for (auto _ : state) {
    std::vector<grimsell::ScreenBox> clear = walls;
    const auto along =
        grimsell::measure::tape_squares(view, {-far, -0.75f * far}, {2.0f * far, 1.5f * far});
    squares = along.size();
    clear.insert(clear.end(), along.begin(), along.end());
    benchmark::DoNotOptimize(grimsell::measure::tape_chip_spot(view, clear, {500, 375}, {90, 40}));
  }
  state.counters["squares"] = static_cast<double>(squares);
}
BENCHMARK(TapeChip)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A whole job window frame with By wall in hand, a wall put and the pointer over the plan: the
// pane paints the drawing, the aim, its guides and its words, and the card lists the walls.
void WallsWindowFrame(benchmark::State& state) {
  const bool grid = state.range(0) == 1;
  state.SetLabel(grid ? "grid 10 x 6" : "whole house");
  bench::WindowBench b;
  std::unique_ptr<grimsell::Viewer> v = b.open(
      state, grid ? bench::grid(10, 6) : bench_samples::sample_job("2026-06-22_whole-house"));
  if (!v) return;
  v->tool = grimsell::Tool::ByWall;
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = {800, 500};
  for (int i = 0; i < 3; ++i) b.frame(*v);
  if (!v->walls || !v->walls->pointer) {
    state.SkipWithError("no drawing follows the pointer");
    return;
  }
  // With the pointer off the plan, Enter with nothing typed puts the start right of the rooms;
  // then one wall down from it.
  io.MousePos = {5, 5};
  b.frame(*v);
  v->walls_enter(grimsell::plan_corners(v->editor->plan));
  v->walls_put(0, 1920);
  if (!v->walls || !v->walls->walls) {
    state.SkipWithError(v->walls ? v->walls->said.value_or("no start").c_str() : "no drawing");
    return;
  }
  io.MousePos = {860, 520};
  for (int i = 0; i < 3; ++i) b.frame(*v);
  for (auto _ : state) {
    // The pointer moves a little every frame, as a hand does: the aim is worked out again.
    io.MousePos.x = io.MousePos.x == 860 ? 861 : 860;
    b.frame(*v);
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
  state.counters["walls"] =
      v->walls && v->walls->walls ? static_cast<double>(v->walls->walls->corners.size() - 1) : 0;
}
BENCHMARK(WallsWindowFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
