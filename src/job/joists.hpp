// Which way a room's joists run and whether its planks run across or along them, the two
// compass axes and the rule that maps plan axes onto them once the plan has a north, and the
// words the hard-surface order and the room checks build from them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "job/buildup.hpp"
#include "job/north.hpp"
#include "job/section.hpp"
#include "json/record.hpp"

namespace job::joists {

// x: along the plan's x axis; y: along its y axis; unknown: noted as not measured.
enum class Joists : std::uint8_t { x, y, unknown };
enum class Planks : std::uint8_t { across, along };
// Never stored.
enum class Compass : std::uint8_t { NorthSouth, EastWest };

// North's line lies within 45 degrees of the plan's up-down line (any whole degrees).
bool near_up(std::int64_t north_degrees);

// The compass axis a plan axis runs along, and back; the same exclusive or both ways.
Compass compass_of(Axis axis, std::int64_t north_degrees);
Axis axis_of(Compass compass, std::int64_t north_degrees);

// "across the plan" / "up-down on the plan" without a north; "east-west" / "north-south" with.
std::string axis_words(Axis axis, std::optional<North> north);

// The hard-surface order's line: "joists north-south, planks east-west", "joists NOT MEASURED,
// planks across the joists", ... Unknown and not answered joists read alike.
std::string joists_line(std::optional<Joists> joists, Planks planks, std::optional<North> north);

// "Floating", "Nail-down", "Staple-down", "Glue-down".
std::string_view words(Install install);

// "{room}: which way do the joists run? {Install word} hardwood goes across them."
std::string joists_question(std::string_view room, Install install);

std::span<const std::string_view> json_enum(json::Tag<Joists>);
std::span<const std::string_view> json_enum(json::Tag<Planks>);

}  // namespace job::joists
