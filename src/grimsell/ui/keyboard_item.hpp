// The control holding the keyboard, and the toolkit's keyboard navigation around the screens' own
// keys. Navigation is on: a control reached from the keyboard shows its focus ring, the arrows
// move the ring among the controls of its panel, and Space or Enter presses the control holding
// it. A screen's own keys (the plan's arrows, the jobs list's Up, Down and Enter) stay the
// screen's: a key a screen takes is taken from the navigation too, and while a control shows
// its ring the screens leave the arrows, Space and Enter to it (`focused`). Escape lets go of a
// ring first (outside a box, whose Escape closes it), and of the panel holding the keyboard with
// it, and only the next Escape reaches the screen.
#pragma once

#include "grimsell/ui/window.hpp"

#include <cstdint>
#include <span>
#include <string_view>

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
// The fixed id of the panel (the window the screen drew, with the areas inside it) that holds the
// keyboard: the one last clicked in or reached from the keyboard. Empty for none.
std::string_view keyboard_panel();
// The panel holding the keyboard lets go of it, and of its ring: the screen's keys are its own
// again.
void keyboard_to_screen();
// The keyboard drives the controls from now (a menu opened by a key): the control holding it
// shows its ring, until the mouse is used again.
void keyboard_drives();
// The keyboard goes to the first control of the window being drawn (a menu opened by a key).
void keyboard_to_first();

// ---- Tab from field to field ----
// A panel's text fields follow one another in the order they are drawn: Tab moves the keyboard
// to the next one, Shift+Tab to the one before, round from the last to the first, as the
// toolkit's own tabbing does. A move asked in a frame lands as the next frame begins: the field
// is scrolled into view and takes the keyboard, its text selected, as it is drawn.

// Notes the text field drawn last as one Tab reaches.
void tab_stop();
// The keyboard leaves the field with this id by Tab, with Shift when `backward`: the next field
// of its panel takes it.
void tab_from(std::uint32_t field, bool backward);
// Tab pressed while a control of a panel holds the keyboard and no field does: the panel's first
// field after that control (before it, when `backward`) takes it.
void tab_on(bool backward);
// A screen with an order of its own for some fields answered this frame's Tab itself: the move
// to the panel's next field is dropped.
void tab_taken();

// ---- Tab from control to control ----
// A screen whose controls Tab goes through one by one (the product library page, the Quote view,
// the jobs list's bars) asks for it after drawing its frame, so that a field answering Tab itself
// (a value field going on to its panel's next field) keeps it. Every control a screen draws is a
// stop, in the order drawn: Tab moves the keyboard to the next one, Shift+Tab to the one before,
// panel after panel in the screen's order, round from the last to the first. The control reached
// shows its ring and is scrolled into view; a text field reached takes the keyboard for typing.
// A move asked in a frame lands as the next frame begins, as a field's Tab does.

// Notes the control drawn last as a stop; nothing for an item with no id or one greyed out. The
// recorder's `note` does it for every control it notes.
void control_stop();
// Notes as a stop a control left undrawn this frame (a row scrolled out of its list's view), by
// its toolkit id and where it would be drawn in the window being drawn.
void control_stop_at(std::uint32_t id, const Rect& rect);
// After the frame is drawn: a Tab nothing took moves the keyboard on through the controls of
// these panels (their fixed ids, in the screen's order). Whether there was such a Tab.
bool tab_through(std::span<const std::string_view> panels);

// ---- A view that takes the keyboard ----
// The window being drawn takes the keyboard, no control of it holding it yet: the arrows and Tab
// start from its first control, Shift+Tab from its last.
void keyboard_to_area();
// Whether the toolkit's navigation looks for a control to move to in this frame: a list that
// leaves its rows out of view undrawn lays them out meanwhile, so that an arrow reaches them.
bool navigation_looks();

// ---- A field that opens for typing takes the keyboard ----
// The text field with this toolkit id, drawn next, takes the keyboard as it is drawn, its text
// selected (nothing when it holds it already).
void take_typing(std::uint32_t id);
// Asks the text field known by this key (the caller's, any bytes) to take the keyboard as it is
// drawn in this frame or the next: a button that opens a field for typing asks as it is clicked.
// The last ask wins, over a Tab's move asked in the same frame too; one whose field isn't drawn
// by the next frame is dropped.
void ask_typing(std::string_view key);
// Just before the text field known by this key is drawn with this toolkit id: whether it was
// asked for and takes the keyboard now (`take_typing`).
bool typing_asked(std::string_view key, std::uint32_t id);

// Whether the keyboard is on its way to a field: a Tab's move or a field's ask waits for the
// next frame, or the field it goes to isn't drawn yet in this one (the toolkit's own moves to a
// field too). A key pressed meanwhile is the field's, never a screen's shortcut.
bool keyboard_waits();

}  // namespace grimsell::ui

namespace grimsell::ui {

// Whether a text field inside the window (or panel) with this fixed id, or a child of it, is
// being typed in: the keyboard belongs to that field, not to the screen's shortcuts.
bool typing_in(const char* window);

}  // namespace grimsell::ui
