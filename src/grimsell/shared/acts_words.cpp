// The commands' words: the view tabs' keys and sentences, the tools' names, keys and tips, and the
// seam nudge's sentence, which the menus, the ribbon and the home screen's menus all show.
#include "grimsell/shared/acts.hpp"

#include "grimsell/ui/keys.hpp"

#include <cstdlib>

#include <fmt/core.h>

namespace grimsell {

namespace shared {

// Seams and WorkOrder share the digit 3 and differ only by Ctrl, so a change to one must keep them
// apart.
std::string tab_key(Tab tab) {
  switch (tab) {
  case Tab::Plan: return ui::shown(ui::key(ui::Key::D1, ui::ctrl));
  case Tab::Seams: return ui::shown(ui::key(ui::Key::D3));
  case Tab::Cuts: return {};
  case Tab::Quote: return ui::shown(ui::key(ui::Key::D2, ui::ctrl));
  case Tab::WorkOrder: return ui::shown(ui::key(ui::Key::D3, ui::ctrl));
  }
  // Reached only by a value outside the enum, which then reads as a tab without a key.
  return {};
}

std::string_view tab_words(Tab tab) {
  switch (tab) {
  case Tab::Plan: return "See the rooms and their numbers";
  case Tab::Seams: return "See the carpet laid out and where the seams go";
  case Tab::Cuts: return "See each cut off the roll, in a table under the plan";
  case Tab::Quote: return "See the numbers to type into your quote";
  case Tab::WorkOrder: return "See the pages as they print, then print them";
  }
  return {};
}

// Plan's words are followed by its key in parentheses, while Cuts, with an empty key, returns
// before the format and so shows no empty pair.
std::string tab_says(Tab tab) {
  const std::string_view words = tab_words(tab);
  const std::string key = tab_key(tab);
  if (key.empty()) return std::string(words);
  return fmt::format("{} ({})", words, key);
}

namespace {

struct ToolWords {
  std::string_view name, key, tip;
};

// Rows are found by the tool's numeric value, so their order must follow the Tool enum. A key
// stands both in its own column and inside the tip, and the two have to be changed together.
constexpr ToolWords tool_words[] = {
    {"Select", "Esc", "Select rooms and move them (Esc)"},
    {"Measure", "M", "Measure between two points (M)"},
    {"Box select", "B", "Select every room a box you drag touches (B)"},
    {"Box", "N", "Draw a room as a box: drag out its rectangle, or type its size (N)"},
    {"By wall", "W", "Draw a room wall by wall: click each corner or type each wall (W)"},
    {"Split", "K", "Cut the picked room in two with a straight line (K)"},
    {"Door", "D", "Add a doorway: click a room's wall (D)"},
    {"Doorwall", "", "Add a doorwall, a sliding patio door: click a room's wall"},
    {"Window", "", "Add a window: click a room's wall"},
    {"Stairs", "S", "Add stairs: click where they go (S)"},
    {"Furniture", "", "Add furniture: click in a room, then pick a size"},
};

const ToolWords& words_of(Tool tool) {
  // A value past the last row falls back to row 0, Select, instead of reading beyond the table.
  const auto at = static_cast<std::size_t>(tool);
  return tool_words[at < std::size(tool_words) ? at : 0];
}

}  // namespace

std::string_view tool_name(Tool tool) { return words_of(tool).name; }
std::string_view tool_key(Tool tool) { return words_of(tool).key; }
std::string_view tool_tip(Tool tool) { return words_of(tool).tip; }

std::string nudge_says(std::optional<job::Axis> way, std::int64_t sixteenths) {
  // The size is compared without negating, which the smallest 64-bit value couldn't be.
  const bool foot = sixteenths == 192 || sixteenths == -192;
  // Only 192 sixteenths, 12 inches of 16, reads as a foot, either way; any other size reads as an
  // inch.
  const std::string_view unit = foot ? "a foot" : "an inch";
  // With no way known there is no single arrow to name, so the tip gives the modifier alone and
  // adds the word arrows.
  if (!way) {
    return fmt::format(
        "Move every seam in the picked room {}, across the way its carpet runs "
        "({})",
        unit, ui::shown(ui::Shortcut{ui::Key::Unknown, 0, ui::alt}) + "arrows");
  }
  // The lowest bit of the axis decides: odd moves the seams left or right, even moves them up or
  // down.
  const bool sideways = (static_cast<std::uint8_t>(*way) & 1u) != 0;
  // Zero counts as back, so it reads as left or up.
  const bool back = sixteenths <= 0;
  std::string_view direction;
  ui::Key arrow = ui::Key::Up;
  if (sideways) {
    direction = back ? "left" : "right";
    arrow = back ? ui::Key::Left : ui::Key::Right;
  } else {
    direction = back ? "up" : "down";
    arrow = back ? ui::Key::Up : ui::Key::Down;
  }
  // A foot adds Shift to the inch's Alt: -192 on an odd axis reads "a foot left" with Shift, Alt
  // and the left arrow.
  const ui::Mods mods = foot ? ui::shift | ui::alt : ui::alt;
  return fmt::format("Move every seam in this room {} {} ({})", unit, direction,
                     ui::shown(ui::key(arrow, mods)));
}

}  // namespace shared

}  // namespace grimsell
