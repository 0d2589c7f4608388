/*
 * Ties each JSON key to a member through tables that the json code looks up by type, the tag
 * argument serving only to pick the overload. The tables nest: a layout's `rooms` are read with
 * the `RoomLayout` table, and their `fills` with the `FillEdit` one.
 */
#include "job/layout_record.hpp"

namespace job {

std::span<const std::string_view> json_enum(json::Tag<GridFrom>) {
  // Must stay in the order of the enumerators, `group` then `own`.
  static constexpr std::string_view names[] = {"group", "own"};
  return names;
}

const json::Fields<FillEdit>& json_fields(json::Tag<FillEdit>) {
  // Built once on the first call, then shared, so the returned reference stays valid.
  static const json::Fields<FillEdit> fields{
      "FillEdit",
      {
          json::required("piece", &FillEdit::piece),
          json::required("count", &FillEdit::count),
          json::defaulted("at", &FillEdit::at).omit_default(),
      }};
  return fields;
}

const json::Fields<RoomLayout>& json_fields(json::Tag<RoomLayout>) {
  // `split` is optional where `fills` is defaulted, because only an optional can tell an empty
  // list from an unset one.
  static const json::Fields<RoomLayout> fields{
      "RoomLayout",
      {
          json::required("room", &RoomLayout::room),
          json::optional("lay", &RoomLayout::lay).left_off(),
          json::optional("shift", &RoomLayout::shift).left_off(),
          json::defaulted("fills", &RoomLayout::fills).omit_default(),
          json::optional("split", &RoomLayout::split).left_off(),
          json::optional("carpet", &RoomLayout::carpet).left_off(),
          json::optional("product", &RoomLayout::product).left_off(),
          json::optional("pattern", &RoomLayout::pattern).left_off(),
          json::optional("no_product", &RoomLayout::no_product).left_off(),
      }};
  return fields;
}

const json::Fields<Layout>& json_fields(json::Tag<Layout>) {
  static const json::Fields<Layout> fields{
      "Layout",
      {
          json::optional("roll", &Layout::roll).left_off(),
          json::optional("gap", &Layout::gap).left_off(),
          json::defaulted("rooms", &Layout::rooms).omit_default(),
          json::optional("carpet", &Layout::carpet).left_off(),
          json::defaulted("products", &Layout::products).omit_default(),
          json::optional("no_default", &Layout::no_default).left_off(),
      }};
  return fields;
}

}  // namespace job
