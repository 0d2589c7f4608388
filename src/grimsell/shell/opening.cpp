/*
 * Turns a job file into what its window needs before any window exists. `prepare` takes the plan
 * from one of three places: a recovery copy being restored, the job `lay_out_ahead` left in
 * `solved_ahead`, or a fresh call of `solved`. That slot is the only state shared between calls
 * and is touched only under its mutex; a `prepare` that restores a copy leaves it alone, and one
 * that opens the file's own job empties it. The wording functions work from their arguments alone.
 */
#include "grimsell/shell/opening.hpp"

#include "app/job_files.hpp"
#include "app/paths.hpp"
#include "app/sheet.hpp"
#include "app/start_times.hpp"
#include "grimsell/views/layout_ahead.hpp"
#include "job/checks.hpp"
#include "solve/solve.hpp"

#include <fmt/core.h>

#include <mutex>
#include <utility>

namespace grimsell::shell {

Solved solved(const job::Job& job, const job::settings::Settings& shop) {
  auto result = solve::solve_with(job, job.values(shop));
  if (result) return plan::Editor::with_shop(job, std::move(*result), shop);
  Unsolvable out;
  out.count = result.error().size();
  out.sentences.reserve(out.count + 1);
  for (const solve::Problem& p : result.error()) out.sentences.push_back(p.words());
  // A second solve, run only after the first failed; its plan is dropped and only its success
  // counts. The hint isn't a solver problem, so `count` leaves it out: one problem with the hint
  // gives a count of 1 and two sentences.
  if (solve::solve_with(job, job::settings::Values::builtin()))
    out.sentences.emplace_back(builtin_solves);
  return std::unexpected(std::move(out));
}

std::optional<std::string> fixing_words(std::span<const job::Problem> problems) {
  if (problems.empty()) return std::nullopt;
  std::string joined;
  for (const std::string& s : job::first_words(problems, 3)) {
    if (!joined.empty()) joined += ' ';
    joined += s;
  }
  std::string out = fmt::format("This job file needs fixing: {}", joined);
  // The 3 here must match the 3 given to `first_words`: five findings give three sentences and
  // "And 2 more."
  if (problems.size() > 3) out += fmt::format(" And {} more.", problems.size() - 3);
  return out;
}

std::optional<std::string> first_message(const std::optional<std::string>& note,
                                         const std::optional<std::string>& fixing, bool keep_note) {
  // With nothing to fix the note stands even when `keep_note` is false; the flag matters only when
  // both texts are there.
  if (!fixing) return note;
  if (keep_note && note) return fmt::format("{} {}", *note, *fixing);
  return fixing;
}

bool changed_since(const fs::path& copy, std::string_view bytes) {
  const std::optional<std::string> base = app::recover::base_in(copy);
  return !base || *base != app::recover::base_of(bytes);
}

std::string restored_words(std::string_view when, const std::optional<std::string>& message) {
  std::string out = fmt::format("Restored the unsaved work from {}. It isn't saved yet.", when);
  if (message) out = fmt::format("{} {}", out, *message);
  return out;
}

namespace {

// The job the start solved before its window was made, for the opening that follows it: solving
// a large job again takes as long as laying out its first frame.
struct SolvedAhead {
  job::Job job;
  job::settings::Settings shop;
  Solved editor;
};
std::optional<SolvedAhead> solved_ahead;
// An opening from the home screen prepares on its worker while the window's thread may open
// another job inline.
std::mutex solved_ahead_lock;

}  // namespace

void lay_out_ahead(const fs::path& path, const job::settings::Settings& shop) {
  auto read = app::jobs::read_job_whole(path);
  if (!read) return;
  Solved editor = solved(read->job, shop);
  app::start::step("job read and solved ahead");
  // This must run before `editor` is moved into the slot below. A job that didn't solve begins no
  // layout but is still stored, so `prepare` needn't fail on it a second time.
  if (editor)
    seams::lay_out_ahead(
        seams::LaidFrom{editor->plan, editor->solved.flights, editor->job.layout, editor->values()},
        seams::job_rolls);
  // Taken only now, so that reading and solving never hold up another opening.
  const std::lock_guard held(solved_ahead_lock);
  solved_ahead = SolvedAhead{std::move(read->job), shop, std::move(editor)};
}

std::expected<Prepared, std::string> prepare(const fs::path& path,
                                             const std::optional<fs::path>& sheet, bool restore,
                                             const std::optional<std::string>& desk,
                                             const job::settings::Settings& shop) {
  auto read = app::jobs::read_job_whole(path);
  if (!read) return std::unexpected(read.error().words());

  std::optional<app::recover::Found> found;
  if (desk && !app::jobs::in_testdata(path))
    found = app::recover::find(path, read->bytes, *desk, true);

  std::optional<Solved> editor;
  std::optional<job::Job> shown;
  std::optional<app::recover::Found> restored;
  if (found) {
    if (auto* copy = std::get_if<job::Job>(&found->what)) {
      Solved from_copy = solved(*copy, shop);
      if (!from_copy) {
        // Assigning the text destroys the job `copy` points to, so `copy` is dead from here.
        // `found` stays set and goes out as the offer.
        found->what = std::string(copy_unsolved);
      } else if (restore) {
        // The file still holds what was read, so the restored changes count as unsaved.
        from_copy->saved_was(read->job);
        shown = *copy;  // the found copy keeps its job: the autosave starts from it
        editor.emplace(std::move(from_copy));
        restored = std::move(found);
        // A moved-from optional still counts as set; without the reset the same copy would be both
        // restored and offered.
        found.reset();
      }
    }
  }
  const bool copy_changed =
      (found || restored) && changed_since((found ? found : restored)->path, read->bytes);
  if (!editor) {
    // The job solved ahead is the file's as read now with these settings, or it is solved again.
    std::optional<SolvedAhead> ahead;
    {
      const std::lock_guard held(solved_ahead_lock);
      // Emptied whether or not it matches, so a job solved ahead is used once at most. The lock
      // ends with this block, before the comparison and any new solve.
      ahead = std::exchange(solved_ahead, std::nullopt);
    }
    if (ahead && ahead->job == read->job && ahead->shop == shop) {
      editor.emplace(std::move(ahead->editor));
    } else {
      editor.emplace(solved(read->job, shop));
    }
    shown = read->job;
  }

  std::vector<job::Problem> problems;
  if (editor->has_value()) problems = job::validate((*editor)->job);

  std::optional<std::string> sheet_text;
  if (sheet) {
    sheet_text = app::paths::lossy(sheet->native());
  } else if (auto beside = app::jobs::find_sheet(path)) {
    sheet_text = app::paths::lossy(beside->native());
  }

  return Prepared{std::move(read->bytes), std::move(*editor),    std::move(problems),
                  std::move(*shown),      std::move(sheet_text), std::move(found),
                  std::move(restored),    copy_changed};
}

}  // namespace grimsell::shell
