// The Properties rows' screen tests: a shell on a tall display with the layout on its own thread,
// as in the program, opening a sample (or the long room, whose strip shows the Narrow strips
// list) at the text size a case gives, and the rows and their lists' entries found by name.
#pragma once

#include "app/shop.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/views/layout_runs.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace grimsell::shell::testing {

struct RowsFixture : ShellFixture {
  explicit RowsFixture(const char* name) : ShellFixture(name) {
    seams::default_runs(seams::Runs::Threaded);
    map_keys();
    make_shell();
    display_width = 1600;
    display_height = 1400;
  }
  ~RowsFixture() override { seams::default_runs(seams::Runs::Never); }

  // The text size the job window is given as each job opens.
  app::shop::TextSize size = app::shop::TextSize::Normal;

  Viewer& v() { return *shell->viewer; }
  plan::Editor& ed() { return *shell->viewer->editor; }

  void settle() {
    for (int i = 0; i < 4; ++i) frame();
  }
  void text_size() {
    shell->text_size = size;
    if (shell->viewer) shell->viewer->set_text_size(size);
    settle();
  }
  void open_file(const fs::path& path) {
    ASSERT_TRUE(shell->open_as(path, std::nullopt, false));
    ASSERT_TRUE(shell->viewer && shell->viewer->editor);
    text_size();
  }
  void open_sample(std::string_view stem) { open_file(put_job(jobs(), stem, stem)); }
  void open_long_room() {
    write(jobs() / "2026-12-01_long.json", long_room_job);
    open_file(jobs() / "2026-12-01_long.json");
  }
  void pick(std::vector<std::string> rooms) {
    v().selection.set(rooms);
    settle();
  }
  void seams_view() {
    v().show_tab(shared::Tab::Seams);
    for (int i = 0; i < 2000 && !v().layout_current(); ++i) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(v().layout_current()) << "the job was laid out";
    settle();
  }

  // The button of this name (or starting so, with a trailing "*") in the last frame.
  const ui::Drawn* button(std::string_view name) const {
    const bool start = name.ends_with('*');
    const std::string_view want = start ? name.substr(0, name.size() - 1) : name;
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Button && (start ? d.label.starts_with(want) : d.label == want))
        return &d;
    return nullptr;
  }
  // Whether the row of this name is drawn open (its list showing).
  bool open(std::string_view row) const {
    const ui::Drawn* d = button(row);
    return d != nullptr && d->state.selected;
  }
};

}  // namespace grimsell::shell::testing
