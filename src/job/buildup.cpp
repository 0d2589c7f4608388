/*
 * Maps the fastening and laying enums to their fixed texts, which `json_enum` in buildup_json.cpp
 * repeats; both must change together.
 */
#include "job/buildup.hpp"

#include <cassert>

namespace job::joists {

std::string_view name(Install install) {
  switch (install) {
  case Install::floating: return "floating";
  case Install::nail_down: return "nail-down";
  case Install::staple_down: return "staple-down";
  case Install::glue_down: return "glue-down";
  }
  // Reached only by a value outside the enumerators; with asserts disabled the result is an empty
  // view.
  assert(false && "unknown install method");
  return {};
}

}  // namespace job::joists

namespace job::plank {

std::string_view name(Laid laid) {
  switch (laid) {
  case Laid::straight: return "straight";
  case Laid::diagonal: return "diagonal";
  case Laid::herringbone: return "herringbone";
  }
  assert(false && "unknown laying pattern");
  return {};
}

}  // namespace job::plank
