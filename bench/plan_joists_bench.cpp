// The canvas builds its drawing every frame, and the joist arrows are searched room by room: a
// cold search of every room must still be bearable once, and the warm frames that follow, where
// each room finds its stored answer, must take a small part of a 60 Hz frame (16.7 ms). The plan
// is a grid of 60 or 240 measured rooms, each a fastened hard floor with its joists answered.
#include <benchmark/benchmark.h>

#include <string_view>
#include <thread>

#include "grid_job.hpp"
#include "plan/build.hpp"
#include "plan/draw/joist_arrows.hpp"
#include "solve/solve.hpp"

namespace {

plan::Plan answered_plan(std::int64_t rooms) {
  const job::Job j = bench::grid_rooms(rooms);
  const job::settings::Values values = job::settings::Values::builtin();
  plan::Plan p = plan::plan_values(j, solve::solve_with(j, values).value(), std::nullopt, values);
  p.hard.clear();
  bool x = true;
  for (const plan::Group& g : p.groups) {
    for (const plan::RoomShape& r : g.rooms) {
      plan::HardRoom hard;
      hard.id = r.id;
      hard.fastened = job::joists::Install::nail_down;
      hard.joists = x ? job::joists::Joists::x : job::joists::Joists::y;
      x = !x;
      p.hard.push_back(hard);
    }
  }
  return p;
}

// Half the size per character, the size high: a stand-in for a font with fixed advances.
const auto measure = [](std::string_view text, const plan::draw::TextLook& look) {
  const std::int64_t size = look.size.value_or(1000);
  return plan::draw::TextSize{static_cast<std::int64_t>(text.size()) * size / 200, size / 100};
};

plan::draw::Drawing joists_canvas() {
  plan::draw::Drawing d;
  d.setup = plan::draw::Setup::screen();
  d.scale = plan::Scale{1, 2};
  return d;
}

// Every room searched: each iteration runs on a new thread, whose table starts empty (the thread
// start is counted too, and is small beside the searches).
void AddJoistsCold(benchmark::State& state) {
  const plan::Plan p = answered_plan(state.range(0));
  for (auto _ : state) {
    std::thread t([&] {
      plan::draw::Drawing d = joists_canvas();
      plan::joists::add_joists(d, p, measure);
      benchmark::DoNotOptimize(d.items.data());
    });
    t.join();
  }
}
BENCHMARK(AddJoistsCold)
    ->Arg(60)
    ->Arg(240)
    ->ArgName("rooms")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The frames after the first: the same plan at the same scale finds every answer stored.
void AddJoistsWarm(benchmark::State& state) {
  const plan::Plan p = answered_plan(state.range(0));
  plan::draw::Drawing first = joists_canvas();
  plan::joists::add_joists(first, p, measure);
  for (auto _ : state) {
    plan::draw::Drawing d = joists_canvas();
    plan::joists::add_joists(d, p, measure);
    benchmark::DoNotOptimize(d.items.data());
  }
  state.counters["items"] = static_cast<double>(first.items.size());
}
BENCHMARK(AddJoistsWarm)->Arg(60)->Arg(240)->ArgName("rooms")->Unit(benchmark::kMillisecond);

}  // namespace
