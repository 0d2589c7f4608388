/*
 * Drives `Writer` through whole scenarios and judges it by what ends up on the disk, which outcome
 * it hands back and whether the crash slot is empty. The `WriterTest` cases run over an in-memory
 * disk whose gate can stop a worker inside `create`, so that a request arriving in the middle of a
 * write is repeatable. Such a case closes the gate, queues a write, waits until the worker is
 * stuck, acts on the writer, opens the gate and only then looks at the result. The crash case
 * works on real files, since `last_write` takes no disk to write through.
 */
#include "app/recover_writer.hpp"

#include "app/mem_disk_test.hpp"
#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <condition_variable>

namespace app::recover {
namespace {

// The in-memory disk behind a lock, with a gate that holds every write until it is opened, so
// that a test can queue work while a write is under way.
struct GateDisk : safe::Disk {
  // Reached from the worker and the test thread alike, so each override below takes `m` before
  // calling in. Tests that set `mem.files` directly do so while no worker is busy.
  test::MemDisk mem;
  std::mutex m;
  std::condition_variable cv;
  bool open = true;
  int waiting = 0;
  std::vector<std::pair<std::string, std::string>> written;  // (copy, bytes) as renamed in

  void close_gate() {
    std::lock_guard l(m);
    open = false;
  }
  void open_gate() {
    {
      std::lock_guard l(m);
      open = true;
    }
    cv.notify_all();
  }
  // Close the gate first: with it open, `create` raises and lowers `waiting` under one hold of the
  // lock, so this wait would never see it above zero.
  void until_waiting() {
    std::unique_lock l(m);
    cv.wait(l, [&] { return waiting > 0; });
  }
  std::expected<std::unique_ptr<File>, std::error_code> create(const fs::path& p) override {
    std::unique_lock l(m);
    ++waiting;
    // One condition variable serves two waits, the test's for `waiting` and the worker's for
    // `open`, hence notify_all in both places.
    cv.notify_all();
    cv.wait(l, [&] { return open; });
    --waiting;
    return mem.create(p);
  }
  safe::Result write(File& f, std::string_view b) override {
    std::lock_guard l(m);
    return mem.write(f, b);
  }
  safe::Result sync(File& f) override {
    std::lock_guard l(m);
    return mem.sync(f);
  }
  safe::Result rename(const fs::path& a, const fs::path& b) override {
    std::lock_guard l(m);
    auto r = mem.rename(a, b);
    // Recorded after a rename that worked, with the bytes found under the new name, so the list
    // shows finished copies in order and no failed attempts.
    if (r) written.emplace_back(b.native(), *mem.at(b.native()));
    return r;
  }
  safe::Result remove(const fs::path& p) override {
    std::lock_guard l(m);
    return mem.remove(p);
  }
  bool exists(const fs::path& p) override {
    std::lock_guard l(m);
    return mem.exists(p);
  }
  std::expected<std::string, std::error_code> read(const fs::path& p) override {
    std::lock_guard l(m);
    return mem.read(p);
  }
  std::optional<std::string> at(const fs::path& p) {
    std::lock_guard l(m);
    return mem.at(p.native());
  }
  std::vector<std::pair<std::string, std::string>> writes() {
    std::lock_guard l(m);
    return written;
  }
};

const Names test_names{"/mem/a.json", "desk01", "b2b2b2"};
const fs::path copy_path = numbered(test_names.file, test_names.desk, test_names.base, 0);
const fs::path copy1_path = numbered(test_names.file, test_names.desk, test_names.base, 1);

std::shared_ptr<const std::string> text(const char* s) {
  return std::make_shared<const std::string>(s);
}

// Waits for the writer's thread however long a busy machine takes to run it; a hang is the test's
// time limit to catch.
void settle(Writer& w) {
  while (w.busy()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

struct WriterTest : ::testing::Test {
  std::shared_ptr<GateDisk> disk = std::make_shared<GateDisk>();
  // The crash slot is process-wide, so text left in it by one test would still be there in the
  // next.
  void TearDown() override { let_go(nullptr); }
};

TEST_F(WriterTest, EditsWhileAWriteRunsGiveOneMoreWriteOfTheNewest) {
  Writer w = Writer::on(disk);
  disk->close_gate();
  w.write_own(test_names, text("one"));
  // Without this wait the worker might not have picked up "one" before "two" and "three" replace
  // it, and the count of writes would vary from run to run.
  disk->until_waiting();
  w.write_own(test_names, text("two"));
  w.write_own(test_names, text("three"));
  disk->open_gate();
  settle(w);
  auto writes = disk->writes();
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0], std::make_pair(copy_path.native(), std::string("one")));
  EXPECT_EQ(writes[1], std::make_pair(copy_path.native(), std::string("three")));
  EXPECT_EQ(w.file(), copy_path);
  auto last = w.take_last();
  ASSERT_TRUE(last && last->has_value());
  // Taking the outcome empties it, so a window can't report the same write twice.
  EXPECT_FALSE(w.take_last());
}

TEST_F(WriterTest, LookRewritesOnlyAVanishedOwnCopy) {
  Writer w = Writer::on(disk);
  w.look(test_names, text("x"));
  settle(w);
  EXPECT_TRUE(disk->writes().empty());  // no first copy from a look
  w.write_own(test_names, text("a"));
  settle(w);
  w.look(test_names, text("a"));
  settle(w);
  EXPECT_EQ(disk->writes().size(), 1u);
  // Goes straight to the disk and past the writer, which therefore has to notice the loss by
  // looking.
  ASSERT_TRUE(disk->remove(copy_path));  // another program took it away
  w.look(test_names, text("a"));
  settle(w);
  EXPECT_EQ(disk->writes().size(), 2u);
  EXPECT_EQ(disk->at(copy_path), "a");
}

TEST_F(WriterTest, NameClaimsTheFirstFreeName) {
  disk->mem.files[copy_path.native()] = "someone else's";
  Writer w = Writer::on(disk);
  w.name(test_names);
  settle(w);
  EXPECT_EQ(w.file(), copy1_path);
  EXPECT_FALSE(disk->at(copy1_path));  // claimed, not written
  w.write_own(test_names, text("mine"));
  settle(w);
  EXPECT_EQ(disk->at(copy1_path), "mine");
  EXPECT_EQ(disk->at(copy_path), "someone else's");
}

// The write already under way can't be called back, so the copy appears first and is removed
// afterwards; neither its outcome nor its name may remain.
TEST_F(WriterTest, ForgetDuringAWriteRemovesTheCopyAndDropsTheOutcome) {
  Writer w = Writer::on(disk);
  disk->close_gate();
  w.write_own(test_names, text("one"));
  disk->until_waiting();
  w.forget();
  disk->open_gate();
  settle(w);
  EXPECT_FALSE(disk->at(copy_path));
  EXPECT_FALSE(w.take_last());
  EXPECT_FALSE(w.file());
  EXPECT_FALSE(leaving(copy_path));
}

TEST_F(WriterTest, ForgetOfAClaimedNameQueuesNoRemoval) {
  disk->mem.files[copy_path.native()] = "someone else's";
  Writer w = Writer::on(disk);
  w.name(test_names);
  settle(w);
  disk->mem.files[copy1_path.native()] = "appeared";
  w.forget();
  // No `settle` before this: `forget` must not even queue work, because the writer claimed the
  // name but never wrote there, and the file that has appeared belongs to someone else.
  EXPECT_FALSE(w.busy());
  EXPECT_EQ(disk->at(copy1_path), "appeared");
}

TEST_F(WriterTest, NoFreeNameIsReported) {
  // Numbers 0 to 999 are all taken, which leaves no name to claim.
  for (std::uint32_t n = 0; n <= 999; ++n)
    disk->mem.files.emplace(numbered(test_names.file, test_names.desk, test_names.base, n).native(),
                            "x");
  Writer w = Writer::on(disk);
  w.write_own(test_names, text("a"));
  settle(w);
  auto last = w.take_last();
  ASSERT_TRUE(last && !last->has_value());
  EXPECT_EQ(last->error().words(), "the file couldn't be written");
}

TEST_F(WriterTest, DroppingAWriterCancelsItsPendingRequest) {
  {
    Writer w = Writer::on(disk);
    disk->close_gate();
    w.write_own(test_names, text("one"));
    disk->until_waiting();
    // Still pending when the block ends. The gate is closed at that moment, so a destructor that
    // waited for the worker would hang here.
    w.write_own(test_names, text("two"));
  }
  disk->open_gate();
  // The writer is gone and can't be asked whether it is busy, so the test waits on the
  // process-wide count of workers instead.
  drain(std::chrono::milliseconds(2000));
  auto writes = disk->writes();
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].second, "one");
}

TEST_F(WriterTest, AWriterOnTheCallersThreadHasDoneItsWorkWhenTheCallReturns) {
  Writer w = Writer::here(disk);
  const std::int64_t running = RUNNING.load();
  w.write_own(test_names, text("one"));
  EXPECT_EQ(RUNNING.load(), running);
  EXPECT_FALSE(w.busy());
  EXPECT_EQ(disk->at(copy_path), "one");
  EXPECT_TRUE(w.take_last().has_value());
  w.forget();
  EXPECT_FALSE(disk->at(copy_path));
}

TEST(RecoverCrash, LastWriteWritesTheNewestHeldText) {
  test::TempDir t;
  Names names{t / "a.json", "desk01", "b2b2b2"};
  auto copy = numbered(names.file, names.desk, names.base, 0);
  {
    Writer w;
    // The same object goes to `hold` and `write_own`, since the slot is cleared by comparing
    // pointers and not text.
    auto one = text("one");
    w.hold(names, one);
    w.write_own(names, one);
    // The real disk: as long as a busy machine takes over the write and its syncs.
    while (w.busy()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(last_write());  // written already: the slot is empty
    w.hold(names, text("two"));
    // The writer is still alive, so the crash write replaces the writer's own copy and takes no
    // new number.
    auto crash = last_write();
    ASSERT_TRUE(crash && crash->has_value());
    EXPECT_EQ(test::get_file(copy), "two");
    EXPECT_FALSE(last_write());
    // With the writer gone, a crash write takes a free name.
    w.hold(names, text("three"));
  }
  auto crash = last_write();
  ASSERT_TRUE(crash && crash->has_value());
  // Its copy is still there under the unnumbered name, so the next free one is taken.
  EXPECT_EQ(test::get_file(copy), "two");
  EXPECT_EQ(test::get_file(numbered(names.file, names.desk, names.base, 1)), "three");
  // This test has no fixture whose TearDown would clear the slot.
  let_go(nullptr);
}

TEST(RecoverDrain, ReturnsAtOnceWithoutWorkers) {
  auto start = std::chrono::steady_clock::now();
  drain(std::chrono::milliseconds(3000));
  // Well under the 3000 ms limit, so a `drain` that slept through its whole limit would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
}

}  // namespace
}  // namespace app::recover
