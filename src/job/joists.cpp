/*
 * Turns joist and plank answers into wording, with compass words when a north is given and plan
 * words otherwise. near_up reduces the north angle to one bit, and compass_of and axis_of both
 * exclusive-or with it, which is why each undoes the other. joists_line works out the two plan
 * axes first and leaves their naming to axis_words.
 */
#include "job/joists.hpp"

#include <fmt/core.h>

namespace job::joists {

std::string_view words(Install install) {
  switch (install) {
  case Install::floating: return "Floating";
  case Install::nail_down: return "Nail-down";
  case Install::staple_down: return "Staple-down";
  case Install::glue_down: return "Glue-down";
  }
  // Reached when the value matches no case; the caller then gets an empty view.
  return {};
}

bool near_up(std::int64_t north_degrees) {
  // C++ % keeps the dividend's sign: bring a negative remainder into 0..179.
  std::int64_t r = north_degrees % 180;
  if (r < 0) r += 180;
  // Distance to the nearest multiple of 180, so 0..90: -134 becomes r = 46 and d = 46, not near;
  // 135 gives d = 45, still near.
  const std::int64_t d = r < 180 - r ? r : 180 - r;
  return d <= 45;
}

Compass compass_of(Axis axis, std::int64_t north_degrees) {
  const unsigned position = axis == Axis::x ? 0 : 1;
  // At north 0 the bit is 1, so x gives 0 ^ 1 = 1, EastWest; at north 90 it is 0 and x gives
  // NorthSouth.
  return (position ^ (near_up(north_degrees) ? 1u : 0u)) == 0 ? Compass::NorthSouth
                                                              : Compass::EastWest;
}

Axis axis_of(Compass compass, std::int64_t north_degrees) {
  const unsigned position = compass == Compass::NorthSouth ? 0 : 1;
  return (position ^ (near_up(north_degrees) ? 1u : 0u)) == 0 ? Axis::x : Axis::y;
}

std::string axis_words(Axis axis, std::optional<North> north) {
  if (!north) return axis == Axis::x ? "across the plan" : "up-down on the plan";
  return compass_of(axis, north->degrees) == Compass::EastWest ? "east-west" : "north-south";
}

std::string joists_line(std::optional<Joists> joists, Planks planks, std::optional<North> north) {
  // The empty case is tested first, so the dereference is never reached without a value.
  if (!joists || *joists == Joists::unknown) {
    return planks == Planks::across ? "joists NOT MEASURED, planks across the joists"
                                    : "joists NOT MEASURED - Planks along the joists";
  }
  const Axis joist_axis = *joists == Joists::x ? Axis::x : Axis::y;
  const Axis other = joist_axis == Axis::x ? Axis::y : Axis::x;
  const Axis plank_axis = planks == Planks::across ? other : joist_axis;
  std::string line = fmt::format("joists {}, planks {}", axis_words(joist_axis, north),
                                 axis_words(plank_axis, north));
  if (planks == Planks::along) line += " - Planks along the joists";
  return line;
}

std::string joists_question(std::string_view room, Install install) {
  return fmt::format("{}: which way do the joists run? {} hardwood goes across them.", room,
                     words(install));
}

std::span<const std::string_view> json_enum(json::Tag<Joists>) {
  // Static because the returned span only points at the array; the names follow the enumerators'
  // order.
  static constexpr std::string_view names[] = {"x", "y", "unknown"};
  return names;
}

std::span<const std::string_view> json_enum(json::Tag<Planks>) {
  static constexpr std::string_view names[] = {"across", "along"};
  return names;
}

}  // namespace job::joists
