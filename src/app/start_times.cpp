#include "app/start_times.hpp"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>

namespace app::start {

namespace {

std::int64_t monotonic_ns() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

struct Watch {
  bool on = false;
  std::optional<std::int64_t> origin;
};

Watch& watch() {
  static Watch w = [] {
    Watch made;
    const char* text = std::getenv("GRIMSELL_START_TIMES");
    if (text == nullptr) return made;
    made.on = true;
    const std::string_view v(text);
    std::int64_t ns = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), ns);
    // A reading of the clock, not a flag such as "1": the clock has run for more than a second.
    if (ec == std::errc() && end == v.data() + v.size() && ns > 1'000'000'000) made.origin = ns;
    return made;
  }();
  return w;
}

}  // namespace

void step(std::string_view what) {
  Watch& w = watch();
  if (!w.on) return;
  static std::mutex lock;
  const std::lock_guard hold(lock);
  const std::int64_t now = monotonic_ns();
  if (!w.origin) w.origin = now;
  const double ms = static_cast<double>(now - *w.origin) / 1e6;
  // The step's name is ours, never the user's: no format string from outside.
  std::fprintf(stderr, "start: %.1f %.*s\n", ms, static_cast<int>(what.size()), what.data());
}

}  // namespace app::start
