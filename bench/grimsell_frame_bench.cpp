// One frame of the job window with no window system: the record's frame in its order with the
// panels, the top texts, autosave's look and the plan pane's painting, on the whole-house sample
// and on a grid of 60 rooms with their closets, with the keyboard sheet shut and open over it; and
// the same frame with a toast sliding in over the plan, its words and its Open and Show in file
// manager buttons; and the frame with the ribbon open on its Draw tab, or folded with the Draw
// tab's buttons dropped over the plan; and finding what later fills cover in the frame's draw data
// (overdraw.hpp), with the share of the shaded pixels it leaves out. A frame has 16.7 ms at 60
// frames a second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/look.hpp"
#include "grid_job.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/overdraw.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "samples.hpp"
#include "solve/solve.hpp"
#include "window_bench.hpp"

namespace {

std::optional<job::Job> job_of(int which) {
  if (which == 0) return bench_samples::sample_job("2026-06-22_whole-house");
  return bench::grid_job(which);
}

// How the ribbon shows in the frames timed.
enum class RibbonShown { AsItFalls, Open, Dropped };

void frames(benchmark::State& state, bool toast, RibbonShown ribbon = RibbonShown::AsItFalls) {
  job::Job job = *job_of(static_cast<int>(state.range(0)));
  state.SetLabel(
      std::string(state.range(0) == 0 ? "whole house" : bench::grid_job_label(state.range(0))) +
      (state.range(1) != 0 ? ", keyboard sheet open" : ""));
  bench::WindowBench b;
  {
    std::unique_ptr<grimsell::Viewer> v = b.open(state, std::move(job));
    if (!v) return;
    v->keys_open = ribbon == RibbonShown::AsItFalls && state.range(1) != 0;
    if (ribbon == RibbonShown::Open) v->ribbon_folded = false;
    if (ribbon == RibbonShown::Dropped) {
      v->ribbon_folded = true;
      v->ribbon_tab = shared::RibbonTab::Draw;
      v->ribbon_drop = shared::RibbonTab::Draw;
    }
    ImGuiIO& io = ImGui::GetIO();
    // The first frame makes the plan's drawing, which later frames keep while the plan is as it
    // was, and the keyboard sheet takes two more to open and fit its groups: timed are the
    // frames after them.
    for (int i = 0; i < 3; ++i) b.frame(*v);
    if (toast) {
      // The clock barely moves, so the toast is still sliding in at every timed frame.
      io.DeltaTime = 1e-6f;
      v->message = "Saved 2026-06-22_whole-house.pdf, next to the job.";
      v->last_pdf = "/jobs/2026-06-22_whole-house.pdf";
    }
    for (auto _ : state) {
      b.frame(*v);
      benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
    if (toast && !(v->toast && v->toast->file)) state.SkipWithError("no toast was shown");
    if (ribbon == RibbonShown::Dropped && !v->ribbon_drop)
      state.SkipWithError("the drop list closed");
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
  }
}
void JobWindowFrame(benchmark::State& state) { frames(state, false); }
BENCHMARK(JobWindowFrame)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"job", "sheet"})
    ->Unit(benchmark::kMillisecond);

void JobWindowFrameToastSliding(benchmark::State& state) { frames(state, true); }
BENCHMARK(JobWindowFrameToastSliding)
    ->ArgsProduct({{0, 1, 2}, {0}})
    ->ArgNames({"job", "sheet"})
    ->Unit(benchmark::kMillisecond);

void JobWindowFrameRibbon(benchmark::State& state) {
  frames(state, false, state.range(1) != 0 ? RibbonShown::Dropped : RibbonShown::Open);
  state.SetLabel(
      std::string(state.range(0) == 0 ? "whole house" : bench::grid_job_label(state.range(0))) +
      (state.range(1) != 0 ? ", folded, Draw dropped" : ", ribbon open"));
}
// The second argument is the ribbon: 0 open, 1 folded with its drop list.
BENCHMARK(JobWindowFrameRibbon)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"job", "drop"})
    ->Unit(benchmark::kMillisecond);

// The frame's draw data once the first frames are done, weighed again each iteration: the first
// weighing left its hidden triangles with no area, so each later one goes through the same
// triangles and fills and leaves nothing more out.
void JobWindowFrameHiddenLeftOut(benchmark::State& state) {
  job::Job job = *job_of(static_cast<int>(state.range(0)));
  state.SetLabel(state.range(0) == 0 ? "whole house" : bench::grid_job_label(state.range(0)));
  bench::WindowBench b;
  std::unique_ptr<grimsell::Viewer> v = b.open(state, std::move(job));
  if (!v) return;
  for (int i = 0; i < 3; ++i) b.frame(*v);
  ImDrawData& data = *ImGui::GetDrawData();
  const ImGuiIO& io = ImGui::GetIO();
  double shaded = 0;
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      const ImDrawVert* vtx = list.VtxBuffer.Data + cmd.VtxOffset;
      const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
      for (unsigned i = 0; i + 3 <= cmd.ElemCount; i += 3) {
        const ImVec2 a = vtx[idx[i]].pos, p = vtx[idx[i + 1]].pos, c = vtx[idx[i + 2]].pos;
        shaded += std::abs((p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y)) / 2.0;
      }
    }
  }
  const grimsell::ui::Dropped first =
      grimsell::ui::drop_hidden(data, io.Fonts->TexID, io.Fonts->TexUvWhitePixel);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        grimsell::ui::drop_hidden(data, io.Fonts->TexID, io.Fonts->TexUvWhitePixel));
  }
  state.counters["triangles left out"] = static_cast<double>(first.triangles);
  state.counters["shaded pixels"] = shaded;
  state.counters["share left out"] = shaded > 0 ? static_cast<double>(first.pixels) / shaded : 0;
}
BENCHMARK(JobWindowFrameHiddenLeftOut)->ArgsProduct({{0, 1, 2}})->ArgNames({"job"});

}  // namespace
