// The job summary is built afresh whenever the quote, the checklist or the printed set asks: a
// whole house of 40 measured rooms (each with a closet, an opening and a door into the next) on
// three carpets, so three rolls and the merged layout. The layout search runs once, outside the
// timing; only the summary over the finished rolls is timed, and then the summary with the work
// order prepared from it (the fonts loaded once, as a printed document loads them once).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "grid_job.hpp"
#include "layout/rolls.hpp"
#include "plan/build.hpp"
#include "report/ctx.hpp"
#include "report/look_testing.hpp"
#include "report/summary.hpp"
#include "report/wo.hpp"
#include "solve/solve.hpp"

namespace {

struct House {
  job::Job job;
  plan::Plan plan;
  layout::rolls::Rolls rolls;
};

// Rooms of each row take carpet A, B or C in turn.
House three_carpets() {
  House h{bench::grid(8, 5), {}, {}};
  const job::settings::Values values = job::settings::Values::builtin();
  h.job.layout.emplace();
  for (const char* name : {"A", "B", "C"}) {
    job::Product p;
    p.name = name;
    h.job.layout->products.push_back(p);
  }
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 8; ++c) {
      job::RoomLayout entry =
          job::RoomLayout::make("R" + std::to_string(r) + "-" + std::to_string(c));
      entry.product = std::string(1, static_cast<char>('A' + r % 3));
      h.job.layout->rooms.push_back(entry);
    }
  }
  const solve::Solved solved = solve::solve_with(h.job, values).value();
  h.plan = plan::plan_values(h.job, solved, std::nullopt, values);
  h.rolls = layout::rolls::lay_out_rolls(h.plan, solved.flights, h.job.layout, values);
  return h;
}

void SummaryOfThreeRolls(benchmark::State& state) {
  const House h = three_carpets();
  if (h.rolls.rolls.size() != 3) {
    state.SkipWithError("the house didn't lay out on three rolls");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(report::summary::summary_of(h.job, h.plan, h.rolls, "2026-10-02"));
  }
}
BENCHMARK(SummaryOfThreeRolls)->Unit(benchmark::kMillisecond);

void SummaryAndWorkOrderOfThreeRolls(benchmark::State& state) {
  const House h = three_carpets();
  if (h.rolls.rolls.size() != 3) {
    state.SkipWithError("the house didn't lay out on three rolls");
    return;
  }
  auto fonts = report::draw::Fonts::load();
  if (!fonts) {
    state.SkipWithError(fonts.error().c_str());
    return;
  }
  const report::draw::Look look = report::draw::testing::paper_look();
  const report::draw::Ctx ctx{&look, &*fonts, "2026-10-02", nullptr};
  std::size_t pages = 0;
  for (auto _ : state) {
    const report::summary::Summary s =
        report::summary::summary_of(h.job, h.plan, h.rolls, "2026-10-02");
    const report::draw::WoPrep prep = report::draw::wo_prep(ctx, s);
    pages = prep.pages.size();
    benchmark::DoNotOptimize(prep);
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(SummaryAndWorkOrderOfThreeRolls)->Unit(benchmark::kMillisecond);

}  // namespace
