// The settings' readers: by key kind (lengths with a bare number in feet or inches by key, counts,
// the seams' share, the thickness unit) with their inclusive ranges and refusal words, and the
// shop's hard-surface waste.
#include "grimsell/window/setting_parsers.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace grimsell::settings {
namespace {

using job::settings::Key;
using job::settings::Value;

// The same "4" reads as 0'4 for the wall and as 4'0 for the door: the key settles the unit of a
// bare number. Both ends of a range are taken, so the roll accepts 2'3 and 30'0, while 2'2 and 31
// get the range sentence.
TEST(ParseSetting, LengthsTakeABareNumberInFeetOrInchesByKeyAndKeepInsideTheirRanges) {
  struct Case {
    Key key;
    std::string_view typed;
    std::optional<std::string_view> value;  // the value's words; none: refused with `why`
    std::string_view why;
  };
  // The range is checked in the key's own unit: "7" for the trim is seven inches, past 0'6, and
  // "31" for the roll is 31 feet, past 30'0. "0" is a good wall thickness but too small for
  // cut_step, whose range starts at 0'1.
  const Case cases[] = {
      {Key::wall, "4", "0'4", ""},
      {Key::door, "4", "4'0", ""},
      {Key::double_door, " 5 ", "5'0", ""},
      {Key::roll, "12", "12'0", ""},
      {Key::stair_width, "4", "4'0", ""},
      {Key::doorway, "1'", "1'0", ""},
      {Key::stair_tread, "10 1/2", "0'10 1/2", ""},
      {Key::door, "2'8", "2'8", ""},
      {Key::roll, "30'0", "30'0", ""},
      {Key::roll, "2'3", "2'3", ""},
      {Key::roll, "2'2", std::nullopt, "Roll width takes 2'3 to 30'0."},
      {Key::roll, "31", std::nullopt, "Roll width takes 2'3 to 30'0."},
      {Key::trim, "7", std::nullopt, "Edge trim off the roll takes 0'0 to 0'6."},
      {Key::cut_step, "0", std::nullopt, "Cuts round up to takes 0'1 to 2'0."},
      {Key::wall, "0", "0'0", ""},
      {Key::min_butt, "6'1", std::nullopt, "Shortest piece, end to end takes 0'1 to 6'0."},
  };
  for (const Case& c : cases) {
    const auto read = settings::parse_setting(c.key, c.typed);
    if (c.value) {
      // The streamed message is built only when the check fails, so error() is read only when
      // there is one. A failed ASSERT also leaves the test, which keeps the lines below from
      // reading a value that isn't held.
      ASSERT_TRUE(read.has_value()) << c.typed << ": " << read.error();
      EXPECT_EQ(read->kind(), Value::Kind::Length) << c.typed;
      EXPECT_EQ(read->words(), *c.value) << c.typed;
    } else {
      ASSERT_FALSE(read.has_value()) << c.typed << " reads " << read->words();
      EXPECT_EQ(read.error(), c.why) << c.typed;
    }
  }
}

// The expected sentence is built from what units::Length::parse_typed says of the same text, so
// new wording in that reader needs no change here. "-1" is refused by the length reader itself,
// not by the door's range.
TEST(ParseSetting, ALengthTheReaderRefusesIsWordedAfterTheLabel) {
  const std::string_view texts[] = {"", "   ", "wide", "-1"};
  for (const std::string_view text : texts) {
    const auto read = settings::parse_setting(Key::door, text);
    ASSERT_FALSE(read.has_value()) << text;
    const auto reader = units::Length::parse_typed(text, false);
    ASSERT_FALSE(reader.has_value()) << text;
    EXPECT_EQ(read.error(), "Door width, none typed: " + reader.error()) << text;
  }
}

// A text can fail on its form or on its range, each with its own sentence. For the steps,
// 4294967295 is the largest 32-bit unsigned number, so it still reads and fails on 1 to 99;
// 4294967296 is one more and is refused as no whole number.
TEST(ParseSetting, CountsSharesAndTheUnitReadTheirOwnWays) {
  struct Case {
    Key key;
    std::string_view typed;
    std::optional<Value> value;
    std::string_view why;
  };
  constexpr std::string_view whole = "New stairs: steps: type a whole number.";
  constexpr std::string_view steps = "New stairs: steps takes 1 to 99.";
  constexpr std::string_view percent =
      "Extra seams must save: type a percent like 6, 6%, 6.5 or 6.5%.";
  constexpr std::string_view share =
      "Extra seams must save takes 0% to 50.0%, in tenths of a percent (6.5).";
  constexpr std::string_view unit = "Thickness shown in: Inches or Millimetres.";
  // One leading plus is allowed; a minus or a second plus is not. The share is held in tenths:
  // "50" becomes 500, the top of the range, so "50.1" (501) is out of range, while "6.55" has a
  // decimal too many and fails on its form.
  const Case cases[] = {
      {Key::stair_steps, "12", Value::count(12), ""},
      {Key::stair_steps, "+12", Value::count(12), ""},
      {Key::stair_steps, " 99 ", Value::count(99), ""},
      {Key::stair_steps, "1", Value::count(1), ""},
      {Key::stair_steps, "0", std::nullopt, steps},
      {Key::stair_steps, "100", std::nullopt, steps},
      {Key::stair_steps, "4294967295", std::nullopt, steps},
      {Key::stair_steps, "4294967296", std::nullopt, whole},
      {Key::stair_steps, "99999999999999999999", std::nullopt, whole},
      {Key::stair_steps, "-3", std::nullopt, whole},
      {Key::stair_steps, "3.0", std::nullopt, whole},
      {Key::stair_steps, "", std::nullopt, whole},
      {Key::stair_steps, "+", std::nullopt, whole},
      {Key::stair_steps, "++3", std::nullopt, whole},
      {Key::stair_steps, "1 2", std::nullopt, whole},
      {Key::seam_pay_tenths, "50", Value::tenths(500), ""},
      {Key::seam_pay_tenths, "0", Value::tenths(0), ""},
      {Key::seam_pay_tenths, "6.5%", Value::tenths(65), ""},
      {Key::seam_pay_tenths, "50.1", std::nullopt, share},
      {Key::seam_pay_tenths, "6000", std::nullopt, share},
      {Key::seam_pay_tenths, "6.55", std::nullopt, percent},
      {Key::seam_pay_tenths, "six", std::nullopt, percent},
      {Key::thickness_unit, " MM ", Value::unit(job::settings::ThicknessUnit::mm), ""},
      {Key::thickness_unit, "mm", Value::unit(job::settings::ThicknessUnit::mm), ""},
      {Key::thickness_unit, "Millimetres", Value::unit(job::settings::ThicknessUnit::mm), ""},
      {Key::thickness_unit, "inches", Value::unit(job::settings::ThicknessUnit::inches), ""},
      {Key::thickness_unit, "in", std::nullopt, unit},
      {Key::thickness_unit, "millimeters", std::nullopt, unit},
      {Key::gap, "on", std::nullopt, ""},
      {Key::flush, "", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const auto read = settings::parse_setting(c.key, c.typed);
    if (c.value) {
      ASSERT_TRUE(read.has_value()) << c.typed << ": " << read.error();
      EXPECT_EQ(*read, *c.value) << c.typed;
    } else {
      ASSERT_FALSE(read.has_value()) << c.typed << " reads " << read->words();
      EXPECT_EQ(read.error(), c.why) << c.typed;
    }
  }
}

// The round trip also shows that each typed key's default lies inside its own range, so changing a
// default or a range alone can fail here.
TEST(ParseSetting, EveryKeyHasItsLabelAndEveryTypedKeyTakesItsOwnDefault) {
  EXPECT_EQ(settings::label(Key::wall), "Wall thickness");
  EXPECT_EQ(settings::label(Key::gap), "Cut gap on the roll");
  EXPECT_EQ(settings::label(Key::thickness_unit), "Thickness shown in");
  for (const Key key : Key::all()) {
    EXPECT_FALSE(settings::label(key).empty()) << int(key.index);
    // On/off keys have a label but no typed form: parse_setting refuses them, so they have no
    // round trip.
    if (key.kind() == Value::Kind::Flag) continue;
    // A value's words read back as the value: what a row shows commits as itself.
    const Value builtin = key.default_value();
    // An expected equals a plain value only when it holds one, so a refusal fails the check
    // without a missing value being read.
    EXPECT_EQ(settings::parse_setting(key, builtin.words()), builtin) << settings::label(key);
  }
}

// Blank text is accepted, not refused: the read succeeds and the optional inside it is empty. "0"
// is different: a waste that is set, at 0%.
TEST(HardWaste, ClearsWhenBlankAndWritesTheWasteForm) {
  struct Case {
    std::string_view typed;
    std::optional<std::uint16_t> tenths;
    std::string_view text;
  };
  const Case cases[] = {
      {"", std::nullopt, ""}, {"  ", std::nullopt, ""}, {"10", 100, "10%"}, {"7.5", 75, "7.5%"},
      {" 7.5% ", 75, "7.5%"}, {"100", 1000, "100%"},    {"0", 0, "0%"},
  };
  for (const Case& c : cases) {
    const auto read = settings::hard_waste(c.typed);
    ASSERT_TRUE(read.has_value()) << c.typed;
    EXPECT_EQ(read->value, c.tenths) << c.typed;
    EXPECT_EQ(read->text, c.text) << c.typed;
  }
  // One sentence serves for a wrong form and a wrong range alike. "6600" is 66000 tenths, more
  // than the 65535 a uint16_t holds; cut to 16 bits it would be 464, a believable 46.4%, so the
  // range must be checked before the number is narrowed.
  for (const std::string_view text : {"101", "100.1", "7.25", "-1", "ten", "6600"}) {
    const auto read = settings::hard_waste(text);
    ASSERT_FALSE(read.has_value()) << text;
    EXPECT_EQ(read.error(), "Type a percent from 0 to 100, like 10 or 7.5.") << text;
  }
  // The setting's percent keeps its tenth; the waste drops a zero one.
  EXPECT_EQ(Value::tenths(100).words(), "10.0%");
  EXPECT_EQ(settings::hard_waste("10")->text, "10%");
}

}  // namespace
}  // namespace grimsell::settings
