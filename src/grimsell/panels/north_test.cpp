// The north dialog through the job window's frames: the needle follows a press or a drag on the
// dial (not within 4 points of its centre), typed degrees are brought into range, Set north and
// No compass are one undo step each (none when nothing changes), and Cancel, Escape or a click
// outside leave the job's north as it was, even after a drag. And the needle's own rule.
#include "grimsell/panels/north_rules.hpp"
#include "grimsell/shared/acts.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace grimsell {
namespace {

TEST(NeedleNorth, DirectionFromTheCentreInWholeDegrees) {
  const struct {
    float dx, dy;
    std::optional<int> want;
  } cases[] = {
      {0, -50, 0},          {50, 0, 90},           {0, 50, 180},         {-50, 0, -90},
      {-40, -40, -45},      {40, 40, 135},         {-0.01f, 50, 180},    {3, 2, std::nullopt},
      {4, 0, std::nullopt}, {0, -4.01f, 0},  // exactly 4 out is still too near
      {100, -1.7455f, 89},  {-100, -1.7455f, -89}, {-100, 1.7455f, -91}, {-0.01f, -50, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    const std::optional<job::North> got = openings::needle_north(c.dx, c.dy);
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (got) {
      EXPECT_EQ(got->degrees, *c.want);
    }
  }
}

struct NorthDialog : ::testing::Test, test_samples::WindowFrames {
  NorthDialog() {
    open_sample("2026-06-22_whole-house");
    frame();
  }
  std::size_t steps() const { return v->editor->undo_steps.size(); }
  void open() {
    v->act(w, shared::Act::SetNorth);
    frame();
    frame();
    ASSERT_TRUE(on_screen("set-north"));
  }
  ui::Vec dial_centre() const {
    const ui::Drawn* dial = find(ui::Role::Button, "North dial");
    EXPECT_TRUE(dial);
    if (!dial) return {};
    return {dial->rect.min.x + dial->rect.size.x / 2, dial->rect.min.y + dial->rect.size.y / 2};
  }
  ui::Vec from_centre(float dx, float dy) const {
    const ui::Vec c = dial_centre();
    return {c.x + dx, c.y + dy};
  }
  // What the dialog says of its working north.
  bool says(std::string_view words) const { return find(ui::Role::Text, words) != nullptr; }
};

TEST_F(NorthDialog, OpensAtUpForAJobWithoutNorth) {
  ASSERT_FALSE(v->editor->job.north);
  open();
  ASSERT_TRUE(v->north_open);
  EXPECT_EQ(v->north_open->degrees, 0);
  EXPECT_TRUE(says("Which way is north?"));
  EXPECT_TRUE(says("North is up"));
  EXPECT_EQ(tip_of("Cancel"), "Keep north as it was\u00A0(Esc)");
  // The job window's shortcuts are off under it: N would pick the Box tool.
  const auto tool = v->tool;
  press(ui::Key::N);
  frame();
  EXPECT_EQ(v->tool, tool);
  EXPECT_TRUE(v->north_open);
}

TEST_F(NorthDialog, TheNeedleFollowsADragButNotAPressAtTheCentre) {
  const struct {
    const char* name;
    ui::Vec from, to;
    int want;
    const char* words;
  } cases[] = {
      {"drag left", {0, -30}, {-60, 0}, -90, "North 90 deg left of up"},
      {"drag down", {10, 10}, {0, 70}, 180, "North is down"},
      {"press within 4", {3, -2}, {3, -2}, 30, "North 30 deg right of up"},
  };
  v->editor->job.north = job::North::of(30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    v->north_open = job::North::of(30);
    frame();
    frame();
    drag(from_centre(c.from.x, c.from.y), from_centre(c.to.x, c.to.y));
    frame();
    ASSERT_TRUE(v->north_open);
    EXPECT_EQ(v->north_open->degrees, c.want);
    EXPECT_TRUE(says(c.words));
    EXPECT_EQ(v->editor->job.north, job::North::of(30)) << "only the dialog's north turned";
  }
}

TEST_F(NorthDialog, CancelEscapeOrAClickOutsideAfterADragLeaveNorthAsItWas) {
  enum class How { Cancel, Escape, Outside };
  for (const How how : {How::Cancel, How::Escape, How::Outside}) {
    SCOPED_TRACE(static_cast<int>(how));
    open();
    const std::size_t before = steps();
    drag(from_centre(0, -30), from_centre(-60, 0));
    frame();
    ASSERT_EQ(v->north_open, job::North::of(-90));
    switch (how) {
    case How::Cancel: click("Cancel"); break;
    case How::Escape: press(ui::Key::Escape); break;
    case How::Outside: press_at({5, 400}); break;
    }
    frame();
    EXPECT_FALSE(v->north_open);
    EXPECT_FALSE(on_screen("set-north"));
    EXPECT_FALSE(v->editor->job.north);
    EXPECT_EQ(steps(), before);
  }
}

TEST_F(NorthDialog, SetNorthAndNoCompassAreOneStepEachAndNoneWhenNothingChanges) {
  open();
  const std::size_t before = steps();
  drag(from_centre(0, 30), from_centre(0, 70));
  click("Set north");
  frame();
  EXPECT_FALSE(v->north_open);
  EXPECT_EQ(v->editor->job.north, job::North::of(180));
  ASSERT_EQ(steps(), before + 1);
  EXPECT_EQ(v->editor->undo_steps.back().name, "set north");

  open();
  EXPECT_EQ(v->north_open, job::North::of(180)) << "opens at the job's north";
  click("No compass");
  frame();
  EXPECT_FALSE(v->editor->job.north);
  ASSERT_EQ(steps(), before + 2);
  EXPECT_EQ(v->editor->undo_steps.back().name, "no compass");

  open();
  click("No compass");
  frame();
  EXPECT_FALSE(v->north_open);
  EXPECT_EQ(steps(), before + 2) << "no compass on a job without north changes nothing";
}

TEST_F(NorthDialog, TypedDegreesComeIntoRange) {
  const struct {
    const char* typed;
    int want;
  } cases[] = {{"200", -160}, {"-180", 180}, {"20 deg", 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    open();
    const ui::Drawn* field = find(ui::Role::Field, "Degrees, clockwise from up");
    ASSERT_TRUE(field);
    press_at(
        {field->rect.min.x + field->rect.size.x / 2, field->rect.min.y + field->rect.size.y / 2});
    press(ui::Key::A, ui::ctrl);
    type(c.typed);
    press(ui::Key::Enter);
    frame();
    ASSERT_TRUE(v->north_open);
    EXPECT_EQ(v->north_open->degrees, c.want);
    click("Set north");
    frame();
    EXPECT_EQ(v->editor->job.north, job::North::of(c.want));
  }
}

// Degrees typed and not yet put in are not lost when Set north is clicked straight away: the
// field lets go of the keyboard, commits, and the button sets what it committed.
TEST_F(NorthDialog, DegreesTypedThenSetNorthAtOnceAreWhatIsSet) {
  open();
  const ui::Drawn* field = find(ui::Role::Field, "Degrees, clockwise from up");
  ASSERT_TRUE(field);
  press_at(
      {field->rect.min.x + field->rect.size.x / 2, field->rect.min.y + field->rect.size.y / 2});
  press(ui::Key::A, ui::ctrl);
  type("-45");
  click("Set north");
  frame();
  EXPECT_FALSE(v->north_open);
  EXPECT_EQ(v->editor->job.north, job::North::of(-45));
}

}  // namespace
}  // namespace grimsell
