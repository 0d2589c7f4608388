// What happens to a room's belongings when rooms are merged, split or cut out and new drawn rooms
// take their place: the floor choices (layout entries) moved, kept or forgotten, the rooms that
// are replaced removed or baked, the name and measured-by text a replacing room takes, its stored
// ring texts, and its doors, windows and start re-seated on the new outline. The merge, split,
// cut-out and leftover-wall commands call these on a copy of the job, in the order each command
// needs: floor choices are always carried before the room that held them is removed, because
// removing a room forgets its entry.
//
// Every job list these functions empty is removed (the field becomes absent), and every list they
// add to is created when it was absent. Nothing here fails with a message: what can't be carried
// is left out and the caller counts it.
//
// Geometry is exact integer arithmetic on plan points: a point at distance d along a wall S to T
// (L the square root of |T - S|^2 rounded down) is S + (T - S) d / L per axis, to the nearest
// sixteenth with halves up; on a wall of no length it is S. Differences of coordinates saturate
// at the 64-bit limits; products are exact in 128 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/drawn.hpp"
#include "job/merge.hpp"
#include "job/window.hpp"
#include "plan/doors.hpp"
#include "plan/view.hpp"
#include "units/length.hpp"

namespace job {
struct Job;
}

namespace plan {
struct Plan;
struct RoomShape;
}  // namespace plan

namespace plan::merge {

// ---- Floor choices ---------------------------------------------------------------------------

// Removes the room's layout entries; a layout record left with no entries, no products and no
// roll, gap, carpet or no-default choice goes too.
void forget_entry(job::Job& job, std::string_view id);

// Gives `to` the product, carpet and no-product choices of `from`'s entry, replacing `to`'s own
// entries (none is added when every choice comes out unset). Nothing happens when `from` has no
// entry. `from`'s entry stays.
void carry_entry(job::Job& job, std::string_view from, std::string_view to);

// The merged room `made` takes the floor choices of the part `keep`; each other part (id, name
// pairs in pick order) whose product or carpet it doesn't share gets one sentence. The note is
// the sentences joined by single spaces, none when there are none; no layout record: no change.
std::optional<std::string> carry_floor(job::Job& job,
                                       std::span<const std::pair<std::string, std::string>> parts,
                                       std::string_view keep, std::string_view made);

// ---- Removing and baking rooms -----------------------------------------------------------------

// Removes drawn room `id`, its layout entry, its start records and its lock.
void drop_drawn(job::Job& job, std::string_view id);
// Removes merge `id`, its layout entry and the windows placed on it.
void drop_merge(job::Job& job, std::string_view id);
// Forgets measured room `id`'s layout entry and lists it as baked (once): it stays in its
// section but no longer shows on the plan.
void bake_measured(job::Job& job, std::string_view id);
// Removes or bakes the room that new drawn rooms replace: a merged room's merge goes, with its
// drawn parts, and its measured parts are baked; a drawn room goes; a measured room is baked. A
// baked measured room's placed windows stay under its id.
void bake(job::Job& job, const RoomShape& room);

// The first free merge id "M{n}", n from 1: no room, drawn room, merge, layout entry, placed
// window, room-details record or placed furniture names it.
std::string next_merge_id(const job::Job& job);

// ---- Names and stored rings ---------------------------------------------------------------------

// The name a room replacing `room` takes: a drawn room's stored name, else the name it shows.
std::string base_name(const job::Job& job, const RoomShape& room);
// The measured-by text a replacing room takes: a merged room's or a drawn room's, else empty.
std::string measured_by(const RoomShape& room);

// A shape's outline and holes as a drawn room stores them, through the plan's origin.
struct Rings {
  std::vector<job::CornerText> corners{};
  std::optional<std::vector<std::vector<job::CornerText>>> holes{};  // none without holes
  friend bool operator==(const Rings&, const Rings&) = default;
};
Rings frame_rings(const Plan& plan, const RoomShape& shape);

// ---- Openings and starts on a new outline
// -----------------------------------------------------------

// Whether the opening at distance `from` with width `width` on wall `wall` of the outline has its
// ends at p and q, either way round: exactly on a wall along an axis, within a sixteenth in each
// coordinate on a slanted one. A wall the outline lacks: false.
bool same_spot(std::span<const View> outline, std::size_t wall, std::int64_t from,
               std::int64_t width, View p, View q);

// The distance to store for an opening typed `typed` from old_wall.first (width `width`) that
// now lands at `worked_out` along wall `wall` of the outline: the typed distance carried onto the
// new wall when it agrees with the geometry within a sixteenth and fits, else `worked_out`.
std::int64_t typed_spot(std::span<const View> outline, std::size_t wall,
                        std::pair<View, View> old_wall, std::int64_t typed, std::int64_t width,
                        std::int64_t worked_out);

// The doors that still sit on a shape, each span put on its outline alone.
struct Onto {
  std::optional<std::vector<job::DrawnDoor>> doors{};  // none when no door is kept
  std::vector<std::size_t> kept{};                     // the positions of the kept spans
  friend bool operator==(const Onto&, const Onto&) = default;
};
Onto doors_onto(const RoomShape& shape, std::span<const doors::Gap> spans);

// A window of a room that joins a merge keeping its parts, put on the merged outline: it stood on
// the wall `old_wall`; the result names room `made`. None when it no longer fits a wall.
std::optional<job::PlacedWindow> carry_window(std::string_view made, std::pair<View, View> old_wall,
                                              const job::PlacedWindow& window,
                                              std::span<const View> outline);

// Stores room `id`'s start at `point` (on `box`, a box corner, when it stands off the outline),
// unless that is corner 0 with no box corner, the default.
void start_at(job::Job& job, std::string_view id, std::span<const View> outline, View point,
              std::optional<job::box_corner::BoxCorner> box);

}  // namespace plan::merge
