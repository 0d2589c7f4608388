// One frame of the job window with the card of a picked door beside it, on the whole-house sample
// and on a grid of 60 rooms: the first door that joins two rooms, so that the card also holds
// the door-between group, whose record is kept while the plan stands. And that record worked out
// afresh, which the card would pay every frame without the keeping. A frame has 16.7 ms at 60
// frames a second.
#include <benchmark/benchmark.h>

#include <imgui.h>

#include <memory>
#include <optional>
#include <string>

#include "grid_job.hpp"
#include "grimsell/panels/door_card.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/window/inspector_frame.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/between.hpp"
#include "plan/edit/editor.hpp"
#include "samples.hpp"
#include "window_bench.hpp"

namespace {

job::Job door_card_job(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "whole house" : bench::grid_job_label(state.range(0)));
  if (state.range(0) == 0) return bench_samples::sample_job("2026-06-22_whole-house");
  return bench::grid_job(state.range(0));
}

// The first door on the plan that joins two rooms: its pick, its room's id and its index there.
struct DoorCardFound {
  grimsell::DoorPick pick;
  std::string room;
  std::size_t opening = 0;
};
std::optional<DoorCardFound> door_card_between(const plan::Editor& ed) {
  for (std::size_t g = 0; g < ed.plan.groups.size(); ++g)
    for (std::size_t r = 0; r < ed.plan.groups[g].rooms.size(); ++r) {
      const plan::RoomShape& room = ed.plan.groups[g].rooms[r];
      for (std::size_t o = 0; o < room.openings.size(); ++o) {
        const auto pick = grimsell::DoorPick::of(ed.plan.groups, g, r, o);
        if (pick && ed.door_between(room.id, o)) return DoorCardFound{*pick, room.id, o};
      }
    }
  return std::nullopt;
}

// The job window on the benchmark's job with the door found that joins two rooms; none, with the
// benchmark skipped and told why, when there is no such door.
std::optional<DoorCardFound> door_card_open(benchmark::State& state, bench::WindowBench& b,
                                            std::unique_ptr<grimsell::Viewer>& v) {
  v = b.open(state, door_card_job(state));
  if (!v) return std::nullopt;
  std::optional<DoorCardFound> found = door_card_between(*v->editor);
  if (!found) state.SkipWithError("no door joins two rooms");
  return found;
}

void DoorCardFrame(benchmark::State& state) {
  bench::WindowBench b;
  std::unique_ptr<grimsell::Viewer> v;
  const std::optional<DoorCardFound> found = door_card_open(state, b, v);
  if (!found) return;
  v->door_pick = found->pick;
  const grimsell::controls::Kit kit{b.look, b.look.light, grimsell::ui::Zoom{1.0f}, &b.installed};
  bool drew = false;
  const auto frame = [&] {
    ImGui::NewFrame();
    v->show(b.window);
    ImGui::SetNextWindowPos({1200, 80});
    ImGui::SetNextWindowSize({340, 900});
    ImGui::Begin("door card", nullptr, ImGuiWindowFlags_NoDecoration);
    drew = grimsell::window::panel(*v, kit) == grimsell::inspect::Shown::Door;
    ImGui::End();
    ImGui::Render();
  };
  for (int i = 0; i < 3; ++i) frame();
  for (auto _ : state) {
    frame();
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
  if (!drew) state.SkipWithError("the door card wasn't drawn");
}
BENCHMARK(DoorCardFrame)->DenseRange(0, 2)->ArgName("job")->Unit(benchmark::kMillisecond);

void DoorBetweenTrial(benchmark::State& state) {
  bench::WindowBench b;
  std::unique_ptr<grimsell::Viewer> v;
  const std::optional<DoorCardFound> found = door_card_open(state, b, v);
  if (!found) return;
  for (auto _ : state)
    benchmark::DoNotOptimize(v->editor->door_between(found->room, found->opening));
}
BENCHMARK(DoorBetweenTrial)->DenseRange(0, 2)->ArgName("job")->Unit(benchmark::kMillisecond);

}  // namespace
