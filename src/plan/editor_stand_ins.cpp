// Stand-ins: the stairs, furniture and cut-out commands that the room commands call, holding
// their place until the stairs, furniture and merge code is built. Until then a measured flight
// isn't moved or turned (so a move or a turn that takes one is refused), furniture stays where it
// is stored, and no room is cut out of another.
#include "plan/editor.hpp"

namespace plan {

std::expected<job::Placement, Refused> Editor::measured_flight_placed(
    const job::Job& in, std::size_t group, std::int64_t dx, std::int64_t dy, bool turn) const {
  (void)in, (void)group, (void)dx, (void)dy, (void)turn;
  return std::unexpected(Refused::NotMovable);
}

std::expected<std::string, Refused> Editor::punch_out(const std::vector<std::string>& ids) {
  (void)ids;
  return std::unexpected(Refused::NotMovable);
}

}  // namespace plan
