// One change a merge would make outside the rooms being merged. The kinds are listed in the
// order a refusal ranks them (the index of the alternative is the rank); room names are display
// names and doubled areas are signed 128-bit counts of square sixteenths.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace geom {
struct Shape;
}
namespace job {
struct Job;
}
namespace plan {
struct Group;
struct OpeningShape;
struct Plan;
}  // namespace plan

namespace plan::effects {

struct ItsDoor {
  std::string room_name{};
  std::string door_width{};
  bool to_merged = false;
  friend bool operator==(const ItsDoor&, const ItsDoor&) = default;
};
struct PickedDoor {
  std::string room_name{};
  bool becomes = false;
  friend bool operator==(const PickedDoor&, const PickedDoor&) = default;
};
struct LessDoors {
  std::string room_name{};
  std::string old_text{};
  std::string new_text{};
  friend bool operator==(const LessDoors&, const LessDoors&) = default;
};
struct OtherSide {
  std::string room_name{};
  std::string door_width{};
  friend bool operator==(const OtherSide&, const OtherSide&) = default;
};
struct Against {
  std::string room_name{};
  bool no_wall = false;
  friend bool operator==(const Against&, const Against&) = default;
};
struct SharedFloor {
  std::string room_name{};
  __int128 shared_before = 0;
  __int128 shared_after = 0;
  friend bool operator==(const SharedFloor&, const SharedFloor&) = default;
};
struct RoomChange {
  std::string room_name{};
  std::string subject{};
  friend bool operator==(const RoomChange&, const RoomChange&) = default;
};
struct FileChange {
  std::string subject{};
  friend bool operator==(const FileChange&, const FileChange&) = default;
};
struct FloorSum {
  __int128 expected_area = 0;
  __int128 got_area = 0;
  friend bool operator==(const FloorSum&, const FloorSum&) = default;
};
struct MergedMissing {
  friend bool operator==(const MergedMissing&, const MergedMissing&) = default;
};

struct Effect {
  std::variant<ItsDoor, PickedDoor, LessDoors, OtherSide, Against, SharedFloor, RoomChange,
               FileChange, FloorSum, MergedMissing>
      kind{MergedMissing{}};

  std::size_t rank() const { return kind.index(); }
  // The door kinds add " or the door" to a refusal's advice.
  bool about_a_door() const { return rank() <= 3; }
  // The room it is about; empty for the job-wide kinds.
  std::string room() const;
  // Its words, as a refusal lists them ("its 2'8 door would ...").
  std::string what() const;

  friend bool operator==(const Effect&, const Effect&) = default;
};

// The one sentence that refuses a merge with these effects; none for no effect. It names the
// first room affected, in rank order, with at most two of its changes; `only_stairs` answers true
// for a room name that only flights of stairs bear, which can't join a merge, so the advice is
// to move it rather than to add it.
std::optional<std::string> refusal(const std::vector<Effect>& effects,
                                   const std::function<bool(std::string_view)>& only_stairs);

// A door through which rooms open onto another room, as the picked rooms' doors are matched
// against the merged room's. Ordered field by field: an absent id first, false before true.
struct DoorEntry {
  std::optional<std::string> other{};
  bool through = false;
  bool named = false;
  std::int64_t width = 0;  // sixteenths
  friend bool operator==(const DoorEntry&, const DoorEntry&) = default;
  friend auto operator<=>(const DoorEntry&, const DoorEntry&) = default;
};

// Whether a room id, or the room entry of a job record, belongs to the merge.
using InMerge = std::function<bool(std::string_view)>;

// Every change that a trial merge makes outside the rooms merged, in the order found; none when
// it changes nothing else. `added` is the floor the merge's openings add, `sides` the thin strips
// just beyond each end of those openings.
std::vector<Effect> of(const Plan& before, const job::Job& job_before, const Plan& after,
                       const job::Job& job_after, const std::vector<std::string>& picked,
                       std::string_view merged, const std::vector<geom::Shape>& added,
                       const std::vector<geom::Shape>& sides);

// For each door in order, the id of the room its stretch of open floor meets; none for a door in
// a wall, or one that meets no room.
std::vector<std::optional<std::string>> met(const std::vector<OpeningShape>& doors,
                                            const std::vector<Group>& groups,
                                            std::pair<std::size_t, std::size_t> place);

// The doors through which the rooms `ids` open onto rooms that aren't among them, sorted.
std::vector<DoorEntry> joins(const std::vector<Group>& groups, const std::vector<std::string>& ids);

// Whether two floors overlap or share a stretch of edge: together they make fewer pieces.
bool touch(const std::vector<geom::Shape>& a, const std::vector<geom::Shape>& b);

// The job-wide half of the comparison: at most one change per kind of record, outside the merge.
std::vector<Effect> file_effects(const job::Job& before, const job::Job& after,
                                 const InMerge& in_merge, const std::vector<std::string>& picked,
                                 const std::vector<std::string>& merged_parts,
                                 std::string_view merged);

}  // namespace plan::effects
