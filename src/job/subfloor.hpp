// What a room's new floor is laid on and what meets it at the walls: the subfloor kind and the
// problems seen in it, the wall base, and the built-ins standing on the floor, with their JSON
// forms inside the job file and the words and check lines built from them.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "job/counts.hpp"
#include "json/error.hpp"
#include "json/record.hpp"
#include "json/value.hpp"

namespace job::subfloor {

// The subfloor kind. `other` carries the user's own text, stored as read; the named kinds keep
// `text` empty.
struct Subfloor {
  enum class Kind : std::uint8_t {
    concrete,
    plywood,
    osb,
    plank_boards,
    particleboard,
    existing_floor,
    other,
  };
  Kind kind = Kind::concrete;
  std::string text;

  static Subfloor named(Kind k) { return Subfloor{k, {}}; }
  static Subfloor other(std::string text) { return Subfloor{Kind::other, std::move(text)}; }

  // "Concrete", ..., the other text trimmed ("Other" when blank).
  std::string words() const;
  // The phrase after "on": "a plywood subfloor", "a subfloor noted as Other", ...
  std::string on_words() const;

  friend bool operator==(const Subfloor&, const Subfloor&) = default;
};

enum class ProblemKind : std::uint8_t {
  cracks,
  uneven,
  moisture,
  squeaks,
  soft_spots,
  old_adhesive,
  other,
};

struct SubfloorProblem {
  ProblemKind kind = ProblemKind::cracks;
  std::optional<std::string> where;
  std::optional<std::string> words;

  // The problem as a phrase without a capital and without a closing full stop.
  std::string said() const;
  // "{room}: {said}."
  std::string check_words(std::string_view room) const;
  // Texts trimmed; a text left empty becomes absent. Full stops are not touched.
  SubfloorProblem tidied() &&;

  friend bool operator==(const SubfloorProblem&, const SubfloorProblem&) = default;
};

// "{room}: floor drain on {on_words}. Check the subfloor type."
std::string drain_words(std::string_view room, const Subfloor& subfloor);

struct WallBase {
  enum class Kind : std::uint8_t { wood, cove, ceramic_tile, none, other };
  Kind kind = Kind::wood;
  std::string text;  // other's own text; empty for the named kinds

  static WallBase named(Kind k) { return WallBase{k, {}}; }
  static WallBase other(std::string text) { return WallBase{Kind::other, std::move(text)}; }

  // "Wood", "Vinyl or rubber cove", "Ceramic tile", "None", the other text trimmed ("Other").
  std::string words() const;

  friend bool operator==(const WallBase&, const WallBase&) = default;
};

// "{room}: ceramic tile wall base. Plan how the floor meets it."
std::string ceramic_words(std::string_view room);

struct BuiltInKind {
  enum class Kind : std::uint8_t { vanity, kitchen_island, cabinets, other };
  Kind kind = Kind::vanity;
  std::string text;  // other's own text; empty for the named kinds

  static BuiltInKind named(Kind k) { return BuiltInKind{k, {}}; }
  static BuiltInKind other(std::string text) { return BuiltInKind{Kind::other, std::move(text)}; }

  // "Vanity", "Kitchen island", "Cabinets", the other text trimmed ("Built-in" when blank).
  std::string words() const;

  friend bool operator==(const BuiltInKind&, const BuiltInKind&) = default;
};

enum class BuiltInBase : std::uint8_t { cabinet, furniture };
// "cabinet base, takes shoe molding" or "furniture style, no shoe molding".
std::string_view words(BuiltInBase base);

struct BuiltIn {
  BuiltInKind what;
  details::Count count;
  std::optional<BuiltInBase> base;  // absent: not noted yet

  // "Vanity (2): cabinet base, takes shoe molding", "Kitchen island: base not noted".
  std::string words() const;
  // "Bath: are the 2 vanities cabinet base or furniture style?"
  std::string base_question(std::string_view room) const;

  friend bool operator==(const BuiltIn&, const BuiltIn&) = default;
};

// JSON forms: the named kinds as their strings, other as {"other": text}.
std::expected<Subfloor, json::Error> json_read(json::Tag<Subfloor>, const json::Value& v);
json::Value json_write(const Subfloor& s);
std::expected<WallBase, json::Error> json_read(json::Tag<WallBase>, const json::Value& v);
json::Value json_write(const WallBase& w);
std::expected<BuiltInKind, json::Error> json_read(json::Tag<BuiltInKind>, const json::Value& v);
json::Value json_write(const BuiltInKind& k);

std::span<const std::string_view> json_enum(json::Tag<ProblemKind>);
std::span<const std::string_view> json_enum(json::Tag<BuiltInBase>);

const json::Fields<SubfloorProblem>& json_fields(json::Tag<SubfloorProblem>);
const json::Fields<BuiltIn>& json_fields(json::Tag<BuiltIn>);

}  // namespace job::subfloor
