// Stand-ins for the product views' words and the job view's counts until they land.
#include "grimsell/panels/product_ops.hpp"

namespace grimsell::product {

// These signatures match the definitions in product_words.cpp, so a program can link one of the
// two files but not both.
FloorCounts change_counts(const plan::Editor&) { return {}; }
// The same words the full version gives for no floors, which agrees with the empty counts above.
std::string change_words(std::size_t, std::size_t) { return "From the library"; }
std::string change_tip(std::size_t, std::size_t) { return {}; }
std::string all_on(std::size_t, std::size_t) { return {}; }
std::string all_changed(std::size_t, std::size_t) { return {}; }
std::string for_all(std::size_t, std::size_t) { return {}; }
// An empty string here means no sentence, whatever the counts.
std::string first_line(std::size_t, std::size_t, std::size_t) { return {}; }
std::string first_for(std::size_t, std::size_t, std::size_t) { return {}; }
std::string first_page_tip(std::size_t, std::size_t, std::size_t, bool) { return {}; }
std::string use_words(std::size_t, std::size_t) { return {}; }
std::string removed_words(std::string_view, const std::optional<std::string>&) { return {}; }
// No value, rather than an empty string, is how the full version also says that there is no waste
// to show.
std::optional<std::string> waste_short(const job::Product&, std::optional<std::uint16_t>) {
  return std::nullopt;
}
std::optional<std::string> waste_in_use(const job::Product&, std::optional<std::uint16_t>) {
  return std::nullopt;
}
std::string install_note(std::optional<job::joists::Install>) { return {}; }
std::optional<std::string> pieces_off_line(const job::Product&) { return std::nullopt; }

}  // namespace grimsell::product
