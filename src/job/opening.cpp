#include "job/opening.hpp"

namespace job {

std::span<const std::string_view> json_enum(json::Tag<DoorKind>) {
  static constexpr std::string_view names[] = {"door", "doorwall"};
  return names;
}

// "width" and "at" are the only keys written as null: the smallest opening written is
// {"wall": [...], "width": null, "at": null}. In the array form the first six values must be
// there, except that the "double" flag may be missing once the array has stopped.
const json::Fields<Opening>& json_fields(json::Tag<Opening>) {
  static const json::Fields<Opening> fields{
      "Opening",
      {
          json::required("wall", &Opening::wall),
          json::optional("width", &Opening::width).always(),
          json::optional("double", &Opening::double_).left_off(),
          json::optional("at", &Opening::at).always(),
          json::optional("to", &Opening::to),
          json::optional("edge", &Opening::edge),
          json::flag("yours", &Opening::yours),
          json::optional("kind", &Opening::kind).left_off(),
          json::optional("exterior", &Opening::exterior).left_off(),
          json::optional("heights", &Opening::heights).left_off(),
      }};
  return fields;
}

}  // namespace job
