#include "grimsell/ui/fact_sizes.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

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
  // Cut only before the first byte of a character. A start is never narrower than a shorter
  // one, so the longest that fits is found by halving: a name pasted thousands of characters
  // long is measured a dozen times a frame, not once per character.
  // ends[0] is the empty start: "…" alone, whether it fits or not.
  std::vector<std::size_t> ends{0};
  for (std::size_t i = 1; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
  const auto cut = [&](std::size_t n) { return std::string(text.substr(0, ends[n])) + "\u2026"; };
  std::size_t fits = 0;
  std::size_t over = ends.size();
  while (over - fits > 1) {
    const std::size_t mid = fits + (over - fits) / 2;
    (width(cut(mid)) <= most ? fits : over) = mid;
  }
  return cut(fits);
}

}  // namespace grimsell

namespace grimsell::ui {

float grid_column(float width) { return std::floor((width - grid_gap) / 2.0f); }

std::size_t grid_columns(float width, std::span<const float> needs) {
  const float column = grid_column(width);
  return std::all_of(needs.begin(), needs.end(), [column](float n) { return n <= column; }) ? 2 : 1;
}

}  // namespace grimsell::ui
