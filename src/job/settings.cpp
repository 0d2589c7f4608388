/*
 * Answers questions about a key from one table of kinds, defaults and ranges, and moves values
 * between their tagged form and the named fields of `Settings` and `Values`. A key's index picks
 * both its table row and its case in `with_field`, so the two must stay in the same order.
 * `Values::of` builds on this: it reads a field through `Settings::get`, tests it with
 * `Key::holds` and stores it with `Values::set`. Percent parsing and the rounding of cut lengths
 * stand apart from the table.
 */
#include "job/settings.hpp"

#include <cassert>
#include <charconv>
#include <limits>
#include <type_traits>

#include <fmt/core.h>

#include "units/text.hpp"

namespace job::settings {

namespace {

using Kind = Value::Kind;

// One row of the key table. For on/off keys and the unit the range is unused.
struct KeyInfo {
  std::string_view name;
  Kind kind;
  std::int64_t fallback;  // the built-in default, as a number of the kind
  // Both ends are inclusive. Lengths count sixteenths of an inch, so 64 is 0'4.
  std::int64_t low;
  std::int64_t high;
};

// The row position is the key's index, so a new or moved row also means renumbering the `Key`
// constants and the cases of `with_field`. The defaults here repeat the member initialisers of
// `Values`; resolving starts from those initialisers, not from this column, so change both
// together.
constexpr std::array<KeyInfo, Key::count> key_table{{
    {"wall", Kind::Length, 64, 0, 384},
    {"door", Kind::Length, 576, 192, 3072},
    {"double_door", Kind::Length, 1152, 192, 3072},
    {"doorway", Kind::Length, 64, 0, 384},
    {"flush", Kind::Flag, 1, 0, 1},
    {"connector_inset", Kind::Length, 64, 0, 384},
    {"roll", Kind::Length, 2304, 432, 5760},
    {"trim", Kind::Length, 48, 0, 96},
    {"cut_step", Kind::Length, 48, 16, 384},
    {"gap", Kind::Flag, 1, 0, 1},
    {"gap_size", Kind::Length, 48, 0, 192},
    {"gap_along", Kind::Flag, 1, 0, 1},
    {"gap_across", Kind::Flag, 1, 0, 1},
    {"min_piece", Kind::Length, 48, 0, 1152},
    {"min_butt", Kind::Length, 96, 16, 1152},
    {"seam_pay_tenths", Kind::Tenths, 60, 0, 500},
    {"step_cut", Kind::Length, 336, 0, 768},
    {"flight_split", Kind::Flag, 1, 0, 1},
    {"flight_share", Kind::Flag, 1, 0, 1},
    {"stair_steps", Kind::Count, 13, 1, 99},
    {"stair_width", Kind::Length, 576, 192, 3072},
    {"stair_tread", Kind::Length, 160, 16, 768},
    {"stair_riser", Kind::Length, 128, 0, 384},
    {"thickness_unit", Kind::Unit, 0, 0, 1},
}};

const KeyInfo& info(Key key) {
  assert(key.index < Key::count && "settings key out of range");
  return key_table[key.index];
}

// The narrowing casts rely on the table's numbers fitting their kind: counts reach 99, tenths 500,
// and a unit is 0 or 1.
Value make(Kind kind, std::int64_t n) {
  switch (kind) {
  case Kind::Length: return Value::length(units::Length{n});
  case Kind::Flag: return Value::flag(n != 0);
  case Kind::Count: return Value::count(static_cast<std::uint32_t>(n));
  case Kind::Tenths: return Value::tenths(static_cast<std::uint16_t>(n));
  case Kind::Unit: return Value::unit(static_cast<ThicknessUnit>(n));
  }
  assert(false && "unknown value kind");
  return Value::flag(false);
}

// Calls `f` with the field of `s` (a Settings or a Values) that holds the key. Both records name
// their fields after the keys, so one switch serves both.
template <class S, class F>
decltype(auto) with_field(S& s, Key key, F&& f) {
  // The return type is deduced, so `f` must return the same type for every field type; a mix won't
  // compile. The hard-surface waste has no case because it has no key.
  switch (key.index) {
  case 0: return f(s.wall);
  case 1: return f(s.door);
  case 2: return f(s.double_door);
  case 3: return f(s.doorway);
  case 4: return f(s.flush);
  case 5: return f(s.connector_inset);
  case 6: return f(s.roll);
  case 7: return f(s.trim);
  case 8: return f(s.cut_step);
  case 9: return f(s.gap);
  case 10: return f(s.gap_size);
  case 11: return f(s.gap_along);
  case 12: return f(s.gap_across);
  case 13: return f(s.min_piece);
  case 14: return f(s.min_butt);
  case 15: return f(s.seam_pay_tenths);
  case 16: return f(s.step_cut);
  case 17: return f(s.flight_split);
  case 18: return f(s.flight_share);
  case 19: return f(s.stair_steps);
  case 20: return f(s.stair_width);
  case 21: return f(s.stair_tread);
  case 22: return f(s.stair_riser);
  default: assert(key.index == 23 && "settings key out of range"); return f(s.thickness_unit);
  }
}

// Lets `Settings::set` name the type inside an optional field, which is the variant alternative it
// has to look for.
template <class T>
struct unwrap_optional {
  using type = T;
};
template <class T>
struct unwrap_optional<std::optional<T>> {
  using type = T;
};

// Floor division for a positive divisor.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  // C++ division drops the fraction towards zero, so a negative inexact quotient is one too high:
  // -2 / 48 gives 0 and becomes -1.
  std::int64_t q = a / b;
  if ((a % b) != 0 && a < 0) --q;
  return q;
}

bool ascii_digits(std::string_view s) {
  // Refusing empty text is what makes a lone "+" fail once `parse_tenths` has removed the sign.
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::string Value::words() const {
  switch (kind()) {
  case Kind::Length: return std::get<units::Length>(v).fmt_sheet();
  case Kind::Flag: return std::get<bool>(v) ? "On" : "Off";
  case Kind::Count: return fmt::format("{}", std::get<std::uint32_t>(v));
  case Kind::Tenths: {
    const unsigned t = std::get<std::uint16_t>(v);
    // 65 gives "6.5%", and 7 gives "0.7%" with its leading zero.
    return fmt::format("{}.{}%", t / 10, t % 10);
  }
  case Kind::Unit:
    return std::get<ThicknessUnit>(v) == ThicknessUnit::mm ? "Millimetres" : "Inches";
  }
  assert(false && "unknown value kind");
  return {};
}

const std::array<Key, Key::count>& Key::all() {
  // Built at compile time with static storage, so the returned reference stays valid for the whole
  // run.
  static constexpr std::array<Key, Key::count> keys = [] {
    std::array<Key, Key::count> k{};
    for (std::size_t i = 0; i < Key::count; ++i) k[i] = Key{static_cast<std::uint8_t>(i)};
    return k;
  }();
  return keys;
}

std::string_view Key::name() const { return info(*this).name; }

Value::Kind Key::kind() const { return info(*this).kind; }

Value Key::default_value() const { return make(info(*this).kind, info(*this).fallback); }

std::optional<Value> Key::lowest() const {
  const KeyInfo& i = info(*this);
  // The 0 and 1 in the rows of these kinds aren't a range to show, so neither end is given.
  if (i.kind == Kind::Flag || i.kind == Kind::Unit) return std::nullopt;
  return make(i.kind, i.low);
}

std::optional<Value> Key::highest() const {
  const KeyInfo& i = info(*this);
  if (i.kind == Kind::Flag || i.kind == Kind::Unit) return std::nullopt;
  return make(i.kind, i.high);
}

bool Key::holds(const Value& value) const {
  const KeyInfo& i = info(*this);
  // The kind must match before the number is read: `std::get` throws when the variant holds
  // another alternative.
  if (value.kind() != i.kind) return false;
  std::int64_t n = 0;
  switch (i.kind) {
  case Kind::Flag:
  case Kind::Unit: return true;
  case Kind::Length: n = std::get<units::Length>(value.v).v; break;
  case Kind::Count: n = std::get<std::uint32_t>(value.v); break;
  case Kind::Tenths: n = std::get<std::uint16_t>(value.v); break;
  }
  // Unsigned counts and tenths were widened to 64 bits first, so a huge count compares as itself
  // and can't turn negative.
  return i.low <= n && n <= i.high;
}

std::optional<std::uint16_t> parse_tenths(std::string_view text) {
  std::string_view s = units::text::trim(text);
  while (!s.empty() && s.back() == '%') s.remove_suffix(1);
  // The second trim takes the space left before a percent sign: "6.5 %" becomes "6.5 " and then
  // "6.5". A percent sign elsewhere stays and fails the digit tests, as in "6%5".
  s = units::text::trim(s);
  if (s.empty()) return std::nullopt;

  std::string_view whole = s;
  std::string_view decimal;
  if (const auto point = s.find('.'); point != std::string_view::npos) {
    whole = s.substr(0, point);
    decimal = s.substr(point + 1);
  }

  std::uint32_t whole_value = 0;
  if (!whole.empty()) {
    std::string_view digits = whole;
    // One plus sign is dropped; "++5" still has one left and is refused, as is any minus sign.
    if (digits.front() == '+') digits.remove_prefix(1);
    if (!ascii_digits(digits)) return std::nullopt;
    // Leading zeros are allowed, so skip them before the size test of from_chars.
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    // At most five digits reach `from_chars`, so the number fits 32 bits and its error result
    // needs no look.
    if (digits.size() > 5) return std::nullopt;
    std::from_chars(digits.data(), digits.data() + digits.size(), whole_value);
    if (whole_value > 65535) return std::nullopt;
  } else if (decimal.empty()) {
    return std::nullopt;  // a lone point
  }

  std::uint32_t tenth = 0;
  if (!decimal.empty()) {
    // An empty decimal part was passed over above, so "6." reads as 60, while "6.55" is refused,
    // not rounded.
    if (decimal.size() != 1 || decimal[0] < '0' || decimal[0] > '9') return std::nullopt;
    tenth = static_cast<std::uint32_t>(decimal[0] - '0');
  }
  const std::uint32_t result = whole_value * 10 + tenth;
  // "6553.5" gives 65535, the last that fits; "6553.6" gives 65536 and is refused before the cast
  // could wrap it to 0.
  if (result > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(result);
}

std::optional<Value> Settings::get(Key key) const {
  // The return type is spelled out because the two returns differ in type and could not be deduced
  // together.
  return with_field(*this, key, [](const auto& field) -> std::optional<Value> {
    if (!field) return std::nullopt;
    return Value{*field};
  });
}

void Settings::set(Key key, const std::optional<Value>& value) {
  with_field(*this, key, [&](auto& field) {
    using T = typename unwrap_optional<std::remove_cvref_t<decltype(field)>>::type;
    // The alternatives of the variant are distinct types, so finding a `T` is the same as checking
    // the kind.
    const T* held = value ? std::get_if<T>(&value->v) : nullptr;
    if (held) {
      field = *held;
    } else {
      field.reset();
    }
  });
}

// Comparing with a fresh record takes in the hard-surface waste, and any field added later,
// without a list to keep up.
bool Settings::is_empty() const { return *this == Settings{}; }

Values Values::of(const std::optional<Settings>& job, const Settings& shop) {
  // Starts at the built-in defaults, so a key that neither record sets validly needs no step of
  // its own.
  Values out;
  for (Key key : Key::all()) {
    if (job) {
      // Keys are decided one by one: a job wall of 480 is above 384, so a shop wall of 96 is used,
      // while the job's other values still count.
      if (auto v = job->get(key); v && key.holds(*v)) {
        out.set(key, *v);
        continue;
      }
    }
    if (auto v = shop.get(key); v && key.holds(*v)) out.set(key, *v);
  }
  // Without a key there is no table row to test against, so the limit of 1000 (100.0%) stands
  // here. A waste of 0 is set and passes.
  if (job && job->hard_waste_tenths && *job->hard_waste_tenths <= 1000) {
    out.hard_waste_tenths = job->hard_waste_tenths;
  } else if (shop.hard_waste_tenths && *shop.hard_waste_tenths <= 1000) {
    out.hard_waste_tenths = shop.hard_waste_tenths;
  }
  return out;
}

Value Values::get(Key key) const {
  return with_field(*this, key, [](const auto& field) { return Value{field}; });
}

void Values::set(Key key, const Value& value) {
  with_field(*this, key, [&](auto& field) {
    using T = std::remove_cvref_t<decltype(field)>;
    // A value of another kind leaves the field as it was, unlike `Settings::set`, since there is
    // no unset state to fall back to.
    if (const T* held = std::get_if<T>(&value.v)) field = *held;
  });
}

units::Length Values::round_cut(units::Length length) const {
  // Also keeps the divisor positive, as `floor_div` requires, when the step is zero or negative.
  const std::int64_t step = cut_step.v < 2 ? 1 : cut_step.v;
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  std::int64_t sum = 0;
  // `step - 1` is never negative, so the sum can only overflow upwards.
  if (__builtin_add_overflow(length.v, step - 1, &sum)) sum = most;
  // With a step of 48, a length of 49 gives 96 / 48 = 2 and so 96; -49 gives -2, floored to -1,
  // and so -48.
  const std::int64_t q = floor_div(sum, step);
  std::int64_t out = 0;
  if (__builtin_mul_overflow(q, step, &out)) out = q < 0 ? least : most;
  return units::Length{out};
}

}  // namespace job::settings
