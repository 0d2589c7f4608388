#include "app/start_env.hpp"

#include <cstdlib>

namespace app::start {

thread_local bool CATCHING = false;

std::optional<std::string> new_or_old(const std::optional<std::string>& new_value,
                                      const std::optional<std::string>& old_value) {
  if (new_value && !new_value->empty()) return new_value;
  if (old_value && !old_value->empty()) return old_value;
  return std::nullopt;
}

std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  if (!v) return std::nullopt;
  return std::string(v);
}

std::optional<std::string> env_new_or_old(const char* new_name, const char* old_name) {
  return new_or_old(env(new_name), env(old_name));
}

std::filesystem::path log_file_from(bool app_data, const std::optional<std::string>& local_app_data,
                                    const std::optional<std::string>& home) {
  std::filesystem::path base;
  if (app_data) {
    if (local_app_data && !local_app_data->empty()) base = *local_app_data;
  } else if (home && !home->empty()) {
    base = *home;
  }
  return base / "Vandrel Pro" / "start.log";
}

}  // namespace app::start
