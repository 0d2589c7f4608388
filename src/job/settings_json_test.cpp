/*
 * Checks the JSON form of `Settings` in both directions: the order and form of what is written,
 * the texts and shapes accepted, and the exact wording of refusals. Most cases go through the two
 * small helpers, which read from text and write compactly. The last test runs the record through
 * `read_setting_aside`, which depends on an unknown key being refused with that key attached.
 */
#include <gtest/gtest.h>

#include <string>

#include "job/set_aside.hpp"
#include "job/settings.hpp"
#include "job/sheet_testing.hpp"
#include "json/parse.hpp"
#include "json/write.hpp"

namespace job::settings {
namespace {

using L = units::Length;

std::expected<Settings, json::Error> read_settings(std::string_view text) {
  return testing::read<Settings>(text);
}

std::string write_settings(const Settings& s) { return testing::compact(s); }

// The tail of the unknown-field refusal, naming the 25 fields in record order. Adding, renaming or
// moving a field changes this text.
constexpr const char* all_keys =
    "one of `wall`, `door`, `double_door`, `doorway`, `flush`, `connector_inset`, `roll`, "
    "`trim`, `cut_step`, `gap`, `gap_size`, `gap_along`, `gap_across`, `min_piece`, `min_butt`, "
    "`seam_pay_tenths`, `step_cut`, `flight_split`, `flight_share`, `stair_steps`, "
    "`stair_width`, `stair_tread`, `stair_riser`, `hard_waste_tenths`, `thickness_unit`";

TEST(SettingsJson, WritesSetFieldsInOrder) {
  Settings s;
  EXPECT_EQ(write_settings(s), "{}");
  EXPECT_EQ(json::write_pretty(json::to_value(s)), "{}");
  // Set in the reverse of field order, so the expected text shows that the order comes from the
  // field table and not from the assignments.
  s.stair_steps = 14;
  s.flush = false;
  s.door = L{576};
  EXPECT_EQ(write_settings(s), R"({"door":"3'0","flush":false,"stair_steps":14})");
  s = Settings{};
  // 56 sixteenths are 3 1/2 inches.
  s.wall = L{56};
  // Above the 1000 that resolving accepts, yet written as it stands.
  s.hard_waste_tenths = 2000;
  s.thickness_unit = ThicknessUnit::mm;
  EXPECT_EQ(write_settings(s),
            R"({"wall":"0'3 1/2","hard_waste_tenths":2000,"thickness_unit":"mm"})");
}

TEST(SettingsJson, ReadsAndNormalisesLengths) {
  // Mixes a length in inches, a null, numbers outside their ranges and the map form of an enum,
  // all of which must read. The 36 inches are 36 * 16 = 576.
  auto s =
      read_settings(R"({"door": "36\"", "wall": null, "stair_steps": 0, "hard_waste_tenths": 2000,
                      "seam_pay_tenths": 900, "thickness_unit": {"mm": null}})");
  ASSERT_TRUE(s) << s.error().message;
  EXPECT_EQ(s->door, L{576});
  EXPECT_FALSE(s->wall.has_value());
  EXPECT_EQ(s->stair_steps, 0u);  // kept: only resolution passes over it
  EXPECT_EQ(s->hard_waste_tenths, 2000);
  EXPECT_EQ(s->thickness_unit, ThicknessUnit::mm);
  EXPECT_EQ(
      write_settings(*s),
      R"({"door":"3'0","seam_pay_tenths":900,"stair_steps":0,"hard_waste_tenths":2000,"thickness_unit":"mm"})");
  // Two spellings of 36 1/2 inches must read as equal records.
  EXPECT_EQ(*read_settings(R"({"door": "3'0 1/2"})"), *read_settings(R"({"door": "36 1/2\""})"));
  EXPECT_EQ(write_settings(*read_settings(R"({"door": "3'0 1/2"})")), R"({"door":"3'0 1/2"})");

  // Every key null reads as nothing set.
  std::string all_null = "{";
  for (Key k : Key::all()) {
    all_null += '"';
    all_null += k.name();
    all_null += "\": null, ";
  }
  // The hard-surface waste isn't among `Key::all()`, so it is added by hand; being last, it also
  // ends the list without a comma.
  all_null += "\"hard_waste_tenths\": null}";
  auto none = read_settings(all_null);
  ASSERT_TRUE(none) << none.error().message;
  EXPECT_TRUE(none->is_empty());
}

// Positions follow the field table: the first element is `wall`, the second `door`. Fields beyond
// the end of a short array stay unset.
TEST(SettingsJson, ArrayForm) {
  auto s = read_settings(R"([null, "3'0"])");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->door, L{576});
  EXPECT_FALSE(s->wall.has_value());
  EXPECT_TRUE(read_settings("[]")->is_empty());
  std::string nulls = "[null";
  // One null is already there, so the loop brings the count to 26, one more than the record has
  // fields.
  for (int i = 1; i < 26; ++i) nulls += ",null";
  nulls += "]";
  EXPECT_EQ(read_settings(nulls).error().message,
            "invalid length 26, expected fewer elements in array");
  // The text ends in `,null]`, six characters; removing the first five drops one element and keeps
  // the bracket.
  nulls.replace(nulls.size() - 6, 5, "");  // 25 elements
  EXPECT_TRUE(read_settings(nulls));
}

// Messages are compared whole, so a change of wording fails here. The numbers separate two
// refusals: 70000 is an integer too large for 16 bits, an invalid value, while 6.5 is an invalid
// type. 4294967296 is one past the largest 32-bit count.
TEST(SettingsJson, Refusals) {
  const std::pair<const char*, std::string> cases[] = {
      {R"({"door": "36"})", "not a length"},
      {R"({"door": "-4\""})", "negative length"},
      {R"({"wall": "-0'4"})", "negative length"},
      {R"({"door": "3'12"})", "inches must be under 12 when feet are given"},
      {R"({"door": ""})", "empty length"},
      {R"({"door": 36})", "invalid type: integer `36`, expected a string"},
      {R"({"flush": "true"})", "invalid type: string \"true\", expected a boolean"},
      {R"({"seam_pay_tenths": 70000})", "invalid value: integer `70000`, expected u16"},
      {R"({"seam_pay_tenths": -1})", "invalid value: integer `-1`, expected u16"},
      {R"({"seam_pay_tenths": 6.5})", "invalid type: floating point `6.5`, expected u16"},
      {R"({"stair_steps": 4294967296})", "invalid value: integer `4294967296`, expected u32"},
      {R"({"thickness_unit": "MM"})", "unknown variant `MM`, expected `inches` or `mm`"},
      {R"({"thickness_unit": "cm"})", "unknown variant `cm`, expected `inches` or `mm`"},
      {R"({"thickness_unit": {}})", "invalid value: map, expected map with a single key"},
      {R"({"thickness_unit": {"mm": 1}})", "invalid type: integer `1`, expected unit"},
      {R"({"thickness_unit": 1})", "invalid type: integer `1`, expected string or map"},
      {R"({"walls": "0'4"})", std::string("unknown field `walls`, expected ") + all_keys},
      {R"("wall")", "invalid type: string \"wall\", expected struct Settings"},
  };
  for (const auto& [text, want] : cases) {
    auto s = read_settings(text);
    ASSERT_FALSE(s) << text;
    EXPECT_EQ(s.error().message, want) << text;
  }
}

TEST(SettingsJson, LengthTextForm) {
  // Null stands for an unset length in both directions, and any other value that isn't a string is
  // refused.
  EXPECT_EQ(text::serialize(std::nullopt), json::Value());
  EXPECT_EQ(text::serialize(L{64}), json::Value("0'4"));
  EXPECT_EQ(text::deserialize(json::Value()).value(), std::optional<L>());
  EXPECT_EQ(text::deserialize(json::Value("4\"")).value(), std::optional<L>(L{64}));
  EXPECT_EQ(text::deserialize(json::Value("x")).error().message, "not a length");
  EXPECT_EQ(text::deserialize(json::Value(true)).error().message,
            "invalid type: boolean `true`, expected a string");
}

TEST(SettingsJson, EveryKeyRoundTrips) {
  Settings s;
  // Ranged keys take their upper end and the rest their default, so every keyed field is set
  // before the trip.
  for (Key k : Key::all()) s.set(k, k.highest() ? *k.highest() : k.default_value());
  // A flag set to false must come back as false, not as unset.
  s.flush = false;
  // The largest number the field can hold; it has no key, so the loop above didn't set it.
  s.hard_waste_tenths = 65535;
  auto back = json::from_value<Settings>(*json::parse(json::write_pretty(json::to_value(s))));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, s);
}

// Two rounds of refusal remove `shop_name` and then the key with a backquote; the third reading
// succeeds with the wall intact, 5 inches being 80.
TEST(SettingsJson, ShopKeysUnknownToTheRecordAreSetAside) {
  auto v = json::parse(R"({"shop_name": "Floors", "wall": "0'5", "x`y": 1})");
  auto r = read_setting_aside<Settings>(*v);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->record.wall, L{80});
  ASSERT_EQ(r->kept.size(), 2u);
  EXPECT_EQ(r->kept[0].key, "shop_name");
  // Refusal messages put keys between backquotes, so a key containing one shows that it is carried
  // whole as data and not cut out of the message.
  EXPECT_EQ(r->kept[1].key, "x`y");
}

}  // namespace
}  // namespace job::settings
