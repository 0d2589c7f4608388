// Where seams fall once a room or flight is laid: whether a seam line runs through a doorway's
// floor (room laying warns about it), and which butt seam or seam line lies under the canvas's
// pointer. Both only read what they are given.
#pragma once

#include <optional>

#include "job/section.hpp"
#include "layout/records.hpp"
#include "plan/shape.hpp"
#include "plan/view.hpp"

namespace layout {

// The point of `seam` halfway along its stretch through the floor of the opening's doorway (the
// band from the doorway line back against the opening's inward direction, as deep as the
// doorway), or none. A seam lying on that floor's edge counts when the doorway line runs along
// the seams and not when it crosses them; a doorway line that does neither has no seam through
// it, nor does an opening without its doorway line, with both ends alike or without depth.
std::optional<plan::View> seam_in_doorway(const Seam& seam, const plan::OpeningShape& opening,
                                          job::Axis way);

}  // namespace layout
