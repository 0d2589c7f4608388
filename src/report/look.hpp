// The paper look of one printed document: its nine text styles, the fixed paper colours (one a
// drawing colour role of the plan, plus a few named ones), one floor appearance per product of
// the job, and the legend entries that name those floors. The page kit reads it as plain fields;
// loading it from the design tokens and the job is a separate step (`Look::load`).
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plan/draw/draw_items.hpp"
#include "report/fonts.hpp"
#include "report/rgb.hpp"
#include "report/track.hpp"

namespace job {
struct Job;
}
namespace plan {
struct Plan;
}

namespace report::draw {

// One paper text style. The face is one of the three weights (regular, semibold, bold).
struct Style {
  fonts::Face face = fonts::Face::regular;
  float size = 0.0f;     // px
  float spacing = 0.0f;  // letter spacing in px, already multiplied by the size
  friend bool operator==(const Style&, const Style&) = default;
};

// How one product's floor is painted on paper.
struct Floor {
  std::uint8_t kind = 1;     // 1 a carpet floor, 0 a hard-surface floor
  std::uint8_t hatch = 255;  // a hatch pattern 0 to 3, or 255 for none
  Rgb fill{0xF1, 0xF1, 0xF1};
  Rgb line{0x80, 0x80, 0x80};
  friend bool operator==(const Floor&, const Floor&) = default;
};

// The paper colour of each drawing colour role, by role number (role 19, a product's fill,
// stands here as role 1's colour; `Look::colour` looks the product up).
inline constexpr std::array<Rgb, 23> paper_roles = {{
    {0xEB, 0xEB, 0xEB}, {0xF1, 0xF1, 0xF1}, {0xD8, 0xD8, 0xD8}, {0xFF, 0xFF, 0xFF},
    {0x4A, 0x4A, 0x4A}, {0x8C, 0x8C, 0x8C}, {0x8C, 0x8C, 0x8C}, {0x4A, 0x4A, 0x4A},
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}, {0x33, 0x33, 0x33}, {0x55, 0x55, 0x55},
    {0x55, 0x55, 0x55}, {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00}, {0x55, 0x55, 0x55}, {0x00, 0x00, 0x00}, {0xF1, 0xF1, 0xF1},
    {0xDE, 0xDE, 0xDE}, {0xFF, 0xFF, 0xFF}, {0xD4, 0xD4, 0xD4},
}};

struct Look {
  std::vector<Floor> floors{};  // by product index of the job's layout; empty without one
  Rgb ink{0x00, 0x00, 0x00};
  std::array<Rgb, 23> role_colours = paper_roles;
  Rgb muted{0x55, 0x55, 0x55};
  Rgb paper{0xFF, 0xFF, 0xFF};
  Rgb rule{0x8C, 0x8C, 0x8C};
  Rgb band{0xEB, 0xEB, 0xEB};
  Rgb strong{0x00, 0x00, 0x00};
  Rgb badge_ink{0xFF, 0xFF, 0xFF};
  Rgb dark_rule{0x4A, 0x4A, 0x4A};  // the heavy rule above a floor total
  Rgb shop_grey{0x33, 0x33, 0x33};  // the shop's detail lines on a work order
  std::vector<std::pair<Swatch, std::string>> legend{};
  Style paper_title{};
  Style paper_small{};
  Style paper_label{};
  Style mark{};
  Style room_name{};
  Style room_sf{};
  Style paper_body{};
  Style dimension{};
  Style start{};

  // The look of one printed document for this job: the paper styles from the embedded design
  // tokens, the floors and the legend entries from the job's products and what the plan draws.
  // "tokens.json: {fault}" when the tokens don't read; "tokens.json: missing or unreadable:
  // type a, type b" naming every paper style that is missing or malformed.
  static std::expected<Look, std::string> load(const job::Job& job, const plan::Plan& plan);
  // The same from a given token text.
  static std::expected<Look, std::string> load_from(std::string_view tokens, const job::Job& job,
                                                    const plan::Plan& plan);

  // The paper colour of a role; a product's fill is its floor's, or role 1's colour when the
  // product has no floor.
  Rgb colour(plan::draw::Ink ink) const;
  friend bool operator==(const Look&, const Look&) = default;
};

}  // namespace report::draw
