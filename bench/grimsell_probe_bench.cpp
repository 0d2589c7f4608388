// Start-up of the graphics check's child, from its start to its exit: it opens its tiny window
// out of sight, paints one frame and names the graphics adapter. Run under a display (xvfb-run).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// 0 when the child painted; otherwise its exit code, or -1 when it couldn't be started.
int probe_once() {
  std::string program = GRIMSELL_EXE;
  std::string flag = "--probe-one";
  std::string name = "glow";
  std::vector<char*> argv{program.data(), flag.data(), name.data(), nullptr};
  // The adapter's name would interleave with the figures.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ProbeOneGlow(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  for (auto _ : state) {
    if (const int code = probe_once(); code != 0) {
      state.SkipWithError(("the check's child didn't paint: exit " + std::to_string(code)).c_str());
      break;
    }
  }
}
BENCHMARK(ProbeOneGlow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
