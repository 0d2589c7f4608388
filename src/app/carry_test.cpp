#include "app/carry.hpp"

#include "app/folders.hpp"
#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

namespace app::folders {
namespace {

using test::get_file;
using test::put_file;
using test::TempDir;

// The real disk, with renames failing as between two disks and the copy of one name failing.
struct CarryDisk : Real {
  std::string no_copy;
  Done rename(const fs::path&, const fs::path&) override {
    return std::unexpected(std::make_error_code(std::errc::cross_device_link));
  }
  std::expected<std::uint64_t, std::error_code> copy(const fs::path& from,
                                                     const fs::path& to) override {
    if (from.filename() == no_copy)
      return std::unexpected(std::make_error_code(std::errc::no_space_on_device));
    return Real::copy(from, to);
  }
};

TEST(LocalFiles, OnlyTheComputersOwnFilesAreLocal) {
  for (const char* name :
       {"start.log", "desk.txt", "folders.json", "shared-copy", "window-0123abcd.json"})
    EXPECT_TRUE(local_file(name)) << name;
  for (const char* name :
       {"settings.json", "products.json", "view.json", "logo.png", "graphics.txt", "jobs",
        "window-1.json", "window-0123abcd.json.tmp", "start.log.1", "Desk.txt"})
    EXPECT_FALSE(local_file(name)) << name;
}

// The home folder's "Vandrel Pro" holding this computer's files and also the user's own folder:
// only the computer's files move; the jobs and shop files stay, and so does the folder.
TEST(CarryLocal, MovesTheComputersFilesAndLeavesTheOwnFolder) {
  TempDir t;
  const fs::path old = t / "home/Vandrel Pro", now = t / "home/.local/state/Vandrel Pro";
  put_file(old / "start.log", "log");
  put_file(old / "desk.txt", "0123456789");
  put_file(old / "folders.json", R"({"jobs_folder": "/j"})");
  put_file(old / "window-0123abcd.json", "{}");
  put_file(old / "shared-copy/products.json", "[]");
  const char* own[] = {"settings.json", "products.json", "view.json",
                       "graphics.txt",  "logo.png",      "jobs/2026-01-02_smith.json",
                       "notes.txt"};
  for (const char* name : own) put_file(old / name, name);
  Real real;
  const Moved m = carry_local(old, now, real);
  EXPECT_EQ(m.moved, (std::vector<std::string>{"desk.txt", "folders.json", "shared-copy",
                                               "start.log", "window-0123abcd.json"}));
  EXPECT_EQ(carried_note(m), std::nullopt);
  EXPECT_EQ(get_file(now / "start.log"), "log");
  EXPECT_EQ(get_file(now / "desk.txt"), "0123456789");
  EXPECT_EQ(get_file(now / "folders.json"), R"({"jobs_folder": "/j"})");
  EXPECT_EQ(get_file(now / "window-0123abcd.json"), "{}");
  EXPECT_EQ(get_file(now / "shared-copy/products.json"), "[]");
  for (const char* name : {"start.log", "desk.txt", "folders.json", "shared-copy"})
    EXPECT_FALSE(fs::exists(old / name)) << name;
  for (const char* name : own) {
    EXPECT_EQ(get_file(old / name), name);
    EXPECT_FALSE(fs::exists(now / name)) << name;
  }
  EXPECT_FALSE(m.emptied);
  // Once: the next start finds nothing to carry.
  EXPECT_TRUE(carry_local(old, now, real).moved.empty());
}

// A file the new folder holds already is the newer one: it stays, and the old one stays where it
// was. An old folder left empty goes.
TEST(CarryLocal, NeverReplacesANewerFile) {
  TempDir t;
  const fs::path old = t / "Vandrel Pro", now = t / "state/Vandrel Pro";
  put_file(old / "desk.txt", "olddesk000");
  put_file(old / "start.log", "old log");
  put_file(now / "desk.txt", "newdesk000");
  Real real;
  Moved m = carry_local(old, now, real);
  EXPECT_EQ(m.moved, std::vector<std::string>{"start.log"});
  EXPECT_EQ(m.same_name, std::vector<std::string>{"desk.txt"});
  EXPECT_EQ(carried_note(m), std::nullopt);
  EXPECT_EQ(get_file(now / "desk.txt"), "newdesk000");
  EXPECT_EQ(get_file(old / "desk.txt"), "olddesk000");
  EXPECT_EQ(get_file(now / "start.log"), "old log");
  fs::remove(now / "desk.txt");
  m = carry_local(old, now, real);
  EXPECT_EQ(get_file(now / "desk.txt"), "olddesk000");
  EXPECT_TRUE(m.emptied);
  EXPECT_FALSE(fs::exists(old));
}

// Between two disks each file is copied whole before its old copy goes; one that won't copy
// stays where it was, and the note says so.
TEST(CarryLocal, AFileThatWontCopyStaysAndIsNamed) {
  TempDir t;
  const fs::path old = t / "Vandrel Pro", now = t / "state/Vandrel Pro";
  put_file(old / "start.log", std::string(5000, 'l'));
  put_file(old / "folders.json", "{}");
  CarryDisk disk;
  disk.no_copy = "folders.json";
  const Moved m = carry_local(old, now, disk);
  EXPECT_EQ(m.moved, std::vector<std::string>{"start.log"});
  EXPECT_EQ(get_file(now / "start.log"), std::string(5000, 'l'));
  EXPECT_FALSE(fs::exists(old / "start.log"));
  EXPECT_EQ(get_file(old / "folders.json"), "{}");
  EXPECT_FALSE(fs::exists(now / "folders.json"));
  EXPECT_EQ(carried_note(m),
            "Some of this computer's Vandrel Pro files couldn't be moved to " + now.string() +
                ": folders.json (the disk is full). They are still in " + old.string() + ".");
}

TEST(CarryLocal, NothingHappensWithoutAnOldFolderOrWhenItIsTheNewOne) {
  TempDir t;
  Real real;
  EXPECT_TRUE(carry_local(t / "none", t / "state/Vandrel Pro", real).moved.empty());
  EXPECT_FALSE(fs::exists(t / "state"));
  // An old folder with only the user's own files: nothing to carry, nothing made.
  put_file(t / "Vandrel Pro/settings.json", "{}");
  EXPECT_TRUE(carry_local(t / "Vandrel Pro", t / "state/Vandrel Pro", real).moved.empty());
  EXPECT_FALSE(fs::exists(t / "state"));
  // XDG_STATE_HOME set to the home folder itself.
  put_file(t / "Vandrel Pro/start.log", "log");
  const Moved same = carry_local(t / "Vandrel Pro", t.path / "." / "Vandrel Pro", real);
  EXPECT_TRUE(same.moved.empty());
  EXPECT_EQ(get_file(t / "Vandrel Pro/start.log"), "log");
  // The new folder can't be made: everything stays, and the note says where it is.
  put_file(t / "state", "a file where the folder goes");
  const Moved blocked = carry_local(t / "Vandrel Pro", t / "state/Vandrel Pro", real);
  EXPECT_TRUE(blocked.moved.empty());
  EXPECT_EQ(get_file(t / "Vandrel Pro/start.log"), "log");
  EXPECT_EQ(carried_note(blocked), "This computer's Vandrel Pro files are still in " +
                                       (t / "Vandrel Pro").string() + ": " +
                                       (t / "state/Vandrel Pro").string() +
                                       " couldn't be made (a file is where a folder goes).");
}

}  // namespace
}  // namespace app::folders
