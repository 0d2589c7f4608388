// Choosing the jobs folder: the folder dialog's requests and its answer, the refusals of a picked
// folder, and the change itself (moving the jobs or just looking there), with the open job closed
// before its file moves and opened again after. The box that asks is in folders_boxes.cpp.
#include "app/folders.hpp"
#include "app/job_files.hpp"
#include "app/move.hpp"
#include "app/paths.hpp"
#include "app/safe.hpp"
#include "grimsell/shell/dialog.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/window/viewer.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fmt/core.h>

namespace grimsell::folders_ui {

namespace fs = std::filesystem;

std::optional<std::string> keep_choice(const Folders& folders,
                                       const std::function<void(app::folders::Choice&)>& set) {
  if (!folders.choice_file) return std::nullopt;
  auto choice = app::folders::load_choice(*folders.choice_file);
  if (!choice) return choice.error();
  set(*choice);
  if (!choice->own_folder && folders.own) choice->own_folder = *folders.own;
  if (auto saved = app::folders::save_choice(*folders.choice_file, *choice); !saved)
    return fmt::format("It holds until {} closes: this choice couldn't be kept ({}).",
                       "Vandrel Pro", saved.error());
  return std::nullopt;
}

}  // namespace grimsell::folders_ui

namespace grimsell::shell {

namespace {

// Component by component: `inner` is `outer` or lies below it.
bool folders_choice_inside(const fs::path& inner, const fs::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

// Whether the move took the job's own file to the new folder: neither it nor a folder holding it
// stayed behind, nor met a name taken there already (a file of that name in the new folder is
// another job's, not this one).
bool got_there(const app::folders::Moved& moved, const fs::path& relative) {
  std::string shown;
  for (const fs::path& part : relative) {
    const std::string name = app::paths::name_of(part);
    shown = shown.empty() ? name : shown + "/" + name;
    if (std::find(moved.same_name.begin(), moved.same_name.end(), shown) != moved.same_name.end())
      return false;
    for (const auto& [left, reason] : moved.not_moved)
      if (left == shown) return false;
  }
  return true;
}

// Proves that a choice could be written beside folders.json before anything moves: its folder is
// made and a new file made there and taken away again. The system's words when it can't.
std::optional<std::string> cannot_keep(const fs::path& file) {
  if (const fs::path folder = file.parent_path(); !folder.empty()) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return app::folders::why(ec);
  }
  const fs::path probe = app::safe::new_name(file);
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return app::folders::why(std::error_code(errno, std::generic_category()));
  ::close(fd);
  ::unlink(probe.c_str());
  return std::nullopt;
}

}  // namespace

void Shell::folder_say(std::string sentence, bool failed) {
  if (screen == Screen::Job && viewer) {
    if (failed) {
      viewer->fail(std::move(sentence));
    } else {
      viewer->message = std::move(sentence);
    }
  } else {
    message = std::move(sentence);
  }
}

void Shell::start_folder_dialog(folders_ui::Which which) {
  // One folder dialog at a time: a second request while one is open is dropped.
  if (folders.dialog) return;
  folders.dialog.emplace(which, folders.picker());
}

void Shell::poll_folder_dialog() {
  if (std::exchange(pick_jobs_folder, false)) start_folder_dialog(folders_ui::Which::Jobs);
  if (!folders.dialog) return;
  std::optional<std::optional<fs::path>> result = folders.dialog->second();
  if (!result) {
    window_->repaint_after(0.25);
    return;
  }
  const folders_ui::Which which = folders.dialog->first;
  const services::Pending ended = std::move(folders.dialog->second);
  folders.dialog.reset();
  if (auto note = dialog::note_of(ended)) folder_say(std::move(*note), true);
  if (!*result) return;
  const fs::path picked = std::move(**result);
  if (which == folders_ui::Which::Shared) {
    use_shared_folder(picked);
  } else if (auto refused = jobs_refusal(picked)) {
    folder_say(std::move(*refused), true);
  } else {
    folders.ask = picked;
  }
}

std::optional<std::string> Shell::jobs_refusal(const fs::path& picked) const {
  if (auto r = app::folders::refuse(jobs_folder, picked)) return r;
  if (folders.local)
    if (auto r = app::folders::refuse_own(*folders.local, picked)) return r;
  if (folders.own)
    if (auto r = app::folders::refuse_move(*folders.own, picked)) return r;
  return std::nullopt;
}

void Shell::change_jobs(const fs::path& picked, folders_ui::Change how) {
  const fs::path old = jobs_folder;
  if (auto refused = jobs_refusal(picked)) {
    folder_say(std::move(*refused), true);
    return;
  }
  // The open job's file to open again once the jobs moved: its old path, its new one, and its
  // path inside the jobs folder.
  struct Again {
    fs::path from, to, relative;
  };
  std::optional<Again> again;
  std::string words;
  if (how == folders_ui::Change::Move) {
    // A jobs folder that is or holds the program's own folders would take them along.
    for (const auto& kept : {folders.local, folders.own}) {
      if (!kept) continue;
      if (auto refused = app::folders::refuse_move(*kept, old)) {
        folder_say(std::move(*refused), true);
        return;
      }
    }
    if (folders.choice_file) {
      if (auto choice = app::folders::load_choice(*folders.choice_file); !choice) {
        folder_say(fmt::format("Nothing was moved: this choice couldn't be kept, so the next start "
                               "wouldn't look there. {}",
                               choice.error()),
                   true);
        return;
      }
      if (auto why = cannot_keep(*folders.choice_file)) {
        folder_say(fmt::format("Nothing was moved: this choice couldn't be kept ({}), so the next "
                               "start wouldn't look there. The jobs folder is still {}.",
                               *why, old.string()),
                   true);
        return;
      }
    }
    if (screen == Screen::Job && viewer) {
      const fs::path file = app::folders::real(viewer->top.path);
      const fs::path from = app::folders::real(old);
      if (folders_choice_inside(file, from) && file != from) {
        if (viewer->dirty()) {
          folder_say("Save this job first: its file is in the jobs folder. Nothing was moved.",
                     true);
          return;
        }
        const fs::path relative = file.lexically_relative(from);
        again = Again{viewer->top.path, picked / relative, relative};
        viewer.reset();
        screen = Screen::Home;
        last_title.clear();
      }
    }
    std::optional<fs::path> keep;
    if (store) keep = store->folder;
    const app::folders::Moved moved =
        app::folders::move_folder_keeping(old, picked, keep, *folders.ops);
    if (moved.failed) {
      std::string sentence = moved.words();
      if (again)
        if (auto opened = open_as(again->from, std::nullopt, false); !opened)
          sentence += fmt::format(" The job didn't open again: {}", opened.error());
      folder_say(std::move(sentence), true);
      return;
    }
    // The job opens again from where its own file is now: a file of its name that was in the new
    // folder already isn't it.
    if (again && (!got_there(moved, again->relative) || !app::paths::exists_meta(again->to)))
      again->to = again->from;
    words = moved.words();
  } else {
    if (auto made = app::jobs::ensure_dir(picked); !made) {
      folder_say(fmt::format("The jobs folder wasn't changed: that folder can't be made ({}).",
                             made.error()),
                 true);
      return;
    }
    words = fmt::format("Jobs folder: {}. The jobs in {} stay where they are.", picked.string(),
                        old.string());
  }
  jobs_folder = picked;
  const std::optional<std::string> note =
      folders_ui::keep_choice(folders, [&](app::folders::Choice& c) { c.jobs_folder = picked; });
  selected.reset();
  list();
  const std::string sentence = note ? fmt::format("{} {}", words, *note) : words;
  if (again) {
    if (auto opened = open_as(again->to, std::nullopt, false); !opened) {
      message = fmt::format("{} The job didn't open again: {}", sentence, opened.error());
      return;
    }
  }
  folder_say(sentence, false);
}

}  // namespace grimsell::shell
