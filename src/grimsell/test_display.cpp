// A tool for the tests that use the test display (Xvfb).
//
//   grimsell_test_display hold <pid file>
//     Keeps a connection to the display open from a process of its own, whose id goes to the
//     file (named further after the display), and returns once it is connected. An X server started
//     without -noreset (as xvfb-run starts it) starts over each time its last client leaves, and a
//     client that connects while it does is refused: a program the tests start would find "no
//     display" now and then, most often on a busy machine. While one client stays, the server never
//     starts over. With no display named it holds nothing.
//   grimsell_test_display release <pid file>
//     Ends the holder the file names, and removes the file.
//   grimsell_test_display close <window id>
//     Asks a window to close as a window manager's close button does (a WM_DELETE_WINDOW
//     message), so that a program goes through its own leaving, prompts included.
//
// Exits 0 when done, 2 on bad arguments, 1 when the display, the window or the file can't be had.
#include <X11/Xlib.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

int usage() {
  std::fprintf(stderr,
               "usage: grimsell_test_display hold|release <pid file>\n"
               "       grimsell_test_display close <window id>\n");
  return 2;
}

// A connection the server takes, asked again while it starts over. There is no count: how long a
// start-over takes is the machine's business, and a display that never answers is the caller's
// time limit to catch.
Display* connected() {
  for (;;) {
    if (Display* display = XOpenDisplay(nullptr)) return display;
    ::usleep(20'000);
  }
}

// The holder's file for the display named: test runs on two displays from one build don't end
// each other's holders.
fs::path for_display(const fs::path& file) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) return file;
  std::string name = file.filename().string() + ".";
  for (const char* c = display; *c != '\0'; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return file.parent_path() / name;
}

int release_display(const fs::path& named) {
  const fs::path file = for_display(named);
  std::ifstream in(file);
  long pid = 0;
  if (!(in >> pid)) return 0;  // nothing held
  in.close();
  std::error_code ec;
  fs::remove(file, ec);
  // Only a holder of ours: after a crash the number may have gone to another process.
  const fs::path holder = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
  if (!ec && holder == fs::read_symlink("/proc/self/exe", ec))
    ::kill(static_cast<pid_t>(pid), SIGTERM);
  return 0;
}

int hold_display(const fs::path& named) {
  // A holder left by a run that was cut short goes first.
  release_display(named);
  if (std::getenv("DISPLAY") == nullptr) return 0;
  const fs::path file = for_display(named);
  Display* display = connected();
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    std::fprintf(stderr, "no process to hold the display: %s\n", std::strerror(errno));
    return 1;
  }
  if (pid > 0) {
    // The connection stays with the child; the parent only says which process holds it.
    std::ofstream out(file, std::ios::trunc);
    out << pid << '\n';
    out.close();
    if (!out) {
      std::fprintf(stderr, "can't write %s\n", file.c_str());
      ::kill(pid, SIGTERM);
      return 1;
    }
    ::_exit(0);
  }
  // Apart from the test that started it, whose output the test runner waits to see closed.
  ::setsid();
  const int null = ::open("/dev/null", O_RDWR);
  for (int fd = 0; fd <= 2; ++fd) ::dup2(null, fd);
  if (null > 2) ::close(null);
  // Reading until the server goes: a display that ends takes its holder with it.
  XEvent event;
  for (;;) XNextEvent(display, &event);
}

bool window_gone = false;

int note_error(Display*, XErrorEvent* event) {
  if (event->error_code == BadWindow) window_gone = true;
  return 0;
}

int close_window(const char* text) {
  char* end = nullptr;
  errno = 0;
  const unsigned long id = std::strtoul(text, &end, 0);
  if (errno != 0 || end == text || *end != '\0' || id == 0) {
    std::fprintf(stderr, "not a window id: %s\n", text);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "the display can't be reached\n");
    return 1;
  }
  XSetErrorHandler(note_error);
  const Window window = static_cast<Window>(id);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  // The round trip brings back an error for a window that isn't there.
  XSync(display, False);
  XCloseDisplay(display);
  if (window_gone) {
    std::fprintf(stderr, "no window %s\n", text);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  const std::string command = argv[1];
  if (command == "hold") return hold_display(argv[2]);
  if (command == "release") return release_display(argv[2]);
  if (command == "close") return close_window(argv[2]);
  return usage();
}
