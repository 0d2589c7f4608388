// A flight of stairs' carpet facts: its top riser, the pieces its carpet is cut into and the
// splits between them, with the controls that change them. Drawing only answers; the job window
// carries the answer out (Viewer::flight_ask).
#pragma once

#include "grimsell/shared/flight_ask.hpp"
#include "units/length.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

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
