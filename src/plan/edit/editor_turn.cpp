// Turning one group a quarter turn clockwise (as the plan is seen) about its centre. What is
// written depends on the group: a measured section's or a placed room's placement, a drawn
// room's corners and holes, or every part of a merged room; a merged room turns whole or not at
// all. Quarter turns of integer points are exact; every sum saturates.
#include "geom/exact.hpp"
#include "plan/box_start.hpp"
#include "plan/edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/writers.hpp"

namespace plan {

using geom::exact::sat_add;
using geom::exact::sat_neg;
using geom::exact::sat_sub;

namespace {

// R: (x, y) to (-y, x), clockwise on the plan (y grows downward).
View quarter(View v) { return {sat_neg(v.y), v.x}; }

// Just the low two bits of quarters count, so 5 turns once and 4 leaves v as it is.
View turned(View v, std::uint8_t quarters) {
  for (std::uint8_t k = 0; k < (quarters & 3); ++k) v = quarter(v);
  return v;
}

View plus(View a, View b) { return {sat_add(a.x, b.x), sat_add(a.y, b.y)}; }
View minus(View a, View b) { return {sat_sub(a.x, b.x), sat_sub(a.y, b.y)}; }

// Example: (10, 0) about (4, 0) is (6, 0) from c, turns to (0, 6) and lands on (4, 6).
View turned_about(View p, View c) { return plus(c, quarter(minus(p, c))); }

}  // namespace

// Works out the placement with the group's turn one higher, 3 wrapping to 0, and returns it
// without touching the job; turn_now is what puts it in.
std::expected<job::Placement, Refused> turned_once(const job::Job& job, const Plan& plan,
                                                   std::size_t group) {
  if (group >= plan.groups.size()) return std::unexpected(Refused::NotMovable);
  const Group& g = plan.groups[group];
  // A room standing alone keeps its `at`, which keeps at + centre still; turn_now reckons from
  // that same point when such a room is the home of a merged one.
  if (g.alone) {
    return with_room(job, plan, group, g.alone->at.x, g.alone->at.y,
                     static_cast<std::uint8_t>((g.alone->turn + 1) & 3));
  }
  const View p = g.zero.at;
  const View v = g.centre;
  if (g.kind.tag == GroupKind::Tag::Placed) {
    // The centre is used here as an offset from the zero point in the unturned frame. p plus that
    // offset at the old turn is the middle that must stay put; taking off the offset at the new
    // turn gives the new zero point. With p (0, 0), v (10, 4) and turn 0 going to 1, at is (10, 4)
    // - (-4, 10) = (14, -6).
    const std::uint8_t t = g.kind.turn & 3;
    const auto a = static_cast<std::uint8_t>((t + 1) & 3);
    const View at = minus(plus(p, turned(v, t)), turned(v, a));
    return with_origin(job, plan, group, at.x, at.y, a);
  }
  // A group of another kind counts as unturned: the same sum with an old turn of 0, and 1 as the
  // turn written.
  const View at = minus(plus(p, v), quarter(v));
  return with_origin(job, plan, group, at.x, at.y, 1);
}

std::optional<Refused> Editor::turn_group(std::size_t group) {
  return with_less_doors("Turned.", [group](Editor& e) -> std::optional<Refused> {
    return e.step_named("turn " + e.groups_word({group}),
                        [group](Editor& ed) { return ed.turn_now(group); });
  });
}

// The new state is built in `working`, so a refusal before change() leaves the job as it was, even
// when some parts of a merged room are already turned in the copy.
std::optional<Refused> Editor::turn_now(std::size_t group) {
  if (const auto no = can_move({group})) return no;
  const Group& g = plan.groups[group];
  job::Job working = job;

  // Turns drawn room `id` about c in the working copy, its box starts following.
  const auto turn_drawn = [&](const std::string& id, View c) -> std::optional<Refused> {
    if (!job.drawn_index(id)) return Refused::NotMovable;
    auto corners = drawn_corners(id);
    if (!corners) return corners.error();
    auto holes = drawn_holes(id);
    if (!holes) return holes.error();
    for (View& p : *corners) p = turned_about(p, c);
    for (auto& hole : *holes) {
      for (View& p : hole) p = turned_about(p, c);
    }
    // Built on `working`, so parts turned by earlier calls stay turned.
    auto room = with_shape_in(working, id, *corners, *holes);
    if (!room) return room.error();
    edit::put(working, id, *std::move(room));
    box_start::box_corner_follows(working, id, job::box_corner::turned);
    return std::nullopt;
  };

  // Tested before the kinds, so a measured flight skips the branches below and has no furniture
  // carried along.
  if (g.measured_flight()) {
    auto placed = measured_flight_placed(working, group, 0, 0, true);
    if (!placed) return placed.error();
    working.placement = *std::move(placed);
  } else if (g.kind.tag == GroupKind::Tag::Drawn) {
    if (const auto no = turn_drawn(g.id, g.centre)) return no;
    furniture_follows(working, keys_of({group}), 1);
  } else if (g.kind.tag == GroupKind::Tag::Merged) {
    // One centre serves the parts and the homes; turning each about its own would pull the merged
    // room apart.
    const View c = g.centre;
    for (const RoomShape& room : g.rooms) {
      if (!room.merged) continue;
      for (const std::string& part : room.merged->parts) {
        // A part that isn't drawn has no corners to turn; the loop over the homes below writes
        // placements instead.
        if (!job.drawn_index(part)) continue;
        if (const auto no = turn_drawn(part, c)) return no;
      }
    }
    for (const RoomShape& room : g.rooms) {
      if (!room.merged) continue;
      for (const std::size_t h : room.merged->homes) {
        if (h >= plan.groups.size()) return Refused::NotMovable;
        const Group& home = plan.groups[h];
        std::expected<job::Placement, Refused> placed;
        if (home.alone) {
          // Example: at (0, 0), centre (2, 1) and c (10, 1) give the reference (2, 1), which turns
          // to (10, -7), so the new at is (8, -8).
          const View reference = plus(home.alone->at, home.alone->centre);
          const View at = minus(turned_about(reference, c), home.alone->centre);
          placed = with_room(working, plan, h, at.x, at.y,
                             static_cast<std::uint8_t>((home.alone->turn + 1) & 3));
        } else {
          // The zero point itself goes round c. A home without a placement counts as turn 0 and is
          // written as 1.
          const View at = turned_about(home.zero.at, c);
          const std::uint8_t t = home.kind.tag == GroupKind::Tag::Placed ? home.kind.turn : 0;
          placed =
              with_origin(working, plan, h, at.x, at.y, static_cast<std::uint8_t>((t + 1) & 3));
        }
        if (!placed) return placed.error();
        // The next home is worked out from this placement, so homes already turned are kept.
        working.placement = *std::move(placed);
      }
    }
    furniture_follows(working, keys_of({group}), 1);
  } else {
    auto placed = turned_once(working, plan, group);
    if (!placed) return placed.error();
    working.placement = *std::move(placed);
    furniture_follows(working, keys_of({group}), 1);
  }
  // `working` is moved from here, so nothing may read it after this.
  change([&](job::Job& j) { j = std::move(working); });
  if (refused_reach()) return Refused::NotMovable;
  return std::nullopt;
}

}  // namespace plan
