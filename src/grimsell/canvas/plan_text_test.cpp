// The size of a plan text as the plan's drawing is told it, against the text as painted, in a
// toolkit context with no window.
#include "grimsell/canvas/plan_text.hpp"
#include "grimsell/ui/text.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "plan/draw/draw_items.hpp"

namespace grimsell::ui {
namespace {

using app::theme::Look;
using app::theme::Rgba;
using report::fonts::Face;

struct PlanTexts : ::testing::Test {
  ImGuiContext* context = ImGui::CreateContext();
  Look look = Look::load().value();
  Installed installed = install(look, Zoom{});

  ~PlanTexts() override { ImGui::DestroyContext(context); }
};

TEST_F(PlanTexts, PlanTextSizesAreWholePixelsAtTheTextSize) {
  using plan::draw::TextStyle;
  const plan::draw::TextLook upright{.style = TextStyle::RoomName};
  const plan::draw::TextLook italic{.italic = true, .style = TextStyle::RoomName};
  const auto [w, h] = plan_text_size(installed.fonts, look, "Hall · Den", upright, Zoom{});
  const auto [iw, ih] = plan_text_size(installed.fonts, look, "Hall · Den", italic, Zoom{});
  // A room name is 16 points: as tall as the line of its face at 16 points, in whole pixels.
  const auto line = [](Face face, float em) {
    return static_cast<std::int64_t>(std::ceil(toolkit_size(face, em)));
  };
  EXPECT_EQ(h, line(look.type_ramp.room_name.family, 16.0f));
  EXPECT_EQ(ih, line(look.type_ramp.room_name.italic, 16.0f));
  const ImVec2 measured =
      measure(installed.fonts, Look::text_job(look, "Hall · Den", upright, Rgba{}), Zoom{});
  EXPECT_EQ(w, static_cast<std::int64_t>(std::ceil(measured.x)));
  // The italic is set in its own face and gains an eighth of its 16 points for the slant.
  const ImVec2 slanted =
      measure(installed.fonts, Look::text_job(look, "Hall · Den", italic, Rgba{}), Zoom{});
  EXPECT_NE(slanted.x, measured.x);
  EXPECT_EQ(iw, static_cast<std::int64_t>(std::ceil(slanted.x + 2.0f)));

  // At a larger text size the text is painted larger, and its size is told in those pixels.
  const Installed zoomed = install(look, Zoom{1.3f});
  const auto [zw, zh] = plan_text_size(zoomed.fonts, look, "Hall · Den", upright, Zoom{1.3f});
  EXPECT_NEAR(static_cast<double>(zw), 1.3 * static_cast<double>(w), 2.0);
  EXPECT_EQ(zh, line(look.type_ramp.room_name.family, 16.0f * 1.3f));
}

// The plan's drawing keeps a box the size it is told for each text, and the canvas paints the
// text in it at the window's text size: the box has to grow with the text.
TEST(PlanTextSize, HoldsTheTextAsPaintedAtEveryTextSize) {
  const Look look = Look::load().value();
  const plan::draw::TextLook how{.size = std::nullopt,
                                 .tabular = false,
                                 .italic = false,
                                 .style = plan::draw::TextStyle::Dimension};
  const std::string_view text = "Threshold NOT MEASURED";
  for (const float factor : {1.0f, 1.15f, 1.3f}) {
    SCOPED_TRACE(factor);
    ImGuiContext* context = ImGui::CreateContext();
    const Zoom zoom{factor};
    const Installed installed = install(look, zoom);
    const ImVec2 painted = measure(installed.fonts, Look::text_job(look, text, how, Rgba{}), zoom);
    const auto [w, h] = plan_text_size(installed.fonts, look, text, how, zoom);
    EXPECT_GE(static_cast<float>(w), painted.x);
    EXPECT_LT(static_cast<float>(w), painted.x + 1.0f);
    EXPECT_GE(static_cast<float>(h), painted.y);
    ImGui::DestroyContext(context);
  }
}

}  // namespace
}  // namespace grimsell::ui
