// The By-wall card's words: which way a wall goes and how far the outline is from closing.
#include "grimsell/panels/walls_card.hpp"
#include "plan/other_walls.hpp"
#include "units/length.hpp"

#include <limits>
#include <string>

#include <fmt/core.h>

namespace grimsell::walls {

namespace {

// The magnitude, the most negative value held at the largest.
std::int64_t walls_words_abs(std::int64_t v) {
  // The positive range ends one short of the negative one, so negating the lowest value would
  // overflow, which is undefined for a signed integer. That one input is answered here, before the
  // negation below can meet it.
  if (v == std::numeric_limits<std::int64_t>::min())
    return std::numeric_limits<std::int64_t>::max();
  return v < 0 ? -v : v;
}

}  // namespace

std::string_view way_word(std::int64_t dx, std::int64_t dy) {
  // A positive dy runs down the plan, so (0, -192) is "Up". Each straight way needs the other run
  // to be exactly zero; a run of (0, 0) matches none of the four and falls through to "Angled".
  if (dy == 0 && dx < 0) return "Left";
  if (dy == 0 && dx > 0) return "Right";
  if (dx == 0 && dy < 0) return "Up";
  if (dx == 0 && dy > 0) return "Down";
  return "Angled";
}

std::string closing_words(const plan::walls_::ClosingRun& closing) {
  using Kind = plan::walls_::ClosingRun::Kind;
  const std::int64_t across = closing.dx.v, down = closing.dy.v;
  switch (closing.kind) {
  case Kind::TooFew: return "Two walls or more, then C closes it.";
  case Kind::Square: {
    // The across run is looked at first and the down run only when across is zero, here and for
    // the length below. With across -192 and down 0 the wall goes "left" and its length is 192.
    const char* way = across < 0 ? "left" : across > 0 ? "right" : down < 0 ? "up" : "down";
    const std::int64_t len = walls_words_abs(across != 0 ? across : down);
    return fmt::format("One wall {}, {}, back to the start. C closes.", way,
                       units::Length{len}.fmt_sheet());
  }
  case Kind::Off: break;
  }
  std::string parts;
  // A zero run adds nothing, so " and " appears only between two parts. With across 192 and down
  // -96 the first call gives the "right" part and the second adds " and " with the "up" part.
  const auto part = [&parts](std::int64_t v, const char* more, const char* less) {
    if (v == 0) return;
    if (!parts.empty()) parts += " and ";
    parts += fmt::format("{} {}", plan::walls_::gap_len(units::Length{v}), v > 0 ? more : less);
  };
  part(across, "right", "left");
  part(down, "down", "up");
  return fmt::format("The start is {} from here.", parts);
}

}  // namespace grimsell::walls
