/*
 * Turns the measurements of drawn rooms, doors and stair flights, which the records keep as text,
 * into lengths, and lists the JSON fields of those records. The text is read again on every call
 * and no result is stored, so an edit to a record shows at once. One unreadable measurement makes
 * the whole answer none, never a partial one. Corners and holes share read_ring, while doors and
 * flights read their texts directly.
 */
#include "job/drawn.hpp"

#include "job/overrides.hpp"

namespace job {

// The array is static, so the span outlives the call. It carries names without values, so their
// order is what ties a name to its style.
std::span<const std::string_view> json_enum(json::Tag<StairStyle>) {
  static constexpr std::string_view names[] = {"waterfall", "hollywood"};
  return names;
}

std::optional<units::Length> DrawnDoor::into_len() const {
  if (!into) return std::nullopt;
  std::expected<units::Length, units::parse::ParseError> len = units::Length::from_str(*into);
  // None stands for an absent, unreadable or negative length alike; zero is let through.
  if (!len || len->v < 0) return std::nullopt;
  return *len;
}

// Wall, from_corner and width must be present; the other fields may be missing and are not written
// when absent.
const json::Fields<DrawnDoor>& json_fields(json::Tag<DrawnDoor>) {
  static const json::Fields<DrawnDoor> fields{
      "DrawnDoor",
      {
          json::required("wall", &DrawnDoor::wall),
          json::required("from_corner", &DrawnDoor::from_corner),
          json::required("width", &DrawnDoor::width),
          json::optional("to", &DrawnDoor::to).left_off(),
          json::optional("into", &DrawnDoor::into).left_off(),
          json::optional("kind", &DrawnDoor::kind).left_off(),
          json::optional("exterior", &DrawnDoor::exterior).left_off(),
          json::optional("heights", &DrawnDoor::heights).left_off(),
      }};
  return fields;
}

// Needs both texts: a readable tread with an unreadable riser still gives none.
std::optional<FlightLengths> DrawnFlight::lengths() const {
  std::expected<units::Length, units::parse::ParseError> t = units::Length::from_str(tread);
  if (!t) return std::nullopt;
  std::expected<units::Length, units::parse::ParseError> r = units::Length::from_str(riser);
  if (!r) return std::nullopt;
  return FlightLengths{*t, *r};
}

// None covers both a missing text and one that can't be read, so a caller that must tell them
// apart has to look at top_riser itself.
std::optional<units::Length> DrawnFlight::riser_height() const {
  if (!top_riser) return std::nullopt;
  std::expected<units::Length, units::parse::ParseError> len = units::Length::from_str(*top_riser);
  if (!len) return std::nullopt;
  return *len;
}

// "style" is always written; missing it reads as hollywood, but null is refused.
const json::Fields<DrawnFlight>& json_fields(json::Tag<DrawnFlight>) {
  static const json::Fields<DrawnFlight> fields{
      "DrawnFlight",
      {
          json::required("steps", &DrawnFlight::steps),
          json::required("tread", &DrawnFlight::tread),
          json::required("riser", &DrawnFlight::riser),
          json::defaulted("style", &DrawnFlight::style),
          json::optional("top_riser", &DrawnFlight::top_riser).left_off(),
          json::optional("add_riser", &DrawnFlight::add_riser).left_off(),
          json::optional("tread_thickness", &DrawnFlight::tread_thickness).left_off(),
      }};
  return fields;
}

const json::Fields<OpenWall>& json_fields(json::Tag<OpenWall>) {
  static const json::Fields<OpenWall> fields{"OpenWall",
                                             {
                                                 json::required("wall", &OpenWall::wall),
                                                 json::required("room", &OpenWall::room),
                                             }};
  return fields;
}

namespace {

// The result keeps the order and number of the corners, so an index means the same corner in the
// text and in the lengths. Skipping a bad corner would shift those after it; with four corners and
// the third unreadable the answer is therefore none, not three corners.
std::optional<std::vector<CornerAt>> read_ring(const std::vector<CornerText>& ring) {
  std::vector<CornerAt> out;
  out.reserve(ring.size());
  for (const CornerText& c : ring) {
    std::expected<units::Length, units::parse::ParseError> x = parse_signed(c[0]);
    if (!x) return std::nullopt;
    std::expected<units::Length, units::parse::ParseError> y = parse_signed(c[1]);
    if (!y) return std::nullopt;
    out.push_back(CornerAt{*x, *y});
  }
  return out;
}

}  // namespace

std::optional<std::vector<CornerAt>> DrawnRoom::lengths() const { return read_ring(corners); }

std::optional<std::vector<std::vector<CornerAt>>> DrawnRoom::hole_lengths() const {
  std::vector<std::vector<CornerAt>> out;
  // A room without holes gives an empty list, while none means that some hole could not be read.
  // Callers must not treat the two alike.
  if (!holes) return out;
  out.reserve(holes->size());
  for (const std::vector<CornerText>& hole : *holes) {
    std::optional<std::vector<CornerAt>> ring = read_ring(hole);
    if (!ring) return std::nullopt;
    out.push_back(std::move(*ring));
  }
  return out;
}

std::optional<DoorLengths> DrawnRoom::door_lengths(std::uint64_t door) const {
  // Door indexes start at 0 and come from the caller, so they are checked before use: with two
  // doors, 2 is already out of range.
  if (!doors || door >= doors->size()) return std::nullopt;
  const DrawnDoor& d = (*doors)[door];
  // A wall is valid only if its number is below the corner count: four corners allow walls 0 to 3.
  // The corner texts are not read here, so a door can have lengths even when its room's outline
  // has none.
  if (d.wall >= corners.size()) return std::nullopt;
  std::expected<units::Length, units::parse::ParseError> from =
      units::Length::from_str(d.from_corner);
  if (!from) return std::nullopt;
  std::expected<units::Length, units::parse::ParseError> width = units::Length::from_str(d.width);
  if (!width) return std::nullopt;
  return DoorLengths{d.wall, *from, *width};
}

// The id, name, measured_by and corners are required. The rest are optional and are left out of
// the file when absent, so a plain room stays short.
const json::Fields<DrawnRoom>& json_fields(json::Tag<DrawnRoom>) {
  static const json::Fields<DrawnRoom> fields{
      "DrawnRoom",
      {
          json::required("id", &DrawnRoom::id),
          json::required("name", &DrawnRoom::name),
          json::required("measured_by", &DrawnRoom::measured_by),
          json::required("corners", &DrawnRoom::corners),
          json::optional("holes", &DrawnRoom::holes).left_off(),
          json::optional("doors", &DrawnRoom::doors).left_off(),
          json::optional("flight", &DrawnRoom::flight).left_off(),
          json::optional("open", &DrawnRoom::open).left_off(),
          json::optional("windows", &DrawnRoom::windows).left_off(),
          json::optional("details", &DrawnRoom::details).left_off(),
          json::optional("furniture", &DrawnRoom::furniture).left_off(),
      }};
  return fields;
}

}  // namespace job
