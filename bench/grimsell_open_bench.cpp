// What the job window pays for its unsaved work and what opening a job costs. While a job has
// unsaved changes the autosave compares the whole job with the snapshot it last took, every
// frame, and makes the job's JSON text only when they differ: both on the measured grids of 60 and
// 240 rooms (each room with a closet, an opening and a door). Opening reads the file, solves the
// rooms, builds the plan editor and runs the job checks: timed on the whole-house sample, the
// largest of the five, and on the two grids written out as job files.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <imgui.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "grid_job.hpp"
#include "grimsell/shell/open_ahead.hpp"
#include "grimsell/shell/opening.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "samples.hpp"

namespace {

// The per-frame check of an unchanged job: equal, field by field.
void JobEqualGrid(benchmark::State& state) {
  const job::Job a = bench::grid_rooms(state.range(0));
  const job::Job b = a;
  for (auto _ : state) {
    bool same = a == b;
    benchmark::DoNotOptimize(same);
  }
}
BENCHMARK(JobEqualGrid)->Arg(60)->Arg(240)->ArgName("rooms")->Unit(benchmark::kMicrosecond);

// A change in the last room: the comparison runs to the end before it finds it.
void JobDiffersInTheLastRoom(benchmark::State& state) {
  const job::Job a = bench::grid_rooms(state.range(0));
  job::Job b = a;
  b.sections.back().rooms.back().name = "Changed";
  for (auto _ : state) {
    bool same = a == b;
    benchmark::DoNotOptimize(same);
  }
}
BENCHMARK(JobDiffersInTheLastRoom)
    ->Arg(60)
    ->Arg(240)
    ->ArgName("rooms")
    ->Unit(benchmark::kMicrosecond);

// The text handed to the recovery writer once the job differs from its snapshot.
void JobToJsonGrid(benchmark::State& state) {
  const job::Job a = bench::grid_rooms(state.range(0));
  for (auto _ : state) {
    auto text = a.to_json();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(JobToJsonGrid)->Arg(60)->Arg(240)->ArgName("rooms")->Unit(benchmark::kMicrosecond);

// A temporary folder, gone with this, holding the grid of `rooms` rooms as a job file when asked.
struct BenchFolder {
  std::filesystem::path folder, job;
  explicit BenchFolder(benchmark::State& state, std::optional<std::int64_t> rooms = std::nullopt) {
    std::string name = (std::filesystem::temp_directory_path() / "grimsell-open-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
      state.SkipWithError("no temporary folder");
      return;
    }
    folder = name;
    if (!rooms) return;
    job = folder / "2026-01-01_grid.json";
    std::ofstream out(job, std::ios::binary);
    out << bench::grid_rooms(*rooms).to_json().value();
  }
  ~BenchFolder() {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
};

// `body` given a shell made over an empty jobs folder in `folder`, in a toolkit context with no
// window.
template <class Body>
void with_shell(const std::filesystem::path& folder, Body body) {
  ImGuiContext* context = ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  {
    grimsell::ui::FakeWindow window;
    grimsell::shell::Shell shell(window, app::theme::Look::load().value(), folder / "jobs");
    body(shell);
  }
  ImGui::DestroyContext(context);
}

// Everything of an opening but the window: read, solve, editor, checks (no desk: no copy sought).
void prepare_rounds(benchmark::State& state, const std::filesystem::path& path, const char* what) {
  for (auto _ : state) {
    auto opened = grimsell::shell::prepare(path, std::nullopt, false, std::nullopt, {});
    if (!opened) state.SkipWithError(fmt::format("{} didn't open", what).c_str());
    if (opened && !opened->editor)
      state.SkipWithError(fmt::format("{} didn't solve", what).c_str());
    benchmark::DoNotOptimize(opened);
  }
}
void PrepareWholeHouse(benchmark::State& state) {
  prepare_rounds(state, bench_samples::sample_path("2026-06-22_whole-house"),
                 "the whole-house sample");
}
BENCHMARK(PrepareWholeHouse)->Unit(benchmark::kMillisecond);

// The same on the grid, written out as a job file first.
void PrepareGrid(benchmark::State& state) {
  const BenchFolder folder(state, state.range(0));
  if (!folder.job.empty()) prepare_rounds(state, folder.job, "the grid");
}
BENCHMARK(PrepareGrid)->Arg(60)->Arg(240)->ArgName("rooms")->Unit(benchmark::kMillisecond);

// The whole opening through the application object: the above, then the job window built and
// handed the shop's data.
void open_as_rounds(benchmark::State& state, const std::filesystem::path& path, const char* what) {
  const BenchFolder folder(state);
  if (folder.folder.empty()) return;
  with_shell(folder.folder, [&](grimsell::shell::Shell& shell) {
    for (auto _ : state)
      if (!shell.open_as(path, std::nullopt, false))
        state.SkipWithError(fmt::format("{} didn't open", what).c_str());
  });
}
void OpenAsWholeHouse(benchmark::State& state) {
  open_as_rounds(state, bench_samples::sample_path("2026-06-22_whole-house"),
                 "the whole-house sample");
}
BENCHMARK(OpenAsWholeHouse)->Unit(benchmark::kMillisecond);

// The same on the grids of 60 and 240 rooms, written out as job files: what the window's thread
// spends on an opening that runs inline.
void OpenAsGrid(benchmark::State& state) {
  const BenchFolder folder(state, state.range(0));
  if (!folder.job.empty()) open_as_rounds(state, folder.job, "the grid");
}
BENCHMARK(OpenAsGrid)->Arg(60)->Arg(240)->ArgName("rooms")->Unit(benchmark::kMillisecond);

// The window thread's two shares of an opening asked from the home screen, whose `prepare` runs
// on the opener's worker (held here, run untimed): the frame that asks (`OpenAskGrid`: the
// shared folder, the copies handed to the worker) and the frame that builds the job window from
// the answer (`OpenBuildGrid`). The frames between draw the home screen as when idle.
void open_grid_shares(benchmark::State& state, bool build) {
  const BenchFolder folder(state, state.range(0));
  if (folder.job.empty()) return;
  with_shell(folder.folder, [&](grimsell::shell::Shell& shell) {
    shell.open_ahead = std::make_unique<grimsell::shell::OpenAhead>(grimsell::WorkRuns::Held);
    for (auto _ : state) {
      if (build) state.PauseTiming();
      shell.open_later(folder.job);
      if (!build) state.PauseTiming();
      shell.open_ahead->work.run_held();
      if (build) state.ResumeTiming();
      if (build) shell.take_opening();
      if (build) state.PauseTiming();
      if (!build) shell.take_opening();
      if (shell.screen != grimsell::shell::Screen::Job) state.SkipWithError("the grid didn't open");
      shell.home_again();
      state.ResumeTiming();
    }
  });
}
void OpenAskGrid(benchmark::State& state) { open_grid_shares(state, false); }
void OpenBuildGrid(benchmark::State& state) { open_grid_shares(state, true); }
// A set count: the untimed worker's share would otherwise run for as many iterations as the
// short timed share fits in the minimum time.
BENCHMARK(OpenAskGrid)
    ->Arg(60)
    ->Arg(240)
    ->ArgName("rooms")
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenBuildGrid)
    ->Arg(60)
    ->Arg(240)
    ->ArgName("rooms")
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
