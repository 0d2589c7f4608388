// What is left out of a frame under later opaque fills: a table of fills drawn in order, and
// which of them are dropped; the pixels painted are compared on the test display by
// grimsell_frame_test.
#include "grimsell/ui/overdraw.hpp"

#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace grimsell::ui {
namespace {

constexpr ImU32 opaque = IM_COL32(200, 190, 180, 255);
constexpr ImU32 nearly = IM_COL32(200, 190, 180, 254);
const ImTextureID other_texture = reinterpret_cast<ImTextureID>(std::intptr_t{7});

// One fill: its list (0 or 1), its rectangle, its colour, whether it samples another texture
// than the atlas, and the clip rectangle it is drawn in.
struct Fill {
  int list = 0;
  ImVec4 rect;
  ImU32 colour = opaque;
  bool other = false;
  std::optional<ImVec4> clip;
};

Fill fill(ImVec4 rect, int list = 0) { return Fill{list, rect, opaque, false, std::nullopt}; }
Fill nearly_opaque(ImVec4 rect) {
  Fill f = fill(rect);
  f.colour = nearly;
  return f;
}
Fill on_other_texture(ImVec4 rect) {
  Fill f = fill(rect);
  f.other = true;
  return f;
}
Fill clipped(ImVec4 rect, ImVec4 clip) {
  Fill f = fill(rect);
  f.clip = clip;
  return f;
}

void no_op(const ImDrawList*, const ImDrawCmd*) {}

// The fills drawn on a 200 by 100 display; which of them are still drawn afterwards.
std::vector<bool> drawn_after(const std::vector<Fill>& fills, bool callback = false) {
  testing::Toolkit toolkit;
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(200, 100);
  toolkit.bake_fonts();
  ImGui::NewFrame();
  std::array<std::unique_ptr<ImDrawList>, 2> lists;
  for (auto& l : lists) {
    l = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    l->_ResetForNewFrame();
    l->PushTextureID(io.Fonts->TexID);
    l->PushClipRectFullScreen();
  }
  std::vector<std::pair<int, int>> at;  // each fill's list and first index
  for (const Fill& f : fills) {
    ImDrawList& l = *lists[static_cast<std::size_t>(f.list)];
    if (f.other) l.PushTextureID(other_texture);
    if (f.clip) l.PushClipRect(ImVec2(f.clip->x, f.clip->y), ImVec2(f.clip->z, f.clip->w));
    at.emplace_back(f.list, l.IdxBuffer.Size);
    l.AddRectFilled(ImVec2(f.rect.x, f.rect.y), ImVec2(f.rect.z, f.rect.w), f.colour);
    if (f.clip) l.PopClipRect();
    if (f.other) l.PopTextureID();
  }
  if (callback) lists[1]->AddCallback(no_op, nullptr);
  std::array<ImDrawList*, 2> given{lists[0].get(), lists[1].get()};
  ImDrawData data;
  data.Valid = true;
  data.CmdLists = given.data();
  data.CmdListsCount = 2;
  data.DisplayPos = ImVec2(0, 0);
  data.DisplaySize = io.DisplaySize;
  data.FramebufferScale = ImVec2(1, 1);
  drop_hidden(data, io.Fonts->TexID, io.Fonts->TexUvWhitePixel);
  std::vector<bool> out;
  for (const auto& [list, first] : at) {
    const ImDrawIdx* idx = lists[static_cast<std::size_t>(list)]->IdxBuffer.Data + first;
    out.push_back(!(idx[0] == idx[1] && idx[1] == idx[2] && idx[3] == idx[4] && idx[4] == idx[5]));
  }
  ImGui::EndFrame();
  return out;
}

TEST(Overdraw, AFillIsDroppedOnlyWhenLaterOpaqueFillsOnTheAtlasCoverAllItsPixels) {
  const ImVec4 under{0, 0, 100, 60};
  struct Case {
    const char* name;
    std::vector<Fill> fills;
    std::vector<bool> drawn;
  };
  const Case cases[] = {
      {"under a later fill", {fill(under), fill({0, 0, 120, 80})}, {false, true}},
      {"a later fill over part of it", {fill(under), fill({10, 0, 120, 80})}, {true, true}},
      {"under two later fills that meet",
       {fill(under), fill({0, 0, 50, 60}), fill({50, 0, 100, 60})},
       {false, true, true}},
      {"under two later fills with a column between",
       {fill(under), fill({0, 0, 50, 60}), fill({51, 0, 100, 60})},
       {true, true, true}},
      {"the later fill not quite opaque",
       {fill(under), nearly_opaque({0, 0, 120, 80})},
       {true, true}},
      {"the later fill on another texture",
       {fill(under), on_other_texture({0, 0, 120, 80})},
       {true, true}},
      {"the later fill clipped short",
       {fill(under), clipped({0, 0, 120, 80}, {0, 0, 90, 100})},
       {true, true}},
      {"the fill clipped to what the later one covers",
       {clipped(under, {0, 0, 50, 100}), fill({0, 0, 50, 80})},
       {false, true}},
      {"the larger fill first", {fill({0, 0, 120, 80}), fill(under)}, {true, true}},
      {"the later fill in the next list", {fill(under), fill({0, 0, 120, 80}, 1)}, {false, true}},
      {"the fill in the next list, the larger in the first",
       {fill(under, 1), fill({0, 0, 120, 80})},
       {true, true}},
      // The centres of the last column lie on the later fill's edge: the renderer may leave them.
      {"a later fill's edge through pixel centres",
       {fill({0, 0, 100.5f, 60}), fill({0, 0, 100.5f, 60})},
       {true, true}},
      {"a later fill past those centres",
       {fill({0, 0, 100.5f, 60}), fill({0, 0, 101, 60})},
       {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(drawn_after(c.fills), c.drawn);
  }
}

TEST(Overdraw, DrawDataWithACallbackIsLeftWhole) {
  EXPECT_EQ(drawn_after({fill({0, 0, 100, 60}), fill({0, 0, 120, 80})}, true),
            (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace grimsell::ui
