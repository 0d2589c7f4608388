// The home list's rows: one row of each sample job (read, solved, planned, its issues counted),
// the issues and the quote checklist of the whole-house sample alone, and a listing of 200 job
// files through the row cache, cold (every row made) and warm (nothing changed: the folder is read
// and each file's time compared).
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/home_row.hpp"
#include "app/issues.hpp"
#include "app/quote.hpp"
#include "job/job.hpp"
#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

#include "samples.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* stems[] = {"2026-06-22_whole-house", "2026-09-22_stairs-hall",
                                 "2026-10-02_main-floor", "2026-10-20_bsmt", "2026-10-23_mbr"};

using bench_samples::sample_path;
using bench_samples::text_of;

void RowOfEachSample(benchmark::State& state) {
  const fs::path path = sample_path(stems[state.range(0)]);
  state.SetLabel(stems[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(app::jobs::row(path, {}));
}
BENCHMARK(RowOfEachSample)->DenseRange(0, 4);

// The whole-house sample read and solved; none (the benchmark skipped) when it doesn't solve.
std::optional<plan::Editor> whole_house(benchmark::State& state) {
  const job::Job job = bench_samples::sample_job(stems[0]);
  const auto solved = solve::solve_with(job, job.values({}));
  if (!solved) {
    state.SkipWithError("the sample doesn't solve");
    return std::nullopt;
  }
  return plan::Editor::with_shop(job, *solved, {});
}

void IssuesOfTheWholeHouse(benchmark::State& state) {
  const std::optional<plan::Editor> editor = whole_house(state);
  if (!editor) return;
  for (auto _ : state) benchmark::DoNotOptimize(app::progress::issues(*editor, nullptr));
}
BENCHMARK(IssuesOfTheWholeHouse);

void QuoteOfTheWholeHouse(benchmark::State& state) {
  const std::optional<plan::Editor> editor = whole_house(state);
  if (!editor) return;
  const app::quote::Summary summary = app::quote::page_one(*editor, "");
  for (auto _ : state) benchmark::DoNotOptimize(app::quote::quote_for(*editor, summary));
}
BENCHMARK(QuoteOfTheWholeHouse);

// 200 job files, the five samples over and over under case names of their own.
struct Folder {
  fs::path path;
  Folder() {
    std::string tmpl = (fs::temp_directory_path() / "grimsell-rows-XXXXXX").string();
    path = ::mkdtemp(tmpl.data());
    for (int i = 0; i < 200; ++i) {
      std::ofstream(path / fmt::format("2026-01-{:02}_job-{}.json", i % 28 + 1, i),
                    std::ios::binary)
          << text_of(sample_path(stems[i % 5]));
    }
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void ListingCold(benchmark::State& state) {
  const Folder folder;
  for (auto _ : state) {
    app::jobs::JobRowCache cache;
    benchmark::DoNotOptimize(app::jobs::list_jobs_kept(folder.path, {}, cache));
  }
}
BENCHMARK(ListingCold)->Unit(benchmark::kMillisecond)->UseRealTime();

void ListingWarm(benchmark::State& state) {
  const Folder folder;
  app::jobs::JobRowCache cache;
  app::jobs::list_jobs_kept(folder.path, {}, cache);
  for (auto _ : state) benchmark::DoNotOptimize(app::jobs::list_jobs_kept(folder.path, {}, cache));
}
BENCHMARK(ListingWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
