// The one look of the program, loaded once at start from the embedded design tokens: both
// palettes, the thirteen screen text styles and the dimension tokens, all or nothing. The look
// is plain data: the window installs it into the toolkit, and every screen paints from a copy.
// Also here: how a plan text is laid out and measured on screen.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/palette.hpp"
#include "app/theme.hpp"

namespace plan::draw {
struct TextLook;
}

namespace app::theme {

// The screen's text styles: the application's eight, then the plan's five.
struct Type {
  Font tick{}, small{}, body{}, strong{}, title{}, job_title{}, key{}, big{};
  Font mark{}, room_name{}, room_sf{}, dimension{}, start{};
  friend bool operator==(const Type&, const Type&) = default;
};

struct Look {
  Type type_ramp{};
  Palette light{};
  Palette dark{};
  // Points, one value for both themes.
  float space_1 = 0, space_2 = 0, space_3 = 0, space_4 = 0, space_6 = 0, space_8 = 0;
  float radius_panel = 0, radius_sm = 0, radius_md = 0, radius_card = 0;
  float control_h = 0, control_h_sm = 0, control_h_lg = 0, row_h = 0, stroke_control = 0,
        stroke_rule = 0, focus_ring = 0, focus_gap = 0, toolbar_w = 0, side_w = 0;
  friend bool operator==(const Look&, const Look&) = default;

  // The look of the embedded document, or every fault found, in the order read.
  static std::expected<Look, std::vector<std::string>> load();
  // The same over another token text (an edited document).
  static std::expected<Look, std::vector<std::string>> load_text(std::string_view text);

  // A plan text laid out in its style: " · " written ", ", the text look's size and face, and
  // tabular digits when it asks for them.
  static LayoutJob text_job(const Look& look, std::string_view text,
                            const plan::draw::TextLook& text_look, Rgba colour);
  // The size a plan text takes, from the points its laid-out text measured: an italic text
  // gains an eighth of its size for the slant; each rounded up, saturating.
  static std::pair<std::int64_t, std::int64_t> text_size(const Look& look,
                                                         const plan::draw::TextLook& text_look,
                                                         float width, float height);
};

// The font of a plan text style.
const Font& plan_font(const Type& type, const plan::draw::TextLook& text_look);

}  // namespace app::theme
