// Reading, writing, copying, comparing, checking and bounding a large job: 30 measured sections of
// 40 rooms each (list and through references), 300 drawn rooms and 1,000 overrides.
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <string>

#include "job/checks.hpp"
#include "job/job.hpp"
#include "job/reach.hpp"

namespace {

// Each loop writes one JSON list in which the leading {} takes a comma for every item but the
// first, and doubled braces come out as single ones. The loop bounds are tied together: rooms name
// marks by their own number and overrides name sections and marks by remainder, so changing one
// count means changing the others.
std::string large_job_text() {
  std::string sections;
  for (int s = 0; s < 30; ++s) {
    std::string marks;
    // Mark 13 gives x13 at 14'1 and y13 at 15'6. The ids repeat from section to section, so a mark
    // is only identified together with its section.
    for (int m = 0; m < 40; ++m) {
      marks += fmt::format(R"({}{{"id": "x{}", "value": "{}'{}", "origin": "o", "axis": "x"}},)"
                           R"({{"id": "y{}", "value": "{}'{}", "origin": "o", "axis": "y"}})",
                           m ? "," : "", m, m + 1, m % 12, m, m + 2, (m + 5) % 12);
    }
    std::string rooms;
    // Room r hangs on marks x{r} and y{r}, so there can be no more rooms than marks here. Its
    // eight corners mix the ways of giving a position: a plain mark, a list of marks and a through
    // reference with a wall thickness.
    for (int r = 0; r < 40; ++r) {
      rooms += fmt::format(
          R"({}{{"id": "S{}R{}", "name": "Room {}", "corners": [)"
          R"({{"x": "o", "y": "o"}}, {{"x": ["x{}", "x{}"], "y": "o"}},)"
          R"({{"x": {{"through": "x{}", "toward": "right", "wall": "0'4 1/2"}}, "y": "y{}"}},)"
          R"({{"x": "o", "y": "y{}"}}, {{"x": "x{}", "y": "o"}}, {{"x": "x{}", "y": "y{}"}},)"
          R"({{"x": "o", "y": "y{}"}}, {{"x": "o", "y": "o"}}],)"
          R"("openings": [{{"wall": [0, 1], "width": "3'0", "at": "x{}"}}]}})",
          r ? "," : "", s, r, r, r, r, r, r, r, r, r, r, r, r);
    }
    sections += fmt::format(
        R"({}{{"id": "S{}", "origins": [{{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}}],)"
        R"("marks": [{}], "rooms": [{}]}})",
        s ? "," : "", s, marks, rooms);
  }
  std::string drawn;
  for (int d = 0; d < 300; ++d) {
    drawn += fmt::format(
        R"({}{{"id": "D{}", "name": "Drawn {}", "measured_by": "", "corners": [["0'0", "0'0"],)"
        R"(["12'0", "0'0"], ["12'0", "-10'6"], ["0'0", "-10'6"]],)"
        R"("doors": [{{"wall": 0, "from_corner": "1'0", "width": "2'8"}}]}})",
        d ? "," : "", d, d);
  }
  std::string overrides;
  // The pair of section and mark comes round again every 120 overrides: numbers 0 and 120 both
  // name x0 in S0, with the values 1'0 and 21'0.
  for (int o = 0; o < 1000; ++o) {
    overrides += fmt::format(R"({}{{"section": "S{}", "mark": "x{}", "value": "{}'0"}})",
                             o ? "," : "", o % 30, o % 40, o % 50 + 1);
  }
  return fmt::format(
      R"({{"format": 6, "case": "2026-10-02_big-house", "turn": 0, "sections": [{}],)"
      R"("drawn": [{}], "overrides": [{}]}})",
      sections, drawn, overrides);
}

const std::string& text() {
  static const std::string t = large_job_text();
  return t;
}

const job::Job& job_of_text() {
  // The result is dereferenced straight away, so the text above has to stay one that from_json
  // accepts.
  static const job::Job j = *job::Job::from_json(text());
  return j;
}

void BM_JobRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(job::Job::from_json(text()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
}
BENCHMARK(BM_JobRead)->Unit(benchmark::kMillisecond);

void BM_JobWrite(benchmark::State& state) {
  // Taken before the loop, so that building and parsing the text on first use stays out of the
  // timed passes.
  const job::Job& job = job_of_text();
  for (auto _ : state) benchmark::DoNotOptimize(job.to_json());
}
BENCHMARK(BM_JobWrite)->Unit(benchmark::kMillisecond);

void BM_JobCopy(benchmark::State& state) {
  const job::Job& job = job_of_text();
  for (auto _ : state) benchmark::DoNotOptimize(job.clone());
}
BENCHMARK(BM_JobCopy)->Unit(benchmark::kMillisecond);

void BM_JobCompare(benchmark::State& state) {
  const job::Job& job = job_of_text();
  const job::Job copy = job.clone();
  // The two jobs are equal, so no early difference can cut the comparison short.
  for (auto _ : state) benchmark::DoNotOptimize(job == copy);
}
BENCHMARK(BM_JobCompare)->Unit(benchmark::kMillisecond);

void BM_JobValidate(benchmark::State& state) {
  const job::Job& job = job_of_text();
  for (auto _ : state) benchmark::DoNotOptimize(job::validate(job));
}
BENCHMARK(BM_JobValidate)->Unit(benchmark::kMillisecond);

// The bound on every length and position, looked for through the whole job: the last stage of
// reading it, and run again on the working copy at every editor step.
void BM_JobReach(benchmark::State& state) {
  const job::Job& job = job_of_text();
  for (auto _ : state) benchmark::DoNotOptimize(job::out_of_reach(job));
}
BENCHMARK(BM_JobReach)->Unit(benchmark::kMillisecond);

}  // namespace
