// The settings of a job or of the shop: the 24 keys with their kinds, ranges and built-in
// defaults (`Key`), one value of a key (`Value`), the stored record in which a job or the shop
// sets any of them (`Settings`, 25 optional fields with the hard-surface waste), and the resolved
// set that code applying a setting reads (`Values`: job, else shop, else built-in default), with
// the record's JSON form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "json/record.hpp"
#include "units/length.hpp"

namespace job::settings {

// The unit thicknesses are shown in; stored "inches" or "mm".
enum class ThicknessUnit : std::uint8_t { inches, mm };

// One setting value, tagged by its kind. The alternatives are in the order of `Kind`.
struct Value {
  enum class Kind : std::uint8_t { Length, Flag, Count, Tenths, Unit };

  std::variant<units::Length, bool, std::uint32_t, std::uint16_t, ThicknessUnit> v;

  static Value length(units::Length l) { return Value{l}; }
  static Value flag(bool on) { return Value{on}; }
  static Value count(std::uint32_t n) { return Value{n}; }
  static Value tenths(std::uint16_t t) { return Value{t}; }
  static Value unit(ThicknessUnit u) { return Value{u}; }

  Kind kind() const { return static_cast<Kind>(v.index()); }

  // As shown to the user: "0'4", "On", "13", "6.0%", "Millimetres".
  std::string words() const;

  friend bool operator==(const Value&, const Value&) = default;
};

// One of the 24 setting keys, numbered in the order of the record's fields (the hard-surface
// waste has no key).
struct Key {
  std::uint8_t index = 0;

  static constexpr std::size_t count = 24;

  // The 24 keys in their fixed order.
  static const std::array<Key, count>& all();

  // The key's name, which is also its JSON key ("wall", "seam_pay_tenths", ...).
  std::string_view name() const;
  Value::Kind kind() const;
  Value default_value() const;
  // The two inclusive ends of the range; none for on/off keys and the thickness unit, for
  // which every value of the kind holds.
  std::optional<Value> lowest() const;
  std::optional<Value> highest() const;
  // Whether the value is of the key's kind and inside its range.
  bool holds(const Value& value) const;

  friend constexpr bool operator==(Key, Key) = default;

  static const Key wall, door, double_door, doorway, flush, connector_inset, roll, trim, cut_step,
      gap, gap_size, gap_along, gap_across, min_piece, min_butt, seam_pay_tenths, step_cut,
      flight_split, flight_share, stair_steps, stair_width, stair_tread, stair_riser,
      thickness_unit;
};

inline constexpr Key Key::wall{0};
inline constexpr Key Key::door{1};
inline constexpr Key Key::double_door{2};
inline constexpr Key Key::doorway{3};
inline constexpr Key Key::flush{4};
inline constexpr Key Key::connector_inset{5};
inline constexpr Key Key::roll{6};
inline constexpr Key Key::trim{7};
inline constexpr Key Key::cut_step{8};
inline constexpr Key Key::gap{9};
inline constexpr Key Key::gap_size{10};
inline constexpr Key Key::gap_along{11};
inline constexpr Key Key::gap_across{12};
inline constexpr Key Key::min_piece{13};
inline constexpr Key Key::min_butt{14};
inline constexpr Key Key::seam_pay_tenths{15};
inline constexpr Key Key::step_cut{16};
inline constexpr Key Key::flight_split{17};
inline constexpr Key Key::flight_share{18};
inline constexpr Key Key::stair_steps{19};
inline constexpr Key Key::stair_width{20};
inline constexpr Key Key::stair_tread{21};
inline constexpr Key Key::stair_riser{22};
inline constexpr Key Key::thickness_unit{23};

// A percent typed with at most one decimal ("6.5", "6.5 %", ".5", "+7") as tenths of a percent;
// none when the text isn't one. It applies no range: each caller applies its own.
std::optional<std::uint16_t> parse_tenths(std::string_view text);

// What a job or the shop sets explicitly. Unset is a state of its own; no range is checked here
// (a value outside its key's range is kept and written back, and passed over when resolving).
struct Settings {
  std::optional<units::Length> wall;
  std::optional<units::Length> door;
  std::optional<units::Length> double_door;
  std::optional<units::Length> doorway;
  std::optional<bool> flush;
  std::optional<units::Length> connector_inset;
  std::optional<units::Length> roll;
  std::optional<units::Length> trim;
  std::optional<units::Length> cut_step;
  std::optional<bool> gap;
  std::optional<units::Length> gap_size;
  std::optional<bool> gap_along;
  std::optional<bool> gap_across;
  std::optional<units::Length> min_piece;
  std::optional<units::Length> min_butt;
  std::optional<std::uint16_t> seam_pay_tenths;
  std::optional<units::Length> step_cut;
  std::optional<bool> flight_split;
  std::optional<bool> flight_share;
  std::optional<std::uint32_t> stair_steps;
  std::optional<units::Length> stair_width;
  std::optional<units::Length> stair_tread;
  std::optional<units::Length> stair_riser;
  // Waste of a hard surface with neither a waste of its own nor a plank size; no key.
  std::optional<std::uint16_t> hard_waste_tenths;
  std::optional<ThicknessUnit> thickness_unit;

  // The key's value, or none when it is unset.
  std::optional<Value> get(Key key) const;
  // A value of the key's kind sets the key; none, or a value of another kind, unsets it.
  void set(Key key, const std::optional<Value>& value);
  // True when none of the 25 fields is set.
  bool is_empty() const;

  friend bool operator==(const Settings&, const Settings&) = default;
};

// The settings resolved: every key's value holds for its key; the hard-surface waste, when
// present, is at most 1000. The member initialisers are the built-in defaults.
struct Values {
  units::Length wall{64};
  units::Length door{576};
  units::Length double_door{1152};
  units::Length doorway{64};
  bool flush = true;
  units::Length connector_inset{64};
  units::Length roll{2304};
  units::Length trim{48};
  units::Length cut_step{48};
  bool gap = true;
  units::Length gap_size{48};
  bool gap_along = true;
  bool gap_across = true;
  units::Length min_piece{48};
  units::Length min_butt{96};
  std::uint16_t seam_pay_tenths = 60;
  units::Length step_cut{336};
  bool flight_split = true;
  bool flight_share = true;
  std::uint32_t stair_steps = 13;
  units::Length stair_width{576};
  units::Length stair_tread{160};
  units::Length stair_riser{128};
  std::optional<std::uint16_t> hard_waste_tenths;
  ThicknessUnit thickness_unit = ThicknessUnit::inches;

  // Every key at its built-in default, no hard-surface waste.
  static Values builtin() { return Values{}; }

  // For each key the job's value when the job record is given, sets it and it holds, else the
  // shop's when it sets it and it holds, else the built-in default; nothing is clamped.
  static Values of(const std::optional<Settings>& job, const Settings& shop);

  // The key's value, of the key's kind.
  Value get(Key key) const;
  // Stores the value when it is of the key's kind; no range is checked.
  void set(Key key, const Value& value);

  // The least whole multiple of `cut_step` (1 when it is under 2) not less than the length:
  // (length + step - 1) floor-divided by the step, times the step, the addition and the
  // multiplication held at the ends of the 64-bit range instead of wrapping.
  units::Length round_cut(units::Length length) const;

  friend bool operator==(const Values&, const Values&) = default;
};

// JSON forms. The record is an object of its set fields in field order (also read from an array
// of its values, which may stop early); a length is a sheet-form text, read in the strict stored
// form; the unit is "inches" or "mm". Each refusal is one message of the reading family, the
// length reader's own sentence for a length text it refuses.
std::span<const std::string_view> json_enum(json::Tag<ThicknessUnit>);
const json::Fields<Settings>& json_fields(json::Tag<Settings>);

// The form of the 15 length fields: an unset length is null, a set one its sheet-form text.
namespace text {
json::Value serialize(const std::optional<units::Length>& length);
std::expected<std::optional<units::Length>, json::Error> deserialize(const json::Value& v);
}  // namespace text

}  // namespace job::settings
