// The shop's data from this computer's own files or from a folder several computers share:
// switching between the two (with the offer to fill an empty shared folder first), opening the
// shared folder at start, taking the shared store's data whenever it was read again, and handing
// the shop's data on to the job windows.
#include "app/folders.hpp"
#include "app/library.hpp"
#include "app/logo.hpp"
#include "app/move.hpp"
#include "app/paths.hpp"
#include "app/shop.hpp"
#include "app/store.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "report/picture.hpp"

#include <system_error>

#include <fmt/core.h>

namespace grimsell::shell {

namespace {

// Whether a file is there; a check that fails counts as the file being there, so nothing is
// offered for copying over it.
bool there(const fs::path& file) {
  // `symlink_status` looks at a link itself and not at its target, so a link that leads nowhere
  // counts as a file that is there.
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(file, ec);
  return status.type() != fs::file_type::not_found;
}

bool same_bytes(const report::Bytes& a, const report::Bytes& b) {
  // With either side empty there is nothing to compare: they are the same only when both are
  // empty.
  if (!a || !b) return a == b;
  return *a == *b;
}

bool same_picture(const report::Picture& a, const report::Picture& b) {
  return a.size == b.size && same_bytes(a.pixels, b.pixels) && same_bytes(a.alpha, b.alpha) &&
         same_bytes(a.jpeg, b.jpeg);
}

std::optional<fs::path> copy_folder(const folders_ui::Folders& folders) {
  // Without a choice file there is no folder to put the copy in, and the store is opened without
  // one.
  if (!folders.choice_file) return std::nullopt;
  return folders.choice_file->parent_path() / "shared-copy";
}

std::string shared_folder_joined(std::string sentence, const std::optional<std::string>& more) {
  return more ? fmt::format("{} {}", sentence, *more) : sentence;
}

// The job window's message line as it stands: its sentence and whether it says a failure.
struct Said {
  std::optional<std::string> text;
  bool failed = false;
  friend bool operator==(const Said&, const Said&) = default;
};

Said said_now(const Shell& shell) {
  // On any other screen this gives an empty `Said`, so no job's message is joined to the switch's
  // sentence.
  if (shell.screen == Screen::Job && shell.viewer)
    return {shell.viewer->message, shell.viewer->message_failed};
  return {};
}

// The job window shown may have just said, as a failure, why it keeps its last plan with the new
// setting defaults: the switch's sentence follows that one rather than hiding it.
void say_after_hand_on(Shell& shell, const Said& before, std::string sentence) {
  // The comparison with `before` leaves out a failure that was already showing before the switch:
  // only one that the switch itself caused is kept in front of the sentence.
  if (const Said now = said_now(shell); now.text && now.failed && now != before) {
    shell.folder_say(fmt::format("{} {}", *now.text, sentence), true);
    return;
  }
  shell.folder_say(std::move(sentence), false);
}

}  // namespace

// This computer's own data, whatever is in use now. Its files come first; the shell's members
// stand in only while no store is open, because `take_shared` has overwritten them with the shared
// data otherwise. With a store and no file the result stays empty.
Shell::OwnThings Shell::own_things() const {
  OwnThings own;
  if (library_file) {
    own.products = app::library::load(*library_file).library.products;
  } else if (!store) {
    own.products = products;
  }
  if (settings_file) {
    own.settings = app::shop::load(*settings_file).settings;
    own.program = app::shop::load_program(*settings_file);
  } else if (!store) {
    own.settings = shop_settings;
    own.program = quoting_program;
  }
  return own;
}

// Follows the same rule as `own_things`. The logo's bytes come only from the file beside the
// settings; a logo that can't be read is simply left out.
std::pair<app::shop::Details, std::optional<std::string>> Shell::own_shop() const {
  if (settings_file) {
    std::optional<std::string> bytes;
    if (auto read = app::paths::read_file(app::logo::file_in(app::logo::dir_of(*settings_file))))
      bytes = std::move(*read);
    return {app::shop::load_details(*settings_file), std::move(bytes)};
  }
  return {store ? app::shop::Details{} : details, std::nullopt};
}

void Shell::use_shared_folder(const std::optional<fs::path>& folder) {
  if (!folder) {
    // Must be gathered before `store.reset()` below: both functions ask whether a store is open to
    // tell the shell's own values from shared ones.
    OwnThings own = own_things();
    auto [own_details, logo_bytes] = own_shop();
    std::shared_ptr<const report::Picture> own_logo;
    if (!settings_file) {
      // With no settings file the logo in memory is this computer's own only if no store was open;
      // after a shared folder there is none to go back to.
      if (!store) own_logo = logo;
    } else if (logo_bytes) {
      if (auto picture = app::logo::picture_of(*logo_bytes))
        own_logo = std::make_shared<const report::Picture>(std::move(*picture));
    }
    const job::settings::Settings was = shop_settings;
    details = std::move(own_details);
    logo = std::move(own_logo);
    store.reset();
    // Worked out afresh, since the lock may still be the one the shared products set. A note from
    // the load means the library file had trouble, and that locks it.
    library_locked = library_file && app::library::load(*library_file).note.has_value();
    products = std::move(own.products);
    shop_settings = std::move(own.settings);
    quoting_program = std::move(own.program);
    // Taken just before `hand_on`, which may put a new failure into the window's message; any
    // later and that failure would look like an old one.
    const Said before = said_now(*this);
    hand_on(was);
    const std::string sentence = "Products and shop settings: this computer's own.";
    const auto note = folders_ui::keep_choice(
        folders, [](app::folders::Choice& c) { c.shared_folder = std::nullopt; });
    list();
    say_after_hand_on(*this, before, shared_folder_joined(sentence, note));
    return;
  }
  // This check and the refusal below come before any change, so the shop's data and the stored
  // choice stay as they were.
  if (!app::paths::is_folder(*folder)) {
    folder_say(fmt::format("That folder can't be reached ({}). Nothing changed.", folder->string()),
               true);
    return;
  }
  if (folders.local)
    if (auto refused = app::folders::refuse_shared(*folders.local, *folder)) {
      folder_say(std::move(*refused), true);
      return;
    }
  // A library file that loads with a note isn't offered to others, so a folder without
  // products.json then doesn't count as lacking products.
  const bool gives_products = !library_file || !app::library::load(*library_file).note;
  const bool lacks_products = gives_products && !there(*folder / "products.json");
  const bool lacks_settings = !there(*folder / "settings.json");
  // With nothing to fill there is nothing to ask, and the switch happens at once. Otherwise only
  // the offer is set up here and the data in use stays.
  if (!lacks_products && !lacks_settings) {
    share_from(*folder);
    return;
  }
  folders.seed.emplace(*folder, lacks_products && lacks_settings ? "products or shop settings"
                                : lacks_products                 ? "products"
                                                                 : "shop settings");
}

void Shell::share_from(const fs::path& folder) {
  // Read before `store` is replaced, for the same reason as in `use_shared_folder`.
  OwnThings own = own_things();
  std::optional<app::library::Library> offered;
  if (!library_file || !app::library::load(*library_file).note)
    offered = app::library::Library{std::move(own.products)};
  auto [own_details, logo_bytes] = own_shop();
  auto seeded = app::store::seed_part_if(
      folder, offered,
      app::shop::Part{std::move(own.settings), std::move(own_details), own.program}, logo_bytes);
  // A folder that couldn't be filled ends the switch here, with the old store and data still in
  // use.
  if (!seeded) {
    folder_say(std::move(seeded.error()), true);
    return;
  }
  // Opened only after the seeding, so that it reads the files just put there.
  app::store::Store opened = app::store::Store::open(folder, copy_folder(folders));
  const std::string note =
      *seeded ? **seeded
              : fmt::format(
                    "Products and shop settings: from {}. This computer's own are kept as "
                    "they were.",
                    folder.string());
  // When the folder is away, that sentence replaces the note, which would otherwise say the data
  // came from it.
  const std::string sentence =
      opened.away ? *opened.away : shared_folder_joined(note, opened.said());
  store = std::move(opened);
  const Said before = said_now(*this);
  take_shared();
  // The choice is kept last, so a switch that failed above isn't tried again at the next start.
  const auto addition =
      folders_ui::keep_choice(folders, [&](app::folders::Choice& c) { c.shared_folder = folder; });
  list();
  say_after_hand_on(*this, before, shared_folder_joined(sentence, addition));
}

// Unlike `share_from`, this fills nothing and keeps no choice. An earlier message stays unless the
// store has something to say.
void Shell::open_shared(const fs::path& folder) {
  app::store::Store opened = app::store::Store::open(folder, copy_folder(folders));
  std::optional<std::string> said = opened.said();
  store = std::move(opened);
  take_shared();
  if (said) message = std::move(said);
}

void Shell::take_shared() {
  // Copied before the settings are replaced, as `hand_on` compares the old with the new.
  const job::settings::Settings was = shop_settings;
  if (store) {
    products = store->products;
    library_locked = store->products_broken.has_value();
    shop_settings = store->shop.settings;
    quoting_program = store->quoting_program;
    details = store->details;
    std::optional<report::Picture> read;
    if (store->logo) read = app::logo::picture_of(*store->logo);
    if (!read) {
      logo.reset();
    } else if (!logo || !same_picture(*logo, *read)) {
      // Made only when the picture really differs. Reading the same logo again keeps the old
      // object, so whoever holds the pointer sees no change.
      logo = std::make_shared<const report::Picture>(std::move(*read));
    }
  }
  hand_on(was);
}

void Shell::hand_on(const job::settings::Settings& was) {
  // Only the settings can alter a plan, so a change of products, details or logo alone solves
  // nothing again.
  if (shop_settings == was) return;
  // The parked window is solved too, or it would come back with a plan made from the old defaults.
  for (Viewer* v : {viewer.get(), parked.get()})
    if (v) v->solve_with_shop();
}

}  // namespace grimsell::shell

namespace grimsell {

void Viewer::solve_with_shop() {
  if (editor)
    if (auto why = editor->set_shop(shop_settings))
      fail(fmt::format(
          "This job's rooms don't solve with the shop's defaults, so it keeps the last plan: {}",
          *why));
  // Runs after a failure as well, and for a window without an editor.
  refresh_layout();
}

}  // namespace grimsell
