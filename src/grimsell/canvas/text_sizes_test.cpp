// The canvas's plan text sizes kept between frames: the sizes the measurer gives, kept or not, and
// the ones it measures again once the text zoom or the look has changed.
#include "grimsell/canvas/text_sizes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grimsell/canvas/pieces_ahead.hpp"

namespace grimsell {
namespace {

using plan::draw::TextLook;
using plan::draw::TextStyle;

// Texts and looks a drawing asks for: the same text in several looks, and texts differing only
// in a character or in length past the short-string size.
const std::vector<std::pair<std::string_view, TextLook>> asked{
    {"Bedroom 12", {.style = TextStyle::RoomName}},
    {"Bedroom 12", {.size = 1400, .style = TextStyle::RoomName}},
    {"Bedroom 12", {.size = 1400, .italic = true, .style = TextStyle::RoomName}},
    {"Bedroom 13", {.size = 1400, .style = TextStyle::RoomName}},
    {"120.00 SF", {.size = 1200, .tabular = true, .style = TextStyle::RoomSf}},
    {"120.00 SF", {.size = 1200, .tabular = false, .style = TextStyle::RoomSf}},
    {"Stairs · 12 steps · 48.00 SF", {.style = TextStyle::RoomName}},
    {"", {.style = TextStyle::Mark}},
};

struct KeptSizes : ::testing::Test {
  ImGuiContext* context = ImGui::CreateContext();
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed = ui::install(look, ui::Zoom{1.3f});
  ~KeptSizes() override { ImGui::DestroyContext(context); }

  // Every text asked twice through a measurer over `kept`, each answer against the canvas's.
  void expect_measured(const app::theme::Look& with, ui::Zoom zoom, TextSizes& kept) {
    KeptMeasurer measurer(installed.fonts, with, zoom, kept);
    const CanvasMeasurer plain{installed.fonts, with, zoom};
    for (int round = 0; round < 2; ++round)
      for (const auto& [text, how] : asked)
        EXPECT_EQ(measurer(text, how), plain(text, how)) << text << " round " << round;
    EXPECT_EQ(kept.sizes.size(), asked.size());
  }
  // Whether some text measures otherwise with these than with the others.
  bool some_differ(const app::theme::Look& a, ui::Zoom at_a, const app::theme::Look& b,
                   ui::Zoom at_b) const {
    const CanvasMeasurer one{installed.fonts, a, at_a};
    const CanvasMeasurer other{installed.fonts, b, at_b};
    return std::ranges::any_of(
        asked, [&](const auto& t) { return one(t.first, t.second) != other(t.first, t.second); });
  }
};

TEST_F(KeptSizes, GiveTheSizesMeasuredAndMeasureAgainWhenTheTextZoomOrTheLookChanges) {
  TextSizes kept;
  expect_measured(look, ui::Zoom{1.3f}, kept);
  // The next frame's measurer keeps them.
  KeptMeasurer(installed.fonts, look, ui::Zoom{1.3f}, kept);
  EXPECT_EQ(kept.sizes.size(), asked.size());
  // At another text zoom the sizes are measured again: the fonts' points come out much the same
  // at each, but nothing says they must.
  KeptMeasurer(installed.fonts, look, ui::Zoom{}, kept);
  EXPECT_TRUE(kept.sizes.empty());
  expect_measured(look, ui::Zoom{}, kept);
  // A look with its room names spaced wider measures them wider, in the same fonts.
  app::theme::Look spaced = look;
  spaced.type_ramp.room_name.letter_spacing += 2.0f;
  ASSERT_TRUE(some_differ(look, ui::Zoom{}, spaced, ui::Zoom{}));
  expect_measured(spaced, ui::Zoom{}, kept);
}

}  // namespace
}  // namespace grimsell
