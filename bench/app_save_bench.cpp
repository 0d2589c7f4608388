// Saving a large job file through the safe-write protocol: temporary, flush, check, spare,
// rename and folder flush, as the job screen's Save does it.
#include "app/job_files.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Every room ends in a comma, so the empty object after the loop is what keeps the array valid
// JSON; `rooms` of 100 gives 101 entries.
std::string big_job(std::size_t rooms) {
  std::string text = "{\n  \"format\": 6,\n  \"rooms\": [\n";
  for (std::size_t i = 0; i < rooms; ++i) {
    text += "    {\"name\": \"Room " + std::to_string(i) +
            "\", \"corners\": [[0, 0], [3840, 0], [3840, 2880], [0, 2880]], \"notes\": \"" +
            std::string(120, 'x') + "\"},\n";
  }
  text += "    {}\n  ]\n}\n";
  return text;
}

void BM_SaveLargeJob(benchmark::State& state) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "grimsell-bench-XXXXXX").string();
  // mkdtemp writes the folder's name over the X's in place, so `tmpl` must be writable and is read
  // only afterwards.
  if (!::mkdtemp(tmpl.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path folder = tmpl;
  const std::filesystem::path job = folder / "2026-10-02_smith.json";
  // One room apart, so each timed save has a different text from the one before.
  std::string texts[2] = {big_job(static_cast<std::size_t>(state.range(0))),
                          big_job(static_cast<std::size_t>(state.range(0)) + 1)};
  (void)app::jobs::save_text(job, texts[0], app::jobs::Unchecked{}, {});
  std::string held = texts[0];
  // The untimed save above wrote texts[0], so the timed ones start at 1 and go 1, 0, 1.
  int i = 1;
  for (auto _ : state) {
    auto r = app::jobs::save_text(job, texts[i], app::jobs::AsRead{held}, {});
    if (!r) {
      state.SkipWithError("save refused");
      break;
    }
    // The next save passes this text in AsRead, so it has to follow each save.
    held = r->text;
    i ^= 1;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(texts[0].size()));
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SaveLargeJob)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
