// The room shapes of a 60-room floor, and the pass that follows their doors through the walls.
// The floor is a grid of 10 by 6 measured rooms, each 12'0 by 10'0 with a closet behind it, 4"
// walls between the columns; every room has an untyped opening on its top wall (onto the closet
// of the room above, or nothing on the first row) and a 2'8 door through its right wall into the
// next room. The rooms are solved once; the shapes are built from the solved rooms, and the
// through-wall pass runs over them held in three groups of two rows.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "job/job.hpp"
#include "plan/across.hpp"
#include "plan/plan.hpp"
#include "plan/room_shape.hpp"
#include "solve/solve.hpp"

namespace {

constexpr int columns = 10;
constexpr int rows = 6;

// Rooms 12'0 wide and 10'0 deep, 4" walls between them, closets 2'0 deep behind a 4" wall.
job::Job grid() {
  std::string marks;
  // Every length here is whole inches.
  const auto length = [](int v) { return fmt::format("{}'{}", v / 192, v % 192 / 16); };
  for (int c = 0; c <= columns; ++c) {
    const int x = c * (2304 + 64);
    marks +=
        fmt::format(R"({{"id": "x{}", "value": "{}", "origin": "o", "axis": "x"}},)", c, length(x));
    marks += fmt::format(
        R"({{"id": "e{}", "value": "{}", "origin": "o", "axis": "x", "transition": true}},)", c,
        length(x + 2304 + 32));
    marks += fmt::format(R"({{"id": "w{}", "value": "{}", "origin": "o", "axis": "x"}},)", c,
                         length(x + 2304));
    marks += fmt::format(R"({{"id": "c{}", "value": "{}", "origin": "o", "axis": "x"}},)", c,
                         length(x + 192));
    marks += fmt::format(R"({{"id": "d{}", "value": "{}", "origin": "o", "axis": "x"}},)", c,
                         length(x + 192 + 768));
  }
  const int depth = 1920 + 64 + 384 + 64;
  for (int r = 0; r <= rows; ++r) {
    const int y = r * depth;
    marks +=
        fmt::format(R"({{"id": "y{}", "value": "{}", "origin": "o", "axis": "y"}},)", r, length(y));
    marks += fmt::format(R"({{"id": "b{}", "value": "{}", "origin": "o", "axis": "y"}},)", r,
                         length(y + 1920));
    marks += fmt::format(R"({{"id": "f{}", "value": "{}", "origin": "o", "axis": "y"}},)", r,
                         length(y + 1920 + 64 + 384));
  }
  marks.pop_back();
  std::string rooms;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      rooms += fmt::format(R"({{"id": "R{}-{}", "name": "Room", "corners": [
        {{"x": "x{}", "y": "y{}"}}, {{"x": "w{}", "y": "y{}"}},
        {{"x": "w{}", "y": "b{}"}}, {{"x": "x{}", "y": "b{}"}}],
        "openings": [{{"wall": [0, 1]}}, {{"wall": [1, 2], "width": "2'8", "edge": "e{}"}}],
        "closets": [{{"wall": [2, 3], "door": {{}}, "corners": [
          {{"x": "c{}", "y": {{"through": "b{}", "toward": "down"}}}}, {{"x": "d{}", "y": {{"through": "b{}", "toward": "down"}}}},
          {{"x": "d{}", "y": "f{}"}}, {{"x": "c{}", "y": "f{}"}}]}}]}},)",
                           r, c, c, r, c, r, c, r, c, r, c, c, r, c, r, c, r, c, r);
    }
  }
  rooms.pop_back();
  const std::string text = fmt::format(
      R"({{"format": 6, "case": "2026-01-01_grid", "turn": 0, "sections": [{{"id": "A",
        "origins": [{{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}}],
        "marks": [{}], "rooms": [{}]}}]}})",
      marks, rooms);
  return job::Job::from_json(text).value();
}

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
