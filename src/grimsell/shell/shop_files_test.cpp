// The shop's settings file read whole at start: every value it and its neighbours hold, and the
// note for a file that exists but can't be read.
#include "grimsell/shell/shop_files.hpp"

#include <gtest/gtest.h>

#include "app/image.hpp"
#include "app/test_dir_test.hpp"
#include "report/picture.hpp"

namespace grimsell::shell {
namespace {

using app::test::put_file;
using app::test::TempDir;

// Writes three neighbouring files with values that differ from ShopFile's defaults, so a part that
// was skipped shows up as a failed check.
TEST(ReadShopFile, EverythingTheFileAndItsNeighboursHold) {
  const TempDir t;
  const auto file = t / "settings.json";
  put_file(file, R"({"wall": "0'6", "quoting_program": " Quotes ", "shop_name": "Acme",)"
                 R"( "check_for_updates": false})");
  put_file(t / "view.json", R"({"ribbon": "folded", "text_size": "larger"})");
  // Two pixels by one at four bytes each, so eight bytes: an opaque red pixel, then an opaque blue
  // one.
  const app::image::Image dot{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
  put_file(t / "logo.png", app::image::png(dot).value());

  const ShopFile got = read_shop_file(file);
  EXPECT_EQ(got.note, std::nullopt);
  // Six inches read back as 96: a Length counts sixteenths of an inch, 6 x 16.
  EXPECT_EQ(got.settings.wall, units::Length{96});
  // The spaces around the name in the file are trimmed off.
  EXPECT_EQ(got.quoting_program, "Quotes");
  EXPECT_EQ(got.details.shop_name, "Acme");
  EXPECT_FALSE(got.updates_allowed);
  // The text size and the ribbon come from view.json, though only the path of settings.json was
  // passed in.
  EXPECT_EQ(got.text_size, app::shop::TextSize::Larger);
  EXPECT_EQ(got.ribbon_folded, true);
  ASSERT_NE(got.logo, nullptr);
}

TEST(ReadShopFile, MissingGivesTheDefaultsQuietlyAndUnreadableSaysSo) {
  const TempDir t;
  const ShopFile missing = read_shop_file(t / "settings.json");
  EXPECT_EQ(missing.note, std::nullopt);
  EXPECT_EQ(missing.settings, job::settings::Settings{});
  EXPECT_TRUE(missing.updates_allowed);
  EXPECT_EQ(missing.text_size, app::shop::TextSize::Normal);
  // No stored choice stays empty, which keeps it apart from a stored false.
  EXPECT_EQ(missing.ribbon_folded, std::nullopt);
  EXPECT_EQ(missing.logo, nullptr);

  // The text stops where the value should be, so the file exists but isn't valid JSON.
  put_file(t / "settings.json", R"({"wall": )");
  const ShopFile broken = read_shop_file(t / "settings.json");
  EXPECT_EQ(broken.settings, job::settings::Settings{});
  EXPECT_EQ(broken.note,
            "The shop settings file couldn't be read: using the defaults. Shop settings changed "
            "now aren't saved until it's fixed or taken away (" +
                (t / "settings.json").string() + ").");
}

}  // namespace
}  // namespace grimsell::shell
