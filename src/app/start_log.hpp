// The start log (start.log in the local app folder) and the texts written to it: renderers and
// start attempts, a failed start, a crash. The log is what whoever supports a user reads after a
// bad start or a crash, so every entry names the time, the build and what happened. Also the
// process-wide start-up state a crash entry reports: whether a frame was painted, which renderer
// runs, and the last crash of a thread that doesn't survive its crashes.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace app::start {

// One graphics renderer. Its code is the name used on the command line, in the environment, in
// graphics.txt and in the attempts record; only glow paints on this build.
struct Renderer {
  enum Kind : std::uint8_t { dx12, glow, warp, wgpu };
  Kind kind = wgpu;

  // Trimmed and ASCII lower-cased, exactly one of the four codes; anything else is none.
  static std::optional<Renderer> parse(std::string_view text);
  std::string_view code() const;
  std::string_view display_name() const;
  friend bool operator==(const Renderer&, const Renderer&) = default;
};

// One start try that failed, and why, as the launch worded it.
struct Attempt {
  Renderer renderer;
  std::string error;
  friend bool operator==(const Attempt&, const Attempt&) = default;
};

// The version and the build's short source revision: "1.0.0 (1a2b3c4)".
std::string_view long_version();

// An append never takes the log past this size: such an entry starts the file afresh alone.
inline constexpr std::uint64_t log_limit = 262'144;

std::expected<void, std::error_code> append_log(const std::filesystem::path& path,
                                                std::string_view text);
// "== {stamp}, Vandrel Pro {long version}: {message}", each extra line indented by three blanks
// (continuation lines too), then an empty line.
std::string entry(std::uint64_t seconds, std::string_view message,
                  const std::vector<std::string>& lines);
// "2026-03-05 14:07:31 UTC".
std::string stamp(std::uint64_t seconds);
// Whole seconds since 1970 by the system clock; 0 before 1970.
std::uint64_t now();

// The five detail lines of a crash entry.
std::vector<std::string> panic_lines(std::string_view message,
                                     const std::optional<std::string>& location,
                                     std::string_view thread, bool started,
                                     std::optional<Renderer> running);

std::string attempt_line(const Attempt& attempt);
std::vector<std::string> failure_lines(const std::vector<Attempt>& attempts,
                                       const std::vector<std::string>& extra,
                                       const std::optional<std::string>& system);
std::vector<std::string> card_lines(const std::vector<std::string>& cards);
// The text of the box for a start where no renderer painted; `written` tells whether the
// details reached the log at `log`.
std::string box_text(const std::filesystem::path& log, bool written,
                     const std::vector<Attempt>& attempts);

// Process-wide start-up state. A std::mutex stays usable after a crash on another thread, so no
// broken-lock case exists for these.
bool started();
void mark_started();
// Tests run many starts in one process; this puts the flag back as a new process finds it.
void forget_started();
void set_running(std::optional<Renderer> renderer);
std::optional<Renderer> running();
// The last crash text of a thread that doesn't catch its crashes, cleared by taking it.
std::optional<std::string> take_panic();
void set_panic(std::string text);

}  // namespace app::start
