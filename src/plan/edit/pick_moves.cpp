/*
 * Works out how picked groups move together and which start corner comes next. For a drag,
 * `snap_groups_to` tries each group on its own, then takes the best try for x and the best for y,
 * which may come from different groups, and returns one move for them all. `shift_groups` is the
 * one function here that changes the plan; the rest return moves or corners for the caller to use.
 * `outline_box` yields the kind of low and high pair that `align_moves` takes.
 */
#include "plan/edit/pick_moves.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "plan/box_start.hpp"
#include "plan/edit/pick.hpp"
#include "plan/move.hpp"

namespace plan::pick {

using geom::exact::i128;
using geom::exact::sat_sub;

// A group listed twice is shifted twice, so the list must hold no repeats.
void shift_groups(Plan& plan, const std::vector<std::size_t>& groups, std::int64_t dx,
                  std::int64_t dy) {
  for (const std::size_t g : groups) shift_group(plan, g, dx, dy);
}

namespace {

// A measured section or measured flight with no place on the plan yet.
bool pick_moves_unplaced(const Group& group) { return group.kind.tag == GroupKind::Tag::Free; }

// The two axes of a try seen alike.
struct Axis {
  // Member pointers let one search serve both axes: `t.*axis.value` reads dx with `along_x` and dy
  // with `along_y`.
  std::int64_t Tried::*value;
  std::int64_t Tried::*flush;
  bool Tried::*snapped;
};
constexpr Axis along_x{&Tried::dx, &Tried::flush_x, &Tried::snapped_x};
constexpr Axis along_y{&Tried::dy, &Tried::flush_y, &Tried::snapped_y};

// The try nearest `wanted` among those with a kind whose value moves off `free`; on an equal
// distance and value a later try with a flush shift replaces a chosen one without.
std::optional<std::size_t> nearest(const std::vector<Tried>& tries, Axis axis, std::int64_t free,
                                   std::int64_t wanted) {
  std::optional<std::size_t> chosen;
  i128 best = 0;
  for (std::size_t i = 0; i < tries.size(); ++i) {
    const Tried& t = tries[i];
    // A snap that lands right on the free value is passed over here; `lined_up_at` picks those up
    // later.
    if (!t.kind || t.*axis.value == free) continue;
    const i128 d = i128{wanted} - t.*axis.value;
    const i128 distance = d < 0 ? -d : d;
    // The strict comparison keeps the earlier try on a tie. With 100 wanted and tries at 97, 104
    // and 103, the first stays chosen: 103 is as near, but its value differs, so even a flush
    // shift doesn't let it replace 97.
    if (!chosen || distance < best) {
      chosen = i, best = distance;
    } else if (distance == best && t.*axis.value == tries[*chosen].*axis.value &&
               t.*axis.flush != 0 && tries[*chosen].*axis.flush == 0) {
      chosen = i;
    }
  }
  return chosen;
}

// A try that snapped on the axis right at the free value: the first with a flush shift, else
// the first with any.
std::optional<std::size_t> lined_up_at(const std::vector<Tried>& tries, Axis axis,
                                       std::int64_t free) {
  std::optional<std::size_t> any;
  for (std::size_t i = 0; i < tries.size(); ++i) {
    const Tried& t = tries[i];
    if (!t.kind || !(t.*axis.snapped) || t.*axis.value != free) continue;
    if (t.*axis.flush != 0) return i;
    if (!any) any = i;
  }
  return any;
}

// The x try's guides, then the y try's not already there; the values and the first kind.
Snap combined(const std::vector<Tried>& tries, std::optional<std::size_t> x,
              std::optional<std::size_t> y, std::int64_t fx, std::int64_t fy) {
  Snap out;
  // An axis without a chosen try keeps its free value.
  out.dx = fx;
  out.dy = fy;
  if (x) {
    out.guides = tries[*x].guides;
    out.dx = tries[*x].dx;
    out.kind = tries[*x].kind;
  }
  if (y) {
    for (const auto& g : tries[*y].guides) {
      if (std::find(out.guides.begin(), out.guides.end(), g) == out.guides.end()) {
        out.guides.push_back(g);
      }
    }
    out.dy = tries[*y].dy;
    if (!out.kind) out.kind = tries[*y].kind;
  }
  return out;
}

}  // namespace

Tried snap_groups_to(const Plan& plan, const std::vector<std::size_t>& groups, std::int64_t dx,
                     std::int64_t dy, std::int64_t reach, bool free, bool all_kinds,
                     std::uint8_t preference) {
  // The first group stands for all of them here; an empty list asks about group 0.
  const auto [fx, fy] = free_move(plan, groups.empty() ? 0 : groups.front(), dx, dy);
  Tried out;
  out.dx = fx;
  out.dy = fy;
  if (free) return out;

  std::vector<Tried> tries;
  tries.reserve(groups.size());
  for (const std::size_t g : groups) {
    // Decides which groups the try for g may snap to. Other groups of the moving set are refused,
    // since they travel along. With 1 and 2 moving, the try for 1 refuses 2, accepts 1 itself if
    // it is placed, and accepts 3 if it is placed or `all_kinds` is set.
    const GroupFilter counts = [&groups, g, all_kinds](std::size_t i, const Group& other) {
      if (std::find(groups.begin(), groups.end(), i) == groups.end()) {
        return all_kinds || !pick_moves_unplaced(other);
      }
      return i == g && !pick_moves_unplaced(other);
    };
    tries.push_back(
        snap_group_to(plan, g, dx, dy, reach, counts, SnapOptions{preference, {dx, dy}}));
  }

  // Nearness is measured from the move asked for, dx and dy, not from the free move.
  std::optional<std::size_t> x = nearest(tries, along_x, fx, dx);
  std::optional<std::size_t> y = nearest(tries, along_y, fy, dy);
  const Snap first = combined(tries, x, y, fx, fy);
  out.guides = first.guides;
  out.dx = first.dx;
  out.dy = first.dy;
  out.kind = first.kind;

  bool second_pass = false;
  // Fills just an axis that found no try above. The assignment matters beyond this test, as the
  // flush, snapped and kind fields below are read from the same x and y.
  if (!x && (x = lined_up_at(tries, along_x, fx))) second_pass = true;
  if (!y && (y = lined_up_at(tries, along_y, fy))) second_pass = true;
  if (second_pass) {
    Snap also = combined(tries, x, y, fx, fy);
    // Without this, a newly found x try would put its kind ahead of the one the y try had already
    // given. The move is the same as in the first pass, because a lined-up try sits at the free
    // value.
    if (first.kind) also.kind = first.kind;
    out.second = std::move(also);
  }
  if (x) {
    out.flush_x = tries[*x].flush_x;
    out.snapped_x = tries[*x].snapped_x;
    out.kind_x = tries[*x].kind_x;
  }
  if (y) {
    out.flush_y = tries[*y].flush_y;
    out.snapped_y = tries[*y].snapped_y;
    out.kind_y = tries[*y].kind_y;
  }
  return out;
}

std::pair<View, View> outline_box(const std::vector<View>& outline) {
  // An empty outline gives two default points.
  if (outline.empty()) return {};
  View low = outline.front();
  View high = outline.front();
  for (const View p : outline) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return {low, high};
}

std::vector<std::pair<std::int64_t, std::int64_t>> align_moves(
    const std::vector<std::pair<View, View>>& boxes, AlignTo side) {
  std::vector<std::pair<std::int64_t, std::int64_t>> out;
  if (boxes.empty()) return out;
  // The first box is the reference, so its own move is zero. Aligning left with boxes starting at
  // x 10 and 25 gives (0, 0) and (-15, 0), one move per box in the same order.
  const auto& [low, high] = boxes.front();
  out.reserve(boxes.size());
  for (const auto& [l, h] : boxes) {
    switch (side) {
    case AlignTo::Left: out.emplace_back(sat_sub(low.x, l.x), 0); break;
    case AlignTo::Right: out.emplace_back(sat_sub(high.x, h.x), 0); break;
    case AlignTo::Top: out.emplace_back(0, sat_sub(low.y, l.y)); break;
    case AlignTo::Bottom: out.emplace_back(0, sat_sub(high.y, h.y)); break;
    }
  }
  return out;
}

namespace {

const RoomShape* pick_moves_room_at(const Plan& plan, std::pair<std::size_t, std::size_t> at) {
  if (at.first >= plan.groups.size()) return nullptr;
  const Group& g = plan.groups[at.first];
  return at.second < g.rooms.size() ? &g.rooms[at.second] : nullptr;
}

}  // namespace

// Steps through the outline corners, then the box corners the outline doesn't reach, then back to
// corner 0. With four corners and two unreached box corners the stops are 1, 2, 3, the two box
// corners, 0.
CycleStop next_round_stop(const Plan& plan, std::pair<std::size_t, std::size_t> at) {
  const RoomShape* room = pick_moves_room_at(plan, at);
  if (!room) return std::monostate{};
  const std::size_t n = std::max<std::size_t>(room->outline.size(), 1);
  const auto unreached = box_start::box_corners_not_reached(room->outline);
  if (const std::uint8_t on = box_start::start_outside(plan, at); on != box_start::on_corner) {
    // The start is on a box corner: go to the next unreached one. After the last, or if the
    // current one is no longer among them, the round goes back to corner 0.
    const auto it = std::find_if(unreached.begin(), unreached.end(), [&](const auto& u) {
      return static_cast<std::uint8_t>(u.first) == on;
    });
    if (it != unreached.end() && it + 1 != unreached.end()) return (it + 1)->first;
    return std::size_t{0};
  }
  // A room with no start set counts as standing on corner 0.
  const std::size_t next = room->start ? *room->start + 1 : 1;
  if (next < n) return next;
  if (!unreached.empty()) return unreached.front().first;
  return std::size_t{0};
}

std::optional<std::size_t> next_start(const Plan& plan, std::pair<std::size_t, std::size_t> at) {
  const RoomShape* room = pick_moves_room_at(plan, at);
  if (!room) return std::nullopt;
  const std::size_t n = std::max<std::size_t>(room->outline.size(), 1);
  // These rooms go round without end: from corner 3 of 4 back to 0. The others run through `order`
  // once and then get none.
  if (room->measured_by) return room->start ? (*room->start + 1) % n : 0;

  std::vector<std::size_t> order;
  const auto z = room->merged || room->outline.empty() ? std::nullopt : measured_corner(plan, at);
  if (z) {
    // Begins after the corner on the zero point and leaves that corner out: with n 4 and z 1 the
    // order is 2, 3, 0.
    for (std::size_t k = 1; k < n; ++k) order.push_back((*z + k) % n);
  } else {
    for (std::size_t k = 0; k < n; ++k) order.push_back(k);
  }
  if (room->start) {
    const auto it = std::find(order.begin(), order.end(), *room->start);
    if (it != order.end()) {
      if (it + 1 == order.end()) return std::nullopt;
      return *(it + 1);
    }
  }
  // Reached when no start is set or the start isn't in `order`. The list is empty when a room's
  // single corner is the zero point.
  if (order.empty()) return std::nullopt;
  return order.front();
}

}  // namespace plan::pick
