// The shell's frame: one fixed order each frame, the routing to the current screen, and the job
// window's requests read right after its frame. The order matters: the job window's requests
// are acted on before the boxes the shell owns are drawn, so that a box opened by a request shows
// in the same frame, and the window's placement is noted last, after anything that moved it.
#include "grimsell/shell/shell.hpp"

#include "app/edition.hpp"
#include "app/job_files.hpp"
#include "app/new_jobs.hpp"
#include "app/paths.hpp"
#include "app/start_times.hpp"
#include "grimsell/services/fetch.hpp"
#include "grimsell/shell/dialog.hpp"
#include "grimsell/shell/open_ahead.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace grimsell::shell {

void UpdateChannel::send(std::optional<std::string> text) {
  const std::lock_guard hold(lock_);
  if (state_ != Poll::Waiting) return;
  text_ = std::move(text);
  state_ = Poll::Answered;
}

void UpdateChannel::hang_up() {
  const std::lock_guard hold(lock_);
  if (state_ == Poll::Waiting) state_ = Poll::Gone;
}

UpdateChannel::Poll UpdateChannel::poll(std::optional<std::string>& text) {
  const std::lock_guard hold(lock_);
  if (state_ == Poll::Answered) text = std::move(text_);
  return state_;
}

Shell::Shell(ui::Window& window, app::theme::Look look_in, fs::path jobs, bool list_jobs,
             ui::Zoom zoom)
    : look(std::move(look_in)), window_(&window) {
  open_ahead = std::make_unique<OpenAhead>();
  jobs_folder = std::move(jobs);
  // The toolkit has no theme preference and no keyboard zoom of its own: installing the look
  // shows the light theme, and the text-size keys are read by the shell.
  installed = ui::install(look, zoom);
  app::start::step("fonts baked");
  if (auto made = app::jobs::ensure_dir(jobs_folder); !made) {
    message = fmt::format("The jobs folder can't be made: {}", made.error());
    folder_problem = message;
  }
  bin = app::jobs::Bin::system();
  dialog::wake_with(window.waker());
  services::wake_with(window.waker());
  folders.picker = folders_ui::system_folder_picker;
  fetch = services::fetch_text;
  job_picker = openjob::system_job_picker;
  sheet_picker = sheetfile::sheet_picker;
  logo_picker = sheetfile::logo_picker;
  if (list_jobs) list();
}

Shell::~Shell() = default;

bool Shell::settle_zoom() {
  if (installed.zoom.factor == zoom_wanted) return false;
  // The fonts and sizes are made again; the theme in use stays.
  const bool light = ui::light_shown(installed);
  installed = ui::install(look, ui::Zoom{zoom_wanted});
  ui::use_theme(installed, light);
  return true;
}

void Shell::ui() {
  if (session) {
    const bool was_done = session->started;
    // The frame being drawn counts once it is painted: the ones before it are painted already.
    const auto before = static_cast<std::uint64_t>(std::max(ImGui::GetFrameCount() - 1, 0));
    const std::uint64_t painted = before > unpainted_frames ? before - unpainted_frames : 0;
    if (session->frame(painted)) window_->repaint_after(0.0);
    // A start that needed another renderer may have left the window behind others.
    if (!was_done && session->started && !session->tried.empty()) window_->focus();
  }
  show();
}

void Shell::keys_off_job() {
  if (const auto size = viewmenu::keyed(text_size); size && *size != text_size) {
    text_size = *size;
    std::optional<fs::path> own_folder;
    if (settings_file) own_folder = settings_file->parent_path();
    auto [words, failed] = viewmenu::saved_words(own_folder, text_size);
    if (failed) message = std::move(words);
  }
  // The job window asks about its own unsaved changes; parked behind the library page it can't,
  // so it is put back: shown again in this frame, it sees the same close request, cancels the
  // close and asks, once.
  if (screen == Screen::Library && parked && parked->dirty() && window_->frame().close_requested) {
    lib_commit_all();
    back_to_job();
    if (screen != Screen::Job || !viewer) window_->cancel_close();
  }
}

void Shell::take_update() {
  if (!update_receiver) return;
  std::optional<std::string> text;
  switch (update_receiver->poll(text)) {
  case UpdateChannel::Poll::Waiting: return;
  case UpdateChannel::Poll::Gone: update_receiver.reset(); return;
  case UpdateChannel::Poll::Answered:
    update_receiver.reset();
    if (!text || !platform) {
      update_offer.reset();
    } else {
      update_offer = offered(*text, "1.0.0", platform);
    }
    return;
  }
}

void Shell::show() {
  ui::forget_idle_text_edit();
  viewmenu::apply(zoom_wanted, screen == Screen::Job && viewer ? viewer->text_size : text_size);
  if (screen != Screen::Job) keys_off_job();
  if (const auto& dropped = window_->frame().dropped; !dropped.empty())
    take_files(std::vector<fs::path>(dropped));
  poll_job_dialog();
  poll_image_dialog();
  if (screen == Screen::Job) job_requests();
  take_update();

  switch (screen) {
  case Screen::Library: {
    const std::string title = fmt::format("{} Products", app::edition::title());
    if (title != last_title) {
      window_->set_title(title);
      last_title = title;
    }
    library_page_frame();
    break;
  }
  case Screen::Job:
    viewer->shell_box_up = guide.has_value() || about_open;
    viewer->installed = &installed;
    viewer->show(*window_);
    viewer->autosave_after(*window_);
    leave_job();
    break;
  case Screen::Home: home(); break;
  }
  // After the screen's frame, as an opening asked inside it: the job window shows from the next.
  take_opening();

  if (screen != Screen::Home) {
    deleting.reset();
    bin_note.reset();
  }
  if (screen == Screen::Job) {
    if (about_open) about_box();
  } else {
    views::forget_sheet_texture();
  }
  if (form) form_modal();
  poll_folder_dialog();
  folder_boxes();
  if (guide) show_guide();
  drop_cover();
  winplace::paint_edge(*window_, ui::shown_palette(look, installed));
  keeper.frame(*window_);
}

void Shell::leave_job() {
  Viewer& v = *viewer;
  // The shop's data needs nothing here: the window changed the shell's own record. The requests
  // are taken in a fixed order, before opening or leaving can end the window; the library page
  // is taken only when nothing else replaces the window.
  const bool guide_asked = take<services::GuideAsk>(v.requests).has_value();
  const std::optional<services::FolderAsk> wants_folder = take<services::FolderAsk>(v.requests);
  if (take<services::AboutAsk>(v.requests)) {
    about_open = true;
    about_licenses = false;
  }
  const std::optional<Reopen> reopen = take<Reopen>(v.requests);
  const std::optional<services::Go> gone = std::exchange(v.go_out, std::nullopt);
  const bool find =
      gone && gone->kind == services::Go::Kind::Home && std::exchange(v.find_after, false);
  const fs::path path = v.top.path;

  if (find) focus_search = true;
  if (reopen) {
    open_on_quote = reopen->quote;
    if (auto opened = open_as(path, reopen->sheet, true); !opened) {
      home_again();
      message = fmt::format("{} won't open. {}", app::paths::name_of(path), opened.error());
    }
  } else if (gone) {
    go(*gone);
  } else if (take<services::LibraryAsk>(v.requests)) {
    screen = Screen::Home;
    std::unique_ptr<Viewer> taken = std::move(viewer);
    taken->commit_notes();
    taken->commit_product();
    taken->commit_customer();
    const bool hard =
        taken->picker_tab ? *taken->picker_tab == job::ProductKind::boxed : !taken->has_carpet();
    taken->picker_tab.reset();
    parked = std::move(taken);
    open_library();
    if (hard) library_page.hard_surface = true;
  }
  if (guide_asked) {
    about_open = false;
    guide = guide::Guide{};
  }
  if (wants_folder) {
    if (wants_folder->which == services::FolderAsk::Which::StopSharing) {
      use_shared_folder(std::nullopt);
    } else if (!folders.dialog) {
      start_folder_dialog(wants_folder->which == services::FolderAsk::Which::Jobs
                              ? folders_ui::Which::Jobs
                              : folders_ui::Which::Shared);
    }
  }
}

void Shell::go(const services::Go& request) {
  switch (request.kind) {
  case services::Go::Kind::Quit: window_->close(); return;
  case services::Go::Kind::Home: home_again(); return;
  case services::Go::Kind::Open:
    // From the home screen the home screen keeps drawing while the file is read and solved; a
    // job window that asked has already given itself up, and is replaced in this frame as always.
    if (screen == Screen::Home) {
      open_later(request.path);
      return;
    }
    if (auto opened = open_as(request.path, std::nullopt, false); !opened) {
      home_again();
      message = fmt::format("{} won't open. {}", app::paths::name_of(request.path), opened.error());
    }
    return;
  case services::Go::Kind::NewJob:
    home_again();
    new_form();
    return;
  }
}

void Shell::show_guide() {
  const std::optional<fs::path> sample = app::jobs::sample_in(jobs_folder, &samples);
  const app::theme::Palette& shown = ui::shown_palette(look, installed);
  const controls::Kit kit{look, shown, installed.zoom, &installed};
  const guide::Outcome answer = guide->show(kit, sample.has_value());
  if (answer == guide::Outcome::Showing) return;
  guide.reset();
  if (settings_file) {
    if (auto seen = app::shop::save_guide_seen(*settings_file); !seen && !message)
      message = fmt::format("The getting-started guide may show again next time: {}", seen.error());
  }
  if (answer == guide::Outcome::OpenSample && sample) {
    // An open job asks about its unsaved changes before the sample replaces it.
    if (screen == Screen::Job && viewer) {
      viewer->leave(*window_, services::Go::open(*sample));
    } else {
      go(services::Go::open(*sample));
    }
  }
}

}  // namespace grimsell::shell
