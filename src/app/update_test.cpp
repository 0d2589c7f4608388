/*
 * Checks the version rule and the offer decision, mostly through tables in which a new case is a
 * new row. manifest() fills in a valid file, size and sha256, so that only the version, the
 * platform key and the address vary; rows that need another shape write out their own JSON. The
 * offer tables and the test-build checks pass offered_on a made-up folder and a current version of
 * 1.0.0, which keeps them independent of the build's settings. The last test does read those
 * settings and holds only in a build that sets no addresses.
 */
#include "app/update.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace app::update {
namespace {

// Ends in a slash, so the cases can append a file name or a subfolder directly.
const std::string folder = "https://example.test/get/";

// A manifest with one installer under `key`, its address `url`.
std::string manifest(std::string_view version, std::string_view key, std::string_view url) {
  // Doubled braces are fmt's way of writing a literal brace. The size goes in without quotes
  // because installer_url refuses a size that is a string.
  return fmt::format(
      R"({{"version": "{}", "{}": {{"file": "x", "url": "{}", "size": 10, "sha256": "ab"}}}})",
      version, key, url);
}

TEST(UpdateVersion, ThreeNumbersAndNothingElse) {
  using V = std::array<std::uint64_t, 3>;
  // An empty optional in the second field means the text must be refused.
  struct Case {
    std::string_view text;
    std::optional<V> read;
  };
  for (const Case& c : {
           // The fourth row holds the largest unsigned 64-bit number and the fifth one more, which
           // must be refused, not wrapped round to 0. In "1.0.0." the closing dot opens a fourth,
           // empty part, and in "1.+.0" nothing is left once the plus is taken off.
           Case{"1.0.0", V{1, 0, 0}},
           Case{" 2.10.3\n", V{2, 10, 3}},
           Case{"+1.+2.+3", V{1, 2, 3}},
           Case{"18446744073709551615.0.1", V{UINT64_MAX, 0, 1}},
           Case{"18446744073709551616.0.1", std::nullopt},
           Case{"1.0", std::nullopt},
           Case{"1.0.0.1", std::nullopt},
           Case{"1.0.0.", std::nullopt},
           Case{"v1.0.0", std::nullopt},
           Case{"2.0.0-beta", std::nullopt},
           Case{"1..0", std::nullopt},
           Case{"1.+.0", std::nullopt},
           Case{"1.-1.0", std::nullopt},
           Case{"", std::nullopt},
       })
    EXPECT_EQ(version(c.text), c.read) << c.text;
}

// Refused rows stay close to an offered one, so that the check named by the row is what decides:
// "Test folder" and "subfolder" differ only in the folder part, "Test/" against "2.0/".
TEST(UpdateOffer, OnlyANewerInstallerOfThisProductUnderTheFolderIsOffered) {
  struct Case {
    const char* name;
    std::string text;
    Platform platform;
    std::optional<std::string> offer;
  };
  // The 1.0.1 in this name plays no part in the comparison, which uses the manifest's "version"
  // alone. That is why the same address can serve rows for 0.9.9, 1.1.0 and 2.0.0.
  const std::string dmg = folder + "Vandrel-Pro-1.0.1.dmg";
  // ASCII case is ignored both ways: "vandrel-pro-" is accepted as the product, and "Test/" is
  // refused like "test/". In the two array rows the slots are version, Windows, Mac, so the same
  // text offers 2.0.0 to a Mac and nothing to Linux.
  const Case cases[] = {
      {"newer", manifest("1.0.1", "mac", dmg), Platform::Mac, "1.0.1"},
      {"same version", manifest("1.0.0", "mac", dmg), Platform::Mac, std::nullopt},
      {"older", manifest("0.9.9", "mac", dmg), Platform::Mac, std::nullopt},
      {"newer minor, lower patch", manifest("1.1.0", "mac", dmg), Platform::Mac, "1.1.0"},
      {"only windows", manifest("1.0.1", "windows", dmg), Platform::Mac, std::nullopt},
      {"windows", manifest("1.0.1", "windows", dmg), Platform::Windows, "1.0.1"},
      {"linux key", manifest("2.0.0", "linux", folder + "Vandrel-Pro-2.0.0.tar.gz"),
       Platform::Linux, "2.0.0"},
      {"lower-case product", manifest("2.0.0", "mac", folder + "vandrel-pro-2.0.0.dmg"),
       Platform::Mac, "2.0.0"},
      {"test build", manifest("2.0.0", "mac", folder + "Vandrel-Pro-Test-2.0.0.dmg"), Platform::Mac,
       std::nullopt},
      {"another product", manifest("2.0.0", "mac", folder + "Other-2.0.0.dmg"), Platform::Mac,
       std::nullopt},
      {"Test folder", manifest("2.0.0", "mac", folder + "Test/Vandrel-Pro-2.0.0.dmg"),
       Platform::Mac, std::nullopt},
      {"climbs out", manifest("2.0.0", "mac", folder + "../Vandrel-Pro-2.0.0.dmg"), Platform::Mac,
       std::nullopt},
      {"dot part", manifest("2.0.0", "mac", folder + "./Vandrel-Pro-2.0.0.dmg"), Platform::Mac,
       std::nullopt},
      {"subfolder", manifest("2.0.0", "mac", folder + "2.0/Vandrel-Pro-2.0.0.dmg"), Platform::Mac,
       "2.0.0"},
      {"the folder itself", manifest("2.0.0", "mac", folder), Platform::Mac, std::nullopt},
      {"ends in a slash", manifest("2.0.0", "mac", folder + "Vandrel-Pro-2.0.0.dmg/"),
       Platform::Mac, std::nullopt},
      {"another host", manifest("2.0.0", "mac", "https://example.other/get/Vandrel-Pro-2.dmg"),
       Platform::Mac, std::nullopt},
      {"version 2.0", manifest("2.0", "mac", dmg), Platform::Mac, std::nullopt},
      {"version with -beta", manifest("2.0.0-beta", "mac", dmg), Platform::Mac, std::nullopt},
      {"blanks around the version", manifest(" 2.0.0 ", "mac", dmg), Platform::Mac, "2.0.0"},
      {"null entry", R"({"version": "2.0.0", "mac": null})", Platform::Mac, std::nullopt},
      {"size not whole",
       fmt::format(
           R"({{"version": "2.0.0", "mac": {{"file": "x", "url": "{}", "size": 1.5, "sha256": "ab"}}}})",
           dmg),
       Platform::Mac, std::nullopt},
      {"missing sha256",
       fmt::format(R"({{"version": "2.0.0", "mac": {{"file": "x", "url": "{}", "size": 1}}}})",
                   dmg),
       Platform::Mac, std::nullopt},
      // A manifest that offers 2.0.0 but for one key written twice.
      {"key twice",
       fmt::format(
           R"({{"version": "2.0.0", "version": "2.0.0", "mac": {{"file": "x", "url": "{}", "size": 10, "sha256": "ab"}}}})",
           dmg),
       Platform::Mac, std::nullopt},
      {"key twice in another platform's entry",
       fmt::format(
           R"({{"version": "2.0.0", "mac": {{"file": "x", "url": "{}", "size": 10, "sha256": "ab"}}, "windows": {{"file": "x", "file": "y"}}}})",
           dmg),
       Platform::Mac, std::nullopt},
      {"array forms", fmt::format(R"(["2.0.0", null, ["x", "{}", 10, "ab"]])", dmg), Platform::Mac,
       "2.0.0"},
      {"array has no linux slot", fmt::format(R"(["2.0.0", null, ["x", "{}", 10, "ab"]])", dmg),
       Platform::Linux, std::nullopt},
      {"not JSON", "version 2.0.0", Platform::Mac, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(offered_on(App::Product, folder, c.text, "1.0.0", c.platform), c.offer) << c.name;
}

TEST(UpdateOffer, TestBuildsTakeOnlyTestInstallers) {
  // The test prefix also matches in lower case.
  EXPECT_EQ(
      offered_on(App::Test, folder, manifest("2.0.0", "mac", folder + "vandrel-pro-test-2.0.0.dmg"),
                 "1.0.0", Platform::Mac),
      "2.0.0");
  // The product table offers a file of this name, so the refusal comes from the product line
  // alone. Together with the "test build" row it shows that neither line is offered the other's
  // installer.
  EXPECT_EQ(
      offered_on(App::Test, folder, manifest("2.0.0", "mac", folder + "Vandrel-Pro-2.0.0.dmg"),
                 "1.0.0", Platform::Mac),
      std::nullopt);
  EXPECT_EQ(prefix(App::Test), "Vandrel-Pro-Test-");
}

TEST(UpdateOffer, ABuildWithNoInstallerFolderOffersNothing) {
  // This build sets no addresses: no check, no offer, whatever a manifest says.
  EXPECT_EQ(manifest_url(), std::nullopt);
  // The version is newer and the entry well formed, so only the missing folder can account for no
  // offer.
  EXPECT_EQ(offered(manifest("9.0.0", "linux", folder + "Vandrel-Pro-9.0.0.tar.gz"), "1.0.0",
                    Platform::Linux),
            std::nullopt);
}

}  // namespace
}  // namespace app::update
