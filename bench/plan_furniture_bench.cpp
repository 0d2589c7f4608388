// Furniture on the plan: putting pieces into a 30-room plan's room shapes, which every plan build
// does (a job without furniture must pay nothing), and the two label placements of a drawing with
// 100 pieces, which the canvas runs on every frame it paints (the frame budget is 16.7 ms). The
// labels use a measurer with a fixed advance per character, like a monospaced font.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "grid_job.hpp"
#include "plan/build.hpp"
#include "plan/draw/furniture_labels.hpp"
#include "plan/furniture.hpp"
#include "plan/plan.hpp"
#include "solve/solve.hpp"

namespace {

using job::furniture::Furniture;
using job::furniture::Size;
using plan::View;

Furniture sofa(std::int64_t x, std::int64_t y) {
  return Furniture{"Sofa",
                   Size::of(units::Length{1344}),
                   Size::of(units::Length{576}),
                   {units::Length{x}, units::Length{y}},
                   job::furniture::Turned::no};
}

struct Built {
  job::Job job;
  std::vector<plan::Group> groups;
  View origin;
};

// The 6 by 5 grid, with a sofa in each room when `furnished`.
Built grid_plan(bool furnished) {
  Built b{bench::grid(6, 5), {}, {}};
  if (furnished) {
    b.job.furniture.emplace();
    for (const job::Room& room : b.job.sections[0].rooms)
      b.job.furniture->push_back(sofa(192, 192).placed(room.id.value_or(room.name)));
  }
  const auto values = b.job.values({});
  const auto solved = solve::solve_with(b.job, values);
  if (!solved) return b;
  plan::Plan p = plan::plan_values(b.job, *solved, std::nullopt, values);
  b.groups = std::move(p.groups);
  b.origin = p.origin;
  return b;
}

void PutIn(benchmark::State& state) {
  Built b = grid_plan(state.range(0) != 0);
  for (auto _ : state) {
    plan::furniture::put_in(b.job, b.groups, b.origin);
    benchmark::DoNotOptimize(b.groups);
  }
}
BENCHMARK(PutIn)->Arg(0)->Arg(1)->ArgName("furnished");

struct Mono {
  plan::draw::TextSize operator()(std::string_view text, const plan::draw::TextLook& look) const {
    const std::int64_t size = look.size.value_or(1000);
    return {(static_cast<std::int64_t>(text.size()) * size * 6 + 999) / 1000, (size + 99) / 100};
  }
};
const Mono kMono;

// 100 pieces in a 10 by 10 grid of rooms 12'0 square, three in four of them a sofa, the rest a
// narrow shelf that needs two lines, with a room name in each room as the texts to avoid.
plan::Plan hundred_pieces(std::vector<plan::draw::Item>& names) {
  plan::Plan p;
  p.groups.emplace_back();
  for (std::int64_t i = 0; i < 100; ++i) {
    const std::int64_t x = (i % 10) * 2400;
    const std::int64_t y = (i / 10) * 2400;
    plan::RoomShape room;
    room.id = "R" + std::to_string(i);
    const bool shelf = i % 4 == 3;
    const std::int64_t w = shelf ? 384 : 1344;
    const std::int64_t d = shelf ? 1344 : 576;
    Furniture f = sofa(0, 0);
    if (shelf) f = {"Shelf", Size::of(units::Length{w}), Size::of(units::Length{d}), {}, {}};
    room.furniture.push_back(
        {{room.id, 0, true}, f, {x + 600, y + 900}, {x + 600 + w, y + 900 + d}, false});
    plan::draw::Label name;
    name.text = room.id;
    name.centre = {x + 1200, y + 1100};
    name.half = {200, 60};
    names.emplace_back(plan::draw::Item::Text{name});
    p.groups[0].rooms.push_back(std::move(room));
  }
  return p;
}

// About 0.35 screen points per sixteenth: a few rooms across the canvas.
plan::furniture::LabelContext canvas() {
  return {plan::draw::Measure(kMono), plan::Scale{35, 100}, plan::draw::TextRule{75, 900, 1600}};
}

void LabelsAvoiding(benchmark::State& state) {
  std::vector<plan::draw::Item> names;
  const plan::Plan p = hundred_pieces(names);
  for (auto _ : state) {
    std::vector<plan::draw::Item> items = names;
    plan::furniture::furniture_labels_avoiding(p.groups, canvas(), items, {});
    benchmark::DoNotOptimize(items);
  }
}
BENCHMARK(LabelsAvoiding)->Unit(benchmark::kMicrosecond);

void LabelsClearOf(benchmark::State& state) {
  std::vector<plan::draw::Item> items;
  const plan::Plan p = hundred_pieces(items);
  plan::furniture::furniture_labels_avoiding(p.groups, canvas(), items, {});
  for (auto _ : state) {
    auto labels = plan::furniture::furniture_labels_clear_of(p, canvas(), items, {}, {});
    benchmark::DoNotOptimize(labels);
  }
}
BENCHMARK(LabelsClearOf)->Unit(benchmark::kMicrosecond);

}  // namespace
