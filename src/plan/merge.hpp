// Stand-in: the records of merged rooms as the plan keeps them and the two calls the plan builder
// makes, holding what the plan needs until the merge code is built (taking merged rooms out of
// their groups, the open merge and the sentences come with it). Until then no merge is taken out
// and none is open. The plan carries the records unread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "plan/view.hpp"

namespace job {
struct Job;
}

namespace plan {
struct Group;
struct Plan;
struct RoomShape;
}  // namespace plan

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

// Takes every stored merge but the one being edited (`edited`) out of `groups` into a merged
// group, and answers the stored merges' problems. For now: takes nothing out, finds none.
std::vector<MergeProblem> take_out(const job::Job& job, std::vector<Group>& groups,
                                   const std::optional<std::string>& edited);

// The merge `id` open for editing, or none. For now: none.
std::optional<OpenMerge> open_merge(const job::Job& job, const std::vector<Group>& groups,
                                    std::string_view id);

}  // namespace plan::merge
