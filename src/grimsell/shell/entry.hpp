// The program's entry: decides what kind of process this is (the windowed program, the graphics
// check, or the check's child), gathers what the window and the application object need, and
// hands it to the renderer launch. What lies beyond the entry (the hook, the check, the launch)
// comes in as calls, so that every decision here runs in a test without a window.
#pragma once

#include "app/look.hpp"
#include "app/start_plan.hpp"
#include "grimsell/services/winplace.hpp"
#include "grimsell/shell/shop_files.hpp"

#include <cstdio>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace job {
struct Job;
}

namespace grimsell::graphics {

// The start-up support's files the launch uses.
struct Files {
  std::filesystem::path graphics;
  std::filesystem::path log;
  std::vector<std::pair<std::string, std::string>> env;  // extra variables for a relaunch
  std::optional<app::start::Renderer> saved;
};

}  // namespace grimsell::graphics

namespace grimsell::shell {

// The job read from a file, or the sentence why it can't be opened.
std::expected<job::Job, std::string> load_job(const std::filesystem::path& path);

}  // namespace grimsell::shell

namespace grimsell::entry {

inline constexpr float window_width = 1500.0f;
inline constexpr float window_height = 920.0f;
inline constexpr float min_width = 760.0f;
inline constexpr float min_height = 520.0f;

struct WindowOptions {
  std::string title;
  ui::Vec inner{window_width, window_height};
  ui::Vec min_inner{min_width, min_height};
  std::optional<ui::Vec> position;
  bool maximized = false;
  bool accept_drops = true;
};

// What the application object starts from, handed through the launch unchanged.
struct StartData {
  app::theme::Look look;
  std::filesystem::path jobs;
  std::filesystem::path own;
  std::filesystem::path own_jobs;
  winplace::WindowFile window_file;
  std::optional<std::filesystem::path> shared;
  bool named_by_env = false;
  std::optional<std::string> note;
  std::optional<std::pair<std::string, std::optional<std::string>>> job;
  std::optional<winplace::Place> saved_place;
  bool refused = false;
  // The shop's settings file, read before the window is made: the fonts are baked at its text
  // size and the command line's job laid out with its settings meanwhile. None: the launch
  // reads it.
  std::optional<shell::ShopFile> shop;
};

struct Launch {
  app::start::Plan plan;
  std::vector<std::string> paths;  // as given, for a relaunch
  WindowOptions options;
  graphics::Files files;
  StartData start;
};

struct Calls {
  std::function<void(const std::filesystem::path& log, bool write_log)> install_hook;
  std::function<int(const std::string& renderer)> probe_one;
  std::function<int(const std::filesystem::path& graphics, const std::filesystem::path& log)> probe;
  std::function<int(Launch)> launch;
  // The renderers the plan chooses from; a test executable links another build than the program's.
  const app::start::Build* build = &app::start::this_build();
};

// The build the executable was linked with: the program's own, or a test executable's.
const app::start::Build& linked_build();

// A saved placement is applied only when it is at least the least size and fits its screen.
bool applies(const winplace::Place& place);

// The whole start of one process: its exit code. Sentences before the window exists go to `err`.
int run(const std::vector<std::string>& args, const Calls& calls, std::FILE* err);

}  // namespace grimsell::entry
