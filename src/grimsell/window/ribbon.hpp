// The ribbon: its five tabs, the groups of buttons each shows and how a button is measured,
// painted and laid out in a group. The groups are built afresh every frame from the job
// window's state (`Viewer::ribbon_groups`); a button never acts by itself: the command clicked is
// handed back and the window carries it out after drawing, through `Viewer::act`. The folded
// ribbon drops a tab's groups over the plan in rows that fit the window (`drop_rows`).
#pragma once

#include "grimsell/canvas/tool.hpp"
#include "grimsell/shared/acts.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/icons.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grimsell::chrome {

inline constexpr std::size_t ribbon_tabs = 5;
std::string_view ribbon_word(shared::RibbonTab tab);
std::string_view ribbon_description(shared::RibbonTab tab);

// One entry of a button's drop-down menu.
struct RMenuEntry {
  std::string label;
  shared::Act act;
  std::string tip;
};

struct RButton {
  std::string label;
  std::string name;  // what accessibility knows it by, and part of its identity
  ui::Icon icon;
  std::string tip;
  std::vector<RMenuEntry> menu;
  std::optional<std::string> off;  // present: greyed out, and this is its hover words
  shared::Act act = shared::Act::Save;
  bool on = false;
  bool toggle = false;
  bool small = false;
  bool tick = false;  // a tick box with its label in place of an icon (small only)
};

struct RGroup {
  std::vector<RButton> buttons;
  std::string_view title;
};

// A tall plain button named by its label.
RButton button(std::string_view label, ui::Icon icon, shared::Act act, std::string_view tip);

// The button icon of a drawing tool: Split has a box cut by an overshooting line of its own;
// every other tool takes the plan's tool drawing.
ui::Icon tool_icon(Tool tool);

// The width a button needs, in points, with the kit's `body` font.
float button_w(const controls::Kit& kit, const RButton& b);
// A group's width as its layout takes it, in points, without painting.
float group_w(const controls::Kit& kit, const RGroup& group);

// The groups in rows for `available` points: ranges of group indexes, first in, last out. A row
// ends before a group that would take it past the width, never empty; no groups: one empty row.
using Rows = std::vector<std::pair<std::size_t, std::size_t>>;
Rows drop_rows(const controls::Kit& kit, std::span<const RGroup> groups, float available);

// Lays out and paints one group at the current place of a left-to-right row, in the band
// `top`..`bottom` (pixels); the command of the button or menu entry clicked in it, if any.
// `shut_menu`: a button's menu open in it shuts (the window's Escape), picking nothing.
std::optional<shared::Act> ribbon_group(const controls::Kit& kit, const RGroup& group, float top,
                                        float bottom, bool shut_menu = false);

// The "ribbon list open" record: the frame in which a button's menu was last open and the
// menu's rectangle (pixels); read by the drop list, so that a press in the menu keeps it open.
struct OpenList {
  int frame = -1;
  ui::Rect rect;
};
inline constexpr std::string_view open_list_key = "ribbon list open";
std::optional<OpenList> open_list();

}  // namespace grimsell::chrome
