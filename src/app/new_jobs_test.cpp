#include "app/new_jobs.hpp"

#include "app/test_dir_test.hpp"
#include "app/words.hpp"

#include <gtest/gtest.h>

namespace app::jobs {
namespace {

using test::put_file;
using test::TempDir;

TEST(NewJobs, CaseNamesKeepOnlyWhatTagsAllow) {
  EXPECT_EQ(case_for("2026-11-13", "Van  Der Berg"), "2026-11-13_van-der-berg");
  EXPECT_EQ(case_for("2026-11-13", "../../etc/passwd"), "2026-11-13_etc-passwd");
  EXPECT_EQ(case_for("2026-11-13", "..."), std::nullopt);
  EXPECT_EQ(case_for("2026/11/13", "Smith"), std::nullopt);
  EXPECT_FALSE(safe_case("a/b"));
  EXPECT_FALSE(safe_case(".hidden"));
  EXPECT_FALSE(safe_case(".."));
  EXPECT_FALSE(safe_case("a\nb"));
  EXPECT_FALSE(safe_case(std::string(200, 'a')));
  EXPECT_TRUE(safe_case("2026-11-13_smith-2"));
}

TEST(NewJobs, FreeCaseSeesLeftovers) {
  TempDir t;
  EXPECT_EQ(free_case(t.path, "2026-11-13_smith"), "2026-11-13_smith");
  put_file(t / "2026-11-13_smith.json.bak", "");
  EXPECT_EQ(free_case(t.path, "2026-11-13_smith"), "2026-11-13_smith-2");
  TempDir u;
  put_file(u / "2026-11-13_smith_sheet.jpg", "");
  put_file(u / "2026-11-13_smith-2.json", "");
  EXPECT_EQ(free_case(u.path, "2026-11-13_smith"), "2026-11-13_smith-3");
  TempDir v;
  put_file(v / "2026-11-13_smithson.json", "");
  EXPECT_EQ(free_case(v.path, "2026-11-13_smith"), "2026-11-13_smith");
  put_file(v / "2026-11-13_SMITH.JSON.1-2-3.saving", "");
  EXPECT_EQ(free_case(v.path, "2026-11-13_Smith"), "2026-11-13_Smith-2");
}

TEST(NewJobs, DayNumbers) {
  EXPECT_EQ(same_name("  SMITH "), "smith");
  EXPECT_EQ(same_name("Van  Der\tBerg"), "van der berg");
  const std::vector<DayName> names{{"2026-11-13", "smith", "Smith", 1},
                                   {"2026-11-13", "smith", "Smith", 2},
                                   {"2026-11-14", "jones", "Jones", 1}};
  EXPECT_EQ(day_number_for(names, "2026-11-13_smith", " smith"), 3u);
  EXPECT_EQ(day_number_for(names, "2026-11-14", "Jones"), 2u);
  EXPECT_EQ(day_number_for(names, "2026-11-15", "Jones"), std::nullopt);
  EXPECT_EQ(day_number_for(names, "2026-11", "Smith"), std::nullopt);
  const std::vector<DayName> top{{"2026-11-13", "smith", "Smith", 4294967295u}};
  EXPECT_EQ(day_number_for(top, "2026-11-13", "Smith"), 4294967295u);
  EXPECT_EQ(day_number_for(names, "2026-11-1\xC3\xA9", "Smith"), std::nullopt);
}

TEST(NewJobs, FirstStartAndSamples) {
  TempDir t;
  EXPECT_TRUE(first_start(t / "missing", t / "settings.json"));
  put_file(t / "jobs/2026-10-02_main-floor.json", "{}");
  put_file(t / "jobs/2026-10-20_bsmt.json", "{}");
  EXPECT_TRUE(first_start(t / "jobs", t / "settings.json"));
  EXPECT_EQ(sample_in(t / "jobs"), t / "jobs/2026-10-02_main-floor.json");
  put_file(t / "jobs/2026-11-13_smith.JSON", "{}");
  EXPECT_FALSE(first_start(t / "jobs", t / "settings.json"));
  fs::remove(t / "jobs/2026-11-13_smith.JSON");
  put_file(t / "settings.json", "{}");
  EXPECT_FALSE(first_start(t / "jobs", t / "settings.json"));
}

TEST(NewJobs, Words) {
  EXPECT_EQ(listed_words({"a"}), "a");
  EXPECT_EQ(listed_words({"a", "b"}), "a and b");
  EXPECT_EQ(listed_words({"a", "b", "c"}), "a, b and c");
  EXPECT_EQ(ui_title("Smith \xC2\xB7 Main floor"), "Smith, Main floor");
  EXPECT_EQ(names_of({"/x/a.json", "/y/b\xFF.json"}), "a.json and b\xEF\xBF\xBD.json");
}

} // namespace
} // namespace app::jobs
