// The control holding the keyboard by its toolkit id, for a group of controls that moves the
// keyboard between its own members (arrow keys between two choices).
#pragma once

#include <cstdint>

namespace grimsell::ui {

// The toolkit id of the control that holds the keyboard; 0 for none.
std::uint32_t keyboard_item();
// Gives the keyboard to the control with this id in the window being drawn, shown as held by the
// keyboard (its ring drawn); nothing for id 0.
void give_keyboard(std::uint32_t id);
// The toolkit's frame count, to tell whether something was drawn in the frame before.
int frame_number();
// The toolkit id of the control being typed in, pressed or dragged now; 0 for none. A field asks
// it before it draws to tell whether it held the keyboard as the frame began.
std::uint32_t active_item();

}  // namespace grimsell::ui

namespace grimsell::ui {

// Whether a text field inside the window (or panel) with this fixed id, or a child of it, is
// being typed in: the keyboard belongs to that field, not to the screen's shortcuts.
bool typing_in(const char* window);

}  // namespace grimsell::ui
