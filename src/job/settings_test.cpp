/*
 * Checks the key table, the wording of values, percent parsing, the two records and the rounding
 * of cuts. The expected defaults and ranges are written out again here instead of being taken from
 * the keys, so a changed table row fails until this copy is changed too. Later tests rely on those
 * ranges when they pick numbers just inside and just outside them to show which record a resolved
 * value came from.
 */
#include "job/settings.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace job::settings {
namespace {

using L = units::Length;

// Key, its default, and the ends of its range (for lengths, counts and tenths).
struct KeyRow {
  Key key;
  const char* name;
  Value fallback;
  // Plain numbers, turned into values of the fallback's kind by `of_kind`.
  std::int64_t low;
  std::int64_t high;
};

Value length_value(std::int64_t n) { return Value::length(L{n}); }

// The 17 keys that have a range; the six flags and the thickness unit are tested separately.
const KeyRow ranged[] = {
    {Key::wall, "wall", length_value(64), 0, 384},
    {Key::door, "door", length_value(576), 192, 3072},
    {Key::double_door, "double_door", length_value(1152), 192, 3072},
    {Key::doorway, "doorway", length_value(64), 0, 384},
    {Key::connector_inset, "connector_inset", length_value(64), 0, 384},
    {Key::roll, "roll", length_value(2304), 432, 5760},
    {Key::trim, "trim", length_value(48), 0, 96},
    {Key::cut_step, "cut_step", length_value(48), 16, 384},
    {Key::gap_size, "gap_size", length_value(48), 0, 192},
    {Key::min_piece, "min_piece", length_value(48), 0, 1152},
    {Key::min_butt, "min_butt", length_value(96), 16, 1152},
    {Key::seam_pay_tenths, "seam_pay_tenths", Value::tenths(60), 0, 500},
    {Key::step_cut, "step_cut", length_value(336), 0, 768},
    {Key::stair_steps, "stair_steps", Value::count(13), 1, 99},
    {Key::stair_width, "stair_width", length_value(576), 192, 3072},
    {Key::stair_tread, "stair_tread", length_value(160), 16, 768},
    {Key::stair_riser, "stair_riser", length_value(128), 0, 384},
};

Value of_kind(Value::Kind kind, std::int64_t n) {
  switch (kind) {
  case Value::Kind::Length: return length_value(n);
  case Value::Kind::Count: return Value::count(static_cast<std::uint32_t>(n));
  case Value::Kind::Tenths: return Value::tenths(static_cast<std::uint16_t>(n));
  // Not reached from the rows above, whose kinds are lengths, counts and tenths.
  default: return Value::flag(true);
  }
}

TEST(SettingsKey, EveryRangedKeyHoldsItsEndsAndRefusesOneBeyond) {
  for (const KeyRow& row : ranged) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.key.name(), row.name);
    EXPECT_EQ(row.key.default_value(), row.fallback);
    EXPECT_TRUE(row.key.holds(row.fallback));
    const Value::Kind kind = row.fallback.kind();
    EXPECT_EQ(row.key.kind(), kind);
    EXPECT_EQ(row.key.lowest(), of_kind(kind, row.low));
    EXPECT_EQ(row.key.highest(), of_kind(kind, row.high));
    EXPECT_TRUE(row.key.holds(of_kind(kind, row.low)));
    EXPECT_TRUE(row.key.holds(of_kind(kind, row.high)));
    // One past the upper end must fail: 384 holds for `wall`, 385 doesn't.
    EXPECT_FALSE(row.key.holds(of_kind(kind, row.high + 1)));
    // With a low end of 0 there is no lower number to try in an unsigned kind: -1 cast to tenths
    // becomes 65535, which would fail at the upper end and prove nothing about the lower. Lengths
    // are signed, so they get their own test of -1 below.
    if (row.low > 0) {
      EXPECT_FALSE(row.key.holds(of_kind(kind, row.low - 1)));
    }
    if (kind == Value::Kind::Length) {
      EXPECT_FALSE(row.key.holds(length_value(-1)));
    }
  }
}

TEST(SettingsKey, FlagsAndUnitDefaultAndHoldAnyValueOfTheirKind) {
  const Key flags[] = {Key::flush,      Key::gap,          Key::gap_along,
                       Key::gap_across, Key::flight_split, Key::flight_share};
  for (Key k : flags) {
    EXPECT_EQ(k.default_value(), Value::flag(true)) << k.name();
    EXPECT_TRUE(k.holds(Value::flag(false)));
    EXPECT_FALSE(k.lowest().has_value());
    // The number 0 isn't enough to pass for "off"; the kind has to be right as well.
    EXPECT_FALSE(k.holds(length_value(0)));
  }
  EXPECT_EQ(Key::thickness_unit.default_value(), Value::unit(ThicknessUnit::inches));
  EXPECT_TRUE(Key::thickness_unit.holds(Value::unit(ThicknessUnit::mm)));
}

TEST(SettingsKey, AllKeysInRecordOrderAndWrongKindsNeverHold) {
  const auto& all = Key::all();
  ASSERT_EQ(all.size(), 24u);
  // `Key::all()` must give index i at position i, as the table and the switch count on.
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].index, i);
  EXPECT_EQ(all.back().name(), "thickness_unit");
  EXPECT_FALSE(Key::flush.holds(length_value(64)));
  EXPECT_FALSE(Key::wall.holds(Value::flag(true)));
  // The same number under another kind is refused: 60 as a count isn't 60 tenths.
  EXPECT_FALSE(Key::seam_pay_tenths.holds(Value::count(60)));
  EXPECT_FALSE(Key::stair_steps.holds(Value::tenths(13)));
}

TEST(SettingsValue, Words) {
  EXPECT_EQ(Value::flag(true).words(), "On");
  EXPECT_EQ(Value::flag(false).words(), "Off");
  EXPECT_EQ(Value::tenths(7).words(), "0.7%");
  EXPECT_EQ(Value::tenths(60).words(), "6.0%");
  EXPECT_EQ(Value::tenths(1000).words(), "100.0%");
  // 2304 / 16 is 144 inches, shown as 12 feet.
  EXPECT_EQ(length_value(2304).words(), "12'0");
  EXPECT_EQ(length_value(56).words(), "0'3 1/2");
  EXPECT_EQ(Value::count(13).words(), "13");
  EXPECT_EQ(Value::unit(ThicknessUnit::mm).words(), "Millimetres");
  EXPECT_EQ(Value::unit(ThicknessUnit::inches).words(), "Inches");
}

TEST(ParseTenths, Reads) {
  // Covers repeated percent signs, a missing part on either side of the point, leading zeros and
  // the largest result, 65535. The last text has a no-break space before the 6 and an ideographic
  // space after it, so trimming must go beyond ASCII.
  const std::pair<const char*, std::uint16_t> cases[] = {
      {"6", 60},
      {"6%", 60},
      {"  6.5 %  ", 65},
      {"6.5%%", 65},
      {"6.", 60},
      {".5", 5},
      {"+7", 70},
      {"007.0", 70},
      {"0", 0},
      {"6553.5", 65535},
      {"\u00a06\u3000", 60},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(parse_tenths(text), want) << text;
}

TEST(ParseTenths, GivesNothing) {
  // "6553.6" is the first number too large for 16 bits of tenths. "+.5" fails because nothing
  // follows the sign in the whole part, though ".5" alone is accepted. The twenty nines are
  // stopped by the limit of five digits.
  const char* cases[] = {"6553.6", "6554", "65536", "70000", "6.55",
                         "6.5.1",  "-1",   "6,5",   "1e2",   "%6",
                         "",       "   ",  "%",     ".",     "+",
                         "+.5",    "5.+",  "6%5",   "++5",   "99999999999999999999"};
  for (const char* text : cases) EXPECT_EQ(parse_tenths(text), std::nullopt) << text;
}

TEST(SettingsRecord, GetSetAndEmpty) {
  Settings s;
  EXPECT_TRUE(s.is_empty());
  EXPECT_EQ(s.get(Key::wall), std::nullopt);
  s.set(Key::wall, Value::count(5));  // wrong kind unsets
  EXPECT_FALSE(s.wall.has_value());
  s.set(Key::wall, length_value(9999));  // no range check in the record
  EXPECT_EQ(s.wall, L{9999});
  EXPECT_EQ(s.get(Key::wall), length_value(9999));
  s.set(Key::wall, std::nullopt);
  EXPECT_TRUE(s.is_empty());
  s.set(Key::thickness_unit, Value::unit(ThicknessUnit::mm));
  EXPECT_EQ(s.thickness_unit, ThicknessUnit::mm);
  // Unset again, so that the hard-surface waste alone makes the record not empty below.
  s.set(Key::thickness_unit, std::nullopt);
  s.hard_waste_tenths = 50;
  EXPECT_FALSE(s.is_empty());

  // Every key round-trips through set and get.
  Settings all;
  // Goes through each case of `with_field`, so two keys of one kind mapped to the same field show
  // up when their defaults differ.
  for (Key k : Key::all()) all.set(k, k.default_value());
  for (Key k : Key::all()) EXPECT_EQ(all.get(k), k.default_value()) << k.name();
}

TEST(SettingsValues, NoJobAndEmptyShopGiveTheBuiltInDefaults) {
  const Values v = Values::of(std::nullopt, Settings{});
  EXPECT_EQ(v, Values::builtin());
  // Ties the member initialisers of `Values` to the table's defaults, which are written in two
  // places.
  for (Key k : Key::all()) EXPECT_EQ(v.get(k), k.default_value()) << k.name();
  EXPECT_FALSE(v.hard_waste_tenths.has_value());
}

TEST(SettingsValues, JobElseShopElseDefaultOnlyForValuesThatHold) {
  Settings shop;
  shop.wall = L{96};
  shop.flush = true;
  shop.roll = L{5761};  // out of range: never clamped to 5760
  shop.seam_pay_tenths = 40;
  Settings job;
  job.wall = L{480};  // 2'6, out of range: the shop's value shows through
  job.flush = false;
  job.stair_steps = 0;
  // One past the upper end of 500, so the shop's 40 is used.
  job.seam_pay_tenths = 501;

  Values v = Values::of(job, shop);
  EXPECT_EQ(v.wall, L{96});
  // An explicit "off" in the job wins over the shop's "on"; false isn't taken for unset.
  EXPECT_FALSE(v.flush);
  EXPECT_EQ(v.roll, L{2304});
  EXPECT_EQ(v.stair_steps, 13u);
  EXPECT_EQ(v.seam_pay_tenths, 40);

  job.seam_pay_tenths = 500;
  job.stair_steps = 100;
  // With an empty shop the job's wall of 480 has nothing to fall back on but the default of 64,
  // and 100 steps, one too many, give 13.
  v = Values::of(job, Settings{});
  EXPECT_EQ(v.wall, L{64});
  EXPECT_EQ(v.seam_pay_tenths, 500);
  EXPECT_EQ(v.stair_steps, 13u);

  // A present job record that sets nothing gives the shop's values.
  EXPECT_EQ(Values::of(Settings{}, shop), Values::of(std::nullopt, shop));
}

TEST(SettingsValues, HardSurfaceWasteUpToAHundredPercent) {
  Settings job, shop;
  // One past the limit of 1000, so the shop's 100 is taken; at exactly 1000 the job's own value
  // counts.
  job.hard_waste_tenths = 1001;
  shop.hard_waste_tenths = 100;
  EXPECT_EQ(Values::of(job, shop).hard_waste_tenths, 100);
  job.hard_waste_tenths = 1000;
  EXPECT_EQ(Values::of(job, shop).hard_waste_tenths, 1000);
  EXPECT_EQ(Values::of(Settings{}, Settings{}).hard_waste_tenths, std::nullopt);
  Settings big;
  big.hard_waste_tenths = 1500;
  EXPECT_EQ(Values::of(std::nullopt, big).hard_waste_tenths, std::nullopt);

  Values a = Values::builtin(), b = Values::builtin();
  // A waste of 0 is a set value and differs from none.
  b.hard_waste_tenths = 0;
  EXPECT_NE(a, b);
}

TEST(SettingsValues, SetIgnoresAValueOfAnotherKind) {
  Values v;
  v.set(Key::wall, Value::flag(false));
  // Still the default: the flag was neither stored nor turned into a length.
  EXPECT_EQ(v.wall, L{64});
  v.set(Key::stair_steps, Value::count(7));
  EXPECT_EQ(v.get(Key::stair_steps), Value::count(7));
}

TEST(SettingsValues, RoundCut) {
  Values v;  // cut_step 48
  // Rounding goes up towards positive infinity, also below zero: -47 gives 0 and -49 gives -48,
  // while whole multiples stay put.
  const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 0},   {1, 48},    {48, 48},  {49, 96},
                                                         {-47, 0}, {-49, -48}, {-48, -48}};
  for (const auto& [in, want] : cases) EXPECT_EQ(v.round_cut(L{in}).v, want) << in;
  v.cut_step = L{16};
  EXPECT_EQ(v.round_cut(L{17}).v, 32);
  v.cut_step = L{0};  // a step under 2 counts as 1
  EXPECT_EQ(v.round_cut(L{17}).v, 17);

  // Near the top: no wrap, and the result is a whole multiple of the step.
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  v.cut_step = L{48};
  // The sum is held at the top of the range, then floored to the last multiple of 48 that fits.
  // For the first two inputs that lies below the input itself, since no higher multiple can be
  // represented.
  for (std::int64_t in : {most, most - 1, most - 47}) {
    const std::int64_t out = v.round_cut(L{in}).v;
    EXPECT_GT(out, 0) << in;
    EXPECT_EQ(out % 48, 0) << in;
    EXPECT_EQ(out, 9223372036854775776) << in;
  }
  const std::int64_t low = v.round_cut(L{least}).v;
  EXPECT_EQ(low % 48, 0);
  // The lowest number isn't a multiple of 48, so the result lies a little above it, by less than
  // one step.
  EXPECT_LE(low, least + 48);
  EXPECT_GE(low, least);
}

}  // namespace
}  // namespace job::settings
