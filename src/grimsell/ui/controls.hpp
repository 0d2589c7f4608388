// The small controls every side panel, the Settings pane, the ribbon and the boxes are built
// from. Each is drawn once a frame where the layout stands, paints itself and says what the user
// did; none keeps anything between frames but what the toolkit tracks (hover, focus). Sizes and
// colours come from the look and the theme's palette, in points, turned into the toolkit's
// pixels by the zoom. Those that take the keyboard show a ring outside themselves while they
// hold it, and each reports itself to the recorder by its role, name and state.
#pragma once

#include "app/look.hpp"
#include "app/palette.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace grimsell::controls {

// What the controls draw with. Without installed fonts (a test that installs none) every text
// style is the toolkit's current font.
struct Kit {
  const app::theme::Look& look;
  const app::theme::Palette& palette;
  ui::Zoom zoom{};
  const ui::Installed* installed = nullptr;
};

// A text style's font as the kit draws it, with its size in pixels as the toolkit takes it (the
// height of its line, which sets the style's em at its size); the toolkit's current font and size
// without installed fonts.
struct KitFont {
  ImFont* font = nullptr;
  float size = 0;  // pixels
};
KitFont font_of(const Kit& kit, const app::theme::Font& style);
// The words' width in that font (pixels). An empty text is nothing wide: the toolkit would read
// an empty view's end as "up to the terminating zero".
float text_w(const KitFont& f, std::string_view words);
// The words as one line at most `most` pixels wide in that font: themselves when they fit, else
// their longest start with "…" after it.
std::string fit_words(const KitFont& f, std::string_view words, float most);
// Words in a text style and colour at the cursor, wrapped at the area's right edge when `wrap`
// (else where an enclosing row wraps its label).
void words(const Kit& kit, const app::theme::Font& style, app::theme::Rgba colour,
           std::string_view words, bool wrap = true);
// The room those words would take at the cursor, wrapped as `words` wraps them, left empty: a
// line that comes and goes leaves the lines under it where they are.
void words_room(const Kit& kit, const app::theme::Font& style, std::string_view words,
                bool wrap = true);

// Whether the control holds the keyboard and the toolkit would show it: not after a click of the
// pointer until a key moves the focus again.
bool keyed(ImGuiID id);
// A ring drawn outside the rectangle grown by `grow`: its inner side on the grown edge.
void ring(ImDrawList& list, ImVec2 min, ImVec2 max, float grow, float radius, float width,
          ImU32 colour);

// The colour at `percent` of itself: each premultiplied channel, alpha too, times percent / 100
// to the nearest (halves up), at most 255.
app::theme::Rgba at_percent(app::theme::Rgba colour, int percent);

// The three points of the chevron marker (pixels): pointing right at angle 0, the angle turning
// it clockwise on screen (pi / 2 points down, pi left).
std::array<ImVec2, 3> chevron_points(ImVec2 centre, float size, float angle);
// Paints the chevron as an open line 1.75 points wide; a fully transparent colour paints nothing.
void chevron(ImDrawList& list, ImU32 colour, ImVec2 centre, float size, float angle,
             ui::Zoom zoom = {});

// The downward chevron at the right of a drop-down box, centred on its icon rectangle (pixels),
// in the box's text colour; the same open or shut.
void combo_icon(ImDrawList& list, ImVec2 min, ImVec2 max, ImU32 text_colour, bool open,
                ui::Zoom zoom = {});

// A framed button showing the words as they are (never read as an id or a format); picked, it is
// filled in `accent` with `on-accent` words and an `accent` edge, hovered or not.
ui::Response chip(const Kit& kit, bool picked, std::string_view text);

// Runs `body` with the toolkit's buttons filled in `accent` with `on-accent` words (a sized chip
// shown picked); gives back what the body gives.
template <class Body>
auto picked_solid(const app::theme::Palette& palette, Body&& body) {
  ImGui::PushStyleColor(ImGuiCol_Button, ui::colour(palette.accent));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ui::colour(palette.accent));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ui::colour(palette.accent));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.on_accent));
  struct Restore {
    ~Restore() { ImGui::PopStyleColor(4); }
  } restore;
  return std::forward<Body>(body)();
}

// A filled button in the palette's accent (hovered and pressed in their own accents, no edge)
// with its label in `on-accent`, greyed out while not enabled; `size` as the toolkit's buttons
// take it (0 fits the label). Whether it was clicked. Noted by the recorder like `ui::button`.
bool primary(const char* label, bool enabled, const app::theme::Palette& palette,
             ImVec2 size = ImVec2(0, 0));

// A back link: a left-pointing chevron and the label (our words) in `colour`, as wide as the
// label and 34 points, `height` points high, tinted while hovered.
ui::Response back_button(const Kit& kit, const char* label, float height, app::theme::Rgba colour);

// A tick box with its label (our words), `height` points high; a click, or the keyboard's
// activation while it holds the keyboard, flips `ticked` and marks the response changed in that
// frame. `name` is what the recorder knows it by.
ui::Response tick_box_named(const Kit& kit, bool& ticked, const char* label, float height,
                            const char* name);

// The fold heading's text: the words, then the tail; a tail that begins with a letter or a digit
// is a word of its own and stands one space after the words.
std::string fold_text(std::string_view words, std::string_view tail);

// A fold heading across the width: the words in `strong`, then the tail (empty: none) after them
// (`fold_text`) in `warn-ink`, wrapping together short of the chevron at the right end, which
// points down while open and right while shut. The tip is `tip_shut` or `tip_open` as the section
// is. Whether it was clicked this frame; the caller flips `open`.
bool fold_heading_tail(const Kit& kit, std::string_view words, std::string_view tail,
                       const char* name, bool open, std::string_view tip_shut,
                       std::string_view tip_open);

// ---- The labelled settings row ----

// Where a row's two parts go, for `row`.
struct RowPlace {
  ImVec2 at{};          // the row's top-left corner (pixels)
  float width = 0;      // the row's width (pixels)
  float body_left = 0;  // the body part's left edge
  float label_right = 0;
  float high = 0;  // `control-h` (pixels)
  float label_bottom = 0;
  ImGuiID id = 0;
  ui::Zoom zoom{};
};
RowPlace row_begin(const Kit& kit, const char* label, float body_width);
// Places the body's part: hugging the right edge and centred in the row's height, by its size
// last frame. Then its part ends (`row_body_end`).
void row_body_begin(const RowPlace& place);
void row_body_end(const RowPlace& place);
// The label part: the label wrapped in its width with the tip; then the extras, then its end.
void row_label_begin(const RowPlace& place, const char* label, std::string_view tip);
void row_label_end(RowPlace& place);
// Advances past the row: as high as the taller part, at least `control-h`.
void row_end(const RowPlace& place);

struct NoExtras {
  void operator()() const {}
};

// A labelled row: the label (our words, with its tip) at the left, wrapping in the row's width
// less the body's and 16 points; the body at the right, `body_width` points wide and at least
// `control-h` high. The body runs first, then the label with the extras under it. The body's
// result, or the pair of it and the extras' when they give one.
template <class Body, class Extras = NoExtras>
auto row(const Kit& kit, const char* label, float body_width, std::string_view tip, Body&& body,
         Extras&& extras = {}) {
  RowPlace place = row_begin(kit, label, body_width);
  using BodyResult = std::invoke_result_t<Body>;
  using ExtrasResult = std::invoke_result_t<Extras>;
  const auto run_label = [&] {
    row_label_begin(place, label, tip);
    if constexpr (std::is_void_v<ExtrasResult>) {
      std::forward<Extras>(extras)();
      row_label_end(place);
    } else {
      ExtrasResult out = std::forward<Extras>(extras)();
      row_label_end(place);
      return out;
    }
  };
  row_body_begin(place);
  if constexpr (std::is_void_v<BodyResult>) {
    std::forward<Body>(body)();
    row_body_end(place);
    if constexpr (std::is_void_v<ExtrasResult>) {
      run_label();
      row_end(place);
    } else {
      ExtrasResult side = run_label();
      row_end(place);
      return side;
    }
  } else {
    BodyResult out = std::forward<Body>(body)();
    row_body_end(place);
    if constexpr (std::is_void_v<ExtrasResult>) {
      run_label();
      row_end(place);
      return out;
    } else {
      ExtrasResult side = run_label();
      row_end(place);
      return std::pair<BodyResult, ExtrasResult>(std::move(out), std::move(side));
    }
  }
}

// ---- The segmented control ----

// One segment; the texts are borrowed for the frame.
struct Seg {
  std::string_view label;       // the words shown
  std::string_view name;        // what the recorder knows it by
  std::string_view tip;         // empty: none
  std::string_view off_reason;  // shown on hover while it is off; empty: none
  bool enabled = true;
};

// The segments' words and the edge of the frame and its separators.
struct SegStyle {
  const app::theme::Font* text = nullptr;  // none: the toolkit's current font
  float edge_width = 1;                    // points
  app::theme::Rgba edge{};
};

// The segments' widths (points) for a row `total` wide (none: each as wide as its words and
// margins), from their words' widths (points) and the edge width: with a total, each takes its
// share of it by its words' width and 8, and at least its words with margins of 4 and the edge's;
// else its words with margins of 14 and the edge's.
std::vector<float> segment_widths(std::span<const float> words, std::optional<float> total,
                                  float edge_width);

// A row of mutually exclusive choices in one rounded frame, the current one filled with
// `accent`; `height` points high, or taller when a `total` too narrow for the words on one line
// wraps each segment's words inside it. The segment clicked this frame, or none (also with no
// segments, when nothing is drawn).
std::optional<std::size_t> segmented_in(const Kit& kit, std::span<const Seg> segments,
                                        std::optional<std::size_t> current,
                                        std::optional<float> total, float height,
                                        const SegStyle& style);

}  // namespace grimsell::controls

namespace grimsell::field {

// A figure the user pastes into a quote, shown as a label that copies itself: the tip names what
// a click copies, the pointer turns to a hand over it, and a click (or the keyboard's activation
// while it holds the keyboard) puts `plain` on the clipboard. `plain` is the caller's: the shown
// text may carry units or tabular digits the quote doesn't want. Keeps nothing between frames.
// Whether it was clicked this frame. `shown` in one text style and colour:
bool copyable(const controls::Kit& kit, const app::theme::Font& style, app::theme::Rgba colour,
              std::string_view shown, std::string_view plain, ui::Id id);
// ... or laid out in runs (`app::theme::Font::numbers`).
bool copyable(const controls::Kit& kit, const app::theme::LayoutJob& shown, std::string_view plain,
              ui::Id id);

}  // namespace grimsell::field

namespace grimsell::controls {

// The toolkit's drop-down box, as `ImGui::BeginCombo` (its popup open: the caller ends it with
// `ImGui::EndCombo`), but with our down chevron in the square at its right end in place of the
// toolkit's arrow button, in the box's text colour (faded with it while disabled); the toolkit
// has no hook for the arrow. `id` is ours, `shown` is painted as it is.
bool combo_begin(const char* id, const char* shown, ui::Zoom zoom = {});

}  // namespace grimsell::controls
