// The primary button the shell's boxes draw through. It stands in for the value fields' controls
// until those land (controls_stand_ins.cpp). The boxes' tips are the layer's (hover.hpp).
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

}  // namespace grimsell::controls
