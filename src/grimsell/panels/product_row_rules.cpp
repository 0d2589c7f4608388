// The rules of the install, waste and thickness rows that need no toolkit: applying the
// thickness rows' edits to a product, the words of an underlayment chip and a waste as its field
// shows it.
#include "grimsell/panels/product_acts.hpp"

#include <fmt/core.h>

namespace grimsell::product {

void apply_thickness(job::Product& product, const std::vector<ThickEdit>& edits) {
  for (const ThickEdit& edit : edits) {
    if (const auto* floor = std::get_if<ThickEdit::Floor>(&edit.edit)) {
      product.thickness = floor->value;
    } else if (const auto* under = std::get_if<ThickEdit::Underlayment>(&edit.edit)) {
      const bool separate = under->value && under->value->pad() != nullptr;
      // Picking Separate again keeps the pad's name and thickness.
      if (separate && product.underlayment && product.underlayment->pad() != nullptr) continue;
      product.underlayment = under->value;
      if (separate) product.underlayment = job::heights::Underlayment::separate({});
    } else if (const auto* name = std::get_if<ThickEdit::PadName>(&edit.edit)) {
      if (product.underlayment && product.underlayment->pad() != nullptr)
        std::get<job::heights::Pad>(product.underlayment->v).name = name->value;
    } else if (const auto* thick = std::get_if<ThickEdit::PadThickness>(&edit.edit)) {
      if (product.underlayment && product.underlayment->pad() != nullptr)
        std::get<job::heights::Pad>(product.underlayment->v).thickness = thick->value;
    }
  }
}

std::pair<std::string, std::string> pad_pick(
    const std::optional<job::heights::Underlayment>& choice, std::string_view w) {
  if (!choice) return {"NOT MEASURED", fmt::format("Nobody has noted the {} yet", w)};
  if (choice->is_none())
    return {fmt::format("No {}", w), "Nothing under it (glued down, or none needed): adds nothing"};
  if (choice->is_attached())
    return {"Attached",
            fmt::format("Its {} is attached to it, in its own thickness: adds nothing", w)};
  return {"Separate", fmt::format("A {} put down on its own: type its name and thickness", w)};
}

std::string waste_field(std::uint16_t tenths) {
  std::string text = job::waste_text(tenths);
  while (!text.empty() && text.back() == '%') text.pop_back();
  return text;
}

}  // namespace grimsell::product
