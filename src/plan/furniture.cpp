/*
 * Converts furniture between the job's lists, where a spot is kept in a room's frame, and boxes on
 * the plan. `put_in` reads the job through `written` and `frame_of` and fills the room shapes. For
 * a room edit, `leaving_of` and `frames_of` copy what a plan shows, `drop_all` clears the old
 * filing and `give` or `give_by_middle` files the pieces anew. Dropping has to come before giving
 * when an id is on both sides, or the pieces just filed would be removed again. Between frames a
 * piece travels as a plan box plus a plan-turned flag.
 */
#include "plan/furniture.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "job/job.hpp"
#include "plan/geometry.hpp"
#include "plan/lists.hpp"
#include "plan/move.hpp"
#include "plan/plan.hpp"

namespace plan::furniture {

namespace {

using geom::exact::clamp64;
using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_neg;
using geom::exact::sat_sub;
using job::furniture::Furniture;

// Only q modulo 4 counts, so any number of turns is accepted. The point (3,1) goes to (-1,3),
// (-3,-1) and (1,-3) for one, two and three turns. Negation saturates because the lowest 64-bit
// value has no positive counterpart.
View turned(View p, std::uint64_t q) {
  switch (q & 3) {
  case 1: return {sat_neg(p.y), p.x};
  case 2: return {sat_neg(p.x), sat_neg(p.y)};
  case 3: return {p.y, sat_neg(p.x)};
  default: return p;
  }
}

// Twice the centre of the points' span: a single point counts twice.
View doubled_centre(const std::vector<View>& points) {
  // Keeping the sum of the two ends avoids halves: a span from 0 to 5 gives 5, not 2.5. Without
  // points the answer is (0, 0).
  const auto [lo, hi] = span(points).value_or(std::pair<View, View>{});
  return {sat_add(lo.x, hi.x), sat_add(lo.y, hi.y)};
}

bool listed(const std::vector<std::string>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void append_placed(job::Job& job, job::furniture::PlacedFurniture placed) {
  if (!job.furniture) job.furniture.emplace();
  job.furniture->push_back(std::move(placed));
}

}  // namespace

std::string word(const Furniture& piece) {
  const std::string called = piece.called();
  constexpr std::string_view the = "the ";
  if (!called.starts_with(the)) return "furniture";
  return called.substr(the.size());
}

std::string FurnitureShape::label() const { return piece.label(); }

std::string FurnitureShape::called() const { return piece.called(); }

// The axes are perpendicular and of length one, so two dot products undo `point`. With origin
// (100,200) and the drawn axes, the plan point (130,180) has offsets 30 and -20 and becomes
// (30,20), y counting upward.
View Frame::coords(View p) const {
  const i128 dx = sat_sub(p.x, origin.x);
  const i128 dy = sat_sub(p.y, origin.y);
  return {clamp64(x_axis.first * dx + x_axis.second * dy),
          clamp64(y_axis.first * dx + y_axis.second * dy)};
}

View Frame::point(View uv) const {
  const i128 u = uv.x;
  const i128 v = uv.y;
  return {clamp64(origin.x + u * x_axis.first + v * y_axis.first),
          clamp64(origin.y + u * x_axis.second + v * y_axis.second)};
}

bool Frame::plan_turned(job::furniture::Turned turned) const {
  // A zero here means the frame's x axis runs up and down the plan. One quarter turn, of the piece
  // or of the frame, sets the width upright; both together lay it flat again.
  return (turned == job::furniture::Turned::quarter) != (x_axis.first == 0);
}

// The inverse of `box_of`. Only the spot and the turn are taken from the box; width and depth stay
// the piece's own, so a box of another size doesn't resize it.
Furniture Frame::put(const Furniture& piece, View a, View b, bool plan_turned) const {
  const View ua = coords(a);
  const View ub = coords(b);
  Furniture out = piece;
  // The smaller corner is chosen after conversion, as an axis may run backwards: in the drawn
  // frame at (0,0), a plan box from (0,0) to (10,20) has its spot at (0,-20).
  out.at = {units::Length{std::min(ua.x, ub.x)}, units::Length{std::min(ua.y, ub.y)}};
  out.turned = plan_turned != (x_axis.first == 0) ? job::furniture::Turned::quarter
                                                  : job::furniture::Turned::no;
  return out;
}

View Frame::inch(View p) const {
  // Rounding happens in frame coordinates, so the result is whole inches from the frame's origin
  // even when that origin isn't on a whole inch of the plan.
  const View uv = coords(p);
  return point({plan::inch(uv.x), plan::inch(uv.y)});
}

std::pair<View, View> Frame::box_of(const Furniture& piece) const {
  std::int64_t along = piece.width.length.v;
  std::int64_t across = piece.depth.length.v;
  // A quarter-turned piece of width 84 and depth 36 takes 36 along the frame's x axis and 84 along
  // its y axis.
  if (piece.turned == job::furniture::Turned::quarter) std::swap(along, across);
  const View near{piece.at.x.v, piece.at.y.v};
  const View a = point(near);
  const View b = point({sat_add(near.x, along), sat_add(near.y, across)});
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

bool is_drawn(const job::Job& job, std::string_view id) {
  return job.drawn_index(id) && !job.merge_index(id);
}

Frame frame_of(const job::Job& job, const Group& group, const RoomShape& room, View origin) {
  // Unlike `is_drawn`, a merge counts here as well: it keeps its pieces in the placed list but
  // their spots in the drawn frame.
  if (job.drawn_index(room.id) || job.merge_index(room.id)) return Frame::drawn(origin);
  return {group.zero.at, group.zero.x_axis, group.zero.y_axis};
}

std::vector<std::pair<FurnitureRef, Furniture>> written(const job::Job& job, std::string_view id) {
  std::vector<std::pair<FurnitureRef, Furniture>> out;
  if (is_drawn(job, id)) {
    const job::DrawnRoom& room = (*job.drawn)[*job.drawn_index(id)];
    if (!room.furniture) return out;
    for (std::size_t i = 0; i < room.furniture->size(); ++i) {
      // This index counts within the room's own list, while the one below comes from the placed
      // list; the flag tells `FurnitureRef` readers which is meant.
      out.emplace_back(FurnitureRef{std::string(id), i, true}, (*room.furniture)[i]);
    }
    return out;
  }
  for (auto& [index, piece] : job.placed_furniture(id)) {
    out.emplace_back(FurnitureRef{std::string(id), index, false}, std::move(piece));
  }
  return out;
}

void put_in(const job::Job& job, std::vector<Group>& groups, View origin) {
  const bool drawn_pieces =
      job.drawn && std::any_of(job.drawn->begin(), job.drawn->end(), [](const job::DrawnRoom& d) {
        return d.furniture && !d.furniture->empty();
      });
  if ((!job.furniture && !drawn_pieces) || groups.empty()) return;
  for (Group& group : groups) {
    for (RoomShape& room : group.rooms) {
      // Flights are passed over before the clearing below, so their lists are left as they were.
      if (room.flight) continue;
      const Frame frame = frame_of(job, group, room, origin);
      // Clearing first lets the function run again on the same groups without doubling the pieces.
      room.furniture.clear();
      for (auto& [ref, piece] : written(job, room.id)) {
        // The box and the turn are worked out before the piece is moved into its shape.
        const auto [min, max] = frame.box_of(piece);
        const bool turned = frame.plan_turned(piece.turned);
        room.furniture.push_back(
            FurnitureShape{std::move(ref), std::move(piece), min, max, turned});
      }
    }
  }
}

std::optional<PieceAt> furniture_at(const std::vector<Group>& groups, const FurnitureRef& ref) {
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) {
      const auto& pieces = groups[g].rooms[r].furniture;
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].id == ref) return PieceAt{g, r, i};
      }
    }
  }
  return std::nullopt;
}

// The centres fix the only possible offset, which is then tried on each point. Take a box from
// (0,0) to (4,2) turned once and shifted by (10,0): its doubled centre (4,2) turns to (-2,4), the
// target's is (18,4), and half the difference is (10,0).
std::optional<View> rigid(const std::vector<View>& before, const std::vector<View>& after,
                          std::uint64_t q) {
  if (before.size() != after.size() || before.empty()) return std::nullopt;
  const View from = turned(doubled_centre(before), q);
  const View to = doubled_centre(after);
  const View twice{sat_sub(to.x, from.x), sat_sub(to.y, from.y)};
  // An odd difference would need half a unit of shift, which whole coordinates can't give.
  if (twice.x % 2 != 0 || twice.y % 2 != 0) return std::nullopt;
  const View offset{twice.x / 2, twice.y / 2};
  for (const View p : before) {
    const View t = turned(p, q);
    const View moved{sat_add(t.x, offset.x), sat_add(t.y, offset.y)};
    if (std::find(after.begin(), after.end(), moved) == after.end()) return std::nullopt;
  }
  return offset;
}

// Only two opposite corners go through `map`, so it must carry upright boxes to upright boxes. A
// turn or flip can swap which corner is smaller, hence the new minimum and maximum. An odd turn
// flips the plan-turned flag, which `put` then translates into the target frame.
Furniture mapped(const Furniture& piece, const Frame& from, const Frame& to,
                 const std::function<View(View)>& map, bool swap) {
  const auto [a, b] = from.box_of(piece);
  const View ma = map(a);
  const View mb = map(b);
  const bool plan_turned = from.plan_turned(piece.turned) != swap;
  return to.put(piece, {std::min(ma.x, mb.x), std::min(ma.y, mb.y)},
                {std::max(ma.x, mb.x), std::max(ma.y, mb.y)}, plan_turned);
}

// Copies from the plan's shapes, not from the job, so the result stays whole when `drop_all` later
// empties the lists.
std::vector<Leaving> leaving_of(const std::vector<Group>& groups,
                                const std::vector<std::string>& ids) {
  std::vector<Leaving> out;
  for (const Group& group : groups) {
    for (const RoomShape& room : group.rooms) {
      if (!listed(ids, room.id)) continue;
      for (const FurnitureShape& f : room.furniture) {
        out.push_back(Leaving{f.piece, f.min, f.max, f.turned});
      }
    }
  }
  return out;
}

std::vector<RoomFrame> frames_of(const job::Job& job, const Plan& plan,
                                 const std::vector<std::string>& ids) {
  std::vector<RoomFrame> out;
  for (const Group& group : plan.groups) {
    for (const RoomShape& room : group.rooms) {
      if (!listed(ids, room.id)) continue;
      out.push_back(RoomFrame{room.id, room.outline, frame_of(job, group, room, plan.origin)});
    }
  }
  return out;
}

// The piece goes to the end of its list, so references to pieces already there keep their index.
void give(job::Job& job, std::string_view id, const Leaving& leaving, const Frame& frame) {
  Furniture piece = frame.put(leaving.piece, leaving.min, leaving.max, leaving.turned);
  if (is_drawn(job, id)) {
    job::DrawnRoom& room = (*job.drawn)[*job.drawn_index(id)];
    if (!room.furniture) room.furniture.emplace();
    room.furniture->push_back(std::move(piece));
    return;
  }
  append_placed(job, piece.placed(id));
}

void give_by_middle(job::Job& job, std::vector<Leaving> leavings,
                    const std::vector<RoomFrame>& rooms,
                    const std::pair<std::string, Frame>& fallback) {
  for (const Leaving& leaving : leavings) {
    const View middle{geom::exact::mid(leaving.min.x, leaving.max.x),
                      geom::exact::mid(leaving.min.y, leaving.max.y)};
    // Where outlines meet or overlap, the first room in the list gets the piece. A room without an
    // outline is never chosen by position.
    const auto home = std::find_if(rooms.begin(), rooms.end(), [&](const RoomFrame& r) {
      return !r.outline.empty() && holds(r.outline, middle);
    });
    if (home != rooms.end()) {
      give(job, home->id, leaving, home->frame);
    } else {
      give(job, fallback.first, leaving, fallback.second);
    }
  }
}

// Goes through both kinds of list whatever the id, so callers needn't know where a room files its
// pieces.
void drop_all(job::Job& job, const std::vector<std::string>& ids) {
  if (ids.empty()) return;
  if (job.drawn) {
    for (job::DrawnRoom& room : *job.drawn) {
      if (listed(ids, room.id)) room.furniture.reset();
    }
  }
  lists::remove_if(job.furniture,
                   [&](const job::furniture::PlacedFurniture& p) { return listed(ids, p.room); });
}

}  // namespace plan::furniture
