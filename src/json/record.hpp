// The record kit: a record lists its fields once, in order, and gets from that one list its
// reader (from an object of its keys, or from an array of its values in field order), its
// writer (keys in field order, left out or written by each field's rule) and every message of
// the family, placed on the line and column where reading stopped when the value came from text.
//
// Usage (a record in namespace `shop`; the declarations go in the record's header, the list
// of fields in its .cpp):
//
//   enum class Pile { cut, loop };
//   std::span<const std::string_view> json_enum(json::Tag<Pile>);     // the names, in order
//
//   struct Roll {
//     std::string name;                  // required text
//     std::optional<std::string> width;  // a length, kept as the text it was written as
//     bool remnant = false;              // a flag: written only when true
//     std::vector<Roll> offcuts;         // a nested list of records
//     Pile pile = Pile::cut;             // an enumeration, written as its name
//     friend bool operator==(const Roll&, const Roll&) = default;
//   };
//   const json::Fields<Roll>& json_fields(json::Tag<Roll>);
//
//   // roll.cpp
//   std::span<const std::string_view> json_enum(json::Tag<Pile>) {
//     static constexpr std::string_view names[] = {"cut", "loop"};
//     return names;
//   }
//   const json::Fields<Roll>& json_fields(json::Tag<Roll>) {
//     static const json::Fields<Roll> fields{"Roll", {
//         json::required("name", &Roll::name),
//         json::optional("width", &Roll::width),
//         json::flag("remnant", &Roll::remnant),
//         json::defaulted("offcuts", &Roll::offcuts),
//         json::required("pile", &Roll::pile),
//     }};
//     return fields;
//   }
//
//   std::expected<Roll, json::Error> r = json::from_value<Roll>(value);
//   json::Value v = json::to_value(roll);
//
// This reads {"name": "A", "pile": "loop"} and ["A", null, false, [], "loop"]; it refuses
// {"pile": "loop"} with "missing field `name`", {"name": 5, ...} with "invalid type: integer
// `5`, expected a string", {"colour": 1} with "unknown field `colour`, expected one of `name`,
// `width`, `remnant`, `offcuts`, `pile`" and ["A"] with "invalid length 1, expected struct Roll
// with 5 elements" (the flag and the list may be left off the end, the width may not).
//
// Unknown keys: a record refuses a key it doesn't name ("unknown field ..."), unless its
// fields are declared with `json::Unknown::Skip`; then such a key and its value, whatever it
// holds, are passed over (a document read for only part of what it carries, such as the design
// tokens). Keys given twice are still refused, known or not.
//
// Field rules:
// - required(name, &T::m): a missing key is "missing field `name`"; always written.
// - optional(name, &T::m) for a std::optional member: missing or null reads as absent; written
//   only when present. `.always()` writes null when absent. In the array form an optional
//   value must be there (null for absent) unless `.left_off()` says it may be left off the end.
// - flag(name, &T::m) for a bool: missing reads false, null is refused ("expected a
//   boolean"); written only when true (`.always()`: written false too). May be left off the
//   end of the array form, unless `.needed_in_array()` (also for defaulted values).
// - defaulted(name, &T::m): missing keeps the value a default-constructed T holds; null goes to
//   the value's reader (so a list or text refuses it). Always written, or only when it differs
//   from that default with `.omit_default()`. May be left off the end of the array form.
// - Each builder takes an optional `json::With<U>{read, write}` for a value with its own form
//   (a length held as a number but stored as its text, say). The reader returns the value or
//   a json::Error: a family message, or `json::custom(sentence)` for its own rule.
//
// Value forms known to the kit: std::string ("a string"), bool ("a boolean"), the integers
// ("u8", "u16", "u32", "usize" for std::size_t and std::uint64_t, "u64" for unsigned long long,
// "i8", "i16", "i32", "i64"), double ("f64"), json::Value (anything), std::vector ("a
// sequence"), std::optional (null is absent), std::array<U, N> ("an array of length N"),
// records (json_fields), enumerations without data (json_enum: a name or {"name": null}), and
// any type T with `std::expected<T, json::Error> json_read(json::Tag<T>, const json::Value&)`
// and `json::Value json_write(const T&)` found beside it. Enumerations whose kinds carry data
// write those two with `read_variant` and `write_variant` below.
//
// Words for numbers the stored records leave unnamed, decided once by the C++ type chosen:
// north is read as std::int64_t ("i64") and then checked by its own rule; a turn in degrees as
// std::uint16_t ("u16"); a flight's steps as std::uint32_t ("u32"); a wall as
// std::array<std::size_t, 2> ("usize", "an array of length 2"); photo and region boxes as
// std::array<std::uint32_t, 4> ("u32", "an array of length 4").
//
// Places (a line and a column): an error made on a value takes the value's start; the kit
// places the others (missing field: the closing brace; custom and every other unplaced error:
// the first token after the value, that is its comma or the closing bracket after it). An
// unknown key is where the reader stood after the key (past white space before its colon); an
// array too short on its closing bracket, too long on its first extra entry. Values built in
// code carry line 0 and so do their errors.
//
// To place a conversion failure in a text, write the value with json::write_pretty, read that
// text with json::parse and convert it again: the error then carries the line of the pretty
// text where the conversion stopped, by the same rules and with the same message.
#pragma once

#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "json/error.hpp"
#include "json/value.hpp"

namespace json {

template <class T>
struct Tag {};

template <class T>
class Fields;

using Status = std::expected<void, Error>;

// How one type reads from and writes to a Value. The primary template serves records,
// named enumerations and types with json_read/json_write; the standard types are below.
template <class T>
struct Codec;

template <class T>
concept Record = requires {
  { json_fields(Tag<T>{}) } -> std::same_as<const Fields<T>&>;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
  { json_enum(Tag<T>{}) } -> std::convertible_to<std::span<const std::string_view>>;
};

template <class T>
concept OwnForm = requires(const Value& v, const T& x) {
  { json_read(Tag<T>{}, v) } -> std::same_as<std::expected<T, Error>>;
  { json_write(x) } -> std::same_as<Value>;
};

namespace detail {

// Gives an unplaced error the spot after the value it was reading.
void place(Error& e, const Value& v);

}  // namespace detail

// Reads `v` into `out`; on failure `out` may be half written and must be thrown away.
template <class T>
Status read_into(const Value& v, T& out) {
  Status s = Codec<T>::read(v, out);
  if (!s) detail::place(s.error(), v);
  return s;
}

template <class T>
std::expected<T, Error> from_value(const Value& v) {
  T out{};
  if (Status s = read_into(v, out); !s) return std::unexpected(std::move(s.error()));
  return out;
}

template <class T>
Value to_value(const T& x) {
  return Codec<T>::write(x);
}

// ---------------------------------------------------------------------------------------------
// Enumerations

// Reads a kind without data: its name as a string, or {"name": null}. Gives the kind's index.
std::expected<std::size_t, Error> read_unit_variant(const Value& v,
                                                    std::span<const std::string_view> names);

struct VariantKind {
  std::string_view name;
  bool has_content = false;
};

struct VariantFound {
  std::size_t index = 0;
  const Value* content = nullptr;  // the value under the name, for a kind with data
};

// Reads an enumeration whose kinds may carry data: a kind without data from its name or
// {"name": null}; a kind with data from {"name": content} only (its bare name is "invalid
// type: unit variant, expected newtype variant"). The caller reads `content`.
std::expected<VariantFound, Error> read_variant(const Value& v, std::span<const VariantKind> kinds);

Value write_variant(std::string_view name);                 // "name"
Value write_variant(std::string_view name, Value content);  // {"name": content}

// ---------------------------------------------------------------------------------------------
// Fields

template <class U>
struct With {
  std::expected<U, Error> (*read)(const Value&);
  Value (*write)(const U&);
};

namespace detail {

enum class Presence : std::uint8_t { Required, Optional, Defaulted };

}  // namespace detail

// What a record does with a key it doesn't name.
enum class Unknown : std::uint8_t { Refuse, Skip };

namespace detail {

struct FieldInfo {
  std::string_view name;
  Presence presence = Presence::Required;
  bool left_off = false;  // may be left off the end of the array form
};

// What the kit needs to know of a record apart from its C++ type: built once per record.
struct Shape {
  std::string name;        // "Roll"
  std::string expecting;   // "struct Roll"
  std::string count_text;  // "struct Roll with 5 elements"
  std::vector<FieldInfo> fields;
  std::vector<std::string_view> names;
  Unknown unknown = Unknown::Refuse;
};

Shape make_shape(std::string_view name, std::vector<FieldInfo> fields,
                 Unknown unknown = Unknown::Refuse);

using ReadField = Status (*)(const void* self, std::size_t i, const Value& v, void* out);

Status read_record(const Shape& shape, const Value& v, void* out, const void* self,
                   ReadField read_field);

template <class U>
Status read_with(const With<U>& with, const Value& v, U& out) {
  std::expected<U, Error> r = with.read(v);
  if (!r) {
    place(r.error(), v);
    return std::unexpected(std::move(r.error()));
  }
  out = std::move(*r);
  return {};
}

}  // namespace detail

template <class T>
struct Field {
  detail::FieldInfo info;
  bool always_written = true;
  std::function<Status(const Value&, T&)> read;  // the value under the key (null included)
  std::function<Value(const T&)> write;          // the value to write under the key
  std::function<bool(const T&)> worth_writing;   // when not always written

  // Written even when absent (as null) or false.
  Field always() && {
    always_written = true;
    return std::move(*this);
  }
  // May be left off the end of the array form (absent then).
  Field left_off() && {
    info.left_off = true;
    return std::move(*this);
  }
  // Must be given in the array form even though the object form may leave it out (a flag or
  // a defaulted value of a record whose array form takes an exact number of values).
  Field needed_in_array() && {
    info.left_off = false;
    return std::move(*this);
  }
  // A defaulted value is written only when it differs from the default.
  Field omit_default() && {
    always_written = false;
    return std::move(*this);
  }
};

template <class T, class U>
Field<T> required(std::string_view name, U T::*m) {
  Field<T> f;
  f.info = {name, detail::Presence::Required, false};
  f.read = [m](const Value& v, T& x) { return read_into(v, x.*m); };
  f.write = [m](const T& x) { return Codec<U>::write(x.*m); };
  return f;
}

template <class T, class U>
Field<T> required(std::string_view name, U T::*m, With<U> with) {
  Field<T> f;
  f.info = {name, detail::Presence::Required, false};
  f.read = [m, with](const Value& v, T& x) { return detail::read_with(with, v, x.*m); };
  f.write = [m, with](const T& x) { return with.write(x.*m); };
  return f;
}

template <class T, class U>
Field<T> optional(std::string_view name, std::optional<U> T::*m) {
  Field<T> f;
  f.info = {name, detail::Presence::Optional, false};
  f.always_written = false;
  f.read = [m](const Value& v, T& x) -> Status {
    if (v.is_null()) {
      (x.*m).reset();
      return {};
    }
    U u{};
    if (Status s = read_into(v, u); !s) return s;
    x.*m = std::move(u);
    return {};
  };
  f.write = [m](const T& x) { return (x.*m) ? Codec<U>::write(*(x.*m)) : Value(); };
  f.worth_writing = [m](const T& x) { return (x.*m).has_value(); };
  return f;
}

template <class T, class U>
Field<T> optional(std::string_view name, std::optional<U> T::*m, With<U> with) {
  Field<T> f;
  f.info = {name, detail::Presence::Optional, false};
  f.always_written = false;
  f.read = [m, with](const Value& v, T& x) -> Status {
    if (v.is_null()) {
      (x.*m).reset();
      return {};
    }
    U u{};
    if (Status s = detail::read_with(with, v, u); !s) return s;
    x.*m = std::move(u);
    return {};
  };
  f.write = [m, with](const T& x) { return (x.*m) ? with.write(*(x.*m)) : Value(); };
  f.worth_writing = [m](const T& x) { return (x.*m).has_value(); };
  return f;
}

template <class T>
Field<T> flag(std::string_view name, bool T::*m) {
  Field<T> f;
  f.info = {name, detail::Presence::Defaulted, true};
  f.always_written = false;
  f.read = [m](const Value& v, T& x) { return read_into(v, x.*m); };
  f.write = [m](const T& x) { return Value(x.*m); };
  f.worth_writing = [m](const T& x) { return x.*m; };
  return f;
}

template <class T, class U>
Field<T> defaulted(std::string_view name, U T::*m) {
  Field<T> f = required(name, m);
  f.info.presence = detail::Presence::Defaulted;
  f.info.left_off = true;
  return f;
}

template <class T, class U>
Field<T> defaulted(std::string_view name, U T::*m, With<U> with) {
  Field<T> f = required(name, m, with);
  f.info.presence = detail::Presence::Defaulted;
  f.info.left_off = true;
  return f;
}

// A record's fields in order, with its name ("Roll" gives "struct Roll" and "struct Roll with
// 5 elements" in messages).
template <class T>
class Fields {
public:
  Fields(std::string_view name, std::vector<Field<T>> fields, Unknown unknown = Unknown::Refuse)
      : fields_(std::move(fields)) {
    std::vector<detail::FieldInfo> infos;
    infos.reserve(fields_.size());
    for (const Field<T>& f : fields_) infos.push_back(f.info);
    shape_ = detail::make_shape(name, std::move(infos), unknown);
    // What each value left to its default writes, for the fields written only when they
    // differ from it (compared as written, so the value type needs no equality of its own).
    const T fresh{};
    defaults_.resize(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (!fields_[i].always_written && !fields_[i].worth_writing) {
        defaults_[i] = fields_[i].write(fresh);
      }
    }
  }

  const detail::Shape& shape() const { return shape_; }
  std::string_view name() const { return shape_.name; }
  // "struct Roll": the expectation when the value is neither an object nor an array.
  std::string_view expecting() const { return shape_.expecting; }
  // The keys in order, for "unknown field" lists of callers that need them.
  std::span<const std::string_view> keys() const { return shape_.names; }

  Status read(const Value& v, T& out) const {
    return detail::read_record(shape_, v, &out, this, &Fields::read_field);
  }

  // Whether the record names `key`, and when it does, the value read into that one field the
  // way a whole record's reading would read it; for readers that look at one member at a time.
  bool names(std::string_view key) const {
    for (std::string_view n : shape_.names)
      if (n == key) return true;
    return false;
  }
  Status read_key(std::string_view key, const Value& v, T& out) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
      if (fields_[i].info.name == key) return fields_[i].read(v, out);
    return {};
  }

  Value write(const T& x) const {
    Object o;
    o.reserve(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const Field<T>& f = fields_[i];
      if (f.always_written) {
        o.push_back(std::string(f.info.name), f.write(x));
      } else if (f.worth_writing) {
        if (f.worth_writing(x)) o.push_back(std::string(f.info.name), f.write(x));
      } else if (Value v = f.write(x); !identical(v, defaults_[i])) {
        o.push_back(std::string(f.info.name), std::move(v));
      }
    }
    return Value(std::move(o));
  }

private:
  static Status read_field(const void* self, std::size_t i, const Value& v, void* out) {
    return static_cast<const Fields*>(self)->fields_[i].read(v, *static_cast<T*>(out));
  }

  detail::Shape shape_;
  std::vector<Field<T>> fields_;
  std::vector<Value> defaults_;
};

// ---------------------------------------------------------------------------------------------
// Codecs

template <class T>
inline constexpr bool no_json_form = false;

template <class T>
struct Codec {
  static Status read(const Value& v, T& out) {
    if constexpr (Record<T>) {
      return json_fields(Tag<T>{}).read(v, out);
    } else if constexpr (OwnForm<T>) {
      std::expected<T, Error> r = json_read(Tag<T>{}, v);
      if (!r) return std::unexpected(std::move(r.error()));
      out = std::move(*r);
      return {};
    } else if constexpr (NamedEnum<T>) {
      std::expected<std::size_t, Error> r = read_unit_variant(v, json_enum(Tag<T>{}));
      if (!r) return std::unexpected(std::move(r.error()));
      out = static_cast<T>(*r);
      return {};
    } else {
      static_assert(no_json_form<T>,
                    "no JSON form: give the type json_fields, json_enum or json_read/json_write");
    }
  }

  static Value write(const T& x) {
    if constexpr (Record<T>) {
      return json_fields(Tag<T>{}).write(x);
    } else if constexpr (OwnForm<T>) {
      return json_write(x);
    } else if constexpr (NamedEnum<T>) {
      std::span<const std::string_view> names = json_enum(Tag<T>{});
      assert(static_cast<std::size_t>(x) < names.size() && "an enumeration without a name");
      return Value(names[static_cast<std::size_t>(x)]);
    } else {
      static_assert(no_json_form<T>,
                    "no JSON form: give the type json_fields, json_enum or json_read/json_write");
    }
  }
};

template <>
struct Codec<std::string> {
  static Status read(const Value& v, std::string& out);
  static Value write(const std::string& x) { return Value(x); }
};

template <>
struct Codec<bool> {
  static Status read(const Value& v, bool& out);
  static Value write(bool x) { return Value(x); }
};

template <>
struct Codec<double> {
  static Status read(const Value& v, double& out);
  static Value write(double x) { return Value(x); }
};

template <>
struct Codec<Value> {
  static Status read(const Value& v, Value& out) {
    out = v;
    return {};
  }
  static Value write(const Value& x) { return x; }
};

namespace detail {

// Whole numbers: the range check on the integer read, by the expectation word of the type.
Status read_unsigned(const Value& v, std::uint64_t max, std::string_view expected,
                     std::uint64_t& out);
Status read_signed(const Value& v, std::int64_t min, std::int64_t max, std::string_view expected,
                   std::int64_t& out);

template <class I>
constexpr std::string_view integer_word() {
  if constexpr (std::same_as<I, unsigned long long>)
    return "u64";
  else if constexpr (std::is_unsigned_v<I> && sizeof(I) == 8)
    return "usize";
  else if constexpr (std::is_unsigned_v<I> && sizeof(I) == 4)
    return "u32";
  else if constexpr (std::is_unsigned_v<I> && sizeof(I) == 2)
    return "u16";
  else if constexpr (std::is_unsigned_v<I> && sizeof(I) == 1)
    return "u8";
  else if constexpr (sizeof(I) == 8)
    return "i64";
  else if constexpr (sizeof(I) == 4)
    return "i32";
  else if constexpr (sizeof(I) == 2)
    return "i16";
  else
    return "i8";
}

}  // namespace detail

template <std::integral I>
requires(!std::same_as<I, bool> && !std::same_as<I, char>) struct Codec<I> {
  static Status read(const Value& v, I& out) {
    if constexpr (std::is_unsigned_v<I>) {
      std::uint64_t n = 0;
      Status s =
          detail::read_unsigned(v, std::numeric_limits<I>::max(), detail::integer_word<I>(), n);
      if (s) out = static_cast<I>(n);
      return s;
    } else {
      std::int64_t n = 0;
      Status s = detail::read_signed(v, std::numeric_limits<I>::min(),
                                     std::numeric_limits<I>::max(), detail::integer_word<I>(), n);
      if (s) out = static_cast<I>(n);
      return s;
    }
  }
  static Value write(I x) { return Value(x); }
};

namespace detail {

// A list: anything but an array is "invalid type: ..., expected a sequence".
Status expect_array(const Value& v, std::string_view expected);

// A fixed-length array: the wrong kind, too short or too long.
Status expect_fixed(const Value& v, std::size_t n);

}  // namespace detail

template <class U>
struct Codec<std::vector<U>> {
  static Status read(const Value& v, std::vector<U>& out) {
    if (Status s = detail::expect_array(v, "a sequence"); !s) return s;
    const Array& a = v.as_array();
    out.clear();
    out.reserve(a.size());
    for (const Value& e : a) {
      U u{};
      if (Status s = read_into(e, u); !s) return s;
      out.push_back(std::move(u));
    }
    return {};
  }
  static Value write(const std::vector<U>& x) {
    Array a;
    a.reserve(x.size());
    for (const U& u : x) a.push_back(Codec<U>::write(u));
    return Value(std::move(a));
  }
};

template <class U>
struct Codec<std::optional<U>> {
  static Status read(const Value& v, std::optional<U>& out) {
    if (v.is_null()) {
      out.reset();
      return {};
    }
    U u{};
    if (Status s = read_into(v, u); !s) return s;
    out = std::move(u);
    return {};
  }
  static Value write(const std::optional<U>& x) { return x ? Codec<U>::write(*x) : Value(); }
};

template <class U, std::size_t N>
struct Codec<std::array<U, N>> {
  static Status read(const Value& v, std::array<U, N>& out) {
    // Entries are read in order before the length is judged, as a short list is only found
    // short when its end is reached.
    if (!v.is_array()) return std::unexpected(invalid_type(v, fixed_words()));
    const Array& a = v.as_array();
    for (std::size_t i = 0; i < N && i < a.size(); ++i) {
      if (Status s = read_into(a[i], out[i]); !s) return s;
    }
    return detail::expect_fixed(v, N);
  }
  static Value write(const std::array<U, N>& x) {
    Array a;
    a.reserve(N);
    for (const U& u : x) a.push_back(Codec<U>::write(u));
    return Value(std::move(a));
  }

private:
  static std::string fixed_words() { return "an array of length " + std::to_string(N); }
};

}  // namespace json
