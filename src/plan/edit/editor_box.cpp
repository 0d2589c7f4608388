// The box tool: a new box room drawn in one step, and its exact size typed right after without a
// second undo step.
#include <fmt/core.h>

#include "plan/drawn_points.hpp"
#include "plan/edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/outline.hpp"
#include "solve/drawn.hpp"

namespace plan {

std::expected<std::string, Refused> Editor::draw_rect(std::int64_t x1, std::int64_t y1,
                                                      std::int64_t x2, std::int64_t y2) {
  const std::uint64_t n = edit::next_number(job);
  job::DrawnRoom room;
  room.id = fmt::format("D{}", n);
  room.name = fmt::format("Room {}", n);
  const std::vector<View> corners = edit::rect_corners({x1, y1}, {x2, y2});
  // Checked before any step, so that a refused box leaves its number free.
  if (too_far(corners)) return std::unexpected(Refused::WallsWouldCross);
  for (const View p : corners) room.corners.push_back(edit::stored_corner(plan.origin, p));
  if (!solve::solve_drawn(room)) return std::unexpected(Refused::WallsWouldCross);
  std::string id = room.id;
  change_as(fmt::format("draw {}", room.name), [&](job::Job& j) {
    if (!j.drawn) j.drawn.emplace();
    j.drawn->push_back(std::move(room));
    if (new_rooms_no_product) {
      if (!j.layout) j.layout.emplace();
      j.layout->start_no_product(id);
    }
  });
  return id;
}

std::optional<Refused> Editor::size_new(std::string_view id, units::Length width,
                                        units::Length length) {
  if (too_long({width.v, length.v})) return Refused::WallsWouldCross;
  const auto corners = drawn_corners(id);
  if (!corners) return corners.error();
  const auto outline = edit::sized(*corners, width, length);
  if (!outline) return Refused::WallsWouldCross;
  // Checked as any reshape is, with the room's doors and windows carried onto the new walls.
  auto room = with_corners(id, *outline);
  if (!room) return room.error();
  const auto store = [&](job::Job& j) { edit::put(j, id, *std::move(room)); };
  // The size belongs to the drawing: one Undo takes back the box with it.
  if (undo_steps.empty()) {
    change(store);
  } else {
    amend(store);
  }
  if (refused_reach()) return Refused::WallsWouldCross;
  return std::nullopt;
}

}  // namespace plan
