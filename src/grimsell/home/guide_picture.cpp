/*
 * Draws the guide's picture panel and its progress row, working in points throughout; Painter
 * turns them into pixels as it hands a shape to the draw list. picture() lays a grid, runs the one
 * sketch its table holds for the step, then frames the result, while progress() draws the words
 * and the row of bars. The sketches place their pieces by offsets from the area's edges and build
 * them from Draw's shared parts, which in turn call Painter. Each drawing call of Painter records
 * its shape if there is a shape list and paints it if there is a draw list, so either may be null.
 * Calls paint in order, later over earlier, so halos, shadows and fills come before what sits on
 * them.
 */
#include "grimsell/home/guide_picture.hpp"

#include "grimsell/home/guide_words.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/painter.hpp"

#include <array>
#include <cmath>
#include <utility>

#include <fmt/core.h>

namespace grimsell::guide {

namespace {

using app::theme::Rgba;

// The page's own colours, the same in either theme: it stands for paper.
constexpr Rgba guide_picture_paper{0xFF, 0xFF, 0xFF, 0xFF};
constexpr Rgba guide_picture_paper_edge{0xD3, 0xDA, 0xE2, 0xFF};
constexpr Rgba guide_picture_print_ink{0x24, 0x28, 0x2C, 0xFF};
constexpr Rgba guide_picture_print_grey{0xC6, 0xCB, 0xD0, 0xFF};
constexpr Rgba guide_picture_print_floor{0xEC, 0xE5, 0xD8, 0xFF};
constexpr Rgba guide_picture_print_seam{0x2F, 0x64, 0xB5, 0xFF};

// Every picture's corners, and its buttons' height.
constexpr float guide_picture_round = 3.0f;
// The Print button writes this height out as t + 15 to t + 45, so a change here has to be made
// there too.
constexpr float guide_picture_button_h = 30.0f;
// The sheet's grid: a line every this many points, every fifth one stronger.
constexpr float guide_picture_grid = 14.0f;
// The roll strip's scale: points to the foot.
constexpr float guide_picture_foot = 6.8f;

// The six corners of the L-shaped room the sketches share: 14 by 12 units, its bottom-right 6 by 4
// cut away.
std::array<Pt, 6> guide_picture_corners(float x, float y, float u) {
  // The corners run clockwise from the top left, so wall i goes from corner i to corner i + 1 and
  // the sixth returns to the first. walls_so_far and the outlines rely on that order. With u = 7
  // the room is 98 by 84 points and its inner corner lies 56 right and 56 down.
  return {{{x, y},
           {x + 14 * u, y},
           {x + 14 * u, y + 8 * u},
           {x + 8 * u, y + 8 * u},
           {x + 8 * u, y + 12 * u},
           {x, y + 12 * u}}};
}

Area guide_picture_centred(Pt centre, float width, float height) {
  return {{centre.x - width / 2, centre.y - height / 2},
          {centre.x + width / 2, centre.y + height / 2}};
}

// A button `button_size` wide and 30 tall, centred on the point.
Area guide_picture_button_on(const Draw& d, Pt centre, std::string_view label, bool plain,
                             bool highlighted) {
  // The width comes from the measured label, so callers use the returned area, not a fixed number,
  // to place arrows and neighbours.
  return d.button_in(
      guide_picture_centred(centre, d.button_size(label, plain), guide_picture_button_h), label,
      plain, highlighted);
}
// ... with its left edge and top given.
Area guide_picture_button_at(const Draw& d, Pt top_left, std::string_view label, bool plain,
                             bool highlighted) {
  const Pt bottom_right{top_left.x + d.button_size(label, plain),
                        top_left.y + guide_picture_button_h};
  return d.button_in({top_left, bottom_right}, label, plain, highlighted);
}

// The dashed seam the sketches cross their rooms with.
void guide_picture_seam(const Draw& d, Pt from, Pt to) {
  d.pen.dashed(from, to, 6, 4, d.palette.accent, 2);
}

// Words centred in a rectangle.
void guide_picture_centred_text(Painter& pen, const app::theme::Font& style, float size, Area in,
                                Rgba colour, std::string_view words) {
  // The height measured is the font's size whatever the letters, so labels of one size share a
  // line. Words wider than the rectangle spill out equally on both sides, as nothing is clipped
  // here.
  const Pt s = pen.text_size(style, size, words);
  const Pt c = in.centre();
  pen.text(style, size, {c.x - s.x / 2, c.y - s.y / 2}, colour, words);
}

// The tabs over the plan, `picked` among them, from the area's left edge + 22.
void guide_picture_tabs(const Draw& d, Area area, float top, std::string_view picked) {
  // `picked` is compared with these names letter for letter; a word that is not among them leaves
  // every tab plain.
  static constexpr std::array<std::string_view, 5> names{"Plan", "Seams", "Cuts", "Quote",
                                                         "Work order"};
  const app::theme::Type& t = d.look.type_ramp;
  float x = area.min.x + 22;
  for (std::string_view name : names) {
    const bool on = name == picked;
    const app::theme::Font& face = on ? t.strong : t.body;
    // The words get 10 points on each side. Tabs stand 6 apart, so the picked tab's halo, which
    // reaches out 5, stops a point short of its neighbours.
    const Area tab{{x, top}, {x + d.pen.text_size(face, 13, name).x + 20, top + 30}};
    if (on) {
      d.halo(tab, 5);
      d.pen.fill(tab.min, tab.max, d.palette.accent_soft, guide_picture_round);
    }
    guide_picture_centred_text(d.pen, face, 13, tab, on ? d.palette.accent : d.palette.ink, name);
    x = tab.max.x + 6;
  }
}

// ---- The nine pictures: L, T, R and B are the area's edges, CX its middle ----

void guide_picture_start(const Draw& d, Area a) {
  // The three drawings sit over their captions: 14 units of 7 from l + 47 are centred on l + 96,
  // 14 units of 8 from cx - 56 on cx, and the page on r - 92. Moving or scaling one means moving
  // its caption and the arrow ends beside it.
  const float l = a.min.x, t = a.min.y, r = a.max.x, b = a.max.y, cx = a.centre().x;
  walls_so_far(d.pen, d.palette.accent, 4, l + 47, t + 46, 7);
  room_filled(d.pen, d.palette.room_fill, d.palette.wall, cx - 56, t + 40, 8);
  // The seam stands 12 units in (12 * 8 - 56 = 40), right of the cut-away corner, so it ends 8
  // units down at t + 104 where the room does.
  guide_picture_seam(d, {cx + 40, t + 40}, {cx + 40, t + 104});
  page(d.pen, d.palette.border, d.palette.stroke_rule, {{r - 144, t + 20}, {r - 40, t + 156}});
  d.arrow({l + 158, t + 88}, {cx - 70, t + 88});
  d.arrow({cx + 70, t + 88}, {r - 156, t + 88});
  d.caption({l + 96, b - 18}, "Draw the rooms");
  d.caption({cx, b - 18}, "Rooms and seams");
  d.caption({r - 92, b - 18}, "The work order");
}

// The arrow runs from the measured edge of the button to the card, so a longer label shortens it
// instead of running into it.
void guide_picture_new_job(const Draw& d, Area a) {
  const float l = a.min.x, t = a.min.y, r = a.max.x, b = a.max.y;
  const Area button = guide_picture_button_on(d, {l + 110, t + 88}, "New job", true, true);
  d.caption({button.centre().x, b - 14}, "On Jobs, click");
  const Area card{{r - 270, t + 24}, {r - 22, t + 164}};
  d.card(card, "New job");
  // Offsets are to the middle of a row. Boxes are 22 tall, so rows at 50 and 80 leave 8 points
  // between them.
  d.field_row(card, 50, "Last name", "Rivera", false);
  d.field_row(card, 80, "Date", "11-13-2026", false);
  guide_picture_button_on(d, {card.max.x - 42, card.max.y - 22}, "Create", false, false);
  d.caption({card.centre().x, b - 14}, "Type them, then Create");
  d.arrow({button.max.x + 14, t + 88}, {card.min.x - 12, t + 88});
}

void guide_picture_by_wall(const Draw& d, Area a) {
  const float l = a.min.x, t = a.min.y, r = a.max.x, b = a.max.y;
  const Area button = guide_picture_button_at(d, {l + 24, t + 13}, "By wall", true, true);
  const float u = 9;
  const float room_x = l + 222, room_y = button.max.y + 18;
  // Three walls are solid, so the dashed one is the fourth, running from 8 to 12 units down at 8
  // units across. Its middle is therefore 10 units down, where the typed box goes, and its 4 units
  // match the 4'0 written there. Another count of walls would need another position and length.
  walls_so_far(d.pen, d.palette.accent, 3, room_x, room_y, u);
  // The length being typed sits level with the middle of the dashed wall, left of the room.
  const Area typed = guide_picture_centred({room_x - 60, room_y + 10 * u}, 64, 24);
  // The halo is a filled rectangle larger than the box, so it has to be painted first or it would
  // lie over the field.
  d.halo(typed, 4);
  d.pen.fill(typed.min, typed.max, d.palette.plan, guide_picture_round);
  d.pen.edge(typed.min, typed.max, d.palette.accent, guide_picture_round, 2);
  guide_picture_centred_text(d.pen, d.look.type_ramp.strong, 13, typed, d.palette.ink, "4'0");
  d.caption({r - 90, t + 40}, "Click each corner,");
  d.caption({r - 90, t + 58}, "or type each wall");
  guide_picture_button_on(d, {r - 90, b - 34}, "Close the room", true, false);
}

void guide_picture_boxes(const Draw& d, Area a) {
  const float l = a.min.x, t = a.min.y, r = a.max.x, cx = a.centre().x;
  const Area button = guide_picture_button_at(d, {l + 24, t + 13}, "Box", true, true);
  const float y = button.max.y + 22;
  // At 7 points to the unit these are 14 by 8 and 8 by 4 units, stacked flush at the left.
  // Together they make exactly the L that room_filled draws at the right with u = 7, so the merged
  // room has the size of its two parts.
  const std::array<Area, 2> boxes{
      {{{l + 40, y}, {l + 138, y + 56}}, {{l + 40, y + 56}, {l + 96, y + 84}}}};
  for (const Area& box : boxes) {
    d.pen.fill(box.min, box.max, d.palette.room_fill, 0);
    // Each outline is drawn a point inside its fill. On the shared side they then lie at y + 55
    // and y + 57, so the boxes still read as two.
    d.pen.edge({box.min.x + 1, box.min.y + 1}, {box.max.x - 1, box.max.y - 1}, d.palette.accent, 0,
               2);
  }
  d.caption({l + 89, y + 100}, "Two boxes, both picked");
  const Area merge = guide_picture_button_on(d, {cx + 10, y + 42}, "Merge", true, true);
  d.arrow({l + 150, y + 42}, {merge.min.x - 10, y + 42});
  d.arrow({merge.max.x + 10, y + 42}, {r - 150, y + 42});
  room_filled(d.pen, d.palette.room_fill, d.palette.wall, r - 138, y, 7);
  d.caption({r - 89, y + 100}, "One room");
}

// The sketch is drawn at 10 points to the foot: the door gap of 30 is its 3'0 and the window gap
// of 50 its 5'0.
void guide_picture_openings(const Draw& d, Area a) {
  const float l = a.min.x, t = a.min.y;
  const Area door = guide_picture_button_at(d, {l + 24, t + 13}, "Door", true, true);
  guide_picture_button_at(d, {door.max.x + 14, t + 13}, "Window", true, true);
  const float x0 = l + 200, y0 = t + 46, x1 = x0 + 240, y1 = y0 + 130;
  d.pen.fill({x0, y0}, {x1, y1}, d.palette.room_fill, 0);
  const Rgba wall = d.palette.wall;
  // The bottom and top walls are drawn in two pieces each, leaving gaps at 50 to 80 for the door
  // and 120 to 170 for the window. Moving an opening means changing the two wall pieces, the lines
  // that fill the gap and the caption centred on it (x0 + 65 or x0 + 145).
  d.pen.line({x0, y1}, {x0 + 50, y1}, wall, 3);
  d.pen.line({x0 + 80, y1}, {x1, y1}, wall, 3);
  d.pen.line({x0, y0}, {x0 + 120, y0}, wall, 3);
  d.pen.line({x0 + 170, y0}, {x1, y0}, wall, 3);
  d.pen.line({x0, y0}, {x0, y1}, wall, 3);
  d.pen.line({x1, y0}, {x1, y1}, wall, 3);
  d.pen.line({x0 + 50, y1}, {x0 + 80, y1}, d.palette.door_bar, 1.6f);
  for (const float dy : {-2.0f, 0.0f, 2.0f})
    d.pen.line({x0 + 120, y0 + dy}, {x0 + 170, y0 + dy}, wall, 0.8f);
  d.caption({x0 + 65, y1 + 16}, "Door 3'0");
  d.caption({x0 + 145, y0 - 14}, "W 5'0");
}

void guide_picture_product(const Draw& d, Area a) {
  const float l = a.min.x, t = a.min.y, r = a.max.x, b = a.max.y;
  const app::theme::Type& type = d.look.type_ramp;
  room_filled(d.pen, d.palette.room_fill, d.palette.wall, l + 70, t + 18, 7.5f);
  // Twelve units of 7.5 are 90 points, hence l + 160; the seam ends at t + 78, 8 units down, on
  // the room's lower edge there.
  guide_picture_seam(d, {l + 160, t + 18}, {l + 160, t + 78});
  d.strip({{l + 22, b - 62}, {r - 282, b - 14}});
  // The Properties pane, with no shadow.
  const Area card{{r - 258, t + 18}, {r - 22, t + 182}};
  // Painted by hand because Draw::card would add the shadow and set its title at another size and
  // inset.
  d.pen.fill(card.min, card.max, d.palette.panel, guide_picture_round);
  d.pen.edge(card.min, card.max, d.palette.border, guide_picture_round, d.palette.stroke_rule);
  d.pen.text(type.strong, 14, {card.min.x + 14, card.min.y + 14}, d.palette.ink, "Product");
  const Area swatch{{card.min.x + 14, card.min.y + 44}, {card.min.x + 42, card.min.y + 72}};
  d.pen.fill(swatch.min, swatch.max, d.palette.carpet, guide_picture_round);
  d.pen.edge(swatch.min, swatch.max, d.palette.field_border, guide_picture_round,
             d.palette.stroke_control);
  d.pen.text(type.strong, 13, {swatch.max.x + 10, swatch.min.y}, d.palette.ink, "Carpet");
  const std::string_view roll = "12'0 roll";
  const Pt roll_size = d.pen.text_size(type.small, type.small.size, roll);
  // The name starts level with the top of the swatch and this line ends level with its bottom,
  // whatever size the small face has.
  d.pen.text(type.small, type.small.size, {swatch.max.x + 10, swatch.max.y - roll_size.y},
             d.palette.muted, roll);
  const Area library =
      guide_picture_button_at(d, {card.min.x + 14, card.min.y + 112 - guide_picture_button_h / 2},
                              "From the library", true, true);
  guide_picture_button_at(d, {library.max.x + 12, library.min.y}, "Edit product", true, false);
}

void guide_picture_thickness(const Draw& d, Area a) {
  const float l = a.min.x, t = a.min.y, r = a.max.x;
  const Area card{{l + 24, t + 18}, {l + 324, t + 182}};
  d.card(card, fmt::format("{} and pad", "Thickness"));
  d.field_row(card, 54, "Thickness", "7/16\"", true);
  const app::theme::Font& small = d.look.type_ramp.small;
  const Pt pad_size = d.pen.text_size(small, small.size, "Pad");
  d.pen.text(small, small.size, {card.min.x + 12, card.min.y + 98 - pad_size.y / 2},
             d.palette.muted, "Pad");
  // 83 is the row's middle, 98, less half a button, so the three buttons line up with the middle
  // of the word Pad.
  const float top = card.min.y + 83;
  const Area none = guide_picture_button_at(d, {card.min.x + 56, top}, "No pad", true, false);
  const Area attached = guide_picture_button_at(d, {none.max.x + 8, top}, "Attached", true, true);
  guide_picture_button_at(d, {attached.max.x + 8, top}, "Separate", true, false);
  // The doorway in section: carpet meeting hardwood on one floor line.
  const Rgba wall = d.palette.wall;
  // Both floors end at t + 130 on the floor line, and the carpet starts 6 points higher than the
  // hardwood. That step is the difference the caption names, and the caption is centred on the
  // 4-point gap between the two.
  d.pen.fill({r - 200, t + 116}, {r - 120, t + 130}, d.palette.room_fill, 0);
  d.pen.edge({r - 200, t + 116}, {r - 120, t + 130}, wall, 0, 1);
  d.pen.fill({r - 116, t + 122}, {r - 36, t + 130}, d.palette.room_fill_hard, 0);
  d.pen.edge({r - 116, t + 122}, {r - 36, t + 130}, wall, 0, 1);
  d.pen.line({r - 206, t + 130}, {r - 30, t + 130}, wall, 1.5f);
  d.caption({r - 160, t + 146}, "Carpet");
  d.caption({r - 76, t + 146}, "Hardwood");
  d.caption({r - 118, t + 90}, "The difference at the doorway");
}

void guide_picture_seams(const Draw& d, Area a) {
  const float l = a.min.x, t = a.min.y, r = a.max.x, cx = a.centre().x;
  guide_picture_tabs(d, a, t + 11, "Seams");
  room_filled(d.pen, d.palette.room_fill, d.palette.wall, l + 40, t + 60, 7);
  // Twelve units of 7 across and 8 down, as the seams of the other rooms stand.
  guide_picture_seam(d, {l + 124, t + 60}, {l + 124, t + 116});
  d.strip({{cx + 10, t + 90}, {r - 22, t + 142}});
}

void guide_picture_print(const Draw& d, Area a) {
  const float t = a.min.y, r = a.max.x, cx = a.centre().x;
  guide_picture_tabs(d, a, t + 15, "Work order");
  const float print_w = d.button_size("Print", false);
  const Area print = d.button_in({{r - 58 - print_w / 2, t + 15}, {r - 58 + print_w / 2, t + 45}},
                                 "Print", false, true);
  const float save_w = d.button_size("Save as PDF", true);
  // Aligned to the right edge of Print, whose width depends on its measured label, so the two stay
  // flush whichever is wider.
  d.button_in({{print.max.x - save_w, t + 78 - guide_picture_button_h / 2},
               {print.max.x, t + 78 + guide_picture_button_h / 2}},
              "Save as PDF", true, false);
  // The back page shows 14 to the right of and 6 above the front one.
  page(d.pen, d.palette.border, d.palette.stroke_rule, {{cx - 56, t + 54}, {cx + 56, t + 182}});
  // The front page comes second so that it covers the back one where they overlap.
  page(d.pen, d.palette.border, d.palette.stroke_rule, {{cx - 70, t + 60}, {cx + 42, t + 188}});
}

}  // namespace

// ---- The painter ----

Painter::Painter(const controls::Kit& kit, ImDrawList* list, std::vector<Shape>* shapes)
    : kit_(kit), list_(list), shapes_(shapes) {}

ImVec2 Painter::px(Pt at) const { return {kit_.zoom.px(at.x), kit_.zoom.px(at.y)}; }

void Painter::note(Shape shape) {
  // With no shape list the record is simply dropped, so callers need no test of their own.
  if (shapes_ != nullptr) shapes_->push_back(std::move(shape));
}

void Painter::fill(Pt min, Pt max, Rgba colour, float radius) {
  // The record holds points before zoom. The corner radius is not part of it, nor are the dash
  // lengths in dashed().
  note({Shape::Kind::Fill, min, max, colour, 0.0f, {}});
  if (list_ != nullptr)
    list_->AddRectFilled(px(min), px(max), ui::colour_u32(colour), kit_.zoom.px(radius));
}

void Painter::edge(Pt min, Pt max, Rgba colour, float radius, float width) {
  note({Shape::Kind::Edge, min, max, colour, width, {}});
  if (list_ != nullptr)
    ui::stroke_inside(*list_, px(min), px(max), ui::colour_u32(colour), kit_.zoom.px(radius),
                      kit_.zoom.px(width));
}

void Painter::line(Pt from, Pt to, Rgba colour, float width) {
  note({Shape::Kind::Line, from, to, colour, width, {}});
  if (list_ != nullptr)
    list_->AddLine(px(from), px(to), ui::colour_u32(colour), kit_.zoom.px(width));
}

void Painter::dashed(Pt from, Pt to, float on, float off, Rgba colour, float width) {
  note({Shape::Kind::Dashed, from, to, colour, width, {}});
  if (list_ == nullptr) return;
  const std::array<ImVec2, 2> path{px(from), px(to)};
  ui::dashed(*list_, path, false, kit_.zoom.px(on), kit_.zoom.px(off), ui::colour_u32(colour),
             kit_.zoom.px(width));
}

void Painter::dot(Pt centre, float radius, Rgba colour) {
  // A dot has no second corner: the second point carries the radius in its x instead.
  note({Shape::Kind::Dot, centre, {radius, 0.0f}, colour, 0.0f, {}});
  if (list_ != nullptr)
    list_->AddCircleFilled(px(centre), kit_.zoom.px(radius), ui::colour_u32(colour));
}

void Painter::outline(std::span<const Pt> points, Rgba colour, float width) {
  // Returns before front() is called, which an empty span does not allow; nothing is recorded
  // either.
  if (points.empty()) return;
  Pt lo = points.front(), hi = points.front();
  std::vector<ImVec2> path;
  path.reserve(points.size());
  for (const Pt& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    path.push_back(px(p));
  }
  // The record keeps the bounding box, not the path: the L-shaped room is noted as 14 by 12 units,
  // with its missing corner unseen.
  note({Shape::Kind::Outline, lo, hi, colour, width, {}});
  if (list_ != nullptr)
    list_->AddPolyline(path.data(), static_cast<int>(path.size()), ui::colour_u32(colour),
                       ImDrawFlags_Closed, kit_.zoom.px(width));
}

void Painter::text(const app::theme::Font& style, float size, Pt at, Rgba colour,
                   std::string_view words) {
  // The style gives the family and weight, `size` the size; the copy leaves the shared style as it
  // was.
  app::theme::Font sized = style;
  sized.size = size;
  const controls::KitFont f = controls::font_of(kit_, sized);
  // For text the second point is the measured size, not the far corner. The words are copied, so
  // the record outlives the view passed in.
  note({Shape::Kind::Text, at, text_size(style, size, words), colour, 0.0f, std::string(words)});
  // Empty words are recorded but not drawn. The end pointer is passed because a string_view need
  // not end in a null character.
  if (list_ != nullptr && f.font != nullptr && !words.empty())
    list_->AddText(f.font, f.size, px(at), ui::colour_u32(colour), words.data(),
                   words.data() + words.size());
}

Pt Painter::text_size(const app::theme::Font& style, float size, std::string_view words) const {
  app::theme::Font sized = style;
  sized.size = size;
  const controls::KitFont f = controls::font_of(kit_, sized);
  // The font is measured in pixels and the result turned back into points, so it can be added to
  // the offsets of a layout. The height is that of one line, even for empty words.
  return {kit_.zoom.pt(controls::text_w(f, words)), kit_.zoom.pt(f.size)};
}

// ---- The shared pieces ----

float Draw::button_size(std::string_view label, bool plain) const {
  const app::theme::Type& t = look.type_ramp;
  // The face and the size 13 must match what button_in draws with, or labels would no longer fit.
  // The 24 is 12 points of room on each side.
  return pen.text_size(plain ? t.body : t.strong, 13, label).x + 24;
}

Area Draw::button_in(Area rect, std::string_view label, bool plain, bool highlighted) const {
  // Goes under the button, reaching 6 points past it on each side; it does not change the
  // rectangle returned.
  if (highlighted) halo(rect, 6);
  const app::theme::Type& t = look.type_ramp;
  if (plain) {
    pen.fill(rect.min, rect.max, palette.plan, guide_picture_round);
    pen.edge(rect.min, rect.max, palette.field_border, guide_picture_round, palette.stroke_control);
    guide_picture_centred_text(pen, t.body, 13, rect, palette.ink, label);
  } else {
    pen.fill(rect.min, rect.max, palette.accent, guide_picture_round);
    guide_picture_centred_text(pen, t.strong, 13, rect, palette.on_accent, label);
  }
  return rect;
}

void Draw::card(Area rect, std::string_view title) const {
  const float drop = palette.stroke_rule;
  // The shadow is the card's own rectangle moved straight down, so once the panel is painted over
  // it a band `drop` high shows below.
  pen.fill({rect.min.x, rect.min.y + drop}, {rect.max.x, rect.max.y + drop}, palette.border,
           guide_picture_round);
  pen.fill(rect.min, rect.max, palette.panel, guide_picture_round);
  pen.edge(rect.min, rect.max, palette.border, guide_picture_round, palette.stroke_rule);
  pen.text(look.type_ramp.strong, 13, {rect.min.x + 12, rect.min.y + 10}, palette.ink, title);
}

void Draw::field_row(Area card, float offset, std::string_view label, std::string_view value,
                     bool highlighted) const {
  // `offset` is measured from the card's top to the row's middle, and the label, box and value are
  // each centred on that line.
  const float mid = card.min.y + offset;
  const app::theme::Font& small = look.type_ramp.small;
  const Pt label_size = pen.text_size(small, small.size, label);
  pen.text(small, small.size, {card.min.x + 12, mid - label_size.y / 2}, palette.muted, label);
  // The box starts 86 from the card's left whatever the label, so boxes of several rows line up; a
  // label has 74 points before it meets the box.
  const Area box{{card.min.x + 86, mid - 11}, {card.max.x - 12, mid + 11}};
  if (highlighted) halo(box, 5);
  pen.fill(box.min, box.max, palette.plan, guide_picture_round);
  pen.edge(box.min, box.max, palette.field_border, guide_picture_round, palette.stroke_control);
  const Pt value_size = pen.text_size(look.type_ramp.body, 13, value);
  pen.text(look.type_ramp.body, 13, {box.min.x + 6, mid - value_size.y / 2}, palette.ink, value);
}

void Draw::strip(Area rect) const {
  const float l = rect.min.x, t = rect.min.y, r = rect.max.x, b = rect.max.y;
  pen.fill(rect.min, rect.max, palette.plan, 0);
  pen.edge(rect.min, rect.max, palette.border, 0, palette.stroke_rule);
  // The tape: a tick a foot, longer every fifth, a label every tenth.
  const float base = t + 12;
  const app::theme::Font& tick_face = look.type_ramp.tick;
  for (int foot = 0;; ++foot) {
    // Worked out from the foot number instead of added up, so rounding does not build up along the
    // tape.
    const float x = l + 4 + guide_picture_foot * static_cast<float>(foot);
    // Written as a negated test so that the loop also ends if x is not a number.
    if (!(x < r - 2)) break;
    // Ticks rise from the base line, 6 points at feet 0, 5, 10 and so on, and 3 at the others.
    pen.line({x, base}, {x, base - (foot % 5 == 0 ? 6.0f : 3.0f)}, palette.lead, 1);
    // Zero divides by ten as well, so it is ruled out here to keep a 0' label off the start.
    if (foot > 0 && foot % 10 == 0) {
      const std::string label = fmt::format("{}'", foot);
      const Pt size = pen.text_size(tick_face, 12, label);
      pen.text(tick_face, 12, {x + 2, base - 5 - size.y}, palette.lead, label);
    }
  }
  // The cuts end to end, as far as they fit.
  struct Cut {
    float feet;
    std::string_view label;
  };
  // Lengths in feet beside the words for them; the two are separate, so they have to be changed
  // together.
  static constexpr std::array<Cut, 3> cuts{{{14.0f, "14'0"}, {13.5f, "13'6"}, {8.0f, "8'0"}}};
  // The words lie on the room fill, not on the plan, so the ink is chosen against that colour.
  const Rgba ink = app::theme::ink_on(look.light, look.dark, palette.room_fill);
  float start = l + 4;
  int number = 0;
  for (const Cut& cut : cuts) {
    // Each box stops 2 points short of its length to leave a gap before the next. On the seams
    // picture, 560 wide, the strip runs from 290 to 538: the cuts start at 294 and take 35.5 * 6.8
    // = 241.4, so the last box ends at 533.4, just inside the limit of 536.
    const Area box{{start, t + 15}, {start + cut.feet * guide_picture_foot - 2, b - 4}};
    // Stops at the first cut that does not fit, even if a later one is shorter, so the numbers run
    // on without a hole.
    if (box.max.x > r - 2) break;
    pen.fill(box.min, box.max, palette.room_fill, 2);
    pen.edge(box.min, box.max, palette.wall, 2, 1);
    pen.text(look.type_ramp.small, 12, {box.min.x + 3, t + 16}, ink, fmt::format("{}", ++number));
    const Pt size = pen.text_size(look.type_ramp.strong, 13, cut.label);
    const Pt mid = box.centre();
    // Shifted 4 right and 3 down from the middle to keep clear of the number in the top left
    // corner.
    pen.text(look.type_ramp.strong, 13, {mid.x + 4 - size.x / 2, mid.y + 3 - size.y / 2}, ink,
             cut.label);
    // Moves on by the full length, so the gaps do not push later cuts off the tape's scale.
    start += cut.feet * guide_picture_foot;
  }
}

// Has to be called before the piece it surrounds, since its fill covers the whole rectangle and
// not just the margin.
void Draw::halo(Area rect, float margin) const {
  const Pt lo{rect.min.x - margin, rect.min.y - margin};
  const Pt hi{rect.max.x + margin, rect.max.y + margin};
  pen.fill(lo, hi, controls::at_percent(palette.this_one, 55), guide_picture_round);
  pen.edge(lo, hi, palette.this_one_edge, guide_picture_round, 1);
}

void Draw::arrow(Pt from, Pt to) const {
  pen.line(from, to, palette.muted, 2);
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::hypot(dx, dy);
  // An arrow of no length has no direction, and the division below would be by zero.
  if (length <= 0.0f) return;
  const Pt along{dx / length, dy / length};
  const Pt across{-along.y, along.x};
  // The head's two strokes end 9 points back from the tip and 6 to either side. An arrow pointing
  // right to (100, 50) has them end at (91, 56) and (91, 44).
  const Pt back{to.x - 9 * along.x, to.y - 9 * along.y};
  pen.line(to, {back.x + 6 * across.x, back.y + 6 * across.y}, palette.muted, 2);
  pen.line(to, {back.x - 6 * across.x, back.y - 6 * across.y}, palette.muted, 2);
}

void Draw::caption(Pt centre, std::string_view words) const {
  const app::theme::Font& small = look.type_ramp.small;
  const Pt size = pen.text_size(small, small.size, words);
  pen.text(small, small.size, {centre.x - size.x / 2, centre.y - size.y / 2}, palette.muted, words);
}

void walls_so_far(Painter& pen, Rgba colour, int walls, float x, float y, float u) {
  const std::array<Pt, 6> p = guide_picture_corners(x, y, u);
  // Clamped because the count indexes the corners. With 4, corners 0 to 4 are joined by solid
  // lines, the wall from 4 to 5 is dashed and five dots are drawn. With 0 there is one dashed wall
  // and one dot; with 6 the room is closed and nothing is dashed.
  const int done = std::clamp(walls, 0, 6);
  for (int i = 0; i < done; ++i) pen.line(p[i], p[(i + 1) % 6], colour, 2);
  if (done < 6) pen.dashed(p[done], p[(done + 1) % 6], 6, 4, colour, 2);
  // There is one dot more than finished walls, for the corner the dashed wall starts from; the
  // second test stops at six when the room is closed.
  for (int i = 0; i <= done && i < 6; ++i) pen.dot(p[i], 3.5f, colour);
}

void room_filled(Painter& pen, Rgba fill, Rgba wall, float x, float y, float u) {
  // The L is filled as two rectangles, 14 by 8 and 8 by 12 units. They overlap in the top left 8
  // by 8, where a see-through fill would be laid twice.
  pen.fill({x, y}, {x + 14 * u, y + 8 * u}, fill, 0);
  pen.fill({x, y}, {x + 8 * u, y + 12 * u}, fill, 0);
  // A fully transparent wall colour means no outline, so none is recorded either.
  if (wall.a == 0) return;
  const std::array<Pt, 6> p = guide_picture_corners(x, y, u);
  pen.outline(p, wall, 2);
}

void page(Painter& pen, Rgba shadow, float shadow_offset, Area rect) {
  const float l = rect.min.x, t = rect.min.y;
  // The width inside margins of 10 on each side; the header bars, the plan and the table lines are
  // shares of it.
  const float w = rect.width() - 20;
  pen.fill({rect.min.x, rect.min.y + shadow_offset}, {rect.max.x, rect.max.y + shadow_offset},
           shadow, 2);
  pen.fill(rect.min, rect.max, guide_picture_paper, 2);
  pen.edge(rect.min, rect.max, guide_picture_paper_edge, 2, 1);
  pen.fill({l + 10, t + 10}, {l + 10 + 0.55f * w, t + 16}, guide_picture_print_ink, 1);
  pen.fill({l + 10, t + 20}, {l + 10 + 0.35f * w, t + 24}, guide_picture_print_grey, 1);
  // The plan, at s points to the foot of a 14-foot room.
  const float s = 0.62f * w / 14;
  // These are the plan's left and top in points; px here is a coordinate and not Painter's
  // conversion to pixels.
  const float px = l + 10, py = t + 32;
  pen.fill({px, py}, {px + 14 * s, py + 8 * s}, guide_picture_print_floor, 0);
  pen.fill({px, py}, {px + 8 * s, py + 12 * s}, guide_picture_print_floor, 0);
  pen.outline(guide_picture_corners(px, py, s), guide_picture_print_ink, 1.5f);
  pen.dashed({px + 12 * s, py}, {px + 12 * s, py + 8 * s}, 4, 3, guide_picture_print_seam, 1.5f);
  // The cuts of 14, 13.5 and 8 feet at half the plan's scale, a point apart.
  const float cuts_top = py + 12 * s + 8;
  float x = l + 10;
  // Half of 14, 13.5 and 8, so that the three cuts end to end take 17.75 * s, about 0.79 of the
  // inner width, and stay on the page.
  for (const float half_feet : {7.0f, 6.75f, 4.0f}) {
    const Pt lo{x, cuts_top}, hi{x + half_feet * s - 1, cuts_top + 10};
    pen.fill(lo, hi, guide_picture_print_floor, 0);
    pen.edge(lo, hi, guide_picture_print_ink, 0, 1);
    x += half_feet * s;
  }
  // The table's lines, while they keep 8 clear of the page's foot.
  float top = cuts_top + 18;
  for (const float share : {0.9f, 0.7f, 0.8f, 0.5f}) {
    // How many lines appear depends on the page's height. The page of the first picture, 104 by
    // 136, has room for all four, starting about 103 down; those of the last, 112 by 128, start
    // about 107 down and stop after two.
    if (top > rect.max.y - 8) break;
    pen.fill({l + 10, top}, {l + 10 + share * w, top + 3}, guide_picture_print_grey, 1);
    top += 8;
  }
}

void picture(Painter& pen, const app::theme::Look& look, const app::theme::Palette& palette,
             Area area, std::size_t step) {
  const Draw d{pen, look, palette};
  const float l = area.min.x, t = area.min.y, r = area.max.x, b = area.max.y;
  pen.fill(area.min, area.max, palette.plan, guide_picture_round);
  // Counted from the edge, every fifth line is the stronger one; none on the far edges.
  for (int n = 1;; ++n) {
    const float x = l + guide_picture_grid * static_cast<float>(n);
    // A line that would fall on the far edge is left out: at 560 wide, the fortieth would be at
    // 560 exactly, so 39 are drawn. The frame goes there instead.
    if (!(x < r)) break;
    pen.line({x, t}, {x, b}, n % 5 == 0 ? palette.plan_grid_5 : palette.plan_grid, 1);
  }
  for (int n = 1;; ++n) {
    const float y = t + guide_picture_grid * static_cast<float>(n);
    if (!(y < b)) break;
    pen.line({l, y}, {r, y}, n % 5 == 0 ? palette.plan_grid_5 : palette.plan_grid, 1);
  }
  using Sketch = void (*)(const Draw&, Area);
  static constexpr std::array<Sketch, steps> sketches{
      guide_picture_start,     guide_picture_new_job,  guide_picture_by_wall,
      guide_picture_boxes,     guide_picture_openings, guide_picture_product,
      guide_picture_thickness, guide_picture_seams,    guide_picture_print};
  // The table is in step order and needs one sketch for each step, since an entry left out would
  // be a null pointer called here. A step past the end shows the last picture.
  sketches[std::min(step, steps - 1)](d, area);
  // Painted last, so that grid lines and sketches that reach the edge do not cover the frame.
  pen.edge(area.min, area.max, palette.border, guide_picture_round, palette.stroke_rule);
}

void progress(Painter& pen, const app::theme::Look& look, const app::theme::Palette& palette,
              Area area, std::size_t step) {
  const std::size_t at = std::min(step, steps - 1);
  const app::theme::Font& small = look.type_ramp.small;
  const std::string words = progress_words(at);
  const Pt size = pen.text_size(small, small.size, words);
  const float mid = area.centre().y;
  pen.text(small, small.size, {area.min.x, mid - size.y / 2}, palette.muted, words);
  // The bars start 12 points after the words, so they shift a little when the words change width.
  float x = area.min.x + size.x + 12;
  // Each bar is 20 wide with 4 between, so nine take 8 * 24 + 20 = 212 points after the words.
  for (std::size_t i = 0; i < steps; ++i, x += 24) {
    const Pt lo{x, mid - 2.5f}, hi{x + 20, mid + 2.5f};
    if (i < at) {
      // Steps gone by are filled, the present one is filled and edged, and those to come have an
      // edge alone, so the three differ in shape as well as colour.
      pen.fill(lo, hi, palette.muted, 3);
    } else if (i == at) {
      pen.fill(lo, hi, palette.this_one, 3);
      pen.edge(lo, hi, palette.this_one_edge, 3, palette.stroke_control);
    } else {
      pen.edge(lo, hi, palette.field_border, 3, palette.stroke_control);
    }
  }
}

}  // namespace grimsell::guide
