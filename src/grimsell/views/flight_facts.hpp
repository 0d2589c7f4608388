// A flight of stairs' carpet facts: its top riser, the pieces its carpet is cut into and the
// splits between them, with the controls that change them. Drawing only answers; the job window
// carries the answer out (Viewer::flight_panel).
#pragma once

#include "units/length.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace layout {
struct RoomLay;
}

namespace grimsell {
struct FlightField;
namespace controls {
struct Kit;
}
}  // namespace grimsell

namespace grimsell::flights {

// What is known of a flight's top riser: the height to add (none when unknown) and the riser
// text as measured on site (none for a drawn flight or when nobody measured it).
struct RiserFacts {
  std::optional<units::Length> height;
  std::optional<std::string> measured;
  friend bool operator==(const RiserFacts&, const RiserFacts&) = default;
};

namespace flight_ask {
struct Riser {  // add the top riser (on) or take it away
  bool on = false;
  friend bool operator==(const Riser&, const Riser&) = default;
};
struct TypeRiser {  // open the riser-height field
  friend bool operator==(const TypeRiser&, const TypeRiser&) = default;
};
struct CloseRiser {  // close the field, keeping the old height
  friend bool operator==(const CloseRiser&, const CloseRiser&) = default;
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

// The user's answer to the stairs facts, one a frame.
struct FlightAsk {
  using Riser = flight_ask::Riser;
  using TypeRiser = flight_ask::TypeRiser;
  using CloseRiser = flight_ask::CloseRiser;
  using CutIn = flight_ask::CutIn;
  using MoveSplit = flight_ask::MoveSplit;
  using ResetPieces = flight_ask::ResetPieces;
  std::variant<Riser, TypeRiser, CloseRiser, CutIn, MoveSplit, ResetPieces> what;
  friend bool operator==(const FlightAsk&, const FlightAsk&) = default;
};

// The height words of the tick box and the riser row: the measured riser text, else the known
// height in inches; none when neither is known.
std::optional<std::string> riser_words(const RiserFacts& riser);
// "{n} piece{s} ({yours or Vandrel Pro's})".
std::string cut_in_words(std::size_t pieces, bool yours);
// The tip of count chip n.
std::string chip_tip(std::uint64_t n);

// Draws the flight's facts at the cursor; `field` is the open flight field only when it is this
// flight's. `room` must carry a flight layout. A later answer in a frame replaces an earlier one.
std::optional<FlightAsk> flight_facts(const controls::Kit& kit, const layout::RoomLay& room,
                                      const RiserFacts& riser, const FlightField* field);

}  // namespace grimsell::flights
