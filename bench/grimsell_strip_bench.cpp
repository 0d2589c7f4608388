// One Seams-view frame of the job window with the roll strip open on three rolls of 60 cuts and
// 150 pieces each, over the whole-house sample laid out as it is; and how many repaints the idle
// frames after it ask for once that layout is shown (none is right). A frame has 16.7 ms at 60
// frames a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/look.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "report/strip.hpp"
#include "samples.hpp"
#include "window_bench.hpp"

namespace {

// A roll 12'0 wide of `cuts` cuts end to end, with `pieces` pieces spread over them (every
// third of a cut's from its leftover), the rooms taken in turn from `layout`.
grimsell::strip::RollShown strip_bench_roll(const layout::Layout& layout, std::size_t first_room,
                                            std::size_t cuts, std::size_t pieces) {
  grimsell::strip::RollShown roll;
  roll.layout = layout;
  roll.first_room = first_room;
  roll.strip.width = units::Length{2304};
  std::int64_t at = 0;
  const std::size_t rooms = std::max<std::size_t>(layout.rooms.size(), 1);
  for (std::size_t c = 0; c < cuts; ++c) {
    report::strip::StripCut cut;
    cut.number = c + 1;
    cut.figure = "10'0";
    cut.start = units::Length{at};
    cut.length = units::Length{static_cast<std::int64_t>(1152 + 192 * (c % 7))};
    at += cut.length.v;
    roll.strip.cuts.push_back(std::move(cut));
  }
  roll.strip.length = units::Length{at};
  for (std::size_t p = 0; p < pieces; ++p) {
    const std::size_t c = p * cuts / pieces;
    const report::strip::StripCut& cut = roll.strip.cuts[c];
    const std::size_t slot = p - (c * pieces + cuts - 1) / cuts;
    grimsell::strip::OnRoll on;
    on.room = p % rooms;
    on.index = 0;
    on.cut = c;
    on.piece = std::to_string(on.room + 1) + ".1";
    on.room_name = on.room < layout.rooms.size() ? layout.rooms[on.room].name : "Room";
    on.size = "6'0 x 10'0";
    on.from_leftover = slot % 3 == 2;
    const std::int64_t across = static_cast<std::int64_t>(slot % 2) * 1152;
    on.across = {units::Length{across}, units::Length{across + 1152}};
    on.along = {cut.start, units::Length{cut.start.v + cut.length.v}};
    on.shape = geom::Shape::simple({{across, cut.start.v},
                                    {across + 1152, cut.start.v},
                                    {across + 1152, cut.start.v + cut.length.v},
                                    {across, cut.start.v + cut.length.v}});
    roll.pieces.push_back(std::move(on));
  }
  return roll;
}

void StripSeamsFrame(benchmark::State& state) {
  std::optional<job::Job> job = bench_samples::sample_job("2026-06-22_whole-house");
  if (!job) {
    state.SkipWithError("the sample doesn't read");
    return;
  }
  bench::WindowBench b;
  {
    std::unique_ptr<grimsell::Viewer> v = b.open(state, *std::move(job));
    if (!v) return;
    const plan::Editor& e = *v->editor;
    const layout::rolls::Rolls rolls =
        layout::rolls::lay_out_rolls(e.plan, e.solved.flights, e.job.layout, e.values());
    v->layout = std::make_unique<layout::Layout>(rolls.merged);
    v->layout_at = e.revision;
    const layout::Layout& one = rolls.rolls.empty() ? rolls.merged : rolls.rolls.front().layout;
    for (std::size_t k = 0; k < 3; ++k)
      v->rolls_shown.push_back(strip_bench_roll(one, k * one.rooms.size(), 60, 150));
    v->first_strip = std::make_unique<report::strip::Strip>(v->rolls_shown.front().strip);
    v->view.plan = grimsell::window::PlanView::Seams;
    // The pointer rests on the strip, so a cut and its pieces are lit.
    ImGui::GetIO().MousePos = {800, 900};
    for (int i = 0; i < 3; ++i) b.frame(*v);
    b.window.repaints.clear();
    for (auto _ : state) {
      b.frame(*v);
      benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
    state.counters["idle_repaints"] = static_cast<double>(b.window.repaints.size());
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
  }
}
BENCHMARK(StripSeamsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
