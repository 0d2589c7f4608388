/*
 * Turns a parsed value into a record's fields, a number, a text, a list check or a chosen kind of
 * an enumeration, and builds the error when the value doesn't fit. Record reading is free of the
 * C++ type: the templates hand over a `Shape`, untyped pointers and a callback, and `read_record`
 * decides which value goes to which field. Each reader stops at its first failure and returns it.
 * Errors made here mostly carry a spot already; one left without is placed by `place` as it passes
 * up through `read_into`.
 */
#include "json/record.hpp"

#include <cassert>

namespace json {

namespace detail {

void place(Error& e, const Value& v) {
  if (e.line != 0) return;
  e.line = v.after_spot().line;
  e.column = v.after_spot().column;
}

Shape make_shape(std::string_view name, std::vector<FieldInfo> fields, Unknown unknown) {
  Shape s;
  s.unknown = unknown;
  s.name = std::string(name);
  s.expecting = "struct " + s.name;
  // Stays true for a record with no fields; its array loop runs zero times, so the empty count
  // text isn't needed there either.
  bool all_left_off = true;
  for (const FieldInfo& f : fields) {
    all_left_off = all_left_off && f.left_off;
    // A view, not a copy: the text behind each field name must outlive the shape.
    s.names.push_back(f.name);
  }
  // A record whose every value may be left off never finds an array too short, so it has no
  // count text.
  if (!all_left_off) {
    s.count_text = s.expecting + " with " + std::to_string(fields.size()) + " elements";
  }
  // Moved last, because the loop and the count text above still read `fields`.
  s.fields = std::move(fields);
  return s;
}

// `self` and `out` go untouched to `read_field`, which casts them back, so `out` must point to the
// record type that `self` describes. Fields read before a failure stay written in `out`.
Status read_record(const Shape& shape, const Value& v, void* out, const void* self,
                   ReadField read_field) {
  const std::size_t n = shape.fields.size();
  if (v.is_object()) {
    // Keys are taken in the order written: a stray key or a bad value stops reading before
    // anything after it is looked at; missing keys are looked for only at the end.
    const Object& o = v.as_object();
    std::vector<bool> seen(n, false);
    // Skipped keys are remembered too, so that a text built in code with one key twice is
    // refused the same way whether or not the record names it.
    std::vector<std::string_view> skipped;
    for (const Member& m : o) {
      std::size_t i = 0;
      while (i < n && shape.fields[i].name != m.key) ++i;
      if (i == n && shape.unknown == Unknown::Skip) {
        for (std::string_view k : skipped) {
          if (k == m.key) return std::unexpected(duplicate_field(m.key, m.key_spot()));
        }
        skipped.push_back(m.key);
        continue;
      }
      if (i == n) return std::unexpected(unknown_field(m.key, shape.names, m.key_spot()));
      // Checked before the value is read, so a repeated key can't overwrite what the first one
      // stored.
      if (seen[i]) return std::unexpected(duplicate_field(m.key, m.key_spot()));
      seen[i] = true;
      if (Status s = read_field(self, i, m.value, out); !s) return s;
    }
    for (std::size_t i = 0; i < n; ++i) {
      // A missing optional or defaulted key leaves `out` as it was, so the default comes from the
      // caller's object; `from_value` starts with a fresh one.
      if (!seen[i] && shape.fields[i].presence == Presence::Required) {
        return std::unexpected(missing_field(shape.fields[i].name, v.end_spot()));
      }
    }
    return {};
  }
  if (v.is_array()) {
    const Array& a = v.as_array();
    // Walks the fields, not the entries. With one entry, a second field that may be left off and a
    // third that may not, the error is "invalid length 2", not 1.
    for (std::size_t i = 0; i < n; ++i) {
      if (i < a.size()) {
        if (Status s = read_field(self, i, a[i], out); !s) return s;
      } else if (!shape.fields[i].left_off) {
        // Values with a default may be left off the end; the first one without decides, and
        // the number named is its place in the record.
        return std::unexpected(invalid_length(i, shape.count_text, v.end_spot()));
      }
    }
    // Judged after the first `n` entries are read, so a bad value among them is reported before
    // the surplus.
    if (a.size() > n) {
      return std::unexpected(invalid_length(a.size(), "fewer elements in array", a[n].spot()));
    }
    return {};
  }
  return std::unexpected(invalid_type(v, shape.expecting));
}

// A number of signed kind is refused whatever it holds, as a bad value rather than a wrong type.
// With a `max` of 255, 256 is refused the same way. `out` is written on success alone.
Status read_unsigned(const Value& v, std::uint64_t max, std::string_view expected,
                     std::uint64_t& out) {
  if (v.kind() == Value::Kind::U64) {
    if (v.as_u64() > max) return std::unexpected(invalid_value(v, expected));
    out = v.as_u64();
    return {};
  }
  if (v.kind() == Value::Kind::I64) return std::unexpected(invalid_value(v, expected));
  return std::unexpected(invalid_type(v, expected));
}

Status read_signed(const Value& v, std::int64_t min, std::int64_t max, std::string_view expected,
                   std::int64_t& out) {
  if (v.kind() == Value::Kind::U64) {
    // Compared as unsigned, since casting a huge value to signed first could turn it negative and
    // let it pass. This needs `max` to be zero or more. `min` isn't tested here, so it must not be
    // above zero: for "i8", 200 fails against 127, while -129 fails in the branch below.
    if (v.as_u64() > static_cast<std::uint64_t>(max)) {
      return std::unexpected(invalid_value(v, expected));
    }
    out = static_cast<std::int64_t>(v.as_u64());
    return {};
  }
  if (v.kind() == Value::Kind::I64) {
    if (v.as_i64() < min || v.as_i64() > max) return std::unexpected(invalid_value(v, expected));
    out = v.as_i64();
    return {};
  }
  return std::unexpected(invalid_type(v, expected));
}

Status expect_array(const Value& v, std::string_view expected) {
  if (!v.is_array()) return std::unexpected(invalid_type(v, expected));
  return {};
}

// The caller must have made sure that `v` is an array, as the kind isn't checked here.
Status expect_fixed(const Value& v, std::size_t n) {
  const Array& a = v.as_array();
  if (a.size() < n) {
    return std::unexpected(
        invalid_length(a.size(), "an array of length " + std::to_string(n), v.end_spot()));
  }
  if (a.size() > n) {
    return std::unexpected(invalid_length(a.size(), "fewer elements in array", a[n].spot()));
  }
  return {};
}

}  // namespace detail

Status Codec<std::string>::read(const Value& v, std::string& out) {
  if (!v.is_string()) return std::unexpected(invalid_type(v, "a string"));
  out = v.as_string();
  return {};
}

Status Codec<bool>::read(const Value& v, bool& out) {
  if (!v.is_bool()) return std::unexpected(invalid_type(v, "a boolean"));
  out = v.as_bool();
  return {};
}

Status Codec<double>::read(const Value& v, double& out) {
  if (!v.is_number()) return std::unexpected(invalid_type(v, "f64"));
  out = v.as_double();
  return {};
}

// Treats each name as a kind without data and keeps the index alone. `Codec` casts that index
// straight to the enumeration, so the names must stand in the order of enumerators numbered from
// 0.
std::expected<std::size_t, Error> read_unit_variant(const Value& v,
                                                    std::span<const std::string_view> names) {
  std::vector<VariantKind> kinds;
  kinds.reserve(names.size());
  for (std::string_view n : names) kinds.push_back(VariantKind{n, false});
  std::expected<VariantFound, Error> r = read_variant(v, kinds);
  if (!r) return std::unexpected(std::move(r.error()));
  return r->index;
}

// On success `content` points into `v`, or is null for a kind without data, so `v` must outlive
// the result.
std::expected<VariantFound, Error> read_variant(const Value& v,
                                                std::span<const VariantKind> kinds) {
  auto names = [&kinds] {
    std::vector<std::string_view> out;
    out.reserve(kinds.size());
    for (const VariantKind& k : kinds) out.push_back(k.name);
    return out;
  };
  // Gives `kinds.size()` when no name matches; callers must test for that before indexing.
  auto lookup = [&kinds](std::string_view name) {
    std::size_t i = 0;
    while (i < kinds.size() && kinds[i].name != name) ++i;
    return i;
  };
  if (v.is_string()) {
    std::size_t i = lookup(v.as_string());
    if (i == kinds.size())
      return std::unexpected(unknown_variant(v.as_string(), names(), v.spot()));
    if (kinds[i].has_content) {
      // Found only once the name has been read: placed after the value.
      return std::unexpected(invalid_type("unit variant", "newtype variant", Spot{}));
    }
    return VariantFound{i, nullptr};
  }
  if (v.is_object()) {
    const Object& o = v.as_object();
    if (o.size() != 1) {
      // An empty object has no first member to point at, so its own start is used. For {"a": 1,
      // "b": 2} the spot is the one after the 1.
      const Spot at = o.empty() ? v.spot() : o[0].value.after_spot();
      return std::unexpected(invalid_value("map", "map with a single key", at));
    }
    const Member& m = o[0];
    std::size_t i = lookup(m.key);
    if (i == kinds.size()) return std::unexpected(unknown_variant(m.key, names(), m.key_spot()));
    if (!kinds[i].has_content) {
      // The name alone isn't enough in object form: {"cut": 5} is refused, {"cut": null} gives the
      // same result as "cut".
      if (!m.value.is_null()) return std::unexpected(invalid_type(m.value, "unit"));
      return VariantFound{i, nullptr};
    }
    return VariantFound{i, &m.value};
  }
  return std::unexpected(invalid_type(v, "string or map"));
}

Value write_variant(std::string_view name) { return Value(name); }

// Builds the one-key object that `read_variant` demands for a kind with data; the name is copied,
// the content moved in.
Value write_variant(std::string_view name, Value content) {
  Object o;
  o.push_back(std::string(name), std::move(content));
  return Value(std::move(o));
}

}  // namespace json
