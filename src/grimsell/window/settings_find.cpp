/*
 * Decides which rows of the settings pane are listed for a find text and the "Changed" filter. The
 * find text is trimmed and lower-cased, then looked for in a row's label and help text separately.
 * Setting keys and shop-side rows both go through finds(), and a row must pass the filter as well
 * as the text. No state is kept between calls.
 */
#include "grimsell/window/settings_find.hpp"

#include "grimsell/window/setting_parsers.hpp"
#include "units/text.hpp"

#include <string>

namespace grimsell::settings {

namespace {

// One lower-cased query tested against several texts, so it is lowered once.
bool settings_find_in(std::string_view lowered, std::string_view text) {
  // An empty query matches even an empty text, and skips lowering it.
  return lowered.empty() || units::text::lower(text).find(lowered) != std::string::npos;
}

std::string settings_find_query(std::string_view query) {
  return units::text::lower(units::text::trim(query));
}

}  // namespace

bool finds(std::string_view label, std::string_view help, std::string_view query) {
  const std::string q = settings_find_query(query);
  return settings_find_in(q, label) || settings_find_in(q, help);
}

bool matches(job::settings::Key key, std::string_view query) {
  return finds(label(key), help(key), query);
}

bool key_listed(job::settings::Key key, bool own, std::string_view query, bool changed_only) {
  return (!changed_only || own) && matches(key, query);
}

bool shop_row_listed(ShopRow row, const ShopFacts& facts, std::string_view query,
                     bool changed_only) {
  switch (row) {
  case ShopRow::your_shop: {
    if (changed_only && !facts.details_or_logo) return false;
    // The row stands for several fields, so any one name will do; no help text is passed, so only
    // these names are searched.
    for (const std::string_view name :
         {"Your shop", "Shop name", "Phone", "Address", "Email or website", "Logo"})
      if (finds(name, {}, query)) return true;
    return false;
  }
  case ShopRow::quoting_program:
    return (!changed_only || facts.program) &&
           finds("Quoting program", quoting_program_help, query);
  case ShopRow::hard_waste:
    return (!changed_only || facts.hard_waste) &&
           finds("Hard surface waste", hard_waste_help, query);
  case ShopRow::updates:
    // The update check is on by default, so off is what counts as changed.
    return (!changed_only || !facts.updates) && finds("Check for updates", updates_help, query);
  case ShopRow::dark_mode: return !changed_only && finds("Dark mode", dark_mode_words, query);
  case ShopRow::text_size:
    return (!changed_only || !facts.text_size_normal) && finds("Text size", text_size_help, query);
  case ShopRow::graphics:
    // The line is tested before it is read, as reading an empty optional is undefined.
    return !changed_only && facts.graphics_line && finds("Graphics", *facts.graphics_line, query);
  case ShopRow::folders:
    return !changed_only && (finds("Jobs folder", jobs_folder_help, query) ||
                             finds("Products and shop settings", shop_folder_help, query));
  }
  return false;
}

}  // namespace grimsell::settings
