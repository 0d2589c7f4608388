// The direction of north on the plan (`job::North`) and the turn of the measure-sheet photo kept
// with the job (`job::Turn`).
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "json/error.hpp"
#include "json/record.hpp"
#include "json/value.hpp"

namespace job {

// Whole degrees from straight up, -179 to 180: positive to the right of up, 180 is down.
struct North {
  std::int16_t degrees = 0;

  // Any whole number of degrees brought into -179 to 180.
  static North of(std::int64_t degrees);
  // The compass dialog's sentence, e.g. "North 45 deg left of up" (no full stop).
  static std::string words(North n);
  // The reading rule of the job file: only -179 to 180 are taken; otherwise the refusal.
  static std::optional<std::string> refusal(std::int64_t degrees);

  friend bool operator==(North, North) = default;
};

// The photo's turn as a count of quarter turns, 0 to 3; written as the count times 90.
struct Turn {
  std::uint8_t quarters = 0;

  std::uint16_t degrees() const { return static_cast<std::uint16_t>(quarters * 90); }
  // The reading rule of the job file: 0, 90, 180 or 270; otherwise the refusal.
  static std::optional<Turn> from_degrees(std::uint64_t degrees);
  static std::string refusal(std::uint64_t degrees);

  friend bool operator==(Turn, Turn) = default;
};

// File forms: north as a bare signed number of degrees, the turn as 0, 90, 180 or 270.
std::expected<North, json::Error> json_read(json::Tag<North>, const json::Value& v);
json::Value json_write(const North& n);
std::expected<Turn, json::Error> json_read(json::Tag<Turn>, const json::Value& v);
json::Value json_write(const Turn& t);

}  // namespace job
