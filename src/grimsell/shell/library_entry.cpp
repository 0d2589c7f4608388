// The shop's data between its files, the shell and a job window: the shop settings file and the
// product library file read at start, the product library page entered fresh, and the job window
// parked meanwhile put back (it shares the shell's record of the shop's data, so it reads the
// library, store and options as they are now).
#include "app/library.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/shell/shop_files.hpp"
#include "grimsell/window/viewer.hpp"

#include <utility>

namespace grimsell::shell {

void Shell::use_shop_file(const fs::path& file) { use_shop_file(file, read_shop_file(file)); }

void Shell::use_shop_file(const fs::path& file, ShopFile read) {
  const bool changed = read.settings != shop_settings;
  shop_settings = std::move(read.settings);
  quoting_program = std::move(read.quoting_program);
  details = std::move(read.details);
  logo = std::move(read.logo);
  updates_allowed = read.updates_allowed;
  text_size = read.text_size;
  ribbon_folded = read.ribbon_folded;
  settings_file = file;
  if (read.note) message = std::move(read.note);
  // The home list's rows are worked out with the shop's defaults.
  if (changed) list();
}

void Shell::use_library_file(const fs::path& file) {
  app::library::Loaded read = app::library::load(file);
  // A library that can't be read is never written over: the page refuses changes.
  library_locked = read.note.has_value();
  products = std::move(read.library.products);
  library_file = file;
  if (read.note) message = std::move(read.note);
}

void Shell::open_library() {
  customer_edit.reset();
  form.reset();
  library_page = library::library_page::Page{};
  // A caller coming from a job parked its window first; one still on the screen is dropped.
  viewer.reset();
  screen = Screen::Library;
  last_title.clear();
  if (store) {
    store->refresh();
    take_shared();
  }
}

bool Shell::back_to_job() {
  if (!parked) return false;
  std::unique_ptr<Viewer> v = std::move(parked);
  v->asked_rooms.clear();
  v->picker_replace.reset();
  v->title_sent.clear();
  viewer = std::move(v);
  screen = Screen::Job;
  last_title.clear();
  return true;
}

}  // namespace grimsell::shell
