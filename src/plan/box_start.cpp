/*
 * Works out where the drawing of a room starts: on a corner of its outline, or on a corner of the
 * box around it that the outline may not reach. drawn_start reads the start stored in the job,
 * start_outside and start_here judge the marks in the plan, and placed turns a point back into an
 * outline index and a code. box_corner_follows rewrites stored codes through a map such as either
 * mirror function. Points are matched by exact equality.
 */
#include "plan/box_start.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"

namespace plan::box_start {

namespace {

// The order in which points are tested against the box corners, and box starts offered.
constexpr BoxCorner round_order[] = {BoxCorner::lower_left, BoxCorner::upper_left,
                                     BoxCorner::upper_right, BoxCorner::lower_right};

// Here y grows downward, so the lower corners take the high y: for a box from (0, 0) to (10, 20),
// lower_left is (0, 20).
View point_on(std::pair<View, View> box, BoxCorner corner) {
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

bool is_corner(std::span<const View> outline, View p) {
  return std::find(outline.begin(), outline.end(), p) != outline.end();
}

// The box corner the point stands on, in the test order, else `on_corner`.
std::uint8_t box_corner_at(std::span<const View> outline, View p) {
  const auto box = span(outline);
  if (!box) return on_corner;
  for (const BoxCorner c : round_order) {
    if (point_on(*box, c) == p) return static_cast<std::uint8_t>(c);
  }
  return on_corner;
}

// The squared distance of two points, exact: each square fits 128 bits unsigned, the sum stops
// at the largest value.
geom::exact::u128 squared(View a, View b) {
  const geom::exact::u128 dx = geom::exact::magnitude_of(geom::exact::i128{a.x} - b.x);
  const geom::exact::u128 dy = geom::exact::magnitude_of(geom::exact::i128{a.y} - b.y);
  geom::exact::u128 sum = 0;
  if (__builtin_add_overflow(dx * dx, dy * dy, &sum)) return ~geom::exact::u128{0};
  return sum;
}

std::size_t nearest(std::span<const View> outline, View p) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < outline.size(); ++i) {
    // The strict comparison keeps the lowest index on a tie, including when both distances have
    // stopped at the largest value.
    if (squared(outline[i], p) < squared(outline[best], p)) best = i;
  }
  return best;
}

// The pointer leads into `group.starts`, so it is good just as long as that vector isn't changed;
// null means the room has no mark.
const StartMark* mark_of(const Group& group, std::size_t room) {
  const auto mark = std::find_if(group.starts.begin(), group.starts.end(),
                                 [&](const StartMark& m) { return m.room == room; });
  return mark == group.starts.end() ? nullptr : &*mark;
}

}  // namespace

std::pair<std::size_t, std::optional<View>> drawn_start(const job::Job& job, std::string_view id,
                                                        std::span<const View> outline) {
  if (!job.starts) return {0, std::nullopt};
  const auto found = std::find_if(job.starts->begin(), job.starts->end(),
                                  [&](const job::Start& s) { return s.room == id; });
  // A corner index past the outline is treated like a missing record. This also turns away an
  // empty outline, which the dereference of box_point below relies on.
  if (found == job.starts->end() || found->corner >= outline.size()) return {0, std::nullopt};
  const std::size_t corner = static_cast<std::size_t>(found->corner);
  // Parts of a merge start on the merged room's corners, never on a box corner of their own.
  if (!found->box_corner || job.merge_of(id) != nullptr) return {corner, std::nullopt};
  const View point = *box_point(outline, *found->box_corner);  // the corner above is inside
  const auto on = std::find(outline.begin(), outline.end(), point);
  // When the outline does reach the box corner, the index found there replaces the stored one and
  // no separate point is given.
  if (on != outline.end()) return {static_cast<std::size_t>(on - outline.begin()), std::nullopt};
  return {corner, point};
}

std::uint8_t start_outside(const Plan& plan, std::pair<std::size_t, std::size_t> room) {
  if (room.first >= plan.groups.size()) return on_corner;
  const Group& group = plan.groups[room.first];
  if (room.second >= group.rooms.size()) return on_corner;
  const StartMark* mark = mark_of(group, room.second);
  if (!mark) return on_corner;
  const std::vector<View>& outline = group.rooms[room.second].outline;
  if (outline.empty() || is_corner(outline, mark->frame.at)) return on_corner;
  // The answer is on_corner as well when the mark stands on none of the four box corners, so that
  // code doesn't prove the mark is on the outline.
  return box_corner_at(outline, mark->frame.at);
}

std::pair<View, std::uint8_t> start_here(const Plan& plan, std::string_view id, bool box_first) {
  for (const Group& group : plan.groups) {
    for (std::size_t r = 0; r < group.rooms.size(); ++r) {
      if (group.rooms[r].id != id) continue;
      const StartMark* mark = mark_of(group, r);
      if (!mark) return {View{}, no_start};
      const View p = mark->frame.at;
      const std::vector<View>& outline = group.rooms[r].outline;
      // A start on a rectangle's corner is both an outline corner and a box corner; `box_first`
      // false reports it as on_corner, true as its box corner code.
      if (!box_first && is_corner(outline, p)) return {p, on_corner};
      return {p, box_corner_at(outline, p)};
    }
  }
  return {View{}, no_start};
}

std::optional<View> box_point(std::span<const View> outline, BoxCorner corner) {
  const auto box = span(outline);
  if (!box) return std::nullopt;
  return point_on(*box, corner);
}

// A rectangle gives an empty list. The L shape (0,0), (10,0), (10,5), (5,5), (5,10), (0,10) gives
// lower_right at (10,10).
std::vector<std::pair<BoxCorner, View>> box_corners_not_reached(std::span<const View> outline) {
  std::vector<std::pair<BoxCorner, View>> out;
  const auto box = span(outline);
  if (!box) return out;
  for (const BoxCorner c : round_order) {
    const View p = point_on(*box, c);
    if (!is_corner(outline, p)) out.emplace_back(c, p);
  }
  return out;
}

std::pair<std::size_t, std::uint8_t> placed(std::span<const View> outline, View point,
                                            std::uint8_t code) {
  if (outline.empty()) return {0, on_corner};
  const auto on = std::find(outline.begin(), outline.end(), point);
  if (on != outline.end()) return {static_cast<std::size_t>(on - outline.begin()), on_corner};
  // Codes up to upper_left are cast to a box corner, so that enumerator has to stay the highest.
  // `point` is then set aside and the corner taken from the outline passed in.
  if (code <= static_cast<std::uint8_t>(BoxCorner::upper_left)) {
    const View p = *box_point(outline, static_cast<BoxCorner>(code));
    const auto at = std::find(outline.begin(), outline.end(), p);
    if (at != outline.end()) return {static_cast<std::size_t>(at - outline.begin()), on_corner};
    // For an L shape (0,0), (10,0), (10,5), (5,5), (5,10), (0,10) and code lower_right, `p` is
    // (10,10); corners 2 and 4 are both 5 away, so index 2 is returned with the code kept.
    return {nearest(outline, p), code};
  }
  return {nearest(outline, point), on_corner};
}

void box_corner_follows(job::Job& job, std::string_view id,
                        const std::function<BoxCorner(BoxCorner)>& map) {
  if (!job.starts) return;
  for (job::Start& start : *job.starts) {
    // Records without a box corner are skipped, and the stored outline corner index isn't touched
    // here.
    if (start.room == id && start.box_corner) start.box_corner = map(*start.box_corner);
  }
}

BoxCorner mirrored_left_right(BoxCorner corner) {
  switch (corner) {
  case BoxCorner::lower_left: return BoxCorner::lower_right;
  case BoxCorner::lower_right: return BoxCorner::lower_left;
  case BoxCorner::upper_right: return BoxCorner::upper_left;
  case BoxCorner::upper_left: break;
  }
  return BoxCorner::upper_right;
}

// Swaps lower and upper on the same side, so lower_right becomes upper_right and a second call
// undoes the first.
BoxCorner mirrored_up_down(BoxCorner corner) {
  switch (corner) {
  case BoxCorner::lower_left: return BoxCorner::upper_left;
  case BoxCorner::lower_right: return BoxCorner::upper_right;
  case BoxCorner::upper_right: return BoxCorner::lower_right;
  case BoxCorner::upper_left: break;
  }
  return BoxCorner::lower_left;
}

}  // namespace plan::box_start
