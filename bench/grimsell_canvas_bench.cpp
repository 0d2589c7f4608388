// Frames of the plan canvas with no window system, on the largest sample (two floors) and on a
// grid of 60 rooms with their closets: an idle frame (everything from the caches), a pan step
// (the paper's mesh made again), a wheel step (the plan drawn and its numbers placed again at the
// new zoom) and a step of the pointer that a tape follows (its end snapped again), each within
// the 16.7 ms a frame has at 60 frames a second; and the fit made when a job opens, and the frame
// that fits as a job opens or the canvas is resized, in the frame or from a worker, and the Seams
// view's resize frame and its refit after a text size or legend change likewise; idle frames
// over the overlays: one room picked with its typed wall (the room drawn again on top, its
// handles, dimension line and tag placed clear of the label boxes) and every fourth room locked
// (each lock's spot searched clear of the labels); frames with the Heights layer shown and every
// door's height noted (the whole house and the grid), still and while panning or wheel-zooming,
// when every tag is searched again; and the triangles of a 200-corner outline, which every filled
// shape goes through.
//
// Before and after the height tag search's short cuts (spots beyond the room's reach, obstacles
// beyond a leader's box, the ring's rest by its spots within the reach), the placer's index of
// its boxes and lines, the wall edges along an axis and the boxes made inline: the two builds run
// by turns three times on 3 cores (load average 4.8 rising to 14), CPU ms medians, which the load
// blurs; and instructions a frame under callgrind, which it doesn't:
//   grid, Heights shown, wheel step:  20.4 -> 14.2 ms   96.0 M -> 77.5 M instructions
//   grid, Heights shown, pan step:     9.5 ->  7.1 ms   56.8 M -> 46.4 M
//   grid, wheel step:                 10.4 ->  9.3 ms   54.2 M -> 43.5 M
//   grid, fit on open:                14.9 -> 14.1 ms   both jobs' fits 167.0 M -> 139.0 M
//   whole house, wheel step:           2.9 ->  3.3 ms   16.6 M -> 15.8 M
//   whole house, Heights wheel step:   1.9 ->  1.8 ms    9.5 M ->  8.7 M
//   whole house, fit on open:          9.1 ->  9.9 ms (within the noise)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/look.hpp"
#include "grid_job.hpp"
#include "grimsell/canvas/canvas.hpp"
#include "grimsell/canvas/fit.hpp"
#include "grimsell/canvas/fit_ahead.hpp"
#include "grimsell/canvas/height_tags.hpp"
#include "grimsell/canvas/pieces_ahead.hpp"
#include "grimsell/canvas/plan_text.hpp"
#include "grimsell/canvas/seams_opening.hpp"
#include "grimsell/canvas/triangulate.hpp"
#include "grimsell/canvas/view_state_test_util.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/pointer.hpp"
#include "grimsell/ui/text.hpp"
#include "job/grid_testing.hpp"
#include "job/product.hpp"
#include "layout/rolls.hpp"
#include "layout/samples_testing.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/edit/pick.hpp"
#include "plan/plan.hpp"
#include "samples.hpp"
#include "solve/solve.hpp"
#include "solved_editor.hpp"

namespace grimsell {
using test_canvas::ViewState;

// The canvas's inputs over the view state at the normal text size, as the window hands them.
CanvasInputs bench_inputs(ViewState& view, const plan::Editor& editor, const app::theme::Look& look,
                          const ui::Installed& installed) {
  return CanvasInputs{.look = look,
                      .palette = look.light,
                      .fonts = installed.fonts,
                      .zoom = ui::Zoom{},
                      .editor = editor,
                      .held = view.held(),
                      .caches = view.caches,
                      .numbers_hidden = view.hidden,
                      .hovered_room = view.hovered_room,
                      .hover_tip = view.hover_tip,
                      .hover_status = view.hover_status};
}

// One canvas frame over the view state, in a 1000 x 800 pane, drawn to the end.
void paint_frame(ViewState& view, const plan::Editor& editor, const app::theme::Look& look,
                 const ui::Installed& installed) {
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({300, 100});
  ImGui::SetNextWindowSize({1000, 800});
  ImGui::Begin("pane", nullptr, ImGuiWindowFlags_NoDecoration);
  CanvasInputs in = bench_inputs(view, editor, look, installed);
  canvas(in);
  ImGui::End();
  ImGui::Render();
  benchmark::DoNotOptimize(ImGui::GetDrawData());
}
}  // namespace grimsell

namespace {

std::unique_ptr<plan::Editor> canvas_editor(int which) {
  return bench::solved_editor(which == 0 ? bench_samples::sample_job("2026-11-09_two-floors")
                                         : std::optional<job::Job>(bench::grid_job(which)));
}

// The editor of the benchmark's job (its first argument), or none with the benchmark skipped.
std::unique_ptr<plan::Editor> canvas_editor_or_skip(benchmark::State& state) {
  std::unique_ptr<plan::Editor> editor = canvas_editor(static_cast<int>(state.range(0)));
  if (!editor) state.SkipWithError("the job doesn't solve");
  return editor;
}

// The benchmark's job as its label names it.
std::string canvas_job_label(const benchmark::State& state) {
  return state.range(0) == 0 ? "two floors" : bench::grid_job_label(state.range(0));
}

enum Motion { Idle, Pan, Wheel, Tape, Picked, Locked };

// A toolkit context for the canvas alone, as the window sets it up: no settings file, a
// 1600 x 1000 display at 60 frames a second. The caller destroys it.
ImGuiContext* canvas_bench_context() {
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  io.DisplaySize = {1600, 1000};
  io.DeltaTime = 1.0f / 60.0f;
  return context;
}

void CanvasFrame(benchmark::State& state) {
  const std::unique_ptr<plan::Editor> editor = canvas_editor_or_skip(state);
  if (!editor) return;
  const auto motion = static_cast<Motion>(state.range(1));
  static constexpr const char* motions[] = {", idle",          ", pan step",
                                            ", wheel step",    ", tape following the pointer",
                                            ", a room picked", ", rooms locked"};
  state.SetLabel(canvas_job_label(state) + motions[motion]);
  if (motion == Locked) {
    std::vector<std::string> ids;
    std::size_t n = 0;
    for (const plan::Group& g : editor->plan.groups)
      for (const plan::RoomShape& r : g.rooms)
        if (n++ % 4 == 0) ids.push_back(r.id);
    editor->set_locked_all(ids, true);
  }
  ImGuiContext* context = canvas_bench_context();
  ImGuiIO& io = ImGui::GetIO();
  const app::theme::Look look = app::theme::Look::load().value();
  const grimsell::ui::Installed installed = grimsell::ui::install(look, grimsell::ui::Zoom{1.0f});
  {
    grimsell::ViewState view;
    const auto frame = [&] { grimsell::paint_frame(view, *editor, look, installed); };
    // The Measure tool, its first point laid at the plan's origin after the fit.
    if (motion == Tape) view.tool = grimsell::Tool::Measure;
    io.MousePos = {800, 500};
    frame();  // the fit and the first drawing
    if (motion == Picked) {
      // The room with the most corners, its first wall typed.
      std::size_t best = 0;
      for (std::size_t g = 0; g < editor->plan.groups.size(); ++g)
        for (std::size_t r = 0; r < editor->plan.groups[g].rooms.size(); ++r) {
          const plan::RoomShape& room = editor->plan.groups[g].rooms[r];
          if (room.outline.size() <= best || room.locked || room.merged || room.flight) continue;
          best = room.outline.size();
          const std::string ids[] = {room.id};
          view.selection.set(ids);
          view.editing = grimsell::Editing{room.id, 0, "", true};
        }
    }
    frame();
    if (motion == Tape) view.tape.start = grimsell::TapeAim{};
    int step = 0;
    for (auto _ : state) {
      const float sign = (step++ % 2 == 0) ? 1.0f : -1.0f;
      if (motion == Pan) {
        io.MouseDown[ImGuiMouseButton_Middle] = true;
        io.MousePos = {800 + 3 * sign, 500};
      } else if (motion == Wheel) {
        grimsell::ui::scrolls().feed(grimsell::ui::scroll_of(0, sign, {}));
      } else if (motion == Tape) {
        io.MousePos = {800 + 3 * sign, 500};
      }
      frame();
    }
    io.MouseDown[ImGuiMouseButton_Middle] = false;
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
    state.counters["scale"] = view.camera.scale;
  }
  ImGui::DestroyContext(context);
}
BENCHMARK(CanvasFrame)
    ->ArgsProduct({{0, 1, 2}, {Idle, Pan, Wheel, Tape, Picked, Locked}})
    ->ArgNames({"job", "motion"})
    ->Unit(benchmark::kMillisecond);

// The fit of a job as it opens: up to four fits, each drawing the plan up to three times.
void CanvasFitOnOpen(benchmark::State& state) {
  const std::unique_ptr<plan::Editor> editor = canvas_editor_or_skip(state);
  if (!editor) return;
  const plan::Plan* plan = &editor->plan;
  state.SetLabel(canvas_job_label(state));
  ImGuiContext* context = ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  const app::theme::Look look = app::theme::Look::load().value();
  const grimsell::ui::Installed installed = grimsell::ui::install(look, grimsell::ui::Zoom{1.0f});
  auto measure = [&](std::string_view text, const plan::draw::TextLook& how) {
    return grimsell::plan_text_size(installed.fonts, look, text, how, grimsell::ui::Zoom{});
  };
  for (auto _ : state) {
    grimsell::Camera camera;
    grimsell::fit_to_plan(camera, *plan, measure, false, {{0, 0}, {1000, 800}}, 0.0f);
    benchmark::DoNotOptimize(camera);
  }
  ImGui::DestroyContext(context);
}
BENCHMARK(CanvasFitOnOpen)->DenseRange(0, 2)->ArgNames({"job"})->Unit(benchmark::kMillisecond);

// The window thread's frame that fits the plan: as the job opens (a fresh view) and on a resize
// of a fitted view (the pane 800 and 780 high by turns), with the fit made in the frame as the
// canvas makes it without a worker, or taken from a worker's fit made for it (made beforehand,
// copied in untimed) and the frame drawn through the caches it filled; and the resize frames
// while the worker makes the fit, which keep the old view and copy the plan for the worker as
// the window does when it asks.
enum FitMoment { FitOpening, FitResize, FitWaiting };

void fit_taken_frame(grimsell::ViewState& view, const plan::Editor& editor,
                     const app::theme::Look& look, const grimsell::ui::Installed& installed,
                     float height, const std::function<bool(const grimsell::ui::Rect&)>& before,
                     const layout::Layout* seams = nullptr, grimsell::ui::Zoom zoom = {},
                     float legend = 0.0f) {
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({300, 100});
  ImGui::SetNextWindowSize({1000, height});
  ImGui::Begin("pane", nullptr, ImGuiWindowFlags_NoDecoration);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  const bool held = before({{at.x, at.y}, {std::max(avail.x, 1.0f), std::max(avail.y, 1.0f)}});
  grimsell::CanvasInputs in = grimsell::bench_inputs(view, editor, look, installed);
  in.fit_held = held;
  in.zoom = zoom;
  in.legend_reserve = legend;
  if (seams) {
    // The Seams view with its layout current, made for the editor as it is.
    in.numbers = true;
    in.seams_view = true;
    in.layout = &seams->rooms;
    in.cuts = seams;
    in.layout_revision = editor.revision;
  }
  grimsell::canvas(in);
  ImGui::End();
  ImGui::Render();
  benchmark::DoNotOptimize(ImGui::GetDrawData());
}

// The timed frame alone, under a name of its own: `valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='*fit_timed_frame*'` counts its instructions and nothing of the set-up.
[[gnu::noinline]] void fit_timed_frame(grimsell::ViewState& view, const plan::Editor& editor,
                                       const app::theme::Look& look,
                                       const grimsell::ui::Installed& installed, float height,
                                       const std::function<bool(const grimsell::ui::Rect&)>& before,
                                       const layout::Layout* seams = nullptr,
                                       grimsell::ui::Zoom zoom = {}, float legend = 0.0f) {
  fit_taken_frame(view, editor, look, installed, height, before, seams, zoom, legend);
}

void CanvasFitFrame(benchmark::State& state) {
  const std::unique_ptr<plan::Editor> editor = canvas_editor_or_skip(state);
  if (!editor) return;
  const auto moment = static_cast<FitMoment>(state.range(1));
  const bool worker = state.range(2) != 0;
  state.SetLabel(canvas_job_label(state) + (moment == FitOpening ? ", opening" : ", resize") +
                 (moment == FitWaiting ? ", the fit on its way"
                  : worker             ? ", the worker's fit taken"
                                       : ", fitted in the frame"));
  ImGuiContext* context = canvas_bench_context();
  ImGui::GetIO().MousePos = {-100, -100};
  const app::theme::Look look = app::theme::Look::load().value();
  const grimsell::ui::Installed installed = grimsell::ui::install(look, grimsell::ui::Zoom{1.0f});
  const auto text =
      std::make_shared<const grimsell::TextCopy>(installed.fonts, look, grimsell::ui::Zoom{});
  {
    const float heights[] = {800.0f, 780.0f, 760.0f};
    // The worker's fits for both heights, made once.
    std::vector<grimsell::FitAhead> made;
    for (const float h : {heights[0], heights[1]}) {
      grimsell::ViewState probe;
      grimsell::ui::Rect rect;
      fit_taken_frame(probe, *editor, look, installed, h, [&](const grimsell::ui::Rect& r) {
        rect = r;
        return false;
      });
      const grimsell::FitKey key{editor->plan_revision, false, rect.size, 0.0f, {}, 1.0f};
      made.push_back(grimsell::make_fit_ahead(editor->plan, text, key));
    }
    grimsell::ViewState fitted;
    const auto own = [](const grimsell::ui::Rect&) { return false; };
    fit_taken_frame(fitted, *editor, look, installed, heights[0], own);
    fit_taken_frame(fitted, *editor, look, installed, heights[0], own);
    std::size_t step = 0;
    for (auto _ : state) {
      state.PauseTiming();
      const std::size_t turn = moment == FitOpening   ? 0
                               : moment == FitWaiting ? 1 + (++step) % 2
                                                      : (++step) % 2;
      std::optional<grimsell::FitAhead> fit;
      if (worker && moment != FitWaiting) fit = made[turn];
      std::optional<grimsell::ViewState> fresh;
      if (moment == FitOpening) fresh.emplace();
      grimsell::ViewState& view = fresh ? *fresh : fitted;
      state.ResumeTiming();
      fit_timed_frame(
          view, *editor, look, installed, heights[turn], [&](const grimsell::ui::Rect& rect) {
            if (moment == FitWaiting) {
              benchmark::DoNotOptimize(std::make_shared<const plan::Plan>(editor->plan));
              return true;
            }
            if (!fit) return false;
            const grimsell::FitKey key{editor->plan_revision, false, rect.size, 0.0f, {}, 1.0f};
            if (!grimsell::take_fit_ahead(std::move(*fit), key, installed.fonts, look, rect,
                                          view.camera, view.caches))
              state.SkipWithError("the fit was made for another canvas");
            return false;
          });
      state.PauseTiming();
      fresh.reset();
      state.ResumeTiming();
    }
    state.counters["scale"] = fitted.camera.scale;
  }
  ImGui::DestroyContext(context);
}
BENCHMARK(CanvasFitFrame)
    ->ArgsProduct({{0, 1, 2}, {FitOpening, FitResize}, {0, 1}})
    ->ArgsProduct({{0, 1, 2}, {FitWaiting}, {1}})
    ->ArgNames({"job", "moment", "worker"})
    ->Unit(benchmark::kMillisecond);

// The Seams view's resize frame on the grids, its layout current (the pane 800 and 780 high by
// turns, the view on its fit): fitted in the frame as without a worker, its wall lengths drawn at
// two or three zooms and then the plan and its piece labels at the new one; the frame while the
// opening's worker makes the fit (the old view kept, the plan and the layout copied for it); and
// the frame that takes the worker's opening (made beforehand, copied in untimed).
enum SeamsFit { SeamsInFrame, SeamsWaiting, SeamsTaken };

// The benchmark's job (its `job` argument) solved and its carpet laid out, as the Seams view
// shows it; none, and the benchmark skipped, when it doesn't solve.
struct LaidJob {
  std::unique_ptr<plan::Editor> editor;
  layout::Layout laid;
};
std::optional<LaidJob> laid_job(benchmark::State& state) {
  const job::Job job = bench::grid_job(state.range(0));
  std::unique_ptr<plan::Editor> editor = bench::solved_editor(job);
  const auto planned = layout::testing::planned(job);
  if (!editor || !planned) {
    state.SkipWithError("the job doesn't solve");
    return std::nullopt;
  }
  layout::Layout laid =
      layout::rolls::lay_out_rolls(editor->plan, planned->flights, job.layout, planned->values)
          .merged;
  return LaidJob{std::move(editor), std::move(laid)};
}

void CanvasSeamsFitFrame(benchmark::State& state) {
  std::optional<LaidJob> grid = laid_job(state);
  if (!grid) return;
  const std::unique_ptr<plan::Editor>& editor = grid->editor;
  const layout::Layout& laid = grid->laid;
  const auto how = static_cast<SeamsFit>(state.range(1));
  static constexpr const char* hows[] = {", fitted in the frame", ", the fit on its way",
                                         ", the worker's fit taken"};
  state.SetLabel(std::string(bench::grid_job_label(state.range(0))) + ", Seams, resize" +
                 hows[how]);
  ImGuiContext* context = canvas_bench_context();
  ImGui::GetIO().MousePos = {-100, -100};
  const app::theme::Look look = app::theme::Look::load().value();
  const grimsell::ui::Installed installed = grimsell::ui::install(look, grimsell::ui::Zoom{1.0f});
  const auto text =
      std::make_shared<const grimsell::TextCopy>(installed.fonts, look, grimsell::ui::Zoom{});
  {
    const float heights[] = {800.0f, 780.0f};
    const auto key_of = [&](const grimsell::ui::Rect& rect) {
      return grimsell::OpeningKey{
          editor->plan_revision, editor->revision, rect.size, 0.0f, {}, 1.0f};
    };
    // The worker's openings for both heights, made once.
    std::vector<grimsell::SeamsOpening> made;
    for (const float h : heights) {
      grimsell::ViewState probe;
      grimsell::ui::Rect rect;
      fit_taken_frame(
          probe, *editor, look, installed, h,
          [&](const grimsell::ui::Rect& r) {
            rect = r;
            return false;
          },
          &laid);
      made.push_back(grimsell::make_opening(editor->plan, &laid, text, key_of(rect)));
    }
    grimsell::ViewState fitted;
    const auto own = [](const grimsell::ui::Rect&) { return false; };
    fit_taken_frame(fitted, *editor, look, installed, heights[0], own, &laid);
    fit_taken_frame(fitted, *editor, look, installed, heights[0], own, &laid);
    std::size_t step = 0;
    for (auto _ : state) {
      state.PauseTiming();
      const std::size_t turn = (++step) % 2;
      std::optional<grimsell::SeamsOpening> opening;
      if (how == SeamsTaken) opening = made[turn];
      state.ResumeTiming();
      fit_timed_frame(
          fitted, *editor, look, installed, heights[how == SeamsWaiting ? 1 : turn],
          [&](const grimsell::ui::Rect& rect) {
            if (how == SeamsWaiting) {
              benchmark::DoNotOptimize(std::make_shared<const plan::Plan>(editor->plan));
              benchmark::DoNotOptimize(std::make_shared<const layout::Layout>(laid));
              return true;
            }
            if (!opening) return false;
            if (!grimsell::take_opening(std::move(*opening), key_of(rect), installed.fonts, look,
                                        rect, fitted.camera, fitted.caches))
              state.SkipWithError("the opening was made for another canvas");
            return false;
          },
          &laid);
    }
    state.counters["scale"] = fitted.camera.scale;
  }
  ImGui::DestroyContext(context);
}
BENCHMARK(CanvasSeamsFitFrame)
    ->ArgsProduct({{1, 2}, {SeamsInFrame, SeamsWaiting, SeamsTaken}})
    ->ArgNames({"job", "fit"})
    ->Unit(benchmark::kMillisecond);

// The Seams view's frame after a change that fits it again in the same canvas, on the grids with
// their layout current (1000 x 800, the view fitted at Normal text with no legend): Large text
// chosen (the fonts baked again for it, as the shell does before the frame), or the legend taking
// 40 pixels at the canvas's foot. Fitted in the frame as without a worker; the frame while the
// opening's worker makes the fit (the old camera kept, the plan and the layout copied for it, and
// the plan drawn at the text size it was drawn at, as the window does); the same frame drawn at
// the new text size instead (the plan and its labels drawn again at the old camera); and the
// frame that takes the worker's opening (made beforehand, copied in untimed). Each frame starts
// from the same fitted view, copied in untimed.
enum SeamsRefit { RefitTextSize, RefitLegend };
constexpr int RefitWaitingAtNewSize = SeamsTaken + 1;

void CanvasSeamsRefitFrame(benchmark::State& state) {
  std::optional<LaidJob> grid = laid_job(state);
  if (!grid) return;
  const std::unique_ptr<plan::Editor>& editor = grid->editor;
  const layout::Layout& laid = grid->laid;
  const auto change = static_cast<SeamsRefit>(state.range(1));
  const int how = static_cast<int>(state.range(2));
  static constexpr const char* hows[] = {", fitted in the frame", ", the fit on its way",
                                         ", the worker's fit taken",
                                         ", the fit on its way, drawn at the new size"};
  const bool waiting = how == SeamsWaiting || how == RefitWaitingAtNewSize;
  state.SetLabel(std::string(bench::grid_job_label(state.range(0))) + ", Seams, " +
                 (change == RefitTextSize ? "Large text" : "the legend's room") + hows[how]);
  ImGuiContext* context = canvas_bench_context();
  ImGui::GetIO().MousePos = {-100, -100};
  const app::theme::Look look = app::theme::Look::load().value();
  grimsell::ui::Installed installed = grimsell::ui::install(look, grimsell::ui::Zoom{1.0f});
  {
    const float height = 800.0f;
    grimsell::ViewState fitted;
    grimsell::ui::Rect rect;
    const auto own = [&](const grimsell::ui::Rect& r) {
      rect = r;
      return false;
    };
    fit_taken_frame(fitted, *editor, look, installed, height, own, &laid);
    fit_taken_frame(fitted, *editor, look, installed, height, own, &laid);
    fitted.camera.fitted = false;
    const grimsell::ui::Zoom zoom{change == RefitTextSize ? grimsell::ui::zoom_levels[1] : 1.0f};
    const float legend = change == RefitLegend ? 40.0f : 0.0f;
    if (change == RefitTextSize) installed = grimsell::ui::install(look, zoom);
    const grimsell::OpeningKey key{
        editor->plan_revision, editor->revision, rect.size, legend, zoom, 1.0f};
    const grimsell::SeamsOpening made = grimsell::make_opening(
        editor->plan, &laid,
        std::make_shared<const grimsell::TextCopy>(installed.fonts, look, zoom), key);
    double scale = 0.0;
    for (auto _ : state) {
      state.PauseTiming();
      grimsell::ViewState view = fitted;
      std::optional<grimsell::SeamsOpening> opening;
      if (how == SeamsTaken) opening = made;
      state.ResumeTiming();
      fit_timed_frame(
          view, *editor, look, installed, height,
          [&](const grimsell::ui::Rect& r) {
            if (waiting) {
              benchmark::DoNotOptimize(std::make_shared<const plan::Plan>(editor->plan));
              benchmark::DoNotOptimize(std::make_shared<const layout::Layout>(laid));
              return true;
            }
            if (!opening) return false;
            if (!grimsell::take_opening(std::move(*opening), key, installed.fonts, look, r,
                                        view.camera, view.caches))
              state.SkipWithError("the opening was made for another canvas");
            return false;
          },
          &laid, how == SeamsWaiting ? grimsell::ui::Zoom{} : zoom, legend);
      state.PauseTiming();
      scale = view.camera.scale;
      { const grimsell::ViewState gone = std::move(view); }
      state.ResumeTiming();
    }
    state.counters["scale"] = scale;
  }
  ImGui::DestroyContext(context);
}
BENCHMARK(CanvasSeamsRefitFrame)
    ->ArgsProduct({{1, 2}, {RefitTextSize, RefitLegend}, {SeamsInFrame, SeamsWaiting, SeamsTaken}})
    ->ArgsProduct({{1, 2}, {RefitTextSize}, {RefitWaitingAtNewSize}})
    ->ArgNames({"job", "change", "fit"})
    ->Unit(benchmark::kMillisecond);

// What the worker does for the fit: the fit, the drawing at its zoom and the numbers placed on it,
// in a 1000 x 800 canvas; how long the plan view waits for it on a worker of its own.
void CanvasFitAhead(benchmark::State& state) {
  const std::unique_ptr<plan::Editor> editor = canvas_editor_or_skip(state);
  if (!editor) return;
  state.SetLabel(canvas_job_label(state));
  ImGuiContext* context = canvas_bench_context();
  const app::theme::Look look = app::theme::Look::load().value();
  const grimsell::ui::Installed installed = grimsell::ui::install(look, grimsell::ui::Zoom{1.0f});
  const auto text =
      std::make_shared<const grimsell::TextCopy>(installed.fonts, look, grimsell::ui::Zoom{});
  const grimsell::FitKey key{editor->plan_revision, false, {1000, 800}, 0.0f, {}, 1.0f};
  for (auto _ : state) benchmark::DoNotOptimize(grimsell::make_fit_ahead(editor->plan, text, key));
  ImGui::DestroyContext(context);
}
BENCHMARK(CanvasFitAhead)->DenseRange(0, 2)->ArgNames({"job"})->Unit(benchmark::kMillisecond);

std::unique_ptr<plan::Editor> heights_editor(int which) {
  job::Job job =
      which == 0 ? bench_samples::sample_job("2026-06-22_whole-house") : bench::grid_job(which);
  job::testing::heights_on_every_door(job);
  auto solved = solve::solve_with(job, job.values({}));
  if (!solved) return nullptr;
  return std::make_unique<plan::Editor>(
      plan::Editor::with_shop(std::move(job), *std::move(solved), {}));
}

enum HeightsPick { NonePicked, OneRoom, SomeLocked };

// Frames with the Heights layer shown, where every door's tag is placed anew each frame: with
// nothing picked, with one room picked (its grips kept clear of), and with a third of the rooms
// locked (each lock mark looks for its own clear spot).
void CanvasHeights(benchmark::State& state) {
  const std::unique_ptr<plan::Editor> editor = heights_editor(static_cast<int>(state.range(0)));
  if (!editor) {
    state.SkipWithError("the job doesn't solve");
    return;
  }
  const auto picked = static_cast<HeightsPick>(state.range(1));
  state.SetLabel(
      std::string(state.range(0) == 0 ? "whole house" : bench::grid_job_label(state.range(0))) +
      (picked == NonePicked ? ", nothing picked"
       : picked == OneRoom  ? ", one room picked"
                            : ", a third locked"));
  const std::size_t tags =
      grimsell::height_tags(editor->plan, editor->job, editor->values().thickness_unit).size();
  if (picked == SomeLocked) {
    std::size_t k = 0;
    for (plan::Group& g : editor->plan.groups)
      for (plan::RoomShape& r : g.rooms) r.locked = k++ % 3 == 0;
  }
  ImGuiContext* context = canvas_bench_context();
  ImGuiIO& io = ImGui::GetIO();
  const app::theme::Look look = app::theme::Look::load().value();
  const grimsell::ui::Installed installed = grimsell::ui::install(look, grimsell::ui::Zoom{1.0f});
  {
    grimsell::ViewState view;
    if (picked == OneRoom)
      for (const plan::Group& g : editor->plan.groups)
        if (!g.rooms.empty() && !g.rooms[0].flight) {
          const std::string id[] = {g.rooms[0].id};
          view.selection.set(id);
          break;
        }
    const auto frame = [&] { grimsell::paint_frame(view, *editor, look, installed); };
    io.MousePos = {800, 500};
    frame();
    frame();
    for (auto _ : state) frame();
    state.counters["tags"] = static_cast<double>(tags);
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
  }
  ImGui::DestroyContext(context);
}
BENCHMARK(CanvasHeights)
    ->ArgsProduct({{0, 1, 2}, {NonePicked, OneRoom, SomeLocked}})
    ->ArgNames({"job", "picked"})
    ->Unit(benchmark::kMillisecond);

enum HeightsMotion { HeightsPan, HeightsWheel };

// Frames with the Heights layer shown while the plan moves under it: a pan step (the middle
// button held, the pointer 3 points aside) or a wheel step each frame, in and out by turns. The
// tags' screen spots change every frame, so none are kept and every tag is searched again.
void CanvasHeightsMoving(benchmark::State& state) {
  const std::unique_ptr<plan::Editor> editor = heights_editor(static_cast<int>(state.range(0)));
  if (!editor) {
    state.SkipWithError("the job doesn't solve");
    return;
  }
  const auto motion = static_cast<HeightsMotion>(state.range(1));
  state.SetLabel(
      std::string(state.range(0) == 0 ? "whole house" : bench::grid_job_label(state.range(0))) +
      (motion == HeightsPan ? ", pan step" : ", wheel step"));
  const std::size_t tags =
      grimsell::height_tags(editor->plan, editor->job, editor->values().thickness_unit).size();
  ImGuiContext* context = canvas_bench_context();
  ImGuiIO& io = ImGui::GetIO();
  const app::theme::Look look = app::theme::Look::load().value();
  const grimsell::ui::Installed installed = grimsell::ui::install(look, grimsell::ui::Zoom{1.0f});
  {
    grimsell::ViewState view;
    const auto frame = [&] { grimsell::paint_frame(view, *editor, look, installed); };
    io.MousePos = {800, 500};
    frame();
    frame();
    int step = 0;
    for (auto _ : state) {
      const float sign = (step++ % 2 == 0) ? 1.0f : -1.0f;
      if (motion == HeightsPan) {
        io.MouseDown[ImGuiMouseButton_Middle] = true;
        io.MousePos = {800 + 3 * sign, 500};
      } else {
        grimsell::ui::scrolls().feed(grimsell::ui::scroll_of(0, sign, {}));
      }
      frame();
    }
    io.MouseDown[ImGuiMouseButton_Middle] = false;
    state.counters["tags"] = static_cast<double>(tags);
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
    state.counters["scale"] = view.camera.scale;
  }
  ImGui::DestroyContext(context);
}
BENCHMARK(CanvasHeightsMoving)
    ->ArgsProduct({{0, 1, 2}, {HeightsPan, HeightsWheel}})
    ->ArgNames({"job", "motion"})
    ->Unit(benchmark::kMillisecond);

enum Outline { Round, Star, Stairs };

// 200 corners in screen points: a round room (every corner an ear), a star (every other corner
// turns in, so half the corners are tried and fail before an ear is found) and a staircase of
// square steps, the way a room drawn wall by wall turns.
std::vector<grimsell::ui::Vec> outline_of(Outline shape) {
  constexpr int corners = 200;
  std::vector<grimsell::ui::Vec> points;
  points.reserve(corners);
  if (shape == Stairs) {
    constexpr int steps = (corners - 2) / 2;  // 99 steps and the two corners closing them
    for (int i = 0; i < steps; ++i) {
      points.push_back({10.0f * static_cast<float>(i), 10.0f * static_cast<float>(i)});
      points.push_back({10.0f * static_cast<float>(i + 1), 10.0f * static_cast<float>(i)});
    }
    points.push_back({10.0f * steps, 10.0f * steps});
    points.push_back({0.0f, 10.0f * steps});
    return points;
  }
  for (int i = 0; i < corners; ++i) {
    const double angle = 2.0 * 3.14159265358979323846 * i / corners;
    const double radius = (shape == Star && i % 2 == 1) ? 250.0 : 400.0;
    points.push_back({static_cast<float>(500.0 + radius * std::cos(angle)),
                      static_cast<float>(500.0 + radius * std::sin(angle))});
  }
  return points;
}

void TriangulateOutline(benchmark::State& state) {
  const auto shape = static_cast<Outline>(state.range(0));
  state.SetLabel(shape == Round ? "round" : shape == Star ? "star" : "stairs");
  const std::vector<grimsell::ui::Vec> points = outline_of(shape);
  std::size_t triangles = 0;
  for (auto _ : state) {
    const std::vector<grimsell::Triangle> cut = grimsell::triangulate(points);
    triangles = cut.size();
    benchmark::DoNotOptimize(cut.data());
  }
  state.counters["corners"] = static_cast<double>(points.size());
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(TriangulateOutline)
    ->DenseRange(Round, Stairs)
    ->ArgNames({"outline"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
