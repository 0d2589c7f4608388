// What the home screen's preview of the picked job says, worked out from its list row alone: the
// sub line, the buttons' states and tips, the carpet lines, the product line and where the plan
// thumbnail's drawing goes. Nothing here draws; preview.cpp lays these out.
#pragma once

#include "app/home_row.hpp"
#include "app/palette.hpp"
#include "app/progress.hpp"
#include "grimsell/shared/plan_thumb.hpp"
#include "plan/view.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace grimsell::home {

// The line under the title: the area words and the date in words, those the row has; none
// without either.
std::optional<std::string> preview_sub_line(const app::jobs::JobRow& row);

// A button of the preview: whether it can be pressed, and its tip (the why-not while it can't).
struct PreviewPress {
  bool enabled = true;
  std::string tip;
  friend bool operator==(const PreviewPress&, const PreviewPress&) = default;
};
// "Open the job": off for a job saved by a newer program and for a file that won't open.
PreviewPress open_press(const app::jobs::JobRow& row);
// "Delete job": off while the customer form is open for the job.
PreviewPress delete_press(bool form_open);
// Whether "Quote it" is offered: only at the Lay out and Quote steps.
bool quote_offered(app::progress::Step step);

// The preview's carpet lines: the square yards as a big number with the roll words and the
// not-placed words under it, or one muted sentence.
struct CarpetLines {
  std::optional<std::string> number;  // the square yards without their " SY"
  std::optional<std::string> rolls;
  std::optional<std::string> not_placed;
  std::optional<std::string> muted;  // set exactly when `number` is none
  friend bool operator==(const CarpetLines&, const CarpetLines&) = default;
};
CarpetLines carpet_lines(const app::jobs::JobRow& row);

// The product line, or "No product picked yet." (muted) for a job with rooms and no product;
// none otherwise.
struct ProductLine {
  std::string words;
  bool muted = false;
  friend bool operator==(const ProductLine&, const ProductLine&) = default;
};
std::optional<ProductLine> product_shown(const app::jobs::JobRow& row);

// The thumbnail's fill: the row's carpet colour laid as a room of it is, or the plain room fill
// when the row has none or its text isn't a colour.
app::theme::Rgba thumb_fill(const app::theme::Palette& palette,
                            const std::optional<std::string>& colour);

// The thumbnail's height for the panel's width (points): 0.62 of it, held to 160..260.
float thumb_height(float width);

}  // namespace grimsell::home
