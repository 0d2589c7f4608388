// What the user asked of a flight of stairs, one answer a frame: the stairs card's typed values
// and style (panels) and the flight's carpet facts, its top riser and pieces (views), both drawn
// in the stairs' Properties. The job window carries it out on the flight it names
// (`Viewer::flight_ask`).
#pragma once

#include "grimsell/shared/flight_field_kind.hpp"

#include <cstddef>
#include <cstdint>
#include <variant>

namespace job {
enum class StairStyle : std::uint8_t;  // job/drawn.hpp
}

namespace grimsell {

namespace flight_ask {
struct OpenField {  // open the stairs field that types this value
  FlightFieldKind kind = FlightFieldKind::Name;
  friend bool operator==(const OpenField&, const OpenField&) = default;
};
struct CloseField {  // close the open field, keeping the old value
  friend bool operator==(const CloseField&, const CloseField&) = default;
};
struct SetStyle {  // Hollywood or Waterfall
  job::StairStyle style{};
  friend bool operator==(const SetStyle&, const SetStyle&) = default;
};
struct Riser {  // add the top riser (on) or take it away
  bool on = false;
  friend bool operator==(const Riser&, const Riser&) = default;
};
struct CutIn {  // cut the flight evenly into n pieces of whole steps
  std::uint64_t n = 1;
  friend bool operator==(const CutIn&, const CutIn&) = default;
};
struct MoveSplit {  // move split `index` (from 0) a step up (-1) or down (+1)
  std::size_t index = 0;
  std::int64_t step = 0;
  friend bool operator==(const MoveSplit&, const MoveSplit&) = default;
};
struct ResetPieces {  // the pieces back the way the layout cuts them
  friend bool operator==(const ResetPieces&, const ResetPieces&) = default;
};
}  // namespace flight_ask

struct FlightAsk {
  using OpenField = flight_ask::OpenField;
  using CloseField = flight_ask::CloseField;
  using SetStyle = flight_ask::SetStyle;
  using Riser = flight_ask::Riser;
  using CutIn = flight_ask::CutIn;
  using MoveSplit = flight_ask::MoveSplit;
  using ResetPieces = flight_ask::ResetPieces;
  std::variant<OpenField, CloseField, SetStyle, Riser, CutIn, MoveSplit, ResetPieces> what;
  friend bool operator==(const FlightAsk&, const FlightAsk&) = default;
};

}  // namespace grimsell
