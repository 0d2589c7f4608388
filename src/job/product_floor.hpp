// The finished floor of one product in one room: the covering, plus a separate pad or
// underlayment, with each layer's thickness as typed and the exact total; or the sentence that
// says what to note first. `Product::floor` (product.hpp) makes it.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "units/thick.hpp"

namespace job::heights {

struct Floor {
  // "carpet", "carpet + pad", "hard surface with attached underlayment", ...
  std::string words;
  // (layer word, thickness text as typed), top layer first.
  std::vector<std::pair<std::string, std::string>> layers;
  // The layers' sum, held at the largest value.
  units::thick::Thickness thickness;

  friend bool operator==(const Floor&, const Floor&) = default;
};

// Known with the floor, or Missing with the sentence that says what must be noted.
struct Height {
  struct Missing {
    std::string sentence;
    friend bool operator==(const Missing&, const Missing&) = default;
  };

  std::variant<Floor, Missing> v;

  const Floor* known() const { return std::get_if<Floor>(&v); }
  const Missing* missing() const { return std::get_if<Missing>(&v); }

  friend bool operator==(const Height&, const Height&) = default;
};

}  // namespace job::heights
