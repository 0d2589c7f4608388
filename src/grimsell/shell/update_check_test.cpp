// The update check's start conditions with a fake fetch, and the offer as the frame asks it.
#include "grimsell/shell/update_check.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace grimsell::shell {
namespace {

// Waits for the check's thread to answer or hang up.
UpdateChannel::Poll answer(UpdateChannel& channel, std::optional<std::string>& text) {
  UpdateChannel::Poll poll = channel.poll(text);
  // At most 2000 waits of 5 ms, about ten seconds; after that Waiting is returned and the caller's
  // check fails instead of hanging.
  for (int i = 0; i < 2000 && poll == UpdateChannel::Poll::Waiting; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    poll = channel.poll(text);
  }
  return poll;
}

TEST(UpdateCheck, StartsOnlyWhenAllowedNoneRunsThePlatformIsKnownAndThereIsAnAddress) {
  struct Case {
    const char* name;
    bool allowed, running, platform;
    std::optional<std::string> address;
    bool starts;
  };
  const std::string url = "https://example.test/manifest.json";
  // Each row after the first breaks exactly one condition, so a failure points at the condition
  // that was missed.
  for (const Case& c : {
           Case{"all there", true, false, true, url, true},
           Case{"not allowed", false, false, true, url, false},
           Case{"one running", true, true, true, url, false},
           Case{"no platform", true, false, false, url, false},
           Case{"no address", true, false, true, std::nullopt, false},
       }) {
    SCOPED_TRACE(c.name);
    // The counters are shared because the detached thread may still hold them after this pass of
    // the loop has ended.
    auto fetched = std::make_shared<std::atomic<int>>(0);
    auto wakes = std::make_shared<std::atomic<int>>(0);
    const Fetch fetch = [fetched](const std::string& address) -> std::optional<std::string> {
      ++*fetched;
      return "manifest from " + address;
    };
    // Null when nothing runs, so the one comparison below covers both a refused start and a check
    // already held.
    const UpdateReceiver running = c.running ? std::make_shared<UpdateChannel>() : nullptr;
    const UpdateReceiver got =
        start_check(c.allowed, running, c.platform, c.address, fetch, [wakes] { ++*wakes; });
    if (!c.starts) {
      EXPECT_EQ(got, running);
      EXPECT_EQ(fetched->load(), 0);
      continue;
    }
    ASSERT_TRUE(got);
    std::optional<std::string> text;
    ASSERT_EQ(answer(*got, text), UpdateChannel::Poll::Answered);
    EXPECT_EQ(text, "manifest from " + url);
    EXPECT_EQ(fetched->load(), 1);
    // The thread wakes after it sends, so the answer can be read before the wake is counted; this
    // waits for it, again for about ten seconds at most.
    for (int i = 0; i < 2000 && wakes->load() == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(wakes->load(), 1);
  }
}

TEST(UpdateCheck, AFailedFetchAnswersNone) {
  // The empty wake also covers a thread that has nobody to wake.
  const UpdateReceiver got = start_check(
      true, nullptr, true, "https://example.test/m.json",
      [](const std::string&) -> std::optional<std::string> { return std::nullopt; }, {});
  ASSERT_TRUE(got);
  // Starts with a value, so the check below proves that the poll cleared it.
  std::optional<std::string> text = "stale";
  // A fetch that gives nothing still counts as Answered, not as a hang-up.
  EXPECT_EQ(answer(*got, text), UpdateChannel::Poll::Answered);
  EXPECT_EQ(text, std::nullopt);
}

TEST(UpdateCheck, NoPlatformOrNoInstallerFolderMeansNoOffer) {
  // Version 9.0.0 is newer than the 1.0.0 asked about, so the version isn't what holds the offer
  // back.
  const std::string manifest =
      R"({"version": "9.0.0", "linux": {"file": "x", "url": "https://example.test/get/Vandrel-Pro-9.tar.gz", "size": 1, "sha256": "ab"}})";
  // With no platform the answer is none before the manifest is looked at.
  EXPECT_EQ(offered(manifest, "1.0.0", std::nullopt), std::nullopt);
  // This build sets no installer folder.
  EXPECT_EQ(offered(manifest, "1.0.0", Platform::Linux), std::nullopt);
}

}  // namespace
}  // namespace grimsell::shell
