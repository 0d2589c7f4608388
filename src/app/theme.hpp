// The screen look's design tokens: the records the embedded token document is read into, and the
// reader that looks one token up at a time. Values stay text in the records and are checked only
// when asked for, so a malformed token nothing asks for is never reported. The reader never stops
// at the first fault: each one adds a sentence to `errors` and yields a placeholder, so that one
// load names every fault; a load with any error text is refused whole by its caller.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json/record.hpp"
#include "report/styles.hpp"

namespace app::theme {

enum class Theme : std::uint8_t { light, dark };

// The toolkit's 32-bit colour: red, green, blue and alpha bytes, colour channels premultiplied.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct Pair {
  std::string light{};
  std::string dark{};
  friend bool operator==(const Pair&, const Pair&) = default;
};

// A colour or an opacity token: one value per theme.
struct ColorToken {
  std::string name{};
  Pair value{};
  friend bool operator==(const ColorToken&, const ColorToken&) = default;
};

struct ColorTable {
  std::vector<ColorToken> tokens{};
  friend bool operator==(const ColorTable&, const ColorTable&) = default;
};

// The text styles are the same records the paper look reads.
using report::draw::TypeGroup;
using report::draw::TypeTable;
using report::draw::TypeToken;

// A dimension token: one value for both themes.
struct Token {
  std::string name{};
  std::string value{};
  friend bool operator==(const Token&, const Token&) = default;
};

struct Table {
  std::vector<Token> tokens{};
  friend bool operator==(const Table&, const Table&) = default;
};

struct File {
  ColorTable color{};
  ColorTable opacity{};
  TypeTable type{};
  Table spacing{};
  Table radius{};
  Table size{};
  friend bool operator==(const File&, const File&) = default;
};

const json::Fields<Pair>& json_fields(json::Tag<Pair>);
const json::Fields<ColorToken>& json_fields(json::Tag<ColorToken>);
const json::Fields<ColorTable>& json_fields(json::Tag<ColorTable>);
const json::Fields<Token>& json_fields(json::Tag<Token>);
const json::Fields<Table>& json_fields(json::Tag<Table>);
const json::Fields<File>& json_fields(json::Tag<File>);

// The token text read strictly as a File, or "tokens.json: " and the reader's fault with its
// line (a key twice, a missing key, a wrong type, text after the document).
std::expected<File, std::string> read_file(std::string_view text);

// The opaque colour written "#RRGGBB" (either case), or nothing.
std::optional<Rgba> hex_rgb(std::string_view text);

// What a colour lookup gives after a fault; never shown, since such a load is refused.
inline constexpr Rgba fault_colour{64, 254, 0, 128};

// One run of a laid-out text: one face, size and colour, set after `leading` points of space.
// The toolkit has no text layout of its own, so a text of several runs is a list of these that
// one painter draws left to right, runs of different sizes centred on a shared middle line.
struct Section {
  std::string text{};
  report::fonts::Face face = report::fonts::Face::regular;
  float size = 0.0f;            // points
  float letter_spacing = 0.0f;  // points after each character
  Rgba colour{};
  float leading = 0.0f;  // points
  // One ASCII digit set in the middle of a cell as wide as the face's widest digit. The painter
  // measures the cell in the font it draws with: only it knows how large the glyphs come out.
  bool tabular = false;
  friend bool operator==(const Section&, const Section&) = default;
};

struct LayoutJob {
  std::vector<Section> sections{};
  friend bool operator==(const LayoutJob&, const LayoutJob&) = default;
};

// One text style's font. The faces stand for the toolkit's families: the regular face is its
// default proportional family. Digit advances are in ems, as the font files give them; on screen
// the painter sets digits in cells measured in the font it draws with, whose em the toolkit
// may size otherwise.
struct Font {
  report::fonts::Face family = report::fonts::Face::regular;
  float size = 14.0f;
  report::fonts::Face italic = report::fonts::Face::regular;
  std::array<float, 10> digits{};
  std::array<float, 10> italic_digits{};
  float letter_spacing = 0.0f;  // points
  friend bool operator==(const Font&, const Font&) = default;

  // The text as one section in the upright face, with no leading space.
  static LayoutJob job(const Font& font, std::string_view text, Rgba colour);
  static LayoutJob numbers(const Font& font, std::string_view text, Rgba colour);
  // Appends the text with tabular digits: each of 0 to 9 its own `tabular` section, which the
  // painter centres in a cell as wide as the widest digit of the face it draws. Only ASCII
  // digits count. No leading space is exactly 0 (the smallest positive float stands for it), so
  // a painter can tell a set space from an unset one.
  static void append_numbers(const Font& font, LayoutJob& job, std::string_view text, Rgba colour);
};

// The name a face is registered with the toolkit under ("Source Sans 3 Semibold").
std::string_view font_name(report::fonts::Face face);
// The embedded file of a face.
std::span<const std::uint8_t> face_bytes(report::fonts::Face face);

// The screen face that draws a printed face: the same face, since the screen registers all six.
inline report::fonts::Face family_of(report::fonts::Face face) { return face; }

// The shift, as a fraction of the size, that puts the middle of the face's capitals on the
// middle of its row: (capital height - ascender - descender) / 2 in ems. Nothing when a table or
// value is missing, a read runs past the end, or units per em or capital height is 0.
std::optional<float> cap_centre(std::span<const std::uint8_t> bytes);

// The advances of the digits 0 to 9 in ems, read from a TrueType file; nothing when a table is
// missing, a read runs past the end or a digit has no glyph.
std::optional<std::array<float, 10>> digit_advances(std::span<const std::uint8_t> bytes);

struct Palette;

struct Reader {
  std::vector<std::string> errors{};
  File file{};

  // One theme's palette: strokes, opacities, then colours, each fault added to `errors`; the
  // palette is completed with placeholders so that the reading goes on and names every fault.
  Palette palette(Theme theme);

  // The colour token's value in that theme, following at most four aliases ("{name}").
  Rgba color(std::string_view name, Theme theme);
  // A whole percentage "N%" from 0 to 100 as an alpha, N × 255 / 100 rounded down; 0 after a
  // fault.
  std::uint8_t opacity(std::string_view name, Theme theme);
  // The number before "px" of a token in the `spacing`, `radius` or `size` table; 0 after a
  // fault.
  float px(std::string_view section, std::string_view name);
  // A `size` token as a whole stroke width from 1 to 8 px; 0 after a fault.
  std::uint8_t whole(std::string_view name);
  // The first text style of that name; the default face at 14 points after a missing style.
  Font font(std::string_view name);
};

}  // namespace app::theme
