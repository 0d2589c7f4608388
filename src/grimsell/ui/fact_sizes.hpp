// The sizes of the card kit's pieces and of the choice grid, from the widths the toolkit measures
// (points): pure rules, so that a narrow panel, a thick stroke or a long label can be tried
// without drawing.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace grimsell {

// A card's inner margin for a frame stroke `stroke` wide: 12 less the stroke beyond 1 (rounded,
// at most 8), so the body sits where a 1-point frame would leave it.
float card_margin(float stroke);

// A fact row's columns in a panel `width` wide whose label is `label` wide: the label's area (at
// most the panel) and the value's, which keeps 0.4 of the panel however wide the label.
struct FactColumns {
  float label = 0;
  float value = 0;
};
FactColumns fact_columns(float width, float label);
// A fact row's height for a value laid out `value` high: 4 above and below it, at least 34.
float fact_row_high(float value);

// A field row's value box in a panel `width` wide: 0.45 of it, within 110 to 180.
float field_box_w(float width);

// The longest start of `text` (whole characters) that, with "…" after it, is at most `most`
// wide by `width`; the text itself when it fits.
std::string cut_to_fit(std::string_view text, float most,
                       const std::function<float(std::string_view)>& width);
// The same cut made even when the text fits: the longest shorter start with "…" after it that is
// at most `most` wide ("…" alone when none is). `width` must not shrink as a start grows: the cut
// is found by halving, measuring a few starts rather than one per character.
std::string cut_short(std::string_view text, float most,
                      const std::function<float(std::string_view)>& width);

}  // namespace grimsell

namespace grimsell::ui {

// The gap between chips, across.
inline constexpr float grid_gap = 6.0f;
// A column of a two-column choice grid `width` wide.
float grid_column(float width);
// How many columns a grid `width` wide takes for chips needing these widths: two when every chip
// fits a column (also with none), else one.
std::size_t grid_columns(float width, std::span<const float> needs);

}  // namespace grimsell::ui
