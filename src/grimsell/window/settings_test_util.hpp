// The settings pane alone on a screen, over the whole-house sample, for the pane's tests: its
// look, a kit (with the fonts installed when asked), the job window holding the pane open, and
// the words the last frame drew.
#pragma once

#include "app/look.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <memory>
#include <optional>
#include <string_view>

namespace grimsell::test_settings {

struct PaneHarness : ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  std::optional<ui::Installed> installed;
  controls::Kit kit{look, look.light};
  std::unique_ptr<Viewer> v = std::make_unique<Viewer>();

  // `shop`: open on "Shop defaults"; `fonts`: draw with the look's fonts installed.
  explicit PaneHarness(bool shop = false, bool fonts = false, float height = 800) {
    display_height = height;
    if (fonts) {
      installed = ui::install(look, ui::Zoom{});
      kit.installed = &*installed;
    }
    ui::memory() = ui::Memory{};
    v->look = look;
    v->editor =
        std::make_unique<plan::Editor>(test_samples::sample_editor("2026-06-22_whole-house"));
    v->shop_settings = v->editor->shop;
    v->settings.open = true;
    v->settings.shop = shop;
    draw = [this] {
      if (!v->settings.open) return;
      ui::begin_screen("pane");
      v->settings_panel(kit);
      ImGui::End();
      v->message_failed = false;
    };
    frame();
    frame();
  }
  bool says(std::string_view words) const { return find(ui::Role::Text, words) != nullptr; }
};

}  // namespace grimsell::test_settings
