/*
 * Starts the window with the planned renderer and, when that fails before the start counts as
 * done, starts the program again with another one. The launch works through the functions in its
 * Launcher: it runs the window, adds a failure to the plan's attempts and hands those to the new
 * process in its environment. The window's exceptions are turned into error texts first, so the
 * launch decides on a plain result. The helpers further down gather the system name and graphics
 * cards for the start log, and build the arrays a new process is started with.
 */
#include "grimsell/shell/graphics.hpp"

#include "app/crash.hpp"
#include "app/edition.hpp"
#include "app/paths.hpp"
#include "units/text.hpp"

#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <fstream>

#include <fmt/core.h>

extern char** environ;

namespace grimsell::graphics {

namespace fs = std::filesystem;

namespace {

using app::start::Attempt;
using app::start::Renderer;

void log_entry(const fs::path& log, std::string_view message,
               const std::vector<std::string>& lines) {
  (void)app::start::append_log(log, app::start::entry(app::start::now(), message, lines));
}

// Prefers the text that take_panic gives; the fallback counts when it gives none.
std::string kept_or(std::string fallback) {
  if (auto kept = app::start::take_panic()) return std::move(*kept);
  return fallback;
}

bool names(std::string_view pair, std::string_view name) {
  // The size test comes first so that the index is in range. The '=' keeps longer names out:
  // VANDREL_TRIED matches "VANDREL_TRIED=x" but not "VANDREL_TRIED_X=x".
  return pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=';
}

}  // namespace

Ran run(Renderer renderer, const std::function<Ran()>& window) {
  if (renderer.kind != Renderer::glow)
    return std::unexpected(fmt::format("{} isn't in this build of {}.", renderer.display_name(),
                                       app::edition::title()));
  // Comes after the refusal above, so a renderer this build can't paint is not set as running.
  app::start::set_running(renderer);
  try {
    return window();
  } catch (const app::start::Crashed& c) {
    return std::unexpected(kept_or(c.text));
  } catch (const std::exception& e) {
    // Not a failed check: the crash path hasn't seen it yet.
    app::start::crashed(e.what(), std::nullopt);
    return std::unexpected(kept_or(e.what()));
  } catch (...) {
    app::start::crashed("(no words)", std::nullopt);
    return std::unexpected(kept_or("a panic"));
  }
}

std::vector<std::string> without_start_vars(const std::vector<std::string>& environment) {
  std::vector<std::string> out;
  for (const std::string& pair : environment)
    if (!names(pair, "VANDREL_TRIED") && !names(pair, "GRIMSELL_TRIED") &&
        !names(pair, "VANDREL_RENDERER") && !names(pair, "GRIMSELL_RENDERER"))
      out.push_back(pair);
  return out;
}

std::vector<std::string> relaunch_env(
    const std::vector<std::string>& environment, const std::vector<Attempt>& attempts,
    const std::vector<std::pair<std::string, std::string>>& extra) {
  std::vector<std::string> out = without_start_vars(environment);
  out.push_back("VANDREL_TRIED=" + app::start::encode_tried(attempts));
  for (const auto& [name, value] : extra) {
    // An extra pair replaces an inherited one: with "A=1" in out and {"A", "2"} in extra, "A=1"
    // goes and "A=2" is appended. Without this the child would be given both.
    std::erase_if(out, [&](const std::string& pair) { return names(pair, name); });
    out.push_back(name + "=" + value);
  }
  return out;
}

int launch(entry::Launch start, const Launcher& launcher, std::FILE* err) {
  app::start::Plan& plan = start.plan;
  const fs::path& log = start.files.log;
  if (!plan.notes.empty()) log_entry(log, "Graphics asked for that it can't use", plan.notes);
  const Ran ran = launcher.run(start);
  if (ran) return 0;
  std::fprintf(err, "%s\n", ran.error().c_str());
  // From here on a failure isn't held against the renderer: no attempt is recorded and no relaunch
  // follows.
  if (launcher.started()) {
    // A crash was logged by the crash path already.
    if (!ran.error().starts_with("panicked")) log_entry(log, "Stopped", {ran.error()});
    return 1;
  }
  // This must come before the calls below, because the choice of the next renderer, the relaunch's
  // environment and the failure lines all read plan.tried.
  plan.tried.push_back(Attempt{plan.first, ran.error()});
  if (const auto next = app::start::after_failure(*launcher.build, plan.forced, plan.tried)) {
    std::vector<std::string> lines{app::start::attempt_line(plan.tried.back())};
    const auto spawned =
        launcher.spawn(app::start::relaunch_args(start.paths, *next),
                       relaunch_env(launcher.environment(), plan.tried, start.files.env));
    // The new process carries on alone, so this one ends with 0 although its own renderer failed.
    if (spawned) {
      lines.push_back(fmt::format("Trying {} ({}) next.", next->display_name(), next->code()));
      log_entry(log, fmt::format("{} didn't start", plan.first.display_name()), lines);
      return 0;
    }
    // A relaunch that can't be spawned isn't tried with a further renderer. It becomes a note in
    // the final log entry, and the start gives up.
    plan.notes.push_back(fmt::format("{} couldn't start itself again with {}: {}",
                                     app::edition::title(), next->display_name(), spawned.error()));
  }
  if (app::start::forget_after(start.files.saved, plan.tried))
    (void)app::start::forget(start.files.graphics);
  log_entry(log, "Couldn't start its graphics",
            app::start::failure_lines(plan.tried, plan.notes, launcher.system()));
  cards_entry(log, launcher.cards());
  return 1;
}

std::optional<std::string> system() {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with("PRETTY_NAME=")) continue;
    // "PRETTY_NAME=" is 12 characters long, so the rest of the line is the value, perhaps still in
    // quotes.
    std::string value = app::paths::lossy(line.substr(12));
    // One matching pair of quotes is removed. The size test keeps a lone quote character from
    // counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    const std::string_view t = units::text::trim(value);
    if (t.empty()) return std::nullopt;
    return std::string(t);
  }
  return std::nullopt;
}

std::vector<std::string> kernel_cards() {
  std::vector<std::string> out;
  std::error_code ec;
  // Errors end the loop instead of throwing, so a machine without this folder gives an empty list.
  for (fs::directory_iterator it("/sys/class/drm", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Only the cards themselves, not their connectors ("card0-HDMI-A-1").
    if (!name.starts_with("card") || name.find('-') != std::string::npos) continue;
    // Has its own error code, because a card without a driver link must not end the outer loop. A
    // link ending in "drivers/i915" gives "card0 (i915)"; without a link the text is just "card0".
    std::error_code link_ec;
    const fs::path driver = fs::read_symlink(it->path() / "device" / "driver", link_ec);
    out.push_back(link_ec ? name : fmt::format("{} ({})", name, driver.filename().string()));
  }
  // Directory order is unspecified, so sorting keeps the log steady. The order is by text:
  // "card10" comes before "card2".
  std::sort(out.begin(), out.end());
  return out;
}

void cards_entry(const fs::path& log, const std::vector<std::string>& cards) {
  log_entry(log, "Graphics cards the kernel lists", app::start::card_lines(cards));
}

std::vector<std::string> own_environment() {
  std::vector<std::string> out;
  for (char** e = environ; e && *e; ++e) out.emplace_back(*e);
  return out;
}

std::expected<void, std::string> spawn_self(const std::vector<std::string>& args,
                                            const std::vector<std::string>& env) {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::unexpected(ec.message());
  pid_t pid = 0;
  const int rc = spawn_program(exe, args, env, nullptr, pid);
  // posix_spawn returns its error number rather than setting errno, so rc is what gets turned into
  // words.
  if (rc != 0) return std::unexpected(std::string(std::strerror(rc)));
  return {};
}

int spawn_program(const fs::path& exe, const std::vector<std::string>& args,
                  const std::vector<std::string>& env, const posix_spawn_file_actions_t* actions,
                  pid_t& pid) {
  // posix_spawn wants writable, null-ended arrays, so it gets copies.
  std::string program = exe.string();
  // The pointers in argv and envp point into these strings, so the copies must be complete before
  // the first pointer is taken and stay unchanged until the spawn returns.
  std::vector<std::string> arg_copies = args;
  // The program's path goes in as argv[0], so callers pass just the arguments after it.
  std::vector<char*> argv{program.data()};
  for (std::string& a : arg_copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_copies = env;
  std::vector<char*> envp;
  for (std::string& e : env_copies) envp.push_back(e.data());
  envp.push_back(nullptr);
  return ::posix_spawn(&pid, program.c_str(), actions, nullptr, argv.data(), envp.data());
}

}  // namespace grimsell::graphics
