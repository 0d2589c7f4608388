// Fills and contrast: the legibility rule over the embedded tokens' inks, the hover tint, the
// per-job fills and the contrast measure itself.
#include "app/palette.hpp"

#include <gtest/gtest.h>

#include "design/tokens.hpp"
#include "job/layout_record.hpp"

namespace app::theme {
namespace {

// The colours the fill rules use, as the embedded tokens give them.
Palette palette_of(Theme theme) {
  Reader r{{}, read_file(design::tokens_json()).value()};
  const Palette p = r.palette(theme);
  EXPECT_EQ(r.errors, std::vector<std::string>{});
  return p;
}

constexpr Rgba black{0, 0, 0, 255};
constexpr Rgba white{255, 255, 255, 255};

TEST(Palette, ContrastIsTheLuminanceRatio) {
  EXPECT_EQ(contrast(black, white), 20.999998f);
  EXPECT_EQ(contrast(white, black), contrast(black, white));
  const Rgba grey{0x77, 0x77, 0x77, 255};
  EXPECT_EQ(contrast(grey, grey), 1.0f);
  EXPECT_EQ(contrast(grey, Rgba{0x77, 0x77, 0x77, 0}), 1.0f);  // alpha plays no part
  EXPECT_NEAR(contrast(grey, white), 4.48f, 0.01f);
  EXPECT_EQ(contrast(grey, white), contrast(white, grey));
}

TEST(Palette, CarpetFillsAreTheStrongestMixOnWhichEveryInkReads) {
  const Palette light = palette_of(Theme::light);
  const Palette dark = palette_of(Theme::dark);
  EXPECT_EQ(light.room_fill_opacity, 127);
  EXPECT_EQ(light.room_fill, hex_rgb("#ECE3CC"));
  EXPECT_EQ(dark.room_fill, hex_rgb("#2C3640"));
  EXPECT_EQ(Palette::carpet_fill(light, white), (Rgba{253, 253, 251, 255}));

  // Black over the light paper: lowered until the inks read, each step down 5.
  const Rgba fill = Palette::carpet_fill(light, black);
  EXPECT_TRUE(Palette::fill_reads(light, fill));
  int o = light.room_fill_opacity;
  while (lay(black, light.under, static_cast<std::uint8_t>(o)) != fill) o -= 5;
  EXPECT_LT(o, light.room_fill_opacity);
  EXPECT_FALSE(
      Palette::fill_reads(light, lay(black, light.under, static_cast<std::uint8_t>(o + 5))));

  // A brown mix is refused in the dark theme though its inks read.
  const Rgba brown = Palette::carpet_fill(dark, Rgba{200, 120, 40, 255});
  EXPECT_LT(int{brown.r} - int{brown.b}, 12);

  Palette none = light;
  none.room_fill_opacity = 0;
  EXPECT_EQ(Palette::carpet_fill(none, black), light.under);
  Palette unreadable = light;  // no mix, not even the paper, reads under grey inks
  unreadable.room_name = Rgba{0xF0, 0xF0, 0xF0, 255};
  EXPECT_EQ(Palette::carpet_fill(unreadable, black), light.under);
}

TEST(Palette, HoverTintsAreLoweredUntilTheInksRead) {
  Palette p = palette_of(Theme::light);
  p.room_hover = Rgba{};
  EXPECT_EQ(Palette::hover_on(p, p.room_fill), Rgba{});
  p.room_hover = white;
  EXPECT_EQ(Palette::hover_on(p, p.room_fill), white);
  // A grey that doesn't read at full strength falls in steps of 5 until the inks read on it,
  // and is handed back premultiplied.
  const Rgba grey{0xB0, 0xB0, 0xB0, 255};
  p.room_hover = grey;
  const Rgba tint = Palette::hover_on(p, p.plan);
  ASSERT_GT(tint.a, 0);
  EXPECT_LT(tint.a, 255);
  EXPECT_EQ((255 - tint.a) % 5, 0);
  const std::uint8_t c = static_cast<std::uint8_t>((0xB0 * tint.a + 127) / 255);
  EXPECT_EQ(tint, (Rgba{c, c, c, tint.a}));
  EXPECT_TRUE(Palette::fill_reads(p, lay(grey, p.plan, tint.a)));
  EXPECT_FALSE(Palette::fill_reads(p, lay(grey, p.plan, static_cast<std::uint8_t>(tint.a + 5))));
  // A light tint keeps its colour, premultiplied by the alpha it is shown at.
  p.room_hover = Rgba{0xAE, 0xA4, 0x7B, 178};  // #F8EAB0 at 178, premultiplied
  const Rgba light_tint = Palette::hover_on(p, p.room_fill);
  EXPECT_EQ(light_tint, p.room_hover);
  // Nothing reads on a fill the inks can't be seen on: no tint.
  EXPECT_EQ(Palette::hover_on(p, black), Rgba{});
}

TEST(Palette, JobFillsFollowTheJobsProducts) {
  const Palette light = palette_of(Theme::light);
  const Palette dark = palette_of(Theme::dark);
  const Rgba hard{0x80, 0x70, 0x60, 255};
  job::Layout layout;
  layout.products.resize(4);
  layout.products[1].kind = job::ProductKind::boxed;
  layout.products[2].color = "#3A6E9F";
  const Palette p = Palette::with_products(light, &layout, hard);
  ASSERT_EQ(p.products.size(), 4u);
  EXPECT_EQ(p.products[0], light.carpet);  // no colour of its own, first of its kind
  EXPECT_EQ(p.products[1], hard);
  EXPECT_EQ(p.products[2], hex_rgb("#3A6E9F"));
  const job::Rgb tint = layout.product_rgb(3).value();
  EXPECT_EQ(p.products[3], (Rgba{tint.r, tint.g, tint.b, 255}));
  EXPECT_EQ(Palette::product_fill(p, 2), Palette::carpet_fill(p, p.products[2]));
  EXPECT_EQ(Palette::product_fill(p, 4), light.room_fill);
  EXPECT_TRUE(Palette::with_products(p, nullptr, hard).products.empty());

  const Palette job = Palette::with_carpet(dark, hex_rgb("#3A6E9F"));
  EXPECT_EQ(job.carpet, hex_rgb("#3A6E9F"));
  EXPECT_EQ(job.under, dark.under);
  EXPECT_EQ(job.room_fill, Palette::carpet_fill(dark, *hex_rgb("#3A6E9F")));
  EXPECT_EQ(Palette::with_carpet(dark, std::nullopt), dark);
  EXPECT_EQ(Palette::with_hard(light, hard).room_fill_hard, Palette::carpet_fill(light, hard));
  EXPECT_EQ(Palette::with_hard(light, std::nullopt), light);

  EXPECT_EQ(Palette::strip_colour(light, hard), hard);
  EXPECT_EQ(Palette::strip_colour(dark, hard), Palette::carpet_fill(dark, hard));
}

TEST(Palette, InkOnAFillIsTheThemeInkThatStandsOutMore) {
  const Palette light = palette_of(Theme::light);
  const Palette dark = palette_of(Theme::dark);
  EXPECT_EQ(ink_on(light, dark, light.plan), light.ink);
  EXPECT_EQ(ink_on(light, dark, dark.plan), dark.ink);
  // A tie goes to the light theme's ink (alpha plays no part in contrast).
  Palette tie_light = light;
  tie_light.ink = white;
  Palette tie_dark = dark;
  tie_dark.ink = Rgba{255, 255, 255, 0};
  EXPECT_EQ(ink_on(tie_light, tie_dark, black), white);
}

TEST(Palette, HexColoursAreExactlySevenCharacters) {
  const struct {
    const char* text;
    std::optional<Rgba> want;
  } cases[] = {
      {"#1F5C99", Rgba{0x1F, 0x5C, 0x99, 255}},
      {"#1f5c99", Rgba{0x1F, 0x5C, 0x99, 255}},
      {"1F5C99", std::nullopt},
      {"#1F5C9", std::nullopt},
      {"#1F5C990", std::nullopt},
      {"#1F5C9G", std::nullopt},
      {"#+F5C99", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(hex_rgb(c.text), c.want) << c.text;
}

}  // namespace
}  // namespace app::theme
