// The words and rules of the job panel's carpet-to-order section: the big number's unit spelled
// out, the flash of a new total, a roll's one-line description and which carpet sentence shows.
// No toolkit here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace layout {
struct Layout;
}

namespace grimsell::jobpanel {

// "SY" is "square yards", "SF" "square feet", "LF" "feet"; any other unit as it is.
std::string_view unit_spelled(std::string_view unit);
// The number and the unit of "60.67 SY", split at the last space; no space: all number, no unit.
std::pair<std::string_view, std::string_view> number_and_unit(std::string_view text);

// The total square yards last seen on a current layout, for the flash when it changes.
struct SyShown {
  enum class State : std::uint8_t { none, settled, changed };
  std::string text;
  State state = State::none;
  double at = 0;  // the input time of the last change, seconds
  friend bool operator==(const SyShown&, const SyShown&) = default;
};

// The highlight behind the total this frame (0 for none) and whether a frame must follow to fade
// it further.
struct Flash {
  float highlight = 0;
  bool repaint = false;
  friend bool operator==(const Flash&, const Flash&) = default;
};

// Takes the total of a current layout seen at input time `now`: a different total flashes at
// once and fades out over 0.4 s; the first total seen never flashes.
Flash sy_flash(SyShown& shown, std::string_view text, double now);

// A roll's line in words: its length in whole inches, what follows it, that part's tip and the
// waste ("waste 12.3%"), which the summary form shows after ", ".
struct RollLineWords {
  std::string length;
  std::string words;
  std::string tip;
  std::optional<std::string> waste;
  friend bool operator==(const RollLineWords&, const RollLineWords&) = default;
};
// `cuts` counts only in the cuts form (`in_summary` false).
RollLineWords roll_line_words(const layout::Layout& layout, bool in_summary, std::size_t cuts);

// The tip of the waste in a roll line and on a waste row.
inline constexpr std::string_view waste_tip =
    "The share of the carpet bought that's cut off, not on the floor (rooms with carpet off don't "
    "count)";

// What the carpet part of the summary shows.
enum class CarpetPart : std::uint8_t {
  none,          // nothing (a hard surface is in use and there is nothing to cut)
  floor,         // carpet off: the floor area
  numbers,       // the square yards and the rolls
  no_rooms,      // "Nothing to cut yet: the plan has no rooms."
  no_product,    // "Nothing to order yet" alone
  no_carpet_cut  // "Nothing to cut yet: no room has carpet."
};
struct CarpetFacts {
  bool carpet_on = false;
  bool cut_groups = false;   // the layout has at least one cut group
  bool hard_in_use = false;  // some hard surface has rooms or stair flights
  bool any_rooms = false;    // the plan has room groups or stair flights
  bool no_product = false;   // some room has no floor product yet
};
CarpetPart carpet_part(const CarpetFacts& facts);

}  // namespace grimsell::jobpanel
