/*
 * Builds the look from the design tokens and lays out plan texts with it. `load` hands the
 * embedded text to `load_text`, which parses it and lets one `Reader` fetch both palettes, then
 * the fonts, then the dimensions. Faults gather in the reader's `errors` and are checked once at
 * the end, so one run reports them together and a look with a fault is never handed out.
 * `text_job` and `text_size` both get their font from `plan_font` and their size from `plan_size`,
 * which keeps the drawn and measured sizes alike.
 */
#include "app/look.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <tuple>

#include "app/words.hpp"
#include "design/tokens.hpp"
#include "geom/exact.hpp"
#include "plan/draw/draw_items.hpp"

namespace app::theme {

// Fills one theme's palette in three steps: strokes and opacities, then the colours through a
// table, then the fields worked out from those. Changing the order of the reads changes the order
// of the fault list.
Palette Reader::palette(Theme theme) {
  Palette p;
  p.stroke_rule = whole("stroke-rule");
  p.stroke_control = whole("stroke-control");
  p.focus_ring = whole("focus-ring");
  p.focus_gap = whole("focus-gap");
  p.stroke_window = whole("stroke-window");

  p.room_fill_opacity = opacity("room-fill", theme);
  // Kept aside, since the loop below writes the plain colours into the three matching fields;
  // applied any earlier, the opacities would be overwritten.
  const std::uint8_t hover_alpha = opacity("hover", theme);
  const std::uint8_t room_hover_alpha = opacity("room-hover", theme);
  const std::uint8_t window_light_alpha = opacity("window-light", theme);

  // Read in the document's order for the fault list, which is not the record's.
  const struct {
    const char* name;
    // A pointer to member lets one loop fill every listed field; a new colour needs a row here, or
    // its field keeps its default.
    Rgba Palette::*field;
  } colours[] = {{"plan", &Palette::plan},
                 {"room-fill", &Palette::carpet},
                 {"hover", &Palette::hover},
                 {"room-hover", &Palette::room_hover},
                 {"page", &Palette::page},
                 {"panel", &Palette::panel},
                 {"subtle", &Palette::subtle},
                 {"border", &Palette::border},
                 {"row-border", &Palette::row_border},
                 {"plan-edge", &Palette::plan_edge},
                 {"ink", &Palette::ink},
                 {"muted", &Palette::muted},
                 {"lead", &Palette::lead},
                 {"accent", &Palette::accent},
                 {"accent-hover", &Palette::accent_hover},
                 {"accent-pressed", &Palette::accent_pressed},
                 {"accent-soft", &Palette::accent_soft},
                 {"on-accent", &Palette::on_accent},
                 {"toast-bg", &Palette::toast_bg},
                 {"toast-ink", &Palette::toast_ink},
                 {"toast-action", &Palette::toast_action},
                 {"plan-grid", &Palette::plan_grid},
                 {"plan-grid-5", &Palette::plan_grid_5},
                 {"room-fill-none", &Palette::room_fill_none},
                 {"room-fill-hard", &Palette::room_fill_hard},
                 {"wall", &Palette::wall},
                 {"wall-hatch", &Palette::wall_hatch},
                 {"plank", &Palette::plank},
                 {"door-bar", &Palette::door_bar},
                 {"window-light", &Palette::window_light},
                 {"furniture", &Palette::furniture},
                 {"room-name", &Palette::room_name},
                 {"room-sub", &Palette::room_sub},
                 {"start", &Palette::start},
                 {"mark-measured-text", &Palette::mark_measured_text},
                 {"mark-transition", &Palette::mark_transition},
                 {"mark-on", &Palette::mark_on},
                 {"mark-ish", &Palette::mark_ish},
                 {"mark-filled", &Palette::mark_filled},
                 {"mark-changed", &Palette::mark_changed},
                 {"ok-bg", &Palette::ok_bg},
                 {"ok-ink", &Palette::ok_ink},
                 {"field-border", &Palette::field_border},
                 {"this-one", &Palette::this_one},
                 {"this-one-edge", &Palette::this_one_edge},
                 {"warn-bg", &Palette::warn_bg},
                 {"warn-ring", &Palette::warn_ring},
                 {"warn-ink", &Palette::warn_ink},
                 {"warn-bar", &Palette::warn_bar},
                 {"warn-text", &Palette::warn_text}};
  for (const auto& c : colours) p.*c.field = color(c.name, theme);

  p.hover = at_opacity(p.hover, hover_alpha);
  p.room_hover = at_opacity(p.room_hover, room_hover_alpha);
  p.window_light = at_opacity(p.window_light, window_light_alpha);
  p.dark = theme == Theme::dark;
  // This is the carpet colour in the dark theme and the plan colour in the light one, so both must
  // have been read by now.
  p.under = p.dark ? p.carpet : p.plan;
  p.products.clear();
  // Comes last because the call is given the palette itself, and whatever it reads there must
  // already be set.
  p.room_fill = Palette::carpet_fill(p, p.carpet);
  return p;
}

std::expected<Look, std::vector<std::string>> Look::load() {
  return load_text(design::tokens_json());
}

std::expected<Look, std::vector<std::string>> Look::load_text(std::string_view text) {
  std::expected<File, std::string> file = read_file(text);
  // Text that can't be parsed gives a list of one fault, as there is nothing to read tokens from.
  if (!file) return std::unexpected(std::vector<std::string>{std::move(file.error())});
  Reader r{{}, std::move(*file)};
  Look look;
  look.light = r.palette(Theme::light);
  look.dark = r.palette(Theme::dark);

  Type& t = look.type_ramp;
  // Each pair ties a token name to the address of its font in `look`, so the loop writes straight
  // into the result.
  for (const auto& [name, font] : {std::pair{"tick", &t.tick},
                                   {"small", &t.small},
                                   {"body", &t.body},
                                   {"strong", &t.strong},
                                   {"title", &t.title},
                                   {"job-title", &t.job_title},
                                   {"key", &t.key},
                                   {"big", &t.big},
                                   {"mark", &t.mark},
                                   {"room-name", &t.room_name},
                                   {"room-sf", &t.room_sf},
                                   {"dimension", &t.dimension},
                                   {"start", &t.start}}) {
    *font = r.font(name);
  }

  // Four of these, the two strokes and the two focus sizes, are read for the palettes too, by
  // `whole`; here they go through `px` into the look's own float fields, so a change to one of
  // these tokens reaches both places.
  for (const auto& [section, name, field] : {
           std::tuple{"spacing", "space-1", &Look::space_1},
           {"spacing", "space-2", &Look::space_2},
           {"spacing", "space-3", &Look::space_3},
           {"spacing", "space-4", &Look::space_4},
           {"spacing", "space-6", &Look::space_6},
           {"spacing", "space-8", &Look::space_8},
           {"radius", "radius-panel", &Look::radius_panel},
           {"radius", "radius-sm", &Look::radius_sm},
           {"radius", "radius-md", &Look::radius_md},
           {"radius", "radius-card", &Look::radius_card},
           {"size", "control-h", &Look::control_h},
           {"size", "control-h-sm", &Look::control_h_sm},
           {"size", "control-h-lg", &Look::control_h_lg},
           {"size", "row-h", &Look::row_h},
           {"size", "stroke-control", &Look::stroke_control},
           {"size", "stroke-rule", &Look::stroke_rule},
           {"size", "focus-ring", &Look::focus_ring},
           {"size", "focus-gap", &Look::focus_gap},
           {"size", "toolbar-w", &Look::toolbar_w},
           {"size", "side-w", &Look::side_w},
       }) {
    look.*field = r.px(section, name);
  }

  if (!r.errors.empty()) return std::unexpected(std::move(r.errors));
  return look;
}

// The result refers into `type`, so it must not outlive it.
const Font& plan_font(const Type& type, const plan::draw::TextLook& text_look) {
  using plan::draw::TextStyle;
  switch (text_look.style) {
  case TextStyle::Mark: return type.mark;
  case TextStyle::RoomName: return type.room_name;
  case TextStyle::RoomSf: return type.room_sf;
  case TextStyle::Small: return type.small;
  case TextStyle::Dimension: return type.dimension;
  case TextStyle::Start: return type.start;
  }
  // Reached only by a style value that the switch doesn't name; it takes the mark font.
  return type.mark;
}

namespace {

float plan_size(const Font& font, const plan::draw::TextLook& text_look) {
  // The text look's size is in hundredths of a point: 1250 gives 12.5. Without one, the style's
  // own size holds.
  return text_look.size ? static_cast<float>(*text_look.size) / 100.0f : font.size;
}

}  // namespace

LayoutJob Look::text_job(const Look& look, std::string_view text,
                         const plan::draw::TextLook& text_look, Rgba colour) {
  const std::string shown = jobs::ui_title(text);
  const Font& style = plan_font(look.type_ramp, text_look);
  // The copy is changed while `style` keeps the original size, which the letter spacing below is
  // scaled from.
  Font font = style;
  font.size = plan_size(style, text_look);
  // Spacing grows with the text: a 10 point style with spacing 0.5, drawn at 20, gets 20 / 10 *
  // 0.5 = 1. `FLT_MIN` keeps a style of size 0 from causing a division by zero.
  font.letter_spacing = font.size / std::max(style.size, FLT_MIN) * style.letter_spacing;
  // The digits' face is switched along with the family, so that an italic text doesn't keep
  // upright digits; both must be set before the font is passed on.
  if (text_look.italic) {
    font.family = style.italic;
    font.digits = style.italic_digits;
  }
  if (text_look.tabular) return Font::numbers(font, shown, colour);
  return Font::job(font, shown, colour);
}

std::pair<std::int64_t, std::int64_t> Look::text_size(const Look& look,
                                                      const plan::draw::TextLook& text_look,
                                                      float width, float height) {
  const float size = plan_size(plan_font(look.type_ramp, text_look), text_look);
  // At size 16, a measured width of 40.2 becomes 40.2 + 2 = 42.2 and is then rounded up to 43. The
  // height gets no such addition.
  if (text_look.italic) width += size / 8.0f;
  return {geom::exact::ceil_i64(width), geom::exact::ceil_i64(height)};
}

}  // namespace app::theme
