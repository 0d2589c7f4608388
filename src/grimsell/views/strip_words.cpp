/*
 * Turns the facts of a frame into the panel's words and sizes. showing() picks a message or none,
 * and empty_words() takes that message on to a title and a line for the empty panel. summary()
 * words what is under the pointer, falling back to totals, and summary_fit() then trims it to the
 * width at hand. covers_names() gathers the rooms of a cut, covers_fit() drops names from the end
 * until covers_text() fits. The functions keep no state between calls, and text widths come from
 * measuring functions the caller passes in.
 */
#include "grimsell/views/strip_words.hpp"

#include "grimsell/ui/fact_sizes.hpp"
#include "units/length.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace grimsell::strip {

// The first missing thing decides the message, so the order of the checks matters: a job without
// an editor says so before carpet or rooms are looked at. A stale layout with a strip already made
// gives no message but sets `updating`, which leaves the old strip on show.
Showing showing(const ShowFacts& facts) {
  if (!facts.editor) return {"No plan yet, so no roll to cut.", false};
  if (!facts.carpet) return {"No carpet on this job: nothing to cut.", facts.stale};
  if (!facts.has_rooms)
    return {"Each cut shows here, to scale on the roll, once the plan has rooms.", false};
  if (facts.stale) {
    if (!facts.strip_made) return {"Updating: laying out the carpet.", true};
    return {std::nullopt, true};
  }
  return {};
}

std::string_view title(std::size_t rolls_with_cuts) {
  return rolls_with_cuts < 2 ? "Roll" : "Rolls";
}

std::string why_empty(bool products_but_no_carpet, bool rooms_without_product) {
  if (products_but_no_carpet)
    return "This job has no carpet product. Add one in the panel to lay it out.";
  if (rooms_without_product) return "Nothing to cut yet: no room has a product yet.";
  return "Nothing to cut yet: no room has carpet.";
}

EmptyWords empty_words(const std::optional<std::string>& message, bool updating,
                       bool products_but_no_carpet, bool rooms_without_product) {
  if (message) {
    // Recognised by its exact text, the sentence showing() returns for a plan without rooms.
    // Reword one and the other must follow, or this case falls through to "Nothing to cut yet".
    if (*message == "Each cut shows here, to scale on the roll, once the plan has rooms.")
      return {"No cuts yet", *message};
    if (updating) return {"Updating", "Laying out the carpet."};
    return {"Nothing to cut yet", *message};
  }
  if (products_but_no_carpet)
    return {"No room has carpet",
            "This job has no carpet product. Add one in the panel to lay it out."};
  if (rooms_without_product)
    return {"No product yet", "Nothing to cut yet. Click a room, then its Product line."};
  return {"No room has carpet", "Carpet on in a room's panel puts its cuts on the roll."};
}

float held_height(std::size_t rolls_with_cuts, float offer) {
  // One roll or none takes 150; more take 170 plus 134 for each roll after the first, so 2 rolls
  // need 304 and 3 need 438.
  const float full =
      rolls_with_cuts < 2 ? 150.0f : 170.0f + 134.0f * static_cast<float>(rolls_with_cuts - 1);
  // Half a point of slack absorbs rounding: an offer of 303.6 for two rolls still gets the full
  // 304.
  if (offer + 0.5f >= full) return full;
  std::optional<float> best;
  // The last edge that fits wins, so this relies on rows_edges() giving its edges in rising order.
  for (const float edge : rows_edges(rolls_with_cuts))
    if (edge + 42.0f <= offer + 0.5f) best = edge + 42.0f;
  return best.value_or(offer);
}

namespace {

// The numbers of the cuts joined as a list: "2", "2 and 5", "2, 4 and 5".
std::string strip_words_and(const std::vector<std::size_t>& numbers) {
  std::string out;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out += i + 1 == numbers.size() ? " and " : ", ";
    out += fmt::format("{}", numbers[i]);
  }
  return out;
}

}  // namespace

std::string cut_label(const report::strip::StripCut& cut, std::optional<std::string_view> roll) {
  if (roll) return fmt::format("{} cut {}", *roll, cut.number);
  return fmt::format("Cut {}", cut.number);
}

std::string roll_line(const report::strip::Strip& strip, std::string_view sy) {
  const std::size_t n = strip.cuts.size();
  return fmt::format("   {} off a {} roll, {} cut{}, {}", strip.length.fmt_inch(),
                     strip.width.fmt_inch(), n, n == 1 ? "" : "s", sy);
}

Summary summary(const SummaryFacts& facts) {
  static const std::vector<RollShown> none;
  static const std::vector<std::string> no_names;
  const std::vector<RollShown>& rolls = facts.rolls ? *facts.rolls : none;
  const std::vector<std::string>& names = facts.names ? *facts.names : no_names;
  const bool several = rolls.size() != 1;
  const auto name_of = [&](std::size_t k) -> std::string_view {
    return k < names.size() ? std::string_view(names[k]) : std::string_view("Carpet");
  };
  // Every cut of the drawn rolls in roll order, with the roll it is on.
  std::vector<std::pair<std::size_t, const report::strip::StripCut*>> cuts;
  for (std::size_t k = 0; k < rolls.size(); ++k)
    for (const report::strip::StripCut& cut : rolls[k].strip.cuts) cuts.emplace_back(k, &cut);

  // From the most particular to the most general: piece, cut, room, then the totals. A piece or
  // cut that is no longer among the drawn rolls matches nothing and falls through to the next.
  if (facts.piece) {
    const auto [first, room, index] = *facts.piece;
    for (const RollShown& roll : rolls) {
      if (roll.first_room != first) continue;
      for (const OnRoll& on : roll.pieces)
        if (on.room == room && on.index == index)
          return {fmt::format("{} {}", on.room_name, on.piece), fmt::format(", {}", on.size)};
    }
  }
  // The cut's index runs on across the rolls: with 3 cuts on the first roll and 2 on the second,
  // index 3 is the second roll's first cut.
  if (facts.cut && *facts.cut < cuts.size()) {
    const auto [k, cut] = cuts[*facts.cut];
    const std::string plain = fmt::format("Cut {}, {}", cut->number, cut->figure);
    const std::string covers = cut->covers();
    // As many characters as `plain` has are taken off the front, so covers() has to open with
    // those same words; a text no longer than that leaves the rest empty.
    std::string rest = covers.size() > plain.size() ? covers.substr(plain.size()) : std::string();
    if (several) return {fmt::format("{} cut {}, {}", name_of(k), cut->number, cut->figure), rest};
    return {plain, rest};
  }
  if (facts.room) {
    std::vector<std::size_t> numbers;
    std::size_t first_roll = 0;
    for (const std::size_t i : facts.room_cuts)
      if (i < cuts.size()) {
        if (numbers.empty()) first_roll = cuts[i].first;
        numbers.push_back(cuts[i].second->number);
      }
    if (!numbers.empty()) {
      const std::string on = several ? fmt::format(" {}", name_of(first_roll)) : std::string();
      if (numbers.size() == 1) return {*facts.room, fmt::format(" is on{} cut {}", on, numbers[0])};
      return {*facts.room, fmt::format(" is on{} cuts {}", on, strip_words_and(numbers))};
    }
  }
  if (rolls.size() == 1) {
    const report::strip::Strip& s = rolls[0].strip;
    const std::size_t n = s.cuts.size();
    return {s.length.fmt_inch(),
            fmt::format(" off a {} roll, {} cut{}", s.width.fmt_inch(), n, n == 1 ? "" : "s")};
  }
  return {facts.sy, fmt::format(" on {} rolls, {} cuts", rolls.size(), cuts.size())};
}

std::vector<Named> covers_names(const RollShown& roll, std::size_t cut) {
  // Rooms are gathered by index in two lists, so one with pieces of both kinds can be left out of
  // the muted names below.
  std::vector<std::size_t> own, leftover;
  for (const OnRoll& on : roll.pieces) {
    if (on.cut != cut) continue;
    std::vector<std::size_t>& into = on.from_leftover ? leftover : own;
    if (std::ranges::find(into, on.room) == into.end()) into.push_back(on.room);
  }
  const auto name_of = [&](std::size_t r) {
    return r < roll.layout.rooms.size() ? roll.layout.rooms[r].name : std::string();
  };
  std::vector<Named> out;
  const auto add = [&](const std::string& name, bool muted) {
    // Two rooms of the same name give one entry. The unmuted ones are added first, so the name
    // then stays unmuted.
    if (std::ranges::find(out, name, &Named::name) == out.end()) out.push_back({name, muted});
  };
  for (const std::size_t r : own) add(name_of(r), false);
  for (const std::size_t r : leftover)
    if (std::ranges::find(own, r) == own.end()) add(name_of(r), true);
  return out;
}

std::string covers_text(const Covers& covers) {
  std::string out;
  for (const Named& n : covers.names) {
    if (!out.empty()) out += ", ";
    out += n.name;
  }
  if (covers.more && !covers.names.empty()) out += " +";
  return out;
}

Covers covers_fit(std::vector<Named> names, float room,
                  const std::function<float(std::string_view)>& width) {
  Covers out{std::move(names), false};
  // Measured again after each name dropped, since the first drop also adds " +" to the text. Names
  // go from the end, where covers_names() puts the muted ones.
  while (!out.names.empty() && width(covers_text(out)) + 4.0f > room) {
    out.names.pop_back();
    out.more = true;
  }
  if (out.names.empty()) out.more = false;
  return out;
}

Summary summary_fit(Summary line, float room,
                    const std::function<float(std::string_view)>& main_width,
                    const std::function<float(std::string_view)>& rest_width) {
  const float main_w = main_width(line.main);
  if (main_w + rest_width(line.rest) <= room) return line;
  // Not even "…" fits after the main words: they are cut short themselves.
  if (main_w + rest_width("\u2026") > room) return {cut_short(line.main, room, main_width), {}};
  line.rest = cut_to_fit(line.rest, room - main_w, rest_width);
  return line;
}

// The figure may run over into the free room, the number may not. With a number 20 wide and a
// figure 30, Both needs a room of 56; a room of 10 with 35 free shows the figure, a room of 25
// with 28 free the number.
Head head_shows(float room, float free, float number_w, float figure_w) {
  if (room >= number_w + 6.0f + figure_w) return Head::Both;
  if (std::max(room, free) >= figure_w) return Head::Figure;
  if (room >= number_w) return Head::Number;
  return Head::Nothing;
}

}  // namespace grimsell::strip
