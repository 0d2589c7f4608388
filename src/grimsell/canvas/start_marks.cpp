#include "grimsell/canvas/start_marks.hpp"

#include "plan/plan.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace grimsell {

plan::pick::Selection moving_selection(std::span<const plan::Group> groups,
                                       const plan::pick::Selection& selection, std::size_t group,
                                       std::size_t room, bool add) {
  plan::pick::Selection moved = selection;
  if (group >= groups.size() || room >= groups[group].rooms.size()) return moved;
  const std::string& id = groups[group].rooms[room].id;
  if (add || moved.contains(id)) {
    moved.join(id);
  } else {
    const std::string alone[] = {id};
    moved.set(alone);
  }
  return moved;
}

std::vector<plan::pick::RoomRef> rooms_of_groups(std::span<const plan::Group> groups,
                                                 std::span<const std::size_t> listed) {
  std::vector<std::size_t> order(listed.begin(), listed.end());
  std::sort(order.begin(), order.end());
  order.erase(std::unique(order.begin(), order.end()), order.end());
  std::vector<plan::pick::RoomRef> out;
  for (const std::size_t g : order)
    if (g < groups.size())
      for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) out.emplace_back(g, r);
  return out;
}

std::optional<Spot> follow(const Camera& camera, ui::Vec canvas_min,
                           std::span<const plan::View> outline,
                           std::span<const std::pair<job::box_corner::BoxCorner, plan::View>> box,
                           ui::Vec pointer) {
  std::optional<Spot> best;
  float nearest = 0.0f;
  const auto consider = [&](plan::View at, const Spot& spot) {
    const ui::Vec s = screen_from_plan(camera, canvas_min, at);
    const float d = std::hypot(s.x - pointer.x, s.y - pointer.y);
    if (!(d <= 34.0f)) return;
    if (!best || d < nearest) {
      best = spot;
      nearest = d;
    }
  };
  for (std::size_t i = 0; i < outline.size(); ++i) consider(outline[i], CornerSpot{i});
  for (const auto& [corner, at] : box) consider(at, corner);
  return best;
}

}  // namespace grimsell
