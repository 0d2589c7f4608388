// A shell with no window for the folder tests: a toolkit context, a fake window and a temporary
// root holding the jobs folder, the shop's own folder and the local app folder (each apart, so
// that every refusal can be reached on its own). Controls are found by their labels and pressed
// with a synthetic mouse, one frame at a time.
#pragma once

#include "app/look.hpp"
#include "grimsell/fake_window.hpp"
#include "grimsell/shell.hpp"
#include "grimsell/viewer.hpp"
#include "grimsell/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include <fmt/core.h>

namespace grimsell::shell {

struct FoldersTest : ::testing::Test {
  fs::path root;
  std::optional<std::string> old_home;
  ImGuiContext* context = ImGui::CreateContext();
  ui::FakeWindow window;
  std::vector<ui::Drawn> drawn;
  std::unique_ptr<Shell> shell;
  int picks = 0;  // folder dialogs started

  FoldersTest() {
    std::random_device seed;
    root = fs::temp_directory_path() / fmt::format("grimsell-folders-{}", seed());
    fs::create_directories(root / "home");
    if (const char* h = std::getenv("HOME")) old_home = h;
    ::setenv("HOME", (root / "home").c_str(), 1);
    ImGui::GetIO().IniFilename = nullptr;
    ui::recorder = &drawn;
    static const app::theme::Look look = app::theme::Look::load().value();
    fs::create_directories(own());
    shell = std::make_unique<Shell>(window, look, jobs());
    shell->folders.choice_file = local() / "folders.json";
    shell->folders.own = own();
    shell->folders.local = local();
    shell->settings_file = own() / "settings.json";
    shell->library_file = own() / "products.json";
  }
  ~FoldersTest() override {
    shell.reset();
    ui::recorder = nullptr;
    ImGui::DestroyContext(context);
    if (old_home) {
      ::setenv("HOME", old_home->c_str(), 1);
    } else {
      ::unsetenv("HOME");
    }
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  fs::path jobs() const { return root / "jobs"; }
  fs::path own() const { return root / "shop" / "own"; }
  fs::path local() const { return root / "app" / "local"; }

  static void write(const fs::path& p, std::string_view text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // A job of the user's that opens with a plan editor.
  static fs::path put_job(const fs::path& folder, std::string_view name,
                          std::string_view sample = "2026-10-02_main-floor") {
    const fs::path to = folder / fmt::format("{}.json", name);
    fs::create_directories(folder);
    fs::copy_file(fs::path(GRIMSELL_SAMPLES) / fmt::format("{}.json", sample), to,
                  fs::copy_options::overwrite_existing);
    return to;
  }
  void open(const fs::path& job) { ASSERT_TRUE(shell->open_as(job, std::nullopt, false)); }

  // The folder dialog answers with this path (none: cancelled) the first time it is polled.
  void answer_with(std::optional<fs::path> picked) {
    shell->folders.picker = [this, picked] {
      ++picks;
      return Pending([picked] { return std::optional(picked); });
    };
  }
  // The folder dialog stays open.
  void stays_open() {
    shell->folders.picker = [this] {
      ++picks;
      return Pending([] { return std::optional<std::optional<fs::path>>(); });
    };
  }

  void frame() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {1200, 800};
    io.DeltaTime = 1.0f / 60.0f;
    drawn.clear();
    shell->settle_zoom();
    ImGui::NewFrame();
    shell->ui();
    ImGui::Render();
  }
  std::optional<ui::Rect> find(std::string_view label) const {
    for (const ui::Drawn& d : drawn)
      if (d.label == label) return d.rect;
    return std::nullopt;
  }
  // Presses at a point: the pointer moves there, goes down and comes up, a frame each.
  void press_at(float x, float y) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = {x, y};
    frame();
    io.MouseDown[ImGuiMouseButton_Left] = true;
    frame();
    io.MouseDown[ImGuiMouseButton_Left] = false;
    frame();
    io.MousePos = {-1, -1};
  }
  void click(std::string_view label) {
    frame();  // a box that opens is laid out in its first frame and shown in the next
    frame();
    const auto rect = find(label);
    ASSERT_TRUE(rect) << "no control " << label;
    press_at(rect->min.x + rect->size.x / 2, rect->min.y + rect->size.y / 2);
  }
  // Presses a named key: down for a frame, then up.
  void press_key(ImGuiKey key) {
    ImGuiIO& io = ImGui::GetIO();
    const int index = 400 + key;  // a slot of the key map of its own
    io.KeyMap[key] = index;
    io.KeysDown[index] = true;
    frame();
    io.KeysDown[index] = false;
    frame();
  }
  // The sentence on the job window's message line when one is shown, else the home one.
  std::string said() const {
    if (shell->screen == Screen::Job && shell->viewer)
      return shell->viewer->message ? shell->viewer->message->text : "";
    return shell->message.value_or("");
  }
};

}  // namespace grimsell::shell
