/*
 * Paints the marks that lie over the finished plan drawing, such as locks, notes, lights on
 * hovered and picked things, drags and the edit overlay. paint_overlays calls the painters in a
 * fixed order, and what comes later covers what came before. They read one shared scene, and those
 * whose state is absent return without painting. Positions stay in plan units until the pen turns
 * them into screen pixels, and label boxes are measured once, then shared by the marks that must
 * keep clear of text. Painters report what they drew through overlay_note.
 */
#include "grimsell/canvas/overlays.hpp"

#include "app/look.hpp"
#include "geom/exact.hpp"
#include "grimsell/canvas/drawing.hpp"
#include "grimsell/canvas/edit_overlay.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/canvas/room_marks.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/text.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/furniture.hpp"
#include "plan/plan.hpp"
#include "plan/split_line.hpp"
#include "solve/doorway.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

namespace grimsell {

namespace {

// Gives null for an index out of range, since callers may have found their indexes in the editor's
// plan while reading from the shown one. The pointer is into the plan and holds only while its
// groups and rooms stay unchanged.
const plan::RoomShape* overlays_room(const plan::Plan& plan, std::size_t group, std::size_t room) {
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size()) return nullptr;
  return &plan.groups[group].rooms[room];
}

// A door proper: not a doorway or a doorwall.
const plan::OpeningShape* overlays_door(const plan::Plan& plan, std::size_t group, std::size_t room,
                                        std::size_t index) {
  const plan::RoomShape* r = overlays_room(plan, group, room);
  if (!r || index >= r->openings.size()) return nullptr;
  const plan::OpeningShape& o = r->openings[index];
  // Callers dereference the ends without asking, so an opening without them must be turned away
  // here.
  if (o.kind != job::DoorKind::door || !o.door || !o.ends) return nullptr;
  return &o;
}

// A picked door's or window's line, with a grip at each end.
void overlays_picked_line(const Pen& pen, plan::View a, plan::View b) {
  const ImU32 accent = ui::colour_u32(pen.palette.accent);
  const ImU32 panel = ui::colour_u32(pen.palette.panel);
  pen.painter.AddLine(pen.screen(a), pen.screen(b), accent, pen.px(6.0f));
  // The grips go on after the line, so their panel fill hides the line's ends and each reads as a
  // ring.
  for (const plan::View& end : {a, b}) {
    pen.painter.AddCircleFilled(pen.screen(end), pen.px(4.0f), panel);
    pen.painter.AddCircle(pen.screen(end), pen.px(4.0f), accent, 0, pen.px(2.0f));
  }
}

// A leftover wall's line runs down its band's middle.
void overlays_leftover_line(const Pen& pen, const plan::leftover::Leftover& l, float width) {
  using geom::exact::mid;
  // The band is an axis-aligned box, so its middle line needs one averaged coordinate: a vertical
  // band from x 100 to 164 is drawn at x 132 over its full height.
  plan::View a, b;
  if (l.vertical) {
    const std::int64_t mx = mid(l.min.x, l.max.x);
    a = {mx, l.min.y};
    b = {mx, l.max.y};
  } else {
    const std::int64_t my = mid(l.min.y, l.max.y);
    a = {l.min.x, my};
    b = {l.max.x, my};
  }
  pen.painter.AddLine(pen.screen(a), pen.screen(b), ui::colour_u32(pen.palette.accent),
                      pen.px(width));
}

// Takes any two opposite corners, in any order. Each side is dashed as its own open line, so the
// dash pattern starts afresh at every corner.
void overlays_dashed_rect(const Pen& pen, ImVec2 a, ImVec2 b, float width) {
  const ImVec2 corners[] = {a, {b.x, a.y}, b, {a.x, b.y}};
  const ImU32 accent = ui::colour_u32(pen.palette.accent);
  for (int i = 0; i < 4; ++i) {
    const ImVec2 side[] = {corners[i], corners[(i + 1) % 4]};
    ui::dashed(pen.painter, side, false, pen.px(6.0f), pen.px(4.0f), accent, pen.px(width));
  }
}

// Even-odd crossing test on a screen polygon.
bool overlays_inside(std::span<const ui::Vec> poly, ui::Vec p) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const ui::Vec a = poly[i], b = poly[j];
    // One end counts as above and the other as not, so a corner exactly at the point's height is
    // not counted twice. The same test skips level edges, whose b.y - a.y of 0 would otherwise be
    // divided by.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

bool overlays_is_measured(const plan::RoomShape& r) {
  return !r.measured_by && !r.flight && !r.merged;
}

}  // namespace

// Gives the screen boxes that other marks should keep off: one for each label and one for each
// joist line. Other items give none, so marks may lie over them.
std::vector<ScreenBox> label_boxes(const Pen& pen, std::span<const plan::draw::Item> items) {
  using Item = plan::draw::Item;
  std::vector<ScreenBox> out;
  for (const Item& item : items) {
    if (const plan::draw::Label* l = item.label()) {
      const app::theme::LayoutJob job =
          app::theme::Look::text_job(pen.look, l->text, l->look, ink_colour(pen.palette, l->ink));
      ImVec2 size = ui::measure(pen.fonts, job, pen.zoom);
      // The text is measured lying flat, so a turned label swaps width and height: 80 by 12 takes
      // up 12 by 80 about the same centre.
      if (l->turned) std::swap(size.x, size.y);
      const ImVec2 c = pen.screen(l->centre);
      out.push_back({c.x - size.x / 2, c.y - size.y / 2, c.x + size.x / 2, c.y + size.y / 2});
    } else if (const auto* line = item.as<Item::Line>();
               line && line->stroke.kind == plan::draw::Stroke::Kind::Joist) {
      const ImVec2 a = pen.screen(line->a);
      const ImVec2 b = pen.screen(line->b);
      // The 2 pixels on every side give a level or upright line a box with some area: a level line
      // at y 100 covers 98 to 102.
      out.push_back({std::min(a.x, b.x) - 2, std::min(a.y, b.y) - 2, std::max(a.x, b.x) + 2,
                     std::max(a.y, b.y) + 2});
    }
  }
  return out;
}

// Measuring text waits until a painter first asks, and later calls reuse the result. The span
// points into the stored boxes, so it must not outlive this object.
std::span<const ScreenBox> LabelBoxes::get() const {
  if (!boxes_) boxes_ = label_boxes(pen_, items_);
  return *boxes_;
}

// Scales alpha along with the three colours, rounding halves up: 200 at 0.08 is 16, and 255 at
// 0.08 is 20.
app::theme::Rgba colour_at(app::theme::Rgba c, float p) {
  const auto scaled = [p](std::uint8_t v) {
    const float x = std::floor(static_cast<float>(v) * p + 0.5f);
    // The clamp comes before the cast because converting a float outside the byte's range is
    // undefined. NaN would pass through the clamp, so it is made 0 first.
    return static_cast<std::uint8_t>(std::clamp(std::isnan(x) ? 0.0f : x, 0.0f, 255.0f));
  };
  return {scaled(c.r), scaled(c.g), scaled(c.b), scaled(c.a)};
}

// Does nothing unless a trace has been set, so painters can call it freely.
void overlay_note(std::string_view name) {
  if (overlay_trace) overlay_trace->emplace_back(name);
}

// The order of the calls is the stacking order. The room notes must also come before the height
// tags, as their boxes are stored in the scene in between.
void paint_overlays(OverlayScene& scene) {
  paint_dragged_seam(scene);
  paint_lock_marks(scene);
  // Room notes stay off the Seams view's carpet; the height tags avoid only what was painted.
  const bool cuts = scene.seams_view && scene.layout;
  // Emptied first, so that when the notes are left out, boxes from an earlier painting don't
  // linger in the scene.
  scene.notes_boxes.clear();
  if (!cuts && !(scene.layers & layer_bit::subfloor)) scene.notes_boxes = paint_room_notes(scene);
  // A set layer bit means the layer is left out, here as for the subfloor above and the furniture
  // in paint_piece_grips.
  if (!(scene.layers & layer_bit::heights)) paint_height_tags(scene);
  paint_door_lights(scene);
  paint_leftover_lights(scene);
  paint_window_light(scene);
  paint_piece_grips(scene);
  paint_box_drag(scene);
  paint_split(scene);
  paint_room_edit(scene);
  paint_start_badge(scene);
  paint_snap_feedback(scene);
}

// Shows where a seam is being moved to: from the drag while one is on, and afterwards from the
// seam mark until the layout is current again. A drag of another kind shows neither.
void paint_dragged_seam(const OverlayScene& scene) {
  std::optional<drag::Seam> source;
  if (scene.drag) {
    if (const auto* s = std::get_if<drag::Seam>(&scene.drag->kind)) source = *s;
  } else if (!scene.layout_current) {
    source = scene.seam_mark;
  }
  if (!source || source->distance == 0 || !scene.layout) return;
  // The hit's room index may have been taken from another layout than the one now in the scene, so
  // it is checked before use.
  if (source->hit.layout_room >= scene.layout->size()) return;
  const layout::RoomLay& lay = (*scene.layout)[source->hit.layout_room];
  // A seam moves along one axis only: with across set and a distance of 32, a point at (100, 50)
  // is drawn at (132, 50). The sums saturate, so a huge distance stops at the limit rather than
  // overflowing.
  const std::int64_t dx = source->across ? source->distance : 0;
  const std::int64_t dy = source->across ? 0 : source->distance;
  const auto moved = [&](plan::View v) {
    return plan::View{geom::exact::sat_add(v.x, dx), geom::exact::sat_add(v.y, dy)};
  };
  const ImU32 accent = ui::colour_u32(scene.pen.palette.accent);
  bool any = false;
  const auto line = [&](plan::View a, plan::View b) {
    scene.pen.painter.AddLine(scene.pen.screen(moved(a)), scene.pen.screen(moved(b)), accent,
                              scene.pen.px(3.0f));
    any = true;
  };
  // A butt moves alone, found by its fill and index, whereas dragging a seam shifts all the room's
  // seams together.
  if (source->hit.kind == SeamKind::Butt) {
    for (const layout::Butt& b : lay.butts)
      if (b.fill == source->hit.fill && b.index == source->hit.butt) line(b.a, b.b);
  } else {
    for (const layout::Seam& s : lay.seams) line(s.a, s.b);
  }
  if (any) overlay_note("dragged seam");
}

// Looks for a place for the lock sign inside the outline and away from the label boxes, trying a
// grid from the upper left. The outline and the result are in screen pixels, and the result is the
// sign's upper left corner. An empty outline gives (0, 0).
ui::Vec clear_spot(std::span<const ui::Vec> outline, std::span<const ScreenBox> boxes,
                   ui::Zoom zoom) {
  // The sign's 12 by 15 points and its steps of 6 and margins of 4 points, in pixels.
  const auto px = [zoom](float points) { return zoom.px(points); };
  if (outline.empty()) return {};
  ui::Vec min = outline[0], max = outline[0];
  for (const ui::Vec& p : outline) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  const ui::Vec start{min.x + px(10.0f), min.y + px(10.0f)};
  // Whole steps that fit the span, at most 40, so a room zoomed in very large costs no more than
  // 41 by 41 tries. A span of 100 pixels with 6-pixel steps gives 16. The negated test also turns
  // NaN into 0 before the cast.
  const auto count = [&px](float span) {
    const float steps = std::floor(span / px(6.0f));
    if (!(steps > 0.0f)) return 0;
    return static_cast<int>(std::min(steps, 40.0f));
  };
  const int nx = count(max.x - min.x);
  const int ny = count(max.y - min.y);
  const auto inside = [&](float x0, float y0, float x1, float y1) {
    // Fewer than two points enclose nothing, so every try fails and the start spot is used.
    if (outline.size() < 2) return false;
    const ui::Vec probes[] = {
        {x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {(x0 + x1) / 2, (y0 + y1) / 2}};
    return std::all_of(std::begin(probes), std::end(probes),
                       [&](ui::Vec p) { return overlays_inside(outline, p); });
  };
  // Walks the grid by diagonals, s being the steps right plus the steps down, so spots near the
  // corner come first. For s = 1 it tries one step down, then one step right.
  for (int s = 0; s <= nx + ny; ++s) {
    for (int i = 0; i <= std::min(nx, s); ++i) {
      if (s - i > ny) continue;
      const float x = start.x + px(6.0f) * static_cast<float>(i);
      const float y = start.y + px(6.0f) * static_cast<float>(s - i);
      const float x1 = x + px(12.0f), y1 = y + px(15.0f);
      // The sign needs 6 points of floor all round, so the box tested is 24 by 27 points for a
      // sign of 12 by 15.
      if (!inside(x - px(6.0f), y - px(6.0f), x1 + px(6.0f), y1 + px(6.0f))) continue;
      const float m = px(4.0f);
      // Boxes are widened by 4 points on every side, and merely touching counts as near.
      const bool near = std::any_of(boxes.begin(), boxes.end(), [&](const ScreenBox& b) {
        return b.min_x - m <= x1 && x <= b.max_x + m && b.min_y - m <= y1 && y <= b.max_y + m;
      });
      if (!near) return {x, y};
    }
  }
  // With no clear spot the sign still shows, 10 points in from the outline's bounding box, even if
  // that covers a label.
  return start;
}

// The position is the sign's upper left corner. The body fills the lower 9 of its 15 points and
// the shackle stands on the body's top edge.
void lock_mark(const Pen& pen, ui::Vec at) {
  const ImU32 muted = ui::colour_u32(pen.palette.muted);
  const auto px = [&pen](float points) { return pen.px(points); };
  pen.painter.AddRectFilled({at.x, at.y + px(6.0f)}, {at.x + px(12.0f), at.y + px(15.0f)}, muted,
                            px(2.0f));
  ImVec2 shackle[13];
  for (int k = 0; k < 13; ++k) {
    // Thirteen points 15 degrees apart run from 180 to 360. Screen y grows downwards, so this is
    // the upper half circle: in points from the corner, it goes from (2, 6) over (6, 2) to (10,
    // 6).
    const float a = static_cast<float>(180 + 15 * k) * 3.14159265f / 180.0f;
    shackle[k] = {at.x + px(6.0f + 4.0f * std::cos(a)), at.y + px(6.0f + 4.0f * std::sin(a))};
  }
  const float width = pen.palette.muted.a == 0 ? 0.0f : px(1.6f);
  pen.painter.AddPolyline(shackle, 13, muted, ImDrawFlags_None, width);
}

void paint_lock_marks(const OverlayScene& scene) {
  bool any = false;
  std::vector<ui::Vec> outline;
  for (const plan::Group& g : scene.shown.groups) {
    for (const plan::RoomShape& r : g.rooms) {
      if (!r.locked) continue;
      outline.clear();
      for (const plan::View& v : r.outline) {
        const ImVec2 s = scene.pen.screen(v);
        outline.push_back({s.x, s.y});
      }
      // Without this, clear_spot would answer (0, 0) for a room with no outline and a lock would
      // appear there.
      if (outline.empty()) continue;
      lock_mark(scene.pen, clear_spot(outline, scene.boxes.get(), scene.pen.zoom));
      any = true;
    }
  }
  if (any) overlay_note("lock marks");
}

// Hands the marks a copy of the label boxes to start from, and returns the boxes that
// paint_overlays keeps in the scene.
std::vector<ScreenBox> paint_room_notes(const OverlayScene& scene) {
  const std::span<const ScreenBox> labels = scene.boxes.get();
  std::vector<ScreenBox> boxes =
      paint_marks(scene.pen, scene.shown.groups, scene.editor.job, {labels.begin(), labels.end()});
  if (!boxes.empty()) overlay_note("room notes");
  return boxes;
}

// The hovered door is looked up straight in the shown plan. The picked one is first found in the
// editor's plan and then read from the shown plan, so its line follows what is on the screen.
void paint_door_lights(const OverlayScene& scene) {
  using Tag = plan::pick::Grab::Tag;
  const Pen& pen = scene.pen;
  if (scene.hover.tag == Tag::Opening) {
    if (const plan::OpeningShape* o =
            overlays_door(scene.shown, scene.hover.group, scene.hover.room, scene.hover.index)) {
      pen.painter.AddLine(pen.screen(o->ends->first), pen.screen(o->ends->second),
                          ui::colour_u32(pen.palette.accent), pen.px(5.0f));
      overlay_note("hovered door");
    }
  }
  if (scene.door) {
    if (const auto found = scene.door->find(scene.editor.plan)) {
      // The shown plan may differ from the editor's, so the indexes found there are checked again,
      // and a door that doesn't fit them gets no line.
      if (const plan::OpeningShape* o =
              overlays_door(scene.shown, found->first.first, found->first.second, found->second)) {
        overlays_picked_line(pen, o->ends->first, o->ends->second);
        overlay_note("picked door");
      }
    }
  }
}

// Leftover walls are worked out afresh from the editor's plan, not looked up in the shown one. A
// wall both hovered and picked gets both lines, the picked one wider and on top.
void paint_leftover_lights(const OverlayScene& scene) {
  if (scene.hover.tag == plan::pick::Grab::Tag::Leftover) {
    const auto walls =
        plan::leftover::leftovers_of(scene.editor.plan, {scene.hover.group, scene.hover.room});
    // The hover's index may be older than the list just worked out, which can be shorter by now.
    if (scene.hover.index < walls.size()) {
      overlays_leftover_line(scene.pen, walls[scene.hover.index], 5.0f);
      overlay_note("hovered leftover wall");
    }
  }
  if (scene.leftover) {
    if (const auto now = plan::leftover::leftover_now(scene.editor.plan, *scene.leftover)) {
      overlays_leftover_line(scene.pen, *now, 6.0f);
      overlay_note("picked leftover wall");
    }
  }
}

// Picks the window out by comparing its place, not by index, and stops at the first match so that
// a single line is drawn.
void paint_window_light(const OverlayScene& scene) {
  if (!scene.window) return;
  for (const plan::Group& g : scene.shown.groups)
    for (const plan::RoomShape& r : g.rooms)
      for (const plan::windows::WindowShape& w : r.windows)
        if (w.at.same(*scene.window)) {
          overlays_picked_line(scene.pen, w.ends.first, w.ends.second);
          overlay_note("picked window");
          return;
        }
}

void paint_piece_grips(const OverlayScene& scene) {
  if (!scene.piece || (scene.layers & layer_bit::furniture)) return;
  // The piece is found in the editor's plan but its box is read from the shown one, so frame and
  // grips sit where the piece is drawn. The index is checked against the shown room for the same
  // reason.
  const auto at = plan::furniture::furniture_at(scene.editor.plan.groups, *scene.piece);
  if (!at) return;
  const plan::RoomShape* r = overlays_room(scene.shown, at->group, at->room);
  if (!r || at->piece >= r->furniture.size()) return;
  const plan::furniture::FurnitureShape& f = r->furniture[at->piece];
  const Pen& pen = scene.pen;
  const ImVec2 a = pen.screen(f.min);
  const ImVec2 b = pen.screen(f.max);
  const ImVec2 min{std::min(a.x, b.x), std::min(a.y, b.y)};
  const ImVec2 max{std::max(a.x, b.x), std::max(a.y, b.y)};
  const ImU32 accent = ui::colour_u32(pen.palette.accent);
  const ImU32 panel = ui::colour_u32(pen.palette.panel);
  pen.painter.AddRect(min, max, accent, 0.0f, ImDrawFlags_None, pen.px(2.0f));
  // Each grip is an 11-point square centred on a corner, filled so that the frame doesn't show
  // through it.
  for (const ImVec2 c : {min, ImVec2{max.x, min.y}, max, ImVec2{min.x, max.y}}) {
    const float half = pen.px(5.5f);
    const ImVec2 g0{c.x - half, c.y - half};
    const ImVec2 g1{c.x + half, c.y + half};
    pen.painter.AddRectFilled(g0, g1, panel);
    ui::stroke_inside(pen.painter, g0, g1, accent, 0.0f, pen.px(2.0f));
  }
  overlay_note("picked piece");
}

// Handles the two drags that pull out a rectangle: a new box, labelled with its size, and a box
// that selects. The two never show together, since a drag is of one kind at a time.
void paint_box_drag(const OverlayScene& scene) {
  if (!scene.drag) return;
  const Pen& pen = scene.pen;
  if (const auto* box = std::get_if<drag::NewBox>(&scene.drag->kind)) {
    const ImVec2 a = pen.screen(box->from);
    overlays_dashed_rect(pen, a, pen.screen(box->now.at), 1.6f);
    // Absolute, so dragging left or up gives the same size as right or down: from x 500 to x 100
    // is 400. Saturating steps keep far-apart points from overflowing.
    const auto across = [](std::int64_t p, std::int64_t q) {
      return units::Length{geom::exact::sat_abs(geom::exact::sat_sub(p, q))};
    };
    const std::string size = across(box->now.at.x, box->from.x).fmt_inch() + " x " +
                             across(box->now.at.y, box->from.y).fmt_inch();
    // The size hangs by the corner where the drag began, so it stays put while the other corner
    // moves.
    tag(pen, size, a.x + pen.px(12.0f), a.y - pen.px(28.0f));
    overlay_note("new box");
  } else if (const auto* select = std::get_if<drag::BoxSelect>(&scene.drag->kind)) {
    const ImVec2 a = pen.screen(select->from);
    const ImVec2 b = pen.screen(select->to);
    // The corners are sorted first because the drag may run in any direction, while the fill is
    // given its upper left and lower right.
    const ImVec2 min{std::min(a.x, b.x), std::min(a.y, b.y)};
    const ImVec2 max{std::max(a.x, b.x), std::max(a.y, b.y)};
    pen.painter.AddRectFilled(min, max, ui::colour_u32(colour_at(pen.palette.accent, 0.08f)));
    overlays_dashed_rect(pen, min, max, 1.4f);
    overlay_note("box select");
  }
}

// Before the first click just a ring marks where the split would snap. Once a start is set, a dot,
// a dashed line and the length join it.
void paint_split(const OverlayScene& scene) {
  if (!scene.split_at) return;
  const Pen& pen = scene.pen;
  const ImU32 accent = ui::colour_u32(pen.palette.accent);
  const plan::View to = scene.split_at->at;
  const ImVec2 p = pen.screen(to);
  pen.painter.AddCircle(p, pen.px(4.0f), accent, 0, pen.px(1.8f));
  if (scene.split && scene.split->start) {
    const plan::View from = *scene.split->start;
    const ImVec2 s = pen.screen(from);
    pen.painter.AddCircleFilled(s, pen.px(3.5f), accent);
    const ImVec2 line[] = {s, p};
    ui::dashed(pen.painter, line, false, pen.px(6.0f), pen.px(4.0f), accent, pen.px(1.8f));
    // The length may come back empty, and the tag then shows "?" so that the line still has one.
    const auto length = solve::wall_length(from.x, from.y, to.x, to.y);
    tag(pen, length ? length->fmt_inch() : std::string("?"), p.x + pen.px(12.0f),
        p.y - pen.px(28.0f));
  }
  overlay_note("split");
}

// Needs exactly one picked room, neither locked nor merged. It stays away while rooms are dragged
// or a selection box is changing the pick, when the outline would belong to a passing state.
void paint_room_edit(const OverlayScene& scene) {
  using Tag = plan::pick::Grab::Tag;
  if (scene.drag && std::holds_alternative<drag::Rooms>(scene.drag->kind)) return;
  if (scene.box_changes_pick) return;
  const auto one = scene.selection.one(scene.shown);
  if (!one) return;
  const plan::RoomShape* room = overlays_room(scene.shown, one->first, one->second);
  if (!room || room->locked || room->merged) return;
  const Pen& pen = scene.pen;
  const bool measured = overlays_is_measured(*room);
  const bool editing_this = scene.editing && scene.editing->room == room->id;
  // A measured room that isn't being edited gets its outline in the muted colour, with no typed
  // text and nothing lit. Past this point there must be an edit in progress.
  if (measured && !editing_this) {
    edit_overlay(pen, room->outline, nullptr, ui::colour_u32(pen.palette.muted), lit_none,
                 scene.hover.index, {});
    overlay_note("edit overlay");
    return;
  }
  if (!scene.editing) return;
  const auto* walls = scene.drag ? std::get_if<drag::WallMove>(&scene.drag->kind) : nullptr;
  const auto* corner = scene.drag ? std::get_if<drag::CornerMove>(&scene.drag->kind) : nullptr;
  std::vector<plan::View> corners;
  // A wall or corner drag carries its own corners, which come first so the overlay follows the
  // pointer. Otherwise the editor works them out, and if it can't, the list stays empty.
  if (walls)
    corners = walls->now;
  else if (corner)
    corners = corner->now;
  else if (auto shaped = scene.editor.shape_corners(scene.editing->room))
    corners = *std::move(shaped);
  // A copy, because the wall number may be changed below for this painting alone, and the scene's
  // own edit must keep its number.
  Editing typed = *scene.editing;
  // A wall drag can renumber the walls, and the typed size must stay with its wall. The dragged
  // wall takes the number the drag reports for it, and any other is looked up with wall_to.
  if (walls && !walls->last.same_walls()) {
    if (!typed.wall)
      typed.wall.reset();
    else if (*typed.wall == walls->wall)
      typed.wall = walls->last.wall;
    else
      typed.wall = walls->last.wall_to(*typed.wall);
  }
  // Only a hovered side or corner lights up, since the hover's index is passed on regardless and
  // would mean something else for another tag.
  const int lit = scene.hover.tag == Tag::Side     ? lit_side
                  : scene.hover.tag == Tag::Corner ? lit_corner
                                                   : lit_none;
  const std::span<const ScreenBox> boxes = scene.boxes.get();
  edit_overlay(pen, corners, &typed, ui::colour_u32(pen.palette.accent), lit, scene.hover.index,
               boxes);
  overlay_note("edit overlay");
  // Drawn after the edit overlay so that the chip lies on top of it, and only while a corner is
  // being dragged, as that is when its angle changes.
  if (corner) {
    angle_chip(pen, corner->now, corner->corner);
    overlay_note("corner angle");
  }
}

}  // namespace grimsell
