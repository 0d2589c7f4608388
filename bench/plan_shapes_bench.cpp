// The room shapes of a 60-room floor, and the pass that follows their doors through the walls.
// The floor is a grid of 10 by 6 measured rooms, each 12'0 by 10'0 with a closet behind it, 4"
// walls between the columns; every room has an untyped opening on its top wall (onto the closet
// of the room above, or nothing on the first row) and a 2'8 door through its right wall into the
// next room. The rooms are solved once; the shapes are built from the solved rooms, and the
// through-wall pass runs over them held in three groups of two rows.
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <string>
#include <vector>

#include "grid_job.hpp"
#include "job/job.hpp"
#include "plan/across.hpp"
#include "plan/plan.hpp"
#include "plan/room_shape.hpp"
#include "solve/solve.hpp"

namespace {

constexpr int columns = 10;
constexpr int rows = 6;

job::Job grid() { return bench::grid(columns, rows); }

// The job room a solved room shows; the grid has one section and no placed doors.
const job::Room* room_of(const job::Job& job, const solve::SolvedRoom& s) {
  for (const job::Room& room : job.sections.front().rooms) {
    if (job::room_key(room) == s.id.value_or(s.name)) return &room;
  }
  return nullptr;
}

// Every room's shape; rooms share one start point, so their points already share one frame.
std::vector<plan::RoomShape> shapes(const job::Job& job, const solve::Solved& solved) {
  std::vector<plan::RoomShape> out;
  for (const solve::SolvedRoom& s : solved.rooms) {
    if (const job::Room* room = room_of(job, s)) out.push_back(plan::room_shape(job, *room, s, {}));
  }
  return out;
}

void RoomShapesOfSixtyRooms(benchmark::State& state) {
  const job::Job job = grid();
  const auto solved = solve::solve_with(job, job::settings::Values::builtin());
  if (!solved) {
    state.SkipWithError(solved.error().front().words().c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(shapes(job, *solved));
  state.counters["rooms"] = static_cast<double>(shapes(job, *solved).size());
}
BENCHMARK(RoomShapesOfSixtyRooms);

void DoorsAcrossSixtyRooms(benchmark::State& state) {
  const job::Job job = grid();
  const auto solved = solve::solve_with(job, job::settings::Values::builtin());
  if (!solved) {
    state.SkipWithError(solved.error().front().words().c_str());
    return;
  }
  std::vector<plan::Group> groups(rows / 2);
  const std::vector<plan::RoomShape> all = shapes(job, *solved);
  for (std::size_t i = 0; i < all.size(); ++i) groups[i / (2 * columns)].rooms.push_back(all[i]);
  const units::Length wall{64};
  plan::mark_across(groups, wall);
  int across = 0;
  for (const plan::Group& g : groups) {
    for (const plan::RoomShape& r : g.rooms) {
      for (const plan::OpeningShape& o : r.openings) across += o.across ? 1 : 0;
    }
  }
  // Running the pass again changes nothing, so every round starts from the same marks.
  for (auto _ : state) {
    plan::mark_across(groups, wall);
    benchmark::ClobberMemory();
  }
  state.counters["rooms"] = static_cast<double>(all.size());
  state.counters["across"] = across;
}
BENCHMARK(DoorsAcrossSixtyRooms);

}  // namespace
