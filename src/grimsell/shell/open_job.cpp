// Every job the user opens reaches its window through `Shell::open_as`: the steps that need no
// window are `prepare` (opening.hpp); here the new job window is built from what they found, on
// the shop's data the shell keeps for the whole program.
#include "app/paths.hpp"
#include "app/recover.hpp"
#include "app/start_log.hpp"
#include "grimsell/shell/opening.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <cstdint>
#include <memory>
#include <utility>

namespace grimsell::shell {

std::expected<void, std::string> Shell::open_as(const fs::path& path,
                                                const std::optional<fs::path>& sheet,
                                                bool restore) {
  const bool keep = std::exchange(keep_note, false);
  const bool on_quote = std::exchange(open_on_quote, false);
  // The shared folder is read again first, so the job sees the shop's data as it is now; this
  // holds even when the file then won't open.
  if (store) {
    store->refresh();
    take_shared();
  }
  auto ready = prepare(path, sheet, restore, desk, shop_settings);
  if (!ready) return std::unexpected(std::move(ready.error()));

  std::expected<std::unique_ptr<plan::Editor>, std::vector<std::string>> editor;
  if (ready->editor) {
    editor = std::make_unique<plan::Editor>(std::move(*ready->editor));
  } else {
    editor = std::unexpected(std::move(ready->editor.error().sentences));
  }
  Top top;
  top.path = path;
  top.sync(ready->job);
  std::optional<fs::path> photo;
  if (ready->sheet) photo = fs::path(*ready->sheet);
  std::unique_ptr<Viewer> v = Viewer::new_in(*window_, look, std::move(top), std::move(editor),
                                             std::move(photo), ready->job.turn, shop_data);

  v->opened_bytes = std::move(ready->bytes);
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
  const std::optional<std::string> fixing = fixing_words(ready->problems);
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
  if (ready->restored) {
    // The restored words lead; a failure said before them stays a failure.
    v->message = restored_words(when(*ready->restored), v->message);
    v->autosave_restored(*ready->restored, ready->copy_changed);
  } else if (ready->offer) {
    const std::string words = when(*ready->offer);
    v->autosave.offer =
        autosave::offer_of(std::move(*ready->offer), words, sheet, on_quote, ready->copy_changed);
  }

  form.reset();
  viewer = std::move(v);
  screen = Screen::Job;
  return {};
}

}  // namespace grimsell::shell
