// The worker threads' start and the printed set made from its copied inputs.
#include "grimsell/services/printing_run.hpp"

#include "app/paths.hpp"
#include "app/photo_map.hpp"
#include "report/print.hpp"

#include <atomic>

#include <fmt/core.h>

namespace grimsell {

namespace {

std::atomic<WorkRuns> printing_run_default{WorkRuns::Threaded};

struct DetachedRun {
  const char* name;
  std::function<void()> run;
};

// Takes ownership of `arg` at once, so the work and all it captured are freed when the run
// returns.
void* printing_run_thread(void* arg) {
  const std::unique_ptr<DetachedRun> work(static_cast<DetachedRun*>(arg));
  pthread_setname_np(pthread_self(), work->name);
  work->run();
  return nullptr;
}

}  // namespace

void default_work_runs(WorkRuns runs) { printing_run_default = runs; }
WorkRuns default_work_runs() { return printing_run_default; }

bool start_detached(const char* name, std::function<void()> run) {
  auto work = std::make_unique<DetachedRun>(DetachedRun{name, std::move(run)});
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  // Nobody joins the thread, so it is made detached and its resources are freed when it ends.
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  // Passes the pointer without giving it up: when no thread starts, `work` still frees it.
  const int started = pthread_create(&thread, &attr, printing_run_thread, work.get());
  pthread_attr_destroy(&attr);
  if (started != 0) return false;
  work.release();  // the thread owns it now
  return true;
}

// An unreadable sheet doesn't stop the printing: the set is built without the picture and the note
// says so.
PrintSaid print_set_of(const PrintInputs& in) {
  std::shared_ptr<const report::Picture> picture;
  std::optional<std::string> note;
  if (in.sheet && in.sheet_picture) {
    const SheetKey& sheet = *in.sheet;
    // Held while the picture is prepared, so a second print of the same sheet waits and then
    // reuses it.
    std::lock_guard held(in.sheet_picture->lock);
    SheetPicture& kept = *in.sheet_picture;
    // A sheet turned from 0 to 1 has another key and is prepared again, even with its file
    // unchanged.
    if (!kept.broken && kept.key && kept.picture && kept.key->same(sheet)) {
      picture = kept.picture;
    } else {
      ++kept.prepared;
      auto made = app::photo_map::print_photo(sheet.path.string(), sheet.turn);
      if (made) picture = std::make_shared<const report::Picture>(*std::move(made));
      // A store marked broken is neither read nor refilled; the picture just made serves this set
      // alone.
      if (!kept.broken) {
        kept.key.reset();
        kept.picture.reset();
        // Kept for reuse only when the file's time and size tell a change.
        if (picture && sheet.mtime_ns && sheet.size) {
          kept.key = sheet;
          kept.picture = picture;
        }
      }
      if (!picture)
        note = fmt::format(
            "The measure sheet is left out of the pages: {} can't be read now. It may have been "
            "moved or damaged: Replace it on the View tab.",
            app::paths::name_of(sheet.path));
    }
  }
  // The lock is released by now, and `picture` keeps its own share, so another print may replace
  // the stored one meanwhile.
  auto set = report::print_set_shop(in.job, in.plan, in.flights, in.mode, in.date, in.pages,
                                    in.values, picture, in.head);
  return {std::move(set), std::move(note)};
}

}  // namespace grimsell
