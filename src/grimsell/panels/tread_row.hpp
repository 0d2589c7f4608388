// The stairs' "Tread thickness" row: a typed thickness for a stairs room, handed back as a
// request when one was committed this frame.
#pragma once

#include "grimsell/panels/room_edits.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::noted {

// `current` is the measured thickness as text, none when not measured; `needs_it` whether the
// stairs' floor needs it.
std::optional<NoteAsk> tread_row(const controls::Kit& kit, std::string_view room,
                                 const std::optional<std::string>& current, bool needs_it);

}  // namespace grimsell::noted
