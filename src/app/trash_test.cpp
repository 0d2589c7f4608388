/*
 * Runs the delete of a job end to end against temporary folders, and checks the sentences built
 * around it. Most tests that move files put a few one-byte files in a TempDir, hand delete_job a
 * Bin made by TrashBin, then compare both the report and the words made from it. The name rules,
 * the list-row sentence and the note are checked from tables of cases without any move. One test
 * calls the real to_bin, with a path that doesn't exist. The probe tests set file times by hand,
 * since age decides which probes go.
 */
#include "app/trash.hpp"

#include "app/home_row.hpp"
#include "app/recover.hpp"
#include "app/test_dir_test.hpp"
#include "solve/testing.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace app::jobs {
namespace {

using test::put_file;
using test::TempDir;

// A Trash that moves files into a folder of its own, or leaves some behind, or says no.
struct TrashBin {
  // Has to exist before the first move and lie on the same file system as the job: fs::rename
  // makes no folder and doesn't copy across file systems, it throws. The tests create it inside
  // their TempDir for that reason.
  fs::path into;
  std::size_t keep_last = 0;  // this many paths are left in place
  // Answered after the moves, which aren't undone, so an error can come with files already moved.
  std::optional<std::string> answer_error;
  // The returned Bin holds a pointer to this TrashBin, so the TrashBin must outlive it.
  Bin bin() {
    return Bin{[this](const std::vector<fs::path>& ps) -> std::expected<void, std::string> {
      // With 3 paths and keep_last 1, paths 0 and 1 move and path 2 stays. Adding on the left,
      // rather than subtracting from size(), keeps the unsigned sum from wrapping when keep_last
      // is larger than the list.
      for (std::size_t i = 0; i + keep_last < ps.size(); ++i)
        fs::rename(ps[i], into / ps[i].filename());
      if (answer_error) return std::unexpected(*answer_error);
      return {};
    }};
  }
};

TEST(JobOwned, KindsFromNames) {
  const std::string copy = "x.json.abc123.0123456789abcdef.recover";
  struct Row {
    std::string name;
    std::optional<Owned> kind;
  };
  // The near misses matter as much as the hits, because a name wrongly owned would be deleted
  // along with the job. A shared beginning isn't enough (xs.json, x-2.json), a kept original needs
  // digits only after "format", and a .saving name needs a tag between the dots. The temp of a
  // kept original, x.format3.json.77-1a2b-1.saving, isn't the job's either, while those of x.json
  // and x.json.bak are.
  const Row rows[] = {
      {"x.json", Owned::Job},
      {"X.JSON.BAK", Owned::Spare},
      {"x_sheet.jpg", Owned::Sheet},
      {"x_sheet.PNG", Owned::Sheet},
      {"x_sheet.gif", std::nullopt},
      {"x_sheet.png.new.saving", Owned::Temp},
      {"x.format12.json", Owned::KeptOriginal},
      {"x.format.json", std::nullopt},
      {"x.format1a.json", std::nullopt},
      {"x.format3.json.77-1a2b-1.saving", std::nullopt},
      {"x.json.77-1a2b-1.saving", Owned::Temp},
      {"x.json.bak.77-1a2b-1.saving", Owned::Temp},
      {"x.json..saving", std::nullopt},
      {copy, Owned::Recovery},
      {copy + ".2.aside", Owned::Recovery},
      {copy + ".x.aside", std::nullopt},
      {copy + ".1-2-3.saving", Owned::Temp},
      {"x-2.json", std::nullopt},
      {"xs.json", std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(owned("x", r.name), r.kind) << r.name;
  EXPECT_EQ(owned("2026-10-02_main-floor", "2026-10-02_main-floor.JSON.BAK"), Owned::Spare);
  EXPECT_EQ(owned("2026-10-02_main-floor", "2026-10-02_main-floors.json"), std::nullopt);
  EXPECT_EQ(owned("ÉTÉ", "été.json"), Owned::Job);  // full lower-casing
}

TEST(JobTrash, ListDeleteAndWords) {
  TempDir t;
  fs::create_directory(t / "bin");
  auto job = t / "x.json";
  for (const char* n : {"x.json", "a_first.json", "x.json.bak", "x_sheet.jpg", "x_sheet.png",
                        "x.json.1-2-3.saving", "y.json"})
    put_file(t / n, "z");
  auto files = job_files(job);
  // Seven files were written; a_first.json and y.json belong to other jobs and stay out.
  ASSERT_EQ(files.size(), 5u);
  EXPECT_EQ(files[0], std::make_pair(job, Owned::Job));
  // The five files are all accounted for: the job, one sheet, one .bak as the older copy, and 2
  // others, which are the second sheet and the .saving temp.
  EXPECT_EQ(delete_says(files),
            "It goes to the Trash, with its measure sheet, 1 older copy and 2 other files. You "
            "can put it back from there.");
  EXPECT_EQ(sheet_files(job), (std::vector<fs::path>{t / "x_sheet.jpg", t / "x_sheet.png"}));

  TrashBin fake{t / "bin", 0, std::nullopt};
  auto moved = delete_job(job, fake.bin());
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->gone.size(), 5u);
  EXPECT_TRUE(fs::exists(t / "y.json"));
  EXPECT_EQ(moved_words("Smith", *moved), "Smith moved to the Trash.");
  // The first delete took x.json away, so the same call now fails on a missing job file.
  auto none = delete_job(job, fake.bin());
  ASSERT_FALSE(none);
  EXPECT_EQ(
      not_moved_words("Smith", none.error()),
      "Couldn't move Smith to the Trash: its file isn't there any more. Nothing was deleted.");
  EXPECT_EQ(delete_says({{job, Owned::Job}}),
            "It goes to the Trash. You can put it back from there.");
}

// A row as the list makes it for a job that solved, with these counts and marks.
JobRow trash_row(std::uint64_t rooms, std::uint64_t flights, std::optional<std::string> quoted = {},
                 std::optional<std::string> handed_off = {}) {
  JobRow r;
  r.rooms = rooms;
  r.flights = flights;
  r.measured = Measured::area("120.00 SF");
  r.facts.quoted = std::move(quoted);
  r.facts.handed_off = std::move(handed_off);
  return r;
}

// Rows come from three sources: real files read through row(), broken_row(), and trash_row() with
// chosen counts.
TEST(JobTrash, WhatAJobHoldsFromItsListRow) {
  TempDir t;
  // Valid JSON but not a job, so the row comes out broken although the file can be parsed.
  put_file(t / "list.json", "[1, 2]");
  JobRow unsolved = row(t / "list.json", {});
  ASSERT_TRUE(unsolved.facts.broken);
  JobRow wont_solve = trash_row(2, 0);
  // Replaces the area with a failure; the sentence then gives the rooms alone and doesn't repeat
  // the failure text.
  wont_solve.measured = Measured::failed("won't solve: 1 problem");
  JobRow sample = row(solve::testing::sample_path("2026-10-02_main-floor"), {});
  sample.facts.quoted = "2026-11-03";
  struct Case {
    const char* name;
    JobRow row;
    std::string says;
  };
  // An area is told only when there are rooms or flights: the "nothing yet" rows carry 120.00 SF
  // too, and it is left out. Dates go in year first and come out month first. One room or flight
  // takes the singular.
  const Case cases[] = {
      {"a file that won't open", unsolved, "Its file won't open, so what it holds isn't known."},
      {"a file whose reading crashed", broken_row(t / "x.json"),
       "Its file won't open, so what it holds isn't known."},
      {"nothing yet, quoted", trash_row(0, 0, "2026-10-02"), "No rooms yet, quoted 10-02-2026."},
      {"nothing yet", trash_row(0, 0), "No rooms yet."},
      {"one room", trash_row(1, 0), "1 room, 120.00 SF."},
      {"rooms and a flight", trash_row(2, 1), "2 rooms, 1 flight of stairs, 120.00 SF."},
      {"flights alone", trash_row(0, 3), "3 flights of stairs, 120.00 SF."},
      {"rooms that won't solve", wont_solve, "2 rooms."},
      {"quoted and handed off", trash_row(1, 2, "2026-10-02", "2026-11-13"),
       "1 room, 2 flights of stairs, 120.00 SF, quoted 10-02-2026, handed off 11-13-2026."},
      {"a sample job", sample, "4 rooms, 425.50 SF, quoted 11-03-2026."},
  };
  for (const Case& c : cases) EXPECT_EQ(delete_holds(c.row), c.says) << c.name;
}

TEST(JobTrash, PartialMovesAreToldTruly) {
  TempDir t;
  fs::create_directory(t / "bin");
  auto job = t / "x.json";
  for (const char* n : {"x.json", "x.json.bak", "x_sheet.jpg"}) put_file(t / n, "z");
  // Leaves one path behind yet answers success, so delete_job has to find the leftover itself
  // rather than take the answer as proof.
  TrashBin fake{t / "bin", 1, std::nullopt};
  auto r = delete_job(job, fake.bin());
  ASSERT_FALSE(r);
  // Three files less the one kept back. Those 2 must be reported, as the person has to put them
  // back from the Trash.
  EXPECT_EQ(r.error().gone.size(), 2u);
  EXPECT_EQ(not_moved_words("Smith", r.error()),
            "Couldn't move Smith to the Trash: some of its files stayed where they were. 2 of its "
            "files are there already: put them back from there. Nothing was deleted for good.");
  // The three stops that end the reason must not pile up before the sentence's own, and a count of
  // 1 turns "are" and "them" into "is" and "it".
  EXPECT_EQ(not_moved_words("Smith", NotMoved{"the system said no (busy)...", {job}}),
            "Couldn't move Smith to the Trash: the system said no (busy). 1 of its files is there "
            "already: put it back from there. Nothing was deleted for good.");
}

TEST(JobTrash, BinNoteOnlyWhenFilesStayed) {
  using Outcome = std::expected<Moved, NotMoved>;
  const Outcome moved = Moved{{"x.json"}};
  const Outcome stayed = std::unexpected(NotMoved{"some of its files stayed where they were", {}});
  struct Case {
    Outcome outcome;
    std::vector<std::string> names;
    std::optional<BinNote> want;
  };
  // Names win over the outcome: when there are some, they become the lines under the folder
  // heading, even after a full move. Without names, a failed delete shows its sentence, and a full
  // move gives no note.
  const Case cases[] = {
      {moved, {}, std::nullopt},
      {stayed, {}, BinNote{"Not every file is in the Trash", {"Couldn't move Smith."}}},
      {stayed,
       {"x.json", "x_sheet.png"},
       BinNote{"This folder's Trash is off or missing", {"x.json", "x_sheet.png"}}},
      {moved, {"x.json"}, BinNote{"This folder's Trash is off or missing", {"x.json"}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(bin_note("Couldn't move Smith.", c.outcome, c.names), c.want);
}

// The path doesn't exist, so nothing lands in the real Trash. Only the opening is compared; the
// text inside the brackets is left open.
TEST(JobTrash, TheSystemTrashWordsItsRefusal) {
  TempDir t;
  auto r = to_bin({t / "not-there.json"});
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().starts_with("the system said no (")) << r.error();
}

TEST(JobTrash, StaleProbesOnly) {
  TempDir t;
  auto probe = [&](const std::string& name, int age) {
    auto p = t / name;
    put_file(p, "");
    test::set_age(p, age);
    return p;
  };
  // Both ages keep one second away from the 600 s limit, because this sweep runs on the real
  // clock, which moves on while the test works.
  auto fresh = probe(".vandrel-bin-check-0123456789abcdef.tmp", 599);
  auto stale = probe(".vandrel-bin-check-0123456789abcdee.tmp", 601);
  // Old enough to go, but a probe name takes lower-case hex only; the next one is a digit short,
  // with 15 instead of 16. Neither may be removed.
  auto upper = probe(".vandrel-bin-check-0123456789ABCDEF.tmp", 601);
  auto short_name = probe(".vandrel-bin-check-0123456789abcde.tmp", 601);
  fs::create_directory(t / ".vandrel-bin-check-0123456789abcded.tmp");
  sweep_probes(t.path);
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(upper));
  EXPECT_TRUE(fs::exists(short_name));
  EXPECT_TRUE(fs::exists(t / ".vandrel-bin-check-0123456789abcded.tmp"));
}

TEST(JobTrash, AProbeGoesOnlyWhenMoreThan600SecondsOld) {
  TempDir t;
  // A fixed clock makes the exact limit testable. The nanoseconds are well above 0, so taking 1
  // away below stays a valid time.
  const timespec now{1800000000, 500000000};
  struct Row {
    const char* hex;
    std::int64_t sec;
    long nsec;
    bool stays;
  };
  // Exactly 600 s old stays, and 600 s plus one nanosecond goes, so whole seconds alone can't
  // decide. A time ahead of the clock counts as not old and stays.
  const Row rows[] = {
      {"0000000000000599", now.tv_sec - 599, now.tv_nsec, true},
      {"0000000000000600", now.tv_sec - 600, now.tv_nsec, true},
      {"0000000600000001", now.tv_sec - 600, now.tv_nsec - 1, false},
      {"0000000000000601", now.tv_sec - 601, now.tv_nsec, false},
      {"ffffffffffffffff", now.tv_sec + 1, now.tv_nsec, true},
  };
  for (const Row& r : rows) {
    auto p = t / (std::string(".vandrel-bin-check-") + r.hex + ".tmp");
    put_file(p, "");
    test::set_time(p, r.sec, r.nsec);
  }
  sweep_probes(t.path, now);
  for (const Row& r : rows)
    EXPECT_EQ(fs::exists(t / (std::string(".vandrel-bin-check-") + r.hex + ".tmp")), r.stays)
        << r.hex;
}

}  // namespace
}  // namespace app::jobs
