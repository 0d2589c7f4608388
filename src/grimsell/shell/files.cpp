// Files reaching the shell: the pending native dialogs polled once a frame, the job window's
// picture requests, and the files dropped on the window.
#include "app/job_files.hpp"
#include "app/listing.hpp"
#include "app/sheet.hpp"
#include "grimsell/shell/dialog.hpp"
#include "grimsell/shell/open_ahead.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/window/viewer.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace grimsell::shell {

// A dialog that is still open asks for a repaint at this pace, and not faster on its account;
// its end wakes the window sooner.
constexpr double dialog_repaint_seconds = 0.25;

std::optional<std::optional<fs::path>> Shell::poll_dialog(
    std::optional<services::Pending>& pending) {
  if (!pending) return std::nullopt;
  std::optional<std::optional<fs::path>> answer = (*pending)();
  if (!answer) {
    window_->repaint_after(dialog_repaint_seconds);
    return std::nullopt;
  }
  const services::Pending ended = std::move(*pending);
  pending.reset();
  if (auto note = dialog::note_of(ended)) say(std::move(*note), true);
  return answer;
}

void Shell::say(std::string sentence, bool failure) {
  if (screen == Screen::Job && viewer) {
    if (failure) {
      viewer->fail(std::move(sentence));
    } else {
      viewer->message = std::move(sentence);
    }
  } else {
    message = std::move(sentence);
  }
}

void Shell::say_done(std::string sentence) {
  message_done = sentence;
  message = std::move(sentence);
}

namespace {

constexpr const char* other_job_words =
    "The image chosen in the file picker was for another job, so nothing changed.";
constexpr const char* test_case_words =
    "This job is a test case: save it as a copy first, then "
    "give the copy its measure sheet.";

bool is_job(const fs::path& p) {
  return app::jobs::Dropped::of(p).kind == app::jobs::Dropped::Kind::Job;
}

}  // namespace

void Shell::poll_job_dialog() {
  if (auto answer = poll_dialog(job_dialog); answer && *answer) take_files({**answer});
}

void Shell::poll_image_dialog() {
  const auto answer = poll_dialog(image_dialog);
  if (!answer) return;
  const ImageFor purpose = std::exchange(image_purpose, ImageFor{});
  if (!*answer) return;
  const fs::path& picked = **answer;
  const bool job_shown = screen == Screen::Job && viewer;
  switch (purpose.kind) {
  case ImageFor::Kind::FormSheet: form_sheet(picked); return;
  case ImageFor::Kind::JobSheet:
    // The user may have opened another job, or gone home, while the dialog was open.
    if (!job_shown) {
      message = other_job_words;
    } else if (viewer->top.path != purpose.job) {
      viewer->message = other_job_words;
    } else {
      job_sheet(picked);
    }
    return;
  case ImageFor::Kind::Logo:
    if (job_shown) viewer->logo_from(picked);
    return;
  }
}

void Shell::job_requests() {
  if (screen != Screen::Job || !viewer) return;
  Viewer& v = *viewer;
  // A frame that asks for the logo leaves its sheet request for the next frame.
  if (take<services::LogoAsk>(v.requests)) {
    if (!image_dialog) {
      image_dialog = logo_picker();
      image_purpose = ImageFor{ImageFor::Kind::Logo, {}};
    }
    return;
  }
  const std::optional<services::SheetAsk> sheet = take<services::SheetAsk>(v.requests);
  if (!sheet) return;
  switch (sheet->which) {
  case services::SheetAsk::Which::Choose:
    if (!image_dialog) {
      image_dialog = sheet_picker();
      image_purpose = ImageFor{ImageFor::Kind::JobSheet, v.top.path};
    }
    return;
  case services::SheetAsk::Which::Remove: {
    if (app::jobs::in_testdata(v.top.path)) {
      v.fail(test_case_words);
      return;
    }
    auto moved = app::jobs::remove_sheet(v.top.path, bin);
    if (!moved) {
      v.fail(std::move(moved.error()));
      return;
    }
    v.load_sheet(std::nullopt);
    // A removal that left the picture, or part of it, behind is a refusal of remove_sheet, so
    // an outcome here is always a clean move: a plain note.
    v.message = app::jobs::sheet_off_words(*moved);
    return;
  }
  }
}

void Shell::take_files(const std::vector<fs::path>& paths) {
  if (paths.empty()) return;
  const bool job_shown = screen == Screen::Job && viewer;

  // A picture, when no job file came with it, goes where a picture is wanted.
  if (std::none_of(paths.begin(), paths.end(), is_job)) {
    const auto picture = std::find_if(
        paths.begin(), paths.end(), [](const fs::path& p) { return app::jobs::is_image_name(p); });
    if (picture != paths.end()) {
      if (form) {
        form_sheet(*picture);
        return;
      }
      if (job_shown && viewer->logo_place()) {
        viewer->logo_from(*picture);
        return;
      }
      if (job_shown) {
        const std::size_t others = paths.size() - 1;
        if (job_sheet(*picture) && others > 0 && screen == Screen::Job && viewer &&
            viewer->message && !viewer->message->empty())
          *viewer->message += fmt::format(" {} other file{} skipped: one at a time.", others,
                                          others == 1 ? "" : "s");
        return;
      }
    }
  }

  const auto [job, note] = app::jobs::on_drop(paths);

  // The home screen's boxes: a drop that opens nothing leaves them alone; one that opens a job
  // closes them, and they come back when the job doesn't open.
  std::optional<home::Deleting> kept_deleting;
  std::optional<BinNote> kept_bin_note;
  bool set_aside = false;
  if (screen == Screen::Home && (deleting || bin_note)) {
    if (!job) return;
    kept_deleting = deleting;
    kept_bin_note = bin_note;
    set_aside = true;
  }
  const bool bin_note_was_open = bin_note.has_value();
  deleting.reset();
  bin_note.reset();

  const auto alone = std::count_if(paths.begin(), paths.end(), [](const fs::path& p) {
    return app::jobs::on_drop({p}).first.has_value();
  });

  if (!job) {
    if (form && note) form->note = note;
    if (job_shown) {
      viewer->message = note;
    } else {
      message = note;
    }
    return;
  }

  // The Trash note's outcome stays in front of the opened job, unless other files were skipped.
  if (bin_note_was_open && alone == 1) {
    keep_note = true;
  } else {
    message = note;
    keep_note = false;
  }
  if (screen == Screen::Library && parked) {
    lib_commit_all();
    back_to_job();
  }
  if (screen == Screen::Job && viewer) {
    viewer->leave(*window_, services::Go::open(*job));
  } else {
    go(services::Go::open(*job));
  }
  keep_note = false;
  if (set_aside && screen == Screen::Home && !form) {
    if (open_ahead->asked) {
      // The job is still being read: its boxes come back only should it not open.
      open_ahead->asked->unopened = [this, d = std::move(kept_deleting),
                                     b = std::move(kept_bin_note)] {
        if (form) return;
        deleting = d;
        bin_note = b;
      };
    } else {
      deleting = std::move(kept_deleting);
      bin_note = std::move(kept_bin_note);
    }
  }
}

namespace openjob {
services::Pending system_job_picker() {
  return dialog::start({"Open a job", dialog::Filter{"Job file", {"json"}}, false});
}
}  // namespace openjob

}  // namespace grimsell::shell
