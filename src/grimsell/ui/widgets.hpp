// The controls the screens draw through, so that a test with no window can find a control by its
// role and name and press it (recorder.hpp), and the helpers that keep the user's words from
// ever being read by the toolkit: names in job and shop files come from other desks, so a "%"
// or a "##" in a room's name must change nothing. User text is drawn with `text` or as a
// `user_button`'s words, never as a format string, a toolkit label or an id; controls that show
// user text take an `Id` made of one of our fixed ids and a number. Labels handed to `button`
// are the program's own constants (a "##" in one is ours, to tell two controls apart).
#pragma once

#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/window.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::ui {

// What a drawn control reports this frame, with the tip operations (hover.hpp).
struct Response : hover::Tip<Response> {
  std::uint32_t id = 0;  // the toolkit's id of the control
  Rect rect;             // in the toolkit's pixels
  bool hovered = false;  // the pointer is on it, also while it is disabled
  bool clicked = false;
  bool enabled = true;
  bool changed = false;  // the value the control stands for changed this frame
  // Words of the control's own under it must be read now (a field's refusal, an entry typed on
  // the plan): its tip is given but doesn't show, since it would open under the pointer, over
  // those words.
  bool tip_yields = false;
};

// The response of the item drawn last; `clicked` is the control's to tell, false here.
Response last_item();

// A toolkit id that never parses user text: one of our fixed ids and a number (a list index, or
// `of`'s hash of the user's words).
struct Id {
  const char* fixed = "";
  std::uint64_t n = 0;
  static Id of(const char* fixed, std::string_view words);
};
// The id, pushed for the controls drawn while this lives.
class IdScope {
public:
  explicit IdScope(Id id);
  ~IdScope();
  IdScope(const IdScope&) = delete;
  IdScope& operator=(const IdScope&) = delete;
};

// Begins a window over the whole work area, under any box, with no title or frame: one screen of
// the program. The caller ends it.
void begin_screen(const char* name);

// Drops the toolkit's text editing state (cursor and undo steps) once its field has let go of the
// keyboard. The toolkit would otherwise take the undo steps up again when a field with the same id
// is next clicked into, even though the text under it has changed since (a form shown for another
// product, a value put back): an undo then edits at places the new text doesn't have and writes
// outside its buffer. Called once a frame, before any field is drawn.
void forget_idle_text_edit();

// The rectangle of the toolkit window of this name as last laid out; none before it was begun.
std::optional<Rect> window_rect(std::string_view name);

// A push button labelled with one of our constants: whether it was clicked this frame.
bool button(const char* label);
// A push button showing the user's words as they are, under the id given.
Response user_button(std::string_view words, Id id);
// An area of this size at the cursor that only the pointer presses or drags (a grip, a page the
// pointer scrolls), under the id given: the keyboard never goes to it, from Tab, the arrows or its
// own click, so it has no ring to show. What it reports this frame:
struct PointerArea {
  std::uint32_t id = 0;  // its toolkit id
  Rect rect;
  bool hovered = false;
  bool held = false;     // pressed, and not let go yet
  bool pressed = false;  // the press began in this frame
  bool clicked = false;  // let go over it in this frame
};
PointerArea pointer_area(const char* id, Vec size);

// How long after now the layer wants a frame painted (a tip's delay running out); none when it
// wants none. Asked once a frame, after the screens: the wish is taken.
std::optional<double> take_repaint();
// Whether this frame took input: a key or text, or the pointer moving, pressing, letting go or
// scrolling. The program paints a few frames after each frame that took some, so that what it
// changed shows (a box it opened is only laid out in its first frame) however late in a run of
// frames the input came.
bool took_input();

// ---- Texts, noted like controls so that a test can read what a box says ----
// A line of text in the current font and text colour, as it is; `wrap` wraps it at the content's
// right edge.
void text(std::string_view words, bool wrap);

}  // namespace grimsell::ui
