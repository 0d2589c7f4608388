// The sentences the product views say about a product, its floors and its waste, and the floor
// counts those views word. Counts are (rooms, flights); one floor in all reads "the ... on it",
// more (or none) "all ...".
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "report/hard.hpp"

#include <fmt/core.h>

namespace grimsell::product {

namespace {

// Exactly one floor in total, so (1, 0) and (0, 1) both read as singular. (0, 0) is not one and
// falls to the "all" wording unless the caller tests for zero first.
bool product_words_one(std::size_t rooms, std::size_t flights) { return rooms + flights == 1; }

// " (2 with no carpet)" after the floors a first pick is for; nothing when every floor has carpet.
std::string product_words_no_carpet(std::size_t no_carpet) {
  // The text brings its own leading space, so callers put it straight after the floors without a
  // gap of their own. With 2 it adds " (2 with no carpet)", with 0 nothing at all.
  if (no_carpet == 0) return {};
  return fmt::format(" ({} with no carpet)", no_carpet);
}

constexpr std::string_view product_words_one_room =
    "To change one room, pick the room and use its Product row.";

}  // namespace

// Starts from the counts of the floors each product is on and overwrites at most the entry at
// index 0. Later entries keep what on_counts gave them.
FloorCounts change_counts(const plan::Editor& editor) {
  FloorCounts counts = floor::on_counts(editor);
  // While some floors, but not all, wait for the job's first product, a carpet picked now goes
  // on every floor still carpeted, so the change button counts those rather than the few the
  // plain carpet keeps.
  if (library_pick::first_job(editor, job::ProductKind::roll) &&
      !library_pick::first_job(editor, job::ProductKind::boxed) && !counts.empty()) {
    // The empty() test in the condition must stay ahead of this, because front() on an empty list
    // is undefined.
    const floor::FirstCounts first = floor::first_counts(editor, false);
    counts.front() = {first.rooms, first.flights};
  }
  return counts;
}

// An index past the end reads as no floors instead of reading out of bounds. change_words then
// gives "From the library" for it.
std::pair<std::size_t, std::size_t> counts_at(const FloorCounts& counts, std::size_t index) {
  return index < counts.size() ? counts[index] : std::pair<std::size_t, std::size_t>{0, 0};
}

// Zero is tested before the singular case because "all" with no floors would make no sense on a
// button. (0, 0) gives "From the library", (0, 1) "Change for ..." and (2, 1) "Change for all
// ...".
std::string change_words(std::size_t rooms, std::size_t flights) {
  if (rooms + flights == 0) return "From the library";
  if (product_words_one(rooms, flights))
    return fmt::format("Change for {}...", floor::on_words(rooms, flights));
  return fmt::format("Change for all {}...", floor::on_words(rooms, flights));
}

// Takes the same three cases as change_words, so a button and its tip agree when given the same
// counts. The hint about changing one room is left out when no floor has the product.
std::string change_tip(std::size_t rooms, std::size_t flights) {
  if (rooms + flights == 0) return "Pick a different product from the shop's list";
  if (product_words_one(rooms, flights))
    return fmt::format("Pick a different product from the shop's list for the {} on it. {}",
                       floor::picked_words(rooms, flights), product_words_one_room);
  return fmt::format("Pick a different product from the shop's list for all {} on it. {}",
                     floor::picked_words(rooms, flights), product_words_one_room);
}

// A clause for use inside a longer sentence: no capital, no full stop. The verb follows the count,
// "changes" for one floor and "change" otherwise. Zero has no case of its own here, so (0, 0)
// takes the plural.
std::string all_on(std::size_t rooms, std::size_t flights) {
  if (product_words_one(rooms, flights))
    return fmt::format("the {} on it changes", floor::picked_words(rooms, flights));
  return fmt::format("all {} on it change", floor::picked_words(rooms, flights));
}

// Made to be appended to another message: it starts with a space, and is empty for zero floors so
// that nothing trails the message.
std::string all_changed(std::size_t rooms, std::size_t flights) {
  if (rooms + flights == 0) return {};
  if (product_words_one(rooms, flights))
    return fmt::format(" The {} on it changed.", floor::picked_words(rooms, flights));
  return fmt::format(" All {} on it changed.", floor::picked_words(rooms, flights));
}

// The shared wording behind first_line, first_for, first_page_tip and use_words; a change here
// shows in all four. A single floor is named without "all".
std::string for_all(std::size_t rooms, std::size_t flights) {
  if (product_words_one(rooms, flights)) return floor::picked_words(rooms, flights);
  return fmt::format("all {}", floor::picked_words(rooms, flights));
}

// no_carpet is worded as given and not checked against the floors, so the caller has to pass a
// count taken from the same rooms and flights.
std::string first_line(std::size_t rooms, std::size_t flights, std::size_t no_carpet) {
  return fmt::format("Click one to use it for {}{}.", for_all(rooms, flights),
                     product_words_no_carpet(no_carpet));
}

std::string first_for(std::size_t rooms, std::size_t flights, std::size_t no_carpet) {
  return fmt::format("For {}{}", for_all(rooms, flights), product_words_no_carpet(no_carpet));
}

// The bracketed count stays next to the floors it describes, and the words about replacing Carpet
// come last, just before the full stop.
std::string first_page_tip(std::size_t rooms, std::size_t flights, std::size_t no_carpet,
                           bool in_place) {
  return fmt::format("Use this for {}{} on the job you came from{}.", for_all(rooms, flights),
                     product_words_no_carpet(no_carpet),
                     in_place ? ", in the place of Carpet" : "");
}

std::string use_words(std::size_t rooms, std::size_t flights) {
  return fmt::format("Use for {}", for_all(rooms, flights));
}

// Only a missing goes_to means the rooms were left without a product. A name that is present but
// empty still takes the first sentence.
std::string removed_words(std::string_view removed, const std::optional<std::string>& goes_to) {
  if (goes_to)
    return fmt::format("{} taken off the job. Its rooms are on {} now.", removed, *goes_to);
  return fmt::format(
      "{} taken off the job. Its rooms have no product now: pick one for each "
      "(Needs a look lists them).",
      removed);
}

// The first source that applies wins: the product's own waste, the ruled figure, herringbone, then
// the shop's figure. With none of them there is no text, which is different from a waste of zero.
std::optional<std::string> waste_short(const job::Product& product,
                                       std::optional<std::uint16_t> shop_waste) {
  if (product.waste) {
    if (const auto typed = product.typed_waste())
      return fmt::format("waste {} (yours)", report::hard::percent(*typed));
    // A waste is set but gives no typed figure, so nothing is said. Falling through would show a
    // default that the product's own entry overrides.
    return std::nullopt;
  }
  if (const auto ruled = product.ruled_waste())
    return fmt::format("waste {}", report::hard::percent(*ruled));
  // Herringbone has no single percentage to show when no ruled figure was found, so it must be
  // caught before the shop's figure is offered as if it applied.
  if (product.laid == job::plank::Laid::herringbone) return "waste by floor (herringbone)";
  if (shop_waste) return fmt::format("waste {} (the shop's)", job::waste_text(*shop_waste));
  return std::nullopt;
}

// The longer form of waste_short: it also says where the figure comes from and how to change it.
// The order of the tests decides which source is named, so moving one changes the sentence.
std::optional<std::string> waste_in_use(const job::Product& product,
                                        std::optional<std::uint16_t> shop_waste) {
  const auto ruled = product.ruled_waste();
  const bool herringbone = product.laid == job::plank::Laid::herringbone;
  if (product.waste) {
    const auto typed = product.typed_waste();
    if (!typed) return std::nullopt;
    // Stays empty when there is neither a ruled figure nor herringbone to go back to, and the
    // sentence then ends at "yours." Both advice texts start with their own space for that reason.
    std::string advice;
    if (ruled)
      advice = fmt::format(" Clear it for the default, {}.", report::hard::percent(*ruled));
    else if (herringbone)
      advice = " Clear it for herringbone's, by each floor.";
    return fmt::format("Waste: {}, yours.{}", report::hard::percent(*typed), advice);
  }
  constexpr std::string_view yours = " Type over it to use yours.";
  // Needs a ruled figure as well as the diagonal lay. A diagonal product without one goes on to
  // the shop's waste at the end.
  if (product.laid == job::plank::Laid::diagonal && ruled)
    return fmt::format("Waste: {} for a diagonal install.{}", report::hard::percent(*ruled), yours);
  if (herringbone)
    return fmt::format("Waste: each floor's edge in LF over its SF (the Quote shows each).{}",
                       yours);
  if (ruled) {
    // The smallest planks waste least; anything wider or longer than 7 1/2" by 48" more.
    const auto plank = product.plank();
    // The sizes are in sixteenths of an inch: 7.5 x 16 = 120 and 48 x 16 = 768. Both limits count
    // as small, so 120 by 768 gets the short wording and 121 by 768 the longer one.
    const bool small = plank && plank->first.v <= 120 && plank->second.v <= 768;
    const std::string basis = small ? std::string("by the plank's size")
                                    : std::string("by the plank's size (over 7.5\" or 48\")");
    return fmt::format("Waste: {} {}.{}", report::hard::percent(*ruled), basis, yours);
  }
  // Last resort, reached without a waste on the product, a ruled figure or herringbone. It points
  // to Settings, since the figure belongs to the shop and not to this product.
  if (shop_waste)
    return fmt::format("Waste: the shop's {} (Settings).", job::waste_text(*shop_waste));
  return std::nullopt;
}

std::string install_note(std::optional<job::joists::Install> install) {
  if (!install) return "Install not set.";
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // new install here. The return after the switch covers values outside the list.
  switch (*install) {
  case job::joists::Install::nail_down:
    return "Install: nail-down. Its rooms ask which way the joists run.";
  case job::joists::Install::staple_down:
    return "Install: staple-down. Its rooms ask which way the joists run.";
  case job::joists::Install::floating: return "Install: floating.";
  case job::joists::Install::glue_down: return "Install: glue-down.";
  }
  return "Install not set.";
}

// Describes one change only, the first found in this order: thickness, kind of layer, pad name,
// pad thickness. An edit that changes several is told by the earliest, and no difference gives
// nothing. The layer's noun follows the product after the edit.
std::optional<std::string> thickness_note(const job::Product& before, const job::Product& after) {
  const std::string_view layer = after.is_boxed() ? "Underlayment" : "Pad";
  const auto thick = [](std::string_view what, const std::optional<job::Thick>& was,
                        const std::optional<job::Thick>& now) -> std::optional<std::string> {
    if (was == now) return std::nullopt;
    if (!now) return fmt::format("{} taken off", what);
    return fmt::format("{} {}", what, now->typed_with_unit());
  };
  if (auto said = thick("Thickness", before.thickness, after.thickness)) return said;

  // -1 stands for a layer not measured. No held alternative has that index, so going from not
  // measured to "none" still counts as a change.
  const auto kind = [](const std::optional<job::heights::Underlayment>& u) {
    return u ? static_cast<int>(u->v.index()) : -1;
  };
  if (kind(before.underlayment) != kind(after.underlayment)) {
    const job::heights::Underlayment* u = after.underlayment ? &*after.underlayment : nullptr;
    // The null test has to come first, since the later arms read through the pointer.
    const std::string_view how = !u             ? "NOT MEASURED"
                                 : u->is_none() ? "none"
                                 : u->pad()     ? "separate"
                                                : "attached";
    return fmt::format("{}: {}", layer, how);
  }

  const job::heights::Pad* was = before.underlayment ? before.underlayment->pad() : nullptr;
  const job::heights::Pad* now = after.underlayment ? after.underlayment->pad() : nullptr;
  // The kinds match by now, so this leaves only pad against pad. Other kinds have no name or
  // thickness to compare here.
  if (!was || !now) return std::nullopt;
  if (was->name != now->name) {
    if (!now->name) return fmt::format("{} name taken off", layer);
    return fmt::format("{} name {}", layer, *now->name);
  }
  return thick(fmt::format("{} thickness", layer), was->thickness, now->thickness);
}

// Needs both the mismatch and the plank size, because the sentence quotes the two together;
// without either there is no line.
std::optional<std::string> pieces_off_line(const job::Product& product) {
  const auto off = product.pieces_off();
  const auto plank = product.plank();
  if (!off || !plank) return std::nullopt;
  return fmt::format("{} planks {} x {} make {} SF; the carton says {}.", off->pieces,
                     job::repeat_text(plank->first), job::repeat_text(plank->second),
                     job::hundredths_text(off->pieces_sf), job::hundredths_text(off->stated_sf));
}

}  // namespace grimsell::product
