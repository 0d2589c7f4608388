// The openings work the canvas and the plan build do: finding the wall under the pointer for the
// door and window tools on every pointer move, and turning 150 drawn rooms' solved doors and
// stored windows into the shapes the plan shows, which every rebuild does. The plan is 15 by 10
// rooms 12'0 by 10'0, 4" apart, each an L of 6 walls with three doors and two windows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plan/doors.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "plan/windows.hpp"
#include "solve/drawn.hpp"

namespace {

using plan::View;

constexpr std::int64_t kCols = 15, kRows = 10, kWide = 2304, kDeep = 1920, kGap = 64;

job::DrawnRoom l_room(std::size_t k) {
  const auto text = [](std::int64_t v) { return units::Length{v}.fmt_sheet(); };
  job::DrawnRoom room;
  room.id = "D" + std::to_string(k + 1);
  room.name = "Room " + std::to_string(k + 1);
  room.corners = {{text(0), text(0)},       {text(kWide), text(0)},    {text(kWide), text(1152)},
                  {text(1536), text(1152)}, {text(1536), text(kDeep)}, {text(0), text(kDeep)}};
  room.doors =
      std::vector<job::DrawnDoor>{{.wall = 0, .from_corner = "2'0", .width = "3'0"},
                                  {.wall = 1, .from_corner = "1'0", .width = "2'6", .to = "CER"},
                                  {.wall = 5, .from_corner = "3'0", .width = "2'8", .into = "0'2"}};
  room.windows = std::vector<job::Window>{{0, "7'0", "3'0"}, {4, "1'0", "2'0"}};
  return room;
}

// Corners of room (row, col) on the plan: y grows downward, stored y upward.
std::vector<View> corners_at(const job::DrawnRoom& room, std::int64_t row, std::int64_t col) {
  const std::int64_t ox = col * (kWide + kGap), oy = row * (kDeep + kGap) + kDeep;
  std::vector<View> out;
  const auto lengths = room.lengths();
  for (const job::CornerAt& c : *lengths) out.push_back({ox + c.x.v, oy - c.y.v});
  return out;
}

struct Rooms {
  std::vector<job::DrawnRoom> rooms;
  std::vector<solve::SolvedDrawn> solved;
  std::vector<std::vector<View>> corners;
  plan::Plan plan;
};

const Rooms& rooms() {
  static const Rooms built = [] {
    Rooms r;
    r.plan.groups.emplace_back();
    r.plan.groups[0].kind.tag = plan::GroupKind::Tag::Drawn;
    for (std::int64_t row = 0; row < kRows; ++row)
      for (std::int64_t col = 0; col < kCols; ++col) {
        job::DrawnRoom room = l_room(r.rooms.size());
        r.solved.push_back(*solve::solve_drawn(room));
        r.corners.push_back(corners_at(room, row, col));
        plan::RoomShape shape;
        shape.id = room.id;
        shape.measured_by = "";
        shape.outline = r.corners.back();
        r.plan.groups[0].rooms.push_back(std::move(shape));
        r.rooms.push_back(std::move(room));
      }
    return r;
  }();
  return built;
}

// The pointer sweeping across the whole plan in 997 steps, as a long drag would.
void WallUnderThePointer(benchmark::State& state) {
  const Rooms& r = rooms();
  const std::int64_t span_x = kCols * (kWide + kGap), span_y = kRows * (kDeep + kGap);
  std::int64_t i = 0;
  for (auto _ : state) {
    const View p{(i * 7919) % span_x, (i * 104729) % span_y};
    benchmark::DoNotOptimize(plan::doors::wall_at(r.plan.groups, p, 96));
    i = (i + 1) % 997;
  }
}
BENCHMARK(WallUnderThePointer);

// Every room's door and window shapes, as one plan build makes them.
void OpeningShapesOf150Rooms(benchmark::State& state) {
  const Rooms& r = rooms();
  for (auto _ : state) {
    std::size_t shown = 0;
    for (std::size_t k = 0; k < r.rooms.size(); ++k) {
      const std::vector<View>& corners = r.corners[k];
      const bool inside_left = plan::twice_area(corners) > 0;
      shown += plan::doors::drawn_openings(r.solved[k].doors, corners, corners.size(), inside_left,
                                           r.solved[k])
                   .size();
      std::vector<std::pair<plan::windows::WindowRef, job::Window>> list;
      const auto& windows = *r.rooms[k].windows;
      for (std::size_t w = 0; w < windows.size(); ++w)
        list.emplace_back(plan::windows::WindowRef{r.rooms[k].id, w, {}, true}, windows[w]);
      shown += plan::windows::windows_on(list, corners, inside_left).size();
    }
    benchmark::DoNotOptimize(shown);
    state.counters["shapes"] = static_cast<double>(shown);
  }
}
BENCHMARK(OpeningShapesOf150Rooms);

}  // namespace
