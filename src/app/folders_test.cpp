/*
 * Pins down the order in which the folders are chosen, the exact bytes of the choice file, and how
 * paths and messages come out. The cases for `resolve` pass the environment in as arguments, so
 * the process's own variables play no part. Those that need real files or links make them in a
 * temporary folder, because `kept_here` and `real` ask the file system.
 */
#include "app/folders.hpp"

#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

namespace app::folders {
namespace {

using test::get_file;
using test::put_file;
using test::TempDir;

TEST(Folders, EnvironmentWinsAndReadsNothingElse) {
  Choice broken;
  // Would show up in the result if the choice were consulted at all.
  broken.jobs_folder = "/ignored";
  auto p = resolve(std::string("/x/jobs"), std::string("/home/u"), broken);
  EXPECT_EQ(p, (Places{"/x/jobs", "/x", std::nullopt, Source::Environment, std::nullopt}));
  // Neither a bare name nor the root has a parent to serve as the own folder, so it stays empty.
  EXPECT_EQ(resolve(std::string("jobs"), std::nullopt, {}).own, fs::path());
  EXPECT_EQ(resolve(std::string("/"), std::nullopt, {}).own, fs::path());
}

TEST(Folders, DefaultsUnderHome) {
  TempDir t;
  std::string home = t.path.string();
  fs::create_directories(t / "Vandrel Pro");
  // The folder exists but holds just a log, which isn't enough to make it the own folder.
  put_file(t / "Vandrel Pro/start.log", "log");
  auto p = resolve(std::nullopt, home, {});
  EXPECT_EQ(p.own, t / "Documents/Vandrel Pro");
  EXPECT_EQ(p.jobs, t / "Documents/Vandrel Pro/jobs");
  EXPECT_EQ(p.source, Source::Documents);
  // One settings file is enough to turn the same home over to the older place, with a different
  // source.
  put_file(t / "Vandrel Pro/view.json", "{}");
  auto older = resolve(std::nullopt, home, {});
  EXPECT_EQ(older.own, t / "Vandrel Pro");
  EXPECT_EQ(older.source, Source::Own);
  EXPECT_EQ(resolve(std::nullopt, std::string(), {}).jobs, fs::path("Vandrel Pro/jobs"));

  Choice own;
  own.own_folder = "/o";
  EXPECT_EQ(resolve(std::nullopt, home, own).jobs, fs::path("/o/jobs"));
  EXPECT_EQ(resolve(std::nullopt, home, own).source, Source::Own);
  Choice jobs;
  jobs.jobs_folder = "/j";
  auto j = resolve(std::nullopt, home, jobs);
  EXPECT_EQ(j.jobs, fs::path("/j"));
  EXPECT_EQ(j.source, Source::File);
  // Still the older folder, because view.json is there: choosing a jobs folder doesn't move the
  // shop's files.
  EXPECT_EQ(j.own, t / "Vandrel Pro");
}

TEST(Folders, ChoiceFileReadAndWrite) {
  TempDir t;
  auto f = t / "app/folders.json";
  EXPECT_EQ(load_choice(f), Choice{});
  fs::create_directories(t / "app");
  const std::string note =
      "The folders file couldn't be read, so the usual folders are used. Fix "
      "it or take it away (" +
      f.string() + ").";
  // One input for each way to fail: a value of the wrong type, JSON that isn't an object, text
  // that doesn't parse, and a byte that isn't UTF-8.
  for (const char* bad : {"{\"jobs_folder\": 5}", "[]", "{", "{\"own_folder\": \"\xFF\"}"}) {
    put_file(f, bad);
    EXPECT_EQ(load_choice(f), std::unexpected(note)) << bad;
    EXPECT_EQ(save_choice(f, Choice{}), std::unexpected(note)) << bad;
    // The refused save must leave the user's broken file byte for byte, so that it can still be
    // mended by hand.
    EXPECT_EQ(get_file(f), bad);
  }
  put_file(f, "{\"a\": 1, \"jobs_folder\": \"/j\", \"b\": 2, \"c\": [3], \"own_folder\": \"\"}");
  auto c = load_choice(f);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->jobs_folder, fs::path("/j"));
  EXPECT_FALSE(c->own_folder);
  ASSERT_TRUE(save_choice(f, *c));
  // The known key comes first and the empty one is dropped. "c" stands before "b" because taking
  // out jobs_folder and then own_folder each moved the last member into the gap.
  EXPECT_EQ(get_file(f),
            "{\n  \"jobs_folder\": \"/j\",\n  \"a\": 1,\n  \"c\": [\n    3\n  ],\n  \"b\": 2\n}\n");

  Choice shared;
  shared.shared_folder = "/s";
  shared.others.push_back("z", json::Value(true));
  // Neither parent folder exists yet, so the save has to make both.
  auto g = t / "new/deeper/folders.json";
  ASSERT_TRUE(save_choice(g, shared));
  EXPECT_EQ(get_file(g), "{\n  \"shared_folder\": \"/s\",\n  \"z\": true\n}\n");
  // A save replaces the whole file: "z" was on disk, but the choice passed in doesn't carry it.
  ASSERT_TRUE(save_choice(g, Choice{}));
  EXPECT_EQ(get_file(g), "{}\n");
}

TEST(Folders, RealFollowsLinksIntoMissingParts) {
  TempDir t;
  fs::create_directories(t / "target");
  fs::create_directory_symlink(t / "target", t / "link");
  // The temporary folder may itself lie behind a link, so the expected path starts from its
  // resolved form.
  EXPECT_EQ(real(t / "link/a/b"), real(t.path) / "target/a/b");
}

TEST(Folders, RealLeavesNoDotsOrFinalSeparators) {
  TempDir t;
  fs::create_directories(t / "target/sub");
  fs::create_directory_symlink(t / "target/sub", t / "link");
  const fs::path r = real(t.path);
  // Each path is taken below the temporary folder; the expected ones are built from `r`, which is
  // already resolved.
  const struct {
    const char* path;
    fs::path real;
  } cases[] = {
      {"link/", r / "target/sub"},
      {"link/new/", r / "target/sub/new"},
      {"link/new/.", r / "target/sub/new"},
      {"link/./new//", r / "target/sub/new"},
      {"link/..", r / "target"},  // a link's ".." is the parent of where it leads
      {"link/../new/", r / "target/new"},
      {"link/a/b/../c", r / "target/sub/a/c"},
      {"missing/../link/new", r / "target/sub/new"},
      {"missing/../../x", r.parent_path() / "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(real(t / c.path), c.real) << c.path;
}

TEST(Folders, Words) {
  EXPECT_EQ(listed({}), "");
  EXPECT_EQ(listed({"a"}), "a");
  EXPECT_EQ(listed({"a", "b"}), "a and b");
  EXPECT_EQ(listed({"a", "b", "c", "d"}), "a, b, c and d");
  // Four names are the most given in full; from the fifth on the rest are counted.
  EXPECT_EQ(listed({"a", "b", "c", "d", "e", "f"}), "a, b, c, d and 2 more");
  EXPECT_EQ(why(std::make_error_code(std::errc::not_a_directory)), "a file is where a folder goes");
  // Has no wording of its own, so it gets the general one.
  EXPECT_EQ(why(std::make_error_code(std::errc::io_error)), "it couldn't be moved");
  EXPECT_EQ(jobs::jobs_dir_from(std::nullopt, std::string("/Users/u")),
            fs::path("/Users/u/Vandrel Pro/jobs"));
  // An empty variable counts as unset, and with no home the result is a relative path.
  EXPECT_EQ(jobs::jobs_dir_from(std::string(""), std::nullopt), fs::path("Vandrel Pro/jobs"));
}

}  // namespace
}  // namespace app::folders
