// The merge trial runs once per Merge click and once per ask of the door-between card: it copies
// the editor, diagnoses the walls between the picked rooms, merges on the copy (a rebuild) and
// compares the whole plan and job before and after. Measured against a 60 Hz frame (16.7 ms).
// The jobs are 40 (8 by 5) and 60 (10 by 6) drawn rooms, 12'0 by 10'0, 4" walls between them,
// each with a 2'8 door through its right wall into the next room; the trial merges the first 2
// or 5 rooms of the bottom row, whose doors become openings.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "plan/edit/editor.hpp"
#include "solve/solve.hpp"

namespace {

std::string tried_feet(int sixteenths) {
  return fmt::format("{}'{}", sixteenths / 192, sixteenths % 192 / 16);
}

plan::Editor drawn_grid(int columns, int rows) {
  job::Job j;
  j.drawn.emplace();
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int x0 = column * (2304 + 64), x1 = x0 + 2304;
      const int y0 = row * (1920 + 64), y1 = y0 + 1920;
      job::DrawnRoom r;
      r.id = fmt::format("D{}", row * columns + column + 1);
      r.name = fmt::format("Room {}", row * columns + column + 1);
      r.corners = {{tried_feet(x0), tried_feet(y0)},
                   {tried_feet(x1), tried_feet(y0)},
                   {tried_feet(x1), tried_feet(y1)},
                   {tried_feet(x0), tried_feet(y1)}};
      if (column + 1 < columns) r.doors = std::vector<job::DrawnDoor>{{1, "3'0", "2'8"}};
      j.drawn->push_back(std::move(r));
    }
  }
  job::settings::Settings shop;
  shop.set(job::settings::Key::wall, job::settings::Value::length(units::Length{64}));
  auto solved = solve::solve_with(j, j.values(shop)).value();
  return plan::Editor::with_shop(std::move(j), std::move(solved), std::move(shop));
}

void MergeTried(benchmark::State& state) {
  const bool forty = state.range(0) == 40;
  const plan::Editor e = drawn_grid(forty ? 8 : 10, forty ? 5 : 6);
  std::vector<std::string> ids;
  for (int i = 1; i <= state.range(1); ++i) ids.push_back(fmt::format("D{}", i));
  const auto first = e.merge_tried(ids);
  if (!first) {
    const std::string why = first.error().sentence.value_or("refused without a sentence");
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(e.merge_tried(ids));
}
BENCHMARK(MergeTried)
    ->ArgNames({"rooms", "merged"})
    ->Args({40, 2})
    ->Args({40, 5})
    ->Args({60, 2})
    ->Args({60, 5})
    ->Unit(benchmark::kMillisecond);

}  // namespace
