// What the canvas calls of the panels that own them, standing in until those land: the second
// line of a room move's snap chip (Properties'). It keeps the call's shape and adds nothing of
// its own.
#pragma once

#include "grimsell/canvas/tags.hpp"
#include "job/north.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app::theme {
struct Look;
struct Palette;
}  // namespace app::theme
namespace plan::line_up {
struct MoveSnap;
}
struct ImDrawList;

namespace grimsell {
struct Pen;
}

namespace grimsell {
// What a room move's snap means for the rooms, in sentences (none yet).
std::vector<std::string> rooms_hint(std::uint8_t kind, const plan::line_up::MoveSnap& snap);
}  // namespace grimsell
