// A text measurer for the drawing tests: deterministic, no fonts. Each character (a UTF-8 code
// point) is 0.55 of the size wide and a line 1.2 of the size high; an italic look is one eighth
// of the size wider, as the real measurers make it; both rounded up to whole page units. A look
// without a size of its own takes its style's size below.
#pragma once

#include <cstdint>
#include <string_view>

#include "plan/draw/draw_items.hpp"

namespace plan::testing {

struct FakeMeasure {
  // Hundredths of a point per style: Mark, RoomName, RoomSf, Small, Dimension, Start.
  std::int64_t style_sizes[6] = {1000, 1400, 1100, 900, 1000, 1200};

  draw::TextSize operator()(std::string_view text, const draw::TextLook& look) const {
    const std::int64_t size = look.size.value_or(style_sizes[static_cast<int>(look.style) % 6]);
    std::int64_t chars = 0;
    for (const char c : text)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
    // In ten-thousandths of a point, so that every step stays whole.
    const std::int64_t width = chars * size * 55 + (look.italic ? size * 100 / 8 : 0);
    const std::int64_t height = size * 120;
    const auto up = [](std::int64_t v) { return v <= 0 ? 0 : (v + 9999) / 10000; };
    return {up(width), up(height)};
  }
};

}  // namespace plan::testing
