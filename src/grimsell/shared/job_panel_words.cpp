// The row buttons' tip words, by the key each button is known by.
#include "grimsell/shared/job_panel_kit.hpp"

#include <array>
#include <utility>

namespace grimsell::shared {

// Finds a button's tip by exact, case-sensitive match and falls back to a general one, so the
// result is never empty; it views a string literal, so callers may keep it.
std::string_view row_hover(std::string_view key) {
  // Keep the count equal to the rows: a larger one adds empty pairs, and an empty key would then
  // match one and get an empty tip.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> tips{{
      {"Add notes", "Write notes that print for the installer"},
      {"Edit notes", "Change the notes that print for the installer"},
      {"Edit customer", "Change the customer's name, address or entry code"},
      {"Add the customer", "Type the customer's name, address and entry code"},
      {"Done with the notes", "Keep the notes and close the box"},
      {"Done with the product", "Keep what you typed and close the form"},
      {"Done with the customer", "Keep what you typed and close the form"},
  }};
  for (const auto& [known, tip] : tips)
    if (known == key) return tip;
  // Reached by any unlisted key, such as "Edit Notes" with a capital N.
  return "Open this to change it";
}

}  // namespace grimsell::shared
