#include "grimsell/window/status_fit.hpp"

#include "plan/edit/editor.hpp"

#include <vector>

namespace grimsell::status {

planbar::Closing closing_counts(std::optional<ClosingCache>& cache, const plan::Editor& editor) {
  if (!cache || cache->revision != editor.revision)
    cache = ClosingCache{editor.revision, planbar::closing(editor)};
  return cache->counts;
}

std::string hidden_long(std::uint64_t n) {
  if (n == 1) return "1 number needs more room: zoom in to see it.";
  return std::to_string(n) + " numbers need more room: zoom in to see them.";
}

std::string hidden_middle(std::uint64_t n) {
  if (n == 1) return "1 number hidden: zoom in";
  return std::to_string(n) + " numbers hidden: zoom in";
}

std::string hidden_short(std::uint64_t n) { return std::to_string(n) + " hidden: zoom in"; }

std::optional<std::string> hidden_message(std::uint64_t n, float room, const Width& width) {
  // The shorter wordings are measured only when the longer one doesn't fit.
  for (std::string (*wording)(std::uint64_t) : {hidden_long, hidden_middle, hidden_short}) {
    std::string text = wording(n);
    if (width(text) <= room) return text;
  }
  return std::nullopt;
}

std::optional<std::string> first_fitting(std::span<const std::string> wordings, float room,
                                         const Width& width) {
  for (const std::string& text : wordings)
    if (width(text) <= room) return text;
  return std::nullopt;
}

std::vector<float> facts_placed(std::span<const FactWidth> facts, float x, float limit) {
  std::vector<float> at;
  for (const FactWidth& f : facts) {
    if (x + f.label + 4.0f + f.value > limit) break;
    at.push_back(x);
    x += f.label + 4.0f + f.value + 16.0f;
  }
  return at;
}

}  // namespace grimsell::status
