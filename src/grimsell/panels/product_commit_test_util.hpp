// The product editor's form filled from a product as the editor fills it, for the tests of the
// typed fields' commit and of the window's commit step.
#pragma once

#include "grimsell/panels/product_form.hpp"
#include "job/product.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace grimsell::test_products {

// The form as the editor fills it from the product, marked as typed.
inline product::ProductForm product_commit_filled(const job::Product& p, std::size_t index = 0) {
  product::ProductForm f;
  const auto text = [](const std::optional<std::string>& s) { return s.value_or(""); };
  f.name = text(p.name);
  f.manufacturer = text(p.manufacturer);
  f.style_number = text(p.style_number);
  f.color_name = text(p.color_name);
  f.roll = text(p.roll);
  f.width_repeat = text(p.width_repeat);
  f.length_repeat = text(p.length_repeat);
  f.box_sf = text(p.box_sf);
  f.waste = text(p.waste);
  f.plank_width = text(p.plank_width);
  f.plank_length = text(p.plank_length);
  f.pieces = p.pieces ? std::to_string(*p.pieces) : "";
  f.shown = p;
  f.index = index;
  f.typed = true;
  return f;
}

}  // namespace grimsell::test_products
