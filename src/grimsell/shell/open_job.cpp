// Every job the user opens reaches its window through `Shell::open_as`: the steps that need no
// window are `prepare` (opening.hpp); here the new job window is built from what they found and
// handed everything the shell keeps for the whole program.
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

  std::unique_ptr<plan::Editor> editor;
  std::vector<std::string> sentences;
  std::size_t count = 0;
  if (ready->editor) {
    editor = std::make_unique<plan::Editor>(std::move(*ready->editor));
  } else {
    count = ready->editor.error().count;
    sentences = std::move(ready->editor.error().sentences);
  }
  Top top{{}, app::paths::lossy(path.native()), {}, std::nullopt, count};
  top.sync(ready->job);
  std::unique_ptr<Viewer> v =
      Viewer::new_in(look, std::move(top), std::move(editor), std::move(sentences), ready->sheet);

  v->path = path;
  v->jobs_folder = jobs_folder;
  v->file_bytes = std::move(ready->bytes);
  v->shop_settings = shop_settings;
  v->settings_file = settings_file;
  v->quoting_program = quoting_program;
  v->details = details;
  v->logo = logo;  // shared, not copied
  v->updates_allowed = updates_allowed;
  v->text_size = text_size;
  v->ribbon_folded = ribbon_folded;
  if (session) v->in_use = session->in_use;
  v->products = products;
  v->library_file = library_file;
  v->library_locked = library_locked;
  v->store = store;
  if (on_quote) v->open_quote();
  v->last_title.clear();

  // The home line moves into the window; the job checks' findings take its place unless it was
  // left to be read first (a note about other files dropped with this one).
  const std::optional<std::string> note = std::exchange(message, std::nullopt);
  const std::optional<std::string> fixing = fixing_words(ready->problems);
  if (auto said = first_message(note, fixing, keep)) v->message = Said{*said, fixing.has_value()};

  v->desk = desk;
  v->desk_failure = desk_failure;
  v->hold = hold;

  const auto when = [&](const app::recover::Found& f) {
    return app::recover::when_of(f.when, static_cast<std::int64_t>(app::start::now()), zone_offset);
  };
  if (ready->restored) {
    const Said before = v->message.value_or(Said{});
    const std::optional<std::string> shown = v->message ? std::optional(before.text) : std::nullopt;
    v->message = Said{restored_words(when(*ready->restored), shown), before.failure};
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
