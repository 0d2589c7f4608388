#include "app/crash.hpp"

#include "app/edition.hpp"
#include "app/recover_writer.hpp"
#include "app/start_env.hpp"
#include "app/start_log.hpp"

#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <mutex>

#include <fmt/core.h>

namespace app::start {

namespace {

struct Hook {
  std::filesystem::path log;
  bool write_log = false;
};
// Set once at start; read by whichever thread crashes.
std::optional<Hook> HOOK;
// A crash already reported before the process ends (a failed check that nobody caught, then the
// terminate handler, then abort's signal): the later stages only finish the ending.
std::atomic<bool> ENDING{false};

// Its own name as the kernel keeps it, which threads never named inherit.
std::string process_name() {
  std::ifstream in("/proc/self/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

[[noreturn]] void end_by(int sig) {
  ENDING.store(true);
  ::signal(sig, SIG_DFL);
  // Inside its own handler the signal is blocked: let it through so that it ends the process.
  sigset_t set;
  ::sigemptyset(&set);
  ::sigaddset(&set, sig);
  ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(sig);
  std::_Exit(128 + sig);
}

void on_terminate() {
  if (!ENDING.exchange(true)) {
    std::string message = "(no words)";
    bool reported = false;
    if (std::exception_ptr e = std::current_exception()) {
      try {
        std::rethrow_exception(e);
      } catch (const Crashed&) {
        reported = true;
      } catch (const std::exception& x) {
        message = x.what();
      } catch (...) {}
    }
    if (!reported) crashed(message, std::nullopt);
  }
  end_by(SIGABRT);
}

constexpr int fatal_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

const char* signal_name(int sig) {
  switch (sig) {
  case SIGSEGV: return "SIGSEGV";
  case SIGBUS: return "SIGBUS";
  case SIGFPE: return "SIGFPE";
  case SIGILL: return "SIGILL";
  default: return "SIGABRT";
  }
}

// Formatting and writing files isn't safe in a signal handler; the process is lost anyway, so
// the entry and the copy are tried once and the signal then ends it as it would have.
void on_signal(int sig) {
  if (!ENDING.exchange(true))
    crashed(fmt::format("the fatal signal {}", signal_name(sig)), std::nullopt);
  end_by(sig);
}

}  // namespace

std::string location_of(const std::source_location& where) {
  return fmt::format("{}:{}:{}", where.file_name(), where.line(), where.column());
}

std::string thread_name() {
  if (::syscall(SYS_gettid) == ::getpid()) return "main";
  char name[16] = {};
  if (::pthread_getname_np(::pthread_self(), name, sizeof name) != 0 || name[0] == '\0')
    return "unnamed";
  static const std::string inherited = process_name();
  return name == inherited ? "unnamed" : std::string(name);
}

void install_panic_hook(const std::filesystem::path& log, bool write_log) {
  HOOK = Hook{log, write_log};
  std::set_terminate(on_terminate);
  static char alternate[64 * 1024];
  stack_t st{};
  st.ss_sp = alternate;
  st.ss_size = sizeof alternate;
  ::sigaltstack(&st, nullptr);
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  sa.sa_flags = SA_ONSTACK;
  ::sigemptyset(&sa.sa_mask);
  for (int sig : fatal_signals) ::sigaction(sig, &sa, nullptr);
}

void crashed(std::string_view message, const std::optional<std::string>& location) {
  const std::string thread = thread_name();
  const bool catching = CATCHING;
  const std::string text = location ? fmt::format("panicked at {}: {}", *location, message)
                                    : fmt::format("panicked: {}", message);
  if (!catching) set_panic(text);
  if (HOOK && HOOK->write_log) {
    const std::vector<std::string> lines =
        panic_lines(message, location, thread, started(), running());
    const std::string head = catching
                                 ? fmt::format("Caught: a panic ({} kept going)", edition::title())
                                 : std::string("Stopped: a panic");
    (void)append_log(HOOK->log, entry(now(), head, lines));
  }
  if (HOOK && !catching) (void)recover::last_write();
  std::fprintf(stderr, "thread '%s' %s\n", thread.c_str(), text.c_str());
}

void fail(std::string_view message, std::source_location where) {
  const std::string at = location_of(where);
  crashed(message, at);
  throw Crashed{fmt::format("panicked at {}: {}", at, message)};
}

}  // namespace app::start
