// The job window's product steps on sample jobs: the editor's typing committed as one "product"
// step (rooms following a renamed product, nothing applied after an undo), and the thickness
// rows' edits applied as one step with one sentence.
#include "grimsell/panels/product_commit_test_util.hpp"
#include "grimsell/panels/product_form.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "job/thick.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {
namespace {

using job::heights::Pad;
using job::heights::Underlayment;
using product::ProductForm;
using product::ThickEdit;
using test_products::product_commit_filled;

job::Thick product_step_thick(std::string_view text) { return *job::Thick::parse(text); }

// The window's commit on the two-floors sample: carpets "Hearthstone Saxony" and "Avondale
// Lattice" (LR and DR on it), then the "Coastal Oak LVP" hard surface (KIT, MBA, BA1).
struct ProductCommit : ::testing::Test, test_samples::WindowFrames {
  ProductCommit() { open_sample("2026-11-09_two-floors"); }
  plan::Editor& ed() { return *v->editor; }
  const std::vector<job::Product>& list() { return ed().job.layout->products; }
  std::vector<std::string> step_names() {
    std::vector<std::string> names;
    for (const plan::Step& s : ed().undo_steps) names.push_back(s.name);
    return names;
  }
  std::vector<std::string> rooms_on(std::string_view product) {
    std::vector<std::string> rooms;
    for (const job::RoomLayout& r : ed().job.layout->rooms)
      if (r.product == product) rooms.push_back(r.room);
    return rooms;
  }
  void fill(std::size_t index) { v->product_form = product_commit_filled(list()[index], index); }
};

TEST_F(ProductCommit, NothingHappensUntilThereIsTyping) {
  fill(2);
  v->product_form.box_sf = "30";
  v->product_form.typed = false;
  v->commit_product();
  EXPECT_EQ(list()[2].box_sf, "23.33");
  EXPECT_TRUE(step_names().empty());
  EXPECT_TRUE(v->product_form.shown.has_value());  // untouched
}

TEST_F(ProductCommit, ChangesAreOneProductStepWithOneSentenceAndTheFormIsRefilled) {
  fill(2);
  v->product_form.box_sf = "22.50";
  v->product_form.name = "  Harbor Oak ";
  v->product_form.roll = "1";  // refused, though a hard surface has no roll
  v->product_form.edited = v->product_form.roll_typing = true;
  v->commit_product();
  EXPECT_EQ(step_names(), std::vector<std::string>{"product"});
  EXPECT_EQ(list()[2].box_sf, "22.5");
  EXPECT_EQ(list()[2].name, "Harbor Oak");
  EXPECT_EQ(v->message, "22.5 SF a carton");
  // The rooms came along with the new name in the same step.
  EXPECT_EQ(rooms_on("Harbor Oak"), (std::vector<std::string>{"KIT", "MBA", "BA1"}));
  const ProductForm& f = v->product_form;
  EXPECT_FALSE(f.typed || f.edited || f.roll_typing);
  EXPECT_EQ(f.shown, std::nullopt);
  EXPECT_EQ(f.why, "Roll width \"1\" won't do: Rolls are at least 2'3 wide.");
  EXPECT_EQ(f.bad, (std::array<bool, 8>{true}));

  v->undo();
  EXPECT_EQ(list()[2].name, "Coastal Oak LVP");
  EXPECT_EQ(rooms_on("Coastal Oak LVP"), (std::vector<std::string>{"KIT", "MBA", "BA1"}));
}

TEST_F(ProductCommit, ANameClashKeepsTheNameAndAppliesTheRestWithoutASentenceForIt) {
  fill(1);
  v->product_form.name = "Hearthstone Saxony";
  v->product_form.roll = "13'2";
  v->commit_product();
  EXPECT_EQ(list()[1].name, "Avondale Lattice");
  EXPECT_EQ(list()[1].roll, "13'2");
  EXPECT_EQ(v->message, "Roll width 13'2");
  EXPECT_EQ(v->product_form.taken, "Hearthstone Saxony");
  EXPECT_EQ(v->product_form.why, std::nullopt);
  EXPECT_EQ(rooms_on("Avondale Lattice"), (std::vector<std::string>{"LR", "DR"}));

  // Texts that make nothing new record no step and leave the message line, yet clear `taken`.
  v->message = "before";
  fill(1);
  v->commit_product();
  EXPECT_EQ(step_names(), std::vector<std::string>{"product"});
  EXPECT_EQ(v->message, "before");
  EXPECT_EQ(v->product_form.taken, std::nullopt);
}

TEST_F(ProductCommit, TypingOverAProductAnUndoChangedIsDroppedUnsaid) {
  fill(1);
  v->product_form.name = "Lattice";
  v->commit_product();
  fill(1);  // the texts now show "Lattice"
  v->product_form.name = "Trellis";
  v->product_form.edited = true;
  v->undo();  // back to "Avondale Lattice" before the typing commits
  v->message = "undone";
  v->commit_product();
  EXPECT_EQ(list()[1].name, "Avondale Lattice");
  EXPECT_TRUE(step_names().empty());
  EXPECT_EQ(v->message, "undone");
  EXPECT_FALSE(v->product_form.typed || v->product_form.edited);
  EXPECT_EQ(v->product_form.shown, std::nullopt);
}

TEST_F(ProductCommit, TypingPastTheEndOfTheListIsDropped) {
  fill(2);
  v->product_form.index = 3;
  v->product_form.shown.reset();
  v->product_form.name = "Fourth";
  v->commit_product();
  EXPECT_EQ(list().size(), 3u);
  EXPECT_TRUE(step_names().empty());
}

TEST_F(ProductCommit, WithoutAListTheJobsCarpetIsWhatChanges) {
  job::Layout rolled;
  rolled.roll = "12'0";
  ed().job.layout = rolled;
  v->product_form = product_commit_filled(product::product_of(ed().job.layout), 4);
  v->product_form.name = "Saxony";
  v->commit_product();
  ASSERT_EQ(list().size(), 1u);
  EXPECT_EQ(list()[0].name, "Saxony");
  EXPECT_EQ(list()[0].roll, "12'0");
  EXPECT_EQ(v->message, "Product name changed.");

  // Clearing the name of the only carpet folds it back into the layout's roll.
  v->product_form = product_commit_filled(list()[0], 0);
  v->product_form.name = "";
  v->commit_product();
  EXPECT_EQ(step_names(), (std::vector<std::string>{"product", "product"}));
  EXPECT_TRUE(ed().job.layout->products.empty());
  EXPECT_EQ(ed().job.layout->roll, "12'0");
}

TEST_F(ProductCommit, WithoutAnEditorOnlyTheTypingMarkGoes) {
  fill(0);
  v->product_form.name = "Other";
  v->editor.reset();
  v->commit_product();
  EXPECT_FALSE(v->product_form.typed);
  EXPECT_TRUE(v->product_form.shown.has_value());
}

// The window's step on the two-floors sample, whose first carpet has a separate pad.
struct ThicknessStep : ::testing::Test, test_samples::WindowFrames {
  ThicknessStep() { open_sample("2026-11-09_two-floors"); }
  const std::vector<job::Product>& list() { return v->editor->job.layout->products; }
  std::vector<std::string> step_names() {
    std::vector<std::string> names;
    for (const plan::Step& s : v->editor->undo_steps) names.push_back(s.name);
    return names;
  }
};

TEST_F(ThicknessStep, EditsThatChangeTheProductAreOneStep) {
  const job::Product before = list()[0];
  v->apply_thickness_edits(0, {});
  v->apply_thickness_edits(0, {ThickEdit{ThickEdit::Underlayment{Underlayment::separate({})}}});
  v->apply_thickness_edits(5, {ThickEdit{ThickEdit::Underlayment{Underlayment::none()}}});
  EXPECT_TRUE(step_names().empty());
  EXPECT_EQ(list()[0], before);

  v->apply_thickness_edits(0, {ThickEdit{ThickEdit::PadName{"6 lb foam"}},
                               ThickEdit{ThickEdit::Floor{product_step_thick("5/8")}}});
  EXPECT_EQ(step_names(), std::vector<std::string>{"product thickness"});
  const Pad* pad = list()[0].underlayment->pad();
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->name, "6 lb foam");
  EXPECT_EQ(list()[0].thickness, product_step_thick("5/8"));
  EXPECT_EQ(list().size(), 3u);
  v->undo();
  EXPECT_EQ(list()[0], before);
}

TEST_F(ThicknessStep, EachChangeLeavesOneSentenceOnTheMessageLine) {
  // Product 0 is a carpet, 1/2" on a separate 8 lb rebond of 7/16"; product 2 a hard surface
  // with its underlayment attached.
  using E = ThickEdit;
  const struct {
    const char* what;
    std::size_t index;
    std::vector<ThickEdit> edits;
    const char* said;
  } cases[] = {
      {"its thickness", 0, {E{E::Floor{product_step_thick("5/8")}}}, "Thickness 5/8\""},
      {"its thickness cleared", 0, {E{E::Floor{std::nullopt}}}, "Thickness taken off"},
      {"no pad", 0, {E{E::Underlayment{Underlayment::none()}}}, "Pad: none"},
      {"an attached pad", 0, {E{E::Underlayment{Underlayment::attached()}}}, "Pad: attached"},
      {"the pad not noted", 0, {E{E::Underlayment{std::nullopt}}}, "Pad: NOT MEASURED"},
      {"the pad's name", 0, {E{E::PadName{"6 lb foam"}}}, "Pad name 6 lb foam"},
      {"the pad's name cleared", 0, {E{E::PadName{std::nullopt}}}, "Pad name taken off"},
      {"the pad's thickness",
       0,
       {E{E::PadThickness{product_step_thick("3/8")}}},
       "Pad thickness 3/8\""},
      {"the pad's thickness cleared",
       0,
       {E{E::PadThickness{std::nullopt}}},
       "Pad thickness taken off"},
      {"two at once: the first row's",
       0,
       {E{E::PadName{"6 lb foam"}}, E{E::Floor{product_step_thick("5/8")}}},
       "Thickness 5/8\""},
      {"a separate underlayment",
       2,
       {E{E::Underlayment{Underlayment::separate({})}}},
       "Underlayment: separate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    v->message = "before";
    v->apply_thickness_edits(c.index, c.edits);
    ASSERT_EQ(step_names(), std::vector<std::string>{"product thickness"});
    EXPECT_EQ(v->message, c.said);
    v->undo();
    v->editor->redo_steps.clear();
  }
  // No change, no step and no sentence.
  v->message = "before";
  v->apply_thickness_edits(0, {E{E::PadName{"8 lb rebond"}}});
  EXPECT_EQ(v->message, "before");
}

}  // namespace
}  // namespace grimsell
