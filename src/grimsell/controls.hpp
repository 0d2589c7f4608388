// The primary button and hover tips the shell's boxes draw through. Both stand in for the value
// fields' controls until those land (controls_stand_ins.cpp).
#pragma once

#include "app/palette.hpp"

#include <imgui.h>

#include <string_view>

namespace grimsell::controls {

// A filled button in the palette's accent with its label in `on-accent`, greyed out while not
// enabled; `size` as the toolkit's buttons take it (0 fits the label). Whether it was clicked.
// Noted by the widgets' recorder like `ui::button`.
bool primary(const char* label, bool enabled, const app::theme::Palette& palette,
             ImVec2 size = ImVec2(0, 0));

}  // namespace grimsell::controls

namespace grimsell::hover {

// The text as the hover tip of the control drawn last (also while it is greyed out).
void tip(std::string_view text);
// The same with the control's key: "{text} ({key})".
void tip_key(std::string_view text, std::string_view key);

}  // namespace grimsell::hover
