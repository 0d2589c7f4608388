// The live preview of a typed length, shared by every place that echoes a length while it is
// typed (the plan's typed wall, the door and stairs cards), so that they all show the same form.
#pragma once

#include <string>
#include <string_view>

namespace grimsell::field {

// How the typed text will be kept: "   = " and the length in its sheet form (3'6) when the text
// reads as a length (a bare number in inches when `bare_inches`, else in feet) and isn't already
// written that way; empty when it doesn't read or is.
std::string preview(std::string_view typed, bool bare_inches);

}  // namespace grimsell::field
