// libFuzzer target: arbitrary bytes through both readers; whatever reads must write and read
// back to the same value, and writing it again must give the same bytes. A small record is
// read from every value that parses, to shake the record kit's paths as well.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json/parse.hpp"
#include "json/record.hpp"
#include "json/write.hpp"

namespace fuzz {

enum class Kind { plain, other };

// The members mix text, optional, flag, enum, fixed array and lists, and `items` nests the record
// in itself, so one parsed value can take the record reader down many paths.
struct Item {
  std::string id;
  std::optional<std::string> note;
  bool on = false;
  std::vector<Item> items;
  std::optional<std::array<std::uint32_t, 4>> box;
  Kind kind = Kind::plain;
  std::vector<std::size_t> wall;
};

// The names stand in the order of the enumerators, so a new one goes at the same position in both.
// The array is static because the returned span only points at it.
std::span<const std::string_view> json_enum(json::Tag<Kind>) {
  static constexpr std::string_view names[] = {"plain", "other"};
  return names;
}

// Built on the first call and shared afterwards, so the reference stays valid between inputs.
const json::Fields<Item>& json_fields(json::Tag<Item>) {
  static const json::Fields<Item> fields{"Item",
                                         {
                                             json::required("id", &Item::id),
                                             json::optional("note", &Item::note),
                                             json::flag("on", &Item::on),
                                             json::defaulted("items", &Item::items),
                                             json::optional("box", &Item::box),
                                             json::defaulted("kind", &Item::kind),
                                             json::defaulted("wall", &Item::wall),
                                         }};
  return fields;
}

}  // namespace fuzz

namespace {

// Aborting makes libFuzzer keep the input as a crash, and unlike assert it still works when NDEBUG
// is set.
void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "json_fuzz: %s\n", what);
    std::abort();
  }
}

void round_trip(const json::Value& v) {
  const std::string pretty = json::write_pretty(v);
  const std::string compact = json::write_compact(v);
  // Both texts are read with the default strict keys, so a value from the lenient reading also
  // fails here if a key is still in it twice.
  auto from_pretty = json::parse(pretty);
  auto from_compact = json::parse(compact);
  check(from_pretty.has_value(), "the pretty text doesn't read back");
  check(from_compact.has_value(), "the compact text doesn't read back");
  check(json::identical(*from_pretty, v), "the pretty text reads back to another value");
  check(json::identical(*from_compact, v), "the compact text reads back to another value");
  check(json::write_pretty(*from_pretty) == pretty, "writing again changes the pretty text");
  check(json::write_compact(*from_compact) == compact, "writing again changes the compact text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto strict = json::parse(text, json::Keys::Strict);
  auto lenient = json::parse(text, json::Keys::LastWins);
  if (strict) {
    // A text that passes the strict reading has no key written twice, the one thing the two modes
    // treat differently.
    check(lenient.has_value(), "lenient reading refuses what strict reading takes");
    check(json::identical(*strict, *lenient), "the two readings differ");
    round_trip(*strict);
    auto item = json::from_value<fuzz::Item>(*strict);
    if (!item) {
      // A refusal of a value read from text is always placed on one of the text's lines.
      const std::size_t lines =
          1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
      check(item.error().line >= 1 && item.error().line <= lines, "a refusal placed off the text");
    } else {
      auto again = json::from_value<fuzz::Item>(json::to_value(*item));
      check(again.has_value(), "a record written doesn't read back");
    }
  } else if (lenient) {
    // Any other fault would have stopped the lenient reading too. When both refuse, there is
    // nothing to compare.
    check(strict.error().kind == json::ParseError::Kind::Twice,
          "strict reading refuses for another reason than a key written twice");
    round_trip(*lenient);
  }
  return 0;
}
