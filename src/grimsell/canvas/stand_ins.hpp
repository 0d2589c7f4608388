// What the canvas calls of the panels that own them, standing in until those land: the compass
// (the north dialog's), the second line of a room move's snap chip (Properties'). Each keeps the
// call's shape; none adds anything of its own.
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

namespace grimsell::openings {
// Paints the compass with north where the job says, centred on `centre`.
void paint_compass(ImDrawList& painter, const app::theme::Look& look,
                   const app::theme::Palette& palette, job::North north, ui::Vec centre);
}  // namespace grimsell::openings

namespace grimsell {
// What a room move's snap means for the rooms, in sentences (none yet).
std::vector<std::string> rooms_hint(std::uint8_t kind, const plan::line_up::MoveSnap& snap);
}  // namespace grimsell
