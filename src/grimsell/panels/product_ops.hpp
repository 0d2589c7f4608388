// The job's product list as its carpet layout record keeps it: the list operations a product
// step runs (inside `plan::Editor::step_named` with `plan::Editor::edit_layout`; none of them
// records a step itself), the lookups the product views share, and the words those views say.
// Rooms name their product by name, never by index, so every change that renames or removes a
// product rewrites the room entries in the same edit, and one undo brings both back.
#pragma once

#include "grimsell/panels/roll_check.hpp"
#include "job/layout_record.hpp"
#include "job/product.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plan {
class Editor;
}

namespace grimsell::product {

// The rooms and stair flights on each product, by the product's index.
using FloorCounts = std::vector<std::pair<std::size_t, std::size_t>>;

// ---- List operations (inside a plan edit) ----
// Appends a new carpet and answers its index. On an empty list the job's plain carpet (the
// layout's roll) first becomes entry 0, so an empty list answers 1.
std::size_t add_carpet(job::Layout& layout);
// Appends the starting plank (`job::Product::default_plank`), the plain carpet first as above.
std::size_t add_hard(job::Layout& layout);
// Puts the product at the index (appended past the end); the job's first carpet goes through
// `set_product`.
void put_product(job::Layout& layout, std::size_t index, const job::Product& product);
// Makes the product the job's carpet. A carpet with no content, on a list of at most one product
// and no hard surface, folds into the layout's own roll with an empty list.
void set_product(job::Layout& layout, const job::Product& product);
// Takes the product off; its rooms lose its name. Past the end: nothing.
void remove_product(job::Layout& layout, std::size_t index);
// Keeps rooms on the product at the index after its name changed from `old_name`.
void rooms_follow_into(job::Layout& layout, std::size_t index,
                       const std::optional<std::string>& old_name);

// ---- Lookups ----
// A copy of the job's carpet: the first listed carpet, else a product holding only the layout's
// roll (nothing at all without a layout).
job::Product product_of(const std::optional<job::Layout>& layout);
// The product at the index, else `product_of`.
job::Product product_at(const std::optional<job::Layout>& layout, std::size_t index);
// A product's short name: its name, else "Carpet" or "Hard surface", numbered after the first
// of its class ("Carpet 2"), with "(2)", "(3)" ... when a product already has that name. Empty
// past the end of the list.
std::string chip_name_in(std::span<const job::Product> products, std::size_t index);
// Another product (not the one at `skip`) already has the name, trimmed, byte for byte.
bool name_taken(std::span<const job::Product> products, const std::optional<std::string>& name,
                std::optional<std::size_t> skip);
// The product the rooms of the product at the index would be on once it is taken off: none when
// they'd have none, "the carpet" when the list would be empty.
std::optional<std::string> rooms_go(const job::Layout& layout, std::size_t index);
// The floor counts per product, the job's first pick's counts at entry 0 while it waits.
FloorCounts change_counts(const plan::Editor& editor);
// The (rooms, flights) at the index; (0, 0) past the counts.
std::pair<std::size_t, std::size_t> counts_at(const FloorCounts& counts, std::size_t index);

// ---- Words (counts are rooms and flights) ----
std::string change_words(std::size_t rooms, std::size_t flights);
std::string change_tip(std::size_t rooms, std::size_t flights);
std::string all_on(std::size_t rooms, std::size_t flights);
std::string all_changed(std::size_t rooms, std::size_t flights);
std::string for_all(std::size_t rooms, std::size_t flights);
std::string first_line(std::size_t rooms, std::size_t flights, std::size_t no_carpet);
std::string first_for(std::size_t rooms, std::size_t flights, std::size_t no_carpet);
std::string first_page_tip(std::size_t rooms, std::size_t flights, std::size_t no_carpet,
                           bool in_place);
std::string use_words(std::size_t rooms, std::size_t flights);
std::string removed_words(std::string_view removed, const std::optional<std::string>& goes_to);
// The shop's hard-surface waste is in tenths of a percent.
std::optional<std::string> waste_short(const job::Product& product,
                                       std::optional<std::uint16_t> shop_waste);
std::optional<std::string> waste_in_use(const job::Product& product,
                                        std::optional<std::uint16_t> shop_waste);
std::string install_note(std::optional<job::joists::Install> install);
// The message line's words for a thickness change, the first change that applies in the rows'
// order: the product's own thickness, what is under it, the separate pad's name, its thickness.
// None when the two don't differ in these.
std::optional<std::string> thickness_note(const job::Product& before, const job::Product& after);
std::optional<std::string> pieces_off_line(const job::Product& product);

}  // namespace grimsell::product

namespace grimsell::floor {

// Puts the rooms (ids) on the product at the index, naming an unnamed product by its chip name
// when the rooms must name it; answers the product's name as the message says it (empty past
// the end of the list). Inside a plan edit.
std::string floor_with(job::Layout& layout, std::span<const std::string> rooms, std::size_t index);
// Sets the room's product (none: it follows the default) and turns its carpet back on.
void set_room(std::vector<job::RoomLayout>& rooms, std::string_view room,
              const std::optional<std::string>& product);

}  // namespace grimsell::floor
