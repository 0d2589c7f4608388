// One Properties panel frame (the inspector alone, in a panel of its own) with the floor picker's
// list open: a room of the whole house picked, its list in the popup; every room of a grid of 60
// picked on a job of 20 products, its list in the popup; and a room of the whole house with no
// product yet, its list under the row. The counts per product are worked out every frame. A
// frame has 16.7 ms at 60 frames a second; an idle frame asks no repaint.
#include <benchmark/benchmark.h>

#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "grid_job.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/window/inspector_frame.hpp"
#include "grimsell/window/viewer.hpp"
#include "job/layout_record.hpp"
#include "plan/edit/editor.hpp"
#include "samples.hpp"
#include "window_bench.hpp"

namespace {

// `count` products, every third a hard surface, named; the rooms spread over them in turn.
job::Layout floor_picker_products(std::size_t count, const std::vector<std::string>& rooms) {
  job::Layout layout;
  for (std::size_t i = 0; i < count; ++i) {
    job::Product p;
    p.name = (i % 3 == 2 ? "Plank " : "Carpet line ") + std::to_string(i + 1);
    if (i % 3 == 2) p.kind = job::ProductKind::boxed;
    layout.products.push_back(std::move(p));
  }
  for (std::size_t k = 0; k < rooms.size(); ++k) {
    job::RoomLayout entry = job::RoomLayout::make(rooms[k]);
    entry.product = layout.products[k % count].name;
    layout.rooms.push_back(std::move(entry));
  }
  return layout;
}

void FloorPickerFrame(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  bench::WindowBench b;
  job::Job job = which == 1 ? bench::grid_rooms(state.range(1))
                            : bench_samples::sample_job("2026-06-22_whole-house");
  std::unique_ptr<grimsell::Viewer> v = b.open(state, std::move(job));
  if (!v) return;
  plan::Editor& ed = *v->editor;
  std::vector<std::string> ids;
  for (const plan::Group& g : ed.plan.groups)
    for (const plan::RoomShape& r : g.rooms) ids.push_back(r.id);
  ed.change([&](job::Job& working) {
    working.layout = floor_picker_products(which == 1 ? 20 : 5, ids);
    if (which == 2) working.layout->start_no_product("UH");
  });
  std::vector<std::string> picked{"LR"};
  if (which == 1) picked = ids;
  if (which == 2) picked = {"UH"};
  v->selection.set(picked);
  state.SetLabel(which == 0   ? "whole house, LR picked, its list open"
                 : which == 1 ? std::string(bench::grid_rooms_label(state.range(1))) +
                                    " with 20 products, every room picked, the list open"
                              : "whole house, a room with no product, its list under the row");

  const grimsell::controls::Kit kit{b.look, b.look.light, grimsell::ui::Zoom{1.0f}, &b.installed};
  std::vector<grimsell::ui::Drawn> drawn;
  const auto frame = [&] {
    drawn.clear();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({1200, 80});
    ImGui::SetNextWindowSize({340, 900});
    ImGui::Begin("properties", nullptr, ImGuiWindowFlags_NoDecoration);
    grimsell::window::panel(*v, kit);
    ImGui::End();
    ImGui::Render();
  };
  // The row found through the recorder and clicked, as a user opens its list.
  grimsell::ui::recorder = &drawn;
  for (int i = 0; i < 3; ++i) frame();
  grimsell::ui::recorder = nullptr;
  const grimsell::ui::Drawn* row = nullptr;
  for (const grimsell::ui::Drawn& d : drawn)
    if (d.role == grimsell::ui::Role::Button && d.label.starts_with("Product: ")) row = &d;
  if (!row) {
    state.SkipWithError("no Product row");
    return;
  }
  ImGuiIO& io = ImGui::GetIO();
  if (which != 2) {
    io.MousePos = {row->rect.min.x + row->rect.size.x / 2, row->rect.min.y + row->rect.size.y / 2};
    io.MouseDown[0] = true;
    frame();
    io.MouseDown[0] = false;
    frame();
  }
  io.MousePos = {20, 20};
  for (int i = 0; i < 3; ++i) frame();
  if (which != 2 && !ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId)) {
    state.SkipWithError("the list didn't open");
    return;
  }
  bench::time_frames(state, frame, ed);
}
// The second argument is the grid's rooms, for the grid's case.
BENCHMARK(FloorPickerFrame)
    ->Args({0, 0})
    ->Args({1, 60})
    ->Args({1, 240})
    ->Args({2, 0})
    ->ArgNames({"case", "rooms"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
