#include "grimsell/ui/fact_sizes.hpp"

#include <algorithm>
#include <cmath>

namespace grimsell {

float card_margin(float stroke) {
  const float beyond = std::clamp(std::round(stroke - 1.0f), 0.0f, 8.0f);
  return 12.0f - beyond;
}

FactColumns fact_columns(float width, float label) {
  return {std::min(label, width), std::max(width - label - 12.0f, 0.4f * width)};
}

float fact_row_high(float value) { return std::max(value + 8.0f, 34.0f); }

float field_box_w(float width) { return std::clamp(0.45f * width, 110.0f, 180.0f); }

std::string cut_to_fit(std::string_view text, float most,
                       const std::function<float(std::string_view)>& width) {
  if (width(text) <= most) return std::string(text);
  return cut_short(text, most, width);
}

std::string cut_short(std::string_view text, float most,
                      const std::function<float(std::string_view)>& width) {
  // Cut only before the first byte of a character, longest start first.
  std::size_t end = text.size();
  while (end > 0) {
    --end;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string cut(text.substr(0, end));
    cut += "\u2026";
    if (width(cut) <= most || end == 0) return cut;
  }
  return "\u2026";
}

}  // namespace grimsell

namespace grimsell::subfloor {

float grid_column(float width) { return std::floor((width - grid_gap) / 2.0f); }

std::size_t grid_columns(float width, std::span<const float> needs) {
  const float column = grid_column(width);
  return std::all_of(needs.begin(), needs.end(), [column](float n) { return n <= column; }) ? 2 : 1;
}

}  // namespace grimsell::subfloor
