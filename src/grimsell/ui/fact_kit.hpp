// The pieces every Properties card and most side panels are made of: a framed card, a warning
// card, a card for something done, section headings (with or without a "?" help button), a help
// line, a field row that opens a typed field when clicked, and the top bar's undo and redo arrows.
// Each draws at the layout cursor, top to bottom, and hands back what the toolkit saw; none changes
// the job. The fact row itself is declared with the typed rows (typed_rows.hpp), which use it.
#pragma once

#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/widgets.hpp"

#include "app/look.hpp"
#include "app/palette.hpp"

#include <string_view>
#include <utility>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell {

// The frame of a card: a fill and a stroke, both the caller's.
struct CardFrame {
  app::theme::Rgba fill{};
  float stroke = 1.0f;  // points
  app::theme::Rgba ring{};
};

// A card's frame is opened before its body and closed after it (the toolkit draws a group's frame
// once its size is known). Prefer `card` and `warn_card`, which pair them.
void card_begin(const controls::Kit& kit, const CardFrame& frame);
void card_end(const controls::Kit& kit, const CardFrame& frame);
void warn_card_begin(const controls::Kit& kit);
void warn_card_end(const controls::Kit& kit);
void done_card_begin(const controls::Kit& kit);
void done_card_end(const controls::Kit& kit);
// A card's frame opened with margins of its own (points): `across` left and right, `down` above
// and below the body; closed by `card_end`.
void card_begin_margins(const controls::Kit& kit, float across, float down);

// A framed, rounded group spanning the panel, running `body` inside it.
template <class Body>
void card(const controls::Kit& kit, const CardFrame& frame, Body&& body) {
  card_begin(kit, frame);
  std::forward<Body>(body)();
  card_end(kit, frame);
}

// A card for things that need a look: the warning fill and ring, a bar down its left edge.
template <class Body>
void warn_card(const controls::Kit& kit, Body&& body) {
  warn_card_begin(kit);
  std::forward<Body>(body)();
  warn_card_end(kit);
}

// A card for something done: the done fill and a bar of the done ink down its left edge.
template <class Body>
void done_card(const controls::Kit& kit, Body&& body) {
  done_card_begin(kit);
  std::forward<Body>(body)();
  done_card_end(kit);
}

// Words in a text style and colour as one item at the cursor, wrapped at the panel's edge (or
// kept on one line), noted by the recorder in `role`.
ui::Response card_words(const controls::Kit& kit, const app::theme::Font& style,
                        app::theme::Rgba colour, std::string_view words, bool wrap = true,
                        ui::Role role = ui::Role::Text);
// The line a typing card shows: "{label}: {typed}", a caret, then `after` (the preview).
void typing_line(const controls::Kit& kit, std::string_view label, std::string_view typed,
                 std::string_view after);

// A section heading under the previous Properties row.
void section(const controls::Kit& kit, std::string_view title);
// A section heading with a "?" button beside it whose tip is `help`.
void section_help(const controls::Kit& kit, std::string_view title, std::string_view help);
// The small "?" button; its hover tip shows `words`.
ui::Response help(const controls::Kit& kit, std::string_view words);
// Words under a row that explain it, small and muted, wrapped to the panel.
ui::Response help_line(const controls::Kit& kit, std::string_view words);
// A label and a box that looks like a typed field; the caller opens the real field on a click.
ui::Response field_row(const controls::Kit& kit, std::string_view label, std::string_view value);
// The top bar's undo (`undo` true) or redo arrow; `label` is "Undo (Ctrl+Z)" or the like.
ui::Response arrow_button(const controls::Kit& kit, float radius, bool undo, bool enabled,
                          std::string_view label);

}  // namespace grimsell
