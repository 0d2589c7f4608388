/*
 * Describes how `Settings` is read from and written to JSON as a table of fields that pairs names
 * with members. The length fields and the two `text` functions go through the same reader and
 * writer, so a length has one stored form and one set of refusals wherever it appears. Ranges
 * aren't looked at here; a value outside its key's range passes through unchanged.
 */
#include "job/settings.hpp"

namespace job::settings {

namespace {

std::expected<units::Length, json::Error> read_length(const json::Value& v) {
  // The type is tested before the text is taken, so the number 36 is refused as a wrong type and
  // the text "36" by the length reader.
  if (!v.is_string()) return std::unexpected(json::invalid_type(v, "a string"));
  auto length = units::Length::from_str(v.as_string());
  if (!length)
    return std::unexpected(json::custom(std::string(units::parse::words(length.error()))));
  return *length;
}

// Writing gives the sheet form whatever form was read: `36"` comes back as `3'0`.
json::Value write_length(const units::Length& length) { return json::Value(length.fmt_sheet()); }

constexpr json::With<units::Length> length_form{&read_length, &write_length};

// For the fields that aren't lengths; `U` is deduced from the member pointer. An unset field is
// left off the object, not written as null.
template <class U>
json::Field<Settings> plain(std::string_view name, std::optional<U> Settings::*m) {
  return json::optional(name, m).left_off();
}

json::Field<Settings> length(std::string_view name, std::optional<units::Length> Settings::*m) {
  return json::optional(name, m, length_form).left_off();
}

}  // namespace

std::span<const std::string_view> json_enum(json::Tag<ThicknessUnit>) {
  // The position is the enumerator's number, inches 0 and mm 1, so the order must follow
  // `ThicknessUnit`. The array is static because the returned span only points at it.
  static constexpr std::string_view names[] = {"inches", "mm"};
  return names;
}

const json::Fields<Settings>& json_fields(json::Tag<Settings>) {
  // Built on the first call and shared afterwards. The order sets both the order of writing and
  // the positions of the array form, so moving a line changes what a stored array means. Names
  // must equal those in the key table, and a new member of `Settings` needs a line here or its key
  // is refused as unknown.
  static const json::Fields<Settings> fields{
      "Settings",
      {
          length("wall", &Settings::wall),
          length("door", &Settings::door),
          length("double_door", &Settings::double_door),
          length("doorway", &Settings::doorway),
          plain("flush", &Settings::flush),
          length("connector_inset", &Settings::connector_inset),
          length("roll", &Settings::roll),
          length("trim", &Settings::trim),
          length("cut_step", &Settings::cut_step),
          plain("gap", &Settings::gap),
          length("gap_size", &Settings::gap_size),
          plain("gap_along", &Settings::gap_along),
          plain("gap_across", &Settings::gap_across),
          length("min_piece", &Settings::min_piece),
          length("min_butt", &Settings::min_butt),
          plain("seam_pay_tenths", &Settings::seam_pay_tenths),
          length("step_cut", &Settings::step_cut),
          plain("flight_split", &Settings::flight_split),
          plain("flight_share", &Settings::flight_share),
          plain("stair_steps", &Settings::stair_steps),
          length("stair_width", &Settings::stair_width),
          length("stair_tread", &Settings::stair_tread),
          length("stair_riser", &Settings::stair_riser),
          plain("hard_waste_tenths", &Settings::hard_waste_tenths),
          plain("thickness_unit", &Settings::thickness_unit),
      }};
  return fields;
}

namespace text {

json::Value serialize(const std::optional<units::Length>& length) {
  // Unset has to be written as null here, since a lone value can't be left off as a field of the
  // record can.
  return length ? write_length(*length) : json::Value();
}

std::expected<std::optional<units::Length>, json::Error> deserialize(const json::Value& v) {
  // Null is a successful reading of "unset", so it is answered before `read_length`, which would
  // refuse it as not a string.
  if (v.is_null()) return std::optional<units::Length>();
  auto length = read_length(v);
  if (!length) return std::unexpected(std::move(length.error()));
  return std::optional<units::Length>(*length);
}

}  // namespace text

}  // namespace job::settings
