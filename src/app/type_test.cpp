// The type ramp's text builders: tabular digits section by section, plan texts in their style
// and size, their measured sizes, and the centring read from the font files.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "app/look.hpp"
#include "app/theme.hpp"
#include "plan/draw/draw_items.hpp"
#include "report/fonts.hpp"

namespace app::theme {
namespace {

using report::fonts::Face;

constexpr Rgba ink{10, 20, 30, 255};

// Text of each section and whether it is a tabular digit, the rest checked apart.
using Laid = std::vector<std::pair<std::string, bool>>;

Laid laid(const LayoutJob& job) {
  Laid out;
  for (const Section& s : job.sections) out.emplace_back(s.text, s.tabular);
  return out;
}

// The cells are the painter's, measured in the font it draws with; the builder only marks the
// digits, each a section of its own, and sets no space.
TEST(TabularDigits, EachDigitIsASectionOfItsOwnForThePainterToCentreInItsCell) {
  Font font;
  font.size = 13.0f;
  // The 1 is narrower than the rest on purpose. The builder doesn't read these widths, so "11"
  // must still give two plain digit sections with no space worked in.
  font.digits = {0.6f, 0.5f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f};
  // Characters between digits gather into one section, so " ft" keeps its space. Empty text gives
  // no section at all, not an empty one. The Arabic-Indic digit is two bytes, neither in '0' to
  // '9', and must not be split; its literal is broken before the "1" because a hex escape would
  // otherwise swallow that character.
  const struct {
    const char* name;
    std::string text;
    Laid sections;
  } cases[] = {
      {"digits", "11", {{"1", true}, {"1", true}}},
      {"text after a digit", "1 ft", {{"1", true}, {" ft", false}}},
      {"text before a digit", "x1", {{"x", false}, {"1", true}}},
      {"a figure",
       "177.34 SY",
       {{"1", true},
        {"7", true},
        {"7", true},
        {".", false},
        {"3", true},
        {"4", true},
        {" SY", false}}},
      {"no digits: one section", "wall", {{"wall", false}}},
      {"the empty text: nothing", "", {}},
      {"an Arabic-Indic digit is text",
       "\xD9\xA3"
       "1",
       {{"\xD9\xA3", false}, {"1", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LayoutJob job = Font::numbers(font, c.text, ink);
    EXPECT_EQ(laid(job), c.sections);
    for (const Section& s : job.sections) {
      EXPECT_EQ(s.size, font.size);
      EXPECT_EQ(s.face, font.family);
      EXPECT_EQ(s.colour, ink);
      EXPECT_EQ(s.leading, FLT_MIN) << "set, and nothing";
    }
  }
}

// append_numbers starts its own run of text, so "Length " isn't merged with what follows, and its
// leading keeps the 0 that Font::job gave it.
TEST(TabularDigits, AppendingAddsAfterWhatIsThere) {
  Font f;
  LayoutJob job = Font::job(f, "Length ", ink);
  Font::append_numbers(f, job, "1", ink);
  EXPECT_EQ(laid(job), (Laid{{"Length ", false}, {"1", true}}));
  EXPECT_EQ(job.sections.front().leading, 0.0f);
}

TEST(TabularDigits, TheEmbeddedFacesHaveTabularFigures) {
  const std::optional<std::array<float, 10>> regular = digit_advances(face_bytes(Face::regular));
  ASSERT_TRUE(regular.has_value());
  EXPECT_NEAR((*regular)[0], 0.497f, 1e-6f);
  // The five sans faces only; the serif isn't held to this.
  for (const Face face :
       {Face::regular, Face::semibold, Face::bold, Face::italic, Face::semibold_italic}) {
    const std::optional<std::array<float, 10>> d = digit_advances(face_bytes(face));
    ASSERT_TRUE(d.has_value()) << font_name(face);
    // Compared exactly, since a column of figures lines up only when all ten digits are equally
    // wide.
    for (const float a : *d) EXPECT_EQ(a, (*d)[0]) << font_name(face);
  }
}

TEST(CapCentre, ComesFromTheFilesOwnTablesOrNotAtAll) {
  const std::span<const std::uint8_t> sans = face_bytes(Face::regular);
  const std::span<const std::uint8_t> serif = face_bytes(Face::serif_semibold);
  // Capitals 660, ascender 1000, descender -326 in 1000 units; the serif 670, 1036, -335.
  for (const Face face :
       {Face::regular, Face::semibold, Face::bold, Face::italic, Face::semibold_italic}) {
    // (660 - 1000 + 326) / 2 / 1000 = -0.007. The fallback of 1 can't be mistaken for a real
    // result, so a missing value fails too.
    EXPECT_FLOAT_EQ(cap_centre(face_bytes(face)).value_or(1.0f), -0.007f) << font_name(face);
  }
  // (670 - 1036 + 335) / 2 / 1000 = -0.0155.
  EXPECT_FLOAT_EQ(cap_centre(serif).value_or(1.0f), -0.0155f);
  // Cut short before a number it needs, a file gives nothing: the directory alone, a table
  // record's middle, the middle of units per em, of the descender, of the metrics count.
  const std::uint64_t head = report::draw::font_table(sans, "head").value();
  const std::uint64_t hhea = report::draw::font_table(sans, "hhea").value();
  // The last length keeps one of the two bytes of units per em, which start at head + 18.
  for (const std::uint64_t keep :
       {std::uint64_t{0}, std::uint64_t{5}, std::uint64_t{12}, std::uint64_t{200}, head + 19}) {
    EXPECT_FALSE(cap_centre(sans.first(keep)).has_value()) << keep;
    EXPECT_FALSE(digit_advances(sans.first(keep)).has_value()) << keep;
  }
  // The descender takes bytes 6 and 7 of hhea, so this cut leaves half of it. The metrics count
  // takes bytes 34 and 35, and the next cut does the same to that one, which only digit_advances
  // needs.
  EXPECT_FALSE(cap_centre(sans.first(hhea + 7)).has_value());
  EXPECT_FALSE(digit_advances(sans.first(hhea + 35)).has_value());
}

TEST(PlanText, TakesItsStyleSizeFaceAndDigits) {
  const Look look = Look::load().value();
  const Type& t = look.type_ramp;
  using plan::draw::TextStyle;
  // A size in the text look is in hundredths, so 1250 gives 12.5 and overrides the style's own;
  // without one the style's size holds. Italic changes the face and not the size.
  const struct {
    const char* name;
    plan::draw::TextLook text_look;
    Face face;
    float size;
  } cases[] = {
      {"mark", {.style = TextStyle::Mark}, t.mark.family, 13.0f},
      {"room name", {.style = TextStyle::RoomName}, Face::bold, 16.0f},
      {"room square feet", {.style = TextStyle::RoomSf}, Face::regular, 13.0f},
      {"small", {.style = TextStyle::Small}, Face::regular, 12.0f},
      {"start", {.style = TextStyle::Start}, t.start.family, 13.0f},
      {"own size", {.size = 1250, .style = TextStyle::Dimension}, Face::semibold, 12.5f},
      {"italic", {.italic = true, .style = TextStyle::Dimension}, Face::semibold_italic, 13.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LayoutJob job = Look::text_job(look, "Hall · Den", c.text_look, ink);
    ASSERT_EQ(job.sections.size(), 1u);
    // The spaced middle dot becomes a comma before the text is laid out.
    EXPECT_EQ(job.sections[0].text, "Hall, Den");
    EXPECT_EQ(job.sections[0].face, c.face);
    EXPECT_EQ(job.sections[0].size, c.size);
    // Plain text goes the way of Font::job, which leaves 0 here; Font::numbers would leave
    // FLT_MIN.
    EXPECT_EQ(job.sections[0].leading, 0.0f);
  }
  const LayoutJob tabular =
      Look::text_job(look, "12", {.tabular = true, .style = TextStyle::Dimension}, ink);
  EXPECT_EQ(laid(tabular), (Laid{{"1", FLT_MIN}, {"2", FLT_MIN}}));
}

TEST(PlanText, LetterSpacingScalesWithTheTextsOwnSize) {
  Look look;
  look.type_ramp.mark.size = 10.0f;
  look.type_ramp.mark.letter_spacing = 1.0f;
  // Size 2000 is 20, twice the mark's 10, so its spacing of 1 doubles to 2.
  const LayoutJob job = Look::text_job(look, "A", {.size = 2000}, ink);
  ASSERT_EQ(job.sections.size(), 1u);
  EXPECT_EQ(job.sections[0].letter_spacing, 2.0f);
}

TEST(PlanText, MeasuredSizesAreWholeAndItalicsGainTheirSlant) {
  const Look look = Look::load().value();
  using plan::draw::TextStyle;
  // Sizes round up, 40.2 to 41 and 16.1 to 17, so the text is never larger than its box. Italics
  // gain width before the rounding, and more at a larger size: at 80 even a width of 0 becomes 10,
  // while the height gains nothing. Not-a-number gives 0 and 1e30 stops at INT64_MAX, because
  // converting either straight to an integer is undefined.
  const struct {
    plan::draw::TextLook text_look;
    float width, height;
    std::int64_t w, h;
  } cases[] = {
      {{.italic = true, .style = TextStyle::Dimension}, 40.2f, 16.1f, 42, 17},
      {{.style = TextStyle::Dimension}, 40.2f, 16.1f, 41, 17},
      {{.size = 8000, .italic = true, .style = TextStyle::Mark}, 0.0f, 0.0f, 10, 0},
      {{.style = TextStyle::Mark}, std::nanf(""), 1e30f, 0, INT64_MAX},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Look::text_size(look, c.text_look, c.width, c.height),
              (std::pair<std::int64_t, std::int64_t>{c.w, c.h}))
        << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace app::theme
