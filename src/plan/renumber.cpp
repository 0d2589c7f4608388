/*
 * Moves stored wall and corner indices to their new values through small mapping functions that
 * depend on their arguments alone. The functions for one command bind its wall map and its corner
 * map, and hand them to renumber_open and renumber_starts, which edit the job in place. Run them
 * once per change, because a second run would shift the indices again.
 */
#include "plan/renumber.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace plan::edit {

namespace {

// One more, held at the top: an index from a crafted file must not wrap round to 0.
std::uint64_t next(std::uint64_t i) {
  return i == std::numeric_limits<std::uint64_t>::max() ? i : i + 1;
}

}  // namespace

void renumber_open(job::Job& job, std::string_view id,
                   const std::function<std::vector<std::uint64_t>(std::uint64_t)>& map) {
  const auto at = job.drawn_index(id);
  if (!at) return;
  job::DrawnRoom& room = (*job.drawn)[*at];
  if (!room.open) return;
  // The list is moved out, so room.open holds nothing useful until the end of the function resets
  // or refills it.
  std::vector<job::OpenWall> old = std::move(*room.open);
  std::vector<job::OpenWall> out;
  for (job::OpenWall& wall : old) {
    for (const std::uint64_t to : map(wall.wall)) {
      job::OpenWall moved{to, wall.room};
      // Two walls can become one: with corner 2 of 5 deleted, walls 1 and 2 both map to 1, and
      // equal entries for the same room must not be kept twice.
      if (std::find(out.begin(), out.end(), moved) == out.end()) out.push_back(std::move(moved));
    }
  }
  if (out.empty()) {
    room.open.reset();
  } else {
    room.open = std::move(out);
  }
}

void renumber_starts(job::Job& job, std::string_view id,
                     const std::function<std::uint64_t(std::uint64_t)>& map) {
  if (job.starts) {
    for (job::Start& start : *job.starts) {
      if (start.room == id) start.corner = map(start.corner);
    }
  }
  if (job.merges) {
    for (job::Merge& merge : *job.merges) {
      if (merge.start && merge.start->part == id) merge.start->corner = map(merge.start->corner);
    }
  }
}

std::vector<std::uint64_t> wall_after_add(std::uint64_t wall, std::uint64_t at) {
  if (wall == at) return {wall, next(wall)};
  return {wall > at ? next(wall) : wall};
}

std::uint64_t corner_after_add(std::uint64_t corner, std::uint64_t at) {
  // Corner `at` keeps its number because the new corner comes after it.
  return corner > at ? next(corner) : corner;
}

std::vector<std::uint64_t> wall_after_delete(std::uint64_t wall, std::uint64_t gone,
                                             std::uint64_t left) {
  // The joined wall starts at the corner before `gone`, wrapping round: with gone 0 and left 4 it
  // is wall 3, which is also where old wall 4 lands.
  if (wall == gone) return {left == 0 ? 0 : (gone % left + left - 1) % left};
  return {wall > gone ? wall - 1 : wall};
}

std::uint64_t corner_after_delete(std::uint64_t corner, std::uint64_t gone, std::uint64_t left) {
  if (left == 0) return 0;
  // The remainder matters when the last corner goes: gone 4 with left 4 gives 0, the corner that
  // followed it.
  return (corner > gone ? corner - 1 : corner) % left;
}

std::vector<std::uint64_t> wall_mirrored(std::uint64_t wall, std::uint64_t count) {
  if (count == 0) return {0};
  // Wall w ends at corner w + 1, which becomes the start of the mirrored wall. With count 4, wall
  // 0 maps to 3 and wall 3 to 0.
  return {(count - (wall % count + 1) % count) % count};
}

std::uint64_t corner_mirrored(std::uint64_t corner, std::uint64_t count) {
  if (count == 0) return 0;
  // The outer remainder keeps corner 0 at 0 instead of `count`; with count 4, corner 1 becomes 3.
  return (count - corner % count) % count;
}

void renumber_after_add(job::Job& job, std::string_view id, std::uint64_t at) {
  renumber_open(job, id, [at](std::uint64_t w) { return wall_after_add(w, at); });
  renumber_starts(job, id, [at](std::uint64_t c) { return corner_after_add(c, at); });
}

void renumber_after_delete(job::Job& job, std::string_view id, std::uint64_t gone,
                           std::uint64_t left) {
  renumber_open(job, id, [=](std::uint64_t w) { return wall_after_delete(w, gone, left); });
  renumber_starts(job, id, [=](std::uint64_t c) { return corner_after_delete(c, gone, left); });
}

void renumber_mirrored(job::Job& job, std::string_view id, std::uint64_t count) {
  renumber_open(job, id, [count](std::uint64_t w) { return wall_mirrored(w, count); });
  renumber_starts(job, id, [count](std::uint64_t c) { return corner_mirrored(c, count); });
}

}  // namespace plan::edit
