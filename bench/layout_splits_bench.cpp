// Splitting a 20-step flight inside a 40-room layout: `draft_splits` with the roll memo emptied
// before every call (each distinct split list packs the whole layout) and with it kept (every
// packing a hit), nesting off and on. The 40 rooms are rectangles and L shapes of 8 to 30 feet
// laid their own way on a 12-foot roll; the flight is 3 feet wide with a top riser.
//
// Figures (shared 8-core machine, -O2): cold 22 ms with nesting off, 86 ms on; warm 1.0 ms and
// 1.2 ms. The flight tries 190 lists; 110 packings in all (the whole flight, then the 109 lists
// whose cut lengths were new), which the `packed` counter shows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "layout/flights.hpp"
#include "layout/lay.hpp"
#include "layout/memo.hpp"
#include "layout/pack.hpp"
#include "layout/seams.hpp"

#include "layout_fixtures.hpp"

namespace {

using layout::Length;

// 40 rooms laid their own way, then a 20-step flight laid whole.
std::vector<layout::RoomLay> job_rooms() {
  bench::Picker pick(16104);
  const layout::Settings s = bench::roll_12ft();
  std::vector<layout::RoomLay> rooms;
  for (std::size_t r = 0; r < 40; ++r) {
    const std::int64_t w = pick(96, 360) * 16, h = pick(96, 360) * 16;
    plan::RoomShape room;
    room.id = "r" + std::to_string(r);
    room.name = room.id;
    if (r % 3 == 0) {
      room.outline = {{0, 0}, {w, 0}, {w, h / 2}, {w / 2, h / 2}, {w / 2, h}, {0, h}};
    } else {
      room.outline = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    }
    rooms.push_back(
        layout::lay_room(room, {0, r}, r + 1, s, std::nullopt, {}, std::nullopt, false));
  }
  layout::RoomLay flight;
  flight.room = "stairs";
  flight.number = rooms.size() + 1;
  flight.why = layout::Why::Stairs;
  layout::FlightLay lay;
  lay.steps = 20;
  lay.most = 3;
  lay.step = Length{336};
  lay.riser = Length{112};
  for (std::int64_t k = 0; k <= 20; ++k) {
    const std::int64_t y = k == 0 ? 0 : 112 + k * 336;
    lay.lines.push_back({{0, y}, {576, y}});
  }
  flight.flight = lay;
  const std::int64_t bottom = 112 + 20 * 336;
  layout::build_flight_pieces(
      flight,
      layout::FlightOutline{geom::Shape::simple({{0, 0}, {576, 0}, {576, bottom}, {0, bottom}}),
                            {288, bottom / 2}},
      Length{576}, s);
  rooms.push_back(std::move(flight));
  return rooms;
}

void run(benchmark::State& state, bool nest, bool warm) {
  const std::vector<layout::RoomLay> rooms = job_rooms();
  const layout::Settings s = bench::roll_12ft();
  layout::forget_call();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<layout::RoomLay> copy = rooms;
    if (!warm) layout::forget_call();
    state.ResumeTiming();
    layout::draft_splits(copy, s, nest, true);
    benchmark::DoNotOptimize(copy.back().flight->splits.data());
  }
  // Whole-layout packings of one call: the roll memo holds one entry for each.
  if (!warm) state.counters["packed"] = static_cast<double>(layout::ROLLS.size());
  layout::forget_call();
}

void BM_DraftSplitsCold(benchmark::State& state) { run(state, state.range(0) != 0, false); }
void BM_DraftSplitsWarm(benchmark::State& state) { run(state, state.range(0) != 0, true); }

}  // namespace

BENCHMARK(BM_DraftSplitsCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DraftSplitsWarm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
