// A wall of a drawn room dragged on the canvas: every frame settles the drag and builds the
// preview plan with the room reshaped, its doors and windows carried. The room has 12 corners
// (a cross), three doors and two windows, in a plan of 40 rooms (39 measured rooms in a grid and
// the drawn one). Both run once per frame, so together they must stay well inside 16.7 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "grid_job.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/reshape.hpp"
#include "plan/wall_drag.hpp"
#include "solve/solve.hpp"

namespace {

plan::Editor cross_in_grid() {
  job::Job j = bench::grid(13, 3);
  job::DrawnRoom room;
  room.id = "D1";
  room.name = "Cross";
  room.measured_by = "Dana";
  const int feet[12][2] = {{4, 0},  {8, 0},  {8, 4}, {12, 4}, {12, 8}, {8, 8},
                           {8, 12}, {4, 12}, {4, 8}, {0, 8},  {0, 4},  {4, 4}};
  for (const auto& [x, y] : feet) {
    room.corners.push_back(
        {units::Length{(x - 20) * 192}.fmt_sheet(), units::Length{y * 192}.fmt_sheet()});
  }
  room.doors = std::vector<job::DrawnDoor>{{0, "0'6", "2'8"}, {2, "0'6", "2'8"}, {4, "0'6", "2'8"}};
  room.windows = std::vector<job::Window>{{6, "1'0", "2'0"}, {8, "1'0", "2'0"}};
  j.drawn = std::vector{room};
  solve::Solved solved = solve::solve_with(j, j.values({})).value();
  return plan::Editor::with_shop(std::move(j), std::move(solved), {});
}

void SettledWallDrag(benchmark::State& state) {
  const plan::Editor e = cross_in_grid();
  const std::vector<plan::View> corners = e.drawn_corners("D1").value();
  std::int64_t frame = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(plan::edit::settled_wall_drag(corners, 0, 3, frame % 300, 48));
    ++frame;
  }
}
BENCHMARK(SettledWallDrag)->Unit(benchmark::kMicrosecond);

// One frame: the settled drag and the plan preview it gives.
void SettledDragAndReshapedWall(benchmark::State& state) {
  const plan::Editor e = cross_in_grid();
  const std::vector<plan::View> corners = e.drawn_corners("D1").value();
  const std::size_t group = e.drawn_room("D1").value();
  std::int64_t frame = 0;
  for (auto _ : state) {
    const auto settled = plan::edit::settled_wall_drag(corners, 0, 3, 16 + frame % 300, 48);
    if (settled) {
      benchmark::DoNotOptimize(plan::edit::reshaped_wall(e.job, e.plan, group, settled->drag));
    }
    ++frame;
  }
  std::size_t rooms = 0;
  for (const plan::Group& g : e.plan.groups) rooms += g.rooms.size();
  state.counters["rooms"] = static_cast<double>(rooms);
}
BENCHMARK(SettledDragAndReshapedWall)->Unit(benchmark::kMicrosecond);

}  // namespace
