/*
 * Copies one product out of the open job, settles the name it will carry, and merges it into a
 * copy of the product list. That copy is then written straight to the library file or, when there
 * is a store, handed to the store. The viewer's own list is replaced only after that attempt:
 * without a store only if no write failed, with one by whatever list the store then holds. Past
 * the editor check, each way out leaves a message or a failure on the viewer.
 */
#include "grimsell/window/product_editor_save.hpp"

#include "app/edition.hpp"
#include "app/library.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <string>
#include <utility>

#include <fmt/core.h>

namespace grimsell::window {

void save_to_library(Viewer& viewer, std::size_t index) {
  Viewer& v = viewer;
  if (!v.editor) return;
  job::Product saved = product::product_at(v.editor->job.layout, index);
  if (!saved.named()) {
    v.message = "Name the product first: the library goes by name.";
    return;
  }
  // A Starter's name belongs to the Starter: the library keeps the shop's copy under a free name
  // of its own, while the job's product keeps the name it has.
  for (const job::Product& starter : app::library::starters())
    if (starter.named() == saved.named()) {
      saved.name = app::library::copy_name(app::library::Library{v.products}, saved);
      break;
    }
  // Read after the possible rename, so the messages give the name the library holds. It is a
  // string of its own because `saved` is moved away before `said` runs.
  const std::string name(saved.named().value_or(""));
  if (v.library_locked) {
    if (v.store)
      v.fail(
          fmt::format("Not saved: the product library file couldn't be read. Fix products.json "
                      "in the shared folder ({}), then open {} again.",
                      v.store->folder.string(), app::edition::title()));
    else
      v.fail(
          fmt::format("Not saved: the product library file couldn't be read. Fix "
                      "products.json, then open {} again.",
                      app::edition::title()));
    return;
  }
  const auto said = [&](bool replaced) {
    if (replaced) return fmt::format("{} updated in the library.", name);
    return fmt::format("{} saved to the library.", name);
  };
  if (!v.store) {
    // The merge is done on a copy so that a failed write returns with the viewer's list untouched.
    // Without a library file the merged list is kept in memory only.
    app::library::Library copy{v.products};
    const bool replaced = copy.save(std::move(saved)).second;
    if (v.library_file)
      if (auto written = app::library::save(*v.library_file, copy); !written) {
        v.fail(fmt::format("Not saved: the product library file couldn't be written ({}).",
                           written.error()));
        return;
      }
    v.products = std::move(copy.products);
    v.message = said(replaced);
    return;
  }
  app::store::Store& store = *v.store;
  app::library::Library copy{store.products};
  const bool replaced = copy.save(std::move(saved)).second;
  const std::expected<app::store::Saved, std::string> stored = store.save_library(copy.products);
  // Whatever the store answered, its list is the shop's list now.
  v.products = store.products;
  // Set afresh after each save through the store, so the next call stops at the lock check above
  // if the store's list is broken by then.
  v.library_locked = store.products_broken.has_value();
  if (!stored) {
    v.fail(stored.error());
    return;
  }
  v.message = stored->note ? fmt::format("{} {}", said(replaced), *stored->note) : said(replaced);
}

}  // namespace grimsell::window
