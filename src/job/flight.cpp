#include "job/flight.hpp"

namespace job {

std::optional<units::Length> Flight::riser_height() const {
  const std::optional<std::string>& text = riser ? riser : top_riser;
  if (!text) return std::nullopt;
  std::expected<units::Length, units::parse::ParseError> len = units::Length::from_str(*text);
  if (!len) return std::nullopt;
  return *len;
}

// The riser values may be missing from the end of the array form only in name: the notes
// after them must be there (null for none), so any short array is refused.
const json::Fields<Flight>& json_fields(json::Tag<Flight>) {
  static const json::Fields<Flight> fields{
      "Flight",
      {
          json::required("id", &Flight::id),
          json::required("at", &Flight::at),
          json::required("width", &Flight::width),
          json::required("step", &Flight::step),
          json::required("steps", &Flight::steps),
          json::optional("riser", &Flight::riser).left_off(),
          json::optional("top_riser", &Flight::top_riser).left_off(),
          json::optional("add_riser", &Flight::add_riser).left_off(),
          json::optional("notes", &Flight::notes),
      }};
  return fields;
}

bool split_holds(std::span<const std::uint32_t> split, std::uint32_t steps) {
  // `k < steps` rather than `k <= steps - 1`: with 0 steps the subtraction would wrap.
  auto inside = [steps](std::uint32_t k) { return 1 <= k && k < steps; };
  switch (split.size()) {
  case 0: return true;
  case 1: return inside(split[0]);
  case 2: return inside(split[0]) && inside(split[1]) && split[0] < split[1];
  default: return false;
  }
}

}  // namespace job
