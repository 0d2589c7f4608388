/*
 * Turns the texts for a piece's sizes and corner into lengths and back, and makes the words the
 * piece is shown by. A size from the job file passes through the same parser as a typed one:
 * json_read takes the plain string out of the JSON value, hands it on and wraps a refusal sentence
 * as a JSON error. Spots work alike through their pair of texts. Whatever json_write stores
 * therefore has to be readable by these parsers.
 */
#include "job/furniture.hpp"

#include <limits>

#include <fmt/core.h>

#include "job/text_rules.hpp"
#include "units/text.hpp"

namespace job::furniture {

namespace {

// Takes off one leading minus, reads the rest as a length and negates it: " -3'4" gives 40 inches,
// 640 sixteenths, then -640. A second minus stays in the rest and is refused by from_str.
std::expected<units::Length, std::string> spot_coordinate(std::string_view text) {
  // White space at the start is skipped; from_str trims the end itself.
  const std::string_view trimmed = units::text::trim(text);
  // The pointer difference is the number of blanks skipped; it holds only because `trimmed` is a
  // view into `text`. Blank text is split off first and goes on as an empty view, which from_str
  // refuses.
  std::string_view rest = trimmed.empty()
                              ? std::string_view()
                              : text.substr(static_cast<std::size_t>(trimmed.data() - text.data()));
  const bool negative = !rest.empty() && rest.front() == '-';
  if (negative) rest.remove_prefix(1);
  auto length = units::Length::from_str(rest);
  if (!length) {
    return std::unexpected(
        fmt::format("Can't read \"{}\" as a spot. Write it as a drawn corner is: 3'4, -12'0.",
                    units::text::trim(text)));
  }
  // "-0'0" comes out as plain 0, so it is written back without the minus.
  return negative ? units::Length{-length->v} : *length;
}

std::string coordinate_text(units::Length l) {
  if (l.v >= 0) return l.fmt_sheet();
  // The magnitude of the most negative value has no signed form; one sixteenth less keeps the
  // text readable (no reader gives that value, only arithmetic could).
  const std::int64_t magnitude = l.v == std::numeric_limits<std::int64_t>::min()
                                     ? std::numeric_limits<std::int64_t>::max()
                                     : -l.v;
  std::string out = "-";
  out += units::Length{magnitude}.fmt_sheet();
  return out;
}

}  // namespace

// Clamps before formatting, so the text describes the held length: 0 becomes 1 and "0'0 1/16",
// 20,000 becomes 19,200 and "100'0".
Size Size::of(units::Length length) {
  const std::int64_t v = length.v < 1 ? 1 : (length.v > most_size ? most_size : length.v);
  const units::Length held{v};
  return Size{held.fmt_sheet(), held};
}

std::expected<Size, std::string> Size::parse(std::string_view typed) {
  const std::string_view text = units::text::trim(typed);
  auto length = units::Length::parse_typed(text, /*bare_inches=*/false);
  if (!length) return std::unexpected(std::move(length.error()));
  if (length->v <= 0)
    return std::unexpected(std::string("A piece of furniture can't be 0 wide or deep."));
  if (length->v > most_size) {
    return std::unexpected(fmt::format("A piece of furniture is at most {} wide or deep.",
                                       units::Length{most_size}.fmt_sheet()));
  }
  // Keeps the wording as typed instead of the sheet form, so 36" stays 36" though it equals 3'0.
  return Size{std::string(text), *length};
}

std::expected<Spot, std::string> Spot::from_texts(std::string_view x, std::string_view y) {
  auto sx = spot_coordinate(x);
  if (!sx) return std::unexpected(std::move(sx.error()));
  auto sy = spot_coordinate(y);
  if (!sy) return std::unexpected(std::move(sy.error()));
  return Spot{*sx, *sy};
}

std::array<std::string, 2> Spot::texts() const { return {coordinate_text(x), coordinate_text(y)}; }

std::string Furniture::called() const {
  const std::string_view name_part = units::text::trim(name);
  if (name_part.empty()) return "the furniture";
  return "the " + text::lower_lone_capital(name_part);
}

std::string Furniture::label() const {
  const std::string sizes = fmt::format("{} x {}", width.text, depth.text);
  const std::string_view name_part = units::text::trim(name);
  if (name_part.empty()) return sizes;
  return fmt::format("{} {}", name_part, sizes);
}

PlacedFurniture Furniture::placed(std::string_view room) const {
  // Filled by position: room and name are both strings, width and depth both sizes, so a changed
  // field order in either struct could still compile and mix them up.
  return PlacedFurniture{std::string(room), name, width, depth, at, turned};
}

Furniture PlacedFurniture::piece() const { return Furniture{name, width, depth, at, turned}; }

std::vector<std::pair<std::size_t, Furniture>> placed_furniture(
    const std::optional<std::vector<PlacedFurniture>>& list, std::string_view room) {
  std::vector<std::pair<std::size_t, Furniture>> out;
  if (!list) return out;
  for (std::size_t i = 0; i < list->size(); ++i) {
    // `i` counts the whole list, not the matches, so the entry can be found again; inserting or
    // erasing earlier entries makes it stale. The piece is a copy, and changing it leaves the list
    // as it was.
    if ((*list)[i].room == room) out.emplace_back(i, (*list)[i].piece());
  }
  return out;
}

std::string starter_words(const Starter& starter) {
  const std::string_view name = starter.name == "Furniture" ? "Other" : starter.name;
  return fmt::format("{} {} x {}", name, starter.width.fmt_sheet(), starter.depth.fmt_sheet());
}

std::expected<Size, json::Error> json_read(json::Tag<Size>, const json::Value& v) {
  std::string text;
  if (json::Status s = json::read_into(v, text); !s) return std::unexpected(std::move(s.error()));
  auto size = Size::parse(text);
  if (!size) return std::unexpected(json::custom(std::move(size.error())));
  return std::move(*size);
}

// Only the text is stored; Size::parse works out the length again on reading.
json::Value json_write(const Size& s) { return json::Value(s.text); }

std::expected<Spot, json::Error> json_read(json::Tag<Spot>, const json::Value& v) {
  std::array<std::string, 2> texts;
  if (json::Status s = json::read_into(v, texts); !s) return std::unexpected(std::move(s.error()));
  auto spot = Spot::from_texts(texts[0], texts[1]);
  if (!spot) return std::unexpected(json::custom(std::move(spot.error())));
  return *spot;
}

json::Value json_write(const Spot& s) {
  auto [x, y] = s.texts();
  return json::Value(json::Array{json::Value(std::move(x)), json::Value(std::move(y))});
}

std::expected<Turned, json::Error> json_read(json::Tag<Turned>, const json::Value& v) {
  // The 16-bit read refuses 65536 as a number; 45 gets through it and is refused below with a
  // sentence.
  std::uint16_t degrees = 0;
  if (json::Status s = json::read_into(v, degrees); !s)
    return std::unexpected(std::move(s.error()));
  if (degrees == 0) return Turned::no;
  if (degrees == 90) return Turned::quarter;
  return std::unexpected(json::custom(
      fmt::format("A piece of furniture is turned 0 or 90 (degrees), not {}.", degrees)));
}

json::Value json_write(const Turned& t) { return json::Value(t == Turned::quarter ? 90 : 0); }

const json::Fields<Furniture>& json_fields(json::Tag<Furniture>) {
  // Built on the first call and shared afterwards. This order is also that of the array form and
  // of the written keys. An absent `turned` reads as not turned, and that value is left out again
  // on writing.
  static const json::Fields<Furniture> fields{
      "Furniture",
      {
          json::required("name", &Furniture::name),
          json::required("width", &Furniture::width),
          json::required("depth", &Furniture::depth),
          json::required("at", &Furniture::at),
          json::defaulted("turned", &Furniture::turned).omit_default(),
      }};
  return fields;
}

const json::Fields<PlacedFurniture>& json_fields(json::Tag<PlacedFurniture>) {
  // Repeats Furniture's fields behind the room; a field added there is also needed here, in
  // placed() and in piece(), or it is lost when a piece is filed.
  static const json::Fields<PlacedFurniture> fields{
      "PlacedFurniture",
      {
          json::required("room", &PlacedFurniture::room),
          json::required("name", &PlacedFurniture::name),
          json::required("width", &PlacedFurniture::width),
          json::required("depth", &PlacedFurniture::depth),
          json::required("at", &PlacedFurniture::at),
          json::defaulted("turned", &PlacedFurniture::turned).omit_default(),
      }};
  return fields;
}

}  // namespace job::furniture
