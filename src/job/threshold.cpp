/*
 * Gives a door sill its display words and its JSON form, and lists the JSON fields of a threshold.
 * Reading and writing a sill share one table of names, tied to Sill::Kind by position.
 */
#include "job/threshold.hpp"

#include <array>
#include <utility>

#include "units/text.hpp"

namespace job {

namespace {

// Rows stand in the order of Sill::Kind: reading casts the found index to the enum, and writing
// uses the enum as the index. "metal" is row 2 and Kind::metal is 2, so a new kind needs its row
// at the same place. The flag marks the kind that carries content.
constexpr std::array<json::VariantKind, 5> sill_kinds{{
    {"none", false},
    {"wood", false},
    {"metal", false},
    {"aluminum-track", false},
    {"other", true},
}};

}  // namespace

std::string Sill::words() const {
  switch (kind) {
  case Kind::none: return "No sill";
  case Kind::wood: return "Wood";
  case Kind::metal: return "Metal";
  case Kind::aluminum_track: return "Aluminum track";
  case Kind::other: break;
  }
  std::string_view trimmed = units::text::trim(other);
  return trimmed.empty() ? std::string("Other") : std::string(trimmed);
}

std::expected<Sill, json::Error> json_read(json::Tag<Sill>, const json::Value& v) {
  std::expected<json::VariantFound, json::Error> found = json::read_variant(v, sill_kinds);
  if (!found) return std::unexpected(std::move(found.error()));
  Sill sill{static_cast<Sill::Kind>(found->index), {}};
  if (sill.kind == Sill::Kind::other) {
    // Only the row flagged true has content to read; the plain kinds leave the words empty.
    if (json::Status s = json::read_into(*found->content, sill.other); !s) {
      return std::unexpected(std::move(s.error()));
    }
  }
  return sill;
}

json::Value json_write(const Sill& sill) {
  std::string_view name = sill_kinds[static_cast<std::size_t>(sill.kind)].name;
  if (sill.kind == Sill::Kind::other) return json::write_variant(name, json::Value(sill.other));
  return json::write_variant(name);
}

const json::Fields<Threshold>& json_fields(json::Tag<Threshold>) {
  static const json::Fields<Threshold> fields{
      "Threshold",
      {
          json::optional("leads_to", &Threshold::leads_to).left_off(),
          json::optional("sill", &Threshold::sill).left_off(),
          json::optional("rise", &Threshold::rise).left_off(),
          json::optional("door_bottom", &Threshold::door_bottom).left_off(),
          json::optional("transition", &Threshold::transition).left_off(),
      }};
  return fields;
}

}  // namespace job
