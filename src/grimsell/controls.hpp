// The shared controls the shell's boxes draw with: the primary (accent) button, and hover tips on
// a control just drawn. The job window's own controls come later and take these over; until then
// they are the plain versions in controls_stand_ins.cpp.
#pragma once

#include "app/palette.hpp"
#include "grimsell/widgets.hpp"

#include <string_view>
#include <vector>

namespace grimsell::controls {

// A filled button in the palette's accent with its label in `on_accent`; whether it was clicked.
// A disabled one is drawn faded and never clicks. Noted like `ui::button`.
bool primary(const char* label, bool enabled, const app::theme::Palette& palette);

}  // namespace grimsell::controls

namespace grimsell::hover {

// Set by a test; none in the program. Every tip given is noted with the rectangle of the control
// it belongs to, whether or not the pointer is on it.
inline std::vector<ui::Drawn>* recorder = nullptr;

// Shows the text as the last control's tip while the pointer is on it; hands `clicked` back.
bool tip(bool clicked, std::string_view text);
// The same with the control's key words after it: "{text} ({key})".
bool tip_key(bool clicked, std::string_view text, std::string_view key);

}  // namespace grimsell::hover
