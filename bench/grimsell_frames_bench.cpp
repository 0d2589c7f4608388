// Whole job-window frames under the interactions the other window benchmarks leave out, on the
// whole-house sample and on the 60-room grid, each inside the 16.7 ms a frame has at 60 frames a
// second with room to spare: a seam dragged in the Seams view (the pointer moving a little each
// frame, the layout painted under it), a wall length typed in the By-wall field (a key a frame,
// the typed aim worked out again), the roll strip scrolled (six rolls, more than its rows show);
// and the getting-started guide's pictures, each step's painted in a frame of its own.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/look.hpp"
#include "grid_job.hpp"
#include "grimsell/home/guide_picture.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "report/strip.hpp"
#include "samples.hpp"
#include "window_bench.hpp"

namespace {

job::Job frames_job(std::int64_t which) {
  return which == 0 ? bench_samples::sample_job("2026-06-22_whole-house") : bench::grid_job(which);
}

const char* frames_label(std::int64_t which) {
  return which == 0 ? "whole house" : bench::grid_job_label(which);
}

// The carpet layout made and shown as the layout thread hands it in, with its rolls.
layout::rolls::Rolls frames_lay_out(grimsell::Viewer& v) {
  const plan::Editor& e = *v.editor;
  layout::rolls::Rolls rolls =
      layout::rolls::lay_out_rolls(e.plan, e.solved.flights, e.job.layout, e.values());
  v.layout = std::make_unique<layout::Layout>(rolls.merged);
  v.layout_at = e.revision;
  return rolls;
}

// The first seam line of the layout dragged across: the press went down on it, and the pointer
// moves two points to and fro with the button held.
void SeamDragged(benchmark::State& state) {
  state.SetLabel(frames_label(state.range(0)));
  bench::WindowBench b;
  std::unique_ptr<grimsell::Viewer> v = b.open(state, frames_job(state.range(0)));
  if (!v) return;
  (void)frames_lay_out(*v);
  const layout::Layout& lay = *v->layout;
  std::optional<std::pair<std::size_t, plan::View>> seam;
  for (std::size_t r = 0; r < lay.rooms.size() && !seam; ++r)
    if (!lay.rooms[r].seams.empty()) seam = {r, lay.rooms[r].seams.front().a};
  if (!seam) {
    state.SkipWithError("the layout has no seam");
    return;
  }
  v->view.plan = window::PlanView::Seams;
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = {800, 500};
  for (int i = 0; i < 3; ++i) b.frame(*v);
  v->drag = grimsell::Drag{
      grimsell::drag::Seam{{grimsell::SeamKind::Lines, seam->first, 0, 0}, seam->second, 0, true}};
  io.MouseDown[0] = true;
  b.frame(*v);
  for (auto _ : state) {
    io.MousePos.x = io.MousePos.x == 800 ? 802 : 800;
    b.frame(*v);
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
  if (!v->drag || !std::holds_alternative<grimsell::drag::Seam>(v->drag->kind))
    state.SkipWithError("the seam drag ended");
  io.MouseDown[0] = false;
  v->drag.reset();
}
BENCHMARK(SeamDragged)->DenseRange(0, 2)->ArgName("job")->Unit(benchmark::kMillisecond);

// By wall with one wall put, the pointer resting on the plan, and a length typed into the field
// a character a frame ("1", "12", "12'", "12'6", then again).
void WallLengthTyped(benchmark::State& state) {
  state.SetLabel(frames_label(state.range(0)));
  bench::WindowBench b;
  std::unique_ptr<grimsell::Viewer> v = b.open(state, frames_job(state.range(0)));
  if (!v) return;
  v->tool = Tool::ByWall;
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = {800, 500};
  for (int i = 0; i < 3; ++i) b.frame(*v);
  io.MousePos = {5, 5};
  b.frame(*v);
  if (!v->walls) {
    state.SkipWithError("no drawing");
    return;
  }
  v->walls_enter(grimsell::plan_corners(v->editor->plan));
  v->walls_put(0, 1920);
  if (!v->walls || !v->walls->walls) {
    state.SkipWithError("no start");
    return;
  }
  io.MousePos = {860, 520};
  for (int i = 0; i < 3; ++i) b.frame(*v);
  static const char* const typed[] = {"1", "12", "12'", "12'6"};
  std::size_t k = 0;
  for (auto _ : state) {
    v->walls->typed = typed[k++ % 4];
    b.frame(*v);
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
}
BENCHMARK(WallLengthTyped)->DenseRange(0, 2)->ArgName("job")->Unit(benchmark::kMillisecond);

// The Seams view's roll strip with six rolls of the job's layout, more than its rows show, the
// wheel turned a notch up and down over it each frame.
void RollStripScrolled(benchmark::State& state) {
  state.SetLabel(frames_label(state.range(0)));
  bench::WindowBench b;
  std::unique_ptr<grimsell::Viewer> v = b.open(state, frames_job(state.range(0)));
  if (!v) return;
  const std::vector<grimsell::strip::RollShown> shown =
      grimsell::strip::rolls_shown(frames_lay_out(*v));
  if (shown.empty()) {
    state.SkipWithError("no roll");
    return;
  }
  while (v->rolls_shown.size() < 6)
    v->rolls_shown.push_back(shown[v->rolls_shown.size() % shown.size()]);
  v->first_strip = std::make_unique<report::strip::Strip>(v->rolls_shown.front().strip);
  v->view.plan = window::PlanView::Seams;
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = {800, 900};
  for (int i = 0; i < 3; ++i) b.frame(*v);
  int step = 0;
  for (auto _ : state) {
    io.MouseWheel = step++ % 2 == 0 ? -1.0f : 1.0f;
    b.frame(*v);
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
  io.MouseWheel = 0.0f;
  state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
}
BENCHMARK(RollStripScrolled)->DenseRange(0, 2)->ArgName("job")->Unit(benchmark::kMillisecond);

// One frame painting the guide's picture of a step (0 to 8) and its progress row, as the guide
// screen shows them.
void GuidePicture(benchmark::State& state) {
  const auto step = static_cast<std::size_t>(state.range(0));
  bench::WindowBench b;
  const grimsell::controls::Kit kit{b.look, b.look.light, grimsell::ui::Zoom{}, &b.installed};
  for (auto _ : state) {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({1600, 1000});
    ImGui::Begin("guide", nullptr, ImGuiWindowFlags_NoDecoration);
    grimsell::guide::Painter pen(kit, ImGui::GetWindowDrawList());
    grimsell::guide::picture(pen, b.look, b.look.light, {{520, 200}, {1080, 560}}, step);
    grimsell::guide::progress(pen, b.look, b.look.light, {{520, 600}, {1080, 618}}, step);
    ImGui::End();
    ImGui::Render();
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
  state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
}
BENCHMARK(GuidePicture)->DenseRange(0, 8)->ArgName("step")->Unit(benchmark::kMicrosecond);

}  // namespace
