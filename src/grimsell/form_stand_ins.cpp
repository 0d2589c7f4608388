// Stand-in until the native dialog layer lands: a picture dialog answers at once as if it were
// cancelled.
#include "grimsell/form.hpp"

namespace grimsell::shell::sheetfile {

Pending image_picker(std::string_view, std::string_view) {
  return [] { return std::optional<std::optional<fs::path>>(std::optional<fs::path>()); };
}

}  // namespace grimsell::shell::sheetfile
