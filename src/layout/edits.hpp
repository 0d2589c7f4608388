// Layout edits from the canvas: the user drags a seam line (a new strip shift for the room) or a
// butt seam (a new place for one butt of a fill), and the window stores the result as the room's
// held choice in the job; the next layout honours it. These work out the new values, all on
// whole inches.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "job/layout_record.hpp"
#include "job/section.hpp"
#include "layout/records.hpp"

namespace layout {

// The room's held way (unset when none) and held shift: the stored shift text when it reads and
// is whole inches, else 0.
std::pair<std::optional<job::Axis>, Length> edits_for(const std::optional<job::Layout>& layout,
                                                      std::string_view room);

// The shift, from 0 up to the wrap width less one, that lays the bands again where the room's
// seams are drawn now, on the nearest whole inch. The wrap width is the usable width rounded down
// to whole inches: laying ignores a held shift that is not whole inches, so a shift wrapped by a
// part inch could never be applied.
Length drawn_shift(const RoomLay& room, const Settings& settings);

// A room's `shift` after its seams, shifted `from`, were dragged `drag` across: the drag on the
// nearest whole inch plus `from`, wrapped by the whole-inch usable width with the sum's sign (a
// negative sum stays negative; laying takes it mod the width alike). `from` is where the seams
// are, which a room laid from its drawn start doesn't hold in its own `shift`.
Length dragged_shift(Length from, Length drag, const Settings& settings);

// The fill's butt list with butt `index` dragged `drag` along, on the nearest whole inch and held
// at least 6 inches from its neighbours and the fill's ends; unchanged when the butt has no room
// to move; none when `index` is not in the list.
std::optional<std::vector<Length>> dragged_butt(const Fill& fill, std::size_t index, Length drag);

}  // namespace layout
