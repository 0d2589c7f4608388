// Every job the user opens reaches its window through `Shell::open_as`, or from the home screen
// through `Shell::open_later` (open_ahead.hpp): the steps that need no window are `prepare`
// (opening.hpp); here the new job window is built from what they found, on the shop's data the
// shell keeps for the whole program.
#include "app/paths.hpp"
#include "app/recover.hpp"
#include "app/start_log.hpp"
#include "grimsell/shell/open_ahead.hpp"
#include "grimsell/shell/opening.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include <fmt/core.h>

namespace grimsell::shell {

OpenFlags Shell::open_begin() {
  const OpenFlags flags{std::exchange(keep_note, false), std::exchange(open_on_quote, false)};
  // The shared folder is read again first, so the job sees the shop's data as it is now; this
  // holds even when the file then won't open.
  if (store) {
    store->refresh();
    take_shared();
  }
  return flags;
}

std::expected<void, std::string> Shell::open_as(const fs::path& path,
                                                const std::optional<fs::path>& sheet,
                                                bool restore) {
  // Asked later than an opening still on its way, this one is the job the user wants; the boxes
  // a dropped file closed for that one come back should this one not open either.
  std::function<void()> unopened = asked_unopened();
  open_ahead->drop();
  const OpenFlags flags = open_begin();
  auto ready = prepare(path, sheet, restore, desk, shop_settings);
  if (!ready) {
    if (unopened && screen == Screen::Home) unopened();
    return std::unexpected(std::move(ready.error()));
  }
  open_ready(path, sheet, std::move(*ready), flags);
  return {};
}

std::function<void()> Shell::asked_unopened() {
  if (!open_ahead->asked) return {};
  return std::move(open_ahead->asked->unopened);
}

void Shell::open_later(const fs::path& path) {
  std::function<void()> unopened = asked_unopened();
  const OpenFlags flags = open_begin();
  open_ahead->asked = OpenAhead::Asked{path, flags, std::move(unopened)};
  ask_opening(path);
}

void Shell::ask_opening(const fs::path& path) {
  // The worker reads its own copies of what the shell may change while it runs.
  auto task = [path, desk = desk, shop = shop_settings] {
    return prepare(path, std::nullopt, false, desk, shop);
  };
  // Inline the answer is there at once: no frame to ask for.
  std::function<void()> wake;
  if (open_ahead->work.runs() != WorkRuns::Inline) wake = window_->waker();
  open_ahead->work.ask(std::move(task), std::move(wake));
  take_opening();
}

void Shell::written_under_opening(const fs::path& path) {
  // The worker may have read the file before the write: read again, as the same ask, or the
  // window would open on the file as it was and take its own save for someone else's.
  if (open_ahead->asked && open_ahead->asked->path == path) ask_opening(path);
}

void Shell::take_opening() {
  if (!open_ahead->asked) return;
  std::optional<std::expected<Prepared, std::string>> ready = open_ahead->work.take();
  if (!ready) return;
  const OpenAhead::Asked asked = *std::exchange(open_ahead->asked, std::nullopt);
  // A user who left the home screen meanwhile (the library page) has moved on.
  if (screen != Screen::Home) return;
  if (!*ready) {
    home_again();
    message = fmt::format("{} won't open. {}", app::paths::name_of(asked.path), ready->error());
    if (asked.unopened) asked.unopened();
    return;
  }
  open_ready(asked.path, std::nullopt, std::move(**ready), asked.flags);
}

void Shell::open_ready(const fs::path& path, const std::optional<fs::path>& sheet, Prepared ready,
                       OpenFlags flags) {
  const bool keep = flags.keep_note;
  const bool on_quote = flags.on_quote;
  std::expected<std::unique_ptr<plan::Editor>, std::vector<std::string>> editor;
  if (ready.editor) {
    editor = std::make_unique<plan::Editor>(std::move(*ready.editor));
  } else {
    editor = std::unexpected(std::move(ready.editor.error().sentences));
  }
  Top top;
  top.path = path;
  top.sync(ready.job);
  std::optional<fs::path> photo;
  if (ready.sheet) photo = fs::path(*ready.sheet);
  std::unique_ptr<Viewer> v = Viewer::new_in(*window_, look, std::move(top), std::move(editor),
                                             std::move(photo), ready.job.turn, shop_data);

  v->opened_bytes = std::move(ready.bytes);
  // The two facts of the shop's data the shell doesn't hold as such, as they are now.
  shop_data->own_folder.reset();
  if (settings_file) shop_data->own_folder = settings_file->parent_path();
  shop_data->in_use.reset();
  if (session) shop_data->in_use = session->in_use;
  if (on_quote) v->open_quote();
  v->title_sent.clear();

  // The home line moves into the window; the job checks' findings take its place unless it was
  // left to be read first (a note about other files dropped with this one).
  const std::optional<std::string> note = std::exchange(message, std::nullopt);
  const std::optional<std::string> fixing = fixing_words(ready.problems);
  if (auto said = first_message(note, fixing, keep)) {
    if (fixing) {
      v->fail(std::move(*said));
    } else {
      v->message = std::move(*said);
    }
  }

  const auto when = [&](const app::recover::Found& f) {
    return app::recover::when_of(f.when, static_cast<std::int64_t>(app::start::now()), zone_offset);
  };
  if (ready.restored) {
    // The restored words lead; a failure said before them stays a failure.
    v->message = restored_words(when(*ready.restored), v->message);
    v->autosave_restored(*ready.restored, ready.copy_changed);
  } else if (ready.offer) {
    const std::string words = when(*ready.offer);
    v->autosave.offer =
        autosave::offer_of(std::move(*ready.offer), words, sheet, on_quote, ready.copy_changed);
  }

  form.reset();
  viewer = std::move(v);
  screen = Screen::Job;
}

}  // namespace grimsell::shell
