// While groups are dragged the canvas asks `snap_move_stop` on every pointer event: snapping,
// lining up and keeping the rooms clear must all fit well inside one 16.7 ms frame. The plans
// are grids of drawn rooms, every third one with a corner cut on the slant so that the exact
// overlap test is reached; one or five groups are dragged along a path across the grid. The
// last case drops a room in the middle of a room larger than the search's 200 ft, so that the
// nearest-spot search walks every row and finds nothing; `intersections` counts the exact
// polygon tests per event (the booleans' entry is wrapped at link time for this benchmark).
// A room just made lands at the nearest spot sharing a wall with its neighbours or a foot clear of
// them: the search over every other room's faces, on 60 and 240 rooms. The drawing tools'
// per-move questions about other rooms' walls close the file.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "geom/booleans.hpp"
#include "plan/edit/land_apart.hpp"
#include "plan/edit/snap_move.hpp"
#include "plan/other_walls.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace {

std::size_t intersections = 0;

}  // namespace

geom::Region real_intersection(
    const std::vector<geom::Shape>& subject,
    const std::vector<geom::Shape>&
        clip) __asm__("__real__ZN4geom12intersectionERKSt6vectorINS_5ShapeESaIS1_EES5_");
geom::Region counted_intersection(
    const std::vector<geom::Shape>& subject,
    const std::vector<geom::Shape>&
        clip) __asm__("__wrap__ZN4geom12intersectionERKSt6vectorINS_5ShapeESaIS1_EES5_");
geom::Region counted_intersection(const std::vector<geom::Shape>& subject,
                                  const std::vector<geom::Shape>& clip) {
  ++intersections;
  return real_intersection(subject, clip);
}

namespace {

constexpr std::int64_t foot = 192;
constexpr std::int64_t reach = 48;

plan::RoomShape room(std::string id, std::vector<plan::View> outline) {
  plan::RoomShape r;
  r.id = id;
  r.name = std::move(id);
  r.outline = std::move(outline);
  r.walls = plan::walls(r.outline, plan::twice_area(r.outline) > 0);
  return r;
}

void add_group(plan::Plan& p, plan::RoomShape r) {
  plan::Group g;
  g.kind.tag = plan::GroupKind::Tag::Drawn;
  g.id = r.id;
  g.rooms.push_back(std::move(r));
  p.groups.push_back(std::move(g));
}

// `count` rooms 12 ft square on a 13 ft pitch, ten to a row; every third has its lower right
// corner cut 3 ft on the slant.
plan::Plan grid(std::size_t count) {
  plan::Plan p;
  p.wall = units::Length{72};
  const std::int64_t side = 12 * foot, pitch = 13 * foot, cut = 3 * foot;
  for (std::size_t i = 0; i < count; ++i) {
    const std::int64_t x = static_cast<std::int64_t>(i % 10) * pitch;
    const std::int64_t y = static_cast<std::int64_t>(i / 10) * pitch;
    std::vector<plan::View> outline{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    if (i % 3 == 2)
      outline = {{x, y},
                 {x + side, y},
                 {x + side, y + side - cut},
                 {x + side - cut, y + side},
                 {x, y + side}};
    add_group(p, room("Room " + std::to_string(i + 1), std::move(outline)));
  }
  return p;
}

// Arg 0: rooms in the plan; arg 1: groups dragged (the first ones). The pointer runs a diagonal
// over the grid in steps of about half a foot, crossing rooms, walls and gaps.
void SnapMoveStop(benchmark::State& state) {
  const plan::Plan p = grid(static_cast<std::size_t>(state.range(0)));
  std::vector<std::size_t> moved;
  for (std::int64_t g = 0; g < state.range(1); ++g) moved.push_back(static_cast<std::size_t>(g));
  std::int64_t i = 0;
  intersections = 0;
  for (auto _ : state) {
    const std::int64_t t = i % 120;
    benchmark::DoNotOptimize(
        plan::line_up::snap_move_stop(p, moved, t * 97 + 5, t * 61 + 3, reach, false, false));
    ++i;
  }
  state.counters["intersections"] =
      benchmark::Counter(static_cast<double>(intersections), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SnapMoveStop)
    ->Args({40, 1})
    ->Args({40, 5})
    ->Args({150, 1})
    ->Args({150, 5})
    ->Unit(benchmark::kMillisecond);

// One room dropped in the middle of a slanted room 500 ft across, beside 40 grid rooms: no spot
// within 200 ft is clear, so every row is searched and the room goes back to its place.
void SnapMoveStopSearchesEveryRow(benchmark::State& state) {
  plan::Plan p = grid(40);
  const std::int64_t c = 2000 * foot, h = 250 * foot, s = 60 * foot;
  add_group(p, room("Hall", {{c - h + s, c - h},
                             {c + h, c - h},
                             {c + h, c + h - s},
                             {c + h - s, c + h},
                             {c - h, c + h},
                             {c - h, c - h + s}}));
  intersections = 0;
  for (auto _ : state) {
    const plan::line_up::MoveSnap m =
        plan::line_up::snap_move_stop(p, {0}, c + 7, c + 5, reach, false, false);
    benchmark::DoNotOptimize(m);
  }
  state.counters["intersections"] =
      benchmark::Counter(static_cast<double>(intersections), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SnapMoveStopSearchesEveryRow)->Unit(benchmark::kMillisecond);

// A copy of a room in the middle of the grid put a foot off it, as a duplicate stands before it
// lands: the zones every other room makes and the nearest spot clear of them. Arg: rooms.
void LandApartNearest(benchmark::State& state) {
  const std::size_t count = static_cast<std::size_t>(state.range(0));
  plan::Plan p = grid(count);
  plan::RoomShape copy = p.groups[count / 2 + 5].rooms.front();
  for (plan::View& v : copy.outline) v = {v.x + foot, v.y + foot};
  copy.id = copy.name = "Copy";
  copy.walls = plan::walls(copy.outline, plan::twice_area(copy.outline) > 0);
  add_group(p, std::move(copy));
  const std::vector<std::size_t> moved{p.groups.size() - 1};
  for (auto _ : state) {
    const plan::apart::Spots spots(p, moved);
    benchmark::DoNotOptimize(spots.nearest());
  }
}
BENCHMARK(LandApartNearest)->Arg(60)->Arg(240)->Unit(benchmark::kMillisecond);

// Drawing wall by wall: the other rooms' walls and footprints built afresh and the face under the
// pointer found, per pointer move (the worst case for a tool that doesn't keep the list). Arg:
// rooms in the plan; the pointer runs a diagonal over the grid, on and off the walls.
void OthersAndOnWall(benchmark::State& state) {
  const plan::Plan p = grid(static_cast<std::size_t>(state.range(0)));
  std::int64_t i = 0;
  intersections = 0;
  for (auto _ : state) {
    const std::int64_t t = i % 120;
    const auto others = plan::walls_::others(p, p.wall);
    const plan::View at{t * 97 + 5, t * 61 + 3};
    benchmark::DoNotOptimize(
        plan::walls_::on_wall(others, plan::walls_::to_frame(p, at), reach, 16));
    ++i;
  }
}
BENCHMARK(OthersAndOnWall)->Arg(40)->Arg(150)->Unit(benchmark::kMillisecond);

// The same pointer moves with the list built once, as the drawing tools keep it.
void OnWall(benchmark::State& state) {
  const plan::Plan p = grid(static_cast<std::size_t>(state.range(0)));
  const auto others = plan::walls_::others(p, p.wall);
  std::int64_t i = 0;
  for (auto _ : state) {
    const std::int64_t t = i % 120;
    const plan::View at{t * 97 + 5, t * 61 + 3};
    benchmark::DoNotOptimize(
        plan::walls_::on_wall(others, plan::walls_::to_frame(p, at), reach, 16));
    ++i;
  }
}
BENCHMARK(OnWall)->Arg(40)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
