/*
 * Turns the state of the editor, camera and pointer into the words, colours and positions that
 * Viewer::status_bar draws, without drawing anything itself. The only thing kept between calls is
 * the closing cache, which the caller owns. A message takes two steps: message_of picks what to
 * say, then message_fitted picks the wording once the notes and facts have taken their room. Text
 * widths come in through a callback, so the fitting works with any font or with a plain character
 * count.
 */
#include "grimsell/window/status_fit.hpp"

#include "grimsell/canvas/grid.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace grimsell::status {

planbar::Closing closing_counts(std::optional<ClosingCache>& cache, const plan::Editor& editor) {
  // Any difference counts as stale, a lower revision too. The revision is all that is compared, so
  // a cache must stay with one editor, and a plan change that leaves the revision alone keeps the
  // old counts.
  if (!cache || cache->revision != editor.revision)
    cache = ClosingCache{editor.revision, planbar::closing(editor)};
  return cache->counts;
}

std::string hidden_long(std::uint64_t n) {
  if (n == 1) return "1 number needs more room: zoom in to see it.";
  return std::to_string(n) + " numbers need more room: zoom in to see them.";
}

std::string hidden_middle(std::uint64_t n) {
  if (n == 1) return "1 number hidden: zoom in";
  return std::to_string(n) + " numbers hidden: zoom in";
}

// Needs no singular form. The status bar also measures this wording to hold room back from the
// facts.
std::string hidden_short(std::uint64_t n) { return std::to_string(n) + " hidden: zoom in"; }

std::optional<std::string> hidden_message(std::uint64_t n, float room, const Width& width) {
  // The shorter wordings are measured only when the longer one doesn't fit.
  for (std::string (*wording)(std::uint64_t) : {hidden_long, hidden_middle, hidden_short}) {
    // At one point a character, 12 hidden numbers take 47, 26 or 18 points: a room of 30 gets the
    // middle wording and a room of 17 gets nothing.
    std::string text = wording(n);
    if (width(text) <= room) return text;
  }
  return std::nullopt;
}

// Goes by the order given and doesn't sort, so the caller must put the longest wording first. An
// empty list gives none.
std::optional<std::string> first_fitting(std::span<const std::string> wordings, float room,
                                         const Width& width) {
  for (const std::string& text : wordings)
    if (width(text) <= room) return text;
  return std::nullopt;
}

std::optional<Message> message_of(const std::optional<std::string>& hint, std::uint64_t hidden,
                                  bool plan_tab, std::span<const std::string> autosave,
                                  const app::theme::Palette& palette) {
  // The order of these tests is the priority. Autosave wordings don't depend on the tab, while
  // hidden numbers do.
  if (hint) return Message{Message::Kind::Hint, {*hint}, 0, palette.accent};
  if (!autosave.empty())
    return Message{
        Message::Kind::Autosave, {autosave.begin(), autosave.end()}, 0, palette.warn_ink};
  // Carries the count instead of words, because the wording depends on a room not known yet.
  if (hidden > 0 && plan_tab) return Message{Message::Kind::Hidden, {}, hidden, palette.muted};
  return std::nullopt;
}

std::optional<std::string> message_fitted(const Message& message, float room, const Width& width) {
  switch (message.kind) {
  case Message::Kind::Hint:
    // Calling front() on an empty list would be undefined.
    if (message.texts.empty()) return std::nullopt;
    return message.texts.front();
  case Message::Kind::Hidden: return hidden_message(message.hidden, room, width);
  case Message::Kind::Autosave: return first_fitting(message.texts, room, width);
  }
  return std::nullopt;
}

std::vector<float> facts_placed(std::span<const FactWidth> facts, float x, float limit) {
  std::vector<float> at;
  for (const FactWidth& f : facts) {
    // Stops instead of skipping, so a narrower fact further on never takes the place of a dropped
    // one. From x 12 with limit 100, a fact of 10 and 30 ends at 56; a second like it would start
    // at 72 and end at 116, so it and the rest go.
    if (x + f.label + 4.0f + f.value > limit) break;
    at.push_back(x);
    x += f.label + 4.0f + f.value + 16.0f;
  }
  return at;
}

PointerValues pointer_values(std::optional<ui::Vec> pointer, const ui::Rect& pane, bool plan_shown,
                             const Camera& camera) {
  const float right = pane.min.x + pane.size.x, bottom = pane.min.y + pane.size.y;
  // Written as a negated "inside" test so that a NaN coordinate, which fails every comparison,
  // also gives dashes.
  if (!plan_shown || !pointer ||
      !(pointer->x >= pane.min.x && pointer->x <= right && pointer->y >= pane.min.y &&
        pointer->y <= bottom))
    return {"\u2014", "\u2014"};
  const plan::View at = plan_from_screen(camera, pane.min, *pointer);
  // Up the screen is up the plan; the lowest count has no opposite, so it takes the highest.
  const std::int64_t y = at.y == std::numeric_limits<std::int64_t>::min()
                             ? std::numeric_limits<std::int64_t>::max()
                             : -at.y;
  return {units::Length{at.x}.fmt_inch(), units::Length{y}.fmt_inch()};
}

std::optional<std::string> squares_value(bool grid_on, const ui::Rect& pane, const Camera& camera,
                                         ui::Zoom zoom) {
  if (!grid_on) return std::nullopt;
  // The far edges are sums, so this also catches a finite corner and size that overflow to
  // infinity.
  for (const float edge :
       {pane.min.x, pane.min.y, pane.min.x + pane.size.x, pane.min.y + pane.size.y})
    if (!std::isfinite(edge)) return std::nullopt;
  const std::optional<app::grid::Paper> paper = paper_of(camera, pane.size, zoom);
  if (!paper) return std::nullopt;
  return units::Length{paper->line_spacing}.fmt_inch();
}

// Alt is tested first and so overrides the By-wall snap. Lengths count sixteenths of an inch, and
// a half inch rounds up: 200 is 12.5 inches and shows as 1' 1".
std::string snap_value(bool option_held, bool by_wall, units::Length snap) {
  if (option_held) return "off (Alt)";
  if (by_wall) return snap.round_inch().fmt();
  return "1\"";
}

std::string walls_value(units::Length wall) { return wall.round_inch().fmt(); }

// Notes are listed from left to right. The bar draws them from the last one back, so whichever is
// added last stands at the right end.
std::vector<Note> notes(const NotesIn& in, const app::theme::Palette& palette) {
  std::vector<Note> out;
  // Tests whether a count is set, not whether it is above zero; the status bar passes at least 1
  // when there is no editor.
  if (in.load_errors) {
    const std::size_t n = *in.load_errors;
    out.push_back({n == 1 ? std::string("1 problem stops the plan")
                          : std::to_string(n) + " problems stop the plan",
                   palette.warn_ink});
  } else {
    out.push_back({in.counts.words(), in.counts.open == 0 ? palette.ink : palette.warn_ink});
    // The final true marks the area note, which the bar draws as text that copies itself when
    // clicked.
    out.push_back({in.area, palette.ink, true});
  }
  if (in.open_issues > 0 && (in.properties_shut || !in.plan_shown))
    out.push_back({std::to_string(in.open_issues) + " to look at", palette.warn_ink});
  return out;
}

}  // namespace grimsell::status
