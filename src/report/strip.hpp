// The roll strip of one carpet roll: one entry per drop with its number, place, length, big
// figure and the rooms it covers, and the ruler ticks in feet. The roll strip view, the quote
// and work-order screens and the job summary show it; the work order page draws its ruler from
// the same ticks. Built from the cut list (cut.hpp) on every call; never fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "units/length.hpp"

namespace layout {
struct Layout;
}

namespace report::strip {

using units::Length;

// The kind of a ruler tick, in this order.
enum class Tick : std::uint8_t {
  Foot,
  Five,  // a multiple of 5 feet that isn't one of 10
  Ten,   // a multiple of 10 feet, 0 included
};

// One drop on the strip.
struct StripCut {
  std::string figure;              // the drop's length, whole inches, sheet form: "12'0"
  std::vector<std::size_t> rooms;  // indexes of the layout's rooms the drop holds pieces of
  std::vector<std::string> names;  // those rooms' names
  // The names, but a stair flight's as "Stairs {}" unless it already begins with "Stairs".
  std::vector<std::string> labels;
  std::size_t number = 0;
  Length start;
  Length length;

  // "Cut 2, 12'0 covers A, B and C"; "Cut 2, 12'0" when it covers no room.
  std::string covers() const;

  friend bool operator==(const StripCut&, const StripCut&) = default;
};

// The roll strip of one roll.
struct Strip {
  std::vector<StripCut> cuts;  // one per drop, in order
  Length width;
  Length length;

  // One tick per whole foot from 0 to the roll length in whole feet (0 for an empty roll), as
  // (feet, kind). One per foot, as long as the roll: no cap.
  std::vector<std::pair<std::int64_t, Tick>> ticks() const;

  friend bool operator==(const Strip&, const Strip&) = default;
};

// The strip of a layout, through its cut list. Never fails.
Strip strip(const layout::Layout& layout);

// "20'": a whole number of feet.
std::string tick_label(std::int64_t feet);

// The feet between labelled ticks: the least of 10, 20, 50 and 100 whose drawn span keeps
// labels at least one and a half label widths apart, else 500. `ten_feet` is the drawn span of
// ten feet and `label_width` the widest label, both in the caller's drawing units.
std::int64_t label_every(std::int64_t ten_feet, std::int64_t label_width);

}  // namespace report::strip
