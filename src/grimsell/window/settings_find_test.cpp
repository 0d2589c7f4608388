// The settings pane's find rule and "Changed" filter: which setting keys and which shop-side rows
// a find text lists, in any case and with white space around it, and what "Changed" keeps.
#include "grimsell/window/settings_find.hpp"

#include "grimsell/window/setting_parsers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace grimsell::settings {
namespace {

using job::settings::Key;
using settings::ShopFacts;
using settings::ShopRow;

// Gives the indexes in the order of Key::all(), which the expected lists must follow, as vectors
// compare in order.
std::vector<std::uint8_t> settings_find_keys(std::string_view query) {
  std::vector<std::uint8_t> found;
  for (const Key key : Key::all())
    if (settings::matches(key, query)) found.push_back(key.index);
  return found;
}

// Written out by hand in the enum's order: a new ShopRow must be added here too, or the tests
// below don't ask about it.
constexpr ShopRow settings_find_rows[] = {
    ShopRow::your_shop, ShopRow::quoting_program, ShopRow::hard_waste, ShopRow::updates,
    ShopRow::dark_mode, ShopRow::text_size,       ShopRow::graphics,   ShopRow::folders,
};

std::vector<ShopRow> settings_find_shop(const ShopFacts& facts, std::string_view query,
                                        bool changed_only) {
  std::vector<ShopRow> listed;
  for (const ShopRow row : settings_find_rows)
    if (settings::shop_row_listed(row, facts, query, changed_only)) listed.push_back(row);
  return listed;
}

// The label and the help are searched apart, never joined: "wall thick" stands inside the label
// across its space, but "thickness how" would need the end of one and the start of the other.
TEST(SettingsFind, TheTrimmedLowerCasedTextStandsInTheLabelOrTheHelp) {
  struct Case {
    std::string_view label, help, query;
    bool found;
  };
  // White space includes the ideographic space U+3000. Lower-casing reaches past ASCII, so É and é
  // match, but it doesn't respell: "STRASSE" becomes "strasse", which isn't in "straße".
  const Case cases[] = {
      {"Wall thickness", "How thick", "", true},
      {"Wall thickness", "How thick", " \t\u3000 ", true},
      {"Wall thickness", "How thick", "WALL", true},
      {"Wall thickness", "How thick", "  thick  ", true},
      {"Wall thickness", "How thick", "how", true},
      {"Wall thickness", "How thick", "wall thick", true},
      {"Wall thickness", "How thick", "thickness how", false},
      {"Wall thickness", "How thick", "walls", false},
      {"Stra\u00DFe", "", "STRASSE", false},
      {"Stra\u00DFe", "", "stra\u00DFe", true},
      {"\u00C9tage", "", "\u00E9tage", true},
      {"\u00C9tage", "", "etage", false},
      {"\u0394elta", "", "\u03B4ELTA", true},
      {"Phone", "", "phone ", true},
      {"", "", "x", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(settings::finds(c.label, c.help, c.query), c.found)
        << c.label << " / " << c.help << " / '" << c.query << "'";
}

TEST(SettingsFind, AKeyIsFoundByItsLabelOrItsHelpText) {
  struct Case {
    std::string_view query;
    std::vector<std::uint8_t> keys;
  };
  // The numbers are key indexes, so moving a key, or putting "gap" into another key's help,
  // changes these lists. "phone" belongs to a shop-side row and finds no key.
  const Case cases[] = {
      {"GAP", {9, 10, 11, 12}}, {"  gap ", {9, 10, 11, 12}}, {"phone", {}},
      {"seaming", {7}},         {"nothing like this", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(settings_find_keys(c.query), c.keys) << c.query;
  EXPECT_EQ(settings::label(Key::gap), "Cut gap on the roll");
  // No find text lists every key, and white space alone trims down to the same.
  EXPECT_EQ(settings_find_keys("").size(), Key::count);
  EXPECT_EQ(settings_find_keys(" \n ").size(), Key::count);
}

// The filter and the find text must both pass: gap is dropped under "Changed" when it isn't the
// side's own, and wall, though its own, is dropped because its words don't hold "gap".
TEST(SettingsFind, ChangedKeepsOnlyTheSidesOwnKeys) {
  EXPECT_TRUE(settings::key_listed(Key::gap, false, "gap", false));
  EXPECT_FALSE(settings::key_listed(Key::gap, false, "gap", true));
  EXPECT_TRUE(settings::key_listed(Key::gap, true, "gap", true));
  EXPECT_TRUE(settings::key_listed(Key::gap, true, "", true));
  EXPECT_FALSE(settings::key_listed(Key::wall, true, "gap", true));
}

TEST(SettingsFind, ShopRowsAreFoundByTheirOwnWords) {
  ShopFacts facts;
  // The graphics row needs a line to be listed, so one is given here for the empty text to list
  // all eight rows.
  facts.graphics_line = "Drawing with OpenGL 3.3";
  struct Case {
    std::string_view query;
    std::vector<ShopRow> rows;
  };
  // Texts such as "not set" and "every desk" stand in the help texts of the header, so rewording
  // those can fail here. "opengl" is found in the line given through the facts.
  const Case cases[] = {
      {"",
       {ShopRow::your_shop, ShopRow::quoting_program, ShopRow::hard_waste, ShopRow::updates,
        ShopRow::dark_mode, ShopRow::text_size, ShopRow::graphics, ShopRow::folders}},
      {"phone", {ShopRow::your_shop}},
      {"EMAIL", {ShopRow::your_shop}},
      {"logo", {ShopRow::your_shop}},
      {"your quote", {ShopRow::quoting_program}},
      {"not set", {ShopRow::hard_waste}},
      {"download", {ShopRow::updates}},
      {"dark panels", {ShopRow::dark_mode}},
      {"bigger", {ShopRow::text_size}},
      {"opengl", {ShopRow::graphics}},
      {"never shared", {ShopRow::folders}},
      {"every desk", {ShopRow::folders}},
      {"gap", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(settings_find_shop(facts, c.query, false), c.rows) << c.query;
  // The graphics row is listed only while its line is shown; the line is not its only word.
  facts.graphics_line.reset();
  EXPECT_EQ(settings_find_shop(facts, "graphics", false), std::vector<ShopRow>{});
}

TEST(SettingsFind, ChangedListsAShopRowOnlyWhileTheShopHasItsOwnValue) {
  // A default ShopFacts is an unchanged shop, with the update check on and the text size Normal,
  // so "Changed" lists nothing, even with a graphics line.
  ShopFacts plain;
  plain.graphics_line = "Drawing with OpenGL 3.3";
  EXPECT_EQ(settings_find_shop(plain, "", true), std::vector<ShopRow>{});

  ShopFacts changed = plain;
  changed.details_or_logo = true;
  changed.program = true;
  changed.hard_waste = true;
  changed.updates = false;
  changed.text_size_normal = false;
  // Dark mode, graphics and folders stay out even with all five facts flipped: "Changed" has no
  // fact that would list them.
  const std::vector<ShopRow> every = {ShopRow::your_shop, ShopRow::quoting_program,
                                      ShopRow::hard_waste, ShopRow::updates, ShopRow::text_size};
  EXPECT_EQ(settings_find_shop(changed, "", true), every);
  EXPECT_EQ(settings_find_shop(changed, "phone", true), std::vector<ShopRow>{ShopRow::your_shop});
  EXPECT_EQ(settings_find_shop(changed, "opengl", true), std::vector<ShopRow>{});

  // Each fact alone lists its own row, and only it.
  struct Case {
    // A pointer to member, so that each case can name the one fact it flips; `value` is the state
    // that counts as changed, which is false for two of them.
    bool ShopFacts::*fact;
    bool value;
    ShopRow row;
  };
  const Case cases[] = {
      {&ShopFacts::details_or_logo, true, ShopRow::your_shop},
      {&ShopFacts::program, true, ShopRow::quoting_program},
      {&ShopFacts::hard_waste, true, ShopRow::hard_waste},
      {&ShopFacts::updates, false, ShopRow::updates},
      {&ShopFacts::text_size_normal, false, ShopRow::text_size},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so a fact flipped by an earlier one doesn't list its row again.
    ShopFacts one = plain;
    one.*c.fact = c.value;
    EXPECT_EQ(settings_find_shop(one, "", true), std::vector<ShopRow>{c.row})
        << static_cast<int>(c.row);
  }
}

}  // namespace
}  // namespace grimsell::settings
