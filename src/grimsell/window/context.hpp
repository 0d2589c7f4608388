// What the pick allows of four commands, for the menus' and the ribbon's availability: Delete and
// Merge of the picked rooms or door, and the Seams view's Turn the carpet and Reset the carpet of
// the one picked room. Each listed command carries the reason it is off, or none when it can
// run; a command not listed is off for want of a suitable pick, and the caller words that itself.
// There is no right-click menu: these items only feed availability. Also here: the vector icons
// the ribbon draws on the room commands' buttons.
#pragma once

#include "grimsell/ui/icons.hpp"
#include "grimsell/ui/window.hpp"

#include <optional>
#include <string>
#include <vector>

namespace job {
struct Layout;
}
namespace layout {
struct Layout;
}
namespace plan {
class Editor;
}
namespace plan::pick {
class Selection;
}

namespace grimsell {
struct DoorPick;
}

namespace grimsell::context {

enum class CtxAct : std::uint8_t { Delete, Merge, TurnCarpet, ResetLay };

struct CtxItem {
  CtxAct act = CtxAct::Delete;
  std::optional<std::string> off;  // why it can't run; none: it can
  friend bool operator==(const CtxItem&, const CtxItem&) = default;
};

// The items of the pick: without the carpet commands, Merge and Delete of the picked rooms, or
// Delete of the picked door; with them, Turn the carpet and Reset the carpet of the one picked
// room found in `laid` (the carpet layout shown; none: nothing is laid yet). No editor: none.
std::vector<CtxItem> items_for(const plan::Editor* editor, const plan::pick::Selection& selection,
                               const std::optional<DoorPick>& door, const layout::Layout* laid,
                               bool carpet);

// The item of the act in the list, none when it isn't listed.
const CtxItem* find(const std::vector<CtxItem>& items, CtxAct act);

namespace icons {

// In the one icon form every icon takes, painted by `ui::paint_icon`.
using Stroke = ui::IconStroke;
using Icon = ui::Icon;

// The 17 points of an arc about `centre` from `start` to `end` degrees; with y down, growing
// angles turn clockwise on screen.
std::vector<ui::Vec> arc(float start, float end, ui::Vec centre, float radius);

Icon hole();
Icon align();
Icon merge();
Icon nudge(bool right);
Icon reset();
Icon trash();
Icon rotate();
Icon cut_out();
Icon flip_lay();
Icon duplicate();

}  // namespace icons

}  // namespace grimsell::context
