/*
 * Works out, without keeping any state, what a press or drag on the canvas picks, moves or lands
 * on. Indices of groups and rooms are checked against the plan, so a stale one gives an empty,
 * false or unchanged answer instead of a read out of range. Plan points are compared by exact
 * 128-bit distances, the pointer by single-precision distances on the screen.
 */
#include "grimsell/canvas/start_marks.hpp"

#include "geom/exact.hpp"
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
  // unique drops only neighbouring repeats, so the sort has to come first: {2, 0, 2} becomes {0,
  // 2, 2}, then {0, 2}.
  order.erase(std::unique(order.begin(), order.end()), order.end());
  std::vector<plan::pick::RoomRef> out;
  for (const std::size_t g : order)
    if (g < groups.size())
      for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) out.emplace_back(g, r);
  return out;
}

bool own_start_zero(std::span<const plan::Group> groups, std::size_t group, plan::View start,
                    const plan::draw::Label& label) {
  if (group >= groups.size()) return false;
  const auto* zero = label.subject.as<plan::draw::Subject::ZeroCorner>();
  if (!zero || zero->group != group) return false;
  using geom::exact::i128;
  // Squared distances of 64-bit points fit below 2^127 only as unsigned: each difference is under
  // 2^64 in size, its square under 2^128.
  using u128 = unsigned __int128;
  // The sum of two squares can pass 128 bits, so it is tested before adding. Two distances both
  // held at the top compare equal, and the strict tests below then answer false.
  const auto far = [&label](plan::View at) {
    const i128 dx = i128{at.x} - label.centre.x, dy = i128{at.y} - label.centre.y;
    const u128 ux = static_cast<u128>(dx < 0 ? -dx : dx), uy = static_cast<u128>(dy < 0 ? -dy : dy);
    const u128 x2 = ux * ux, y2 = uy * uy;
    return x2 > ~u128{0} - y2 ? ~u128{0} : x2 + y2;  // held at the top
  };
  const u128 mine = far(start);
  // Starts on the same point are skipped, otherwise the start itself would fail the strict
  // comparison with its own distance.
  for (const plan::StartMark& other : groups[group].starts)
    if (other.frame.at != start && !(mine < far(other.frame.at))) return false;
  const plan::View origin = groups[group].zero.at;
  return origin == start || mine < far(origin);
}

Ties ghost_ties(const Ghost& ghost, std::span<const plan::View> outline) {
  using geom::exact::i128;
  const auto apart = [&ghost](plan::View p) {
    const i128 dx = i128{p.x} - ghost.at.x, dy = i128{p.y} - ghost.at.y;
    return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
  };
  Ties ties;
  for (const plan::View& p : outline) {
    // Among points sharing an x, only the y leg differs. From a ghost at (10, 0), the points (10,
    // 30), (10, -20) and (10, 20) lie 30, 20 and 20 away, and (10, -20) stays as the earlier of
    // the equals.
    if (p.x == ghost.at.x && (!ties.along_x || apart(p) < apart(*ties.along_x))) ties.along_x = p;
    if (p.y == ghost.at.y && (!ties.along_y || apart(p) < apart(*ties.along_y))) ties.along_y = p;
  }
  return ties;
}

std::vector<ui::Vec> ghost_handle(ui::Vec centre, float radius, int first, int last) {
  std::vector<ui::Vec> points;
  // 0 to 6 gives the seven points of a quarter arc from the right of the centre to below it; a
  // `first` above `last` gives none.
  for (int i = first; i <= last; ++i) {
    const float t = static_cast<float>(i) * 6.2831855f / 24.0f;
    points.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
  }
  return points;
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
    // Written as a negated test so that a distance that is not a number is turned away too.
    if (!(d <= 34.0f)) return;
    if (!best || d < nearest) {
      best = spot;
      nearest = d;
    }
  };
  // Outline corners are offered first, so where a box corner lies on the same point the outline's
  // corner keeps the spot.
  for (std::size_t i = 0; i < outline.size(); ++i) consider(outline[i], CornerSpot{i});
  for (const auto& [corner, at] : box) consider(at, corner);
  return best;
}

}  // namespace grimsell
