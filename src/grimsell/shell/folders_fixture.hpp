// A shell with no window for the folder tests, over a temporary root holding the jobs folder, the
// shop's own folder and the local app folder (each apart, so that every refusal can be reached on
// its own), with the folder dialog faked.
#pragma once

#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/window/viewer.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>
#include <string>

namespace grimsell::shell {

struct FoldersTest : testing::ShellFixture {
  int picks = 0;  // folder dialogs started

  FoldersTest() : ShellFixture("folders") {
    frames_before_click = 2;
    fs::create_directories(own());
    make_shell();
    shell->folders.choice_file = local() / "folders.json";
    shell->folders.own = own();
    shell->folders.local = local();
    shell->settings_file = own() / "settings.json";
    shell->library_file = own() / "products.json";
  }

  fs::path own() const { return root / "shop" / "own"; }
  fs::path local() const { return root / "app" / "local"; }

  void open(const fs::path& job) { ASSERT_TRUE(shell->open_as(job, std::nullopt, false)); }

  // The folder dialog answers with this path (none: cancelled) the first time it is polled.
  void answer_with(std::optional<fs::path> picked) {
    shell->folders.picker = [this, picked] {
      ++picks;
      return services::Pending([picked] { return std::optional(picked); });
    };
  }
  // The folder dialog stays open.
  void stays_open() {
    shell->folders.picker = [this] {
      ++picks;
      return services::Pending([] { return std::optional<std::optional<fs::path>>(); });
    };
  }

  // Presses a named key in a slot of the key map of its own.
  void press_named(ImGuiKey key) {
    const int index = 400 + key;
    ImGui::GetIO().KeyMap[key] = index;
    press_key(index);
  }
  // The sentence on the job window's message line when one is shown, else the home one.
  std::string said() const {
    if (shell->screen == Screen::Job && shell->viewer) return shell->viewer->message.value_or("");
    return shell->message.value_or("");
  }
};

}  // namespace grimsell::shell
