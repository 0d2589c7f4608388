// Stand-ins for the settings pane's finding and shop-wide groups, until their own rows land.
#include "grimsell/ui/parsers.hpp"
#include "grimsell/window/settings_pane.hpp"
#include "units/text.hpp"

#include <string>

namespace grimsell::settings {

// Matches find text against a setting's label and help, ignoring case and outer blanks, and
// answers the shop-wide questions with false and their drawing calls by drawing nothing. Blank
// find text matches everything, so an empty find box hides no row.
bool finds(std::string_view find, std::string_view label, std::string_view help) {
  const std::string wanted = units::text::lower(units::text::trim(find));
  if (wanted.empty()) return true;
  return units::text::lower(label).find(wanted) != std::string::npos ||
         units::text::lower(help).find(wanted) != std::string::npos;
}

// The key supplies both texts, so "GAP" finds a row through either one.
bool matches(job::settings::Key key, std::string_view find) {
  return finds(find, label(key), help(key));
}

bool shop_wide_shown(const Viewer&, const ShopWide&) { return false; }
bool hard_waste_shown(const Viewer&, const ShopWide&) { return false; }
void hard_waste_in_group(Viewer&, const controls::Kit&, bool) {}
bool updates_control(const controls::Kit&, bool&) { return false; }
void shop_wide_top(Viewer&, const controls::Kit&, const ShopWide&) {}
void shop_wide_bottom(Viewer&, const controls::Kit&, const ShopWide&) {}

}  // namespace grimsell::settings
