/*
 * Turns a door's data into the words, chips and asks its card shows, without drawing or changing
 * anything. The functions share no state: each works from its arguments, and a missing value falls
 * through to the next best wording. Chips and their clicks go together, as code_chips marks which
 * chip is on and chip_ask relies on that mark.
 */
#include "grimsell/panels/door_words.hpp"

#include "grimsell/panels/floor_codes.hpp"
#include "grimsell/shared/refusal.hpp"
#include "plan/door_drag.hpp"
#include "plan/edit/between.hpp"
#include "plan/shape.hpp"
#include "solve/doorway.hpp"
#include "units/text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace grimsell::doorcard {

namespace {

// Folds A to Z only, by adding 32, so "h/w" equals "H/W" and other bytes must match exactly. The
// length test comes first because std::equal reads as many characters from b as a has.
bool door_words_same_code(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view door_words_past(std::string_view code) {
  return solve::flush_to(code) ? "the carpet stops at the wall line"
                               : "the carpet runs into the doorway";
}

}  // namespace

// One ask leaves a frame at most: when a row and a chip both asked, the row's ask is returned and
// the chip's is dropped.
std::optional<DoorAsk> Asked::result() const {
  if (row) return row;
  if (pick) return pick;
  if (open) return DoorAsk{DoorAsk::Open{}};
  return std::nullopt;
}

std::string_view kind_word(job::DoorKind kind) {
  return kind == job::DoorKind::doorwall ? "Doorwall" : "Door";
}

std::string title(job::DoorKind kind, const std::optional<std::string>& between_title,
                  const std::optional<job::Threshold>& threshold,
                  const std::optional<std::string>& code) {
  if (between_title) return *between_title;
  if (threshold && threshold->leads_to) {
    // Words that are blank after trimming don't count, and the title falls back to the code. "
    // Hall " gives "Door, to Hall".
    const std::string_view to = units::text::trim(*threshold->leads_to);
    if (!to.empty()) return fmt::format("{}, to {}", kind_word(kind), to);
  }
  if (code) return fmt::format("{}, to {}", kind_word(kind), beyond_words(*code));
  return std::string(kind_word(kind));
}

std::vector<CodeChip> code_chips(const std::optional<std::string>& code) {
  std::vector<CodeChip> chips;
  for (const std::string_view c : codes) {
    CodeChip chip;
    chip.code = std::string(c);
    chip.text = chip_words(c);
    chip.on = code && door_words_same_code(*code, c);
    chip.tip = c == "Carpet"
                   ? fmt::format("Carpet past this door, a different one: {}", door_words_past(c))
                   : fmt::format("{} past this door: {}", chip.text, door_words_past(c));
    chips.push_back(std::move(chip));
  }
  // Goes last and carries no code, so clicking it asks for the code to be cleared.
  chips.push_back(CodeChip{std::nullopt, "Not set", !code,
                           "Nothing set past this door: the carpet runs into the doorway"});
  return chips;
}

std::optional<DoorAsk> chip_ask(const CodeChip& chip) {
  if (chip.on) return std::nullopt;
  return DoorAsk{DoorAsk::Code{chip.code}};
}

std::string from_corner_text(const plan::OpeningShape& door) {
  const std::optional<std::int64_t> from = plan::door_from_corner(door);
  if (!from) return "?";
  // A door without its own record adds nothing to the distance.
  const std::int64_t added = door.door ? door.door->offset : 0;
  std::int64_t sum = 0;
  // A sum can overflow only when both parts have the same sign, so the sign of the added part
  // tells which limit to stop at.
  if (__builtin_add_overflow(*from, added, &sum))
    sum = added > 0 ? std::numeric_limits<std::int64_t>::max()
                    : std::numeric_limits<std::int64_t>::min();
  return units::Length{sum}.fmt_inch();
}

bool from_corner_typed(const plan::OpeningShape& door) {
  return !door.spot_measured && plan::door_from_corner(door).has_value();
}

std::string_view from_corner_fixed(const plan::OpeningShape& door) {
  return door.spot_measured ? "Where it was measured: it can't be typed here"
                            : "Not known yet: the door has no place on its wall";
}

// The order of the tests decides: a distance the user set wins even if the spot was also measured,
// and the last wording is left for a door with neither a middle nor ends.
std::string_view spot_words(const plan::OpeningShape& door) {
  if (door.from_corner) return "Placed by you, not measured";
  if (door.spot_measured) return "Measured (drawing it isn't built yet)";
  if (door.middle || door.ends) return "Not measured";
  return "Not measured: no room on its wall";
}

bool opens(const plan::between::Between& between) {
  return std::holds_alternative<plan::between::Offer>(between.outcome);
}

std::optional<ChoiceLine> opening_line(const plan::between::Between& between) {
  // What the opening makes is asked first. A refusal then gives its own reason, else the words for
  // the refusal it carries, else the general sentence. An offer with nothing to say ends with no
  // line.
  if (std::optional<std::string> means = between.opening_means())
    return ChoiceLine{*std::move(means), false};
  const auto* refused = std::get_if<plan::between::Refusal>(&between.outcome);
  if (!refused) return std::nullopt;
  if (refused->reason) return ChoiceLine{plan::between::reason_words(*refused->reason), true};
  if (std::optional<std::string> words = refusal(refused->refused))
    return ChoiceLine{*std::move(words), true};
  return ChoiceLine{"These two rooms can't be made one room as they stand.", true};
}

}  // namespace grimsell::doorcard
