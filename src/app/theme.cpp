/*
 * Turns the design token text into a File of records, then resolves single tokens from it into
 * colours, alphas, pixel numbers and fonts. The json_fields overloads describe each record's keys
 * to the json reader, which read_file runs on the value that report::draw::parse_tokens makes of
 * the text. The Reader methods search the stored tables by name on each call and share one
 * `errors` list: a fault appends a sentence there and the method returns a placeholder, so the
 * list keeps the order of the lookups. Reader::font also opens the embedded file of each face it
 * picks, to take the digit widths from it.
 */
#include "app/theme.hpp"

#include <fmt/core.h>

#include "fonts/embedded.hpp"
#include "report/fonts.hpp"

namespace app::theme {

// The Tag argument only selects the overload. The description is a function-local static, built on
// the first call, so the returned reference stays good for later callers.
const json::Fields<Pair>& json_fields(json::Tag<Pair>) {
  static const json::Fields<Pair> fields{
      "Pair",
      {json::required("light", &Pair::light), json::required("dark", &Pair::dark)},
      json::Unknown::Skip};
  return fields;
}

const json::Fields<ColorToken>& json_fields(json::Tag<ColorToken>) {
  static const json::Fields<ColorToken> fields{
      "ColorToken",
      {json::required("name", &ColorToken::name), json::required("value", &ColorToken::value)},
      json::Unknown::Skip};
  return fields;
}

const json::Fields<ColorTable>& json_fields(json::Tag<ColorTable>) {
  static const json::Fields<ColorTable> fields{
      "ColorTable", {json::required("tokens", &ColorTable::tokens)}, json::Unknown::Skip};
  return fields;
}

const json::Fields<Token>& json_fields(json::Tag<Token>) {
  static const json::Fields<Token> fields{
      "Token",
      {json::required("name", &Token::name), json::required("value", &Token::value)},
      json::Unknown::Skip};
  return fields;
}

const json::Fields<Table>& json_fields(json::Tag<Table>) {
  static const json::Fields<Table> fields{
      "Table", {json::required("tokens", &Table::tokens)}, json::Unknown::Skip};
  return fields;
}

// All six sections are required, so a document without, say, `radius` is refused here instead of
// giving an empty table whose tokens would each be reported missing later.
const json::Fields<File>& json_fields(json::Tag<File>) {
  static const json::Fields<File> fields{"File",
                                         {
                                             json::required("color", &File::color),
                                             json::required("opacity", &File::opacity),
                                             json::required("type", &File::type),
                                             json::required("spacing", &File::spacing),
                                             json::required("radius", &File::radius),
                                             json::required("size", &File::size),
                                         },
                                         json::Unknown::Skip};
  return fields;
}

// Fails at two stages: text that doesn't parse gives the parser's own message, while a value that
// doesn't fit the records gives a json::Error, which tokens_fault turns into text.
std::expected<File, std::string> read_file(std::string_view text) {
  std::expected<json::Value, std::string> v = report::draw::parse_tokens(text);
  if (!v) return std::unexpected(std::move(v.error()));
  std::expected<File, json::Error> file = json::from_value<File>(*v);
  if (!file) return std::unexpected(report::draw::tokens_fault(file.error()));
  return std::move(*file);
}

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The size test comes first because front and back are undefined on an empty view. "{}" passes, as
// an alias to the empty name.
bool is_alias(std::string_view v) { return v.size() >= 2 && v.front() == '{' && v.back() == '}'; }

// The first token of a name wins. The result points into the table, so it holds only while the
// table is unchanged; nullptr means no such token.
const std::string* color_value(const ColorTable& table, std::string_view name, Theme theme) {
  for (const ColorToken& t : table.tokens) {
    if (t.name == name) return theme == Theme::light ? &t.value.light : &t.value.dark;
  }
  return nullptr;
}

}  // namespace

// The length check keeps every index below in range: the last round reads text[5] and text[6].
// "#1D2329" gives 29, 35 and 41.
std::optional<Rgba> hex_rgb(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint8_t channel[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const int hi = hex_digit(text[1 + 2 * i]);
    const int lo = hex_digit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channel[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Rgba{channel[0], channel[1], channel[2], 255};
}

// Every alias is looked up in the theme asked for, so a light chain never crosses into dark
// values. Messages start with the token asked for, even when the fault lies in an alias target.
Rgba Reader::color(std::string_view name, Theme theme) {
  const std::string* value = color_value(file.color, name, theme);
  if (value == nullptr) {
    errors.push_back(fmt::format("color {}: {} missing", name, name));
    return fault_colour;
  }
  // Four steps reach any chain the document needs; a loop ends here too.
  constexpr int max_steps = 4;
  // The limit is tested before a step is taken, so four aliases may end in a hex value, while a
  // fifth alias is a fault.
  for (int steps = 0; is_alias(*value); ++steps) {
    if (steps == max_steps) {
      errors.push_back(fmt::format("color {}: more than {} steps", name, max_steps));
      return fault_colour;
    }
    // This views the text stored in `file`, so it stays good for the message below after `value`
    // has become null.
    const std::string_view target = std::string_view(*value).substr(1, value->size() - 2);
    value = color_value(file.color, target, theme);
    if (value == nullptr) {
      errors.push_back(fmt::format("color {}: {} missing", name, target));
      return fault_colour;
    }
  }
  if (const std::optional<Rgba> rgb = hex_rgb(*value)) return *rgb;
  errors.push_back(fmt::format("color {}: {} isn't #RRGGBB", name, *value));
  return fault_colour;
}

std::uint8_t Reader::opacity(std::string_view name, Theme theme) {
  const std::string* value = color_value(file.opacity, name, theme);
  // Stays empty for a missing token, a missing "%" and bad digits alike, so one message covers
  // them all.
  std::optional<unsigned> percent;
  if (value != nullptr && value->ends_with('%')) {
    std::string_view digits = std::string_view(*value).substr(0, value->size() - 1);
    if (digits.starts_with('+')) digits.remove_prefix(1);
    // Written out: from_chars takes neither the "+" nor stops short of overflow on long zeros.
    unsigned n = 0;
    bool ok = !digits.empty();
    for (const char c : digits) {
      if (c < '0' || c > '9') {
        ok = false;
        break;
      }
      n = n * 10 + static_cast<unsigned>(c - '0');
      // Checking after each digit keeps n at 100 or less before the next multiplication, so a long
      // run of digits can't overflow; leading zeros leave it at 0.
      if (n > 100) {
        ok = false;
        break;
      }
    }
    if (ok) percent = n;
  }
  if (!percent) {
    errors.push_back(fmt::format("opacity {}: missing or not 0% to 100%", name));
    return 0;
  }
  // The division comes last and drops the fraction: 50% is 12750 / 100, which gives 127.
  return static_cast<std::uint8_t>(*percent * 255 / 100);
}

// An unknown section leaves `table` null and is reported as missing, just like an unknown name.
float Reader::px(std::string_view section, std::string_view name) {
  const Table* table = section == "spacing"  ? &file.spacing
                       : section == "radius" ? &file.radius
                       : section == "size"   ? &file.size
                                             : nullptr;
  const Token* found = nullptr;
  if (table != nullptr) {
    for (const Token& t : table->tokens) {
      if (t.name == name) {
        found = &t;
        break;
      }
    }
  }
  if (found == nullptr) {
    errors.push_back(fmt::format("{} {}: missing", section, name));
    return 0.0f;
  }
  if (const std::optional<float> n = report::draw::number_before(found->value, "px")) return *n;
  errors.push_back(fmt::format("{} {}: {} isn't px", section, name, found->value));
  return 0.0f;
}

// A fault in px comes back as 0, which fails the range test too, so a missing token adds two
// sentences.
std::uint8_t Reader::whole(std::string_view name) {
  const float n = px("size", name);
  // The range is tested before the cast, so the conversion to int stays in bounds. 1.5 truncates
  // to 1 and is refused.
  if (n >= 1.0f && n <= 8.0f && n == static_cast<float>(static_cast<int>(n))) {
    return static_cast<std::uint8_t>(n);
  }
  errors.push_back(fmt::format("size {}: {} isn't a whole 1 to 8 px", name, n));
  return 0;
}

std::optional<std::array<float, 10>> digit_advances(std::span<const std::uint8_t> bytes) {
  std::expected<report::draw::FontFile, std::string> file =
      report::draw::FontFile::load(bytes, "font");
  if (!file) return std::nullopt;
  std::array<float, 10> out{};
  for (char32_t d = 0; d < 10; ++d) {
    const std::optional<std::uint16_t> glyph = file->lookup(U'0' + d);
    // Glyph 0 is the font's missing-glyph shape, so it counts as no glyph; one absent digit
    // discards all ten widths.
    if (!glyph || *glyph == 0) return std::nullopt;
    out[d] = file->advance(*glyph);
  }
  return out;
}

std::span<const std::uint8_t> face_bytes(report::fonts::Face face) {
  using report::fonts::Face;
  std::span<const unsigned char> b;
  switch (face) {
  case Face::regular: b = fonts::SourceSans3_Regular(); break;
  case Face::semibold: b = fonts::SourceSans3_Semibold(); break;
  case Face::bold: b = fonts::SourceSans3_Bold(); break;
  case Face::italic: b = fonts::SourceSans3_It(); break;
  case Face::semibold_italic: b = fonts::SourceSans3_SemiboldIt(); break;
  case Face::serif_semibold: b = fonts::SourceSerif4_Semibold(); break;
  }
  return {b.data(), b.size()};
}

Font Reader::font(std::string_view name) {
  const TypeToken* found = nullptr;
  for (const TypeGroup& g : file.type.groups) {
    for (const TypeToken& t : g.styles) {
      // The null test keeps the first match across all groups.
      if (found == nullptr && t.name == name) found = &t;
    }
  }
  if (found == nullptr) {
    errors.push_back(fmt::format("type {}: missing", name));
    return Font{};
  }
  Font out;
  // Replaces the default of 14, so an unreadable size shows as 0.
  out.size = 0.0f;
  if (const std::optional<float> size = report::draw::number_before(found->fontSize, "px")) {
    out.size = *size;
  } else {
    errors.push_back(fmt::format("type {}: size {} isn't px", name, found->fontSize));
  }
  if (found->letterSpacing) {
    if (const std::optional<float> em = report::draw::number_before(*found->letterSpacing, "em")) {
      out.letter_spacing = out.size * *em;
    } else {
      errors.push_back(
          fmt::format("type {}: letter spacing {} isn't em", name, *found->letterSpacing));
    }
  }
  using report::fonts::Face;
  out.family = report::draw::face_of_weight(found->fontWeight);
  // Bold has no italic of its own: it leans on the semibold italic.
  out.italic = out.family == Face::regular ? Face::italic : Face::semibold_italic;
  // Each pair carries a pointer into `out`, so the loop fills its arrays directly. A face that
  // can't be read keeps zero widths and adds its own sentence.
  for (const auto& [face, digits] :
       {std::pair{out.family, &out.digits}, std::pair{out.italic, &out.italic_digits}}) {
    if (const std::optional<std::array<float, 10>> d = digit_advances(face_bytes(face))) {
      *digits = *d;
    } else {
      errors.push_back(fmt::format("type {}: digit widths unreadable in its font file", name));
    }
  }
  return out;
}

}  // namespace app::theme
