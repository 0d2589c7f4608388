/*
 * Works out, for each boxed product of a job's layout, where it is laid, its waste and its
 * cartons, and puts the results into words. hard_surface gathers the product's rooms from the
 * plan, chooses where its waste comes from and hands each floor's waste and area to the carton
 * count; herringbone first needs the rooms split into connected floors and the edge of each floor
 * measured. The HardSurface it returns holds all of this, and the text methods only read it. An
 * empty optional means a figure is not set, and the words say so or leave the part out. Lengths
 * are in sixteenths of an inch, waste in tenths of a percent and floor sizes for print in
 * hundredths of a SF.
 */
#include "report/hard.hpp"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "geom/exact.hpp"
#include "job/job.hpp"
#include "job/joists.hpp"
#include "job/layout_record.hpp"
#include "job/product.hpp"
#include "plan/plan.hpp"
#include "plan/titles.hpp"
#include "plan/wide256.hpp"
#include "units/text.hpp"

namespace report::hard {

namespace {

using geom::exact::sat_add;
using geom::exact::sat_mul;
using geom::exact::sat_sub;
using u128 = unsigned __int128;
using i128 = __int128;

// A plank over 7 1/2" is wide and one over 48" long, in sixteenths.
constexpr std::int64_t wide_over = 120;
// Both limits are compared with a plain "greater than", so a plank of exactly 7 1/2" (120) is not
// wide and one of exactly 48" (768) is not long.
constexpr std::int64_t long_over = 768;

std::string_view laid_word(job::plank::Laid laid) {
  switch (laid) {
  case job::plank::Laid::straight: return "Straight";
  case job::plank::Laid::diagonal: return "Diagonal";
  case job::plank::Laid::herringbone: return "Herringbone";
  }
  // Reached by a value that none of the cases names; it prints as nothing.
  return {};
}

std::string hard_joined(const std::vector<std::string>& parts, std::string_view by) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += by;
    out += parts[i];
  }
  return out;
}

// The first room of the plan, group by group, whose id is `key`.
const plan::RoomShape* first_room(const plan::Plan& plan, std::string_view key) {
  // The pointer goes into the plan itself, so it holds only while the plan lives and its room
  // lists stay unchanged. Null means no room has the id, and callers test for that.
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& room : g.rooms) {
      if (room.id == key) return &room;
    }
  }
  return nullptr;
}

// The place of the first match; callers use it as an index into lists kept parallel to `keys`.
std::optional<std::size_t> key_index(const std::vector<std::string>& keys, std::string_view key) {
  const auto it = std::find(keys.begin(), keys.end(), key);
  if (it == keys.end()) return std::nullopt;
  return static_cast<std::size_t>(it - keys.begin());
}

bool listed(const std::vector<std::string>& keys, std::string_view key) {
  return key_index(keys, key).has_value();
}

// The length of `room`'s wall `v` that runs along `other`'s outline: the wall's typed length
// times the share of the wall that `other`'s edges lying on its line cover. Distances and
// projections are compared on squared lengths, so nothing is rounded until the last division.
std::int64_t shared_length(const plan::RoomShape& room, std::size_t v,
                           const plan::RoomShape& other) {
  namespace w = plan::wide;
  const std::size_t n = room.outline.size();
  // A wall number past the outline or past the wall records shares nothing, which also keeps the
  // modulo below from meeting an empty outline.
  if (v >= n || v >= room.walls.size()) return 0;
  // The outline gives only the share; the length it is applied to is the one typed for the wall.
  // Text that doesn't parse, or reads as zero, shares nothing.
  const auto typed = units::Length::from_str(room.walls[v].text);
  if (!typed || typed->v == 0) return 0;
  const plan::View a = room.outline[v];
  const plan::View b = room.outline[(v + 1) % n];
  const i128 dx = i128{b.x} - a.x;
  const i128 dy = i128{b.y} - a.y;
  // The squared length is also the scale of the projections: along() gives 0 at corner a and l2 at
  // corner b. For a wall from (0,0) to (10,0) l2 is 100; an edge of `other` from x = 4 to x = 14
  // on that line projects to 40 and 140, is cut to 100 and covers 60, so a typed length of 160
  // shares 160 x 60 / 100 = 96.
  const w::W256 l2 = w::add(w::smul(w::from_i128(dx), w::from_i128(dx)),
                            w::smul(w::from_i128(dy), w::from_i128(dy)));
  // A wall whose two corners coincide has no direction, and l2 is the divisor at the end.
  if (w::sign(l2) == 0) return 0;
  // Within 1/16" of the wall's line: cross(d, p - a)^2 <= |d|^2.
  auto near = [&](plan::View p) {
    const w::W256 c = w::sub(w::smul(w::from_i128(dx), w::from_i128(i128{p.y} - a.y)),
                             w::smul(w::from_i128(dy), w::from_i128(i128{p.x} - a.x)));
    return w::compare(w::smul(c, c), l2) <= 0;
  };
  auto along = [&](plan::View p) {
    return w::add(w::smul(w::from_i128(dx), w::from_i128(i128{p.x} - a.x)),
                  w::smul(w::from_i128(dy), w::from_i128(i128{p.y} - a.y)));
  };
  const std::size_t m = other.outline.size();
  w::W256 covered{};
  for (std::size_t i = 0; i < m; ++i) {
    const plan::View p = other.outline[i];
    const plan::View q = other.outline[(i + 1) % m];
    // Both ends must lie on the line: an edge that only touches it at a corner and then runs away
    // covers nothing.
    if (!near(p) || !near(q)) continue;
    w::W256 lo = along(p);
    w::W256 hi = along(q);
    // The other room's edge may run either way along this wall, so the projections are put in
    // rising order before they are cut.
    if (w::compare(lo, hi) > 0) std::swap(lo, hi);
    // Only the stretch between the wall's own corners counts. An edge wholly before or past the
    // wall ends up with hi at or below lo after the cuts and adds nothing.
    if (w::sign(lo) < 0) lo = w::W256{};
    if (w::compare(hi, l2) > 0) hi = l2;
    if (w::compare(hi, lo) > 0) covered = w::add(covered, w::sub(hi, lo));
  }
  // Edges that lie over the same stretch each add their cover, so the sum is held to the whole
  // wall; the result can then not exceed the typed length.
  if (w::compare(covered, l2) > 0) covered = l2;
  // typed x covered / |d|^2, toward zero.
  const bool minus = typed->v < 0;
  // The division is done on the magnitude and the sign is put back on return. Negating in 128 bits
  // lets even the smallest 64-bit value change sign without overflow.
  const w::W256 t = w::from_i128(minus ? -i128{typed->v} : i128{typed->v});
  const w::W256 q = w::udiv(w::smul(t, covered), l2);
  const std::int64_t shared = w::fits_i64(q) ? w::low_i64(q) : geom::exact::most;
  return minus ? -shared : shared;
}

// Whether any opening of `room` leads to `to`. edge_of asks it of the neighbour to learn whether
// that side will take off the doorway itself.
bool opens_back(const plan::RoomShape& room, std::string_view to) {
  return std::any_of(room.openings.begin(), room.openings.end(),
                     [&](const plan::OpeningShape& o) { return o.leads_to && *o.leads_to == to; });
}

// The same question for walls that stand open as a whole: `open` pairs a wall's index with the id
// of the room beyond it.
bool open_back(const plan::RoomShape& room, std::string_view to) {
  return std::any_of(room.open.begin(), room.open.end(),
                     [&](const auto& wall) { return wall.second == to; });
}

// The herringbone waste: a foot-wide strip along the edge as a share of the floor, in tenths of a
// percent to the nearest (halves up); none without area or past 32 bits.
std::optional<std::uint32_t> herringbone_waste(units::Length edge, units::area::Area area) {
  // The area is the divisor, so a floor of zero or negative area has no waste rather than a waste
  // of 0.
  if (area.v <= 0) return std::nullopt;
  // A strip one foot (192 sixteenths) wide, times 1000 to give tenths of a percent, makes 192,000.
  // A 10 ft by 10 ft floor has an edge of 7,680 and an area of 3,686,400, so 192,000 x 7,680 /
  // 3,686,400 = 400, or 40%. The product can pass 64 bits, hence u128.
  const u128 num = u128{192'000} * static_cast<u128>(std::max<std::int64_t>(edge.v, 0));
  const u128 den = static_cast<u128>(area.v);
  u128 q = num / den;
  if ((num % den) * 2 >= den) ++q;
  if (q > 0xFFFF'FFFFu) return std::nullopt;
  return static_cast<std::uint32_t>(q);
}

// Tenths of a foot, halves up; a negative edge counts as 0.
std::string edge_feet(units::Length edge) {
  const i128 e = std::max<std::int64_t>(edge.v, 0);
  // A tenth of a foot is 19.2 sixteenths, so e / 19.2 is written e x 20 / 384 to stay in whole
  // numbers, and 192 is the half that rounds. An edge of 29 gives (580 + 192) / 384 = 2, printed
  // as "0.2".
  const i128 tenths = (e * 20 + 192) / 384;
  return fmt::format("{}.{}", static_cast<std::int64_t>(tenths / 10),
                     static_cast<std::int64_t>(tenths % 10));
}

std::string steps_word(std::uint32_t steps) { return steps == 1 ? "step" : "steps"; }

}  // namespace

// The decimal is printed only when there is one: 125 gives "12.5%" and 100 gives "10%".
std::string percent(std::uint32_t tenths) {
  if (tenths % 10 != 0) return fmt::format("{}.{}%", tenths / 10, tenths % 10);
  return fmt::format("{}%", tenths / 10);
}

std::string cartons_words(std::int64_t count) {
  if (count == 1) return "1 carton";
  return fmt::format("{} cartons", count);
}

// Empty when every room has a product, so a caller can test the string to decide whether to print
// it.
std::string no_product_line(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  if (names.size() == 1) {
    return fmt::format("{}: {}. Click the room, then its Product line.", "No product yet",
                       names[0]);
  }
  return fmt::format("{}: {}. Click a room, then its Product line.", "No product yet",
                     hard_joined(names, ", "));
}

// Names are listed once each, in plan order with the flights after the rooms, so two rooms that
// share a name make one entry. Without a layout the list is empty.
std::vector<std::string> no_product_rooms(const job::Job& job, const plan::Plan& plan) {
  std::vector<std::string> out;
  if (!job.layout) return out;
  auto add = [&](std::string_view key, const std::string& name) {
    if (job.layout->room_unfloored(key) && !listed(out, name)) out.push_back(name);
  };
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& room : g.rooms) add(room.id, room.name);
  }
  // A flight has no separate name here; its key serves as both.
  for (const auto& [flight, area] : plan.flight_areas) add(flight, flight);
  return out;
}

// Groups the rooms into connected floors by union-find over their openings and open walls, and
// returns indices into `keys`. A link drawn from one side is enough to join two rooms. With keys
// A, B, C and an opening from A to C the result is {0, 2}, {1}: groups come in the order of their
// first member, and members in rising order.
std::vector<std::vector<std::size_t>> floors_of(const plan::Plan& plan,
                                                const std::vector<std::string>& keys) {
  std::vector<std::size_t> parent(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) parent[i] = i;
  auto find = [&](std::size_t x) {
    while (parent[x] != x) {
      // Points x at its grandparent on the way up, which keeps later searches short without
      // changing any root.
      parent[x] = parent[parent[x]];
      x = parent[x];
    }
    return x;
  };
  auto join = [&](std::size_t i, std::string_view other) {
    const auto j = key_index(keys, other);
    // A neighbour outside `keys` is passed over, so two rooms that meet only through a room not in
    // the list stay separate floors.
    if (!j) return;
    const std::size_t ri = find(i);
    const std::size_t rj = find(*j);
    if (ri != rj) parent[ri] = rj;
  };
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const plan::RoomShape* room = first_room(plan, keys[i]);
    // A key with no room in the plan joins nothing by itself and still gets a group, so every
    // index comes back exactly once.
    if (!room) continue;
    for (const plan::OpeningShape& o : room->openings) {
      if (o.leads_to) join(i, *o.leads_to);
    }
    for (const auto& wall : room->open) join(i, wall.second);
  }
  std::vector<std::vector<std::size_t>> groups;
  std::vector<std::size_t> root_of_group;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Roots are read only after all joins are done; an earlier root could still have been hung
    // under another.
    const std::size_t r = find(i);
    const auto at = std::find(root_of_group.begin(), root_of_group.end(), r);
    if (at == root_of_group.end()) {
      root_of_group.push_back(r);
      groups.push_back({i});
    } else {
      groups[static_cast<std::size_t>(at - root_of_group.begin())].push_back(i);
    }
  }
  return groups;
}

// The outer edge of a floor made of the rooms in `keys`: the sum of their perimeters less what
// lies between two of them. Each inner doorway or open wall has to come off twice, once for the
// room on either side. Two rooms of 40 ft perimeter joined by a 3 ft doorway have 40 + 40 - 3 - 3
// = 74 ft of edge.
units::Length edge_of(const plan::Plan& plan, const std::vector<std::string>& keys) {
  std::int64_t edge = 0;
  for (const std::string& key : keys) {
    const plan::RoomShape* room = first_room(plan, key);
    if (!room) continue;
    edge = sat_add(edge, room->perimeter.v);
    for (const plan::OpeningShape& o : room->openings) {
      // Openings to nowhere, back into the same room, or to a room outside this floor keep their
      // full edge.
      if (!o.leads_to || *o.leads_to == key || !listed(keys, *o.leads_to)) continue;
      // A doorway can take off no more than the wall it stands in, and a negative size must not
      // lengthen the edge.
      const std::int64_t width = std::max<std::int64_t>(std::min(o.wall_length.v, o.width.v), 0);
      edge = sat_sub(edge, width);
      const plan::RoomShape* other = first_room(plan, *o.leads_to);
      // A doorway drawn on one side only: the other side's edge runs on past it as well.
      if (!other || !opens_back(*other, key)) edge = sat_sub(edge, width);
    }
    for (const auto& [wall, to] : room->open) {
      if (to == key || !listed(keys, to)) continue;
      const plan::RoomShape* other = first_room(plan, to);
      if (!other) continue;
      // The two rooms may share only part of the wall, so just the common stretch comes off, not
      // the wall's whole length.
      const std::int64_t shared = shared_length(*room, wall, *other);
      edge = sat_sub(edge, shared);
      // When the neighbour also records the wall as open, its own turn in the loop takes off its
      // side; otherwise both sides come off here.
      if (!open_back(*other, key)) edge = sat_sub(edge, shared);
    }
  }
  // Typed sizes need not agree with one another, so the deductions can exceed the perimeters; the
  // edge stops at zero.
  return units::Length{std::max<std::int64_t>(edge, 0)};
}

// One HardSurface for each boxed product, in layout order. The steps depend on each other: rooms
// first, then the source of the waste, then the floors with their waste, then the cartons, and
// last the fastening lines, which quote a floor's waste.
std::vector<HardSurface> hard_surface(const job::Job& job, const plan::Plan& plan,
                                      std::optional<std::uint16_t> shop_waste) {
  std::vector<HardSurface> out;
  if (!job.layout) return out;
  const std::vector<job::Product>& products = job.layout->products;
  std::uint64_t unnamed = 0;
  for (std::size_t p = 0; p < products.size(); ++p) {
    const job::Product& product = products[p];
    // Skipped products still use up an index, so h.product always refers to the full product list
    // of the layout.
    if (!product.is_boxed()) continue;
    HardSurface h;
    h.product = p;
    if (const auto named = product.named()) {
      h.name = std::string(*named);
    } else {
      // Only boxed products without a name are counted: the first is "Hard surface", the next
      // "Hard surface 2".
      ++unnamed;
      h.name = unnamed == 1 ? std::string("Hard surface") : fmt::format("Hard surface {}", unnamed);
    }

    std::vector<std::string> keys;
    std::vector<units::area::Area> areas;
    for (const plan::HardRoom& room : plan.hard) {
      if (room.product != p) continue;
      // Flights are kept by their step count and stay out of the floors, so they add nothing to
      // the area that waste and cartons are worked out from.
      if (room.steps) {
        h.flights.emplace_back(room.name, *room.steps);
      } else {
        // h.rooms, keys and areas grow together: index i means the same room in all three, and the
        // floor building below relies on it.
        h.rooms.emplace_back(room.name, room.sf_hundredths);
        keys.push_back(room.id);
        areas.push_back(room.area);
      }
    }

    h.plank = product.plank();
    h.laid = product.laid.value_or(job::plank::Laid::straight);
    std::optional<std::uint32_t> waste;
    // A waste entered on the product wins over every rule, herringbone's included. After that the
    // laying decides: straight planks go by the plank's size, straight without a plank by the
    // shop's waste if there is one, and diagonal by its own rule. Herringbone leaves `waste` empty
    // because each floor gets its own.
    if (product.waste) {
      h.waste_by.tag = WasteBy::Tag::Yours;
      waste = product.typed_waste();
    } else if (h.laid == job::plank::Laid::straight) {
      if (h.plank) {
        h.waste_by = WasteBy{WasteBy::Tag::Plank, h.plank->first.v > wide_over};
        waste = product.ruled_waste();
      } else if (shop_waste) {
        h.waste_by.tag = WasteBy::Tag::Shop;
        waste = product.waste_with(shop_waste);
      } else {
        h.waste_by.tag = WasteBy::Tag::Unset;
      }
    } else if (h.laid == job::plank::Laid::diagonal) {
      h.waste_by.tag = WasteBy::Tag::Diagonal;
      waste = product.ruled_waste();
    } else {
      h.waste_by.tag = WasteBy::Tag::Herringbone;
    }

    // This asks for the tag and not for h.laid, so a herringbone product with an entered waste is
    // treated as one floor with that waste.
    if (h.waste_by.tag == WasteBy::Tag::Herringbone) {
      for (const std::vector<std::size_t>& group : floors_of(plan, keys)) {
        FloorOf floor;
        std::vector<std::string> floor_keys;
        for (std::size_t i : group) {
          floor.names.push_back(h.rooms[i].first);
          floor.area.v = sat_add(floor.area.v, areas[i].v);
          floor_keys.push_back(keys[i]);
        }
        floor.edge = edge_of(plan, floor_keys);
        floor.waste = herringbone_waste(floor.edge, floor.area);
        h.floors.push_back(std::move(floor));
      }
    } else {
      // One waste covers everything, so all rooms form a single floor whether or not they connect.
      // It is added even without rooms, while a herringbone product laid only on stairs has no
      // floors at all.
      FloorOf floor;
      for (std::size_t i = 0; i < h.rooms.size(); ++i) {
        floor.names.push_back(h.rooms[i].first);
        floor.area.v = sat_add(floor.area.v, areas[i].v);
      }
      floor.waste = waste;
      h.floors.push_back(std::move(floor));
    }

    std::vector<job::plank::WasteArea> pairs;
    for (const FloorOf& floor : h.floors) pairs.emplace_back(floor.waste, floor.area);
    h.cartons = job::plank::cartons_for(pairs, product.per_box(), product.per_carton());

    for (const plan::HardRoom& room : plan.hard) {
      // Only rooms fastened by nails or staples get a line with their joists; stairs and rooms
      // without a chosen fastening are passed over.
      if (room.product != p || room.steps || !room.fastened) continue;
      if (*room.fastened != job::joists::Install::nail_down &&
          *room.fastened != job::joists::Install::staple_down)
        continue;
      std::optional<std::uint32_t> room_waste;
      bool found = false;
      for (const FloorOf& floor : h.floors) {
        if (listed(floor.names, room.name)) {
          room_waste = floor.waste;
          found = true;
          break;
        }
      }
      // A floor whose waste is unknown says ", waste NOT SET" instead of leaving the waste out.
      const std::string waste_part = found && room_waste
                                         ? fmt::format(" + {}", percent(*room_waste))
                                         : fmt::format(", waste {}", "NOT SET");
      const job::joists::Planks planks =
          room.planks ? job::joists::Planks::along : job::joists::Planks::across;
      h.fastened.emplace_back(
          room.name, fmt::format("{}, {} - {}{} - {}", h.name,
                                 units::text::lower(job::joists::words(*room.fastened)),
                                 plan::sf_text(room.sf_hundredths), waste_part,
                                 job::joists::joists_line(room.joists, planks, job.north)));
    }

    h.maker = product.maker_words();
    // Without a plank size the plank counts as not long.
    h.long_plank = h.plank && h.plank->second.v > long_over;
    h.install = product.install;
    out.push_back(std::move(h));
  }
  return out;
}

// The one waste shared by all floors that have area, or none when they differ: 120 and 120 give
// 120, while 120 and 150, or 120 and an unset one, give none. Floors without area are ignored
// unless there is nothing else, and then the first floor answers.
std::optional<std::uint32_t> HardSurface::waste() const {
  if (floors.empty()) return std::nullopt;
  const FloorOf* first = &floors.front();
  for (const FloorOf& floor : floors) {
    if (floor.area.v > 0) {
      first = &floor;
      break;
    }
  }
  if (!first->waste) return std::nullopt;
  for (const FloorOf& floor : floors) {
    if (floor.area.v > 0 && floor.waste != first->waste) return std::nullopt;
  }
  return first->waste;
}

std::string HardSurface::sf_text() const { return plan::sf_text(cartons.floor_hundredths()); }

std::string HardSurface::room_names() const {
  std::vector<std::string> names;
  for (const auto& room : rooms) names.push_back(room.first);
  return hard_joined(names, ", ");
}

// Without a plank size only the laying is named, with its capital; after a size it follows in
// lower case.
std::string HardSurface::plank_text() const {
  if (!plank) return std::string(laid_word(laid));
  return fmt::format("{} x {} plank, {}", job::repeat_text(plank->first),
                     job::repeat_text(plank->second), units::text::lower(laid_word(laid)));
}

std::optional<std::string> HardSurface::where_text() const {
  // Straight laying with no plank size is the plain default and not worth printing, so only the
  // rooms are named then.
  const bool plank_counts = plank || laid != job::plank::Laid::straight;
  if (plank_counts && !rooms.empty()) return fmt::format("{}, in {}.", plank_text(), room_names());
  if (plank_counts) return fmt::format("{}.", plank_text());
  if (!rooms.empty()) return fmt::format("In {}.", room_names());
  return std::nullopt;
}

// A single flight is named, as in "Stairs has 12 steps"; several are summed, so flights of 12 and
// 1 give "13 steps on 2 flights".
std::optional<std::string> HardSurface::stairs_text() const {
  if (flights.empty()) return std::nullopt;
  if (flights.size() == 1) {
    return fmt::format("{} has {} {}", flights[0].first, flights[0].second,
                       steps_word(flights[0].second));
  }
  std::uint32_t total = 0;
  for (const auto& flight : flights) total += flight.second;  // a wrapping sum
  return fmt::format("{} {} on {} flights", total, steps_word(total), flights.size());
}

// Herringbone is answered first because its floors may differ, and waste() would then report none
// even though each floor has a figure. One floor shows the edge and area behind its waste; several
// list each waste with its rooms, an unset one as "NOT SET".
std::string HardSurface::waste_words() const {
  if (waste_by.tag == WasteBy::Tag::Herringbone) {
    std::vector<const FloorOf*> laid_floors;
    for (const FloorOf& floor : floors) {
      if (floor.area.v > 0) laid_floors.push_back(&floor);
    }
    if (laid_floors.empty()) return "Waste not set";
    if (laid_floors.size() == 1) {
      const FloorOf& floor = *laid_floors[0];
      if (!floor.waste) return "Waste not set";
      return fmt::format("{} waste (herringbone: {} LF of edge, {})", percent(*floor.waste),
                         edge_feet(floor.edge), plan::sf_text(floor.area.sf_hundredths()));
    }
    std::vector<std::string> parts;
    for (const FloorOf* floor : laid_floors) {
      parts.push_back(fmt::format("{} ({})",
                                  floor->waste ? percent(*floor->waste) : std::string("NOT SET"),
                                  hard_joined(floor->names, ", ")));
    }
    return fmt::format("Herringbone, waste by floor: {}", hard_joined(parts, ", "));
  }
  const auto shared = waste();
  if (!shared) return "Waste not set";
  const std::string p = percent(*shared);
  switch (waste_by.tag) {
  case WasteBy::Tag::Yours: return fmt::format("{} waste (yours)", p);
  case WasteBy::Tag::Diagonal: return fmt::format("{} waste (diagonal)", p);
  case WasteBy::Tag::Shop: return fmt::format("{} waste (the shop's)", p);
  // A plank within both limits gets no reason. Over one limit reads "7.5" or 48"", over both "7.5"
  // and 48"": a 5" x 60" plank is long but not wide, so it takes the "or" wording.
  case WasteBy::Tag::Plank:
    if (!waste_by.wide && !long_plank) return fmt::format("{} waste", p);
    return fmt::format("{} waste (plank over {})", p,
                       waste_by.wide && long_plank ? "7.5\" and 48\"" : "7.5\" or 48\"");
  case WasteBy::Tag::Herringbone:
  case WasteBy::Tag::Unset: break;
  }
  return "Waste not set";
}

// Needs both the carton count and the pieces in a carton; the product is held at the 64-bit limit
// instead of wrapping.
std::optional<std::string> HardSurface::pieces_text() const {
  if (!cartons.count || !cartons.pieces) return std::nullopt;
  const std::int64_t n = sat_mul(*cartons.count, static_cast<std::int64_t>(*cartons.pieces));
  if (n == 1) return std::string("1 piece");
  return fmt::format("{} pieces", n);
}

// Builds the order sum as far as the figures go: floor alone when the total with waste is unknown,
// then floor plus waste, then the cartons when their count and size are known. 12 cartons of 2,000
// hundredths make 24,000 hundredths, or 240 SF, and with 8 pieces each the line ends in "96
// pieces".
std::string HardSurface::order_line() const {
  const auto with = cartons.with_hundredths();
  if (!with) return fmt::format("{} of floor.", sf_text());
  std::string line = fmt::format("{} + {} = {}.", sf_text(), waste_words(), plan::sf_text(*with));
  if (cartons.count && cartons.per_box) {
    line += fmt::format(" {} of {} SF = {}", cartons_words(*cartons.count),
                        job::hundredths_text(*cartons.per_box),
                        plan::sf_text(sat_mul(*cartons.count, *cartons.per_box)));
    const auto pieces = pieces_text();
    line += pieces ? fmt::format(", {}.", *pieces) : std::string(".");
  }
  return line;
}

std::string HardSurface::cartons_text() const {
  if (!cartons.count) return "NOT SET";
  return cartons_words(*cartons.count);
}

std::optional<std::string> HardSurface::per_box_text() const {
  if (!cartons.per_box) return std::nullopt;
  if (cartons.pieces) {
    return fmt::format("{} SF a carton, {} pieces", job::hundredths_text(*cartons.per_box),
                       *cartons.pieces);
  }
  return fmt::format("{} SF a carton", job::hundredths_text(*cartons.per_box));
}

// The test is the total with waste and not waste(), which is also empty when herringbone floors
// merely have different wastes.
std::vector<std::string> HardSurface::missing() const {
  std::vector<std::string> out;
  if (!cartons.with_hundredths()) out.emplace_back("Waste not set");
  if (!cartons.per_box) out.emplace_back("Carton size not set");
  return out;
}

// Silent when the product is laid nowhere, since there is then nothing to count.
std::optional<std::string> HardSurface::uncounted() const {
  if (cartons.per_box || (rooms.empty() && flights.empty())) return std::nullopt;
  return fmt::format("{}: no carton size, so its cartons can't be counted.", name);
}

}  // namespace report::hard
