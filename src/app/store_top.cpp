/*
 * Compares a name with three fixed files, their ".bak" spares and the temporaries
 * `safe::is_new_of` recognises; for example, "logo.png.bak" is kept. Matching is exact and
 * case-sensitive for the first two.
 */
#include "app/store_top.hpp"

#include "app/safe.hpp"

#include <string>

namespace app::store {

bool kept_at_top(std::string_view name) {
  for (std::string_view file : {"products.json", "settings.json", "logo.png"}) {
    if (name == file) return true;
    std::string spare = std::string(file) + ".bak";
    if (name == spare) return true;
    if (safe::is_new_of(std::filesystem::path(std::string(file)),
                        std::filesystem::path(std::string(name))))
      return true;
  }
  return false;
}

}  // namespace app::store
