#include "plan/marks/draw_base.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/exact.hpp"
#include "plan/draw/draw_doors.hpp"
#include "plan/draw/draw_fills.hpp"
#include "plan/draw/draw_kit.hpp"
#include "plan/draw/draw_lengths.hpp"
#include "plan/draw/draw_light.hpp"
#include "plan/draw/draw_names.hpp"
#include "plan/draw/draw_openings.hpp"
#include "plan/draw/draw_starts.hpp"
#include "plan/draw/draw_walls.hpp"
#include "plan/draw/furniture_labels.hpp"
#include "plan/furniture.hpp"
#include "plan/geometry.hpp"
#include "plan/marks/place_lengths.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace plan::draw {

using namespace geom::exact;

namespace {

// The group's start letter beside its start point, on the side away from its arrows; on paper
// moved beside the ring when the ring itself had to move, if there is room there.
void start_letter(const Group& group, std::size_t g, StartSpot drawn, Measure measure,
                  std::int64_t num, std::int64_t den, const Setup& setup,
                  std::vector<Item>& items) {
  const Scale scale{num, den};
  const TextLook look{std::nullopt, false, false, TextStyle::Start};
  const TextSize size = measure(group.name, look);
  const auto [hw, hh] = half_of(size, num, den);
  const auto [first, second] = std::pair{group.zero.x_axis, group.zero.y_axis};
  const std::int64_t sx = sat_add(first.first, second.first);
  const std::int64_t sy = sat_add(first.second, second.second);
  const std::int64_t dx = sat_add(size.first / 2, 11), dy = sat_add(size.second / 2, 11);
  const View start = group.zero.at;
  View centre{sat_add(start.x, scale.world(sx >= 0 ? sat_neg(dx) : dx)),
              sat_add(start.y, scale.world(sy >= 0 ? sat_neg(dy) : dy))};

  if (setup.starts_running_only && drawn.at != start) {
    std::int64_t r = scale.world(5);
    if (drawn.size != 1000) r = sat_mul(r, drawn.size) / 1000;
    const std::int64_t gap = scale.world(3);
    const View m = drawn.at;
    const View second_spot{sat_add(m.x, sat_mul(sign(sx), sat_add(sat_add(r, gap), hw))),
                           sat_add(m.y, sat_mul(sign(sy), sat_add(sat_add(r, gap), hh)))};
    const Bx box = Bx::around(second_spot, hw, hh);
    const bool inside = std::ranges::any_of(group.rooms, [&](const RoomShape& room) {
      return box_in_polygon(room.outline, box, 0) ||
             std::ranges::any_of(
                 room.closets, [&](const auto& closet) { return box_in_polygon(closet, box, 0); });
    });
    const std::int64_t p = scale.world(4);
    const bool crowded = std::ranges::any_of(items, [&](const Item& item) {
      const Label* label = item.label();
      if (!label) return false;
      const Bx t = Bx::of_label(*label);
      return box.min_x < sat_add(t.max_x, p) && t.min_x < sat_add(box.max_x, p) &&
             box.min_y < sat_add(t.max_y, p) && t.min_y < sat_add(box.max_y, p);
    });
    if (inside && !crowded) centre = second_spot;
  }

  const Bx box = Bx::around(centre, hw, hh);
  for (const Item& item : items)
    if (const Label* label = item.label();
        label &&
        (label->subject.is<Subject::StartLetter>() || label->subject.is<Subject::SeamDim>()) &&
        Bx::of_label(*label).overlaps(box))
      return;
  Label label;
  label.look = look;
  label.subject = Subject::StartLetter{g};
  label.text = group.name;
  label.centre = centre;
  label.half = {hw, hh};
  label.ink = Ink::Muted;
  items.emplace_back(Item::Text{std::move(label)});
}

// A name of a carpeted room (or of no room the plan has): what a drawing asking for
// `AboveNames::uncarpeted` drops.
bool draw_base_carpeted_name(const Plan& plan, const Label& label) {
  const auto* name = label.subject.as<Subject::RoomName>();
  if (name == nullptr) return false;
  if (name->group >= plan.groups.size() || name->room >= plan.groups[name->group].rooms.size())
    return true;
  return plan.carpeted(plan.groups[name->group].rooms[name->room].id);
}

StartDirs dirs_of(const StartFrame& frame) { return {frame.x_axis, frame.y_axis}; }

// The group's own start point is drawn for measured groups that have one; a group that is a
// single flight of stairs shows it only when the flight was drawn.
bool own_start(const Group& group, Mode mode, const Setup& setup) {
  if (static_cast<std::uint8_t>(group.kind.tag) > 2 || group.zero_hidden) return false;
  if (group.measured_flight()) return false;
  return !(mode == Mode::Walls && setup.starts_running_only);
}

// The boxes drawn over the room to cut holes in it: every corner of theirs lies in its outline.
std::vector<const RoomShape*> boxes_over(const RoomShape& room,
                                         std::span<const RoomShape* const> boxes) {
  std::vector<const RoomShape*> out;
  for (const RoomShape* box : boxes)
    if (box != &room && !box->outline.empty() &&
        std::ranges::all_of(box->outline, [&](View p) { return holds(room.outline, p); }))
      out.push_back(box);
  return out;
}

// A box drawn over a room to cut a hole in it has its start mark on its corner and its lengths
// beside its walls, inside the room: the room's words keep clear of the box and of a row of its
// figures all round it, tried first at the room's own spot, then where the room would set them
// were the boxes already cut; a room too small for that keeps them clear of the box and its start
// ring alone, leaving its figures to find their own spots. A room with no clear spot even for its
// area keeps its words where they went before, over the box, rather than lose them.
void room_label_by_boxes(const Plan& plan, std::size_t g, std::size_t r, const Setup& setup,
                         Measure measure, std::int64_t num, std::int64_t den,
                         std::span<const RoomShape* const> boxes, std::vector<Item>& items,
                         std::vector<Label>& above) {
  const RoomShape& room = plan.groups[g].rooms[r];
  const Scale scale{num, den};
  const TextLook look{std::nullopt, setup.length_ink == 1, false, TextStyle::Dimension};
  const Bx whole = Bx::of(room.outline);
  std::vector<Bx> keep, close;
  std::vector<std::vector<View>> cut, cut_close;
  // Cut within the room's own span, so that the scan pairs each side of the room with its own.
  const auto ring_in = [&](const Bx& grown) {
    const Bx c{std::max(grown.min_x, whole.min_x), std::max(grown.min_y, whole.min_y),
               std::min(grown.max_x, whole.max_x), std::min(grown.max_y, whole.max_y)};
    return std::vector<View>{
        {c.min_x, c.min_y}, {c.max_x, c.min_y}, {c.max_x, c.max_y}, {c.min_x, c.max_y}};
  };
  for (const RoomShape* box : boxes) {
    std::int64_t hw = 0, hh = 0;
    for (const Wall& wall : box->walls) {
      const auto [w, h] = half_of(measure(wall.text, look), num, den);
      hw = std::max(hw, w);
      hh = std::max(hh, h);
    }
    // The wall, a figure's gap from it, the figure, and the gap a figure keeps from words.
    const std::int64_t reach = sat_add(plan.wall.v, sat_add(scale.world(3), scale.world(5)));
    const std::int64_t gx = sat_add(reach, sat_mul(hw, 2)), gy = sat_add(reach, sat_mul(hh, 2));
    const Bx b = Bx::of(box->outline);
    const Bx grown{sat_sub(b.min_x, gx), sat_sub(b.min_y, gy), sat_add(b.max_x, gx),
                   sat_add(b.max_y, gy)};
    keep.push_back(grown);
    cut.push_back(ring_in(grown));
    // The start ring on the box's corner, with the gap it keeps.
    close.push_back(b.grown(sat_add(plan.wall.v, scale.world(6))));
    cut_close.push_back(ring_in(close.back()));
  }
  const LabelSpot also[] = {{inside_point_holed(room.outline, cut), keep},
                            {room.label_at, close},
                            {inside_point_holed(room.outline, cut_close), close}};
  const std::size_t drawn = items.size(), set_aside = above.size();
  room_label(plan, g, r, setup, measure, num, den, items, above, keep, also);
  if (items.size() > drawn) return;
  above.resize(set_aside);
  room_label(plan, g, r, setup, measure, num, den, items, above);
}

}  // namespace

Drawing base_in(const Plan& plan, Mode mode, Measure measure, std::int64_t num, std::int64_t den,
                const Setup& setup, const std::optional<Bx>& area, AboveNames names,
                WallsDrawn* drawn) {
  Drawing drawing;
  drawing.setup = setup;
  drawing.scale = Scale{num, den};
  std::vector<Item>& items = drawing.items;
  items.emplace_back(Item::Grid{grid_step(num, den)});

  for (const Group& group : plan.groups)
    for (const RoomShape& room : group.rooms) {
      const Ink ink = room_ink(plan, room.id);
      for (auto& ring : fill_rings(room)) push_fill(items, std::move(ring), ink);
      for (const windows::WindowShape& window : room.windows)
        symbols::window_light(room, window, items);
      if (const HardRoom* hard = plan.hard_of(room.id); hard && !room.flight)
        planks(room, hard->lay, num, den, items);
    }

  furniture::furniture_boxes(plan.groups, items);
  if (drawn != nullptr)
    drawn->add(plan, num, den, setup.thin, setup.thin_band, items);
  else
    walls(plan, num, den, setup.thin, setup.thin_band, items);
  const std::int64_t thickness = plan.wall.v;
  const std::int64_t band = std::max(wall_band(thickness, num, den, setup.thin),
                                     std::min(thickness, Scale{num, den}.world(8)));

  for (const Group& group : plan.groups)
    for (const RoomShape& room : group.rooms)
      for (const OpeningShape& opening : room.openings) door(opening, band, items);
  std::size_t window_index = 0;
  for (const Group& group : plan.groups)
    for (const RoomShape& room : group.rooms)
      for (const windows::WindowShape& window : room.windows)
        symbols::window(window, window_index++, band, measure, num, den, setup, items);
  std::vector<Bx> callouts;
  for (const Group& group : plan.groups)
    for (const RoomShape& room : group.rooms)
      for (const OpeningShape& opening : room.openings) {
        std::optional<symbols::CalloutRoom> keep;
        if (area) keep = symbols::CalloutRoom{callouts, *area};
        const std::optional<Bx> box =
            symbols::opening_marks(opening, band, measure, num, den, setup, keep, items);
        if (area && box) callouts.push_back(*box);
      }

  std::vector<Label> above;
  const bool starts = !(mode == Mode::Walls && setup.starts_running_only);
  marks::EndBlocks end_blocks;
  // A box drawn over a room to cut a hole in it is labelled once every other room is, clear of
  // their words: its own would otherwise stand on the room's, both at the room's middle.
  std::vector<std::pair<std::size_t, std::size_t>> holes;
  std::vector<const RoomShape*> boxes;
  for (const Group& group : plan.groups)
    for (const RoomShape& room : group.rooms)
      if (room.is_hole_box()) boxes.push_back(&room);
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const Group& group = plan.groups[g];
    for (std::size_t r = 0; r < group.rooms.size(); ++r) {
      if (group.rooms[r].is_hole_box()) {
        holes.emplace_back(g, r);
        continue;
      }
      if (!boxes.empty())
        if (const auto over = boxes_over(group.rooms[r], boxes); !over.empty()) {
          room_label_by_boxes(plan, g, r, setup, measure, num, den, over, items, above);
          continue;
        }
      room_label(plan, g, r, setup, measure, num, den, items, above);
    }
    if (own_start(group, mode, setup)) {
      const StartSpot spot = start_mark(group.zero.at, dirs_of(group.zero), num, den,
                                        setup.starts_running_only, std::nullopt, items);
      start_letter(group, g, spot, measure, num, den, setup, items);
    }
    if (starts)
      for (const StartMark& mark : group.starts) {
        std::optional<std::span<const View>> outline;
        if (mark.room < group.rooms.size()) outline = group.rooms[mark.room].outline;
        start_mark(mark.frame.at, dirs_of(mark.frame), num, den, setup.starts_running_only, outline,
                   items);
      }
    if (mode == Mode::Walls && !setup.lengths_placed) {
      GroupLengths lengths = wall_lengths(plan, g, num, den, setup, measure, items, end_blocks);
      if (!setup.no_minimum || setup.keep_spots) {
        drawing.lengths.insert(drawing.lengths.end(), lengths.spots.begin(), lengths.spots.end());
        drawing.lengths_crowded += lengths.left_out;
      }
    }
  }

  if (!holes.empty()) {
    // Clear of the start marks too: a box's own start sits on its corner, its arrows along its
    // sides, where the box's words would otherwise stand.
    std::vector<Bx> words;
    for (const Item& item : items)
      if (const Label* text = item.label())
        words.push_back(Bx::of_label(*text));
      else if (const auto* ring = item.as<Item::Circle>())
        words.push_back(Bx::around(ring->centre, ring->radius, ring->radius));
      else if (const auto* line = item.as<Item::Line>(); line && line->stroke == Stroke::StartArrow)
        words.push_back(Bx::of(std::array{line->a, line->b}));
    for (const auto& [g, r] : holes) {
      const std::size_t before = items.size();
      room_label(plan, g, r, setup, measure, num, den, items, above, words);
      for (std::size_t i = before; i < items.size(); ++i)
        if (const Label* text = items[i].label()) words.push_back(Bx::of_label(*text));
    }
  }

  if (mode == Mode::Walls && setup.lengths_placed) {
    marks::LengthsPlaced placed = marks::wall_lengths_placed(plan, drawing, measure);
    items.insert(items.end(), placed.texts.begin(), placed.texts.end());
    drawing.lengths = std::move(placed.spots);
    drawing.lengths_crowded = placed.not_shown;
  }

  stair_lines(plan, num, den, items);
  // Furniture words are sized by the area rule, the one text rule every setup gives them.
  furniture::furniture_labels_avoiding(plan.groups, {measure, Scale{num, den}, setup.area_rule},
                                       items, {});
  // Setting a name that is dropped afterwards and that no later name keeps clear of changes
  // nothing that stays, and the search for its spot is the costliest step of a large plan.
  if (names == AboveNames::uncarpeted)
    while (!above.empty() && draw_base_carpeted_name(plan, above.back())) above.pop_back();
  if (!above.empty()) {
    // Each name set is a text the next ones keep clear of.
    NamesAround around =
        NamesAround::of(plan, items, name_cell(above.front()), name_mark_cell(above.front()),
                        drawn ? &drawn->floors() : nullptr);
    for (Label& label : above) {
      // A name left off is counted only where the drawing would have kept it.
      const bool kept = names == AboveNames::all || !draw_base_carpeted_name(plan, label);
      const NameReach reach = setup.names_near    ? NameReach::near
                              : setup.names_clear ? NameReach::clear
                                                  : NameReach::anywhere;
      std::optional<Label> placed =
          name_above_reaching(plan, around, std::move(label), num, den, reach);
      if (!placed) {
        if (kept) ++drawing.names_crowded;
        continue;
      }
      around.add_box(Bx::of_label(*placed));
      items.emplace_back(Item::Text{std::move(*placed)});
    }
  }
  return drawing;
}

}  // namespace plan::draw
