// The north dialog: a dial whose needle follows the pointer, the degrees typed in a row, the north
// in words, and the buttons that put it on the job, take the compass off or leave it as it was.
// The working north is the dialog's own state, kept by the job window between frames and never in
// the job: what the user settles on comes back as a request the window makes one undo step of.
#pragma once

#include "job/north.hpp"

#include <optional>

namespace grimsell {

namespace controls {
struct Kit;
}

namespace openings {

// What the dialog's buttons asked: put `north` on the job ("Set north"), or take the compass off
// ("No compass", `north` none).
struct NorthAsk {
  std::optional<job::North> north;
  friend bool operator==(const NorthAsk&, const NorthAsk&) = default;
};

// The dialog for one frame while `open` holds the working north; nothing while it is none. The
// needle and the typed degrees change `open`; any button, Escape or a click outside closes the
// dialog (`open` none). A Set north or No compass is handed back for the window to carry out.
std::optional<NorthAsk> north_dialog(const controls::Kit& kit, std::optional<job::North>& open);

}  // namespace openings

}  // namespace grimsell
