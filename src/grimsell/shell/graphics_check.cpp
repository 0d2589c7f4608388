// The graphics check modes: the check starts this program as a child that opens a tiny window
// out of sight, paints one frame and names the graphics adapter; the check records the outcome
// in graphics.txt and the start log.
#include "app/edition.hpp"
#include "app/paths.hpp"
#include "grimsell/shell/graphics.hpp"
#include "grimsell/ui/gl_window.hpp"
#include "units/text.hpp"

#include <GLFW/glfw3.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include <fmt/core.h>

namespace grimsell::graphics {

namespace fs = std::filesystem;
using app::start::Renderer;

namespace {

constexpr int check_seconds = 5;
// Longer than the check's own limit, so a waiting parent kills the child at 5 s before this runs
// out. It matters for a child that nobody is timing.
constexpr int watchdog_seconds = 7;
// Counted in UTF-8 characters, so the kept text can be longer than this in bytes.
constexpr std::size_t kept_error_chars = 1500;

// The exit code and the signal number can be read from a wait status only after the matching WIF
// test has held, hence the order here.
std::string status_words(int status) {
  if (WIFEXITED(status)) return fmt::format("exit code {}", WEXITSTATUS(status));
  if (WIFSIGNALED(status))
    return fmt::format("killed by signal {} ({})", WTERMSIG(status), ::strsignal(WTERMSIG(status)));
  return fmt::format("status {}", status);
}

// The last `n` characters of a text, never cutting one.
std::string_view last_chars(std::string_view text, std::size_t n) {
  // Walks back from the end and counts only bytes that start a character. For "aé" (61 C3 A9) and
  // n = 1, A9 is passed uncounted, C3 makes the count 1, and the result is "é". A text shorter
  // than n comes back whole.
  std::size_t count = 0;
  std::size_t at = text.size();
  while (at > 0 && count < n) {
    --at;
    // A continuation byte belongs to the character that starts before it.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) ++count;
  }
  return text.substr(at);
}

// Asks for a window without a frame that doesn't take the keyboard focus from what the user is
// doing.
void probe_hints() {
  glfwWindowHint(GLFW_DECORATED, GLFW_FALSE);
  glfwWindowHint(GLFW_FOCUSED, GLFW_FALSE);
  glfwWindowHint(GLFW_FOCUS_ON_SHOW, GLFW_FALSE);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
}

// Opens the check's window, paints until one frame is done, then closes it on the next.
Ran probe_window(std::optional<std::string>& card) {
  if (!glfwInit()) return std::unexpected(std::string("the display couldn't be reached"));
  const std::string title = fmt::format("{} graphics check", app::edition::title());
  const char* glsl = nullptr;
  GLFWwindow* window = ui::open_window(64, 64, title.c_str(), &glsl, probe_hints);
  // GLFW is already initialized here, so this exit has to end it; a failed glfwInit cleans up
  // after itself.
  if (!window) {
    glfwTerminate();
    return std::unexpected(std::string("the graphics driver offers no OpenGL 3"));
  }
  glfwSetWindowPos(window, -30000, -30000);
  glfwMakeContextCurrent(window);
  // The name needs a current context and may still be null. A null or blank one leaves card empty,
  // which doesn't fail the check.
  if (const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
    if (!units::text::trim(name).empty()) card = name;
  // The first pass paints and raises this to 1; the second sees it, marks the start and leaves. A
  // close request that arrives in the first poll ends the loop before the mark, and probe_one then
  // reports a failure.
  std::uint64_t completed = 0;
  while (!glfwWindowShouldClose(window)) {
    glfwPollEvents();
    if (completed > 0) {
      app::start::mark_started();
      glfwSetWindowShouldClose(window, GLFW_TRUE);
      break;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window);
    // Waits until the driver has carried out the frame, so one that hangs or crashes on it does so
    // before the frame is counted.
    glFinish();
    ++completed;
  }
  glfwDestroyWindow(window);
  glfwTerminate();
  return {};
}

}  // namespace

std::string read_all(int fd) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal can interrupt the read without the pipe being at its end, so it is tried again. Any
    // other error ends the loop like the end of the pipe, and the bytes read so far are kept.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // Converted in one go at the end, because a character may be split between two reads of 4096
  // bytes.
  return app::paths::lossy(bytes);
}

Checked check_child(const fs::path& exe, const std::vector<std::string>& args,
                    const std::vector<std::string>& env) {
  int out[2], err[2];
  // Close-on-exec keeps the original pipe ends out of the child. The copies that adddup2 makes as
  // its streams 1 and 2 don't carry the flag and stay open.
  if (::pipe2(out, O_CLOEXEC) != 0)
    return Checked{
        std::unexpected(fmt::format("the check couldn't start: {}", std::strerror(errno))), {}};
  if (::pipe2(err, O_CLOEXEC) != 0) {
    // Saved at once, since the closes below may change errno.
    const int e = errno;
    ::close(out[0]);
    ::close(out[1]);
    return Checked{std::unexpected(fmt::format("the check couldn't start: {}", std::strerror(e))),
                   {}};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  pid_t pid = 0;
  const int rc = spawn_program(exe, args, env, &actions, pid);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  if (rc != 0) {
    ::close(out[0]);
    ::close(err[0]);
    return Checked{std::unexpected(fmt::format("the check couldn't start: {}", std::strerror(rc))),
                   {}};
  }
  std::string out_text, err_text;
  // Each pipe has its own thread, so a child that fills one can't block while the other is being
  // read, and the loop below stays free to watch the time. The reads can reach their end because
  // this process has closed its write ends.
  std::thread out_reader([&out_text, fd = out[0]] { out_text = read_all(fd); });
  std::thread err_reader([&err_text, fd = err[0]] { err_text = read_all(fd); });
  const auto began = std::chrono::steady_clock::now();
  int status = 0;
  bool timed_out = false;
  for (;;) {
    // With WNOHANG the call gives 0 while the child still runs, so the loop looks again every 50
    // ms.
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) {
      const int e = errno;
      // The readers end when the child's pipes close; they are left to it.
      out_reader.detach();
      err_reader.detach();
      return Checked{
          std::unexpected(fmt::format("the check couldn't be waited on: {}", std::strerror(e))),
          {}};
    }
    // SIGKILL can't be caught, so the blocking wait after it soon returns and collects the child.
    if (std::chrono::steady_clock::now() - began >= std::chrono::seconds(check_seconds)) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The texts may be read only after both joins, when the threads have finished writing them.
  out_reader.join();
  err_reader.join();
  if (timed_out)
    return Checked{std::unexpected(
                       fmt::format("it didn't open a window and paint within {} s", check_seconds)),
                   {}};
  // The adapter's name is the child's trimmed output: "  llvmpipe (LLVM 15)  " gives "llvmpipe
  // (LLVM 15)". An empty output still passes, without a name.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    const std::string_view name = units::text::trim(out_text);
    return Checked{{}, name.empty() ? std::nullopt : std::optional<std::string>(name)};
  }
  // The end of the error output is kept, as the last words are the likeliest to say why it
  // stopped. A child that printed "not a renderer: metal" and returned 2 gives "not a renderer:
  // metal (exit code 2)".
  const std::string_view said = last_chars(units::text::trim(err_text), kept_error_chars);
  if (said.empty())
    return Checked{
        std::unexpected(fmt::format("it stopped ({}) without a word", status_words(status))), {}};
  return Checked{std::unexpected(fmt::format("{} ({})", said, status_words(status))), {}};
}

int record_check(const Checked& checked, const fs::path& graphics, const fs::path& log) {
  // The same entry that probe hands to its child, so the outcome is recorded for the renderer that
  // was checked. The build's list must not be empty.
  const Renderer renderer = app::start::this_build().list.front();
  if (!checked.ran) {
    (void)app::start::forget(graphics);
    (void)app::start::append_log(
        log, app::start::entry(
                 app::start::now(), "Graphics check: none started",
                 app::start::failure_lines({{renderer, checked.ran.error()}}, {}, system())));
    cards_entry(log, kernel_cards());
    return 4;
  }
  (void)app::start::save(graphics, renderer);
  (void)app::start::append_log(
      log, app::start::entry(app::start::now(),
                             fmt::format("Graphics check: {} starts", renderer.code()),
                             {app::start::InUse{checked.card, std::nullopt, renderer}.line()}));
  return 0;
}

int probe(const fs::path& graphics, const fs::path& log) {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec)
    return record_check(Checked{std::unexpected(fmt::format("{} couldn't find itself to check: {}",
                                                            app::edition::title(), ec.message())),
                                {}},
                        graphics, log);
  // The child gets this environment without the renderer and attempts variables, so an earlier
  // start's values don't reach it.
  const std::string code(app::start::this_build().list.front().code());
  return record_check(
      check_child(exe, {"--probe-one", code}, without_start_vars(own_environment())), graphics,
      log);
}

// Speaks to check_child through its streams and exit code: the adapter's name on stdout with 0, or
// the reason on stderr with another code.
int probe_one(const std::string& name) {
  const auto renderer = Renderer::parse(name);
  if (!renderer) {
    std::fprintf(stderr, "not a renderer: %s\n", name.c_str());
    return 2;
  }
  // A driver call can hang the main thread, so the time limit needs a thread of its own. It is
  // detached because a check that ends in time doesn't wait for it.
  std::thread([] {
    std::this_thread::sleep_for(std::chrono::seconds(watchdog_seconds));
    std::fprintf(stderr, "it didn't open a window and paint in time\n");
    // _Exit ends the process without flushing streams or running destructors, so the message is
    // flushed first.
    std::fflush(stderr);
    std::_Exit(1);
  }).detach();
  std::optional<std::string> card;
  // The window's result carries no value on success, so the adapter's name comes back through the
  // captured card.
  const Ran ran = run(*renderer, [&] { return probe_window(card); });
  if (!ran) {
    std::fprintf(stderr, "%s\n", ran.error().c_str());
    return 1;
  }
  // A run without an error isn't enough, as the window can also close before probe_window marks
  // the start.
  if (!app::start::started()) {
    std::fprintf(stderr, "the window closed before it painted\n");
    return 1;
  }
  std::printf("%s\n", card ? card->c_str() : "");
  return 0;
}

}  // namespace grimsell::graphics
