// The product editor: which product it shows and when its texts fill from it, the roll widths,
// match and laid chips and their steps, the kind chips' question, the change and remove buttons,
// Escape dropping the typing, Save to library writing the shop's own products file, and the
// rules and words it shows (the waste hint, the chip tips, what a typed text will be kept as).
#include "grimsell/panels/product_editor.hpp"

#include "app/library.hpp"
#include "app/test_dir_test.hpp"
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/panels/product_editor_rules.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using product::Typed;

// ---- Rules ----

TEST(ProductEditorRules, TheIndexStaysInsideTheList) {
  struct Case {
    std::size_t index, count, want;
  };
  // An empty list gives 0 whatever the index, and 5 of 3 is pulled back to the last place, 2.
  for (const Case c : {Case{0, 0, 0}, Case{3, 0, 0}, Case{1, 3, 1}, Case{5, 3, 2}, Case{2, 3, 2}})
    EXPECT_EQ(product::editor_index(c.index, c.count), c.want) << c.index << " of " << c.count;
}

TEST(ProductEditorRules, TheTextsFillFromTheProductUnlessTypedOrFilledFromIt) {
  job::Product p = job::Product::default_plank();
  p.name = "Oak";
  p.pieces = 9;
  product::ProductForm form;
  // Set beforehand so that the check after the fill proves fill_form clears it.
  form.edited = true;
  ASSERT_TRUE(product::needs_fill(form, p));
  product::fill_form(form, p);
  EXPECT_EQ(form.name, "Oak");
  // Plank texts are copied exactly as the product stores them, without being read and written
  // again.
  EXPECT_EQ(form.plank_width, *p.plank_width);
  EXPECT_EQ(form.box_sf, *p.box_sf);
  EXPECT_EQ(form.pieces, "9");
  EXPECT_EQ(form.roll, "") << "an unset field is empty";
  EXPECT_EQ(form.shown, p);
  EXPECT_FALSE(form.edited);
  EXPECT_FALSE(product::needs_fill(form, p)) << "filled from this very product";
  job::Product changed = p;
  changed.name = "Ash";
  EXPECT_TRUE(product::needs_fill(form, changed)) << "the product changed underneath";
  // The same `changed` product asked for a fill just before, so `typed` alone turns the answer
  // round.
  form.typed = true;
  EXPECT_FALSE(product::needs_fill(form, changed)) << "typing is never overwritten";
}

TEST(ProductEditorRules, RollWidthsChipsAndOther) {
  job::Product p;
  const units::Length twelve{2304};
  EXPECT_EQ(product::roll_in_force(p, twelve).v, 2304) << "the job's roll without one of its own";
  // 13'6 is 162 inches, or 2592 sixteenths, which differs from the default passed in and so shows
  // which of the two was used.
  p.roll = "13'6";
  EXPECT_EQ(product::roll_in_force(p, twelve).v, 2592);
  p.roll = "wide";
  EXPECT_EQ(product::roll_in_force(p, twelve).v, 2304) << "one that doesn't read";
  for (const std::int64_t w : product::standard_rolls)
    EXPECT_FALSE(product::roll_other(false, units::Length{w})) << w;
  // 2592 is a standard width, so it is the flag that opens the field here; in the next check it is
  // the width.
  EXPECT_TRUE(product::roll_other(true, units::Length{2592})) << "Other picked";
  EXPECT_TRUE(product::roll_other(false, units::Length{2688})) << "14'0";
  // The trim of 48 sixteenths is 3 inches, which takes 13'6 down to 13'3.
  EXPECT_EQ(product::roll_chip_tip(units::Length{2592}, units::Length{48}),
            "Use a 13'6 wide roll (13'3 of it usable after the edges)");
  EXPECT_EQ(product::roll_chip_tip(units::Length{2304}, units::Length{0}),
            "Use a 12'0 wide roll (12'0 of it usable after the edges)");
}

TEST(ProductEditorRules, TheMatchShownAndThePatternWords) {
  // One product is built up step by step: no match and no repeat, then a repeat alone, then a
  // match of its own that outranks the repeat.
  job::Product p;
  EXPECT_EQ(product::shown_match(p), job::Match::none);
  // Stored without a unit, yet the words below say 18\" because the repeat is read as a length and
  // written out again.
  p.length_repeat = "18";
  EXPECT_EQ(product::shown_match(p), job::Match::straight) << "a repeat counts as straight";
  p.match = job::Match::half_drop;
  EXPECT_EQ(product::shown_match(p), job::Match::half_drop);
  EXPECT_EQ(product::pattern_line(p), "Cuts round up to whole 18\" repeats.");
  const std::string help =
      "Patterned: each cut rounds up to whole 18\" repeats and starts on the pattern. No 3\" "
      "rounding and no gap along the roll; the 3\" gap across stays. The width repeat costs "
      "nothing.";
  // The flag is passed as false although the product is half-drop by now, which shows that the
  // extra sentence hangs on the argument.
  EXPECT_EQ(product::pattern_help(p, false), help);
  EXPECT_EQ(product::pattern_help(p, true),
            help + " Every other strip in a room starts half a repeat over.");
}

TEST(ProductEditorRules, TheWasteHint) {
  using job::plank::Laid;
  job::Product plank = job::Product::default_plank();
  // A fixed plank size lets the expected percentages be written out below as plain numbers.
  plank.plank_width = "7 1/2";
  plank.plank_length = "48";
  job::Product bare;
  // Boxed but with no plank size, so no waste is ruled for it and the hint falls back to the
  // shop's.
  bare.kind = job::ProductKind::boxed;
  struct Case {
    const char* what;
    job::Product product;
    std::optional<Laid> laid;
    std::optional<std::uint16_t> shop;
    std::string want;
  };
  // The first three cases also carry a shop waste of 100, to show that the plank's own answer wins
  // over it.
  const Case cases[] = {
      {"7 1/2 by 48 laid straight", plank, std::nullopt, 100, "5"},
      {"laid diagonal", plank, Laid::diagonal, 100, "15"},
      {"laid herringbone", plank, Laid::herringbone, 100, "by floor"},
      {"no plank size, the shop's waste", bare, std::nullopt, 100,
       product::waste_field(100) + " shop"},
      {"no shop waste either", bare, std::nullopt, std::nullopt, "%"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so one case's way of laying never reaches the next.
    job::Product p = c.product;
    p.laid = c.laid;
    EXPECT_EQ(product::waste_hint(p, c.shop), c.want) << c.what;
  }
}

TEST(ProductEditorRules, APreviewOnlyWhenTheKeptTextDiffers) {
  struct Case {
    Typed kind;
    const char* typed;
    std::optional<std::string> want;
  };
  // No preview has two causes here: the text doesn't read for its field ("lots", a 1 inch roll, a
  // repeat of 0), or the trimmed text already matches the kept form or the shown words. A name has
  // no preview whatever is typed.
  const Case cases[] = {
      {Typed::box_sf, "22.50", "22.5 SF"},
      {Typed::box_sf, " 22.5 ", std::nullopt},
      {Typed::box_sf, "22.5 SF", std::nullopt},
      {Typed::box_sf, "lots", std::nullopt},
      {Typed::roll, "12", "12'0"},
      {Typed::roll, "14'0", std::nullopt},
      {Typed::roll, "1", std::nullopt},
      {Typed::width_repeat, "13.5", "13 1/2\""},
      {Typed::length_repeat, "0", std::nullopt},
      {Typed::waste, "7.5 ", std::nullopt},
      {Typed::waste, "7.5%", std::nullopt},
      {Typed::waste, "07.5", "7.5%"},
      {Typed::waste, "10", std::nullopt},
      {Typed::plank_width, "7.5", "7 1/2\""},
      {Typed::plank_length, "48\"", std::nullopt},
      {Typed::pieces, "09", "9"},
      {Typed::pieces, "9", std::nullopt},
      {Typed::name, "  Oak ", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(product::typed_preview(c.kind, c.typed), c.want) << c.typed;
}

// ---- The editor in the job window ----

job::Product product_editor_carpet(const char* name, const char* roll) {
  job::Product p;
  p.name = name;
  p.roll = roll;
  return p;
}

// Starts from the default plank, so the carton and plank texts that tests dereference are set.
job::Product product_editor_hard(const char* name) {
  job::Product p = job::Product::default_plank();
  p.name = name;
  return p;
}

// Opens a sample job in a simulated window. Tests put their own products into it with products(),
// click and type by label, then check the form, the job, the undo steps and the window's message.
struct ProductEditor : ::testing::Test, test_samples::WindowFrames {
  ProductEditor() {
    // Fixed so that layout checks start from a known size; tests that need another set it before
    // drawing.
    display_width = 1600;
    display_height = 1000;
    open_sample("2026-10-02_main-floor");
  }
  // The job's list becomes these products (rooms stay on the first), the editor open on one.
  void products(std::vector<job::Product> list, std::size_t index = 0) {
    // Goes through the job's editor like any other change, so tests that count undo steps take
    // their starting count after this call.
    v->editor->change([&](job::Job& working) {
      plan::Editor::edit_layout(working, [&](job::Layout& l) { l.products = list; });
    });
    // A whole new form drops the typing, refusal marks and `shown` left by an earlier call in the
    // same test.
    v->product_form = {};
    // Set as given, even past the end of the list; the frame below brings it inside.
    v->product_form.index = index;
    v->product_open = true;
    frame();
  }
  // Refers straight into the job, so call it again after each change, or copy a product that must
  // be compared later.
  const std::vector<job::Product>& listed() const { return v->editor->job.layout->products; }
  // Empty when there is nothing to undo, so a check on the name fails plainly instead of reading
  // past an empty list.
  std::string last_step() const {
    return v->editor->undo_steps.empty() ? "" : v->editor->undo_steps.back().name;
  }
  bool picked(std::string_view chip) const {
    // A chip that isn't drawn also answers false; where that difference matters, tests look for
    // the chip with find() as well.
    const ui::Drawn* d = find(ui::Role::Button, chip);
    return d && d->state.selected;
  }
};

TEST_F(ProductEditor, TheTextsFillFromTheProductShownAndStayWhileTyped) {
  job::Product oak = product_editor_hard("Oak");
  // The ampersand checks that the text reaches the field unchanged.
  oak.manufacturer = "Mill & Co";
  products({product_editor_carpet("Berber", "13'6"), oak}, 1);
  EXPECT_EQ(v->product_form.name, "Oak");
  EXPECT_EQ(v->product_form.manufacturer, "Mill & Co");
  EXPECT_EQ(v->product_form.box_sf, *oak.box_sf);
  // The fields of a boxed product; a missing one is reported by its label.
  for (const char* field : {"Name", "Plank width", "Plank length", "SF a carton", "Pieces", "Waste",
                            "Manufacturer", "Style number", "Color name"})
    EXPECT_TRUE(find(ui::Role::Field, field)) << field;
  EXPECT_FALSE(find(ui::Role::Field, "Roll width")) << "a hard surface has no roll";

  ASSERT_TRUE(type_over("Name", "Walnut"));
  frame();
  EXPECT_TRUE(v->product_form.typed);
  EXPECT_TRUE(v->product_form.edited);
  // The product changes underneath (an undo, say): what is typed stays in the field.
  job::Product renamed = oak;
  renamed.name = "Ash";
  // Changes the job directly, without going through the form, which is how an undo would reach the
  // editor.
  v->editor->change([&](job::Job& working) {
    plan::Editor::edit_layout(working, [&](job::Layout& l) { l.products[1] = renamed; });
  });
  frame();
  // The product now differs from `shown`, so it is `typed` alone that holds the fill back.
  EXPECT_EQ(v->product_form.name, "Walnut");
}

TEST_F(ProductEditor, AnIndexPastTheEndShowsTheLastProduct) {
  products({product_editor_carpet("Berber", "13'6"), product_editor_hard("Oak")}, 7);
  // The corrected index is written back to the form, not just used for drawing.
  EXPECT_EQ(v->product_form.index, 1u);
  EXPECT_EQ(v->product_form.name, "Oak");
}

TEST_F(ProductEditor, ChipsAndRemoveOnlyWithTwoProductsOrMore) {
  // With a single product there is nothing to switch to and nothing that may be removed, but
  // saving it to the library is still offered.
  products({product_editor_carpet("Berber", "13'6")});
  EXPECT_FALSE(find(ui::Role::Button, "Berber"));
  EXPECT_FALSE(find(ui::Role::Button, "Remove this product"));
  EXPECT_TRUE(find(ui::Role::Button, "Save to library"));
  products({product_editor_carpet("Berber", "13'6"), product_editor_hard("Oak")});
  EXPECT_TRUE(picked("Berber"));
  // Checked before picked(), which would also answer false for a chip that isn't there.
  EXPECT_TRUE(find(ui::Role::Button, "Oak"));
  EXPECT_FALSE(picked("Oak"));
  EXPECT_TRUE(find(ui::Role::Button, "Remove this product"));
  click("Oak");
  frame();
  EXPECT_EQ(v->product_form.index, 1u) << "a chip switches to its product";
}

TEST_F(ProductEditor, TheRollWidthChipsAndOther) {
  products({product_editor_carpet("Berber", "13'6")});
  EXPECT_TRUE(picked("13'6"));
  EXPECT_FALSE(picked("Other"));
  EXPECT_FALSE(find(ui::Role::Field, "Roll width"));

  // No one picked "Other" here: 14'0 isn't a standard width, and that is enough to open the field.
  products({product_editor_carpet("Berber", "14'0")});
  EXPECT_TRUE(picked("Other"));
  EXPECT_FALSE(picked("13'6"));
  EXPECT_TRUE(find(ui::Role::Field, "Roll width"));
  EXPECT_EQ(v->product_form.roll, "14'0");

  // Counted after products(), whose own change to the job is not part of what is measured.
  const std::size_t steps = v->editor->undo_steps.size();
  click("12'0");
  frame();
  EXPECT_EQ(listed()[0].roll, "12'0");
  EXPECT_EQ(v->editor->undo_steps.size(), steps + 1);
  EXPECT_EQ(last_step(), "roll width");
  EXPECT_EQ(v->message, "Roll width 12'0");
  // The width is standard again and `roll_typing` is off, so roll_other has no reason left to show
  // the field.
  EXPECT_FALSE(find(ui::Role::Field, "Roll width"));

  click("Other");
  frame();
  // The stored width is still the standard 12'0, so this flag is what keeps "Other" picked and its
  // field open.
  EXPECT_TRUE(v->product_form.roll_typing);
  EXPECT_TRUE(picked("Other"));
  EXPECT_TRUE(find(ui::Role::Field, "Roll width"));
  EXPECT_EQ(v->editor->undo_steps.size(), steps + 1) << "Other changes nothing";
}

// "Other" opens the roll width's field for typing: what is typed next is the width.
TEST_F(ProductEditor, OtherGivesTheRollWidthFieldTheKeyboard) {
  products({product_editor_carpet("Berber", "12'0")});
  click("Other");
  // Typed without clicking the field first, so the text can land there only if "Other" gave it the
  // keyboard.
  type("14'6");
  frame();
  EXPECT_EQ(v->product_form.roll, "14'6");
  // The typed keys went to the field and didn't pick a drawing tool.
  EXPECT_EQ(v->tool, Tool::Select);
}

TEST_F(ProductEditor, TheMatchChips) {
  products({product_editor_carpet("Berber", "12'0")});
  // The product stores no match; shown_match turns that into "None", so a chip is still picked.
  EXPECT_TRUE(picked("None"));
  EXPECT_TRUE(find(ui::Role::Text, "Plain carpet: cuts round up to 3\"."));
  const std::size_t steps = v->editor->undo_steps.size();
  click("None");
  frame();
  EXPECT_EQ(v->editor->undo_steps.size(), steps) << "the picked chip does nothing";
  click("Half-drop");
  frame();
  // The match is stored even without a length repeat, and the help line below asks for the missing
  // repeat.
  EXPECT_EQ(listed()[0].match, job::Match::half_drop);
  EXPECT_EQ(last_step(), "pattern match");
  EXPECT_EQ(v->message, "Match: half-drop");
  EXPECT_TRUE(find(ui::Role::Text, "Type the length repeat for the match to count."));

  // The opposite case: a repeat but no match, which picks "Straight" without storing anything.
  job::Product repeat = product_editor_carpet("Berber", "12'0");
  repeat.length_repeat = "18\"";
  products({repeat});
  EXPECT_TRUE(picked("Straight")) << "a length repeat with no match counts as straight";
  EXPECT_TRUE(find(ui::Role::Text, "Cuts round up to whole 18\" repeats."));
}

TEST_F(ProductEditor, TheLaidChips) {
  job::Product oak = product_editor_hard("Oak");
  // Starts on a way of laying other than straight, so that the first click has something to
  // change.
  oak.laid = job::plank::Laid::diagonal;
  products({product_editor_carpet("Berber", "12'0"), oak}, 1);
  EXPECT_TRUE(picked("Diagonal"));
  click("Straight");
  frame();
  // EditorAsk nests two optionals for this: the outer one says a chip was clicked, and an empty
  // inner one means straight.
  EXPECT_EQ(listed()[1].laid, std::nullopt) << "straight is kept as unset";
  EXPECT_EQ(last_step(), "how it's laid");
  EXPECT_EQ(v->message, "Laid straight");
  const std::size_t steps = v->editor->undo_steps.size();
  click("Straight");
  frame();
  // An unset way of laying already counts as straight, so the second click adds no undo step.
  EXPECT_EQ(v->editor->undo_steps.size(), steps);
  click("Herringbone");
  frame();
  EXPECT_EQ(listed()[1].laid, job::plank::Laid::herringbone);
  EXPECT_EQ(v->message, "Laid herringbone");
}

TEST_F(ProductEditor, TheKindChipsAskFirstWhenFloorsAreOnTheProduct) {
  products({product_editor_carpet("Berber", "12'0"), product_editor_carpet("Twist", "12'0")});
  // One pair of counts for each product; both halves are added up so that either kind of floor is
  // noticed.
  const floor::Counts on = floor::all_on_counts(*v->editor);
  // A precondition of the whole test: the first product must have floors and the second none, or
  // the two halves would not differ.
  ASSERT_GT(on[0].first + on[0].second, 0u) << "the rooms are on the first product";
  ASSERT_EQ(on[1].first + on[1].second, 0u);
  EXPECT_TRUE(picked("Roll"));
  click("Carton");
  frame();
  ASSERT_TRUE(v->kind_ask);
  EXPECT_EQ(v->kind_ask->index, 0u);
  EXPECT_TRUE(v->kind_ask->hard);
  // The click opened the question and left the stored product as it was.
  EXPECT_FALSE(listed()[0].is_boxed()) << "only the question, until it is answered";

  // Clears the first question by hand, so that a question seen later could come only from the
  // second click.
  v->kind_ask.reset();
  v->product_form.index = 1;
  frame();
  // Emptied so that the note checked below must come from this click.
  v->message.reset();
  click("Carton");
  frame();
  EXPECT_FALSE(v->kind_ask) << "no floors on it: changed at once";
  EXPECT_EQ(v->message, product::kind_note(true));
}

TEST_F(ProductEditor, TheChangeButtonOpensThePickerToReplaceTheProductShown) {
  products({product_editor_carpet("Berber", "12'0"), product_editor_hard("Oak")}, 1);
  // Left-over rooms and search words are planted here, so the checks at the end show that the
  // button clears them.
  v->asked_rooms = {"R1"};
  v->picker_search = "oak";
  const product::FloorCounts counts = product::change_counts(*v->editor);
  // The counts may be shorter than the product list; a product with no entry counts as no rooms
  // and no flights.
  const auto [rooms, flights] =
      counts.size() > 1 ? counts[1] : std::pair<std::size_t, std::size_t>{};
  // The button's label includes the counts, so the test builds it with the same function instead
  // of spelling it out.
  click(product::change_words(rooms, flights));
  frame();
  // The picker opens on the kind of the product being replaced, here the boxed one.
  EXPECT_EQ(v->picker_tab, job::ProductKind::boxed);
  // The index of the product shown, which the picked one will replace.
  EXPECT_EQ(v->picker_replace, 1u);
  // The picker, drawn later in the same frame, has already taken the focus it was asked for.
  EXPECT_FALSE(v->picker_focus);
  EXPECT_TRUE(v->asked_rooms.empty());
  EXPECT_TRUE(v->picker_search.empty());
}

TEST_F(ProductEditor, RemoveTakesTheProductOffAsOneStep) {
  display_height = 1600;  // a hard surface's install and thickness rows push the button down
  // The product to remove has an empty name, so the step and the message must use the chip name
  // made up for it.
  products({product_editor_carpet("Berber", "12'0"), product_editor_hard("Oak"),
            product_editor_hard("")},
           2);
  // The name and the place its rooms go are read before the click, while the product is still in
  // the list.
  const std::string name = product::chip_name_in(listed(), 2);
  const std::optional<std::string> goes = product::rooms_go(*v->editor->job.layout, 2);
  const std::size_t steps = v->editor->undo_steps.size();
  click("Remove this product");
  frame();
  ASSERT_EQ(listed().size(), 2u);
  EXPECT_EQ(v->editor->undo_steps.size(), steps + 1);
  EXPECT_EQ(last_step(), "take off " + name);
  EXPECT_EQ(v->message, product::removed_words(name, goes));
  // After a removal the editor shows the first product, not a neighbour of the one removed.
  EXPECT_EQ(v->product_form.index, 0u);
  ASSERT_TRUE(v->editor->undo());
  // A single undo brings the third product back, so the removal was one step.
  EXPECT_EQ(v->editor->job.layout->products.size(), 3u);
}

TEST_F(ProductEditor, EscapeDropsTheTypingAndTheFieldsFillAgain) {
  products({product_editor_carpet("Berber", "12'0"), product_editor_hard("Oak")}, 1);
  // A copy, because the form's own text is about to be typed over.
  const std::string stored = v->product_form.box_sf;
  ASSERT_TRUE(type_over("SF a carton", "22.50"));
  frame();
  EXPECT_TRUE(find(ui::Role::Text, "= 22.5 SF")) << "what it will be kept as";
  // Planted to show that Escape clears an old refusal along with the typing.
  v->product_form.why = "Kept from before.";
  press(ui::Key::Escape);
  EXPECT_FALSE(v->product_form.typed);
  EXPECT_FALSE(v->product_form.why);
  // The product itself never changed, so clearing `typed` alone would not satisfy needs_fill:
  // `shown` must stop matching as well for a fill to follow.
  frame();
  EXPECT_EQ(v->product_form.box_sf, stored);
  EXPECT_FALSE(find(ui::Role::Text, "= 22.5 SF"));
}

TEST_F(ProductEditor, RefusalsShowUnderTheirRows) {
  products({product_editor_carpet("Berber", "12'0"), product_editor_hard("Oak")}, 1);
  // Both refusals are planted straight into the form, so this checks how they are drawn and not
  // how a commit produces them. `taken` holds the name that clashed.
  v->product_form.taken = "Berber";
  v->product_form.why = "\"lots\" won't do: type the SF like 22.5.";
  frame();
  EXPECT_TRUE(
      find(ui::Role::Text, "Not renamed: another product already has the name \"Berber\"."));
  EXPECT_TRUE(find(ui::Role::Text, "\"lots\" won't do: type the SF like 22.5."));
}

// A refusal under a grid's fields wraps at the panel's edge, not in the fields' narrow column.
TEST_F(ProductEditor, ARefusalUnderTheFieldsTakesThePanelsWidth) {
  const char* why = "Width repeat \"abc\" won't do: type a length like 18\" or 1'6.";
  products({product_editor_carpet("Berber", "12'0")});
  // The mark ties the sentence to the repeat fields; without one it would be drawn at the foot of
  // the editor.
  v->product_form.bad[product::ProductForm::width_repeat_bad] = true;
  v->product_form.why = why;
  frame();
  // A second frame lets the column settle before positions are compared.
  frame();
  const ui::Drawn* width = find(ui::Role::Field, "Width repeat");
  const ui::Drawn* length = find(ui::Role::Field, "Length repeat");
  const ui::Drawn* line = find(ui::Role::Text, why);
  const ui::Drawn* view = find(ui::Role::Panel, "job view");
  ASSERT_TRUE(width && length && line && view);
  EXPECT_EQ(line->rect.min.x, width->rect.min.x) << "under its fields";
  // Starting at the first field and ending beyond the second, the line can't have been held to one
  // column.
  EXPECT_GT(line->rect.min.x + line->rect.size.x, length->rect.min.x + length->rect.size.x)
      << "wider than the fields' column";
  // The scroll bar's width is left out of the panel's room, as text under the bar couldn't be
  // read.
  EXPECT_LE(line->rect.min.x + line->rect.size.x,
            view->rect.min.x + view->rect.size.x - ImGui::GetStyle().ScrollbarSize);
}

TEST_F(ProductEditor, ARefusedRollWidthIsSaidOnceUnderItsField) {
  const auto said = [&](std::string_view words) {
    int n = 0;
    // Counts every matching line, because find() alone wouldn't reveal the sentence being drawn
    // twice.
    for (const ui::Drawn& d : drawn) n += d.role == ui::Role::Text && d.label == words ? 1 : 0;
    return n;
  };
  const char* why = "Roll width \"99'0\" won't do: a roll is at most 30'0.";
  products({product_editor_carpet("Berber", "14'0")});
  v->product_form.bad[product::ProductForm::roll_bad] = true;
  v->product_form.why = why;
  frame();
  EXPECT_EQ(said(why), 1) << "under the roll-width field only";
  const ui::Drawn* field = find(ui::Role::Field, "Roll width");
  const ui::Drawn* line = find(ui::Role::Text, why);
  ASSERT_TRUE(field && line);
  // Above the next row, so the sentence sits directly with the roll width.
  EXPECT_LT(line->rect.min.y, find(ui::Role::Field, "Width repeat")->rect.min.y);
  // The marks go but `why` stays, leaving a sentence that belongs to no field shown; it must then
  // move below the buttons, still said once.
  v->product_form.bad = {};
  frame();
  EXPECT_EQ(said(why), 1) << "another field's refusal goes at the foot";
  EXPECT_GT(find(ui::Role::Text, why)->rect.min.y,
            find(ui::Role::Button, "Save to library")->rect.min.y);
}

// While a product is filled in, the lines under its fields that go once a field is set (or a
// refusal is put right) keep their room, so the fields under them stay where they were; on
// another product the room goes.
TEST_F(ProductEditor, TheFieldsHoldStillWhileTheFormIsFilledIn) {
  job::Product oak = product_editor_hard("Oak");
  // Without the SF the editor shows the line about the carton size, whose coming and going is what
  // moves the fields.
  oak.box_sf.reset();
  oak.pieces = 9;
  products({product_editor_carpet("Berber", "12'0"), oak}, 1);
  frame();
  const auto at = [&](std::string_view field) {
    const ui::Drawn* d = find(ui::Role::Field, field);
    return d ? d->rect.min.y : -1.0f;
  };
  const char* carton = "Carton size not set: type the SF in one carton.";
  ASSERT_TRUE(find(ui::Role::Text, carton));
  // Measured while the line is showing, as the position to hold to after it goes.
  const float manufacturer = at("Manufacturer");
  // The SF typed and committed: the carton's refusal goes.
  ASSERT_TRUE(type_over("SF a carton", "22.5"));
  // Enter commits the form; the check below waits until the job really holds the new SF before
  // looking at the layout.
  press(ui::Key::Enter);
  frame();
  ASSERT_EQ(v->editor->job.layout->products[1].box_sf, "22.5");
  EXPECT_FALSE(find(ui::Role::Text, carton));
  // The line has gone, yet the field is at exactly the same height, so the room of the line was
  // kept.
  EXPECT_EQ(at("Manufacturer"), manufacturer);
  // A name refused, then put right: the fields under it stay too.
  v->product_form.taken = "Berber";
  frame();
  // Measured with the name's refusal on screen, then compared once that refusal is gone.
  const float plank = at("Plank width");
  v->product_form.taken.reset();
  frame();
  EXPECT_EQ(at("Plank width"), plank);

  // Another product and back: its lines take only the room they need now.
  v->show_product_fields(0);
  frame();
  // Coming back to the plank starts its layout afresh, with no room held from before.
  v->show_product_fields(1);
  frame();
  // Strictly higher than at first: the carton line is no longer needed and its room has been given
  // up.
  EXPECT_LT(at("Manufacturer"), manufacturer);
}

// A wide field is narrowed to the panel's room when the text is larger, never cut off at the
// panel's edge (nor at the kept scroll bar's).
TEST_F(ProductEditor, TheWideFieldsStayInsideThePanelAtEveryTextSize) {
  display_width = 1500;
  for (const float zoom : {1.0f, 1.15f, 1.3f}) {
    SCOPED_TRACE(zoom);
    // The larger text must be installed before the products are drawn, so that every size measured
    // belongs to this zoom.
    installed = ui::install(look, ui::Zoom{zoom});
    products({product_editor_carpet("Berber", "12'0"), product_editor_hard("Oak")}, 0);
    frame();
    frame();
    const ui::Drawn* view = find(ui::Role::Panel, "job view");
    ASSERT_TRUE(view);
    // The limit is the panel's right edge less the scroll bar, whether or not the bar is drawn.
    const float right = view->rect.min.x + view->rect.size.x - ImGui::GetStyle().ScrollbarSize;
    for (const char* name : {"Name", "Manufacturer", "Style number", "Color name"}) {
      const ui::Drawn* field = find(ui::Role::Field, name);
      ASSERT_TRUE(field) << name;
      EXPECT_LE(field->rect.min.x + field->rect.size.x, right) << name;
      // The lower limit grows with the zoom: a field that kept inside the panel by shrinking to
      // almost nothing would fail here.
      EXPECT_GT(field->rect.size.x, 80.0f * zoom) << name;
    }
  }
}

// The job view keeps a scroll bar's room whether its content needs the bar or not, so that a
// form in it never widens or narrows under the pointer.
TEST_F(ProductEditor, TheJobViewKeepsTheScrollBarsRoom) {
  products({product_editor_carpet("Berber", "12'0"), product_editor_hard("Oak")}, 1);
  const auto done_right = [&](float high) {
    display_height = high;
    // Two frames at each height, so the measurement is taken after the panel has adapted to the
    // new size.
    frame();
    frame();
    const ui::Drawn* done = find(ui::Role::Button, "Done with the product");
    return done ? done->rect.min.x + done->rect.size.x : -1.0f;
  };
  // At 700 high the content needs the bar and at 2400 it doesn't.
  const float with_bar = done_right(700);
  const float without = done_right(2400);
  // Needed beside the equality below: a button missing at both heights would give -1 twice and
  // compare equal.
  EXPECT_GT(with_bar, 0.0f);
  EXPECT_EQ(without, with_bar);
}

// A refused field keeps what was typed, with its mark, and the sentence is said under its own
// grid, above the buttons, where the user is looking; the product keeps its value.
TEST_F(ProductEditor, ARefusedFieldKeepsItsTextAndIsSaidUnderItsGrid) {
  // The two endings differ because a roll width is typed in feet and inches, while a repeat may be
  // plain inches.
  const std::string feet = " Type feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\".";
  const std::string inches = " Type inches (18, 18 1/2, 18.5) or feet and inches (1'6).";
  const struct {
    bool hard;
    const char* field;
    // A pointer to the form's member lets one loop check the text that belongs to each case's
    // field.
    std::string product::ProductForm::*text;
    const char* typed;
    std::string says;
  } cases[] = {
      {false, "Roll width", &product::ProductForm::roll, "abc",
       "Roll width \"abc\" won't do: Can't read \"abc\"." + feet},
      {false, "Roll width", &product::ProductForm::roll, "0",
       "Roll width \"0\" won't do: Rolls are at least 2'3 wide."},
      {false, "Width repeat", &product::ProductForm::width_repeat, "-3",
       "Width repeat \"-3\" won't do: A length can't be less than 0."},
      {false, "Length repeat", &product::ProductForm::length_repeat, "abc",
       "Length repeat \"abc\" won't do: Can't read \"abc\"." + inches},
      {true, "SF a carton", &product::ProductForm::box_sf, "lots",
       "\"lots\" won't do: SF a carton is the coverage on the carton: over 0, up to 1000, like "
       "22.5 or 23.64."},
      {true, "Pieces", &product::ProductForm::pieces, "-3",
       "\"-3\" won't do: Pieces is how many planks are in one carton: a whole number from 1 to "
       "999, like 9."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " given " + c.typed);
    products({c.hard ? product_editor_hard("Oak") : product_editor_carpet("Berber", "12'0")});
    // A copy, not a reference into the job, so the comparison after the commit is against the
    // earlier value.
    const job::Product was = listed()[0];
    // At the standard 12'0 the roll field is hidden, so it has to be opened before it can be typed
    // in.
    if (std::string_view(c.field) == "Roll width") {
      click("Other");
      frame();
    }
    ASSERT_TRUE(type_over(c.field, c.typed));
    press(ui::Key::Enter);
    frame();
    // The whole product is compared: a refusal in one field must not let any other part of it
    // change either.
    EXPECT_EQ(listed()[0], was) << "the product keeps its value";
    EXPECT_EQ(v->product_form.*c.text, c.typed) << "the field keeps what was typed";
    ASSERT_TRUE(find(ui::Role::Field, c.field)) << "the field stays open";
    const ui::Drawn* line = find(ui::Role::Text, c.says);
    ASSERT_TRUE(line) << "the sentence is said";
    // The two height checks place the sentence between its own field and the save button.
    EXPECT_GT(line->rect.min.y, find(ui::Role::Field, c.field)->rect.min.y);
    EXPECT_LT(line->rect.min.y, find(ui::Role::Button, "Save to library")->rect.min.y);
    if (!c.hard) {
      // For a carpet the sentence must also stay above the match chips.
      EXPECT_LT(line->rect.min.y, find(ui::Role::Button, "Straight")->rect.min.y);
    }
  }
}

// The pointer rests on the field it typed in: the refusal is said at once and the field's tip,
// which would open over the sentence, keeps back while the field wears the refusal's mark.
TEST_F(ProductEditor, ARefusedFieldsTipKeepsBackWhileThePointerRestsOnIt) {
  // Writing both texts out lets the test follow the sentence and the tip independently.
  const std::string says = "Width repeat \"-3\" won't do: A length can't be less than 0.";
  const std::string tip = "Type how wide the pattern repeats, side to side";
  products({product_editor_carpet("Berber", "12'0")});
  // The column settles in the frames after the editor opens: the field is pressed where it stays.
  frame();
  frame();
  ASSERT_TRUE(type_over("Width repeat", "-3"));
  const ui::Drawn* field = find(ui::Role::Field, "Width repeat");
  ASSERT_TRUE(field);
  // The middle of the field, so that small shifts in layout don't carry it out from under the
  // pointer.
  move({field->rect.min.x + field->rect.size.x / 2, field->rect.min.y + field->rect.size.y / 2});
  // The longer frame gives the pointer time to rest. Seeing the tip here proves that it would
  // open, so its absence later is down to the refusal.
  frame(0.6f);
  ASSERT_TRUE(find(ui::Role::Tip, tip)) << "resting on the field shows its tip";
  press(ui::Key::Enter);
  frame();
  // Repeated with a rest each time, since a tip held back for a single frame could still open on a
  // later one.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(find(ui::Role::Text, says));
    EXPECT_FALSE(find(ui::Role::Tip, tip));
    frame(0.6f);
  }
}

TEST_F(ProductEditor, ARollWidthPickedReplacesARefusedOneTyped) {
  products({product_editor_carpet("Berber", "12'0")});
  click("Other");
  frame();
  ASSERT_TRUE(type_over("Roll width", "abc"));
  press(ui::Key::Enter);
  frame();
  // Makes sure the refusal really happened, or the checks that it is cleared would prove nothing.
  ASSERT_TRUE(v->product_form.bad[product::ProductForm::roll_bad]);
  click("13'6");
  frame();
  EXPECT_EQ(listed()[0].roll, "13'6");
  EXPECT_FALSE(v->product_form.bad[product::ProductForm::roll_bad]);
  EXPECT_FALSE(v->product_form.why) << "no sentence left for a width no longer typed";
  // With its mark gone, the field takes the stored width again in place of "abc".
  EXPECT_EQ(v->product_form.roll, "13'6");
  // The next commit doesn't read the old typing again.
  ASSERT_TRUE(type_over("Name", "Saxony"));
  // A commit reads all the typed fields at once, so a left-over "abc" would be refused again here
  // and bring `why` back.
  press(ui::Key::Enter);
  frame();
  EXPECT_EQ(listed()[0].name, "Saxony");
  EXPECT_FALSE(v->product_form.why);
}

TEST_F(ProductEditor, ShowProductFieldsOpensTheEditorOnThePlan) {
  products({product_editor_carpet("Berber", "12'0"), product_editor_hard("Oak")});
  // Everything is first put in the opposite state (editor closed, quote on screen, marks set, a
  // tool started, a room picked), so each check below shows a real change.
  v->product_open = false;
  v->view.screen = window::JobView::Quote;
  v->product_form.roll_typing = true;
  v->product_form.taken = "x";
  v->start_walls();
  ASSERT_EQ(v->tool, Tool::ByWall);
  // Takes a room that exists in the plan, so there is a true selection to be cleared.
  v->selection.set(std::vector<std::string>{v->editor->plan.groups.front().rooms.front().id});
  v->show_product_fields(1);
  EXPECT_TRUE(v->product_open);
  EXPECT_EQ(v->product_form.index, 1u);
  EXPECT_FALSE(v->product_form.roll_typing);
  EXPECT_FALSE(v->product_form.taken);
  EXPECT_FALSE(v->quote_view());
  EXPECT_FALSE(v->something_picked());
  // The wall tool was started but no point was placed, so nothing drawn is lost by leaving it.
  EXPECT_EQ(v->tool, Tool::Select) << "a drawing with no start is put down";
  EXPECT_FALSE(v->walls);
}

TEST_F(ProductEditor, AJobThatCantBeEditedShowsNoEditor) {
  // The job is replaced by a list of errors, which gives a window without an editor.
  Top top;
  top.path = "/jobs/broken.json";
  std::unique_ptr<Viewer> broken =
      Viewer::new_in(w, look, std::move(top), std::unexpected(std::vector<std::string>{"Broken."}),
                     std::nullopt, job::Turn{});
  ASSERT_TRUE(broken && !broken->editor);
  // Replaces what each frame draws, so that any field or button found must have come from the
  // broken job's window.
  draw = [&] {
    begin_corner_panel("product test", 400, 900);
    broken->product_box(look.light);
    ImGui::End();
  };
  frame();
  // Both a field and a button are looked for, as neither may be drawn without a job to edit.
  EXPECT_FALSE(find(ui::Role::Field, "Name"));
  EXPECT_FALSE(find(ui::Role::Button, "Save to library"));
}

// ---- Save to library ----

struct ProductEditorSave : ProductEditor {
  // Each test has its own folder, so the library files written don't carry over from one test to
  // another.
  app::test::TempDir dir;
  std::filesystem::path file() const { return dir.path / "products.json"; }
  // Reads the file back from disk, which checks what was really written and not the window's own
  // copy.
  std::vector<job::Product> written() const { return app::library::load(file()).library.products; }
};

TEST_F(ProductEditorSave, ItWritesTheShopsOwnFileAndSaysSo) {
  // Points the window at the temporary file before anything is saved.
  v->library_file = file();
  products({product_editor_carpet("Berber", "12'0")});
  const std::size_t steps = v->editor->undo_steps.size();
  click("Save to library");
  frame();
  ASSERT_EQ(written().size(), 1u);
  EXPECT_EQ(written()[0].name, "Berber");
  // The window's list must agree with the file, so that the picker offers what was saved.
  EXPECT_EQ(v->products, written());
  EXPECT_EQ(v->message, "Berber saved to the library.");
  EXPECT_FALSE(v->message_failed);
  EXPECT_EQ(v->editor->undo_steps.size(), steps) << "the job never changes";

  products({product_editor_carpet("Berber", "13'6")});
  click("Save to library");
  frame();
  // Same name, other roll width: the entry is replaced, so the library still holds one product and
  // the message says updated.
  ASSERT_EQ(written().size(), 1u);
  EXPECT_EQ(written()[0].roll, "13'6");
  EXPECT_EQ(v->message, "Berber updated in the library.");
}

TEST_F(ProductEditorSave, AStartersNameTakesAFreeNameInTheLibrary) {
  v->library_file = file();
  // The job's product has the same name as one that comes built in, which the shop's own entry may
  // not take.
  const job::Product starter = app::library::starters().front();
  job::Product same = starter;
  products({same});
  // Worked out against an empty library, because the shop's file doesn't exist yet.
  const std::string copy = app::library::copy_name(app::library::Library{}, same);
  click("Save to library");
  frame();
  ASSERT_EQ(written().size(), 1u);
  EXPECT_EQ(written()[0].name, copy);
  EXPECT_NE(copy, *starter.name);
  EXPECT_EQ(v->message, copy + " saved to the library.");
  EXPECT_EQ(listed()[0].name, starter.name) << "the job's product keeps its name";
}

TEST_F(ProductEditorSave, RefusalsWriteNothing) {
  v->library_file = file();
  // A name of spaces alone counts as no name.
  products({product_editor_carpet("  ", "12'0")});
  click("Save to library");
  frame();
  EXPECT_EQ(v->message, "Name the product first: the library goes by name.");
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_TRUE(v->products.empty());

  // Stands for a library file that was found unreadable earlier; nothing is written over it while
  // this is set.
  v->library_locked = true;
  products({product_editor_carpet("Berber", "12'0")});
  click("Save to library");
  frame();
  EXPECT_EQ(v->message,
            "Not saved: the product library file couldn't be read. Fix products.json, "
            "then open Vandrel Pro again.");
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_TRUE(v->products.empty());

  // A folder where the file should be: the write fails and says why.
  v->library_locked = false;
  // A folder already has the file's path, so the write can't succeed. The job still holds the
  // named product from above, so the name isn't what stops it.
  std::filesystem::create_directories(file());
  click("Save to library");
  frame();
  ASSERT_TRUE(v->message);
  // Only the start is compared, because the reason in brackets comes from the system and its
  // wording varies.
  EXPECT_TRUE(v->message->starts_with("Not saved: the product library file couldn't be written ("))
      << *v->message;
  // A failed write must leave the window's list alone too, or it would show a product that isn't
  // on disk.
  EXPECT_TRUE(v->products.empty());
}

TEST_F(ProductEditorSave, ThroughTheStoreTheShopTakesTheStoresListAndStore) {
  app::test::TempDir shared;
  // With a shared store open, saving goes to the store's folder.
  v->store = app::store::Store::open(shared.path, std::nullopt);
  v->library_file = file();  // not the one written while the shop shares a folder
  products({product_editor_carpet("Berber", "12'0")});
  click("Save to library");
  frame();
  ASSERT_TRUE(v->message);
  EXPECT_TRUE(v->message->starts_with("Berber saved to the library.")) << *v->message;
  EXPECT_FALSE(v->message_failed);
  // Loaded straight from the shared folder, without going through the store.
  const std::vector<job::Product> stored =
      app::library::load(shared.path / "products.json").library.products;
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].name, "Berber");
  EXPECT_EQ(v->products, v->store->products);
  // With the check above, this shows that the window, the store and the file on disk all hold the
  // same list.
  EXPECT_EQ(v->products, stored);
  EXPECT_FALSE(v->library_locked);
  EXPECT_FALSE(std::filesystem::exists(file()));
}

}  // namespace
}  // namespace grimsell
