// Stair flights: a flight is carpeted in pieces of whole steps, never seamed to one another, so
// its only choice is where it is split. This makes the flight's record from the solved flight and
// the job's stored split, builds its pieces and split lines from a split list, and gives the
// stairs panel its even split. Steps count from 1 at the top; a split s ends a piece with step s.
//
// A flight of more steps than a job may hold is never laid: no pieces and no split lines. The
// job's checks already tell the user why, and laying a crafted one would try a packing for each
// of its thousands of split lists. Nor is one whose carpet runs longer than the widest floor laid
// (`units::widest`), which only a job file's mistyped tread or riser gives: its cuts and
// cut plan pages would grow with it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geom/shape.hpp"
#include "job/layout_record.hpp"
#include "layout/records.hpp"
#include "plan/view.hpp"
#include "solve/records.hpp"

namespace layout {

// A flight's outline on the plan with the point its name goes at.
struct FlightOutline {
  geom::Shape shape;
  plan::View label;
  friend bool operator==(const FlightOutline&, const FlightOutline&) = default;
};

// The flight record of `flight`, whose entry in the job's stored `layout` is named `name`. A
// stored split list is held when it fits the flight's steps; otherwise the flight starts whole.
// `lines` are the step lines, line k between step k and step k + 1 (line 0 the top edge).
FlightLay flight_lay(const solve::SolvedFlight& flight, std::string_view name,
                     const std::optional<job::Layout>& layout, std::vector<Seam> lines);

// Replaces the flight's pieces and split lines with those of its current splits: one piece per
// run of steps, the top riser in the first, each `width` wide. A flight laid whole takes
// `outline`; split pieces take their outline from the step lines. A room that is not a flight is
// left alone.
void build_flight_pieces(RoomLay& room, std::optional<FlightOutline> outline, Length width,
                         const Settings& settings);

// The length cut off the roll for each piece the split list makes of the flight, in piece order,
// as `build_flight_pieces` cuts them: room planning weighs many lists by these alone. The list
// must hold for the flight (ascending, within its steps).
std::vector<Length> flight_cuts(const FlightLay& flight, std::span<const std::uint32_t> splits,
                                const Settings& settings);

// The length cut off the roll for steps s + 1 to e of the flight (the top riser with them when s
// is 0), as `build_flight_pieces` cuts that run.
Length run_cut(const FlightLay& flight, std::uint32_t s, std::uint32_t e, const Settings& settings);

// The splits that cut `steps` into `n` runs as even as can be, the longer runs last: split i at
// i x steps / n rounded up. `n` of 0, or past 32 bits, counts as 1; more pieces than steps are
// held to the steps.
std::vector<std::uint32_t> even_split(std::uint32_t steps, std::uint64_t n);

// Whether the flight is laid at all: no more steps than a job may hold, its carpet no longer than
// `units::widest`.
bool laid(const FlightLay& flight);

}  // namespace layout
