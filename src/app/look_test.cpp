// Loading the look: the embedded document gives the figures the screens rely on, and edited
// documents are refused whole with every fault, in the order the load reads.
#include "app/look.hpp"

#include <gtest/gtest.h>

#include "design/tokens.hpp"
#include "json/parse.hpp"
#include "json/write.hpp"

namespace app::theme {
namespace {

using report::fonts::Face;

// EXPECT_TRUE records a failed load but doesn't end the test, so the default Look from value_or
// gives the caller something valid to compare. ASSERT can't be used here because it returns
// without a value.
Look embedded() {
  std::expected<Look, std::vector<std::string>> look = Look::load();
  EXPECT_TRUE(look.has_value());
  return look.value_or(Look{});
}

TEST(Look, TheEmbeddedDocumentGivesTheDesignsFigures) {
  const std::expected<Look, std::vector<std::string>> loaded = Look::load();
  // ASSERT, because the next line dereferences the result. The streamed front() is evaluated only
  // when the assertion fails, which is the one case where error() may be read.
  ASSERT_TRUE(loaded.has_value()) << loaded.error().front();
  const Look& look = *loaded;
  EXPECT_EQ(look.light.ink, (Rgba{0x1D, 0x23, 0x29, 255}));
  EXPECT_EQ(look.dark.ink, (Rgba{0xE3, 0xE6, 0xEA, 255}));
  EXPECT_EQ(look.light.room_fill_opacity, 127);
  EXPECT_EQ(look.dark.room_fill_opacity, 89);
  // Both themes must agree on these five widths, so one expected array serves for both palettes.
  for (const Palette* p : {&look.light, &look.dark}) {
    EXPECT_EQ((std::array{p->stroke_rule, p->stroke_control, p->focus_ring, p->focus_gap,
                          p->stroke_window}),
              (std::array<std::uint8_t, 5>{2, 2, 2, 1, 1}));
    EXPECT_TRUE(p->products.empty());
  }
  EXPECT_EQ(look.light.under, (Rgba{0xFB, 0xFB, 0xF8, 255}));
  EXPECT_EQ(look.dark.under, (Rgba{0x2C, 0x36, 0x40, 255}));
  EXPECT_EQ(look.light.room_fill, (Rgba{0xEC, 0xE3, 0xCC, 255}));
  EXPECT_EQ(look.dark.room_fill, (Rgba{0x2C, 0x36, 0x40, 255}));
  EXPECT_FALSE(look.light.dark);
  EXPECT_TRUE(look.dark.dark);
  // Tints are kept premultiplied.
  EXPECT_EQ(look.light.hover, (Rgba{101, 80, 29, 114}));
  // Alpha 255 here, where the light hover has 114: this one is an opaque colour with nothing
  // scaled down.
  EXPECT_EQ(look.dark.room_hover, (Rgba{0x22, 0x37, 0x4B, 255}));
  // The figures fit 0xE3, 0xB3, 0x41 scaled by 76/255: 67.7, 53.3 and 19.4 become 68, 53 and 19.
  // Channels are therefore rounded to the nearest whole number, since cutting off the fraction
  // would give 67.
  EXPECT_EQ(look.light.window_light, (Rgba{68, 53, 19, 76}));

  // Gathering the fields into one array makes a single failure show the whole scale. Exact float
  // comparison works because small whole numbers have no rounding error in a float.
  EXPECT_EQ((std::array{look.space_1, look.space_2, look.space_3, look.space_4, look.space_6,
                        look.space_8, look.radius_panel, look.radius_sm, look.radius_md,
                        look.radius_card}),
            (std::array<float, 10>{4, 8, 12, 16, 24, 32, 0, 2, 3, 3}));
  EXPECT_EQ((std::array{look.control_h, look.control_h_sm, look.control_h_lg, look.row_h,
                        look.stroke_control, look.stroke_rule, look.focus_ring, look.focus_gap,
                        look.toolbar_w, look.side_w}),
            (std::array<float, 10>{32, 28, 40, 64, 2, 2, 2, 1, 56, 300}));
}

TEST(Look, TheTypeRampHasTheThirteenScreenStyles) {
  // The rows below hold references into this object, so it has to be a named local that outlives
  // the loop.
  const Look look = embedded();
  const Type& t = look.type_ramp;
  const struct {
    const char* name;
    const Font& font;
    float size;
    Face face;
  } rows[] = {
      {"tick", t.tick, 13, Face::semibold},      {"small", t.small, 12, Face::regular},
      {"body", t.body, 13, Face::regular},       {"strong", t.strong, 13, Face::semibold},
      {"title", t.title, 15, Face::semibold},    {"job_title", t.job_title, 16, Face::semibold},
      {"key", t.key, 20, Face::semibold},        {"big", t.big, 30, Face::semibold},
      {"mark", t.mark, 13, Face::semibold},      {"room_name", t.room_name, 16, Face::bold},
      {"room_sf", t.room_sf, 13, Face::regular}, {"dimension", t.dimension, 13, Face::semibold},
      {"start", t.start, 13, Face::semibold}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.font.size, row.size);
    EXPECT_EQ(row.font.family, row.face);
    // There are two italic faces for three upright ones: regular goes with italic, while semibold
    // and bold (room_name) both go with semibold_italic.
    EXPECT_EQ(row.font.italic, row.face == Face::regular ? Face::italic : Face::semibold_italic);
    EXPECT_EQ(row.font.letter_spacing, 0.0f);
    // The advances are the faces' own, read from the embedded files.
    EXPECT_EQ(row.font.digits, digit_advances(face_bytes(row.face)));
    EXPECT_EQ(row.font.italic_digits, digit_advances(face_bytes(row.font.italic)));
    // The two comparisons above would also pass if every advance had come back as zero. A lower
    // bound on the first digit rules that out.
    EXPECT_GT(row.font.digits[0], 0.3f);
  }
}

// The embedded document with one change made to its parsed form.
struct Edit {
  const char* name;
  // A plain function pointer, so the lambdas given here can't capture anything.
  void (*change)(json::Value& doc);
  std::vector<std::string> errors;  // empty: the look loads
};

// Returns a reference into `doc`, so changes to the list change the document. The results of find
// are dereferenced unchecked: the section must exist and hold a "tokens" array.
json::Array& tokens(json::Value& doc, std::string_view section) {
  return doc.as_object().find(section)->as_object().find("tokens")->as_array();
}

// Erases every token of that name and leaves aliases to it in place, which is how a missing alias
// target is produced. A name that isn't there changes nothing, and the expected fault then fails
// to appear.
void drop(json::Value& doc, std::string_view section, std::string_view name) {
  json::Array& list = tokens(doc, section);
  std::erase_if(
      list, [&](const json::Value& t) { return t.as_object().find("name")->as_string() == name; });
}

void set_light(json::Value& doc, std::string_view section, std::string_view name,
               std::string_view value) {
  // Writes the "light" member alone, so the dark theme keeps its figure and a bad value is
  // reported for one theme. The token's "value" must be an object.
  for (json::Value& t : tokens(doc, section)) {
    if (t.as_object().find("name")->as_string() == name) {
      t.as_object().find("value")->as_object().set("light", json::Value(value));
    }
  }
}

// The change is made on the parsed form and then written out again, so load_text reads a complete
// text just as it would any other. Only edit.change is used; comparing with edit.errors is left to
// the caller.
std::expected<Look, std::vector<std::string>> load_edited(const Edit& edit) {
  std::expected<json::Value, json::ParseError> doc = json::parse(design::tokens_json());
  EXPECT_TRUE(doc.has_value());
  edit.change(*doc);
  return Look::load_text(json::write_pretty(*doc));
}

TEST(Look, AnEditedDocumentIsRefusedWithEveryFaultInReadingOrder) {
  // Dropping the token gives five texts. Each palette reports it missing and then refuses the 0
  // left in its place, which makes four, and the later read as a dimension adds a fifth that says
  // only that it's missing.
  const std::string stroke_missing = "size stroke-rule: missing";
  const std::string stroke_zero = "size stroke-rule: 0 isn't a whole 1 to 8 px";
  const Edit edits[] = {
      {"a colour the palette reads by name, in each theme before any other text",
       [](json::Value& d) {
         // Each theme's palette reads ink, hence two identical texts. side-w is a dimension read
         // once, after both palettes, so it comes last.
         drop(d, "color", "ink");
         drop(d, "size", "side-w");
       },
       {"color ink: ink missing", "color ink: ink missing", "size side-w: missing"}},
      {"a stroke rule: twice in each palette and once as a dimension",
       [](json::Value& d) { drop(d, "size", "stroke-rule"); },
       {stroke_missing, stroke_zero, stroke_missing, stroke_zero, stroke_missing}},
      {"one spacing token: one text, after everything else",
       [](json::Value& d) {
         // The spacing token is dropped first but reported second: the order is that of the load,
         // not of the edits. 5.5% lies between 0 and 100 and is still refused, and it gives one
         // text because the dark value is untouched.
         drop(d, "spacing", "space-3");
         set_light(d, "opacity", "hover", "5.5%");
       },
       {"opacity hover: missing or not 0% to 100%", "spacing space-3: missing"}},
      {"the paper group",
       [](json::Value& d) {
         // Relies on the group being the last in the array. Taking it away must neither raise a
         // fault nor change the look.
         json::Array& groups = d.as_object().find("type")->as_object().find("groups")->as_array();
         groups.pop_back();
       },
       {}},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    const std::expected<Look, std::vector<std::string>> look = load_edited(edit);
    // An empty list means the edit must go unnoticed: the look loads and equals the one from the
    // untouched document.
    if (edit.errors.empty()) {
      ASSERT_TRUE(look.has_value()) << look.error().front();
      EXPECT_EQ(*look, embedded());
    } else {
      ASSERT_FALSE(look.has_value());
      // Comparing whole vectors checks the order and the repeats as well as the texts, so a fault
      // reported once too often fails too.
      EXPECT_EQ(look.error(), edit.errors);
    }
  }
}

TEST(Look, AMissingAliasTargetIsNamedForEveryTokenThatReachesIt) {
  // Name and errors stay empty because load_edited doesn't read them, and the expected texts are
  // checked below.
  const std::expected<Look, std::vector<std::string>> look =
      load_edited({"", [](json::Value& d) { drop(d, "color", "graphite"); }, {}});
  ASSERT_FALSE(look.has_value());
  // Each text names the token read and the one it couldn't find; the light palette's come first
  // (its "warn-text" is no alias of it).
  EXPECT_EQ(look.error(), (std::vector<std::string>{
                              "color ink: graphite missing",
                              "color room-name: graphite missing",
                              "color start: graphite missing",
                              "color mark-measured-text: graphite missing",
                              "color ink: graphite missing",
                              "color room-name: graphite missing",
                              "color start: graphite missing",
                              "color mark-measured-text: graphite missing",
                              "color warn-text: graphite missing",
                          }));
}

TEST(Look, OpacitiesAtTheEndsGiveTransparentAndUnchanged) {
  // With premultiplied tints, 0% brings the colour channels to zero along with alpha, so the
  // result equals Rgba{}. 100% multiplies by one and shows the base colour, 0xE3, 0xB3, 0x41.
  const struct {
    const char* value;
    Rgba hover;
  } cases[] = {{"0%", Rgba{}}, {"100%", Rgba{0xE3, 0xB3, 0x41, 255}}};
  for (const auto& c : cases) {
    // The same round trip as load_edited, written out because Edit::change can't capture c.value.
    std::expected<json::Value, json::ParseError> doc = json::parse(design::tokens_json());
    ASSERT_TRUE(doc.has_value());
    set_light(*doc, "opacity", "hover", c.value);
    const std::expected<Look, std::vector<std::string>> look =
        Look::load_text(json::write_pretty(*doc));
    ASSERT_TRUE(look.has_value()) << c.value;
    // set_light left the dark value alone, so the light palette is the one to look at.
    EXPECT_EQ(look->light.hover, c.hover) << c.value;
  }
}

TEST(Look, ADocumentThatDoesNotParseGivesTheReadersOneMessage) {
  // The text stops after a key, before its value, so no document exists to collect faults from.
  const std::expected<Look, std::vector<std::string>> look = Look::load_text("{\"color\": ");
  ASSERT_FALSE(look.has_value());
  // The size is asserted first because front() on an empty vector is undefined. Below, just the
  // prefix is compared, which leaves the parser free to word the rest.
  ASSERT_EQ(look.error().size(), 1u);
  EXPECT_TRUE(look.error().front().starts_with("tokens.json: ")) << look.error().front();
}

}  // namespace
}  // namespace app::theme
