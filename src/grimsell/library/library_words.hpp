// What the product library page finds and says, apart from its drawing: the search's match, the
// sentences of an unreadable library, the note after a write, and how an action finds again the
// product its row showed when a write in between changed the list.
#pragma once

#include "job/product.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::library::library_page {

// The search as the list matches it: trimmed at both ends and lower-cased.
std::string needle_of(std::string_view search);
// An empty needle matches every product; else the product's label, lower-cased, holds it, or
// failing that its maker words do.
bool matches(const job::Product& product, std::string_view needle);

// The list's one sentence while the library can't be read: with the shared folder's products
// file (`shared`), or with this computer's own file (none when its path isn't known).
std::string unreadable_words(bool shared, const std::optional<std::string>& file);

// The page's note after a saved write of `sentence`, given the store's own sentence: the store's
// word on a delete another desk decided stands alone; any other is told after ours.
std::string saved_note(std::string_view sentence, const std::optional<std::string>& store_note);

// Where the product a row showed stands in the list now: at `index` when it is still there, else
// its first equal; none when no product is equal to it (another desk deleted or changed it).
std::optional<std::size_t> find_shown(const std::vector<job::Product>& list, std::size_t index,
                                      const job::Product& shown);

// The heading, words and button of the tab's empty state.
struct EmptyWords {
  std::string_view heading;
  std::string_view words;
  std::string_view add;
  std::string_view add_tip;
};
EmptyWords empty_words(bool hard_surface);

// The Starter view's facts, (label, value) in the view's order; a value the product doesn't hold
// reads "Not set".
struct Fact {
  std::string label;
  std::string value;
  friend bool operator==(const Fact&, const Fact&) = default;
};
std::vector<Fact> starter_facts(const job::Product& product);

}  // namespace grimsell::library::library_page
