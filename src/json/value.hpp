// The generic JSON value every stored file passes through: null, a flag, a number kept in the
// class it was written in (unsigned 64-bit, signed 64-bit or double), a text, a list, or an
// object whose keys keep the order they were read or added in.
//
// A value read from text also remembers a few spots, each a line and a column (where it starts,
// where it ends and where the next token after it stands) so that the record readers can say
// where they stopped; values built in code stand at line 0, "nowhere". Spots never take part in
// equality.
//
// A double read from a number whose value it can't hold (more digits than a double keeps, a
// whole number past 64 bits) also keeps the number's text, so that writing it gives the
// number back as it was read rather than a nearby one. Only the reader keeps such a text.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "json/spot.hpp"

namespace json {

class Value;
struct Member;

namespace detail {
struct Reader;  // the reader's way to build values in place and keep a number's text
}

// An object: members in order, each key at most once when it came from the strict reader.
class Object {
public:
  using iterator = std::vector<Member>::iterator;
  using const_iterator = std::vector<Member>::const_iterator;

  // Declared here and defaulted below, where `Member` is complete: otherwise the value's
  // variant would need the member type while it is still being declared.
  Object();
  Object(const Object&);
  Object(Object&&) noexcept;
  Object& operator=(const Object&);
  Object& operator=(Object&&) noexcept;
  ~Object();
  Object(std::initializer_list<std::pair<std::string, Value>> members);

  std::size_t size() const;
  bool empty() const;
  iterator begin();
  iterator end();
  const_iterator begin() const;
  const_iterator end() const;
  const Member& operator[](std::size_t i) const;
  Member& operator[](std::size_t i);

  // The value under `key` (bytes compared exactly), or nullptr.
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  bool contains(std::string_view key) const { return find(key) != nullptr; }

  // Appends a member at the end. The caller makes sure the key is new.
  Value& push_back(std::string key, Value value);
  // Replaces the value of an existing key in place, or appends the key at the end.
  Value& set(std::string key, Value value);
  // Takes the member out, the others keeping their order; nullopt when there was none.
  std::optional<Value> remove(std::string_view key);

  void reserve(std::size_t n);

private:
  friend struct detail::Reader;

  std::vector<Member> members_;
};

using Array = std::vector<Value>;

class Value {
public:
  enum class Kind : std::uint8_t { Null, Bool, U64, I64, Double, String, Array, Object };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  // Whole numbers keep their class the way the reader would give it: a value of 0 or more is
  // unsigned, a negative one signed. So Value(5) and the text 5 are the same value.
  template <std::integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, char>) Value(I n) {
    if constexpr (std::is_signed_v<I>) {
      if (n < 0) {
        data_ = static_cast<std::int64_t>(n);
        return;
      }
    }
    data_ = static_cast<std::uint64_t>(n);
  }
  // JSON has no NaN or infinity: such a double makes null, so that every value can be written
  // and read back.
  Value(double d);
  Value(std::string s) : data_(std::move(s)) {}
  Value(std::string_view s) : data_(std::string(s)) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(Array a) : data_(std::move(a)) {}
  Value(Object o) : data_(std::move(o)) {}

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool is_null() const { return kind() == Kind::Null; }
  bool is_bool() const { return kind() == Kind::Bool; }
  // A whole number: unsigned or signed 64-bit (a double never counts, even 2.0).
  bool is_integer() const { return kind() == Kind::U64 || kind() == Kind::I64; }
  bool is_number() const { return is_integer() || kind() == Kind::Double; }
  bool is_string() const { return kind() == Kind::String; }
  bool is_array() const { return kind() == Kind::Array; }
  bool is_object() const { return kind() == Kind::Object; }

  // Accessors assert the kind.
  bool as_bool() const;
  std::uint64_t as_u64() const;
  std::int64_t as_i64() const;
  double as_double() const;  // the double of any number
  // The text of a number read as a double whose value the double can't hold, as read;
  // nullptr for every other value, and for every value built in code.
  const std::string* number_text() const;
  const std::string& as_string() const;
  std::string& as_string();
  const Array& as_array() const;
  Array& as_array();
  const Object& as_object() const;
  Object& as_object();

  // Spots in the text the value was read from; line 0 for a value built in code.
  // spot: where the value starts. end_spot: its last character (a list's or object's closing
  // bracket). after_spot: where the next token after it stands (a comma, a closing bracket, or
  // the end of the text).
  Spot spot() const { return start_; }
  Spot end_spot() const { return end_; }
  Spot after_spot() const { return after_; }
  std::size_t line() const { return start_.line; }
  std::size_t end_line() const { return end_.line; }
  std::size_t after_line() const { return after_.line; }
  void set_spots(Spot start, Spot end, Spot after) {
    start_ = start;
    end_ = end;
    after_ = after;
  }
  void set_after(Spot after) { after_ = after; }

  // Structural equality: objects hold the same keys with equal values, in any order; lists
  // element by element; numbers by class and value, so 1 and 1.0 differ.
  friend bool operator==(const Value& a, const Value& b);
  // Like ==, but objects must also hold their keys in the same order.
  friend bool identical(const Value& a, const Value& b);

private:
  friend struct detail::Reader;

  // A double and, rarely, the text it was read from. The text is shared between copies (it
  // never changes once read) and stays within the size of the other kinds, so that keeping it
  // makes no value larger.
  struct Decimal {
    double value = 0;
    std::shared_ptr<const std::string> text;
  };
  static_assert(sizeof(Decimal) <= sizeof(std::string));

  std::variant<std::monostate, bool, std::uint64_t, std::int64_t, Decimal, std::string, Array,
               Object>
      data_;
  Spot start_;
  Spot end_;
  Spot after_;
};

bool identical(const Value& a, const Value& b);

struct Member {
  std::string key;
  Value value;
  // The line and column at which the reader stood after the key (past white space before its
  // colon); 0 for a member built in code.
  std::uint32_t key_line = 0;
  std::uint32_t key_column = 0;

  Spot key_spot() const { return Spot{key_line, key_column}; }
};

inline Object::Object() = default;
inline Object::Object(const Object&) = default;
inline Object::Object(Object&&) noexcept = default;
inline Object& Object::operator=(const Object&) = default;
inline Object& Object::operator=(Object&&) noexcept = default;
inline Object::~Object() = default;
inline std::size_t Object::size() const { return members_.size(); }
inline bool Object::empty() const { return members_.empty(); }
inline Object::iterator Object::begin() { return members_.begin(); }
inline Object::iterator Object::end() { return members_.end(); }
inline Object::const_iterator Object::begin() const { return members_.begin(); }
inline Object::const_iterator Object::end() const { return members_.end(); }
inline const Member& Object::operator[](std::size_t i) const { return members_[i]; }
inline Member& Object::operator[](std::size_t i) { return members_[i]; }
inline void Object::reserve(std::size_t n) { members_.reserve(n); }

}  // namespace json
