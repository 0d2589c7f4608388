/*
 * Turns JSON values into references and corners, writes them back, and gathers the mark ids a
 * reference uses. json_read hands the value to read_ref, which calls itself for nested members and
 * read_through_object for objects. Failure travels up as nullopt, and json_read alone turns it
 * into an error. Both spellings of a through step end in the same Through value, so json_write
 * gives the object form even for one read from an array.
 */
#include "job/ref.hpp"

namespace job {

// The order must follow the enumerators of Toward, because read_toward casts the index of the
// matched name: "up" is at index 2 and so becomes Toward::up.
std::span<const std::string_view> json_enum(json::Tag<Toward>) {
  static constexpr std::string_view names[] = {"left", "right", "up", "down"};
  return names;
}

// The boxes compare by content, so this recurses through the inner references. Walls compare as
// texts, and an absent wall differs from any given one.
bool operator==(const Through& a, const Through& b) {
  return a.through == b.through && a.toward == b.toward && a.wall == b.wall;
}

bool operator==(const Ref& a, const Ref& b) { return a.form == b.form; }

Ref through(Ref inner, Toward toward, std::optional<std::string> wall) {
  return Ref(Through{Box<Ref>(std::move(inner)), toward, std::move(wall)});
}

namespace {

// Goes depth first and keeps duplicates; an empty list adds nothing. The views point at the
// strings inside `ref`.
void collect_marks(const Ref& ref, std::vector<std::string_view>& out) {
  if (const std::string* n = ref.name()) {
    out.push_back(*n);
  } else if (const Ref::List* l = ref.list()) {
    for (const Ref& m : *l) collect_marks(m, out);
  } else {
    // No null check is needed, since the name and list forms are ruled out above.
    collect_marks(*ref.through()->through, out);
  }
}

// The direction and wall of a through step; neither can hold a reference, so reading them
// never recurses.
std::optional<Toward> read_toward(const json::Value& v) {
  std::expected<std::size_t, json::Error> r =
      json::read_unit_variant(v, json_enum(json::Tag<Toward>{}));
  // The reason is dropped here because json_read reports one message for every failure.
  if (!r) return std::nullopt;
  return static_cast<Toward>(*r);
}

// nullopt: not a wall; an empty optional inside: no wall given.
std::optional<std::optional<std::string>> read_wall(const json::Value& v) {
  // The outer optional is filled and the inner one empty, so null counts as a valid wall value.
  if (v.is_null()) return std::optional<std::string>();
  if (v.is_string()) return std::optional<std::string>(v.as_string());
  return std::nullopt;
}

// Declared early because read_ref and read_through_object call each other.
std::optional<Ref> read_ref(const json::Value& v);

std::optional<Ref> read_through_object(const json::Object& o) {
  std::optional<Ref> inner;
  std::optional<Toward> toward;
  std::optional<std::string> wall;
  // A null wall leaves `wall` empty, so the optional alone could not reveal a repeated key, as it
  // does for `inner` and `toward`.
  bool seen_wall = false;
  for (const json::Member& m : o) {
    if (m.key == "through") {
      if (inner) return std::nullopt;
      inner = read_ref(m.value);
      if (!inner) return std::nullopt;
    } else if (m.key == "toward") {
      if (toward) return std::nullopt;
      toward = read_toward(m.value);
      if (!toward) return std::nullopt;
    } else if (m.key == "wall") {
      if (seen_wall) return std::nullopt;
      seen_wall = true;
      std::optional<std::optional<std::string>> w = read_wall(m.value);
      if (!w) return std::nullopt;
      wall = std::move(*w);
    } else {
      return std::nullopt;
    }
  }
  // The wall may be missing; the other two keys may not.
  if (!inner || !toward) return std::nullopt;
  return through(std::move(*inner), *toward, std::move(wall));
}

// Each node is read as a reference at most once: when an array fails as a list, the first
// member it already read is reused for the through form instead of being read again, which
// would double the work at every level of nesting.
std::optional<Ref> read_ref(const json::Value& v) {
  switch (v.kind()) {
  case json::Value::Kind::String: return Ref(v.as_string());
  case json::Value::Kind::Array: {
    const json::Array& a = v.as_array();
    Ref::List list;
    list.reserve(a.size());
    for (const json::Value& e : a) {
      std::optional<Ref> r = read_ref(e);
      // Stops without refusing: the members read so far decide below whether the through form is
      // still possible.
      if (!r) break;
      list.push_back(std::move(*r));
    }
    // Equal sizes mean that no member failed. This also accepts [] as an empty list, and ["a",
    // "left", "3'4"] as three names.
    if (list.size() == a.size()) return Ref(std::move(list));
    // A non-empty list proves that a[0] was read, so list.front() is the inner reference. For
    // ["a", "left", null] the list holds "a" and "left" when null fails; "left" is then read again
    // as a direction and null as no wall.
    if (a.size() != 3 || list.empty()) return std::nullopt;
    std::optional<Toward> toward = read_toward(a[1]);
    if (!toward) return std::nullopt;
    std::optional<std::optional<std::string>> wall = read_wall(a[2]);
    if (!wall) return std::nullopt;
    return through(std::move(list.front()), *toward, std::move(*wall));
  }
  case json::Value::Kind::Object: return read_through_object(v.as_object());
  default: return std::nullopt;
  }
}

}  // namespace

// The caller must keep `ref` alive and unchanged for as long as it uses the views.
std::vector<std::string_view> marks_of(const Ref& ref) {
  std::vector<std::string_view> out;
  collect_marks(ref, out);
  return out;
}

std::expected<Ref, json::Error> json_read(json::Tag<Ref>, const json::Value& v) {
  std::optional<Ref> r = read_ref(v);
  if (!r) return std::unexpected(json::custom(std::string(ref_refused)));
  return std::move(*r);
}

json::Value json_write(const Ref& ref) {
  if (const std::string* n = ref.name()) return json::Value(*n);
  if (const Ref::List* l = ref.list()) {
    json::Array a;
    a.reserve(l->size());
    for (const Ref& m : *l) a.push_back(json_write(m));
    return json::Value(std::move(a));
  }
  const Through& t = *ref.through();
  json::Object o;
  o.push_back("through", json_write(*t.through));
  o.push_back("toward", json::to_value(t.toward));
  // An absent wall leaves the key out and is not written as null, yet reads back the same.
  if (t.wall) o.push_back("wall", json::Value(*t.wall));
  return json::Value(std::move(o));
}

// The table order is also the order of the array form: ["a", "b"] gives x "a" and y "b".
const json::Fields<Corner>& json_fields(json::Tag<Corner>) {
  static const json::Fields<Corner> fields{"Corner",
                                           {
                                               json::required("x", &Corner::x),
                                               json::required("y", &Corner::y),
                                           }};
  return fields;
}

}  // namespace job
