// The product panel's record operations, as the settings pane's roll width needs them until the
// panel lands.
#include "grimsell/window/product_record.hpp"

#include <algorithm>

namespace grimsell::product {

job::Product product_of(const std::optional<job::Layout>& layout) {
  job::Product p;
  if (!layout) return p;
  if (const job::Product* carpet = layout->product()) return *carpet;
  p.roll = layout->roll;
  return p;
}

void set_product(job::Layout& layout, const job::Product& product) {
  const bool bare = !product.name && !product.width_repeat && !product.length_repeat &&
                    !product.match && !product.manufacturer && !product.style_number &&
                    !product.color_name && !product.thickness && !product.underlayment;
  const bool any_hard = std::ranges::any_of(layout.products, &job::Product::is_boxed);
  // With a boxed product or a second entry in the list, clearing it would lose more than the
  // carpet, so even a bare roll is then stored as an entry.
  if (bare && !any_hard && layout.products.size() <= 1) {
    layout.products.clear();
    layout.roll = product.roll;
    return;
  }
  // The roll must live in one place: once a carpet entry carries it, the record's own roll has to
  // be empty.
  layout.roll.reset();
  // The carpet is overwritten where it stands, so the other products keep their indexes.
  const auto carpet =
      std::ranges::find_if(layout.products, [](const job::Product& p) { return !p.is_boxed(); });
  if (carpet != layout.products.end())
    *carpet = product;
  else
    layout.products.push_back(product);
}

}  // namespace grimsell::product
