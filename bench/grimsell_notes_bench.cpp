// Idle canvas frames with every room's floor problems noted, so that every room's "Subfloor" tag
// is placed anew each frame clear of the labels, the lock signs and the tags before it: the whole
// house and a grid of 60 rooms with their closets, against the same frames with nothing noted.
// Each is to stay well within the 16.7 ms a frame has at 60 frames a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/look.hpp"
#include "grid_job.hpp"
#include "grimsell/canvas/canvas.hpp"
#include "grimsell/canvas/room_marks.hpp"
#include "grimsell/canvas/view_state_test_util.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/recorder.hpp"
#include "plan/details.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"
#include "samples.hpp"
#include "solve/solve.hpp"
#include "window_bench.hpp"

namespace grimsell {
// One canvas frame over the view state (grimsell_canvas_bench.cpp).
void paint_frame(test_canvas::ViewState& view, const plan::Editor& editor,
                 const app::theme::Look& look, const ui::Installed& installed);
}  // namespace grimsell

namespace {

std::unique_ptr<plan::Editor> notes_editor(int which, bool noted) {
  job::Job job =
      which == 0 ? bench_samples::sample_job("2026-06-22_whole-house") : bench::grid_job(which);
  auto solved = solve::solve_with(job, job.values({}));
  if (!solved) return nullptr;
  auto editor = std::make_unique<plan::Editor>(
      plan::Editor::with_shop(std::move(job), *std::move(solved), {}));
  if (noted)
    for (const plan::Group& g : editor->plan.groups)
      for (const plan::RoomShape& r : g.rooms) {
        job::details::RoomDetails d = plan::details::room_details(editor->job, r.id);
        d.subfloor_problems.push_back({job::subfloor::ProblemKind::cracks, {}, {}});
        plan::details::put_details(editor->job, r.id, d);
      }
  return editor;
}

void CanvasRoomNotes(benchmark::State& state) {
  const bool noted = state.range(1) != 0;
  const std::unique_ptr<plan::Editor> editor =
      notes_editor(static_cast<int>(state.range(0)), noted);
  if (!editor) {
    state.SkipWithError("the job doesn't solve");
    return;
  }
  state.SetLabel(
      std::string(state.range(0) == 0 ? "whole house" : bench::grid_job_label(state.range(0))) +
      (noted ? ", every room noted" : ", nothing noted"));
  const std::size_t rooms = grimsell::rooms_with_problems(editor->plan.groups, editor->job).size();
  const bench::WindowBench b;
  const app::theme::Look& look = b.look;
  const grimsell::ui::Installed& installed = b.installed;
  {
    grimsell::test_canvas::ViewState view;
    const auto frame = [&] { grimsell::paint_frame(view, *editor, look, installed); };
    ImGui::GetIO().MousePos = {800, 500};
    frame();
    frame();
    for (auto _ : state) frame();
    // The tags one more frame paints, as the recorder hears of them.
    std::vector<grimsell::ui::Drawn> drawn;
    grimsell::ui::recorder = &drawn;
    frame();
    grimsell::ui::recorder = nullptr;
    double tags = 0;
    for (const grimsell::ui::Drawn& d : drawn) tags += d.label == "Subfloor" ? 1 : 0;
    state.counters["rooms noted"] = static_cast<double>(rooms);
    state.counters["tags"] = tags;
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
  }
}
BENCHMARK(CanvasRoomNotes)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"job", "noted"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
