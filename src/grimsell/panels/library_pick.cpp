/*
 * Decides where a product picked from the library lands in the open job, words the button that
 * offers it, and edits the layout's product list once it is used. The questions read the editor
 * and a Pick and change nothing; the wording functions build on them, testing for a name clash
 * first, then waiting floors, then a first product, then a replacement. The list changes touch
 * only the job::Layout they are given. Indexes handed from one half to the other point into
 * layout.products, so they hold only while that list stays as it was.
 */
#include "grimsell/panels/library_pick.hpp"

#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace grimsell::library_pick {

namespace {

bool library_pick_hard(job::ProductKind kind) { return kind == job::ProductKind::boxed; }

// Copies the name into a string of its own, so put_in can overwrite the product and still hand the
// old name on.
std::optional<std::string> library_pick_name(const job::Product& product) {
  if (const auto named = product.named()) return std::string(*named);
  return std::nullopt;
}

// The name of the job's carpet product (the first listed carpet); the plain carpet has none.
std::optional<std::string> library_pick_carpet_name(const job::Layout& layout) {
  if (const job::Product* carpet = layout.product()) return library_pick_name(*carpet);
  return std::nullopt;
}

// A room without an entry counts as not switched off.
bool library_pick_switched_off(const job::Layout& layout, std::string_view id) {
  const job::RoomLayout* entry = layout.room(id);
  return entry && entry->carpet == false;
}

// The label and tip that make the product the job's first product for every floor.
std::pair<std::string, std::string> library_pick_all_pair(const plan::Editor& editor,
                                                          job::ProductKind kind) {
  // The class changes the counts: with one of six rooms switched off, a first carpet is counted on
  // 5 rooms and a first hard surface on 6.
  const floor::FirstCounts first = floor::first_counts(editor, library_pick_hard(kind));
  const floor::Counts all = floor::all_on_counts(editor);
  // The front entry is product 0. A job without a layout already has floors there, so in_place is
  // true; with every floor marked as having no product the sum is 0 and it is false.
  const bool in_place = !all.empty() && all.front().first + all.front().second > 0;
  return {fmt::format("Use for {}", product::for_all(first.rooms, first.flights)),
          product::first_page_tip(first.rooms, first.flights, first.off, in_place)};
}

}  // namespace

job::ProductKind class_of(const job::Product& product) {
  return product.is_boxed() ? job::ProductKind::boxed : job::ProductKind::roll;
}

std::string floor_words(const plan::Editor& editor, std::span<const std::string> floors) {
  // A single floor goes by its own word, which can be any text; several become counts such as "1
  // room and 1 flight".
  if (floors.size() == 1) return editor.room_word(floors.front());
  std::size_t rooms = 0, flights = 0;
  for (const std::string& id : floors) ++(floor::is_flight(editor, id) ? flights : rooms);
  return floor::picked_words(rooms, flights);
}

bool waiting_all(const plan::Editor& editor, const Pick& pick) {
  // A pick opened from a job product is about that product, so it does not widen to every floor.
  if (pick.replace || pick.waiting.empty()) return false;
  const std::optional<job::Layout>& layout = editor.job.layout;
  if (!layout) return true;
  // One switched-off room among the waiting floors is enough to keep the pick to those floors,
  // since a first carpet for all would not go on that room.
  return layout->products.empty() && std::ranges::none_of(pick.waiting, [&](const std::string& id) {
           return library_pick_switched_off(*layout, id);
         });
}

bool blank_hard(const job::Product& product) {
  // A carton equal to the default plank's counts as untouched because a plank just added already
  // carries it. Typing waste "7" alone ends the blank state, and place then puts a hard pick
  // beside it.
  return !product.named() &&
         (!product.box_sf || product.box_sf == job::Product::default_plank().box_sf) &&
         !product.waste && !product.maker_words() && !product.thickness && !product.underlayment &&
         !product.install;
}

std::pair<bool, std::size_t> place(const plan::Editor& editor, const Pick& pick,
                                   job::ProductKind kind) {
  const std::optional<job::Layout>& layout = editor.job.layout;
  // The product the picker was opened from wins over the one shown. Either index may lie past the
  // end, so `inside` has to guard each direct use of it.
  const std::size_t i = pick.replace.value_or(pick.shown);
  const bool inside = layout && i < layout->products.size();
  if (!library_pick_hard(kind)) {
    if (!layout) return {false, 0};
    // Opened from a hard surface, a carpet takes no product's place, even when the job has a
    // carpet elsewhere; put_in then adds it beside.
    if (pick.replace && product::product_at(layout, i).is_boxed()) return {false, 0};
    if (inside && !layout->products[i].is_boxed()) return {true, i};
    // Reached when a hard surface is shown or the index is past the end. With Berber, Oak and Tile
    // listed and only Berber a carpet, a shown index of 1 or 9 both give {true, 0}.
    const auto carpet =
        std::ranges::find_if(layout->products, [](const job::Product& p) { return !p.is_boxed(); });
    if (carpet == layout->products.end()) return {false, 0};
    return {true, static_cast<std::size_t>(carpet - layout->products.begin())};
  }
  // A filled-in hard surface that is merely shown is left alone; it is replaced only when the
  // picker was opened from it. Unlike carpets, there is no search for another one.
  if (inside && layout->products[i].is_boxed() && (pick.replace || blank_hard(layout->products[i])))
    return {true, i};
  return {false, 0};
}

bool taken(const plan::Editor& editor, const Pick& pick, const job::Product& product) {
  const std::optional<job::Layout>& layout = editor.job.layout;
  const auto name = product.named();
  if (!layout || !name) return false;
  // Floors waiting for a product reuse one of its class and name.
  if (!pick.waiting.empty())
    return std::ranges::any_of(layout->products, [&](const job::Product& p) {
      // Only the other class can clash here, because put_on reuses a product of the same class and
      // name: a hard Oak joins the listed hard Oak, while a carpet named Oak is refused.
      return p.is_boxed() != product.is_boxed() && p.named() == name;
    });
  // The product being replaced is left out of the comparison. Berber over Berber is free, while a
  // carpet named Tile put over Berber clashes with the Tile further down the list.
  const auto [found, i] = place(editor, pick, class_of(product));
  return product::name_taken(layout->products, std::string(*name),
                             found ? std::optional<std::size_t>(i) : std::nullopt);
}

bool to_all(const plan::Editor& editor, const Pick& pick, job::ProductKind kind) {
  // Waiting floors that do not widen to all rule out the first_job route, the same order use_says
  // follows.
  return waiting_all(editor, pick) || (pick.waiting.empty() && first_job(editor, kind));
}

std::pair<std::size_t, std::size_t> use_on(const plan::Editor& editor, const Pick& pick,
                                           job::ProductKind kind) {
  if (!pick.waiting.empty()) return {0, 0};
  const auto [found, i] = place(editor, pick, kind);
  const std::optional<job::Layout>& layout = editor.job.layout;
  const bool empty = !layout || layout->products.empty();
  // A carpet pick is still counted when no product is listed, as product 0. So a job without a
  // layout gives {false, 0} from place yet 6 rooms and 1 flight here.
  if (!found && !(empty && !library_pick_hard(kind))) return {0, 0};
  const floor::Counts counts = floor::on_counts(editor);
  return product::counts_at(counts, found ? i : 0);
}

std::optional<std::pair<std::string, std::string>> first_only(const plan::Editor& editor,
                                                              const Pick& pick,
                                                              job::ProductKind kind,
                                                              bool short_words) {
  const floor::FirstCounts first = floor::first_counts(editor, library_pick_hard(kind));
  std::size_t rooms = 0, flights = 0;
  for (const std::string& id : pick.waiting) ++(floor::is_flight(editor, id) ? flights : rooms);
  // With nothing to tell the two choices apart, no second one is offered: 5 rooms and 1 flight
  // waiting, and a first carpet going on 5 rooms and 1 flight, gives nullopt.
  if (rooms == first.rooms && flights == first.flights) return std::nullopt;
  const std::string words = floor_words(editor, pick.waiting);
  // Returning here keeps a room's own name out of the search for " and " below, which is meant for
  // counted words.
  if (pick.waiting.size() == 1)
    return std::pair{
        short_words ? fmt::format("{} only", words) : fmt::format("Use for {} only", words),
        fmt::format("Use this for {} only: no other room changes.", words)};
  // Picks the word that reads right: "these 2 rooms", but "the 1 room and 1 flight".
  const bool joined = words.find(" and ") != std::string::npos;
  return std::pair{short_words ? fmt::format("{} {} only", joined ? "The" : "These", words)
                               : fmt::format("Use for {} {} only", joined ? "the" : "these", words),
                   fmt::format("Use this for {} {} only: no other room changes.",
                               joined ? "the" : "these", words)};
}

std::pair<std::string, std::string> plain_says(job::ProductKind kind) {
  return {"Use in this job", library_pick_hard(kind)
                                 ? "Put this hard floor on the job you came from"
                                 : "Make this the carpet on the job you came from"};
}

std::string use_short(const plan::Editor& editor, const Pick& pick, const job::Product& product) {
  if (to_all(editor, pick, class_of(product)) && !taken(editor, pick, product))
    return "Use for all";
  return "Use in this job";
}

std::pair<std::string, std::string> use_says(const plan::Editor& editor, const Pick& pick,
                                             const job::Product& product) {
  const job::ProductKind kind = class_of(product);
  // The clash test comes first, so a name already on the job never gets words that promise where
  // the product will go.
  if (taken(editor, pick, product)) return plain_says(kind);
  if (waiting_all(editor, pick)) return library_pick_all_pair(editor, kind);
  if (!pick.waiting.empty()) {
    const std::string words = floor_words(editor, pick.waiting);
    return {fmt::format("Use for {} only", words),
            fmt::format("Put this on {} only, on the job you came from: no other room changes.",
                        words)};
  }
  // Only reached with no floors waiting. The list is empty here, so the replacement words below
  // would have no product to name.
  if (first_job(editor, kind)) return library_pick_all_pair(editor, kind);
  const auto [rooms, flights] = use_on(editor, pick, kind);
  const auto [found, i] = place(editor, pick, kind);
  const std::optional<job::Layout>& layout = editor.job.layout;
  const bool empty = !layout || layout->products.empty();
  // A place alone is not enough: a blank plank just added is found but lies on no floor, so its
  // counts are 0 and the plain words are used.
  if (rooms + flights == 0 || !(found || (!library_pick_hard(kind) && empty)))
    return plain_says(kind);
  // With products listed, the check above has made sure a place was found, so `i` names the
  // product that goes.
  const std::string replaced =
      empty ? std::string("Carpet")
            : product::chip_name_in(layout->products,
                                    found ? std::min(i, layout->products.size() - 1) : 0);
  return {product::use_words(rooms, flights),
          fmt::format("Put this in the place of {} on the job you came from: {}. {}", replaced,
                      product::all_on(rooms, flights),
                      "To change one room, pick the room and use its Product row.")};
}

std::size_t put_in(job::Layout& layout, const job::Product& product,
                   std::optional<std::size_t> found, std::optional<std::size_t> replace,
                   std::size_t current) {
  // Without a found index this is the list's size, which makes `replaces` false and sends a hard
  // surface to add_hard.
  const std::size_t at = found.value_or(layout.products.size());
  const bool replaces = at < layout.products.size();
  const bool inside = current < layout.products.size();
  if (product.is_boxed()) {
    // Has to be read before the assignment below overwrites the product, since rooms_follow_into
    // needs the old name.
    const std::optional<std::string> old =
        inside ? library_pick_name(layout.products[current]) : library_pick_carpet_name(layout);
    const std::size_t target = replaces ? at : product::add_hard(layout);
    layout.products[target] = product;
    if (replaces) product::rooms_follow_into(layout, target, old);
    return target;
  }
  // Carpets go by `current` and not by `found`. An index past the end counts as a carpet, so it
  // ends in the set_product branch.
  const bool current_carpet = !inside || !layout.products[current].is_boxed();
  if (!replace || current_carpet) {
    // The rooms of the carpet it replaces follow it: the one shown, else the job's carpet.
    std::optional<std::string> old;
    std::size_t now = 0;
    if (inside && current_carpet) {
      old = library_pick_name(layout.products[current]);
      product::put_product(layout, current, product);
      now = current;
    } else {
      old = library_pick_carpet_name(layout);
      // set_product chooses the slot itself, so the carpet's index is looked up afterwards.
      product::set_product(layout, product);
      const auto carpet = std::ranges::find_if(layout.products,
                                               [](const job::Product& p) { return !p.is_boxed(); });
      if (carpet != layout.products.end())
        now = static_cast<std::size_t>(carpet - layout.products.begin());
    }
    product::rooms_follow_into(layout, now, old);
    return now;
  }
  // Picked from a hard surface's change: the carpet comes beside it.
  const std::size_t target = product::add_carpet(layout);
  layout.products[target] = product;
  return target;
}

std::size_t put_on(job::Layout& layout, const job::Product& product,
                   std::span<const std::string> floors, bool keep_others) {
  std::size_t now = 0;
  if (!layout.products.empty()) {
    const auto name = product.named();
    const auto same = std::ranges::find_if(layout.products, [&](const job::Product& p) {
      // An unnamed product matches nothing and is appended each time. On a match the listed
      // product stays as it is; only its index is taken.
      return name && p.is_boxed() == product.is_boxed() && p.named() == name;
    });
    if (same != layout.products.end()) {
      now = static_cast<std::size_t>(same - layout.products.begin());
    } else {
      layout.products.push_back(product);
      now = layout.products.size() - 1;
    }
  } else if (keep_others) {
    job::Product plain;
    // The roll moves from the layout to the plain carpet: a layout roll of 13'2 ends up on product
    // 0 and the layout's own is emptied. The plain carpet must be pushed first so that the new
    // product is index 1.
    plain.roll = std::exchange(layout.roll, std::nullopt);
    layout.products.push_back(std::move(plain));
    layout.products.push_back(product);
    now = 1;
  } else if (product.is_boxed()) {
    layout.products.push_back(product);
  } else {
    product::set_product(layout, product);
  }
  floor::floor_with(layout, floors, now);
  return now;
}

bool keeps_others(const plan::Editor& editor, std::span<const std::string> floors) {
  const std::optional<job::Layout>& layout = editor.job.layout;
  return std::ranges::any_of(floor::every(editor), [&](const floor::Floor& f) {
    // A floor marked as having no product has no default to keep, so it does not count. Without a
    // layout no floor is marked, and any floor outside the list is enough.
    return std::ranges::find(floors, f.id) == floors.end() &&
           !(layout && layout->room_no_product(f.id));
  });
}

bool first_job(const plan::Editor& editor, job::ProductKind kind) {
  const std::optional<job::Layout>& layout = editor.job.layout;
  if (!layout || !layout->products.empty()) return false;
  const std::vector<floor::Floor> floors = floor::every(editor);
  // all_of is true for an empty range, so without this a job with no floors would pass as ready
  // for a first hard surface.
  if (floors.empty()) return false;
  const auto marked = [&](const floor::Floor& f) { return layout->room_no_product(f.id); };
  // One marked floor is enough for a carpet, but a hard surface needs them all: with only LR and
  // DR marked, a carpet qualifies and a hard surface does not.
  return library_pick_hard(kind) ? std::ranges::all_of(floors, marked)
                                 : std::ranges::any_of(floors, marked);
}

void first_product(job::Layout& layout, const job::Product& product) {
  // Appending makes this product 0 only on an empty list, which first_job asks for. The layout's
  // roll is left alone on this path.
  if (product.is_boxed())
    layout.products.push_back(product);
  else
    product::set_product(layout, product);
  layout.no_default.reset();
  // Only the entries that held the mark go when nothing is left in them.
  std::vector<job::RoomLayout> kept;
  for (job::RoomLayout& entry : layout.rooms) {
    const bool marked = entry.no_product.has_value();
    entry.no_product.reset();
    // An entry that was empty before and never held a mark is kept. A marked room that is also
    // switched off keeps its entry, and one that held only the mark goes. The order of the rest is
    // unchanged.
    if (!marked || !entry.unset()) kept.push_back(std::move(entry));
  }
  layout.rooms = std::move(kept);
}

}  // namespace grimsell::library_pick
