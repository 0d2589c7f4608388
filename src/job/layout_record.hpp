// The job's stored carpet layout choices: its products, which product each room or stair flight
// takes, which get no carpet or no product at all, and the user's hand edits to each room's
// layout (strip direction, shift, fill splits, stair splits, where a pattern starts). Also the
// lookups the rest of the program asks of it (which product floors a room, whether a room is
// carpeted, the roll width text in force, a product's drawing colour). Nothing here is derived;
// the lookups scan the lists from the start on every call. Also the records' JSON forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/product.hpp"
#include "job/section.hpp"
#include "json/record.hpp"

namespace job {

// Where a room's carpet pattern starts: lined up with its plan group, or on its own.
enum class GridFrom : std::uint8_t { group, own };

// "group", "own".
std::string_view name(GridFrom from);

// The user's split of one fill piece of a room.
struct FillEdit {
  std::uint64_t piece = 0;      // which fill, counted from 1
  std::uint64_t count = 0;      // into how many pieces (0 reads as 1)
  std::vector<std::string> at;  // butt positions from the fill's start, sheet-form lengths

  friend bool operator==(const FillEdit&, const FillEdit&) = default;
};

// One room's or stair flight's choices, tied to it by name alone.
struct RoomLayout {
  std::string room;
  std::optional<Axis> lay;
  std::optional<std::string> shift;
  std::vector<FillEdit> fills;
  std::optional<std::vector<std::uint32_t>> split;
  std::optional<bool> carpet;
  std::optional<std::string> product;
  std::optional<GridFrom> pattern;
  std::optional<bool> no_product;

  // An entry for the room with every choice unset and no fills.
  static RoomLayout make(std::string room);
  // Every choice unset and no fills: the entry says nothing a layout needs, and the job drops it.
  bool unset() const;

  friend bool operator==(const RoomLayout&, const RoomLayout&) = default;
};

struct Layout {
  std::optional<std::string> roll;
  std::optional<bool> gap;
  std::vector<RoomLayout> rooms;
  std::optional<bool> carpet;
  std::vector<Product> products;
  std::optional<bool> no_default;

  // The first entry for the name (bytes compared exactly), or null. Pointers into the record
  // are valid while it is unchanged. An entry is named by its room's or flight's id, never by
  // the name the room shows: every lookup here takes the id.
  const RoomLayout* room(std::string_view name) const;
  bool room_no_product(std::string_view name) const;
  // The first entry's pattern is "own".
  bool room_grid(std::string_view name) const;
  // The index of the room's product: none when marked no-product; the product its entry names
  // (names compared trimmed) when found; else 0 unless there are no products or `no_default`
  // is on.
  std::optional<std::size_t> room_product_index(std::string_view name) const;
  const Product* room_product(std::string_view name) const;
  // The install method of the room's hard surface when nail-down or staple-down.
  std::optional<joists::Install> room_fastened(std::string_view name) const;
  bool room_unfloored(std::string_view name) const;
  bool room_carpet(std::string_view name) const;

  // The first product that isn't boxed, or null.
  const Product* product() const;
  // The first carpet product's `roll` when set, else the layout's own `roll`.
  std::optional<std::string> roll_text() const;
  // The product's own colour, else a tint by its place among the products of its sort.
  std::optional<Rgb> product_rgb(std::size_t index) const;

  // Removes every entry for the name and appends one with only `no_product` on.
  void start_no_product(std::string_view name);

  // No setting, entry or product: the record says nothing, and the job keeps none.
  bool empty() const;

  friend bool operator==(const Layout&, const Layout&) = default;
};

// JSON forms: objects of their keys in field order (also read from arrays of their values). A
// layout leaves out unset values and empty lists; a missing "rooms" or "products" is an empty
// list and a null one is refused. An entry always writes "room", leaves out empty "fills" but
// writes a present empty "split" as []. A fill edit needs "piece" and "count".
std::span<const std::string_view> json_enum(json::Tag<GridFrom>);
const json::Fields<FillEdit>& json_fields(json::Tag<FillEdit>);
const json::Fields<RoomLayout>& json_fields(json::Tag<RoomLayout>);
const json::Fields<Layout>& json_fields(json::Tag<Layout>);

// Removes the job's layout record when it says nothing any more, as an emptied list goes.
void reset_if_empty(std::optional<Layout>& layout);

// True without a layout record (a job never laid out has every room carpeted).
bool room_carpet(const std::optional<Layout>& layout, std::string_view name);

// The colour of the job's first carpet product, and of its first hard surface; none without a
// layout record or when that first product has no usable colour.
std::optional<Rgb> carpet_rgb(const std::optional<Layout>& layout);
std::optional<Rgb> hard_rgb(const std::optional<Layout>& layout);

}  // namespace job
