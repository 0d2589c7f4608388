// Merged rooms on the plan. A job keeps each merge of rooms that keep their parts as a record of
// part ids; the plan never stores the merged room but makes it again on every build: `take_out`
// lifts the parts off their groups and puts one merged room, in a group of its own, in their
// place, or leaves the parts as they are and says why. `open_merge` describes the merge whose
// parts are open for editing, for the canvas to draw over them. Floors are read and tested with
// floors.hpp; nothing here is kept between builds.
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
  // The start found is no corner of the merged outline (it was on a wall between the parts, or
  // the union took it off a straight side): the room counts from the merged corner nearest it.
  bool start_off = false;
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
  // The sentence the needs-a-look list shows after "Drawn as its parts:".
  std::string words() const;
  friend bool operator==(const MergeProblem&, const MergeProblem&) = default;
};

// Takes the parts of every stored merge but the one being edited (`edited`) off `groups` and
// appends one merged-room group per merge, in merge order, after the others; drawn-room groups
// left empty go. A merge that can't be shown stays as its parts and gives the first problem met,
// in the order of the job's merges; one whose id is already a room's or an earlier merge's is
// skipped without a word. Baked measured rooms are taken off as well.
std::vector<MergeProblem> take_out(const job::Job& job, std::vector<Group>& groups,
                                   const std::optional<std::string>& edited);

// The sentences for windows that no longer fit after an outline changed, one per (room name,
// count) entry with a count, in order, joined by single spaces; none when no window was lost.
std::optional<std::string> lost_windows_words(
    const std::vector<std::pair<std::string, std::size_t>>& lost);

// The merge `id` open for editing, its outline the outer ring of its parts' united floor when that
// is one piece keeping the parts' holes whole (else empty); none when the job has no such merge.
std::optional<OpenMerge> open_merge(const job::Job& job, const std::vector<Group>& groups,
                                    std::string_view id);

}  // namespace plan::merge
