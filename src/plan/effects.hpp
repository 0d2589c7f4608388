// One change a merge would make outside the rooms being merged. The kinds are listed in the
// order a refusal ranks them (the index of the alternative is the rank); room names are display
// names and doubled areas are signed 128-bit counts of square sixteenths.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

}  // namespace plan::effects
