// Printing a job from the job window's one entry: the carpet laid out again, the full printed set
// prepared and drawn through the cairo writer, finished to PDF bytes. Jobs of 10 and 30 measured
// rooms (each with a closet, an opening and a door into the next) on one carpet. The target is a
// full set in under a second.
//
// "warm" is the usual case: the background layout has already asked the same question, so the
// layout search is answered by the cache of recent layouts; "cold" forgets the cache first, so
// every print runs the whole search. The counters give the pages and the PDF's size, and, from
// one preparation of the seam plan made as the print makes it, how many times a print lays the
// carpet out (once for the set, then once per distinct re-laid seam plan) and how many seam
// drawings the seam plan's fitting draws.
#include <benchmark/benchmark.h>

#include <mutex>
#include <optional>
#include <string>

#include "grid_job.hpp"
#include "layout/known.hpp"
#include "plan/build.hpp"
#include "report/ctx.hpp"
#include "report/look.hpp"
#include "report/pattern.hpp"
#include "report/print.hpp"
#include "report/seam_prep.hpp"
#include "solve/solve.hpp"

namespace {

struct Ready {
  job::Job job;
  job::settings::Values values;
  solve::Solved solved;
  plan::Plan plan;
};

Ready ready(int columns, int rows) {
  Ready r{bench::grid(columns, rows), job::settings::Values::builtin(), {}, {}};
  r.solved = solve::solve_with(r.job, r.values).value();
  r.plan = plan::plan_values(r.job, r.solved, std::nullopt, r.values);
  return r;
}

void forget_known() {
  const std::lock_guard<std::mutex> lock(layout::known::KNOWN.lock);
  layout::known::KNOWN.pairs.clear();
}

// The carpet layouts and seam drawings one print of the job makes.
struct Counts {
  std::int64_t lay_outs = 1;  // the print's own
  std::int64_t drawings = 0;
};

Counts counted(const Ready& r) {
  Counts n;
  auto look = report::draw::Look::load(r.job, r.plan);
  auto fonts = report::draw::Fonts::load();
  if (!look || !fonts) return n;
  const report::draw::Ctx ctx{&*look, &*fonts, "2026-12-16", nullptr};
  const layout::rolls::Rolls rolls =
      layout::rolls::lay_out_rolls(r.plan, r.solved.flights, r.job.layout, r.values);
  report::draw::SeamMakers makers =
      report::draw::kit_makers(ctx, r.plan, rolls.merged, r.solved.flights, r.job.layout, r.values);
  const auto lay_out = makers.lay_out;
  const auto draw = makers.draw;
  makers.lay_out = [&](const plan::Plan& p) {
    ++n.lay_outs;
    return lay_out(p);
  };
  makers.draw = [&](const plan::Plan& p, const layout::Layout& l, std::int64_t num,
                    std::int64_t den) {
    ++n.drawings;
    return draw(p, l, num, den);
  };
  const auto grid = report::pattern::PatternGrid::of(r.plan, rolls.rolls, r.job.layout);
  benchmark::DoNotOptimize(report::draw::seam_fit(r.job, r.plan, rolls.merged, makers, &grid));
  return n;
}

void BM_PrintSetShop(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const bool cold = state.range(1) != 0;
  const Ready r = rooms == 10 ? ready(5, 2) : ready(6, 5);
  std::size_t pages = 0, bytes = 0;
  for (auto _ : state) {
    if (cold) forget_known();
    auto set =
        report::print_set_shop(r.job, r.plan, r.solved.flights, plan::draw::Mode::Running,
                               "2026-12-16", report::Pages::All, r.values, nullptr, std::nullopt);
    if (!set) {
      state.SkipWithError(set.error().c_str());
      return;
    }
    pages = set->pages.size();
    bytes = set->pdf.size();
    benchmark::DoNotOptimize(set);
  }
  const Counts n = counted(r);
  state.counters["lay_outs"] = static_cast<double>(n.lay_outs);
  state.counters["seam_drawings"] = static_cast<double>(n.drawings);
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["pdf_kb"] = static_cast<double>(bytes) / 1024.0;
  state.SetLabel(cold ? "cold" : "warm");
}
BENCHMARK(BM_PrintSetShop)
    ->ArgsProduct({{10, 30}, {0, 1}})
    ->ArgNames({"rooms", "cold"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
