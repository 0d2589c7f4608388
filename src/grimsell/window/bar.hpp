// Small pieces of the job window's bars that the bars themselves place: the next-step button of
// the view bar, the check button's tip, the settings button (the ribbon's right end calls it),
// the gear it shows, and the status words that say how many rooms close.
#pragma once

#include "grimsell/canvas/tool.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/widgets.hpp"

#include "units/length.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace job {
struct Job;
}
namespace plan {
class Editor;
struct Plan;
}  // namespace plan

namespace grimsell::bar {

// The view bar's next-step button ("Quote it", "Mark quoted", "Print"), made fresh each frame.
struct Primary {
  std::string tip;      // shown while enabled; may be empty
  std::string label;    // our fixed words
  bool plain = false;   // a plain button rather than the filled accent one
  bool enabled = true;  // off when the job's file didn't open

  // The width it needs (points): its label in `body` and `space-3` at each side.
  float bar_w(const controls::Kit& kit) const;
  // Draws it filling `rect` (pixels), with its tip; whether and how it was used.
  ui::Response show_in(const controls::Kit& kit, const ui::Rect& rect) const;
};

// The check button's tip for `n` things that need a look.
std::string check_hover(std::size_t n);

// The gear button that opens and closes the settings pane, at the cursor; the caller acts on a
// click. `settings_button_w` is the width it takes (pixels), for callers that place it by its
// right edge.
ui::Response settings_button(const controls::Kit& kit, bool open);
float settings_button_w(const controls::Kit& kit);

}  // namespace grimsell::bar

namespace grimsell::toolrow {
// The tool row's name and sentence for the tool in hand, with the door and doorwall widths the
// sentences name; none for a tool without a row (Select, a tool past Furniture, and Box while
// its size is being typed).
std::optional<std::pair<std::string_view, std::string>> words(Tool tool, bool sizing,
                                                              units::Length door,
                                                              units::Length doorwall);
// The way back, after the sentence.
inline constexpr std::string_view back = "Esc: back to Select";
}  // namespace grimsell::toolrow

namespace grimsell::settings {
// The gear: eight teeth on a 32-point outline and a small circle, stroked 1.6 points wide.
void draw_gear(ImDrawList& list, ImVec2 centre, ImU32 colour, ui::Zoom zoom);
}  // namespace grimsell::settings

namespace grimsell::planbar {

// How many rooms of the plan close, and how many drawn rooms don't.
struct Closing {
  std::size_t closes = 0;  // the plan's room shapes that aren't stairs
  std::size_t open = 0;    // drawn rooms, not stairs, that no room shape stands for
  std::string words() const;
  friend bool operator==(const Closing&, const Closing&) = default;
};

// Counts them from the plan and the job it was built from.
Closing closing(const plan::Plan& plan, const job::Job& job);
// The same from the editor's plan and job.
Closing closing(const plan::Editor& editor);

}  // namespace grimsell::planbar
