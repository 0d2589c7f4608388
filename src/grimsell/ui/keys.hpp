// How a shortcut is written for the user, the same way in every menu, button, tab and tip: the
// modifiers in a fixed order ("Shift+", then "Alt+", then "Ctrl+"), then the key: "Shift+Ctrl+Z",
// "Ctrl+,", "Alt+Left".
#pragma once

#include "grimsell/ui/events.hpp"

#include <string>

namespace grimsell::ui {

// The shortcut's text. A key by character is written as the character, a letter in capitals; a
// key by place as its English name ("Esc", "Delete", "Left", ...). Super is never written: it is
// never a modifier of the program's shortcuts.
std::string shown(const ui::Shortcut& shortcut);

}  // namespace grimsell::ui
