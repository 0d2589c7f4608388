// The six fonts printed pages are set in: loaded once per document from the embedded files,
// measured and drawn one glyph per character at the fonts' own advances (no shaping, kerning or
// ligatures). Text a face can't show is respelled first: circled and parenthesized numbers as
// "(n)", any other character the face lacks as "?".
//
// The kit reads the few tables it needs (head, hhea, hmtx, a format-4 cmap) itself, every read
// checked against the file's end; the PDF writer gets glyph ids with our advances and embeds
// the fonts as subsets. A Fonts serves one document on one thread.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/pdf.hpp"
#include "report/rgb.hpp"

namespace report::fonts {

// The face of a printed text; its value is the face index (the serif face is always last).
enum class Face : std::uint8_t { regular, semibold, bold, italic, semibold_italic, serif_semibold };

inline constexpr std::size_t face_count = 6;

// "SourceSans3-Regular.ttf" and so on: the file names the messages use.
std::string_view file_name(Face face);

}  // namespace report::fonts

namespace report::draw {

// One loaded face. Offsets are byte offsets into `data`, which is the font's own copy.
struct FontFile {
  pdf::Font font;
  std::span<const std::uint8_t> data;
  std::uint32_t hmtx = 0;
  std::uint16_t metrics = 0;  // long horizontal metrics
  std::uint32_t cmap = 0;     // the format-4 subtable
  float ascent = 0.0f;        // fractions of the font size; descent is positive below the line
  float descent = 0.0f;
  float units_per_em = 0.0f;
  float digit_width = 0.0f;  // the widest of 0 to 9
  // Whether the subtable's end codes rise strictly (as in every well-made font): lookups may
  // then search them by halves, with the same answer as walking them in order.
  bool ends_rise = false;
  // The glyphs of code points 0 to 255 as the subtable gives them (-1 for none), looked up once
  // when the face loads: nearly every printed character is one of them. Empty: look up each.
  std::vector<std::int32_t> first_glyphs{};

  // The face, or "{name}: doesn't read as a TrueType font".
  static std::expected<FontFile, std::string> load(std::span<const std::uint8_t> bytes,
                                                   std::string_view name);
  // The glyph of a code point; none above U+FFFF, outside every segment, or past the data.
  std::optional<std::uint16_t> lookup(char32_t code) const;
  // A glyph's advance as a fraction of the font size (0 when past the data).
  float advance(std::uint16_t glyph) const;
};

// The table readers the kit's loading uses, for other readers of the same files: the offset of
// the first table record with that tag, and big-endian numbers at a byte offset; each nothing
// when the read would pass the end of the data.
std::optional<std::uint32_t> font_table(std::span<const std::uint8_t> data, std::string_view tag);
std::optional<std::uint16_t> font_u16(std::span<const std::uint8_t> data, std::uint64_t at);
std::optional<std::int16_t> font_i16(std::span<const std::uint8_t> data, std::uint64_t at);

// A piece of text in one face. Sizes and spacing in px; spacing follows every character, the
// last one included. Tabular runs set the digits 0 to 9 in equal, centred cells.
struct Run {
  fonts::Face face = fonts::Face::regular;
  float size = 0.0f;
  float spacing = 0.0f;
  std::string text;
  Rgb colour;
  bool tabular = false;
  friend bool operator==(const Run&, const Run&) = default;
};

struct Measured {
  float width = 0.0f;
  float ascent = 0.0f;  // top of the text box to the baseline
  float height = 0.0f;  // ascent plus descent
  friend bool operator==(const Measured&, const Measured&) = default;
};

// A run's glyphs and its width, both in units of the font size.
struct Glyphs {
  std::vector<pdf::Glyph> glyphs;
  float width = 0.0f;
};

// A drawn text's box in whole px: left and top rounded down, right and bottom up (saturating,
// NaN to 0).
struct TextBox {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  friend bool operator==(const TextBox&, const TextBox&) = default;
};

// What one drawn text puts in the page record: one entry a plain run, one a character of a
// tabular run (with spacing 0 and the glyph's advance as width).
struct TextMark {
  std::string text;
  float x = 0.0f;  // left edge
  float y = 0.0f;  // top of the line
  float ascent = 0.0f;
  float size = 0.0f;
  float spacing = 0.0f;
  float width = 0.0f;
  fonts::Face face = fonts::Face::regular;
  Rgb colour;
  friend bool operator==(const TextMark&, const TextMark&) = default;
};

// A line as Fonts::draw laid it: its box (from the top-left point, measured) and its marks.
struct Drawn {
  float x = 0.0f;
  float y = 0.0f;
  Measured size;
  std::vector<TextMark> marks;
};

// Circled and parenthesized numbers written out as "(n)"; everything else unchanged.
std::string spelled(std::string_view text);

class Fonts {
public:
  std::array<FontFile, fonts::face_count> files;
  // The texts drawn on the current page (one entry a draw, the runs' respelled texts joined)
  // and their boxes. The page kit takes and empties both when it finishes a page.
  std::vector<std::string> texts;
  std::vector<TextBox> boxes;

  // The six embedded faces, or the message of the first that doesn't read.
  static std::expected<Fonts, std::string> load();

  const FontFile& file(fonts::Face face) const { return files[static_cast<std::size_t>(face)]; }
  // Whether the run's text must be respelled before it is measured or drawn.
  bool respelled(const Run& run) const;
  // The run's text respelled for its face (control characters stay).
  std::string spelled_in(const Run& run) const;
  Glyphs glyphs(const Run& run) const;
  Measured measure(std::span<const Run> runs) const;
  // How much of the run's text fits in `room`, each width as `measure` measures it, to the bit:
  // the whole text, else the longest cut shorter than it, where a character ends, that with
  // `tail` after it (empty, or starting with a character's first byte) fits. One pass over the
  // text, where measuring each cut would take time in the square of its length.
  struct Fitting {
    bool whole = false;
    std::optional<std::size_t> cut;  // the cut's length in bytes, when the whole doesn't fit
  };
  Fitting fit(const Run& run, std::string_view tail, float room) const;
  // Draws the runs left to right on one line whose box has its top-left corner at (x, y), on
  // one shared baseline; notes the text and its box in `texts` and `boxes`, and returns what the
  // page record keeps of it.
  Drawn draw(pdf::Surface& surface, std::span<const Run> runs, float x, float y);
};

}  // namespace report::draw
