/*
 * Pins the JSON form of products, pads and thicknesses, down to key order and the exact wording of
 * errors. Most tests send literal JSON through `read` and compare the record, its compact
 * rewriting through `write`, or the error message. `full_product` supplies a record with every
 * field present for the order and round-trip tests. The last group covers `read_setting_aside`,
 * which moves unknown product keys out of the way where a plain read refuses them.
 */
#include <gtest/gtest.h>

#include <string>

#include "job/product.hpp"
#include "job/set_aside.hpp"
#include "job/sheet_testing.hpp"
#include "json/parse.hpp"
#include "json/write.hpp"

namespace job {
namespace {

using testing::read;

template <class T>
std::string write(const T& x) {
  return testing::compact(x);
}

// The tail of the unknown-key message, listing the keys in the order of the field table. A new
// product field has to be added here as well.
constexpr const char* product_keys =
    "one of `name`, `roll`, `width_repeat`, `length_repeat`, `match`, `color`, `kind`, "
    "`box_sf`, `waste`, `manufacturer`, `style_number`, `color_name`, `thickness`, "
    "`underlayment`, `install`, `plank_width`, `plank_length`, `pieces`, `laid`";

// Fills every field, including carton fields on a product sold by the roll, because the JSON form
// doesn't check that fields suit each other.
Product full_product() {
  Product p;
  p.name = "Berber";
  p.roll = "12'0";
  p.width_repeat = "12";
  p.length_repeat = "18";
  p.match = Match::half_drop;
  p.color = "#FF8000";
  p.kind = ProductKind::roll;
  p.box_sf = "22.5";
  p.waste = "6.5";
  p.manufacturer = "Maker";
  p.style_number = "1234";
  p.color_name = "Sand";
  p.thickness = *Thick::parse("7/16");
  p.underlayment = heights::Underlayment::separate(heights::Pad{"Rebond", *Thick::parse("12mm")});
  p.install = joists::Install::staple_down;
  p.plank_width = "7 1/2\"";
  p.plank_length = "48\"";
  // Present but outside the 1 to 999 that `per_carton` accepts, which shows that the file keeps
  // the number as it was given.
  p.pieces = 0;
  p.laid = plank::Laid::herringbone;
  return p;
}

TEST(ProductJson, EmptyAndNullFields) {
  EXPECT_EQ(write(Product{}), "{}");
  EXPECT_EQ(*read<Product>("{}"), Product{});
  EXPECT_EQ(*read<Product>("[]"), Product{});
  // A null reads as an absent field and is then left out on writing, while an empty string is a
  // value of its own and survives.
  EXPECT_EQ(write(*read<Product>(R"({"name": null})")), "{}");
  auto empty_name = read<Product>(R"({"name": ""})");
  EXPECT_EQ(write(*empty_name), R"({"name":""})");
  EXPECT_NE(*empty_name, Product{});
}

TEST(ProductJson, WritesInFieldOrder) {
  // The keys arrive as name, kind, roll and leave as name, roll, kind: the table decides the
  // order, not the input.
  auto p = read<Product>(R"({"name": "A", "kind": "roll", "roll": "12'0"})");
  ASSERT_TRUE(p);
  EXPECT_EQ(write(*p), R"({"name":"A","roll":"12'0","kind":"roll"})");
  EXPECT_EQ(
      write(full_product()),
      R"({"name":"Berber","roll":"12'0","width_repeat":"12","length_repeat":"18","match":"half-drop",)"
      R"("color":"#FF8000","kind":"roll","box_sf":"22.5","waste":"6.5","manufacturer":"Maker",)"
      R"("style_number":"1234","color_name":"Sand","thickness":"7/16",)"
      R"("underlayment":{"separate":{"name":"Rebond","thickness":"12mm"}},"install":"staple-down",)"
      R"("plank_width":"7 1/2\"","plank_length":"48\"","pieces":0,"laid":"herringbone"})");
}

// Removes fields from the full object, reads what is left, and sends that through pretty printing
// and parsing once more. With 19 positions and two passes this makes 38 partial products.
TEST(ProductJson, RoundTripsEveryFieldPresentOrAbsent) {
  const Product full = full_product();
  const json::Value whole = json::to_value(full);
  // Asserted, not just expected, because the loops below index entries 0 to 18.
  ASSERT_EQ(whole.as_object().size(), 19u);
  for (std::size_t drop = 0; drop < 19; ++drop) {
    // Take out one field at a time, and all fields after it too in a second pass.
    for (bool tail : {false, true}) {
      json::Object o;
      for (std::size_t i = 0; i < 19; ++i) {
        // With `tail` false only entry `drop` is missing; with `tail` true the object ends before
        // it, so `drop` 0 gives the empty object.
        if (i == drop || (tail && i > drop)) continue;
        o.push_back(whole.as_object()[i].key, whole.as_object()[i].value);
      }
      auto once = json::from_value<Product>(json::Value(o));
      ASSERT_TRUE(once) << once.error().message;
      auto twice =
          json::from_value<Product>(*json::parse(json::write_pretty(json::to_value(*once))));
      ASSERT_TRUE(twice);
      EXPECT_EQ(*once, *twice);
      // Fails if a dropped field has no part in equality, or if `full_product` leaves that field
      // unset.
      EXPECT_NE(*once, full);
    }
  }
  EXPECT_EQ(*json::from_value<Product>(whole), full);
}

TEST(ProductJson, ArrayForm) {
  // Values go to fields by position, so the third one lands in `width_repeat`; fields past the end
  // of the array stay absent.
  auto p = read<Product>(R"(["A", "12'0", "18"])");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->name, "A");
  EXPECT_EQ(p->width_repeat, "18");
  EXPECT_FALSE(p->length_repeat.has_value());
  // One null here and 18 from the loop fill all 19 places. The next line but one adds a twentieth,
  // which is refused.
  std::string nulls = "[null";
  for (int i = 1; i < 19; ++i) nulls += ",null";
  EXPECT_EQ(*read<Product>(nulls + "]"), Product{});
  EXPECT_EQ(read<Product>(nulls + ",null]").error().message,
            "invalid length 20, expected fewer elements in array");
}

TEST(ProductJson, Refusals) {
  // Keys and variant names are matched exactly, including case. 4294967296 is 2 to the power 32,
  // one more than a u32 holds, and 9.5 and "9" are refused rather than converted.
  const std::pair<const char*, std::string> cases[] = {
      {R"("A")", "invalid type: string \"A\", expected struct Product"},
      {R"({"Name": "A"})", std::string("unknown field `Name`, expected ") + product_keys},
      {R"({"colour": "#fff"})", std::string("unknown field `colour`, expected ") + product_keys},
      {R"({"roll": 12})", "invalid type: integer `12`, expected a string"},
      {R"({"pieces": -1})", "invalid value: integer `-1`, expected u32"},
      {R"({"pieces": 4294967296})", "invalid value: integer `4294967296`, expected u32"},
      {R"({"pieces": 9.5})", "invalid type: floating point `9.5`, expected u32"},
      {R"({"pieces": "9"})", "invalid type: string \"9\", expected u32"},
      {R"({"kind": "Boxed"})", "unknown variant `Boxed`, expected `roll` or `boxed`"},
      {R"({"kind": "box"})", "unknown variant `box`, expected `roll` or `boxed`"},
      {R"({"kind": {"boxed": 1}})", "invalid type: integer `1`, expected unit"},
      {R"({"kind": {}})", "invalid value: map, expected map with a single key"},
      {R"({"kind": 1})", "invalid type: integer `1`, expected string or map"},
      {R"({"match": "half drop"})",
       "unknown variant `half drop`, expected one of `straight`, `half-drop`, `none`"},
      {R"({"laid": "Herringbone"})",
       "unknown variant `Herringbone`, expected one of `straight`, `diagonal`, `herringbone`"},
      {R"({"install": "glue"})",
       "unknown variant `glue`, expected one of `floating`, `nail-down`, `staple-down`, "
       "`glue-down`"},
      {R"({"thickness": 0.75})", "invalid type: floating point `0.75`, expected a string"},
      {R"({"thickness": "abc"})", "Can't read \"abc\". Type a thickness like 3/4\" or 12mm."},
      // A wrong value before an unknown key reports the value.
      {R"({"name": 5, "colour": 1})", "invalid type: integer `5`, expected a string"},
  };
  for (const auto& [text, want] : cases) {
    auto p = read<Product>(text);
    // Ends the whole test at the first text that reads, since there is no error to look at then;
    // later rows are not tried.
    ASSERT_FALSE(p) << text;
    EXPECT_EQ(p.error().message, want) << text;
  }
}

// A variant may come as an object with its name as the one key and null as the value. It is
// written back as a plain string, and the thickness comes back trimmed.
TEST(ProductJson, EnumerationsReadFromTheOneKeyObject) {
  auto p =
      read<Product>(R"({"kind": {"boxed": null}, "match": "half-drop", "thickness": " 3/4 "})");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->kind, ProductKind::boxed);
  EXPECT_EQ(write(*p), R"({"match":"half-drop","kind":"boxed","thickness":"3/4"})");
  Product a, b;
  a.thickness = *Thick::parse("3/4");
  b.thickness = *Thick::parse("0.75");
  // Three quarters typed in two ways: the typed text takes part in equality, so the products
  // differ although the measure is the same.
  EXPECT_NE(a, b);
  // Also shows that the starting plank sets these five fields and no others, since any further
  // field would make the two unequal.
  EXPECT_EQ(*read<Product>(R"({"kind": "boxed", "box_sf": "22.5", "plank_width": "7 1/2\"",
                                "plank_length": "48\"", "pieces": 9})"),
            Product::default_plank());
}

// An underlayment is one of three forms. "none" and "attached" carry nothing and are written as
// plain strings; "separate" carries a pad, in an object of one key.
TEST(PadJson, UnderlaymentForms) {
  using heights::Pad;
  using heights::Underlayment;
  EXPECT_EQ(*read<Underlayment>(R"("attached")"), Underlayment::attached());
  EXPECT_EQ(write(*read<Underlayment>(R"({"attached": null})")), R"("attached")");
  EXPECT_EQ(write(*read<Underlayment>(R"({"none": null})")), R"("none")");
  // A pad with neither name nor thickness is a legal record. The missing thickness only matters
  // when `Product::floor` needs it.
  auto empty = read<Underlayment>(R"({"separate": {}})");
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, Underlayment::separate(Pad{}));
  EXPECT_EQ(write(*empty), R"({"separate":{}})");
  EXPECT_EQ(json::write_pretty(json::to_value(*empty)), "{\n  \"separate\": {}\n}");
  // A pad has an array form too, name first; the thickness left off the end is absent.
  auto named = read<Underlayment>(R"({"separate": ["Rebond"]})");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->pad()->name, "Rebond");
  EXPECT_FALSE(named->pad()->thickness.has_value());

  Pad only_thick;
  only_thick.thickness = *Thick::parse("3/8");
  EXPECT_EQ(write(only_thick), R"({"thickness":"3/8"})");
  EXPECT_EQ(write(Pad{"Felt", std::nullopt}), R"({"name":"Felt"})");
  // As with a product's name, an empty pad name differs from an absent one.
  EXPECT_NE(*read<Pad>(R"({"name": ""})"), Pad{});
  EXPECT_NE((Pad{"P", *Thick::parse("3/8")}), (Pad{"P", *Thick::parse("0.375")}));

  // "separate" needs its pad, so the bare string and null are both refused, while the other two
  // forms refuse any value but null. A pad has two fields, so three array values are one too many.
  const std::pair<const char*, const char*> cases[] = {
      {R"("separate")", "invalid type: unit variant, expected newtype variant"},
      {R"({"separate": null})", "invalid type: null, expected struct Pad"},
      {R"({"separate": ["a", null, null]})", "invalid length 3, expected fewer elements in array"},
      {R"({})", "invalid value: map, expected map with a single key"},
      {R"({"none": null, "attached": null})", "invalid value: map, expected map with a single key"},
      {R"("Attached")",
       "unknown variant `Attached`, expected one of `none`, `attached`, `separate`"},
      {R"({"attached": 1})", "invalid type: integer `1`, expected unit"},
      {R"(7)", "invalid type: integer `7`, expected string or map"},
      {R"({"separate": {"colour": "grey"}})",
       "unknown field `colour`, expected `name` or `thickness`"},
      {R"({"separate": {"name": 3}})", "invalid type: integer `3`, expected a string"},
  };
  for (const auto& [text, want] : cases) {
    auto u = read<heights::Underlayment>(text);
    ASSERT_FALSE(u) << text;
    EXPECT_EQ(u.error().message, want) << text;
  }
}

// A thickness is a JSON string and never a number: 0.75 is refused, "0.75" is kept as typed. Outer
// spaces are trimmed before the text is kept.
TEST(ThickJson, TextOnly) {
  auto t = read<Thick>(R"("  7/16 ")");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->text, "7/16");
  EXPECT_EQ(write(*t), R"("7/16")");
  EXPECT_EQ(read<Thick>("0.75").error().message,
            "invalid type: floating point `0.75`, expected a string");
  EXPECT_EQ(read<Thick>(R"("0.75")")->text, "0.75");
  // The thickness reader's own sentence comes through as the JSON error, without a prefix.
  EXPECT_EQ(read<Thick>(R"(" 1/3 ")").error().message,
            "Too fine to keep exactly. Type a fraction like 3/16\", or millimetres like 4.5mm.");
  EXPECT_EQ(*read<Thick>(write(*Thick::parse("12mm"))), *Thick::parse("12mm"));
}

// Unknown keys before and after a known one are both collected, in the order of the input, and the
// known field still reads.
TEST(ProductLibrary, UnknownKeysAreSetAsideAndKeptInOrder) {
  auto v = json::parse(R"({"sku": "A1", "name": "Berber", "retired": true})");
  auto r = read_setting_aside<Product>(*v);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->record.name, "Berber");
  ASSERT_EQ(r->kept.size(), 2u);
  EXPECT_EQ(r->kept[0].key, "sku");
  EXPECT_EQ(r->kept[1].key, "retired");
}

TEST(ProductLibrary, AKeyHoldingBackquotesEndsAndIsKept) {
  // The message reads "unknown field `a`b`, ..."; taking the key back out of the message would
  // name `a`, find nothing to move, and read again forever.
  auto v = json::parse(R"({"a`b": 1, "``": 2, "`": 3, "name": "X"})");
  // The three odd keys contain the very character the message puts around a key, so each must be
  // moved by its real name for the read to finish.
  auto r = read_setting_aside<Product>(*v);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->record.name, "X");
  ASSERT_EQ(r->kept.size(), 3u);
  EXPECT_EQ(r->kept[0].key, "a`b");
  EXPECT_EQ(r->kept[2].key, "`");
}

// Setting aside covers only unknown keys at the product's own level. In the first case "sku" is
// unknown and harmless, and the read still fails on the pieces.
TEST(ProductLibrary, OtherFaultsAndNestedUnknownKeysStopTheRead) {
  auto bad = read_setting_aside<Product>(*json::parse(R"({"sku": 1, "pieces": -2})"));
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message, "invalid value: integer `-2`, expected u32");
  // An unknown key inside the pad is no entry of the product: the read stops with it.
  auto nested = read_setting_aside<Product>(
      *json::parse(R"({"underlayment": {"separate": {"colour": 1}}, "colour": 2})"));
  ASSERT_FALSE(nested);
  // The list of expected names is the pad's, which shows that the inner `colour` stopped the read
  // and not the product's key of the same name.
  EXPECT_EQ(nested.error().message, "unknown field `colour`, expected `name` or `thickness`");
}

}  // namespace
}  // namespace job
