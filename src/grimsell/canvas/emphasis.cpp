/*
 * Redraws the picked rooms above the plan, marks the rooms a move would change, and paints the
 * seams with the furniture arranged around their labels. The emphasised drawing joins a fresh
 * drawing of just the picked rooms with marks copied from the frame's drawing, so copied marks
 * stay where the frame put them. Floor polygons and boxes decide which marks without a listed room
 * belong, and later which lit shapes to repaint and what to outline. Costly results are kept in
 * the caller's caches under keys, so whatever changes a result has to show in its key or in the
 * values compared beside it.
 */
#include "grimsell/canvas/emphasis.hpp"
#include "grimsell/canvas/layers.hpp"

#include "app/look.hpp"
#include "geom/exact.hpp"
#include "grimsell/canvas/overlays.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/ui/painter.hpp"
#include "layout/records.hpp"
#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_openings.hpp"
#include "plan/draw/furniture_labels.hpp"
#include "plan/edit/pick.hpp"
#include "plan/floors.hpp"
#include "plan/geometry.hpp"
#include "plan/marks/draw_base.hpp"
#include "plan/plan.hpp"
#include "report/pattern.hpp"
#include "report/piece_marks.hpp"

#include <algorithm>
#include <memory>
#include <variant>

namespace grimsell {

namespace {

using plan::draw::Item;
using plan::draw::Label;
using plan::draw::Subject;
using Kind = plan::draw::Stroke::Kind;

// The floor polygons of the listed rooms, and their boxes.
struct EmphasisFloors {
  // Views of the points, not copies: the plan they come from must outlive this struct. A polygon
  // and its box share an index.
  std::vector<std::span<const plan::View>> polygons;
  std::vector<plan::draw::Bx> boxes;
  // One entry for each valid listed room, so a group repeats when several of its rooms are listed.
  std::vector<std::size_t> groups;

  bool inside(plan::View p) const {
    return std::any_of(polygons.begin(), polygons.end(),
                       [&](auto polygon) { return plan::holds(polygon, p); });
  }
  // A looser test than `inside`: the box of an L-shaped room also covers its notch. Edges count as
  // within, and the saturating sums keep a large `grow` from wrapping round.
  bool within(plan::View p, std::int64_t grow = 0) const {
    return std::any_of(boxes.begin(), boxes.end(), [&](const plan::draw::Bx& b) {
      return p.x >= geom::exact::sat_sub(b.min_x, grow) &&
             p.x <= geom::exact::sat_add(b.max_x, grow) &&
             p.y >= geom::exact::sat_sub(b.min_y, grow) &&
             p.y <= geom::exact::sat_add(b.max_y, grow);
    });
  }
};

EmphasisFloors emphasis_floors(const plan::Plan& plan, std::span<const RoomAt> rooms) {
  EmphasisFloors f;
  for (const RoomAt& r : rooms) {
    // A listed room that the plan doesn't have is skipped, not an error.
    if (r.first >= plan.groups.size() || r.second >= plan.groups[r.first].rooms.size()) continue;
    f.groups.push_back(r.first);
    for (const auto polygon : plan::pick::polygons_of(plan.groups[r.first].rooms[r.second])) {
      if (polygon.empty()) continue;
      f.polygons.push_back(polygon);
      // The box starts from the first point, which is why empty polygons are passed over above.
      plan::draw::Bx b{polygon[0].x, polygon[0].y, polygon[0].x, polygon[0].y};
      for (const plan::View& v : polygon)
        b = {std::min(b.min_x, v.x), std::min(b.min_y, v.y), std::max(b.max_x, v.x),
             std::max(b.max_y, v.y)};
      f.boxes.push_back(b);
    }
  }
  return f;
}

bool emphasis_listed(std::span<const RoomAt> rooms, std::size_t group, std::size_t room) {
  return std::find(rooms.begin(), rooms.end(), RoomAt{group, room}) != rooms.end();
}

// Labels the emphasised drawing makes for itself and so drops: names, second labels, start
// letters, wall lengths and seam words.
bool emphasis_own_words(const Label& l) {
  return l.subject.is<Subject::RoomName>() || l.subject.is<Subject::RoomArea>() ||
         l.subject.is<Subject::StartLetter>() || l.subject.is<Subject::WallLength>() ||
         l.subject.is<Subject::SeamDim>();
}

// Whether an item of the frame's drawing belongs to the emphasised rooms.
bool emphasis_copied(const Item& item, const EmphasisAsk& ask, const EmphasisFloors& floors) {
  if (const Label* l = item.label()) {
    if (const auto* n = l->subject.as<Subject::Number>()) {
      // A number that names a listed room is copied wherever it sits. Others go by position, and
      // not at all during a room move.
      if (n->room && emphasis_listed(ask.rooms, n->room->first, n->room->second)) return true;
      return !ask.move && floors.inside(l->centre);
    }
    if (const auto* z = l->subject.as<Subject::ZeroCorner>()) {
      if (!floors.inside(l->centre)) return false;
      // In a move, lying on a moved floor is not enough: the mark's own group must be among those
      // of the listed rooms.
      return !ask.move ||
             std::find(floors.groups.begin(), floors.groups.end(), z->group) != floors.groups.end();
    }
    if (const auto* n = l->subject.as<Subject::RoomName>())
      return emphasis_listed(ask.rooms, n->group, n->room);
    if (const auto* a = l->subject.as<Subject::RoomArea>())
      return emphasis_listed(ask.rooms, a->group, a->room);
    if (const auto* j = l->subject.as<Subject::Joist>())
      return emphasis_listed(ask.rooms, j->group, j->room);
    // Tested by place alone, so a length whose centre lies outside the floors is left out.
    if (l->subject.is<Subject::WallLength>()) return floors.inside(l->centre);
    return false;
  }
  if (const auto* line = item.as<Item::Line>()) {
    switch (line->stroke.kind) {
    // Both ends must be on the floors, though not necessarily on the same polygon.
    case Kind::Joist: return floors.inside(line->a) && floors.inside(line->b);
    case Kind::Leader:
      // With wall lengths shown, a leader is copied even in a move, if b lies on a floor or a
      // within a floor's box. Otherwise it follows the rule for arrows and mark lines below: no
      // move, and either end within a box.
      if (ask.numbers) return floors.inside(line->b) || floors.within(line->a);
      [[fallthrough]];
    case Kind::StartArrow:
    case Kind::MarkLine: return !ask.move && (floors.within(line->a) || floors.within(line->b));
    default: return false;
    }
  }
  // The boxes grow by the radius, so a circle centred just outside still counts: with radius 10, a
  // centre 10 past the edge is copied and one 11 past is not.
  if (const auto* c = item.as<Item::Circle>())
    return !ask.move && floors.within(c->centre, c->radius);
  return false;
}

}  // namespace

plan::draw::Drawing emphasised_drawing(const EmphasisAsk& ask) {
  const plan::Plan only = plan::pick::only_rooms(ask.drawn, ask.rooms);
  plan::draw::Drawing e = plan::draw::base_in(
      only, ask.numbers ? plan::draw::Mode::Walls : plan::draw::Mode::Running, ask.measure,
      ask.zoom.first, ask.zoom.second, plan::draw::Setup::screen(), plan::draw::canvas_area);
  if (ask.pattern) {
    const auto lines = ask.pattern->lines_on(
        only, units::Length{plan::Scale{ask.zoom.first, ask.zoom.second}.world(3)});
    report::pattern::add_pattern(e, lines);
  }
  // Drops from the fresh drawing what the loop below takes from the frame, which would otherwise
  // appear twice. It has to run before that loop, or it would erase the copies as well. The layer
  // choice is applied here too, to the fresh items alone.
  std::erase_if(e.items, [&](const Item& item) {
    if (item.as<Item::Grid>() || item.as<Item::Circle>()) return true;
    if (const auto* l = item.as<Item::Line>();
        l && (l->stroke.kind == Kind::StartArrow || l->stroke.kind == Kind::Leader))
      return true;
    if (const Label* l = item.label(); l && emphasis_own_words(*l)) return true;
    return !shown(ask.layers, item);
  });
  // Built from the full plan, because the indices in `ask.rooms` are positions in that plan.
  const EmphasisFloors floors = emphasis_floors(ask.drawn, ask.rooms);
  for (const Item& item : ask.frame.items)
    if (emphasis_copied(item, ask, floors)) e.items.push_back(item);
  // Comes last so that the copied labels are already among the items it works on.
  plan::draw::clear_planks(e.items, ask.zoom.first, ask.zoom.second);
  return e;
}

void paint_emphasised(const Pen& pen, const EmphasisAsk& ask,
                      std::span<const std::vector<plan::View>> lit_shapes, Caches* caches) {
  if (ask.rooms.empty()) return;
  // Holds the drawing for this call when nothing is cached; `drawing` points either here or into
  // the cache.
  std::optional<plan::draw::Drawing> made;
  const plan::draw::Drawing* drawing = nullptr;
  // Without a revision, as for a drag's preview, there is nothing to tell one plan from another,
  // so the drawing is made afresh.
  if (caches && ask.revision) {
    const EmphasisKey key{
        *ask.revision, ask.zoom,   ask.pixels_per_point,   ask.move,
        ask.numbers,   ask.layers, ask.pattern != nullptr, {ask.rooms.begin(), ask.rooms.end()}};
    auto& kept = caches->emphasised;
    // The key is compared first, so the long comparison of whole drawings runs just when the key
    // matches. A copy of the frame is stored with the result, since the caller's may be gone by
    // the next call.
    if (!kept || !(kept->key == key) || !(kept->value.frame == ask.frame))
      kept.emplace(Cached<EmphasisKey, EmphasisKept>{key, {ask.frame, emphasised_drawing(ask)}});
    drawing = &kept->value.drawing;
  } else {
    drawing = &made.emplace(emphasised_drawing(ask));
  }
  const plan::draw::Drawing& e = *drawing;
  // Fills other than furniture. They are painted first and the lit shapes next, so the highlight
  // covers the floor but stays beneath the furniture, lines and words.
  const auto floor = [](const Item& item) {
    const auto* f = item.as<Item::Fill>();
    return f && f->ink.role != plan::draw::Ink::Role::Furniture;
  };
  for (const Item& item : e.items)
    if (floor(item)) pen.paint(item);
  const EmphasisFloors floors = emphasis_floors(ask.drawn, ask.rooms);
  for (const std::vector<plan::View>& shape : lit_shapes) {
    // One point inside the shape decides; a shape reaching past the floors is still lit whole if
    // that point is on them.
    if (!floors.inside(plan::inside_point(shape))) continue;
    // The highlight is derived from the colour the frame shows under this shape, so it differs
    // between floors of different colours.
    const app::theme::Rgba under = fill_under(ask.frame.items, pen.palette, shape);
    pen.fill(shape, ui::colour_u32(app::theme::Palette::hover_on(pen.palette, under)));
  }
  for (const Item& item : e.items)
    if (!floor(item) && !item.as<Item::Grid>()) pen.paint(item);
  const ImU32 accent = ui::colour_u32(pen.palette.accent);
  std::vector<ImVec2> ring;
  // Outlines come after all the items, so nothing of the rooms' own drawing covers them. The
  // ring's storage is reused from polygon to polygon.
  for (const auto polygon : floors.polygons) {
    ring.clear();
    for (const plan::View& v : polygon) ring.push_back(pen.screen(v));
    pen.painter.AddPolyline(ring.data(), static_cast<int>(ring.size()), accent, ImDrawFlags_Closed,
                            pen.px(3.0f));
  }
  overlay_note("emphasised rooms");
}

void paint_move_changed(const Pen& pen, const plan::Plan& drawn,
                        std::span<const plan::pick::RoomRef> changed) {
  const app::theme::Rgba ink = pen.palette.warn_ink;
  const ImU32 tint = ui::colour_u32(colour_at(ink, 0.1f));
  const ImU32 edge = ui::colour_u32(ink);
  // Set once something is painted, so a list of missing or empty rooms leaves no note.
  bool any = false;
  std::vector<ImVec2> ring;
  for (const plan::pick::RoomRef& r : changed) {
    if (r.first >= drawn.groups.size() || r.second >= drawn.groups[r.first].rooms.size()) continue;
    for (const auto polygon : plan::pick::polygons_of(drawn.groups[r.first].rooms[r.second])) {
      if (polygon.empty()) continue;
      pen.fill(polygon, tint);
      ring.clear();
      for (const plan::View& v : polygon) ring.push_back(pen.screen(v));
      // Repeats the first point so that the dashes also run along the closing side. The ring has a
      // point here because empty polygons were skipped.
      ring.push_back(ring.front());
      ui::dashed(pen.painter, ring, false, pen.px(7.0f), pen.px(4.0f), edge, pen.px(2.0f));
      any = true;
    }
  }
  if (any) overlay_note("rooms the move changes");
}

void paint_seams_layers(const Pen& pen, const SeamsAsk& ask, Caches& caches) {
  // Pointers into the frame's own list, which must stay unchanged until the painting is done.
  std::vector<const Item*> outlines, labels;
  for (const Item& item : ask.frame.seams_furniture)
    (item.label() ? labels : outlines).push_back(&item);
  // A set bit in `layers` means the layer is hidden. A preview paints no seams either, and the
  // furniture then goes out just as the frame holds it.
  const bool seams = ask.cuts && !ask.preview && !(ask.layers & layer_bit::seams);
  if (!seams) {
    pen.paint_items(outlines);
    pen.paint_items(labels);
    return;
  }
  const Fraction zoom = ask.key.zoom;
  const auto& marks = through(caches.pieces, ask.key, [&] {
    // Worked out from the frame's items first, because marks placed ahead are usable only if they
    // were placed around these same boxes.
    auto symbols = plan::symbols::drawn_symbol_boxes(ask.frame.drawing.items);
    std::shared_ptr<const report::seams::PieceMarks> made;
    // Placed ahead with the layout, for this very key and these boxes: the same labels.
    if (caches.pieces_ahead && caches.pieces_ahead->key == ask.key &&
        caches.pieces_ahead->symbols == symbols)
      made = std::move(caches.pieces_ahead->marks);
    // Cleared whether the marks were taken or not: they serve one attempt, and a set that didn't
    // match is not tried again.
    caches.pieces_ahead.reset();
    if (!made) {
      const report::seams::Look look{ask.measure, zoom.first, zoom.second,
                                     plan::draw::Setup::screen()};
      made = std::make_shared<const report::seams::PieceMarks>(
          report::seams::piece_marks_around(ask.drawn, *ask.cuts, look, std::nullopt, symbols));
    }
    // The boxes are moved away here, so this has to follow both the comparison and the placing
    // that read them.
    caches.pieces_made = PiecesMade{ask.key, std::move(symbols), ask.text_zoom};
    return made;
  });
  if (!outlines.empty()) {
    std::vector<Item> cut;
    // Copies, because clearing the furniture around the labels edits the items and the frame is
    // read-only here.
    for (const Item* item : outlines) cut.push_back(*item);
    plan::draw::clear_furniture(cut, marks->labels, zoom.first, zoom.second);
    pen.paint_items(cut);
  }
  // `labels` just tells whether there are furniture words to show. The ones painted are placed
  // anew, given the piece labels and the seam and butt lines to keep clear of.
  if (!labels.empty()) {
    std::vector<std::pair<plan::View, plan::View>> segments;
    for (const layout::RoomLay& room : ask.cuts->rooms) {
      if (room.flight) continue;  // no seams on a flight, as the seams drawn
      for (const layout::Seam& s : room.seams) segments.emplace_back(s.a, s.b);
      for (const layout::Butt& b : room.butts) segments.emplace_back(b.a, b.b);
    }
    const plan::furniture::LabelContext context{ask.measure, plan::Scale{zoom.first, zoom.second},
                                                plan::draw::Setup::screen().area_rule};
    for (const Label& l : plan::furniture::furniture_labels_clear_of(
             ask.drawn, context, ask.frame.drawing.items, marks->labels, segments))
      pen.label(l);
  }
  if (ask.stale) {
    // Lives to the end of this block, so the fading reaches the seams and their labels but not the
    // furniture painted above.
    const ui::Faded faded(pen.painter, 0.35f);
    paint_seams(pen, *ask.cuts, *marks);
  } else {
    paint_seams(pen, *ask.cuts, *marks);
  }
  overlay_note(ask.stale ? "seams faded" : "seams");
}

}  // namespace grimsell
