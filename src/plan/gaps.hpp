// Where picked rooms face each other a wall apart: stretches of walls on an axis with a strip of
// wall between them (`gaps_apart`), walls that do so on a slant (`slants_apart`), and the doors
// of a room on such a stretch (`doors_facing`). Pure functions on the plan's exact points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "geom/booleans.hpp"
#include "plan/merge_trial.hpp"

namespace plan {
struct RoomShape;
}

namespace plan::merge {

// One `Apart` per pair of walls (rooms i < j in list order, walls in order) that look at each
// other across a strip 1 to `widest` thick, overlap along their line, and are not wholly floor of
// the rooms between them; duplicates left out.
std::vector<Apart> gaps_apart(std::span<const RoomShape> rooms, std::int64_t widest);
// The same on the rooms' floor already united by `united_floor`, for a caller that needs that
// floor too.
std::vector<Apart> gaps_apart(std::span<const RoomShape> rooms,
                              const std::vector<geom::Shape>& united, std::int64_t widest);
// Every room's `room_geom` united, as `gaps_apart` sees the floor; the booleans' refusal as is.
geom::Region united_floor(std::span<const RoomShape> rooms);

// The first pair of rooms (i < j) with walls, one of them at least slanted, that face each other
// nearly parallel (about 2 degrees or less) at most `widest` apart and overlap along the wall.
// Walls with a point beyond the booleans' coordinate limit are passed over: no merge of them can
// be worked out anyway.
std::optional<std::pair<std::size_t, std::size_t>> slants_apart(std::span<const RoomShape> rooms,
                                                                std::int64_t widest);

// The room's own doors on the stretch `apart` gives it (`first`: the room is the first of the
// pair), in opening order.
std::vector<GapDoor> doors_facing(const RoomShape& room, const Apart& apart, bool first);

// The rectangle across the wall of `apart` over lo..hi along it.
geom::Shape across(const Apart& apart, std::int64_t lo, std::int64_t hi);

}  // namespace plan::merge
