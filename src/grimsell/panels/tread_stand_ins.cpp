// Stands in for the tread thickness row until it lands: it draws nothing and asks nothing.
#include "grimsell/panels/tread_row.hpp"

namespace grimsell::noted {

std::optional<NoteAsk> tread_row(const controls::Kit&, std::string_view,
                                 const std::optional<std::string>&, bool) {
  return std::nullopt;
}

}  // namespace grimsell::noted
