// Opening a job, the part that needs no window: reading the file, looking for this desk's
// recovery copy of unsaved work, solving the rooms (of the copy when the user asked to restore
// it), running the job checks and wording what the job window first says. `Shell::open_as` takes
// what `prepare` gives and builds the job window from it; everything here runs in a test with no
// toolkit context.
#pragma once

#include "app/recover.hpp"
#include "job/job.hpp"
#include "job/problem.hpp"
#include "job/settings.hpp"
#include "plan/edit/editor.hpp"

#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::shell {

namespace fs = std::filesystem;

// A job whose measured rooms don't solve: the solver's problem count and the sentences the job
// window shows in place of a plan.
struct Unsolvable {
  std::size_t count = 0;
  std::vector<std::string> sentences;
  friend bool operator==(const Unsolvable&, const Unsolvable&) = default;
};

using Solved = std::expected<plan::Editor, Unsolvable>;

// Said after the solver's sentences when the job would solve with nobody's settings but the
// built-in ones: the user can then look for the setting at fault.
inline constexpr std::string_view builtin_solves =
    "It solves with the built-in settings: a shop default or this job's setting (Settings, top "
    "right) is what stops it.";
// The reason a recovery copy that holds a job can't be restored.
inline constexpr std::string_view copy_unsolved =
    "Its measured numbers don't add up, so it has no plan.";

// The job's rooms solved with its settings over the shop's defaults, as a plan editor; else the
// solver's sentences (and `builtin_solves` when the built-in defaults alone would do).
Solved solved(const job::Job& job, const job::settings::Settings& shop);

// "This job file needs fixing: " and the first three findings' sentences, with " And {} more."
// for the rest; none without findings.
std::optional<std::string> fixing_words(std::span<const job::Problem> problems);

// The window's first message line: the home line it took over (`note`) and the fixing words.
// The fixing words replace the note unless the note was to be kept in front of them.
std::optional<std::string> first_message(const std::optional<std::string>& note,
                                         const std::optional<std::string>& fixing, bool keep_note);

// Whether the job file has changed since the recovery copy was begun: the copy's name carries
// the base tag of the bytes it was begun from; a name without one counts as changed.
bool changed_since(const fs::path& copy, std::string_view bytes);

// "Restored the unsaved work from {}. It isn't saved yet." with the message already there after it.
std::string restored_words(std::string_view when, const std::optional<std::string>& message);

// What opening a job found, ready for its window.
struct Prepared {
  std::string bytes;  // the job file as read
  Solved editor;      // of the restored copy's job when `restored` is set, else the file's
  std::vector<job::Problem> problems;  // the job checks' findings; none without an editor
  job::Job job;                        // the job the window shows
  std::optional<std::string> sheet;    // the measure-sheet picture's path as text
  // A copy found and not restored, held for the recovery prompt: its job, or why it can't be
  // used (unreadable, or its rooms don't solve).
  std::optional<app::recover::Found> offer;
  // The copy whose work the window starts from.
  std::optional<app::recover::Found> restored;
  // The base check of whichever copy was found.
  bool copy_changed = false;
};

// Begins the carpet layout of the job the program starts on before its window is made
// (views/layout_ahead.hpp): the job read from its file and solved with the shop's settings, as
// `prepare` reads and solves a job opened from its file; nothing for a job that won't read or
// solve. The next `prepare` of the file, when it reads the same job and has the same settings,
// takes the job solved here instead of solving it again.
void lay_out_ahead(const fs::path& path, const job::settings::Settings& shop);

// Reads the job file and does every step of an opening that doesn't touch the shell. No recovery
// copy is looked for without a desk id or for a job in test data; copies that hold nothing new
// are removed on the way. On failure, the sentence why the file won't open.
std::expected<Prepared, std::string> prepare(const fs::path& path,
                                             const std::optional<fs::path>& sheet, bool restore,
                                             const std::optional<std::string>& desk,
                                             const job::settings::Settings& shop);

}  // namespace grimsell::shell
