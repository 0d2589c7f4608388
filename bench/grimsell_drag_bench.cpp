// One frame of a drag on the plan canvas, as the canvas runs it while the button is held: the
// drag follows the pointer (a room move snaps and asks the editor which other rooms it changes;
// a measured room's corner snaps), the hover step reads the drag, and the preview plan is built
// to be painted. Each must stay well inside a 60 Hz frame (16.7 ms) on the whole-house sample and
// on measured grids of 60 and 240 rooms. The painting of the preview is the canvas frame's and not
// here.
//
// Before and after splitting a group into its rooms' own groups without copying every room for
// each (the plan the preview builds does it for every frame), the two builds run by turns three
// times on 3 cores (load average 4.8 rising to 14), CPU ms medians; instructions a frame by
// callgrind:
//   60 rooms, room move:       10.7 -> 4.8 ms   41.7 M -> 20.8 M instructions
//   60 rooms, measured corner: 11.1 -> 3.9 ms   45.3 M -> 18.8 M
//   whole house:               0.26 -> 0.24 ms (move), 0.39 -> 0.34 ms (corner)
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "grid_job.hpp"
#include "grimsell/canvas/press.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/geometry.hpp"
#include "samples.hpp"
#include "solve/solve.hpp"

namespace {

using namespace grimsell;

plan::Editor open(job::Job j) {
  solve::Solved solved = solve::solve_with(j, j.values({})).value();
  return plan::Editor::with_shop(std::move(j), std::move(solved), {});
}

// The job window's view state and one frame's scene over it.
struct Canvas {
  plan::Editor editor;
  plan::pick::Selection selection;
  std::optional<DoorPick> door;
  std::optional<plan::windows::WindowRef> window;
  std::optional<plan::furniture::FurnitureRef> piece;
  std::optional<plan::leftover::Leftover> leftover;
  std::optional<Press> press;
  std::optional<Drag> drag;
  std::optional<Editing> editing;
  std::optional<SplitLine> split;
  Tool tool = Tool::Select;
  Camera camera{std::nullopt, {400, 300}, std::nullopt, 0.25f, true, false, false};
  measure::Tape tape;
  Snapshot input;

  explicit Canvas(job::Job j) : editor(open(std::move(j))) {}

  ui::Vec screen(plan::View p) const { return screen_from_plan(camera, {0, 0}, p); }
  // A frame with the primary button down at `at`; whether a preview was built.
  bool frame(ui::Vec at) {
    input.primary_pressed = !input.primary_down;
    input.primary_down = true;
    input.pointer = at;
    const Scene scene{editor.plan, editor, nullptr, tool,   0,          false,
                      true,        false,  camera,  {0, 0}, {400, 300}, reach_of(camera, false),
                      input,       true,   nullptr};
    Held held{selection, door,    window, piece, leftover, press,
              drag,      editing, split,  tool,  camera,   tape};
    const Marks marks =
        start_marks_of(editor.plan, editor, selection, tool, 0, false, camera.scale);
    const Outcome o = interact(scene, held, marks);
    benchmark::DoNotOptimize(o);
    benchmark::DoNotOptimize(hover_of(scene, held, marks));
    return drag && preview_plan(scene, *drag).has_value();
  }
};

// The first room of the first group that may move, pressed and dragged well above the plan (a
// move onto other rooms stops short, which needs no preview) and from side to side there.
void RoomMove(benchmark::State& state, job::Job j) {
  Canvas c(std::move(j));
  std::optional<plan::View> inside;
  for (std::size_t g = 0; g < c.editor.plan.groups.size() && !inside; ++g)
    if (!c.editor.plan.groups[g].rooms.empty() && !c.editor.can_move({g}))
      inside = plan::inside_point(c.editor.plan.groups[g].rooms[0].outline);
  if (!inside) {
    state.SkipWithError("no room may move");
    return;
  }
  const ui::Vec at = c.screen(*inside);
  c.frame(at);
  int step = 0;
  std::int64_t moves = 0, last = 0;
  for (auto _ : state) {
    // A new delta every frame, so that the snap and the editor's preview run each time: 6000
    // points up is 125 feet at a quarter point a sixteenth.
    const float x = 20.0f + 4.0f * static_cast<float>(step++ % 40);  // an inch a frame
    if (!c.frame({at.x + x, at.y - 6000})) state.SkipWithError("no preview");
    const std::int64_t dx = std::get<drag::Rooms>(c.drag->kind).snap.dx;
    moves += dx != last;
    last = dx;
  }
  // The frames whose snapped move differed from the last one's, which asked the editor afresh.
  state.counters["new_moves"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}

// The first measured room's corner 1, picked with its shape open for editing, dragged an inch
// and two inches right with Alt held, as `plan_reshape_bench` moves it: a measured room's
// reshape must be one its numbers can take, and without Alt the square line through its
// neighbour (within the snap's 3 inches at least) takes a corner this near back where it was.
void MeasuredCorner(benchmark::State& state, job::Job j) {
  Canvas c(std::move(j));
  const plan::RoomShape* room = nullptr;
  for (const plan::Group& g : c.editor.plan.groups)
    if (g.kind.tag != plan::GroupKind::Tag::Drawn && !g.rooms.empty() && !room)
      room = &g.rooms.front();
  if (!room) {
    state.SkipWithError("no measured room");
    return;
  }
  const std::string ids[] = {room->id};
  c.selection.set(ids);
  c.editing = Editing{room->id, std::nullopt, "", false};
  c.input.alt = true;
  const ui::Vec at = c.screen(room->outline[1]);
  c.frame(at);
  c.frame({at.x + 8, at.y});  // the press becomes a drag
  int step = 0;
  for (auto _ : state) {
    const float d = 4.0f + static_cast<float>(step++ % 2) * 4.0f;  // a quarter point a sixteenth
    if (!c.frame({at.x + d, at.y})) state.SkipWithError("no preview");
  }
}

void RoomMoveWholeHouse(benchmark::State& state) {
  RoomMove(state, bench_samples::sample_job("2026-06-22_whole-house"));
}
BENCHMARK(RoomMoveWholeHouse)->Unit(benchmark::kMicrosecond);

void RoomMoveGrid(benchmark::State& state) { RoomMove(state, bench::grid_rooms(state.range(0))); }
BENCHMARK(RoomMoveGrid)->Arg(60)->Arg(240)->ArgName("rooms")->Unit(benchmark::kMicrosecond);

void MeasuredCornerWholeHouse(benchmark::State& state) {
  MeasuredCorner(state, bench_samples::sample_job("2026-06-22_whole-house"));
}
BENCHMARK(MeasuredCornerWholeHouse)->Unit(benchmark::kMicrosecond);

void MeasuredCornerGrid(benchmark::State& state) {
  MeasuredCorner(state, bench::grid_rooms(state.range(0)));
}
BENCHMARK(MeasuredCornerGrid)->Arg(60)->Arg(240)->ArgName("rooms")->Unit(benchmark::kMicrosecond);

}  // namespace
