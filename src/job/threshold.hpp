// The threshold of a door that goes outside or to a garage (the `exterior` of a measured
// opening and of a drawn door): where it leads, the sill, how high the sill rises, how far the
// door bottom clears the subfloor, and the transition the user picked. Every part is optional;
// a threshold with nothing noted yet still marks the door as an exterior door.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "job/thick.hpp"
#include "json/record.hpp"

namespace job {

// The kind of sill; the kind `other` carries the user's words, kept exactly as typed.
struct Sill {
  enum class Kind : std::uint8_t { none, wood, metal, aluminum_track, other };

  Kind kind = Kind::none;
  std::string other{};  // only for Kind::other

  static Sill of(Kind kind) { return Sill{kind, {}}; }
  static Sill other_words(std::string words) { return Sill{Kind::other, std::move(words)}; }

  // "No sill", "Wood", "Metal", "Aluminum track", or the other words trimmed ("Other" when
  // nothing is left).
  std::string words() const;

  // By kind and, for other, the words byte for byte (" stone" and "stone" differ).
  friend bool operator==(const Sill&, const Sill&) = default;
};

// "none", "wood", "metal", "aluminum-track", or {"other": "words"}.
std::expected<Sill, json::Error> json_read(json::Tag<Sill>, const json::Value& v);
json::Value json_write(const Sill& sill);

struct Threshold {
  std::optional<std::string> leads_to{};
  std::optional<Sill> sill{};
  std::optional<Thick> rise{};
  std::optional<Thick> door_bottom{};
  std::optional<std::string> transition{};

  friend bool operator==(const Threshold&, const Threshold&) = default;
};
const json::Fields<Threshold>& json_fields(json::Tag<Threshold>);

}  // namespace job
