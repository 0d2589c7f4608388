// Corner references of the measure sheet: how a measured room, closet or opening names the
// numbers of its section. A reference is a mark or start point id, a list of references that
// must agree, or a step through a wall from another reference; it carries no tag in the file,
// so its form is told by the JSON value. A corner is a pair of references, x then y.
//
// Reading a reference decides every JSON node once, so a crafted file of nested three-element
// arrays (each could be a list or a through step) reads in time linear in its size.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "json/record.hpp"

namespace job {

// The way a through reference crosses its wall: left and right along x, up and down along y.
enum class Toward : std::uint8_t { left, right, up, down };
std::span<const std::string_view> json_enum(json::Tag<Toward>);

// An owned value on the heap that copies deeply and compares by content. Only a moved-from box
// is empty, and it may only be assigned to or destroyed.
template <class T>
class Box {
public:
  Box() : p_(std::make_unique<T>()) {}
  explicit Box(T value) : p_(std::make_unique<T>(std::move(value))) {}
  Box(const Box& o) : p_(std::make_unique<T>(*o)) {}
  Box(Box&&) noexcept = default;
  Box& operator=(const Box& o) {
    if (this != &o) p_ = std::make_unique<T>(*o);
    return *this;
  }
  Box& operator=(Box&&) noexcept = default;
  ~Box() = default;

  T& operator*() { return *p_; }
  const T& operator*() const { return *p_; }
  T* operator->() { return p_.get(); }
  const T* operator->() const { return p_.get(); }

  friend bool operator==(const Box& a, const Box& b) { return *a == *b; }

private:
  std::unique_ptr<T> p_{};
};

struct Ref;

// A position on the far side of a wall from another reference.
struct Through {
  Box<Ref> through{};  // the position on the near side
  Toward toward = Toward::left;
  std::optional<std::string> wall{};  // the wall's thickness, a length text; absent: the setting

  friend bool operator==(const Through& a, const Through& b);
};

struct Ref {
  using List = std::vector<Ref>;

  std::variant<std::string, List, Through> form{};

  Ref() = default;
  Ref(std::string name) : form(std::move(name)) {}
  Ref(const char* name) : form(std::string(name)) {}
  Ref(List list) : form(std::move(list)) {}
  Ref(Through through) : form(std::move(through)) {}

  const std::string* name() const { return std::get_if<std::string>(&form); }
  const List* list() const { return std::get_if<List>(&form); }
  const Through* through() const { return std::get_if<Through>(&form); }

  // Same form and same content; a name and a one-member list naming it differ.
  friend bool operator==(const Ref& a, const Ref& b);
};

// A through reference made in code: `through(inner, toward, wall)`.
Ref through(Ref inner, Toward toward, std::optional<std::string> wall = std::nullopt);

// The mark ids a reference uses, in order: a name's text, every member's marks of a list, the
// inner reference's marks of a through step. Views into `ref`.
std::vector<std::string_view> marks_of(const Ref& ref);

// The one refusal of a reference, whatever made each form fail.
inline constexpr std::string_view ref_refused =
    "data did not match any variant of untagged enum Ref";

std::expected<Ref, json::Error> json_read(json::Tag<Ref>, const json::Value& v);
json::Value json_write(const Ref& ref);

// One corner of a measured room or closet.
struct Corner {
  Ref x{};
  Ref y{};
  friend bool operator==(const Corner&, const Corner&) = default;
};
const json::Fields<Corner>& json_fields(json::Tag<Corner>);

}  // namespace job
