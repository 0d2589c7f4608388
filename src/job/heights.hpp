// The floor heights noted at a doorway (`job::heights::Heights`): what floor is past the
// doorway, what sits in it today, and the molding the user picked. A measured opening and a
// drawn door each hold one under "heights". A room's own finished floor is in
// finished_floor.hpp.
#pragma once

#include <optional>
#include <string>

#include "job/thick.hpp"
#include "json/record.hpp"

namespace job::heights {

// One noted floor or strip: what it is and how thick, each optional.
struct Noted {
  std::optional<std::string> words;
  std::optional<Thick> thickness;

  friend bool operator==(const Noted&, const Noted&) = default;
};

struct Heights {
  std::optional<Noted> other_side;     // the floor past the doorway
  std::optional<Noted> there_now;      // what is in the doorway today
  std::optional<std::string> molding;  // the user's pick, in words; never chosen for them

  // Texts trimmed, blank texts and empty sides dropped; none when nothing is left. A
  // thickness never counts as empty.
  std::optional<Heights> tidied() &&;

  friend bool operator==(const Heights&, const Heights&) = default;
};

const json::Fields<Noted>& json_fields(json::Tag<Noted>);
const json::Fields<Heights>& json_fields(json::Tag<Heights>);

}  // namespace job::heights
