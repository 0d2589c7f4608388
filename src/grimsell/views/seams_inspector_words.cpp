/*
 * Builds the inspector's texts and works out the one distance it shows. The functions keep no
 * state and can be called in any order; each result comes from its arguments alone. A strip's name
 * is made first by strip_name, and strip_label and strip_choice_tip then take it ready-made.
 */
#include "grimsell/views/seams_inspector_words.hpp"

#include "geom/exact.hpp"
#include "layout/records.hpp"

#include <fmt/core.h>

namespace grimsell::seams {

std::string runs_words(job::Axis way) {
  return way == job::Axis::x ? "left to right ↔" : "up and down ↕";
}

std::string why_words(layout::Why why, bool seams_held) {
  switch (why) {
  case layout::Why::Held:
    return seams_held ? "Held as laid when you changed its seams." : "You flipped it.";
  case layout::Why::Nose: return "Over the nose, as marked on.";
  case layout::Why::Best: return "Vandrel Pro's pick: it uses the least carpet.";
  case layout::Why::Stairs: return "Down the steps.";
  }
  // Reached by a value with no case above, which gives an empty string.
  return {};
}

std::string waste_tip(bool several_rolls) {
  return fmt::format(
      "The share of {} carpet that's cut off, not on the floor; just after Turn the carpet, what "
      "it was too (Undo turns it back)",
      several_rolls ? "this roll's" : "the job's");
}

std::int64_t moved_by(std::int64_t held, std::optional<std::int64_t> start, std::int64_t width) {
  if (!start) return held;
  const std::int64_t diff = geom::exact::sat_sub(held, *start);
  const std::int64_t w = width < 2 ? 1 : width;
  // C++ gives the remainder the sign of `diff`, so a negative one is lifted into 0 to w - 1 before
  // it is centred. With a width of 2304, a diff of 2288 is over half and gives -16; -16 becomes
  // 2288 and ends at -16 too. Exactly half, 1152, stays positive.
  std::int64_t r = diff % w;
  if (r < 0) r += w;
  return r > w / 2 ? r - w : r;
}

std::string strip_name(std::size_t number, std::size_t strip) {
  return fmt::format("{}.{}", number, strip);
}

std::string strip_label(std::string_view name, const layout::Fill& fill) {
  return fmt::format("Strip {}, {}", name, fill.size());
}

std::string strip_note(std::size_t count, bool yours) {
  return fmt::format("{} piece{} ({})", count, count == 1 ? "" : "s",
                     yours ? "yours" : "Vandrel Pro's");
}

std::string strip_choice_tip(std::string_view name, std::size_t count) {
  return fmt::format("Cut strip {} in {} piece{} of the same length", name, count,
                     count == 1 ? "" : "s");
}

bool strip_choice_asks(const layout::Fill& fill, std::size_t count) {
  // Picking the count already shown still asks while the fill isn't held or has butts.
  return !(fill.held && count == fill.pieces && fill.butts.empty());
}

}  // namespace grimsell::seams
