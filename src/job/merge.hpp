// Rooms merged into one room that keeps its parts, and the start corners chosen for rooms:
// the start of a merged room lies on a corner of one of its parts; a room's own start lies on
// one of its corners, or (for a drawn room that is neither stairs nor part of a merge) on a
// corner of its bounding box. Rooms are named by their keys, compared byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json/record.hpp"

namespace job {

namespace box_corner {

// A corner of a room's bounding box as the room is drawn on the plan (y downward, so lower is
// the greater y).
enum class BoxCorner : std::uint8_t { lower_left, lower_right, upper_right, upper_left };
std::span<const std::string_view> json_enum(json::Tag<BoxCorner>);

// The same corner after the room is given one quarter turn, clockwise as seen on the plan.
BoxCorner turned(BoxCorner c);

}  // namespace box_corner

struct MergeStart {
  std::string part{};        // the key of the part the start corner lies on
  std::uint64_t corner = 0;  // a corner of that part
  friend bool operator==(const MergeStart&, const MergeStart&) = default;
};
const json::Fields<MergeStart>& json_fields(json::Tag<MergeStart>);

struct Merge {
  std::string id{};  // a room key of its own ("M" and a number when the editor made it)
  std::string name{};
  std::vector<std::string> parts{};  // the keys of the rooms merged, in stored order
  std::optional<MergeStart> start{};
  friend bool operator==(const Merge&, const Merge&) = default;
};
const json::Fields<Merge>& json_fields(json::Tag<Merge>);

struct Start {
  std::string room{};
  std::uint64_t corner = 0;
  std::optional<box_corner::BoxCorner> box_corner{};  // a start outside the room's own corners
  friend bool operator==(const Start&, const Start&) = default;
};
const json::Fields<Start>& json_fields(json::Tag<Start>);

// The job's lookups on these lists, first match in stored order; none when the list is absent
// or nothing matches.
std::optional<std::uint64_t> start_of(const std::optional<std::vector<Start>>& starts,
                                      std::string_view room);
std::optional<std::size_t> merge_index(const std::optional<std::vector<Merge>>& merges,
                                       std::string_view id);
// The first merge whose parts hold the key (a pointer into `merges`), or nullptr.
const Merge* merge_of(const std::optional<std::vector<Merge>>& merges, std::string_view room);

}  // namespace job
