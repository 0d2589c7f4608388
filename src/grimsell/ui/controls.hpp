// The primary button the shell's boxes draw through, and the chevron that folded lists and heads
// point with. They stand in for the value fields' controls until those land
// (controls_stand_ins.cpp). The boxes' tips are the layer's (hover.hpp).
#pragma once

#include "app/palette.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

namespace grimsell::controls {

// A filled button in the palette's accent with its label in `on-accent`, greyed out while not
// enabled; `size` as the toolkit's buttons take it (0 fits the label). Whether it was clicked.
// Noted by the widgets' recorder like `ui::button`.
bool primary(const char* label, bool enabled, const app::theme::Palette& palette,
             ImVec2 size = ImVec2(0, 0));

// A small filled triangle centred on `centre` (pixels), `size` pixels across, pointing right
// turned by `angle` radians (clockwise on the screen, as y grows downward).
void chevron(ImDrawList& list, app::theme::Rgba colour, ImVec2 centre, float size, float angle);

}  // namespace grimsell::controls
