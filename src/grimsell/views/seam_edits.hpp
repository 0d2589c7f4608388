// Overruling the carpet layout one room at a time: turning its carpet a quarter, moving its seams
// across the roll, cutting a fill in pieces, or handing the room back to the layout. The commands
// the Seams view, its keys and the inspector hand to the job window.
#pragma once

#include "job/section.hpp"

#include <cstdint>
#include <variant>

namespace grimsell {

// One seams command on the one picked room.
struct SeamsAsk {
  // Turn the carpet a quarter.
  struct Flip {
    friend bool operator==(const Flip&, const Flip&) = default;
  };
  // Move the seams by `by` sixteenths (signed).
  struct Shift {
    std::int64_t by = 0;
    friend bool operator==(const Shift&, const Shift&) = default;
  };
  // Lay the room the way the layout lays it by itself.
  struct Reset {
    friend bool operator==(const Reset&, const Reset&) = default;
  };
  // Cut fill piece `piece` in `count` pieces, the butts where the layout puts them.
  struct Fill {
    std::uint64_t piece = 0;
    std::uint64_t count = 0;
    friend bool operator==(const Fill&, const Fill&) = default;
  };
  std::variant<Flip, Shift, Reset, Fill> ask;
  friend bool operator==(const SeamsAsk&, const SeamsAsk&) = default;
};

// One seam key pressed: its amount (signed sixteenths) and the axis of its arrow (Left and Right
// on x, Up and Down on y).
struct SeamKey {
  std::int64_t by = 0;
  job::Axis axis = job::Axis::x;
  friend bool operator==(const SeamKey&, const SeamKey&) = default;
};

}  // namespace grimsell
