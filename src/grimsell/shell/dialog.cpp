// The native dialogs as zenity children. The child's answer is read on a watcher thread, so a
// chatty child can never fill the pipe and stall; the child itself is reaped only by the frame's
// poll, so nothing else in the program races the frame for its exit status.
#include "grimsell/shell/dialog.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

extern char** environ;

namespace grimsell::dialog {

namespace fs = std::filesystem;

namespace {

std::mutex waker_lock;
std::function<void()>& waker_cell() {
  static std::function<void()> waker;
  return waker;
}

std::function<void()> current_waker() {
  const std::lock_guard hold(waker_lock);
  return waker_cell();
}

// What the watcher thread hands over: the child's output, complete once `read` is set.
struct Output {
  std::string bytes;
  std::atomic<bool> read = false;
};

// One started dialog, shared by the copies of its pending result. The last copy to go ends a
// child that is still open, so a dialog never outlives the window that asked for it.
struct Child {
  pid_t pid = -1;
  std::shared_ptr<Output> output;
  std::thread watcher;
  std::optional<int> status;  // the exit status, once reaped
  std::optional<std::string> note;

  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (pid <= 0) return;
    // The dialog runs in a process group of its own: whatever it started goes with it, so the
    // pipe closes and the watcher ends, even when the dialog itself had ended already.
    if (!status || !output->read.load()) ::kill(-pid, SIGKILL);
    int s = 0;
    if (!status)
      while (::waitpid(pid, &s, 0) < 0 && errno == EINTR) {}
    if (watcher.joinable()) watcher.join();
  }
};

// The callable behind a pending result made here; `note_of` finds it again through the
// std::function.
struct Running {
  std::shared_ptr<Child> child;

  std::optional<std::optional<fs::path>> operator()() const {
    Child& c = *child;
    if (c.pid <= 0) return std::optional<fs::path>();
    if (!c.status) {
      int s = 0;
      pid_t done = 0;
      do {
        done = ::waitpid(c.pid, &s, WNOHANG);
      } while (done < 0 && errno == EINTR);
      if (done == 0) return std::nullopt;
      // A child reaped elsewhere (or not ours any more) counts as cancelled.
      c.status = done == c.pid ? s : -1;
    }
    // The child has ended; its output is complete once the pipe has closed, which a grandchild
    // holding it open could delay: wait for that on later polls rather than here.
    if (!c.output->read.load()) return std::nullopt;
    if (c.watcher.joinable()) c.watcher.join();
    const int s = *c.status;
    if (!WIFEXITED(s) || WEXITSTATUS(s) != 0) return std::optional<fs::path>();
    std::string bytes = c.output->bytes;
    if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
    if (bytes.empty()) return std::optional<fs::path>();
    return std::optional<fs::path>(fs::path(std::move(bytes)));
  }
};

services::Pending cancelled_with(std::string note) {
  auto child = std::make_shared<Child>();
  child->note = std::move(note);
  return Running{std::move(child)};
}

void read_all(int fd, Output& output, std::function<void()> wake) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    output.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  output.read.store(true);
  if (wake) wake();
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string& program() {
  static std::string name = "zenity";
  return name;
}

std::vector<std::string> arguments(const Ask& ask, std::string_view program) {
  std::vector<std::string> args{std::string(program), "--file-selection", "--title=" + ask.title};
  if (ask.folder) args.emplace_back("--directory");
  if (ask.filter && !ask.folder) {
    std::string patterns;
    for (const std::string& ext : ask.filter->extensions) {
      for (const std::string& spelt : {lower(ext), upper(ext)}) {
        if (!patterns.empty()) patterns += ' ';
        patterns += "*." + spelt;
      }
    }
    args.push_back("--file-filter=" + ask.filter->name + " | " + patterns);
  }
  return args;
}

services::Pending start(const Ask& ask) { return start(ask, program()); }

services::Pending start(const Ask& ask, std::string_view program) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return cancelled_with(std::string(missing_words));
  std::vector<std::string> args = arguments(ask, program);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  // GTK's warnings would only clutter the terminal the program was started from.
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  const int rc =
      ::posix_spawnp(&pid, args.front().c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (rc != 0) {
    ::close(out[0]);
    return cancelled_with(std::string(missing_words));
  }
  auto child = std::make_shared<Child>();
  child->pid = pid;
  child->output = std::make_shared<Output>();
  child->watcher = std::thread([fd = out[0], output = child->output, wake = current_waker()] {
    read_all(fd, *output, wake);
  });
  return Running{std::move(child)};
}

std::optional<std::string> note_of(const services::Pending& pending) {
  if (const Running* running = pending.target<Running>()) return running->child->note;
  return std::nullopt;
}

void wake_with(std::function<void()> waker) {
  const std::lock_guard hold(waker_lock);
  waker_cell() = std::move(waker);
}

}  // namespace grimsell::dialog
