// A shell on the home screen with no window, for the tests of its boxes and pages: a toolkit
// context, a fake window, a temporary home folder and textures made by a fake. Controls and texts
// are found by their words through the recorders and pressed with a synthetic mouse, one frame at
// a time.
#pragma once

#include "grimsell/controls.hpp"
#include "grimsell/fake_window.hpp"
#include "grimsell/shell.hpp"
#include "grimsell/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <random>

#include <fmt/core.h>

namespace grimsell::shell::boxtest {

inline constexpr int enter_key = 300, pad_key = 301, escape_key = 302;

inline const app::theme::Look& embedded() {
  static const app::theme::Look look = app::theme::Look::load().value();
  return look;
}

struct Boxes : ::testing::Test {
  fs::path root;
  std::optional<std::string> old_home;
  ImGuiContext* context = ImGui::CreateContext();
  ui::FakeWindow window;
  std::vector<ui::Drawn> drawn;
  std::vector<ui::Drawn> tips;
  std::unique_ptr<Shell> shell;
  float display_width = 1200;
  std::vector<std::string> made;  // the icon textures made, by name

  Boxes() {
    std::random_device seed;
    root = fs::temp_directory_path() / fmt::format("grimsell-boxes-{}", seed());
    fs::create_directories(root / "home");
    if (const char* h = std::getenv("HOME")) old_home = h;
    ::setenv("HOME", (root / "home").c_str(), 1);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.KeyMap[ImGuiKey_Enter] = enter_key;
    io.KeyMap[ImGuiKey_KeyPadEnter] = pad_key;
    io.KeyMap[ImGuiKey_Escape] = escape_key;
    ui::recorder = &drawn;
    hover::recorder = &tips;
    shell = std::make_unique<Shell>(window, embedded(), root / "jobs");
    shell->make_texture = [this](std::string_view name, const app::image::Image& picture) {
      made.emplace_back(name);
      return ui::Texture{std::string(name), made.size(), picture.width, picture.height};
    };
  }
  ~Boxes() override {
    shell.reset();
    ui::recorder = nullptr;
    hover::recorder = nullptr;
    ImGui::DestroyContext(context);
    if (old_home) {
      ::setenv("HOME", old_home->c_str(), 1);
    } else {
      ::unsetenv("HOME");
    }
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  void frame() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {display_width, 800};
    io.DeltaTime = 1.0f / 60.0f;
    drawn.clear();
    tips.clear();
    ImGui::NewFrame();
    shell->ui();
    ImGui::Render();
  }
  // Two frames: a box shows once the toolkit has laid it out.
  void settle() {
    frame();
    frame();
  }
  const ui::Drawn* find(std::string_view label) const {
    for (const ui::Drawn& d : drawn)
      if (d.label == label) return &d;
    return nullptr;
  }
  // The tip given to the control with this label.
  std::string tip_of(std::string_view label) const {
    const ui::Drawn* control = find(label);
    if (control == nullptr) return "no control";
    for (const ui::Drawn& t : tips)
      if (t.rect == control->rect) return t.label;
    return "no tip";
  }
  // The width inside a box's margins, in points.
  float inner_width(std::string_view id, float margin) const {
    const ui::Drawn* box = find(id);
    if (box == nullptr) return 0;
    return box->rect.size.x - 2 * margin;
  }
  void press_at(ImVec2 at) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    frame();
    io.MouseDown[ImGuiMouseButton_Left] = true;
    frame();
    io.MouseDown[ImGuiMouseButton_Left] = false;
    frame();
    io.MousePos = {-1, -1};
  }
  void click(std::string_view label) {
    const ui::Drawn* d = find(label);
    ASSERT_TRUE(d) << "no control " << label;
    press_at({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2});
  }
  void press_key(int key) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeysDown[key] = true;
    frame();
    io.KeysDown[key] = false;
    frame();
  }
};

}  // namespace grimsell::shell::boxtest
