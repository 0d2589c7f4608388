// Preparing the seam plan page: measured grid jobs of 10 and 30 rooms, and the sample jobs. The
// carpet is laid out once before the timing, as printing lays it out before it prepares its
// pages, so a re-layout of an unchanged plan is answered by the layout cache as it is when
// printing. Each run fits the page with the page kit's makers (texts measured in the report
// fonts); the counters say how many layout searches, seam drawings and fitting passes one
// preparation made.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "grid_job.hpp"
#include "layout/rolls.hpp"
#include "layout/samples_testing.hpp"
#include "report/ctx.hpp"
#include "report/look_testing.hpp"
#include "report/seam_prep.hpp"
#include "samples.hpp"

namespace {

using namespace report::draw;

void prepare(benchmark::State& state, const job::Job& job) {
  auto fonts = Fonts::load();
  if (!fonts) {
    state.SkipWithError(fonts.error().c_str());
    return;
  }
  const report::draw::Look look = report::draw::testing::paper_look();
  const Ctx ctx{&look, &*fonts, "2026-12-16", nullptr};
  const auto sample = layout::testing::planned(job);
  if (!sample) {
    state.SkipWithError("the job doesn't solve");
    return;
  }
  const job::settings::Values& values = sample->values;
  const plan::Plan& plan = sample->plan;
  const layout::rolls::Rolls rolls =
      layout::rolls::lay_out_rolls(plan, sample->flights, job.layout, values);

  SeamMakers makers = kit_makers(ctx, plan, rolls.merged, sample->flights, job.layout, values);
  std::int64_t searches = 0, drawings = 0, passes = 0;
  const auto lay_out = makers.lay_out;
  const auto draw = makers.draw;
  const auto frames = makers.frames;
  makers.lay_out = [&](const plan::Plan& p) {
    ++searches;
    return lay_out(p);
  };
  makers.draw = [&](const plan::Plan& p, const layout::Layout& l, std::int64_t num,
                    std::int64_t den,
                    const std::optional<std::pair<std::int64_t, std::int64_t>>& space) {
    ++drawings;
    return draw(p, l, num, den, space);
  };
  makers.frames = [&](const std::vector<std::string>& notes) {
    ++passes;
    return frames(notes);
  };
  std::size_t pieces = 0;
  for (auto _ : state) {
    searches = drawings = passes = 0;
    const SeamPrep prep = seam_fit(job, plan, rolls.merged, makers, nullptr);
    pieces = prep.drawing.blocks.size();
    benchmark::DoNotOptimize(prep.scale);
  }
  state.counters["searches"] = static_cast<double>(searches);
  state.counters["drawings"] = static_cast<double>(drawings);
  state.counters["passes"] = static_cast<double>(passes);
  state.counters["labels"] = static_cast<double>(pieces);
}

// Arg: rooms in the grid (10 or 30).
void BM_SeamPrepGrid(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  prepare(state, bench::grid(rooms == 10 ? 5 : 6, rooms == 10 ? 2 : 5));
}
BENCHMARK(BM_SeamPrepGrid)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

constexpr std::array<std::string_view, 3> stems{"2026-06-22_whole-house", "2026-10-20_bsmt",
                                                "2026-09-22_stairs-hall"};

void BM_SeamPrepSample(benchmark::State& state) {
  prepare(state, bench_samples::sample_job(stems.at(static_cast<std::size_t>(state.range(0)))));
}
BENCHMARK(BM_SeamPrepSample)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
