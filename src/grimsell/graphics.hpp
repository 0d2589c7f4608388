// The renderer launch: runs the window with the renderer the plan chose and decides what a
// failure means. A renderer that fails before its first painted frame is recorded as an attempt
// and the program starts itself again with the next one, carrying the attempts in the
// environment; one that fails after painting is not retried; when none is left, the start log
// gets what is known (the attempts, the system, the graphics cards) and the start gives up.
// This build paints with OpenGL alone, so any other renderer is refused at once.
#pragma once

#include "app/start_plan.hpp"
#include "grimsell/entry.hpp"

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

}  // namespace grimsell::graphics
