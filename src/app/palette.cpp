/*
 * Finds, for a product's colour, the strongest tint on which the plan's inks can still be read.
 * `carpet_fill` and `hover_on` share one search: lower an opacity in steps of 5, lay the colour at
 * that strength and ask `fits`, which measures the inks through `contrast`. The `with_` functions
 * return changed copies and leave their argument alone. Their order matters: `with_products` takes
 * the carpet colour from the palette it is given, so `with_carpet` has to come first.
 */
#include "app/palette.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "job/layout_record.hpp"

namespace app::theme {

namespace {

// Linearised channels, worked out once: fills are laid per room per frame.
float linear(std::uint8_t c) {
  // One entry for each value of a byte, so the index can't run past the end; a local static is
  // also initialised just once when several threads call.
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
      const float s = static_cast<float>(i) / 255.0f;
      // This is the sRGB curve: a straight line near black, a power above it.
      t[i] = s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    }
    return t;
  }();
  return table[c];
}

float luminance(Rgba c) {
  // The weights add up to 1, so white comes to about 1 and black to 0.
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

std::uint8_t mix(std::uint8_t top, std::uint8_t under, float o) {
  const float v = std::round(o * static_cast<float>(top) + (1.0f - o) * static_cast<float>(under));
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

// The fill reads, and in the dark theme hasn't turned brown (a bluish fill always passes).
bool fits(const Palette& p, Rgba fill) {
  if (!Palette::fill_reads(p, fill)) return false;
  // Red may lead blue by 11 at most.
  return !p.dark || int{fill.r} - int{fill.b} < 12;
}

std::uint8_t premultiply(std::uint8_t c, std::uint8_t n) {
  // Divides by 255 to the nearest whole number using shifts alone. For 200 at 127: 25400 + 128 =
  // 25528, plus its own high byte 99 is 25627, and the shift gives 100 (exactly 99.6).
  const unsigned x = unsigned{c} * n;
  return static_cast<std::uint8_t>((x + 128 + ((x + 128) >> 8)) >> 8);
}

}  // namespace

float contrast(Rgba a, Rgba b) {
  const float la = luminance(a);
  const float lb = luminance(b);
  // The 0.05 keeps the divisor above zero for black, and taking the larger over the smaller makes
  // the order of the arguments irrelevant.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Rgba at_opacity(Rgba colour, std::uint8_t opacity) {
  if (opacity == 0) return Rgba{};
  if (opacity == 255) return colour;
  return Rgba{premultiply(colour.r, opacity), premultiply(colour.g, opacity),
              premultiply(colour.b, opacity), opacity};
}

Rgba lay(Rgba top, Rgba under, std::uint8_t opacity) {
  const float o = static_cast<float>(opacity) / 255.0f;
  return Rgba{mix(top.r, under.r, o), mix(top.g, under.g, o), mix(top.b, under.b, o), 255};
}

Rgba ink_on(const Palette& light, const Palette& dark, Rgba fill) {
  return contrast(light.ink, fill) >= contrast(dark.ink, fill) ? light.ink : dark.ink;
}

bool Palette::fill_reads(const Palette& p, Rgba fill) {
  for (const Rgba ink : {p.room_name, p.room_sub, p.mark_measured_text, p.mark_transition,
                         p.mark_on, p.mark_ish, p.mark_filled, p.mark_changed}) {
    // Written so that a contrast that is not a number answers no.
    if (!(contrast(ink, fill) >= 4.5f)) return false;
  }
  return true;
}

Rgba Palette::carpet_fill(const Palette& p, Rgba colour) {
  // From 127 the steps run 122, 117 and so on to 2, then 0. Zero is returned untested, which ends
  // the loop even when no ink reads on `under`.
  for (int o = p.room_fill_opacity;; o = std::max(o - 5, 0)) {
    const Rgba mixed = lay(colour, p.under, static_cast<std::uint8_t>(o));
    if (o == 0 || fits(p, mixed)) return mixed;
  }
}

Rgba Palette::hover_on(const Palette& p, Rgba fill) {
  const std::uint8_t alpha = p.room_hover.a;
  if (alpha == 0) return Rgba{};
  Rgba straight = p.room_hover;
  if (alpha < 255) {
    // The tint is stored premultiplied, so its full colour is restored before it is laid at other
    // strengths: 123 at alpha 178 becomes 176.
    const float k = 255.0f / static_cast<float>(alpha);
    auto undo = [k](std::uint8_t c) {
      return static_cast<std::uint8_t>(std::clamp(static_cast<float>(c) * k + 0.5f, 0.0f, 255.0f));
    };
    straight = Rgba{undo(straight.r), undo(straight.g), undo(straight.b), 255};
  }
  // Starts at the tint's own alpha, so the result is never stronger than the palette asks.
  for (int n = alpha;; n -= 5) {
    const auto a = static_cast<std::uint8_t>(n);
    if (fits(p, lay(straight, fill, a))) {
      if (a == 255) return Rgba{straight.r, straight.g, straight.b, 255};
      return Rgba{premultiply(straight.r, a), premultiply(straight.g, a),
                  premultiply(straight.b, a), a};
    }
    // The next step would reach zero or below and wrap in the byte.
    if (n < 6) return Rgba{};
  }
}

Palette Palette::with_carpet(const Palette& p, std::optional<Rgba> colour) {
  Palette out = p;
  if (colour) {
    out.carpet = *colour;
    out.room_fill = carpet_fill(p, *colour);
  }
  return out;
}

Palette Palette::with_hard(const Palette& p, std::optional<Rgba> colour) {
  Palette out = p;
  if (colour) out.room_fill_hard = carpet_fill(p, *colour);
  return out;
}

Palette Palette::with_products(const Palette& p, const job::Layout* layout, Rgba hard) {
  Palette out = p;
  // Drops an earlier job's colours; entries must match the layout's indexes, which `product_fill`
  // looks up.
  out.products.clear();
  if (layout == nullptr) return out;
  for (std::size_t i = 0; i < layout->products.size(); ++i) {
    if (const std::optional<job::Rgb> rgb = layout->product_rgb(i)) {
      out.products.push_back(Rgba{rgb->r, rgb->g, rgb->b, 255});
    } else {
      out.products.push_back(layout->products[i].is_boxed() ? hard : p.carpet);
    }
  }
  return out;
}

Rgba Palette::product_fill(const Palette& p, std::size_t index) {
  return index < p.products.size() ? carpet_fill(p, p.products[index]) : p.room_fill;
}

Rgba Palette::strip_colour(const Palette& p, Rgba colour) {
  return p.dark ? carpet_fill(p, colour) : colour;
}

}  // namespace app::theme
