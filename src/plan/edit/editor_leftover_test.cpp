// Taking leftover walls out through the editor: the notch filled and worded, doors that lose their
// wall dropped, and every refusal leaving the job alone with its sentence.
#include <gtest/gtest.h>

#include <algorithm>

#include "plan/edit/editor_test_util.hpp"
#include "plan/edit/leftover.hpp"

namespace plan {
namespace {

using testing::Kept;

job::DrawnRoom editor_leftover_room(std::string id, std::string name,
                                    std::vector<job::CornerText> corners) {
  job::DrawnRoom r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.corners = std::move(corners);
  return r;
}

// A 20'0 by 10'0 room with a slot 4" wide and 3'0 deep in from its lower side: the old wall
// between two merged rooms, beside a doorway.
job::DrawnRoom editor_leftover_notched() {
  return editor_leftover_room("D1", "Den",
                              {{"0'0", "0'0"},
                               {"10'0", "0'0"},
                               {"10'0", "3'0"},
                               {"10'4", "3'0"},
                               {"10'4", "0'0"},
                               {"20'0", "0'0"},
                               {"20'0", "10'0"},
                               {"0'0", "10'0"}});
}

std::optional<leftover::Leftover> first_wall(const Editor& e) {
  const auto all = leftover::leftovers(e.plan);
  if (all.empty()) return std::nullopt;
  return all.front();
}

TEST(DeleteLeftover, TheNotchFillsInAndIsWorded) {
  job::DrawnRoom den = editor_leftover_notched();
  den.doors = std::vector<job::DrawnDoor>{
      {1, "0'6", "2'0"},  // on the slot's side: no wall once the slot is floor
      {6, "2'0", "2'8"},  // on the upper side, which stays
      {3, "0'6", "2'0"},  // on the slot's other side
  };
  job::Job job;
  job.drawn = std::vector{den};
  Editor e = testing::open(job);
  const auto wall = first_wall(e);
  ASSERT_TRUE(wall.has_value());
  // The x span of the 2'8 door on the upper side, as the plan shows it.
  const auto ends_of_upper = [](const Editor& ed) -> std::pair<std::int64_t, std::int64_t> {
    for (const OpeningShape& o : ed.plan.groups.at(0).rooms.at(0).openings) {
      if (o.ends && o.ends->first.y == o.ends->second.y && o.width.v == 512) {
        return {std::min(o.ends->first.x, o.ends->second.x),
                std::max(o.ends->first.x, o.ends->second.x)};
      }
    }
    return {0, 0};
  };
  const auto upper = ends_of_upper(e);
  EXPECT_NE(upper.first, upper.second);
  EXPECT_EQ(wall->thickness(), 64);
  EXPECT_EQ(wall->length(), 576);
  EXPECT_TRUE(wall->vertical);

  EXPECT_EQ(e.delete_leftover(*wall), std::nullopt);
  EXPECT_EQ(e.note,
            "Wall removed. 1.00 SF added to Den. 2 doors dropped: they no longer sit on a "
            "wall.");
  ASSERT_EQ(e.undo_steps.size(), 1U);
  EXPECT_EQ(e.undo_steps[0].name, "remove a wall in Den");
  const job::DrawnRoom& now = e.job.drawn->at(0);
  EXPECT_EQ(now.corners.size(), 4U);
  ASSERT_TRUE(now.doors.has_value());
  ASSERT_EQ(now.doors->size(), 1U);
  EXPECT_EQ(now.doors->at(0).width, "2'8");
  EXPECT_EQ(ends_of_upper(e), upper);  // the kept door stands where it stood
  EXPECT_TRUE(leftover::leftovers(e.plan).empty());

  // Undo brings the wall back; held across the undo and redo it is gone again.
  ASSERT_TRUE(e.undo());
  EXPECT_EQ(leftover::leftover_now(e.plan, *wall), wall);
  ASSERT_TRUE(e.redo());
  const Kept kept(e);
  EXPECT_EQ(e.delete_leftover(*wall), Refused::NotMovable);
  EXPECT_EQ(e.note, "Wall not removed: that wall isn't there any more.");
  EXPECT_EQ(e.job, kept.job);
  EXPECT_EQ(e.undo_steps.size(), 1U);
}

TEST(DeleteLeftover, OneDoorDroppedIsCountedInTheSingular) {
  job::DrawnRoom den = editor_leftover_notched();
  den.doors = std::vector<job::DrawnDoor>{{1, "0'6", "2'0"}};
  job::Job job;
  job.drawn = std::vector{den};
  Editor e = testing::open(job);
  ASSERT_EQ(e.delete_leftover(*first_wall(e)), std::nullopt);
  EXPECT_EQ(e.note,
            "Wall removed. 1.00 SF added to Den. 1 door dropped: it no longer sits on a wall.");
  EXPECT_FALSE(e.job.drawn->at(0).doors.has_value());
}

TEST(DeleteLeftover, RefusalsInOrderLeaveTheJobAlone) {
  // Two rooms that, merged keeping their parts, leave the same slot between them.
  job::Job parts;
  parts.drawn = std::vector{
      editor_leftover_room("D1", "Den",
                           {{"0'0", "0'0"}, {"10'0", "0'0"}, {"10'0", "10'0"}, {"0'0", "10'0"}}),
      editor_leftover_room("D2", "Hall",
                           {{"10'4", "0'0"},
                            {"20'0", "0'0"},
                            {"20'0", "10'0"},
                            {"10'0", "10'0"},
                            {"10'0", "3'0"},
                            {"10'4", "3'0"}}),
  };
  parts.merges = std::vector<job::Merge>{{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  job::Job locked_den;
  locked_den.drawn = std::vector{editor_leftover_notched()};
  testing::lock(locked_den, "D1");
  job::Job locked_part = parts;
  testing::lock(locked_part, "D2");

  const struct {
    const char* what;
    job::Job job;
    Refused reason;
    const char* words;
  } cases[] = {
      {"locked", locked_den, Refused::Locked, "Wall not removed: Den is locked. Unlock it first."},
      {"a merged room", parts, Refused::MergedRoom,
       "Wall not removed: Great room is a merged room that keeps its parts, and this wall is the "
       "space between two of them. Draw a box over the wall, pick it with Great room and merge."},
      {"a merged room with a locked part", locked_part, Refused::Locked,
       "Wall not removed: Great room is locked. Unlock it first."},
  };
  for (const auto& c : cases) {
    Editor e = testing::open(c.job);
    const auto wall = first_wall(e);
    ASSERT_TRUE(wall.has_value()) << c.what;
    const Kept kept(e);
    EXPECT_EQ(e.delete_leftover(*wall), c.reason) << c.what;
    EXPECT_EQ(e.job, kept.job) << c.what;
    EXPECT_EQ(e.undo_steps.size(), 0U) << c.what;
    EXPECT_EQ(e.note, c.words) << c.what;
  }

  // A measured room, and a drawn room the job no longer holds, are refused alike.
  const char* measured =
      "Wall not removed: Den is a measured room, and its measured numbers would no longer "
      "describe it.";
  for (const bool in_job : {true, false}) {
    job::Job j;
    j.drawn = std::vector{editor_leftover_notched()};
    Editor e = testing::open(j);
    const auto wall = first_wall(e);
    ASSERT_TRUE(wall.has_value());
    if (in_job) {
      e.plan.groups.at(0).rooms.at(0).measured_by.reset();
    } else {
      e.job.drawn->at(0).id = "D9";
    }
    const Kept kept(e);
    EXPECT_EQ(e.delete_leftover(*wall), Refused::MeasuredRoom);
    EXPECT_EQ(e.job, kept.job);
    EXPECT_EQ(e.note, measured);
  }
}

}  // namespace
}  // namespace plan
