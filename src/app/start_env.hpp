// The few start-up helpers the file code needs: environment values under a new and an old name,
// the start log's place (beside which the desk id and folders.json live), and the per-thread flag
// that marks a crash as caught while a home row is made.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app::start {

std::optional<std::string> new_or_old(const std::optional<std::string>& new_value,
                                      const std::optional<std::string>& old_value);
std::optional<std::string> env_new_or_old(const char* new_name, const char* old_name);
// The value of an environment variable as bytes, or none when unset.
std::optional<std::string> env(const char* name);
// The start log's path: HOME/Vandrel Pro/start.log, relative "Vandrel Pro/start.log" without a
// usable HOME. The app-data variant belongs to another platform and is never taken here.
std::filesystem::path log_file_from(bool app_data, const std::optional<std::string>& local_app_data,
                                    const std::optional<std::string>& home);

// Set while a thread makes a home row: a crash there costs only that row.
extern thread_local bool CATCHING;

}  // namespace app::start
