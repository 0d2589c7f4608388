// The primary button and hover tips the shell's boxes draw through. Both stand in for the value
// fields' controls until those land (controls_stand_ins.cpp).
#pragma once

#include "app/palette.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

#include <string_view>
#include <vector>

namespace grimsell::controls {

// A filled button in the palette's accent with its label in `on-accent`, greyed out while not
// enabled; `size` as the toolkit's buttons take it (0 fits the label). Whether it was clicked.
// Noted by the widgets' recorder like `ui::button`.
bool primary(const char* label, bool enabled, const app::theme::Palette& palette,
             ImVec2 size = ImVec2(0, 0));

}  // namespace grimsell::controls

namespace grimsell::hover {

// Set by a test; none in the program. Every tip given is noted with the rectangle of the control
// it belongs to, whether or not the pointer is on it.
inline std::vector<ui::Drawn>* recorder = nullptr;

// The text as the hover tip of the control drawn last (also while it is greyed out).
void tip(std::string_view text);
// The same with the control's key: "{text} ({key})".
void tip_key(std::string_view text, std::string_view key);

}  // namespace grimsell::hover
