// What the By-wall tests check once a drawing closes, however it closed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/plan.hpp"

#include <fmt/core.h>

namespace test_walls {

// The room just written is the one thing picked, was written as one "draw {name}" step with its
// sentence on the message line and has `corners` corners; the tool goes on, waiting for the next
// room.
inline void expect_room_written(const grimsell::Viewer& v, std::size_t corners) {
  ASSERT_EQ(v.selection.ids().size(), 1u);
  const plan::Plan& plan = v.editor->plan;
  const auto at = plan::pick::room_of(plan, *v.selection.ids().begin());
  ASSERT_TRUE(at);
  const plan::RoomShape& room = plan.groups[at->first].rooms[at->second];
  EXPECT_EQ(v.editor->undo_steps.back().name, "draw " + room.name);
  EXPECT_EQ(v.message, fmt::format("{} drawn: {}.", room.name, room.area_text));
  EXPECT_EQ(room.outline.size(), corners);
  ASSERT_TRUE(v.walls) << "the tool goes on drawing";
  EXPECT_FALSE(v.walls->walls) << "a fresh drawing waits for the next room";
}

}  // namespace test_walls
