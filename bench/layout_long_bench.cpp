// The whole job's carpet layout where it used to grow without bound: the whole-house sample with
// its living room stretched to 100, 300 and 1,000 feet (laid across, one drop per roll width of
// it), and the same sample with a drawn flight of 13, 50, 76 or 99 steps, its rooms free or four
// of them holding their ways; and the split tries of the 99-step flight alone, on the layout the
// search settles on, with the memos emptied first. Every run forgets the cache of recent layouts.
// Run from build/ (the sample job is found relative to it).
//
// Figures: CPU seconds of all threads per layout, Checked build (-O2, asserts on), on a shared
// 8-core machine at a load of 20 to 30 (so within some 30%); before is the tree these changes
// start from, built and run the same way.
//
//   the room 100 / 300 / 1,000 ft long:      before 0.35 / 0.68 / 2.6, after 0.14 / 0.17 / 0.4
//   flight of 13 / 50 / 76 / 99, rooms free: before 0.24 / 2.3 / 4.8 / 7.3, after 0.18 / 0.4 /
//                                            0.35 / 0.4
//   the same, four rooms held:               before 2.2 / 18 / 41 / 66, after 1.5 / 2 / 1.9 / 2,
//                                            and with the drafted splits remembered 1.2 / 1.5 /
//                                            1.5 / 1.5 (median of three)
//   split tries of the 99-step flight alone: before 0.33, after 0.017
//
// Then with one memo of drafted splits shared by the whole search's threads (each layout weighed
// once, however many runs reach it), median of three at a load of 11 to 13, before / after:
//
//   the room 100 / 300 / 1,000 ft long:      0.11 / 0.15 / 0.29, after 0.09 / 0.13 / 0.28
//   flight of 13 / 50 / 76 / 99, rooms free: 0.14 / 0.31 / 0.29 / 0.27, after 0.13 / 0.26 /
//                                            0.21 / 0.21
//   the same, four rooms held:               0.79 / 1.2 / 1.2 / 1.3, after 0.54 / 0.73 / 0.75 /
//                                            0.83
//
// With four rooms held the search lays the job out once more for each freed, and a 13-step
// flight already takes 0.54 s of the 0.83; the long flight adds about a third of it. The search
// weighs the 99-step flight's lists on some 55 different layouts, once each; that weighing
// (nesting the flight's pieces beside the rest, `nest::inner::spot_of` most of it) is still
// about three quarters of the time.
//
// What was slow: a long room laid across gives one full-width drop per roll width, and every
// packing placed each cut by scanning every drop (square in the drops) and built every try's
// drops in full; a flight of n steps offers about n²/2 split lists, some 2,400 cutting different
// lengths at 99 steps, each of which packed the whole layout with new spot searches, and the
// layout search weighs them for every layout it finishes (hundreds with held rooms), most of
// those a layout it had finished before.
#include <benchmark/benchmark.h>

#include <string>

#include "layout/flights.hpp"
#include "layout/memo.hpp"
#include "layout/rolls.hpp"
#include "layout/samples_testing.hpp"
#include "layout/seams.hpp"
#include "samples.hpp"

namespace {

job::Job stretched(int feet) {
  job::Job job = bench_samples::sample_job("2026-06-22_whole-house");
  job.overrides = std::vector<job::Override>{{"Main", "mx3", std::to_string(feet) + "'0"}};
  return job;
}

job::Job with_flight(std::uint32_t steps, bool held) {
  job::Job job = bench_samples::sample_job("2026-06-22_whole-house");
  job::DrawnRoom stairs;
  stairs.id = "Back";
  stairs.name = "Back stairs";
  const std::string run = std::to_string(steps * 10 / 12) + "'" + std::to_string(steps * 10 % 12);
  stairs.corners = {{"100'0", "0'0"}, {"103'0", "0'0"}, {"103'0", run}, {"100'0", run}};
  stairs.flight = job::DrawnFlight{};
  stairs.flight->steps = steps;
  stairs.flight->tread = "0'10";
  stairs.flight->riser = "0'7";
  stairs.flight->top_riser = "0'7";
  job.drawn = std::vector<job::DrawnRoom>{stairs};
  if (held) {
    job::Layout layout;
    const std::pair<const char*, job::Axis> ways[] = {
        {"LR", job::Axis::y}, {"DR", job::Axis::x}, {"FR", job::Axis::y}, {"BR1", job::Axis::x}};
    for (const auto& [room, way] : ways) {
      layout.rooms.emplace_back(job::RoomLayout::make(room)).lay = way;
    }
    job.layout = layout;
  }
  return job;
}

void lay_out(benchmark::State& state, const job::Job& job) {
  const auto planned = layout::testing::planned(job);
  if (!planned) {
    state.SkipWithError("the job does not solve");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(layout::testing::laid(*planned).merged.roll_length);
  }
}

// Arg: the living room's length in feet.
void BM_ThousandFootRoom(benchmark::State& state) {
  lay_out(state, stretched(static_cast<int>(state.range(0))));
}

// Args: the flight's steps; whether four rooms hold their ways.
void BM_LongFlight(benchmark::State& state) {
  lay_out(state, with_flight(static_cast<std::uint32_t>(state.range(0)), state.range(1) != 0));
}

// The split tries alone: the 99-step flight made whole again on the layout laid out, then split.
void BM_SplitTries(benchmark::State& state) {
  const auto planned = layout::testing::planned(with_flight(99, false));
  if (!planned) {
    state.SkipWithError("the job does not solve");
    return;
  }
  const layout::Layout laid = layout::testing::laid(*planned).rolls.front().layout;
  std::vector<layout::RoomLay> whole = laid.rooms;
  for (layout::RoomLay& room : whole) {
    if (!room.flight || room.flight->steps != 99) continue;
    room.flight->splits.clear();
    layout::build_flight_pieces(room, std::nullopt, room.pieces.front().width, laid.settings);
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<layout::RoomLay> rooms = whole;
    layout::forget_call();
    state.ResumeTiming();
    layout::draft_splits(rooms, laid.settings, true, true);
    benchmark::DoNotOptimize(rooms.data());
  }
  layout::forget_call();
}

}  // namespace

BENCHMARK(BM_ThousandFootRoom)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_LongFlight)
    ->ArgsProduct({{13, 50, 76, 99}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_SplitTries)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
