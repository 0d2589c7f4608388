// Hand-made cut lists for the cut plan's tests: a roll of whole-width drops, one piece each.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/cut.hpp"

namespace report::cut::testing {

// A piece of the den at (across, along) on the roll, `width` by `length` sixteenths, cut to its
// length.
inline Slot slot(std::string piece, std::int64_t across, std::int64_t along, std::int64_t width,
                 std::int64_t length) {
  Slot s;
  s.piece = std::move(piece);
  s.room = "Den";
  s.across = units::Length{across};
  s.along = units::Length{along};
  s.width = units::Length{width};
  s.length = units::Length{length};
  s.cut = s.length;
  return s;
}

// A roll `width` wide of drops `lengths` long, each one piece across the whole width.
inline CutList roll_of(std::int64_t width, const std::vector<std::int64_t>& lengths,
                       std::string_view sy) {
  CutList list;
  list.sy = std::string(sy);
  list.width = units::Length{width};
  list.usable = list.width;
  std::int64_t at = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    CutGroup g;
    g.number = i + 1;
    g.start = units::Length{at};
    g.length = units::Length{lengths[i]};
    g.longest = g.length;
    g.slots.push_back(slot(fmt::format("{}.1", i + 1), 0, at, width, lengths[i]));
    list.groups.push_back(std::move(g));
    at += lengths[i];
  }
  list.length = units::Length{at};
  return list;
}

}  // namespace report::cut::testing
