// The words and sums of the picked room's fact sections, kept apart from their drawing: how its
// group was placed and whether it turns, where the group's origin sits from the plan's start, the
// stairs' typed fields and their hints, and the stairs' size on the plan. Sums saturate at the
// 64-bit ends, so a far-off origin shows the largest length rather than a wrapped one.
#pragma once

#include "grimsell/shared/flight_field_kind.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plan {
struct Group;
struct View;
}  // namespace plan

namespace units {
struct Length;
}

namespace grimsell::facts {

// The "Placed" row of a group's placement kind, and whether the group offers Turn.
struct PlacedWords {
  std::string_view value;
  std::string_view tip;
  bool turns = false;
  friend bool operator==(const PlacedWords&, const PlacedWords&) = default;
};
PlacedWords placed_words(const plan::Group& group);

// The rows of a group the user placed: its origin from the plan's start `start`, x to the right
// and y up, each in the inch form, and its quarter turns in degrees.
struct PlacedRows {
  std::string x_label;  // "Start {} X"
  std::string x;
  std::string y_label;  // "Start {} Y"
  std::string y;
  std::string turned;  // "90°"
  friend bool operator==(const PlacedRows&, const PlacedRows&) = default;
};
// None unless the user placed the group.
std::optional<PlacedRows> placed_rows(plan::View start, const plan::Group& group);

// A stairs value's label and the hint shown while it is typed; none for the top riser, which the
// stairs card doesn't type.
struct FlightFieldWords {
  std::string_view label;
  std::string_view hint;
};
std::optional<FlightFieldWords> flight_field_words(FlightFieldKind kind);

// "{width} x {steps x tread}", both in the inch form; the product saturates.
std::string on_plan_words(units::Length width, std::uint32_t steps, units::Length tread);

}  // namespace grimsell::facts
