// The "Subfloor" tags on the plan: a small warning box inside each room with floor problems
// noted, at a free spot clear of the room's walls, of the texts the plan already shows and of the
// other tags. The spot and the choice of rooms are plain rules (no toolkit); `paint_marks` paints.
#pragma once

#include "grimsell/canvas/tags.hpp"

#include <optional>
#include <span>
#include <vector>

struct ImDrawList;

namespace job {
struct Job;
}
namespace plan {
struct Group;
struct RoomShape;
}  // namespace plan

namespace grimsell {
struct Pen;
}

namespace grimsell {

// Where a w by h box goes inside the outline (screen points): the candidate centres on a grid
// from 8 in off the top-left corner of the outline's box to 4 in off its bottom-right, nearest to
// the first first (ties in row order), the first whose box lies inside the outline, 2 clear of
// every wall and 4 clear of the taken boxes near the room. None when no candidate does: a room
// less than w + 12 by h + 12 has no candidates at all.
std::optional<ScreenBox> mark_spot(std::span<const ui::Vec> outline,
                                   std::span<const ScreenBox> taken, float w, float h);

// The rooms that get a tag, groups in plan order and rooms in group order: not stairs, not a part
// of a merge (the merged room speaks for its parts), with at least one subfloor problem noted.
std::vector<const plan::RoomShape*> rooms_with_problems(const std::vector<plan::Group>& groups,
                                                        const job::Job& job);

// Paints the tags of `rooms_with_problems`, each wide ("Subfloor" beside the diamond) where it
// fits, else compact (the diamond alone), else none; keeps clear of `taken`, of every locked
// room's lock sign and of the tags painted before it. The tags' boxes, in painting order.
std::vector<ScreenBox> paint_marks(const Pen& pen, const std::vector<plan::Group>& groups,
                                   const job::Job& job, std::vector<ScreenBox> taken);

}  // namespace grimsell
