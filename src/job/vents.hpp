// A room's heat vents: rows of how many vents of one size (`job::details::Vent`), the size as
// typed with its two measures (`job::details::VentSize`), the one reader that judges a typed
// size, and their JSON forms inside the job file.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "job/counts.hpp"
#include "json/error.hpp"
#include "json/record.hpp"
#include "json/value.hpp"
#include "units/length.hpp"

namespace job::details {

struct VentSize {
  std::string text;      // as typed, trimmed at both ends, its capitals and marks kept
  units::Length across;  // before the x; always > 0
  units::Length long_;   // after the x; always > 0 (`long` is a keyword)

  // "4x10", "4 x 12", "2 1/4 x 12"; a refusal is a whole sentence for the user.
  static std::expected<VentSize, std::string> parse(std::string_view typed);

  friend bool operator==(const VentSize&, const VentSize&) = default;
};

struct Vent {
  Count count;
  VentSize size;

  // The row that adding a vent creates: one 4x10 vent.
  static Vent new_vent();

  friend bool operator==(const Vent&, const Vent&) = default;
};

// A size is stored as its text and read back through `VentSize::parse`.
std::expected<VentSize, json::Error> json_read(json::Tag<VentSize>, const json::Value& v);
json::Value json_write(const VentSize& s);

const json::Fields<Vent>& json_fields(json::Tag<Vent>);

}  // namespace job::details
