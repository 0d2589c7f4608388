// The fields the properties panel writes on one picked door or doorway: one field of an exterior
// door's threshold, or one part of the floor heights noted at the door. Each change sets exactly
// one field to the value given (an absent value clears it); the editor's `set_threshold` and
// `set_heights` apply them as undo steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "job/heights.hpp"
#include "job/thick.hpp"
#include "job/threshold.hpp"

namespace plan::door_fields {

struct LeadsTo {
  std::optional<std::string> value{};
};
struct SillPicked {  // from the choice row
  std::optional<job::Sill> value{};
};
struct OtherSill {  // the sill as other, with the typed words
  std::string words{};
};
struct Rise {
  std::optional<job::Thick> value{};
};
struct DoorBottom {
  std::optional<job::Thick> value{};
};
struct Transition {
  std::optional<std::string> value{};
};
using ThresholdChange = std::variant<LeadsTo, SillPicked, OtherSill, Rise, DoorBottom, Transition>;

void apply(job::Threshold& threshold, const ThresholdChange& change);

// The five parts of a door's floor heights, numbered as the panel numbers them.
enum class HeightsPart : std::uint8_t {
  other_side_thickness,
  other_side_words,
  there_now_words,
  there_now_thickness,
  molding,
};

// `words` is read for the word parts and the molding, `thickness` for the thickness parts.
struct HeightsChange {
  HeightsPart part = HeightsPart::other_side_thickness;
  std::optional<std::string> words{};
  std::optional<job::Thick> thickness{};
};

// The record with the part set (a missing side made for it) and tidied: none when nothing is left.
std::optional<job::heights::Heights> apply(std::optional<job::heights::Heights> heights,
                                           const HeightsChange& change);

}  // namespace plan::door_fields
