#include "plan/draw/draw_names.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "plan/draw/draw_kit.hpp"
#include "plan/floors.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "plan/stairs.hpp"

namespace plan::draw {

using namespace geom::exact;

namespace {

constexpr std::int64_t most_cells = 4096;

constexpr std::array<View, 16> directions{{{1024, 0},
                                           {946, 392},
                                           {724, 724},
                                           {392, 946},
                                           {0, 1024},
                                           {-392, 946},
                                           {-724, 724},
                                           {-946, 392},
                                           {-1024, 0},
                                           {-946, -392},
                                           {-724, -724},
                                           {-392, -946},
                                           {0, -1024},
                                           {392, -946},
                                           {724, -724},
                                           {946, -392}}};

std::int64_t draw_names_page(std::int64_t k, std::int64_t num, std::int64_t den) {
  return Scale{num, den}.world(k);
}

// The number of cells in the range, or none when it passes 64 bits.
std::optional<std::int64_t> cell_count(const Cells& c) {
  const i128 n = (i128{c.c1} - c.c0 + 1) * (i128{c.r1} - c.r0 + 1);
  return fit64(n);
}

bool many(const Cells& c) {
  const auto n = cell_count(c);
  return !n || *n > most_cells;
}

// The fit test of a room label's box: inside the outline by m, and clear of a flight's barbs.
bool fits(const RoomShape& room, const Bx& box, std::int64_t m) {
  if (!box_in_polygon(room.outline, box, m)) return false;
  if (!room.flight) return true;
  const Bx grown = box.grown(m);
  const auto& [b1, b2] = room.flight->head;
  return !grown.crossed_by(b1.first, b1.second) && !grown.crossed_by(b2.first, b2.second);
}

Label text_label(std::string text, std::int64_t size, bool area, Subject subject) {
  Label label;
  label.look.size = size;
  label.look.tabular = area;
  label.look.style = area ? TextStyle::RoomSf : TextStyle::RoomName;
  label.subject = subject;
  label.text = std::move(text);
  label.ink = area ? Ink::RoomSub : Ink::RoomName;
  return label;
}

void measure_into(Label& label, const Measure& measure, std::int64_t num, std::int64_t den) {
  label.half = half_of(measure(label.text, label.look), num, den);
}

}  // namespace

std::vector<View> ring(View p, std::int64_t hw, std::int64_t hh, std::int64_t num, std::int64_t den,
                       std::int64_t count, std::int64_t step) {
  std::vector<View> out;
  if (count <= 0) return out;
  const Scale scale{num, den};
  for (std::int64_t g = 1; g <= count; ++g) {
    const std::int64_t d = scale.world(sat_mul(step, g));
    for (const View u : directions) {
      const i128 reach = i128{std::abs(u.x)} * hw + i128{std::abs(u.y)} * hh;
      const std::int64_t t = sat_add(d, clamp64(ceil_div(reach, 1024)));
      out.push_back(moved(p, t, u));
    }
  }
  return out;
}

Cells squares(std::int64_t min_x, std::int64_t max_x, std::int64_t min_y, std::int64_t max_y,
              std::int64_t cell) {
  // The rounding floor_div gives, on 64 bits: with a divisor of at least 1 the quotient always
  // fits, and a large plan's name search asks for the squares of a box millions of times.
  const std::int64_t c = std::max<std::int64_t>(cell, 1);
  const auto down = [c](std::int64_t n) { return n / c - (n % c < 0 ? 1 : 0); };
  return {down(min_x), down(max_x), down(min_y), down(max_y)};
}

BoxGrid::BoxGrid(std::int64_t cell) : cell_(std::max<std::int64_t>(cell, 1)) {}

std::optional<Cells> BoxGrid::cells_of(const Bx& box) const {
  const Cells c = squares(box.min_x, box.max_x, box.min_y, box.max_y, cell_);
  if (many(c)) return std::nullopt;
  return c;
}

void BoxGrid::add(const Bx& box, std::size_t index) {
  all_.push_back(index);
  const std::optional<Cells> c = cells_of(box);
  if (!c) {
    long_.push_back(index);
    return;
  }
  for (std::int64_t x = c->c0; x <= c->c1; ++x)
    for (std::int64_t y = c->r0; y <= c->r1; ++y) file(x, y).push_back(index);
}

namespace {

std::size_t cell_hash(std::int64_t cx, std::int64_t cy) {
  const auto x = static_cast<std::uint64_t>(cx);
  const auto y = static_cast<std::uint64_t>(cy);
  const std::uint64_t h = (x * 0x9E3779B97F4A7C15ull) ^ (y + 0x632BE59BD9B4E019ull);
  return static_cast<std::size_t>(h ^ (h >> 29));
}

}  // namespace

const std::vector<std::size_t>* BoxGrid::at(std::int64_t x, std::int64_t y) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = cell_hash(x, y) & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (!slot.used) return nullptr;
    if (slot.x == x && slot.y == y) return &slot.boxes;
  }
}

std::vector<std::size_t>& BoxGrid::file(std::int64_t x, std::int64_t y) {
  // At most half the slots are used, so that a probe soon meets an open one.
  if (2 * (used_ + 1) > slots_.size()) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(16, 2 * old.size()), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (Slot& slot : old) {
      if (!slot.used) continue;
      std::size_t i = cell_hash(slot.x, slot.y) & mask;
      while (slots_[i].used) i = (i + 1) & mask;
      slots_[i] = std::move(slot);
    }
  }
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = cell_hash(x, y) & mask;
  for (; slots_[i].used; i = (i + 1) & mask)
    if (slots_[i].x == x && slots_[i].y == y) return slots_[i].boxes;
  ++used_;
  slots_[i] = Slot{x, y, true, {}};
  return slots_[i].boxes;
}

LineGrid::LineGrid(std::vector<Segment> segments, std::int64_t cell)
    : segments_(std::move(segments)) {
  const std::size_t n = segments_.size();
  if (n == 0) return;
  const auto box_of = [](const Segment& s) {
    return Bx{std::min(s.first.x, s.second.x), std::min(s.first.y, s.second.y),
              std::max(s.first.x, s.second.x), std::max(s.first.y, s.second.y)};
  };
  Bx all = box_of(segments_[0]);
  for (const Segment& s : segments_) {
    const Bx b = box_of(s);
    all = {std::min(all.min_x, b.min_x), std::min(all.min_y, b.min_y), std::max(all.max_x, b.max_x),
           std::max(all.max_y, b.max_y)};
  }
  // Any side gives the same answers: this one only keeps the tests short and the array small.
  const long double width = static_cast<long double>(all.max_x) - all.min_x;
  const long double height = static_cast<long double>(all.max_y) - all.min_y;
  const long double even = std::sqrt(width * height / static_cast<long double>(n));
  const long double hint = static_cast<long double>(std::max<std::int64_t>(cell, 1));
  cell_ = static_cast<std::int64_t>(std::clamp<long double>(std::ceil(even), 1.0L, hint));
  const auto cells_in = [](const Cells& c) {
    return (i128{c.c1} - c.c0 + 1) * (i128{c.r1} - c.r0 + 1);
  };
  const i128 most = i128{8} * static_cast<i128>(n) + 4096;
  for (;;) {
    range_ = squares(all.min_x, all.max_x, all.min_y, all.max_y, cell_);
    if (cells_in(range_) <= most || cell_ > std::numeric_limits<std::int64_t>::max() / 2) break;
    cell_ *= 2;
  }
  const auto columns = static_cast<std::size_t>(range_.c1 - range_.c0 + 1);
  const std::size_t count = static_cast<std::size_t>(cells_in(range_));
  // Counted first, then filed: every cell's segments lie together.
  std::vector<std::uint32_t> counts(count + 1, 0);
  const auto each_cell = [&](const Segment& s, auto&& visit) {
    const Bx b = box_of(s);
    const Cells c = squares(b.min_x, b.max_x, b.min_y, b.max_y, cell_);
    for (std::int64_t y = c.r0; y <= c.r1; ++y)
      for (std::int64_t x = c.c0; x <= c.c1; ++x)
        visit(static_cast<std::size_t>(y - range_.r0) * columns +
              static_cast<std::size_t>(x - range_.c0));
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Bx b = box_of(segments_[i]);
    if (many(squares(b.min_x, b.max_x, b.min_y, b.max_y, cell_))) {
      long_.push_back(static_cast<std::uint32_t>(i));
      continue;
    }
    each_cell(segments_[i], [&](std::size_t at) { ++counts[at + 1]; });
  }
  for (std::size_t at = 0; at < count; ++at) counts[at + 1] += counts[at];
  starts_ = counts;
  filed_.resize(starts_.back());
  for (std::size_t i = 0; i < n; ++i) {
    if (!long_.empty() && std::ranges::binary_search(long_, static_cast<std::uint32_t>(i)))
      continue;
    each_cell(segments_[i],
              [&](std::size_t at) { filed_[counts[at]++] = static_cast<std::uint32_t>(i); });
  }
}

bool LineGrid::touches(const Bx& box) const {
  const auto meets = [&](std::uint32_t i) {
    return box.crossed_by(segments_[i].first, segments_[i].second);
  };
  if (segments_.empty()) return false;
  if (std::ranges::any_of(long_, meets)) return true;
  // A box with its sides out of order covers no cell.
  const Cells q = squares(box.min_x, box.max_x, box.min_y, box.max_y, cell_);
  const Cells c{std::max(q.c0, range_.c0), std::min(q.c1, range_.c1), std::max(q.r0, range_.r0),
                std::min(q.r1, range_.r1)};
  if (c.c0 > c.c1 || c.r0 > c.r1) return false;
  // A box over more cells than there are lines tests the lines themselves.
  if ((i128{c.c1} - c.c0 + 1) * (i128{c.r1} - c.r0 + 1) > static_cast<i128>(segments_.size())) {
    for (std::uint32_t i = 0; i < segments_.size(); ++i)
      if (meets(i)) return true;
    return false;
  }
  const auto columns = static_cast<std::size_t>(range_.c1 - range_.c0 + 1);
  for (std::int64_t y = c.r0; y <= c.r1; ++y) {
    const std::size_t row = static_cast<std::size_t>(y - range_.r0) * columns;
    for (std::int64_t x = c.c0; x <= c.c1; ++x) {
      const std::size_t at = row + static_cast<std::size_t>(x - range_.c0);
      for (std::uint32_t k = starts_[at]; k < starts_[at + 1]; ++k)
        if (meets(filed_[k])) return true;
    }
  }
  return false;
}

void room_label(const Plan& plan, std::size_t g, std::size_t r, const Setup& setup, Measure measure,
                std::int64_t num, std::int64_t den, std::vector<Item>& items,
                std::vector<Label>& later, std::span<const Bx> keep_clear) {
  const RoomShape& room = plan.groups[g].rooms[r];
  const std::int64_t m = draw_names_page(3, num, den);
  const View spot = room.label_at;
  const auto fits_clear = [&](const Label& label) {
    const Bx box = Bx::of_label(label);
    return fits(room, box, m) &&
           std::ranges::none_of(keep_clear, [&](const Bx& other) { return box.overlaps(other); });
  };

  std::optional<std::string> stair_text;
  if (room.flight) {
    const auto steps = room.flight->solved.steps;
    const std::string count = steps == 1 ? std::string("1 step") : fmt::format("{} steps", steps);
    stair_text = fmt::format("{} · {}", count, room.area_text);
  }

  const std::int64_t name_floor = setup.no_minimum ? 0 : 1100;
  const std::int64_t area_floor = setup.no_minimum ? 0 : 1000;
  std::vector<std::pair<std::int64_t, std::int64_t>> ladder;
  for (const std::int64_t percent : {100, 95, 90, 85, 80, 75, 70}) {
    const std::pair<std::int64_t, std::int64_t> pair{
        std::max(setup.name_rule.shrunk(num, den, percent), name_floor),
        std::max(setup.area_rule.shrunk(num, den, percent), area_floor)};
    if (ladder.empty() || ladder.back() != pair) ladder.push_back(pair);
  }
  std::vector<std::int64_t> area_sizes;
  for (const auto& [name_size, area_size] : ladder)
    if (area_sizes.empty() || area_sizes.back() != area_size) area_sizes.push_back(area_size);

  std::vector<const std::string*> names{&room.name};
  if (room.sheet_name) names.push_back(&*room.sheet_name);
  const Subject name_subject = Subject::RoomName{g, r, false};
  const Subject area_subject = Subject::RoomArea{g, r};

  for (const std::string* name : names) {
    const std::string& area_text = stair_text && *name != room.name ? *stair_text : room.area_text;
    for (const auto& [name_size, area_size] : ladder) {
      Label name_label = text_label(*name, name_size, false, name_subject);
      Label area_label = text_label(area_text, area_size, true, area_subject);
      measure_into(name_label, measure, num, den);
      measure_into(area_label, measure, num, den);
      name_label.centre = {spot.x, sat_sub(spot.y, area_label.half.second)};
      area_label.centre = {spot.x, sat_add(spot.y, name_label.half.second)};
      if (!fits_clear(name_label) || !fits_clear(area_label)) continue;
      items.emplace_back(Item::Text{std::move(name_label)});
      items.emplace_back(Item::Text{std::move(area_label)});
      return;
    }
  }

  bool area_fitted = false;
  for (const std::int64_t size : area_sizes) {
    Label area_label = text_label(room.area_text, size, true, area_subject);
    measure_into(area_label, measure, num, den);
    area_label.centre = spot;
    if (!fits_clear(area_label)) continue;
    items.emplace_back(Item::Text{std::move(area_label)});
    area_fitted = true;
    break;
  }

  std::string text =
      room.flight && !area_fitted ? fmt::format("{} · {}", room.name, room.area_text) : room.name;
  Label name_label = text_label(std::move(text), std::max(setup.name_rule.at(num, den), name_floor),
                                false, Subject::RoomName{g, r, true});
  measure_into(name_label, measure, num, den);
  name_label.centre = spot;
  later.push_back(std::move(name_label));
}

void NamesAround::add_box(const Bx& box) {
  box_cells.add(box, boxes.size());
  boxes.push_back(box);
}

NamesAround NamesAround::of(const Plan& plan, std::span<const Item> items, std::int64_t cell) {
  NamesAround out;
  out.box_cells = BoxGrid(cell);
  out.floor_cells = BoxGrid(cell);
  std::vector<Segment> lines;
  for (const Item& item : items) {
    if (const Label* text = item.label())
      out.add_box(Bx::of_label(*text));
    else if (const auto* circle = item.as<Item::Circle>())
      out.add_box(Bx::around(circle->centre, circle->radius, circle->radius));
    else if (const auto* line = item.as<Item::Line>(); line && line->stroke != Stroke::Grid)
      lines.emplace_back(line->a, line->b);
  }
  for (const Group& group : plan.groups)
    for (const RoomShape& each : group.rooms)
      for (const auto polygon : pick::polygons_of(each)) {
        // A floor without points holds no spot.
        if (const auto s = span(polygon)) {
          out.floor_cells.add(Bx{s->first.x, s->first.y, s->second.x, s->second.y},
                              out.floors.size());
          out.floors.push_back({polygon, *s});
        }
        for (const auto& side : sides(polygon)) lines.push_back(side);
      }
  out.lines = LineGrid(std::move(lines), cell);
  return out;
}

std::int64_t name_cell(const Label& label) {
  const auto [hw, hh] = label.half;
  const std::int64_t pad = std::max<std::int64_t>(0, std::min(hw, hh));
  return std::max<std::int64_t>(sat_mul(sat_add(std::max(hw, hh), pad), 2), 1);
}

Label name_above(const Plan& plan, std::span<const Item> items, Label label, std::int64_t num,
                 std::int64_t den) {
  const NamesAround around = NamesAround::of(plan, items, name_cell(label));
  return name_above_clear_of(plan, around, std::move(label), num, den);
}

Label name_above_clear_of(const Plan& plan, const NamesAround& around, Label label,
                          std::int64_t num, std::int64_t den) {
  const auto* subject = label.subject.as<Subject::RoomName>();
  if (!subject || subject->group >= plan.groups.size() ||
      subject->room >= plan.groups[subject->group].rooms.size())
    return label;
  const RoomShape& room = plan.groups[subject->group].rooms[subject->room];
  const auto [hw, hh] = label.half;
  const std::int64_t pad = std::max<std::int64_t>(0, std::min(hw, hh));

  std::vector<View> points;
  for (const auto polygon : pick::polygons_of(room))
    points.insert(points.end(), polygon.begin(), polygon.end());
  const auto [low, high] = span(points).value_or(std::pair<View, View>{});

  const std::int64_t x0 = mid(low.x, high.x);
  const std::int64_t y0 =
      sat_sub(low.y, sat_add(sat_add(draw_names_page(3, num, den), plan.wall.v), hh));
  const std::int64_t step = std::max<std::int64_t>(draw_names_page(4, num, den), 1);
  const auto box_at = [&](View c) {
    return Bx{sat_sub(sat_sub(c.x, hw), pad), sat_sub(sat_sub(c.y, hh), pad),
              sat_add(sat_add(c.x, hw), pad), sat_add(sat_add(c.y, hh), pad)};
  };
  // The first of the spots clear of every text, line and floor; the first spot that is clear
  // but for a floor becomes the fallback. Each test looks only at what is filed near the spot.
  std::optional<View> fallback;
  const auto first_clear = [&](std::span<const View> spots) -> std::optional<View> {
    const LineGrid& grid = around.lines;
    const auto on_floor = [&](View c) {
      return around.floor_cells.any_near(
          Bx{c.x, c.y, c.x, c.y}, [&](std::size_t i) { return holds(around.floors[i].first, c); });
    };
    const auto chosen = [&](View c) {
      // Once the fallback is found a spot on a floor fails whatever else it meets, and on a
      // crowded plan most do: the floors' test, of one cell, goes first then.
      if (fallback && on_floor(c)) return false;
      const Bx box = box_at(c);
      if (around.box_cells.any_near(box, [&](std::size_t i) {
            const Bx& o = around.boxes[i];
            return o.min_x < box.max_x && box.min_x < o.max_x && o.min_y < box.max_y &&
                   box.min_y < o.max_y;
          }))
        return false;
      if (grid.touches(box)) return false;
      if (!fallback && on_floor(c)) {
        fallback = c;
        return false;
      }
      return true;
    };
    for (const View c : spots)
      if (chosen(c)) return c;
    return std::nullopt;
  };

  // Straight up, then sliding either way on rows further up; only then a ring round the room's
  // top, which reaches much further.
  std::vector<View> spots;
  for (std::int64_t k = 0; k < 8; ++k) spots.push_back({x0, sat_sub(y0, sat_mul(k, step))});
  for (std::int64_t s = 0; s < 40; ++s)
    for (std::int64_t i = 0; i <= 32; ++i) {
      const std::int64_t w = i % 2 == 1 ? (i + 1) / 2 : -i / 2;
      spots.push_back({sat_add(x0, sat_mul(w, step)), sat_sub(y0, sat_mul(s, step))});
    }
  std::optional<View> found = first_clear(spots);
  if (!found) found = first_clear(ring({x0, low.y}, hw, hh, num, den, 80, 8));
  label.centre = found ? *found : fallback.value_or(View{x0, y0});
  return label;
}

std::optional<Item> name_leader(const Plan& plan, std::span<const Item> items, const Label& name,
                                std::int64_t num, std::int64_t den) {
  const auto* subject = name.subject.as<Subject::RoomName>();
  // A name with no words shows nothing to lead back.
  if (!subject || !subject->above || name.text.empty() || subject->group >= plan.groups.size() ||
      subject->room >= plan.groups[subject->group].rooms.size())
    return std::nullopt;
  const RoomShape& room = plan.groups[subject->group].rooms[subject->room];
  const Bx box = Bx::of_label(name);
  // By its room: facing one of its sides within reach of its floor (the gap name_above leaves, a
  // wall and a step of its search), as a name set straight above it stands. A name off a corner
  // of its room faces none of its sides and reads as its neighbours' as much.
  const std::int64_t reach = sat_add(
      sat_add(sat_add(draw_names_page(3, num, den), plan.wall.v), draw_names_page(8, num, den)),
      std::max<std::int64_t>(0, std::min(name.half.first, name.half.second)));
  const Bx across{sat_sub(box.min_x, reach), box.min_y, sat_add(box.max_x, reach), box.max_y};
  const Bx along{box.min_x, sat_sub(box.min_y, reach), box.max_x, sat_add(box.max_y, reach)};
  for (const auto polygon : pick::polygons_of(room))
    for (const Bx& near : {across, along})
      if (touches(polygon, {near.min_x, near.min_y}, {near.max_x, near.max_y})) return std::nullopt;
  const View centre = name.centre;
  // To the near side of the room's area text, else to its label spot; a hole's box, whose spot
  // lies under the words of the room it is drawn over, to the near side of the box.
  View end = room.label_at;
  if (room.is_hole_box() && !room.outline.empty()) {
    const auto [x0, x1] = std::ranges::minmax(room.outline, {}, &View::x);
    const auto [y0, y1] = std::ranges::minmax(room.outline, {}, &View::y);
    end = {std::clamp(centre.x, x0.x, x1.x), std::clamp(centre.y, y0.y, y1.y)};
  }
  for (const Item& item : items) {
    const Label* area = item.label();
    if (area == nullptr) continue;
    const auto* of = area->subject.as<Subject::RoomArea>();
    if (!of || of->group != subject->group || of->room != subject->room) continue;
    const Bx b = Bx::of_label(*area);
    end = {std::clamp(centre.x, b.min_x, b.max_x), std::clamp(centre.y, b.min_y, b.max_y)};
    break;
  }
  const View start{std::clamp(end.x, box.min_x, box.max_x),
                   std::clamp(end.y, box.min_y, box.max_y)};
  return Item(Item::Line{start, end, Stroke::Leader});
}

void lead_names(const Plan& plan, std::vector<Item>& items, std::int64_t num, std::int64_t den) {
  std::vector<std::pair<std::size_t, Item>> leaders;  // each before the name at its index
  for (std::size_t i = 0; i < items.size(); ++i)
    if (const Label* name = items[i].label())
      if (std::optional<Item> leader = name_leader(plan, items, *name, num, den))
        leaders.emplace_back(i, std::move(*leader));
  for (auto at = leaders.rbegin(); at != leaders.rend(); ++at)
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at->first), std::move(at->second));
}

}  // namespace plan::draw
