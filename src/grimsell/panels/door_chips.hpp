// A door's chip rows in its Properties card: its sill and its kind, each a chip row
// (ui/chip_row.hpp) of the door's own choices, the chip of the value in force shown picked.
#pragma once

#include "grimsell/ui/chip_row.hpp"
#include "job/opening.hpp"
#include "job/threshold.hpp"

#include <optional>
#include <vector>

namespace grimsell::openings {

// A door's sill: "NOT MEASURED" first (none: nobody has looked), then the kinds of sill; an
// other sill of any words lights "Other", and picking "Other" asks for one with no words yet.
std::vector<controls::Choice<std::optional<job::Sill>>> sill_choices(
    const std::optional<job::Sill>& sill);
// A door's kind: "Door" and "Doorwall".
std::vector<controls::Choice<job::DoorKind>> kind_choices(job::DoorKind kind);

// The rows of a door's extras: "Sill" and "Kind", giving the value picked, if any.
std::optional<std::optional<job::Sill>> sill_row(const controls::Kit& kit,
                                                 const std::optional<job::Sill>& sill);
std::optional<job::DoorKind> kind_row(const controls::Kit& kit, job::DoorKind kind);

}  // namespace grimsell::openings
