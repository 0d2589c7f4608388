// The size of a plan text as the plan's drawing asks for it: the text laid out in the look's style
// for the plan and measured with the installed fonts (ui/text.hpp).
#pragma once

#include "app/look.hpp"
#include "grimsell/ui/look.hpp"

#include <cstdint>
#include <string_view>
#include <utility>

namespace plan::draw {
struct TextLook;
}

namespace grimsell {

// The measured size of a plan text as the plan's drawing asks for it, in whole pixels: the unit
// the canvas maps the plan to, in which its texts are painted at the zoom (a larger text size
// makes the plan's texts, and the boxes kept for them, larger together).
std::pair<std::int64_t, std::int64_t> plan_text_size(const ui::Fonts& fonts,
                                                     const app::theme::Look& look,
                                                     std::string_view text,
                                                     const plan::draw::TextLook& text_look,
                                                     ui::Zoom zoom);

}  // namespace grimsell
