// Opening a job without a window: the file read, this desk's recovery copy looked for (or not),
// restored or offered, the rooms solved, the checks worded.
#include "grimsell/shell/opening.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include "app/paths.hpp"
#include "app/recover.hpp"
#include "app/test_dir_test.hpp"
#include "grimsell/shell/shell_test_util.hpp"
#include "grimsell/views/layout_ahead.hpp"

namespace grimsell::shell {
namespace {

using app::test::get_file;
using app::test::put_file;
using app::test::TempDir;
using testing::missing_products;

// Both the copies' names and the calls of `prepare` use this id, which is how a copy counts as
// this desk's own.
constexpr std::string_view opening_desk = "d00d00d00d";

// One measured room with a closet behind its bottom wall, 10" deep with the wall: it solves with
// the built-in 4" wall and not with a 2' one.
std::string den(std::string_view last_name = "Ames") {
  // Doubled braces are fmt's escape for single ones; the only real placeholder is the last name,
  // so two dens with different names differ in nothing the solver measures. The closet runs from
  // b0 at 10'0 to f0 at 10'10: the built-in 4" wall leaves 6" of it, and a 2' wall is more than
  // the whole 10".
  return fmt::format(
      R"({{"format": 6, "case": "2026-01-01_ames", "turn": 0, "customer": {{"last_name": "{}"}},)"
      R"( "sections": [{{"id": "A", "origins": [{{"id": "o", "at": "", "grows_x": "right",)"
      R"( "grows_y": "down"}}], "marks": [)"
      R"({{"id": "x0", "value": "0'0", "origin": "o", "axis": "x"}},)"
      R"( {{"id": "w0", "value": "12'0", "origin": "o", "axis": "x"}},)"
      R"( {{"id": "c0", "value": "1'0", "origin": "o", "axis": "x"}},)"
      R"( {{"id": "d0", "value": "5'0", "origin": "o", "axis": "x"}},)"
      R"( {{"id": "y0", "value": "0'0", "origin": "o", "axis": "y"}},)"
      R"( {{"id": "b0", "value": "10'0", "origin": "o", "axis": "y"}},)"
      R"( {{"id": "f0", "value": "10'10", "origin": "o", "axis": "y"}}],)"
      R"( "rooms": [{{"id": "Den", "name": "Den", "corners": [{{"x": "x0", "y": "y0"}},)"
      R"( {{"x": "w0", "y": "y0"}}, {{"x": "w0", "y": "b0"}}, {{"x": "x0", "y": "b0"}}],)"
      R"( "closets": [{{"wall": [2, 3], "door": {{}}, "corners": [)"
      R"({{"x": "c0", "y": {{"through": "b0", "toward": "down"}}}},)"
      R"( {{"x": "d0", "y": {{"through": "b0", "toward": "down"}}}},)"
      R"( {{"x": "d0", "y": "f0"}}, {{"x": "c0", "y": "f0"}}]}}]}}]}}]}})",
      last_name);
}

// A room whose far corner is measured at 12'0 and at 12'1: it solves with no settings.
constexpr std::string_view unsolvable =
    R"({"format": 6, "case": "2026-01-01_bell", "turn": 0, "customer": {"last_name": "Bell"},)"
    R"( "sections": [{"id": "A", "origins": [{"id": "o", "at": "", "grows_x": "right",)"
    R"( "grows_y": "down"}], "marks": [{"id": "x1", "value": "12'0", "origin": "o", "axis": "x"},)"
    R"( {"id": "x2", "value": "12'1", "origin": "o", "axis": "x"},)"
    R"( {"id": "y1", "value": "10'0", "origin": "o", "axis": "y"}], "rooms": [{"name": "Den",)"
    R"( "corners": [{"x": "o", "y": "o"}, {"x": "x1", "y": "o"},)"
    R"( {"x": ["x1", "x2", "x1"], "y": "y1"}, {"x": "o", "y": "y1"}]}]}]})";

// `value()` throws when the text isn't a job, so a slip in one of the texts above stops the test
// here rather than passing as a job that doesn't solve.
job::Job job_of(std::string_view text) { return job::Job::from_json(text).value(); }

// A recovery copy of this desk beside the job file, begun from `base`.
std::filesystem::path copy_of(const std::filesystem::path& file, std::string_view text,
                              std::string_view base) {
  // The name must come from `numbered`: it carries the desk id that `find` looks for and the base
  // tag that `changed_since` reads back. The last argument is the copy's number.
  const std::filesystem::path copy = app::recover::numbered(file, opening_desk, base, 0);
  put_file(copy, std::string(text));
  return copy;
}

TEST(Solved, UnsolvableRoomsGiveTheirSentencesAndTheBuiltInHintOnlyWhenItApplies) {
  job::settings::Settings wide_walls;
  // 384 sixteenths of an inch make 24 inches, the 2' wall that the den's closet has no room for.
  wide_walls.wall = units::Length{384};
  ASSERT_TRUE(solved(job_of(den()), {}).has_value());

  const Solved with_shop = solved(job_of(den()), wide_walls);
  ASSERT_FALSE(with_shop.has_value());
  EXPECT_EQ(with_shop.error().count, 1u);
  // One sentence from the solver and the hint after it, while the count above stays at the
  // solver's 1.
  ASSERT_EQ(with_shop.error().sentences.size(), 2u);
  EXPECT_EQ(with_shop.error().sentences.back(), builtin_solves);

  // The wide wall is set here too, yet the built-in settings fail as well because 12'0 and 12'1
  // contradict each other, so no hint follows.
  const Solved never = solved(job_of(unsolvable), wide_walls);
  ASSERT_FALSE(never.has_value());
  EXPECT_EQ(never.error().count, 1u);
  ASSERT_EQ(never.error().sentences.size(), 1u);
  EXPECT_NE(never.error().sentences.front(), builtin_solves);
}

TEST(Solved, TheEditorKeepsTheShopDefaults) {
  job::settings::Settings shop;
  shop.door = units::Length{600};
  const Solved s = solved(job_of(den()), shop);
  ASSERT_TRUE(s.has_value());
  // The defaults must stay with the editor, since `prepare` hands on the editor and not the
  // settings it was solved with.
  EXPECT_EQ(s->shop, shop);
  // Solving with shop defaults isn't an edit, so a job just opened has nothing to save.
  EXPECT_FALSE(s->dirty());
}

TEST(FixingWords, FirstThreeFindingsThenHowManyMore) {
  const job::Problem a = job::Problem::RoomNamedTwice{"Den"};
  const job::Problem b = job::Problem::RoomNamedTwice{"Hall"};
  const job::Problem c = job::Problem::RoomNamedTwice{"Bath"};
  const job::Problem d = job::Problem::RoomNamedTwice{"Attic"};
  const std::string three =
      fmt::format("This job file needs fixing: {} {} {}", a.words(), b.words(), c.words());
  EXPECT_EQ(fixing_words(std::vector<job::Problem>{}), std::nullopt);
  EXPECT_EQ(fixing_words(std::vector{a}), "This job file needs fixing: " + a.words());
  EXPECT_EQ(fixing_words(std::vector{a, b, c}), three);
  EXPECT_EQ(fixing_words(std::vector{a, b, c, d}), three + " And 1 more.");
  // The repeated finding is counted again and not merged: five findings less the three worded
  // leave 2.
  EXPECT_EQ(fixing_words(std::vector{a, b, c, d, d}), three + " And 2 more.");
}

TEST(FirstMessage, TheFixingTextReplacesTheNoteUnlessItIsKept) {
  const std::optional<std::string> none;
  const std::optional<std::string> note = "1 other file skipped: one at a time.";
  const std::optional<std::string> fix = "This job file needs fixing: X.";
  const struct {
    std::optional<std::string> note, fixing;
    bool keep;
    std::optional<std::string> want;
  } cases[] = {
      {note, fix, true, "1 other file skipped: one at a time. This job file needs fixing: X."},
      {note, fix, false, fix},
      {none, fix, true, fix},
      {note, none, false, note},
      {note, none, true, note},
      {none, none, true, none},
  };
  // The first two rows differ only in `keep`, which decides whether the note survives. In the rows
  // lacking a note or a fixing text, `keep` changes nothing.
  for (const auto& c : cases) EXPECT_EQ(first_message(c.note, c.fixing, c.keep), c.want);
}

TEST(ChangedSince, TheCopysBaseTagAgainstTheBytesRead) {
  const std::string bytes = "{}";
  const std::string base = app::recover::base_of(bytes);
  const struct {
    std::filesystem::path copy;
    bool changed;
  } cases[] = {
      {app::recover::numbered("/j/a.json", opening_desk, base, 0), false},
      {app::recover::numbered("/j/a.json", opening_desk, base, 3), false},
      {app::recover::numbered("/j/a.json", opening_desk, app::recover::base_of("{ }"), 0), true},
      {"/j/a.json.recover", true},  // no tag in the name
  };
  // The copy's number plays no part: 0 and 3 with the same base both count as unchanged. The third
  // row's base is of "{ }", one space away from the bytes read, which is enough to count as
  // changed. None of these files exists; only the name is looked at.
  for (const auto& c : cases) EXPECT_EQ(changed_since(c.copy, bytes), c.changed) << c.copy;
}

TEST(RestoredWords, WhenThenTheMessageAlreadyThere) {
  EXPECT_EQ(restored_words("3:04 PM today", std::nullopt),
            "Restored the unsaved work from 3:04 PM today. It isn't saved yet.");
  EXPECT_EQ(restored_words("earlier", "Hello."),
            "Restored the unsaved work from earlier. It isn't saved yet. Hello.");
}

TEST(Prepare, AFileThatWontOpenGivesItsSentence) {
  const TempDir t;
  // The bytes ff and fe can't occur in UTF-8, so this file is there but isn't text. The other
  // case, gone.json, is never written.
  put_file(t / "bin.json", "\xff\xfe");
  const struct {
    std::string name, want;
  } cases[] = {{"gone.json", "The file isn't there any more."},
               {"bin.json", "The file isn't a text file."}};
  for (const auto& c : cases) {
    // A desk id is given, but the failed read returns before any copy is looked for.
    auto got = prepare(t / c.name, std::nullopt, false, std::string(opening_desk), {});
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(got.error(), c.want);
  }
}

// A customer's job with one mistyped number opens so that the number can be mended: the rooms
// it spoils say why (a number near the 64-bit range can't be worked out), and a drawn room
// thirty million feet wide solves and is on the plan to see.
TEST(Prepare, AJobWithAHugeMistypedNumberOpensAndSaysWhatIsWrong) {
  const TempDir t;
  const auto sample = [](std::string_view name) {
    const auto text = app::paths::read_file(std::filesystem::path(GRIMSELL_SAMPLES) /
                                            fmt::format("{}.json", name));
    return job_of(text.value());
  };
  job::Job thirty_million = sample("2026-06-22_whole-house");
  // The number is changed in the job already parsed and not in its text, so the rest of the sample
  // stays as it was.
  thirty_million.sections[0].marks[5].value = "30000000'0";
  job::Job near_the_limit = sample("2026-06-22_whole-house");
  // 24019198012642645 feet 4 inches are 2^58 inches, which makes 2^62 in sixteenths of an inch:
  // the value still fits 64 bits, but little can be added to it or multiplied.
  near_the_limit.sections[0].marks[5].value = "24019198012642645'4";
  job::Job wide_room = sample("2026-10-02_main-floor");
  // Both corners get the same first coordinate, so the side between them moves as a whole.
  for (const std::size_t corner : {1, 2}) (*wide_room.drawn)[0].corners[corner][0] = "30000000'0";
  const struct {
    const char* what;
    // A reference, so the three jobs above must outlive the loop and stay unchanged through it.
    const job::Job& job;
    std::optional<std::string> problem;  // none: it solves
  } cases[] = {
      {"a number of thirty million feet", thirty_million,
       "LR, closet 1: its door runs past the closet."},
      {"a number near 2^62", near_the_limit, "Closet 1: LR: too big to work out."},
      {"a drawn room thirty million feet wide", wide_room, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = t / "jobs" / "huge.json";
    // Going through a file also proves that the huge number survives being written and read back;
    // the comparison of the jobs below checks it.
    put_file(file, c.job.to_json().value());
    auto got = prepare(file, std::nullopt, false, std::nullopt, {});
    // A job that doesn't solve is still an opening that worked: `prepare` fails only when the file
    // can't be read as a job, and the solver's trouble travels inside `editor`.
    ASSERT_TRUE(got.has_value()) << got.error();
    EXPECT_EQ(got->job, c.job);
    if (c.problem) {
      ASSERT_FALSE(got->editor.has_value());
      // Only the first sentence is compared, because one wrong number can spoil several rooms and
      // the hint about built-in settings may follow.
      EXPECT_EQ(got->editor.error().sentences.front(), *c.problem);
    } else {
      ASSERT_TRUE(got->editor.has_value());
      EXPECT_EQ(got->editor->job, c.job);
    }
  }
}

TEST(Prepare, NoCopyIsLookedForWithoutADeskIdOrInTestData) {
  const TempDir t;
  const struct {
    std::filesystem::path file;
    std::optional<std::string> desk;
    bool offered;
  } cases[] = {
      {t / "jobs" / "ames.json", std::string(opening_desk), true},
      {t / "jobs" / "ames.json", std::nullopt, false},
      {t / "TestData" / "ames.json", std::string(opening_desk), false},
      {t / "testdata" / "sub" / "ames.json", std::string(opening_desk), false},
  };
  for (const auto& c : cases) {
    put_file(c.file, den());
    // The copy holds other work than the file and is begun from the file's own bytes, so a search
    // would surely offer it. When nothing is offered, it is because no search was made.
    const auto copy = copy_of(c.file, den("Bell"), app::recover::base_of(den()));
    auto got = prepare(c.file, std::nullopt, false, c.desk, {});
    ASSERT_TRUE(got.has_value()) << got.error();
    EXPECT_EQ(got->offer.has_value(), c.offered) << c.file;
    // Offering a copy must not use it up: the unsaved work stays on disk until the user has
    // decided.
    EXPECT_TRUE(std::filesystem::exists(copy));
    // The first two rows use the same file, so each row clears its copy away before the next.
    std::filesystem::remove(copy);
  }
}

TEST(Prepare, ACopyIsOfferedUnlessRestoredAndARestoredJobIsUnsavedAtOnce) {
  const TempDir t;
  const auto file = t / "ames.json";
  put_file(file, den());
  const auto copy = copy_of(file, den("Bell"), app::recover::base_of(den()));

  // Without `restore` the copy is only reported: the job and the editor are the file's, and the
  // copy goes out in `offer`.
  auto offered = prepare(file, std::nullopt, false, std::string(opening_desk), {});
  ASSERT_TRUE(offered.has_value());
  ASSERT_TRUE(offered->offer.has_value());
  EXPECT_EQ(offered->offer->path, copy);
  // The offer holds a job and not a text, which tells a copy that can be restored from one that
  // can't.
  EXPECT_TRUE(std::holds_alternative<job::Job>(offered->offer->what));
  EXPECT_FALSE(offered->restored.has_value());
  EXPECT_FALSE(offered->copy_changed);
  EXPECT_EQ(offered->job.customer->last_name, "Ames");
  ASSERT_TRUE(offered->editor.has_value());
  EXPECT_FALSE(offered->editor->dirty());
  EXPECT_EQ(offered->bytes, den());

  // The same copy is found again, as the first call left it in place. Now it moves from `offer` to
  // `restored`, and never sits in both.
  auto restored = prepare(file, std::nullopt, true, std::string(opening_desk), {});
  ASSERT_TRUE(restored.has_value());
  EXPECT_FALSE(restored->offer.has_value());
  ASSERT_TRUE(restored->restored.has_value());
  EXPECT_EQ(restored->restored->path, copy);
  ASSERT_TRUE(std::holds_alternative<job::Job>(restored->restored->what));
  EXPECT_EQ(std::get<job::Job>(restored->restored->what), restored->editor->job)
      << "the autosave starts from the restored job";
  EXPECT_EQ(restored->job.customer->last_name, "Bell");
  ASSERT_TRUE(restored->editor.has_value());
  EXPECT_EQ(restored->editor->job.customer->last_name, "Bell");
  // The editor was told that the file's job is the saved one, so "Bell" against the saved "Ames"
  // counts as a change before the user has touched anything.
  EXPECT_TRUE(restored->editor->dirty());
  EXPECT_EQ(restored->bytes, den()) << "the window's saves check against the file";
}

TEST(Prepare, ACopyBegunFromOtherBytesIsMarkedChanged) {
  const TempDir t;
  const auto file = t / "ames.json";
  put_file(file, den());
  // The tag comes from text that was never in the file, so it can't match the bytes read.
  copy_of(file, den("Bell"), app::recover::base_of("an older file"));
  // Both ways are tried because the check reads the path from `offer` in one and from `restored`
  // in the other.
  for (const bool restore : {false, true}) {
    auto got = prepare(file, std::nullopt, restore, std::string(opening_desk), {});
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->copy_changed) << restore;
  }
}

TEST(Prepare, ACopyThatWontSolveIsOfferedWithTheReasonAndTheFileOpens) {
  const TempDir t;
  const auto file = t / "ames.json";
  put_file(file, den());
  // This copy reads well as a job and fails only in the solver, unlike the broken text in the next
  // test.
  copy_of(file, unsolvable, app::recover::base_of(den()));
  // Asking to restore makes no difference here: both rounds must fall back to the file's job, with
  // the copy still offered.
  for (const bool restore : {false, true}) {
    auto got = prepare(file, std::nullopt, restore, std::string(opening_desk), {});
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->restored.has_value());
    ASSERT_TRUE(got->offer.has_value());
    // `copy_unsolved` has taken the job's place in the variant; `std::get` would throw if the job
    // were still there.
    EXPECT_EQ(std::get<std::string>(got->offer->what), copy_unsolved);
    EXPECT_EQ(got->job.customer->last_name, "Ames");
    ASSERT_TRUE(got->editor.has_value());
    EXPECT_FALSE(got->editor->dirty());
  }
}

TEST(Prepare, AnUnreadableCopyIsOfferedWithWhyAndACopyWithNothingNewIsRemoved) {
  const TempDir t;
  const auto broken = t / "a" / "ames.json";
  put_file(broken, den());
  // Not JSON at all, so `find` itself gives the reason as text and `prepare` passes it on without
  // solving the copy.
  copy_of(broken, "{ not a job", app::recover::base_of(den()));
  // Restoring is asked for, but a copy without a job can't be restored and stays an offer.
  auto got = prepare(broken, std::nullopt, true, std::string(opening_desk), {});
  ASSERT_TRUE(got.has_value());
  ASSERT_TRUE(got->offer.has_value());
  EXPECT_TRUE(std::holds_alternative<std::string>(got->offer->what));
  EXPECT_FALSE(got->restored.has_value());

  const auto same = t / "b" / "ames.json";
  put_file(same, den());
  // The copy holds the same job as the file, so there is no work in it to lose and the search
  // removes it.
  const auto copy = copy_of(same, den(), app::recover::base_of(den()));
  got = prepare(same, std::nullopt, false, std::string(opening_desk), {});
  ASSERT_TRUE(got.has_value());
  EXPECT_FALSE(got->offer.has_value());
  EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST(Prepare, TheJobSolvedAheadIsTakenOnlyWhenTheFileAndTheSettingsAreTheSame) {
  const TempDir t;
  const std::filesystem::path file = t / "jobs" / "ames.json";
  job::settings::Settings doors;
  doors.door = units::Length{600};
  const struct {
    const char* name;
    // `ahead` is what the job is solved with before the opening and `now` what the opening asks
    // for; the slot may be used only when the two are equal.
    job::settings::Settings ahead, now;
    std::optional<std::string> written_since;
  } cases[] = {
      {"the same job and settings", doors, doors, std::nullopt},
      {"the file written since", doors, doors, den("Bell")},
      {"other settings now", doors, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    put_file(file, den());
    lay_out_ahead(file, c.ahead);
    // Written between the two calls, as when another program saves the job in the meantime. The
    // job read now is "Bell" and the one in the slot "Ames", so the slot's is dropped.
    if (c.written_since) put_file(file, *c.written_since);
    auto got = prepare(file, std::nullopt, false, std::nullopt, c.now);
    ASSERT_TRUE(got.has_value()) << got.error();
    ASSERT_TRUE(got->editor.has_value());
    // In the last row a job taken from the slot would still carry the door setting of `doors`; the
    // empty settings here show it was solved again.
    EXPECT_EQ(got->editor->shop, c.now);
    EXPECT_EQ(got->editor->job, got->job);
    // In the second row a job taken from the slot would still be the "Ames" one.
    EXPECT_EQ(got->job, job_of(c.written_since ? *c.written_since : den()));
    EXPECT_FALSE(got->editor->dirty());
  }
  // The layout begun ahead goes with the test.
  (void)seams::take_ahead(plan::Editor{}, 0, {});
}

TEST(Prepare, UnsolvedJobsHaveNoEditorAndNoChecks) {
  const TempDir t;
  const auto file = t / "bell.json";
  put_file(file, std::string(unsolvable));
  auto got = prepare(file, std::nullopt, false, std::nullopt, {});
  ASSERT_TRUE(got.has_value());
  ASSERT_FALSE(got->editor.has_value());
  EXPECT_EQ(got->editor.error().count, 1u);
  // The checks run on the editor's job, so without an editor the list is empty; that doesn't mean
  // the job has no findings.
  EXPECT_TRUE(got->problems.empty());
  // The job itself is still handed over, so that the window can show whose it is and let the
  // numbers be mended.
  EXPECT_EQ(got->job.customer->last_name, "Bell");
}

TEST(Prepare, TheChecksRunOnlyWithAnEditor) {
  const TempDir t;
  // Missing products don't keep the rooms from solving, so this job has both an editor and
  // findings, one for each of the four.
  put_file(t / "cole.json", missing_products(4));
  auto got = prepare(t / "cole.json", std::nullopt, false, std::nullopt, {});
  ASSERT_TRUE(got.has_value());
  ASSERT_TRUE(got->editor.has_value());
  ASSERT_EQ(got->problems.size(), 4u);
  // The fixed opening with its space is 28 characters and "R0:" is 3 more, which makes 31; the
  // rest of the sentence isn't compared.
  EXPECT_EQ(fixing_words(got->problems).value().substr(0, 31), "This job file needs fixing: R0:");
}

TEST(Prepare, TheSheetGivenElseTheOneBesideTheFile) {
  const TempDir t;
  const auto file = t / "ames.json";
  put_file(file, den());
  auto got = prepare(file, std::nullopt, false, std::nullopt, {});
  ASSERT_TRUE(got.has_value());
  // No sheet was given and none lies beside the file yet, which is no error.
  EXPECT_EQ(got->sheet, std::nullopt);

  // Found by its name alone: the job file's stem with "_sheet" after it. The content isn't a real
  // picture, as only the path is handed on.
  put_file(t / "ames_sheet.png", "png");
  got = prepare(file, std::nullopt, false, std::nullopt, {});
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->sheet, (t / "ames_sheet.png").string());

  // This file was never written: a sheet that is given is taken as it stands. It also wins over
  // ames_sheet.png, which is still beside the job.
  got = prepare(file, t / "picked.jpg", false, std::nullopt, {});
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->sheet, (t / "picked.jpg").string());
}

}  // namespace
}  // namespace grimsell::shell
