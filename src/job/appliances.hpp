// The appliances (oven, refrigerator, washer, dryer, others by name, the dishwasher mark) and
// the plumbing fixtures (toilet, pedestal sink, laundry tub, floor drain, others by name) noted
// in a room, with their fixed display names, totals, word lists and JSON forms.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/counts.hpp"
#include "json/record.hpp"

namespace job::details {

enum class Appliance : std::uint8_t { Oven, Refrigerator, Washer, Dryer };
inline constexpr std::array<Appliance, 4> all_appliances = {
    Appliance::Oven, Appliance::Refrigerator, Appliance::Washer, Appliance::Dryer};
// "Oven (range)", "Refrigerator", "Washer", "Dryer".
std::string_view display_name(Appliance a);

enum class Fixture : std::uint8_t { Toilet, PedestalSink, LaundryTub, FloorDrain };
inline constexpr std::array<Fixture, 4> all_fixtures = {Fixture::Toilet, Fixture::PedestalSink,
                                                        Fixture::LaundryTub, Fixture::FloorDrain};
// "Toilet", "Pedestal sink", "Laundry tub", "Floor drain".
std::string_view display_name(Fixture f);

struct Appliances {
  std::optional<Count> oven;
  std::optional<Count> refrigerator;
  std::optional<Count> washer;
  std::optional<Count> dryer;
  // A built-in dishwasher: a note only, never counted or listed here.
  bool dishwasher = false;
  std::vector<Named> other;

  std::optional<Count> count_of(Appliance a) const;
  // The fixed counts that are set plus every other's count; uncapped.
  std::uint32_t total() const;
  // "2 Oven (range), 1 Washer, 1 Freezer, 3 Other"; none when nothing is listed.
  std::optional<std::string> words() const;
  // No count, no dishwasher, no other entry (an entry with an empty name still counts).
  bool holds_nothing() const;

  friend bool operator==(const Appliances&, const Appliances&) = default;
};

struct Fixtures {
  std::optional<Count> toilet;
  std::optional<Count> pedestal_sink;
  std::optional<Count> laundry_tub;
  std::optional<Count> floor_drain;
  std::vector<Named> other;

  std::optional<Count> count_of(Fixture f) const;
  std::uint32_t total() const;
  // "2 Toilet, 1 Floor drain"; none when nothing is listed.
  std::optional<std::string> words() const;
  bool holds_nothing() const;

  friend bool operator==(const Fixtures&, const Fixtures&) = default;
};

const json::Fields<Appliances>& json_fields(json::Tag<Appliances>);
const json::Fields<Fixtures>& json_fields(json::Tag<Fixtures>);

}  // namespace job::details
