#include "plan/merge.hpp"

#include "plan/plan.hpp"

namespace plan::merge {

std::vector<MergeProblem> take_out(const job::Job&, std::vector<Group>&,
                                   const std::optional<std::string>&) {
  return {};
}

std::optional<OpenMerge> open_merge(const job::Job&, const std::vector<Group>&, std::string_view) {
  return std::nullopt;
}

}  // namespace plan::merge
