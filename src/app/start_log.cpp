/*
 * Words the start log's entries, appends them to a file of limited size and holds the process-wide
 * state that a crash entry reports. Detail lines come from panic_lines, failure_lines or
 * card_lines; entry puts a stamped heading over them and append_log writes the result. The text
 * functions work from their arguments and don't read the shared state. That state is one atomic
 * flag and two optional values, each behind its own mutex.
 */
#include "app/start_log.hpp"

#include "app/edition.hpp"
#include "app/paths.hpp"
#include "report/about.hpp"
#include "units/text.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>

#include <fmt/core.h>

#include "app/dates.hpp"

#ifndef GRIMSELL_REVISION
#define GRIMSELL_REVISION "0000000"
#endif

namespace app::start {

namespace {

std::atomic<bool> STARTED{false};
std::mutex running_lock;
std::optional<Renderer> RUNNING;
std::mutex panic_lock;
std::optional<std::string> LAST_PANIC;

struct Names {
  std::string_view code, display;
};
// The position in this table is the value of Renderer::Kind, in parse as well as in code and
// display_name. A new or moved entry has to change in both places: glow is 1 in the enum and index
// 1 here.
constexpr Names renderer_names[] = {
    {"dx12", "Direct3D 12"}, {"glow", "OpenGL"}, {"warp", "Software (WARP)"}, {"wgpu", "wgpu"}};

}  // namespace

// " WGPU " becomes "wgpu", matches index 3 and gives Kind 3. Display names such as "OpenGL" aren't
// accepted.
std::optional<Renderer> Renderer::parse(std::string_view text) {
  const std::string code = paths::ascii_lower(units::text::trim(text));
  for (std::uint8_t i = 0; i < std::size(renderer_names); ++i)
    if (code == renderer_names[i].code) return Renderer{static_cast<Kind>(i)};
  return std::nullopt;
}

std::string_view Renderer::code() const { return renderer_names[kind].code; }
std::string_view Renderer::display_name() const { return renderer_names[kind].display; }

std::string_view long_version() {
  // Built once on the first call and kept until the process ends, so the returned view stays
  // valid.
  static const std::string text = fmt::format("{} ({})", report::about::version, GRIMSELL_REVISION);
  return text;
}

std::expected<void, std::error_code> append_log(const std::filesystem::path& path,
                                                std::string_view text) {
  std::error_code ec;
  // A bare file name has an empty parent and no folder to make.
  if (!path.parent_path().empty()) {
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return std::unexpected(ec);
  }
  // O_APPEND puts each write at the file's end at that moment, even when another process has
  // written meanwhile.
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_APPEND;
  // If stat fails, usually because there is no file yet, the append flags stay and open reports
  // any real trouble.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    std::uint64_t after = 0;
    // An overflowing sum counts as past the limit. 262,000 + 144 is exactly 262,144 and is
    // appended; 262,100 + 100 empties the file first.
    if (__builtin_add_overflow(static_cast<std::uint64_t>(st.st_size), text.size(), &after))
      after = UINT64_MAX;
    if (after > log_limit) flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_TRUNC;
  }
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) return std::unexpected(std::error_code(errno, std::generic_category()));
  std::size_t done = 0;
  // write may take only part of the text, so done marks where the next call goes on. A signal that
  // comes before any byte is written just repeats the call.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // errno is kept before close, which may overwrite it; a write of zero bytes sets none, so
      // EIO is used.
      const int err = n < 0 ? errno : EIO;
      ::close(fd);
      return std::unexpected(std::error_code(err, std::generic_category()));
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return {};
}

std::string stamp(std::uint64_t seconds) {
  // The seconds within the day: 1,772,719,651 leaves 50,851, which is 14 hours, 7 minutes and 31
  // seconds.
  const std::uint64_t s = seconds % 86400;
  return fmt::format("{} {:02}:{:02}:{:02} UTC", utc_date(seconds), s / 3600, s / 60 % 60, s % 60);
}

std::uint64_t now() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto s = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  // A negative count would turn into a huge number when made unsigned.
  return s < 0 ? 0 : static_cast<std::uint64_t>(s);
}

std::string entry(std::uint64_t seconds, std::string_view message,
                  const std::vector<std::string>& lines) {
  std::string out =
      fmt::format("== {}, {} {}: {}\n", stamp(seconds), edition::title(), long_version(), message);
  for (const std::string& line : lines) {
    out += "   ";
    // Trimming comes first, so a newline at the end adds no blank indented line. Inner newlines
    // get the indent, which keeps detail text from starting a line with the "==" of a heading.
    for (char c : units::text::trim_end(line)) {
      out += c;
      if (c == '\n') out += "   ";
    }
    out += '\n';
  }
  out += '\n';
  return out;
}

std::vector<std::string> panic_lines(std::string_view message,
                                     const std::optional<std::string>& location,
                                     std::string_view thread, bool started,
                                     std::optional<Renderer> running) {
  return {
      fmt::format("Panic: {}", message),
      fmt::format("At: {}", location ? std::string_view(*location) : "not known"),
      fmt::format("Thread: {}", thread),
      fmt::format("Window: {}",
                  started ? "open (it was running)" : "not open yet (it was starting)"),
      running ? fmt::format("Graphics: {} ({})", running->display_name(), running->code())
              : std::string("Graphics: not chosen yet"),
  };
}

std::string attempt_line(const Attempt& attempt) {
  // The error is trimmed to sit on the line; newlines inside it remain and are indented later by
  // entry.
  return fmt::format("{} ({}): {}", attempt.renderer.display_name(), attempt.renderer.code(),
                     units::text::trim(attempt.error));
}

std::vector<std::string> failure_lines(const std::vector<Attempt>& attempts,
                                       const std::vector<std::string>& extra,
                                       const std::optional<std::string>& system) {
  std::vector<std::string> out;
  for (const Attempt& a : attempts) out.push_back(attempt_line(a));
  out.insert(out.end(), extra.begin(), extra.end());
  out.push_back(fmt::format("System: {}", system ? std::string_view(*system) : "not known"));
  return out;
}

std::vector<std::string> card_lines(const std::vector<std::string>& cards) {
  if (cards.empty()) return {"Graphics cards: none listed"};
  std::vector<std::string> out;
  for (const std::string& c : cards) out.push_back(fmt::format("Graphics card: {}", c));
  return out;
}

std::string box_text(const std::filesystem::path& log, bool written,
                     const std::vector<Attempt>& attempts) {
  const std::string_view title = edition::title();
  const std::string where = log.string();
  // Once the log is written the box only points to it. Otherwise the attempts go into the box
  // itself.
  if (written)
    return fmt::format(
        "{0} couldn't start its graphics on this PC.\n\nThe details are in:\n{1}\n\nSend that "
        "file to whoever set {0} up.",
        title, where);
  std::string details;
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    if (i > 0) details += '\n';
    details += attempt_line(attempts[i]);
  }
  // Cut after 800 characters, never inside one.
  std::size_t at = 0;
  // Each step moves one whole character on, so the limit counts characters and not bytes; shorter
  // details are kept entire.
  for (int n = 0; n < 800 && at < details.size(); ++n) at = units::text::decode(details, at).next;
  details.resize(at);
  return fmt::format(
      "{0} couldn't start its graphics on this PC, and couldn't write the details to "
      "{1}.\n\n{2}\n\nTell whoever set {0} up.",
      title, where, details);
}

bool started() { return STARTED.load(); }
void mark_started() { STARTED.exchange(true); }
void forget_started() { STARTED.store(false); }

void set_running(std::optional<Renderer> renderer) {
  std::lock_guard hold(running_lock);
  RUNNING = renderer;
}

std::optional<Renderer> running() {
  std::lock_guard hold(running_lock);
  return RUNNING;
}

std::optional<std::string> take_panic() {
  std::lock_guard hold(panic_lock);
  // Reading and clearing happen under one lock, so two threads can't both take the same text.
  return std::exchange(LAST_PANIC, std::nullopt);
}

void set_panic(std::string text) {
  std::lock_guard hold(panic_lock);
  // A text nobody has taken yet is replaced; only the latest is kept.
  LAST_PANIC = std::move(text);
}

}  // namespace app::start
