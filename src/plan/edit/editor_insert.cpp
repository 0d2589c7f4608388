// New drawn rooms and holes cut out of rooms: a drawn shape becomes a room of its own, stored
// turning clockwise on the plan, or, drawn as a hole over a room, is cut out of that room and
// goes in the same undo step.
#include <fmt/core.h>

#include <algorithm>

#include "geom/exact.hpp"
#include "plan/drawn_points.hpp"
#include "plan/edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/floors.hpp"
#include "plan/lists.hpp"
#include "plan/outline.hpp"
#include "solve/drawn.hpp"

namespace plan {

std::expected<std::string, Refused> Editor::draw_shape(const std::vector<View>& corners,
                                                       std::optional<std::string> name) {
  const std::uint64_t n = edit::next_number(job);
  job::DrawnRoom room;
  room.id = fmt::format("D{}", n);
  room.name = name ? std::move(*name) : fmt::format("Room {}", n);

  // Every drawn room is stored turning clockwise as the plan shows it: the first corner stays
  // first and the others run the other way round.
  std::vector<View> points = corners;
  if (points.size() >= 2 && twice_area(points) < 0) std::reverse(points.begin() + 1, points.end());
  if (too_far(points)) return std::unexpected(Refused::WallsWouldCross);
  room.corners.reserve(points.size());
  for (const View p : points) room.corners.push_back(edit::stored_corner(plan.origin, p));
  if (!solve::solve_drawn(room)) return std::unexpected(Refused::WallsWouldCross);

  const std::string step = fmt::format("draw {}", room.name);
  std::string id = room.id;
  change_as(step, [&](job::Job& working) {
    if (!working.drawn) working.drawn.emplace();
    working.drawn->push_back(std::move(room));
    if (new_rooms_no_product) {
      if (!working.layout) working.layout.emplace();
      working.layout->start_no_product(id);
    }
  });
  return id;
}

std::expected<std::string, Refused> Editor::cut_hole(std::string_view hole) {
  if (!job.drawn_index(hole)) return std::unexpected(Refused::NotMovable);
  if (job.is_locked(hole)) return std::unexpected(Refused::Locked);
  const auto shape_at = pick::room_of(plan, hole);
  if (!shape_at) return std::unexpected(Refused::NotMovable);

  const RoomShape& shape = plan.groups[shape_at->first].rooms[shape_at->second];
  const insert::Bounds box = insert::bounds(shape.outline);
  const View centre{geom::exact::mid(box.min_x, box.max_x), geom::exact::mid(box.min_y, box.max_y)};
  std::optional<pick::RoomRef> target;
  for (const pick::RoomRef& at : pick::rooms_at(plan, centre)) {
    if (plan.groups[at.first].rooms[at.second].id != hole) {
      target = at;
      break;
    }
  }
  if (!target) return std::unexpected(Refused::DontOverlap);
  if (merge::larger(plan.groups, *target, *shape_at) != *target) {
    return std::unexpected(Refused::WallsWouldCross);
  }

  const std::string target_id = plan.groups[target->first].rooms[target->second].id;
  const std::string hole_id(hole);
  return step_named(
      fmt::format("cut a hole in {}", room_word(target_id)),
      [&](Editor& e) -> std::expected<std::string, Refused> {
        auto cut = e.punch_out({target_id, hole_id});
        if (!cut) return cut;
        // The hole's shape goes in the same step as the cut, so one Undo brings
        // both back.
        e.amend([&](job::Job& j) {
          lists::remove_if(j.drawn, [&](const job::DrawnRoom& r) { return r.id == hole_id; });
          lists::remove_if(j.starts, [&](const job::Start& s) { return s.room == hole_id; });
          if (j.layout) {
            std::erase_if(j.layout->rooms,
                          [&](const job::RoomLayout& r) { return r.room == hole_id; });
            job::reset_if_empty(j.layout);
          }
        });
        return cut;
      });
}

}  // namespace plan
