/*
 * Keeps an object's members in a plain vector, so lookups scan from the front and order survives
 * replacement and removal. A value holds its data in one variant whose active alternative is its
 * kind; the as_ accessors assert the kind and then read that variant. Equality compares kinds
 * first and then walks both trees, with equal and equal_objects calling each other for nested
 * values. A flag passed down the whole walk decides whether key order counts, and the two public
 * comparisons differ only in it.
 */
#include "json/value.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace json {

// Takes the members as listed, without looking for repeated keys; of two equal keys, find would
// see only the first.
Object::Object(std::initializer_list<std::pair<std::string, Value>> members) {
  members_.reserve(members.size());
  for (const auto& [key, value] : members) members_.push_back(Member{key, value, 0});
}

const Value* Object::find(std::string_view key) const {
  for (const Member& m : members_) {
    if (m.key == key) return &m.value;
  }
  return nullptr;
}

Value* Object::find(std::string_view key) {
  for (Member& m : members_) {
    if (m.key == key) return &m.value;
  }
  return nullptr;
}

Value& Object::push_back(std::string key, Value value) {
  members_.push_back(Member{std::move(key), std::move(value), 0});
  // The reference points into the vector, so a later append can leave it dangling.
  return members_.back().value;
}

Value& Object::set(std::string key, Value value) {
  if (Value* v = find(key)) {
    *v = std::move(value);
    return *v;
  }
  return push_back(std::move(key), std::move(value));
}

std::optional<Value> Object::remove(std::string_view key) {
  auto it = std::find_if(members_.begin(), members_.end(),
                         [key](const Member& m) { return m.key == key; });
  if (it == members_.end()) return std::nullopt;
  // The value is moved out first, because erase shifts the later members down over this slot.
  Value v = std::move(it->value);
  members_.erase(it);
  return v;
}

Value::Value(double d) {
  // For NaN and infinity data_ stays at its first alternative, which is null. The empty text
  // pointer makes the writers format the double itself.
  if (std::isfinite(d)) data_ = Decimal{d, nullptr};
}

bool Value::as_bool() const {
  assert(is_bool() && "json::Value::as_bool on another kind");
  // With asserts compiled out, std::get still throws std::bad_variant_access on a wrong kind.
  return std::get<bool>(data_);
}

std::uint64_t Value::as_u64() const {
  assert(kind() == Kind::U64 && "json::Value::as_u64 on another kind");
  return std::get<std::uint64_t>(data_);
}

std::int64_t Value::as_i64() const {
  assert(kind() == Kind::I64 && "json::Value::as_i64 on another kind");
  return std::get<std::int64_t>(data_);
}

double Value::as_double() const {
  switch (kind()) {
  // Above 2^53 not every whole number has a double, so 9007199254740993 comes back as a neighbour.
  case Kind::U64: return static_cast<double>(std::get<std::uint64_t>(data_));
  case Kind::I64: return static_cast<double>(std::get<std::int64_t>(data_));
  case Kind::Double: return std::get<Decimal>(data_).value;
  default: assert(false && "json::Value::as_double on a value that isn't a number"); return 0;
  }
}

const std::string* Value::number_text() const {
  // get_if gives null for the other kinds, so unlike the as_ accessors this may be asked of any
  // value.
  const Decimal* d = std::get_if<Decimal>(&data_);
  return d ? d->text.get() : nullptr;
}

const std::string& Value::as_string() const {
  assert(is_string() && "json::Value::as_string on another kind");
  return std::get<std::string>(data_);
}

std::string& Value::as_string() {
  assert(is_string() && "json::Value::as_string on another kind");
  return std::get<std::string>(data_);
}

const Array& Value::as_array() const {
  assert(is_array() && "json::Value::as_array on another kind");
  return std::get<Array>(data_);
}

Array& Value::as_array() {
  assert(is_array() && "json::Value::as_array on another kind");
  return std::get<Array>(data_);
}

const Object& Value::as_object() const {
  assert(is_object() && "json::Value::as_object on another kind");
  return std::get<Object>(data_);
}

Object& Value::as_object() {
  assert(is_object() && "json::Value::as_object on another kind");
  return std::get<Object>(data_);
}

namespace {

bool equal(const Value& a, const Value& b, bool ordered);

bool equal_objects(const Object& a, const Object& b, bool ordered) {
  if (a.size() != b.size()) return false;
  // Same order is the common case (a value compared with its copy); the keys of an object are
  // unique, so matching by key covers the rest. A sorted index of b keeps this n log n for
  // large objects in different orders.
  std::size_t i = 0;
  for (; i < a.size(); ++i) {
    if (a[i].key != b[i].key) break;
    if (!equal(a[i].value, b[i].value, ordered)) return false;
  }
  if (i == a.size()) return true;
  if (ordered) return false;
  std::vector<std::size_t> index;
  index.reserve(b.size() - i);
  // Positions before i are already matched, so only the rest of b is indexed. With keys x, a, b in
  // a and x, b, a in b, the scan stops at 1 and the sorted index is 2, 1.
  for (std::size_t j = i; j < b.size(); ++j) index.push_back(j);
  auto by_key = [&b](std::size_t x, std::size_t y) { return b[x].key < b[y].key; };
  std::sort(index.begin(), index.end(), by_key);
  for (; i < a.size(); ++i) {
    const std::string& key = a[i].key;
    auto it = std::lower_bound(index.begin(), index.end(), key,
                               [&b](std::size_t x, const std::string& k) { return b[x].key < k; });
    // Sizes are equal and keys unique, so once each remaining key of a is found, b can have none
    // left over.
    if (it == index.end() || b[*it].key != key) return false;
    if (!equal(a[i].value, b[*it].value, ordered)) return false;
  }
  return true;
}

bool equal(const Value& a, const Value& b, bool ordered) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
  case Value::Kind::Null: return true;
  case Value::Kind::Bool: return a.as_bool() == b.as_bool();
  case Value::Kind::U64: return a.as_u64() == b.as_u64();
  case Value::Kind::I64: return a.as_i64() == b.as_i64();
  // A kept number text plays no part here, and 0.0 equals -0.0 although they are written
  // differently.
  case Value::Kind::Double: return a.as_double() == b.as_double();
  case Value::Kind::String: return a.as_string() == b.as_string();
  case Value::Kind::Array: {
    const Array& x = a.as_array();
    const Array& y = b.as_array();
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (!equal(x[i], y[i], ordered)) return false;
    }
    return true;
  }
  case Value::Kind::Object: return equal_objects(a.as_object(), b.as_object(), ordered);
  }
  return false;
}

}  // namespace

bool operator==(const Value& a, const Value& b) { return equal(a, b, false); }

bool identical(const Value& a, const Value& b) { return equal(a, b, true); }

}  // namespace json
