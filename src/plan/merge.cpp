#include "plan/merge.hpp"

#include "plan/pick.hpp"
#include "plan/plan.hpp"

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

}  // namespace plan::merge
