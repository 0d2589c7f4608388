/*
 * Gives the JSON reader and writer the field table of each placement record, and picks the start
 * point that anchors the plan. The json_fields overloads are told apart by their tag type alone.
 * The frame lookup uses a stored choice only once has_origin confirms it, and otherwise falls back
 * to the first section.
 */
#include "job/placement.hpp"

namespace job {

const json::Fields<PlacedOrigin>& json_fields(json::Tag<PlacedOrigin>) {
  // Built on the first call and shared after that, so the returned reference stays valid. Row
  // order matters: a record may also be read as an array, by position, so ["S", "B", "-1'0",
  // "2'0", 270] fills section, origin, x, y and turn.
  static const json::Fields<PlacedOrigin> fields{
      "PlacedOrigin",
      {
          json::required("section", &PlacedOrigin::section),
          json::required("origin", &PlacedOrigin::origin),
          json::required("x", &PlacedOrigin::x),
          json::required("y", &PlacedOrigin::y),
          json::required("turn", &PlacedOrigin::turn),
      }};
  return fields;
}

const json::Fields<PlacedDoor>& json_fields(json::Tag<PlacedDoor>) {
  static const json::Fields<PlacedDoor> fields{
      "PlacedDoor",
      {
          json::required("room", &PlacedDoor::room),
          json::required("opening", &PlacedDoor::opening),
          json::required("from_corner", &PlacedDoor::from_corner),
      }};
  return fields;
}

const json::Fields<PlacedRoom>& json_fields(json::Tag<PlacedRoom>) {
  static const json::Fields<PlacedRoom> fields{
      "PlacedRoom",
      {
          json::required("room", &PlacedRoom::room),
          json::required("x", &PlacedRoom::x),
          json::required("y", &PlacedRoom::y),
          json::defaulted("turn", &PlacedRoom::turn).omit_default(),
      }};
  return fields;
}

// The lists may be missing (empty) but not null; "rooms" is written only when it holds any.
const json::Fields<Placement>& json_fields(json::Tag<Placement>) {
  static const json::Fields<Placement> fields{
      "Placement",
      {
          json::optional("frame", &Placement::frame),
          json::defaulted("origins", &Placement::origins),
          json::defaulted("doors", &Placement::doors),
          json::defaulted("rooms", &Placement::rooms).omit_default(),
      }};
  return fields;
}

namespace {

bool has_origin(const Section& s, std::string_view origin) {
  for (const Origin& o : s.origins) {
    if (o.id == origin) return true;
  }
  return false;
}

}  // namespace

std::optional<FrameIds> frame(const std::vector<Section>& sections,
                              const std::optional<Placement>& placement) {
  if (sections.empty()) return std::nullopt;
  if (placement && placement->frame) {
    const OriginId& f = *placement->frame;
    for (const Section& s : sections) {
      // A matching id without the start point doesn't end the search, since section ids can
      // repeat: with S{A, B} then S{C}, a stored S/C is found in the second S. These views point
      // into the placement, which must outlive the result.
      if (s.id == f.section && has_origin(s, f.origin)) return FrameIds{f.section, f.origin};
    }
  }
  const Section& first = sections.front();
  if (first.origins.empty()) return std::nullopt;
  return FrameIds{first.id, first.origins.front().id};
}

}  // namespace job
