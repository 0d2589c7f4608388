// The text styles a screen draws words in: a style of the look's type ramp to the nearest font
// baked for it. The keyboard sheet, its marks legend and the Work order's headings share it.
#pragma once

#include "app/look.hpp"
#include "grimsell/ui/look.hpp"

struct ImFont;

namespace grimsell::shared {

// Without installed fonts (a test that installs none) every style is the toolkit's current font,
// and what is drawn in it is measured in that font too.
struct Styles {
  const ui::Installed* installed = nullptr;
  ImFont* font(const app::theme::Font& style) const;
};

}  // namespace grimsell::shared
