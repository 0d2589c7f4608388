/*
 * Names, reads and writes the placement file, and once a frame decides whether to move the window
 * or save its place. load() accepts a file only when every field it reads passes its checks.
 * Keeper::frame() works in a fixed order: convert to points, correct the position once, work out
 * the place to remember, then save it if it changed and the wait is over. It does nothing until
 * `window_file` is set, and it reads `refused` without ever setting it.
 */
#include "grimsell/services/winplace.hpp"

#include "app/folders.hpp"
#include "app/paths.hpp"
#include "app/recover.hpp"
#include "app/safe.hpp"
#include "geom/exact.hpp"
#include "json/parse.hpp"
#include "json/write.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace grimsell::winplace {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t place_limit = 100'000;
constexpr float default_width = 1500.0f;
constexpr float default_height = 920.0f;

// Clamped while still 64 bits wide, so 3,000,000,000 becomes 2,147,483,647 instead of wrapping in
// the cast.
std::int32_t round_i32(float v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(geom::exact::round_i64(v), std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

// Sizes are never 0: a window or a screen of nothing can't be put back.
std::uint32_t round_size(float v) {
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(
      geom::exact::round_i64(v), 1, std::numeric_limits<std::uint32_t>::max()));
}

std::optional<std::int64_t> integer(const json::Object& o, std::string_view key) {
  const json::Value* v = o.find(key);
  if (!v || !v->is_integer()) return std::nullopt;
  // Checked before the cast: 18,446,744,073,709,551,615 would turn into -1, which passes as a
  // position.
  if (v->kind() == json::Value::Kind::U64) {
    if (v->as_u64() > static_cast<std::uint64_t>(place_limit)) return std::nullopt;
    return static_cast<std::int64_t>(v->as_u64());
  }
  return v->as_i64();
}

std::optional<std::int32_t> position(const json::Object& o, std::string_view key) {
  const auto v = integer(o, key);
  if (!v || *v < -place_limit || *v > place_limit) return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

std::optional<std::uint32_t> size(const json::Object& o, std::string_view key) {
  const auto v = integer(o, key);
  if (!v || *v < 1 || *v > place_limit) return std::nullopt;
  return static_cast<std::uint32_t>(*v);
}

ui::Vec min_default(ui::Vec s) {
  return {std::min(s.x, default_width), std::min(s.y, default_height)};
}

// On a 1920 by 1080 screen the default 1500 by 920 goes to 210, 80. A size larger than the screen
// gets 0, so the top-left corner stays in view.
ui::Vec centred(ui::Vec screen, ui::Vec size) {
  return {std::max((screen.x - size.x) / 2.0f, 0.0f), std::max((screen.y - size.y) / 2.0f, 0.0f)};
}

bool save(const WindowFile& wf, const Place& p) {
  std::error_code ec;
  if (!wf.file.parent_path().empty()) {
    fs::create_directories(wf.file.parent_path(), ec);
    if (ec) return false;
  }
  const json::Value doc = json::Object{
      {"jobs_folder", wf.jobs_folder},
      {"x", p.x},
      {"y", p.y},
      {"width", p.width},
      {"height", p.height},
      {"maximized", p.maximized},
      {"screen_width", p.screen_width},
      {"screen_height", p.screen_height},
  };
  // A failed save is retried later and never shown: the reason is of no use to anyone.
  return app::safe::write(wf.file, json::write_pretty(doc) + "\n").has_value();
}

}  // namespace

fs::path local_folder() { return app::folders::local_folder(); }

WindowFile window_file(const fs::path& local, const fs::path& jobs) {
  fs::path absolute = jobs;
  if (!jobs.empty()) {
    std::error_code ec;
    fs::path made = fs::absolute(jobs, ec);
    if (!ec) absolute = made;
  }
  WindowFile out;
  out.jobs_folder = app::paths::lossy(absolute.native());
  // Two folders can share the first 8 characters of a tag and so a file; load() compares the whole
  // folder text to tell them apart.
  const std::string tag = app::recover::base_of(out.jobs_folder).substr(0, 8);
  out.file = local / fmt::format("window-{}.json", tag);
  return out;
}

std::optional<Place> load(const WindowFile& wf) {
  const auto text = app::paths::read_file(wf.file);
  if (!text) return std::nullopt;
  const auto doc = json::parse(*text);
  if (!doc || !doc->is_object()) return std::nullopt;
  const json::Object& o = doc->as_object();
  const json::Value* folder = o.find("jobs_folder");
  if (!folder || !folder->is_string() || folder->as_string() != wf.jobs_folder) return std::nullopt;
  const json::Value* maximized = o.find("maximized");
  const auto x = position(o, "x"), y = position(o, "y");
  const auto w = size(o, "width"), h = size(o, "height");
  const auto sw = size(o, "screen_width"), sh = size(o, "screen_height");
  if (!x || !y || !w || !h || !sw || !sh || !maximized || !maximized->is_bool())
    return std::nullopt;
  return Place{*x, *y, *w, *h, *sw, *sh, maximized->as_bool()};
}

void Keeper::frame(ui::Window& window) {
  if (!window_file) return;
  const ui::Frame& f = window.frame();
  if (!f.outer || !f.inner || !f.screen) return;
  const float z = window.zoom().factor > 0.0f ? window.zoom().factor : 1.0f;
  const ui::Vec p{f.outer->min.x * z, f.outer->min.y * z};
  const ui::Vec o{f.outer->size.x * z, f.outer->size.y * z};
  const ui::Vec i{f.inner->size.x * z, f.inner->size.y * z};
  const ui::Vec s{f.screen->x * z, f.screen->y * z};
  const bool first = !seen_frame;
  seen_frame = true;
  const bool normal = !f.maximized && !f.fullscreen && !f.minimized;

  // Waits for the first normal frame, so a window that starts maximized is checked once it is
  // restored. By then it is moved only if it is still within 2 points of the remembered corner;
  // one that has been moved is left alone.
  if (normal && !on_screen_done) {
    on_screen_done = true;
    const bool put_here = first || !current ||
                          (std::abs(p.x - static_cast<float>(current->x)) <= 2.0f &&
                           std::abs(p.y - static_cast<float>(current->y)) <= 2.0f);
    // On a 1920 by 1080 screen a window 1500 wide passes with its left edge from -1400 to 1820 and
    // its top from -16 to 1040.
    const bool on_screen = -16.0f <= p.y && p.y <= s.y - 40.0f && p.x + o.x >= 100.0f &&
                           p.x <= s.x - 100.0f && o.x <= s.x && o.y <= s.y;
    if (put_here && (refused || !on_screen)) {
      const ui::Vec size = on_screen ? i : min_default(s);
      const ui::Vec at = centred(s, size);
      window.set_inner_size({size.x / z, size.y / z});
      window.set_outer_position({at.x / z, at.y / z});
      // This frame's measurements are from before the move, so they are not remembered.
      return;
    }
  }

  Place start;
  if (current) {
    start = *current;
  } else {
    const ui::Vec size = min_default(s);
    const ui::Vec at = centred(s, size);
    start = Place{round_i32(at.x),
                  round_i32(at.y),
                  round_size(size.x),
                  round_size(size.y),
                  round_size(s.x),
                  round_size(s.y),
                  false};
  }
  // A maximized window keeps the last normal place and only gains the flag, so there is a size to
  // go back to. Minimized or full-screen frames change nothing.
  Place next = start;
  if (normal) {
    next = Place{round_i32(p.x),  round_i32(p.y), round_size(i.x), round_size(i.y), round_size(s.x),
                 round_size(s.y), false};
  } else if (f.maximized && !f.minimized && !f.fullscreen) {
    next.maximized = true;
  }
  current = next;

  // After a failure at 10 s the same place is tried again at 40 s; a window that has moved since
  // is due at 11 s.
  const double wait = retry == next ? 30.0 : 1.0;
  const bool due = !last_save || f.time - *last_save >= wait;
  if (saved == next) return;
  if (!f.close_requested && !due) {
    // Saving happens only inside this function, so a frame is asked for when the wait ends: last
    // tried at 10.0 and now 10.4 gives 0.6 s.
    window.repaint_after(last_save ? std::max(*last_save + wait - f.time, 0.05) : 0.05);
    return;
  }
  if (save(*window_file, next)) {
    saved = next;
    retry.reset();
  } else {
    retry = next;
  }
  // Set after a failed attempt too, or every frame would try again.
  last_save = f.time;
}

}  // namespace grimsell::winplace
