/*
 * Fills one ShopFile by handing the same settings path to a separate loader for each part, so only
 * the setting defaults and the note come out of a single load.
 */
#include "grimsell/shell/shop_files.hpp"

#include "app/logo.hpp"

#include <utility>

namespace grimsell::shell {

ShopFile read_shop_file(const std::filesystem::path& settings_file) {
  app::shop::Loaded loaded = app::shop::load(settings_file);
  ShopFile out;
  out.settings = std::move(loaded.settings);
  out.note = std::move(loaded.note);
  out.quoting_program = app::shop::load_program(settings_file);
  out.details = app::shop::load_details(settings_file);
  // The logo is looked up by the settings file's folder, not by the file itself.
  out.logo = app::logo::load(app::logo::dir_of(settings_file));
  out.updates_allowed = app::shop::load_updates(settings_file);
  out.text_size = app::shop::load_text_size(settings_file);
  out.ribbon_folded = app::shop::load_ribbon(settings_file);
  return out;
}

}  // namespace grimsell::shell
