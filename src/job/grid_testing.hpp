// A measured job for tests and benchmarks: a grid of equal rooms, each with a door closet behind
// it, a plain opening on its top wall and a door through its right wall into the next room. The
// 10 x 6 grid is the big job the benchmarks time and the printing tests read. Its doors can have
// their floor heights noted, as the Heights view's tests and benchmarks want them.
#pragma once

#include <string>

#include <fmt/core.h>

#include "job/heights.hpp"
#include "job/job.hpp"
#include "job/product.hpp"

namespace job::testing {

// Rooms 12'0 wide and 10'0 deep, 4" walls between them, closets 2'0 deep behind a 4" wall.
inline job::Job grid(int columns, int rows) {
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

// Every door of the job with floor heights on both sides: every room floored with 3/4" oak, and
// the other side of every door noted, one door in three level with it and the rest a step.
inline void heights_on_every_door(job::Job& job) {
  job::Product oak;
  oak.name = "Oak";
  oak.kind = job::ProductKind::boxed;
  oak.thickness = *job::Thick::parse("3/4");
  oak.underlayment = job::heights::Underlayment::none();
  job.layout = job::Layout{};
  job.layout->products = {oak};
  int n = 0;
  const auto noted = [&n] {
    job::heights::Heights h;
    h.other_side =
        job::heights::Noted{std::nullopt, *job::Thick::parse(n++ % 3 == 0 ? "3/4" : "1/2")};
    return h;
  };
  for (job::Section& section : job.sections)
    for (job::Room& room : section.rooms)
      if (room.openings)
        for (job::Opening& o : *room.openings) o.heights = noted();
  if (job.drawn)
    for (job::DrawnRoom& room : *job.drawn)
      if (room.doors)
        for (job::DrawnDoor& d : *room.doors) d.heights = noted();
}

}  // namespace job::testing
