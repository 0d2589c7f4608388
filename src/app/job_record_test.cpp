// The file functions that read and write whole job records.
#include "app/job_files.hpp"
#include "app/new_jobs.hpp"
#include "app/recover.hpp"

#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace app {
namespace {

using test::get_file;
using test::put_file;
using test::TempDir;
namespace fs = std::filesystem;

// Dereferences the result unchecked, so it's only for jobs known to turn into text.
std::string text_of(const job::Job& j) { return *j.to_json(); }

TEST(JobRecordFiles, ReadAndSaveWholeJobs) {
  TempDir t;
  auto p = t / "2026-10-02_smith.json";
  job::Job j = jobs::blank_job("2026-10-02_smith", "  Smith ");
  ASSERT_TRUE(j.customer);
  EXPECT_EQ(j.customer->last_name, "Smith");
  EXPECT_FALSE(jobs::blank_job("x", "   ").customer);
  // There's no file at `p` yet, so there is nothing for a check to compare with and `Unchecked` is
  // enough.
  auto saved = jobs::save_job(p, j, jobs::Unchecked{});
  ASSERT_TRUE(saved);
  auto read = jobs::read_job_whole(p);
  ASSERT_TRUE(read) << read.error().words();
  EXPECT_TRUE(read->job.eq(j));
  // The text a save reports is byte for byte what a later read gets, so either can be compared
  // with the file.
  EXPECT_EQ(read->bytes, saved->text);
  // The text is valid JSON, so the refusal comes from the job reader and arrives in `why` as its
  // FileError, not as a fixed sentence.
  put_file(p, "{\"format\": 6, \"sections\": 5}");
  auto bad = jobs::read_job(p);
  ASSERT_FALSE(bad);
  EXPECT_TRUE(std::holds_alternative<job::file::FileError>(bad.error().why));
  // Saving over a file a newer edition wrote is refused, whatever the check.
  put_file(p, "{\"format\": 7}");
  auto newer = jobs::save_job(p, j, jobs::Unchecked{});
  ASSERT_FALSE(newer);
  EXPECT_EQ(newer.error().kind, jobs::NotSaved::Kind::Newer);
  // The refused save must leave the other edition's bytes untouched.
  EXPECT_EQ(get_file(p), "{\"format\": 7}");
}

// Two numbered copies lie beside one job file: number 0 repeats the saved text and number 1 has an
// added note, so only number 1 may be offered.
TEST(JobRecordFiles, FindOffersOnlyCopiesWithSomethingNew) {
  TempDir t;
  auto p = t / "a.json";
  job::Job j = jobs::blank_job("a", "Smith");
  const std::string saved = text_of(j);
  put_file(p, saved);
  auto same_bytes = recover::numbered(p, "desk01", "aaaaaa", 0);
  put_file(same_bytes, saved);
  job::Job edited = j;
  edited.notes = std::vector<std::string>{"Pull the tack strip."};
  auto newer = recover::numbered(p, "desk01", "aaaaaa", 1);
  put_file(newer, text_of(edited));
  test::set_time(newer, 1000);
  auto found = recover::find(p, saved, "desk01", true);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->path, newer);
  ASSERT_TRUE(std::holds_alternative<job::Job>(found->what));
  EXPECT_TRUE(std::get<job::Job>(found->what).eq(edited));
  EXPECT_FALSE(fs::exists(same_bytes));  // held nothing new, deleted on the way

  // A copy that can't be read as a job is still offered, with a string in `what` where the job
  // would be.
  put_file(newer, "not a job");
  auto broken = recover::find(p, saved, "desk01", false);
  ASSERT_TRUE(broken);
  EXPECT_TRUE(std::holds_alternative<std::string>(broken->what));
  // The other copy was deleted by the first `find`, so this leaves nothing to offer.
  fs::remove(newer);
  EXPECT_FALSE(recover::find(p, saved, "desk01", true));
}

TEST(JobRecordFiles, NewJobsTakeTheNextFreeName) {
  TempDir t;
  auto folder = t / "jobs";
  auto tmpl = jobs::form_blank_job("", "Smith");
  auto none = [](const fs::path&) { return std::vector<jobs::DayName>{}; };
  // Nothing in the test makes `folder` beforehand; creating the first job has to.
  auto first = jobs::create_job_case(folder, "2026-11-13_smith", "Smith", std::nullopt, tmpl, none);
  ASSERT_TRUE(first) << first.error();
  EXPECT_EQ(first->path, folder / "2026-11-13_smith.json");
  auto made = jobs::read_job(first->path);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->case_, "2026-11-13_smith");
  EXPECT_TRUE(made->named_by_last_name);
  EXPECT_EQ(made->numbers, job::Numbers::walls);

  // Reports one Smith already on that day, which is what makes the second job's day number 2
  // further down.
  auto one = [](const fs::path&) {
    return std::vector<jobs::DayName>{{"2026-11-13", "smith", "Smith", 1}};
  };
  // Another desk's sheet of that name: never written over; the next name is taken.
  put_file(t / "photo.png", "png bytes");
  // The plain name belongs to the first job and this sheet blocks -2 though no -2 job file exists,
  // so job and sheet both move on to -3.
  put_file(folder / "2026-11-13_smith-2_sheet.png", "theirs");
  auto second =
      jobs::create_job_case(folder, "2026-11-13_smith", "Smith", t / "photo.png", tmpl, one);
  ASSERT_TRUE(second) << second.error();
  EXPECT_EQ(second->path, folder / "2026-11-13_smith-3.json");
  EXPECT_EQ(second->sheet_path, folder / "2026-11-13_smith-3_sheet.png");
  EXPECT_EQ(get_file(folder / "2026-11-13_smith-2_sheet.png"), "theirs");
  // The day number counts the Smiths of the day and the file suffix counts taken names, so 2 and
  // -3 differ here.
  EXPECT_EQ(jobs::read_job(second->path)->day_number, 2u);

  // A name that would step out of the folder is refused.
  EXPECT_FALSE(jobs::create_job_case(folder, "../evil", "Smith", std::nullopt, tmpl, none));
  put_file(t / "photo.x\ny", "bytes");
  auto odd =
      jobs::create_job_case(folder, "2026-11-14_smith", "Smith", t / "photo.x\ny", tmpl, none);
  ASSERT_FALSE(odd);
  // The refusal has to come before the job file is written, or a job without its sheet would stay
  // behind.
  EXPECT_FALSE(fs::exists(folder / "2026-11-14_smith.json"));
}

TEST(JobRecordFiles, DayNamesOfAFolder) {
  TempDir t;
  job::Job a = jobs::blank_job("2026-11-13_smith", "Smith");
  a.named_by_last_name = true;
  put_file(t / "2026-11-13_smith.json", text_of(a));
  a.day_number = 2;
  a.case_ = "2026-11-13_smith-2";
  put_file(t / "2026-11-13_smith-2.JSON", text_of(a));
  put_file(t / "2026-11-13_smith.format5.json", text_of(a));
  put_file(t / "broken.json", "{");
  auto name = [](const job::Job& j) -> std::optional<jobs::DayName> {
    return jobs::DayName{j.case_.substr(0, 10), "smith", "Smith", j.day().value_or(1)};
  };
  // Two of the four files count: the plain one and the one with the upper-case extension. The kept
  // older-format file is passed over though its text is a whole job, and so is the one that
  // doesn't parse.
  auto all = jobs::day_names_with(t.path, std::nullopt, name);
  ASSERT_EQ(all.size(), 2u);
  // The file to leave out is matched without regard to case: SMITH-2.json stands for smith-2.JSON,
  // and only day number 1 remains.
  auto but = jobs::day_names_with(t.path, t / "2026-11-13_SMITH-2.json", name);
  ASSERT_EQ(but.size(), 1u);
  EXPECT_EQ(but[0].day, 1u);
}

TEST(JobRecordFiles, Renumbering) {
  job::Job jones = jobs::blank_job("2026-11-13_jones", "Jones");
  jones.named_by_last_name = true;
  const std::vector<jobs::DayName> others{{"2026-11-13", "smith", "Smith", 1}};
  // The outer optional says whether the number changes at all, the inner one is the new number.
  // Smith 1 exists that day, so Jones renamed to smith becomes 2.
  EXPECT_EQ(jobs::renumbered(others, jones, "smith"),
            std::optional<std::optional<std::uint32_t>>(2u));
  EXPECT_EQ(jobs::renumbered(others, jones, "Brown"), std::nullopt);
  // The job already has the number it would get, so there is nothing to change.
  jones.day_number = 2;
  EXPECT_EQ(jobs::renumbered(others, jones, "Smith"), std::nullopt);
  // This job was not marked `named_by_last_name`, and without that mark a new last name doesn't
  // renumber it.
  job::Job plain = jobs::blank_job("2026-11-13_jones", "Jones");
  EXPECT_EQ(jobs::renumbered(others, plain, "Smith"), std::nullopt);
}

}  // namespace
}  // namespace app
