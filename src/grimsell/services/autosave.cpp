#include "grimsell/services/autosave.hpp"

#include "app/job_files.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fmt/format.h>
#include <mutex>

namespace grimsell::autosave {

namespace {

constexpr double quiet_wait = 20.0;     // after the latest change
constexpr double longest_wait = 120.0;  // after the first change not yet written
constexpr double look_every = 120.0;
constexpr double retry = 1.0;  // while blocked past due, or while a snapshot waits

// A snapshot's text that can't be made reads as a write that failed for no reason the disk
// gave: "the file couldn't be written".
constexpr app::safe::Failed no_text{app::safe::Stage::Create, app::safe::Reason::Other};

bool writes_here(const Seat& seat) {
  return seat.editor != nullptr && !app::jobs::in_testdata(seat.file);
}

// Writes the pending text when its deadline has come and nothing holds it back; otherwise
// sleeps until the deadline, or a second while held past it.
void deadline(Auto& a, const Seat& seat, Gui& gui, double t, bool blocked) {
  double due = t + quiet_wait;
  if (a.first_unsaved && !std::isnan(*a.first_unsaved + longest_wait))
    due = std::min(due, *a.first_unsaved + longest_wait);
  if (blocked || due > gui.now) {
    gui.window.repaint_after(due > gui.now ? std::clamp(due - gui.now, 0.1, 120.0) : retry);
    return;
  }
  std::shared_ptr<const std::string> bytes = std::move(a.pending);
  a.pending.reset();
  if (!bytes) return;
  a.last_change.reset();
  a.first_unsaved.reset();
  const app::recover::Names n = names(seat, *a.desk);
  wake(a, gui);
  a.writer.write_own(n, std::move(bytes));
  a.copy = a.writer.file();
  a.last_look = gui.now;
}

// With no new snapshot: the written-copy deadline when one is pending, else the look.
void wait_or_look(Auto& a, const Seat& seat, Gui& gui, bool blocked) {
  if (a.last_change && a.first_unsaved) {
    deadline(a, seat, gui, *a.last_change, blocked);
  } else if (!blocked) {
    look(a, seat, gui);
  }
}

}  // namespace

std::expected<std::string, std::string> job_text(const job::Job& job) { return job.to_json(); }

Offer offer_of(app::recover::Found copy, std::string when_words, std::optional<fs::path> sheet,
               bool on_quote, bool saved_since) {
  Offer offer;
  offer.path = std::move(copy.path);
  if (job::Job* job = std::get_if<job::Job>(&copy.what)) {
    offer.job = std::make_unique<job::Job>(std::move(*job));
  } else {
    offer.job = std::move(std::get<std::string>(copy.what));
  }
  offer.when = copy.when;
  offer.when_words = std::move(when_words);
  offer.restore = Restore{std::move(sheet), on_quote};
  offer.saved_since = saved_since;
  return offer;
}

void Auto::restored(const fs::path& copy_path, std::optional<job::Job> job) {
  writer.adopt(copy_path);
  copy = copy_path;
  snapshot = std::move(job);
}

app::recover::Names names(const Seat& seat, std::string_view desk) {
  return {seat.file, std::string(desk), app::recover::base_of(seat.file_bytes)};
}

void wake(Auto& a, Gui& gui) {
  if (a.writer.has_wake() || a.writer.on_caller()) return;
  a.writer.set_wake(gui.window.waker());
}

bool moving(const Seat& seat, const Gui& gui) { return seat.dragging || gui.pointer_down; }

void step(Auto& a, const Seat& seat, Gui& gui) {
  if (!a.desk || seat.quitting) return;
  if (app::recover::Outcome last = a.writer.take_last()) {
    if (*last) {
      a.failure.reset();
    } else {
      // Snapshot again, so that the work is written again at its next deadline.
      a.failure = last->error();
      a.snapshot.reset();
    }
  }
  a.copy = a.writer.file();
  if (!writes_here(seat)) return;

  if (!seat.editor->dirty()) {
    // Undone back to the saved state: the copy has nothing to keep.
    if (a.copy || a.pending || a.snapshot) done(a);
    a.failure.reset();
    a.json_failed = false;
    return;
  }

  const bool same = a.snapshot && *a.snapshot == seat.editor->job;
  const bool blocked = moving(seat, gui);
  if (!blocked && !same) {
    job::Job taken = seat.editor->job;
    std::expected<std::string, std::string> text = a.text(taken);
    if (!text) {
      a.failure = no_text;
      a.json_failed = true;
      gui.window.repaint_after(retry);
      wait_or_look(a, seat, gui, false);
      return;
    }
    auto bytes = std::make_shared<const std::string>(std::move(*text));
    const app::recover::Names n = names(seat, *a.desk);
    if (a.hold) a.writer.hold(n, bytes);
    if (!a.copy) {
      wake(a, gui);
      a.writer.name(n);
      a.copy = a.writer.file();
    }
    a.pending = std::move(bytes);
    a.snapshot = std::move(taken);
    a.last_change = gui.now;
    if (!a.first_unsaved) a.first_unsaved = gui.now;
    a.json_failed = false;
    deadline(a, seat, gui, gui.now, false);
    return;
  }
  if (!same) gui.window.repaint_after(retry);
  wait_or_look(a, seat, gui, blocked);
}

void after(Auto& a, const Seat& seat, Gui& gui) {
  if (!a.desk || seat.quitting || a.json_failed || !writes_here(seat) || moving(seat, gui)) return;
  if (!seat.editor->dirty()) return;
  if (!a.snapshot || *a.snapshot != seat.editor->job) gui.window.repaint_after(0.0);
}

void look(Auto& a, const Seat& seat, Gui& gui) {
  if (!a.desk || !a.copy || a.failure || a.writer.busy()) return;
  if (!a.last_look) a.last_look = gui.now;
  const double due = *a.last_look + look_every;
  if (due > gui.now) {
    gui.window.repaint_after(std::clamp(due - gui.now, 1.0, 120.0));
    return;
  }
  a.last_look = gui.now;
  gui.window.repaint_after(look_every);
  if (!a.snapshot) return;
  std::expected<std::string, std::string> text = a.text(*a.snapshot);
  if (!text) return;
  const app::recover::Names n = names(seat, *a.desk);
  wake(a, gui);
  a.writer.look(n, std::make_shared<const std::string>(std::move(*text)));
}

void done(Auto& a) {
  a.writer.forget();
  if (a.hold) app::recover::let_go(nullptr);
  a.copy.reset();
  a.snapshot.reset();
  a.pending.reset();
  a.last_change.reset();
  a.first_unsaved.reset();
  a.last_look.reset();
  a.saved_since = false;
  a.json_failed = false;
}

Words failing_words(const app::safe::Failed& failure) {
  const std::string why = failure.words();
  return {fmt::format("Unsaved changes. Autosave isn't working: {}.", why),
          fmt::format("Autosave isn't working: {}.", why), "Autosave isn't working"};
}

std::optional<std::int32_t> zone_offset_of(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
  if (text.size() != 5 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  for (char c : text.substr(1))
    if (c < '0' || c > '9') return std::nullopt;
  const auto digit = [&](std::size_t i) { return static_cast<std::int32_t>(text[i] - '0'); };
  const std::int32_t minutes = (digit(1) * 10 + digit(2)) * 60 + digit(3) * 10 + digit(4);
  return text[0] == '-' ? -minutes : minutes;
}

std::optional<std::int32_t> zone_offset() {
  // Read from the C library rather than a child `date`: the same "+HHMM" text, then the same
  // reading, with no program looked up by name.
  static std::once_flag once;
  static std::optional<std::int32_t> offset;
  std::call_once(once, [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return;
    const long east = local.tm_gmtoff;
    const long whole = std::labs(east) / 60;
    offset =
        zone_offset_of(fmt::format("{}{:02}{:02}", east < 0 ? '-' : '+', whole / 60, whole % 60));
  });
  return offset;
}

}  // namespace grimsell::autosave
