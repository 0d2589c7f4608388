/*
 * Runs the store against temporary folders and checks what a refresh shows, says and leaves in the
 * last copy. Most tests build a share and a copy on disk, then pass `store::Store::open` a probe,
 * read and wait backed by a `Fake`. The test keeps its pointer to that `Fake`, so it can break a
 * file or hide the folder between refreshes and count reads and waits afterwards. The remaining
 * tests call the retrying read, the timed probe and the copy's ownership check directly.
 */
#include "app/store.hpp"

#include "app/paths.hpp"
#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

namespace {

namespace store = app::store;
namespace fs = std::filesystem;
using app::test::get_file;
using app::test::put_file;
using app::test::TempDir;
using Kind = store::Read::Kind;

// The real probe and reads, except for files made to fail with a chosen error and a folder made
// to look away; waits are recorded, not slept.
struct Fake {
  // The folder plays no part in the key. The held cases make "settings.json" fail and still expect
  // the copy's settings, so the last copy has to be reached by some way other than this read.
  std::map<std::string, std::errc> failing;  // by file name
  bool away = false;
  std::vector<std::uint32_t> waits;
  int reads = 0;
};

// The lambdas share ownership of the one `Fake`, so a change made after `open` is seen by the next
// refresh, and the state lives as long as the store's `Io` does.
std::shared_ptr<const store::Io> io_of(const std::shared_ptr<Fake>& fake) {
  return std::make_shared<const store::Io>(store::Io{
      [fake](const fs::path& folder) { return !fake->away && app::paths::is_folder(folder); },
      [fake](const fs::path& file) -> std::expected<std::string, std::error_code> {
        // Counted before the failure lookup, so failed attempts count too; the retry test relies
        // on this when it expects 4 reads of a held file.
        ++fake->reads;
        auto it = fake->failing.find(file.filename().string());
        if (it != fake->failing.end()) return std::unexpected(std::make_error_code(it->second));
        return app::paths::read_file(file);
      },
      [fake](std::uint32_t ms) { fake->waits.push_back(ms); },
  });
}

// A product without a name becomes "-" rather than being dropped, so the list keeps one entry per
// product, in order.
std::vector<std::string> names(const store::Products& products) {
  std::vector<std::string> out;
  for (const auto& p : products) out.push_back(p.name.value_or("-"));
  return out;
}

// Fills the first "{}" only and returns text without one unchanged, so sentences that name no
// folder, such as `HELD_LAST`, can go through the same check.
std::string replaced(std::string text, const std::string& share) {
  if (auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, share);
  return text;
}

const char* const SHARED_PRODUCTS = R"({"products":[{"name":"Shared"}]})";
const char* const COPY_PRODUCTS = R"({"products":[{"name":"Copied"}]})";
const char* const SHARED_SETTINGS = R"({"shop_name":"Shared shop"})";
const char* const COPY_SETTINGS = R"({"shop_name":"Copied shop"})";
const char* const BACK =
    "The shared folder can't be reached ({}). Using Vandrel Pro's built-in settings until it's "
    "back.";
const char* const LAST =
    "The shared folder can't be reached ({}). Working from the last copy read: changes aren't "
    "saved until it's back.";
const char* const HELD_LAST =
    "The shared settings are open in another program. Using the last copy read until it's free.";
const char* const HELD_BUILT_IN =
    "The shared settings are open in another program. Using Vandrel Pro's built-in settings "
    "until it's free.";

// A store opened once over a shared folder and a last copy, as each case sets them up.
TEST(StoreRead, FirstRefresh) {
  struct Case {
    const char* name;
    bool away;
    std::map<std::string, std::string> shared;
    std::map<std::string, std::errc> failing;
    std::map<std::string, std::string> copy;  // folder.txt naming the share is added
    std::vector<std::string> products;
    const char* shop_name;
    const char* said;  // "{}": the shared folder; nullptr: none
    bool products_broken;
    const char* logo;  // nullptr: none
  };
  // Each file falls back on its own: products can come from the share while settings come from the
  // copy. The error picks the wording: `device_or_resource_busy` and `io_error` give a held
  // sentence, while `permission_denied` uses the copy and says nothing. Products that don't parse
  // are not replaced by a good copy; the list stays empty and `products_broken` is set.
  const Case cases[] = {
      {"away with no last copy", true, {}, {}, {}, {}, "", BACK, false, nullptr},
      {"away with a last copy that reads",
       true,
       {},
       {},
       {{"products.json", COPY_PRODUCTS}, {"settings.json", COPY_SETTINGS}},
       {"Copied"},
       "Copied shop",
       LAST,
       false,
       nullptr},
      {"everything read",
       false,
       {{"products.json", SHARED_PRODUCTS}, {"settings.json", SHARED_SETTINGS}, {"logo.png", "L"}},
       {},
       {},
       {"Shared"},
       "Shared shop",
       nullptr,
       false,
       "L"},
      {"products missing, no last copy",
       false,
       {{"settings.json", SHARED_SETTINGS}},
       {},
       {},
       {},
       "Shared shop",
       nullptr,
       false,
       nullptr},
      {"products missing, a good last copy",
       false,
       {{"settings.json", SHARED_SETTINGS}},
       {},
       {{"products.json", COPY_PRODUCTS}},
       {"Copied"},
       "Shared shop",
       "The shared products are missing from {}. Using the last copy read.",
       false,
       nullptr},
      {"products missing, a last copy that doesn't read",
       false,
       {{"settings.json", SHARED_SETTINGS}},
       {},
       {{"products.json", "[]"}},
       {},
       "Shared shop",
       "The shared products are missing from {}.",
       false,
       nullptr},
      {"products that don't parse",
       false,
       {{"products.json", "{"}, {"settings.json", SHARED_SETTINGS}},
       {},
       {{"products.json", COPY_PRODUCTS}},
       {},
       "Shared shop",
       nullptr,
       true,
       nullptr},
      {"settings held, a good last copy",
       false,
       {{"products.json", SHARED_PRODUCTS}, {"settings.json", SHARED_SETTINGS}, {"logo.png", "L"}},
       {{"settings.json", std::errc::device_or_resource_busy}},
       {{"settings.json", COPY_SETTINGS}, {"logo.png", "C"}},
       {"Shared"},
       "Copied shop",
       HELD_LAST,
       false,
       "L"},
      {"settings held, no last copy",
       false,
       {{"products.json", SHARED_PRODUCTS}, {"settings.json", SHARED_SETTINGS}},
       {{"settings.json", std::errc::io_error}},
       {},
       {"Shared"},
       "",
       HELD_BUILT_IN,
       false,
       nullptr},
      {"settings denied: the last copy, no held sentence",
       false,
       {{"products.json", SHARED_PRODUCTS}, {"settings.json", SHARED_SETTINGS}},
       {{"settings.json", std::errc::permission_denied}},
       {{"settings.json", COPY_SETTINGS}},
       {"Shared"},
       "Copied shop",
       nullptr,
       false,
       nullptr},
      {"settings and logo missing, a good last copy keeps its logo",
       false,
       {{"products.json", SHARED_PRODUCTS}},
       {},
       {{"settings.json", COPY_SETTINGS}, {"logo.png", "C"}},
       {"Shared"},
       "Copied shop",
       "The shared settings are missing from {}. Using the last copy read.",
       false,
       "C"},
      {"settings missing, a last copy that doesn't read",
       false,
       {{"products.json", SHARED_PRODUCTS}},
       {},
       {{"settings.json", "{"}},
       {"Shared"},
       "",
       "The shared settings are missing from {}. Using Vandrel Pro's built-in settings until "
       "it's back.",
       false,
       nullptr},
  };
  for (const Case& c : cases) {
    TempDir dir;
    fs::path share = dir / "share";
    fs::path copy = dir / "copy";
    // Made on disk even for the away cases, so there it is `Fake::away` alone that makes the
    // folder look unreachable.
    fs::create_directories(share);
    for (const auto& [name, bytes] : c.shared) put_file(share / name, bytes);
    // Marks the copy as this share's, since a copy naming another folder is not used. With no copy
    // files listed, the copy folder isn't even created before `open`.
    if (!c.copy.empty()) put_file(copy / "folder.txt", share.string() + "\n");
    for (const auto& [name, bytes] : c.copy) put_file(copy / name, bytes);
    auto fake = std::make_shared<Fake>();
    fake->away = c.away;
    fake->failing = c.failing;

    // `open` does the first refresh itself, which is why the results are checked with no call to
    // `refresh`.
    store::Store s = store::Store::open(share, copy, io_of(fake));
    EXPECT_EQ(names(s.products), c.products) << c.name;
    EXPECT_EQ(s.details.shop_name, c.shop_name) << c.name;
    EXPECT_EQ(s.said(), c.said ? std::optional(replaced(c.said, share.string())) : std::nullopt)
        << c.name;
    EXPECT_EQ(s.products_broken.has_value(), c.products_broken) << c.name;
    EXPECT_EQ(s.logo, c.logo ? std::optional<std::string>(c.logo) : std::nullopt) << c.name;
    // The last copy mirrors what was read whole from the share, unreadable bytes included, and
    // keeps a logo that came with the last copy's settings.
    if (!c.away && c.shared.contains("products.json") && !c.failing.contains("products.json")) {
      // For the case whose shared products are "{", the copy's good products end up overwritten by
      // "{", even though nothing could be parsed from it.
      EXPECT_EQ(get_file(copy / "products.json"), c.shared.at("products.json")) << c.name;
    }
    if (c.logo) {
      // With settings held, the share's "L" replaces the copy's "C"; with settings and logo both
      // missing from the share, "C" stays.
      EXPECT_EQ(get_file(copy / "logo.png"), c.logo) << c.name;
    }
  }
}

TEST(StoreRead, BrokenProductsSentenceAndStatusLine) {
  TempDir dir;
  fs::path share = dir / "share";
  put_file(share / "products.json", "{");
  // No `Io` is passed, so this test goes through the store's default one, and `std::nullopt` means
  // there is no last copy to fall back on.
  store::Store s = store::Store::open(share, std::nullopt);
  EXPECT_EQ(s.products_broken,
            "The shared file couldn't be read, so nothing is saved to it: fix it or take it away "
            "(" +
                (share / "products.json").string() + ").");
  // The two flags differ here: the file was reached, so `read_once` is set, but its content was
  // unusable, so `products_ok` is not.
  EXPECT_FALSE(s.products_ok);
  EXPECT_TRUE(s.read_once);
  EXPECT_EQ(s.products_file(), share / "products.json");

  // With the folder gone, the status line speaks of the folder and no longer of the broken file.
  // Unlike `said()`, `line()` leaves out the path.
  fs::remove_all(share);
  s.refresh();
  EXPECT_EQ(s.line(),
            "The shared folder can't be reached. Using Vandrel Pro's built-in settings until it's "
            "back.");
}

TEST(StoreRead, LaterRefreshKeepsWhatWasReadWhileHeldOrAway) {
  TempDir dir;
  fs::path share = dir / "share";
  fs::path copy = dir / "copy";
  put_file(share / "products.json", SHARED_PRODUCTS);
  put_file(share / "settings.json", SHARED_SETTINGS);
  put_file(copy / "folder.txt", share.string() + "\n");
  put_file(copy / "settings.json", COPY_SETTINGS);
  auto fake = std::make_shared<Fake>();
  store::Store s = store::Store::open(share, copy, io_of(fake));
  ASSERT_EQ(s.details.shop_name, "Shared shop");

  // Products change while settings start to fail, so a single refresh must take the new list and
  // still keep the shop name it already has.
  put_file(share / "products.json", R"({"products":[{"name":"Newer"}]})");
  fake->failing["settings.json"] = std::errc::device_or_resource_busy;
  s.refresh();
  EXPECT_EQ(names(s.products), std::vector<std::string>{"Newer"});
  EXPECT_EQ(s.details.shop_name, "Shared shop");
  // Settings read earlier in this run are still in memory, so a held file raises no sentence here,
  // whereas on a first read it does.
  EXPECT_EQ(s.held, std::nullopt);

  // The settings file is still set to fail, but an unreachable folder decides the sentence, and
  // "Newer" survives from the previous refresh.
  fake->away = true;
  s.refresh();
  EXPECT_EQ(s.said(), replaced(LAST, share.string()));
  EXPECT_EQ(names(s.products), std::vector<std::string>{"Newer"});
}

// A missing file is settled by one read. Other errors get four attempts with waits of 50, 150 and
// 250 ms between them, 450 ms in all, which the fake records without sleeping.
TEST(StoreRead, ReadRetriesOnlyWhatIsntMissing) {
  TempDir dir;
  put_file(dir / "held", "x");
  put_file(dir / "denied", "x");
  struct Case {
    const char* file;
    std::optional<std::errc> error;
    Kind kind;
    int reads;
    std::vector<std::uint32_t> waits;
  };
  // "nothing" is never created, so its error comes from the real `read_file`; the other failures
  // are injected by name.
  const Case cases[] = {
      {"nothing", std::nullopt, Kind::Missing, 1, {}},
      {"held", std::errc::io_error, Kind::Held, 4, {50, 150, 250}},
      {"denied", std::errc::operation_not_permitted, Kind::Denied, 4, {50, 150, 250}},
      {"held", std::nullopt, Kind::Got, 1, {}},
  };
  for (const Case& c : cases) {
    auto fake = std::make_shared<Fake>();
    if (c.error) fake->failing[c.file] = *c.error;
    store::Read r = store::read_bytes(*io_of(fake), dir.path, c.file);
    EXPECT_EQ(r.kind, c.kind) << c.file;
    EXPECT_EQ(fake->reads, c.reads) << c.file;
    EXPECT_EQ(fake->waits, c.waits) << c.file;
  }
  // The folder is probed before any read, so a file that does exist still gives `Away`, with zero
  // reads.
  auto fake = std::make_shared<Fake>();
  fake->away = true;
  EXPECT_EQ(store::read_bytes(*io_of(fake), dir.path, "held").kind, Kind::Away);
  EXPECT_EQ(fake->reads, 0);
}

TEST(StoreRead, AProbeThatNeverAnswersCountsAsAway) {
  // Shared and captured by value because the probe can still be looping after `in_time` has given
  // up on it; setting the flag later lets that loop end.
  auto release = std::make_shared<std::atomic<bool>>(false);
  EXPECT_FALSE(store::in_time([release] {
    while (!*release) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return true;
  }));
  *release = true;
  // An answer that comes promptly is passed on as it is, false included.
  EXPECT_TRUE(store::in_time([] { return true; }));
  EXPECT_FALSE(store::in_time([] { return false; }));
}

// The first copy kept in a refresh clears another share's copies, and what the refresh then
// looks for in the last copy is this share's alone.
TEST(StoreRead, RefreshOverAnotherSharesCopyTakesNoneOfIt) {
  TempDir dir;
  fs::path share = dir / "share";
  fs::path copy = dir / "copy";
  put_file(share / "products.json", SHARED_PRODUCTS);
  put_file(copy / "folder.txt", (dir / "elsewhere").string() + "\n");
  put_file(copy / "settings.json", COPY_SETTINGS);
  put_file(copy / "logo.png", "other");
  store::Store s = store::Store::open(share, copy, io_of(std::make_shared<Fake>()));
  EXPECT_EQ(names(s.products), std::vector<std::string>{"Shared"});
  EXPECT_EQ(s.details.shop_name, "");
  EXPECT_FALSE(s.settings_ok);
  EXPECT_EQ(s.logo, std::nullopt);
  EXPECT_EQ(get_file(copy / "folder.txt"), share.string() + "\n");
  EXPECT_EQ(get_file(copy / "products.json"), SHARED_PRODUCTS);
  // The rewritten folder.txt vouches for whatever lies beside it, so files left from the other
  // share would later pass as this one's.
  EXPECT_FALSE(fs::exists(copy / "settings.json"));
  EXPECT_FALSE(fs::exists(copy / "logo.png"));
}

TEST(StoreRead, LastCopyOnlyOfThisFolder) {
  TempDir dir;
  fs::path share = dir / "share";
  fs::path copy = dir / "copy";
  fs::create_directories(share);
  put_file(copy / "products.json", COPY_PRODUCTS);

  // Neither the line ending nor the spelling of the path matters: "\r\n" is accepted, and so is a
  // path with "/./" in it that leads to the same folder.
  put_file(copy / "folder.txt", share.string() + "\r\n");
  EXPECT_TRUE(store::Store::copy_is_of_this(share, copy));
  put_file(copy / "folder.txt", (dir.path / "." / "share").string() + "\n");
  EXPECT_TRUE(store::Store::copy_is_of_this(share, copy));

  put_file(copy / "folder.txt", (dir / "elsewhere").string() + "\n");
  // Filled in by hand instead of through `open`, so no refresh touches the copy before the two
  // calls under test.
  store::Store s;
  s.folder = share;
  s.local = copy;
  EXPECT_EQ(s.copy_of("products.json"), std::nullopt);
  // Keeping one file takes the copy over for this share: the old products go, folder.txt is
  // rewritten, and `copy_of` then answers for the new file.
  s.keep_copy("settings.json", "{}");
  EXPECT_FALSE(fs::exists(copy / "products.json"));
  EXPECT_EQ(get_file(copy / "settings.json"), "{}");
  EXPECT_EQ(get_file(copy / "folder.txt"), share.string() + "\n");
  EXPECT_EQ(s.copy_of("settings.json"), "{}");
}

}  // namespace
