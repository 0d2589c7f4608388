// Stand-ins until the opening of jobs, the library page's entry and return and the shop files
// land: a job opens as a job window over its solved plan with none of the opening's checks, the
// library page is entered and left with the job window parked, and the shop files are only
// remembered and read for their settings.
#include "app/job_files.hpp"
#include "app/library.hpp"
#include "app/shop.hpp"
#include "grimsell/shell.hpp"
#include "grimsell/viewer.hpp"
#include "plan/editor.hpp"
#include "solve/solve.hpp"

namespace grimsell::shell {

std::expected<void, std::string> Shell::open_as(const fs::path& path,
                                                const std::optional<fs::path>& sheet,
                                                bool restore) {
  auto read = app::jobs::read_job_whole(path);
  if (!read) return std::unexpected(read.error().words());
  std::unique_ptr<plan::Editor> editor;
  std::vector<std::string> problems;
  if (auto solved = solve::solve_with(read->job, read->job.values(shop_settings))) {
    editor = std::make_unique<plan::Editor>(
        plan::Editor::with_shop(read->job, std::move(*solved), shop_settings));
  } else {
    for (const solve::Problem& p : solved.error()) problems.push_back(p.words());
  }
  Top top{{}, path.string(), {}, {}, editor ? 0 : problems.size()};
  top.sync(read->job);
  auto v = Viewer::new_in(look, std::move(top), std::move(editor), std::move(problems),
                          sheet ? std::optional(sheet->string()) : std::nullopt);
  v->path = path;
  v->jobs_folder = jobs_folder;
  v->file_bytes = std::move(read->bytes);
  v->shop_settings = shop_settings;
  v->settings_file = settings_file;
  v->quoting_program = quoting_program;
  v->details = details;
  v->logo = logo;
  v->updates_allowed = updates_allowed;
  v->text_size = text_size;
  v->ribbon_folded = ribbon_folded;
  if (session) v->in_use = session->in_use;
  v->products = products;
  v->library_file = library_file;
  v->library_locked = library_locked;
  v->store = store;
  v->desk = desk;
  v->desk_failure = desk_failure;
  v->hold = hold;
  v->restored = restore;
  if (std::exchange(open_on_quote, false)) v->open_quote();
  keep_note = false;
  last_title.clear();
  viewer = std::move(v);
  screen = Screen::Job;
  return {};
}

void Shell::open_library() {
  customer_edit.reset();
  library_page = library_page::Page{};
  screen = Screen::Library;
}

void Shell::back_to_job() {
  if (!parked) return;
  parked->asked_rooms.clear();
  parked->products = products;
  parked->library_locked = library_locked;
  parked->store = store;
  parked->text_size = text_size;
  parked->ribbon_folded = ribbon_folded;
  parked->last_title.clear();
  viewer = std::move(parked);
  screen = Screen::Job;
}

void Shell::use_shop_file(const fs::path& file) {
  settings_file = file;
  auto loaded = app::shop::load(file);
  shop_settings = loaded.settings;
  if (loaded.note) message = loaded.note;
}

void Shell::use_library_file(const fs::path& file) {
  library_file = file;
  auto loaded = app::library::load(file);
  products = loaded.library.products;
  if (loaded.note) message = loaded.note;
}

}  // namespace grimsell::shell
