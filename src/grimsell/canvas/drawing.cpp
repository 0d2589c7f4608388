/*
 * Builds what the canvas shows for one frame and paints its base layers. frame_drawing starts from
 * a drawing of the plan, edits its item list step by step, and ends with index lists that
 * paint_base uses to put the floors under the hover tints and the remaining items over them.
 * Results for the committed plan are kept in the shared Caches under keys of revision and zoom,
 * while drawings of a drag's preview are made afresh. The steps depend on their order, since later
 * ones work on the items that earlier ones added or left in place.
 */
#include "grimsell/canvas/drawing.hpp"

#include "grimsell/canvas/grid.hpp"
#include "grimsell/canvas/layers.hpp"
#include "grimsell/canvas/overlays.hpp"
#include "grimsell/canvas/start_marks.hpp"
#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_doors.hpp"
#include "plan/draw/draw_fills.hpp"
#include "plan/draw/draw_names.hpp"
#include "plan/draw/draw_walls.hpp"
#include "plan/draw/handles.hpp"
#include "plan/draw/joist_arrows.hpp"
#include "plan/floors.hpp"
#include "plan/geometry.hpp"
#include "plan/marks/draw_base.hpp"
#include "plan/marks/draw_sheet.hpp"
#include "plan/marks/place_clear.hpp"
#include "plan/plan.hpp"
#include "report/pattern.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <variant>

namespace grimsell {

namespace {

using plan::draw::Item;
using plan::draw::Label;
using plan::draw::Subject;
using Kind = plan::draw::Stroke::Kind;
using Role = plan::draw::Ink::Role;

// The walls drawn for the committed plan in the look it has at the zoom, kept while a zoom step
// leaves the look as it was.
plan::draw::WallsDrawn* drawing_walls(const plan::Plan& committed, std::uint64_t revision,
                                      Fraction zoom, Caches& caches) {
  const plan::draw::Setup setup = plan::draw::Setup::screen();
  const WallsKey key{revision, plan::draw::wall_look(committed, zoom.first, zoom.second, setup.thin,
                                                     setup.thin_band)};
  // A new key starts with an empty WallsDrawn, which base_drawing passes on to base_in. The
  // pointer is borrowed from the shared_ptr, so the caller must not delete it.
  return through(caches.walls, key, [] { return std::make_shared<plan::draw::WallsDrawn>(); })
      .get();
}

bool drawing_is_line(const Item& item, Kind kind) {
  const auto* l = item.as<Item::Line>();
  return l && l->stroke.kind == kind;
}

bool drawing_is_fill(const Item& item, Role role) {
  const auto* f = item.as<Item::Fill>();
  return f && f->ink.role == role;
}

template <class T>
bool drawing_is_label(const Item& item) {
  const Label* l = item.label();
  return l && l->subject.is<T>();
}

// The Seams view leaves the floors' words to the seams: no wall lengths, leader lines, areas, or
// names of rooms that take carpet. A name it keeps keeps its leader (set just before it).
void drawing_seams_words_off(plan::draw::Drawing& d, const plan::Plan& plan) {
  const auto name_off = [&](const Item& item) {
    return drawing_is_label<Subject::RoomName>(item) && !plan::draw::no_carpet_name(plan, item);
  };
  std::size_t i = 0;
  // The counter gives the item's place in the list as it was before the pass. Looking one place
  // ahead works because the removal shifts items towards the front and has not yet reached the
  // next one. With leader, kept name, leader, wall length, the first leader sees a kept name and
  // stays, while the second sees a length and goes.
  std::erase_if(d.items, [&](const Item& item) {
    const std::size_t at = i++;
    if (drawing_is_line(item, Kind::Leader))
      return !(at + 1 < d.items.size() && drawing_is_label<Subject::RoomName>(d.items[at + 1]) &&
               !name_off(d.items[at + 1]));
    if (drawing_is_label<Subject::RoomArea>(item) || drawing_is_label<Subject::WallLength>(item))
      return true;
    return name_off(item);
  });
}

// The room a grip-clearing label belongs to: its own (kind 3 or 4) or a number's.
std::optional<RoomAt> drawing_label_room(const Label& l) {
  if (const auto* n = l.subject.as<Subject::RoomName>()) return RoomAt{n->group, n->room};
  if (const auto* a = l.subject.as<Subject::RoomArea>()) return RoomAt{a->group, a->room};
  return std::nullopt;
}

// Labels under the picked room's grips go; the numbers among them are counted as hidden, less
// the badge's own "0"s, which the badge stands for anyway.
std::uint64_t drawing_clear_grips(plan::draw::Drawing& d, const plan::Plan& plan, RoomAt room,
                                  Fraction zoom, const std::optional<Badge>& badge) {
  const plan::handles::HandleBoxes grips =
      plan::handles::handles_of(plan, room, plan::Scale{zoom.first, zoom.second});
  // One flag for each item, by its place before the removal. The first pass only marks, so the
  // second can also drop leaders that come before the number they lead to.
  std::vector<bool> flagged(d.items.size(), false);
  std::vector<plan::draw::Bx> boxes;
  std::uint64_t own_zeros = 0;
  bool any = false;
  for (std::size_t i = 0; i < d.items.size(); ++i) {
    const Label* l = d.items[i].label();
    if (!l) continue;
    const bool number = l->subject.is<Subject::Number>() || l->subject.is<Subject::ZeroCorner>() ||
                        l->subject.is<Subject::WallLength>();
    const std::optional<RoomAt> of = drawing_label_room(*l);
    const bool own_words = of && *of == room;
    // Only numbers and the picked room's own name or area can be taken out here; names and areas
    // of other rooms stay even under a grip.
    if (!number && !own_words) continue;
    const plan::draw::Bx box = plan::draw::Bx::of_label(*l);
    if (!grips.crowd(box)) continue;
    flagged[i] = true;
    any = true;
    // The room's own name or area is removed but not counted, as it is not a number; only the
    // boxes kept below feed the count.
    if (own_words) continue;
    boxes.push_back(box);
    if (const auto* z = l->subject.as<Subject::ZeroCorner>();
        z && badge && z->group == badge->group &&
        own_start_zero(plan.groups, badge->group, badge->corner, *l))
      ++own_zeros;
  }
  if (!any) return 0;
  const auto within = [&](plan::View p) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const plan::draw::Bx& b) {
      return p.x >= b.min_x && p.x <= b.max_x && p.y >= b.min_y && p.y <= b.max_y;
    });
  };
  // The counter must advance for every item, kept or not, to stay in step with the flags. A leader
  // goes too when its b end lies in the box of a removed number, edges included, so that it does
  // not point at nothing.
  std::size_t i = 0;
  std::erase_if(d.items, [&](const Item& item) {
    if (flagged[i++]) return true;
    const auto* l = item.as<Item::Line>();
    return l && l->stroke.kind == Kind::Leader && within(l->b);
  });
  // Three numbers removed, one of them the badge's own "0", count as 2. The comparison keeps the
  // unsigned subtraction from wrapping.
  return boxes.size() > own_zeros ? boxes.size() - own_zeros : 0;
}

bool drawing_box_holds(const Label& l, plan::View p) {
  return p.x >= l.centre.x - l.half.first && p.x <= l.centre.x + l.half.first &&
         p.y >= l.centre.y - l.half.second && p.y <= l.centre.y + l.half.second;
}

// The products of two 64-bit values can need more than 64 bits, so each factor is widened before
// it is multiplied.
__int128 drawing_dot(std::pair<std::int64_t, std::int64_t> v,
                     std::pair<std::int64_t, std::int64_t> d) {
  return static_cast<__int128>(v.first) * d.first + static_cast<__int128>(v.second) * d.second;
}
__int128 drawing_cross(std::pair<std::int64_t, std::int64_t> v,
                       std::pair<std::int64_t, std::int64_t> d) {
  return static_cast<__int128>(v.first) * d.second - static_cast<__int128>(v.second) * d.first;
}

}  // namespace

// Numbers selects the mode with wall lengths, otherwise the one for running numbers, which
// frame_drawing places itself later. The names' leaders come last because they are worked out from
// the items already in the list.
plan::draw::Drawing base_drawing(const plan::Plan& plan, bool numbers, plan::draw::Measure measure,
                                 Fraction zoom, plan::draw::WallsDrawn* walls) {
  plan::draw::Drawing d =
      plan::draw::base_in(plan, numbers ? plan::draw::Mode::Walls : plan::draw::Mode::Running,
                          measure, zoom.first, zoom.second, plan::draw::Setup::screen(),
                          plan::draw::canvas_area, plan::draw::AboveNames::all, walls);
  // A name set away from its room points back at it, as on paper.
  plan::draw::lead_names(plan, d.items, zoom.first, zoom.second);
  return d;
}

// Works in two passes: the first finds the start arrow strokes that begin along one of the badge's
// two directions and notes where they end, the second removes them together with the strokes that
// begin at those ends, the dot and the "0".
void plain_start_off(std::vector<Item>& items, const Badge& badge, Fraction zoom,
                     std::span<const plan::Group> groups) {
  const plan::Scale scale{zoom.first, zoom.second};
  const std::int64_t reach = scale.world(26);
  // At least one plan unit, so that a point a rounding step off the line still matches when the
  // scaled width comes to 0.
  const std::int64_t w = std::max<std::int64_t>(scale.world(2), 1);
  const auto along = [&](plan::View p) {
    const std::pair<std::int64_t, std::int64_t> v{p.x - badge.corner.x, p.y - badge.corner.y};
    for (const auto& d : {badge.first, badge.second}) {
      // The dot product measures how far the point lies along the direction and the cross product
      // how far to its side. For direction (1, 0) and a point 10 along and 1 aside, they are 10
      // and 1 once the sign is dropped. A point behind the corner, or on it, gives no positive dot
      // and does not match.
      const __int128 dot = drawing_dot(v, d);
      __int128 cross = drawing_cross(v, d);
      if (cross < 0) cross = -cross;
      if (dot > 0 && dot <= reach && cross <= w) return true;
    }
    return false;
  };
  // Gathered before anything is erased, since a stroke that begins at a far end may stand before
  // or after the stroke that ends there.
  std::vector<plan::View> far_ends;
  for (const Item& item : items)
    if (const auto* l = item.as<Item::Line>();
        l && l->stroke.kind == Kind::StartArrow && along(l->a))
      far_ends.push_back(l->b);
  std::erase_if(items, [&](const Item& item) {
    if (const auto* l = item.as<Item::Line>(); l && l->stroke.kind == Kind::StartArrow)
      return along(l->a) || std::find(far_ends.begin(), far_ends.end(), l->a) != far_ends.end();
    if (const auto* c = item.as<Item::Circle>()) {
      // Squared lengths are compared, which needs no root. With w at 2, a circle centred 1 across
      // and 1 down gives 2 against 4 and goes; one at 2 and 1 gives 5 and stays.
      const __int128 dx = c->centre.x - badge.corner.x, dy = c->centre.y - badge.corner.y;
      return dx * dx + dy * dy <= static_cast<__int128>(w) * w;
    }
    if (const Label* l = item.label())
      return l->subject.is<Subject::ZeroCorner>() &&
             own_start_zero(groups, badge.group, badge.corner, *l);
    return false;
  });
}

std::optional<std::string> label_tip(const plan::draw::Drawing& drawing,
                                     std::span<const plan::Group> groups, plan::View at) {
  // Walks from the last item to the first, as later items are painted over earlier ones. Labels
  // with other subjects are passed over, and the search goes on beneath them.
  for (auto it = drawing.items.rbegin(); it != drawing.items.rend(); ++it) {
    const Label* l = it->label();
    if (!l || !drawing_box_holds(*l, at)) continue;
    if (const auto* s = l->subject.as<Subject::StartLetter>()) {
      // The drawing and the groups come in separately, so an index past the end gives no tip
      // instead of reading outside the span.
      if (s->group >= groups.size()) return std::nullopt;
      return "Start point " + groups[s->group].name +
             ": the measured numbers count from this corner, the way its arrows point.";
    }
    if (const auto* z = l->subject.as<Subject::ZeroCorner>()) {
      if (z->group >= groups.size()) return std::nullopt;
      const plan::Group& g = groups[z->group];
      if (!g.marks.empty()) return "0: the numbers along this wall count from here.";
      return "0: the measured numbers along this wall count from here (start point " + g.name +
             ").";
    }
  }
  return std::nullopt;
}

FrameDrawing frame_drawing(const DrawingAsk& ask, Caches& caches) {
  FrameDrawing out;
  const plan::Plan& drawn = ask.drawn();
  const BaseKey base_key{ask.revision, ask.zoom, ask.pixels_per_point, ask.numbers};

  // 1. The plan's drawing: a preview's fresh, the committed plan's through its cache.
  if (ask.preview) {
    // A preview must not go through the cache: the key holds the committed plan's revision and
    // nothing of the preview, so its drawing would later be taken for the committed plan's.
    out.drawing = base_drawing(drawn, ask.numbers, ask.measure, ask.zoom);
  } else {
    out.drawing = through(caches.base, base_key, [&] {
      return base_drawing(drawn, ask.numbers, ask.measure, ask.zoom,
                          drawing_walls(drawn, ask.revision, ask.zoom, caches));
    });
  }
  plan::draw::Drawing& d = out.drawing;

  // 2. The picked room's wall lengths moved off its grips.
  if (ask.numbers && !ask.seams_cuts && ask.one_room) {
    const RoomAt rooms[] = {*ask.one_room};
    const auto clear = [&] {
      // The lengths are moved on a copy, so the function hands back a whole drawing that can
      // either replace d or be stored under the room's key.
      plan::draw::Drawing moved = d;
      plan::marks::lengths_clear_of(drawn, moved, rooms);
      return moved;
    };
    if (ask.preview)
      d = clear();
    else
      d = through(caches.room_lengths, RoomLengthsKey{base_key, *ask.one_room}, clear);
  }

  // 3. The Seams view's own words, and the flights' steps cut only where a word is left.
  if (ask.seams_cuts) {
    // The words must go first, because the stair lines are then cut again around the words that
    // remain.
    drawing_seams_words_off(d, drawn);
    plan::draw::stair_lines_again(drawn, ask.zoom.first, ask.zoom.second, d.items);
  }

  // 4. Running numbers, always placed on the committed plan; a room move only shifts them.
  if (!ask.numbers) {
    // The key says nothing of a preview or a picked room, so what is stored must depend on
    // neither. That is why a drag can reuse the same marks from frame to frame.
    const MarksKey marks_key{ask.zoom, ask.revision};
    const plan::marks::Marks& cached = through(caches.marks, marks_key, [&] {
      // During a preview d shows the preview plan, so the committed plan's running drawing has to
      // be made for the placing. Otherwise d already comes from the committed plan.
      if (ask.preview) {
        const plan::draw::Drawing committed =
            base_drawing(ask.committed, false, ask.measure, ask.zoom,
                         drawing_walls(ask.committed, ask.revision, ask.zoom, caches));
        return plan::marks::place_marks(ask.committed, committed, ask.measure);
      }
      return plan::marks::place_marks(ask.committed, d, ask.measure);
    });
    if (!cached.marks.empty() || !cached.zeros.empty()) {
      plan::marks::Marks reshaped;
      // The pointer moves on from the cached marks to the reshaped and then the cleared ones,
      // leaving the cached ones unchanged. Both locals are declared outside the branches that fill
      // them so that they still exist when add_marks reads through it.
      const plan::marks::Marks* marks = &cached;
      if (ask.reshaped) {
        reshaped = plan::marks::place_group_marks(drawn, d, ask.measure, *ask.reshaped, cached);
        marks = &reshaped;
      }
      plan::marks::Marks cleared;
      if (ask.one_room) {
        const RoomAt rooms[] = {*ask.one_room};
        // Only marks straight from the cache may be stored under the room's key, which does not
        // tell a preview or a reshaped group apart.
        if (ask.preview || ask.reshaped) {
          cleared = plan::marks::marks_clear_of(drawn, d, *marks, rooms);
          marks = &cleared;
        } else {
          marks = &through(caches.room_marks, RoomMarksKey{marks_key, *ask.one_room},
                           [&] { return plan::marks::marks_clear_of(drawn, d, *marks, rooms); });
        }
      }
      plan::marks::add_marks(d, drawn, *marks, ask.move.value_or(plan::marks::Shift{}));
      // Has to follow add_marks, so that the furniture's words are set with the numbers already in
      // the drawing.
      plan::draw::furniture_words_again(d, drawn, ask.measure);
    }
  }

  // 5. Joists.
  plan::joists::add_joists(d, drawn, ask.measure);

  // 7. The carpet's pattern over the floors (tooltips, step 6, are the canvas's).
  std::vector<report::pattern::Segment> pattern;
  if (ask.pattern)
    pattern = ask.pattern->lines_on(
        drawn, units::Length{plan::Scale{ask.zoom.first, ask.zoom.second}.world(3)});
  report::pattern::add_pattern(d, pattern);
  if (!pattern.empty()) overlay_note("pattern lines");

  // 8. What the Contents switches hide; Heights and Subfloor hide no item.
  constexpr std::uint16_t no_items = layer_bit::heights | layer_bit::subfloor;
  // With only Heights and Subfloor hidden, layers is 128 + 256 = 384 and nothing is left after the
  // mask, so the pass is skipped. With Rooms hidden as well it is 385, which leaves 1, and the
  // pass runs.
  if ((ask.layers & ~no_items) != 0) {
    // A name's leader (set just before the name) is the room's, not a number's.
    const bool rooms = (ask.layers & layer_bit::rooms) == 0;
    std::size_t i = 0;
    std::erase_if(d.items, [&](const Item& item) {
      // Counts places as in the Seams view's pass, so the next item can still be looked at. A
      // leader before a room name follows the Rooms switch alone; other leaders are left to shown.
      const std::size_t at = i++;
      if (drawing_is_line(item, Kind::Leader) && at + 1 < d.items.size() &&
          drawing_is_label<Subject::RoomName>(d.items[at + 1]))
        return !rooms;
      return !shown(ask.layers, item);
    });
  }

  // 9. Seams shown: the furniture goes on over the seams instead.
  if (ask.seams_cuts && !(ask.layers & layer_bit::seams)) {
    for (const Item& item : d.items)
      if (drawing_is_label<Subject::Furniture>(item) || drawing_is_line(item, Kind::Furniture))
        out.seams_furniture.push_back(item);
    // Runs after the words and lines have been copied out. Furniture fills are removed as well but
    // are not among the items set aside.
    std::erase_if(d.items, [](const Item& item) {
      return drawing_is_label<Subject::Furniture>(item) || drawing_is_line(item, Kind::Furniture) ||
             drawing_is_fill(item, Role::Furniture);
    });
  }

  // 10. Plank lines cut under labels.
  plan::draw::clear_planks(d.items, ask.zoom.first, ask.zoom.second);

  // 11. The badge's start loses its plain marks.
  if (ask.badge) plain_start_off(d.items, *ask.badge, ask.zoom, drawn.groups);

  // 12. The picked room's grips kept clear.
  std::uint64_t grip_hidden = 0;
  if (ask.one_room) grip_hidden = drawing_clear_grips(d, drawn, *ask.one_room, ask.zoom, ask.badge);

  // 13. Floors, then the rest.
  for (std::size_t i = 0; i < d.items.size(); ++i) {
    // The lists hold indexes into d.items, so nothing may be added, removed or reordered there
    // from here on. Furniture fills go with the rest, to be painted above the hover tints, and the
    // grid item goes in neither list.
    const Item& item = d.items[i];
    if (item.as<Item::Grid>()) continue;
    const auto* f = item.as<Item::Fill>();
    (f && f->ink.role != Role::Furniture ? out.floors : out.rest).push_back(i);
  }

  // Numbers left off for want of room.
  const bool dims_hidden = (ask.layers & layer_bit::dimensions) != 0;
  std::uint64_t hidden = 0;
  if (!ask.numbers) {
    // Step 4 has run whenever numbers is off, so the entry read here is the one for this frame's
    // zoom and revision.
    if (!dims_hidden && caches.marks) hidden = caches.marks->value.crowded();
  } else if (!dims_hidden && !ask.seams_cuts) {
    hidden = d.lengths_crowded;
  }
  // Adds the numbers taken out under the grips to those that found no room when they were placed.
  out.hidden_numbers = hidden + grip_hidden;
  return out;
}

// The order of painting is the stacking order: paper, floors, tints, then the remaining items, so
// a tint colours a floor without covering walls or words. The frame's index lists must belong to
// its own drawing.
void paint_base(const Pen& pen, const FrameDrawing& frame, const plan::Plan& drawn,
                const Lights& lights, std::uint16_t layers, float pixels_per_point,
                Caches& caches) {
  // The squared paper.
  if (!(layers & layer_bit::grid) && std::isnormal(pen.camera.scale) && pen.camera.scale > 0) {
    if (const auto paper = paper_of(pen.camera, pen.view.size, pen.zoom)) {
      const ImU32 thin = ui::colour_u32(pen.palette.plan_grid);
      const ImU32 heavy = ui::colour_u32(pen.palette.plan_grid_5);
      // Everything the mesh is built from is in the key, so a pan, a zoom or a change of colours
      // makes a new one, and a still view reuses the old.
      const GridKey key{pen.view, *paper,           pen.camera.offset, thin,
                        heavy,    pen.camera.scale, pixels_per_point};
      const auto& mesh = through(caches.grid, key, [&] {
        return std::make_shared<const ui::Mesh>(
            grid_mesh(pen.camera, pen.view, *paper, pixels_per_point, thin, heavy));
      });
      ui::mesh(pen.painter, *mesh);
    }
  }
  const auto& items = frame.drawing.items;
  std::vector<const Item*> list;
  list.reserve(frame.floors.size());
  for (std::size_t i : frame.floors) list.push_back(&items[i]);
  pen.paint_items(list);

  // Hover tints over the floors.
  const auto emphasised = [&](RoomAt r) {
    return std::find(lights.emphasised.begin(), lights.emphasised.end(), r) !=
           lights.emphasised.end();
  };
  const auto tint = [&](std::span<const plan::View> polygon) {
    // The hover colour is derived from the fill found under the polygon, so the tint suits floors
    // of different colours.
    const app::theme::Rgba under = fill_under(items, pen.palette, polygon);
    pen.fill(polygon, ui::colour_u32(app::theme::Palette::hover_on(pen.palette, under)));
  };
  const auto tint_room = [&](RoomAt r) {
    // Lit rooms are given by index and may not exist in the plan being drawn, so one out of range
    // is left untinted.
    if (r.first >= drawn.groups.size() || r.second >= drawn.groups[r.first].rooms.size()) return;
    for (const auto polygon : plan::pick::polygons_of(drawn.groups[r.first].rooms[r.second]))
      tint(polygon);
  };
  // The hovered room is left for its own step below, which keeps it from being tinted twice. With
  // nothing hovered the optional is empty and differs from every room, so no room is held back.
  for (const RoomAt& r : lights.lit_rooms)
    if (!emphasised(r) && r != lights.hovered) tint_room(r);
  for (const std::vector<plan::View>& shape : lights.lit_shapes) {
    // One point inside the shape stands for all of it: if that point lies in an emphasised room,
    // the whole shape goes without a tint, even where it reaches beyond the room.
    const plan::View p = plan::inside_point(shape);
    bool inside = false;
    for (const RoomAt& r : lights.emphasised) {
      if (r.first >= drawn.groups.size() || r.second >= drawn.groups[r.first].rooms.size())
        continue;
      for (const auto polygon : plan::pick::polygons_of(drawn.groups[r.first].rooms[r.second]))
        inside = inside || plan::holds(polygon, p);
    }
    if (!inside) tint(shape);
  }
  if (lights.hovered && !emphasised(*lights.hovered)) tint_room(*lights.hovered);

  list.clear();
  for (std::size_t i : frame.rest) list.push_back(&items[i]);
  pen.paint_items(list);
}

}  // namespace grimsell
