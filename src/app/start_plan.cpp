/*
 * Chooses the renderer a start tries first, the one that follows a failure, and what is remembered
 * for later starts. plan_named weighs the command line, the environment, the saved choice and the
 * build's own order. After a failure, after_failure names the next renderer, while relaunch_args
 * and encode_tried produce the arguments and the record that a following start gives back to
 * plan_named through decode_tried. Session::frame ends a good start: it marks the process as
 * started, saves the renderer and logs earlier failures.
 */
#include "app/start_plan.hpp"

#include "app/edition.hpp"
#include "app/paths.hpp"
#include "json/parse.hpp"
#include "json/write.hpp"
#include "units/text.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <fmt/core.h>

namespace app::start {

namespace {

bool contains(const std::vector<Renderer>& list, Renderer r) {
  return std::find(list.begin(), list.end(), r) != list.end();
}

bool was_tried(const std::vector<Attempt>& attempts, Renderer r) {
  // Only the renderer counts; the error text plays no part.
  return std::any_of(attempts.begin(), attempts.end(),
                     [&](const Attempt& a) { return a.renderer == r; });
}

std::optional<Renderer> first_untried(const Build& build, const std::vector<Attempt>& attempts) {
  // The order of the list is the order of trying. None means that all have failed or the list is
  // empty.
  for (Renderer r : build.list)
    if (!was_tried(attempts, r)) return r;
  return std::nullopt;
}

Renderer default_of(const Build& build) {
  // front on an empty vector is undefined, hence the separate default.
  return build.list.empty() ? build.empty_default : build.list.front();
}

// Exactly a lower-case code: the record is written by the program itself.
std::optional<Renderer> exact_code(const json::Value& v) {
  if (!v.is_string()) return std::nullopt;
  const auto r = Renderer::parse(v.as_string());
  // parse alone would also take " GLOW "; comparing with the code lets only "glow" through.
  if (!r || r->code() != v.as_string()) return std::nullopt;
  return r;
}

}  // namespace

const Build& this_build() {
  static const Build build{
      {Renderer{Renderer::glow}}, {Renderer{Renderer::glow}}, {}, Renderer{Renderer::glow}};
  return build;
}

Plan plan_named(const Build& build, const std::optional<std::string>& named,
                const std::optional<NamedText>& from_env,
                const std::optional<std::vector<Attempt>>& tried, std::optional<Renderer> saved) {
  Plan plan;
  plan.first = default_of(build);
  // A name together with a record means this start continues an earlier one, so the environment
  // and the saved choice are left aside. A record without a name isn't used.
  if (named && tried) {
    plan.tried = *tried;
    const auto r = Renderer::parse(*named);
    // A renderer that has already failed is refused here; otherwise relaunches could go round on
    // the same one.
    if (r && contains(build.list, *r) && !was_tried(*tried, *r)) {
      plan.first = *r;
      return plan;
    }
    plan.notes.push_back(fmt::format(
        "--renderer {} came with the start's earlier tries, but isn't one left to try.", *named));
    if (const auto next = first_untried(build, *tried)) {
      plan.first = *next;
    } else {
      // Nothing is left to try, so the last of the list is forced. With a list of glow alone and
      // glow already tried, the plan is a note and a forced glow.
      plan.forced = true;
      plan.first = build.list.empty() ? build.empty_default : build.list.back();
    }
    return plan;
  }
  // The order of this vector is the precedence: the command line goes before the environment.
  std::vector<NamedText> sources;
  if (named) sources.emplace_back(*named, "--renderer");
  if (from_env) sources.push_back(*from_env);
  for (const auto& [text, source] : sources) {
    const std::string_view trimmed = units::text::trim(text);
    // A blank value is passed over without a note.
    if (trimmed.empty()) continue;
    const auto r = Renderer::parse(trimmed);
    if (!r) {
      // A bad name doesn't end the search: "--renderer foo" with glow in the environment gives a
      // note about foo and then a forced glow, if the build paints it.
      plan.notes.push_back(
          fmt::format("{} {}: not a renderer (dx12, glow, warp or wgpu).", source, trimmed));
    } else if (!contains(build.paints, *r)) {
      plan.notes.push_back(
          fmt::format("{} {}: not in this build of {}.", source, trimmed, edition::title()));
    } else {
      // The test above used paints and not list, so a renderer outside the automatic order can
      // still be asked for by name. Being forced, it isn't saved by Session::frame.
      plan.first = *r;
      plan.forced = true;
      return plan;
    }
  }
  // A saved choice is only a preference: it isn't forced, and one that is no longer in the list
  // leaves the default standing.
  if (saved && contains(build.list, *saved)) plan.first = *saved;
  return plan;
}

std::optional<Renderer> after_failure(const Build& build, bool stop,
                                      const std::vector<Attempt>& attempts) {
  if (stop) return std::nullopt;
  return first_untried(build, attempts);
}

bool forget_after(std::optional<Renderer> saved, const std::vector<Attempt>& attempts) {
  // The saved choice is dropped only when it is itself among the failures.
  return saved && was_tried(attempts, *saved);
}

std::vector<std::string> relaunch_args(const std::vector<std::string>& pass_on, Renderer next) {
  // read_args lets the last --renderer win, so pass_on must not hold one of its own: it would
  // override next.
  std::vector<std::string> out{"--renderer", std::string(next.code())};
  out.insert(out.end(), pass_on.begin(), pass_on.end());
  return out;
}

std::string encode_tried(const std::vector<Attempt>& attempts) {
  json::Array list;
  for (const Attempt& a : attempts)
    list.push_back(json::Object{{"renderer", a.renderer.code()}, {"error", a.error}});
  return json::write_compact(json::Value(std::move(list)));
}

// One bad item voids the whole record. An empty array gives an empty list, which plan_named still
// treats as a record.
std::optional<std::vector<Attempt>> decode_tried(std::string_view text) {
  const auto doc = json::parse(text, json::Keys::Strict);
  if (!doc || !doc->is_array()) return std::nullopt;
  std::vector<Attempt> out;
  for (const json::Value& item : doc->as_array()) {
    const json::Value* renderer = nullptr;
    const json::Value* error = nullptr;
    if (item.is_object()) {
      renderer = item.as_object().find("renderer");
      error = item.as_object().find("error");
    } else if (item.is_array() && item.as_array().size() == 2) {
      // An item may also be a pair, the renderer first and the error second.
      renderer = &item.as_array()[0];
      error = &item.as_array()[1];
    }
    if (!renderer || !error || !error->is_string()) return std::nullopt;
    const auto r = exact_code(*renderer);
    if (!r) return std::nullopt;
    out.push_back(Attempt{*r, error->as_string()});
  }
  return out;
}

std::filesystem::path graphics_file(const std::filesystem::path& beside) {
  // Swaps the last part of the path: "/h/Vandrel Pro/start.log" gives "/h/Vandrel
  // Pro/graphics.txt".
  return beside.parent_path() / "graphics.txt";
}

std::optional<Renderer> load_saved(const std::filesystem::path& file) {
  const auto text = paths::read_file(file);
  if (!text || !paths::is_utf8(*text)) return std::nullopt;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // Without a newline this was the last line, and emptying rest ends the loop.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view t = units::text::trim(line);
    if (t.empty() || t.starts_with('#')) continue;
    // The first line that is neither blank nor a comment decides. If it isn't a renderer the
    // result is none, and later lines aren't tried.
    return Renderer::parse(t);
  }
  return std::nullopt;
}

std::expected<void, std::error_code> save(const std::filesystem::path& file, Renderer renderer) {
  std::error_code ec;
  if (!file.parent_path().empty()) {
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return std::unexpected(ec);
  }
  // The code stands on the first line, where load_saved stops; the explanation after it is a
  // comment line.
  const std::string text = fmt::format(
      "{}\n# The graphics {} started with last time ({}): it starts with them again. Delete this "
      "file (or press Retry graphics in Settings, Shop defaults) to try them all again, best "
      "first.\n",
      renderer.code(), edition::title(), renderer.display_name());
  // Streams give no error code of their own, so errno is cleared first and EIO used if it is still
  // zero at the end.
  errno = 0;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffer, so a full disk may show only here, before the last check.
  if (out) out.close();
  if (!out) return std::unexpected(std::error_code(errno ? errno : EIO, std::generic_category()));
  return {};
}

std::expected<void, std::error_code> forget(const std::filesystem::path& file) {
  std::error_code ec;
  // A file that is already gone isn't an error.
  std::filesystem::remove(file, ec);
  if (ec) return std::unexpected(ec);
  return {};
}

std::optional<std::size_t> pick(Renderer renderer, const std::vector<Candidate>& candidates) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Candidate& c = candidates[i];
    const bool software = c.rank == 4;
    // Rank 4 goes with warp and the other ranks with the other renderers, so neither is ever
    // picked for the other.
    if (!c.dx12 || !c.fits || software != (renderer.kind == Renderer::warp)) continue;
    // The lowest rank wins, and the first among equals: ranks 2, 1, 1 that all qualify give index
    // 1.
    if (!best || c.rank < candidates[*best].rank) best = i;
  }
  return best;
}

std::string InUse::line() const {
  if (renderer.kind == Renderer::warp)
    return "Graphics: Software (WARP), Windows' own. Slower than a graphics card.";
  // A missing or blank card name leaves out the "on ..." part.
  const std::string_view name = card ? units::text::trim(*card) : std::string_view();
  if (!name.empty()) return fmt::format("Graphics: {} on {}.", renderer.display_name(), name);
  return fmt::format("Graphics: {}.", renderer.display_name());
}

bool InUse::shown() const { return renderer.kind != Renderer::wgpu; }

bool InUse::fell_back(const Build& build) const { return contains(build.fallbacks, renderer); }

bool Session::frame(std::uint64_t completed) {
  // The work below is done once per session. Until a frame has completed the answer is true and
  // nothing changes.
  if (started) return false;
  if (completed == 0) return true;
  started = true;
  mark_started();
  // The file is written only when the choice is new and wasn't forced. A failed save is ignored,
  // since the window already paints.
  if (in_use.file && !forced && saved != in_use.renderer) (void)save(*in_use.file, in_use.renderer);
  // A start without earlier failures writes no entry here.
  if (!tried.empty()) {
    std::vector<std::string> lines;
    for (const Attempt& a : tried) lines.push_back(attempt_line(a));
    lines.push_back(in_use.line());
    lines.push_back(fmt::format("Process: {}", ::getpid()));
    (void)append_log(
        log, entry(now(), fmt::format("Started with {}", in_use.renderer.display_name()), lines));
  }
  return false;
}

}  // namespace app::start
