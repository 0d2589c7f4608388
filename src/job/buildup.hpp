// How a product's floor is built up and put down: what lies under it (`heights::Underlayment`,
// with a separate `heights::Pad`), how a hard surface is fastened (`joists::Install`) and the
// pattern its planks are laid in (`plank::Laid`). Plain values, with their JSON forms.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "job/thick.hpp"
#include "json/record.hpp"

namespace job::heights {

// A separate pad or underlayment laid under a product.
struct Pad {
  std::optional<std::string> name;
  std::optional<Thick> thickness;

  friend bool operator==(const Pad&, const Pad&) = default;
};

// None, attached (part of the product, counted in its own thickness) or a separate pad.
struct Underlayment {
  struct None {
    friend bool operator==(const None&, const None&) = default;
  };
  struct Attached {
    friend bool operator==(const Attached&, const Attached&) = default;
  };

  std::variant<None, Attached, Pad> v;

  static Underlayment none() { return Underlayment{None{}}; }
  static Underlayment attached() { return Underlayment{Attached{}}; }
  static Underlayment separate(Pad pad) { return Underlayment{std::move(pad)}; }

  bool is_none() const { return std::holds_alternative<None>(v); }
  bool is_attached() const { return std::holds_alternative<Attached>(v); }
  // The separate pad, or null for none and attached.
  const Pad* pad() const { return std::get_if<Pad>(&v); }

  friend bool operator==(const Underlayment&, const Underlayment&) = default;
};

// A pad is an object of "name" and "thickness", each left out when absent (also read from an
// array of up to two values). An underlayment is "none", "attached", or {"separate": pad};
// {"none": null} and {"attached": null} read too.
const json::Fields<Pad>& json_fields(json::Tag<Pad>);
std::expected<Underlayment, json::Error> json_read(json::Tag<Underlayment>, const json::Value& v);
json::Value json_write(const Underlayment& underlayment);

}  // namespace job::heights

namespace job::joists {

// How a hard surface is fastened; only nail-down and staple-down ask which way the joists run.
enum class Install : std::uint8_t { floating, nail_down, staple_down, glue_down };

// The file text: "floating", "nail-down", "staple-down", "glue-down".
std::string_view name(Install install);
std::span<const std::string_view> json_enum(json::Tag<Install>);

}  // namespace job::joists

namespace job::plank {

// How the planks are laid.
enum class Laid : std::uint8_t { straight, diagonal, herringbone };

// The file text: "straight", "diagonal", "herringbone".
std::string_view name(Laid laid);
std::span<const std::string_view> json_enum(json::Tag<Laid>);

}  // namespace job::plank
