// Helpers shared by the tests that drive the application object with no window: a toolkit context,
// and a fixture around a shell over a fake window in a temporary home folder, whose controls are
// found by their labels through the recorders and pressed with a synthetic mouse and keys, one
// frame at a time. Each test file derives its own fixture and adds only what is its own.
#pragma once

#include "app/look.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace grimsell::shell::testing {

// Key slots of the fake keyboard for the keys a box answers to (see `ShellFixture::map_keys`).
inline constexpr int enter_key = 300, pad_key = 301, escape_key = 302;

// The look built into the program.
inline const app::theme::Look& embedded() {
  static const app::theme::Look look = app::theme::Look::load().value();
  return look;
}

// A job with no rooms whose layout names products it doesn't have: it solves, and each entry is
// one finding of the job checks.
inline std::string missing_products(int entries) {
  std::string rooms;
  for (int i = 0; i < entries; ++i) {
    if (i > 0) rooms += ", ";
    rooms += fmt::format(R"({{"room": "R{}", "product": "P{}"}})", i, i);
  }
  return fmt::format(R"({{"format": 6, "case": "2026-01-01_cole", "turn": 0, "sections": [],)"
                     R"( "layout": {{"rooms": [{}]}}}})",
                     rooms);
}

// A toolkit context with no window for as long as this lives; it keeps no settings file.
struct Toolkit {
  ImGuiContext* context = ImGui::CreateContext();

  Toolkit() { ImGui::GetIO().IniFilename = nullptr; }
  ~Toolkit() { ImGui::DestroyContext(context); }
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;

  // A fresh context in place of this one, as a new start of the program has.
  void again() {
    ImGui::DestroyContext(context);
    context = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
  }
  // The font atlas baked, as a renderer does before the first frame, for code that draws without
  // the shell (which bakes its own).
  void bake_fonts() {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  }
};

// HOME moved to a fresh folder under `root` for the test's length, a toolkit context, a fake
// window and the recorders of controls and tips. The shell is made by the deriving fixture, with
// `make_shell` or otherwise, once it has set up what the shell reads.
struct ShellFixture : ::testing::Test {
  fs::path root;
  std::optional<std::string> old_home;
  Toolkit toolkit;
  ui::FakeWindow window;
  std::vector<ui::Drawn> drawn;
  std::vector<ui::Drawn> tips;
  std::unique_ptr<Shell> shell;

  // What differs between the fixtures that derive from this one.
  float display_width = 1200, display_height = 800;
  // Whether each frame first settles the zoom the window asks for, as the program's loop does.
  bool settles_zoom = true;
  // Frames drawn before `click` looks for its control: a box that opens is laid out in its first
  // frame and shown in the next.
  int frames_before_click = 1;

  // `name` tells the temporary folders of the test files apart.
  explicit ShellFixture(std::string_view name) {
    std::random_device seed;
    root = fs::temp_directory_path() / fmt::format("grimsell-{}-{}", name, seed());
    fs::create_directories(root / "home");
    if (const char* h = std::getenv("HOME")) old_home = h;
    ::setenv("HOME", (root / "home").c_str(), 1);
    ui::recorder = &drawn;
    hover::recorder = &tips;
  }
  ~ShellFixture() override {
    shell.reset();
    ui::recorder = nullptr;
    hover::recorder = nullptr;
    if (old_home) {
      ::setenv("HOME", old_home->c_str(), 1);
    } else {
      ::unsetenv("HOME");
    }
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  fs::path jobs() const { return root / "jobs"; }
  // A shell on the home screen over the jobs folder, in the built-in look.
  void make_shell() { shell = std::make_unique<Shell>(window, embedded(), jobs()); }
  // Enter, keypad Enter and Escape on the fake keyboard's slots above.
  static void map_keys() {
    ImGuiIO& io = ImGui::GetIO();
    io.KeyMap[ImGuiKey_Enter] = enter_key;
    io.KeyMap[ImGuiKey_KeyPadEnter] = pad_key;
    io.KeyMap[ImGuiKey_Escape] = escape_key;
  }

  static void write(const fs::path& p, std::string_view text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // A copy of one of the program's sample jobs (from the folder the test binary is built to name
  // in GRIMSELL_SAMPLES) as `name`.json in `folder`: a job of the user's that opens with a plan
  // editor.
  static fs::path put_job(const fs::path& folder, std::string_view name,
                          std::string_view sample = "2026-10-02_main-floor") {
    const fs::path to = folder / fmt::format("{}.json", name);
    fs::create_directories(folder);
    fs::copy_file(fs::path(GRIMSELL_SAMPLES) / fmt::format("{}.json", sample), to,
                  fs::copy_options::overwrite_existing);
    return to;
  }

  // One frame, `seconds` on the toolkit's clock after the last.
  void frame(float seconds = 1.0f / 60.0f) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {display_width, display_height};
    io.DeltaTime = seconds;
    drawn.clear();
    tips.clear();
    if (settles_zoom) shell->settle_zoom();
    ImGui::NewFrame();
    shell->ui();
    ImGui::Render();
  }
  // The control or text drawn last frame with this label, if any.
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
  // Presses at a point: the pointer moves there, goes down and comes up, a frame each.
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
  // Presses the control in its middle.
  void click(std::string_view label) {
    for (int i = 0; i < frames_before_click; ++i) frame();
    const ui::Drawn* d = find(label);
    ASSERT_TRUE(d) << "no control " << label;
    press_at({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2});
  }
  // The key in this slot goes down for one frame and comes up before the next.
  void press_key(int key) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeysDown[key] = true;
    frame();
    io.KeysDown[key] = false;
    frame();
  }
};

}  // namespace grimsell::shell::testing
