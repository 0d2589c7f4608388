// One whole job-window frame with the product editor open in the job view, which works out the
// floor counts of every product each frame: on the whole house with its carpet, and on a grid of
// 60 rooms with 20 products (every third a hard surface, the rooms spread over them), the editor
// on a carpet and on a hard surface. A frame has 16.7 ms at 60 frames a second; an idle frame
// asks no repaint. The same frames with the editor shut show its share.
#include <benchmark/benchmark.h>

#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "grid_job.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"
#include "job/layout_record.hpp"
#include "job/product.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"
#include "samples.hpp"
#include "window_bench.hpp"

namespace {

// Twenty products, every third a hard surface, and the grid's rooms named onto them in turn.
void product_editor_twenty(plan::Editor& editor) {
  editor.change([&](job::Job& working) {
    plan::Editor::edit_layout(working, [&](job::Layout& layout) {
      for (int k = 0; k < 20; ++k) {
        job::Product p = k % 3 == 2 ? job::Product::default_plank() : job::Product{};
        p.name = "Product " + std::to_string(k + 1);
        if (!p.is_boxed()) p.roll = k % 2 == 0 ? "12'0" : "13'6";
        layout.products.push_back(std::move(p));
      }
      std::size_t k = 0;
      for (const plan::Group& g : editor.plan.groups)
        for (const plan::RoomShape& r : g.rooms) {
          job::RoomLayout entry = job::RoomLayout::make(r.id);
          entry.product = "Product " + std::to_string(k++ % 20 + 1);
          layout.rooms.push_back(std::move(entry));
        }
    });
  });
}

void ProductEditorFrame(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  bench::WindowBench b;
  std::unique_ptr<grimsell::Viewer> v =
      b.open(state, which == 0 ? bench_samples::sample_job("2026-06-22_whole-house")
                               : bench::grid_rooms(state.range(2)));
  if (!v) return;
  std::string label;
  if (which == 0) {
    label = "whole house, its carpet";
  } else {
    product_editor_twenty(*v->editor);
    v->product_form.index = which == 1 ? 1 : 2;
    label = std::string(bench::grid_rooms_label(state.range(2))) +
            (which == 1 ? ", 20 products, a carpet" : ", 20 products, a hard surface");
  }
  const bool open = state.range(1) != 0;
  v->product_open = open;
  state.SetLabel(open ? label : label + ", editor shut");
  for (int i = 0; i < 3; ++i) b.frame(*v);
  (void)grimsell::ui::take_repaint();
  v->pane_repaint = false;
  for (auto _ : state) {
    b.frame(*v);
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
  (void)grimsell::ui::take_repaint();
  v->pane_repaint = false;
  // The last frame, as the recorder hears of it: the editor must have been drawn.
  std::vector<grimsell::ui::Drawn> drawn;
  grimsell::ui::recorder = &drawn;
  b.frame(*v);
  grimsell::ui::recorder = nullptr;
  bool editor_drawn = false;
  for (const grimsell::ui::Drawn& d : drawn)
    editor_drawn =
        editor_drawn || (d.role == grimsell::ui::Role::Button && d.label == "Save to library");
  state.counters["repaint asked"] = grimsell::ui::take_repaint() || v->pane_repaint ? 1 : 0;
  const std::optional<job::Layout>& record = v->editor->job.layout;
  state.counters["products"] = record ? static_cast<double>(record->products.size()) : 0;
  state.counters["undo steps"] = static_cast<double>(v->editor->undo_steps.size());
  if (v->product_open != open || editor_drawn != open)
    state.SkipWithError("the editor wasn't drawn");
}
BENCHMARK(ProductEditorFrame)
    ->ArgsProduct({{0}, {1, 0}, {0}})
    ->ArgsProduct({{1, 2}, {1, 0}, {60, 240}})
    ->ArgNames({"case", "open", "rooms"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
