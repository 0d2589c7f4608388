// Helpers shared by the tests that drive the application object with no window: a fixture around a
// shell over a fake window in a temporary home folder, on the toolkit layer's harness (a toolkit
// context, the recorders, scripted keys, text and pointer, one frame at a time). Each test file
// derives its own fixture and adds only what is its own.
#pragma once

#include "app/look.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/test_harness.hpp"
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
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace grimsell::shell::testing {

// The keys a box answers to, in the toolkit's key state as the harness maps it.
inline constexpr int enter_key = static_cast<int>(ui::Key::Enter);
inline constexpr int pad_key = static_cast<int>(ui::Key::PadEnter);
inline constexpr int escape_key = static_cast<int>(ui::Key::Escape);

using ui::testing::Toolkit;

// The job window's message line, with whether a failure put it there this frame.
using Line = std::pair<std::string, bool>;
template <class Window>
std::optional<Line> line_of(const Window& v) {
  if (!v.message) return std::nullopt;
  return Line{*v.message, v.message_failed};
}

// Whether the last frame drew a fill of `colour` behind the words: a vertex of it just above and
// left of them, within a card's margin.
inline bool filled_behind(const ui::Drawn& words, app::theme::Rgba colour) {
  const ImU32 c = ui::colour_u32(colour);
  const ImDrawData& data = *ImGui::GetDrawData();
  for (int i = 0; i < data.CmdListsCount; ++i) {
    const ImDrawList& list = *data.CmdLists[i];
    for (const ImDrawVert& v : list.VtxBuffer) {
      if (v.col != c) continue;
      const float left = words.rect.min.x - v.pos.x, up = words.rect.min.y - v.pos.y;
      if (left >= 0.0f && left <= 40.0f && up >= 0.0f && up <= 40.0f) return true;
    }
  }
  return false;
}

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

// A job whose one room is longer than 24 feet and a foot wider than its roll: the narrow strip
// along it may be cut in up to five pieces, so its count is chosen from a list in the Seams view.
inline constexpr std::string_view long_room_job = R"({"format": 6, "case": "2026-12-01_long",
 "turn": 0, "sections": [], "drawn": [{"id": "LR", "name": "Long room", "measured_by": "Tom",
 "corners": [["0'0", "0'0"], ["13'0", "0'0"], ["13'0", "30'0"], ["0'0", "30'0"]]}],
 "layout": {"rooms": [{"room": "LR", "product": "Saxony"}],
 "products": [{"name": "Saxony", "roll": "12'0", "match": "none", "kind": "roll"}]}})";

// HOME moved to a fresh folder under `root` for the test's length, a toolkit context, a fake
// window and the recorders of controls and tips. The shell is made by the deriving fixture, with
// `make_shell` or otherwise, once it has set up what the shell reads.
struct ShellFixture : ::testing::Test, ui::testing::Harness {
  fs::path root;
  std::optional<std::string> old_home, old_state;
  ui::FakeWindow window;
  std::unique_ptr<Shell> shell;

  // Whether each frame first settles the zoom the window asks for, as the program's loop does.
  bool settles_zoom = true;

  // `name` tells the temporary folders of the test files apart.
  explicit ShellFixture(std::string_view name) {
    std::random_device seed;
    root = fs::temp_directory_path() / fmt::format("grimsell-{}-{}", name, seed());
    fs::create_directories(root / "home");
    if (const char* h = std::getenv("HOME")) old_home = h;
    ::setenv("HOME", (root / "home").c_str(), 1);
    // The local app folder follows HOME too, never the caller's state folder.
    if (const char* s = std::getenv("XDG_STATE_HOME")) old_state = s;
    ::unsetenv("XDG_STATE_HOME");
    draw = [this] { shell->ui(); };
    before = [this] {
      if (settles_zoom) shell->settle_zoom();
    };
  }
  ~ShellFixture() override {
    shell.reset();
    if (old_home) {
      ::setenv("HOME", old_home->c_str(), 1);
    } else {
      ::unsetenv("HOME");
    }
    if (old_state) ::setenv("XDG_STATE_HOME", old_state->c_str(), 1);
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  fs::path jobs() const { return root / "jobs"; }
  // A shell on the home screen over the jobs folder, in the built-in look.
  void make_shell() { shell = std::make_unique<Shell>(window, embedded(), jobs()); }
  // Enter, keypad Enter and Escape (and the toolkit's other named keys) on their key codes.
  static void map_keys() { ui::testing::map_keys(); }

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
};

}  // namespace grimsell::shell::testing
