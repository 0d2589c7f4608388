// The update offer's system programs, with stand-ins for curl and the opener.
#include "grimsell/services/fetch.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace grimsell::services {
namespace {

const std::string stand_in = std::filesystem::absolute("testdata/fetch_stand_in").string();

TEST(Fetch, CurlGetsTheAddressAfterItsFixedArgumentsAndOnlyGoodAnswersCount) {
  struct Case {
    std::string address;
    std::optional<std::string> text;
  };
  for (const Case& c : {
           Case{"https://example.test/m.json",
                "-fsS\n--max-time\n5\n--proto\n=https\nhttps://example.test/m.json\n"},
           // One argument however it is written: nothing in it is read as a command.
           Case{"https://example.test/a b;$(x)",
                "-fsS\n--max-time\n5\n--proto\n=https\n"
                "https://example.test/a b;$(x)\n"},
           Case{"https://example.test/fail", std::nullopt},
           Case{"https://example.test/bytes", std::nullopt},
           Case{"http://example.test/m.json", std::nullopt},
           Case{"file:///etc/passwd", std::nullopt},
           Case{"https://", std::nullopt},
       })
    EXPECT_EQ(fetch_with(stand_in, c.address), c.text) << c.address;
}

TEST(Fetch, AProgramThatCantStartGivesNothing) {
  EXPECT_EQ(fetch_with("/nonexistent/curl", "https://example.test/m.json"), std::nullopt);
}

TEST(OpenUrl, AnOpenerThatCantStartGivesTheAddressToType) {
  EXPECT_TRUE(open_with("/bin/true", "https://example.test/download"));
  EXPECT_EQ(open_with("/nonexistent/xdg-open", "https://example.test/download").error(),
            "The download page didn't open (No such file or directory). It's "
            "https://example.test/download");
}

// How an opener left running ended, learnt by its waiter, which then wakes the window: a status
// other than 0 is a failure, never a success, and the fallback's answer stands for it.
TEST(StartWatched, TheEndingIsTheProgramsExitStatusOrItsFallbacks) {
  struct Case {
    std::string program;
    std::optional<bool> fallback;  // none: no fallback given
    bool well;
  };
  for (const Case& c : {Case{"/bin/true", std::nullopt, true},
                        Case{"/bin/false", std::nullopt, false}, Case{"/bin/false", true, true},
                        Case{"/bin/false", false, false}, Case{"/bin/true", false, true}}) {
    std::atomic<int> woken = 0;
    std::function<bool()> instead;
    if (c.fallback) instead = [well = *c.fallback] { return well; };
    const auto started = start_watched(
        {c.program}, [&] { ++woken; }, instead);
    ASSERT_TRUE(started) << c.program;
    std::optional<bool> well;
    for (int i = 0; i < 5000 && !(well = started->well()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(well, c.well) << c.program;
    if (well)
      while (woken == 0) std::this_thread::yield();
    EXPECT_EQ(woken, 1);
  }
  EXPECT_EQ(start_watched({"/nonexistent/xdg-open"}).error(), "No such file or directory");
  EXPECT_TRUE(run_well({"/bin/true"}));
  EXPECT_FALSE(run_well({"/bin/false"}));
  EXPECT_FALSE(run_well({"/nonexistent/xdg-open"}));
}

// A stand-in's start has ended well; a running one has no ending until it is given.
TEST(StartWatched, AnEndingMadeEmptyHasEndedWell) {
  EXPECT_EQ(Ending().well(), true);
  const Ending running = Ending::running();
  EXPECT_EQ(running.well(), std::nullopt);
  running.ended(false);
  EXPECT_EQ(running.well(), false);
}

}  // namespace
}  // namespace grimsell::services
