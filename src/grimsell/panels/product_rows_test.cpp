// A product's install, waste and thickness rows: what the rows show for each class and what they
// hand back (a chip picked, a typed thickness committed as one edit), how the edits change a
// product, the underlayment chips' words and the waste's field text. The window's step that
// applies the edits is in window/product_commit_step_test.cpp.
#include "grimsell/panels/product_acts.hpp"

#include "grimsell/panels/notes_test_util.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using job::heights::Pad;
using job::heights::Underlayment;
using product::ThickEdit;

// The text must be one that parses, because the result is dereferenced without a check.
job::Thick product_rows_thick(std::string_view text) { return *job::Thick::parse(text); }

// Edits compare by kind and value (the edit records keep no equality of their own).
template <class E>
auto product_rows_value(const ThickEdit& e) {
  // An edit of another kind gives no value, and so does an edit of the right kind whose own value
  // is empty: std::optional made from an optional copies it instead of nesting it. The caller has
  // to tell these two apart by the edit's kind.
  const E* held = std::get_if<E>(&e.edit);
  return held ? std::optional(held->value) : std::nullopt;
}
// Two lists are the same only with equal edits in equal order. The sizes are compared first, so
// one index is good for both lists below.
bool product_rows_same(const std::vector<ThickEdit>& a, const std::vector<ThickEdit>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The kinds have to be compared before the values. A Floor edit that clears the thickness and
    // an Underlayment edit that unsets the layer give no value in all four comparisons below, and
    // would pass as equal without this line.
    if (a[i].edit.index() != b[i].edit.index()) return false;
    // With the kinds equal, the comparisons for the kinds not held see no value on both sides, so
    // only the held kind can make a difference.
    if (product_rows_value<ThickEdit::Floor>(a[i]) != product_rows_value<ThickEdit::Floor>(b[i]) ||
        product_rows_value<ThickEdit::PadName>(a[i]) !=
            product_rows_value<ThickEdit::PadName>(b[i]) ||
        product_rows_value<ThickEdit::PadThickness>(a[i]) !=
            product_rows_value<ThickEdit::PadThickness>(b[i]) ||
        product_rows_value<ThickEdit::Underlayment>(a[i]) !=
            product_rows_value<ThickEdit::Underlayment>(b[i]))
      return false;
  }
  return true;
}

TEST(ProductRowRules, WasteFieldDropsThePercentSign) {
  // The waste is in tenths of a percent: 75 is 7.5%, and the field shows it as "7.5". Zero stays
  // "0" instead of becoming an empty field.
  const std::pair<std::uint16_t, const char*> cases[] = {{75, "7.5"}, {100, "10"}, {0, "0"},
                                                         {150, "15"}, {5, "0.5"},  {1000, "100"}};
  for (const auto& [tenths, want] : cases) EXPECT_EQ(product::waste_field(tenths), want) << tenths;
}

// Each state of the layer is checked, with the class's own word for it placed in the label or the
// tip. "No pad" and "No underlayment" come from the same state.
TEST(ProductRowRules, PadPickWordsTheChipsForTheLayer) {
  using Words = std::pair<std::string, std::string>;
  EXPECT_EQ(product::pad_pick(Underlayment::none(), "pad"),
            (Words{"No pad", "Nothing under it (glued down, or none needed): adds nothing"}));
  EXPECT_EQ(
      product::pad_pick(Underlayment::none(), "underlayment"),
      (Words{"No underlayment", "Nothing under it (glued down, or none needed): adds nothing"}));
  EXPECT_EQ(product::pad_pick(Underlayment::attached(), "underlayment"),
            (Words{"Attached",
                   "Its underlayment is attached to it, in its own thickness: adds nothing"}));
  EXPECT_EQ(product::pad_pick(Underlayment::separate({}), "pad"),
            (Words{"Separate", "A pad put down on its own: type its name and thickness"}));
  EXPECT_EQ(product::pad_pick(std::nullopt, "pad"),
            (Words{"NOT MEASURED", "Nobody has noted the pad yet"}));
}

TEST(ProductRowRules, ThicknessEditsApplyInListOrder) {
  // The pad has both a name and a thickness, so a case that should keep it fails if either one is
  // lost.
  const Pad rebond{"8 lb rebond", product_rows_thick("7/16")};
  const auto with = [](std::optional<Underlayment> under) {
    // Every product starts with a thickness, so the cases that edit only the layer or its pad also
    // show that the floor's own thickness is left alone.
    job::Product p;
    p.thickness = product_rows_thick("1/2");
    p.underlayment = std::move(under);
    return p;
  };
  const auto edit = [](auto e) { return ThickEdit{std::move(e)}; };
  struct Case {
    const char* what;
    job::Product before;
    std::vector<ThickEdit> edits;
    job::Product after;
  };
  // The expected products are built by hand and not through apply_thickness, so the comparison
  // doesn't lean on the code under test.
  job::Product thicker = with(Underlayment::none());
  thicker.thickness = product_rows_thick("3/4");
  job::Product unmeasured = with(Underlayment::none());
  unmeasured.thickness.reset();
  const Case cases[] = {
      {"a typed thickness",
       with(Underlayment::none()),
       {edit(ThickEdit::Floor{product_rows_thick("3/4")})},
       thicker},
      {"a cleared thickness", with(Underlayment::none()), {edit(ThickEdit::Floor{})}, unmeasured},
      {"Separate again keeps the pad",
       with(Underlayment::separate(rebond)),
       {edit(ThickEdit::Underlayment{Underlayment::separate({})})},
       with(Underlayment::separate(rebond))},
      {"Separate from attached starts an empty pad",
       with(Underlayment::attached()),
       {edit(ThickEdit::Underlayment{Underlayment::separate(rebond)})},
       with(Underlayment::separate({}))},
      {"NOT MEASURED unsets it",
       with(Underlayment::separate(rebond)),
       {edit(ThickEdit::Underlayment{std::nullopt})},
       with(std::nullopt)},
      {"a pad's name and thickness",
       with(Underlayment::separate({})),
       {edit(ThickEdit::PadName{"2mm foam"}),
        edit(ThickEdit::PadThickness{product_rows_thick("2mm")})},
       with(Underlayment::separate({"2mm foam", product_rows_thick("2mm")}))},
      {"pad edits without a separate pad are dropped",
       with(Underlayment::attached()),
       {edit(ThickEdit::PadName{"foam"}), edit(ThickEdit::PadThickness{product_rows_thick("2mm")})},
       with(Underlayment::attached())},
      {"a name lands on the old pad, then No pad",
       with(Underlayment::separate(rebond)),
       {edit(ThickEdit::PadName{"foam"}), edit(ThickEdit::Underlayment{Underlayment::none()})},
       with(Underlayment::none())},
      {"No pad, then a name: dropped",
       with(Underlayment::separate(rebond)),
       {edit(ThickEdit::Underlayment{Underlayment::none()}), edit(ThickEdit::PadName{"foam"})},
       with(Underlayment::none())},
  };
  // The edits go to a copy, because the cases are const. The whole product is compared, so a
  // change to a field that the edit shouldn't touch fails as well.
  for (const Case& c : cases) {
    job::Product p = c.before;
    product::apply_thickness(p, c.edits);
    EXPECT_EQ(p, c.after) << c.what;
  }
}

// The rows drawn for `product` in a panel 360 points wide; the last pick and the last edits given
// (a test clears them before it acts).
struct ProductRows : ::testing::Test, test_notes::PanelHarness {
  // The draw function below captures this object and reads these fields when it runs, so a test
  // sets them and then calls frame() to see the rows for the new state.
  job::Product product;
  std::size_t row = 0;
  job::settings::ThicknessUnit unit = job::settings::ThicknessUnit::inches;
  // This holds the pick as install_rows gives it, so no value means that no pick has been seen,
  // not that the product has no install.
  std::optional<std::optional<job::joists::Install>> install;
  std::vector<ThickEdit> edits;

  ProductRows() {
    // Both functions run in the one panel and nothing is applied to the product here. A test that
    // wants to see the result of a pick has to change the product itself.
    draw = [this] {
      begin_corner_panel("product", 360, 1000, false);
      // Only a frame with a pick overwrites the stored one, so it is still there after later
      // frames without input. The edits below are kept in the same way.
      if (auto picked = product::install_rows(kit, product)) install = picked;
      if (auto given = product::thickness_rows(kit, product, row, unit); !given.empty())
        edits = std::move(given);
      ImGui::End();
    };
  }
  // The words painted at the right of a fact row.
  std::string fact(std::string_view label) const {
    // A fact row is found as two neighbouring texts, the label and then its value. Stopping one
    // short of the end keeps the look at the next item in range, and an empty list runs no step.
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i)
      if (drawn[i].role == ui::Role::Text && drawn[i].label == label &&
          drawn[i + 1].role == ui::Role::Text)
        return drawn[i + 1].label;
    // A missing row gives words that no case expects, so the comparison fails with a readable
    // message.
    return "no fact";
  }
  // The chips' names in the order drawn, from the first to the last given.
  std::vector<std::string> buttons_between(std::string_view first, std::string_view last) const {
    // Buttons before the first name are skipped. From there every button is taken, also one that
    // isn't expected, so an extra chip makes the comparison fail. If the last name never comes,
    // the list runs on to the end of what was drawn.
    std::vector<std::string> out;
    for (const ui::Drawn& d : drawn) {
      if (d.role != ui::Role::Button) continue;
      if (out.empty() && d.label != first) continue;
      out.push_back(d.label);
      if (d.label == last) break;
    }
    return out;
  }
  void press_button(std::string_view name) {
    // The press goes to the middle of the button's rectangle as it was last drawn, so a frame with
    // the button in it has to come first.
    const ui::Drawn& b = must(ui::Role::Button, name);
    press_at({b.rect.min.x + b.rect.size.x / 2, b.rect.min.y + b.rect.size.y / 2});
  }
};

TEST_F(ProductRows, TheInstallGridShowsTheStoredChoiceAndGivesTheClickedOne) {
  product = job::Product::default_plank();
  frame();
  frame();
  EXPECT_NE(find(ui::Role::Text,
                 "Nail-down and staple-down: each room asks which way the joists "
                 "run."),
            nullptr);
  // The default plank has no install stored, so the grid marks "Not set" and none of the real
  // choices is expected to be lit.
  EXPECT_TRUE(must(ui::Role::Button, "Install: Not set").state.selected);
  EXPECT_FALSE(must(ui::Role::Button, "Install: Floating").state.selected);
  click("Install: Nail-down");
  // The outer optional is asserted before it is dereferenced on the next line: it tells a click
  // that was seen from none at all.
  ASSERT_TRUE(install.has_value());
  EXPECT_EQ(*install, job::joists::Install::nail_down);
  // The click alone leaves the product as it was. The test stores the choice in the caller's
  // place, and the next frame then shows it as selected.
  product.install = job::joists::Install::nail_down;
  frame();
  EXPECT_TRUE(must(ui::Role::Button, "Install: Nail-down").state.selected);
  EXPECT_EQ(tip_of("Install: Glue-down"), "Glued to the subfloor");
}

TEST_F(ProductRows, TheThicknessGroupNamesTheLayerByClass) {
  struct Case {
    bool hard;
    const char* header;
    std::vector<std::string> chips;
    const char* tip;
  };
  const Case cases[] = {
      {false,
       "Thickness and pad",
       {"No pad", "Attached", "Separate", "NOT MEASURED"},
       "How thick the carpet itself is: 7/16 (carpet pile), 6.5mm (LVP), 3/4\" (hardwood)"},
      {true,
       "Thickness and underlayment",
       {"No underlayment", "Attached", "Separate", "NOT MEASURED"},
       "How thick the hard surface itself is: 7/16 (carpet pile), 6.5mm (LVP), 3/4\" (hardwood)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    // A product made with no arguments is a carpet, and the default plank is a hard surface.
    // Neither has its layer noted, which is why "NOT MEASURED" is the selected chip in both cases.
    product = c.hard ? job::Product::default_plank() : job::Product{};
    frame();
    frame();
    EXPECT_NE(find(ui::Role::Text, c.header), nullptr);
    EXPECT_EQ(buttons_between(c.chips.front(), c.chips.back()), c.chips);
    EXPECT_TRUE(must(ui::Role::Button, "NOT MEASURED").state.selected);
    EXPECT_NE(find(ui::Role::Field, "Thickness"), nullptr);
    // The pad's own fields are drawn only for a separate pad, so an unnoted layer must not show
    // them.
    EXPECT_EQ(find(ui::Role::Field, c.hard ? "Underlayment name" : "Pad name"), nullptr);
    // Drawing the rows without input must hand back neither a pick nor an edit.
    EXPECT_EQ(install.has_value(), false);
    EXPECT_TRUE(edits.empty());
  }
}

TEST_F(ProductRows, TheFloorHeightIsWorkedOutOnlyFromAWholeBuildUp) {
  struct Case {
    const char* what;
    std::optional<job::Thick> thickness;
    std::optional<Underlayment> under;
    const char* height;
  };
  // Each of the first three cases lacks one part of the sum or the word on whether there is a pad,
  // and one gap is enough for no height. In the last one 1/2 is 8/16, and with 7/16 for the pad it
  // makes 15/16.
  const Case cases[] = {
      {"no thickness", std::nullopt, Underlayment::none(), "NOT MEASURED"},
      {"its pad not noted", product_rows_thick("1/2\""), std::nullopt, "NOT MEASURED"},
      {"a separate pad without a thickness", product_rows_thick("1/2\""),
       Underlayment::separate({"rebond", std::nullopt}), "NOT MEASURED"},
      {"carpet and its pad", product_rows_thick("1/2\""),
       Underlayment::separate({"rebond", product_rows_thick("7/16")}),
       "15/16\" (carpet 1/2\" + pad 7/16)"},
  };
  for (const Case& c : cases) {
    // Starting from a new product keeps one case's thickness or pad from filling the gap that the
    // next case is about.
    product = job::Product{};
    product.thickness = c.thickness;
    product.underlayment = c.under;
    frame();
    EXPECT_EQ(fact("Floor height"), c.height) << c.what;
  }
  EXPECT_EQ(tip_of("Floor height"),
            "Its thickness and a separate pad's, worked out: what a doorway's difference is "
            "figured from");
}

TEST_F(ProductRows, ATypedThicknessIsOneEditAndAChipAnother) {
  // A separate pad has to be there from the start, as the name and thickness fields checked below
  // are drawn only for one.
  product.underlayment = Underlayment::separate({});
  // A row other than the default 0 shows that the number passed in really reaches the typing's
  // key.
  row = 3;
  frame();
  frame();
  EXPECT_NE(find(ui::Role::Field, "Pad name"), nullptr);
  EXPECT_NE(find(ui::Role::Field, "Pad thickness"), nullptr);
  retype("Thickness", "7/16");
  // The typing waits under this product's row number; another product's row holds none of it.
  const auto typing = [](std::string_view key) {
    return field::read_typing(field::FieldId::of("product-thickness", key));
  };
  // Before Enter the text lives only in the field's stored typing, under row and part. The product
  // and the edits don't have it yet.
  ASSERT_TRUE(typing("3:floor").has_value());
  EXPECT_EQ(typing("3:floor")->typed, "7/16");
  EXPECT_FALSE(typing("4:floor").has_value());
  press(ui::Key::Enter);
  frame();
  // Enter turns the typing into exactly one edit, so the pad rows and the chips must have added
  // none of their own.
  EXPECT_TRUE(product_rows_same(edits, {ThickEdit{ThickEdit::Floor{product_rows_thick("7/16")}}}));
  // The test applies the edits itself, then clears them so that the checks further down see only
  // what comes after this point.
  product::apply_thickness(product, edits);
  edits.clear();
  frame();
  EXPECT_EQ(product.thickness, product_rows_thick("7/16"));

  retype("Pad thickness", "bogus");
  press(ui::Key::Enter);
  frame();
  EXPECT_TRUE(edits.empty()) << "a thickness that doesn't read is no edit";

  // The chip is a kind of edit of its own. The list must hold it alone, which also shows that the
  // unreadable pad thickness wasn't handed back along with it.
  press_button("Attached");
  EXPECT_TRUE(
      product_rows_same(edits, {ThickEdit{ThickEdit::Underlayment{Underlayment::attached()}}}));
}

}  // namespace
}  // namespace grimsell
