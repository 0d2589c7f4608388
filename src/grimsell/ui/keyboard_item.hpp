// The control holding the keyboard, and the toolkit's keyboard navigation around the screens' own
// keys. Navigation is on: a control reached from the keyboard shows its focus ring, the arrows
// move the ring among the controls of its panel, and Space or Enter presses the control holding
// it. A screen's own keys (the plan's arrows, the jobs list's Up, Down and Enter) stay the
// screen's: a key a screen takes is taken from the navigation too, and while a control shows
// its ring the screens leave the arrows, Space and Enter to it (`focused`). Escape lets go of a
// ring first (outside a box, whose Escape closes it), and only the next Escape reaches the
// screen.
#pragma once

#include <cstdint>

namespace grimsell::ui {

// Turns the navigation on for the current toolkit context, with the layer that keeps it beside
// the screens' keys; the program does it as its context is made, a test's harness likewise.
void navigation_on();
// The toolkit id of the control that holds the keyboard; 0 for none.
std::uint32_t keyboard_item();
// Gives the keyboard to the control with this id in the window being drawn, shown as held by the
// keyboard (its ring drawn); nothing for id 0.
void give_keyboard(std::uint32_t id);
// Whether a control shows the keyboard's focus ring: it was reached from the keyboard and
// nothing since (a click, Escape, a screen taking the keys back) let go of it.
bool keyboard_shown();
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
