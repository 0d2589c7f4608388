// Stand-ins for a door's extras and floor heights until they land: they draw nothing and ask
// nothing.
#include "grimsell/panels/door_groups.hpp"

namespace grimsell::openings {

std::vector<ExtAsk> door_extras(const controls::Kit&, const plan::OpeningShape&,
                                const std::optional<std::string>&) {
  return {};
}

std::optional<HeightAsk> heights_group(const controls::Kit&, const plan::Plan&, const job::Job&,
                                       const plan::RoomShape&, const plan::OpeningShape&,
                                       job::settings::ThicknessUnit) {
  return std::nullopt;
}

}  // namespace grimsell::openings
