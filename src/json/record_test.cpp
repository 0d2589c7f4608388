// The record kit against records shaped like the stored ones: the message family word for
// word, the array form's counts, enumerations in both forms, kinds with data, value rules of
// their own, and the lines the refusals are placed on.
#include "json/record.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json/parse.hpp"
#include "json/write.hpp"

namespace sheet {

// Tied to the names in json_enum by position alone, so a new axis goes in the same place in both
// lists.
enum class Axis { x, y };

std::span<const std::string_view> json_enum(json::Tag<Axis>) {
  static constexpr std::string_view names[] = {"x", "y"};
  return names;
}

// Only the first four members are required when reading. The others have a resting state, false or
// an empty optional, that stands for an absent key, so a default-built Mark with those four filled
// in equals one read from the shortest object.
struct Mark {
  std::string id;
  std::string value;
  std::string origin;
  Axis axis = Axis::x;
  bool approx = false;
  bool transition = false;
  std::optional<std::string> to;
  bool on = false;
  std::optional<std::string> filled;
  std::optional<std::array<std::uint32_t, 4>> photo;
  friend bool operator==(const Mark&, const Mark&) = default;
};

// Built once, on the first call, and handed out by reference. The order matters beyond looks: with
// several keys missing, the first in this list is the one named, and the array form takes its
// values by these positions. Flags and plain optionals differ there: a flag may be left off the
// end, an optional may not.
const json::Fields<Mark>& json_fields(json::Tag<Mark>) {
  static const json::Fields<Mark> fields{"Mark",
                                         {
                                             json::required("id", &Mark::id),
                                             json::required("value", &Mark::value),
                                             json::required("origin", &Mark::origin),
                                             json::required("axis", &Mark::axis),
                                             json::flag("approx", &Mark::approx),
                                             json::flag("transition", &Mark::transition),
                                             json::optional("to", &Mark::to),
                                             json::flag("on", &Mark::on),
                                             json::optional("filled", &Mark::filled),
                                             json::optional("photo", &Mark::photo),
                                         }};
  return fields;
}

// A kind with data: written "none" or {"other": "text"}.
struct Sill {
  // The numbers of these enumerators are used as indexes into sill_kinds, and json_read casts an
  // index back to a Kind, so both lists must keep the same order and length.
  enum class Kind { none, wood, other } kind = Kind::none;
  // Holds text for Kind::other only. json_write drops it for the other kinds, so it has to stay
  // empty there if a Sill is to compare equal after being written and read back.
  std::string other;
  friend bool operator==(const Sill&, const Sill&) = default;
};

// The true on the last entry marks a kind that carries data. It is what makes the bare string
// "other" a refusal while {"other": "slate"} is read.
constexpr json::VariantKind sill_kinds[] = {{"none"}, {"wood"}, {"other", true}};

// read_variant settles which kind was written and hands back its index, with a pointer to the data
// if there is any. The text is then read as an ordinary string, and errors from either step are
// passed on unchanged, so they keep their own message and place.
std::expected<Sill, json::Error> json_read(json::Tag<Sill>, const json::Value& v) {
  auto found = json::read_variant(v, sill_kinds);
  if (!found) return std::unexpected(found.error());
  Sill s{static_cast<Sill::Kind>(found->index), ""};
  // The pointer is null for a kind without data, so it must be tested before it is followed;
  // "wood" ends here with its text left empty.
  if (found->content != nullptr) {
    auto text = json::from_value<std::string>(*found->content);
    if (!text) return std::unexpected(text.error());
    s.other = *text;
  }
  return s;
}

// The kind with data becomes an object with one key. The others become their bare name, looked up
// by the enumerator's number, so "none" and "wood" need no case of their own.
json::Value json_write(const Sill& s) {
  if (s.kind == Sill::Kind::other) return json::write_variant("other", json::Value(s.other));
  return json::write_variant(sill_kinds[static_cast<std::size_t>(s.kind)].name);
}

// A value with a rule of its own, read as a whole number first.
std::expected<std::uint32_t, json::Error> read_day(const json::Value& v) {
  // Read as i64 rather than u32 so that -1 or 4294967296 gets as far as the rule below and its own
  // message. A fraction such as 2.5 still stops here, with "expected i64".
  auto n = json::from_value<std::int64_t>(v);
  if (!n) return std::unexpected(n.error());
  // The upper bound is the largest value a std::uint32_t can hold, so the cast at the end can't
  // lose anything: 4294967295 passes and 4294967296 is refused, as is 1 at the lower end.
  if (*n < 2 || *n > 4294967295) {
    return std::unexpected(
        json::custom("a day's number is a whole number from 2, not " + std::to_string(*n)));
  }
  return static_cast<std::uint32_t>(*n);
}

// Goes with read_day in the json::With given to the day field. The lower bound is checked on
// reading only; this writes the number as it stands.
json::Value write_day(const std::uint32_t& n) { return json::Value(n); }

// The members are chosen to cover the write rules side by side: optionals that are written as null
// or left out, defaults that are written or left out, and a flag that is written even when false.
struct Opening {
  std::vector<std::size_t> wall;
  std::optional<std::string> width;
  // Its key is "double", a C++ keyword and so no possible member name. The optional keeps a door
  // said to be single, false, apart from one nothing was said about.
  std::optional<bool> double_door;
  std::optional<std::uint32_t> day;
  std::uint32_t steps = 0;
  std::array<std::size_t, 2> ends{};
  std::optional<Sill> sill;
  std::vector<std::string> floor;
  bool yours = false;
  friend bool operator==(const Opening&, const Opening&) = default;
};

// The calls chained on a field change its rule. always() writes width as null and yours as false
// instead of leaving them out; omit_default() drops steps at 0 and an empty floor, while ends,
// without it, is written as [0,0]. left_off() lets sill be missing from the end of the array form,
// which a plain optional such as day may not be.
const json::Fields<Opening>& json_fields(json::Tag<Opening>) {
  static const json::Fields<Opening> fields{
      "Opening",
      {
          json::required("wall", &Opening::wall),
          json::optional("width", &Opening::width).always(),
          json::optional("double", &Opening::double_door),
          json::optional("day", &Opening::day, json::With<std::uint32_t>{read_day, write_day}),
          json::defaulted("steps", &Opening::steps).omit_default(),
          json::defaulted("ends", &Opening::ends),
          json::optional("sill", &Opening::sill).left_off(),
          json::defaulted("floor", &Opening::floor).omit_default(),
          json::flag("yours", &Opening::yours).always(),
      }};
  return fields;
}

struct Unplaced {
  std::string id;
  bool unsure = false;
  friend bool operator==(const Unplaced&, const Unplaced&) = default;
};

// needed_in_array() changes the array form only: ["a"] is refused for its length, while {"id":
// "a"} still reads with unsure false.
const json::Fields<Unplaced>& json_fields(json::Tag<Unplaced>) {
  static const json::Fields<Unplaced> fields{
      "Unplaced",
      {
          json::required("id", &Unplaced::id),
          json::flag("unsure", &Unplaced::unsure).needed_in_array(),
      }};
  return fields;
}

struct Nothing {
  friend bool operator==(const Nothing&, const Nothing&) = default;
};

// An empty field list is allowed. The record then reads from [], and a key in its object form is
// refused with the wording for a record without fields.
const json::Fields<Nothing>& json_fields(json::Tag<Nothing>) {
  static const json::Fields<Nothing> fields{"Nothing", {}};
  return fields;
}

// A reader of part of a document: the keys it doesn't name are passed over.
struct Part {
  std::string id;
  std::vector<Unplaced> marks;
  friend bool operator==(const Part&, const Part&) = default;
};

// Unknown::Skip holds for this record's own keys and isn't handed down: the entries of marks are
// read by the rules of Unplaced, which refuses strange keys.
const json::Fields<Part>& json_fields(json::Tag<Part>) {
  static const json::Fields<Part> fields{"Part",
                                         {
                                             json::required("id", &Part::id),
                                             json::defaulted("marks", &Part::marks),
                                         },
                                         json::Unknown::Skip};
  return fields;
}

}  // namespace sheet

namespace {

using json::Value;

Value record_parsed(std::string_view text) {
  auto v = json::parse(text);
  EXPECT_TRUE(v.has_value()) << text;
  return v ? *v : Value();
}

// Returns the whole error, not just the message, so that callers can also check line, column and
// unknown_key. If the text is accepted after all, the failure is recorded here and an empty Error
// comes back.
template <class T>
json::Error refusal_of(std::string_view text) {
  auto r = json::from_value<T>(record_parsed(text));
  EXPECT_FALSE(r.has_value()) << text;
  return r ? json::Error{} : r.error();
}

struct Refused {
  std::string text;
  std::string message;
};

// Each text is read as a string, which none of them is, so the second half of the message stays
// the same and the first half shows how the found value is put into words. Floating point numbers
// are spelled out without an exponent: 1e300 becomes a 1, 300 zeros and ".0". Negative zero keeps
// its sign as 2.0 keeps its point, in floating point only; the integer -0 reads as 0.
TEST(RecordKit, FoundWordsNameWhatStoodThere) {
  const Refused cases[] = {
      {"null", "invalid type: null, expected a string"},
      {"true", "invalid type: boolean `true`, expected a string"},
      {"false", "invalid type: boolean `false`, expected a string"},
      {"5", "invalid type: integer `5`, expected a string"},
      {"-5", "invalid type: integer `-5`, expected a string"},
      {"18446744073709551615", "invalid type: integer `18446744073709551615`, expected a string"},
      {"2.5", "invalid type: floating point `2.5`, expected a string"},
      {"2.0", "invalid type: floating point `2.0`, expected a string"},
      {"-0", "invalid type: integer `0`, expected a string"},
      {"-0.0", "invalid type: floating point `-0.0`, expected a string"},
      {"1e300",
       ("invalid type: floating point `1" + std::string(300, '0') + ".0`, expected a string")},
      {"1.7976931348623157e308", ("invalid type: floating point `17976931348623157" +
                                  std::string(292, '0') + ".0`, expected a string")},
      {"5e-324",
       ("invalid type: floating point `0." + std::string(323, '0') + "5`, expected a string")},
      {"1.5e-7", "invalid type: floating point `0.00000015`, expected a string"},
      {"[]", "invalid type: sequence, expected a string"},
      {"{}", "invalid type: map, expected a string"},
  };
  for (const Refused& c : cases) {
    EXPECT_EQ(refusal_of<std::string>(c.text).message, c.message) << c.text;
  }
  // Quotes, backslashes and control characters are escaped, U+0085 (bytes c2 85) among them, while
  // the accented letter and the backtick pass through. The letter after each hex escape has to lie
  // outside a to f, or the compiler would take it as a further digit.
  EXPECT_EQ(json::found_words(Value("a\"b\\c\td\ne\rf\x01g\x7fh\xc2\x85i\xc3\xa9`")),
            "string \"a\\\"b\\\\c\\td\\ne\\rf\\u{1}g\\u{7f}h\\u{85}i\xc3\xa9`\"");
  // The length is given because a string built from the bare literal would end at the zero byte.
  EXPECT_EQ(json::found_words(Value(std::string("a\0b", 3))), "string \"a\\0b\"");
}

// The wording turns on the count: no names has a sentence of its own, one stands alone, two are
// joined by "or", and three or more follow "one of".
TEST(RecordKit, NameListsReadAsTheFamilyWritesThem) {
  const std::string_view one[] = {"a"};
  const std::string_view two[] = {"a", "b"};
  const std::string_view three[] = {"a", "b", "c"};
  EXPECT_EQ(json::unknown_field("k", one, {}).message, "unknown field `k`, expected `a`");
  EXPECT_EQ(json::unknown_field("k", two, {}).message, "unknown field `k`, expected `a` or `b`");
  EXPECT_EQ(json::unknown_field("k", three, {}).message,
            "unknown field `k`, expected one of `a`, `b`, `c`");
  EXPECT_EQ(json::unknown_field("k", {}, {}).message, "unknown field `k`, there are no fields");
  EXPECT_EQ(json::unknown_variant("k", three, {}).message,
            "unknown variant `k`, expected one of `a`, `b`, `c`");
  EXPECT_EQ(json::unknown_variant("k", {}, {}).message,
            "unknown variant `k`, there are no variants");
  EXPECT_EQ(refusal_of<sheet::Nothing>(R"({"a": 1})").message,
            "unknown field `a`, there are no fields");
  EXPECT_TRUE(json::from_value<sheet::Nothing>(record_parsed("[]")).has_value());
}

TEST(RecordKit, ReadsAMarkWithItsDefaultsAndWritesBackOnlyWhatIsSet) {
  // The keys come in another order than the fields, and "to" is null, which a plain optional reads
  // the same as an absent key. That is why it is missing from the text written back below.
  auto m = json::from_value<sheet::Mark>(
      record_parsed(R"({"axis": "y", "origin": "A", "value": "3'4", "id": "m1", "to": null})"));
  ASSERT_TRUE(m.has_value()) << m.error().message;
  sheet::Mark want;
  want.id = "m1";
  want.value = "3'4";
  want.origin = "A";
  want.axis = sheet::Axis::y;
  EXPECT_EQ(*m, want);
  EXPECT_EQ(json::write_compact(json::to_value(*m)),
            R"({"id":"m1","value":"3'4","origin":"A","axis":"y"})");
}

TEST(RecordKit, RefusesMarksWithTheFamilysMessages) {
  // Object keys are checked in the order they stand in the text: with "stray" before the bad value
  // the unknown key is reported, with "stray" after it the wrong type is. Missing fields are
  // reported only when the keys present have passed. Fixed arrays go the same way: [4294967296, 1,
  // 3] is both too short and out of range, and the range is what is named.
  const Refused cases[] = {
      {R"({"id": "a", "value": "1", "origin": "A", "axis": "x", "approx": null})",
       "invalid type: null, expected a boolean"},
      {R"({"id": "a", "value": "1"})", "missing field `origin`"},
      {R"({})", "missing field `id`"},
      {R"({"id": "a", "stray": 1, "value": 5})",
       "unknown field `stray`, expected one of `id`, `value`, `origin`, `axis`, `approx`, "
       "`transition`, `to`, `on`, `filled`, `photo`"},
      {R"({"id": "a", "value": 5, "stray": 1})", "invalid type: integer `5`, expected a string"},
      {R"({"Axis": "x"})",
       "unknown field `Axis`, expected one of `id`, `value`, `origin`, `axis`, `approx`, "
       "`transition`, `to`, `on`, `filled`, `photo`"},
      {R"({"id": "a", "value": "1", "origin": "A", "axis": "z"})",
       "unknown variant `z`, expected `x` or `y`"},
      {R"({"id": "a", "value": "1", "origin": "A", "axis": {"y": 1}})",
       "invalid type: integer `1`, expected unit"},
      {R"({"id": "a", "value": "1", "origin": "A", "axis": {}})",
       "invalid value: map, expected map with a single key"},
      {R"({"id": "a", "value": "1", "origin": "A", "axis": {"x": null, "y": null}})",
       "invalid value: map, expected map with a single key"},
      {R"({"id": "a", "value": "1", "origin": "A", "axis": 0})",
       "invalid type: integer `0`, expected string or map"},
      {R"({"id": "a", "value": "1", "origin": "A", "axis": "x", "photo": {}})",
       "invalid type: map, expected an array of length 4"},
      {R"({"id": "a", "value": "1", "origin": "A", "axis": "x", "photo": [1, 2, 3]})",
       "invalid length 3, expected an array of length 4"},
      {R"({"id": "a", "value": "1", "origin": "A", "axis": "x", "photo": [1, 2, 3, 4, 5]})",
       "invalid length 5, expected fewer elements in array"},
      {R"({"id": "a", "value": "1", "origin": "A", "axis": "x", "photo": [1, -1, 3, 4]})",
       "invalid value: integer `-1`, expected u32"},
      {R"({"id": "a", "value": "1", "origin": "A", "axis": "x", "photo": [4294967296, 1, 3]})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"({"id": "a", "value": "1", "origin": "A", "axis": "x", "photo": [1.0, 1, 3, 4]})",
       "invalid type: floating point `1.0`, expected u32"},
      {R"("m")", "invalid type: string \"m\", expected struct Mark"},
  };
  for (const Refused& c : cases) EXPECT_EQ(refusal_of<sheet::Mark>(c.text).message, c.message);
  // The key is also kept by itself in the error, so a caller needn't cut it out of the message.
  EXPECT_EQ(refusal_of<sheet::Mark>(R"({"id": "a", "stray": 1})").unknown_key, "stray");
  // An enumeration may be written as an object with one key, but that key must hold null; the
  // table above has {"y": 1} refused with "expected unit".
  EXPECT_EQ(json::from_value<sheet::Mark>(
                record_parsed(R"({"id": "a", "value": "1", "origin": "A", "axis": {"y": null}})"))
                ->axis,
            sheet::Axis::y);
}

// The number in the message is the index of the first missing field that can't be left off, not
// the length found. With 4 values, approx (index 4) and transition (5) are flags and are passed
// over, and "to" (6) is an optional that must be there, so 6 is named. With 7, the flag "on" is
// passed over and "filled" gives 8.
TEST(RecordKit, ArrayFormCountsTheFirstValueThatMayNotBeLeftOff) {
  const std::string full = R"(["a", "1", "A", "x", false, false, null, false, null, null])";
  ASSERT_TRUE(json::from_value<sheet::Mark>(record_parsed(full)).has_value());
  const std::pair<int, int> counts[] = {{0, 0}, {1, 1}, {3, 3}, {4, 6}, {5, 6},
                                        {6, 6}, {7, 8}, {8, 8}, {9, 9}};
  for (auto [length, named] : counts) {
    json::Array values = record_parsed(full).as_array();
    // The full array has ten values and the lengths tried stay below that, so resize only cuts
    // from the end and adds nothing.
    values.resize(static_cast<std::size_t>(length));
    auto r = json::from_value<sheet::Mark>(Value(values));
    ASSERT_FALSE(r.has_value()) << length;
    EXPECT_EQ(r.error().message,
              "invalid length " + std::to_string(named) + ", expected struct Mark with 10 elements")
        << length;
  }
  EXPECT_EQ(
      refusal_of<sheet::Mark>(R"(["a", "1", "A", "x", false, false, null, false, null, null, 1])")
          .message,
      "invalid length 11, expected fewer elements in array");
  // A bad value is found before the length.
  EXPECT_EQ(refusal_of<sheet::Mark>(R"(["a", 1])").message,
            "invalid type: integer `1`, expected a string");
  // Null at the place of approx is a wrong type, though leaving the value off would have been
  // allowed. The array is too short as well, and again the value is reported first.
  EXPECT_EQ(refusal_of<sheet::Mark>(R"(["a", "1", "A", "x", null])").message,
            "invalid type: null, expected a boolean");
}

TEST(RecordKit, AFlagCanBeNeededInTheArrayFormOnly) {
  EXPECT_EQ(refusal_of<sheet::Unplaced>(R"(["a"])").message,
            "invalid length 1, expected struct Unplaced with 2 elements");
  EXPECT_EQ(*json::from_value<sheet::Unplaced>(record_parsed(R"({"id": "a"})")),
            (sheet::Unplaced{"a"}));
  EXPECT_EQ(*json::from_value<sheet::Unplaced>(record_parsed(R"(["a", true])")),
            (sheet::Unplaced{"a", true}));
}

// Two kinds of refusal are kept apart. A whole number outside the type's range is an invalid
// value, as 70000 is for u16, which ends at 65535. A number written with a point is an invalid
// type even when nothing follows it but a zero, so 1.0 is no usize.
TEST(RecordKit, WholeNumbersByTheirWidth) {
  EXPECT_EQ(refusal_of<std::uint16_t>("70000").message,
            "invalid value: integer `70000`, expected u16");
  EXPECT_EQ(refusal_of<std::uint16_t>("-1").message, "invalid value: integer `-1`, expected u16");
  EXPECT_EQ(refusal_of<std::uint16_t>("6.5").message,
            "invalid type: floating point `6.5`, expected u16");
  EXPECT_EQ(refusal_of<std::uint32_t>("\"9\"").message, "invalid type: string \"9\", expected u32");
  EXPECT_EQ(refusal_of<std::size_t>("-1").message, "invalid value: integer `-1`, expected usize");
  EXPECT_EQ(refusal_of<std::size_t>("1.0").message,
            "invalid type: floating point `1.0`, expected usize");
  // One more than the largest i64. The parsed value still holds it exactly, so the message can
  // quote it in full.
  EXPECT_EQ(refusal_of<std::int64_t>("9223372036854775808").message,
            "invalid value: integer `9223372036854775808`, expected i64");
  EXPECT_EQ(refusal_of<std::int64_t>("2.0").message,
            "invalid type: floating point `2.0`, expected i64");
  // Expects a std::size_t of 64 bits, as the number is 2 to the 64th less 1.
  EXPECT_EQ(*json::from_value<std::size_t>(record_parsed("18446744073709551615")), SIZE_MAX);
  EXPECT_EQ(*json::from_value<std::int64_t>(record_parsed("-9223372036854775808")), INT64_MIN);
  EXPECT_EQ(*json::from_value<std::uint16_t>(record_parsed("65535")), 65535);
  // The other direction is allowed: a whole number may be read as a double.
  EXPECT_EQ(*json::from_value<double>(record_parsed("5")), 5.0);
}

TEST(RecordKit, KindsWithDataReadFromTheOneKeyObjectOnly) {
  EXPECT_EQ(*json::from_value<sheet::Sill>(record_parsed(R"("wood")")),
            (sheet::Sill{sheet::Sill::Kind::wood, ""}));
  EXPECT_EQ(*json::from_value<sheet::Sill>(record_parsed(R"({"other": "slate"})")),
            (sheet::Sill{sheet::Sill::Kind::other, "slate"}));
  // "other" is a known name, so the complaint is about its form and not about an unknown variant.
  EXPECT_EQ(refusal_of<sheet::Sill>(R"("other")").message,
            "invalid type: unit variant, expected newtype variant");
  EXPECT_EQ(refusal_of<sheet::Sill>(R"({"other": 5})").message,
            "invalid type: integer `5`, expected a string");
  EXPECT_EQ(refusal_of<sheet::Sill>(R"("stone")").message,
            "unknown variant `stone`, expected one of `none`, `wood`, `other`");
  EXPECT_EQ(json::write_compact(json::to_value(sheet::Sill{sheet::Sill::Kind::other, "s"})),
            R"({"other":"s"})");
  EXPECT_EQ(json::write_compact(json::to_value(sheet::Sill{sheet::Sill::Kind::wood, ""})),
            R"("wood")");
}

TEST(RecordKit, WriteRulesLeaveOutNullOrWrite) {
  sheet::Opening o;
  o.wall = {0, 1};
  // Only wall was set. Absent double, day and sill leave no key, nor do steps at 0 and an empty
  // floor; width, ends and yours are written at rest because of their rules.
  EXPECT_EQ(json::write_compact(json::to_value(o)),
            R"({"wall":[0,1],"width":null,"ends":[0,0],"yours":false})");
  // From here the five keys that were left out are each given something to write. False in
  // double_door and a sill of kind none count as present, since the optional is what decides, and
  // a floor with one empty string isn't an empty floor.
  o.steps = 3;
  o.floor = {""};
  o.double_door = false;
  o.day = 4;
  o.sill = sheet::Sill{};
  EXPECT_EQ(json::write_compact(json::to_value(o)),
            R"({"wall":[0,1],"width":null,"double":false,"day":4,"steps":3,"ends":[0,0],)"
            R"("sill":"none","floor":[""],"yours":false})");
  auto back = json::from_value<sheet::Opening>(json::to_value(o));
  ASSERT_TRUE(back.has_value()) << back.error().message;
  EXPECT_EQ(*back, o);
  // Everything after `sill` may be left off; `sill` itself too.
  auto short_form =
      json::from_value<sheet::Opening>(record_parsed(R"([[1], "3'0", null, null, 0, [1, 2]])"));
  // The six values given reach as far as ends, index 5, which leaves sill, floor and yours to
  // their defaults.
  ASSERT_TRUE(short_form.has_value()) << short_form.error().message;
  EXPECT_EQ(short_form->width, "3'0");
  // The next value would be double at index 2, a plain optional that the array form needs, so the
  // length named is the true one here.
  EXPECT_EQ(refusal_of<sheet::Opening>(R"([[1], "3'0"])").message,
            "invalid length 2, expected struct Opening with 9 elements");
  EXPECT_EQ(refusal_of<sheet::Opening>(R"({"wall": null})").message,
            "invalid type: null, expected a sequence");
  // A defaulted list may be absent but not null, just like the required one above.
  EXPECT_EQ(refusal_of<sheet::Opening>(R"({"wall": [], "floor": null})").message,
            "invalid type: null, expected a sequence");
  EXPECT_EQ(refusal_of<sheet::Opening>(R"({"wall": [], "ends": [1]})").message,
            "invalid length 1, expected an array of length 2");
}

// The object is put together by hand, with the same key pushed twice, to reach the record reader's
// own check. Such a value never came from a text, so the error has no place to give and its line
// stays 0.
TEST(RecordKit, BuiltValuesWithAKeyTwiceAreRefused) {
  json::Object o;
  o.push_back("wall", json::Array{});
  o.push_back("wall", json::Array{});
  auto r = json::from_value<sheet::Opening>(Value(o));
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message, "duplicate field `wall`");
  EXPECT_EQ(r.error().line, 0u);
}

TEST(RecordKit, SkippingRecordsPassOverKeysTheyDontNameButStillRefuseFaults) {
  // Keys the record doesn't name, whatever they hold, before, between and after its own.
  auto r = json::from_value<sheet::Part>(record_parsed(
      R"({"note": {"deep": [1, {"x": null}]}, "id": "a", "usage": 5, "marks": [], "z": "")"
      R"(})"));
  ASSERT_TRUE(r.has_value()) << r.error().message;
  EXPECT_EQ(*r, (sheet::Part{"a", {}}));

  // Nested records keep their own rule: Unplaced refuses what Part would skip.
  const Refused refused[] = {
      {R"({"note": 1})", "missing field `id`"},
      {R"({"id": 5, "note": 1})", "invalid type: integer `5`, expected a string"},
      {R"({"id": "a", "marks": [{"id": "b", "note": 1}]})",
       "unknown field `note`, expected `id` or `unsure`"},
      {R"({"id": "a", "marks": {}})", "invalid type: map, expected a sequence"},
  };
  for (const Refused& c : refused) {
    EXPECT_EQ(refusal_of<sheet::Part>(c.text).message, c.message) << c.text;
  }

  // A key given twice is refused whether or not the record names it.
  for (const char* key : {"id", "note"}) {
    json::Object o;
    o.push_back("id", Value("a"));
    // For "note" the object holds id, note and note again; for "id" this push is left out, since
    // id is already there once and the next line makes it two.
    if (std::string_view(key) != "id") o.push_back(key, Value(1));
    o.push_back(key, Value("b"));
    auto twice = json::from_value<sheet::Part>(Value(o));
    ASSERT_FALSE(twice.has_value()) << key;
    EXPECT_EQ(twice.error().message, std::string("duplicate field `") + key + "`");
  }
}

// The name is printed when a check fails, to tell the cases apart. Lines and columns are counted
// from 1.
struct Placed {
  const char* name;
  std::string text;
  std::string message;
  std::size_t line;
  std::size_t column;
};

TEST(RecordKit, PlacesEachRefusalOnTheLineAndColumnItsRuleNames) {
  // The column depends on when the fault is noticed. A wrong value is placed at its first
  // character: the 5 after "width" is at column 12. An unknown key is placed just past its closing
  // quote: "colour" fills columns 3 to 10, giving 11. A rule checked after the value was read is
  // placed at the next character that isn't white space, so a day of 1 at column 10 is reported at
  // the comma in column 11, or at the closing brace a line below when no comma follows.
  const Placed cases[] = {
      {"unknown key: its line", "{\n  \"wall\": [],\n  \"colour\": 1\n}",
       "unknown field `colour`, expected one of `wall`, `width`, `double`, `day`, `steps`, "
       "`ends`, `sill`, `floor`, `yours`",
       3, 11},
      {"wrong kind: the value's line", "{\n  \"wall\": [],\n  \"width\": 5,\n  \"yours\": true\n}",
       "invalid type: integer `5`, expected a string", 3, 12},
      {"number too wide: the value's line", "{\n  \"wall\": [\n    -1\n  ]\n}",
       "invalid value: integer `-1`, expected usize", 3, 5},
      {"missing key: the closing brace", "{\n  \"width\": null\n\n}", "missing field `wall`", 4, 1},
      {"own rule, comma follows: the comma's line",
       "{\n  \"wall\": [],\n  \"day\": 1,\n  \"steps\": 1\n}",
       "a day's number is a whole number from 2, not 1", 3, 11},
      {"own rule on the last key: the closing brace", "{\n  \"wall\": [],\n  \"day\": 1\n}",
       "a day's number is a whole number from 2, not 1", 4, 1},
      {"own rule, value read as i64 first: the value's line",
       "{\n  \"wall\": [],\n  \"day\": 2.5\n}", "invalid type: floating point `2.5`, expected i64",
       3, 10},
      {"unknown variant: its line", "{\n  \"wall\": [],\n  \"sill\": \"stone\"\n}",
       "unknown variant `stone`, expected one of `none`, `wood`, `other`", 3, 11},
      {"unknown variant as a key: the key's line",
       "{\n  \"wall\": [],\n  \"sill\": {\n    \"stone\": null\n  }\n}",
       "unknown variant `stone`, expected one of `none`, `wood`, `other`", 4, 12},
      {"data kind by its bare name: after the value",
       "{\n  \"wall\": [],\n  \"sill\": \"other\"\n}",
       "invalid type: unit variant, expected newtype variant", 4, 1},
      {"short fixed array: its closing bracket", "{\n  \"wall\": [],\n  \"ends\": [\n    1\n  ]\n}",
       "invalid length 1, expected an array of length 2", 5, 3},
      {"long fixed array: the first extra entry",
       "{\n  \"wall\": [],\n  \"ends\": [\n    1,\n    2,\n    3\n  ]\n}",
       "invalid length 3, expected fewer elements in array", 6, 5},
  };
  for (const Placed& c : cases) {
    // Message, line and column are checked with EXPECT, so one wrong place still lets the others,
    // and the later cases, be compared.
    json::Error e = refusal_of<sheet::Opening>(c.text);
    EXPECT_EQ(e.message, c.message) << c.name;
    EXPECT_EQ(e.line, c.line) << c.name;
    EXPECT_EQ(e.column, c.column) << c.name;
  }
}

}  // namespace
