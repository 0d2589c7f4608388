// Stand-in: the records of merged rooms as the plan keeps them, holding what the plan needs until
// the merge code is built (taking merged rooms out of their groups, the open merge and the
// sentences come with it). The plan carries them unread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "plan/view.hpp"

namespace plan::merge {

// The merged-room part of a room shape.
struct Merged {
  std::vector<std::string> parts{};  // the part room ids, in stored order
  std::vector<std::pair<std::string, std::string>> part_areas{};  // (name, area text) per part
  bool has_measured = false;
  bool start_placed = false;
  // (merged corner, part room id, that part's corner) for each merged corner a part shares.
  std::vector<std::tuple<std::size_t, std::string, std::size_t>> corners{};
  std::string measured_by{};
  std::vector<std::size_t> homes{};  // groups of the plan the measured parts come from
  // (section id, origin id, part room id) for each measured part.
  std::vector<std::tuple<std::string, std::string, std::string>> measured_parts{};
  friend bool operator==(const Merged&, const Merged&) = default;
};

// The merge whose parts are open for editing.
struct OpenMerge {
  std::string id{};
  std::string name{};
  std::vector<std::string> parts{};
  std::vector<View> outline{};  // empty when the parts don't make one room
  friend bool operator==(const OpenMerge&, const OpenMerge&) = default;
};

// Why a stored merge is drawn as its parts. `part` names the part for the first two kinds and
// is empty for the others.
struct MergeProblem {
  enum class Kind : std::uint8_t { MissingPart, UnplacedPart, NotTouching, MakesHole };
  Kind kind = Kind::MissingPart;
  std::string merge{};  // the merge's id
  std::string part{};
  friend bool operator==(const MergeProblem&, const MergeProblem&) = default;
};

}  // namespace plan::merge
