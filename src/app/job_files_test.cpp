#include "app/job_files.hpp"

#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <random>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app::jobs {
namespace {

using test::get_file;
using test::put_file;
using test::TempDir;

// Test texts carry their format as a leading "F<number>;"; the job record's own reader does
// this for real files.
std::optional<std::uint32_t> fake_format(std::string_view text) {
  if (!text.starts_with("F")) return std::nullopt;
  std::uint32_t n = 0;
  auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), n);
  if (ec != std::errc() || end == text.data() + 1 || *end != ';') return std::nullopt;
  return n;
}

TEST(JobFiles, ReadRefusals) {
  TempDir t;
  EXPECT_EQ(read_text(t / "gone.json").error().words(), "The file isn't there any more.");
  put_file(t / "utf16.json", std::string("\xFF\xFE{\0}\0", 6));
  EXPECT_EQ(read_text(t / "utf16.json").error().words(), "The file isn't a text file.");
  EXPECT_EQ(read_text(t.path).error().words(), "The file can't be read.");
  // A named pipe planted where a job should be is refused at once instead of waiting for a writer.
  ASSERT_EQ(::mkfifo((t / "pipe.json").c_str(), 0600), 0);
  EXPECT_EQ(read_text(t / "pipe.json").error().words(), "The file can't be read.");
  put_file(t / "ok.json", "F6;x");
  EXPECT_EQ(read_text(t / "ok.json"), std::string("F6;x"));
}

TEST(JobFiles, SaveRefusesWorkDoneElsewhere) {
  TempDir t;
  auto p = t / "2026-10-02_smith.json";
  put_file(p, "F6;theirs");
  auto r = save_text(p, "F6;mine", AsRead{"F6;mine-as-read"}, fake_format);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().words(), "the job was saved somewhere else since it was read here");
  EXPECT_EQ(get_file(p), "F6;theirs");
  EXPECT_FALSE(fs::exists(safe::spare_of(p)));

  put_file(p, "F7;newer");
  for (SaveCheck c : {SaveCheck(Unchecked{}), SaveCheck(Over{}), SaveCheck(AsRead{"F7;newer"})}) {
    auto n = save_text(p, "F6;mine", c, fake_format);
    ASSERT_FALSE(n);
    EXPECT_EQ(n.error().words(),
              "a newer Vandrel Pro saved this job since you opened it (format 7)");
  }
  EXPECT_EQ(get_file(p), "F7;newer");
}

TEST(JobFiles, SaveOverARemovedFileWritesItAnew) {
  TempDir t;
  auto p = t / "a.json";
  auto r = save_text(p, "F6;mine", AsRead{"F6;old"}, fake_format);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->gone);
  EXPECT_EQ(get_file(p), "F6;mine");
  auto plain = save_text(t / "b.json", "F6;x", Unchecked{}, fake_format);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->gone);
}

TEST(JobFiles, OlderFormatIsKeptOnce) {
  TempDir t;
  auto p = t / "2026-10-02_smith.json";
  put_file(p, "F5;old");
  auto first = save_text(p, "F6;new", AsRead{"F5;old"}, fake_format);
  ASSERT_TRUE(first);
  auto keep = t / "2026-10-02_smith.format5.json";
  EXPECT_EQ(first->kept, keep);
  EXPECT_EQ(get_file(keep), "F5;old");
  EXPECT_TRUE(first->spare);
  EXPECT_EQ(kept_words(keep),
            "Saved. The file as the older Vandrel Pro saved it is kept beside "
            "it: 2026-10-02_smith.format5.json.");
  put_file(p, "F5;edited by an old copy");
  auto second = save_text(p, "F6;newer", Unchecked{}, fake_format);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->kept);
  EXPECT_EQ(get_file(keep), "F5;old");
  // Text with no format number is neither newer nor older.
  put_file(p, "not json");
  auto plain = save_text(p, "F6;x", AsRead{"not json"}, fake_format);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->kept);
}

TEST(JobFiles, OverNeedsTheSpare) {
  TempDir t;
  auto p = t / "a.json";
  put_file(p, "F6;theirs");
  auto r = save_text(p, "F6;mine", Over{}, fake_format);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->spare);
  EXPECT_EQ(get_file(safe::spare_of(p)), "F6;theirs");
  // A spare that can't be written (a folder in its place) refuses the save.
  put_file(p, "F6;theirs again");
  fs::remove(safe::spare_of(p));
  fs::create_directory(safe::spare_of(p));
  auto refused = save_text(p, "F6;mine", Over{}, fake_format);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().words(), "the file that's there now couldn't be kept as a spare");
  EXPECT_EQ(get_file(p), "F6;theirs again");
}

TEST(JobFiles, Names) {
  struct Row {
    const char* path;
    bool kept;
  };
  for (Row r :
       {Row{"a.format5.json", true}, Row{"a.format12.JSON", true}, Row{"a.format.json", false},
        Row{"a.formatx5.json", false}, Row{"a.format5.txt", false}, Row{"a.format5x.json", false}})
    EXPECT_EQ(is_kept_original(r.path), r.kept) << r.path;
  EXPECT_TRUE(in_testdata("/x/TestData/a.json"));
  EXPECT_FALSE(in_testdata("/x/testdata2/a.json"));
  EXPECT_EQ(ext("/x/A.JSON"), "json");
  EXPECT_EQ(ext("/x/.json"), "");
  EXPECT_EQ(kept_original("/j/2026-10-02_smith.json", 4),
            fs::path("/j/2026-10-02_smith.format4.json"));

  TempDir t;
  put_file(t / "2026-10-02_smith.json", "x");
  put_file(t / "2026-10-02_smith-2.json", "x");
  EXPECT_EQ(copy_target(t.path, "/elsewhere/2026-10-02_smith.json"), t / "2026-10-02_smith-3.json");
  EXPECT_EQ(copy_target(t.path, "/elsewhere/.."), t / "job.json");
  EXPECT_TRUE(ensure_dir(t / "a/b/c"));
  EXPECT_TRUE(ensure_dir(t / "a/b/c"));
  put_file(t / "file", "x");
  auto bad = ensure_dir(t / "file/sub");
  ASSERT_FALSE(bad);
  EXPECT_TRUE(bad.error().starts_with((t / "file/sub").string() + ": ")) << bad.error();
}

// A process killed at random moments while it saves over a file that an older format wrote: the
// job file is always one whole save, the keep copy of the older file holds its bytes exactly or
// isn't there (and is there once the job file has changed), and the spare is one whole version.
// A third of the rounds kill the moment the keep copy's or the spare's name shows, where a copy
// written in place would be caught half made; a third kill only after the child has reported a
// finished save, which must then be on disk, so a save that never reaches the file can't pass by
// being killed early.
TEST(JobFiles, KilledMidSaveLeavesEachFileWhole) {
  TempDir t;
  auto p = t / "2026-10-02_smith.json";
  const auto keep = kept_original(p, 5);
  const auto spare = safe::spare_of(p);
  const std::string old = "F5;" + std::string(300000, 'o');
  const std::string a = "F6;" + std::string(300000, 'a');
  const std::string b = "F6;" + std::string(200000, 'b');
  auto afresh = [&] {
    fs::remove(keep);
    fs::remove(spare);
    put_file(p, old);
  };
  // The kills are spread over about one first save, however fast this disk is.
  afresh();
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(save_text(p, a, Unchecked{}, fake_format));
  const auto first_save = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count();
  std::mt19937 rng(20261216);
  std::uniform_int_distribution<long> delay(0, std::max<long>(first_save, 1000));
  int landed = 0;
  for (int round = 0; round < 30; ++round) {
    afresh();
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::close(done[0]);
      for (int i = 0;; ++i) {
        if (!save_text(p, i % 2 ? b : a, Unchecked{}, fake_format)) ::_exit(1);
        if (::write(done[1], "s", 1) != 1) ::_exit(1);
      }
    }
    ::close(done[1]);
    const fs::path* aim = round % 3 != 0 ? nullptr : round % 2 == 0 ? &keep : &spare;
    const bool after_a_save = round % 3 == 1;
    char c = 0;
    // Waits for the child's first finished save; its exit (a save failed) ends the wait too.
    pollfd first{done[0], POLLIN, 0};
    const bool saved_once =
        !after_a_save || (::poll(&first, 1, 30000) == 1 && ::read(done[0], &c, 1) == 1);
    if (aim) {
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!fs::exists(*aim) && std::chrono::steady_clock::now() < until) {}
    } else {
      ::usleep(static_cast<useconds_t>(delay(rng)));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    int finished = after_a_save && saved_once ? 1 : 0;
    while (::read(done[0], &c, 1) == 1) ++finished;
    ::close(done[0]);
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(finished) +
                 " saves reported finished");
    ASSERT_TRUE(saved_once) << "a save failed";
    std::string now = get_file(p);
    ASSERT_TRUE(now == old || now == a || now == b) << now.size() << " bytes";
    ASSERT_TRUE(read_text(p));
    if (finished > 0) {
      ASSERT_NE(now.substr(0, 3), "F5;") << "a finished save isn't on disk";
      ++landed;
    }
    if (fs::exists(keep)) {
      std::string kept = get_file(keep);
      ASSERT_TRUE(kept == old) << "the keep copy has " << kept.size() << " bytes";
    } else {
      ASSERT_TRUE(now == old) << "the older file was saved over without its keep copy";
    }
    if (fs::exists(spare)) {
      std::string s = get_file(spare);
      ASSERT_TRUE(s == old || s == a || s == b) << "the spare has " << s.size() << " bytes";
    }
  }
  EXPECT_GE(landed, 10);
}

}  // namespace
}  // namespace app::jobs
