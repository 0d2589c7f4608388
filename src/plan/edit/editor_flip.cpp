// Flipping a drawn room side to side or top to bottom within its own bounding box. The mirrored
// outline keeps its first corner first and runs the others the other way round, so it keeps the
// turning every drawn room is stored with; holes, doors, windows, furniture, start corners and
// open walls are carried through the same mirror in the same step.
#include <fmt/core.h>

#include "geom/exact.hpp"
#include "plan/box_start.hpp"
#include "plan/doors.hpp"
#include "plan/edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/furniture.hpp"
#include "plan/outline.hpp"
#include "plan/renumber.hpp"
#include "plan/window_carry.hpp"

namespace plan {

namespace {

View mirror(View p, const insert::Bounds& box, bool top_to_bottom) {
  using geom::exact::i128;
  if (top_to_bottom) return {p.x, geom::exact::clamp64(i128{box.min_y} + box.max_y - p.y)};
  return {geom::exact::clamp64(i128{box.min_x} + box.max_x - p.x), p.y};
}

}  // namespace

void Editor::say_dropped(std::size_t count) {
  if (auto words = doors::dropped_words(count)) note = std::move(words);
}

std::optional<Refused> Editor::flip_group(std::size_t group, bool top_to_bottom) {
  if (group >= plan.groups.size() || plan.groups[group].rooms.empty()) return Refused::NotMovable;
  const Group& g = plan.groups[group];
  if (g.rooms.front().merged) return Refused::MergedRoom;
  if (g.rooms.front().flight) return Refused::NotMovable;
  if (g.kind.tag != GroupKind::Tag::Drawn || !job.drawn_index(g.id)) return Refused::NotMovable;
  const std::string id = g.id;

  const auto old = drawn_corners(id);
  if (!old) return old.error();
  const insert::Bounds box = insert::bounds(*old);
  const std::vector<View> flipped = insert::flipped_corners(*old, box, top_to_bottom);
  const auto map = [&](View p) { return mirror(p, box, top_to_bottom); };

  // A hole that doesn't read is refused rather than taken for no holes: the room would be stored
  // without any of them.
  const auto holes = drawn_holes(id);
  if (!holes) return holes.error();
  std::vector<std::vector<View>> new_holes;
  for (const std::vector<View>& hole : *holes) {
    new_holes.push_back(insert::flipped_corners(hole, box, top_to_bottom));
  }
  auto room =
      with_shape_in(job, id, flipped, new_holes.empty() ? std::nullopt : std::optional(new_holes));
  if (!room) return room.error();
  const auto at = job.drawn_index(id);
  if (!at) return Refused::NotMovable;

  std::size_t dropped = 0;
  if (room->doors) {
    // The spans forget their walls: the mirror numbers the walls the other way round.
    std::vector<doors::Gap> gaps = doors::drawn_gaps((*job.drawn)[*at], *old);
    for (doors::Gap& gap : gaps) {
      gap.ends = {map(gap.ends.first), map(gap.ends.second)};
      gap.hint.reset();
    }
    doors::Seated seated = doors::doors_on(flipped, gaps, false);
    dropped = seated.dropped;
    if (seated.doors.empty()) {
      room->doors.reset();
    } else {
      room->doors = std::move(seated.doors);
    }
  }
  room->windows = windows::windows_after(job, id, *old, flipped, map).windows;
  if (room->furniture) {
    const furniture::Frame drawn{plan.origin, {1, 0}, {0, -1}};
    for (job::furniture::Furniture& piece : *room->furniture) {
      piece = furniture::mapped(piece, drawn, drawn, map, false);
    }
  }

  const std::uint64_t n = flipped.size();
  change_as(fmt::format("flip {}", room_word(id)), [&](job::Job& working) {
    edit::put(working, id, std::move(*room));
    edit::renumber_mirrored(working, id, n);
    box_start::box_corner_follows(
        working, id, top_to_bottom ? box_start::mirrored_up_down : box_start::mirrored_left_right);
  });
  say_dropped(dropped);
  return std::nullopt;
}

}  // namespace plan
