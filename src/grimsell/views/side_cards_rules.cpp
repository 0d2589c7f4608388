// The side cards' rules apart from drawing them: where the "Done so far" bar's segments stand and
// which Needs-a-look rows the quote can show.
#include "grimsell/views/needs_look.hpp"
#include "grimsell/views/side_cards.hpp"

namespace grimsell::quoting {

std::vector<BarSegment> done_bar(float width, float gap, std::size_t entered, std::size_t total) {
  std::vector<BarSegment> out;
  if (total == 0) return out;
  out.reserve(total);
  const float n = static_cast<float>(total);
  const float each = (width - gap * (n - 1.0f)) / n;
  for (std::size_t i = 0; i < total; ++i) {
    const float left = static_cast<float>(i) * (each + gap);
    out.push_back({left, left + each, i < entered});
  }
  return out;
}

std::optional<std::string_view> look_tip(const app::progress::Issue& issue) {
  if (jobpanel::shows_on_plan(issue)) return "Show it on the plan";
  if (jobpanel::shows_on_photo(issue)) return "Show it on the sheet photo";
  return std::nullopt;
}

}  // namespace grimsell::quoting
