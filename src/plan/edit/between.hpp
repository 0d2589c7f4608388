// The card about a door in a wall between two rooms: which rooms, whether the door is drawn on
// both, how deep the doorway is, how much floor lies in it and what opening the door would mean,
// found by trying the merge of the two rooms. The editor builds it (`Editor::door_between`) from
// the current plan at each call, so a caller keys it on the editor's revision rather than asking
// every frame: each call runs a whole merge trial.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "job/opening.hpp"
#include "plan/refused.hpp"
#include "units/length.hpp"

namespace plan::between {

// The merge would succeed: the merged room's area text, the trial's sentences and how many
// doorways it opens.
struct Offer {
  std::string area{};
  std::optional<std::string> note{};
  std::size_t doorways = 0;
  friend bool operator==(const Offer&, const Offer&) = default;
};

// The merge would be refused: its sentence, when it has one, and its reason.
struct Refusal {
  std::optional<std::string> reason{};
  Refused refused = Refused::NotMovable;
  friend bool operator==(const Refusal&, const Refusal&) = default;
};

struct Between {
  std::array<std::string, 2> ids{};    // the room first on the plan first
  std::array<std::string, 2> names{};  // in the same order
  std::string floor{};                 // the floor in the doorway, as area text
  units::Length width{};               // the door's width, or its wall's length when shorter
  units::Length wall{};                // the job's wall thickness
  job::DoorKind kind = job::DoorKind::door;
  bool both = false;  // the other room shows the same door on its side of the wall
  std::variant<Offer, Refusal> outcome{};

  // "Between {} and {}"
  std::string header() const;
  // "Door, {} to {}" or "Doorwall, ...", with " (drawn on both rooms)" when `both`.
  std::string title() const;
  // "Door: two rooms" or "Doorwall: two rooms"
  std::string door_choice() const;
  // "{}, {} and the doorway become one room, {area}." (both doorways, all n doorways); none when
  // the merge would be refused.
  std::optional<std::string> opening_means() const;
  // "{wall} (the job's walls)", the wall to the nearest inch.
  std::string depth_words() const;
  // "{width} x {wall} of floor in the doorway: {floor}." or, for two doorways or more that the
  // merge opens, "Floor in the doorways: {floor}."
  std::string sum_words() const;
  friend bool operator==(const Between&, const Between&) = default;
};

// A merge refusal's sentence as a reason line: without a leading "Not merged: " (exactly those
// twelve characters) and with its first character upper-cased; empty for an empty sentence.
std::string reason_words(std::string_view sentence);

}  // namespace plan::between
