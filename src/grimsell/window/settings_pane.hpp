// The settings pane's shop-side groups as its frame calls them: what the "Changed" filter and the
// find box read of the shop, the quoting program's taking, and the groups drawn under their
// headings ("Look", "Folders", "Your shop") or alone (the graphics line).
#pragma once

#include "grimsell/window/settings_find.hpp"

#include <string_view>

namespace grimsell {
class Viewer;
namespace controls {
struct Kit;
}
}  // namespace grimsell
namespace app::start {
struct Build;
}

namespace grimsell::settings {

// The shop's state as the find box and the "Changed" filter read it.
ShopFacts shop_facts(const Viewer& viewer);

// Takes a committed quoting program (trimmed; empty takes it off): saved through the shop store
// in a shared folder or into the shop's own settings file, then said on the message line. The
// same program again does nothing.
void set_program(Viewer& viewer, std::string_view text);

// "Look": the text size row when `text_size`, the dark mode row when `dark`, 8 points apart.
void look_group(Viewer& viewer, const controls::Kit& kit, bool text_size, bool dark);
// "Folders": the jobs folder, the products and shop settings, and where they are kept.
void folders_group(Viewer& viewer, const controls::Kit& kit);
// The graphics line, with its retry while the graphics in use are a fallback.
void graphics_group(Viewer& viewer, const controls::Kit& kit);
// The graphics line as `graphics_group` draws it, for the renderers of `build`: its retry shows
// while the graphics in use are one of the build's fallbacks.
void graphics_lines(Viewer& viewer, const controls::Kit& kit, const app::start::Build& build);
// "Your shop": the four details and the logo.
void your_shop_group(Viewer& viewer, const controls::Kit& kit);

}  // namespace grimsell::settings
