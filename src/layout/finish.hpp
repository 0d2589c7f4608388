// Finishing and ranking the searched layouts. The direction search ranks layouts by roll length
// and seams alone (pick.hpp); this settles what that leaves open before the held search compares
// its runs. Among layouts that cost the same (`same_rank`), the one hiding the most seam length
// under furniture is preferred, trying also each furnished free room turned the other way when
// the search only climbed. `finish_today` applies that to a search's first pick, `finish_new` to a
// try the held search chose, and then moves patterned rooms that may shift their own grid to the
// shift that cuts least, kept only when it costs no roll and no seam.
//
// Both keep what they started from when a candidate merely ties. Nothing here fails.
#pragma once

#include <cstddef>
#include <optional>

#include "job/layout_record.hpp"
#include "layout/records.hpp"
#include "layout/search.hpp"
#include "layout/start.hpp"

namespace layout {

// Whether two layouts cost the same: equal roll length, seam count, covered area, split points
// of the stair flights and number of drops. Shapes, places and checks may differ.
bool same_rank(const Layout& a, const Layout& b);

// How much of the layout's seams (seam lines, then butt seams) runs under the furniture of the
// set-up's rooms, room i against room i's furniture; stair flights add nothing. Saturates.
Length furniture_seams(const Layout& layout, const Start& start);

// The search's first pick, or the one of the counted tries (and of the furnished free rooms
// turned, with 5 free rooms or more) that ranks the same and hides strictly more seam length
// under furniture. Without furniture, the first pick as it is.
Layout finish_today(const Start& start, const std::optional<job::Layout>& layout,
                    std::size_t threads, const Searched& outcome);

// `chosen`, or as `finish_today` a try of all the outcome's (and the turned rooms' main and window
// tries) that hides more seam length; then the rooms that may shift their pattern moved to cut
// least, kept when that needs no more roll and no other seam count.
Layout finish_new(const Start& start, const std::optional<job::Layout>& layout, std::size_t threads,
                  const Searched& outcome, const Layout& chosen);

}  // namespace layout
