// The words printed pages share: the job's title at the top of every page and the sub line
// under it, who measured the job, the room table with its total row, the notes above the footer
// (undetermined doors, estimated numbers, rooms without carpet) and the test that tells stairs
// by their name. All pure; where there is nothing to say the result is empty or none.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace job {
struct Job;
}
namespace plan {
struct Plan;
}

namespace report {

// The page title: the job title with its " · " joiners as ", " for a job named by last name,
// else the last name and the area words of the case that don't repeat it.
std::string paper_title(const job::Job& job);

// "Who, place." when `customer` is asked for and known, then "Measured {date} by {who}." (or
// the measured-by words as they are), then "Printed {date}.", joined by single blanks.
std::string paper_sub(const job::Job& job, std::string_view printed, bool customer);

// "Measured by Ann and Bob" from the drawn rooms' measurers; "Measured {date}" when nobody is
// named but the job has measured or drawn rooms and its case starts with a date part.
std::optional<std::string> measured_by(const job::Job& job);

// Whether a name, lower-cased, holds "stair".
bool says_stairs(std::string_view name);

// A stair flight's name as the printed set and the screens call it: "Stairs {}" around it,
// unless it says stairs already ("Main stairs" is never "Stairs Main stairs").
std::string stairs_called(std::string_view name);

// "No carpet (grey): A, B." for the rooms without carpet that have no hard floor either.
std::optional<std::string> no_carpet_note(const plan::Plan& plan);

// The room table of a room plan page: room, SF, perimeter and less doors per row.
struct RoomTable {
  std::vector<std::array<std::string, 4>> table_rows{};
  std::array<std::string, 4> total_row{};
  friend bool operator==(const RoomTable&, const RoomTable&) = default;
};
RoomTable rows(const plan::Plan& plan);

// The notes of the room plan pages, in order: doors not placed, estimates, no carpet.
std::vector<std::string> notes(const plan::Plan& plan);

}  // namespace report
