// One Properties panel frame (the inspector alone, in a panel of its own): a room with a heavy
// load of notes picked on the whole house (20 vents, 10 other appliances and fixtures, 8 floor
// problems, 6 built-ins) with every fold of its card open, a measured door with carpet-edge offers
// picked there, every room of a grid of 60 picked, a plain room picked on the whole house, and a
// room merged from six drawn rooms picked with its card open. A frame has 16.7 ms at 60 frames a
// second; an idle frame asks no repaint.
#include <benchmark/benchmark.h>

#include <imgui.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grid_job.hpp"
#include "grimsell/panels/room_edit.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/window/inspector_frame.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/opening.hpp"
#include "samples.hpp"
#include "window_bench.hpp"

namespace {

using grimsell::noted::RoomEdit;

// The notes of a busy room, as one step.
bool inspector_heavy_notes(plan::Editor& ed, const std::string& room) {
  return ed
      .set_details(room,
                   [](job::details::RoomDetails& d) {
                     for (int k = 0; k < 20; ++k) RoomEdit{RoomEdit::AddVent{}}.apply(d);
                     for (int k = 0; k < 10; ++k) RoomEdit{RoomEdit::AddOther{k % 2 == 0}}.apply(d);
                     for (int k = 0; k < 8; ++k) RoomEdit{RoomEdit::AddProblem{}}.apply(d);
                     for (int k = 0; k < 6; ++k)
                       RoomEdit{RoomEdit::AddBuiltIn{job::subfloor::BuiltInKind::other(
                                    "Island " + std::to_string(k))}}
                           .apply(d);
                   })
      .has_value();
}

// The first measured door of the plan that has carpet-edge offers.
std::optional<grimsell::DoorPick> inspector_offered_door(const plan::Editor& ed) {
  for (std::size_t g = 0; g < ed.plan.groups.size(); ++g)
    for (std::size_t r = 0; r < ed.plan.groups[g].rooms.size(); ++r) {
      const plan::RoomShape& room = ed.plan.groups[g].rooms[r];
      for (std::size_t o = 0; o < room.openings.size(); ++o) {
        const std::optional<plan::OpeningRef>& ref = room.openings[o].door;
        if (!ref || ref->drawn) continue;
        if (plan::opening::edge_offers(ed.job, ed.solved, ref->room, ref->index).empty()) continue;
        if (auto pick = grimsell::DoorPick::of(ed.plan.groups, g, r, o)) return pick;
      }
    }
  return std::nullopt;
}

// Every fold of the room's card open, as a user reading all of it would have it.
void inspector_open_folds(const std::string& room) {
  grimsell::ui::Memory& memory = grimsell::ui::memory();
  memory.set("picked-more", true);
  for (const char* title :
       {"Heat vents", "Appliances", "Plumbing fixtures", "Subfloor", "Wall base", "Built-ins"})
    memory.set(grimsell::ui::Memory::key("room-noted-open", grimsell::ui::Memory::key(room, title)),
               true);
}

// Six drawn rooms 12'0 by 10'0 in a row, each touching the next.
job::Job inspector_six_drawn() {
  job::Job job;
  job.drawn.emplace();
  const auto feet = [](int sixteenths) {
    return std::to_string(sixteenths / 192) + "'" + std::to_string(sixteenths % 192 / 16);
  };
  for (int c = 0; c < 6; ++c) {
    job::DrawnRoom r;
    r.id = "D" + std::to_string(c + 1);
    r.name = "Part " + std::to_string(c + 1);
    const int x0 = c * 2304, x1 = x0 + 2304;
    r.corners = {
        {feet(x0), feet(0)}, {feet(x1), feet(0)}, {feet(x1), feet(1920)}, {feet(x0), feet(1920)}};
    job.drawn->push_back(std::move(r));
  }
  return job;
}

void InspectorFrame(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  bench::WindowBench b;
  job::Job job = which == 2   ? bench::grid_rooms(state.range(1))
                 : which == 4 ? inspector_six_drawn()
                              : bench_samples::sample_job("2026-06-22_whole-house");
  std::unique_ptr<grimsell::Viewer> v = b.open(state, std::move(job));
  if (!v) return;
  plan::Editor& ed = *v->editor;
  grimsell::inspect::Shown want = grimsell::inspect::Shown::Room;
  if (which == 0) {
    state.SetLabel("whole house, LR with heavy notes");
    if (!inspector_heavy_notes(ed, "LR")) {
      state.SkipWithError("the notes weren't taken");
      return;
    }
    v->selection.set(std::vector<std::string>{"LR"});
    inspector_open_folds("LR");
  } else if (which == 1) {
    state.SetLabel("whole house, a measured door with offers");
    const std::optional<grimsell::DoorPick> door = inspector_offered_door(ed);
    if (!door) {
      state.SkipWithError("no measured door has offers");
      return;
    }
    v->door_pick = door;
    want = grimsell::inspect::Shown::Door;
  } else if (which == 3) {
    state.SetLabel("whole house, a room picked");
    v->selection.set(std::vector<std::string>{"LR"});
  } else if (which == 4) {
    state.SetLabel("six drawn rooms merged into one, its card open");
    std::vector<std::string> six;
    for (int c = 1; c <= 6; ++c) six.push_back("D" + std::to_string(c));
    const std::expected<std::string, plan::Refused> merged = ed.merge(six);
    if (!merged) {
      state.SkipWithError(("refused " + std::to_string(static_cast<int>(merged.error()))).c_str());
      return;
    }
    v->selection.set(std::vector<std::string>{*merged});
    inspector_open_folds(*merged);
  } else {
    state.SetLabel(std::string(bench::grid_rooms_label(state.range(1))) + ", every room picked");
    std::vector<std::string> ids;
    for (const plan::Group& g : ed.plan.groups)
      for (const plan::RoomShape& r : g.rooms) ids.push_back(r.id);
    v->selection.set(ids);
    want = grimsell::inspect::Shown::Rooms;
  }
  const grimsell::controls::Kit kit{b.look, b.look.light, grimsell::ui::Zoom{1.0f}, &b.installed};
  grimsell::inspect::Shown shown = grimsell::inspect::Shown::Nothing;
  const auto frame = [&] {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({1200, 80});
    ImGui::SetNextWindowSize({340, 900});
    ImGui::Begin("properties", nullptr, ImGuiWindowFlags_NoDecoration);
    shown = grimsell::window::panel(*v, kit);
    ImGui::End();
    ImGui::Render();
  };
  for (int i = 0; i < 3; ++i) frame();
  bench::time_frames(state, frame, ed);
  if (shown != want) state.SkipWithError("another card showed");
}
// The second argument is the grid's rooms, for the grid's case.
BENCHMARK(InspectorFrame)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 60})
    ->Args({2, 240})
    ->Args({3, 0})
    ->Args({4, 0})
    ->ArgNames({"case", "rooms"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
