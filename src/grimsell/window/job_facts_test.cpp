// The job's progress facts and issues as the window reads them: a job that can't be edited, the
// open issues counted, the list kept until the plan changes, the quoted mark, and north's words.
#include "grimsell/window/viewer.hpp"

#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/services/printing.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace grimsell {
namespace {

TEST(JobFacts, AJobThatCantBeEditedCountsItsSentencesAsProblems) {
  Viewer v;
  EXPECT_EQ(v.facts().problems, 1u);  // at least one, even with no sentence kept
  v.problems = {"One.", "Two."};
  const app::progress::Facts f = v.facts();
  EXPECT_EQ(f.problems, 2u);
  EXPECT_FALSE(f.broken);
  EXPECT_FALSE(f.has_rooms);
  EXPECT_EQ(f.issues, 0u);
  EXPECT_TRUE(v.all_issues().empty());
}

TEST(JobFacts, OpenIssuesAreCountedAndTheListIsKeptUntilThePlanChanges) {
  Viewer v;
  v.editor = std::make_unique<plan::Editor>(test_samples::sample_editor("2026-10-02_main-floor"));
  const auto issues = v.all_issues();
  const app::progress::Facts f = v.facts();
  EXPECT_TRUE(f.has_rooms);
  EXPECT_EQ(f.issues, app::progress::open(issues).size());
  ASSERT_TRUE(v.issues_kept);
  EXPECT_EQ(v.issues_kept->revision, v.editor->revision);

  // A list kept for an older revision isn't handed out again.
  v.issues_kept->list.push_back(app::progress::Issue{.text = "Stale."});
  EXPECT_EQ(v.all_issues().size(), issues.size() + 1);
  v.issues_kept->revision = v.editor->revision + 1;
  EXPECT_EQ(v.all_issues(), issues);
}

// A layout of the editor's first room with one check of these words.
std::unique_ptr<layout::Layout> job_facts_checked(const plan::Editor& e, const std::string& words) {
  auto laid = std::make_unique<layout::Layout>();
  layout::RoomLay& room = laid->rooms.emplace_back();
  room.room = e.plan.groups.at(0).rooms.at(0).id;
  room.name = e.plan.groups.at(0).rooms.at(0).name;
  room.checks.push_back(layout::Check{});
  room.checks.back().text = words;
  return laid;
}

TEST(JobFacts, ANewLayoutOfThePlanBringsItsOwnChecksAndKeepsTheRest) {
  Viewer v;
  v.editor = std::make_unique<plan::Editor>(test_samples::sample_editor("2026-10-02_main-floor"));
  const std::string room = v.editor->plan.groups.at(0).rooms.at(0).name;
  v.layout = job_facts_checked(*v.editor, "Old words");
  v.layout_at = v.editor->revision - 1;
  EXPECT_EQ(v.all_issues(), app::progress::issues(*v.editor, v.layout.get()));

  // The same plan's new layout: the checks are its own, and what doesn't read the layout is
  // not worked out again.
  v.issues_kept->list.push_back(app::progress::Issue{.text = "Kept."});
  v.layout = job_facts_checked(*v.editor, "New words");
  v.layout_at = v.editor->revision;
  std::vector<app::progress::Issue> want = app::progress::issues(*v.editor, v.layout.get());
  want.push_back(app::progress::Issue{.text = "Kept."});
  EXPECT_EQ(v.all_issues(), want);

  // No layout at all, and then a plan that changed: all of it again.
  v.layout.reset();
  want = app::progress::issues(*v.editor, nullptr);
  want.push_back(app::progress::Issue{.text = "Kept."});
  EXPECT_EQ(v.all_issues(), want);
  ++v.editor->revision;
  EXPECT_EQ(v.all_issues(), app::progress::issues(*v.editor, nullptr));
}

TEST(JobFacts, MarkingQuotedIsOneStepAndSaysSoOnlyWhenTheJobChanged) {
  fixed_now = 1790000000;
  Viewer v;
  v.editor = std::make_unique<plan::Editor>(test_samples::sample_editor("2026-10-02_main-floor"));
  const auto steps = v.editor->undo_steps.size();
  v.mark_quoted(true);
  ASSERT_TRUE(v.facts().quoted);
  EXPECT_EQ(v.editor->undo_steps.size(), steps + 1);
  ASSERT_TRUE(v.message);
  EXPECT_TRUE(v.message->starts_with("Marked quoted ")) << *v.message;
  v.message.reset();
  v.mark_quoted(true);  // the same day again changes nothing
  EXPECT_EQ(v.editor->undo_steps.size(), steps + 1);
  EXPECT_FALSE(v.message);
  v.mark_quoted(false);
  EXPECT_FALSE(v.facts().quoted);
  EXPECT_EQ(v.message, "Quoted mark taken off.");
  fixed_now.reset();
}

TEST(JobFacts, NorthWords) {
  struct Case {
    std::int64_t degrees;
    const char* words;
  } const cases[] = {
      {0, "up"},
      {180, "down"},
      {20, "20 deg right of up"},
      {-20, "20 deg left of up"},
      {-179, "179 deg left of up"},
      {90, "90 deg right of up"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(window::north_value(job::North::of(c.degrees)), c.words) << c.degrees;
}

}  // namespace
}  // namespace grimsell
