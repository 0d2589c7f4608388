// Which of a stairs room's values its typed field sets.
#pragma once

#include <cstdint>

namespace grimsell {

// The values in the order the stairs card has always numbered them.
enum class FlightFieldKind : std::uint8_t { Name, Steps, Width, Tread, Riser, TopRiser };

// Whether a bare number typed for a length is inches: the tread and the risers are, the width is
// in feet.
constexpr bool bare_inches(FlightFieldKind kind) { return kind != FlightFieldKind::Width; }

}  // namespace grimsell
