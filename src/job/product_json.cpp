/*
 * Describes `Product` and its two enumerations to the JSON code through tables of names. The
 * `json_enum` and `json_fields` overloads are told apart by their empty tag argument, and each
 * hands out a static table.
 */
#include "job/product.hpp"

namespace job {

namespace {

// `U` is deduced from the member pointer, so one helper serves fields of every type. `left_off`
// keeps an absent field out of the written object: an empty product writes as {}.
template <class U>
json::Field<Product> field(std::string_view name, std::optional<U> Product::*m) {
  return json::optional(name, m).left_off();
}

}  // namespace

std::span<const std::string_view> json_enum(json::Tag<ProductKind>) {
  // In the enumerators' order, and the same texts as `name(ProductKind)`, which spells them
  // separately; change both together. The array is static because the returned span only points at
  // it.
  static constexpr std::string_view names[] = {"roll", "boxed"};
  return names;
}

std::span<const std::string_view> json_enum(json::Tag<Match>) {
  // Follows the order of `Match` and the texts of `name(Match)`.
  static constexpr std::string_view names[] = {"straight", "half-drop", "none"};
  return names;
}

const json::Fields<Product>& json_fields(json::Tag<Product>) {
  // Built once, on the first call. The order of the entries is part of the file format: it sets
  // the order keys are written in and the position of each value in the array form, so moving or
  // inserting an entry changes what an existing array means.
  static const json::Fields<Product> fields{"Product",
                                            {
                                                field("name", &Product::name),
                                                field("roll", &Product::roll),
                                                field("width_repeat", &Product::width_repeat),
                                                field("length_repeat", &Product::length_repeat),
                                                field("match", &Product::match),
                                                field("color", &Product::color),
                                                field("kind", &Product::kind),
                                                field("box_sf", &Product::box_sf),
                                                field("waste", &Product::waste),
                                                field("manufacturer", &Product::manufacturer),
                                                field("style_number", &Product::style_number),
                                                field("color_name", &Product::color_name),
                                                field("thickness", &Product::thickness),
                                                field("underlayment", &Product::underlayment),
                                                field("install", &Product::install),
                                                field("plank_width", &Product::plank_width),
                                                field("plank_length", &Product::plank_length),
                                                field("pieces", &Product::pieces),
                                                field("laid", &Product::laid),
                                            }};
  return fields;
}

}  // namespace job
