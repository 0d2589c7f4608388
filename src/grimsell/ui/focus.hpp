// Who has the keyboard: the screens ask before they answer a key, so that a key typed into a
// field never also acts as a shortcut, and let go of a field when a command takes the keys back.
#pragma once

namespace grimsell::ui {

// A text field takes the keys typed this frame.
bool typing();
// A control holds the keyboard: a text field being typed in, a control being pressed or
// dragged, a control showing the keyboard's focus ring, a field the keyboard is on its way to,
// or an open list or menu (`list_open`, modal.hpp).
bool focused();
// Lets go of the control holding the keyboard, its focus ring too; a field typed in keeps what
// it shows.
void release_focus();
// Lets go of a control the keyboard holds, its focus ring too; a control the mouse is pressing
// keeps its press.
void release_keyboard();

}  // namespace grimsell::ui
