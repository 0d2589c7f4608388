// The changes the stairs commands take: one change of a drawn flight (`FlightEdit`, applied by
// `plan::Editor::set_flight`) and a change of a flight's top riser (`TopRiser`, applied by
// `plan::Editor::set_riser`, drawn and measured flights alike). The properties panel's typed
// flight fields and the stairs panel's top-riser tick build them.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "job/drawn.hpp"
#include "units/length.hpp"

namespace plan::stairs {

// The changes one by one; `FlightEdit` and `TopRiser` name them as their members too.
namespace flight_edit {
struct Rename {
  std::string text{};  // stored trimmed; blank is refused
  friend bool operator==(const Rename&, const Rename&) = default;
};
struct Steps {
  std::uint32_t count = 0;  // 1 to 99
  friend bool operator==(const Steps&, const Steps&) = default;
};
struct Width {
  units::Length length{};  // at least 1
  friend bool operator==(const Width&, const Width&) = default;
};
struct Tread {
  units::Length length{};  // at least 1
  friend bool operator==(const Tread&, const Tread&) = default;
};
struct Riser {
  units::Length length{};  // 0 or more
  friend bool operator==(const Riser&, const Riser&) = default;
};
struct Style {
  job::StairStyle style = job::StairStyle::hollywood;
  friend bool operator==(const Style&, const Style&) = default;
};
}  // namespace flight_edit

namespace top_riser {
struct Clear {
  friend bool operator==(const Clear&, const Clear&) = default;
};
struct Height {
  units::Length length{};  // at least 1
  friend bool operator==(const Height&, const Height&) = default;
};
struct Add {
  bool on = false;
  friend bool operator==(const Add&, const Add&) = default;
};
}  // namespace top_riser

// One thing of a drawn flight changed. Every change rebuilds the flight's rectangle, so that its
// run is always its steps times its tread.
struct FlightEdit {
  using Rename = flight_edit::Rename;
  using Steps = flight_edit::Steps;
  using Width = flight_edit::Width;
  using Tread = flight_edit::Tread;
  using Riser = flight_edit::Riser;
  using Style = flight_edit::Style;
  std::variant<Rename, Steps, Width, Tread, Riser, Style> change{};
  friend bool operator==(const FlightEdit&, const FlightEdit&) = default;
};

// A change of a flight's top riser: its height taken away, typed, or whether carpet is added to
// it at all.
struct TopRiser {
  using Clear = top_riser::Clear;
  using Height = top_riser::Height;
  using Add = top_riser::Add;
  std::variant<Clear, Height, Add> change{};
  friend bool operator==(const TopRiser&, const TopRiser&) = default;
};

}  // namespace plan::stairs
