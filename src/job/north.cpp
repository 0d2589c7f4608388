/*
 * Brings compass degrees into -179 to 180, words them for the user, and reads and writes North and
 * Turn as bare JSON numbers. `North::of` wraps any number, while the JSON readers refuse one
 * outside the allowed values. Both readers first read a plain integer, then apply the type's own
 * rule and wrap its refusal text in a JSON error.
 */
#include "job/north.hpp"

#include <fmt/core.h>

namespace job {

North North::of(std::int64_t degrees) {
  // % truncates toward zero, so r lies in -359..359 for every input, the extremes included.
  std::int64_t r = degrees % 360;
  // The two steps together map -450 to -90, then 270, then back to -90; -180 becomes 180, and 181
  // becomes -179.
  if (r < 0) r += 360;
  if (r >= 181) r -= 360;
  return North{static_cast<std::int16_t>(r)};
}

std::string North::words(North n) {
  if (n.degrees == 0) return "North is up";
  if (n.degrees == 180) return "North is down";
  // The side is said in words, so the sign is dropped: -45 gives "North 45 deg left of up".
  if (n.degrees < 0) return fmt::format("North {} deg left of up", -n.degrees);
  return fmt::format("North {} deg right of up", n.degrees);
}

std::optional<std::string> North::refusal(std::int64_t degrees) {
  if (degrees >= -179 && degrees <= 180) return std::nullopt;
  return fmt::format("north must be whole degrees from -179 to 180, not {}", degrees);
}

std::optional<Turn> Turn::from_degrees(std::uint64_t degrees) {
  switch (degrees) {
  case 0: return Turn{0};
  case 90: return Turn{1};
  case 180: return Turn{2};
  case 270: return Turn{3};
  default: return std::nullopt;
  }
}

std::string Turn::refusal(std::uint64_t degrees) {
  return fmt::format("turn must be 0, 90, 180 or 270, not {}", degrees);
}

std::expected<North, json::Error> json_read(json::Tag<North>, const json::Value& v) {
  // Any whole number of 64 bits first, so that a number out of range is named in full.
  auto degrees = json::from_value<std::int64_t>(v);
  if (!degrees) return std::unexpected(std::move(degrees.error()));
  // The range must be checked before the cast to 16 bits, which would turn 65626 into 90.
  if (auto refused = North::refusal(*degrees)) return std::unexpected(json::custom(*refused));
  return North{static_cast<std::int16_t>(*degrees)};
}

json::Value json_write(const North& n) { return json::Value(n.degrees); }

std::expected<Turn, json::Error> json_read(json::Tag<Turn>, const json::Value& v) {
  auto degrees = json::from_value<std::uint16_t>(v);
  if (!degrees) return std::unexpected(std::move(degrees.error()));
  if (auto turn = Turn::from_degrees(*degrees)) return *turn;
  return std::unexpected(json::custom(Turn::refusal(*degrees)));
}

json::Value json_write(const Turn& t) { return json::Value(t.degrees()); }

}  // namespace job
