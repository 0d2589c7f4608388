/*
 * Holds the JSON tables for merges and starts, and the lookups on their lists. The lookups take
 * the optional list itself, so a caller needn't check for its absence, and scan it in stored
 * order, so the earliest of any duplicates decides.
 */
#include "job/merge.hpp"

#include <algorithm>

namespace job {

namespace box_corner {

std::span<const std::string_view> json_enum(json::Tag<BoxCorner>) {
  // Must follow the order of the enumerators.
  static constexpr std::string_view names[] = {"lower_left", "lower_right", "upper_right",
                                               "upper_left"};
  return names;
}

// Four turns lead back to the same corner: lower left, upper left, upper right, lower right, lower
// left.
BoxCorner turned(BoxCorner c) {
  switch (c) {
  case BoxCorner::lower_left: return BoxCorner::upper_left;
  case BoxCorner::upper_left: return BoxCorner::upper_right;
  case BoxCorner::upper_right: return BoxCorner::lower_right;
  case BoxCorner::lower_right: return BoxCorner::lower_left;
  }
  // Reached only by a value outside the four enumerators, which is handed back unchanged.
  return c;
}

}  // namespace box_corner

const json::Fields<MergeStart>& json_fields(json::Tag<MergeStart>) {
  static const json::Fields<MergeStart> fields{"MergeStart",
                                               {
                                                   json::required("part", &MergeStart::part),
                                                   json::required("corner", &MergeStart::corner),
                                               }};
  return fields;
}

// "start" is written only when set, but the array form needs it (null for none).
const json::Fields<Merge>& json_fields(json::Tag<Merge>) {
  static const json::Fields<Merge> fields{"Merge",
                                          {
                                              json::required("id", &Merge::id),
                                              json::required("name", &Merge::name),
                                              json::required("parts", &Merge::parts),
                                              json::optional("start", &Merge::start),
                                          }};
  return fields;
}

const json::Fields<Start>& json_fields(json::Tag<Start>) {
  static const json::Fields<Start> fields{
      "Start",
      {
          json::required("room", &Start::room),
          json::required("corner", &Start::corner),
          json::optional("box_corner", &Start::box_corner).left_off(),
      }};
  return fields;
}

std::optional<std::uint64_t> start_of(const std::optional<std::vector<Start>>& starts,
                                      std::string_view room) {
  if (!starts) return std::nullopt;
  for (const Start& s : *starts) {
    // Gives `corner` even when `box_corner` is set, so a caller that needs the box corner must
    // read the `Start` itself.
    if (s.room == room) return s.corner;
  }
  return std::nullopt;
}

std::optional<std::size_t> merge_index(const std::optional<std::vector<Merge>>& merges,
                                       std::string_view id) {
  if (!merges) return std::nullopt;
  for (std::size_t i = 0; i < merges->size(); ++i) {
    // Compares the merge's own id, not its parts; `merge_of` searches those.
    if ((*merges)[i].id == id) return i;
  }
  return std::nullopt;
}

const Merge* merge_of(const std::optional<std::vector<Merge>>& merges, std::string_view room) {
  if (!merges) return nullptr;
  for (const Merge& m : *merges) {
    // The key of a merge is not found here unless some merge lists it among its parts.
    if (std::find(m.parts.begin(), m.parts.end(), room) != m.parts.end()) return &m;
  }
  return nullptr;
}

}  // namespace job
