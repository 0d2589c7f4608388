/*
 * Turns the command line and the environment into plain values: options and paths, settings with a
 * new and an old variable name, and the folders for local state and the log. The choosing is done
 * by functions that work only on the values passed in, and thin wrappers fetch the variables for
 * them.
 */
#include "app/start_env.hpp"

#include "app/paths.hpp"

#include <cstdlib>

namespace app::start {

// Each thread has its own copy, so setting it on one thread doesn't show on another.
thread_local bool CATCHING = false;

std::expected<Args, std::string> read_args(const std::vector<std::string>& args) {
  Args out;
  constexpr std::string_view renderer_eq = "--renderer=";
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Tested first, so an argument that isn't text is kept byte for byte as a path and is never
    // compared with the options.
    if (!paths::is_utf8(a)) {
      out.paths.push_back(a);
    } else if (a == "--probe-graphics") {
      out.probe_graphics = true;
    } else if (a == "--renderer") {
      // The step forward also uses up the name, so the loop doesn't read it again as a path.
      if (++i == args.size())
        return std::unexpected("--renderer takes a name: dx12, glow, warp or wgpu");
      // Whatever follows is the name, even an option; bytes that aren't text are mended, so a
      // name never turns into a job path.
      out.renderer = paths::lossy(args[i]);
    } else if (a == "--probe-one") {
      if (++i == args.size()) return std::unexpected("--probe-one takes a name");
      out.probe_one = paths::lossy(args[i]);
    } else if (a.starts_with(renderer_eq)) {
      out.renderer = a.substr(renderer_eq.size());
    } else {
      out.paths.push_back(a);
    }
  }
  return out;
}

std::optional<std::string> new_or_old(const std::optional<std::string>& new_value,
                                      const std::optional<std::string>& old_value) {
  if (new_value && !new_value->empty()) return new_value;
  if (old_value && !old_value->empty()) return old_value;
  return std::nullopt;
}

std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  // An unset variable gives none, but one set to nothing gives empty text; telling them apart is
  // left to the callers.
  if (!v) return std::nullopt;
  return std::string(v);
}

std::optional<std::string> env_new_or_old(const char* new_name, const char* old_name) {
  return new_or_old(env(new_name), env(old_name));
}

std::optional<std::pair<std::string, std::string>> text_named(
    const std::optional<std::string>& new_value, const std::optional<std::string>& old_value,
    std::string_view new_name, std::string_view old_name) {
  // A new value that isn't empty wins even when it isn't UTF-8: the result is then none, and the
  // old value isn't tried.
  const bool from_new = new_value && !new_value->empty();
  const std::optional<std::string>& chosen = from_new ? new_value : old_value;
  if (!chosen || chosen->empty() || !paths::is_utf8(*chosen)) return std::nullopt;
  return std::pair{*chosen, std::string(from_new ? new_name : old_name)};
}

std::optional<std::pair<std::string, std::string>> env_text_named(const char* new_name,
                                                                  const char* old_name) {
  return text_named(env(new_name), env(old_name), new_name, old_name);
}

std::optional<std::string> env_text(const char* new_name, const char* old_name) {
  auto named = env_text_named(new_name, old_name);
  if (!named) return std::nullopt;
  return std::move(named->first);
}

std::filesystem::path local_folder_from(const std::optional<std::string>& state_home,
                                        const std::optional<std::string>& home) {
  // A relative state home is ignored, as the XDG convention asks; empty text is relative too, so
  // it also falls through to the home folder.
  if (state_home && std::filesystem::path(*state_home).is_absolute())
    return std::filesystem::path(*state_home) / "Vandrel Pro";
  if (home && !home->empty())
    return std::filesystem::path(*home) / ".local" / "state" / "Vandrel Pro";
  // With neither variable the folder is relative, so it depends on where the program was started.
  return "Vandrel Pro";
}

std::filesystem::path local_folder() {
  return local_folder_from(env("XDG_STATE_HOME"), env("HOME"));
}

std::optional<std::filesystem::path> old_local_folder_from(const std::optional<std::string>& home) {
  if (!home || home->empty()) return std::nullopt;
  return std::filesystem::path(*home) / "Vandrel Pro";
}

std::filesystem::path log_file_from(bool app_data, const std::optional<std::string>& local_app_data,
                                    const std::optional<std::string>& state_home,
                                    const std::optional<std::string>& home) {
  if (app_data) {
    // Stays empty when there is no local app data, which makes the log path relative.
    std::filesystem::path base;
    if (local_app_data && !local_app_data->empty()) base = *local_app_data;
    return base / "Vandrel Pro" / "start.log";
  }
  return local_folder_from(state_home, home) / "start.log";
}

std::filesystem::path log_file() {
  return log_file_from(false, env("LOCALAPPDATA"), env("XDG_STATE_HOME"), env("HOME"));
}

}  // namespace app::start
