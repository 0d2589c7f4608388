// The drawing tools' line drawings, kept with the tools so that the toolkit paints an icon it is
// handed and knows nothing of tools.
#pragma once

#include "grimsell/canvas/tool.hpp"
#include "grimsell/ui/icons.hpp"

namespace grimsell {

// The plan tool's line drawing; Box select and Split have none here.
ui::Icon icon(Tool tool);

}  // namespace grimsell
