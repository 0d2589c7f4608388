// The home list read again off the window's thread. Reading a jobs folder where many files
// changed solves and lays out each of them again (tens of milliseconds for a few hundred), which
// the window mustn't wait for: the folder poll asks here and keeps showing the rows it has until
// the new ones can be taken, whole. Only the newest ask's rows are ever handed out; an ask that a
// newer one (or a read at once) overtook is dropped.
//
// The row cache lives here and is shared by both ways of reading, so that rows of unchanged files
// are never made twice. A read at once (`list_now`) is for the user's own actions, which must see
// their result in the same frame; it waits for a read the worker is in the middle of.
//
// The worker thread starts with the first ask and is joined when the worker goes (a read in
// progress is finished first). For the headless screen tests, which must never sleep or race,
// `Run::Inline` reads on the asking thread (an ask's rows are there at the next `take`) and
// `Run::Held` keeps the newest ask until the test reads it with `run_held`, so that the rows shown
// while a read runs can be looked at.
#pragma once

#include "app/home_row.hpp"
#include "job/settings.hpp"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace app::jobs {

class ListingWorker {
public:
  enum class Run : std::uint8_t { Inline, Held, Thread };
  // `wake` is called from the worker once an ask's rows can be taken (the window's waker).
  explicit ListingWorker(Run run = Run::Inline, std::function<void()> wake = {});
  ~ListingWorker();
  ListingWorker(const ListingWorker&) = delete;
  ListingWorker& operator=(const ListingWorker&) = delete;

  // Changes how later asks run; an ask still running keeps its way.
  void run(Run how, std::function<void()> wake);

  // Asks for the rows of `folder` worded with `settings`; any earlier ask becomes stale.
  void ask(std::filesystem::path folder, job::settings::Settings settings);
  // The rows of `folder` read on this thread; any ask not yet taken becomes stale.
  std::vector<JobRow> list_now(const std::filesystem::path& folder,
                               const job::settings::Settings& settings);
  // The newest ask's rows once they are whole; none while it runs, when it was overtaken, or
  // when they were taken already.
  std::optional<std::vector<JobRow>> take();
  // Whether an ask was made whose rows aren't taken yet (and won't be dropped).
  bool asked() const;
  // `Run::Held`: reads the ask kept waiting, here and now; false when none waits.
  bool run_held();
  // Waits until no ask is waiting or being read (an ask kept by `Run::Held` doesn't count). For
  // tests and benchmarks, which must see the worker's result without sleeping.
  void wait() const;

private:
  struct Ask {
    std::uint64_t number = 0;
    std::filesystem::path folder;
    job::settings::Settings settings;
  };
  struct Done {
    std::uint64_t number = 0;
    std::vector<JobRow> rows;
  };

  void work();
  // Reads one ask (its number already in `busy_`) and keeps its rows when no newer ask or read
  // came meanwhile; the wake to call then.
  std::function<void()> serve(Ask ask);
  std::vector<JobRow> read(const std::filesystem::path& folder,
                           const job::settings::Settings& settings);

  Run run_;
  std::function<void()> wake_;
  // Held while the cache is read or changed: by the worker for a whole read.
  std::mutex cache_lock_;
  JobRowCache cache_;

  mutable std::mutex lock_;
  mutable std::condition_variable changed_;
  std::uint64_t newest_ = 0;  // the number of the newest ask or read at once
  std::optional<Ask> waiting_;
  std::optional<Done> done_;
  std::uint64_t busy_ = 0;  // the number of the ask the worker reads; 0: none
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace app::jobs
