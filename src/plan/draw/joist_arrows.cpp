/*
 * Finds a place for one arrow and its word in each room with joists running one way, and adds them
 * to the drawing. `add_joists` gathers rooms, obstacles and text looks, then hands each room's
 * `Asked` to `placed`, which runs `place` only when the thread's `KNOWN` table has no equal state.
 * `place` tries `symbol` at each of the `candidates` and keeps the first that clears the blocks
 * and passes `inside`. Each placed arrow becomes an obstacle for the rooms after it, so the rooms'
 * order affects the result.
 */
#include "plan/draw/joist_arrows.hpp"

#include <algorithm>
#include <map>
#include <string>

#include "geom/exact.hpp"
#include "plan/plan.hpp"

namespace plan::joists {

namespace {

using geom::exact::sat_add;
using geom::exact::sat_sub;

// Page-unit distances of the arrow and its search.
constexpr std::int64_t kGrid = 4;       // least spacing of the candidate points
// Must not be less than the largest of `kClearances`: an obstacle further from the room than this
// is left out of the search, so a larger clearance would miss it.
constexpr std::int64_t kNear = 8;       // how far outside a room obstacles are gathered
constexpr std::int64_t kHead = 8;       // a head stroke's reach back along the shaft
constexpr std::int64_t kHalfWidth = 5;  // a stroke's reach to either side of the shaft
constexpr std::int64_t kGap = 3;        // between the arrow and the word
constexpr std::int64_t kWallClear = 6;  // growth of the arrow's box for the inside test
// Wider clearance comes first: every look and shaft is tried at 8 before any at 4, so a short
// arrow with more room around it wins over a long one with less.
constexpr std::int64_t kClearances[] = {8, 4};
constexpr std::int64_t kShafts[] = {52, 40, 30, 24};
constexpr std::int64_t kPercents[] = {100, 85, 70};
constexpr std::size_t kStatesPerRoom = 4;
constexpr std::size_t kRooms = 1024;

// The same constant is measured and drawn, so the half sizes used in the search fit the text that
// is added.
constexpr std::string_view kWord = "JOISTS";

using Entry = std::pair<Asked, std::optional<Arrow>>;
// This thread's earlier searches, by room id; each room's list most recently used first.
thread_local std::map<std::string, std::vector<Entry>, std::less<>> KNOWN;

// Expects the smaller corner first, as `add_joists` stores it.
draw::Bx bx_of(const std::pair<View, View>& corners) {
  return {corners.first.x, corners.first.y, corners.second.x, corners.second.y};
}

// Whether two boxes come closer than m on both axes; a gap of exactly m is clear.
bool too_close(const draw::Bx& a, const draw::Bx& b, std::int64_t m) {
  // With m = 8 and a ending at 100, a box b starting at 107 is too close and one starting at 108
  // is clear.
  return b.min_x < sat_add(a.max_x, m) && a.min_x < sat_add(b.max_x, m) &&
         b.min_y < sat_add(a.max_y, m) && a.min_y < sat_add(b.max_y, m);
}

bool ring_meets(const std::vector<View>& ring, const draw::Bx& box) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (box.crossed_by(ring[i], ring[(i + 1) % ring.size()])) return true;
  }
  return false;
}

// Lays a grid over the outline's box from its smaller corner, so the inside point itself is tried
// only if it falls on the grid. With a 4-page-unit spacing of 4, a box of 1344 by 576 gets a step
// of 1344 / 40 = 33: 41 columns (0 to 1320) and 18 rows (0 to 561).
std::vector<View> candidates(const Asked& asked) {
  const draw::Bx b = draw::Bx::of(asked.outline);
  std::int64_t step = std::max(sat_sub(b.max_x, b.min_x), sat_sub(b.max_y, b.min_y)) / 40;
  step = std::max(step, asked.scale.world(kGrid));
  // A step of 0 would keep both loops below from moving on.
  if (step <= 0) step = 1;
  std::vector<View> points;
  // Each row and column stops before a step would pass the far side (or the 64-bit limit).
  for (std::int64_t y = b.min_y;;) {
    for (std::int64_t x = b.min_x;;) {
      points.push_back({x, y});
      if (x > sat_sub(b.max_x, step)) break;
      x += step;
    }
    if (y > sat_sub(b.max_y, step)) break;
    y += step;
  }
  const auto distance = [&](View p) {
    // Each saturated difference is at most 2^63, so the two squares sum to at most 2^127 and fit.
    const geom::exact::u128 dx = geom::exact::magnitude_of(sat_sub(p.x, asked.spot.x));
    const geom::exact::u128 dy = geom::exact::magnitude_of(sat_sub(p.y, asked.spot.y));
    return dx * dx + dy * dy;
  };
  // Points at equal distance keep their grid order, smaller y and then smaller x first, which
  // makes the choice repeatable for equal input.
  std::stable_sort(points.begin(), points.end(),
                   [&](View a, View b) { return distance(a) < distance(b); });
  return points;
}

}  // namespace

std::array<Stroke, 8> symbol(View c, std::int64_t length, job::Axis axis, Scale scale) {
  // Halves and quarters round down, so an odd length gives a shaft one unit shorter. At one unit
  // per page unit, length 52 about (100, 50) along x runs from 74 to 126, the heads reach back to
  // 82 and 118, and the cross strokes stand at 87, 100 and 113.
  const std::int64_t h = length / 2;
  const std::int64_t q = length / 4;
  const std::int64_t d = scale.world(kHead);
  const std::int64_t e = scale.world(kHalfWidth);
  // Drawn for axis x with (along, across) coordinates; axis y swaps them.
  const auto at = [&](std::int64_t along, std::int64_t across) {
    return axis == job::Axis::x ? View{along, across} : View{across, along};
  };
  const std::int64_t a = axis == job::Axis::x ? c.x : c.y;
  const std::int64_t s = axis == job::Axis::x ? c.y : c.x;
  const std::int64_t lo = sat_sub(a, h);
  const std::int64_t hi = sat_add(a, h);
  return {{
      {at(lo, s), at(hi, s)},
      {at(lo, s), at(sat_add(lo, d), sat_sub(s, e))},
      {at(lo, s), at(sat_add(lo, d), sat_add(s, e))},
      {at(hi, s), at(sat_sub(hi, d), sat_sub(s, e))},
      {at(hi, s), at(sat_sub(hi, d), sat_add(s, e))},
      {at(sat_sub(a, q), sat_sub(s, e)), at(sat_sub(a, q), sat_add(s, e))},
      {at(a, sat_sub(s, e)), at(a, sat_add(s, e))},
      {at(sat_add(a, q), sat_sub(s, e)), at(sat_add(a, q), sat_add(s, e))},
  }};
}

bool inside(const Asked& asked, const draw::Bx& box) {
  const View corners[] = {{box.min_x, box.min_y},
                          {box.max_x, box.min_y},
                          {box.max_x, box.max_y},
                          {box.min_x, box.max_y}};
  for (const View& p : corners) {
    // The corner tests are needed beside the edge tests: a box wholly within a hole touches none
    // of the hole's edges.
    if (!holds(asked.outline, p)) return false;
    for (const std::vector<View>& hole : asked.holes) {
      if (holds(hole, p)) return false;
    }
  }
  // Four good corners are not enough, since a notch in the outline or a narrow hole can cut into
  // the box between them.
  if (ring_meets(asked.outline, box)) return false;
  for (const std::vector<View>& hole : asked.holes) {
    if (ring_meets(hole, box)) return false;
  }
  return true;
}

std::optional<Arrow> place(const Asked& asked) {
  // The points depend on neither look, shaft nor clearance, so they are built and sorted once for
  // all tries.
  const std::vector<View> points = candidates(asked);
  const Scale scale = asked.scale;
  const std::int64_t e = scale.world(kHalfWidth);
  const std::int64_t gap = scale.world(kGap);
  const std::int64_t wall = scale.world(kWallClear);
  std::vector<draw::Bx> blocks;
  blocks.reserve(asked.blocks.size());
  for (const auto& b : asked.blocks) blocks.push_back(bx_of(b));

  for (const std::int64_t clearance : kClearances) {
    const std::int64_t m = scale.world(clearance);
    for (const auto& [look, half] : asked.looks) {
      for (const std::int64_t shaft : kShafts) {
        const std::int64_t length = scale.world(shaft);
        for (const View c : points) {
          // The word goes on the larger-coordinate side of the arrow, unturned for either axis.
          // With c.y = 50, reach 5, gap 3 and half height 8, its centre is at y 66 and its near
          // edge at 58.
          const std::array<Stroke, 8> lines = symbol(c, length, asked.axis, scale);
          const View label_at = asked.axis == job::Axis::x
                                    ? View{c.x, sat_add(sat_add(sat_add(c.y, e), gap), half.y)}
                                    : View{sat_add(sat_add(sat_add(c.x, e), gap), half.x), c.y};
          const draw::Bx word = draw::Bx::around(label_at, half.x, half.y);
          draw::Bx b = word;
          for (const Stroke& s : lines) {
            for (const View p : {s.first, s.second}) {
              b.min_x = std::min(b.min_x, p.x);
              b.min_y = std::min(b.min_y, p.y);
              b.max_x = std::max(b.max_x, p.x);
              b.max_y = std::max(b.max_y, p.y);
            }
          }
          // The clearance test is the cheaper of the two; both must pass.
          if (std::any_of(blocks.begin(), blocks.end(),
                          [&](const draw::Bx& k) { return too_close(b, k, m); })) {
            continue;
          }
          // The box is grown only for this test. The stored one stays tight around strokes and
          // word.
          if (!inside(asked, b.grown(wall))) continue;
          return Arrow{{lines.begin(), lines.end()}, label_at, half, look, b};
        }
      }
    }
  }
  return std::nullopt;
}

std::optional<Arrow> placed(std::string_view room, const Asked& asked) {
  if (const auto found = KNOWN.find(room); found != KNOWN.end()) {
    std::vector<Entry>& states = found->second;
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (states[i].first != asked) continue;
      // Moves the hit to the front and keeps the others in order: a hit on C in A, B, C, D leaves
      // C, A, B, D. Index i then names another entry, hence the return from the front.
      std::rotate(states.begin(), states.begin() + static_cast<std::ptrdiff_t>(i),
                  states.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return states.front().second;
    }
  }
  std::optional<Arrow> answer = place(asked);
  // Only a room not yet in the table can empty it; a new state for a known room doesn't. This
  // comes before the list is looked up because clearing would invalidate the reference.
  if (KNOWN.size() >= kRooms && KNOWN.find(room) == KNOWN.end()) KNOWN.clear();
  std::vector<Entry>& states = KNOWN.try_emplace(std::string(room)).first->second;
  states.insert(states.begin(), Entry{asked, answer});
  // The entry dropped is the one unused for longest, as the list is ordered by use.
  if (states.size() > kStatesPerRoom) states.resize(kStatesPerRoom);
  return answer;
}

std::size_t known_rooms() { return KNOWN.size(); }

// Looking here leaves the order of use as it was, so it doesn't affect which state is dropped
// next.
std::optional<std::vector<Asked>> known_states(std::string_view room) {
  const auto found = KNOWN.find(room);
  if (found == KNOWN.end()) return std::nullopt;
  std::vector<Asked> states;
  for (const Entry& e : found->second) states.push_back(e.first);
  return states;
}

void add_joists(draw::Drawing& drawing, const Plan& plan, draw::Measure measure) {
  struct Room {
    std::size_t group;
    std::size_t room;
    job::Axis axis;
  };
  std::vector<Room> rooms;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      const RoomShape& shape = plan.groups[g].rooms[r];
      if (shape.flight) continue;
      const HardRoom* hard = plan.hard_of(shape.id);
      if (!hard || !hard->fastened) continue;
      if (hard->joists == job::joists::Joists::x) rooms.push_back({g, r, job::Axis::x});
      if (hard->joists == job::joists::Joists::y) rooms.push_back({g, r, job::Axis::y});
    }
  }
  // Without such a room nothing is measured and the table is left alone.
  if (rooms.empty()) return;

  const Scale scale = drawing.scale;
  std::vector<draw::Bx> obstacles;
  // Only labels and furniture fills count as obstacles; other items don't keep an arrow away. The
  // items are all read before the first one is appended below.
  for (const draw::Item& item : drawing.items) {
    if (const draw::Label* label = item.label()) {
      obstacles.push_back(draw::Bx::of_label(*label));
    } else if (const auto* fill = item.as<draw::Item::Fill>();
               fill && fill->ink == draw::Ink::Furniture) {
      obstacles.push_back(draw::Bx::of(fill->ring));
    }
  }

  // The style's own size first, then the furniture labels' rule cut to each percent.
  std::vector<std::pair<draw::TextLook, View>> looks;
  const auto add_look = [&](std::optional<std::int64_t> size) {
    const draw::TextLook look{size, false, false, draw::TextStyle::Small};
    const auto [hw, hh] = draw::half_of(measure(kWord, look), scale.pixels, scale.units);
    looks.emplace_back(look, View{hw, hh});
  };
  // An empty size leaves the choice to the text style. With the three percents this makes four
  // looks, so a room that fits nothing costs 2 × 4 × 4 = 32 passes over its points.
  add_look(std::nullopt);
  for (const std::int64_t percent : kPercents) {
    add_look(drawing.setup.area_rule.shrunk(scale.pixels, scale.units, percent));
  }

  for (const Room& at : rooms) {
    const RoomShape& shape = plan.groups[at.group].rooms[at.room];
    const draw::Bx near = draw::Bx::of(shape.outline).grown(scale.world(kNear));
    Asked asked{shape.outline, shape.holes, looks, {}, shape.label_at, scale, at.axis};
    for (const draw::Bx& b : obstacles) {
      // Leaving out distant obstacles also keeps `Asked` equal when something changes elsewhere on
      // the plan. The blocks compare in order, so the same boxes in another order count as a new
      // state.
      if (b.overlaps(near)) asked.blocks.push_back({{b.min_x, b.min_y}, {b.max_x, b.max_y}});
    }
    const std::optional<Arrow> arrow = placed(shape.id, asked);
    if (!arrow) continue;
    // Added before the next room is handled, so a later arrow keeps clear of this one. If this
    // arrow moves, a nearby later room's `Asked` changes and it is searched again.
    obstacles.push_back(arrow->bx);
    for (const Stroke& s : arrow->lines) {
      drawing.items.push_back(draw::Item::Line{s.first, s.second, draw::Stroke::Joist});
    }
    draw::Label label;
    label.look = arrow->look;
    label.subject = draw::Subject::Joist{at.group, at.room};
    label.text = std::string(kWord);
    label.centre = arrow->label_at;
    label.half = {arrow->half.x, arrow->half.y};
    label.ink = draw::Ink::RoomName;  // the furniture labels' colour
    drawing.items.push_back(draw::Item::Text{std::move(label)});
  }
}

}  // namespace plan::joists
