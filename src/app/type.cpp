// The type ramp's text builders and the font-file readers. The builders run for every number
// in every frame and read no file: a digit's cell is measured by the painter, in the font it
// draws with.
#include <cfloat>

#include "app/theme.hpp"
#include "report/fonts.hpp"

namespace app::theme {

namespace {

// The toolkit takes a leading space of exactly 0 as "none set"; the digit rule's sections set
// theirs to nothing as the smallest positive normal float instead.
constexpr float set_none = FLT_MIN;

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
  std::string pending;
  // Bytes stand for characters here: no byte of a multi-byte UTF-8 character is an ASCII digit,
  // so the other characters reach the runs whole.
  for (const char c : text) {
    if (c < '0' || c > '9') {
      pending += c;
      continue;
    }
    if (!pending.empty()) {
      job.sections.push_back(section(font, std::move(pending), colour, set_none));
      pending.clear();
    }
    Section digit = section(font, std::string(1, c), colour, set_none);
    digit.tabular = true;
    job.sections.push_back(std::move(digit));
  }
  if (!pending.empty()) job.sections.push_back(section(font, std::move(pending), colour, set_none));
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
