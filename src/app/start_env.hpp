// The command line and the environment, read first thing at start-up before the start log, the
// folders or the window exist. Every variable of the program has a current name (VANDREL_...)
// and an older one (GRIMSELL_...); the current one wins whenever it carries a value. Also the
// local app folder (the start log's place, beside which the desk id and folders.json live) and
// the per-thread flag that marks a crash as caught while a home row is made.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app::start {

// The parsed command line. Paths are the system's raw bytes: they need not be UTF-8.
struct Args {
  std::vector<std::string> paths;
  std::optional<std::string> renderer;
  std::optional<std::string> probe_one;
  bool probe_graphics = false;
  friend bool operator==(const Args&, const Args&) = default;
};

// The arguments after the program's own name. Names are neither checked nor paths counted here:
// the entry decides what each result leads to. The error is the sentence to print.
std::expected<Args, std::string> read_args(const std::vector<std::string>& args);

// The value of the first of the two that is set and not empty, unchecked (paths).
std::optional<std::string> new_or_old(const std::optional<std::string>& new_value,
                                      const std::optional<std::string>& old_value);
std::optional<std::string> env_new_or_old(const char* new_name, const char* old_name);

// The same choice for text: a chosen value that isn't UTF-8 counts as absent, and the older
// name is then not tried in its place. The name is the variable the text came from.
std::optional<std::pair<std::string, std::string>> text_named(
    const std::optional<std::string>& new_value, const std::optional<std::string>& old_value,
    std::string_view new_name, std::string_view old_name);
std::optional<std::pair<std::string, std::string>> env_text_named(const char* new_name,
                                                                  const char* old_name);
std::optional<std::string> env_text(const char* new_name, const char* old_name);

// The value of an environment variable as bytes, or none when unset.
std::optional<std::string> env(const char* name);

// The local app folder, where this computer's own files live (the start log, the desk id,
// folders.json, the window places, the shared folder's last copy): "Vandrel Pro" in the folder
// the XDG base directory rules give for state files, that is XDG_STATE_HOME when it holds an
// absolute path (the rules say to ignore a relative or empty one), else HOME/.local/state; the
// relative "Vandrel Pro" when neither is usable.
std::filesystem::path local_folder_from(const std::optional<std::string>& state_home,
                                        const std::optional<std::string>& home);
// This computer's local app folder.
std::filesystem::path local_folder();
// Where earlier builds kept the local app folder: "Vandrel Pro" in the home folder, which can
// also be the user's own folder (jobs and shop files). None without a usable HOME.
std::optional<std::filesystem::path> old_local_folder_from(const std::optional<std::string>& home);

// The start log's path: start.log in the local app folder. The app-data variant belongs to
// another platform and is never taken here.
std::filesystem::path log_file_from(bool app_data, const std::optional<std::string>& local_app_data,
                                    const std::optional<std::string>& state_home,
                                    const std::optional<std::string>& home);
// This computer's start log.
std::filesystem::path log_file();

// Set while a thread makes a home row: a crash there costs only that row.
extern thread_local bool CATCHING;

}  // namespace app::start
