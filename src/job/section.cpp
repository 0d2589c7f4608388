/*
 * Describes the records of a measure sheet to the JSON record kit: name tables for the enums and
 * field tables for the structs. The tables hold member pointers, and their order sets both the
 * order of written keys and the positions in the array form. Moving an entry therefore changes
 * what is written and how arrays are read. Each table is a function-local static, built on the
 * first call and shared by later ones.
 */
#include "job/section.hpp"

namespace job {

// The names stand in enumerator order, as a name is matched to its value by position.
std::span<const std::string_view> json_enum(json::Tag<Axis>) {
  static constexpr std::string_view names[] = {"x", "y"};
  return names;
}

// GrowsX and GrowsY have separate tables, so "left" is refused for grows_y and "up" for grows_x.
std::span<const std::string_view> json_enum(json::Tag<GrowsX>) {
  static constexpr std::string_view names[] = {"left", "right"};
  return names;
}

std::span<const std::string_view> json_enum(json::Tag<GrowsY>) {
  static constexpr std::string_view names[] = {"up", "down"};
  return names;
}

std::span<const std::string_view> json_enum(json::Tag<Numbers>) {
  static constexpr std::string_view names[] = {"running", "walls"};
  return names;
}

// With four required fields and no others, an array must hold exactly four values, and a null text
// is refused.
const json::Fields<Origin>& json_fields(json::Tag<Origin>) {
  static const json::Fields<Origin> fields{"Origin",
                                           {
                                               json::required("id", &Origin::id),
                                               json::required("at", &Origin::at),
                                               json::required("grows_x", &Origin::grows_x),
                                               json::required("grows_y", &Origin::grows_y),
                                           }};
  return fields;
}

// The flags may be missing from a short array, the optional texts after them may not: an
// array of four to six values stops at "to", of seven or eight at "filled".
const json::Fields<Mark>& json_fields(json::Tag<Mark>) {
  // Positions count from zero: "to" is at 6 and "filled" at 8. An array of four values gets both
  // flags as false, then fails at "to" with a reported length of 6, not 4.
  static const json::Fields<Mark> fields{"Mark",
                                         {
                                             json::required("id", &Mark::id),
                                             json::required("value", &Mark::value),
                                             json::required("origin", &Mark::origin),
                                             json::required("axis", &Mark::axis),
                                             json::flag("approx", &Mark::approx),
                                             json::flag("transition", &Mark::transition),
                                             json::optional("to", &Mark::to),
                                             json::flag("on", &Mark::on),
                                             json::optional("filled", &Mark::filled),
                                             json::optional("photo", &Mark::photo),
                                         }};
  return fields;
}

// An optional field may be absent or null in an object, but an array must give it a place, if only
// with null. Five values therefore stop at "openings", although the required ones are all there.
const json::Fields<Room>& json_fields(json::Tag<Room>) {
  static const json::Fields<Room> fields{"Room",
                                         {
                                             json::optional("id", &Room::id),
                                             json::required("name", &Room::name),
                                             json::optional("named", &Room::named),
                                             json::optional("floor", &Room::floor),
                                             json::required("corners", &Room::corners),
                                             json::optional("openings", &Room::openings),
                                             json::optional("closets", &Room::closets),
                                         }};
  return fields;
}

// Both branches are strings held by `room`, so no temporary is made and the view stays valid as
// long as that string is unchanged. Presence alone decides: an id that is an empty string is still
// the key.
std::string_view room_key(const Room& room) { return room.id ? *room.id : room.name; }

// Only "flights" may be left out or null. The three lists before it must be given, though they may
// be empty.
const json::Fields<Section>& json_fields(json::Tag<Section>) {
  static const json::Fields<Section> fields{"Section",
                                            {
                                                json::required("id", &Section::id),
                                                json::required("origins", &Section::origins),
                                                json::required("marks", &Section::marks),
                                                json::required("rooms", &Section::rooms),
                                                json::optional("flights", &Section::flights),
                                            }};
  return fields;
}

}  // namespace job
