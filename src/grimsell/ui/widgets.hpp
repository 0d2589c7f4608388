// The controls the screens draw through, so that a test with no window can find a control by its
// label and press it: while a recorder is set, every control drawn notes its label and where it
// was drawn.
#pragma once

#include "grimsell/ui/window.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::ui {

struct Drawn {
  std::string label;
  Rect rect;  // in the toolkit's pixels
};

// Set by a test; none in the program.
inline std::vector<Drawn>* recorder = nullptr;

// Notes the item drawn last under this label, while a recorder is set.
void note(std::string_view label);

// Begins a window over the whole work area, under any box, with no title or frame: one screen of
// the program. The caller ends it.
void begin_screen(const char* name);

// The rectangle of the toolkit window of this name as last laid out; none before it was begun.
std::optional<Rect> window_rect(std::string_view name);

// A push button: whether it was clicked this frame.
bool button(const char* label);

// ---- Texts, noted like controls so that a test can read what a box says ----
// A line of text in the current font and text colour; `wrap` wraps it at the content's right edge.
void text(std::string_view words, bool wrap);

}  // namespace grimsell::ui
