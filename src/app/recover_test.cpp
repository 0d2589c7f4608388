/*
 * Checks recovery copy names, the desk id file, the searches, removal and the wording of times.
 * The file tests work on real files in a temporary folder and set modification times by hand, so
 * the expected order doesn't hang on how fast the test runs. The list of copies being removed is
 * shared by the whole process, so a test that calls leave also calls left.
 */
#include "app/recover.hpp"

#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace app::recover {
namespace {

using test::set_time;
using test::TempDir;

TEST(RecoverNames, ParsesFromTheRight) {
  const Parts want{"job.json", "abc123", "0123456789abcdef"};
  struct Row {
    const char* name;
    bool parses;
  };
  // The refused rows sit at the limits: a four-digit number, desk ids of 5 and 33 characters,
  // characters outside a-z and 0-9, a job name without .json, and endings other than exactly
  // ".recover".
  const Row rows[] = {
      {"job.json.abc123.0123456789abcdef.recover", true},
      {"job.json.abc123.0123456789abcdef.7.recover", true},
      {"job.json.abc123.0123456789abcdef.123.recover", true},
      {"job.json.abc123.0123456789abcdef.1234.recover", false},
      {"job.json.abc12.0123456789abcdef.recover", false},
      {"job.json.abc123abc123abc123abc123abc123abc.0123456789abcdef.recover", false},
      {"job.json.ABC123.0123456789abcdef.recover", false},
      {"job.json.abc-23.0123456789abcdef.recover", false},
      {"job.json.abc_23.0123456789abcdef.recover", false},
      {"job.txt.abc123.0123456789abcdef.recover", false},
      {"job.json.abc123.0123456789abcdef.Recover", false},
      {"job.json.abc123.0123456789abcdef.recover.1-2-3.saving", false},
      {"job.json.abc123.0123456789abcdef.recover.bak", false},
  };
  for (const Row& r : rows) {
    auto got = parts(fs::path("/j") / r.name);
    EXPECT_EQ(got.has_value(), r.parses) << r.name;
    if (r.parses && got) {
      EXPECT_EQ(*got, want) << r.name;
    }
  }
  // The .json ending matches in capitals too, and the file name comes back with its case
  // unchanged.
  auto upper = parts("JOB.JSON.abc123.0123456789abcdef.recover");
  ASSERT_TRUE(upper);
  EXPECT_EQ(upper->file, "JOB.JSON");
  // Extra dots belong to the job's name, because the split starts at the right.
  auto dotted = parts("a.b.json.abc123.0123456789abcdef.recover");
  ASSERT_TRUE(dotted);
  EXPECT_EQ(dotted->file, "a.b.json");
  EXPECT_EQ(base_in("/j/job.json.abc123.0123456789abcdef.2.recover"), "0123456789abcdef");
}

TEST(RecoverNames, NumberedAndBase) {
  EXPECT_EQ(numbered("/j/a.json", "d1d1d1", "b2b2b2", 0),
            fs::path("/j/a.json.d1d1d1.b2b2b2.recover"));
  EXPECT_EQ(numbered("/j/a.json", "d1d1d1", "b2b2b2", 12),
            fs::path("/j/a.json.d1d1d1.b2b2b2.12.recover"));
  EXPECT_EQ(base_of(std::nullopt), "cbf29ce484222325");
  EXPECT_EQ(base_of(std::string_view("")), "cbf29ce484222325");
  // A fixed value guards the tag's calculation: if it changed, tags in the names of existing
  // copies would no longer match the same bytes.
  EXPECT_EQ(base_of(std::string_view("abc")), "e71fa2190541574b");
}

TEST(RecoverDesk, ReadsTrimsAndReplaces) {
  struct Row {
    const char* text;
    std::optional<std::string> id;
  };
  // The text after the byte order mark is a separate literal because a hex escape takes in all hex
  // digits that follow, and "abc123" would become part of it.
  const Row rows[] = {
      {"   ", std::nullopt},
      {"\xEF\xBB\xBF", std::nullopt},
      {"ABCDEF", std::nullopt},
      {"\xEF\xBB\xBF"
       "abc123\n",
       "abc123"},
      {"\xE2\x80\x83zz9zz9\xC2\xA0", "zz9zz9"},
      {"zz9zz9", "zz9zz9"},
      {"abc12\xFF", std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(desk_id_read(r.text), r.id) << r.text;

  TempDir t;
  auto p = t / "app/desk.txt";
  // The app folder doesn't exist yet, so this also covers creating it.
  auto made = desk_id_at(p);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->size(), 10u);
  EXPECT_EQ(test::get_file(p), *made);
  EXPECT_EQ(desk_id_at(p), made);  // read back, not made again
  // Capitals make the stored text unusable, so a new id must take its place.
  test::put_file(p, "ABCDEF");
  auto fresh = desk_id_at(p);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->find_first_not_of("0123456789abcdef"), std::string::npos);
  // z is no hex digit, yet the id is kept: a stored id need only pass the character and length
  // rule, not look like a generated one.
  test::put_file(p, "zz9zz9");
  EXPECT_EQ(desk_id_at(p), std::string("zz9zz9"));
}

TEST(RecoverSearch, MineNewestFirstThenByPath) {
  TempDir t;
  auto job = t / "a.json";
  test::put_file(job, "saved");
  auto c1 = numbered(job, "desk01", "aaaaaa", 0);
  auto c2 = numbered(job, "desk01", "bbbbbb", 0);
  auto c3 = numbered(job, "desk01", "cccccc", 2);
  auto other_desk = numbered(job, "desk02", "aaaaaa", 0);
  for (auto& p : {c1, c2, c3, other_desk}) test::put_file(p, "x");
  // c1 and c2 share a time so that the path has to decide between them; c3 is newer and leads
  // despite its later name.
  set_time(c1, 1000);
  set_time(c2, 1000);
  set_time(c3, 2000);
  EXPECT_EQ(mine(job, "desk01"), (std::vector<fs::path>{c3, c1, c2}));
  // The file is still on disk; the list entry alone takes it out of the search.
  leave(c3);
  EXPECT_TRUE(leaving(c3));
  // The same copy spelled with an extra "." must be recognised.
  EXPECT_TRUE(leaving(t.path / "." / c3.filename()));
  EXPECT_EQ(mine(job, "desk01"), (std::vector<fs::path>{c1, c2}));
  left(c3);
  EXPECT_FALSE(leaving(c3));
}

TEST(RecoverSearch, WaitingSkipsCopiesEqualToTheFile) {
  TempDir t;
  auto a = t / "a.json";
  auto b = t / "b.json";
  test::put_file(a, "A");
  test::put_file(b, "B");
  auto same = numbered(a, "desk01", "aaaaaa", 0);
  test::put_file(same, "A");
  auto older = numbered(b, "desk01", "aaaaaa", 0);
  auto newer = numbered(b, "desk01", "aaaaaa", 1);
  test::put_file(older, "B1");
  test::put_file(newer, "B2");
  set_time(older, 100);
  set_time(newer, 200);
  // Its job file doesn't exist, so this copy must not appear in the result.
  test::put_file(numbered(t / "gone.json", "desk01", "aaaaaa", 0), "x");
  auto got = waiting_in(t.path, "desk01");
  // Four copies give one entry: one equals its job, one has no job, and the two for b.json merge
  // under the later time, 200.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, b);
  EXPECT_EQ(got[0].second, (Time{200, 0}));
  // The search only skips an equal copy and must not delete it.
  EXPECT_TRUE(fs::exists(same));
}

TEST(RecoverActions, RemoveAndSetAside) {
  TempDir t;
  safe::Real real;
  auto job = t / "a.json";
  test::put_file(job, "keep");
  // Success is reported although nothing is done, because the name isn't a recovery copy's; the
  // next check shows the job file survived.
  EXPECT_TRUE(remove(real, job));
  EXPECT_TRUE(fs::exists(job));
  auto copy = numbered(job, "desk01", "aaaaaa", 0);
  EXPECT_TRUE(remove(real, copy));  // already gone counts as done
  test::put_file(copy, "c");
  // Takes the first name, so set_aside has to move on to number 2.
  test::put_file(fs::path(copy.native() + ".1.aside"), "taken");
  auto aside = set_aside(real, copy);
  ASSERT_TRUE(aside);
  EXPECT_EQ(*aside, fs::path(copy.native() + ".2.aside"));
  EXPECT_FALSE(fs::exists(copy));
  // The .aside ending hides the file from later searches.
  EXPECT_FALSE(is_recovery(*aside));
}

TEST(RecoverWords, When) {
  const std::int64_t day = 86400;
  const std::int64_t base = 20000 * day;  // a midnight, UTC
  struct Row {
    std::int64_t time, now;
    bool known;
    std::int32_t offset;
    const char* words;
  };
  // Covers midnight and noon as 12, a missing offset marked UTC, and a later day shown by its
  // date. With offset -120, 1:00 AM becomes 11:00 PM the day before, but now shifts as well, so it
  // remains "today".
  const Row rows[] = {
      {base + 30 * 60, base + 3600, true, 0, "12:30 AM today"},
      {base + 12 * 3600 + 5 * 60, base + 13 * 3600, true, 0, "12:05 PM today"},
      {base + 21 * 3600 + 5 * 60, base + day + 60, true, 0, "9:05 PM yesterday"},
      {base + 11 * 3600 + 40 * 60, base + day, false, 0, "11:40 AM UTC yesterday"},
      {base + 7 * 3600 + 15 * 60, base + 3 * day, true, 0, "7:15 AM on 10-04-2024"},
      {base + 2 * day, base, true, 0, "12:00 AM on 10-06-2024"},
      {base + 3600, base + 3600, true, -120, "11:00 PM today"},
      {253402300800 + 60, base, true, 0, "12:01 AM on 10000-01-01"},  // not a stored date's form
  };
  for (const Row& r : rows) EXPECT_EQ(when_words(r.time, r.now, r.known, r.offset), r.words);
  EXPECT_EQ(when_of(std::nullopt, base, 0), "earlier");
  // A time before 1970 is treated like an unknown one.
  EXPECT_EQ(when_of(Time{-5, 0}, base, 0), "earlier");
}

}  // namespace
}  // namespace app::recover
