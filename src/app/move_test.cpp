/*
 * Exercises moving and refusing on real files in temporary folders. Most moves run on Real, where
 * renames work; OtherDisk makes them fail, which drives the same calls through copying, flushing
 * and removal. The tests compare what Moved reports, often as the full sentence shown to the user,
 * with what is on disk afterwards. The refusal tests need little more than paths and a link, since
 * they only compare where those lead.
 */
#include "app/move.hpp"

#include "app/folders.hpp"
#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

namespace app::folders {
namespace {

using test::get_file;
using test::put_file;
using test::TempDir;

// The real disk, with renames failing as between two disks, and other faults on request.
struct OtherDisk : Real {
  // False by default, so a plain OtherDisk forces each entry down the copying path. The rename
  // from the .part name to the final one doesn't go through Ops and still works.
  bool renames = false;
  bool removals = true;
  bool short_copies = false;
  Done rename(const fs::path& from, const fs::path& to) override {
    if (renames) return Real::rename(from, to);
    return std::unexpected(std::make_error_code(std::errc::cross_device_link));
  }
  std::expected<std::uint64_t, std::error_code> copy(const fs::path& from,
                                                     const fs::path& to) override {
    auto r = Real::copy(from, to);
    // Cuts the file after Real::copy has reported its full size, so the returned figure looks
    // right and only comparing the sizes on disk can tell. Four bytes become two.
    if (r && short_copies) fs::resize_file(to, *r / 2);
    return r;
  }
  Done remove_file(const fs::path& p) override {
    if (removals) return Real::remove_file(p);
    // The copy has its final name by the time this is called, so both files exist afterwards.
    return std::unexpected(std::make_error_code(std::errc::permission_denied));
  }
};

TEST(MoveJobs, RenamesEverythingAndRemovesTheOldFolder) {
  TempDir t;
  fs::create_directories(t / "old/photos");
  put_file(t / "old/a.json", "a");
  put_file(t / "old/photos/p.jpg", "p");
  Real real;
  // Nothing exists at the target yet, so photos goes across in a single rename with its contents.
  auto m = move_folder_keeping(t / "old", t / "new", std::nullopt, real);
  EXPECT_EQ(m.words(), "Your jobs moved to " + (t / "new").string() + ".");
  EXPECT_TRUE(m.emptied);
  EXPECT_EQ(get_file(t / "new/photos/p.jpg"), "p");
  EXPECT_FALSE(fs::exists(t / "old"));
}

TEST(MoveJobs, NeverOverwritesAndMergesFolders) {
  TempDir t;
  fs::create_directories(t / "old/photos");
  fs::create_directories(t / "new/photos");
  // Three situations in one move: a.json is on both sides with different contents, photos exists
  // on both sides with different files, and settings.json is a name that stays at the top.
  put_file(t / "old/a.json", "old a");
  put_file(t / "old/b.json", "b");
  put_file(t / "new/a.json", "new a");
  put_file(t / "old/photos/1.jpg", "1");
  put_file(t / "new/photos/2.jpg", "2");
  put_file(t / "old/settings.json", "{}");
  Real real;
  auto m = move_folder_keeping(t / "old", t / "new", std::nullopt, real);
  // The sentence names the clash alone. settings.json stayed on purpose and isn't listed as a
  // problem.
  EXPECT_EQ(m.words(), "Your jobs moved to " + (t / "new").string() +
                           ", but some files are still in " + (t / "old").string() +
                           ". A file of the same name is in the new folder already: a.json. "
                           "Nothing was deleted.");
  EXPECT_EQ(get_file(t / "new/a.json"), "new a");
  EXPECT_EQ(get_file(t / "old/a.json"), "old a");
  EXPECT_EQ(get_file(t / "new/photos/1.jpg"), "1");
  // The merged folder is removed from the old side once its last file has gone.
  EXPECT_FALSE(fs::exists(t / "old/photos"));
  EXPECT_TRUE(fs::exists(t / "old/settings.json"));
  EXPECT_FALSE(fs::exists(t / "new/settings.json"));
  // a.json and settings.json are still there, so the old folder can't be removed.
  EXPECT_FALSE(m.emptied);
}

TEST(MoveJobs, CopiesWhenRenameFails) {
  TempDir t;
  put_file(t / "old/a.json", std::string(10000, 'a'));
  fs::create_directories(t / "old/sub");
  put_file(t / "old/sub/b.json", "b");
  OtherDisk other;
  auto m = move_folder_keeping(t / "old", t / "new", std::nullopt, other);
  // When folders are copied, the files inside are reported and "sub" itself is not. The order
  // follows from the sorting of names in merge.
  EXPECT_EQ(m.moved, (std::vector<std::string>{"a.json", "sub/b.json"}));
  // Comparing inside EXPECT_TRUE keeps a failure from printing 10000 characters twice.
  EXPECT_TRUE(get_file(t / "new/a.json") == std::string(10000, 'a'));
  EXPECT_FALSE(fs::exists(t / "old"));
  // Exactly a.json and sub: a leftover .part file would make it three.
  EXPECT_EQ(std::distance(fs::directory_iterator(t / "new"), {}), 2);
}

TEST(MoveJobs, CopyFaultsKeepTheOldFile) {
  TempDir t;
  put_file(t / "old/a.json", "aaaa");
  OtherDisk kept;
  // The copy succeeds but the original can't be removed, so the file must be listed as copied, not
  // as moved.
  kept.removals = false;
  auto m = move_folder_keeping(t / "old", t / "new", std::nullopt, kept);
  EXPECT_EQ(m.copied_only, std::vector<std::string>{"a.json"});
  EXPECT_TRUE(fs::exists(t / "old/a.json"));
  EXPECT_TRUE(
      m.words().find("These were copied, but their old copies couldn't be taken away: a.json.") !=
      std::string::npos);

  TempDir u;
  put_file(u / "old/a.json", "aaaa");
  OtherDisk broken;
  // A copy that comes out short must cost nothing: the original stays whole and the target is left
  // without a partial file.
  broken.short_copies = true;
  auto s = move_folder_keeping(u / "old", u / "new", std::nullopt, broken);
  ASSERT_EQ(s.not_moved.size(), 1u);
  EXPECT_EQ(s.not_moved[0],
            std::make_pair(std::string("a.json"), std::string("the copy didn't come out whole")));
  EXPECT_EQ(get_file(u / "old/a.json"), "aaaa");
  EXPECT_TRUE(fs::is_empty(u / "new"));
}

TEST(MoveJobs, TheShopFolderStays) {
  TempDir t;
  fs::create_directories(t / "old/shop");
  put_file(t / "old/shop/products.json", "[]");
  put_file(t / "old/shop/notes.txt", "n");
  put_file(t / "old/a.json", "a");
  Real real;
  // The kept folder lies inside the old one, so it's recreated and walked instead of renamed.
  // products.json is a name that stays, while notes.txt beside it moves to new/shop.
  auto m = move_folder_keeping(t / "old", t / "new", t / "old/shop", real);
  EXPECT_TRUE(fs::exists(t / "old/shop/products.json"));
  EXPECT_TRUE(fs::exists(t / "new/shop/notes.txt"));
  EXPECT_TRUE(fs::exists(t / "new/a.json"));
  EXPECT_FALSE(m.emptied);
}

TEST(MoveJobs, WholeMoveFailures) {
  TempDir t;
  Real real;
  // The missing source is noticed before the target is created, so the sentence gives the old path
  // as still in use.
  auto gone = move_folder_keeping(t / "missing", t / "new", std::nullopt, real);
  EXPECT_EQ(gone.words(),
            "Nothing was moved: the jobs folder couldn't be reached. The jobs folder "
            "is still " +
                (t / "missing").string() + ".");
  fs::create_directories(t / "old");
  put_file(t / "file", "x");
  // The target's name is taken by a file, so no folder can be made there and the reason ends up in
  // brackets.
  auto blocked = move_folder_keeping(t / "old", t / "file", std::nullopt, real);
  EXPECT_EQ(blocked.failed, "the new folder couldn't be made (a file is where a folder goes)");
  // words() reads nothing but the fields, so a Moved filled in by hand is enough. Of seven names
  // four are written out and the other three are counted, which gives "and 3 more".
  Moved many;
  many.from = "/o";
  many.to = "/n";
  for (int i = 0; i < 7; ++i) many.not_moved.emplace_back(std::to_string(i), "not allowed");
  EXPECT_EQ(many.words(),
            "Your jobs moved to /n, but some files are still in /o. These couldn't be "
            "moved: 0 (not allowed), 1 (not allowed), 2 (not allowed), 3 (not "
            "allowed) and 3 more. Nothing was deleted.");
}

TEST(MoveJobs, Refusals) {
  TempDir t;
  fs::create_directories(t / "jobs");
  fs::create_directory_symlink(t / "jobs", t / "link");
  // The link and the folder resolve to the same place, so this is the same folder and not one
  // beside it.
  EXPECT_EQ(refuse(t / "jobs", t / "link"), "That's the jobs folder already. Nothing changed.");
  EXPECT_EQ(refuse(t / "jobs", t / "jobs/sub"),
            "That folder is inside the jobs folder. Pick one outside it. Nothing changed.");
  EXPECT_EQ(
      refuse(t / "jobs", t.path),
      "The jobs folder is inside that folder. Pick one beside it or elsewhere. Nothing changed.");
  // The picked folder needn't exist for it to be judged.
  EXPECT_EQ(refuse(t / "jobs", t / "elsewhere"), std::nullopt);
  // refuse_move accepts a folder below the program's own one, while refuse_own and refuse_shared
  // turn down the same kind of pick further on.
  EXPECT_EQ(refuse_move(t / "own", t / "own/jobs2"), std::nullopt);
  EXPECT_EQ(refuse_move(t / "own", t / "own"),
            "That folder is Vandrel Pro's own. Pick another. Nothing changed.");
  EXPECT_EQ(refuse_move(t / "own", t.path),
            "That folder holds Vandrel Pro's own folder. Pick another. Nothing changed.");
  EXPECT_EQ(refuse_own(t / "app", t / "app/x"),
            "That folder is Vandrel Pro's own. Pick another. Nothing changed.");
  EXPECT_EQ(refuse_shared(t / "app", t / "app/x"),
            "That folder is Vandrel Pro's own. Pick another. Nothing changed.");
}

TEST(MoveJobs, APickInsideTheJobsFolderIsRefusedHoweverItIsWritten) {
  TempDir t;
  fs::create_directories(t / "home/jobs");
  put_file(t / "home/jobs/a.json", "a");
  fs::create_directory_symlink(t / "home", t / "link");
  const std::string in =
      "That folder is inside the jobs folder. Pick one outside it. Nothing changed.";
  const std::string same = "That's the jobs folder already. Nothing changed.";
  const std::string holds =
      "The jobs folder is inside that folder. Pick one beside it or elsewhere. Nothing changed.";
  // Spellings of a few places, through a link, with dots and with trailing separators. `new`
  // doesn't exist, so its ".." has to be worked out without the disk: link/jobs/new/../.. ends at
  // home, which holds the jobs folder. jobs-new shares the first letters with jobs but is a folder
  // beside it, so it's accepted.
  const struct {
    const char* picked;
    std::optional<std::string> said;
  } cases[] = {
      {"link/jobs/new/", in},           {"link/jobs/new/.", in},
      {"link/jobs/./new", in},          {"home/missing/../jobs/new/", in},
      {"link/../home/jobs/x/y/", in},   {"link/jobs/", same},
      {"link/jobs/new/../", same},      {"link/jobs/new/../..", holds},
      {"link/jobs-new/", std::nullopt}, {"home/jobs/../other/", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(refuse(t / "home/jobs", t / c.picked), c.said) << c.picked;
}

TEST(MoveJobs, NeverMovesTheJobsFolderIntoItself) {
  TempDir t;
  fs::create_directories(t / "home/jobs");
  put_file(t / "home/jobs/a.json", "a");
  fs::create_directory_symlink(t / "home", t / "link");
  Real real;
  // This calls the move directly, without refuse() before it, to show that the move makes the
  // check itself.
  for (const char* picked : {"link/jobs/new/", "home/jobs/./new/../new"}) {
    auto m = move_folder_keeping(t / "home/jobs", t / picked, std::nullopt, real);
    EXPECT_EQ(m.words(),
              "Nothing was moved: the new folder is inside the jobs folder. The jobs "
              "folder is still " +
                  (t / "home/jobs").string() + ".")
        << picked;
    // The check has to come before the new folder is created, or a refused move would leave an
    // empty folder among the jobs.
    EXPECT_FALSE(fs::exists(t / "home/jobs/new")) << picked;
  }
  // The same folder reached through a link gets its own reason, and the file in it must be
  // untouched.
  auto onto = move_folder_keeping(t / "home/jobs", t / "link/jobs/", std::nullopt, real);
  EXPECT_EQ(onto.failed, "the new folder is the jobs folder itself");
  EXPECT_EQ(get_file(t / "home/jobs/a.json"), "a");
}

}  // namespace
}  // namespace app::folders
