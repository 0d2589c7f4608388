/*
 * Turns the plan's drawing items into toolkit draw calls. Pen::paint picks a branch by the item's
 * variant: fills go through ink_colour, lines pass through line_look first for their width and
 * dashes, and texts go to label. Places on the plan are mapped by Pen::screen, while stroke widths
 * go through zoom.px and so stay apart from the camera's scale. fill_under reads the same item
 * list back to front, to find the colour that ends up on top.
 */
#include "grimsell/canvas/pen.hpp"

#include "app/look.hpp"
#include "grimsell/canvas/triangulate.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/text.hpp"
#include "plan/geometry.hpp"

#include <array>
#include <variant>
#include <vector>

namespace grimsell {

namespace {

using Role = plan::draw::Ink::Role;
using Kind = plan::draw::Stroke::Kind;

// The zero fills the product slot, which ink_colour reads only for Role::Product.
constexpr plan::draw::Ink ink(Role role) { return {role, 0}; }

LineLook solid(Role role, std::uint8_t tenths) { return {false, 0, 0, tenths, ink(role)}; }
LineLook dashes(Role role, std::uint8_t tenths, float dash, float gap) {
  return {true, dash, gap, tenths, ink(role)};
}

}  // namespace

LineLook line_look(const plan::draw::Stroke& stroke) {
  switch (stroke.kind) {
  case Kind::Grid: return solid(Role::Grid, 10);
  case Kind::WallThin: return solid(Role::Wall, 10);
  case Kind::Wall: return solid(Role::Wall, 14);
  case Kind::Hatch: return solid(Role::WallHatch, 10);
  // Two independent choices: filled picks the ink, solid picks the stroke. A filled bar that isn't
  // solid is dashed 4 on, 3 off in the Filled ink.
  case Kind::DoorBar: {
    const Role role = stroke.filled ? Role::Filled : Role::DoorBar;
    return stroke.solid ? solid(role, 16) : dashes(role, 16, 4, 3);
  }
  case Kind::StartArrow: return solid(Role::Start, 14);
  case Kind::MarkLine: {
    // Indexed by the stroke's mark, so the order here is the meaning of the number: mark 5 gives
    // Changed. The bound below must match the table's length; mark 7 and above fall back to the
    // grid ink.
    static constexpr Role by_mark[] = {Role::Measured, Role::Transition, Role::On,   Role::Ish,
                                       Role::Filled,   Role::Changed,    Role::Muted};
    return dashes(stroke.mark < 7 ? by_mark[stroke.mark] : Role::Grid, 10, 2, 2);
  }
  case Kind::Tread: return solid(Role::Wall, 7);
  case Kind::StairArrow: return solid(Role::Wall, 12);
  case Kind::Leader: return solid(Role::Muted, 7);
  case Kind::Plank: return solid(Role::Plank, 6);
  case Kind::Pattern: return solid(Role::WallHatch, 6);
  case Kind::Window: return solid(Role::Wall, 8);
  case Kind::Doorwall: return solid(Role::Wall, 14);
  case Kind::Dimension: return solid(Role::Wall, 7);
  case Kind::Threshold: return solid(Role::Wall, 36);
  case Kind::Callout: return solid(Role::Wall, 8);
  case Kind::Furniture: return dashes(Role::Accent, 10, 2, 2);
  case Kind::Joist: return solid(Role::RoomName, 16);
  }
  // A kind that no case matches is drawn as a grid line.
  return solid(Role::Grid, 10);
}

app::theme::Rgba ink_colour(const app::theme::Palette& p, plan::draw::Ink ink) {
  switch (ink.role) {
  case Role::Grid: return p.plan_grid;
  case Role::Carpet: return p.room_fill;
  case Role::NoFloor: return p.room_fill_none;
  case Role::HardFloor: return p.room_fill_hard;
  case Role::Wall: return p.wall;
  case Role::WallHatch: return p.wall_hatch;
  case Role::Plank: return p.plank;
  case Role::DoorBar: return p.door_bar;
  case Role::Accent: return p.accent;
  case Role::RoomName: return p.room_name;
  case Role::RoomSub: return p.room_sub;
  case Role::Start: return p.start;
  case Role::Muted: return p.muted;
  case Role::Measured: return p.mark_measured_text;
  case Role::Transition: return p.mark_transition;
  case Role::On: return p.mark_on;
  case Role::Ish: return p.mark_ish;
  case Role::Filled: return p.mark_filled;
  case Role::Changed: return p.mark_changed;
  case Role::Product: return app::theme::Palette::product_fill(p, ink.product);
  case Role::WindowLight: return p.window_light;
  case Role::Paper: return p.plan;
  case Role::Furniture: return p.furniture;
  }
  return p.plan_grid;
}

app::theme::Rgba fill_under(std::span<const plan::draw::Item> items,
                            const app::theme::Palette& palette,
                            std::span<const plan::View> polygon) {
  const plan::View p = plan::inside_point(polygon);
  // Later items paint over earlier ones, so the search runs from the end and the first fill
  // holding the point is the one seen. One inside point stands for the whole polygon: where it
  // straddles two fills, the one under that point wins.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const auto* f = std::get_if<plan::draw::Item::Fill>(&it->what);
    if (f && f->ink.role != Role::Furniture && plan::holds(f->ring, p))
      return ink_colour(palette, f->ink);
  }
  return palette.room_fill;
}

// With the view's corner at (10, 20), a camera offset of (100, 50) and a scale of 0.5, plan point
// (192, 96) lands at 10 + 100 + 96 = 206 across and 20 + 50 + 48 = 118 down.
ImVec2 Pen::screen(plan::View at) const {
  const ui::Vec s = screen_from_plan(camera, view.min, at);
  return {s.x, s.y};
}

void Pen::paint_items(std::span<const plan::draw::Item> items) const {
  for (const plan::draw::Item& item : items) paint(item);
}

// Each pointer is dereferenced unchecked, so none may be null.
void Pen::paint_items(std::span<const plan::draw::Item* const> items) const {
  for (const plan::draw::Item* item : items) paint(*item);
}

void Pen::paint(const plan::draw::Item& item) const {
  using Item = plan::draw::Item;
  if (const auto* f = std::get_if<Item::Fill>(&item.what)) {
    fill(f->ring, ui::colour_u32(ink_colour(palette, f->ink)));
  } else if (const auto* l = std::get_if<Item::Line>(&item.what)) {
    line(l->a, l->b, line_look(l->stroke));
  } else if (const auto* c = std::get_if<Item::Circle>(&item.what)) {
    // The radius follows the camera, but the outline stays 1.4 points wide. Zero segments lets the
    // toolkit choose how many the circle needs.
    painter.AddCircle(screen(c->centre), camera.scale * static_cast<float>(c->radius),
                      ui::colour_u32(palette.start), 0, zoom.px(1.4f));
  } else if (const auto* t = std::get_if<Item::Text>(&item.what)) {
    label(t->label);
  }
}

// The two point lists are filled in step, so a triangle's indices found in plan units pick the
// matching screen points. An L of six corners gives four triangles over the same six points.
void Pen::fill(std::span<const plan::View> polygon, ImU32 colour) const {
  std::vector<ui::Vec> plan_points;
  std::vector<ImVec2> points;
  plan_points.reserve(polygon.size());
  points.reserve(polygon.size());
  for (const plan::View& v : polygon) {
    plan_points.push_back({static_cast<float>(v.x), static_cast<float>(v.y)});
    points.push_back(screen(v));
  }
  const std::vector<Triangle> triangles = triangulate(plan_points);
  ui::mesh(painter, points, triangles, colour);
}

void Pen::line(plan::View a, plan::View b, const LineLook& look) const {
  const ImU32 colour = ui::colour_u32(ink_colour(palette, look.ink));
  // Widths and dashes are points: they grow with the text size, as the words beside them do.
  const float width = zoom.px(static_cast<float>(look.tenths) / 10.0f);
  // Only the ends go through the camera. A wall's 14 tenths are 1.4 points, or 1.82 pixels at a
  // text size of 1.3, however far the plan is zoomed in.
  const ImVec2 ends[] = {screen(a), screen(b)};
  if (look.dashed)
    ui::dashed(painter, ends, false, zoom.px(look.dash), zoom.px(look.gap), colour, width);
  else
    painter.AddLine(ends[0], ends[1], colour, width);
}

void Pen::label(const plan::draw::Label& l) const {
  const app::theme::Rgba rgba = ink_colour(palette, l.ink);
  const app::theme::LayoutJob job = app::theme::Look::text_job(look, l.text, l.look, rgba);
  const ImVec2 size = ui::measure(fonts, job, zoom);
  const ImVec2 c{size.x / 2.0f, size.y / 2.0f};
  const ImVec2 p = screen(l.centre);
  // Marks where this label's vertices begin, so that the turn at the end moves them and nothing
  // painted earlier.
  const int from = painter.VtxBuffer.Size;
  // The top left corner that centres the upright text: a 60 by 20 label on (310, 170) starts at
  // (280, 160).
  ImVec2 at{p.x - c.x, p.y - c.y};
  if (l.turned) {
    // The turn pivots on the start corner, which carries the text's centre from at + c to at + r.
    // Starting at p - r therefore brings the centre back onto the label's point.
    const ImVec2 r = ui::turned_up(c);
    at = {p.x - r.x, p.y - r.y};
  }
  ui::paint(painter, fonts, at, job, zoom);
  // Drawn along the bottom of the upright box and before the turn, so the underline turns along
  // with the glyphs.
  if (l.ink.role == Role::Changed)
    painter.AddLine({at.x, at.y + size.y}, {at.x + size.x, at.y + size.y}, ui::colour_u32(rgba),
                    zoom.px(1.0f));
  if (l.turned) ui::turn_up(painter, from, at);
}

}  // namespace grimsell
