// The opening of a job asked from the home screen (its list, File > Open, a dropped file, the
// guide's practice job): `prepare` runs on the "open" worker while the home screen keeps drawing,
// and the shell builds the job window from its answer in the frame after the worker wakes the
// window. Only the last ask's answer opens a window: an earlier one still on its way is dropped,
// so two quick asks never open two windows, and the job clicked last is the one that opens. An
// opening that runs inline (`Shell::open_as`) drops one on its way the same way.
//
// Where workers run inline (the headless screen tests) the whole opening happens inside the
// frame that asks for it, exactly as `open_as` does it.
#pragma once

#include "grimsell/services/printing_run.hpp"
#include "grimsell/shell/opening.hpp"

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace grimsell::shell {

// What the shell takes from its own fields when an opening begins, on the window's thread.
struct OpenFlags {
  bool keep_note = false;  // the home line stays in front of the job checks' findings
  bool on_quote = false;   // the window opens on the quote
};

struct OpenAhead {
  explicit OpenAhead(WorkRuns runs = default_work_runs()) : work(runs, "open") {}

  // The file's `prepare`, or the sentence why it won't open.
  Newest<std::expected<Prepared, std::string>> work;
  // The last ask, until its answer is taken or it is dropped.
  struct Asked {
    fs::path path;
    OpenFlags flags;
    // What the home screen puts back when the file won't open (the boxes a dropped file closed).
    std::function<void()> unopened;
  };
  std::optional<Asked> asked;

  // Nothing asked so far opens a window.
  void drop() {
    work.forget();
    asked.reset();
  }
};

}  // namespace grimsell::shell
