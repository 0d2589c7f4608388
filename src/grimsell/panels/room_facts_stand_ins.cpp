// Stand in for what the picked room's facts call until it lands: the tread thickness row and a
// flight's carpet panel draw nothing and ask nothing.
#include "grimsell/panels/tread_row.hpp"
#include "grimsell/window/viewer.hpp"

namespace grimsell::noted {

std::optional<NoteAsk> tread_row(const controls::Kit&, std::string_view,
                                 const std::optional<std::string>&, bool) {
  return std::nullopt;
}

}  // namespace grimsell::noted

namespace grimsell {

void Viewer::flight_panel(const controls::Kit&, std::string_view) {}

}  // namespace grimsell
