/*
 * Turns a group's placement, a stairs field's kind and a flight's size into the text the fact
 * sections show. The functions keep no state and don't call each other, so they can be used in any
 * order and tested without a window. Sums are made in whole units, 192 to the foot, and become
 * text last.
 */
#include "grimsell/panels/room_facts_rules.hpp"

#include "geom/exact.hpp"
#include "plan/plan.hpp"
#include "units/length.hpp"

#include <limits>
#include <utility>

#include <fmt/core.h>

namespace grimsell::facts {

PlacedWords placed_words(const plan::Group& group) {
  using Tag = plan::GroupKind::Tag;
  switch (group.kind.tag) {
  case Tag::Frame:
    return {"The plan's start", "The plan is laid out from here: it doesn't move or turn.", false};
  case Tag::Placed:
    return {"By you, not measured", "Where you put it, from the plan's start.", true};
  case Tag::PlacedFlight:
    // A measured flight's numbers say nothing of where it stands: it is where it was dragged.
    return {"By you, not measured", "Its numbers give no spot for it: drag it where it goes.",
            true};
  case Tag::Free:
    return {"Not yet", "Drawn beside the plan. Drag or turn it to place it from the plan's start.",
            true};
  case Tag::Drawn:
    return {"By you, not measured", "Drawn where you put it, from the plan's start.", true};
  case Tag::Merged:
    return {"By its parts",
            "Moving or turning it moves its parts (measured ones with their start points).", true};
  }
  // Reached by a tag value outside the cases above, which gets the dragged flight's words.
  return {"By you, not measured", "Its numbers give no spot for it: drag it where it goes.", true};
}

std::optional<PlacedRows> placed_rows(plan::View start, const plan::Group& group) {
  if (group.kind.tag != plan::GroupKind::Tag::Placed) return std::nullopt;
  const plan::View at = group.zero.at;
  PlacedRows rows;
  rows.x_label = fmt::format("Start {} X", group.id);
  rows.x = units::Length{geom::exact::sat_sub(at.x, start.x)}.fmt_inch();
  rows.y_label = fmt::format("Start {} Y", group.id);
  // Plan y grows downward while this row counts up, so the start comes first here: start 0 and
  // origin 960 give -5'0.
  rows.y = units::Length{geom::exact::sat_sub(start.y, at.y)}.fmt_inch();
  // The remainder keeps the turn within 0 to 3, so 5 quarter turns would read 90°.
  rows.turned = fmt::format("{}°", static_cast<int>(group.kind.turn % 4) * 90);
  return rows;
}

std::optional<FlightFieldWords> flight_field_words(FlightFieldKind kind) {
  // The kind's number is the index, so the rows must stay in the enumerators' order; a kind past
  // the last row gets no words.
  static constexpr FlightFieldWords words[] = {
      {"Name", "Type a name, Enter. Esc cancels."},
      {"Steps", "Type how many steps, Enter. Esc cancels."},
      {"Width", "Type a length (3'0, 3'6), Enter. Esc cancels."},
      {"Tread", "Type inches (10, 7 1/2) or a length, Enter. Esc cancels."},
      {"Riser", "Type inches (10, 7 1/2) or a length, Enter. Esc cancels."},
  };
  const std::size_t at = std::to_underlying(kind);
  if (at >= std::size(words)) return std::nullopt;
  return words[at];
}

std::string on_plan_words(units::Length width, std::uint32_t steps, units::Length tread) {
  std::int64_t run = 0;
  // Steps can't be negative, so the tread's sign alone tells which end an overflowing product
  // passed.
  if (__builtin_mul_overflow(static_cast<std::int64_t>(steps), tread.v, &run))
    run = tread.v < 0 ? std::numeric_limits<std::int64_t>::min()
                      : std::numeric_limits<std::int64_t>::max();
  return width.fmt_inch() + " x " + units::Length{run}.fmt_inch();
}

}  // namespace grimsell::facts
