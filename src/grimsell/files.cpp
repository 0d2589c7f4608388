// Files reaching the shell: the pending native dialogs polled once a frame, the job window's
// picture requests, and the files dropped on the window.
#include "grimsell/dialog.hpp"
#include "grimsell/shell.hpp"
#include "grimsell/viewer.hpp"

#include <utility>

namespace grimsell::shell {

// A dialog that is still open asks for a repaint at this pace, and not faster on its account;
// its end wakes the window sooner.
constexpr double dialog_repaint_seconds = 0.25;

std::optional<std::optional<fs::path>> Shell::poll_dialog(std::optional<Pending>& pending) {
  if (!pending) return std::nullopt;
  std::optional<std::optional<fs::path>> answer = (*pending)();
  if (!answer) {
    window_->repaint_after(dialog_repaint_seconds);
    return std::nullopt;
  }
  const Pending ended = std::move(*pending);
  pending.reset();
  if (auto note = dialog::note_of(ended)) say(std::move(*note), true);
  return answer;
}

void Shell::say(std::string sentence, bool failure) {
  if (screen == Screen::Job && viewer) {
    viewer->message = Said{std::move(sentence), failure};
  } else {
    message = std::move(sentence);
  }
}

}  // namespace grimsell::shell
