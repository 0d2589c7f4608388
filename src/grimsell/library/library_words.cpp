/*
 * Decides which products a search finds, where a shown product now stands, and which sentences and
 * facts the library page displays. The functions keep no state between calls and draw nothing. A
 * search takes two steps: needle_of prepares the typed text once, then matches tests it against
 * each product. The labels and the "Not set" text made by starter_facts are also compared by
 * lib_starter, so both must change together.
 */
#include "grimsell/library/library_words.hpp"

#include "app/edition.hpp"
#include "app/library.hpp"
#include "report/hard.hpp"
#include "units/text.hpp"

#include <fmt/core.h>

namespace grimsell::library::library_page {

// Trimming comes before the empty test in matches, so a search of blanks alone finds everything.
std::string needle_of(std::string_view search) {
  return units::text::lower(units::text::trim(search));
}

// Only the product's side is lower-cased here, so a needle with capitals that didn't pass through
// needle_of would find nothing.
bool matches(const job::Product& product, std::string_view needle) {
  if (needle.empty()) return true;
  if (units::text::lower(app::library::label(product)).find(needle) != std::string::npos)
    return true;
  const std::optional<std::string> maker = product.maker_words();
  return maker && units::text::lower(*maker).find(needle) != std::string::npos;
}

std::string unreadable_words(bool shared, const std::optional<std::string>& file) {
  if (shared)
    return fmt::format(
        "The shared product library file couldn't be read, so nothing here can "
        "change. Fix {} (or move it away), then open the product library again.",
        file.value_or("products.json"));
  return fmt::format(
      "The product library file couldn't be read, so nothing here can change. Fix "
      "{} (or move it away), then open {} again.",
      file.value_or("products.json"), app::edition::title());
}

std::string saved_note(std::string_view sentence, const std::optional<std::string>& store_note) {
  if (!store_note) return std::string(sentence);
  // These sentences are compared whole. If the store's wording differs by one character, the note
  // falls through and is appended to ours, claiming a delete that didn't happen.
  if (*store_note == "Another desk already deleted it." ||
      *store_note == "It was changed at another desk meanwhile, so it wasn't deleted.")
    return *store_note;
  return fmt::format("{} {}", sentence, *store_note);
}

std::optional<std::size_t> find_shown(const std::vector<job::Product>& list, std::size_t index,
                                      const job::Product& shown) {
  // The row's own place is tried first so that duplicates stay apart: with two equal products at 0
  // and 1, index 1 gives 1, where the search below would give 0.
  if (index < list.size() && list[index] == shown) return index;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == shown) return i;
  return std::nullopt;
}

// The returned views point at string literals, so they stay valid after the call; text built here
// at run time would not.
EmptyWords empty_words(bool hard_surface) {
  if (hard_surface)
    return {"No hard surface of your own yet",
            "The Starter products below work until you add yours.", "Add hard surface",
            "Add a hard floor to the shop's list"};
  return {"No carpet of your own yet", "The Starter products below work until you add yours.",
          "Add carpet", "Add a carpet to the shop's list"};
}

std::vector<Fact> starter_facts(const job::Product& product) {
  const auto shown = [](const std::optional<std::string>& value) {
    return value ? *value : std::string("Not set");
  };
  std::vector<Fact> facts{{"Name", app::library::label(product)}};
  if (product.is_boxed()) {
    facts.push_back({"Plank width", shown(product.plank_width)});
    facts.push_back({"Plank length", shown(product.plank_length)});
    facts.push_back({"SF per carton", shown(product.box_sf)});
    facts.push_back({"Pieces per carton", "Not set"});
    // The waste is worked out from the plank's size, not read from a field: 7" by 48" reads "5%,
    // by the plank's size", and a plank without a length reads "Not set".
    const std::optional<std::uint16_t> waste = product.ruled_waste();
    facts.push_back(
        {"Waste %", waste ? fmt::format("{}, by the plank's size", report::hard::percent(*waste))
                          : std::string("Not set")});
  } else {
    facts.push_back({"Roll width", shown(product.roll)});
    facts.push_back({"Pattern", "Plain, no repeat"});
  }
  facts.push_back({"Manufacturer", "Not set"});
  facts.push_back({"Swatch", shown(product.color)});
  return facts;
}

}  // namespace grimsell::library::library_page
