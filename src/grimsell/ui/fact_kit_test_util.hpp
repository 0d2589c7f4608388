// The card kit's test panel: a panel of a given width with no padding, drawing a body every frame
// in a toolkit context with no window, for the kit's tests and those of the grids drawn with it.
#pragma once

#include "app/look.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace grimsell::ui::testing {

// A panel `panel` points wide with no padding, drawing `body` every frame.
struct FactKit : ::testing::Test, Harness {
  app::theme::Look look = *app::theme::Look::load();
  controls::Kit kit{look, look.light};
  float panel = 300;
  std::function<void()> body = [] {};

  FactKit() {
    draw = [this] {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({panel, 700});
      ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
      ImGui::Begin("kit", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                       ImGuiWindowFlags_NoMove);
      ImGui::PopStyleVar();
      body();
      ImGui::End();
    };
  }
  const ui::Drawn& must(ui::Role role, std::string_view name) const {
    const ui::Drawn* d = find(role, name);
    EXPECT_NE(d, nullptr) << name;
    static const ui::Drawn none{};
    return d != nullptr ? *d : none;
  }
  static float top(const ui::Drawn& d) { return d.rect.min.y; }
  static float bottom(const ui::Drawn& d) { return d.rect.min.y + d.rect.size.y; }
  // The vertices of each colour `paint` adds to the panel's list.
  static std::vector<ImU32> painted(const std::function<void()>& paint) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const int from = list.VtxBuffer.Size;
    paint();
    std::vector<ImU32> out;
    for (int k = from; k < list.VtxBuffer.Size; ++k) out.push_back(list.VtxBuffer[k].col);
    return out;
  }
  static bool has(const std::vector<ImU32>& colours, app::theme::Rgba c) {
    return std::ranges::find(colours, ui::colour_u32(c)) != colours.end();
  }
};

}  // namespace grimsell::ui::testing
