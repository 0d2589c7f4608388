/*
 * Turns home screen commands and keys into changes on the Shell, either at once or through the
 * HomeRequests that the frame settles last. carry_out only sets flags for a new job, the library
 * and the picked job; finish_requests reads them later, and a job to open passes through
 * open_from_home, which may refuse it. Showing the jobs folder spans frames: show_jobs_folder
 * keeps the started process in folder_opening, and folder_opened asks after it until it has ended.
 * Sentences for the user share shell.message, so a later one replaces an earlier one.
 */
#include "grimsell/shell/home_commands.hpp"

#include "grimsell/home/home_rules.hpp"
#include "grimsell/services/fetch.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/window/viewer.hpp"

#include <system_error>
#include <utility>

#include <fmt/core.h>

namespace grimsell::shell {

void show_jobs_folder(Shell& shell, const std::string& opener) {
  std::error_code ec;
  fs::path folder = fs::absolute(shell.jobs_folder, ec);
  if (ec) folder = shell.jobs_folder;
  // The opener that can't be started, or that finds nothing to open the folder with, is the file
  // manager's fault, never the folder's: the system's words ("No such file or directory") would
  // read as if the jobs folder were missing.
  std::string not_open =
      fmt::format("The folder didn't open (no file manager opened it). It's {}", folder.string());
  if (auto started = services::start_detached(opener, folder.native()); !started) {
    shell.message = std::move(not_open);
  } else {
    shell.message.reset();
    // The sentence is stored with the process because its result comes frames later. A second call
    // replaces the process still waited for, so only the latest one can report.
    shell.folder_opening.emplace(*std::move(started), std::move(not_open));
  }
}

void folder_opened(Shell& shell) {
  if (!shell.folder_opening) return;
  const std::optional<bool> well = shell.folder_opening->first.well();
  // No answer yet means the opener is still running, so it is kept and asked again on the next
  // call.
  if (!well) return;
  if (!*well) shell.message = std::move(shell.folder_opening->second);
  shell.folder_opening.reset();
}

void carry_out(Shell& shell, home::HomeAct act, HomeRequests& asks) {
  if (const auto size = home::size_of(act)) {
    if (*size == shell.text_size) return;
    // Set before the save is tried, so a failed save still leaves the new size in use for this
    // run.
    shell.text_size = *size;
    std::optional<fs::path> own_folder;
    if (shell.settings_file) own_folder = shell.settings_file->parent_path();
    auto [words, failed] = viewmenu::saved_words(own_folder, *size);
    if (failed) shell.message = std::move(words);
    return;
  }
  switch (act) {
  case home::HomeAct::NewJob: asks.new_job = true; return;
  case home::HomeAct::Open:
    if (!shell.job_dialog && shell.job_picker) shell.job_dialog = shell.job_picker();
    return;
  case home::HomeAct::OpenPicked: asks.open_picked = true; return;
  case home::HomeAct::Library: asks.library = true; return;
  case home::HomeAct::ShowFolder: show_jobs_folder(shell); return;
  case home::HomeAct::Find: shell.focus_search = true; return;
  case home::HomeAct::Customer:
    if (const app::jobs::JobRow* row = home::home_rules::picked_row(shell.rows, shell.selected))
      shell.customer_act(home::CustomerAction::Edit, row->path, row->customer);
    return;
  case home::HomeAct::Delete: shell.ask_delete(); return;
  case home::HomeAct::Dark:
    ui::use_theme(shell.installed, !ui::light_shown(shell.installed));
    return;
  case home::HomeAct::Guide:
    shell.about_open = false;
    shell.guide = guide::Guide{};
    return;
  case home::HomeAct::About:
    shell.about_open = true;
    shell.about_licenses = false;
    return;
  case home::HomeAct::Quit: shell.go(services::Go::quit()); return;
  default: return;
  }
}

void open_from_home(Shell& shell, const fs::path& path) {
  const auto at = std::ranges::find(shell.rows, path, &app::jobs::JobRow::path);
  if (at != shell.rows.end()) {
    if (auto refused = home::home_rules::open_refusal(*at)) {
      shell.message = std::move(*refused);
      return;
    }
  }
  shell.go(services::Go::open(path));
}

void finish_requests(Shell& shell, HomeRequests asks) {
  if (asks.new_job) shell.new_form();
  if (std::exchange(shell.new_form_next, false)) shell.new_form();
  // The exchange clears the flag as it is read, so one press starts one dialog and not one a
  // frame.
  if (std::exchange(shell.pick_jobs_folder, false))
    shell.start_folder_dialog(folders_ui::Which::Jobs);
  if (asks.library) {
    shell.open_library();
    return;
  }
  // A path already asked for, such as a row opened in the list, goes before the picked job.
  if (!asks.open && asks.open_picked && shell.selected) asks.open = shell.selected;
  if (asks.open) open_from_home(shell, *asks.open);
}

home::HomeKeyGate home_key_gate(const Shell& shell) {
  const bool guide = shell.guide.has_value();
  const bool boxes = shell.about_open || guide || shell.deleting || shell.bin_note;
  // The new-job form and the folder questions stop the keys but leave Find working; the boxes stop
  // both.
  return {
      .keys_on = !boxes && !shell.form && !shell.folders.ask && !shell.folders.seed,
      .find_on = !boxes,
      .keyboard_free = !ui::focused(),
      .search_typing = ui::typing_in("home top"),
  };
}

}  // namespace grimsell::shell
