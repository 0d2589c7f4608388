// The room's seams held where the user put them: a new seam shift or a fill's butts, each one
// named undo step in the job's layout record; the next layout lays the room as held.
#include "grimsell/window/viewer.hpp"
#include "layout/edits.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grimsell {

std::pair<std::int64_t, bool> Viewer::shift_from(std::string_view room) const {
  if (!editor) return {0, false};
  const std::optional<job::Layout>& record = editor->job.layout;
  const std::int64_t held = layout::edits_for(record, room).second.v;
  if (const job::RoomLayout* entry = record ? record->room(room) : nullptr; entry && entry->shift)
    return {held, false};
  // Nothing held yet: the seams start where they are drawn now, not at shift 0, or the first
  // drag would jump them back to the roll's edge before moving them.
  // The seams wrap by the usable width of the roll the room is cut from.
  if (const layout::RoomLay* lay = layout ? layout->room(room) : nullptr) {
    const layout::Layout* roll = seam_roll(room);
    return {layout::drawn_shift(*lay, roll ? roll->settings : layout->settings).v, true};
  }
  return {held, false};
}

void Viewer::seams_moved(std::string_view room, std::int64_t start, bool from_drawn,
                         std::int64_t shift, job::Axis way, std::string_view verb) {
  if (!editor) return;
  if (from_drawn) {
    std::erase_if(seam_moves, [&](const auto& moved) { return moved.first == room; });
    seam_moves.emplace_back(std::string(room), start);
  }
  // Back to 0 from a drawn start that wasn't 0 is held as an explicit zero: an absent shift
  // would let the drawn start apply again.
  const bool zero_held = from_drawn && start != 0 && shift == 0;
  editor->shift_seams(room, units::Length{shift}, way, zero_held, verb == "move seams in");
}

void Viewer::set_fill(std::string_view room, std::uint64_t piece, std::uint64_t count,
                      const std::vector<units::Length>& at) {
  if (!editor) return;
  std::optional<job::Axis> way;
  if (const layout::RoomLay* lay = layout ? layout->room(room) : nullptr) way = lay->way;
  editor->set_fill(room, piece, count, at, way);
}

}  // namespace grimsell
