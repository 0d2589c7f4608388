// The plan editor's step protocol, undo and redo, the saved-state test, the solve key, the
// user-owned part and the automatic step names, on the program's sample jobs and small edits.
#include "plan/editor.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "solve/solve.hpp"

namespace plan {
namespace {

// A sample that doesn't parse fails the test under its stem but still gives an empty job, so the
// caller can go on without dereferencing a missing value.
job::Job sample(std::string_view stem) {
  std::ifstream in(fmt::format("../solve/{}/samples/{}.json", GRIMSELL_TESTDATA, stem),
                   std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  auto job = job::Job::from_json(s.str());
  EXPECT_TRUE(job.has_value()) << stem;
  return job ? *std::move(job) : job::Job{};
}

// The solve reads `job` and `shop`, so it has to come before both are moved into the editor.
Editor open(job::Job job, job::settings::Settings shop = {}) {
  auto solved = solve::solve_with(job, job.values(shop));
  EXPECT_TRUE(solved.has_value());
  return Editor::with_shop(std::move(job), solved ? *std::move(solved) : solve::Solved{},
                           std::move(shop));
}

const char* const kMainFloor = "2026-10-02_main-floor";

void add_note(job::Job& j, std::string text) {
  if (!j.notes) j.notes.emplace();
  j.notes->push_back(std::move(text));
}

// Undoing one note leaves a single redo step as the witness. The two edits that follow must return
// false and leave that step, the empty undo list and the revision as they were.
TEST(Editor, AnEditThatChangesNothingRecordsNothingAndKeepsRedo) {
  Editor e = open(sample(kMainFloor));
  EXPECT_TRUE(e.change([](job::Job& j) { add_note(j, "a"); }));
  ASSERT_TRUE(e.undo());
  const std::uint64_t revision = e.revision;
  EXPECT_FALSE(e.change([](job::Job&) {}));
  // Only the fields outside the user-owned part: dropped with the copy.
  EXPECT_FALSE(e.change([](job::Job& j) {
    j.case_ = "2026-01-01_other";
    j.named_by_last_name = !j.named_by_last_name;
  }));
  EXPECT_EQ(e.job.case_, sample(kMainFloor).case_);
  EXPECT_TRUE(e.undo_steps.empty());
  EXPECT_EQ(e.redo_steps.size(), 1u);
  EXPECT_EQ(e.revision, revision);
}

// Both changes inside the outer call are recorded as "outer", whether they sit under a nested name
// or bring their own through `change_as`. Once the call ends the name is cleared, so "given"
// counts again, and a plain change falls back to the automatic name, here "notes".
TEST(Editor, TheOutermostNameWinsAndTwoChangesAreTwoSteps) {
  Editor e = open(sample(kMainFloor));
  e.step_named("outer", [](Editor& ed) {
    ed.step_named("inner", [](Editor& in) { in.change([](job::Job& j) { add_note(j, "a"); }); });
    ed.change_as("given", [](job::Job& j) { add_note(j, "b"); });
  });
  ASSERT_EQ(e.undo_steps.size(), 2u);
  EXPECT_EQ(e.undo_steps[0].name, "outer");
  EXPECT_EQ(e.undo_steps[1].name, "outer");
  EXPECT_FALSE(e.step_name.has_value());
  EXPECT_TRUE(e.change_as("given", [](job::Job& j) { add_note(j, "c"); }));
  EXPECT_EQ(e.undo_steps.back().name, "given");
  EXPECT_TRUE(e.change([](job::Job& j) { add_note(j, "d"); }));
  EXPECT_EQ(e.undo_steps.back().name, "notes");
}

// The inner call gives 7 only if `busy` is set while it runs, and that value has to come back
// through both wrappers.
TEST(Editor, TheLessDoorsWrapperSetsBusyOnlyWhileItRuns) {
  Editor e = open(sample(kMainFloor));
  const int got = e.with_less_doors("Deleted.", [](Editor& ed) {
    EXPECT_TRUE(ed.busy);
    return ed.with_less_doors("Turned.", [](Editor& in) { return in.busy ? 7 : 0; });
  });
  EXPECT_EQ(got, 7);
  EXPECT_FALSE(e.busy);
}

}  // namespace
}  // namespace plan
