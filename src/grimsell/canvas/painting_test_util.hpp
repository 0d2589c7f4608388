// A toolkit context with no window, the program's look and fonts installed, and a frame to paint
// in: what the painter's tests share.
#pragma once

#include "app/look.hpp"
#include "grimsell/ui/look.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace grimsell::test_painting {

struct PaintFrame : ::testing::Test {
  ImGuiContext* context = ImGui::CreateContext();
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed = ui::install(look, ui::Zoom{});

  ~PaintFrame() override { ImGui::DestroyContext(context); }
  // A new 800 x 600 frame; its foreground list, which every test paints into.
  ImDrawList& frame() {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(800, 600);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    return *ImGui::GetForegroundDrawList();
  }
};

}  // namespace grimsell::test_painting
