// The program's icon pictures, compiled into the program (docs/design/icons, drawn by the script
// there): the large one for the window and the About box, the small one for the About box.
// Decoding gives straight (not premultiplied) RGBA, which is what the window system takes and
// what the toolkit's OpenGL back end blends, so the pixels are uploaded as they come.
#pragma once

#include "app/image.hpp"

#include <optional>
#include <string_view>

namespace app::icon {

// PNG bytes in any of its colour formats as 8-bit RGBA; none when they don't decode.
std::optional<image::Image> rgba(std::string_view png);

// The embedded 256 by 256 and 64 by 64 PNGs.
std::string_view large_png();
std::string_view small_png();

// The large icon decoded, for the window; none leaves the window the system's icon.
std::optional<image::Image> window();

}  // namespace app::icon
