/*
 * Works out the words, the flash and the choice of content for the carpet total, and draws nothing
 * itself. The functions don't call one another. The one state kept between calls is the caller's
 * SyShown, which sy_flash updates, so the same object must be passed each frame.
 */
#include "grimsell/views/carpet_words.hpp"

#include "grimsell/views/layout_words.hpp"
#include "layout/records.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace grimsell::jobpanel {

std::string_view unit_spelled(std::string_view unit) {
  if (unit == "SY") return "square yards";
  if (unit == "SF") return "square feet";
  if (unit == "LF") return "feet";
  return unit;
}

// Both views point into `text`, which must outlive them.
std::pair<std::string_view, std::string_view> number_and_unit(std::string_view text) {
  const std::size_t space = text.rfind(' ');
  if (space == std::string_view::npos) return {text, {}};
  return {text.substr(0, space), text.substr(space + 1)};
}

Flash sy_flash(SyShown& shown, std::string_view text, double now) {
  using State = SyShown::State;
  if (shown.state == State::none) {
    shown.text = std::string(text);
    shown.state = State::settled;
    return {};
  }
  // The new text is stored at once, so the next frame with the same total falls through to the
  // fade.
  if (shown.text != text) {
    shown.text = std::string(text);
    shown.state = State::changed;
    shown.at = now;
    return {1.0f, true};
  }
  if (shown.state != State::changed) return {};
  const double x = (now - shown.at) / 0.4;
  if (x >= 1.0) return {};
  // A total changed at 3.0 and seen at 3.1 gives x = 0.25 and highlight 0.75. The max stops a
  // `now` earlier than `at` from pushing the highlight above 1.
  return {static_cast<float>(1.0 - std::max(x, 0.0)), true};
}

RollLineWords roll_line_words(const layout::Layout& layout, bool in_summary, std::size_t cuts) {
  RollLineWords out;
  out.length = layout.roll_length.fmt_inch();
  const std::string width = layout.settings.width.fmt_inch();
  if (in_summary) {
    out.words = fmt::format(" off a {} roll", width);
  } else {
    const std::size_t seams = layout.seams();
    out.words = fmt::format(" off a {} roll, {} cut{}, {} seam{}", width, cuts,
                            cuts == 1 ? "" : "s", seams, seams == 1 ? "" : "s");
  }
  out.tip = seams::roll_words(layout);
  if (layout.unnested.v > layout.roll_length.v)
    out.tip += fmt::format(" {} with nothing nested: small pieces are cut from a cut's leftover.",
                           layout.unnested.fmt_inch());
  if (std::optional<std::string> waste = layout.waste_text()) {
    constexpr std::string_view head = "Waste ";
    out.waste = waste->starts_with(head) ? "waste " + waste->substr(head.size()) : *waste;
  }
  return out;
}

CarpetPart carpet_part(const CarpetFacts& f) {
  // Tested first, so a hard surface suppresses the floor area and the "nothing to cut" sentences
  // alike.
  if (f.hard_in_use) return f.carpet_on && f.cut_groups ? CarpetPart::numbers : CarpetPart::none;
  if (!f.carpet_on) return CarpetPart::floor;
  // Cuts outrank a room without a product: a partly assigned job still shows its numbers.
  if (f.cut_groups) return CarpetPart::numbers;
  if (!f.any_rooms) return CarpetPart::no_rooms;
  if (f.no_product) return CarpetPart::no_product;
  return CarpetPart::no_carpet_cut;
}

}  // namespace grimsell::jobpanel
