#include "job/finished_floor.hpp"

#include <fmt/core.h>

namespace job::heights {

std::optional<Product> floor_product(const std::optional<Layout>& layout, std::string_view room) {
  if (!layout) return Product{};
  if (layout->products.empty()) {
    if (layout->room_carpet(room)) return Product{};
    return std::nullopt;
  }
  const std::optional<std::size_t> index = layout->room_product_index(room);
  if (!index || *index >= layout->products.size()) return std::nullopt;
  const Product& product = layout->products[*index];
  // A hard surface floors its room whatever the room's carpet setting; a carpet only where
  // the room is carpeted.
  if (product.is_boxed() || layout->room_carpet(room)) return product;
  return std::nullopt;
}

Height floor_height(const std::optional<Layout>& layout, std::string_view room,
                    std::string_view room_words) {
  const std::optional<Product> product = floor_product(layout, room);
  if (!product) return Height{Height::Missing{fmt::format("{} has no product picked", room_words)}};
  return product->floor(room_words);
}

}  // namespace job::heights
