// The user's changed numbers and the ids that name things of the measured sections:
// an override names a mark of a section and gives the length text that replaces its value
// when the job is solved (the mark itself keeps its measured value); an origin id names one
// start point of a section (the placement's frame). Also the reading of a length text that may
// carry a leading minus sign, used for plan coordinates and seam shifts.
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/section.hpp"
#include "json/record.hpp"
#include "units/length.hpp"

namespace job {

struct Override {
  std::string section{};  // the id of the section that holds the mark
  std::string mark{};     // the id of the mark whose value is replaced
  std::string value{};    // the replacing length text, as the user's change left it
  friend bool operator==(const Override&, const Override&) = default;
};
const json::Fields<Override>& json_fields(json::Tag<Override>);

struct OriginId {
  std::string section{};
  std::string origin{};
  friend bool operator==(const OriginId&, const OriginId&) = default;
};
const json::Fields<OriginId>& json_fields(json::Tag<OriginId>);

// A length text with an optional leading minus sign: white space skipped at the start, then
// "-" and the stored form negated, or the whole text in the stored form.
std::expected<units::Length, units::parse::ParseError> parse_signed(std::string_view text);

// The sections with each overridden mark carrying its override's text: for every mark, the
// first override in list order naming its section id and mark id counts, and only when its
// text reads as a length (a later override of the same mark is not tried). Takes the sections
// by value, so the caller decides what is copied; the job's own sections are never changed.
std::vector<Section> with_overrides(std::vector<Section> sections,
                                    const std::optional<std::vector<Override>>& overrides);

// The override text in force for one mark (a view into `overrides`): the first override naming
// both ids, when its text reads as a length; none otherwise. Gives a text exactly when
// `with_overrides` replaces that mark's value, and the same text.
std::optional<std::string_view> override_of(const std::optional<std::vector<Override>>& overrides,
                                            std::string_view section, std::string_view mark);

}  // namespace job
