// The plain rules of the subfloor notes: whether 9x9 tile is noted for a room, and the tails of
// the Subfloor and Built-ins headings. No toolkit here.
#pragma once

#include "job/details.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace job {
struct Job;
}

namespace grimsell::subfloor {

// Whether the floor words of a measured room behind `room` (the parts when it names a merge)
// hold "9x9", ASCII letters compared without case. Drawn rooms don't keep floor words.
bool asbestos_in(const job::Job& job, std::string_view room);

// The Subfloor heading's tail: empty, ", 1 problem" or ", {} problems".
std::string problems_tail(std::size_t problems);

// The Built-ins heading's tail from the built-ins without a noted base.
std::string bases_tail(const job::details::RoomDetails& details);

}  // namespace grimsell::subfloor
