// The job's marks: each of the four changes is one named step with its sentence; marking again
// the same day, or taking off a mark that isn't there, records and says nothing.
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/services/printing.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace grimsell {
namespace {

TEST(JobMarks, FourChangesFourSentencesAndNothingTwice) {
  fixed_now = 1790000000;  // 2026-09-21
  Viewer v;
  v.editor = std::make_unique<plan::Editor>(test_samples::sample_editor("2026-10-02_main-floor"));
  using Kind = MarkOffer::Kind;
  const struct {
    Kind kind;
    bool on;
    std::optional<std::string> step;  // none: nothing changes
    std::optional<std::string> says;
  } cases[] = {
      {Kind::Quoted, false, std::nullopt, std::nullopt},  // no mark to take off
      {Kind::Quoted, true, "mark quoted", "Marked quoted 09-21-2026. Next: print the work order."},
      {Kind::Quoted, true, std::nullopt, std::nullopt},  // the same day again
      {Kind::HandedOff, true, "mark handed off",
       "Marked handed off 09-21-2026. Jobs lists it under With someone else."},
      {Kind::HandedOff, true, std::nullopt, std::nullopt},
      {Kind::HandedOff, false, "take off the handed off mark", "Handed off mark taken off."},
      {Kind::HandedOff, false, std::nullopt, std::nullopt},
      {Kind::Quoted, false, "take off the quoted mark", "Quoted mark taken off."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << c.on);
    const std::size_t steps = v.editor->undo_steps.size();
    v.message = "Before.";
    v.mark(c.kind, c.on);
    if (c.step) {
      ASSERT_EQ(v.editor->undo_steps.size(), steps + 1);
      EXPECT_EQ(v.editor->undo_steps.back().name, *c.step);
      EXPECT_EQ(v.message, c.says);
    } else {
      EXPECT_EQ(v.editor->undo_steps.size(), steps);
      EXPECT_EQ(v.message, "Before.") << "the message line is left as it was";
    }
  }
  EXPECT_FALSE(v.editor->job.quoted);
  EXPECT_FALSE(v.editor->job.handed_off);

  // The stored date is the date alone.
  v.mark(Kind::Quoted, true);
  EXPECT_EQ(v.editor->job.quoted, "2026-09-21");

  // A job that can't be edited is left alone, silently.
  Viewer none;
  none.mark(Kind::Quoted, true);
  EXPECT_FALSE(none.message);
  fixed_now.reset();
}

}  // namespace
}  // namespace grimsell
