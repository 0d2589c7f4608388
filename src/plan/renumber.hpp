// Keeping what counts a drawn room's corners and walls by index pointed at the same corners and
// walls when a command adds a corner, deletes one or mirrors the room: the room's own open walls,
// the layout start corners, and the start of a merge whose start part is the room. The commands
// run these on their working copy of the job right after storing the changed room, inside the
// same step. Each pair of mapping functions below is one command's renumbering; the two
// `renumber_*` functions apply any mapping.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "job/job.hpp"

namespace plan::edit {

// Gives each open wall of drawn room `id` the new walls `map` makes of its wall (one entry per new
// wall, in order; an entry equal to one already kept is dropped). A room left with none keeps no
// list. Nothing changes for a room that isn't there or has no open walls.
void renumber_open(job::Job& job, std::string_view id,
                   const std::function<std::vector<std::uint64_t>(std::uint64_t)>& map);

// Gives every start record of room `id`, and the start of every merge whose start part is `id`,
// the corner `map` makes of its corner. Other rooms' starts are untouched.
void renumber_starts(job::Job& job, std::string_view id,
                     const std::function<std::uint64_t(std::uint64_t)>& map);

// A corner added on wall `at` (the new corner is `at` + 1): the wall splits in two, later walls
// and corners shift up by one.
std::vector<std::uint64_t> wall_after_add(std::uint64_t wall, std::uint64_t at);
std::uint64_t corner_after_add(std::uint64_t corner, std::uint64_t at);

// Corner `gone` deleted, leaving `left` corners: its two walls become the one wall from the corner
// before it to the corner after it, and a start on it moves to the corner that followed it.
std::vector<std::uint64_t> wall_after_delete(std::uint64_t wall, std::uint64_t gone,
                                             std::uint64_t left);
std::uint64_t corner_after_delete(std::uint64_t corner, std::uint64_t gone, std::uint64_t left);

// The room of `count` corners mirrored: new corner k is old corner (count − k) mod count.
std::vector<std::uint64_t> wall_mirrored(std::uint64_t wall, std::uint64_t count);
std::uint64_t corner_mirrored(std::uint64_t corner, std::uint64_t count);

// The three commands' renumbering of both open walls and starts of room `id`.
void renumber_after_add(job::Job& job, std::string_view id, std::uint64_t at);
void renumber_after_delete(job::Job& job, std::string_view id, std::uint64_t gone,
                           std::uint64_t left);
void renumber_mirrored(job::Job& job, std::string_view id, std::uint64_t count);

}  // namespace plan::edit
