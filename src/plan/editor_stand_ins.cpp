// Stand-ins: the door, stairs and furniture commands that the room commands call, holding their
// place until the openings, stairs and furniture code is built. Until then a drawn room's door
// isn't moved along its wall, a measured flight isn't moved or turned (so a move or a turn that
// takes one is refused), and furniture stays where it is stored.
#include "plan/editor.hpp"

namespace plan {

std::optional<Refused> Editor::set_door_from(std::string_view id, std::size_t door,
                                             units::Length distance) {
  (void)id, (void)door, (void)distance;
  return Refused::NotMovable;
}

std::expected<job::Placement, Refused> Editor::measured_flight_placed(
    const job::Job& in, std::size_t group, std::int64_t dx, std::int64_t dy, bool turn) const {
  (void)in, (void)group, (void)dx, (void)dy, (void)turn;
  return std::unexpected(Refused::NotMovable);
}

void Editor::furniture_follows(job::Job& in, const std::vector<std::string>& ids, bool turn) const {
  (void)in, (void)ids, (void)turn;
}

}  // namespace plan
