/*
 * Carries a drawn room between the job's stored corners and plan points, so that an edit can be
 * made on the plan and written back. Reading adds the origin and flips y; writing undoes both and
 * formats the lengths as text. An edited shape is put into a copy of the room's record and handed
 * back only if it still solves, while the job itself stays unchanged.
 */
#include "plan/drawn_points.hpp"

#include "geom/exact.hpp"
#include "solve/drawn.hpp"
#include "units/length.hpp"

namespace plan::edit {

using geom::exact::sat_add;
using geom::exact::sat_sub;

View plan_point(View origin, const job::CornerAt& corner) {
  return {sat_add(origin.x, corner.x.v), sat_sub(origin.y, corner.y.v)};
}

// The reverse of `plan_point`: with origin (100, 200), the point (130, 150) gives x 30 and y 50.
job::CornerText stored_corner(View origin, View point) {
  return {units::Length{sat_sub(point.x, origin.x)}.fmt_sheet(),
          units::Length{sat_sub(origin.y, point.y)}.fmt_sheet()};
}

namespace {

std::vector<View> points_of(View origin, const std::vector<job::CornerAt>& corners) {
  std::vector<View> out;
  out.reserve(corners.size());
  for (const job::CornerAt& c : corners) out.push_back(plan_point(origin, c));
  return out;
}

std::vector<job::CornerText> texts_of(View origin, const std::vector<View>& points) {
  std::vector<job::CornerText> out;
  out.reserve(points.size());
  for (const View p : points) out.push_back(stored_corner(origin, p));
  return out;
}

}  // namespace

std::expected<std::vector<View>, Refused> drawn_corners(const job::Job& job, View origin,
                                                        std::string_view id) {
  const auto at = job.drawn_index(id);
  if (!at) return std::unexpected(Refused::NotMovable);
  const auto corners = (*job.drawn)[*at].lengths();
  if (!corners) return std::unexpected(Refused::NotMovable);
  return points_of(origin, *corners);
}

std::expected<Holes, Refused> drawn_holes(const job::Job& job, View origin, std::string_view id) {
  const auto at = job.drawn_index(id);
  // An unknown room counts as one without holes, whereas `drawn_corners` refuses it.
  if (!at) return Holes{};
  const auto holes = (*job.drawn)[*at].hole_lengths();
  if (!holes) return std::unexpected(Refused::NotMovable);
  Holes out;
  out.reserve(holes->size());
  for (const auto& hole : *holes) out.push_back(points_of(origin, hole));
  return out;
}

std::optional<std::size_t> drawn_room(const Plan& plan, std::string_view id) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const Group& group = plan.groups[g];
    // The kind is tested along with the id, so a group of another kind with the same id is passed
    // over.
    if (group.kind.tag == GroupKind::Tag::Drawn && group.id == id) return g;
  }
  return std::nullopt;
}

std::expected<job::DrawnRoom, Refused> with_shape_in(const job::Job& job, View origin,
                                                     std::string_view id,
                                                     const std::vector<View>& outline,
                                                     const std::optional<Holes>& holes) {
  // The lock is tested first, so a locked room is refused as Locked before its record is looked
  // up.
  if (job.is_locked(id)) return std::unexpected(Refused::Locked);
  const auto at = job.drawn_index(id);
  if (!at) return std::unexpected(Refused::NotMovable);
  job::DrawnRoom room = (*job.drawn)[*at];
  room.corners = texts_of(origin, outline);
  // No value keeps the stored holes, an empty list removes them, and a filled one replaces them
  // all.
  if (holes) {
    if (holes->empty()) {
      room.holes.reset();
    } else {
      std::vector<std::vector<job::CornerText>> texts;
      texts.reserve(holes->size());
      for (const auto& hole : *holes) texts.push_back(texts_of(origin, hole));
      room.holes = std::move(texts);
    }
  }
  // The solve serves only as a check and its result is dropped; any failure is reported as
  // WallsWouldCross.
  if (!solve::solve_drawn(room)) return std::unexpected(Refused::WallsWouldCross);
  return room;
}

}  // namespace plan::edit
