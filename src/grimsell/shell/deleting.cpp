#include "grimsell/shell/deleting.hpp"

#include "app/home_row.hpp"
#include "app/paths.hpp"
#include "app/trash.hpp"
#include "grimsell/home/home_rules.hpp"
#include "grimsell/home/home_screen.hpp"
#include "grimsell/shell/shell.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace grimsell::shell {

std::optional<fs::path> pick_after_delete(std::span<const fs::path> shown, const fs::path& gone) {
  const auto at = std::find(shown.begin(), shown.end(), gone);
  if (at == shown.end()) return std::nullopt;
  if (at + 1 != shown.end()) return *(at + 1);
  if (at != shown.begin()) return *(at - 1);
  return std::nullopt;
}

void delete_now(Shell& shell, const home::Deleting& asked) {
  // The neighbours are those the user saw, so taken before the move changes the folder.
  std::vector<fs::path> shown;
  for (const app::jobs::JobRow* row : shell.shown()) shown.push_back(row->path);
  const std::expected<app::jobs::Moved, app::jobs::NotMoved> outcome =
      app::jobs::delete_job(asked.path, shell.bin);
  std::string sentence;
  const bool moved = outcome.has_value();
  if (moved) {
    shell.selected = pick_after_delete(shown, asked.path);
    sentence = app::jobs::moved_words(asked.title, *outcome);
  } else {
    sentence = app::jobs::not_moved_words(asked.title, outcome.error());
  }
  // Where the folder's Trash is known to be off, the files still there are named one by one.
  std::vector<std::string> left;
  if (shell.bin_check && shell.bin_check->first == shell.jobs_folder && shell.bin_check->second)
    for (const auto& [path, kind] : app::jobs::job_files(asked.path))
      left.push_back(app::paths::name_of(path));
  if (std::optional<BinNote> note = app::jobs::bin_note(sentence, outcome, left))
    shell.bin_note = std::move(*note);
  if (moved) {
    shell.say_done(std::move(sentence));
  } else {
    shell.message = std::move(sentence);
  }
  shell.list();
}

void Shell::delete_confirm() {
  if (!deleting) return;
  const home::DeleteAnswer answer = delete_question(look, installed, *deleting);
  if (answer == home::DeleteAnswer::Waiting) return;
  const home::Deleting asked = std::move(*deleting);
  deleting.reset();
  if (answer == home::DeleteAnswer::Delete) delete_now(*this, asked);
}

void Shell::ask_delete() {
  // The customer being typed in would be lost with the job; the preview says to finish it first.
  if (customer_edit && selected && customer_edit->first == *selected) return;
  if (const app::jobs::JobRow* row = home::home_rules::picked_row(rows, selected))
    deleting = home::Deleting{row->path, row->title, app::jobs::delete_holds(*row),
                              app::jobs::job_files(row->path)};
}

}  // namespace grimsell::shell
