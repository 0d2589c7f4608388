// Where a room's noted details live in the job and how they move. A drawn room keeps its
// `job::details::RoomDetails` itself; every other room (measured, merged by linking, a measured
// flight) has them in the job's list of `job::details::PlacedDetails` under its id, beside its
// stair tread thickness. A drawn flight keeps its tread thickness in its flight record.
//
// The properties panel reads through `room_details` and `tread_thickness`; the editor's details
// commands write through `put_details`; the merge, split, cut-out and unmerge commands move
// details with `take_details`, `add_details`, `gather`, `merge_keeps` and `named_part`. Tread
// thicknesses stay where they are: nothing here that moves details touches them.
//
// Also the open questions the details leave (`tread_checks`, `detail_checks`), which the
// needs-a-look list and the printed summary take in that order: tread checks first.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/details.hpp"
#include "job/job.hpp"
#include "job/joists.hpp"
#include "job/subfloor.hpp"
#include "job/thick.hpp"

namespace plan {
struct Plan;
}

namespace plan::details {

// What a merged room keeps of its parts' details. Planks across the joists are the default and
// are kept as none. `lost` holds the sentences for what was not kept, joined by a blank.
struct MergeKeeps {
  std::optional<job::subfloor::WallBase> wall_base{};
  std::optional<job::subfloor::Subfloor> subfloor{};
  std::optional<job::joists::Planks> planks{};
  std::optional<job::joists::Joists> joists{};
  std::optional<std::string> lost{};
  friend bool operator==(const MergeKeeps&, const MergeKeeps&) = default;
};

// The room's details (a copy), an empty record when it has none. A drawn room's own, else those
// filed under the id.
job::details::RoomDetails room_details(const job::Job& job, std::string_view room);

// A drawn room's flight's tread thickness, else the one filed under the id; none when not set.
std::optional<job::Thick> tread_thickness(const job::Job& job, std::string_view room);

// A drawn room's details become exactly `details` (none clears them). Any other id's filed record
// (made when missing) takes them, keeping its tread thickness; an emptied record and an emptied
// list are dropped.
void put_details(job::Job& job, std::string_view room,
                 std::optional<job::details::RoomDetails> details);

// The room's details taken out of the job, tidied; none when it had none. A filed record that
// holds only a tread thickness is left as it is.
std::optional<job::details::RoomDetails> take_details(job::Job& job, std::string_view room);

// `a` with `b` added: a's subfloor and wall base win; b's joists (and planks, when a has none)
// only when a has no joists; lists appended; counts summed and capped at 99.
job::details::RoomDetails added(job::details::RoomDetails a, const job::details::RoomDetails& b);

// The room's details with `details` added, tidied, put back. Nothing for none.
void add_details(job::Job& job, std::string_view room,
                 std::optional<job::details::RoomDetails> details);

// Every listed room's details taken out, in order, and added up onto the first that had any;
// none when none had any.
std::optional<job::details::RoomDetails> gather(job::Job& job,
                                                const std::vector<std::string>& rooms);

// What a merged room of `parts` ((room id, name for the words) pairs, in order) keeps; the part
// whose id is `start` wins ties. Joists and planks count only on a nail-down or staple-down floor.
MergeKeeps merge_keeps(const job::Job& job,
                       const std::vector<std::pair<std::string, std::string>>& parts,
                       std::string_view start);

// The part of merge `merge` (an index into the job's merges) that takes the merged room's details
// back on unmerge: the first whose name is the merge's name, else the first part; none past the
// list or for a merge without parts.
std::optional<std::string> named_part(const job::Job& job, std::size_t merge);

// One open question about a room's details, with the room's id.
struct TreadCheck {
  std::string room{};
  std::string words{};
  friend bool operator==(const TreadCheck&, const TreadCheck&) = default;
};
struct DetailCheck {
  std::string room{};
  std::string words{};
  friend bool operator==(const DetailCheck&, const DetailCheck&) = default;
};

// Hard-surface flights whose tread thickness was not measured, in the plan's hard-room order.
std::vector<TreadCheck> tread_checks(const Plan& plan, const job::Job& job);
// Per room, groups and rooms in plan order (flights and the parts of a merge skipped): subfloor
// problems, a ceramic tile wall base, built-ins without a base, a floor drain on a subfloor that
// isn't concrete, and a fastened floor whose joists' way isn't known.
std::vector<DetailCheck> detail_checks(const Plan& plan, const job::Job& job);
// "{label}: tread thickness not measured. Hardwood and vinyl stairs need it.", the label being
// the name when it holds "stair" in any case, else "Stairs {name}".
std::string tread_words(std::string_view name);

}  // namespace plan::details
