// The group under a door's extras that offers what a door between two rooms can be: it stays a
// door (each room seamed and patterned on its own), or it becomes an opening that makes the two
// rooms one. Its widgets: a header band, a radio-like choice row and a small wrapping line. The
// group keeps nothing of its own; the keyboard moves between its two choices with the arrows.
#pragma once

#include "app/palette.hpp"
#include "grimsell/ui/widgets.hpp"

#include <span>
#include <string_view>

namespace grimsell::controls {
struct Kit;
}
namespace plan::between {
struct Between;
}

namespace grimsell::doormenu {

// One line under a choice's title, in its own colour.
struct Line {
  std::string_view text;
  app::theme::Rgba colour{};
};

// A band across the width filled `subtle`, the words in `strong` `ink` 8 points in, at least 28
// points high. It takes no clicks.
void header(const controls::Kit& kit, std::string_view text);
// A radio-like row as wide as the area: a ring (dotted when selected), the title and the lines
// under it. A disabled row takes no clicks and no keyboard. `id` tells the row from others.
ui::Response choice(const controls::Kit& kit, ui::Id id, bool selected, bool enabled,
                    std::string_view title, std::span<const Line> lines);
// A wrapping line in `small` and the colour given.
void small(const controls::Kit& kit, std::string_view text, app::theme::Rgba colour);

// The group for the door between two rooms: whether the enabled opening choice was clicked in
// this frame.
bool between_group(const controls::Kit& kit, const plan::between::Between& between);

// While one of the group's choices drawn in the last frame holds the keyboard: takes this frame's
// arrow presses (so the plan never nudges with them) and moves the keyboard to the other choice
// on a plain arrow, to the opening choice only while it is enabled. The job window runs it
// before its shortcuts; the group runs it again as it is drawn.
void choice_arrows();

}  // namespace grimsell::doormenu
