// The settings pane's finding and its shop-wide groups, as the pane's frame calls them: which rows
// a find text finds, whether any shop-wide row shows, and the drawing of those groups.
#pragma once

#include "job/settings.hpp"

#include <string_view>

namespace grimsell {
class Viewer;
namespace controls {
struct Kit;
}
}  // namespace grimsell

namespace grimsell::settings {

// Whether the find text (trimmed and lower-cased; empty finds everything) stands in the lower-cased
// label or help text.
bool finds(std::string_view find, std::string_view label, std::string_view help);
// The same over a setting key's label and help text.
bool matches(job::settings::Key key, std::string_view find);

// What the frame asks of the shop-wide groups ("Shop defaults" only).
struct ShopWide {
  std::string_view find;
  bool changed_only = false;
  bool filtering = false;  // every group is drawn unfolded and its chevron does nothing
};
// Whether any row of the groups above the job's rows ("Quotes & hard surface", "Updates",
// "Look", "Folders") or of "Your shop" shows under the find text and the filter.
bool shop_wide_shown(const Viewer& viewer, const ShopWide& ask);
// Draws the groups above the job's rows, and those after the lengths note (the graphics line
// and "Your shop").
void shop_wide_top(Viewer& viewer, const controls::Kit& kit, const ShopWide& ask);
void shop_wide_bottom(Viewer& viewer, const controls::Kit& kit, const ShopWide& ask);

}  // namespace grimsell::settings
