// Stand-in until the cache's `known::choices` lands: no answer is ever remembered, so every
// layout is searched. Delete this file when known.cpp defines it.
#include <optional>

#include "layout/known.hpp"
#include "layout/start.hpp"

namespace layout::known {

std::optional<Choices> choices(const Start&, const Layout&, const std::optional<job::Layout>&,
                               bool) {
  return std::nullopt;
}

}  // namespace layout::known
