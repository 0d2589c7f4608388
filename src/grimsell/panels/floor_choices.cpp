// The Product row's choices and words. A floor names its product by name, so the row reads the
// product each picked floor resolves to rather than any index it was shown last frame.
#include "grimsell/panels/floor_choices.hpp"

#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/shared/product_swatch.hpp"
#include "job/layout_record.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace grimsell::floor {

namespace {

using Rgba = app::theme::Rgba;

// The swatch of the job product at the index: the first hard surface takes the hard-surface fill.
Rgba floor_choices_swatch(const app::theme::Palette& palette,
                          std::span<const job::Product> products, std::size_t index) {
  // With a carpet and then two boxed products, index 1 takes the hard-surface fill and index 2 its
  // ordinary product fill. With no boxed product the search ends at the size of the list, which
  // the bounds test rules out as a match.
  const auto first_hard = std::find_if(products.begin(), products.end(),
                                       [](const job::Product& p) { return p.is_boxed(); });
  if (index < products.size() && products[index].is_boxed() &&
      static_cast<std::size_t>(first_hard - products.begin()) == index)
    return shared::swatch_colour(palette, index, palette.room_fill_hard);
  return shared::swatch_colour(palette, index, app::theme::Palette::product_fill(palette, index));
}

// An index past the counts reads as zero rooms and zero flights, so counts may be shorter than the
// product list.
std::string floor_choices_count(std::span<const std::pair<std::size_t, std::size_t>> counts,
                                std::size_t index) {
  if (index >= counts.size()) return on_words(0, 0);
  return on_words(counts[index].first, counts[index].second);
}

// Each followed by who changes.
constexpr std::string_view floor_choices_carpet_tip = "Floor this with that carpet";
constexpr std::string_view floor_choices_hard_tip =
    "Floor this with that hard floor (sold by the carton, no seams)";

}  // namespace

// Rooms alone and flights alone get their own wording, and a mix takes the caller's words for the
// pick. Zero rooms and zero flights read as "this room".
std::string library_entry_name(std::size_t rooms, std::size_t flights, std::string_view who_words) {
  if (flights == 0) {
    if (rooms <= 1) return "A different product for this room...";
    return fmt::format("A different product for these {} rooms...", rooms);
  }
  if (rooms == 0) {
    if (flights == 1) return "A different product for this flight...";
    return fmt::format("A different product for these {} flights...", flights);
  }
  return fmt::format("A different product for the {}...", who_words);
}

// True when there is nothing to list: no layout, or no products and no picked room with its carpet
// turned off. Such a room keeps the list, because the list's Carpet entry can turn it back on.
bool button_only(const job::Layout* layout, std::span<const std::string> ids) {
  if (!layout) return true;
  return layout->products.empty() &&
         std::none_of(ids.begin(), ids.end(), [&](const std::string& id) {
           const job::RoomLayout* entry = layout->room(id);
           return entry && entry->carpet == false;
         });
}

// Works out the facts about the pick first, then the entries, the value and the rows beneath, each
// from the facts before it. Entries run in a fixed order: products, the kinds offered to unfloored
// rooms, the library, then no carpet.
Choices choices(const app::theme::Palette& palette, const job::Layout* layout,
                std::span<const std::string> ids, const Who& who, const OneFloor& one,
                std::span<const std::pair<std::size_t, std::size_t>> counts) {
  Choices c;
  const std::size_t n = ids.size();
  // Everything below may read ids[0] because an empty pick leaves here, with no entries at all.
  if (n == 0) return c;
  const std::span<const job::Product> products =
      layout ? std::span<const job::Product>(layout->products) : std::span<const job::Product>();
  c.listed = !products.empty();

  std::size_t unfloored = 0;
  std::size_t unfloored_rooms = 0, unfloored_flights = 0;
  std::optional<std::size_t> only_unfloored;
  if (layout)
    for (std::size_t k = 0; k < n; ++k)
      if (layout->room_unfloored(ids[k])) {
        ++unfloored;
        // Overwritten by each unfloored room found, so it names the right one only when the count
        // ends at 1, the one case that reads it.
        only_unfloored = k;
        // A pick beyond the end of is_flight counts as a room.
        ++((k < who.is_flight.size() && who.is_flight[k]) ? unfloored_flights : unfloored_rooms);
      }
  c.unfloored = unfloored > 0;
  if (layout) {
    // Set only when the whole pick resolves to one product: indexes 1, 1, 1 give 1, while 1, 2 or
    // a first room with no product leave it empty.
    const std::optional<std::size_t> first = layout->room_product_index(ids[0]);
    if (first && std::all_of(ids.begin(), ids.end(), [&](const std::string& id) {
          return layout->room_product_index(id) == first;
        }))
      c.same = first;
  }
  // The carpet switch is offered for a single floored pick whose job setting was supplied.
  // carpet_off therefore implies exactly one id, and entry_clicked counts on that when it uses
  // ids[0].
  const bool known = n == 1 && !c.unfloored && one.job_carpet.has_value();
  c.carpet_off = known && *one.job_carpet && !one.carpeted;
  const bool one_flight = who.flights == 1 && who.rooms == 0;
  const std::string_view suffix =
      n == 1 ? " (only this one changes)" : " (only the picked rooms change)";
  const std::string who_words = picked_words(who.rooms, who.flights);
  // The swatch for plain "Carpet" wording: the first product's index when there is one, else no
  // index.
  const Rgba plain = shared::swatch_colour(
      palette, products.empty() ? std::nullopt : std::optional<std::size_t>(0),
      app::theme::Palette::product_fill(palette, 0));
  const bool same_hard = c.same && *c.same < products.size() && products[*c.same].is_boxed();

  // The entries, each with its pick.
  const auto add = [&](shared::ListEntry entry, Pick pick) {
    c.entries.push_back(std::move(entry));
    c.picks.push_back(pick);
  };
  for (std::size_t i = 0; i < products.size(); ++i) {
    shared::ListEntry e;
    e.name = product::chip_name_in(products, i);
    e.swatch = floor_choices_swatch(palette, products, i);
    e.tip = std::string(products[i].is_boxed() ? floor_choices_hard_tip : floor_choices_carpet_tip);
    e.tip += suffix;
    e.count = floor_choices_count(counts, i);
    // A room with its carpet off can still resolve to a product; that product is left unmarked so
    // that only the no-carpet entry shows as picked.
    e.picked = c.same == i && !c.carpet_off;
    add(std::move(e), Pick{Pick::What::Product, i, false});
  }
  // A job with no products whose pick is floored gets one Carpet entry. Its index 0 points at no
  // product, so entry_clicked checks listed before acting on it.
  if (products.empty() && !c.unfloored) {
    shared::ListEntry e;
    e.name = "Carpet";
    e.swatch = plain;
    e.tip = std::string(floor_choices_carpet_tip);
    e.tip += suffix;
    e.count = floor_choices_count(counts, 0);
    e.picked = !c.carpet_off;
    add(std::move(e), Pick{Pick::What::Product, 0, false});
  }
  // Unfloored rooms are also offered each kind the job has no product of: a job with only carpets
  // adds "Hard surface", and a job with no products adds both.
  if (c.unfloored) {
    const auto any = [&](bool hard) {
      return std::any_of(products.begin(), products.end(),
                         [&](const job::Product& p) { return p.is_boxed() == hard; });
    };
    if (!any(false)) {
      shared::ListEntry e;
      e.name = "Carpet";
      e.swatch = plain;
      e.tip = "Floor this with carpet: a 12'0 roll until you set the product";
      add(std::move(e), Pick{Pick::What::Kind, 0, false});
    }
    if (!any(true)) {
      shared::ListEntry e;
      e.name = "Hard surface";
      e.swatch = palette.room_fill_hard;
      e.tip =
          "Floor this with hard surface: a 7 1/2\" x 48\" plank, 22.5 SF and 9 pieces a carton, "
          "until you set the product";
      add(std::move(e), Pick{Pick::What::Kind, 0, true});
    }
  }
  {
    shared::ListEntry e;
    e.name = library_entry_name(who.rooms, who.flights, who_words);
    e.tip = n == 1 ? "Pick another product from your products or the Starter ones: only this one "
                     "goes on it"
                   : "Pick another product from your products or the Starter ones: only these "
                     "rooms go on it";
    e.rule_above = !c.entries.empty();
    add(std::move(e), Pick{Pick::What::Library, 0, false});
  }
  if (known) {
    shared::ListEntry e;
    e.name = fmt::format("No carpet in this {}", one.noun);
    // Reuses the name, so the name must be set first.
    e.tip = fmt::format("{}: left off the roll. Its SF still counts.", e.name);
    e.rule_above = true;
    e.picked = c.carpet_off;
    // When the whole job is off carpet, the entry stays in the list with the reason it is
    // unavailable.
    if (!*one.job_carpet)
      e.off = "Carpet is off for the whole job. Turn it on in the job's panel first.";
    add(std::move(e), Pick{Pick::What::NoCarpet, 0, false});
  }

  // The value in the row.
  if (c.carpet_off) {
    // Tested before the product, whose name would otherwise show for a room that is off the roll.
    c.value = fmt::format("No carpet in this {}", one.noun);
  } else if (n == 1 && c.unfloored) {
    c.value = "No product yet";
    c.muted = true;
  } else if (c.same && *c.same < products.size()) {
    const std::string chip = product::chip_name_in(products, *c.same);
    c.value = n == 1 ? chip : several_on(who_words, chip);
    c.swatch = floor_choices_swatch(palette, products, *c.same);
  } else if (!products.empty() || c.unfloored) {
    c.muted = true;
    // Reached by a mixed pick. Of three rooms, all unfloored gives "No product yet", none gives
    // different products, one is named (by its id if it has no name) and two are counted as rooms
    // and flights.
    if (unfloored == n)
      c.value = several_on(who_words, "No product yet");
    else if (unfloored == 0)
      c.value = fmt::format("{} on different products", who_words);
    else if (unfloored == 1)
      c.value = none_yet(
          *only_unfloored < who.names.size() ? who.names[*only_unfloored] : ids[*only_unfloored],
          false);
    else
      c.value = none_yet(picked_words(unfloored_rooms, unfloored_flights), true);
  } else {
    // No products and nothing unfloored: the pick is on plain carpet, shown with the same swatch
    // as the lone Carpet entry.
    c.value = n == 1 ? std::string("Carpet") : several_on(who_words, "Carpet");
    c.swatch = plain;
  }

  // How the row shows the list.
  c.button = button_only(layout, ids);
  // The entries are filled in even when the row shows as a button; inline_list is set only in the
  // other case.
  if (c.button) {
    c.tip = "No product picked yet. Click to pick one from your products or the Starter ones";
  } else {
    c.tip = n == 1 ? "What this is floored with. Click to put it on another product: only it "
                     "changes"
                   : "What these rooms are floored with. Click to put them on another product: "
                     "only they change";
    c.inline_list = c.unfloored;
  }

  // The rows under it.
  c.planks = layout && n == 1 && !one_flight && same_hard && !layout->room_fastened(ids[0]);
  if (c.planks) {
    const job::RoomLayout* entry = layout->room(ids[0]);
    const std::optional<job::Axis> lay = entry ? entry->lay : std::nullopt;
    // Segment 0 is the x axis, 1 the y axis and 2 not set. planks_clicked maps the numbers back,
    // so the two must change together.
    c.plank_current = !lay ? 2 : *lay == job::Axis::x ? 0 : 1;
  }
  // The note needs every picked room on the same boxed product; only a single flight by itself
  // gets the steps wording.
  if (same_hard)
    c.hard_note = one_flight ? "Hard surface: counted as steps, not SF."
                             : "Hard surface: off the roll; its SF counts toward its boxes.";
  return c;
}

// There is no product to judge by, so the library is asked for with its hard flag off.
PickerAnswer button_clicked(std::span<const std::string> ids) {
  PickerAnswer a;
  a.ask = FloorAsk{FloorAsk::FromLibrary{false, {ids.begin(), ids.end()}}};
  return a;
}

// The entry number has to come from the same Choices that was shown, with the ids it was built
// from. A number out of range or an empty pick gives an answer that asks nothing.
PickerAnswer entry_clicked(const Choices& c, const job::Layout* layout,
                           std::span<const std::string> ids, std::size_t entry) {
  PickerAnswer a;
  if (entry >= c.picks.size() || ids.empty()) return a;
  const Pick& pick = c.picks[entry];
  const std::vector<std::string> rooms(ids.begin(), ids.end());
  switch (pick.what) {
  case Pick::What::Product:
    // With the carpet off and the room on product 1, clicking product 1 turns the carpet back on,
    // while clicking product 2 asks for the product change instead. With no products listed, the
    // lone Carpet entry turns it on.
    if (c.carpet_off && (c.same == pick.index || !c.listed)) {
      a.carpet = CarpetAsk{CarpetAsk::Room{ids[0], true}};
    } else if ((c.same == pick.index && !c.unfloored) || (!c.listed && !c.unfloored)) {
      // Already there: nothing to do.
    } else {
      // With an unfloored room in the pick this is asked even if c.same already names the product,
      // so the click still floors it.
      a.ask = FloorAsk{FloorAsk::OnProduct{pick.index, rooms}};
    }
    break;
  case Pick::What::Kind: a.ask = FloorAsk{FloorAsk::OfKind{pick.hard, rooms}}; break;
  case Pick::What::Library: {
    // The library's hard flag follows the shared product; a mixed pick, a missing layout or an
    // index past the products leaves it off.
    const bool hard = c.same && layout && *c.same < layout->products.size() &&
                      layout->products[*c.same].is_boxed();
    a.ask = FloorAsk{FloorAsk::FromLibrary{hard, rooms}};
    break;
  }
  case Pick::What::NoCarpet:
    // Clicking the entry while the carpet is already off asks nothing.
    if (!c.carpet_off) a.carpet = CarpetAsk{CarpetAsk::Room{ids[0], false}};
    break;
  }
  return a;
}

// No ask comes from a segment past 2 or from the one already shown. With planks along y (1), a
// click on 2 asks for no axis, which clears the direction. Planks are offered for a single pick
// only, so ids[0] is the whole pick.
std::optional<FloorAsk> planks_clicked(const Choices& c, std::span<const std::string> ids,
                                       std::size_t segment) {
  if (!c.planks || ids.empty() || segment > 2 || segment == c.plank_current) return std::nullopt;
  const std::optional<job::Axis> lay = segment == 0   ? std::optional(job::Axis::x)
                                       : segment == 1 ? std::optional(job::Axis::y)
                                                      : std::nullopt;
  return FloorAsk{FloorAsk::PlankWay{ids[0], lay}};
}

std::string now_on(std::string_view subject, bool several, std::string_view name) {
  return fmt::format("{} {} now on {}. No other room changed.", subject, several ? "are" : "is",
                     name);
}

// Uses the same reading of the axes as the plank segments: x is across, y is up and down.
std::string_view plank_words(std::optional<job::Axis> lay) {
  if (!lay) return "Plank direction not set";
  return *lay == job::Axis::x ? "Planks run across" : "Planks run up and down";
}

std::string_view pattern_words(bool own) {
  return own ? "Pattern: on its own" : "Pattern: lined up with its group";
}

std::string_view lined_up_tip(bool all_alone) {
  return all_alone ? "Line the pattern up with the rooms next door once they're on this carpet "
                     "(uses more roll)"
                   : "Line the pattern up across the doorways with the rooms next door (uses "
                     "more roll)";
}

// alone counts the rooms among n with no other room to line up with. For n = 3, alone = 0 gives
// the choice's wording, 1 or 2 adds a sentence about such rooms, and 3 drops the choice's wording,
// which would apply to none of them.
std::string pattern_note(const std::optional<std::string>& product_words,
                         std::optional<bool> choice, std::size_t alone, std::size_t n) {
  const std::string prefix = product_words ? fmt::format("{}. ", *product_words) : std::string();
  // No choice at all takes the neutral wording, which describes matching seams and lining up
  // without saying which one is in use.
  const std::string_view by_choice =
      !choice ? "Every seam in a room matches. Lined up with its group, the pattern runs on across "
                "doorways too."
      : *choice
          ? "On its own: the pattern starts where the room uses the least carpet. Every seam in "
            "the room matches."
          : "Lined up with its group: the pattern runs on across doorways (uses more roll). Every "
            "seam in the room matches.";
  // One room alone satisfies both the second and the third test, so the singular wording has to be
  // tried first.
  std::string body;
  if (alone == 0)
    body = by_choice;
  else if (alone == 1 && n == 1)
    body =
        "No other room on this carpet to line up with: it starts its pattern where it uses the "
        "least carpet. Every seam in the room matches.";
  else if (alone == n)
    body =
        "No other room on their carpet to line up with: each starts its pattern where it uses "
        "the least carpet. Every seam in a room matches.";
  else
    body = fmt::format(
        "{} A room with no other room on its carpet to line up with starts its "
        "pattern where it uses the least carpet.",
        by_choice);
  return fmt::format("{}{}", prefix, body);
}

}  // namespace grimsell::floor
