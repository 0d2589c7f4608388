// Day numbers and case tags: the number that tells apart several jobs of one customer on one
// day, the tag a name takes inside a job's case text, and the step that reads the day number out
// of the case text of files older than format 5, where those files kept it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <expected>

#include "json/error.hpp"
#include "json/value.hpp"

namespace job::day {

// The job's number among the jobs of its date and customer name: 2 or more. The first job of a
// date and name has none.
using DayNumber = std::uint32_t;

// File form: a bare whole number. Anything but a whole number of 64 bits is refused with the
// family's words and the expectation "i64"; a number outside 2 to 4294967295 by its own rule.
std::expected<DayNumber, json::Error> read_day_number(const json::Value& v);
json::Value write_day_number(const DayNumber& n);

// Letters (lower-cased by the full mapping) and numeric characters, every other run of
// characters one hyphen, never a hyphen at either end.
std::string slug(std::string_view text);

// `slug` cut to at most 60 characters, again without a hyphen at the end: the tag a name takes
// inside a case text.
std::string name_tag(std::string_view text);

// The migration from format 4 to 5: files before format 5 ended the case text of a job named by
// last name with a hyphen and the day number. Adds "day_number" at the end of the job object when
// the case text holds one; otherwise leaves the object as it is.
void number_from_tag(json::Object& job);

}  // namespace job::day
