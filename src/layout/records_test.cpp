/*
 * Checks how `Settings::for_job_with` resolves roll width, pattern, seam pay and gaps from a
 * stored layout record and the job's values, and how `usable` trims the width. Those tests run
 * tables of cases, each building a fresh record so that no row affects the next. The rest compare
 * records that differ in one field, and check the word hash of `layout/fx.hpp` against a value
 * worked out step by step. Lengths are in sixteenths of an inch, so 12'0 is 144 x 16 = 2304.
 */
#include "layout/records.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "layout/fx.hpp"

namespace layout {
namespace {

// Everything but the roll keeps its default. The callers pass 2528 (13'2), which none of the roll
// texts in the table spells, so that width in a result shows the fallback was taken.
job::settings::Values values_with_roll(std::int64_t roll) {
  job::settings::Values v;
  v.roll = Length{roll};
  return v;
}

TEST(Settings, RollWidthFromTheTextInForceElseTheSetting) {
  struct Case {
    const char* what;
    std::optional<std::string> layout_roll;
    std::optional<std::string> product_roll;
    std::int64_t width;
  };
  // The upper limit is inclusive: 30'0 is 360 x 16 = 5760 and is taken, while 30'1 falls back to
  // the setting just as unreadable text does.
  const Case cases[] = {
      {"layout's own text", "12'0", std::nullopt, 2304},
      {"product's text first", "12'0", "15'0", 2880},
      {"text that doesn't read", "twelve", std::nullopt, 2528},
      {"under 2'3", "2'2", std::nullopt, 2528},
      {"over 30'0", "30'1", std::nullopt, 2528},
      {"30'0 itself", "30'0", std::nullopt, 5760},
      {"no text", std::nullopt, std::nullopt, 2528},
  };
  for (const Case& c : cases) {
    job::Layout stored;
    stored.roll = c.layout_roll;
    // Rows without a product text leave the product list empty, so the layout's own text has to be
    // found without any product.
    if (c.product_roll) {
      job::Product product;
      product.roll = c.product_roll;
      stored.products.push_back(product);
    }
    const Settings s = Settings::for_job_with(stored, false, values_with_roll(2528));
    EXPECT_EQ(s.width, Length{c.width}) << c.what;
  }
  // No record at all must give the same width as a record without a roll text.
  EXPECT_EQ(Settings::for_job_with(std::nullopt, false, values_with_roll(2528)).width,
            Length{2528});
}

TEST(Settings, SeamPayHeldTo500AndValuesCopied) {
  job::settings::Values v;
  v.seam_pay_tenths = 750;
  const Settings held = Settings::for_job_with(std::nullopt, false, v);
  EXPECT_EQ(held.seam_pay, 500);
  // Only the `seam_pay` copy is capped; `values` still holds 750, so the two differ on purpose
  // once the setting exceeds 500.
  EXPECT_EQ(held.values, v);
  v.seam_pay_tenths = 60;
  EXPECT_EQ(Settings::for_job_with(std::nullopt, false, v).seam_pay, 60);
}

TEST(Settings, GapChoiceOverTheSettingAndStairsOnly) {
  struct Case {
    bool with_layout;
    std::optional<bool> stored_gap;
    bool stairs_only;
    bool setting;
    bool gap;
    bool unset;
  };
  // `unset` is true in just the rows without a stored choice. The last two rows set the stored
  // choice against the setting, and the final one also shows that a stored true holds for stairs
  // only.
  const Case cases[] = {
      {false, std::nullopt, false, true, true, true},
      {false, std::nullopt, true, true, false, true},
      {true, std::nullopt, true, true, false, true},
      {true, std::nullopt, false, false, false, true},
      {true, false, false, true, false, false},
      {true, false, true, true, false, false},
      {true, true, true, false, true, false},
  };
  for (const Case& c : cases) {
    std::optional<job::Layout> stored;
    if (c.with_layout) {
      // An empty record differs from no record: it takes the branch where a layout exists but its
      // `gap` may still hold no choice.
      stored.emplace();
      stored->gap = c.stored_gap;
    }
    job::settings::Values v;
    v.gap = c.setting;
    const Settings s = Settings::for_job_with(stored, c.stairs_only, v);
    EXPECT_EQ(s.gap, c.gap) << c.with_layout << c.stairs_only << c.setting;
    EXPECT_EQ(s.gap_unset, c.unset) << c.with_layout << c.stairs_only << c.setting;
  }
}

TEST(Settings, PatternFromTheFirstCarpetProduct) {
  struct Case {
    const char* what;
    std::optional<std::string> length_repeat;
    std::optional<job::Match> match;
    bool boxed_first;
    std::int64_t repeat;
    bool half_drop;
  };
  // 27 inches is 27 x 16 = 432 and 18 inches is 288. The 13'0 row expects `half_drop` false as
  // well as repeat 0, since a repeat that is refused makes the carpet plain altogether.
  const Case cases[] = {
      {"plain", std::nullopt, std::nullopt, false, 0, false},
      {"straight 27 inches", "27", job::Match::straight, false, 432, false},
      {"half-drop", "18", job::Match::half_drop, false, 288, true},
      {"match none", "18", job::Match::none, false, 0, false},
      {"repeat over 12 ft", "13'0", job::Match::half_drop, false, 0, false},
      {"behind a boxed product", "18", job::Match::half_drop, true, 288, true},
  };
  for (const Case& c : cases) {
    job::Layout stored;
    // The plank goes in ahead of the carpet, so the row passes only if the lookup goes beyond the
    // first product in the list.
    if (c.boxed_first) stored.products.push_back(job::Product::default_plank());
    job::Product carpet;
    carpet.length_repeat = c.length_repeat;
    carpet.match = c.match;
    stored.products.push_back(carpet);
    const Settings s = Settings::for_job_with(stored, false, {});
    EXPECT_EQ(s.repeat, Length{c.repeat}) << c.what;
    EXPECT_EQ(s.half_drop, c.half_drop) << c.what;
  }
}

TEST(Settings, UsableWidthNeverUnderAnInch) {
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  // Each row is {width, trim} and then {expected, 0}, the last 0 being filler that is not read. 64
  // less 48 lands exactly on the minimum of 16; the `least` row would wrap to a large positive
  // width if the subtraction did not saturate.
  const std::pair<std::int64_t, std::int64_t> cases[][2] = {
      {{2304, 48}, {2256, 0}}, {{40, 48}, {16, 0}}, {{least, 48}, {16, 0}}, {{64, 48}, {16, 0}}};
  for (const auto& c : cases) {
    Settings s;
    s.width = Length{c[0].first};
    s.values.trim = Length{c[0].second};
    EXPECT_EQ(s.usable(), Length{c[1].first}) << c[0].first;
  }
}

RoomLay one_piece_room() {
  RoomLay room;
  room.room = "r1";
  room.name = "Den";
  Piece piece;
  piece.name = "1.1";
  piece.cut = Length{1600};
  room.pieces.push_back(piece);
  // The check names no kind, so it takes the default, `CheckKind::Sliver`, which agrees with its
  // text.
  room.checks.push_back(Check{plan::View{1, 2}, "1.1 is a sliver: under 3\" wide"});
  return room;
}

TEST(Records, EqualityCoversEveryField) {
  const RoomLay base = one_piece_room();
  // Each copy changes one thing at a different depth: a length inside a piece, a check's text, and
  // a plain field of the room. Equality must therefore reach into the lists and not just compare
  // their sizes.
  RoomLay cut = base;
  cut.pieces[0].cut = Length{1601};
  RoomLay text = base;
  text.checks[0].text += " ";
  RoomLay best = base;
  best.best = job::Axis::y;
  EXPECT_EQ(base, one_piece_room());
  EXPECT_NE(base, cut);
  EXPECT_NE(base, text);
  EXPECT_NE(base, best);

  Layout whole;
  whole.rooms.push_back(base);
  // `whole` has no groups, so `unnested` is changed on its own here; the comparison looks at
  // stored fields and does not derive one from another.
  Layout unnested = whole;
  unnested.unnested = Length{1};
  Layout stairs = whole;
  stairs.stairs_only = true;
  EXPECT_NE(whole, unnested);
  EXPECT_NE(whole, stairs);
}

TEST(Fx, WordsMixedLengthFirst) {
  // Worked by hand: the empty key mixes only its length 0 into a state of 0.
  EXPECT_EQ(fx::Fx{}({}), 0u);
  // {1}: state = 0 ^ 1 = 1 times the seed; then rotate left 5, ^ 1, times the seed (wrapping).
  const std::uint64_t s1 = fx::seed;
  // The two shifts add up to 64, so the top five bits come back in at the bottom, making a
  // rotation. Unsigned arithmetic makes the multiplication wrap without undefined behaviour.
  const std::uint64_t s2 = (((s1 << 5) | (s1 >> 59)) ^ 1) * fx::seed;
  EXPECT_EQ(fx::Fx{}({1}), s2);
  // `s2` is computed from `fx::seed` and would follow a change to it; the literal would not, so it
  // pins the seed too.
  EXPECT_EQ(s2, 0x5ec22ba56ef5cb87u);
  // Both keys have the same length and the same words, so only the order of mixing can tell them
  // apart.
  EXPECT_NE(fx::Fx{}({1, 2}), fx::Fx{}({2, 1}));
}

}  // namespace
}  // namespace layout
