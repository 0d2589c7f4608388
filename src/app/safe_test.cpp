/*
 * Tests the write protocol first on an in-memory disk and then on real files. `cases` lists the
 * starting situations, `disk_for` builds a disk for one of them and `run` calls the matching entry
 * point. The disk counts its operations, so a clean run gives the number of steps and later runs
 * make each step fail in turn, or crash there. `expect_sound` holds what must be true after any of
 * these runs, while `expect_rows` pins the exact result for chosen steps. The tests on real files
 * cover what memory can't show: links, file ages and folder contents.
 */
#include "app/safe.hpp"

#include "app/mem_disk_test.hpp"
#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app::safe {
namespace {

using test::MemDisk;
using test::TempDir;
// Compare against these whole values. A bare truth test on the result would only say that there
// was no error, and so would pass for a refused write as well.
const std::expected<bool, Failed> not_written{false};
const std::expected<bool, Failed> written_ok{true};

// `S` has to stay equal to `spare_of(T)`, because the tests look for the spare there.
const std::string T = "/mem/job.json";
const std::string S = "/mem/job.json.bak";

// One way into the protocol, with the disk as it stands before the write.
struct Case {
  const char* name;
  std::optional<std::string> old;    // the target's content before
  std::optional<std::string> spare;  // the spare's content before
  // What the caller claims to have read. It may differ from `old`, which is how a change by
  // another program is set up.
  std::optional<std::string> earlier;
  // With this set, a spare that can't be kept stops the write; without it the write goes on.
  bool keep_spare = false;
  bool check = false;
  // When set, `run` ignores `earlier`, `keep_spare` and `check`, since `write_new_with` takes none
  // of them.
  bool is_new = false;  // write_new_with
  bool no_links = false;
};

// Differs from the other contents used here, so finding it in the target proves that the new bytes
// arrived.
const std::string new_text = "{\"format\":6,\"new\":true}\n";

// The names are more than labels: `EveryEntryWithoutFailure` picks its expectations by comparing
// them, so a renamed case must be renamed there too.
std::vector<Case> cases() {
  return {
      {"fresh file, no check", std::nullopt, std::nullopt, std::nullopt, false, false},
      {"fresh file, checked", std::nullopt, std::nullopt, std::nullopt, false, true},
      {"over old, nothing read", "old", "older", std::nullopt, false, false},
      {"over old, read and checked", "old", "older", "old", false, true},
      {"over old, read, checked, spare required", "old", "older", "old", true, true},
      {"over old, read, unchecked", "old", std::nullopt, "old", false, false},
      {"same bytes as read", new_text, "older", new_text, true, true},
      {"changed since read", "theirs", "older", "old", false, true},
      {"appeared since", "theirs", std::nullopt, std::nullopt, false, true},
      {"write new, none there", std::nullopt, std::nullopt, std::nullopt, false, false, true},
      {"write new, one there", "old", std::nullopt, std::nullopt, false, false, true},
      {"write new, no links", std::nullopt, std::nullopt, std::nullopt, false, false, true, true},
      {"write new, no links, one there", "old", std::nullopt, std::nullopt, false, false, true,
       true},
  };
}

// Each run needs a disk of its own, as both the files and the operation count change during a run.
MemDisk disk_for(const Case& c) {
  MemDisk d;
  if (c.old) d.files[T] = *c.old;
  if (c.spare) d.files[S] = *c.spare;
  d.no_links = c.no_links;
  return d;
}

// Runs the entry; gives whether it said the new bytes were written, and the failure if any.
struct Outcome {
  // False with `failed` empty is a real result: `write_new_with` found the name taken, which it
  // doesn't treat as a failure.
  bool written = false;
  bool spare = false;
  std::optional<Failed> failed;
};

Outcome run(MemDisk& d, const Case& c) {
  Outcome o;
  if (c.is_new) {
    auto r = write_new_with(d, T, new_text);
    if (r) {
      // Success here may still carry false, so the value is copied and not assumed.
      o.written = *r;
    } else {
      o.failed = r.error();
    }
  } else {
    std::optional<std::string_view> earlier;
    // A view into the case, which outlives the call.
    if (c.earlier) earlier = *c.earlier;
    auto r = write_spare_with(d, T, new_text, earlier, c.keep_spare, c.check);
    if (r) {
      o.written = true;
      o.spare = r->spare;
    } else {
      o.failed = r.error();
    }
  }
  return o;
}

// What must hold after any outcome, failure or not.
void expect_sound(const MemDisk& d, const Case& c, const Outcome& o, bool crashed,
                  const std::string& where) {
  SCOPED_TRACE(where);
  auto target = d.at(T);
  // Never a mixture: the old bytes or the new ones.
  EXPECT_TRUE(target == c.old || target == new_text);
  if (o.written) {
    EXPECT_EQ(target, new_text);
    // A reported spare must hold exactly what the caller read; otherwise the earlier spare, or its
    // absence, must be unchanged.
    EXPECT_EQ(d.at(S), o.spare ? c.earlier : c.spare);
  } else {
    // Not reported as written: the target is as it was.
    EXPECT_EQ(target, c.old);
    auto spare = d.at(S);
    if (o.failed && (o.failed->stage == Stage::Create || o.failed->stage == Stage::Write ||
                     o.failed->stage == Stage::Sync || o.failed->stage == Stage::Spare)) {
      // Create, Write and Sync fail before the spare is begun, and Spare means its rename didn't
      // happen, so the older spare must still be there.
      EXPECT_EQ(spare, c.spare);
    } else {
      // The second check and the final rename come after the spare, so a failure there may find it
      // already replaced. The first check comes before it, so both states are allowed.
      EXPECT_TRUE(spare == c.spare || spare == c.earlier);
    }
  }
  // A temporary stays only when its own removal failed (never reported) or after a crash.
  if (!crashed && d.failed_op != "remove") {
    EXPECT_EQ(d.temporaries(), 0);
  }
}

TEST(SafeWrite, EveryEntryWithoutFailure) {
  for (const Case& c : cases()) {
    MemDisk d = disk_for(c);
    Outcome o = run(d, c);
    expect_sound(d, c, o, false, c.name);
    std::string n = c.name;
    // The four cases whose target is in the way. Two fail their check, and the two that write a
    // new file just answer false.
    bool refused = n == "changed since read" || n == "appeared since" ||
                   n == "write new, one there" || n == "write new, no links, one there";
    EXPECT_EQ(o.written, !refused) << n;
    if (n == "changed since read" || n == "appeared since") {
      // Both end in Other: in the first case the bytes differ, in the second a file exists where
      // the caller read none.
      EXPECT_EQ(o.failed, (Failed{Stage::Check, Reason::Other})) << n;
    }
    if (n == "write new, one there") {
      EXPECT_FALSE(o.failed) << n;
    }
    if (n == "over old, read and checked") {
      // The spare is optional in this case but still made, because "old" differs from the new
      // text.
      EXPECT_TRUE(o.spare);
    }
    if (n == "same bytes as read") {
      // Old and new bytes are equal, so the spare keeps "older" even though the case requires a
      // spare.
      EXPECT_FALSE(o.spare);
    }
  }
}

TEST(SafeWrite, AFailureAtEveryOperationLeavesOldOrNewAndTellsTheTruth) {
  for (const Case& c : cases()) {
    MemDisk clean = disk_for(c);
    run(clean, c);
    // Taken from a run without failure. A checked write over an old file needs 10 operations, so
    // that case is run 10 more times, failing at 1, then 2, up to 10.
    const int total = clean.ops;
    // Guards against an empty loop: a disk that stopped counting would make the test pass without
    // trying anything.
    ASSERT_GT(total, 2) << c.name;
    for (int k = 1; k <= total; ++k) {
      MemDisk d = disk_for(c);
      d.fail_at = k;
      Outcome o = run(d, c);
      expect_sound(d, c, o, false,
                   std::string(c.name) + ", failing operation " + std::to_string(k));
    }
  }
}

TEST(SafeWrite, ACrashAtEveryOperationLeavesOldOrNew) {
  for (const Case& c : cases()) {
    MemDisk clean = disk_for(c);
    run(clean, c);
    for (int k = 1; k <= clean.ops; ++k) {
      MemDisk d = disk_for(c);
      d.fail_at = k;
      d.crash = true;
      Outcome o = run(d, c);
      // Passing true allows temporaries to remain, since nothing can clean up after a crash. The
      // target must still hold the old bytes or the new.
      expect_sound(d, c, o, true,
                   std::string(c.name) + ", crash at operation " + std::to_string(k));
    }
  }
}

// What the disk holds after each outcome, row by row of the protocol's promise, for a failure at
// one operation or another program's change just before it. The operations are numbered as the
// clean run asks for them (pinned below), so a row names the step it lands in.
struct Row {
  int fail_at = 0;    // the operation that fails (ENOSPC, or EIO for a read), 0 for none
  int meddle_at = 0;  // the operation before which another program changes the target, 0 for none
  // The whole `Failed` is compared, so a right reason reported at the wrong stage fails the row.
  std::optional<Failed> failed;  // none: written
  std::optional<std::string> target;
  std::optional<std::string> spare;
  // Whether this write reported a new spare. It can be false while `spare` has content, when an
  // older one was left in place.
  bool spare_written = false;
};

void expect_rows(const Case& c, const std::vector<std::string>& steps,
                 const std::optional<std::string>& theirs, const std::vector<Row>& rows) {
  SCOPED_TRACE(c.name);
  MemDisk clean = disk_for(c);
  run(clean, c);
  // Compared first because the rows refer to steps by number. If the protocol gains or loses a
  // step, this shows that the rows need renumbering.
  EXPECT_EQ(clean.done, steps);
  for (const Row& r : rows) {
    MemDisk d = disk_for(c);
    d.fail_at = r.fail_at;
    d.meddle_at = r.meddle_at;
    d.meddle_path = T;
    // None means the other program removes the target instead of changing it.
    d.meddle_bytes = theirs;
    Outcome o = run(d, c);
    SCOPED_TRACE("failing operation " + std::to_string(r.fail_at) + ", changed before operation " +
                 std::to_string(r.meddle_at));
    EXPECT_EQ(o.failed, r.failed);
    // Holds because the rows are used with `write_spare_with` cases, where not written always
    // comes with a failure.
    EXPECT_EQ(o.written, !r.failed);
    EXPECT_EQ(o.spare, r.spare_written);
    EXPECT_EQ(d.at(T), r.target);
    EXPECT_EQ(d.at(S), r.spare);
    // No row makes a removal fail, so nothing may be left over, whatever the outcome.
    EXPECT_EQ(d.temporaries(), 0);
  }
}

TEST(SafeWrite, EachOutcomeLeavesTheDiskAsPromised) {
  // Steps 1 to 3 make the new temporary, 4 is the first check, 5 to 8 write the spare and rename
  // it into place, 9 is the second check and 10 puts the new file in place.
  const std::vector<std::string> over_steps = {"create", "write", "sync",   "read", "create",
                                               "write",  "sync",  "rename", "read", "rename"};
  const Failed full_at_spare{Stage::Spare, Reason::Full};
  // A read that fails in a check is reported as Busy, as opposed to `changed`, where the read
  // worked and the content was wrong.
  const Failed unreadable{Stage::Check, Reason::Busy};
  const Failed changed{Stage::Check, Reason::Other};
  Case keep{"over old, read, checked, spare required", "old", "older", "old", true, true};
  expect_rows(keep, over_steps, "theirs",
              {
                  {1, 0, Failed{Stage::Create, Reason::Full}, "old", "older"},
                  {2, 0, Failed{Stage::Write, Reason::Full}, "old", "older"},
                  {3, 0, Failed{Stage::Sync, Reason::Full}, "old", "older"},
                  // The check before the spare: nothing else is touched.
                  {4, 0, unreadable, "old", "older"},
                  {0, 1, changed, "theirs", "older"},
                  {0, 4, changed, "theirs", "older"},
                  // The spare required and not kept.
                  {5, 0, full_at_spare, "old", "older"},
                  {6, 0, full_at_spare, "old", "older"},
                  {7, 0, full_at_spare, "old", "older"},
                  {8, 0, full_at_spare, "old", "older"},
                  // The check after the spare: the spare already holds what was read.
                  {9, 0, unreadable, "old", "old"},
                  {0, 5, changed, "theirs", "old"},
                  {0, 9, changed, "theirs", "old"},
                  {10, 0, Failed{Stage::Place, Reason::Full}, "old", "old"},
                  // After the last check nothing is locked: a change just before the rename is
                  // replaced.
                  {0, 10, std::nullopt, new_text, "old", true},
                  {0, 0, std::nullopt, new_text, "old", true},
              });
  // Removed since it was read: refused by either check.
  expect_rows(keep, over_steps, std::nullopt,
              {
                  {0, 4, changed, std::nullopt, "older"},
                  {0, 9, changed, std::nullopt, "old"},
              });
  // Same disk and steps as `keep`, but now a failure in steps 5 to 8 is swallowed: the new text is
  // written, "older" stays as the spare and no new spare is reported.
  Case loose{"over old, read, checked, spare optional", "old", "older", "old", false, true};
  expect_rows(loose, over_steps, "theirs",
              {
                  {5, 0, std::nullopt, new_text, "older"},
                  {6, 0, std::nullopt, new_text, "older"},
                  {7, 0, std::nullopt, new_text, "older"},
                  {8, 0, std::nullopt, new_text, "older"},
              });
  // A new file, nothing read: one that appears meanwhile is refused by either check.
  Case fresh{"fresh file, checked", std::nullopt, std::nullopt, std::nullopt, false, true};
  // Nothing was read, so there is no spare to make and the two checks follow each other, at 4 and
  // 5. A file appearing before step 6 is past the last check and gets replaced.
  expect_rows(fresh, {"create", "write", "sync", "read", "read", "rename"}, "theirs",
              {
                  {0, 4, changed, "theirs", std::nullopt},
                  {0, 5, changed, "theirs", std::nullopt},
                  {0, 6, std::nullopt, new_text, std::nullopt},
                  {5, 0, unreadable, std::nullopt, std::nullopt},
              });
}

TEST(SafeWrite, Sentences) {
  struct Row {
    Failed f;
    const char* words;
    const char* advice;
  };
  // Pairs chosen for the order of the decision: Full gives the disk sentence at Place but not at
  // Spare, and at Check only Busy keeps its own words.
  const Row rows[] = {
      {{Stage::Create, Reason::NoFolder},
       "the folder isn't there",
       "Check the folder or the network drive is there, then try again."},
      {{Stage::Place, Reason::Full}, "the disk is full", "Make room on the disk, then try again."},
      {{Stage::Spare, Reason::Full},
       "the file that's there now couldn't be kept as a spare",
       "Try again, or save yours under another name."},
      {{Stage::Check, Reason::Busy},
       "another program has the file open",
       "It may be a virus scanner, a sync tool or another desk. Wait a moment, then try again."},
      {{Stage::Check, Reason::Other},
       "the file was saved somewhere else at the same moment",
       "Open it again, or save yours under another name."},
      {{Stage::Write, Reason::Denied},
       "the computer doesn't allow writing in that folder",
       "Check you can change files in that folder, then try again."},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.f.words(), r.words);
    EXPECT_EQ(r.f.advice(), r.advice);
  }
}

TEST(SafeWrite, NamesBesideTheTarget) {
  EXPECT_EQ(spare_of("/a/x.json"), std::filesystem::path("/a/x.json.bak"));
  auto n = new_name("/a/products.json").native();
  EXPECT_TRUE(n.starts_with("/a/products.json." + std::to_string(::getpid()) + "-")) << n;
  EXPECT_TRUE(n.ends_with(".saving"));
  // Both calls may see the same clock value; the counter in the name still makes them differ.
  EXPECT_NE(new_name("/a/x"), new_name("/a/x"));
  struct Row {
    const char* candidate;
    bool is;
  };
  // "x.jsonA.1.saving" begins with the target's name but goes on with a letter instead of a dot,
  // so it belongs to another file. "x.json.1-2-3" lacks the ending.
  for (Row r : {Row{"x.json.1-2-3.saving", true}, Row{"x.json.saving", true},
                Row{"x.json.bak.1-2-3.saving", true}, Row{"x.jsonA.1.saving", false},
                Row{"y.json.1.saving", false}, Row{"x.json.1-2-3", false}})
    EXPECT_EQ(is_new_of("/a/x.json", std::filesystem::path("/a") / r.candidate), r.is)
        << r.candidate;
}

TEST(SafeWriteReal, MissingFolderFailsAtCreate) {
  TempDir t;
  // The tidying before the write can't list the folder either, but it ignores that, so the error
  // comes from creating the temporary.
  auto r = write(t / "nope/x.json", "x");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), (Failed{Stage::Create, Reason::NoFolder}));
  EXPECT_EQ(r.error().words(), "the folder isn't there");
}

TEST(SafeWriteReal, WritesKeepsSpareAndChecks) {
  TempDir t;
  auto p = t / "x.json";
  // With nothing passed as read, there is neither a check nor a spare.
  ASSERT_TRUE(write(p, "one"));
  EXPECT_EQ(test::get_file(p), "one");
  auto r = write(p, "two", std::string_view("one"));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->spare);
  EXPECT_EQ(test::get_file(spare_of(p)), "one");
  // Someone else rewrote it: refused, nothing touched.
  test::put_file(p, "theirs");
  // Stopped by the first check, before the spare is touched, which is why the spare below still
  // holds "one" and not "two".
  auto refused = write(p, "mine", std::string_view("two"));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().words(), "the file was saved somewhere else at the same moment");
  EXPECT_EQ(test::get_file(p), "theirs");
  EXPECT_EQ(test::get_file(spare_of(p)), "one");
  // Deleted since it was read: refused too.
  std::filesystem::remove(p);
  // The caller read something and now there is no file, which counts as a change; writing would
  // bring back a file someone had deleted.
  EXPECT_FALSE(write(p, "mine", std::string_view("theirs")));
  EXPECT_FALSE(std::filesystem::exists(p));
  // write_keeping keeps what was there as the spare.
  test::put_file(p, "a");
  ASSERT_TRUE(write_keeping(p, "b"));
  EXPECT_EQ(test::get_file(spare_of(p)), "a");
  // The target and its spare, and so no temporary left from any write above, refused ones
  // included.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.path), {}), 2);
}

TEST(SafeWriteReal, TidyRemovesOnlyOldTemporaries) {
  TempDir t;
  auto target = t / "x.json";
  auto aged = [&](const char* name, int seconds) {
    auto p = t / name;
    test::put_file(p, "tmp");
    test::set_age(p, seconds);
    return p;
  };
  auto young = aged("x.json.1-2-3.saving", 59);
  // Removal starts at exactly 60 seconds, so this one goes and the one aged 59 stays.
  auto old = aged("x.json.1-2-4.saving", 60);
  auto other = aged("y.json.1-2-3.saving", 600);
  // Its name fits the pattern, but only regular files are removed.
  std::filesystem::create_directory(t / "x.json.1-2-5.saving");
  // Called for its side effect: each write tidies the target's folder before it makes its own
  // temporary.
  ASSERT_TRUE(write(target, "x"));
  EXPECT_TRUE(std::filesystem::exists(young));
  EXPECT_FALSE(std::filesystem::exists(old));
  EXPECT_TRUE(std::filesystem::exists(other));
  EXPECT_TRUE(std::filesystem::is_directory(t / "x.json.1-2-5.saving"));
}

TEST(SafeWriteReal, WriteNewNeverGoesThroughAPlantedLink) {
  TempDir t;
  Real real;
  auto p = t / "seed.json";
  test::put_file(p, "theirs");
  EXPECT_EQ(write_new_with(real, p, "mine"), not_written);
  EXPECT_EQ(test::get_file(p), "theirs");
  // A dangling link where the file would go: refused as taken, and nothing made at its target.
  auto victim = t / "victim";
  // The link's target doesn't exist, so a write that followed the link would create "victim".
  std::filesystem::create_symlink(victim, t / "new.json");
  EXPECT_EQ(write_new_with(real, t / "new.json", "mine"), not_written);
  EXPECT_FALSE(std::filesystem::exists(victim));
  auto fresh = write_new_with(real, t / "fresh.json", "mine");
  EXPECT_EQ(fresh, written_ok);
  EXPECT_EQ(test::get_file(t / "fresh.json"), "mine");
  // The seed, the dangling link and the fresh file; a fourth entry would be a temporary that
  // wasn't removed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.path), {}), 3);
}

TEST(SafeWriteReal, RealCreateRefusesLinks) {
  TempDir t;
  Real real;
  std::filesystem::create_symlink(t / "elsewhere", t / "planted");
  // Exclusive creation fails on any existing name, a dangling link included, so nothing is created
  // at the place it points to.
  EXPECT_FALSE(real.create(t / "planted"));
  EXPECT_FALSE(std::filesystem::exists(t / "elsewhere"));
}

}  // namespace
}  // namespace app::safe
