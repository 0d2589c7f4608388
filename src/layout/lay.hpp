// Laying the carpet of one room: which way the strips run, where the bands of the usable roll
// width fall across the room, its strips, seams, fills, pattern origin and doorway warnings, then
// its pieces (pieces.hpp). Also the check of a stair flight wider than the roll, and the search
// for the pattern origin that cuts least, which the layout search runs again on a finished
// layout. Nothing here depends on other rooms.
//
// Along is the coordinate of the way (x for way x), across the other one. Lengths are sixteenths
// of an inch; sums and differences saturate; a remainder used as a position is non-negative.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "job/layout_record.hpp"
#include "job/section.hpp"
#include "layout/records.hpp"
#include "plan/shape.hpp"
#include "plan/view.hpp"
#include "units/length.hpp"

namespace layout {

// Where a room's pattern grid starts, as the layout search gives it: the pattern zero of its plan
// group, whether its grid is its own, and whether its origin may move to save carpet.
struct GridStart {
  plan::View zero{};
  bool own = false;
  bool may_move = false;
  friend constexpr bool operator==(GridStart, GridStart) = default;
};

// A room's bands (low, high) across, ascending, and the strips and seams they make.
struct Draft {
  std::vector<std::pair<Length, Length>> bands{};
  std::vector<geom::Shape> strips{};
  std::vector<Seam> seams{};
  bool refused = false;  // the floor needs more than `most_bands` bands: none are made
  friend bool operator==(const Draft&, const Draft&) = default;
};

// A room's pattern origin along and each strip's pattern shift.
struct Pattern {
  Length origin{};
  std::vector<Length> shifts{};
  friend bool operator==(const Pattern&, const Pattern&) = default;
};

// The tab of floor the carpet takes into the opening's doorway: the doorway line and the same line
// moved back out of the room by the doorway's depth. None without a doorway line, with both its
// ends alike, without depth, or when the four corners enclose nothing.
std::optional<geom::Shape> tab(const plan::OpeningShape& opening);

// The room's carpet outline: its floor with the tabs of its openings, united. A floor or tab with a
// point beyond the booleans' range (`geom::coord_limit`) gives none, and so does one spanning
// more than `units::widest` (2000'0) either way, which laying would cost time and memory in step
// with (a band, a strip and a run of cuts per roll width, cuts per roll length): nothing is laid
// there.
std::vector<geom::Shape> carpet(const plan::RoomShape& room);

// The most bands a floor is laid in. A floor within the model's bounds (no point a thousand feet
// from the plan's origin) needs some 24,000 on the narrowest roll, an inch wide; a wider one,
// which only a crafted or damaged job gives, would make a band and a strip search per roll
// width, billions of them, and is not laid at all.
inline constexpr std::int64_t most_bands = std::int64_t{1} << 15;

// The bands, strips and seams of the floor laid `way` with the band boundaries moved across by
// `shift` (taken mod `usable`); a narrow first or last band (under `least`) joins its neighbour
// where the floor is no wider than the roll there. A floor that would need more than
// `most_bands` bands has none: no strips and no seams.
Draft draft_room_with(const std::vector<geom::Shape>& floor, job::Axis way, Length shift,
                      Length usable, Length least);

// The pattern origin and shifts of a draft: none on plain carpet; on half-drop carpet every other
// band drops half a repeat; the origin starts at the first strip at least `min_piece` wide, or at
// the group's zero when the grid is not the room's own.
Pattern pattern_of(const Draft& draft, job::Axis way, const GridStart& grid,
                   const Settings& settings);

// The roll the floor needs laid `way` (its strips packed alone in rows) and its strip count; the
// most there is of both when the floor is too wide that way to be drafted.
std::pair<Length, std::size_t> least_roll(const std::vector<geom::Shape>& floor,
                                          const Settings& settings, const GridStart& grid,
                                          job::Axis way);

// "A seam runs through the doorway", with " (name)" for a named opening.
std::string doorway_words(std::optional<std::string_view> opening_name);

// Lays one room. `at` is its place in the plan (group, room), `number` its number from 1, `layout`
// the job's stored layout record, `way` the way asked (none lets the room choose), `may_shift`
// whether the narrow strip may go to the low side when a way is asked and nothing is held.
RoomLay lay_room(const plan::RoomShape& room, std::pair<std::size_t, std::size_t> at,
                 std::size_t number, const Settings& settings,
                 const std::optional<job::Layout>& layout, const GridStart& grid,
                 std::optional<job::Axis> way, bool may_shift);

// A `TooWide` check pinned at `at` when the width is over the roll width less the trim (at least
// an inch); none otherwise.
std::vector<Check> too_wide(std::string_view name, Length width, std::optional<plan::View> at,
                            Length roll_width, Length trim);

// Moves a patterned room's pattern origin to the one that cuts least, keeping its fills' butts;
// the pieces are built again. Plain carpet is left alone.
void least_cut_kept(RoomLay& room, const Settings& settings);

}  // namespace layout
