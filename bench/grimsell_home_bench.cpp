// The home screen: a whole frame of the shell over a jobs folder holding the five sample jobs;
// the same with 1,000 rows in the list, with no search and with a search typed that finds a fifth
// of them; and a re-list of a folder of 200 job files after 1, 20 or all 200 of them were
// touched (each touched file is read, solved and laid out again, the others come from the row
// cache), read at once and as the folder poll reads it, on the lister's thread. The frame should
// stay well inside 16.7 ms; the frames count the repaints asked for, of which an idle home screen
// should ask none but its 1.5 s look at the folder.
#include <benchmark/benchmark.h>

#include <fmt/core.h>
#include <imgui.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "grimsell/shell/home_commands.hpp"
#include "grimsell/shell/shell.hpp"
#include "samples.hpp"
#include "window_bench.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* home_bench_stems[] = {"2026-06-22_whole-house", "2026-09-22_stairs-hall",
                                            "2026-10-02_main-floor", "2026-10-20_bsmt",
                                            "2026-10-23_mbr"};

// A temporary jobs folder of `files` job files: the five samples under their own names, then
// again and again under case names of their own.
struct HomeBenchFolder {
  fs::path root;
  fs::path jobs;
  std::vector<fs::path> files;

  explicit HomeBenchFolder(int count) {
    std::string tmpl = (fs::temp_directory_path() / "grimsell-home-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) return;
    root = tmpl;
    jobs = root / "jobs";
    fs::create_directories(jobs);
    for (int i = 0; i < count; ++i) {
      const char* stem = home_bench_stems[i % 5];
      const fs::path to = i < 5 ? jobs / fmt::format("{}.json", stem)
                                : jobs / fmt::format("2026-01-{:02}_job-{}.json", i % 28 + 1, i);
      std::ofstream(to, std::ios::binary)
          << bench_samples::text_of(bench_samples::sample_path(stem));
      files.push_back(to);
    }
  }
  ~HomeBenchFolder() {
    std::error_code ec;
    if (!root.empty()) fs::remove_all(root, ec);
  }
  HomeBenchFolder(const HomeBenchFolder&) = delete;
  HomeBenchFolder& operator=(const HomeBenchFolder&) = delete;
};

// Frames of the home screen through the shell, in the window benchmarks' toolkit context, with
// `rows` rows in the list (the folder's five, repeated under paths of their own past five).
void home_bench_frames(benchmark::State& state, std::size_t rows, const char* search) {
  const HomeBenchFolder folder(5);
  if (folder.root.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  bench::WindowBench b;
  grimsell::shell::Shell shell(b.window, b.look, folder.jobs);
  if (shell.rows.size() != 5) {
    state.SkipWithError("the five samples weren't listed");
    return;
  }
  if (rows > 5) {
    const std::vector<app::jobs::JobRow> five = shell.rows;
    shell.rows.clear();
    for (std::size_t i = 0; i < rows; ++i) {
      app::jobs::JobRow row = five[i % 5];
      row.path = folder.jobs / fmt::format("{}-{}.json", row.path.stem().string(), i);
      shell.rows.push_back(std::move(row));
    }
  }
  shell.search = search;
  const auto frame = [&] {
    ImGui::NewFrame();
    shell.show();
    ImGui::Render();
  };
  for (int i = 0; i < 3; ++i) frame();
  (void)grimsell::ui::take_repaint();
  b.window.repaints.clear();
  std::int64_t layer_repaints = 0;
  for (auto _ : state) {
    frame();
    if (grimsell::ui::take_repaint()) ++layer_repaints;
  }
  state.counters["shown"] = static_cast<double>(shell.shown().size());
  state.counters["layer_repaints"] = static_cast<double>(layer_repaints);
  state.counters["window_repaints"] = static_cast<double>(b.window.repaints.size());
}

void HomeFrameFiveSamples(benchmark::State& state) { home_bench_frames(state, 5, ""); }
BENCHMARK(HomeFrameFiveSamples)->Unit(benchmark::kMillisecond);

void HomeFrameThousandRows(benchmark::State& state) { home_bench_frames(state, 1000, ""); }
BENCHMARK(HomeFrameThousandRows)->Unit(benchmark::kMillisecond);

void HomeFrameThousandRowsSearched(benchmark::State& state) {
  home_bench_frames(state, 1000, "nguyen");
}
BENCHMARK(HomeFrameThousandRowsSearched)->Unit(benchmark::kMillisecond);

// Rounds over a folder of 200 job files, the first `range(0)` of them touched before each: `relist`
// is timed on a shell over the folder, whose rows are counted.
template <class Relist>
void relist_rounds(benchmark::State& state, bool threaded, Relist relist) {
  const HomeBenchFolder folder(200);
  if (folder.root.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  bench::WindowBench b;
  grimsell::shell::Shell shell(b.window, b.look, folder.jobs);
  if (threaded) shell.lister.run(app::jobs::ListingWorker::Run::Thread, {});
  const auto touched = static_cast<std::size_t>(state.range(0));
  const fs::file_time_type start = fs::file_time_type::clock::now();
  std::int64_t round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++round;
    std::error_code ec;
    for (std::size_t i = 0; i < touched && i < folder.files.size(); ++i)
      fs::last_write_time(folder.files[i], start + std::chrono::seconds(round), ec);
    state.ResumeTiming();
    relist(state, shell, round);
  }
  state.counters["rows"] = static_cast<double>(shell.rows.size());
}

// A re-list read at once, as the user's own actions read it.
void HomeRelistAfterTouching(benchmark::State& state) {
  relist_rounds(state, false, [](benchmark::State&, grimsell::shell::Shell& shell, std::int64_t) {
    shell.list();
  });
}
BENCHMARK(HomeRelistAfterTouching)
    ->Arg(1)
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same re-read as the folder poll does it in the program: what the window's thread spends on
// it (the look at the folder, the ask, and taking the rows once whole) while the lister's thread
// reads the touched files; the wait for that thread isn't timed.
void HomePollAfterTouching(benchmark::State& state) {
  relist_rounds(state, true,
                [](benchmark::State& s, grimsell::shell::Shell& shell, std::int64_t round) {
                  grimsell::shell::look_at_jobs(shell, 2.0 * static_cast<double>(round));
                  s.PauseTiming();
                  shell.lister.wait();
                  s.ResumeTiming();
                  shell.take_listing();
                });
}
// The timed part is short and each round waits for a whole read: a fixed count of rounds.
BENCHMARK(HomePollAfterTouching)
    ->Arg(1)
    ->Arg(20)
    ->Arg(200)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
