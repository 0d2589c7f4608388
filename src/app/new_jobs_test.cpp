/*
 * Checks how a typed date and last name become a job: its case name, its files in the jobs folder
 * and its number among jobs of the same name and day. Further tests cover finding a practice
 * sample, naming the faulty field of a form, and changing the customer of a saved job. Tests that
 * need files work in a TempDir of their own, and `put_job` and `job_at` carry records through real
 * files, so what is checked is what was stored. Sentences shown to the user are mostly compared
 * word for word, so rewording one means changing it here too.
 */
#include "app/new_jobs.hpp"

#include "app/job_files.hpp"
#include "app/paths.hpp"
#include "app/recover.hpp"
#include "app/safe.hpp"
#include "app/test_dir_test.hpp"
#include "app/words.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

namespace app::jobs {
namespace {

using test::get_file;
using test::put_file;
using test::TempDir;

// The case name and the last name are set apart from each other, so a test can pair a case with
// another name or with a malformed date. A `day` of nullopt is how the first job of a name and
// date is stored; it counts as 1.
job::Job named_job(std::string case_name, std::string last, std::optional<std::uint32_t> day,
                   bool by_last = true) {
  job::Job j = blank_job(case_name, last);
  j.named_by_last_name = by_last;
  j.day_number = day;
  return j;
}

// ASSERT_TRUE needs a void function and leaves only this helper: if the job can't be written as
// JSON, no file is made and the calling test runs on.
void put_job(const fs::path& p, const job::Job& j) {
  auto text = j.to_json();
  ASSERT_TRUE(text) << text.error();
  put_file(p, *text);
}

// A file that doesn't read fails the test but still hands back a default job, since the value is
// returned and ASSERT can't be used here.
job::Job job_at(const fs::path& p) {
  auto j = read_job(p);
  EXPECT_TRUE(j) << p;
  return j ? *j : job::Job{};
}

// The last name is lower-cased, each run of other characters becomes one hyphen, and none is left
// at either end: "../../etc/passwd" turns into "etc-passwd", which can't leave the folder.
TEST(NewJobs, CaseNamesKeepOnlyWhatTagsAllow) {
  EXPECT_EQ(case_for("2026-11-13", "Van  Der Berg"), "2026-11-13_van-der-berg");
  EXPECT_EQ(case_for("2026-11-13", "../../etc/passwd"), "2026-11-13_etc-passwd");
  // Dots alone leave nothing to name the job by, so there is no case at all rather than a bare
  // date.
  EXPECT_EQ(case_for("2026-11-13", "..."), std::nullopt);
  EXPECT_EQ(case_for("2026/11/13", "Smith"), std::nullopt);
  // `safe_case` judges a finished case name instead of making one: a separator, a leading dot, a
  // line break or too great a length is refused.
  EXPECT_FALSE(safe_case("a/b"));
  EXPECT_FALSE(safe_case(".hidden"));
  EXPECT_FALSE(safe_case(".."));
  EXPECT_FALSE(safe_case("a\nb"));
  EXPECT_FALSE(safe_case(std::string(200, 'a')));
  EXPECT_TRUE(safe_case("2026-11-13_smith-2"));
}

// `n` counts letters, not bytes: a letter of several bytes comes in as a short string and is
// repeated whole.
std::string times(std::string_view letter, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += letter;
  return out;
}

// Two limits apply to the tag, 60 letters and a length in bytes, and whichever is met first cuts
// it. The rows pin the second at 113 bytes: "a" and 56 two-byte letters make 113 and stay, while
// "aa" and 56 would make 114, so one letter more goes. Three-byte letters stop at 37 (111 bytes)
// and four-byte ones at 28 (112).
TEST(NewJobs, LongNamesAreCutAtALetterToFitRatherThanRefused) {
  const std::string cyr = "\xD0\xB4";          // д, two bytes
  const std::string han = "\xE4\xB8\xAD";      // 中, three bytes
  const std::string des = "\xF0\x90\x90\xA8";  // 𐐨, four bytes
  const struct {
    std::string last;
    std::string tag;
  } cases[] = {
      {times("a", 70), times("a", 60)},  // one-byte letters: only the 60-letter cut
      {times(cyr, 55), times(cyr, 55)},
      {times(cyr, 60), times(cyr, 56)},
      {"a" + times(cyr, 60), "a" + times(cyr, 56)},
      {"aa" + times(cyr, 60), "aa" + times(cyr, 55)},  // the byte limit falls inside a letter
      {times(cyr, 56) + " x", times(cyr, 56)},         // no hyphen left at the end
      {times(han, 60), times(han, 37)},
      {times(des, 60), times(des, 28)},
  };
  for (const auto& c : cases) {
    const NewJob form{"11-13-2026", c.last};
    // The form takes the date month first and the case puts the year first, so that file names
    // sort by day.
    EXPECT_EQ(form.case_(), "2026-11-13_" + c.tag) << c.last;
  }
}

// File systems commonly limit the length of one name, and names derived from a case are longer
// than the case: they add a number, an extension, a desk id or a temporary's ending. The cut on
// the last name has to leave room for all of these together.
TEST(NewJobs, EveryNameMadeFromTheLongestCaseFits) {
  TempDir t;
  const std::string four = "\xF0\x90\x90\xA8";
  auto made = create_job_kept(t.path, NewJob{"11-13-2026", times(four, 60)}, std::nullopt,
                              form_blank_job("", ""));
  ASSERT_TRUE(made) << made.error();
  auto again = create_job_kept(t.path, NewJob{"11-13-2026", times(four, 60)}, std::nullopt,
                               form_blank_job("", ""));
  ASSERT_TRUE(again) << again.error();
  // The "-2" goes on after the cut, so the 28 letters stay whole and the second job can't fall
  // back onto the first one's name.
  EXPECT_EQ(paths::name_of(again->path), "2026-11-13_" + times(four, 28) + "-2.json");
  // A recovery copy's temporary with the longest desk id and copy number, and a free name far on.
  const fs::path longest = t / fmt::format("2026-11-13_{}-{}.json", times(four, 28),
                                           std::numeric_limits<std::uint64_t>::max());
  const fs::path copy = recover::numbered(longest, std::string(32, 'd'), std::string(16, 'b'), 999);
  const fs::path temp = safe::new_name(copy);
  // The file system itself is the judge here: a name over its limit couldn't be created, and the
  // "x" wouldn't be read back.
  put_file(temp, "x");
  EXPECT_EQ(get_file(temp), "x");
}

// A case is taken as soon as some file in the folder belongs to it, not just its job file.
// Otherwise a new job could pick up the backup or the photo of an older one.
TEST(NewJobs, FreeCaseSeesLeftovers) {
  TempDir t;
  EXPECT_EQ(free_case(t.path, "2026-11-13_smith"), "2026-11-13_smith");
  put_file(t / "2026-11-13_smith.json.bak", "");
  // Numbering starts at 2, since the bare name counts as the first.
  EXPECT_EQ(free_case(t.path, "2026-11-13_smith"), "2026-11-13_smith-2");
  TempDir u;
  put_file(u / "2026-11-13_smith_sheet.jpg", "");
  put_file(u / "2026-11-13_smith-2.json", "");
  // The photo takes the bare name and a job takes "-2", so the first free one is "-3".
  EXPECT_EQ(free_case(u.path, "2026-11-13_smith"), "2026-11-13_smith-3");
  TempDir v;
  // Sharing the first letters isn't enough: "smithson" is another name and leaves "smith" free.
  put_file(v / "2026-11-13_smithson.json", "");
  EXPECT_EQ(free_case(v.path, "2026-11-13_smith"), "2026-11-13_smith");
  // Letter case is ignored when files are matched, as some file systems treat both spellings as
  // one file; the answer keeps the spelling that was asked for. A save's leftover temporary counts
  // too.
  put_file(v / "2026-11-13_SMITH.JSON.1-2-3.saving", "");
  EXPECT_EQ(free_case(v.path, "2026-11-13_Smith"), "2026-11-13_Smith-2");
}

// `same_name` makes the key by which names are compared: ends trimmed, inner white space made
// single, letters lower-cased. The next number is one above the highest held by that key on that
// date.
TEST(NewJobs, DayNumbers) {
  EXPECT_EQ(same_name("  SMITH "), "smith");
  EXPECT_EQ(same_name("Van  Der\tBerg"), "van der berg");
  const std::vector<DayName> names{{"2026-11-13", "smith", "Smith", 1},
                                   {"2026-11-13", "smith", "Smith", 2},
                                   {"2026-11-14", "jones", "Jones", 1}};
  // Smith holds 1 and 2 on that date, so the next is 3. The date is read from the front of the
  // case and the rest of it plays no part, so a bare date does as well.
  EXPECT_EQ(day_number_for(names, "2026-11-13_smith", " smith"), 3u);
  EXPECT_EQ(day_number_for(names, "2026-11-14", "Jones"), 2u);
  // Nobody of that name on the day means no number rather than 1, so a lone job is shown without
  // one.
  EXPECT_EQ(day_number_for(names, "2026-11-15", "Jones"), std::nullopt);
  EXPECT_EQ(day_number_for(names, "2026-11", "Smith"), std::nullopt);
  const std::vector<DayName> top{{"2026-11-13", "smith", "Smith", 4294967295u}};
  // At the top of 32 bits the number stays where it is; adding one would wrap round to 0.
  EXPECT_EQ(day_number_for(top, "2026-11-13", "Smith"), 4294967295u);
  // The tenth byte is the first half of a two-byte é, so a date cut off at ten bytes isn't a date
  // and must give no number.
  EXPECT_EQ(day_number_for(names, "2026-11-1\xC3\xA9", "Smith"), std::nullopt);
}

// It is a first start while there is no settings file and the jobs folder is missing or holds
// nothing but samples.
TEST(NewJobs, FirstStartAndSamples) {
  TempDir t;
  EXPECT_TRUE(first_start(t / "missing", t / "settings.json"));
  put_file(t / "jobs/2026-10-02_main-floor.json", "{}");
  put_file(t / "jobs/2026-10-20_bsmt.json", "{}");
  EXPECT_TRUE(first_start(t / "jobs", t / "settings.json"));
  // Both samples are there; the main floor is offered before the basement file.
  EXPECT_EQ(sample_in(t / "jobs"), t / "jobs/2026-10-02_main-floor.json");
  // The extension counts in capitals as well, so this is a job of the user's own and ends the
  // first start.
  put_file(t / "jobs/2026-11-13_smith.JSON", "{}");
  EXPECT_FALSE(first_start(t / "jobs", t / "settings.json"));
  fs::remove(t / "jobs/2026-11-13_smith.JSON");
  put_file(t / "settings.json", "{}");
  // Settings alone end it too, though only samples are left in the folder.
  EXPECT_FALSE(first_start(t / "jobs", t / "settings.json"));
}

// A practice job is known by the case it carries: copies of the samples under other names are
// found, the main floor first, and a job of the user's own is never offered.
TEST(NewJobs, SamplesCopiedUnderOtherNamesAreFound) {
  TempDir t;
  const fs::path jobs = t / "jobs";
  put_job(jobs / "2026-11-13_smith.json", named_job("2026-11-13_smith", "Smith", std::nullopt));
  EXPECT_EQ(sample_in(jobs), std::nullopt);
  // The file name says nothing here; the case inside is what marks it as a sample.
  put_job(jobs / "practice 2.json", blank_job("2026-10-23_mbr", "Delacroix"));
  EXPECT_EQ(sample_in(jobs), jobs / "practice 2.json");
  put_job(jobs / "whole-house (copy).json", blank_job("2026-06-22_whole-house", "Lindqvist"));
  // With several copies the order of the samples decides, not that of the file names: "practice
  // 2.json" sorts first but carries a later sample.
  EXPECT_EQ(sample_in(jobs), jobs / "whole-house (copy).json");
  put_job(jobs / "z.json", blank_job("2026-10-02_main-floor", "Okafor"));
  put_job(jobs / "y.JSON", blank_job("2026-10-02_main-floor", "Okafor"));
  // Two copies of one sample are told apart by file name, so y comes before z and the answer
  // doesn't hang on the order in which the folder is listed.
  EXPECT_EQ(sample_in(jobs), jobs / "y.JSON");
  // A sample's own name still comes first, unread.
  put_file(jobs / "2026-10-20_bsmt.json", "not a job");
  EXPECT_EQ(sample_in(jobs), jobs / "2026-10-20_bsmt.json");
  fs::remove(jobs / "2026-10-20_bsmt.json");
  // A kept original, a recovery copy or a file that doesn't read is no sample.
  for (const fs::path& p : {jobs / "y.JSON", jobs / "z.json"}) fs::remove(p);
  fs::remove(jobs / "whole-house (copy).json");
  fs::remove(jobs / "practice 2.json");
  // This one holds a complete sample, so only its name, that of a kept original, rules it out.
  put_job(jobs / "old.format4.json", blank_job("2026-10-23_mbr", "Delacroix"));
  // The closing brace is left off on purpose: the case can be seen in the text, but the JSON
  // doesn't parse.
  put_file(jobs / "broken.json", R"({"case": "2026-10-23_mbr")");
  EXPECT_EQ(sample_in(jobs), std::nullopt);
}

// Asked each frame with the shell's memo: only a file that changed is read again, and one that
// went is forgotten.
TEST(NewJobs, TheSampleMemoReadsOnlyWhatChanged) {
  TempDir t;
  const fs::path jobs = t / "jobs";
  put_job(jobs / "a.json", blank_job("2026-10-23_mbr", "Delacroix"));
  put_job(jobs / "b.json", blank_job("2026-11-13_smith", "Smith"));
  // Times are set by hand because the memo compares them; two writes in quick succession could
  // otherwise carry the same time.
  test::set_time(jobs / "a.json", 1'000'000);
  test::set_time(jobs / "b.json", 1'000'000);
  SampleMemo memo;
  EXPECT_EQ(sample_in(jobs, &memo), jobs / "a.json");
  // The file that is no sample is remembered too, or it would be read again at each call.
  EXPECT_EQ(memo.files.size(), 2u);
  // Unchanged by its time: not read again, so still the sample it was.
  put_file(jobs / "a.json", "{}");
  // The content is now an empty object, yet with its old time put back the earlier answer holds:
  // the time alone decides, not the size.
  test::set_time(jobs / "a.json", 1'000'000);
  EXPECT_EQ(sample_in(jobs, &memo), jobs / "a.json");
  // Changed: read again.
  test::set_time(jobs / "a.json", 1'000'001);
  // A time one step later is enough; the file is read again and no longer carries a sample's case.
  EXPECT_EQ(sample_in(jobs, &memo), std::nullopt);
  put_job(jobs / "b.json", blank_job("2026-09-22_stairs-hall", "Abernathy"));
  test::set_time(jobs / "b.json", 1'000'002);
  EXPECT_EQ(sample_in(jobs, &memo), jobs / "b.json");
  fs::remove(jobs / "b.json");
  EXPECT_EQ(sample_in(jobs, &memo), std::nullopt);
  // The entry of the removed file is gone, while a.json stays remembered although it is no sample.
  EXPECT_EQ(memo.files.size(), 1u);
  // Another folder starts afresh.
  put_job(t / "other/c.json", blank_job("2026-10-20_bsmt", "Nguyen"));
  EXPECT_EQ(sample_in(t / "other", &memo), t / "other/c.json");
  // Just c.json is left: entries of the first folder aren't carried along.
  EXPECT_EQ(memo.files.size(), 1u);
}

TEST(NewJobs, Words) {
  EXPECT_EQ(listed_words({"a"}), "a");
  EXPECT_EQ(listed_words({"a", "b"}), "a and b");
  EXPECT_EQ(listed_words({"a", "b", "c"}), "a, b and c");
  // A middle dot with its spaces becomes a comma in a window title.
  EXPECT_EQ(ui_title("Smith \xC2\xB7 Main floor"), "Smith, Main floor");
  // Folders are dropped, and a byte that isn't valid UTF-8 is replaced by U+FFFD so that the
  // sentence can still be shown.
  EXPECT_EQ(names_of({"/x/a.json", "/y/b\xFF.json"}), "a.json and b\xEF\xBF\xBD.json");
}

// `case_or_field` gives the case or a fault that names the field to point at; `case_` gives the
// same case or just the message. The good rows show what is accepted as a date: slashes, a
// two-digit year (26 is 2026), the year first, single digits and spaces around it.
TEST(NewJobs, FormFaultsNameTheirField) {
  using F = NewJob::Field;
  const struct {
    NewJob form;
    std::expected<std::string, NewJob::Fault> out;
  } cases[] = {
      {{"11-13-2026", "  "},
       std::unexpected(
           NewJob::Fault{F::LastName, "Type the customer's last name: the job goes by it."})},
      {{"11-13-2026", "?!."},
       std::unexpected(
           NewJob::Fault{F::LastName, "Type a last name with a letter or a number in it."})},
      // The name comes first: both fields wrong names the last name.
      {{"13-45-2026", ""},
       std::unexpected(
           NewJob::Fault{F::LastName, "Type the customer's last name: the job goes by it."})},
      {{"13-45-2026", "Smith"},
       std::unexpected(
           NewJob::Fault{F::Date, "Type the date as month, day, year, like 11-13-2026."})},
      {{"11/13/26", "Van  Der Berg"}, "2026-11-13_van-der-berg"},
      {{" 2026-1-5 ", "../../etc/Passwd"}, "2026-01-05_etc-passwd"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.form.case_or_field(), c.out) << c.form.last_name;
    const auto only = c.form.case_();
    // Both must agree on success before the messages are compared, as there is an error to read
    // only when no value is held.
    EXPECT_EQ(only.has_value(), c.out.has_value());
    if (!only) {
      EXPECT_EQ(only.error(), c.out.error().message);
    }
  }
}

TEST(NewJobs, CheckNewTakesTheFreeCase) {
  TempDir t;
  const fs::path jobs = t / "jobs";
  EXPECT_EQ(check_new(jobs, {"13-45-2026", "Smith"}, std::nullopt).error(),
            "Type the date as month, day, year, like 11-13-2026.");
  EXPECT_FALSE(fs::exists(jobs));  // a form fault makes nothing
  put_file(jobs / "2026-11-13_smith.json", "{}");
  // The photo was never created, so this check works out names alone; whether the photo can be
  // copied shows only when the job is made.
  auto checked = check_new(jobs, {"11-13-2026", "Smith"}, t / "Sheet.PNG");
  ASSERT_TRUE(checked) << checked.error();
  EXPECT_EQ(checked->case_name, "2026-11-13_smith-2");
  EXPECT_EQ(checked->path, jobs / "2026-11-13_smith-2.json");
  // The photo takes the job's numbered case, and its extension is lower-cased.
  EXPECT_EQ(checked->sheet_path, jobs / "2026-11-13_smith-2_sheet.png");
}

// File name and day number move together here: the files go bare, "-2", "-3" while the stored
// numbers go none, 2, 3.
TEST(NewJobs, CreatedJobsOfOneNameAndDateTakeTheNextDayNumbers) {
  TempDir t;
  const fs::path jobs = t / "jobs";
  const NewJob form{"11-13-2026", "Smith"};
  std::vector<Made> made;
  for (int i = 0; i < 3; ++i) {
    // The job handed in has an empty case; the one stored is filled in from the form and the free
    // name.
    auto m = create_job_kept(jobs, form, std::nullopt, form_blank_job("", "Smith"));
    ASSERT_TRUE(m) << m.error();
    made.push_back(*m);
  }
  EXPECT_EQ(made[0].path, jobs / "2026-11-13_smith.json");
  EXPECT_EQ(made[1].path, jobs / "2026-11-13_smith-2.json");
  EXPECT_EQ(made[2].path, jobs / "2026-11-13_smith-3.json");
  const job::Job first = job_at(made[0].path);
  EXPECT_EQ(first.case_, "2026-11-13_smith");
  EXPECT_TRUE(first.named_by_last_name);
  // The first job isn't given a 1, and it isn't rewritten when the second one arrives.
  EXPECT_EQ(first.day_number, std::nullopt);
  EXPECT_EQ(first.numbers, job::Numbers::walls);
  EXPECT_EQ(job_at(made[1].path).day_number, 2u);
  EXPECT_EQ(job_at(made[2].path).day_number, 3u);
  EXPECT_EQ(job_at(made[2].path).case_, "2026-11-13_smith-3");

  // A form fault writes nothing.
  EXPECT_EQ(create_job_kept(jobs, {"", "Jones"}, std::nullopt, job::Job{}).error(),
            "Type the date as month, day, year, like 11-13-2026.");
  EXPECT_EQ(day_names(jobs).size(), 3u);
}

TEST(NewJobs, CreatedJobKeepsItsPhotoBeside) {
  TempDir t;
  // The content needn't be a picture: the photo is copied byte for byte and not decoded.
  put_file(t / "scan.JPG", "not really a picture");
  auto m =
      create_job_kept(t / "jobs", {"1/5/2026", "Lee"}, t / "scan.JPG", form_blank_job("", "Lee"));
  ASSERT_TRUE(m) << m.error();
  EXPECT_EQ(m->sheet_path, t / "jobs/2026-01-05_lee_sheet.jpg");
  EXPECT_EQ(get_file(*m->sheet_path), "not really a picture");
  // A missing photo leaves no job behind.
  auto gone = create_job_kept(t / "jobs", {"1/6/2026", "Lee"}, t / "none.png", job::Job{});
  ASSERT_FALSE(gone);
  // Only the fixed opening is compared; the reason after it isn't pinned.
  EXPECT_TRUE(gone.error().starts_with("The photo didn't copy: ")) << gone.error();
  EXPECT_FALSE(fs::exists(t / "jobs/2026-01-06_lee.json"));
}

// A day name carries the date, the key for comparing, the name as typed with its ends trimmed, and
// the number. The number comes from the record and not from the "-2" in the case. There is none
// when the last name is blank or the case doesn't start with a full date, year first.
TEST(NewJobs, DayNameOnlyForJobsKnownByTheLastNameOnADate) {
  const struct {
    job::Job job;
    std::optional<DayName> name;
  } cases[] = {
      {named_job("2026-11-13_smith-2", " Van  Der Berg ", 2),
       DayName{"2026-11-13", "van der berg", "Van  Der Berg", 2}},
      {named_job("2026-11-13_smith", "Smith", std::nullopt),
       DayName{"2026-11-13", "smith", "Smith", 1}},
      // Not named by last name: known by name alone only when the case adds no area words.
      {named_job("2026-11-13_smith", "Smith", std::nullopt, false),
       DayName{"2026-11-13", "smith", "Smith", 1}},
      {named_job("2026-11-13_smith-kitchen", "Smith", std::nullopt, false), std::nullopt},
      {named_job("2026-11-13_smith", "  ", std::nullopt), std::nullopt},
      {named_job("11-13-2026_smith", "Smith", std::nullopt), std::nullopt},
      {named_job("2026-11-1", "Smith", std::nullopt), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(day_name(c.job), c.name) << c.job.case_;
}

TEST(NewJobs, DayNamesOfAFolderLeaveOutTheNamedFile) {
  TempDir t;
  put_job(t / "a.json", named_job("2026-11-13_smith", "Smith", std::nullopt));
  put_job(t / "b.json", named_job("2026-11-13_jones", "Jones", std::nullopt));
  put_job(t / "c.json", named_job("2026-11-13_lee-den", "Lee", std::nullopt, false));
  put_file(t / "d.json", "not a job");
  const auto all = day_names(t.path);
  // c.json adds an area to its case and isn't named by last name, and d.json doesn't read; both
  // are passed over without an error.
  ASSERT_EQ(all.size(), 2u);
  // The file to leave out is matched by its name alone, ignoring letter case and folder, so
  // sub/A.JSON leaves out a.json.
  const auto except = day_names_except(t.path, t / "sub/A.JSON");
  ASSERT_EQ(except.size(), 1u);
  EXPECT_EQ(except[0].last, "Jones");
  EXPECT_EQ(day_names_except(t / "missing", std::nullopt).size(), 0u);
}

TEST(NewJobs, CopyNumberAndWords) {
  TempDir t;
  put_job(t / "2026-11-13_smith.json", named_job("2026-11-13_smith", "Smith", std::nullopt));
  // The Smith on disk counts as 1, so the copy gets 2, even with the name typed in small letters.
  EXPECT_EQ(copy_number(t.path, named_job("2026-11-13_smith", "smith", std::nullopt)), 2u);
  // Not named by last name, or no last name: the stored number stays.
  EXPECT_EQ(copy_number(t.path, named_job("2026-11-13_smith", "Smith", 7, false)), 7u);
  EXPECT_EQ(copy_number(t.path, named_job("2026-11-13_smith", " ", 5)), 5u);
  // No other Smith is in that folder, so the stored 4 is dropped and the copy goes without a
  // number.
  EXPECT_EQ(copy_number(t / "empty", named_job("2026-11-13_smith", "Smith", 4)), std::nullopt);

  // A job that isn't named by last name is told apart by the area in its case; one that is gets
  // its number and its date, month first.
  EXPECT_EQ(copy_words(named_job("2026-10-02_smith-kitchen", "Smith", std::nullopt, false),
                       "2026-10-02_smith-kitchen.json"),
            "Saved a copy as Smith, Kitchen. This window is on the copy now; "
            "2026-10-02_smith-kitchen.json is as the other desk left it.");
  EXPECT_EQ(copy_words(named_job("2026-10-02_smith", "Smith", 2), "x.json"),
            "Saved a copy as Smith (2), 10-02-2026. This window is on the copy now; "
            "x.json is as the other desk left it.");
}

// The second argument is the number the job had before. None and 1 read alike, as the bare name,
// and from 2 on the number is shown. The name comes from the customer, not from the case, which
// still says jones.
TEST(CustomerChange, RenamedWordsNameTheJobNowAndWithItsOldNumber) {
  EXPECT_EQ(renamed_words(named_job("2026-11-13_jones", "Smith", 2), std::nullopt),
            "Renamed to Smith (2): there's already a Smith that day.");
  EXPECT_EQ(renamed_words(named_job("2026-11-13_jones", "Smith", 4), 3u),
            "Renamed to Smith (4): there's already a Smith (3) that day.");
  EXPECT_EQ(renamed_words(named_job("2026-11-13_jones", "Smith", 2), 1u),
            "Renamed to Smith (2): there's already a Smith that day.");
}

// The clash is found whichever way the name is capitalised, but the sentence repeats it as it was
// typed.
TEST(CustomerChange, NewLastNameTakesTheNextFreeDayNumber) {
  for (const char* last : {"Smith", "smith"}) {
    TempDir t;
    put_job(t / "2026-11-13_smith.json", named_job("2026-11-13_smith", "Smith", std::nullopt));
    const fs::path p = t / "2026-11-13_jones.json";
    put_job(p, named_job("2026-11-13_jones", "Jones", std::nullopt));
    job::Customer k;
    k.last_name = last;
    k.first_name = "Ann";
    auto said = set_customer_said(p, k);
    ASSERT_TRUE(said) << said.error();
    EXPECT_EQ(*said, (CustomerSaid{true, fmt::format("Renamed to {} (2): there's already a {} "
                                                     "that day.",
                                                     last, last)}));
    // The job is read back from the same path: the file keeps its old name, and only the record
    // inside changes.
    const job::Job j = job_at(p);
    EXPECT_EQ(j.day_number, 2u);
    EXPECT_EQ(j.customer, k);
  }
}

TEST(CustomerChange, SameLastNameInOtherCaseRenumbersOnlyOnAClash) {
  TempDir t;
  const fs::path p = t / "2026-11-13_smith.json";
  put_job(p, named_job("2026-11-13_smith", "Smith", std::nullopt));
  job::Customer k;
  k.last_name = "SMITH";
  auto said = set_customer_said(p, k);
  ASSERT_TRUE(said) << said.error();
  // The job's own file mustn't count as a clash. If it did, a change of capitals alone would make
  // this Smith number 2.
  EXPECT_EQ(*said, (CustomerSaid{true, std::nullopt}));
  EXPECT_EQ(job_at(p).customer, k);
  EXPECT_EQ(job_at(p).day_number, std::nullopt);
}

TEST(CustomerChange, SameCustomerClearedCustomerAndRefusals) {
  TempDir t;
  const fs::path p = t / "2026-11-13_smith.json";
  job::Job j = named_job("2026-11-13_smith", "Smith", 3);
  j.customer->city = "Ely";
  put_job(p, j);
  const std::string before = get_file(p);

  // False means that nothing changed, and the file keeps its bytes.
  EXPECT_EQ(set_customer_said(p, *j.customer), (CustomerSaid{false, std::nullopt}));
  EXPECT_EQ(get_file(p), before);

  job::Customer blank;
  // Spaces alone count as blank, so this customer clears the stored one.
  blank.city = "  ";
  EXPECT_EQ(set_customer_said(p, blank), (CustomerSaid{true, std::nullopt}));
  // Cleared means no customer at all, not one with empty fields; the day number stays. Clearing
  // again therefore changes nothing.
  EXPECT_EQ(job_at(p).customer, std::nullopt);
  EXPECT_EQ(job_at(p).day_number, 3u);
  EXPECT_EQ(set_customer_said(p, job::Customer{}), (CustomerSaid{false, std::nullopt}));

  // The TestData folder is what marks a test case: the same record was accepted outside it. The
  // refusal must leave the file as it was.
  const fs::path test_case = t / "TestData/2026-11-13_smith.json";
  put_job(test_case, j);
  const std::string kept = get_file(test_case);
  EXPECT_EQ(set_customer_said(test_case, blank).error(),
            "This job is a test case: open it and save it as a copy first.");
  EXPECT_EQ(get_file(test_case), kept);

  put_file(t / "broken.json", "{");
  auto broken = set_customer_said(t / "broken.json", blank);
  ASSERT_FALSE(broken);
  EXPECT_TRUE(broken.error().starts_with("the job file won't open (")) << broken.error();
  // A file that can't be read is left alone and not replaced by a fresh job.
  EXPECT_EQ(get_file(t / "broken.json"), "{");
}

}  // namespace
}  // namespace app::jobs
