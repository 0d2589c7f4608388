// Switching a product between carpet and hard surface, and the words said about it. No toolkit
// here: the question's box is kind_ask_box.cpp.
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "plan/edit/editor.hpp"

#include <utility>

#include <fmt/core.h>

namespace grimsell::product {

void put_step(plan::Editor& editor, std::string name, std::size_t index,
              const job::Product& product) {
  editor.step_named(std::move(name), [&](plan::Editor& e) {
    return e.change([&](job::Job& working) {
      plan::Editor::edit_layout(working,
                                [&](job::Layout& record) { put_product(record, index, product); });
    });
  });
}

void put_kind(plan::Editor& editor, std::size_t index, bool hard) {
  const std::optional<job::Layout>& layout = editor.job.layout;
  // A question asked before the list shrank names a product that is gone: changing a copy of
  // the carpet in its place would append a second product of the same name.
  if (layout && !layout->products.empty() && index >= layout->products.size()) return;
  job::Product changed = layout ? product_at(layout, index) : job::Product{};
  if (hard)
    changed.kind = job::ProductKind::boxed;
  else
    changed.kind.reset();
  const std::size_t at = layout && !layout->products.empty() ? index : 0;
  put_step(editor, hard ? "sold by the carton" : "sold by the roll", at, changed);
}

std::string kind_body(std::size_t rooms, std::size_t flights, std::size_t off, bool hard) {
  const std::string floors = floor::picked_words(rooms, flights);
  const std::size_t all = rooms + flights;
  const bool one = all == 1;
  if (!hard) {
    const std::string suffix = off > 0 ? fmt::format(" ({} will have no carpet)", off) : "";
    return one ? fmt::format("{} is on it{}. It will be laid out and seamed off a roll.", floors,
                             suffix)
               : fmt::format("{} are on it{}. They will be laid out and seamed off a roll.", floors,
                             suffix);
  }
  const std::string suffix = off > 0 ? fmt::format(" ({} with no carpet)", off) : "";
  // Floors already left off the roll have no layout to lose.
  if (off > 0 && off >= all)
    return fmt::format("{} {} on it{}. It will be ordered by the carton.", floors,
                       one ? "is" : "are", suffix);
  return one ? fmt::format(
                   "{} is on it{}. Its layout, seams and cuts go. It will be ordered by the "
                   "carton.",
                   floors, suffix)
             : fmt::format(
                   "{} are on it{}. Their layout, seams and cuts go. It will be ordered by "
                   "the carton.",
                   floors, suffix);
}

std::string kind_note(bool hard) {
  return hard ? "Sold by the carton: hard surface, no layout or seams."
              : "Sold by the roll: carpet, laid out and seamed.";
}

}  // namespace grimsell::product
