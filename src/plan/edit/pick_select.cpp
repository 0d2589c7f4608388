// The picked rooms: ids in pick order and the last click, looked up again in each new plan.
#include <algorithm>

#include "geom/exact.hpp"
#include "plan/edit/pick.hpp"

namespace plan::pick {
namespace {

// Within 3 whole screen points on each axis: a 7 by 7 square round the last click.
bool close_by(std::int64_t a, std::int64_t b) {
  // The subtraction runs in 128 bits, because the difference of two 64-bit coordinates can
  // overflow 64 bits and wrap into a small distance.
  return geom::exact::magnitude_of(geom::exact::i128{a} - b) <= 3;
}

}  // namespace

// Keeps the click cycle, unlike add, so click can use it midway through a step. An id already
// picked keeps its place in the order.
void Selection::join(std::string_view id) {
  if (!contains(id)) ids_.emplace_back(id);
}

void Selection::add(std::string_view id) {
  cycle_.reset();
  join(id);
}

void Selection::leave(std::string_view id) {
  std::erase_if(ids_, [id](const std::string& s) { return s == id; });
}

void Selection::set(std::span<const std::string> ids) {
  clear();
  for (const std::string& id : ids) join(id);
}

void Selection::clear() {
  ids_.clear();
  cycle_.reset();
}

void Selection::all(const Plan& plan) {
  clear();
  for (const Group& group : plan.groups) {
    for (const RoomShape& room : group.rooms) join(room.id);
  }
}

void Selection::prune(const Plan& plan) {
  const std::size_t before = ids_.size();
  std::erase_if(ids_, [&plan](const std::string& id) { return !room_of(plan, id); });
  // The cycle goes only when a pick was dropped; otherwise the next click can still carry on from
  // the last one.
  if (ids_.size() != before) cycle_.reset();
}

void Selection::click(const Plan& plan, std::int64_t x, std::int64_t y, View point) {
  std::vector<std::string> stack;
  for (const RoomRef& at : rooms_at(plan, point))
    stack.push_back(plan.groups[at.first].rooms[at.second].id);
  if (stack.empty()) {
    clear();
    return;
  }
  const std::optional<Cycle> old = std::move(cycle_);
  // Moving from an optional leaves it holding a moved-from Cycle, so it has to be emptied by hand.
  cycle_.reset();
  Cycle now{std::move(stack), x, y, 0, false};
  // The distance is taken from the last click, not the first of the run, and the same rooms must
  // lie under the point in the same order.
  const bool repeat = old && close_by(x, old->x) && close_by(y, old->y) && now.stack == old->stack;
  if (repeat) {
    // Only a room the cycle itself put in goes out again as the cycle moves on.
    if (old->added && old->index < old->stack.size()) leave(old->stack[old->index]);
    // There is one stop more than there are rooms: with two rooms the index runs 0, 1, 2, 0, and 2
    // stands for no room.
    now.index = (old->index + 1) % (now.stack.size() + 1);
    if (now.index < now.stack.size() && !contains(now.stack[now.index])) {
      join(now.stack[now.index]);
      now.added = true;
    }
  } else if (contains(now.stack.front())) {
    // A first click on a picked room takes it out, yet the cycle still stands at index 0, so a
    // repeat goes on to index 1.
    leave(now.stack.front());
  } else {
    join(now.stack.front());
    now.added = true;
  }
  cycle_ = std::move(now);
}

void Selection::add_box(const Plan& plan, View a, View b) {
  cycle_.reset();
  const View min{std::min(a.x, b.x), std::min(a.y, b.y)};
  const View max{std::max(a.x, b.x), std::max(a.y, b.y)};
  for (const RoomRef& at : rooms_touching(plan, min, max))
    join(plan.groups[at.first].rooms[at.second].id);
}

bool Selection::contains(std::string_view id) const {
  return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

std::vector<RoomRef> Selection::rooms(const Plan& plan) const {
  std::vector<RoomRef> out;
  for (const std::string& id : ids_) {
    if (const auto at = room_of(plan, id)) out.push_back(*at);
  }
  return out;
}

std::optional<RoomRef> Selection::one(const Plan& plan) const {
  std::optional<RoomRef> found;
  for (const std::string& id : ids_) {
    const auto at = room_of(plan, id);
    if (!at) continue;
    // A second room found in the plan means there is no single one. Ids without a room were
    // skipped above and don't count.
    if (found) return std::nullopt;
    found = at;
  }
  return found;
}

std::vector<std::size_t> Selection::groups(const Plan& plan) const {
  std::vector<std::size_t> out;
  for (const RoomRef& at : rooms(plan)) {
    out.push_back(at.first);
    const auto& merged = plan.groups[at.first].rooms[at.second].merged;
    if (merged) out.insert(out.end(), merged->homes.begin(), merged->homes.end());
  }
  // unique only removes equal neighbours, so the sort must come first.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace plan::pick
