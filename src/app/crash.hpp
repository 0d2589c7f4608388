// The crash path. C++ has no crash hook of its own, so every way the program can crash goes
// through `crashed`: a broken invariant (`check`/`fail`), an exception nobody caught (the
// terminate handler) and a fatal signal (best-effort, on an alternate stack, then re-raised).
// `crashed` appends the crash to the start log first and then writes the open job's newest text
// as a recovery copy. A thread that survives its crashes (a home row's reader sets CATCHING) gets
// a "Caught" entry and no recovery copy: `fail` then throws, and the row's boundary catches it.
#pragma once

#include <filesystem>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace app::start {

// Installed once, first thing at start. With `write_log` off (the graphics check's child) a
// crash reaches only the standard error stream, the last-crash text and the recovery copy.
void install_panic_hook(const std::filesystem::path& log, bool write_log);

// Reports one crash as described above. Returns to the caller, which then ends or unwinds.
void crashed(std::string_view message, const std::optional<std::string>& location);

// Thrown by `fail` once the crash is reported, so that the boundary that survives crashes (a home
// row, the launch around the window's run) can catch it; anywhere else it ends the program.
struct Crashed {
  std::string text;
};

// A broken invariant: reports it where it happened and unwinds with `Crashed`.
[[noreturn]] void fail(std::string_view message,
                       std::source_location where = std::source_location::current());
inline void check(bool holds, std::string_view message,
                  std::source_location where = std::source_location::current()) {
  if (!holds) fail(message, where);
}

// "file:line:column".
std::string location_of(const std::source_location& where);
// This thread's name: "main" for the process's first thread, "unnamed" for one never named.
std::string thread_name();

}  // namespace app::start
