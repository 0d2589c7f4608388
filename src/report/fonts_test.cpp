/*
 * Loads the embedded faces once and checks respelling, measuring, fitting and drawing on them,
 * mostly by comparing one path through the kit with a second that must give the same answer.
 * Expected widths come from measure, glyphs or advance rather than written numbers, so many checks
 * ask for equal floats. Tests that draw work on their own copy of the shared faces, since a draw
 * appends to its texts and boxes. They draw on a fake writer and read back the calls it recorded
 * as strings. The later tests alter, cut or scramble a copy of the regular face's bytes and load
 * that.
 */
#include "report/fonts.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <cfloat>
#include <random>

#include "fonts/embedded.hpp"
#include "report/pdf_fake.hpp"

namespace report::draw {
namespace {

using fonts::Face;

// Built on the first call and shared by the tests from then on. The reference is const, so a test
// that draws or changes a field has to copy first.
const Fonts& loaded() {
  static const Fonts fonts = [] {
    auto f = Fonts::load();
    EXPECT_TRUE(f.has_value()) << f.error();
    return std::move(*f);
  }();
  return fonts;
}

// Spacing, colour and tabular keep the defaults of Run; tests that need others set them on the
// result.
draw::Run run(std::string text, float size = 10.0f, Face face = Face::regular) {
  draw::Run r;
  r.face = face;
  r.size = size;
  r.text = std::move(text);
  return r;
}

TEST(Fonts, AllSixFacesLoadWithSaneMetrics) {
  const Fonts& f = loaded();
  for (std::size_t i = 0; i < fonts::face_count; ++i) {
    const FontFile& file = f.files[i];
    // Names the face in any failure below, which would otherwise show only the shared line.
    SCOPED_TRACE(fonts::file_name(static_cast<Face>(i)));
    EXPECT_GT(file.units_per_em, 0.0f);
    EXPECT_GT(file.ascent, 0.5f);
    EXPECT_LT(file.ascent, 1.5f);
    // The loader negates the descender it reads from hhea, so a depth below the baseline comes out
    // positive.
    EXPECT_GT(file.descent, 0.0f);
    EXPECT_GT(file.digit_width, 0.3f);
    EXPECT_TRUE(file.lookup(U'A').has_value());
    EXPECT_FALSE(file.lookup(0x1F600).has_value());  // above U+FFFF: never a glyph
  }
}

TEST(Fonts, SpelledWritesCircledAndParenthesizedNumbersOut) {
  struct Case {
    std::string text, want;
  };
  // Holds both ends of each range in number_of, so a wrong bound or first number shows. U+325F,
  // for instance, is 14 past U+3251, whose number is 21, which gives 35.
  const Case cases[] = {
      {"\u2460", "(1)"},
      {"\u2473", "(20)"},
      {"\u2474", "(1)"},
      {"\u2487", "(20)"},
      {"\u24EA", "(0)"},
      {"\u24FF", "(0)"},
      {"\u24EB", "(11)"},
      {"\u24F4", "(20)"},
      {"\u24F5", "(1)"},
      {"\u24FE", "(10)"},
      {"\u2776", "(1)"},
      {"\u277F", "(10)"},
      {"\u2780", "(1)"},
      {"\u2789", "(10)"},
      {"\u278A", "(1)"},
      {"\u2793", "(10)"},
      {"\u3251", "(21)"},
      {"\u325F", "(35)"},
      {"\u32B1", "(36)"},
      {"\u32BF", "(50)"},
      {"Room \u2461 \u00B7 x", "Room (2) \u00B7 x"},
      {"\u2459\u2488", "\u2459\u2488"},  // the neighbours stay
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(spelled(c.text), c.want) << c.text;
}

TEST(Fonts, RespellingInAFaceKeepsControlsAndMarksWhatItLacks) {
  const Fonts& f = loaded();
  struct Case {
    std::string text, want;
    bool respelled;
  };
  const Case cases[] = {
      {"Plain 12'4\"", "Plain 12'4\"", false},
      {"\u2460 hall", "(1) hall", true},
      {"smile \U0001F600", "smile ?", true},
      {"tab\tline\n", "tab\tline\n", false},  // controls stay (drawn as glyph 0)
      {"bad \xFF byte", "bad ? byte", true},  // bytes that aren't UTF-8 show as "?"
      {"\u0378", "?", true},                  // unassigned: no glyph in any face
  };
  for (const Case& c : cases) {
    draw::Run r = run(c.text);
    // The two answers have to agree: draw calls spelled_in only when respelled says so, and would
    // otherwise pass the text on as it stands.
    EXPECT_EQ(f.respelled(r), c.respelled) << c.text;
    EXPECT_EQ(f.spelled_in(r), c.want) << c.text;
  }
}

TEST(Fonts, ARespelledRunMeasuresAndDrawsAsItsSpelling) {
  Fonts f = loaded();
  // Exact equality holds because measure drops its first sum once it meets a character to respell,
  // then sums the spelled-out text from zero.
  EXPECT_EQ(f.measure(std::vector{run("\u2460")}), f.measure(std::vector{run("(1)")}));
  EXPECT_EQ(f.measure(std::vector{run("\u32BF")}), f.measure(std::vector{run("(50)")}));
  pdf::Fake writer;
  pdf::Surface& page = **writer.start_page(612.0f, 792.0f);
  Drawn drawn = f.draw(page, std::vector{run("A\u2460")}, 0.0f, 0.0f);
  // The respelled text is recorded, and only once: draw rewrites the runs and calls itself before
  // it notes anything.
  EXPECT_EQ(f.texts, std::vector<std::string>{"A(1)"});
  ASSERT_EQ(drawn.marks.size(), 1u);
  EXPECT_EQ(drawn.marks[0].text, "A(1)");
  EXPECT_TRUE(writer.calls.back().starts_with("glyphs 'A(1)'")) << writer.calls.back();
}

// Checks the single pass of fit against the plain method: measure every cut with its tail and take
// the longest that fits.
TEST(Fonts, FittingFindsTheLongestCutThatMeasuringEachWouldFind) {
  const Fonts& f = loaded();
  // Respelled characters (circled numbers, what the face lacks, bytes that aren't UTF-8, a
  // sequence cut short) in the text and in the tail, digits both tabular and not, and spacing
  // that makes a longer text narrower.
  const std::string texts[] = {"Living room",
                               "Hall \u2460 and \u32BF, 10'4\"",
                               "smile \U0001F600 ok",
                               "bad \xFF byte, cut \xE2\x82 short \xF0\x9F end",
                               "e\u0301\u0301 tab\there",
                               "\xE2\x80"};
  // Each tail is empty or starts with a character's first byte, as fit requires; the lone \xE2 is
  // a first byte with nothing after it.
  const std::string tails[] = {"", "\u2460", "\xE2", "\u2026 more"};
  for (const std::string& text : texts) {
    // Decoded with the same macro as fit uses, so both agree on where an ill-formed sequence ends.
    std::vector<std::size_t> ends;  // where each character ends
    for (std::int32_t at = 0; at < static_cast<std::int32_t>(text.size());) {
      UChar32 c = 0;
      U8_NEXT(text.data(), at, static_cast<std::int32_t>(text.size()), c);
      ends.push_back(static_cast<std::size_t>(at));
    }
    for (const std::string& tail : tails) {
      for (const bool tabular : {false, true}) {
        // At size 11 the negative spacing takes about 0.41 of the font size off each character.
        // That turns off the early return in fit, because a longer cut may fit where a shorter one
        // did not.
        for (const float spacing : {0.0f, -4.5f}) {
          draw::Run r = run(text, 11.0f, Face::semibold);
          r.tabular = tabular;
          r.spacing = spacing;
          // Copies r, so each measured piece keeps its face, size, spacing and tabular setting.
          const auto width = [&](std::string s) {
            draw::Run cut = r;
            cut.text = std::move(s);
            return f.measure(std::vector{cut}).width;
          };
          std::vector<std::string> cuts{""};  // shortest first
          for (std::size_t e : ends) cuts.push_back(text.substr(0, e));
          // Drops the last cut, which is the whole text; fit reports that through whole and never
          // as a cut.
          cuts.pop_back();
          // The text's exact width and its neighbouring float towards zero. For a positive width
          // the first just fits and the second just fails, so a sum that differs in its last bit
          // is caught.
          std::vector<float> rooms{width(text), std::nextafter(width(text), 0.0f)};
          for (const std::string& c : cuts) {
            const float w = width(c + tail);
            // The same for each cut with its tail: the exact width, one float below it and one
            // above.
            rooms.insert(rooms.end(),
                         {w, std::nextafter(w, -INFINITY), std::nextafter(w, INFINITY)});
          }
          for (const float room : rooms) {
            SCOPED_TRACE(fmt::format("'{}' + '{}' in {}, tabular {}, spacing {}", text, tail, room,
                                     tabular, spacing));
            std::optional<std::size_t> want;
            // Goes from the longest cut down and stops at the first that fits. If not even the
            // tail alone fits, want stays empty, as got.cut must.
            for (std::size_t n = cuts.size(); n-- > 0 && !want;)
              if (width(cuts[n] + tail) <= room) want = cuts[n].size();
            const Fonts::Fitting got = f.fit(r, tail, room);
            EXPECT_EQ(got.whole, width(text) <= room);
            // fit notes cuts as it goes and leaves the last one in place when the whole text turns
            // out to fit, so cut means something only when whole is false.
            if (!got.whole) {
              EXPECT_EQ(got.cut, want);
            }
          }
        }
      }
    }
  }
}

TEST(Fonts, TabularDigitsSitCentredInEqualCells) {
  const Fonts& f = loaded();
  const FontFile& file = f.file(Face::regular);
  draw::Run r = run("18", 10.0f);
  r.tabular = true;
  Glyphs g = f.glyphs(r);
  ASSERT_EQ(g.glyphs.size(), 2u);
  float one = file.advance(*file.lookup(U'1'));
  float eight = file.advance(*file.lookup(U'8'));
  // Equal to the bit because the run has no spacing: place sets the advance to digit_width and
  // glyphs adds 0.
  EXPECT_EQ(g.glyphs[0].advance, file.digit_width);
  EXPECT_EQ(g.glyphs[1].advance, file.digit_width);
  // Half of what the digit leaves free in its cell goes on its left. With a cell of 0.5 and a
  // digit of 0.4, the shift would be 0.05.
  EXPECT_EQ(g.glyphs[0].shift, (file.digit_width - one) / 2.0f);
  EXPECT_EQ(g.glyphs[1].shift, (file.digit_width - eight) / 2.0f);
  EXPECT_EQ(g.width, 2.0f * file.digit_width);
  // Characters without a glyph (a tab, a line feed) take glyph 0 and its advance.
  Glyphs controls = f.glyphs(run("a\t\n", 10.0f));
  ASSERT_EQ(controls.glyphs.size(), 3u);
  EXPECT_EQ(controls.glyphs[1].id, 0);
  EXPECT_EQ(controls.glyphs[2].id, 0);
  EXPECT_EQ(controls.glyphs[1].advance, file.advance(0));
  // The glyphs carry their characters' bytes, for the text mapping.
  EXPECT_EQ(g.glyphs[1].begin, 1u);
  EXPECT_EQ(g.glyphs[1].end, 2u);
}

TEST(Fonts, SpacingFollowsEveryCharacterTheLastIncluded) {
  const Fonts& f = loaded();
  draw::Run plain = run("abc", 12.0f);
  draw::Run spaced = plain;
  spaced.spacing = 2.0f;
  float w0 = f.measure(std::vector{plain}).width;
  float w2 = f.measure(std::vector{spaced}).width;
  // Three characters at 2 px each give 6, where spacing only between them would give 4. The
  // tolerance is for rounding, as spacing is divided by the size, summed, then scaled back.
  EXPECT_NEAR(w2 - w0, 6.0f, 1e-4f);
  // A zero size never divides by zero.
  draw::Run none = run("abc", 0.0f);
  // glyphs divides the spacing by at least FLT_MIN, so size 0 gives 0 / FLT_MIN = 0 here and not
  // NaN.
  EXPECT_TRUE(std::isfinite(f.glyphs(none).width));
  EXPECT_EQ(f.measure(std::vector{none}).width, 0.0f);
}

TEST(Fonts, RunsOnOneLineShareTheLargerAscent) {
  Fonts f = loaded();
  const FontFile& regular = f.file(Face::regular);
  const FontFile& serif = f.file(Face::serif_semibold);
  std::vector runs{run("small", 10.0f), run("Big", 20.0f, Face::serif_semibold)};
  Measured m = f.measure(runs);
  EXPECT_EQ(m.ascent, std::max(10.0f * regular.ascent, 20.0f * serif.ascent));
  EXPECT_EQ(m.height, m.ascent + std::max(10.0f * regular.descent, 20.0f * serif.descent));
  // With no runs nothing is added or compared, so width, ascent and height stay 0.
  EXPECT_EQ(f.measure(std::vector<draw::Run>{}), Measured{});

  pdf::Fake writer;
  pdf::Surface& page = **writer.start_page(612.0f, 792.0f);
  Drawn drawn = f.draw(page, runs, 10.5f, 20.25f);
  float baseline = 20.25f + m.ascent;
  // The pen moves on by each run's width, spacing included, so the second run starts where measure
  // says the first ends.
  float second_x = 10.5f + f.measure(std::vector{runs[0]}).width;
  // One call from starting the page, then one for each run in order.
  ASSERT_EQ(writer.calls.size(), 3u);
  EXPECT_NE(writer.calls[1].find(fmt::format("at 10.5,{} ", baseline)), std::string::npos)
      << writer.calls[1];
  EXPECT_NE(writer.calls[2].find(fmt::format("at {},{} ", second_x, baseline)), std::string::npos)
      << writer.calls[2];
  EXPECT_EQ(drawn.size, m);
  ASSERT_EQ(drawn.marks.size(), 2u);
  EXPECT_EQ(drawn.marks[1].x, second_x);
  // A mark keeps the top of the line, not the baseline. Both marks carry the line's shared ascent,
  // even the smaller run's.
  EXPECT_EQ(drawn.marks[1].y, 20.25f);
  EXPECT_EQ(drawn.marks[1].ascent, m.ascent);
  EXPECT_EQ(drawn.marks[1].face, Face::serif_semibold);
  EXPECT_EQ(f.texts, std::vector<std::string>{"smallBig"});
  ASSERT_EQ(f.boxes.size(), 1u);
  EXPECT_EQ(f.boxes[0], (TextBox{10, 20, static_cast<std::int64_t>(std::ceil(10.5f + m.width)),
                                 static_cast<std::int64_t>(std::ceil(20.25f + m.height))}));
}

TEST(Fonts, ATabularRunIsRecordedOneCharacterAtATime) {
  Fonts f = loaded();
  draw::Run r = run("1.8", 10.0f);
  r.tabular = true;
  // At size 10 this adds 0.1 to each glyph's advance. The marks below therefore report spacing 0:
  // it is already in their widths.
  r.spacing = 1.0f;
  r.colour = {40, 40, 40};
  pdf::Fake writer;
  pdf::Surface& page = **writer.start_page(612.0f, 792.0f);
  Drawn drawn = f.draw(page, std::vector{r}, 5.0f, 6.0f);
  Glyphs g = f.glyphs(r);
  ASSERT_EQ(drawn.marks.size(), 3u);
  float pen = 5.0f;
  for (std::size_t i = 0; i < 3; ++i) {
    const TextMark& m = drawn.marks[i];
    EXPECT_EQ(m.text, r.text.substr(i, 1));
    // Compared with a tolerance because draw sums advances in units of the font size and scales
    // afterwards, while this loop sums scaled px.
    EXPECT_NEAR(m.x, pen + g.glyphs[i].shift * 10.0f, 1e-4f) << i;
    EXPECT_EQ(m.spacing, 0.0f);
    EXPECT_EQ(m.width, g.glyphs[i].advance * 10.0f);
    EXPECT_EQ(m.colour, (Rgb{40, 40, 40}));
    pen += g.glyphs[i].advance * 10.0f;
  }
  EXPECT_NE(writer.calls.back().find("grey"), std::string::npos);  // equal components: grey
}

TEST(Fonts, BoxesRoundOutwardAndSaturate) {
  Fonts f = loaded();
  pdf::Fake writer;
  pdf::Surface& page = **writer.start_page(612.0f, 792.0f);
  f.draw(page, std::vector{run("x")}, -0.5f, 1e30f);
  f.draw(page, std::vector{run("x")}, std::nanf(""), 2.0f);
  ASSERT_EQ(f.boxes.size(), 2u);
  // Rounding down takes -0.5 to -1; cutting off the fraction would give 0 and leave part of the
  // text outside its box.
  EXPECT_EQ(f.boxes[0].left, -1);
  EXPECT_EQ(f.boxes[0].top, INT64_MAX);
  EXPECT_EQ(f.boxes[1].left, 0);
  EXPECT_EQ(f.boxes[1].top, 2);
}

std::vector<std::uint8_t> regular_bytes() {
  auto span = ::fonts::SourceSans3_Regular();
  return {span.begin(), span.end()};
}

TEST(Fonts, FilesThatDontReadAreRefusedWithTheirName) {
  std::vector<std::uint8_t> good = regular_bytes();
  std::vector<std::uint8_t> no_hmtx = good;
  // The table count is the big-endian number at byte 4. The records start at byte 12, 16 bytes
  // each, with the tag in the first four.
  std::uint16_t tables = static_cast<std::uint16_t>((good[4] << 8) | good[5]);
  bool renamed = false;
  for (std::size_t i = 0; i < tables; ++i) {
    std::uint8_t* tag = no_hmtx.data() + 12 + 16 * i;
    if (std::equal(tag, tag + 4, "hmtx")) {
      // The table's data stays, but no record answers to its tag any more, so the loader's search
      // for hmtx finds nothing.
      tag[3] = 'X';
      renamed = true;
    }
  }
  // Without a renamed record the case below would be a good font, and its refusal would be
  // expected for no reason.
  ASSERT_TRUE(renamed);
  // A font of 0 units to the em would divide every advance by zero.
  std::vector<std::uint8_t> no_em = good;
  for (std::size_t i = 0; i < tables; ++i) {
    const std::uint8_t* record = good.data() + 12 + 16 * i;
    if (std::equal(record, record + 4, "head")) {
      std::size_t head = (std::size_t{record[8]} << 24) | (std::size_t{record[9]} << 16) |
                         (std::size_t{record[10]} << 8) | record[11];
      no_em[head + 18] = 0;
      no_em[head + 19] = 0;
    }
  }
  const std::vector<std::uint8_t> cases[] = {
      {},
      {0, 1, 0, 0, 0},
      std::vector<std::uint8_t>(good.begin(), good.begin() + 5),
      no_hmtx,
      std::vector<std::uint8_t>(good.begin(), good.begin() + 200)};
  for (const auto& bytes : cases) {
    auto file = FontFile::load(bytes, "Odd.ttf");
    ASSERT_FALSE(file.has_value()) << bytes.size();
    EXPECT_EQ(file.error(), "Odd.ttf: doesn't read as a TrueType font");
  }
  // The unchanged bytes still load, so the refusals above come from what was done to the copies.
  EXPECT_TRUE(FontFile::load(good, "Good.ttf").has_value());
}

// Every read of a font stays inside its bytes: truncated and scrambled files either load or
// are refused, and lookups and advances on whatever loads never read past the end.
TEST(Fonts, TruncatedAndScrambledFilesNeverReadPastTheirEnd) {
  std::vector<std::uint8_t> good = regular_bytes();
  // A fixed seed gives the same files on every run, so a failure can be repeated.
  std::mt19937 random(7);
  // Checks no values: a refused file is as good as a loaded one, and what matters is that the
  // reads stay inside the bytes.
  auto probe = [](const std::vector<std::uint8_t>& bytes) {
    auto file = FontFile::load(bytes, "Probe.ttf");
    if (!file) return;
    // Steps of 97 give 676 codes, some answered from the table of the first 256 and the rest by
    // searching the segments. A code without a glyph is then used as a glyph id itself, which
    // tries advance with large ids too.
    for (char32_t c = 0; c < 0x10000; c += 97) {
      auto glyph = file->lookup(c);
      (void)file->advance(glyph.value_or(static_cast<std::uint16_t>(c)));
    }
  };
  // Six bytes is the shortest length that passes the loader's first size check. The embedded file
  // must hold at least 100000 bytes for the last cut.
  for (std::size_t cut : {6u, 12u, 100u, 1000u, 4000u, 20000u, 100000u}) {
    probe(std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(cut)));
  }
  for (int n = 0; n < 40; ++n) {
    probe(std::vector<std::uint8_t>(good.begin(),
                                    good.begin() + static_cast<long>(random() % good.size())));
  }
  for (int n = 0; n < 40; ++n) {
    std::vector<std::uint8_t> scrambled = good;
    // The table directory and the first tables hold every offset the reader follows.
    for (int k = 0; k < 16; ++k) scrambled[random() % 2048] = static_cast<std::uint8_t>(random());
    probe(scrambled);
  }
  for (int n = 0; n < 40; ++n) {
    // Starts at 6 bytes so that the noise reaches the table search instead of stopping at the size
    // check.
    std::vector<std::uint8_t> noise(6 + random() % 4096);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    probe(noise);
  }
}

// A hand-made font whose cmap points past the data: lookups give no glyph instead of reading on.
TEST(Fonts, LookupsPastTheDataGiveNoGlyph) {
  const FontFile& real = loaded().file(Face::regular);
  FontFile cut = real;
  cut.data = real.data.first(real.cmap + 16);  // the segment arrays are gone
  cut.first_glyphs.clear();                    // so is what the load looked up in them
  EXPECT_FALSE(cut.lookup(U'A').has_value());
  // U+20AC lies above the first 256 codes, so it goes to the segments even in a face that has its
  // table.
  EXPECT_FALSE(cut.lookup(U'€').has_value());
  // Leaves only the first glyph's advance readable; the one for glyph 40 lies past the end and
  // counts as 0.
  cut.data = real.data.first(real.hmtx + 2);
  EXPECT_EQ(cut.advance(40), 0.0f);
  FontFile no_metrics = real;
  no_metrics.metrics = 0;  // every glyph takes the first advance
  // advance handles a count of 0 apart, since metrics - 1 would wrap to 65535 there and no longer
  // cap the glyph.
  EXPECT_EQ(no_metrics.advance(40), real.advance(0));
}

}  // namespace
}  // namespace report::draw

namespace report::draw {
namespace {

// Searching the end codes by halves, or the table of the first 256 codes, gives what walking them
// in order gives, for every code.
TEST(Fonts, SearchingTheSegmentsByHalvesAgreesWithWalkingThem) {
  for (std::size_t i = 0; i < fonts::face_count; ++i) {
    const FontFile& fast = loaded().files[i];
    // Needed for the comparison to mean anything: with ends_rise false both copies would walk the
    // segments.
    EXPECT_TRUE(fast.ends_rise) << i;
    EXPECT_EQ(fast.first_glyphs.size(), 256u) << i;
    FontFile walked = fast;
    // Makes lookup start at segment 0 and go through the end codes in order.
    walked.ends_rise = false;
    walked.first_glyphs.clear();  // the codes below 256 too, not the table the load made
    // Runs one code past U+FFFF, where both must give no glyph.
    for (char32_t c = 0; c <= 0x10000; ++c)
      ASSERT_EQ(fast.lookup(c), walked.lookup(c)) << i << " " << static_cast<std::uint32_t>(c);
  }
}

}  // namespace
}  // namespace report::draw
