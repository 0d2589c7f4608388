// Stand-ins until the cache's `known::choices` and `known::rebuild` land: no answer is ever
// remembered or rebuilt, so every layout is searched. Delete this file when known.cpp defines
// them (and the declarations held.cpp and rolls.cpp carry meanwhile).
#include <optional>

#include "layout/known.hpp"
#include "layout/start.hpp"

namespace layout::known {

std::optional<Choices> choices(const Start&, const Layout&, const std::optional<job::Layout>&,
                               bool) {
  return std::nullopt;
}

std::optional<Layout> rebuild(const Start&, const Choices&, const std::optional<job::Layout>&) {
  return std::nullopt;
}

}  // namespace layout::known
