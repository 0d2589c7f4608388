// The keys of the job's issues that the user has looked at (`job::Job::looked`). One issue, the
// count of marks on the measure-sheet photo not yet in a room, carries its count in its key, so
// that a later, larger count comes back as not looked at. Its reader lives here, with the record,
// because both the editor's command that writes the list and the job's progress that reads it
// need the one same rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace job {

// N when the key is "The reader found N number on the photo" or "... numbers on the photo", N in
// ASCII digits with an optional leading sign; none for any other text and for an N past 64 bits.
std::optional<std::int64_t> unplaced_count(std::string_view key);

}  // namespace job
