// The shell's boxes with a row of buttons, from the keyboard: Tab and Shift+Tab ring the buttons
// round the row, Enter presses the ringed one or, with none ringed, the box's own answer to Enter,
// and Escape is the box's Cancel. A box whose first button deletes answers no Enter without a
// ring, and the home screen's delete question keeps the job on every Enter.
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/ui/box_keys_testing.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell::shell {
namespace {

using ui::Key;

// One test walks a table of cases, and fresh() gives each case its own files and shell, since a
// case may move the job, copy the products or delete one.
struct BoxKeys : testing::ShellFixture {
  std::size_t trashed = 0;  // calls of the Trash

  BoxKeys() : ShellFixture("box-keys") {
    settles_zoom = false;
    frames_before_click = 0;
    map_keys();
    fresh();
  }

  // A shell on the home screen over a jobs folder with one job, and no box answered yet.
  void fresh() {
    // The error code keeps a failed removal from throwing. These are the folders an earlier case
    // may have filled: the picked folder by a move, the shared one by a copy.
    std::error_code ec;
    fs::remove_all(picked(), ec);
    fs::remove_all(shared(), ec);
    fs::remove_all(jobs(), ec);
    put_job(jobs(), "2026-11-02_smith");
    fs::create_directories(own());
    // This is the file the shared folder question copies, so its turning up in the shared folder
    // tells "copied" from "Not now".
    write(own() / "products.json", R"({"products":[{"name":"Own berber"}]})");
    trashed = 0;
    make_shell();
    // The shell's own files are pointed below the test's root, so an answer that saves a choice or
    // a setting writes there.
    shell->folders.choice_file = root / "app" / "local" / "folders.json";
    shell->folders.own = own();
    shell->folders.local = root / "app" / "local";
    shell->settings_file = own() / "settings.json";
    shell->library_file = own() / "products.json";
    job::Product berber;
    berber.name = "Berber";
    berber.kind = job::ProductKind::roll;
    berber.roll = "12'0";
    // The list is set in memory and holds just one product, so the product cases can tell deleted
    // from kept by a size of 0 or 1.
    shell->products = {berber};
    // A Trash that counts its calls and reports success without touching a file. A count of 0
    // therefore shows that no delete was carried out.
    shell->bin = app::jobs::Bin{[this](const std::vector<fs::path>&) {
      ++trashed;
      return std::expected<void, std::string>{};
    }};
  }

  fs::path own() const { return root / "shop" / "own"; }
  fs::path job() const { return jobs() / "2026-11-02_smith.json"; }
  fs::path picked() const { return root / "picked"; }
  fs::path shared() const { return root / "shared"; }
};

using ui::testing::BoxCase;
const auto &tab = ui::testing::box_tab, &back = ui::testing::box_back,
           &enter = ui::testing::box_enter, &escape = ui::testing::box_escape;

TEST_F(BoxKeys, TabRingsTheButtonsAndEnterPressesTheRingedOneOrTheBoxsOwn) {
  using T = BoxKeys;
  // These helpers capture nothing and take the fixture, so each reads the shell that fresh() has
  // just made. For every box one of them opens it, one tells whether it is up, and the others
  // check how it was answered.
  const auto bin = [](T& t) {
    t.shell->bin_note = BinNote{"The Trash wasn't checked", {"Moved, but not checked."}};
  };
  const auto bin_open = [](T& t) { return t.shell->bin_note.has_value(); };
  const auto bin_closed = [](T& t) { return !t.shell->bin_note; };

  const auto about = [](T& t) { t.shell->about_open = true; };
  const auto about_open = [](T& t) { return t.shell->about_open; };
  const auto licenses = [](T& t) { return t.shell->about_open && t.shell->about_licenses; };
  const auto about_closed = [](T& t) { return !t.shell->about_open; };

  const auto ask = [](T& t) { t.shell->folders.ask = t.picked(); };
  const auto ask_open = [](T& t) { return t.shell->folders.ask.has_value(); };
  // Moving and just looking both switch the jobs folder. What tells them apart is whether the
  // job's file has left the old folder.
  const auto moved = [](T& t) {
    return !t.shell->folders.ask && t.shell->jobs_folder == t.picked() && !fs::exists(t.job());
  };
  const auto looked = [](T& t) {
    return !t.shell->folders.ask && t.shell->jobs_folder == t.picked() && fs::exists(t.job());
  };
  const auto kept_folder = [](T& t) {
    return !t.shell->folders.ask && t.shell->jobs_folder == t.jobs();
  };

  // The shared folder is created empty, so a products.json found there later can only come from
  // the answer.
  const auto seed = [](T& t) {
    fs::create_directories(t.shared());
    t.shell->folders.seed = std::pair{t.shared(), std::string("products or shop settings")};
  };
  const auto seed_open = [](T& t) { return t.shell->folders.seed.has_value(); };
  const auto copied = [](T& t) {
    return !t.shell->folders.seed && fs::exists(t.shared() / "products.json");
  };
  const auto not_copied = [](T& t) {
    return !t.shell->folders.seed && !fs::exists(t.shared() / "products.json");
  };

  // The job is selected first, as ask_delete is given no path of its own.
  const auto remove = [](T& t) {
    t.shell->selected = t.job();
    t.shell->ask_delete();
  };
  const auto remove_open = [](T& t) { return t.shell->deleting.has_value(); };
  // A closed question isn't enough, since Delete would close it too. The Trash must also not have
  // been called.
  const auto job_kept = [](T& t) { return !t.shell->deleting && t.trashed == 0; };

  // The question is set directly for product 0, the only one in the list, in place of a click on
  // its delete button.
  const auto product = [](T& t) {
    t.shell->open_library();
    t.shell->library_page.asking = 0;
  };
  const auto product_open = [](T& t) { return t.shell->library_page.asking.has_value(); };
  const auto product_deleted = [](T& t) {
    return !t.shell->library_page.asking && t.shell->products.empty();
  };
  const auto product_kept = [](T& t) {
    return !t.shell->library_page.asking && t.shell->products.size() == 1;
  };
  // Enter with no ring leaves the box up with the product in it.
  const auto product_asked = [](T& t) {
    return t.shell->library_page.asking.has_value() && t.shell->products.size() == 1;
  };

  // Each row gives the case's name, the box's id, how to open it, the check that it is up, the
  // keys, the button expected to be ringed (null when there was no Tab) and the expected end. With
  // no ring yet, Tab starts at the first button and Shift+Tab at the last: in the jobs folder box
  // Tab, Tab reaches "Just look there" and Shift+Tab reaches "Cancel". The job question has Cancel
  // first, but the product question has "Delete it" first, which is why plain Enter leaves that
  // one up.
  const BoxCase<T> cases[] = {
      {"bin note: Enter", "bin note", bin, bin_open, {enter}, nullptr, bin_closed},
      {"bin note: Tab, Enter", "bin note", bin, bin_open, {tab, enter}, "OK", bin_closed},
      {"about: Enter", "about", about, about_open, {enter}, nullptr, licenses},
      {"about: Tab, Enter",
       "about",
       about,
       about_open,
       {tab, enter},
       "Third-party licenses",
       licenses},
      {"about: Tab, Tab, Enter",
       "about",
       about,
       about_open,
       {tab, tab, enter},
       "Close",
       about_closed},
      {"about: Tab, Escape",
       "about",
       about,
       about_open,
       {tab, escape},
       "Third-party licenses",
       about_closed},
      {"jobs folder: Enter", "jobs folder ask", ask, ask_open, {enter}, nullptr, moved},
      {"jobs folder: Tab, Tab, Enter",
       "jobs folder ask",
       ask,
       ask_open,
       {tab, tab, enter},
       "Just look there",
       looked},
      {"jobs folder: Shift+Tab, Enter",
       "jobs folder ask",
       ask,
       ask_open,
       {back, enter},
       "Cancel",
       kept_folder},
      {"jobs folder: Tab, Escape",
       "jobs folder ask",
       ask,
       ask_open,
       {tab, escape},
       "Move my jobs there",
       kept_folder},
      {"shared folder: Enter", "shared folder seed ask", seed, seed_open, {enter}, nullptr, copied},
      {"shared folder: Tab, Tab, Enter",
       "shared folder seed ask",
       seed,
       seed_open,
       {tab, tab, enter},
       "Not now",
       not_copied},
      {"delete job: Enter", "delete job", remove, remove_open, {enter}, nullptr, job_kept},
      {"delete job: Tab, Enter",
       "delete job",
       remove,
       remove_open,
       {tab, enter},
       "Cancel",
       job_kept},
      // Only a click deletes a job: Enter keeps it with the ring on Delete too.
      {"delete job: Tab, Tab, Enter",
       "delete job",
       remove,
       remove_open,
       {tab, tab, enter},
       "Delete",
       job_kept},
      {"delete product: Enter",
       "library delete",
       product,
       product_open,
       {enter},
       nullptr,
       product_asked},
      {"delete product: Tab, Enter",
       "library delete",
       product,
       product_open,
       {tab, enter},
       "Delete it",
       product_deleted},
      {"delete product: Shift+Tab, Enter",
       "library delete",
       product,
       product_open,
       {back, enter},
       "Keep it",
       product_kept},
      {"delete product: Tab, Escape",
       "library delete",
       product,
       product_open,
       {tab, escape},
       "Delete it",
       product_kept},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    // The home screen is drawn once before the box opens, so the box comes up over a running
    // screen, as it does for a user.
    frame();
    c.open(*this);
    // The extra frames let the box be laid out before a key is sent.
    for (int i = 0; i < 3; ++i) frame();
    // The first check is on the shell's state and the second on what was drawn. A box that never
    // opened stops the test here, before its "closed" check could pass for nothing.
    ASSERT_TRUE(c.shown(*this));
    ASSERT_TRUE(find(c.box));
    ui::testing::press_at_box(*this, c);
    // A box left up goes before the next case's shell.
    if (c.shown(*this)) press(Key::Escape);
    // Draws once more after any Escape, so this case's last frame is over before fresh() replaces
    // the shell.
    frame();
  }
}

}  // namespace
}  // namespace grimsell::shell
