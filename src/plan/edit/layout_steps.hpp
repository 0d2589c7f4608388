// The job screen's carpet layout steps that touch only room entries and the job's gap, as
// changes of the layout record: the editor's named steps (editor_layout.cpp) run them inside
// `Editor::edit_layout`, which then drops entries left empty and a record left empty. The room's
// entry is the first entry whose `room` equals the id byte for byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/layout_record.hpp"
#include "units/length.hpp"

namespace plan {

// The room's `lay` (its entry made when missing).
void set_lay(job::Layout& layout, std::string_view room, std::optional<job::Axis> lay);
// Own pattern start: each room's entry, made when missing, gets `pattern` own. Lined up with its
// group (`own` false): each room that has an entry loses its `pattern`; no entry is made.
void set_pattern(job::Layout& layout, const std::vector<std::string>& rooms, bool own);
// The flight's `split` (none takes the pieces away).
void set_split(job::Layout& layout, std::string_view flight,
               std::optional<std::vector<std::uint32_t>> split);
// Every entry of the room (not only the first) loses `lay`, `shift` and its fill edits.
void reset_lay(job::Layout& layout, std::string_view room);
// Replaces the fill edits of `piece` by one {piece, count, at in sheet form}, keeping the edits in
// order of piece (equal pieces in their order); an unset `lay` takes `way`, so that the edit stays
// with the way it was made on.
void set_fill(job::Layout& layout, std::string_view room, std::uint64_t piece, std::uint64_t count,
              const std::vector<units::Length>& at, std::optional<job::Axis> way);
// The other way from `in_force`, stored only when it isn't the way the layout takes by itself.
void flip_lay(job::Layout& layout, std::string_view room, job::Axis in_force,
              std::optional<job::Axis> own_way);
// `shift` := "0'0" with the zero mark (a shift that started from a non-zero drawn start set back
// to zero), else the shift in sheet form when it isn't zero, else unset; an unset `lay` takes
// `way`.
void shift_seams(job::Layout& layout, std::string_view room, units::Length shift,
                 std::optional<job::Axis> way, bool zero_mark);

}  // namespace plan
