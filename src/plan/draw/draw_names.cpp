#include "plan/draw/draw_names.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>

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

// The text's own reach in each of the 16 directions, the same on every ring.
std::array<std::int64_t, 16> draw_names_reach(std::int64_t hw, std::int64_t hh) {
  std::array<std::int64_t, 16> out{};
  for (std::size_t i = 0; i < directions.size(); ++i) {
    const View u = directions[i];
    out[i] = clamp64(ceil_div(i128{std::abs(u.x)} * hw + i128{std::abs(u.y)} * hh, 1024));
  }
  return out;
}

// Ring g of `ring` alone, appended, with the text's reach as `draw_names_reach` gives it.
void draw_names_ring(std::vector<View>& out, View p, const std::array<std::int64_t, 16>& reach,
                     std::int64_t num, std::int64_t den, std::int64_t g, std::int64_t step) {
  const std::int64_t d = Scale{num, den}.world(sat_mul(step, g));
  for (std::size_t i = 0; i < directions.size(); ++i)
    out.push_back(moved(p, sat_add(d, reach[i]), directions[i]));
}

}  // namespace

std::vector<View> ring(View p, std::int64_t hw, std::int64_t hh, std::int64_t num, std::int64_t den,
                       std::int64_t count, std::int64_t step) {
  std::vector<View> out;
  // Room for the rings at once (a placer asks for a few dozen, many times a drawing).
  out.reserve(directions.size() *
              static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, 256)));
  const std::array<std::int64_t, 16> reach = draw_names_reach(hw, hh);
  for (std::int64_t g = 1; g <= count; ++g) draw_names_ring(out, p, reach, num, den, g, step);
  return out;
}

std::vector<View> ring_offsets(std::int64_t hw, std::int64_t hh, std::int64_t num, std::int64_t den,
                               std::int64_t count, std::int64_t step) {
  // `moved` adds to each part of the point a product that depends on the distance and the
  // direction alone; from the origin, it is that product.
  return ring({0, 0}, hw, hh, num, den, count, step);
}

Cells squares(std::int64_t min_x, std::int64_t max_x, std::int64_t min_y, std::int64_t max_y,
              std::int64_t cell) {
  // The rounding floor_div gives, on 64 bits: with a divisor of at least 1 the quotient always
  // fits, and a large plan's name search asks for the squares of a box millions of times.
  const std::int64_t c = std::max<std::int64_t>(cell, 1);
  const auto down = [c](std::int64_t n) { return n / c - (n % c < 0 ? 1 : 0); };
  return {down(min_x), down(max_x), down(min_y), down(max_y)};
}

BoxGrid::BoxGrid(std::int64_t cell) {
  // The next power of two: a box's cells are shifts, not divisions (any side gives the same
  // answers).
  while (shift_ < 62 && (std::int64_t{1} << shift_) < cell) ++shift_;
}

std::optional<Cells> BoxGrid::cells_of(const Bx& box) const {
  // An arithmetic shift rounds toward minus infinity, as `squares` does.
  const Cells c{box.min_x >> shift_, box.max_x >> shift_, box.min_y >> shift_, box.max_y >> shift_};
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

namespace {

Bx line_grid_box(const Segment& s) {
  return Bx{std::min(s.first.x, s.second.x), std::min(s.first.y, s.second.y),
            std::max(s.first.x, s.second.x), std::max(s.first.y, s.second.y)};
}

// Over every segment; the segments must be some.
Bx line_grid_bounds(std::span<const Segment> segments) {
  Bx all = line_grid_box(segments[0]);
  for (const Segment& s : segments) {
    const Bx b = line_grid_box(s);
    all = {std::min(all.min_x, b.min_x), std::min(all.min_y, b.min_y), std::max(all.max_x, b.max_x),
           std::max(all.max_y, b.max_y)};
  }
  return all;
}

}  // namespace

std::int64_t LineGrid::start_side(std::span<const Segment> segments, std::int64_t cell) {
  if (segments.empty()) return 1;
  const Bx all = line_grid_bounds(segments);
  // Any side gives the same answers: this one only keeps the tests short and the array small.
  const long double width = static_cast<long double>(all.max_x) - all.min_x;
  const long double height = static_cast<long double>(all.max_y) - all.min_y;
  const long double even = std::sqrt(width * height / static_cast<long double>(segments.size()));
  const long double hint = static_cast<long double>(std::max<std::int64_t>(cell, 1));
  return static_cast<std::int64_t>(std::clamp<long double>(std::ceil(even), 1.0L, hint));
}

LineGrid::LineGrid(std::vector<Segment> segments, std::int64_t cell)
    : segments_(std::move(segments)) {
  const std::size_t n = segments_.size();
  if (n == 0) return;
  const Bx all = line_grid_bounds(segments_);
  start_ = start_side(segments_, cell);
  cell_ = start_;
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
  // Counted first, then filed: every cell's segments lie together. Each segment's cells are
  // worked out once for both (none for a long one).
  std::vector<std::uint32_t> counts(count + 1, 0);
  std::vector<Cells> cells(n);
  const auto each_cell = [&](std::size_t i, auto&& visit) {
    const Cells& c = cells[i];
    for (std::int64_t y = c.r0; y <= c.r1; ++y)
      for (std::int64_t x = c.c0; x <= c.c1; ++x)
        visit(static_cast<std::size_t>(y - range_.r0) * columns +
              static_cast<std::size_t>(x - range_.c0));
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Bx b = line_grid_box(segments_[i]);
    const Cells c = squares(b.min_x, b.max_x, b.min_y, b.max_y, cell_);
    if (many(c)) {
      long_.push_back(static_cast<std::uint32_t>(i));
      cells[i] = {0, -1, 0, -1};
      continue;
    }
    cells[i] = c;
    each_cell(i, [&](std::size_t at) { ++counts[at + 1]; });
  }
  for (std::size_t at = 0; at < count; ++at) counts[at + 1] += counts[at];
  starts_ = counts;
  filed_.resize(starts_.back());
  for (std::size_t i = 0; i < n; ++i)
    each_cell(i, [&](std::size_t at) { filed_[counts[at]++] = static_cast<std::uint32_t>(i); });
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
                std::vector<Label>& later, std::span<const Bx> keep_clear,
                std::span<const LabelSpot> also_at) {
  const RoomShape& room = plan.groups[g].rooms[r];
  const std::int64_t m = draw_names_page(3, num, den);
  const View spot = room.label_at;
  std::vector<LabelSpot> spots{{spot, keep_clear}};
  spots.insert(spots.end(), also_at.begin(), also_at.end());
  const auto fits_clear = [&](const Label& label, std::span<const Bx> keep) {
    const Bx box = Bx::of_label(label);
    return fits(room, box, m) &&
           std::ranges::none_of(keep, [&](const Bx& other) { return box.overlaps(other); });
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

  // A measured flight's name says its steps ("Stairs · 13 steps") and its sheet name doesn't; a
  // drawn flight's never does. Wherever the area shows, the steps show with the name or with it.
  const auto says_steps = [&](const std::string& name) {
    return room.sheet_name && name == room.name;
  };
  for (const auto& [at, keep] : spots)
    for (const std::string* name : names) {
      const std::string& area_text =
          stair_text && !says_steps(*name) ? *stair_text : room.area_text;
      for (const auto& [name_size, area_size] : ladder) {
        Label name_label = text_label(*name, name_size, false, name_subject);
        Label area_label = text_label(area_text, area_size, true, area_subject);
        measure_into(name_label, measure, num, den);
        measure_into(area_label, measure, num, den);
        name_label.centre = {at.x, sat_sub(at.y, area_label.half.second)};
        area_label.centre = {at.x, sat_add(at.y, name_label.half.second)};
        if (!fits_clear(name_label, keep) || !fits_clear(area_label, keep)) continue;
        items.emplace_back(Item::Text{std::move(name_label)});
        items.emplace_back(Item::Text{std::move(area_label)});
        return;
      }
    }

  bool area_fitted = false;
  for (const auto& [at, keep] : spots) {
    for (const std::int64_t size : area_sizes) {
      Label area_label =
          text_label(stair_text && !says_steps(room.name) ? *stair_text : room.area_text, size,
                     true, area_subject);
      measure_into(area_label, measure, num, den);
      area_label.centre = at;
      if (!fits_clear(area_label, keep)) continue;
      items.emplace_back(Item::Text{std::move(area_label)});
      area_fitted = true;
      break;
    }
    if (area_fitted) break;
  }

  std::string text = room.name;
  if (room.flight && !area_fitted)
    text = fmt::format("{} · {}", room.name,
                       stair_text && !says_steps(room.name) ? *stair_text : room.area_text);
  Label name_label = text_label(std::move(text), std::max(setup.name_rule.at(num, den), name_floor),
                                false, Subject::RoomName{g, r, true});
  measure_into(name_label, measure, num, den);
  name_label.centre = spot;
  later.push_back(std::move(name_label));
}

void NamesAround::add_box(const Bx& box) {
  box_cells.add(box, boxes.size());
  if (marks) added_cells.add(box, boxes.size());
  boxes.push_back(box);
  // The cells whose spots the text may crowd are asked again: it may crowd them all now.
  for (Surely& memo : surely) {
    if (memo.state.empty() || box.min_x > box.max_x || box.min_y > box.max_y) continue;
    const auto [hw, hh, pad] = memo.size;
    const Cells near = memo.lattice.covered(
        {sat_sub(sat_sub(sat_sub(box.min_x, hw), pad), memo.lattice.side()),
         sat_sub(sat_sub(sat_sub(box.min_y, hh), pad), memo.lattice.side()),
         sat_add(sat_add(box.max_x, hw), pad), sat_add(sat_add(box.max_y, hh), pad)});
    for (std::int64_t r = near.r0; r <= near.r1; ++r)
      for (std::int64_t c = near.c0; c <= near.c1; ++c) {
        std::uint8_t& state = memo.state[static_cast<std::size_t>(r * memo.lattice.columns() + c)];
        if (state == Surely::unsure) state = Surely::unasked;
      }
  }
}

bool NamesAround::crowded(const Bx& box) const {
  const auto texts_meet = [&](const BoxGrid& grid) {
    return grid.any_near(box, [&](std::size_t i) { return boxes[i].overlaps(box); });
  };
  if (!marks || box.min_x > box.max_x || box.min_y > box.max_y)
    return texts_meet(box_cells) || lines_touch(box);
  const Lattice& lattice = marks->lattice;
  const Cells inside = lattice.inside(box);
  if (marks->over.any(inside)) return true;
  const Cells covered = lattice.covered(box);
  // Clear of every cell a gathered text may reach, the box can only meet the texts added since.
  if (texts_meet(marks->texts_near.any(covered) ? box_cells : added_cells)) return true;
  return marks->lines_near.any(covered) && lines_touch(box);
}

namespace {

// At most a quarter of a megabyte of answers for the spots of one size of name, and a few sizes.
constexpr std::int64_t most_surely = 1 << 18;
constexpr std::size_t most_sizes = 4;
// A name's rings round its room's top when no row above it holds a spot: how many, and the step
// between them in page units.
constexpr std::int64_t name_rings = 80;
constexpr std::int64_t name_ring_step = 8;

// No answers yet for a name's box of this size, over the centres whose box may reach what was
// gathered (beyond them a box meets only names set since).
NamesAround::Surely draw_names_surely(const Bx& extent, std::int64_t hw, std::int64_t hh,
                                      std::int64_t pad) {
  NamesAround::Surely out;
  out.size = {hw, hh, pad};
  const Bx low = name_box({extent.min_x, extent.min_y}, hw, hh, pad);
  const Bx high = name_box({extent.max_x, extent.max_y}, hw, hh, pad);
  // Cells of at most the box's smaller half extent, so that the box common to a cell's spots
  // keeps half of it.
  const std::int64_t least = std::min(sat_add(hw, pad), sat_add(hh, pad));
  if (least < 2) return out;
  std::int64_t side = 1;
  while (side <= least / 2) side *= 2;
  out.lattice = Lattice::over({low.min_x, low.min_y, high.max_x, high.max_y}, side, most_surely);
  out.state.assign(static_cast<std::size_t>(out.lattice.columns() * out.lattice.rows()),
                   NamesAround::Surely::unasked);
  return out;
}

}  // namespace

NamesAround::Surely* NamesAround::surely_for(std::int64_t hw, std::int64_t hh,
                                             std::int64_t pad) const {
  if (!marks || marks->lattice.columns() == 0) return nullptr;
  const std::array size{hw, hh, pad};
  auto kept = std::ranges::find(surely, size, &Surely::size);
  if (kept == surely.end()) {
    if (surely.size() == most_sizes) surely.erase(surely.begin());
    surely.push_back(draw_names_surely(marks->extent, hw, hh, pad));
    kept = surely.end() - 1;
  }
  return kept->state.empty() ? nullptr : &*kept;
}

const std::vector<View>& NamesAround::rings_for(std::int64_t hw, std::int64_t hh, std::int64_t num,
                                                std::int64_t den) const {
  const std::array of{hw, hh, num, den};
  auto kept = std::ranges::find(rings, of, &Rings::of);
  if (kept == rings.end()) {
    if (rings.size() == most_sizes) rings.erase(rings.begin());
    rings.push_back({of, ring_offsets(hw, hh, num, den, name_rings, name_ring_step)});
    kept = rings.end() - 1;
  }
  return kept->offsets;
}

bool NamesAround::surely_row(Surely* memo, std::int64_t y, std::int64_t x0, std::int64_t x1) const {
  if (memo == nullptr) return false;
  const std::int64_t from = memo->lattice.place_of({x0, y});
  const std::int64_t to = memo->lattice.place_of({x1, y});
  if (from < 0 || to < 0) return false;
  // The cells in their order, eight at a time where all eight are told met: a crowded drawing's
  // rows are mostly such runs, asked again by every name whose rows cross them.
  constexpr std::uint64_t eight_met = 0x0101010101010101ull * Surely::met;
  std::uint8_t* const states = memo->state.data();
  for (std::int64_t at = from; at <= to;) {
    if (to - at >= 7) {
      std::uint64_t eight = 0;
      std::memcpy(&eight, states + at, sizeof eight);
      if (eight == eight_met) {
        at += 8;
        continue;
      }
    }
    for (const std::int64_t end = std::min(to, at + 7); at <= end; ++at) {
      std::uint8_t& state = states[at];
      if (state == Surely::unasked) state = surely_at(*memo, at);
      if (state != Surely::met) return false;
    }
  }
  return true;
}

std::uint8_t NamesAround::surely_at(const Surely& memo, std::int64_t place) const {
  const auto [hw, hh, pad] = memo.size;
  // The cell's centres run from its least corner to one short of the next cell's.
  const std::int64_t columns = memo.lattice.columns();
  const Bx square = memo.lattice.square(place % columns, place / columns);
  if (square.max_x == std::numeric_limits<std::int64_t>::max() ||
      square.max_y == std::numeric_limits<std::int64_t>::max())
    return Surely::unsure;
  // The far sides of the box at the cell's least corner, the near sides of the one at its most.
  const Bx common{sat_sub(sat_sub(square.max_x - 1, hw), pad),
                  sat_sub(sat_sub(square.max_y - 1, hh), pad),
                  sat_add(sat_add(square.min_x, hw), pad), sat_add(sat_add(square.min_y, hh), pad)};
  if (common.min_x > common.max_x || common.min_y > common.max_y) return Surely::unsure;
  return crowded(common) ? Surely::met : Surely::unsure;
}

bool NamesAround::on_floor(View p) const {
  const auto walked = [&] {
    return floor_cells.any_near(Bx{p.x, p.y, p.x, p.y},
                                [&](std::size_t i) { return holds(floors[i].first, p); });
  };
  if (!marks || !marks->floors_marked || marks->floors_marked->state.empty()) return walked();
  const FloorCells& f = *marks->floors_marked;
  const std::int64_t at = f.lattice.place_of(p);
  if (at < 0) return false;
  const auto cell = static_cast<std::size_t>(at);
  if (f.state[cell] != Marks::some_floor) return f.state[cell] == Marks::floor;
  for (std::size_t i = f.floors_from[cell]; i < f.floors_from[cell + 1]; ++i)
    if (holds(floors[f.floors_met[i]].first, p)) return true;
  return false;
}

std::shared_ptr<const LineGrid> FloorsKept::lines(std::vector<Segment> segments,
                                                  std::int64_t cell) {
  if (!lines_ || lines_->start_side() != LineGrid::start_side(segments, cell) ||
      !std::ranges::equal(lines_->segments(), segments))
    lines_ = std::make_shared<const LineGrid>(std::move(segments), cell);
  return lines_;
}

bool FloorsKept::same(std::span<const std::span<const View>> floors) const {
  if (floors.size() != ends_.size()) return false;
  std::size_t from = 0;
  for (std::size_t f = 0; f < floors.size(); ++f) {
    if (ends_[f] - from != floors[f].size() ||
        !std::equal(floors[f].begin(), floors[f].end(),
                    points_.begin() + static_cast<std::ptrdiff_t>(from)))
      return false;
    from = ends_[f];
  }
  return true;
}

namespace {

constexpr std::int64_t most_marked = 1 << 16;
constexpr std::int64_t most_floor_cells = 1 << 18;

// The box widened to hold `b` too (`b` itself when there is none yet).
void draw_names_widen(std::optional<Bx>& box, const Bx& b) {
  box = box ? Bx{std::min(box->min_x, b.min_x), std::min(box->min_y, b.min_y),
                 std::max(box->max_x, b.max_x), std::max(box->max_y, b.max_y)}
            : b;
}

std::int64_t draw_names_count(const Cells& c) {
  return c.c0 > c.c1 || c.r0 > c.r1 ? 0 : (c.c1 - c.c0 + 1) * (c.r1 - c.r0 + 1);
}

// The cells a segment shares a point with, within the range of its box, each to `each`; false
// when the range is too large to walk.
template <class Each>
bool draw_names_cells_touched(const Lattice& lattice, View a, View b, Each each) {
  const Cells range = lattice.covered(
      {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
  // Upright or level, a segment meets every cell its box covers.
  const bool straight = a.x == b.x || a.y == b.y;
  if (!straight && draw_names_count(range) > most_cells) return false;
  for (std::int64_t r = range.r0; r <= range.r1; ++r)
    for (std::int64_t c = range.c0; c <= range.c1; ++c)
      if (straight || lattice.square(c, r).crossed_by(a, b)) each(c, r);
  return true;
}

FloorCells draw_names_floor_cells(const Lattice& fine,
                                  std::span<const std::span<const View>> floors);

NamesAround::Marks draw_names_marks(const Bx& extent, std::int64_t cell, std::span<const Bx> boxes,
                                    std::array<std::span<const Segment>, 2> lines,
                                    std::span<const std::span<const View>> floors,
                                    FloorsKept* kept) {
  NamesAround::Marks m;
  m.lattice = Lattice::over(extent, cell, most_marked);
  const Lattice& lattice = m.lattice;
  for (CellMarks* each : {&m.texts_near, &m.lines_near}) *each = CellMarks(lattice);
  for (const Bx& box : boxes) m.texts_near.mark(lattice.covered(box));
  // The cells a line surely reaches are those it may reach but for the lines too long to walk,
  // which may reach their whole range: the lines' cells are marked once for both, the texts'
  // insides and the unwalked lines' ranges added after.
  std::vector<Cells> unwalked;
  for (const std::span<const Segment> part : lines)
    for (const auto& [a, b] : part) {
      const Cells range = lattice.covered(
          {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
      // Upright or level, a segment meets every cell its box covers.
      if (a.x == b.x || a.y == b.y) {
        m.lines_near.mark(range);
        continue;
      }
      const bool walked =
          draw_names_cells_touched(lattice, a, b, [&](std::int64_t c, std::int64_t r) {
            m.lines_near.mark({c, c, r, r});
          });
      if (!walked) unwalked.push_back(range);
    }
  m.over = m.lines_near;
  for (const Bx& box : boxes) m.over.mark(lattice.met(box));
  for (const Cells& range : unwalked) m.lines_near.mark(range);
  for (CellMarks* each : {&m.texts_near, &m.lines_near, &m.over}) each->finish();

  // The floors on cells of their own, finer: a point's test reads one cell, and fewer of them
  // are met by a side.
  std::optional<Bx> spread;
  for (const std::span<const View> polygon : floors) draw_names_widen(spread, Bx::of(polygon));
  if (!spread) return m;
  const Lattice fine =
      Lattice::over(*spread, std::max<std::int64_t>(cell / 4, 1), most_floor_cells);
  const auto mark = [&] { return draw_names_floor_cells(fine, floors); };
  m.floors_marked =
      kept ? kept->of(fine, floors, mark) : std::make_shared<const FloorCells>(mark());
  return m;
}

// The floors marked on the fine cells of `fine`.
FloorCells draw_names_floor_cells(const Lattice& fine,
                                  std::span<const std::span<const View>> floors) {
  FloorCells m;
  std::vector<std::uint8_t> state(static_cast<std::size_t>(fine.columns() * fine.rows()),
                                  NamesAround::Marks::no_floor);
  std::vector<std::pair<std::size_t, std::uint32_t>> met_by;  // (cell, floor)
  for (std::size_t f = 0; f < floors.size(); ++f) {
    const std::span<const View> polygon = floors[f];
    const Cells range = fine.covered(Bx::of(polygon));
    // A cell no side meets lies wholly inside the floor or wholly outside, as does its neighbour
    // in the row that no side meets either: one point tells for the run.
    const std::int64_t width = range.c1 - range.c0 + 1;
    const auto local = [&](std::int64_t c, std::int64_t r) {
      return static_cast<std::size_t>((r - range.r0) * width + (c - range.c0));
    };
    // Each cell of the range: met by a side, or else (once told) inside the floor or not.
    enum : std::uint8_t { untold, met, out, in };
    std::vector<std::uint8_t> told(static_cast<std::size_t>(draw_names_count(range)), untold);
    for (const auto& [a, b] : sides(polygon))
      if (!draw_names_cells_touched(
              fine, a, b, [&](std::int64_t c, std::int64_t r) { told[local(c, r)] = met; }))
        return m;  // a side too long to walk: every floor test walks the cells
    for (std::int64_t r = range.r0; r <= range.r1; ++r)
      for (std::int64_t c = range.c0; c <= range.c1;) {
        const auto cell_at = static_cast<std::size_t>(r * fine.columns() + c);
        if (told[local(c, r)] == met) {
          met_by.emplace_back(cell_at, static_cast<std::uint32_t>(f));
          if (state[cell_at] == NamesAround::Marks::no_floor)
            state[cell_at] = NamesAround::Marks::some_floor;
          ++c;
          continue;
        }
        std::int64_t end = c;
        while (end + 1 <= range.c1 && told[local(end + 1, r)] != met) ++end;
        // A cell no side meets holds no point of a side, short of its far edges; nor does the
        // one under it that no side meets either, so that one point tells for both: a run under
        // a cell already told is told alike, and a room's rows take one point for all.
        std::uint8_t inside = untold;
        for (std::int64_t k = c; r > range.r0 && k <= end && inside == untold; ++k)
          if (const std::uint8_t above = told[local(k, r - 1)]; above != met) inside = above;
        if (inside == untold) {
          const Bx square = fine.square(c, r);
          inside = holds(polygon, {square.min_x, square.min_y}) ? in : out;
        }
        for (std::int64_t k = c; k <= end; ++k) {
          told[local(k, r)] = inside;
          if (inside == in)
            state[static_cast<std::size_t>(r * fine.columns() + k)] = NamesAround::Marks::floor;
        }
        c = end + 1;
      }
  }
  m.lattice = fine;
  m.state = std::move(state);
  m.floors_from.assign(m.state.size() + 1, 0);
  for (const auto& [at, f] : met_by) ++m.floors_from[at + 1];
  for (std::size_t i = 1; i < m.floors_from.size(); ++i) m.floors_from[i] += m.floors_from[i - 1];
  m.floors_met.resize(met_by.size());
  std::vector<std::uint32_t> next(m.floors_from.begin(), m.floors_from.end() - 1);
  for (const auto& [at, f] : met_by) m.floors_met[next[at]++] = f;
  return m;
}

}  // namespace

namespace {

// Whether a line of this kind is drawn where it was at another zoom: symbols and leaders sized in
// page units move as the zoom changes, the plan's own lines do not. A line put on the wrong side
// only costs the grid kept (the kept lines are compared whole).
bool draw_names_still(Stroke stroke) {
  using K = Stroke::Kind;
  switch (stroke.kind) {
  case K::StartArrow:
  case K::MarkLine:
  case K::StairArrow:
  case K::Leader:
  case K::Dimension:
  case K::Callout: return false;
  default: return true;
  }
}

}  // namespace

NamesAround NamesAround::of(const Plan& plan, std::span<const Item> items, std::int64_t cell,
                            std::int64_t mark_cell, FloorsKept* kept) {
  NamesAround out;
  out.box_cells = BoxGrid(cell);
  out.floor_cells = BoxGrid(cell);
  out.floor_side = cell;
  out.added_cells = BoxGrid(cell);
  // The lines that stay where they are at every zoom, and those that move (`NamesAround`).
  std::vector<Segment> stay, moving;
  for (const Item& item : items) {
    if (const Label* text = item.label()) {
      out.add_box(Bx::of_label(*text));
      if (const auto* area = text->subject.as<Subject::RoomArea>())
        out.areas.try_emplace({area->group, area->room}, Bx::of_label(*text));
    } else if (const auto* circle = item.as<Item::Circle>())
      out.add_box(Bx::around(circle->centre, circle->radius, circle->radius));
    else if (const auto* line = item.as<Item::Line>(); line && line->stroke != Stroke::Grid)
      (draw_names_still(line->stroke) ? stay : moving).emplace_back(line->a, line->b);
  }
  std::vector<std::span<const View>> polygons;
  for (std::size_t g = 0; g < plan.groups.size(); ++g)
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r)
      for (const auto polygon : pick::polygons_of(plan.groups[g].rooms[r])) {
        // A floor without points holds no spot.
        if (const auto s = span(polygon)) {
          out.floor_cells.add(Bx{s->first.x, s->first.y, s->second.x, s->second.y},
                              out.floors.size());
          out.floors.push_back({polygon, *s});
          out.floor_rooms.emplace_back(g, r);
          polygons.push_back(polygon);
        }
        for (const auto& side : sides(polygon)) stay.push_back(side);
      }
  // A box turned inside out (a negative half) still meets boxes around it, which no cell says.
  const bool marked = mark_cell > 0 && std::ranges::none_of(out.boxes, [](const Bx& b) {
                        return b.min_x > b.max_x || b.min_y > b.max_y;
                      });
  if (marked) {
    std::optional<Bx> extent;
    const auto take = [&](const Bx& b) { draw_names_widen(extent, b); };
    for (const Bx& b : out.boxes) take(b);
    for (const std::vector<Segment>* part : {&stay, &moving})
      for (const Segment& s : *part) take(line_grid_box(s));
    for (const auto& [polygon, s] : out.floors)
      take({s.first.x, s.first.y, s.second.x, s.second.y});
    out.marks =
        extent ? draw_names_marks(*extent, mark_cell, out.boxes, {stay, moving}, polygons, kept)
               : NamesAround::Marks{};
    if (extent) out.marks->extent = *extent;
  }
  if (!stay.empty())
    out.still_lines = kept ? kept->lines(std::move(stay), cell)
                           : std::make_shared<const LineGrid>(std::move(stay), cell);
  out.lines = LineGrid(std::move(moving), cell);
  return out;
}

std::int64_t name_cell(const Label& label) {
  const auto [hw, hh] = label.half;
  const std::int64_t pad = std::max<std::int64_t>(0, std::min(hw, hh));
  return std::max<std::int64_t>(sat_mul(sat_add(std::max(hw, hh), pad), 2), 1);
}

std::int64_t name_mark_cell(const Label& label) {
  return std::max<std::int64_t>(std::min(label.half.first, label.half.second), 1);
}

Label name_above(const Plan& plan, std::span<const Item> items, Label label, std::int64_t num,
                 std::int64_t den) {
  const NamesAround around = NamesAround::of(plan, items, name_cell(label), name_mark_cell(label));
  return name_above_clear_of(plan, around, std::move(label), num, den);
}

namespace {

// The name set above its room, reaching as far as `reach` lets it (`NameReach`).
std::optional<Label> draw_names_above(const Plan& plan, const NamesAround& around, Label label,
                                      std::int64_t num, std::int64_t den, NameReach reach) {
  const auto* subject = label.subject.as<Subject::RoomName>();
  if (!subject || subject->group >= plan.groups.size() ||
      subject->room >= plan.groups[subject->group].rooms.size())
    return label;
  const RoomShape& room = plan.groups[subject->group].rooms[subject->room];
  const auto [hw, hh] = label.half;
  const std::int64_t pad = std::max<std::int64_t>(0, std::min(hw, hh));

  std::vector<View> points;
  const std::vector<std::span<const View>> own = pick::polygons_of(room);
  for (const auto polygon : own) points.insert(points.end(), polygon.begin(), polygon.end());
  const auto [low, high] = span(points).value_or(std::pair<View, View>{});

  const std::int64_t x0 = mid(low.x, high.x);
  const std::int64_t y0 =
      sat_sub(low.y, sat_add(sat_add(draw_names_page(3, num, den), plan.wall.v), hh));
  const std::int64_t step = std::max<std::int64_t>(draw_names_page(4, num, den), 1);
  const auto box_at = [&](View c) { return name_box(c, hw, hh, pad); };
  // The first of the spots clear of every text, line and floor; the first spot that is clear
  // but for a floor becomes the fallback. Each test looks only at what is filed near the spot.
  std::optional<View> fallback;
  NamesAround::Surely* const surely = around.surely_for(hw, hh, pad);
  // A spot whose leader would run over another room's floor is neither: the leader would read as
  // naming that room. (The label is moved to each spot so tested; where it ends is set below.)
  const auto leads_over = [&](View c, bool refused_before = false) {
    label.centre = c;
    return around.leads_over_floor(plan, label, num, den, refused_before);
  };
  // Where a name stands over another room's floor it reads as that room's: with `clear`, the
  // fallback is a spot in the name's own room only.
  const auto may_fall_back = [&](View c) {
    const bool by_own = c.x >= low.x && c.x <= high.x && c.y >= low.y && c.y <= high.y;
    if (reach == NameReach::clear &&
        (!by_own ||
         std::ranges::none_of(own, [&](std::span<const View> p) { return holds(p, c); })))
      return false;
    return !leads_over(c);
  };
  // Whether a spot not surely crowded is the one: clear of every text, line and floor, its
  // leader's test, the costliest, last. The spots are tried one at a time in their order, each
  // as it is made, and a name that finds its spot makes none of the rest. A spot surely crowded
  // fails before and after the fallback is found, and most of a crowded plan's spots are: told by
  // one cell, before this is asked.
  const auto chosen = [&](View c) {
    // Once the fallback is found a spot on a floor fails whatever else it meets, and on a
    // crowded plan most do: the floors' test, of one cell, goes first then.
    if (fallback && around.on_floor(c)) return false;
    // A name with no spot by its room tries every spot on open paper far around it, whose
    // leaders the floors that refused its other leaders mostly refuse too, quicker told.
    if (around.tell_refused && leads_over(c, true)) return false;
    if (around.crowded(box_at(c))) return false;
    if (!fallback && around.on_floor(c)) {
      if (may_fall_back(c)) fallback = c;
      return false;
    }
    return !leads_over(c);
  };

  // Straight up, then sliding either way on rows further up; only then a ring round the room's
  // top, which reaches much further.
  std::optional<View> found;
  for (std::int64_t k = 0; !found && k < 8; ++k)
    if (const View c{x0, sat_sub(y0, sat_mul(k, step))};
        !around.surely_crowded(surely, c) && chosen(c))
      found = c;
  // Whether, the spot just refused for its leader, every spot after it one way is too: that way
  // is then passed over (`NamesAround::refused_onward`).
  const auto refused_onward = [&](View c, View way) {
    if (!around.tell_refused || !around.refused_by) return false;
    label.centre = c;
    return around.refused_onward(plan, label, way);
  };
  // A row whose every spot is surely crowded holds no spot and no fallback: passed over whole. A
  // column of the rows can be passed over from a spot up.
  const std::int64_t left = sat_add(x0, sat_mul(-16, step));
  const std::int64_t right = sat_add(x0, sat_mul(16, step));
  std::array<bool, 33> column_refused{};
  for (std::int64_t s = 0; !found && s < 40; ++s) {
    const std::int64_t y = sat_sub(y0, sat_mul(s, step));
    if (around.surely_row(surely, y, left, right)) continue;
    for (std::int64_t i = 0; !found && i <= 32; ++i) {
      const std::int64_t w = i % 2 == 1 ? (i + 1) / 2 : -i / 2;
      bool& refused = column_refused[static_cast<std::size_t>(i)];
      if (refused) continue;
      const View c{sat_add(x0, sat_mul(w, step)), y};
      if (around.surely_crowded(surely, c)) continue;
      around.refused_by.reset();
      if (chosen(c))
        found = c;
      else if (around.refused_by && s % 4 == 0)
        refused = refused_onward(c, {0, -1});
    }
  }
  if (!found && reach == NameReach::near) return std::nullopt;
  // The rings one spot at a time, as `ring` makes them: ring after ring, each in the sixteen
  // directions, a direction passed over from a spot out.
  const View top{x0, low.y};
  const std::vector<View> none;
  const std::vector<View>& rings = found ? none : around.rings_for(hw, hh, num, den);
  // A way whose spot couldn't be told refused onward is asked again only after as many spots of
  // it again, each refused, as it has been asked: most ways are told within a few spots, and the
  // telling costs a few dozen leaders' tests.
  struct Way {
    bool refused = false;
    std::uint32_t asked = 0, wait = 0;
  };
  std::array<Way, 16> ways{};
  for (std::size_t i = 0; i < rings.size(); ++i) {
    Way& way = ways[i % directions.size()];
    if (way.refused) continue;
    const View c{sat_add(top.x, rings[i].x), sat_add(top.y, rings[i].y)};
    if (around.surely_crowded(surely, c)) continue;
    around.refused_by.reset();
    if (chosen(c)) {
      found = c;
      break;
    }
    if (!around.refused_by) continue;
    if (way.wait > 0) {
      --way.wait;
      continue;
    }
    way.refused = refused_onward(c, directions[i % directions.size()]);
    way.wait = ++way.asked;
  }
  if (!found) found = fallback;
  if (!found && reach == NameReach::clear) return std::nullopt;
  // With no spot left, the screen still shows the name, where another name or text doesn't hide
  // it: at the first spot in the same order clear of every text, if only of the texts, whose
  // leader runs over no other room's floor; else straight above its room.
  const auto words_clear = [&](View c) {
    if (around.tell_refused && leads_over(c, true)) return false;
    const Bx box = box_at(c);
    return !around.box_cells.any_near(box, [&](std::size_t i) {
      return around.boxes[i].overlaps(box);
    }) && !leads_over(c);
  };
  for (std::int64_t k = 0; !found && k < 8; ++k)
    if (const View c{x0, sat_sub(y0, sat_mul(k, step))}; words_clear(c)) found = c;
  for (std::int64_t s = 0; !found && s < 40; ++s)
    for (std::int64_t i = 0; !found && i <= 32; ++i) {
      const std::int64_t w = i % 2 == 1 ? (i + 1) / 2 : -i / 2;
      if (const View c{sat_add(x0, sat_mul(w, step)), sat_sub(y0, sat_mul(s, step))};
          words_clear(c))
        found = c;
    }
  for (const View off : found ? none : around.rings_for(hw, hh, num, den))
    if (const View c{sat_add(top.x, off.x), sat_add(top.y, off.y)}; words_clear(c)) {
      found = c;
      break;
    }
  label.centre = found.value_or(View{x0, y0});
  return label;
}

}  // namespace

Label name_above_clear_of(const Plan& plan, const NamesAround& around, Label label,
                          std::int64_t num, std::int64_t den) {
  return *draw_names_above(plan, around, std::move(label), num, den, NameReach::anywhere);
}

std::optional<Label> name_above_near(const Plan& plan, const NamesAround& around, Label label,
                                     std::int64_t num, std::int64_t den) {
  return draw_names_above(plan, around, std::move(label), num, den, NameReach::near);
}

std::optional<Label> name_above_reaching(const Plan& plan, const NamesAround& around, Label label,
                                         std::int64_t num, std::int64_t den, NameReach reach) {
  return draw_names_above(plan, around, std::move(label), num, den, reach);
}

}  // namespace plan::draw
