/*
 * Answers text measurements from sizes kept by the caller, and measures with CanvasMeasurer only
 * on a miss. The KeptMeasurer constructor checks what the store was filled with, so each lookup
 * needs only the text and its look.
 */
#include "grimsell/canvas/text_sizes.hpp"

#include "grimsell/canvas/pieces_ahead.hpp"

#include <functional>

namespace grimsell {

namespace {

// Past this many texts the sizes start over.
constexpr std::size_t most_kept = std::size_t{1} << 16;

}  // namespace

std::size_t TextSizes::Hash::of(std::string_view text, const plan::draw::TextLook& look) {
  std::size_t h = std::hash<std::string_view>{}(text);
  const auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
  // A look with no size mixes in all ones, which keeps it apart from a size of 0.
  mix(look.size ? static_cast<std::size_t>(*look.size) : ~std::size_t{0});
  mix((look.tabular ? 1u : 0u) | (look.italic ? 2u : 0u));
  mix(static_cast<std::size_t>(look.style));
  return h;
}

KeptMeasurer::KeptMeasurer(const ui::Fonts& fonts, const app::theme::Look& look, ui::Zoom zoom,
                           TextSizes& kept)
    : fonts_(fonts), look_(look), zoom_(zoom), kept_(kept) {
  std::vector<const ImFont*> now = fonts.every_font();
  if (kept_.zoom == zoom && kept_.fonts == now && kept_.look && *kept_.look == look) return;
  kept_.sizes.clear();
  kept_.fonts = std::move(now);
  kept_.look = look;
  kept_.zoom = zoom;
}

plan::draw::TextSize KeptMeasurer::operator()(std::string_view text,
                                              const plan::draw::TextLook& how) {
  // Asked borrows the text, so a hit builds no string.
  if (const auto found = kept_.sizes.find(TextSizes::Asked{text, how}); found != kept_.sizes.end())
    return found->second;
  const plan::draw::TextSize size = CanvasMeasurer{fonts_, look_, zoom_}(text, how);
  // Clearing comes before storing, so the newest size stays: with 65536 kept, the next miss leaves
  // one.
  if (kept_.sizes.size() >= most_kept) kept_.sizes.clear();
  kept_.sizes.emplace(TextSizes::Key{std::string(text), how}, size);
  return size;
}

}  // namespace grimsell
