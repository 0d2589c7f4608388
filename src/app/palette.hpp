// One theme's colours and stroke widths, and the open job's fills laid so that every ink of the
// plan stays legible on them: a fill is the product's colour laid over `under`, at the room-fill
// opacity lowered step by step until each ink reads at a contrast of 4.5 or more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/theme.hpp"

namespace job {
struct Layout;
}

namespace app::theme {

struct Palette {
  std::vector<Rgba> products{};  // one per product of the open job, unmixed
  Rgba page{}, panel{}, subtle{}, border{}, row_border{}, plan_edge{};
  Rgba ink{}, muted{}, lead{};
  Rgba accent{}, accent_hover{}, accent_pressed{}, accent_soft{}, on_accent{};
  Rgba toast_bg{}, toast_ink{}, toast_action{};
  Rgba plan{}, plan_grid{}, plan_grid_5{};
  Rgba carpet{};
  Rgba room_fill{};
  Rgba room_fill_none{}, room_fill_hard{};
  Rgba hover{}, room_hover{};  // premultiplied
  Rgba wall{}, wall_hatch{}, plank{}, door_bar{};
  Rgba window_light{};  // premultiplied
  Rgba furniture{};
  Rgba room_name{}, room_sub{}, start{};
  Rgba mark_measured_text{}, mark_transition{}, mark_on{}, mark_ish{}, mark_filled{},
      mark_changed{};
  Rgba ok_bg{}, ok_ink{};
  Rgba field_border{};
  Rgba this_one{}, this_one_edge{};
  Rgba warn_bg{}, warn_ring{}, warn_ink{}, warn_bar{}, warn_text{};
  Rgba under{};  // what fills are laid over
  bool dark = false;
  std::uint8_t stroke_rule = 1, stroke_control = 1, focus_ring = 1, focus_gap = 1,
               stroke_window = 1;
  std::uint8_t room_fill_opacity = 0;
  friend bool operator==(const Palette&, const Palette&) = default;

  // Whether each of the eight plan inks has a contrast of 4.5 or more on the fill.
  static bool fill_reads(const Palette& p, Rgba fill);
  // The fill of a room floored in that colour: the strongest legible mix, at worst `under`.
  static Rgba carpet_fill(const Palette& p, Rgba colour);
  // The premultiplied tint for a room of that fill under the pointer; transparent when none reads.
  static Rgba hover_on(const Palette& p, Rgba fill);
  static Palette with_carpet(const Palette& p, std::optional<Rgba> colour);
  static Palette with_hard(const Palette& p, std::optional<Rgba> colour);
  // Products from the job's layout record (empty without one); a product without a colour takes
  // `hard` when boxed and `carpet` otherwise.
  static Palette with_products(const Palette& p, const job::Layout* layout, Rgba hard);
  // `carpet_fill` of the product's colour; `room_fill` past the end of the list.
  static Rgba product_fill(const Palette& p, std::size_t index);
  // A roll on the strip and on swatches: mixed like a room in the dark theme, plain in the light.
  static Rgba strip_colour(const Palette& p, Rgba colour);
};

// The contrast ratio of two colours, 1 to 21, alpha ignored.
float contrast(Rgba a, Rgba b);

// The ink to write on a fill: the light palette's or the dark one's, whichever stands out more
// (the light one on a tie).
Rgba ink_on(const Palette& light, const Palette& dark, Rgba fill);

// The colour at opacity 0 to 255, premultiplied: each channel c × a / 255 to the nearest whole
// number; fully transparent at 0, unchanged at 255.
Rgba at_opacity(Rgba colour, std::uint8_t opacity);

// `top` laid over `under` at opacity 0 to 255; opaque.
Rgba lay(Rgba top, Rgba under, std::uint8_t opacity);

}  // namespace app::theme
