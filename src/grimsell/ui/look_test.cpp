// The installed look in a toolkit context with no window: palette colours handed over with
// straight alpha, one style per theme with the look's strokes, corners and spacing, and the
// fonts baked per face and size at the zoom.
#include "grimsell/ui/look.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "grimsell/ui/ui.hpp"

namespace grimsell::ui {
namespace {

using app::theme::Look;
using app::theme::Rgba;
using report::fonts::Face;

const Look& embedded() {
  static const Look look = Look::load().value();
  return look;
}

// A toolkit context for one test, dropped after it.
struct Context : ::testing::Test {
  ImGuiContext* context = ImGui::CreateContext();
  Context() { ImGui::GetIO().IniFilename = nullptr; }  // nothing written beside the tests
  ~Context() override { ImGui::DestroyContext(context); }
};

void expect_colour(const ImVec4& got, float r, float g, float b, float a) {
  EXPECT_NEAR(got.x, r, 0.5f / 255.0f);
  EXPECT_NEAR(got.y, g, 0.5f / 255.0f);
  EXPECT_NEAR(got.z, b, 0.5f / 255.0f);
  EXPECT_NEAR(got.w, a, 1e-6f);
}

TEST(LookColour, PremultipliedTintsAreHandedOverStraight) {
  // The light hover tint, canary #E3B341 at 45 %: 101, 80, 29 at 114 in the palette.
  // Undone, each channel is back within the half step premultiplying at 114 rounded away.
  const ImVec4 hover = colour(embedded().light.hover);
  const float step = 255.0f / 114.0f / 2.0f;
  EXPECT_NEAR(hover.x * 255.0f, 0xE3, step);
  EXPECT_NEAR(hover.y * 255.0f, 0xB3, step);
  EXPECT_NEAR(hover.z * 255.0f, 0x41, step);
  EXPECT_FLOAT_EQ(hover.w, 114.0f / 255.0f);
  expect_colour(colour(Rgba{0x1D, 0x23, 0x29, 255}), 0x1D / 255.0f, 0x23 / 255.0f, 0x29 / 255.0f,
                1.0f);
  expect_colour(colour(Rgba{}), 0, 0, 0, 0);
  // A channel above its alpha (not premultiplied) can't pass 1.
  expect_colour(colour(Rgba{200, 0, 0, 100}), 1.0f, 0, 0, 100.0f / 255.0f);
}

TEST(LookStyle, CornersAreWholePointsFrom0To255) {
  const struct {
    float radius, corner;
  } cases[] = {{3.0f, 3.0f},     {2.5f, 3.0f},  {2.4f, 2.0f},
               {300.0f, 255.0f}, {-4.0f, 0.0f}, {std::nanf(""), 0.0f}};
  for (const auto& c : cases) {
    Look look = embedded();
    look.radius_md = c.radius;
    look.radius_card = c.radius;
    const ImGuiStyle s = visuals(look, true);
    EXPECT_EQ(s.FrameRounding, c.corner) << c.radius;
    EXPECT_EQ(s.WindowRounding, c.corner) << c.radius;
    EXPECT_EQ(s.PopupRounding, c.corner) << c.radius;
  }
}

TEST(LookStyle, EachThemeTakesItsPaletteStrokesAndCorners) {
  const Look& look = embedded();
  for (const bool light : {true, false}) {
    SCOPED_TRACE(light ? "light" : "dark");
    const app::theme::Palette& p = light ? look.light : look.dark;
    const ImGuiStyle s = visuals(look, light);
    EXPECT_EQ(s.FrameRounding, 3.0f);
    EXPECT_EQ(s.WindowRounding, 3.0f);
    EXPECT_EQ(s.PopupRounding, 3.0f);
    EXPECT_EQ(s.WindowBorderSize, 2.0f);
    EXPECT_EQ(s.FrameBorderSize, 2.0f);
    const struct {
      ImGuiCol_ slot;
      Rgba colour;
    } slots[] = {{ImGuiCol_Text, p.ink},
                 {ImGuiCol_TextDisabled, p.muted},
                 {ImGuiCol_WindowBg, p.panel},
                 {ImGuiCol_FrameBg, p.plan},
                 {ImGuiCol_Button, p.plan},
                 {ImGuiCol_ButtonHovered, p.subtle},
                 {ImGuiCol_ButtonActive, p.accent_soft},
                 {ImGuiCol_Header, p.accent_soft},
                 {ImGuiCol_Border, p.border},
                 {ImGuiCol_TableRowBgAlt, p.subtle},
                 {ImGuiCol_ScrollbarBg, p.page}};
    for (const auto& slot : slots) {
      const ImVec4 want = colour(slot.colour);
      const ImVec4 got = s.Colors[slot.slot];
      EXPECT_EQ((std::array{got.x, got.y, got.z, got.w}),
                (std::array{want.x, want.y, want.z, want.w}))
          << ImGui::GetStyleColorName(slot.slot);
    }
  }
  // The two themes really differ where their palettes do.
  EXPECT_NE(colour_u32(look.light.panel), colour_u32(look.dark.panel));
}

TEST(LookStyle, SpacingAndControlHeightFollowTheZoom) {
  const Look& look = embedded();
  for (const float factor : zoom_levels) {
    SCOPED_TRACE(factor);
    const Zoom zoom{factor};
    const ImGuiStyle s = style(look, true, zoom);
    EXPECT_FLOAT_EQ(s.ItemSpacing.x, 8.0f * factor);
    EXPECT_FLOAT_EQ(s.ItemSpacing.y, 8.0f * factor);
    EXPECT_FLOAT_EQ(s.FramePadding.x, 12.0f * factor);
    // A body-text control: the line of 13-point text and the padding make 32.
    EXPECT_FLOAT_EQ(toolkit_size(Face::regular, 13.0f) * factor + 2.0f * s.FramePadding.y,
                    32.0f * factor);
    EXPECT_FLOAT_EQ(s.FrameBorderSize, 2.0f * factor);
    EXPECT_FLOAT_EQ(s.Colors[ImGuiCol_ScrollbarGrab].w, 0.6f);
  }
}

TEST_F(Context, FontsAreBakedOncePerFaceAndSizeAtTheZoom) {
  const Look& look = embedded();
  const Installed installed = install(look, Zoom{1.3f});
  const Fonts& fonts = installed.fonts;
  ASSERT_TRUE(ImGui::GetIO().Fonts->IsBuilt());
  for (std::size_t i = 0; i < fonts.baked.size(); ++i) {
    ASSERT_NE(fonts.baked[i].font, nullptr);
    EXPECT_FLOAT_EQ(fonts.baked[i].font->FontSize,
                    toolkit_size(fonts.baked[i].face, fonts.baked[i].size * 1.3f));
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(fonts.baked[i].face == fonts.baked[j].face &&
                   fonts.baked[i].size == fonts.baked[j].size);
    }
  }
  // Every style of the ramp, upright and italic, has its own bake.
  const app::theme::Type& t = look.type_ramp;
  for (const app::theme::Font* f :
       {&t.tick, &t.small, &t.body, &t.title, &t.big, &t.room_name, &t.dimension}) {
    EXPECT_EQ(fonts.nearest(f->family, f->size).size, f->size);
    EXPECT_EQ(fonts.nearest(f->italic, f->size).face, f->italic);
  }
  // Other sizes come from the nearest bake; a face without one from the regular face.
  EXPECT_EQ(fonts.nearest(Face::semibold, 17.0f).size, 16.0f);
  EXPECT_EQ(fonts.nearest(Face::semibold, 100.0f).size, 30.0f);
  EXPECT_EQ(fonts.nearest(Face::bold, 12.0f).size, 16.0f);
  // The toolkit's named styles: default text is body, monospace at the size of `small`.
  EXPECT_EQ(ImGui::GetIO().FontDefault, installed.body);
  EXPECT_FLOAT_EQ(installed.body->FontSize, toolkit_size(Face::regular, 13.0f * 1.3f));
  EXPECT_FLOAT_EQ(installed.heading->FontSize, toolkit_size(Face::semibold, 15.0f * 1.3f));
  EXPECT_FLOAT_EQ(fonts.monospace->FontSize, 12.0f * 1.3f);
  // The texts' scripts are covered: Latin, Greek and Cyrillic letters have glyphs of their own.
  for (const ImWchar c : {ImWchar{'A'}, ImWchar{0x00E9}, ImWchar{0x0142}, ImWchar{0x03A9},
                          ImWchar{0x0416}, ImWchar{0x00B7}, ImWchar{0x2019}}) {
    EXPECT_NE(installed.body->FindGlyphNoFallback(c), nullptr) << c;
  }
  EXPECT_EQ(installed.body->FindGlyphNoFallback(0x05D0), nullptr);  // Hebrew: the fallback
}

// The look's sizes are em sizes: a 13-point text has a 13-point em at 100 %, as on the printed
// pages. A face's digits are a known fraction of its em wide, so a digit's advance in the baked
// font gives its em.
TEST_F(Context, EachFontOfTheRampHasItsEmAtItsSizeAtEveryZoom) {
  const Look& look = embedded();
  const app::theme::Type& t = look.type_ramp;
  for (const float factor : zoom_levels) {
    SCOPED_TRACE(factor);
    const Installed installed = install(look, Zoom{factor});
    for (const app::theme::Font* f :
         {&t.tick, &t.small, &t.body, &t.strong, &t.title, &t.job_title, &t.key, &t.big, &t.mark,
          &t.room_name, &t.room_sf, &t.dimension, &t.start}) {
      for (const Face face : {f->family, f->italic}) {
        SCOPED_TRACE(::testing::Message() << app::theme::font_name(face) << " " << f->size);
        const std::optional<std::array<float, 10>> ems =
            app::theme::digit_advances(app::theme::face_bytes(face));
        ASSERT_TRUE(ems);
        const Baked& baked = installed.fonts.nearest(face, f->size);
        ASSERT_EQ(baked.face, face);
        const float em = baked.font->GetCharAdvance('0') / (*ems)[0];
        EXPECT_NEAR(em, f->size * factor, 0.01f * f->size * factor);
      }
    }
  }
}

TEST(LookAtlas, TheRowsUsedHoldEveryGlyphAndABlankRowUnderThemAndNoInkComesAfter) {
  for (const float zoom : zoom_levels) {
    SCOPED_TRACE(zoom);
    ImFontAtlas atlas;
    (void)register_fonts(atlas, embedded(), Zoom{zoom});
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    const int rows = atlas_rows_used(atlas);
    // Less than the texture: its height is the next power of two.
    EXPECT_LT(rows, height);
    for (const ImFont* font : atlas.Fonts)
      for (const ImFontGlyph& g : font->Glyphs)
        ASSERT_LE(g.V1 * static_cast<float>(height), rows - 1);
    int inked_after = -1;
    for (int y = rows - 1; y < height && inked_after < 0; ++y)
      for (int x = 0; x < width; ++x)
        if (pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] != 0) {
          inked_after = y;
          break;
        }
    EXPECT_EQ(inked_after, -1) << "ink in row " << inked_after << " of " << rows << " used";
  }
}

TEST_F(Context, SwitchingThemesSwapsTheStyleWithoutInstallingAgain) {
  const Look& look = embedded();
  const Installed installed = install(look, Zoom{});
  const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  const int fonts_before = atlas->Fonts.Size;
  EXPECT_EQ(ImGui::GetStyle().Colors[ImGuiCol_WindowBg].x, colour(look.light.panel).x);
  use_theme(installed, false);
  EXPECT_EQ(ImGui::GetStyle().Colors[ImGuiCol_WindowBg].x, colour(look.dark.panel).x);
  EXPECT_EQ(ImGui::GetStyle().Colors[ImGuiCol_Text].x, colour(look.dark.ink).x);
  use_theme(installed, true);
  EXPECT_EQ(ImGui::GetStyle().Colors[ImGuiCol_Text].x, colour(look.light.ink).x);
  EXPECT_EQ(atlas->Fonts.Size, fonts_before);
}

// Baked ahead, the fonts are made with no toolkit context (so not in the fixture's).
TEST(LookBakeAhead, TheFirstInstallOverItsAtlasTakesItsFontsAndAnotherZoomBakesAgain) {
  const Look& look = embedded();
  BakeAhead ahead(look, Zoom{});
  ImFontAtlas* atlas = ahead.atlas();
  ASSERT_TRUE(atlas->IsBuilt());
  EXPECT_TRUE(ahead.ready());
  // A mark no new bake carries: the body face is the first font added.
  atlas->Fonts[0]->Scale = 0.5f;
  ImGuiContext* context = ImGui::CreateContext(atlas);
  ImGui::GetIO().IniFilename = nullptr;
  const Installed taken = install(look, Zoom{});
  EXPECT_EQ(ImGui::GetIO().Fonts, atlas);
  EXPECT_EQ(taken.body, atlas->Fonts[0]);
  EXPECT_EQ(taken.body->Scale, 0.5f) << "baked again";
  const Installed again = install(look, Zoom{1.5f});
  EXPECT_EQ(again.body->Scale, 1.0f);
  EXPECT_EQ(again.fonts.baked.size(), taken.fonts.baked.size());
  ImGui::DestroyContext(context);
}

}  // namespace
}  // namespace grimsell::ui
