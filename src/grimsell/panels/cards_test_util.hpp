// The job window on a small job of the test's own, with the Properties column's inspector
// drawn in a panel of its own each frame: for the furniture and leftover wall cards' tests.
#pragma once

#include "grimsell/ui/controls.hpp"
#include "grimsell/window/inspector_frame.hpp"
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

// A 20'0 by 10'0 room with a slot 4 inches wide and 3'0 deep in from its lower side.
inline job::DrawnRoom notched_room(std::string id, std::string name) {
  return drawn_room(std::move(id), std::move(name),
                    {{"0'0", "0'0"},
                     {"10'0", "0'0"},
                     {"10'0", "3'0"},
                     {"10'4", "3'0"},
                     {"10'4", "0'0"},
                     {"20'0", "0'0"},
                     {"20'0", "10'0"},
                     {"0'0", "10'0"}});
}

struct CardFrames : ::testing::Test, test_samples::WindowFrames {
  bool furniture_drew = false;
  bool leftover_drew = false;

  CardFrames() {
    draw = [this] {
      if (!v) return;
      begin_corner_panel("properties", 320, 780);
      const controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
      const inspect::Shown shown = window::panel(*v, kit);
      furniture_drew = shown == inspect::Shown::Furniture;
      leftover_drew = shown == inspect::Shown::Leftover;
      ImGui::End();
    };
  }
  // The window on `job`, solved with its own settings.
  void open_job(job::Job job) { WindowFrames::open_job(std::move(job), "/jobs/cards.json"); }
  const plan::RoomShape& room(std::string_view id) const {
    const auto at = plan::pick::room_of(v->editor->plan, id);
    EXPECT_TRUE(at) << id;
    return v->editor->plan.groups.at(at ? at->first : 0).rooms.at(at ? at->second : 0);
  }
  // Clicks into the field known by `label`, selects what it holds, types over it and leaves it
  // with Enter.
  void retype(std::string_view label, std::string_view text) {
    ASSERT_TRUE(type_over(label, text)) << label;
    press(ui::Key::Enter);
    frame();
  }
};

}  // namespace grimsell::test_cards
