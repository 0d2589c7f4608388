// Furniture standing in a job's rooms: a piece (`job::furniture::Furniture`) in a drawn room's
// own list, or the same piece with its measured room's key in front (`PlacedFurniture`) in the
// job's list; its sizes as written with their lengths, its corner spot and its quarter turn;
// their JSON forms inside the job file; the words a piece is called and labelled by; and the
// seven starter pieces offered when the user adds furniture.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/error.hpp"
#include "json/record.hpp"
#include "json/value.hpp"
#include "units/length.hpp"

namespace job::furniture {

// The largest width or depth: 100'0.
inline constexpr std::int64_t most_size = 19'200;

// One side of a piece: the text as written (trimmed) and the length it stands for, always
// from 1 to 19,200 sixteenths. Two sizes are equal only when text and length both are.
struct Size {
  std::string text;
  units::Length length{1};

  // The length brought into 1..19,200, written in sheet form. Never fails.
  static Size of(units::Length length);
  // A typed size, bare numbers in feet; a refusal is a whole sentence for the user.
  static std::expected<Size, std::string> parse(std::string_view typed);

  friend bool operator==(const Size&, const Size&) = default;
};

// The corner a piece starts at, in its room's coordinates.
struct Spot {
  units::Length x;
  units::Length y;

  // Each text in a drawn corner's form ("3'4", "-12'0"); x is read first and decides.
  static std::expected<Spot, std::string> from_texts(std::string_view x, std::string_view y);
  // The two texts the file stores: sheet form, "-" in front of a negative one's magnitude.
  std::array<std::string, 2> texts() const;

  friend bool operator==(const Spot&, const Spot&) = default;
};

struct PlacedFurniture;

// Not turned (0 degrees) or a quarter turn (90); stored as 90 only when turned.
enum class Turned : std::uint8_t { no, quarter };

struct Furniture {
  std::string name;  // as the user gave it; may be empty or hold blanks
  Size width;
  Size depth;
  Spot at;
  Turned turned = Turned::no;

  // How the piece is called in a sentence, always starting "the ": "the sofa", "the TV stand".
  std::string called() const;
  // Its plan label: "Sofa 7'0 x 3'0", the sizes exactly as written.
  std::string label() const;
  // The same piece filed under a measured room's key.
  PlacedFurniture placed(std::string_view room) const;

  friend bool operator==(const Furniture&, const Furniture&) = default;
};

struct PlacedFurniture {
  std::string room;  // the measured room's key (id, or name without one), byte for byte
  std::string name;
  Size width;
  Size depth;
  Spot at;
  Turned turned = Turned::no;

  // The piece without its room.
  Furniture piece() const;

  friend bool operator==(const PlacedFurniture&, const PlacedFurniture&) = default;
};

// `Job::placed_furniture`: the pieces filed under `room`, each with its position in the whole
// list (A, B, A gives 0 and 2 for A). Empty for an absent list.
std::vector<std::pair<std::size_t, Furniture>> placed_furniture(
    const std::optional<std::vector<PlacedFurniture>>& list, std::string_view room);

struct Starter {
  std::string_view name;
  units::Length width;
  units::Length depth;
};

// The starter buttons, in the order shown.
inline constexpr std::array<Starter, 7> starters = {{
    {"Sofa", units::Length{1344}, units::Length{576}},
    {"Loveseat", units::Length{960}, units::Length{576}},
    {"Queen bed", units::Length{960}, units::Length{1280}},
    {"King bed", units::Length{1216}, units::Length{1280}},
    {"Table", units::Length{1152}, units::Length{672}},
    {"Dresser", units::Length{960}, units::Length{320}},
    {"Furniture", units::Length{576}, units::Length{576}},
}};

// A starter button's words: "Sofa 7'0 x 3'0"; the general piece "Furniture" shows "Other".
std::string starter_words(const Starter& starter);

std::expected<Size, json::Error> json_read(json::Tag<Size>, const json::Value& v);
json::Value json_write(const Size& s);
std::expected<Spot, json::Error> json_read(json::Tag<Spot>, const json::Value& v);
json::Value json_write(const Spot& s);
std::expected<Turned, json::Error> json_read(json::Tag<Turned>, const json::Value& v);
json::Value json_write(const Turned& t);

const json::Fields<Furniture>& json_fields(json::Tag<Furniture>);
const json::Fields<PlacedFurniture>& json_fields(json::Tag<PlacedFurniture>);

}  // namespace job::furniture
