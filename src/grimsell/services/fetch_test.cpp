// The update offer's system programs, with stand-ins for curl and the opener.
#include "grimsell/services/fetch.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace grimsell::shell {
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

}  // namespace
}  // namespace grimsell::shell
