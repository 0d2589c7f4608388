// What the canvas says while the pointer rests on the plan: the tip for what lies under it, the
// tool's tip over nothing, the kind of a running number, the sentence for dragging a locked room,
// and the pointer shape for each of the picker's cursors. Names of rooms and pieces are the
// user's words, put into the sentences as they are.
#pragma once

#include "grimsell/canvas/tool.hpp"
#include "grimsell/ui/cursor.hpp"
#include "job/merge.hpp"
#include "plan/edit/pick.hpp"
#include "plan/snap_kind.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grimsell {

// The Contents layers by bit; a set bit hides the layer.
namespace layer {
inline constexpr std::uint16_t rooms = 1u << 0, walls = 1u << 1, seams = 1u << 2, doors = 1u << 3,
                               dimensions = 1u << 4, grid = 1u << 5, windows = 1u << 6,
                               heights = 1u << 7, subfloor = 1u << 8, furniture = 1u << 9,
                               joists = 1u << 10;
}

// The tip for a grab, none for those that have none of their own (nothing, a room, a leftover
// wall, whose tip depends on its room). `piece` is the furniture piece's label, for a piece.
std::optional<std::string> grab_tip(const plan::pick::Grab& grab, std::string_view piece,
                                    bool seams_view);

// The tool's tip when the pointer is over nothing it acts on; none for tools without one.
std::optional<std::string_view> tool_tip(Tool tool, std::uint16_t layers);

// What kind of number a running number of that kind is; none past the kinds.
std::optional<std::string_view> mark_kind_words(std::uint8_t kind);

// The sentence for a drag on a locked room.
std::string locked_dragged_words(std::string_view room, bool seams_view);

// A room move snap's kind as the move's answer holds it, one byte with 255 for no snap.
std::optional<plan::SnapKind> snap_kind(std::uint8_t held);

// The sentence for how a room move snapped, naming the other room when there is one; `wall` is
// the plan's wall thickness in sixteenths. None for no snap or a kind past the table.
std::optional<std::string> snap_words(std::optional<plan::SnapKind> kind,
                                      const std::optional<std::string>& other, std::int64_t wall);

// Where a room's numbers count from: "Lower left of its box (outside the room)" for a box
// corner, else "Corner 3" for corner index 2, else "Measured start".
std::string start_from_words(std::optional<std::size_t> corner,
                             std::optional<job::box_corner::BoxCorner> box);
// The words by a spot the start mark is over: "Lower left of its box: let go to count from here".
std::string ghost_lands_words(std::optional<std::size_t> corner,
                              std::optional<job::box_corner::BoxCorner> box);
// The words by the start mark over its own spot.
inline constexpr std::string_view start_home_words = "The numbers count from here now";
// Said when a start mark is let go over no corner.
inline constexpr std::string_view start_stays_words =
    "The start corner stays where it was: let go of the start mark on a corner to move it.";

// The pointer shape the picker's cursor is shown as.
ui::Cursor shape_of(plan::pick::Cursor cursor);

}  // namespace grimsell
