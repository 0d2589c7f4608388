// Deleting a job from the home screen, apart from the question's drawing: the job picked once the
// deleted one left the list, and carrying out a delete the user confirmed.
#pragma once

#include <filesystem>
#include <optional>
#include <span>

namespace grimsell::home {
struct Deleting;
}

namespace grimsell::shell {

class Shell;

// The job to pick once `gone` left the list shown: the one after it, else the one before; none
// when it was the only one or wasn't shown.
std::optional<std::filesystem::path> pick_after_delete(std::span<const std::filesystem::path> shown,
                                                       const std::filesystem::path& gone);

// Moves the asked job and its files to the shell's Trash, in the frame that confirmed it. The
// pick moves to a neighbour only when the job went; the home message line says what happened, a
// Trash note is kept when files stayed behind, and the jobs list is read again.
void delete_now(Shell& shell, const home::Deleting& asked);

}  // namespace grimsell::shell
