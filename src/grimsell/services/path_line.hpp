// A folder's path as one line of muted words: the folder boxes and the settings pane's folder
// rows show paths alike.
#pragma once

#include "app/palette.hpp"

#include <string>

struct ImFont;

namespace grimsell::services {

// One label of a folder's path in the text style given (none: the current one) and the palette's
// muted colour.
void path_line(ImFont* style, const app::theme::Palette& palette, const std::string& text);

}  // namespace grimsell::services
