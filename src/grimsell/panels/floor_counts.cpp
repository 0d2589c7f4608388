/*
 * Walks the drawn shapes and the solved flights and assigns each floor to at most one product
 * pair, by the rule in floor_counts_pair. The per-product counts, the switched-off counts and the
 * room keys share that rule and differ in the flag they pass and the floors they walk. Nothing is
 * cached, so results follow the editor's plan, solved flights and layout at the time of the call.
 * The functions at the end only put counts and names into words.
 */
#include "grimsell/panels/floor_counts.hpp"

#include "job/layout_record.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

namespace grimsell::floor {

namespace {

// Left off the roll: an entry whose carpet choice is set to off. Unset is not off.
bool floor_counts_off(const job::Layout& layout, std::string_view id) {
  const job::RoomLayout* entry = layout.room(id);
  return entry && entry->carpet == false;
}

// The pair a floor adds to, or none: by its product while the list has products, else pair 0
// for every floor not marked no-product. `all` counts switched-off floors on carpets too.
std::optional<std::size_t> floor_counts_pair(const job::Layout& layout, std::string_view id,
                                             bool all) {
  const bool off = floor_counts_off(layout, id);
  if (layout.products.empty()) {
    if (layout.room_no_product(id) || (off && !all)) return std::nullopt;
    return 0;
  }
  const auto index = layout.room_product_index(id);
  // The range check keeps the result usable as a subscript into the counts, which hold one pair
  // per product.
  if (!index || *index >= layout.products.size()) return std::nullopt;
  // A switched-off floor drops out here only on a product that is not boxed: with `all` false, off
  // on carpet 0 gives none, while off on boxed product 1 still gives 1.
  if (off && !all && !layout.products[*index].is_boxed()) return std::nullopt;
  return index;
}

Counts floor_counts_of(const plan::Editor& editor, bool all) {
  const auto& layout = editor.job.layout;
  // At least one pair must exist, because floors go to pair 0 when there is no layout or the
  // product list is empty.
  Counts counts(layout ? std::max<std::size_t>(layout->products.size(), 1) : 1);
  for (const Floor& f : every(editor)) {
    const std::optional<std::size_t> at =
        layout ? floor_counts_pair(*layout, f.id, all) : std::optional<std::size_t>(0);
    if (at) ++(f.flight ? counts[*at].second : counts[*at].first);
  }
  return counts;
}

std::string floor_counts_counted(std::size_t n, std::string_view one, std::string_view many) {
  return fmt::format("{} {}", n, n == 1 ? one : many);
}

}  // namespace

std::vector<Floor> every(const plan::Editor& editor) {
  std::vector<Floor> floors;
  for (const plan::Group& g : editor.plan.groups)
    for (const plan::RoomShape& r : g.rooms) floors.push_back({r.id, r.flight.has_value()});
  // The search covers flights added by this loop too, so a repeated solved id is listed once.
  // Shapes have to be added first, as their own flight mark takes precedence.
  for (const solve::SolvedFlight& f : editor.solved.flights)
    if (std::none_of(floors.begin(), floors.end(), [&](const Floor& x) { return x.id == f.id; }))
      floors.push_back({f.id, true});
  return floors;
}

bool is_flight(const plan::Editor& editor, std::string_view id) {
  for (const plan::Group& g : editor.plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (r.id == id) return r.flight.has_value();
  // Reached only when no shape has the id, so a solved flight cannot override a shape that is
  // marked as a room.
  return std::any_of(editor.solved.flights.begin(), editor.solved.flights.end(),
                     [&](const solve::SolvedFlight& f) { return f.id == id; });
}

Counts on_counts(const plan::Editor& editor) { return floor_counts_of(editor, false); }

Counts all_on_counts(const plan::Editor& editor) { return floor_counts_of(editor, true); }

FirstCounts first_counts(const plan::Editor& editor, bool with_off) {
  const auto& layout = editor.job.layout;
  FirstCounts c;
  for (const Floor& f : every(editor)) {
    const bool off = layout && floor_counts_off(*layout, f.id);
    if (off && !with_off) continue;
    // Switched-off floors get this far only with `with_off`, and they are also added to rooms or
    // flights: six rooms, two of them off, and one flight give {6, 1, 2}, or {4, 1, 0} without the
    // flag.
    if (off) ++c.off;
    ++(f.flight ? c.flights : c.rooms);
  }
  return c;
}

std::size_t off_on(const plan::Editor& editor, std::size_t index) {
  const auto& layout = editor.job.layout;
  if (!layout) return 0;
  std::size_t n = 0;
  // `all` is true here because with false a switched-off floor on carpet has no pair and would be
  // missed. An empty pair never equals `index`.
  for (const Floor& f : every(editor))
    if (floor_counts_off(*layout, f.id) && floor_counts_pair(*layout, f.id, true) == index) ++n;
  return n;
}

std::vector<std::string> keys_on(const plan::Editor& editor, std::size_t index) {
  const auto& layout = editor.job.layout;
  std::vector<std::string> ids;
  for (const plan::Group& g : editor.plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (layout ? floor_counts_pair(*layout, r.id, false) == index : index == 0)
        ids.push_back(r.id);
  return ids;
}

std::string picked_words(std::size_t rooms, std::size_t flights) {
  // Testing flights first makes 0 and 0 read "0 rooms" rather than "0 flights".
  if (flights == 0) return floor_counts_counted(rooms, "room", "rooms");
  if (rooms == 0) return floor_counts_counted(flights, "flight", "flights");
  return fmt::format("{} and {}", floor_counts_counted(rooms, "room", "rooms"),
                     floor_counts_counted(flights, "flight", "flights"));
}

std::string on_words(std::size_t rooms, std::size_t flights) {
  if (flights == 0) return floor_counts_counted(rooms, "room", "rooms");
  if (rooms == 0) return floor_counts_counted(flights, "flight", "flights");
  return fmt::format("{}, {}", floor_counts_counted(rooms, "room", "rooms"),
                     floor_counts_counted(flights, "flight", "flights"));
}

std::string none_yet(std::string_view words, bool plural) {
  return fmt::format("{} {} no product yet", words, plural ? "have" : "has");
}

std::string several_on(std::string_view first, std::string_view second) {
  return fmt::format("{}: {}", first, second);
}

}  // namespace grimsell::floor
