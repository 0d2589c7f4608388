// The type ramp's text builders and the font-file readers they rely on. The builders run for
// every number in every frame, so they only read the digit advances kept in the font record.
#include <algorithm>
#include <cfloat>

#include "app/theme.hpp"
#include "report/fonts.hpp"

namespace app::theme {

namespace {

// The toolkit takes a leading space of exactly 0 as "none set"; every space the digit rule
// gives is at least the smallest positive normal float instead.
float set_space(float space) { return std::max(space, FLT_MIN); }

Section section(const Font& font, std::string text, Rgba colour, float leading) {
  return Section{std::move(text), font.family, font.size, font.letter_spacing, colour, leading};
}

}  // namespace

LayoutJob Font::job(const Font& font, std::string_view text, Rgba colour) {
  return LayoutJob{{section(font, std::string(text), colour, 0.0f)}};
}

LayoutJob Font::numbers(const Font& font, std::string_view text, Rgba colour) {
  LayoutJob out;
  append_numbers(font, out, text, colour);
  return out;
}

void Font::append_numbers(const Font& font, LayoutJob& job, std::string_view text, Rgba colour) {
  float widest = 0.0f;
  for (const float d : font.digits) widest = std::max(widest, d);
  const float cell = widest * font.size;
  std::string pending;
  float carried = 0.0f;
  // Bytes stand for characters here: no byte of a multi-byte UTF-8 character is an ASCII digit,
  // so the other characters reach the runs whole.
  for (const char c : text) {
    if (c < '0' || c > '9') {
      pending += c;
      continue;
    }
    if (!pending.empty()) {
      job.sections.push_back(section(font, std::move(pending), colour, set_space(carried)));
      pending.clear();
      carried = 0.0f;
    }
    const float advance = font.digits[static_cast<std::size_t>(c - '0')] * font.size;
    const float pad = std::max(cell - advance, 0.0f) / 2.0f;
    job.sections.push_back(section(font, std::string(1, c), colour, set_space(carried + pad)));
    carried = pad;
  }
  if (!pending.empty()) {
    job.sections.push_back(section(font, std::move(pending), colour, set_space(carried)));
  } else if (carried > 0.0f) {
    job.sections.push_back(section(font, std::string(), colour, set_space(carried)));
  }
}

std::string_view font_name(report::fonts::Face face) {
  static constexpr std::string_view names[report::fonts::face_count] = {
      "Source Sans 3 Regular", "Source Sans 3 Semibold",        "Source Sans 3 Bold",
      "Source Sans 3 Italic",  "Source Sans 3 Semibold Italic", "Source Serif 4 Semibold"};
  return names[static_cast<std::size_t>(face)];
}

std::optional<float> cap_centre(std::span<const std::uint8_t> bytes) {
  using report::draw::font_i16;
  using report::draw::font_table;
  using report::draw::font_u16;
  const std::optional<std::uint32_t> head = font_table(bytes, "head");
  const std::optional<std::uint32_t> hhea = font_table(bytes, "hhea");
  const std::optional<std::uint32_t> os2 = font_table(bytes, "OS/2");
  if (!head || !hhea || !os2) return std::nullopt;
  const std::optional<std::uint16_t> units = font_u16(bytes, std::uint64_t{*head} + 18);
  const std::optional<std::int16_t> ascender = font_i16(bytes, std::uint64_t{*hhea} + 4);
  const std::optional<std::int16_t> descender = font_i16(bytes, std::uint64_t{*hhea} + 6);
  const std::optional<std::int16_t> cap_height = font_i16(bytes, std::uint64_t{*os2} + 88);
  if (!units || *units == 0 || !ascender || !descender || !cap_height || *cap_height <= 0) {
    return std::nullopt;
  }
  const int spare = int{*cap_height} - int{*ascender} - int{*descender};
  return static_cast<float>(spare) * 0.5f / static_cast<float>(*units);
}

}  // namespace app::theme
