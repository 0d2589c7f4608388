// The library form's commits: one typed field at a time into the open product of the shop's
// list, each change written at once on its own, so that a shared library takes every write as
// one change.
#include "grimsell/library/library_fields.hpp"
#include "grimsell/shell/shell.hpp"

#include <vector>

namespace grimsell::shell {

void Shell::lib_commit(library::library_page::F field) {
  library::library_page::Page& page = library_page;
  page.edited.erase(field);
  if (!page.open || library_locked || *page.open >= products.size()) return;
  const auto typed = page.texts.find(field);
  auto read = library::library_page::read(field, typed == page.texts.end() ? "" : typed->second);
  if (!read) {
    page.problems.insert_or_assign(field, std::move(read.error()));
    return;
  }
  page.problems.erase(field);
  job::Product& product = products[*page.open];
  // A text that reads as the value already kept leaves the typing as it is: 12 in a roll of
  // 12'0 stays 12, and nothing is written.
  if (*read == library::library_page::value(field, product)) return;
  library::library_page::set(field, product, *read);
  page.texts[field] = read->value_or("");
  page.held = std::pair{*page.open, product};
  lib_write("Saved to the library.");
}

void Shell::lib_commit_all() {
  // Copied first: each commit takes its field out of the set. The set runs in field order.
  const std::vector<library::library_page::F> typed(library_page.edited.begin(),
                                                    library_page.edited.end());
  for (const library::library_page::F f : typed) lib_commit(f);
}

}  // namespace grimsell::shell
