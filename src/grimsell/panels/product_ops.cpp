/*
 * Edits the layout's product list and keeps the room entries in step with it. A job with one plain
 * carpet is held as an empty list plus the layout's roll; `add_carpet` and `add_hard` unfold that
 * into entry 0, and setting or removing a product may fold it back. Rooms that name nothing follow
 * entry 0 unless `no_default` is set, which is why removal looks after what sits at the front. The
 * floor functions put rooms on a product, writing its name into them where the default can't stand
 * for it.
 */
#include "grimsell/panels/product_ops.hpp"

#include "units/text.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace grimsell::product {

namespace {

// Names compare trimmed, byte for byte.
bool product_ops_names(const std::optional<std::string>& entry, std::string_view name) {
  // The entry alone is trimmed, so `name` has to arrive trimmed.
  return entry && units::text::trim(*entry) == name;
}

// Fields left out here, such as colour, waste and kind, are lost when a carpet folds into the
// layout, since just its roll is kept.
bool product_ops_has_content(const job::Product& p) {
  return p.name || p.width_repeat || p.length_repeat || p.match || p.manufacturer ||
         p.style_number || p.color_name || p.thickness || p.underlayment;
}

bool product_ops_carpet(const job::Product& p) { return !p.is_boxed(); }

// The job's plain carpet becomes entry 0 of an empty list, so the rooms that had it keep it.
void product_ops_plain_first(job::Layout& layout) {
  if (!layout.products.empty()) return;
  job::Product plain;
  // Moved and not copied, so the width isn't stored twice.
  plain.roll = std::exchange(layout.roll, std::nullopt);
  layout.products.push_back(std::move(plain));
}

}  // namespace

std::size_t add_carpet(job::Layout& layout) {
  product_ops_plain_first(layout);
  job::Product added;
  // True when the list holds hard surfaces alone: the layout's roll then stands for a carpet not
  // yet listed, and the new entry takes it over. After the unfolding above, entry 0 is a carpet,
  // so the new one starts blank.
  if (std::ranges::none_of(layout.products, product_ops_carpet))
    added.roll = std::exchange(layout.roll, std::nullopt);
  layout.products.push_back(std::move(added));
  return layout.products.size() - 1;
}

std::size_t add_hard(job::Layout& layout) {
  product_ops_plain_first(layout);
  layout.products.push_back(job::Product::default_plank());
  return layout.products.size() - 1;
}

void set_product(job::Layout& layout, const job::Product& product) {
  const auto carpet = std::ranges::find_if(layout.products, product_ops_carpet);
  const bool any_hard = std::ranges::any_of(layout.products, &job::Product::is_boxed);
  // Folding needs a list that is empty or holds one carpet; with a hard surface or a second carpet
  // present, clearing the list would lose products.
  if (!any_hard && layout.products.size() <= 1 && !product_ops_has_content(product)) {
    layout.products.clear();
    layout.roll = product.roll;
    return;
  }
  // A listed carpet carries its own width, so the layout's must go.
  layout.roll.reset();
  if (carpet != layout.products.end())
    *carpet = product;
  else
    layout.products.push_back(product);
}

void put_product(job::Layout& layout, std::size_t index, const job::Product& product) {
  if (product_ops_carpet(product)) {
    const auto first = std::ranges::find_if(layout.products, product_ops_carpet);
    // An empty list takes a carpet as the job's carpet whatever the index. A later carpet, or a
    // hard surface put in the first carpet's place, skips this and is stored as is.
    if (layout.products.empty() ||
        (first != layout.products.end() &&
         static_cast<std::size_t>(first - layout.products.begin()) == index)) {
      set_product(layout, product);
      return;
    }
  }
  if (index < layout.products.size())
    layout.products[index] = product;
  else
    layout.products.push_back(product);
}

void remove_product(job::Layout& layout, std::size_t index) {
  if (index >= layout.products.size()) return;
  // Copied because its name is needed for the rooms after the entry is gone.
  const job::Product removed = layout.products[index];
  layout.products.erase(layout.products.begin() + static_cast<std::ptrdiff_t>(index));
  if (const auto name = removed.named())
    for (job::RoomLayout& room : layout.rooms)
      if (product_ops_names(room.product, *name)) room.product.reset();
  // Rooms naming nothing follow entry 0, so a hard surface moving up there would silently take
  // them. [Oak, B] becomes [B, Oak], the rest keeping their order; with no carpet left, the
  // default is switched off instead.
  if (index == 0 && !layout.no_default.value_or(false) && !layout.products.empty() &&
      layout.products.front().is_boxed()) {
    const auto carpet = std::ranges::find_if(layout.products, product_ops_carpet);
    if (carpet != layout.products.end())
      std::rotate(layout.products.begin(), carpet, carpet + 1);
    else
      layout.no_default = true;
  }
  // A copy is passed since folding clears the list before it reads the product's roll.
  if (layout.products.size() == 1 && !layout.products.front().is_boxed())
    set_product(layout, job::Product(layout.products.front()));
  // An empty list means the plain carpet again, which rooms naming nothing can follow.
  if (layout.products.empty()) layout.no_default.reset();
}

void rooms_follow_into(job::Layout& layout, std::size_t index,
                       const std::optional<std::string>& old_name) {
  if (old_name) {
    const bool named_by_a_room = std::ranges::any_of(layout.rooms, [&](const job::RoomLayout& r) {
      return product_ops_names(r.product, *old_name);
    });
    // With the name cleared, rooms using the old one would match nothing in the list, so the
    // product is given its chip name. Entry 0 with a default needs none: its rooms go back to
    // naming nothing.
    if (named_by_a_room && index < layout.products.size() && !layout.products[index].named() &&
        (index != 0 || layout.no_default.value_or(false)))
      layout.products[index].name = chip_name_in(layout.products, index);
  }
  std::optional<std::string> now;
  if (index < layout.products.size())
    if (const auto named = layout.products[index].named()) now = std::string(*named);
  if (!old_name || old_name == now) return;
  for (job::RoomLayout& room : layout.rooms)
    if (product_ops_names(room.product, *old_name)) room.product = now;
}

job::Product product_of(const std::optional<job::Layout>& layout) {
  job::Product p;
  if (!layout) return p;
  if (const job::Product* carpet = layout->product()) return *carpet;
  p.roll = layout->roll;
  return p;
}

job::Product product_at(const std::optional<job::Layout>& layout, std::size_t index) {
  if (layout && index < layout->products.size()) return layout->products[index];
  return product_of(layout);
}

std::string chip_name_in(std::span<const job::Product> products, std::size_t index) {
  if (index >= products.size()) return {};
  if (const auto named = products[index].named()) return std::string(*named);
  const bool hard = products[index].is_boxed();
  // Counts earlier products of the same class, named ones too: after "Berber" an unnamed carpet is
  // "Carpet 2".
  const auto before =
      std::count_if(products.begin(), products.begin() + static_cast<std::ptrdiff_t>(index),
                    [&](const job::Product& p) { return p.is_boxed() == hard; });
  std::string name = hard ? "Hard surface" : "Carpet";
  if (before > 0) name = fmt::format("{} {}", name, before + 1);
  const auto taken = [&](std::string_view n) {
    return std::ranges::any_of(products, [&](const job::Product& p) { return p.named() == n; });
  };
  if (!taken(name)) return name;
  // Ends because a finite list can't hold every number. With "Carpet" and "Carpet (2)" taken, the
  // answer is "Carpet (3)".
  for (int n = 2;; ++n) {
    std::string other = fmt::format("{} ({})", name, n);
    if (!taken(other)) return other;
  }
}

bool name_taken(std::span<const job::Product> products, const std::optional<std::string>& name,
                std::optional<std::size_t> skip) {
  if (!name || products.empty()) return false;
  const std::string_view wanted = units::text::trim(*name);
  if (wanted.empty()) return false;
  for (std::size_t i = 0; i < products.size(); ++i)
    if (i != skip && products[i].named() == wanted) return true;
  return false;
}

std::optional<std::string> rooms_go(const job::Layout& layout, std::size_t index) {
  // Runs the real removal on a copy, so the answer can't drift from what `remove_product` does.
  job::Layout after = layout;
  remove_product(after, index);
  if (after.products.empty()) return std::string("the carpet");
  if (after.no_default.value_or(false)) return std::nullopt;
  return chip_name_in(after.products, 0);
}

}  // namespace grimsell::product

namespace grimsell::floor {

void set_room(std::vector<job::RoomLayout>& rooms, std::string_view room,
              const std::optional<std::string>& product) {
  auto entry =
      std::ranges::find_if(rooms, [&](const job::RoomLayout& r) { return r.room == room; });
  if (entry == rooms.end()) {
    rooms.push_back(job::RoomLayout::make(std::string(room)));
    // `push_back` may move the storage, so the iterator is taken again.
    entry = rooms.end() - 1;
  }
  entry->product = product;
  entry->carpet.reset();
  entry->no_product.reset();
}

std::string floor_with(job::Layout& layout, std::span<const std::string> rooms, std::size_t index) {
  if (layout.products.empty() && index == 0) {
    for (const std::string& room : rooms) set_room(layout.rooms, room, std::nullopt);
    return "Carpet";
  }
  if (index >= layout.products.size()) return {};
  std::optional<std::string> named;
  if (const auto n = layout.products[index].named()) named = std::string(*n);
  // Rooms on the default name nothing, so entry 0 needs no name written and later renames don't
  // touch them.
  if (!layout.no_default.value_or(false) && index == 0) {
    for (const std::string& room : rooms) set_room(layout.rooms, room, std::nullopt);
    return named ? *named : product::chip_name_in(layout.products, 0);
  }
  if (!named) {
    named = product::chip_name_in(layout.products, index);
    // Rooms refer to a product by name, so an unnamed one has to be given a name first.
    layout.products[index].name = named;
  }
  for (const std::string& room : rooms) set_room(layout.rooms, room, named);
  return *named;
}

}  // namespace grimsell::floor
