// A roll's waste with its change since the last edit, as the cuts list, the roll strip and the
// seams inspector show it: the small up-or-down mark, "was {}" after it, and the Properties row.
#pragma once

#include "app/palette.hpp"
#include "grimsell/ui/controls.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace grimsell::jobpanel {

// The waste-change mark centred at `centre` (pixels): a triangle pointing down in ok-ink when the
// waste is less now, else up in warn-ink; its 9 by 9 point box.
ui::Rect waste_mark(ImDrawList& list, const app::theme::Palette& palette, bool less, ImVec2 centre,
                    ui::Zoom zoom = {});

// A change of waste: the earlier waste text ("12.3%") and whether it is less now.
using WasteChange = std::pair<std::string, bool>;

// "was {}" in the body style: muted, tabular digits.
std::string was_words(const WasteChange& change);
// The mark in a box 9 points wide and as tall as the body style, then "was {}", `gap` points
// apart, at the cursor; announced as "Less waste" or "More waste".
void waste_was(const controls::Kit& kit, const WasteChange& change, float gap);
// The Properties row "Waste" with the waste text and its change at the right end, a rule under
// it and the tip on the whole row.
void waste_row(const controls::Kit& kit, std::string_view waste,
               const std::optional<WasteChange>& change, std::string_view tip);

}  // namespace grimsell::jobpanel
