/*
 * Checks the product library from both sides: the file text it reads and writes, and the edits
 * made in memory. Text cases hand an earlier text and a product list to `text_keeping` and compare
 * the result as compact JSON, where member order counts. File cases run `load` and `save` in a
 * temporary folder. The remaining cases work on plain values, and several carry one library
 * through successive steps, so the indexes they expect depend on the steps before.
 */
#include "app/library.hpp"

#include "app/test_dir_test.hpp"

#include "json/parse.hpp"
#include "json/record.hpp"
#include "json/write.hpp"

#include <gtest/gtest.h>

namespace {

namespace lib = app::library;
using app::test::get_file;
using app::test::put_file;
using app::test::TempDir;
using job::Product;
namespace fs = std::filesystem;

// The name is stored just as given, spaces included, so cases can test trimming; a null colour
// leaves the field unset.
Product named(const char* name, const char* color = nullptr) {
  Product p;
  p.name = name;
  if (color) p.color = color;
  return p;
}

// A product from its JSON form.
Product P(const char* json_text) {
  // A parse failure and a conversion failure both end in the same expectation, which prints the
  // text; the test then goes on with an empty product.
  auto v = json::parse(json_text);
  auto p = v ? json::from_value<Product>(*v) : std::unexpected(json::Error{});
  EXPECT_TRUE(p) << json_text;
  return p ? *p : Product{};
}

// The products of a text, written compactly with their kept keys, so a case reads in one line.
std::string compact(const std::string& text) {
  // Parsing and writing again drops indentation but keeps member order, which the key cases rely
  // on. Text that doesn't parse becomes a word that no expected JSON equals, so the comparison
  // fails.
  auto v = json::parse(text);
  return v ? json::write_compact(*v) : std::string("unparsed");
}

TEST(LibraryText, KeptKeysGoBackToTheirProducts) {
  struct Case {
    const char* name;
    const char* earlier;
    std::vector<Product> now;
    const char* written;  // compact
  };
  // In the one-edit case A pairs up by equality, leaving one old and one new product, so sku 2
  // goes to the recoloured B. With A2 and B2 two are left on each side and nothing is paired. In
  // the gap case, taking a out of a, name, b, c moves c to the front, then taking c out moves b
  // there, hence the order a, c, b.
  const Case cases[] = {
      {"a product moved by an insertion before it keeps its key",
       R"({"products":[{"name":"A","sku":1},{"name":"B"}]})",
       {named("N"), named("A"), named("B")},
       R"({"products":[{"name":"N"},{"name":"A","sku":1},{"name":"B"}]})"},
      {"two equal products keep their own keys",
       R"({"products":[{"name":"A","sku":1},{"name":"A","sku":2}]})",
       {named("A"), named("A")},
       R"({"products":[{"name":"A","sku":1},{"name":"A","sku":2}]})"},
      {"two equal products: after a removal before them the nearest old one wins",
       R"({"products":[{"name":"X"},{"name":"A","sku":1},{"name":"A","sku":2}]})",
       {named("A"), named("A")},
       R"({"products":[{"name":"A","sku":1},{"name":"A","sku":2}]})"},
      {"the one edited product keeps its keys",
       R"({"products":[{"name":"A","sku":1},{"name":"B","sku":2}]})",
       {named("A"), named("B", "#FFFFFF")},
       R"({"products":[{"name":"A","sku":1},{"name":"B","color":"#FFFFFF","sku":2}]})"},
      {"two edited products lose theirs",
       R"({"products":[{"name":"A","sku":1},{"name":"B","sku":2}]})",
       {named("A2"), named("B2")},
       R"({"products":[{"name":"A2"},{"name":"B2"}]})"},
      {"top-level keys stay after the products, in file order",
       R"({"note":"x","products":[{"name":"A"}],"by":{"k":[1]}})",
       {named("A"), named("B")},
       R"({"products":[{"name":"A"},{"name":"B"}],"note":"x","by":{"k":[1]}})"},
      {"unknown keys are taken out with the last member moving into each gap",
       R"({"products":[{"a":1,"name":"A","b":2,"c":3}]})",
       {named("A")},
       R"({"products":[{"name":"A","a":1,"c":3,"b":2}]})"},
      {"an unreadable earlier text gives the plain form",
       R"({"products":[{"name":7,"sku":1}]})",
       {named("A")},
       R"({"products":[{"name":"A"}]})"},
  };
  for (const Case& c : cases) {
    std::string text = lib::text_keeping(std::string_view(c.earlier), lib::Library{c.now});
    EXPECT_EQ(compact(text), c.written) << c.name;
  }
}

// Compares raw bytes, since `compact` would hide the two-space indentation, the closing newline
// and the empty list staying on one line.
TEST(LibraryText, PlainFormBytes) {
  lib::Library l{{named("A")}};
  EXPECT_EQ(lib::text_keeping(std::nullopt, l),
            "{\n  \"products\": [\n    {\n      \"name\": \"A\"\n    }\n  ]\n}\n");
  EXPECT_EQ(lib::text_keeping(std::nullopt, lib::Library{}), "{\n  \"products\": []\n}\n");
}

TEST(LibraryFile, LoadTable) {
  const std::string note = "The product library file couldn't be read: it's left as it is.";
  struct Case {
    const char* name;
    std::optional<std::string> file;  // none: no file
    // Zero for every noted case: the good product A beside a bad one isn't loaded either.
    std::size_t count;
    bool noted;
  };
  // A missing file is a normal empty library without a note, and an element `{}` is a valid
  // product. The last text is an ordinary literal, not a raw one, because `\xff` must become a
  // single byte.
  const Case cases[] = {
      {"no file", std::nullopt, 0, false},
      {"empty object", "{}", 0, false},
      {"empty list", R"({"products":[]})", 0, false},
      {"two products and kept keys", R"({"x":1,"products":[{"name":"A","q":2},{}]})", 2, false},
      {"a list at the top", "[]", 0, true},
      {"products not a list", R"({"products":{}})", 0, true},
      {"an element not an object", R"({"products":[{"name":"A"},3]})", 0, true},
      {"one bad product", R"({"products":[{"name":"A"},{"roll":5}]})", 0, true},
      {"not UTF-8", "{\"products\":[{\"name\":\"\xff\"}]}", 0, true},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps one case's file from being seen by the next.
    TempDir dir;
    if (c.file) put_file(dir / "products.json", *c.file);
    lib::Loaded got = lib::load(dir / "products.json");
    EXPECT_EQ(got.library.products.size(), c.count) << c.name;
    EXPECT_EQ(got.note, c.noted ? std::optional(note) : std::nullopt) << c.name;
  }
}

TEST(LibraryFile, SaveKeepsKeysAndReplacesAnUnreadableFile) {
  TempDir dir;
  fs::path file = dir / "shop" / "products.json";
  put_file(file, R"({"products":[{"name":"A","sku":1}],"note":"n"})");
  // The loaded library holds products only, so sku and note can come back only from the file still
  // on disk when `save` runs.
  lib::Library l = lib::load(file).library;
  l.add(false);
  ASSERT_TRUE(lib::save(file, l));
  EXPECT_EQ(compact(get_file(file)), R"({"products":[{"name":"A","sku":1},{}],"note":"n"})");

  // A number as the name makes the file unreadable, so no keys are carried over, and the old text
  // must turn up byte for byte in the .bak file.
  const std::string broken = R"({"products":[{"name":7}]})";
  put_file(file, broken);
  ASSERT_TRUE(lib::save(file, lib::Library{{named("B")}}));
  EXPECT_EQ(compact(get_file(file)), R"({"products":[{"name":"B"}]})");
  EXPECT_EQ(get_file(dir / "shop" / "products.json.bak"), broken);
}

TEST(Library, Starters) {
  std::vector<Product> s = lib::starters();
  ASSERT_EQ(s.size(), 15u);
  EXPECT_EQ(s[0], P(R"({"name":"Starter carpet 12' A","roll":"12'0","color":"#508CDC"})"));
  EXPECT_EQ(s[8], P(R"({"name":"Starter LVP 7\" x 48\" A","color":"#DCA046","kind":"boxed",
                        "box_sf":"23.68","plank_width":"7\"","plank_length":"48\""})"));
  // This row has neither box_sf nor plank_length, which checks that empty table texts stay unset
  // instead of becoming empty strings.
  EXPECT_EQ(s[14], P(R"({"name":"Starter hardwood 7 1/2\" B","color":"#F0D278","kind":"boxed",
                         "plank_width":"7 1/2\""})"));
  // Indexes refer to the full table, not the filtered list: rolls take 0 to 7 and boxed products 8
  // to 14, so the first boxed pair carries 8.
  auto hard = lib::starters_of_kind(job::ProductKind::boxed);
  ASSERT_EQ(hard.size(), 7u);
  EXPECT_EQ(hard.front().first, 8u);
  EXPECT_EQ(lib::starters_of_kind(job::ProductKind::roll).size(), 8u);
}

TEST(Library, CopyStarterTwiceAndDuplicate) {
  lib::Library l;
  Product starter = lib::starters()[0];
  EXPECT_EQ(l.copy_starter(starter), 0u);
  EXPECT_EQ(l.copy_starter(starter), 1u);
  EXPECT_EQ(l.copy_starter(starter), 2u);
  EXPECT_EQ(l.products[0].name, "Carpet 12' A");
  EXPECT_EQ(l.products[1].name, "Carpet 12' A (copy)");
  EXPECT_EQ(l.products[2].name, "Carpet 12' A (copy) (copy)");
  // Surrounding and inner spaces go along with the leading word. The match is case-sensitive:
  // "starter x" below keeps its word and only gets a capital.
  EXPECT_EQ(lib::copy_name(l, named("  Starter   lvp x ")), "Lvp x");
  EXPECT_EQ(lib::copy_name(l, named("starter x")), "Starter x");

  // The copy's name isn't made unique; an unnamed product's copy is "Copy".
  EXPECT_EQ(l.duplicate(0), 1u);
  // The insertion at 1 pushes the earlier "(copy)" to 2, so two products now share a name and the
  // library has four.
  EXPECT_EQ(l.products[1].name, "Carpet 12' A (copy)");
  EXPECT_EQ(l.products[2].name, "Carpet 12' A (copy)");
  // The new plank lands at index 4 without a name, and its copy at 5. That makes six products, so
  // 6 is the first index out of range for both `duplicate` and `remove`.
  l.add(true);
  EXPECT_EQ(l.duplicate(4), 5u);
  EXPECT_EQ(l.products[5].name, "Copy");
  EXPECT_EQ(l.duplicate(6), std::nullopt);
  EXPECT_EQ(l.remove(6), std::nullopt);
  EXPECT_EQ(l.products.size(), 6u);
}

TEST(Library, SaveReplacesOnlyTheSameKind) {
  lib::Library l;
  Product hard = named("Oak");
  hard.kind = job::ProductKind::boxed;
  // Index 0 has the right name but the wrong kind, index 1 matches only once trimmed, and index 2
  // is unnamed.
  l.products = {hard, named(" Oak "), named("")};
  EXPECT_EQ(l.save(named("Oak", "#000000")), (std::pair<std::size_t, bool>{1, true}));
  // A blank name trims to nothing and counts as unnamed, so it's appended at 3 although index 2 is
  // just as blank.
  EXPECT_EQ(l.save(named("  ")), (std::pair<std::size_t, bool>{3, false}));
  Product unnamed_hard;
  unnamed_hard.kind = job::ProductKind::boxed;
  EXPECT_EQ(l.save(unnamed_hard), (std::pair<std::size_t, bool>{4, false}));
  EXPECT_EQ(l.products[0], hard);
  // The boxed ones are the untouched Oak at 0 and the unnamed product appended at 4.
  EXPECT_EQ(l.of_kind(job::ProductKind::boxed).size(), 2u);
}

TEST(Library, Label) {
  struct Case {
    Product product;
    const char* label;
  };
  // A blank name falls through to the maker words, and an unset kind gets the same label as a
  // roll.
  const Case cases[] = {
      {P(R"({"name":"  Oak  ","manufacturer":"Acme"})"), "Oak"},
      {P(R"({"name":" ","manufacturer":"Acme","style_number":"12"})"), "Acme, style 12"},
      {P(R"({"manufacturer":"Acme Inc."})"), "Acme Inc"},
      {P("{}"), "Unnamed carpet"},
      {P(R"({"kind":"roll"})"), "Unnamed carpet"},
      {P(R"({"kind":"boxed"})"), "Unnamed hard surface"},
  };
  for (const Case& c : cases) EXPECT_EQ(lib::label(c.product), c.label);
}

TEST(Library, Finds) {
  Product p = P(R"({"name":"Berber Twist","manufacturer":"Halvard","color_name":"SAND"})");
  struct Case {
    const char* search;
    bool found;
  };
  // The searched text is "berber twist halvard sand". Pieces may match inside a word and in any
  // order, but each must occur: "berber oak" fails on oak, while the h of "berber twist h" is
  // found in halvard.
  const Case cases[] = {
      {"", true},
      {"   ", true},
      {"twist   BERBER", true},
      {"halvard sand", true},
      {"erb", true},
      {"berber oak", false},
      {"twist\tsand", true},
      {"berber twist h", true},
      {"Twist Halvard", true},
      {"style", false},
  };
  for (const Case& c : cases) EXPECT_EQ(lib::finds(p, c.search), c.found) << c.search;
  Product styled = P(R"({"style_number":"A-100"})");
  EXPECT_TRUE(lib::finds(styled, "a-1"));
  // The first piece is found in a-100, but x isn't, and one missing piece is enough to fail.
  EXPECT_FALSE(lib::finds(styled, "a-1 x"));
}

TEST(Library, LibraryFileBesideTheGivenFile) {
  EXPECT_EQ(lib::library_file("d/settings.json"), fs::path("d/products.json"));
  EXPECT_EQ(lib::library_file("settings.json"), fs::path("products.json"));
}

}  // namespace
