// Every change on the product library page goes to the shop's library at once: to this
// computer's own products file, or through the shared folder's store, whose list then stands in
// for the page's (another desk may have changed it meanwhile).
#include "app/library.hpp"
#include "grimsell/library/library_words.hpp"
#include "grimsell/shell/shell.hpp"

#include <fmt/core.h>

namespace grimsell::shell {

void Shell::lib_write(std::string_view sentence) {
  library::library_page::Page& page = library_page;
  // A file that couldn't be read is never written over: what it held would be lost.
  if (library_locked) return;
  if (!store) {
    // With no file known there is nowhere to write; the launch always sets one.
    if (library_file) {
      if (auto saved = app::library::save(*library_file, app::library::Library{products}); !saved) {
        page.note =
            fmt::format("Not saved: the library file couldn't be written ({}).", saved.error());
        return;
      }
    }
    page.note = std::string(sentence);
    return;
  }
  const std::expected<app::store::Saved, std::string> saved = store->save_library(products);
  products = store->products;
  library_locked = store->products_broken.has_value();
  if (!saved) {
    if (page.open && *page.open >= products.size()) page.open.reset();
    page.held.reset();
    page.edited.clear();
    page.problems.clear();
    page.note = saved.error();
    return;
  }
  if (saved->index && page.open) {
    const std::size_t k = *saved->index;
    page.open = k;
    if (page.held) {
      if (k < products.size()) {
        page.held = std::pair{k, products[k]};
      } else {
        page.held.reset();
      }
    }
  }
  page.note = library::library_page::saved_note(sentence, saved->note);
}

}  // namespace grimsell::shell
