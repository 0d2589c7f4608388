// The cut plan's own searches: preparing a 300-foot roll of 25 drops with nested fill cuts (the
// slack search and the sizes note fit it up to 68 times), and a piece label looking for a spot
// beside its cut in a window crowded with pieces and labels, where most of the 6,561 candidates
// are refused.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "report/ctx.hpp"
#include "report/cut.hpp"
#include "report/cut_labels.hpp"
#include "report/cut_plan.hpp"

namespace {

using namespace report::draw;
using units::Length;

Look paper_look() {
  using F = report::fonts::Face;
  Look look;
  look.paper_small = {F::regular, 13, 0};
  look.paper_label = {F::regular, 14, 0};
  look.mark = {F::semibold, 13, 0};
  look.room_name = {F::bold, 16, 0};
  look.room_sf = {F::regular, 13, 0};
  return look;
}

report::cut::Slot slot(std::string piece, std::int64_t x, std::int64_t y, std::int64_t w,
                       std::int64_t l, bool nested) {
  report::cut::Slot s;
  s.piece = std::move(piece);
  s.room = "Bedroom \u00B7 closet";
  s.across = Length{x};
  s.along = Length{y};
  s.width = Length{w};
  s.length = Length{l};
  s.cut = s.length;
  s.nested = nested;
  return s;
}

// 25 drops of 12 feet on a 12-foot roll, each a big piece with three small fill cuts nested in
// it.
report::cut::CutList long_roll() {
  report::cut::CutList list;
  list.sy = "400.00 SY";
  list.width = Length{2304};
  list.usable = Length{2288};
  for (std::int64_t i = 0; i < 25; ++i) {
    report::cut::CutGroup g;
    g.number = static_cast<std::size_t>(i + 1);
    g.start = Length{i * 2304};
    g.length = Length{2304};
    g.longest = g.length;
    g.slots.push_back(slot(fmt::format("{}.1", i + 1), 0, i * 2304, 2288, 2304, false));
    for (std::int64_t k = 0; k < 3; ++k) {
      g.slots.push_back(slot(fmt::format("{}.{}", i + 1, k + 2), 200 + k * 600, i * 2304 + 300,
                             64 + 200 * k, 64, true));
    }
    list.groups.push_back(std::move(g));
  }
  list.length = Length{25 * 2304};
  return list;
}

void BM_CutPrepOfA300FootRoll(benchmark::State& state) {
  auto fonts = Fonts::load();
  if (!fonts) {
    state.SkipWithError(fonts.error().c_str());
    return;
  }
  const Look look = paper_look();
  const Ctx ctx{&look, &*fonts, "2026-12-16", nullptr};
  const report::cut::CutList list = long_roll();
  std::size_t pages = 0;
  for (auto _ : state) {
    const CutPrep prep = ctx.cut_prep(list, std::string("Berber"));
    pages = prep.pages.size();
    benchmark::DoNotOptimize(prep);
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_CutPrepOfA300FootRoll)->Unit(benchmark::kMillisecond);

// A 300 by 600 px window tiled with 30 by 30 pieces, 2 px apart: every spot box is sampled
// against every piece and almost all are refused.
void BM_SpotBesideInACrowdedWindow(benchmark::State& state) {
  std::vector<Polygon> taken;
  for (float y = 0; y < 600; y += 32) {
    for (float x = 0; x < 300; x += 32) {
      taken.push_back({{x, y}, {x + 30, y}, {x + 30, y + 30}, {x, y + 30}});
    }
  }
  const Bx anchor{140, 290, 6, 6};
  const Bx room{140, 290, 6, 6};
  const SpotFrame frame{{0, 0, 300, 600}, false, 0, 0};
  for (auto _ : state) {
    benchmark::DoNotOptimize(spot_beside(anchor, room, frame, 20, 13, taken, {}));
  }
}
BENCHMARK(BM_SpotBesideInACrowdedWindow)->Unit(benchmark::kMillisecond);

}  // namespace
