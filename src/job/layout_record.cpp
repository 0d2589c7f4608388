/*
 * Answers what floors a room in steps that build on one another. `room` finds the entry,
 * `room_product_index` turns it into a place in `products`, and the pointer, fastening, unfloored
 * and carpet answers start from that index, so a change to the choice of product reaches them all.
 * Comparisons such as `== true` and `== false` on optional flags keep unset apart from off. The
 * free functions at the end take an optional record and settle the answer when there is none.
 */
#include "job/layout_record.hpp"

#include <algorithm>
#include <array>

#include "units/text.hpp"

namespace job {

namespace {

// `product_rgb` picks from these by position, so reordering them recolours products that have no
// colour of their own.
constexpr std::array<Rgb, 4> carpet_tints{
    {{156, 184, 144}, {149, 174, 204}, {207, 156, 156}, {180, 163, 207}}};
constexpr std::array<Rgb, 3> hard_tints{{{169, 182, 188}, {208, 168, 120}, {168, 160, 148}}};

// The result points into `products`, so it lasts only as long as that vector stays unchanged.
const Product* first_of_sort(const std::vector<Product>& products, bool boxed) {
  for (const Product& p : products) {
    if (p.is_boxed() == boxed) return &p;
  }
  return nullptr;
}

}  // namespace

std::string_view name(GridFrom from) { return from == GridFrom::own ? "own" : "group"; }

RoomLayout RoomLayout::make(std::string room) {
  RoomLayout entry;
  entry.room = std::move(room);
  return entry;
}

bool RoomLayout::unset() const {
  return !lay && !shift && fills.empty() && !split && !carpet && !product && !pattern &&
         !no_product;
}

const RoomLayout* Layout::room(std::string_view name) const {
  for (const RoomLayout& entry : rooms) {
    if (entry.room == name) return &entry;
  }
  return nullptr;
}

bool Layout::room_no_product(std::string_view name) const {
  const RoomLayout* entry = room(name);
  return entry && entry->no_product == true;
}

bool Layout::room_grid(std::string_view name) const {
  const RoomLayout* entry = room(name);
  return entry && entry->pattern == GridFrom::own;
}

std::optional<std::size_t> Layout::room_product_index(std::string_view name) const {
  const RoomLayout* entry = room(name);
  // The mark is checked first so that it beats a product named in the same entry.
  if (entry && entry->no_product == true) return std::nullopt;
  if (entry && entry->product) {
    const std::string_view wanted = units::text::trim(*entry->product);
    // A blank name falls through to the default instead of matching a product whose own name is
    // blank.
    if (!wanted.empty()) {
      for (std::size_t i = 0; i < products.size(); ++i) {
        if (products[i].named() == wanted) return i;
      }
    }
  }
  // A name that matches nothing also ends here: with products A and B and an entry naming C, the
  // answer is 0.
  if (!products.empty() && no_default != true) return 0;
  return std::nullopt;
}

const Product* Layout::room_product(std::string_view name) const {
  const auto index = room_product_index(name);
  return index ? &products[*index] : nullptr;
}

std::optional<joists::Install> Layout::room_fastened(std::string_view name) const {
  const Product* p = room_product(name);
  if (!p || !p->is_boxed() || !p->install) return std::nullopt;
  if (*p->install == joists::Install::nail_down || *p->install == joists::Install::staple_down) {
    return p->install;
  }
  return std::nullopt;
}

bool Layout::room_unfloored(std::string_view name) const {
  if (room_no_product(name)) return true;
  // Without this, the missing index would make every room of a job with no products count as
  // unfloored.
  if (products.empty()) return false;
  return !room_product_index(name).has_value();
}

bool Layout::room_carpet(std::string_view name) const {
  // Off for the whole layout wins even over an entry whose `carpet` is on.
  if (carpet == false) return false;
  const RoomLayout* entry = room(name);
  if (entry && entry->carpet == false) return false;
  const auto index = room_product_index(name);
  if (index && products[*index].is_boxed()) return false;
  // Must come before the test for no products, which would otherwise call a marked room carpeted.
  if (entry && entry->no_product == true) return false;
  if (products.empty()) return true;
  return index.has_value();
}

const Product* Layout::product() const { return first_of_sort(products, false); }

std::optional<std::string> Layout::roll_text() const {
  if (const Product* p = product(); p && p->roll) return p->roll;
  return roll;
}

std::optional<Rgb> Layout::product_rgb(std::size_t index) const {
  if (index >= products.size()) return std::nullopt;
  const Product& p = products[index];
  if (auto own = p.rgb()) return own;
  if (index == 0) return std::nullopt;
  const bool boxed = p.is_boxed();
  // Counts the earlier products of the same sort, including those with a colour of their own.
  const auto n = static_cast<std::size_t>(
      std::count_if(products.begin(), products.begin() + static_cast<std::ptrdiff_t>(index),
                    [&](const Product& q) { return q.is_boxed() == boxed; }));
  // The first of its sort gets no tint, and returning here keeps `n - 1` from wrapping below zero.
  if (n == 0) return std::nullopt;
  return boxed ? hard_tints[(n - 1) % hard_tints.size()]
               : carpet_tints[(n - 1) % carpet_tints.size()];
}

void Layout::start_no_product(std::string_view name) {
  // `room` stops at the first match, so an old entry left in place would hide the one appended
  // below.
  std::erase_if(rooms, [&](const RoomLayout& entry) { return entry.room == name; });
  RoomLayout entry = RoomLayout::make(std::string(name));
  entry.no_product = true;
  rooms.push_back(std::move(entry));
}

bool Layout::empty() const {
  return !roll && !gap && rooms.empty() && !carpet && products.empty() && !no_default;
}

void reset_if_empty(std::optional<Layout>& layout) {
  if (layout && layout->empty()) layout.reset();
}

bool room_carpet(const std::optional<Layout>& layout, std::string_view name) {
  return !layout || layout->room_carpet(name);
}

std::optional<Rgb> carpet_rgb(const std::optional<Layout>& layout) {
  if (!layout) return std::nullopt;
  const Product* p = first_of_sort(layout->products, false);
  return p ? p->rgb() : std::nullopt;
}

std::optional<Rgb> hard_rgb(const std::optional<Layout>& layout) {
  if (!layout) return std::nullopt;
  const Product* p = first_of_sort(layout->products, true);
  return p ? p->rgb() : std::nullopt;
}

}  // namespace job
