// The launch callback: called once when the window and its graphics exist, it turns the start
// data the entry gathered into a ready shell. The order is the one the home screen depends on:
// the shop files before the jobs list (rows are worded with the shop's settings), the folders'
// note before the command-line job (whose failure replaces it), the list read again last so that
// it sees the shared folder and the desk id.
#include "app/folders.hpp"
#include "app/library.hpp"
#include "app/new_jobs.hpp"
#include "app/recover.hpp"
#include "app/shop.hpp"
#include "app/start_times.hpp"
#include "grimsell/services/autosave.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/shell/shop_files.hpp"
#include "grimsell/window/viewer.hpp"

#include <fmt/core.h>

namespace grimsell::shell {

ui::Zoom text_zoom(const ShopFile& shop) {
  float zoom = 1.0f;
  viewmenu::apply(zoom, shop.text_size);
  return ui::Zoom{zoom};
}

std::unique_ptr<Shell> launched(ui::Window& window, const entry::Launch& start,
                                std::optional<std::string> card,
                                app::jobs::ListingWorker::Run lists) {
  const entry::StartData& data = start.start;
  app::start::Session session{
      start.plan.tried,  start.files.log, {std::move(card), start.files.graphics, start.plan.first},
      start.plan.forced, false,           start.files.saved};
  // Read before the shell is made, so that its fonts are baked at the saved text size alone.
  ShopFile shop = data.shop ? *data.shop : read_shop_file(app::shop::shop_file(data.own_jobs));
  auto shell = std::make_unique<Shell>(window, data.look, data.jobs, false, text_zoom(shop));
  shell->lister.run(lists, window.waker());
  app::start::step("shell made: fonts baked");
  shell->session = std::move(session);

  const fs::path local = app::folders::local_folder();
  // A jobs folder named by the environment is that run's alone: the choice file isn't touched.
  if (!data.named_by_env) shell->folders.choice_file = app::folders::choice_file(local);
  shell->folders.own = data.own;
  shell->folders.local = local;

  shell->use_shop_file(app::shop::shop_file(data.own_jobs), std::move(shop));
  shell->keeper = winplace::Keeper{
      {}, data.window_file, data.saved_place, data.saved_place, {}, false, false, data.refused};
  viewmenu::apply(shell->zoom_wanted, shell->text_size);
  shell->settle_zoom();
  app::start::step("shop file read");
  shell->start_update_check();
  shell->use_library_file(app::library::library_file(data.own_jobs));
  if (data.shared) shell->open_shared(*data.shared);
  if (data.note) shell->message = data.note;

  if (auto desk = app::recover::desk_id()) {
    shell->desk = std::move(*desk);
    // Known before a job named on the command line opens, whose recovery prompt words its copy's
    // time as the home list does, while the list itself is still being read on its thread.
    shell->zone_offset = autosave::zone_offset();
  } else {
    shell->desk_failure = desk.error();
  }
  shell->hold = true;
  app::start::step("library and shared folder read");
  if (data.job) {
    // The job window comes first: the list, not shown until the user goes home, is read on the
    // lister's thread meanwhile (inline, it is there at once).
    shell->list_later();
    shell->take_listing();
  } else {
    shell->list();
  }
  app::start::step("jobs listed");

  if (shell->settings_file && app::jobs::first_start(shell->jobs_folder, *shell->settings_file) &&
      !app::shop::load_guide_seen(*shell->settings_file))
    shell->guide = guide::Guide{};

  if (data.job) {
    const auto& [typed, sheet] = *data.job;
    (void)sheet;  // the command line names no measure sheet
    if (auto opened = shell->open_as(fs::path(typed), std::nullopt, false); !opened)
      shell->message = fmt::format("{} won't open. {}", typed, opened.error());
    // The carpet layout starts on its thread now, while the graphics are still being set up,
    // rather than at the window's first frame: the first frame painted then has it more often.
    if (shell->viewer) shell->viewer->refresh_layout();
    app::start::step("job opened: read, solved, window made");
  }
  return shell;
}

}  // namespace grimsell::shell
