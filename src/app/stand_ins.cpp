#include "app/stand_ins.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "job/problem.hpp"

namespace app::stand_in {

std::string merge_words(const plan::merge::MergeProblem& p) {
  using Kind = plan::merge::MergeProblem::Kind;
  switch (p.kind) {
  case Kind::MissingPart: return fmt::format("{}: part {} isn't on the plan.", p.merge, p.part);
  case Kind::UnplacedPart:
    return fmt::format("{}: {} start point isn't placed on the plan.", p.merge,
                       job::possessive(p.part));
  case Kind::NotTouching: return fmt::format("{}: {}", p.merge, "These rooms don't touch.");
  case Kind::MakesHole:
    return fmt::format(
        "{}: {}", p.merge,
        "These rooms would make one room with a hole in it. Use Cut out for a hole.");
  }
  return p.merge;
}

std::string no_product_line(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  if (names.size() == 1) {
    return fmt::format("{}: {}. Click the room, then its Product line.", "No product yet",
                       names.front());
  }
  return fmt::format("{}: {}. Click a room, then its Product line.", "No product yet",
                     fmt::join(names, ", "));
}

std::string Rolls::sy_text() const { return merged.sy_text(); }

Rolls lay_out_rolls(const plan::Plan&, const std::vector<solve::SolvedFlight>&,
                    const std::optional<job::Layout>&, const job::settings::Values&) {
  return Rolls{};
}

std::size_t drops(const layout::Layout& layout) { return layout.groups.size(); }

}  // namespace app::stand_in
