// The job window on a small job of the test's own, with the Properties column's least cards
// drawn in a panel of their own each frame: for the furniture and leftover wall cards' tests.
#pragma once

#include "grimsell/panels/least_cards.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "job/drawn.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace grimsell::test_cards {

// A drawn room from its corners' texts (x, y; y upward).
inline job::DrawnRoom drawn_room(std::string id, std::string name,
                                 std::vector<job::CornerText> corners) {
  job::DrawnRoom r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.corners = std::move(corners);
  return r;
}

struct CardFrames : ::testing::Test, test_samples::WindowFrames {
  bool furniture_drew = false;
  bool leftover_drew = false;

  CardFrames() {
    draw = [this] {
      if (!v) return;
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({320, 780});
      ImGui::Begin("properties", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                       ImGuiWindowFlags_NoMove);
      const controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
      furniture_drew = panels::least_furniture(*v, kit);
      leftover_drew = !furniture_drew && panels::least_leftover(*v, kit);
      ImGui::End();
    };
  }
  // The window on `job`, solved with its own settings.
  void open_job(job::Job job) {
    Top top;
    top.path = "/jobs/cards.json";
    top.sync(job);
    v = Viewer::new_in(w, look, std::move(top),
                       std::make_unique<plan::Editor>(test_samples::editor_of(std::move(job))),
                       std::nullopt, job::Turn{});
    ASSERT_TRUE(v);
    v->installed = &installed;
  }
  const plan::RoomShape& room(std::string_view id) const {
    const auto at = plan::pick::room_of(v->editor->plan, id);
    EXPECT_TRUE(at) << id;
    return v->editor->plan.groups.at(at ? at->first : 0).rooms.at(at ? at->second : 0);
  }
  // Clicks into the field known by `label`, selects what it holds, types over it and leaves it
  // with Enter.
  void retype(std::string_view label, std::string_view text) {
    const ui::Drawn* d = find(ui::Role::Field, label);
    ASSERT_TRUE(d) << label;
    press_at({d->rect.min.x + d->rect.size.x / 2, d->rect.min.y + d->rect.size.y / 2});
    press(ui::Key::A, ui::ctrl);
    if (text.empty())
      press(ui::Key::Backspace);
    else
      type(text);
    press(ui::Key::Enter);
    frame();
  }
};

}  // namespace grimsell::test_cards
