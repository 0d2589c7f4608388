// The renderer launch: runs the window with the renderer the plan chose and decides what a
// failure means. A renderer that fails before its first painted frame is recorded as an attempt
// and the program starts itself again with the next one, carrying the attempts in the
// environment; one that fails after painting is not retried; when none is left, the start log
// gets what is known (the attempts, the system, the graphics cards) and the start gives up.
// This build paints with OpenGL alone, so any other renderer is refused at once.
#pragma once

#include "app/start_plan.hpp"
#include "grimsell/shell/entry.hpp"

#include <spawn.h>

#include <cstdio>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grimsell::graphics {

using Ran = std::expected<void, std::string>;

// Runs the window with a renderer: the refusal of a renderer this build doesn't paint, else the
// window's own result, a crash inside it turned into its text.
Ran run(app::start::Renderer renderer, const std::function<Ran()>& window);

// What the launch calls beyond itself, so that its decisions run in tests.
struct Launcher {
  const app::start::Build* build = &app::start::this_build();
  std::function<Ran(const entry::Launch&)> run;
  // Starts this program again with these arguments and this whole environment.
  std::function<std::expected<void, std::string>(const std::vector<std::string>& args,
                                                 const std::vector<std::string>& env)>
      spawn;
  std::function<std::vector<std::string>()> environment;
  std::function<std::optional<std::string>()> system;
  std::function<std::vector<std::string>()> cards;
  std::function<bool()> started = app::start::started;
};

// The exit code: 0 after a normal close or a relaunch, 1 when the graphics failed.
int launch(entry::Launch start, const Launcher& launcher, std::FILE* err);

// The relaunch's environment: this one without the renderer variables and the older attempts
// variable, with the attempts record and then the extra pairs set.
std::vector<std::string> relaunch_env(
    const std::vector<std::string>& environment, const std::vector<app::start::Attempt>& attempts,
    const std::vector<std::pair<std::string, std::string>>& extra);

// This environment without the variables that steer a start (the renderer and the attempts).
std::vector<std::string> without_start_vars(const std::vector<std::string>& environment);

// The graphics check: starts the child, waits for it at most 5 s, and records the outcome in
// graphics.txt and the start log. 0 when the child painted, 4 when it didn't.
int probe(const std::filesystem::path& graphics, const std::filesystem::path& log);
// The check's child: opens a tiny window out of sight, paints one frame and prints the graphics
// adapter's name. 0 painted, 1 not painted (also from its 7 s watchdog), 2 no such renderer.
int probe_one(const std::string& name);

// What one run of a check child gave: passed with the adapter it named, or why not.
struct Checked {
  Ran ran;
  std::optional<std::string> card;
};
// Runs a child with these arguments and environment, its output read through pipes; killed and
// counted as failed when it hasn't ended within 5 s.
Checked check_child(const std::filesystem::path& exe, const std::vector<std::string>& args,
                    const std::vector<std::string>& env);
// Writes a check's outcome: graphics.txt saved or deleted, one log entry (and the cards on a
// failure). Gives the check's exit code.
int record_check(const Checked& checked, const std::filesystem::path& graphics,
                 const std::filesystem::path& log);
// Reads a pipe to its end and closes it; invalid UTF-8 is replaced.
std::string read_all(int fd);

// The system's name and version (os-release's PRETTY_NAME), or none.
std::optional<std::string> system();
// The graphics cards the kernel lists, one text each.
std::vector<std::string> kernel_cards();
// Appends the kernel's graphics cards to the start log.
void cards_entry(const std::filesystem::path& log, const std::vector<std::string>& cards);
// This process's environment as NAME=value texts.
std::vector<std::string> own_environment();
// Starts this program's own executable (the kernel's exe link); doesn't wait for it.
std::expected<void, std::string> spawn_self(const std::vector<std::string>& args,
                                            const std::vector<std::string>& env);
// Starts exe with args and env, its streams set by actions (null keeps ours); posix_spawn's
// result, the child's id in pid.
int spawn_program(const std::filesystem::path& exe, const std::vector<std::string>& args,
                  const std::vector<std::string>& env, const posix_spawn_file_actions_t* actions,
                  pid_t& pid);

}  // namespace grimsell::graphics
