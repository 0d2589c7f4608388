// Sections: reading the font tables, respelling, glyphs and measuring, drawing.
#include "report/fonts.hpp"

#include <unicode/utf8.h>

#include <algorithm>
#include <cfloat>

#include "fonts/embedded.hpp"
#include "geom/exact.hpp"

namespace report::fonts {

std::string_view file_name(Face face) {
  static constexpr std::string_view names[face_count] = {
      "SourceSans3-Regular.ttf", "SourceSans3-Semibold.ttf",   "SourceSans3-Bold.ttf",
      "SourceSans3-It.ttf",      "SourceSans3-SemiboldIt.ttf", "SourceSerif4-Semibold.ttf"};
  return names[static_cast<std::size_t>(face)];
}

}  // namespace report::fonts

namespace report::draw {

namespace {

// ---- Reading the font tables: every read is checked against the end of the data.

std::optional<std::uint16_t> u16(std::span<const std::uint8_t> data, std::uint64_t at) {
  if (at > data.size() || data.size() - at < 2) return std::nullopt;
  return static_cast<std::uint16_t>((data[at] << 8) | data[at + 1]);
}

std::optional<std::uint32_t> u32(std::span<const std::uint8_t> data, std::uint64_t at) {
  auto hi = u16(data, at);
  auto lo = u16(data, at + 2);
  if (!hi || !lo) return std::nullopt;
  return (std::uint32_t{*hi} << 16) | *lo;
}

std::optional<std::int16_t> i16(std::span<const std::uint8_t> data, std::uint64_t at) {
  auto v = u16(data, at);
  if (!v) return std::nullopt;
  return static_cast<std::int16_t>(*v);
}

// The offset of the first table record with this tag. Records count only while their tag and
// offset lie inside the data.
std::optional<std::uint32_t> table(std::span<const std::uint8_t> data, std::string_view tag) {
  auto count = u16(data, 4);
  if (!count) return std::nullopt;
  for (std::uint32_t i = 0; i < *count; ++i) {
    std::uint64_t record = 12 + 16 * std::uint64_t{i};
    auto offset = u32(data, record + 8);
    if (!offset || !u32(data, record)) return std::nullopt;
    if (std::equal(tag.begin(), tag.end(), data.begin() + static_cast<std::ptrdiff_t>(record))) {
      return offset;
    }
  }
  return std::nullopt;
}

// The format-4 subtable of the first record for Unicode (platform 0, any encoding) or Windows
// BMP (3, 1) that has one.
std::optional<std::uint32_t> bmp_subtable(std::span<const std::uint8_t> data, std::uint32_t cmap) {
  auto count = u16(data, std::uint64_t{cmap} + 2);
  if (!count) return std::nullopt;
  for (std::uint32_t i = 0; i < *count; ++i) {
    std::uint64_t record = std::uint64_t{cmap} + 4 + 8 * std::uint64_t{i};
    auto platform = u16(data, record);
    auto encoding = u16(data, record + 2);
    auto offset = u32(data, record + 4);
    if (!platform || !encoding || !offset) return std::nullopt;
    if (*platform != 0 && !(*platform == 3 && *encoding == 1)) continue;
    std::uint64_t at = std::uint64_t{cmap} + *offset;
    if (at <= UINT32_MAX && u16(data, at) == 4) return static_cast<std::uint32_t>(at);
  }
  return std::nullopt;
}

// ---- Respelling.

bool control(UChar32 c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The number a circled or parenthesized character stands for, or -1.
int number_of(UChar32 c) {
  struct Range {
    UChar32 first, last;
    int number;  // of the first
  };
  static constexpr Range ranges[] = {
      {0x2460, 0x2473, 1},  {0x2474, 0x2487, 1},  {0x24EA, 0x24EA, 0}, {0x24FF, 0x24FF, 0},
      {0x24EB, 0x24F4, 11}, {0x24F5, 0x24FE, 1},  {0x2776, 0x277F, 1}, {0x2780, 0x2789, 1},
      {0x278A, 0x2793, 1},  {0x3251, 0x325F, 21}, {0x32B1, 0x32BF, 36}};
  for (const Range& r : ranges) {
    if (c >= r.first && c <= r.last) return r.number + static_cast<int>(c - r.first);
  }
  return -1;
}

// Walks the text a character at a time: f(code point or -1 for an ill-formed sequence, begin,
// end).
template <class F>
void each_char(std::string_view text, F&& f) {
  std::int32_t at = 0;
  std::int32_t length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  while (at < length) {
    std::int32_t begin = at;
    UChar32 c = 0;
    U8_NEXT(text.data(), at, length, c);
    f(c, static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(at));
  }
}

void append(std::string& out, UChar32 c) {
  char bytes[4];
  std::int32_t n = 0;
  UBool error = false;
  U8_APPEND(bytes, n, 4, c, error);
  if (!error) out.append(bytes, static_cast<std::size_t>(n));
}

float at_least_normal(float size) { return size >= FLT_MIN ? size : FLT_MIN; }

}  // namespace

// ---- Loading.

std::optional<std::uint32_t> font_table(std::span<const std::uint8_t> data, std::string_view tag) {
  return table(data, tag);
}

std::optional<std::uint16_t> font_u16(std::span<const std::uint8_t> data, std::uint64_t at) {
  return u16(data, at);
}

std::optional<std::int16_t> font_i16(std::span<const std::uint8_t> data, std::uint64_t at) {
  return i16(data, at);
}

std::expected<FontFile, std::string> FontFile::load(std::span<const std::uint8_t> bytes,
                                                    std::string_view name) {
  auto refused = [&] {
    return std::unexpected(std::string(name) + ": doesn't read as a TrueType font");
  };
  if (bytes.size() <= 5) return refused();
  auto head = table(bytes, "head");
  auto hhea = table(bytes, "hhea");
  auto cmap = table(bytes, "cmap");
  if (!head || !hhea || !cmap) return refused();
  auto units = u16(bytes, std::uint64_t{*head} + 18);
  auto ascender = i16(bytes, std::uint64_t{*hhea} + 4);
  auto descender = i16(bytes, std::uint64_t{*hhea} + 6);
  auto metrics = u16(bytes, std::uint64_t{*hhea} + 34);
  // A font of 0 units to the em has no size to scale by.
  if (!units || *units == 0 || !ascender || !descender || !metrics) return refused();
  auto subtable = bmp_subtable(bytes, *cmap);
  if (!subtable) return refused();
  auto font = pdf::Font::truetype(bytes);
  if (!font) return refused();
  auto hmtx = table(bytes, "hmtx");
  if (!hmtx) return refused();

  FontFile file;
  file.font = std::move(*font);
  file.data = file.font.bytes();
  file.hmtx = *hmtx;
  file.metrics = *metrics;
  file.cmap = *subtable;
  file.units_per_em = static_cast<float>(*units);
  file.ascent = static_cast<float>(*ascender) / file.units_per_em;
  file.descent = -static_cast<float>(*descender) / file.units_per_em;
  file.ends_rise = [&] {
    auto seg_x2 = u16(bytes, std::uint64_t{file.cmap} + 6);
    if (!seg_x2) return false;
    std::optional<std::uint16_t> last;
    for (std::uint64_t i = 0; i < *seg_x2 / 2u; ++i) {
      auto end = u16(bytes, std::uint64_t{file.cmap} + 14 + 2 * i);
      if (!end || (last && *end <= *last)) return false;
      last = end;
    }
    return true;
  }();
  std::vector<std::int32_t> first(256);
  for (char32_t c = 0; c < first.size(); ++c) {
    const std::optional<std::uint16_t> g = file.lookup(c);
    first[c] = g ? std::int32_t{*g} : -1;
  }
  file.first_glyphs = std::move(first);
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
    file.digit_width = std::max(file.digit_width, file.advance(file.lookup(digit).value_or(0)));
  }
  return file;
}

std::optional<std::uint16_t> FontFile::lookup(char32_t code) const {
  if (code < first_glyphs.size()) {
    const std::int32_t g = first_glyphs[code];
    if (g < 0) return std::nullopt;
    return static_cast<std::uint16_t>(g);
  }
  if (code > 0xFFFF) return std::nullopt;
  std::uint64_t sub = cmap;
  auto seg_x2 = u16(data, sub + 6);
  if (!seg_x2) return std::nullopt;
  std::uint64_t ends = sub + 14;
  std::uint64_t segments = *seg_x2 / 2;
  std::uint64_t first = 0;
  if (ends_rise) {  // the first segment whose end code is not below the code point
    std::uint64_t count = segments;
    while (count > 0) {
      std::uint64_t half = count / 2;
      auto end = u16(data, ends + 2 * (first + half));
      if (!end) return std::nullopt;
      if (*end < code) {
        first += half + 1;
        count -= half + 1;
      } else {
        count = half;
      }
    }
  }
  for (std::uint64_t i = first; i < segments; ++i) {
    auto end = u16(data, ends + 2 * i);
    if (!end) return std::nullopt;
    if (*end < code) continue;
    std::uint64_t starts = ends + *seg_x2 + 2;
    auto start = u16(data, starts + 2 * i);
    if (!start || *start > code) return std::nullopt;
    auto delta = u16(data, starts + *seg_x2 + 2 * i);
    std::uint64_t range_at = starts + 2 * std::uint64_t{*seg_x2} + 2 * i;
    auto range = u16(data, range_at);
    if (!delta || !range) return std::nullopt;
    if (*range == 0) return static_cast<std::uint16_t>(code + *delta);
    auto stored = u16(data, range_at + *range + 2 * (code - *start));
    if (!stored || *stored == 0) return std::nullopt;
    return static_cast<std::uint16_t>(*stored + *delta);
  }
  return std::nullopt;
}

float FontFile::advance(std::uint16_t glyph) const {
  std::uint16_t capped = metrics == 0 ? 0 : std::min<std::uint16_t>(glyph, metrics - 1);
  auto units = u16(data, std::uint64_t{hmtx} + 4 * std::uint64_t{capped});
  if (!units || units_per_em <= 0.0f) return 0.0f;
  return static_cast<float>(*units) / units_per_em;
}

std::expected<Fonts, std::string> Fonts::load() {
  const std::span<const unsigned char> bytes[fonts::face_count] = {
      ::fonts::SourceSans3_Regular(),    ::fonts::SourceSans3_Semibold(),
      ::fonts::SourceSans3_Bold(),       ::fonts::SourceSans3_It(),
      ::fonts::SourceSans3_SemiboldIt(), ::fonts::SourceSerif4_Semibold()};
  Fonts out;
  for (std::size_t i = 0; i < fonts::face_count; ++i) {
    auto file = FontFile::load(bytes[i], fonts::file_name(static_cast<fonts::Face>(i)));
    if (!file) return std::unexpected(std::move(file.error()));
    out.files[i] = std::move(*file);
  }
  return out;
}

// ---- Respelling.

std::string spelled(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  each_char(text, [&](UChar32 c, std::uint32_t begin, std::uint32_t end) {
    int n = c < 0 ? -1 : number_of(c);
    if (n < 0) {
      out.append(text.substr(begin, end - begin));
    } else {
      out += '(';
      out += std::to_string(n);
      out += ')';
    }
  });
  return out;
}

namespace {

// A character the face can't show: no glyph or only glyph 0, or bytes that aren't UTF-8.
bool lacks(const FontFile& file, UChar32 c) {
  if (c < 0) return true;
  if (control(c)) return false;
  auto glyph = file.lookup(static_cast<char32_t>(c));
  return !glyph || *glyph == 0;
}

}  // namespace

bool Fonts::respelled(const Run& run) const {
  const FontFile& f = file(run.face);
  bool any = false;
  each_char(run.text, [&](UChar32 c, std::uint32_t, std::uint32_t) {
    any = any || (c >= 0 && number_of(c) >= 0) || lacks(f, c);
  });
  return any;
}

std::string Fonts::spelled_in(const Run& run) const {
  const FontFile& f = file(run.face);
  std::string written = spelled(run.text);
  std::string out;
  out.reserve(written.size());
  each_char(written, [&](UChar32 c, std::uint32_t, std::uint32_t) {
    if (lacks(f, c)) {
      out += '?';
    } else {
      append(out, c);
    }
  });
  return out;
}

// ---- Glyphs and measuring.

namespace {

// One character's glyph id, advance and shift in units of the font size (spacing not added),
// and whether the character must be respelled.
struct Placed {
  std::uint16_t id;
  float advance;
  float shift;
  bool respell;
};

Placed place(const FontFile& f, UChar32 c, bool tabular) {
  std::optional<std::uint16_t> glyph;
  if (c >= 0) glyph = f.lookup(static_cast<char32_t>(c));
  std::uint16_t id = glyph.value_or(0);
  bool respell = c < 0 || number_of(c) >= 0 || (!control(c) && id == 0);
  float advance = f.advance(id);
  float shift = 0.0f;
  if (tabular && c >= '0' && c <= '9') {
    shift = (f.digit_width - advance) / 2.0f;
    advance = f.digit_width;
  }
  return {id, advance, shift, respell};
}

}  // namespace

Glyphs Fonts::glyphs(const Run& run) const {
  const FontFile& f = file(run.face);
  float spacing = run.spacing / at_least_normal(run.size);
  Glyphs out;
  out.glyphs.reserve(run.text.size());
  each_char(run.text, [&](UChar32 c, std::uint32_t begin, std::uint32_t end) {
    Placed p = place(f, c, run.tabular);
    float advance = p.advance + spacing;
    out.glyphs.push_back({p.id, begin, end, advance, p.shift});
    out.width += advance;
  });
  return out;
}

namespace {

// A run's width in page units, as Fonts::glyphs would sum it, without building the list; notes
// in `respell` whether a character needs respelling.
float fonts_width_of(const FontFile& f, const Run& run, std::string_view text, bool& respell) {
  float spacing = run.spacing / at_least_normal(run.size);
  float width = 0.0f;
  each_char(text, [&](UChar32 c, std::uint32_t, std::uint32_t) {
    Placed p = place(f, c, run.tabular);
    respell = respell || p.respell;
    width += p.advance + spacing;
  });
  return width * run.size;
}

}  // namespace

Measured Fonts::measure(std::span<const Run> runs) const {
  Measured m;
  float descent = 0.0f;
  bool respell = false;
  for (const Run& run : runs) {
    const FontFile& f = file(run.face);
    m.width += fonts_width_of(f, run, run.text, respell);
    m.ascent = std::max(m.ascent, run.size * f.ascent);
    descent = std::max(descent, run.size * f.descent);
  }
  if (respell) {  // measured again as the texts will be drawn
    m.width = 0.0f;
    for (const Run& run : runs) {
      bool again = false;
      m.width += fonts_width_of(file(run.face), run, spelled_in(run), again);
    }
  }
  m.height = m.ascent + descent;
  return m;
}

// ---- Fitting a text.

Fonts::Fitting Fonts::fit(const Run& run, std::string_view tail, float room) const {
  // measure() sums each character's advance plus spacing from the left and scales the sum once;
  // when a character must be respelled it sums the respelled text instead, which for the other
  // characters adds the same amounts. So the width of a cut is the running sum of the characters'
  // shares (respelled where they must be) where the cut ends, carried on over the tail: the same
  // additions in the same order, hence the same float, for one pass over the text. A cut ends
  // where a character ends, and the bytes before it decode alike however the text goes on.
  const FontFile& f = file(run.face);
  const float spacing = run.spacing / at_least_normal(run.size);
  const auto add = [&](float& sum, UChar32 c) {
    const Placed p = place(f, c, run.tabular);
    if (!p.respell) {
      sum += p.advance + spacing;
      return;
    }
    // As spelled_in writes it: a number as "(n)", anything the face lacks as "?".
    const auto one = [&](UChar32 w) {
      sum += place(f, lacks(f, w) ? UChar32{'?'} : w, run.tabular).advance + spacing;
    };
    const int n = c < 0 ? -1 : number_of(c);
    if (n < 0) {
      one(c);
      return;
    }
    one('(');
    for (char d : std::to_string(n)) one(static_cast<UChar32>(d));
    one(')');
  };
  const auto scaled = [&](float sum) { return 0.0f + sum * run.size; };
  const auto with_tail = [&](float sum) {
    each_char(tail, [&](UChar32 c, std::uint32_t, std::uint32_t) { add(sum, c); });
    return scaled(sum);
  };
  // With no share below zero and a size not below zero, a longer text is never narrower: once
  // the characters so far are too wide, no longer cut fits and neither does the whole text.
  const bool growing = spacing >= 0.0f && run.size >= 0.0f;
  const std::string_view text = run.text;
  const std::int32_t length =
      static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  Fitting out;
  if (length > 0 && with_tail(0.0f) <= room) out.cut = 0;
  float sum = 0.0f;
  for (std::int32_t at = 0; at < length;) {
    UChar32 c = 0;
    U8_NEXT(text.data(), at, length, c);
    add(sum, c);
    if (growing && scaled(sum) > room) return out;
    if (at < length && with_tail(sum) <= room) out.cut = static_cast<std::size_t>(at);
  }
  out.whole = scaled(sum) <= room;
  return out;
}

// ---- Drawing.

Drawn Fonts::draw(pdf::Surface& surface, std::span<const Run> runs, float x, float y) {
  if (std::any_of(runs.begin(), runs.end(), [&](const Run& r) { return respelled(r); })) {
    std::vector<Run> written(runs.begin(), runs.end());
    for (Run& run : written) run.text = spelled_in(run);
    return draw(surface, written, x, y);
  }
  std::string joined;
  for (const Run& run : runs) joined += run.text;
  texts.push_back(std::move(joined));

  Drawn drawn{x, y, measure(runs), {}};
  boxes.push_back({geom::exact::floor_i64(x), geom::exact::floor_i64(y),
                   geom::exact::ceil_i64(x + drawn.size.width),
                   geom::exact::ceil_i64(y + drawn.size.height)});
  float baseline = y + drawn.size.ascent;
  float pen = x;
  for (const Run& run : runs) {
    Glyphs g = glyphs(run);
    float width = g.width * run.size;
    if (run.tabular) {
      float at = 0.0f;
      for (const pdf::Glyph& glyph : g.glyphs) {
        drawn.marks.push_back({run.text.substr(glyph.begin, glyph.end - glyph.begin),
                               pen + (at + glyph.shift) * run.size, y, drawn.size.ascent, run.size,
                               0.0f, glyph.advance * run.size, run.face, run.colour});
        at += glyph.advance;
      }
    } else {
      drawn.marks.push_back({run.text, pen, y, drawn.size.ascent, run.size, run.spacing, width,
                             run.face, run.colour});
    }
    surface.glyphs(file(run.face).font, run.size, {pen, baseline}, g.glyphs, run.text,
                   pdf::Paint::of(run.colour));
    pen += width;
  }
  return drawn;
}

}  // namespace report::draw
