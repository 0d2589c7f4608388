// The text-size menu's pieces (the zoom of a size, the keys that step it, saving it for this
// computer) and whether the job's carpet is on.
#include "grimsell/window/viewer.hpp"

#include "app/edition.hpp"
#include "grimsell/ui/events.hpp"
#include "plan/edit/editor.hpp"
#include "units/text.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace grimsell {

// A job's carpet is on unless its layout switches it off: one never laid out is carpeted.
bool Viewer::has_carpet() const {
  if (!editor) return false;
  const auto& layout = editor->job.layout;
  return !layout || layout->carpet.value_or(true);
}

namespace viewmenu {

namespace {
float zoom_of(app::shop::TextSize size) { return ui::zoom_levels[static_cast<std::size_t>(size)]; }
std::string_view words(app::shop::TextSize size) {
  switch (size) {
  case app::shop::TextSize::Large: return "Large";
  case app::shop::TextSize::Larger: return "Larger";
  case app::shop::TextSize::Normal: break;
  }
  return "Normal";
}
}  // namespace

void apply(float& zoom, app::shop::TextSize size) {
  const float want = zoom_of(size);
  if (std::fabs(zoom - want) > 0.001f) zoom = want;
}

std::optional<app::shop::TextSize> keyed(app::shop::TextSize size) {
  // Taken from the frame's events, so that a tap pressed and let go between two frames counts.
  ui::Events& events = ui::events();
  bool bigger = false;
  bool smaller = false;
  while (events.take(ui::typed('=', ui::ctrl)) || events.take(ui::typed('+', ui::ctrl)) ||
         events.take(ui::key(ui::Key::PadAdd, ui::ctrl)))
    bigger = true;
  while (events.take(ui::typed('-', ui::ctrl)) ||
         events.take(ui::key(ui::Key::PadSubtract, ui::ctrl)))
    smaller = true;
  const int at = static_cast<int>(size);
  if (bigger) return static_cast<app::shop::TextSize>(std::min(at + 1, 2));
  if (smaller) return static_cast<app::shop::TextSize>(std::max(at - 1, 0));
  return std::nullopt;
}

std::pair<std::string, bool> saved_words(const std::optional<std::filesystem::path>& own_folder,
                                         app::shop::TextSize size) {
  if (own_folder && !app::shop::save_text_size(*own_folder / "view.json", size))
    return {fmt::format("Text size {}: it wasn't saved, so it holds until {} closes.",
                        units::text::lower(words(size)), app::edition::title()),
            true};
  return {fmt::format("Text size: {}.", words(size)), false};
}

}  // namespace viewmenu

}  // namespace grimsell
