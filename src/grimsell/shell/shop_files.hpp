// The shop's settings file as the application object takes it at start: the shop's setting
// defaults, the program options kept beside it (update check, text size, ribbon) and the shop's
// details and logo, read in one go. `Shell::use_shop_file` stores what this gives.
#pragma once

#include "app/shop.hpp"
#include "app/view.hpp"
#include "job/settings.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace report {
struct Picture;
}

namespace grimsell::shell {

struct ShopFile {
  job::settings::Settings settings;
  // The file exists but couldn't be read: the defaults are used and the user is told.
  std::optional<std::string> note;
  std::optional<std::string> quoting_program;
  app::shop::Details details;
  std::shared_ptr<const report::Picture> logo;
  bool updates_allowed = true;
  app::shop::TextSize text_size = app::shop::TextSize::Normal;
  std::optional<bool> ribbon_folded;
};

// Everything the shop's settings.json (and view.json and logo.png beside it) holds. A missing
// file gives the built-in empty settings and no note. Never fails.
ShopFile read_shop_file(const std::filesystem::path& settings_file);

}  // namespace grimsell::shell
