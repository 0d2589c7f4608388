// A colour of the printed pages: red, green and blue, one byte each. The look, the fonts and the
// drawing primitives all speak it; the PDF writer gets it through pdf::Paint::of.
#pragma once

#include <cstdint>

namespace report::draw {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace report::draw
