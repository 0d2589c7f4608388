// Stand-in until the job window's measure-sheet pane lands: loading a sheet only remembers its
// path and shows it when the file is there; the pane decides its fold when it is built.
#include "grimsell/viewer.hpp"

#include <system_error>

namespace grimsell {

void Viewer::load_sheet(const std::optional<std::filesystem::path>& picture) {
  std::error_code ec;
  const bool loaded = picture && std::filesystem::is_regular_file(*picture, ec);
  sheet = picture ? std::optional(picture->string()) : std::nullopt;
  sheet_shown = loaded;
  if (loaded) sheet_hidden = false;
}

}  // namespace grimsell
