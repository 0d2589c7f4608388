// The command items of the pick and the room commands' icons.
#include "grimsell/window/context.hpp"

#include "grimsell/shared/plan_state.hpp"
#include "grimsell/window/viewer.hpp"
#include "job/layout_record.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"

#include <cmath>
#include <numbers>

namespace grimsell::context {

namespace {

// Picked rooms win over a picked door: with at least one room found the list is settled before the
// door is looked at. With neither, it comes back empty.
std::vector<CtxItem> context_pick_items(const plan::Editor& editor,
                                        const plan::pick::Selection& selection,
                                        const std::optional<DoorPick>& door) {
  std::vector<CtxItem> items;
  const plan::Plan& plan = editor.plan;
  const std::vector<plan::pick::RoomRef> rooms = selection.rooms(plan);
  if (!rooms.empty()) {
    // One room has nothing to merge with, so Merge is then left out rather than listed with a
    // reason.
    if (rooms.size() >= 2) items.push_back({CtxAct::Merge, std::nullopt});
    bool some_drawn = false;
    bool some_unmerged = false;
    for (const plan::pick::RoomRef& at : rooms) {
      const plan::RoomShape& room = plan.groups[at.first].rooms[at.second];
      // A merged room counts toward neither flag, so it can't turn Delete on by itself.
      if (room.merged) continue;
      some_unmerged = true;
      // One such room is enough to leave Delete on, even when the pick also holds measured or
      // merged rooms.
      if (room.measured_by) some_drawn = true;
    }
    std::optional<std::string> off;
    // The reason depends on what else was picked: a merged room alone leaves both flags false and
    // gets the Unmerge text, while a merged room with a measured one sets some_unmerged and gets
    // the measured text.
    if (!some_drawn)
      off = some_unmerged
                ? "Measured rooms are the job's measure: they aren't deleted."
                : "A merged room: Unmerge it in its panel first, then delete the parts you drew.";
    items.push_back({CtxAct::Delete, std::move(off)});
    return items;
  }
  if (door) {
    std::optional<std::string> off;
    if (door->measured) off = "A measured door is the job's measure: it isn't deleted.";
    items.push_back({CtxAct::Delete, std::move(off)});
  }
  return items;
}

// Any missing precondition gives an empty list: no layout, not exactly one room, or a room the
// layout doesn't hold. Past those checks both commands are listed, each with its own reason or
// none.
std::vector<CtxItem> context_carpet_items(const plan::Editor& editor,
                                          const plan::pick::Selection& selection,
                                          const layout::Layout* laid) {
  if (laid == nullptr) return {};
  const std::vector<plan::pick::RoomRef> rooms = selection.rooms(editor.plan);
  if (rooms.size() != 1) return {};
  const plan::RoomShape& room = editor.plan.groups[rooms[0].first].rooms[rooms[0].second];
  const layout::RoomLay* lay = laid->room(room.id);
  if (lay == nullptr) return {};
  std::vector<CtxItem> items;
  std::optional<std::string> turn;
  // Stairs turn off only the turning; the reset below is judged separately.
  if (lay->flight) turn = "Stairs are cut down the steps: no turning, no seams to move.";
  items.push_back({CtxAct::TurnCarpet, std::move(turn)});
  // The job keeps a room's carpet choices under its id, not its shown name.
  const job::RoomLayout* kept = editor.job.layout ? editor.job.layout->room(room.id) : nullptr;
  std::optional<std::string> reset;
  // The null test must come first, as the rest reads through the pointer. A record that exists but
  // holds no lay, fills or shift counts as nothing to reset.
  if (kept == nullptr || (!kept->lay && kept->fills.empty() && !kept->shift))
    reset = "Nothing to put back: this room's carpet is as it was first laid.";
  items.push_back({CtxAct::ResetLay, std::move(reset)});
  return items;
}

}  // namespace

// The editor is checked here because both helpers take it by reference. The door plays no part in
// the carpet list, nor the layout in the other.
std::vector<CtxItem> items_for(const plan::Editor* editor, const plan::pick::Selection& selection,
                               const std::optional<DoorPick>& door, const layout::Layout* laid,
                               bool carpet) {
  if (editor == nullptr) return {};
  return carpet ? context_carpet_items(*editor, selection, laid)
                : context_pick_items(*editor, selection, door);
}

// The result points into the caller's vector, so it is good only while that vector lives
// unchanged; don't pass a temporary and keep the pointer.
const CtxItem* find(const std::vector<CtxItem>& items, CtxAct act) {
  for (const CtxItem& item : items)
    if (item.act == act) return &item;
  return nullptr;
}

namespace icons {

namespace {

Stroke open(std::vector<ui::Vec> points) { return {std::move(points), false}; }
Stroke shut(std::vector<ui::Vec> points) { return {std::move(points), true}; }

}  // namespace

std::vector<ui::Vec> arc(float start, float end, ui::Vec centre, float radius) {
  std::vector<ui::Vec> points;
  points.reserve(17);
  for (int i = 0; i <= 16; ++i) {
    // Sixteen equal steps include both ends: from -90 to 200 each step is 18.125 degrees, and i =
    // 8 gives 55.
    const double degrees = start + (end - start) * static_cast<double>(i) / 16.0;
    const double a = degrees * std::numbers::pi / 180.0;
    points.push_back({centre.x + radius * static_cast<float>(std::cos(a)),
                      centre.y + radius * static_cast<float>(std::sin(a))});
  }
  return points;
}

Icon hole() {
  return {shut({{2.5f, 3.5f}, {17.5f, 3.5f}, {17.5f, 16.5f}, {2.5f, 16.5f}}),
          shut({{7, 7.5f}, {13, 7.5f}, {13, 12.5f}, {7, 12.5f}})};
}

Icon align() {
  return {open({{3.5f, 2.5f}, {3.5f, 17.5f}}),
          shut({{6.5f, 4.5f}, {16.5f, 4.5f}, {16.5f, 8.5f}, {6.5f, 8.5f}}),
          shut({{6.5f, 11.5f}, {12.5f, 11.5f}, {12.5f, 15.5f}, {6.5f, 15.5f}})};
}

// The second room is left open at x = 10, where the first one's right side already draws the
// shared wall.
Icon merge() {
  return {shut({{2.5f, 5.5f}, {10, 5.5f}, {10, 14.5f}, {2.5f, 14.5f}}),
          open({{10, 5.5f}, {17.5f, 5.5f}, {17.5f, 14.5f}, {10, 14.5f}})};
}

// The dashed line at x = 10 has four dashes 2.5 long with gaps of 2, from y = 2 to 18. The two
// arrows mirror each other about it.
Icon nudge(bool right) {
  Icon icon;
  for (int k = 0; k < 4; ++k)
    icon.push_back(open(
        {{10, 2.0f + 4.5f * static_cast<float>(k)}, {10, 4.5f + 4.5f * static_cast<float>(k)}}));
  if (right) {
    icon.push_back(open({{12.5f, 10}, {18.5f, 10}}));
    icon.push_back(open({{15.5f, 7}, {18.5f, 10}, {15.5f, 13}}));
  } else {
    icon.push_back(open({{7.5f, 10}, {1.5f, 10}}));
    icon.push_back(open({{4.5f, 7}, {1.5f, 10}, {4.5f, 13}}));
  }
  return icon;
}

// The arc starts at the top, (10, 10.5 - 6.5) = (10, 4), which is the arrowhead's tip; moving the
// centre or radius means moving the tip too.
Icon reset() { return {open(arc(-90, 200, {10, 10.5f}, 6.5f)), open({{7, 1}, {10, 4}, {7, 7}})}; }

Icon trash() {
  return {open({{3, 5}, {17, 5}}), open({{7.5f, 5}, {7.5f, 2.5f}, {12.5f, 2.5f}, {12.5f, 5}}),
          open({{4.8f, 5}, {6, 17.5f}, {14, 17.5f}, {15.2f, 5}}), open({{8.5f, 8}, {8.5f, 14.5f}}),
          open({{11.5f, 8}, {11.5f, 14.5f}})};
}

// The end is 450 rather than 90 so that the angle grows through three quarters of a turn; 180 to
// 90 would draw the other quarter, backwards.
Icon rotate() {
  return {open(arc(180, 450, {10, 11}, 6.5f)), open({{13, 1.8f}, {10, 4.5f}, {13, 7.2f}})};
}

Icon cut_out() {
  return {shut({{2.5f, 3.5f}, {17.5f, 3.5f}, {17.5f, 16.5f}, {2.5f, 16.5f}}),
          open({{10, 3.5f}, {10, 10}, {17.5f, 10}}),
          open({{11.5f, 3.5f}, {11.5f, 8.5f}, {17.5f, 8.5f}})};
}

// The quarter arc runs from (5, 12) to (12, 5), where the last stroke's arrowhead has its tip.
Icon flip_lay() {
  return {open({{2, 16.5f}, {12, 16.5f}}),
          open({{4.5f, 14}, {2, 16.5f}, {4.5f, 19}}),
          open({{9.5f, 14}, {12, 16.5f}, {9.5f, 19}}),
          open({{16.5f, 2}, {16.5f, 12}}),
          open({{14, 4.5f}, {16.5f, 2}, {19, 4.5f}}),
          open({{14, 9.5f}, {16.5f, 12}, {19, 9.5f}}),
          open(arc(180, 270, {12, 12}, 7)),
          open({{10, 3.2f}, {12, 5}, {10, 6.8f}})};
}

// The rear square stops where it meets the front one's edges, at (7.5, 12.5) and (12.5, 7.5), so
// no line crosses the front square.
Icon duplicate() {
  return {open({{7.5f, 12.5f}, {3.5f, 12.5f}, {3.5f, 3.5f}, {12.5f, 3.5f}, {12.5f, 7.5f}}),
          shut({{7.5f, 7.5f}, {16.5f, 7.5f}, {16.5f, 16.5f}, {7.5f, 16.5f}})};
}

}  // namespace icons

}  // namespace grimsell::context

namespace grimsell {

std::vector<context::CtxItem> Viewer::context_items_for(bool carpet) const {
  return context::items_for(editor.get(), selection, door_pick, laid(), carpet);
}

}  // namespace grimsell
