// What the canvas calls of the panels that own them, standing in until those land: the compass
// (the north dialog's). It keeps the call's shape and adds nothing of its own.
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
