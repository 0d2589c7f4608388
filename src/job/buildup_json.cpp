/*
 * Defines how the build-up values are read from and written to JSON. A pad goes through a field
 * table, an underlayment is handled by hand as a named variant whose separate case nests a pad,
 * and the enums supply lists of names.
 */
#include "job/buildup.hpp"

namespace job::heights {

const json::Fields<Pad>& json_fields(json::Tag<Pad>) {
  static const json::Fields<Pad> fields{"Pad",
                                        {
                                            json::optional("name", &Pad::name).left_off(),
                                            json::optional("thickness", &Pad::thickness).left_off(),
                                        }};
  return fields;
}

std::expected<Underlayment, json::Error> json_read(json::Tag<Underlayment>, const json::Value& v) {
  // The order here sets the index used in the switch: 0 none, 1 attached, 2 separate. Only the
  // last carries content.
  static constexpr json::VariantKind kinds[] = {
      {"none", false}, {"attached", false}, {"separate", true}};
  auto found = json::read_variant(v, kinds);
  if (!found) return std::unexpected(std::move(found.error()));
  switch (found->index) {
  case 0: return Underlayment::none();
  case 1: return Underlayment::attached();
  default: {
    Pad pad;
    // A fault inside the pad fails the whole underlayment, with the pad's own error passed on.
    if (json::Status s = json::read_into(*found->content, pad); !s) {
      return std::unexpected(std::move(s.error()));
    }
    return Underlayment::separate(std::move(pad));
  }
  }
}

json::Value json_write(const Underlayment& underlayment) {
  if (underlayment.is_none()) return json::write_variant("none");
  if (underlayment.is_attached()) return json::write_variant("attached");
  // `pad()` is null for none and attached, so both must have returned before this dereference.
  return json::write_variant("separate", json::to_value(*underlayment.pad()));
}

}  // namespace job::heights

namespace job::joists {

// The names stand in enumerator order: "nail-down" at index 1 matches `nail_down`.
std::span<const std::string_view> json_enum(json::Tag<Install>) {
  static constexpr std::string_view names[] = {"floating", "nail-down", "staple-down", "glue-down"};
  return names;
}

}  // namespace job::joists

namespace job::plank {

std::span<const std::string_view> json_enum(json::Tag<Laid>) {
  static constexpr std::string_view names[] = {"straight", "diagonal", "herringbone"};
  return names;
}

}  // namespace job::plank
