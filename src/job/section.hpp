// The measure sheet: sections of numbers measured on site from start points along two axes,
// and the rooms whose corners name those numbers. A section holds its start points (origins),
// its marks (the measured numbers, kept as the texts written on the sheet), its measured rooms
// and its stair flights. The program never builds or reshapes these records: the user's
// changed numbers are overrides (overrides.hpp) applied to a copy before solving.
//
// Reading is strict and writing is byte-exact through the record kit: keys in field order,
// absent values left out, a present empty list written as [], texts kept exactly as read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/closet.hpp"
#include "job/flight.hpp"
#include "job/opening.hpp"
#include "job/ref.hpp"
#include "json/record.hpp"

namespace job {

// The axis a number is measured along: x runs left-right on the plan, y up-down.
enum class Axis : std::uint8_t { x, y };
std::span<const std::string_view> json_enum(json::Tag<Axis>);

// The way a start point's numbers grow along each axis.
enum class GrowsX : std::uint8_t { left, right };
enum class GrowsY : std::uint8_t { up, down };
std::span<const std::string_view> json_enum(json::Tag<GrowsX>);
std::span<const std::string_view> json_enum(json::Tag<GrowsY>);

// Which numbers the plan shows: running numbers along the walls, or each wall's length.
enum class Numbers : std::uint8_t { running, walls };
std::span<const std::string_view> json_enum(json::Tag<Numbers>);

// A start point: the numbers of its marks count from it.
struct Origin {
  std::string id{};
  std::string at{};  // kept and written back; nothing reads it
  GrowsX grows_x = GrowsX::left;
  GrowsY grows_y = GrowsY::up;
  friend bool operator==(const Origin&, const Origin&) = default;
};
const json::Fields<Origin>& json_fields(json::Tag<Origin>);

// One measured number.
struct Mark {
  std::string id{};
  std::string value{};   // a length text, written back exactly as read
  std::string origin{};  // the id of the start point it counts from
  Axis axis = Axis::x;
  bool approx = false;                  // an estimate, to check on site
  bool transition = false;              // a change of floor, never a wall
  std::optional<std::string> to{};      // a note the plan prints after the number
  bool on = false;                      // on (over nose)
  std::optional<std::string> filled{};  // filled in by the user; the text is the reason
  std::optional<std::array<std::uint32_t, 4>> photo{};  // its box on the measure-sheet photo
  friend bool operator==(const Mark&, const Mark&) = default;
};
const json::Fields<Mark>& json_fields(json::Tag<Mark>);

// One measured room. Its key, by which other records name it, is its id when it has one and
// its name otherwise.
struct Room {
  std::optional<std::string> id{};
  std::string name{};
  std::optional<std::string> named{};               // the name the user gave it in the program
  std::optional<std::vector<std::string>> floor{};  // kept and written back; no rule reads it
  std::vector<Corner> corners{};
  std::optional<std::vector<Opening>> openings{};
  std::optional<std::vector<Closet>> closets{};
  friend bool operator==(const Room&, const Room&) = default;
};
const json::Fields<Room>& json_fields(json::Tag<Room>);

// The room's key: its id when present, else its name. A view into `room`.
std::string_view room_key(const Room& room);

struct Section {
  std::string id{};
  std::vector<Origin> origins{};
  std::vector<Mark> marks{};
  std::vector<Room> rooms{};
  std::optional<std::vector<Flight>> flights{};
  friend bool operator==(const Section&, const Section&) = default;
};
const json::Fields<Section>& json_fields(json::Tag<Section>);

}  // namespace job
