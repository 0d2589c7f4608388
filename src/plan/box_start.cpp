#include "plan/box_start.hpp"

#include <algorithm>

#include "plan/geometry.hpp"
#include "plan/plan.hpp"

namespace plan::box_start {

std::pair<std::size_t, std::optional<View>> drawn_start(const job::Job& job, std::string_view id,
                                                        std::span<const View> corners) {
  if (!job.starts) return {0, std::nullopt};
  const auto found = std::find_if(job.starts->begin(), job.starts->end(),
                                  [&](const job::Start& s) { return s.room == id; });
  if (found == job.starts->end() || found->corner >= corners.size()) return {0, std::nullopt};
  const std::size_t corner = static_cast<std::size_t>(found->corner);
  // Parts of a merge start on the merged room's corners, never on a box corner of their own.
  if (!found->box_corner || job.merge_of(id) != nullptr) return {corner, std::nullopt};
  const auto box = span(corners);  // the corner index above is inside, so there are corners
  const View point = box_point(*box, *found->box_corner);
  const auto on = std::find(corners.begin(), corners.end(), point);
  if (on != corners.end()) {
    return {static_cast<std::size_t>(on - corners.begin()), std::nullopt};
  }
  return {corner, point};
}

View box_point(std::pair<View, View> box, BoxCorner corner) {
  const View low = box.first;
  const View high = box.second;
  switch (corner) {
  case BoxCorner::lower_left: return {low.x, high.y};
  case BoxCorner::lower_right: return {high.x, high.y};
  case BoxCorner::upper_right: return {high.x, low.y};
  case BoxCorner::upper_left: break;
  }
  return {low.x, low.y};
}

namespace {

// The order in which box starts are offered and cycled through.
constexpr BoxCorner round_order[] = {BoxCorner::lower_left, BoxCorner::upper_left,
                                     BoxCorner::upper_right, BoxCorner::lower_right};

}  // namespace

std::vector<std::pair<BoxCorner, View>> box_corners_not_reached(std::span<const View> outline) {
  std::vector<std::pair<BoxCorner, View>> out;
  const auto box = span(outline);
  if (!box) return out;
  for (const BoxCorner c : round_order) {
    const View p = box_point(*box, c);
    if (std::find(outline.begin(), outline.end(), p) == outline.end()) out.emplace_back(c, p);
  }
  return out;
}

void box_corner_follows(job::Job& job, std::string_view id,
                        const std::function<BoxCorner(BoxCorner)>& map) {
  if (!job.starts) return;
  for (job::Start& start : *job.starts) {
    if (start.room == id && start.box_corner) start.box_corner = map(*start.box_corner);
  }
}

std::optional<BoxCorner> start_outside(const Plan& plan, std::pair<std::size_t, std::size_t> room) {
  if (room.first >= plan.groups.size()) return std::nullopt;
  const Group& group = plan.groups[room.first];
  if (room.second >= group.rooms.size()) return std::nullopt;
  const std::vector<View>& outline = group.rooms[room.second].outline;
  const auto mark = std::find_if(group.starts.begin(), group.starts.end(),
                                 [&](const StartMark& m) { return m.room == room.second; });
  if (mark == group.starts.end()) return std::nullopt;
  const View at = mark->frame.at;
  if (std::find(outline.begin(), outline.end(), at) != outline.end()) return std::nullopt;
  const auto box = span(outline);
  if (!box) return std::nullopt;
  for (const BoxCorner c : round_order) {
    if (box_point(*box, c) == at) return c;
  }
  return std::nullopt;
}

}  // namespace plan::box_start
