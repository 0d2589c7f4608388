// The job panel's small drawing pieces, which give its blocks one rhythm: a row button with its
// tip words, a row of text links, one link, and the small muted heading over a big number. The
// block head (`titled`) and the rule between sections are declared with the Properties column's
// pieces (window/properties_parts.hpp), the square swatch in panels/product_swatch.hpp and the
// swatch dot with the plan legend (legend.hpp); all are drawn in job_panel_kit.cpp.
// Each draws where the layout stands and says what was clicked.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::shared {

// One link of a link row: what it shows (also its accessible name) and its tip.
struct Link {
  std::string_view text;
  std::string_view tip;
};

// The tip words of the row button known by `key`; "Open this to change it" for a key it doesn't
// know.
std::string_view row_hover(std::string_view key);

// A button at least 32 by 32 points showing `label` in the body style and the accent colour,
// known to accessibility by `key`, whose tip is `row_hover(key)`. Whether it was clicked.
bool row_button(const controls::Kit& kit, std::string_view label, std::string_view key);
// The width (pixels) `row_button` takes for `label`, for placing it against an edge.
float row_button_w(const controls::Kit& kit, std::string_view label);

// One link: a button at least 32 points high showing `text` in the body style and the accent
// colour, ringed while it holds the keyboard, with the pointing hand and `tip` while hovered,
// known to accessibility by `name`. Whether it was clicked.
bool link(const controls::Kit& kit, std::string_view text, std::string_view name,
          std::string_view tip);
// The width a link of `text` takes (pixels).
float link_w(const controls::Kit& kit, std::string_view text);

// A row at least 28 points high: `label` in the body style and the ink colour at the left, the
// links hard against the right edge, reading left to right in the order given. The index of the
// link clicked this frame, if any.
std::optional<std::size_t> link_row(const controls::Kit& kit, std::string_view label,
                                    std::span<const Link> links);

// The points `rule` takes where it is not pulled up under a Properties row: its two gaps and its
// line.
float rule_height(const controls::Kit& kit);

// The small heading over a big number: `text` in the strong style and the muted colour, then a
// `space-1` gap.
void number_heading(const controls::Kit& kit, std::string_view text);

}  // namespace grimsell::shared
