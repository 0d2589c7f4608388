/*
 * Runs outside programs through posix_spawnp, in two ways. fetch_with collects the child's output
 * through a pipe and blocks until the child has ended. start_watched returns once the child is
 * started and leaves a detached thread to reap it, which settles the shared Ending first and calls
 * the waker after. That waker is one function for the whole process, kept behind a mutex;
 * start_detached copies it at each start, so wake_with has to come before the starts it is to
 * serve.
 */
#include "grimsell/services/fetch.hpp"

#include "app/paths.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>

extern char** environ;

namespace grimsell::services {

namespace {

bool https(const std::string& address) {
  constexpr std::string_view scheme = "https://";
  if (address.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    char c = address[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != scheme[i]) return false;
  }
  return true;
}

// posix_spawn wants writable, null-ended arrays: they point into `args`, which outlives them.
std::vector<char*> argv_of(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

// Owns the file actions for one spawn; a copy would destroy the same actions twice, hence none is
// allowed.
struct Actions {
  posix_spawn_file_actions_t a;
  Actions() { posix_spawn_file_actions_init(&a); }
  ~Actions() { posix_spawn_file_actions_destroy(&a); }
  Actions(const Actions&) = delete;
  Actions& operator=(const Actions&) = delete;
};

// A signal can interrupt waitpid before the child ends, so EINTR asks again. `status` means
// something only when the result is `pid`.
pid_t wait_for(pid_t pid, int& status) {
  pid_t r;
  do {
    r = ::waitpid(pid, &status, 0);
  } while (r < 0 && errno == EINTR);
  return r;
}

}  // namespace

std::optional<std::string> fetch_with(const std::string& program, const std::string& address) {
  if (!https(address)) return std::nullopt;
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  Actions actions;
  posix_spawn_file_actions_addopen(&actions.a, 0, "/dev/null", O_RDONLY, 0);
  // The copy at descriptor 1 doesn't inherit close-on-exec, so the child keeps it while the pipe's
  // own two ends close at exec.
  posix_spawn_file_actions_adddup2(&actions.a, out[1], 1);
  // Its error messages are of no use to anyone here.
  posix_spawn_file_actions_addopen(&actions.a, 2, "/dev/null", O_WRONLY, 0);
  // -f makes curl exit with a failure on an HTTP error, so an error page is never taken for the
  // text.
  std::vector<std::string> args{program, "-fsS", "--max-time", "5", "--proto", "=https", address};
  std::vector<char*> argv = argv_of(args);
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, program.c_str(), &actions.a, nullptr, argv.data(), environ);
  ::close(out[1]);
  if (rc != 0) {
    ::close(out[0]);
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  // The parent's write end is closed before this loop; were it open, read would never give 0 and
  // the loop would hang after the child had ended.
  for (;;) {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(out[0]);
  int status = 0;
  if (wait_for(pid, status) != pid) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  if (!app::paths::is_utf8(text)) return std::nullopt;
  return text;
}

std::optional<std::string> fetch_text(const std::string& address) {
  return fetch_with("curl", address);
}

std::optional<bool> Ending::well() const {
  if (!state_) return true;
  // 0 is still running, 1 ended well, 2 ended badly. The acquire pairs with the release in
  // `ended`, which runs on the waiting thread.
  const std::uint8_t state = state_->load(std::memory_order_acquire);
  if (state == 0) return std::nullopt;
  return state == 1;
}

Ending Ending::running() {
  Ending ending;
  ending.state_ = std::make_shared<std::atomic<std::uint8_t>>(0);
  return ending;
}

// Const because it changes the state shared by the copies, not this object; on an Ending made
// empty it does nothing.
void Ending::ended(bool well) const {
  if (state_) state_->store(well ? 1 : 2, std::memory_order_release);
}

namespace {

// Starts the program with its input and output on /dev/null; its id, or the system's words.
std::expected<pid_t, std::string> spawn_quiet(std::vector<std::string>& args) {
  std::vector<char*> argv = argv_of(args);
  Actions actions;
  posix_spawn_file_actions_addopen(&actions.a, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions.a, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, argv[0], &actions.a, nullptr, argv.data(), environ);
  // posix_spawnp returns its error number, so the words come from `rc` and not from errno.
  if (rc != 0) return std::unexpected(std::string(std::strerror(rc)));
  return pid;
}

bool ended_well(pid_t pid) {
  int status = 0;
  return wait_for(pid, status) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::mutex opener_waker_lock;
// Made on first use; callers hold opener_waker_lock for as long as they use the reference.
std::function<void()>& opener_waker() {
  static std::function<void()> waker;
  return waker;
}

}  // namespace

std::expected<Ending, std::string> start_watched(std::vector<std::string> args,
                                                 std::function<void()> wake,
                                                 std::function<bool()> instead) {
  const auto pid = spawn_quiet(args);
  if (!pid) return std::unexpected(pid.error());
  const Ending ending = Ending::running();
  // Not waited for here: an opener may run until the program it opened is closed.
  try {
    // The thread takes its own copy of `ending`, which shares its state with the one returned, so
    // the caller may drop its copy at any time.
    std::thread([pid = *pid, ending, wake = std::move(wake), instead = std::move(instead)] {
      bool well = ended_well(pid);
      // Runs on this thread, so a slow fallback holds up the ending but not the caller. A program
      // ending with 1 and a fallback answering true give an ending of true.
      if (!well && instead) well = instead();
      ending.ended(well);
      if (wake) wake();
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the program stays a zombie until this one ends, and how it ends is
    // never known, so nothing is said of it.
    ending.ended(true);
  }
  return ending;
}

bool run_well(std::vector<std::string> args) {
  const auto pid = spawn_quiet(args);
  return pid && ended_well(*pid);
}

void wake_with(std::function<void()> waker) {
  const std::lock_guard hold(opener_waker_lock);
  opener_waker() = std::move(waker);
}

std::function<void()> waker() {
  // Gives a copy made under the lock, so the waker is later called without holding it.
  const std::lock_guard hold(opener_waker_lock);
  return opener_waker();
}

std::expected<Ending, std::string> start_detached(const std::string& program,
                                                  const std::string& argument) {
  return start_watched({program, argument}, waker());
}

std::expected<Ending, std::string> open_with(const std::string& program,
                                             const std::string& address) {
  auto started = start_detached(program, address);
  // Covers only a failed start; an opener that starts and then exits with a failure shows up in
  // the Ending.
  if (!started)
    return std::unexpected(
        fmt::format("The download page didn't open ({}). It's {}", started.error(), address));
  return started;
}

std::expected<Ending, std::string> open_url(const std::string& address) {
  return open_with("/usr/bin/xdg-open", address);
}

}  // namespace grimsell::services
