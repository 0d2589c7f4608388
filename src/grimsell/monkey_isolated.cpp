// Runs in a process of their own, so that an assert, a sanitizer's finding or a crash is a fault
// with the events that led to it, and the shrinking of a failing list. Also the stand-in for
// starting outside programs: whatever the screens start (a file manager, a browser, a dialog)
// is refused here, so that a run never starts one.
#include "grimsell/monkey.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include <fmt/core.h>

// Every program start of the screens goes through these two; linked into the driver's
// executables they take the C library's place, and refuse as a system without the program does.
extern "C" int posix_spawn(pid_t*, const char*, const posix_spawn_file_actions_t*,
                           const posix_spawnattr_t*, char* const*, char* const*) {
  return ENOENT;
}
extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const*, char* const*) {
  return ENOENT;
}

namespace grimsell::monkey {

namespace fs = std::filesystem;

namespace {

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The line of a crash's error output that says what failed: an assert's, a sanitizer's.
std::optional<std::string> crash_line(const std::string& err) {
  std::istringstream lines(err);
  std::string line;
  for (const char* mark : {"Assertion", "runtime error:", "ERROR: AddressSanitizer", "terminate"}) {
    lines.clear();
    lines.seekg(0);
    while (std::getline(lines, line))
      if (line.find(mark) != std::string::npos) return line;
  }
  return std::nullopt;
}

// Keeps an assert's file, line and expression, without the program's path before them.
std::string crash_words(const std::string& line) {
  std::string s = line;
  if (const std::size_t at = s.find(": ");
      at != std::string::npos && s.find("Assertion") != std::string::npos)
    s = s.substr(at + 2);
  if (const std::size_t slash = s.rfind('/', s.find(':')); slash != std::string::npos)
    s = s.substr(slash + 1);
  return s;
}

// Waits for the run to end. A run whose journal stops growing for `hang_seconds` plays no
// further event: it is stopped, and that counts as a hang. Whether it hung.
bool wait_or_stop(pid_t pid, const fs::path& journal, double hang_seconds, int& status) {
  using clock = std::chrono::steady_clock;
  const int watch = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  bool hung = false;
  if (watch >= 0) {
    std::uintmax_t last_size = 0;
    clock::time_point last_change = clock::now();
    for (;;) {
      pollfd p{watch, POLLIN, 0};
      const int ready = ::poll(&p, 1, 200);
      if (ready > 0 || (ready < 0 && errno != EINTR)) break;
      std::error_code ec;
      const std::uintmax_t size = fs::file_size(journal, ec);
      if (!ec && size != last_size) {
        last_size = size;
        last_change = clock::now();
      } else if (std::chrono::duration<double>(clock::now() - last_change).count() > hang_seconds) {
        ::kill(pid, SIGKILL);
        hung = true;
        break;
      }
    }
    ::close(watch);
  }
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  return hung;
}

}  // namespace

std::string fault_kind(std::string_view fault) {
  return std::string(fault.substr(0, fault.find(':')));
}

Found isolated(const Setup& setup, std::uint64_t seed, const Options& options,
               const std::vector<Event>* events) {
  std::random_device r;
  const fs::path base = fs::temp_directory_path() /
                        fmt::format("grimsell-monkey-run-{}-{}-{}", ::getpid(), seed, r());
  const fs::path journal = base.string() + ".events";
  const fs::path result = base.string() + ".result";
  const fs::path err = base.string() + ".err";
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
      ::dup2(fd, 2);
      ::close(fd);
    }
    Options o = options;
    o.journal = journal;
    const Outcome out = play(setup, seed, o, events);
    std::string text = fmt::format("frames {}\n", out.frames);
    for (const auto& [screen, seconds] : out.slowest)
      text += fmt::format("slow {} {}\n", screen, seconds);
    if (out.fault) text += "fault " + *out.fault + "\n";
    std::ofstream(result, std::ios::binary) << text;
    std::fflush(nullptr);
    ::_exit(0);
  }
  Found found;
  if (pid < 0) {
    found.fault = "driver: no process could be started for the run";
    return found;
  }
  int status = 0;
  const bool hung = wait_or_stop(pid, journal, options.hang_seconds, status);
  if (auto replay = from_text("monkey home normal\n" + read_all(journal)))
    found.played = replay->events;
  const std::string text = read_all(result);
  const std::string errors = read_all(err);
  if (hung) {
    // The last event played is the one it hung in.
    found.fault = fmt::format("hang: no event ended in {:g} s", options.hang_seconds);
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !text.empty()) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
      if (line.starts_with("frames ")) {
        found.frames = std::stoll(line.substr(7));
      } else if (line.starts_with("slow ")) {
        const std::size_t space = line.find(' ', 5);
        found.slowest[line.substr(5, space - 5)] = std::stod(line.substr(space + 1));
      } else if (line.starts_with("fault ")) {
        found.fault = line.substr(6);
      }
    }
  } else {
    const std::optional<std::string> said = crash_line(errors);
    const std::string how = WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status))
                                                : fmt::format("exit {}", WEXITSTATUS(status));
    found.fault = said ? fmt::format("crash {}: {}", crash_words(*said), how)
                       : fmt::format("crash {}: no words", how);
    // The events played before the crash: the last one is what it crashed in.
    if (!errors.empty())
      std::fwrite(errors.data(), 1, std::min<std::size_t>(errors.size(), 4000), stderr);
  }
  std::error_code ec;
  for (const fs::path& p : {journal, result, err}) fs::remove(p, ec);
  // A run stopped or crashed never took its own home down: the folder it made is named by its
  // process and seed.
  const std::string home = fmt::format("grimsell-monkey-{}-{}-", pid, seed);
  for (const auto& entry : fs::directory_iterator(fs::temp_directory_path(), ec))
    if (entry.path().filename().native().starts_with(home)) fs::remove_all(entry.path(), ec);
  return found;
}

std::vector<Event> shrink(const Setup& setup, const Options& options, std::vector<Event> events,
                          std::string_view fault, int tries) {
  const std::string kind = fault_kind(fault);
  std::size_t chunk = std::max<std::size_t>(1, events.size() / 2);
  while (tries > 0 && !events.empty()) {
    bool cut = false;
    for (std::size_t at = 0; at < events.size() && tries > 0;) {
      std::vector<Event> candidate = events;
      candidate.erase(
          candidate.begin() + static_cast<std::ptrdiff_t>(at),
          candidate.begin() + static_cast<std::ptrdiff_t>(std::min(events.size(), at + chunk)));
      --tries;
      Found f = isolated(setup, 0, options, &candidate);
      if (f.fault && fault_kind(*f.fault) == kind) {
        // The run stops at the failing event: what came after it goes too.
        events = f.played.empty() ? std::move(candidate) : std::move(f.played);
        cut = true;
      } else {
        at += chunk;
      }
    }
    if (!cut) {
      if (chunk == 1) break;
      chunk = std::max<std::size_t>(1, chunk / 2);
    }
  }
  return events;
}

}  // namespace grimsell::monkey
