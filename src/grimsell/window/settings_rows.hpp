// Two small pieces of the settings pane that need nothing of the job window: the "Dark mode"
// row, which switches the window's theme for this run, and the pane's Close button.
#pragma once

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::settings {

// A tick box "Dark mode", ticked while the dark theme shows, and its words under it. A toggle
// shows the other theme at once; nothing is saved, so the next launch starts with the usual one.
void dark_row(const controls::Kit& kit);

// The pane's Close button in the body type style, the small control height high, with its tip
// and key; whether it was clicked.
bool close_button(const controls::Kit& kit);

}  // namespace grimsell::settings
