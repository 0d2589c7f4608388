// The keys of the job's issues that the user has looked at (`job::Job::looked`), and the reader of
// the count of photo numbers not yet in a room that a reader note carries. Both the editor's
// command that tidies the list and the job's progress words need that one same rule, so it lives
// here, with the record.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace job {

// N from "The reader found N numbers on the photo..." or "N number on the photo...": the prefix
// "The reader found " is dropped when present, then the leading run of ASCII digits (no sign) is
// N, and the rest must begin " numbers on the photo" or " number on the photo". None when there
// are no digits, the rest doesn't begin so, or N is past 64 bits.
std::optional<std::uint64_t> unplaced_count(std::string_view text);

}  // namespace job
