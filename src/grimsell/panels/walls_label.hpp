// The By-wall tool's words beside the pointer: a filled rounded box with the text inside it, set
// in the look's body style with the installed fonts (the toolkit's own font without them).
#pragma once

#include "app/look.hpp"
#include "app/theme.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/window.hpp"

#include <string_view>

struct ImDrawList;

namespace grimsell::walls {

// Paints the words in a rounded box below and right of the screen point `at`, or on the point's
// other side where that would cross the right or bottom edge of `inside` (the plan pane).
void label(ImDrawList& painter, const app::theme::Look& look, const ui::Installed* installed,
           ui::Vec at, app::theme::Rgba fill, app::theme::Rgba ink, std::string_view text,
           const ui::Rect& inside);

}  // namespace grimsell::walls
