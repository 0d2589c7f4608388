// A flight of stairs measured on site and typed into the measure sheet: its name, width, step
// length and step count, and the riser heights that decide whether a top riser is added to the
// flight's carpet; and the rule that tells whether stored carpet split points fit a flight.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "json/record.hpp"
#include "units/length.hpp"

namespace job {

struct Flight {
  std::string id{};                        // flight and room names share one name space
  std::string at{};                        // kept and written back; nothing reads it
  std::string width{};                     // a length text
  std::string step{};                      // a length text: one step as measured
  std::uint32_t steps = 0;                 // the checks want 1 to 99
  std::optional<std::string> riser{};      // as measured
  std::optional<std::string> top_riser{};  // typed in the program when no riser was measured
  std::optional<bool> add_riser{};         // absent: added when a riser height is known
  std::optional<std::vector<std::string>> notes{};

  // `riser`, else `top_riser`, read in the stored length form. A set riser that doesn't read
  // gives none: the top riser is not tried in its place.
  std::optional<units::Length> riser_height() const;

  friend bool operator==(const Flight&, const Flight&) = default;
};
const json::Fields<Flight>& json_fields(json::Tag<Flight>);

// Whether stored split points (each the step after which one carpet piece ends, counted from
// the top) fit a flight of `steps` steps: at most two, each from 1 to steps - 1, increasing.
bool split_holds(std::span<const std::uint32_t> split, std::uint32_t steps);

}  // namespace job
