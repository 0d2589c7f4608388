// Moving and aligning groups: which groups may move and which move together, the writer of a
// move into a job, the move as one step, its preview, and Align. A move is written into the job
// as drawn rooms' new corners and measured groups' new placement records; the plan is derived
// again by the rebuild. The delta is taken as given: snapping and keeping rooms clear happen
// while the pointer drags.
#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "geom/exact.hpp"
#include "plan/box_start.hpp"
#include "plan/build.hpp"
#include "plan/drawn_points.hpp"
#include "plan/edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/land_apart.hpp"
#include "plan/edit/less_doors.hpp"
#include "plan/edit/pick.hpp"
#include "plan/edit/snap_move.hpp"
#include "plan/writers.hpp"

namespace plan {

using geom::exact::sat_add;

namespace {

View moved(View p, std::int64_t dx, std::int64_t dy) {
  return {sat_add(p.x, dx), sat_add(p.y, dy)};
}

// "Moved. {}" when a room other than the moved ones changed its Less doors; the moved rooms'
// own changes are what the user just did.
void say_moved(Editor& e, const std::vector<pick::Stood>& before,
               const std::vector<std::string>& moved) {
  // The old state has to be taken before the change and handed in, because this reads the plan as
  // it stands now. Called before the rebuild, it would compare the plan with itself and find
  // nothing to tell.
  const std::vector<pick::Stood> after = pick::stood(e.plan);
  if (auto words = pick::less_doors_words(before, after, std::span<const std::string>(moved))) {
    e.note = fmt::format("Moved. {}", *words);
  }
}

// None when every one of the groups (part groups included) may move.
std::optional<Refused> parts_movable(const std::vector<Group>& all,
                                     const std::vector<std::size_t>& parts) {
  // The first refusal in list order wins. An index past the end can reach this point, since
  // with_part_groups adds the homes of merged rooms without checking their range.
  for (const std::size_t g : parts) {
    if (g >= all.size()) return Refused::NotMovable;
    const Group& group = all[g];
    // A frame group with `alone` set passes this test and can move; it is then written through
    // with_room, not with_origin.
    if (group.kind.tag == GroupKind::Tag::Frame && !group.alone) return Refused::StartPointAnchors;
    // One locked room holds its whole group, and with it every group that would move along.
    if (std::any_of(group.rooms.begin(), group.rooms.end(),
                    [](const RoomShape& r) { return r.locked; })) {
      return Refused::Locked;
    }
  }
  return std::nullopt;
}

}  // namespace

// The result holds the asked groups and the homes of their merged rooms, without repeats and in
// the order first met. Asking for {4}, whose merged room has homes {1, 4}, gives {4, 1}. Homes are
// added as they are: a merged room inside a home doesn't bring in further groups. An empty list
// gives an empty list, not a refusal.
std::expected<std::vector<std::size_t>, Refused> Editor::with_part_groups(
    const std::vector<Group>& all, const std::vector<std::size_t>& groups) {
  std::vector<std::size_t> out;
  const auto add = [&out](std::size_t g) {
    if (std::find(out.begin(), out.end(), g) == out.end()) out.push_back(g);
  };
  for (const std::size_t g : groups) {
    if (g >= all.size()) return std::unexpected(Refused::NotMovable);
    add(g);
    for (const RoomShape& room : all[g].rooms) {
      if (!room.merged) continue;
      for (const std::size_t h : room.merged->homes) add(h);
    }
  }
  return out;
}

std::optional<Refused> Editor::can_move(const std::vector<std::size_t>& groups) const {
  const auto parts = with_part_groups(plan.groups, groups);
  if (!parts) return parts.error();
  return parts_movable(plan.groups, *parts);
}

// A group listed twice gives its ids twice, and an index past the end is skipped without a word.
// The callers here pass lists from with_part_groups, which have no repeats.
std::vector<std::string> Editor::keys_of(const std::vector<std::size_t>& groups) const {
  std::vector<std::string> out;
  for (const std::size_t g : groups) {
    if (g >= plan.groups.size()) continue;
    for (const RoomShape& room : plan.groups[g].rooms) out.push_back(room.id);
  }
  return out;
}

// Writes into `in` but reads where things stand from the editor's own plan, so the delta counts
// from the current plan even when `in` already holds other moves. That lets align pass one job
// through several calls. The job comes back only when every write succeeded; on a refusal the
// half-written copy is dropped.
std::expected<job::Job, Refused> Editor::moved_into(job::Job in,
                                                    const std::vector<std::size_t>& groups,
                                                    std::int64_t dx, std::int64_t dy) const {
  const auto parts = with_part_groups(plan.groups, groups);
  if (!parts) return std::unexpected(parts.error());
  // Both checks come before any indexing: the asked groups were range-checked by with_part_groups
  // and the added homes here, so the loops below use plan.groups[g] without testing.
  if (const auto no = parts_movable(plan.groups, *parts)) return std::unexpected(*no);

  // The drawn rooms to rewrite: drawn groups' own, merged rooms' drawn parts.
  std::vector<std::string> ids;
  // Drops a repeat only when it directly follows: A, A, B, A is kept as A, B, A. The second A does
  // no harm, as its corners are read afresh by id and not from `in`, so the delta isn't added
  // twice.
  const auto gather = [&ids](const std::string& id) {
    if (ids.empty() || ids.back() != id) ids.push_back(id);
  };
  for (const std::size_t g : groups) {
    const Group& group = plan.groups[g];
    if (group.kind.tag == GroupKind::Tag::Drawn) gather(group.id);
    if (group.kind.tag != GroupKind::Tag::Merged) continue;
    for (const RoomShape& room : group.rooms) {
      if (!room.merged) continue;
      for (const std::string& part : room.merged->parts) {
        // Parts that aren't drawn have no corners to rewrite. They move in the placement loop
        // below, through their home groups.
        if (job.drawn_index(part)) gather(part);
      }
    }
  }
  for (const std::string& id : ids) {
    auto corners = drawn_corners(id);
    if (!corners) return std::unexpected(corners.error());
    auto holes = drawn_holes(id);
    if (!holes) return std::unexpected(holes.error());
    for (View& p : *corners) p = moved(p, dx, dy);
    // Holes take the same delta as the corners, or they would stay behind while the room moved
    // around them.
    for (auto& hole : *holes) {
      for (View& p : hole) p = moved(p, dx, dy);
    }
    auto room = with_shape_in(in, id, *corners, *holes);
    if (!room) return std::unexpected(room.error());
    edit::put(in, id, *std::move(room));
  }

  // This loop walks `parts`, not `groups`, so that the measured homes of a merged room are placed
  // as well.
  for (const std::size_t g : *parts) {
    const Group& group = plan.groups[g];
    std::expected<job::Placement, Refused> placed;
    // Tested ahead of the kind, so a measured flight takes its own writer whatever its tag is.
    if (group.measured_flight()) {
      placed = measured_flight_placed(in, g, dx, dy, false);
    } else if (group.kind.tag == GroupKind::Tag::Drawn ||
               group.kind.tag == GroupKind::Tag::Merged) {
      continue;
    } else if (group.alone) {
      const View at = moved(group.alone->at, dx, dy);
      placed = with_room(in, plan, g, at.x, at.y, group.alone->turn);
    } else {
      const View at = moved(group.zero.at, dx, dy);
      // Just a Placed group carries a turn of its own; any other kind that gets here is written
      // with turn 0.
      const std::uint8_t turns = group.kind.tag == GroupKind::Tag::Placed ? group.kind.turn : 0;
      placed = with_origin(in, plan, g, at.x, at.y, turns);
    }
    if (!placed) return std::unexpected(placed.error());
    // Stored on each pass because the next group's record is built from `in`. Kept back until the
    // end, it would lose the groups placed before.
    in.placement = *std::move(placed);
  }
  furniture_follows(in, keys_of(*parts), 0);
  return in;
}

std::optional<Refused> Editor::move_groups(const std::vector<std::size_t>& groups, std::int64_t dx,
                                           std::int64_t dy) {
  // Tested before anything is built, so a refused distance leaves the job and the plan as they
  // were.
  if (too_long({dx, dy})) return Refused::NotMovable;
  auto moved_job = moved_into(job, groups, dx, dy);
  if (!moved_job) return moved_job.error();
  std::string name = "move " + groups_word(groups);
  const auto parts = with_part_groups(plan.groups, groups);
  if (!parts) return parts.error();
  // The keys and the stood state are read from the plan before change_as, since say_moved needs
  // the old state to compare with the new one.
  const std::vector<std::string> moved_rooms = keys_of(*parts);
  const std::vector<pick::Stood> before = pick::stood(plan);
  change_as(std::move(name), [&](job::Job& working) { working = *std::move(moved_job); });
  // Can be known only after the change has been tried. A refusal here returns before say_moved, so
  // no "Moved." note is written.
  if (refused_reach()) return Refused::NotMovable;
  say_moved(*this, before, moved_rooms);
  return std::nullopt;
}

// Goes through the same moved_into as the real move, so a group refused there is refused here too.
// The solved rooms are reused and not solved again, and the editor itself isn't changed.
std::expected<Plan, Refused> Editor::preview_move(const std::vector<std::size_t>& groups,
                                                  std::int64_t dx, std::int64_t dy) const {
  const auto moved_job = moved_into(job, groups, dx, dy);
  if (!moved_job) return std::unexpected(moved_job.error());
  return plan_values(*moved_job, solved, open_merge, moved_job->values(shop));
}

// Ids that the plan doesn't show are skipped, and two rooms of one group count as one group.
// Nothing is reported back: with no spot, or with a refused move, the rooms stay where they are.
void Editor::land_made_clear(const std::vector<std::string>& ids) {
  std::vector<std::size_t> groups;
  for (const std::string& id : ids) {
    const auto at = pick::room_of(plan, id);
    if (at && std::find(groups.begin(), groups.end(), at->first) == groups.end()) {
      groups.push_back(at->first);
    }
  }
  // The search's rooms borrow the plan, which the amendment rebuilds: they end before it.
  const std::optional<View> spot = [&]() -> std::optional<View> {
    const apart::Spots spots(plan, groups);
    const std::optional<View> found = spots.nearest();
    // A nearest spot of {0, 0} means the rooms already stand clear, so there is nothing to amend.
    if (!found || *found == View{0, 0}) return std::nullopt;
    // The drag's snap may line the rooms up with a neighbour's face as well; where that would
    // leave a sliver or come nearer a room than a wall, they stay on the spot found.
    const line_up::MoveSnap snapped =
        line_up::snap_move_stop(plan, groups, found->x, found->y, 16, false, false);
    if (spots.allows({snapped.dx, snapped.dy})) return View{snapped.dx, snapped.dy};
    return found;
  }();
  if (!spot) return;
  auto landed = moved_into(job, groups, spot->x, spot->y);
  if (!landed) return;
  amend([&](job::Job& working) { working = *std::move(landed); });
}

// Tests every room found for being drawn before counting them, so a single measured room gives
// NotDrawn, while a single drawn one gives no stop.
std::optional<pick::AlignStop> Editor::align_stop(const std::vector<std::string>& ids) const {
  using Stop = pick::AlignStop;
  std::vector<std::pair<std::size_t, std::size_t>> found;
  for (const std::string& id : ids) {
    if (const auto at = pick::room_of(plan, id)) found.push_back(*at);
  }
  for (const auto& [g, r] : found) {
    const RoomShape& room = plan.groups[g].rooms[r];
    const bool drawn = plan.groups[g].kind.tag == GroupKind::Tag::Drawn;
    // A merged room counts as drawn when all its parts are drawn; one measured part is enough to
    // stop the alignment.
    const bool drawn_merge =
        room.merged &&
        std::all_of(room.merged->parts.begin(), room.merged->parts.end(),
                    [&](const std::string& part) { return job.drawn_index(part).has_value(); });
    if (!drawn && !drawn_merge) return Stop{Stop::Kind::NotDrawn, room.name, Refused::NotMovable};
  }
  if (found.size() < 2) return std::nullopt;
  // Starts at 1 because the first room is the one the others line up with. It doesn't move, so it
  // may be locked.
  for (std::size_t k = 1; k < found.size(); ++k) {
    const auto [g, r] = found[k];
    if (const auto no = can_move({g})) {
      return Stop{Stop::Kind::CantMove, plan.groups[g].rooms[r].name, *no};
    }
  }
  return std::nullopt;
}

// `found`, `boxes` and `moves` run index for index, with the first room as the fixed one. The
// moves gather in `working` and are committed as one step, so a refusal halfway leaves the job
// untouched.
std::expected<std::size_t, pick::AlignStop> Editor::align(const std::vector<std::string>& ids,
                                                          pick::AlignTo side) {
  using Stop = pick::AlignStop;
  if (auto stop = align_stop(ids)) return std::unexpected(*std::move(stop));
  std::vector<std::pair<std::size_t, std::size_t>> found;
  std::vector<std::pair<View, View>> boxes;
  for (const std::string& id : ids) {
    if (const auto at = pick::room_of(plan, id)) {
      found.push_back(*at);
      boxes.push_back(pick::outline_box(plan.groups[at->first].rooms[at->second].outline));
    }
  }
  const auto moves = pick::align_moves(boxes, side);

  job::Job working = job;
  std::vector<std::string> moved_rooms;
  std::vector<std::string> aligned;
  for (std::size_t k = 1; k < found.size(); ++k) {
    const auto [mx, my] = moves[k];
    // A room already in line is left out of the step's name and of the count: of three rooms with
    // the second in line, the result is 1.
    if (mx == 0 && my == 0) continue;
    const auto [g, r] = found[k];
    const RoomShape& room = plan.groups[g].rooms[r];
    auto next = moved_into(std::move(working), {g}, mx, my);
    if (!next) return std::unexpected(Stop{Stop::Kind::CantMove, room.name, next.error()});
    working = *std::move(next);
    // The rooms that come along with a merged room are listed too, or say_moved would report their
    // door changes as those of other rooms.
    if (const auto parts = with_part_groups(plan.groups, {g})) {
      for (std::string& id : keys_of(*parts)) moved_rooms.push_back(std::move(id));
    }
    aligned.push_back(room.id);
  }
  // Nothing had to move, so no step is made, and the caller gets 0 instead of a refusal.
  if (aligned.empty()) return 0;

  const std::vector<pick::Stood> before = pick::stood(plan);
  change_as("align " + rooms_word(aligned), [&](job::Job& j) { j = std::move(working); });
  if (refused_reach())
    return std::unexpected(Stop{Stop::Kind::CantMove, room_word(aligned.front())});
  say_moved(*this, before, moved_rooms);
  return aligned.size();
}

}  // namespace plan
