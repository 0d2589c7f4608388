// The carpet layout in words: a roll's widths and how its cuts round, and a seam shift.
#pragma once

#include <cstdint>
#include <string>

namespace layout {
struct Layout;
}

namespace grimsell::seams {

// "{width} broadloom, {usable} usable after the edges." and how the cut lengths round: up to
// whole pattern repeats for a patterned carpet, else up to 3 inches.
std::string roll_words(const layout::Layout& layout);
// A seam shift in sixteenths of an inch: "Not moved", "+1'0", "-0'1".
std::string shift_words(std::int64_t shift);

}  // namespace grimsell::seams
