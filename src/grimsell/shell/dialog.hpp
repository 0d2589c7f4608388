// Native file dialogs. Each runs as a zenity child, started with an argument vector (never
// through a shell); a watcher thread reads its answer from a pipe and wakes the window when the
// child is done, and the frame reaps the child with a non-blocking wait. A dialog never blocks the
// frame: its pending result answers nothing until the child has ended.
#pragma once

#include "grimsell/shell/shell.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::dialog {

// A file-type filter: its name and the extensions it admits, without the dot.
struct Filter {
  std::string name;
  std::vector<std::string> extensions;
};

// What a dialog asks for: one existing file, admitted by the filter when there is one, or a folder.
struct Ask {
  std::string title;
  std::optional<Filter> filter;
  bool folder = false;
};

// The sentence for the message line when the dialog program can't be started.
inline constexpr std::string_view missing_words = "File dialogs need zenity.";

// The dialog program the system makers start, looked for on the PATH. Tests put a stand-in
// script here.
std::string& program();

// The argument vector for a dialog, the program's name first. zenity's filters match letter case
// exactly, so each extension is listed in lower and in upper case.
std::vector<std::string> arguments(const Ask& ask, std::string_view program);

// Starts a dialog and returns its pending result: none until the child ends, then the path it
// printed (its output less the line feed, as bytes) or none when it was cancelled. A program that
// can't be started answers cancelled at once, with `missing_words` as its note.
services::Pending start(const Ask& ask, std::string_view program);
// `start` with `program()`.
services::Pending start(const Ask& ask);

// The sentence a dialog started here leaves for the message line: `missing_words` when it
// couldn't start; none otherwise, and none for a pending result made elsewhere (a test's fake).
std::optional<std::string> note_of(const services::Pending& pending);

// Called from a dialog's watcher thread when the dialog ends. The shell sets its window's waker
// here when it is made; dialogs started before that wake nothing.
void wake_with(std::function<void()> waker);

}  // namespace grimsell::dialog
