// The product's title and the two label shapes the menus and the tool rail share, so that every
// screen words them alike.
#pragma once

#include "job/file.hpp"

#include <string>
#include <string_view>

namespace app::edition {

// The title in the window's title bar, on the home screen and in the About box.
inline std::string_view title() { return job::file::edition_name; }

}  // namespace app::edition

namespace app::names {

// A menu entry that opens a dialog or a further step: three ASCII full stops, not an ellipsis.
inline std::string dots(std::string_view label) { return std::string(label) + "..."; }
// The longer name of a tool's button on the tool rail.
inline std::string tool(std::string_view name) { return std::string(name) + " tool"; }

}  // namespace app::names
