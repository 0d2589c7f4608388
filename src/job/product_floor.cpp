/*
 * Builds a product's floor height from the top layer down, or stops at the first figure that is
 * missing. The covering's thickness is checked first, then whether an underlayment is noted, then
 * a separate pad's own thickness, so the user gets one sentence at a time.
 */
#include "job/product_floor.hpp"

#include <fmt/core.h>

#include "job/problem.hpp"
#include "job/product.hpp"

namespace job {

heights::Height Product::floor(std::string_view room_words) const {
  using heights::Height;
  const std::string room = possessive(room_words);
  const bool boxed = is_boxed();
  const std::string_view covering = boxed ? "hard surface" : "carpet";
  const std::string_view layer = boxed ? "underlayment" : "pad";

  if (!thickness) return Height{Height::Missing{fmt::format("{} floor has no thickness", room)}};
  heights::Floor floor;
  floor.layers.emplace_back(std::string(covering), thickness->text);
  if (!underlayment) return Height{Height::Missing{fmt::format("{} {} isn't noted", room, layer)}};

  if (underlayment->is_none()) {
    floor.words = std::string(covering);
    floor.thickness = thickness->value;
  } else if (underlayment->is_attached()) {
    // An attached pad adds words but no layer and no thickness: the covering's figure stands for
    // both.
    floor.words = fmt::format("{} with attached {}", covering, layer);
    floor.thickness = thickness->value;
  } else {
    // Only the separate form is left here, so `pad()` is used without a null test.
    const heights::Pad* pad = underlayment->pad();
    if (!pad->thickness) {
      return Height{Height::Missing{fmt::format("{} {} has no thickness", room, layer)}};
    }
    floor.layers.emplace_back(std::string(layer), pad->thickness->text);
    floor.words = fmt::format("{} + {}", covering, layer);
    floor.thickness = thickness->value.saturating_add(pad->thickness->value);
  }
  return Height{std::move(floor)};
}

}  // namespace job
