// The small word functions inside the solver's sentences: lengths in their short form, lists of
// compared numbers, and the sentences of what the solver assumed instead of measuring.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "solve/problem.hpp"
#include "solve/records.hpp"
#include "units/length.hpp"

namespace solve::words {

// The length's short form (`units::Length::fmt_short`): 4 1/2" under a foot, else 0'0, 3'4 1/2.
// (Named for what it does: `short` is a C++ keyword.)
inline std::string short_form(units::Length length) { return length.fmt_short(); }

// The distinct lengths in first-seen order, each in short form, joined with " vs ".
std::string values(const std::vector<Problem::Value>& values);

// "left-right" for x, "up-down" for y.
std::string_view axis_word(job::Axis axis);

// The sentence of one assumption of a room of section `section`. For wall thicknesses, filled-in
// and estimated marks the mark's value as written on the sheet stands for it when the section
// and the mark are found, else the stored text itself.
std::string assumption_words(const job::Job& job, std::string_view section,
                             const Assumption& assumption);

}  // namespace solve::words
