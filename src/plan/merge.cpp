#include "plan/merge.hpp"

#include "plan/pick.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace plan::merge {

std::vector<MergeProblem> take_out(const job::Job&, std::vector<Group>&,
                                   const std::optional<std::string>&) {
  return {};
}

std::optional<OpenMerge> open_merge(const job::Job&, const std::vector<Group>&, std::string_view) {
  return std::nullopt;
}

std::pair<std::size_t, std::size_t> larger(const Plan& plan, std::pair<std::size_t, std::size_t> a,
                                           std::pair<std::size_t, std::size_t> b) {
  const auto room = [&](std::pair<std::size_t, std::size_t> at) -> const RoomShape* {
    if (at.first >= plan.groups.size() || at.second >= plan.groups[at.first].rooms.size()) {
      return nullptr;
    }
    return &plan.groups[at.first].rooms[at.second];
  };
  const RoomShape* first = room(a);
  const RoomShape* second = room(b);
  if (!first || !second) return a;
  return pick::twice_size(*second) > pick::twice_size(*first) ? b : a;
}

std::vector<geom::Shape> room_geom(const RoomShape& room) {
  if (room.outline.empty()) return {};
  auto ring = [](const std::vector<View>& points) {
    geom::Ring out;
    out.reserve(points.size());
    for (const View& p : points) out.push_back(geom::Point{p.x, p.y});
    return out;
  };
  std::vector<geom::Ring> holes;
  holes.reserve(room.holes.size());
  for (const auto& h : room.holes) holes.push_back(ring(h));
  return {geom::Shape::with_holes(ring(room.outline), holes)};
}

}  // namespace plan::merge
