// Changing a product's kind: the one named step and what it leaves in the product list (a lone
// bare carpet folds into the layout's roll), the question's words, and the question's box through
// the job window's frames (Enter on the asking frame, a held Enter's repeats, keep, make, and a
// question that no longer asks anything).
#include "grimsell/panels/product_acts.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

// The width is fixed at 12'0, so a case that folds this carpet away expects exactly "12'0" to turn
// up as the layout's roll. An unset kind and `roll` both mean carpet but are stored differently,
// which is how the cases tell a cleared kind from one written out.
job::Product kind_test_roll(std::optional<job::ProductKind> kind, std::optional<std::string> name) {
  job::Product p;
  p.roll = "12'0";
  p.kind = kind;
  p.name = std::move(name);
  return p;
}

job::Product kind_test_bare(std::optional<std::string> roll, job::ProductKind kind) {
  job::Product p;
  p.roll = std::move(roll);
  p.kind = kind;
  return p;
}

job::Layout kind_test_layout(std::optional<std::string> roll, std::vector<job::Product> products) {
  job::Layout layout;
  layout.roll = std::move(roll);
  layout.products = std::move(products);
  return layout;
}

// Each case compares the whole layout afterwards, so a field changed by accident fails too. Index
// 3 with no layout still works, because there is just one thing to change, while index 1 on a list
// of one does nothing.
TEST(PutKind, OneNamedStepThatChangesOnlyTheKind) {
  const job::Product plank = job::Product::default_plank();
  const struct {
    const char* name;
    std::optional<job::Layout> layout;
    std::size_t index;
    bool hard;
    const char* step;  // none: no step
    std::optional<job::Layout> want;
  } cases[] = {
      {"no layout: a bare product at 0", std::nullopt, 3, true, "sold by the carton",
       kind_test_layout(std::nullopt, {kind_test_bare(std::nullopt, job::ProductKind::boxed)})},
      {"the layout's plain carpet becomes the listed hard surface", kind_test_layout("13'2", {}), 0,
       true, "sold by the carton",
       kind_test_layout("13'2", {kind_test_bare("13'2", job::ProductKind::boxed)})},
      {"a hard surface made carpet keeps its name, kind unset",
       kind_test_layout(std::nullopt, {kind_test_roll(job::ProductKind::roll, "Berber"), plank}), 1,
       false, "sold by the roll",
       [&] {
         // Copied from the full plank with just the kind cleared, so the plank size and carton
         // have to survive the change to carpet.
         job::Product carpet = plank;
         carpet.kind.reset();
         return kind_test_layout(std::nullopt,
                                 {kind_test_roll(job::ProductKind::roll, "Berber"), carpet});
       }()},
      {"a lone bare carpet folds into the layout's roll",
       kind_test_layout(std::nullopt, {kind_test_roll(job::ProductKind::roll, std::nullopt)}), 0,
       false, "sold by the roll", kind_test_layout("12'0", {})},
      {"a named carpet stays listed",
       kind_test_layout(std::nullopt, {kind_test_roll(job::ProductKind::roll, "Berber")}), 0, false,
       "sold by the roll",
       kind_test_layout(std::nullopt, {kind_test_roll(std::nullopt, "Berber")})},
      {"past the end of the list: nothing", kind_test_layout(std::nullopt, {plank}), 1, false,
       nullptr, kind_test_layout(std::nullopt, {plank})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<job::Job> job = test_samples::sample_job("2026-10-23_mbr");
    ASSERT_TRUE(job);
    // Set on the job before the editor is built from it, so the setup adds no undo step and the
    // counts below belong to the call alone.
    job->layout = c.layout;
    plan::Editor editor = test_samples::editor_of(*std::move(job));
    product::put_kind(editor, c.index, c.hard);
    EXPECT_EQ(editor.job.layout, c.want);
    if (!c.step) {
      EXPECT_TRUE(editor.undo_steps.empty());
      continue;
    }
    // Has to stop here on failure, since `back()` on an empty list is undefined.
    ASSERT_EQ(editor.undo_steps.size(), 1u);
    EXPECT_EQ(editor.undo_steps.back().name, c.step);
    // The result is compared with the case's own starting layout, so where there was no layout the
    // undo has to bring back none, not an empty one.
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(editor.job.layout, c.layout) << "one undo brings the kind back";
  }
}

// The sentence about lost layout depends on floors that still have carpet: 3 rooms with 2 off
// leave one to lose, while 3 with 3 off leave none and the sentence is left out. "Its" or "their"
// goes by the total, so 3 rooms with one still carpeted reads "their".
TEST(KindBody, SaysWhatHappensToTheFloorsOnTheProduct) {
  const struct {
    std::size_t rooms, flights, off;
    bool hard;
    const char* want;
  } cases[] = {
      {3, 0, 2, true,
       "3 rooms are on it (2 with no carpet). Their layout, seams and cuts go. It will be ordered "
       "by the carton."},
      {3, 0, 3, true, "3 rooms are on it (3 with no carpet). It will be ordered by the carton."},
      {1, 0, 1, true, "1 room is on it (1 with no carpet). It will be ordered by the carton."},
      {0, 1, 0, true,
       "1 flight is on it. Its layout, seams and cuts go. It will be ordered by the carton."},
      {1, 0, 0, false, "1 room is on it. It will be laid out and seamed off a roll."},
      {2, 1, 0, false,
       "2 rooms and 1 flight are on it. They will be laid out and seamed off a roll."},
      {2, 0, 1, false,
       "2 rooms are on it (1 will have no carpet). They will be laid out and seamed off a roll."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(product::kind_body(c.rooms, c.flights, c.off, c.hard), c.want);
  }
}

// The two-floors sample lists Hearthstone Saxony (a carpet, the rooms that name nothing),
// Avondale Lattice (a carpet, two rooms) and Coastal Oak LVP (a hard surface, three rooms).
struct KindAskBox : ::testing::Test, test_samples::WindowFrames {
  static constexpr std::size_t lvp = 2;
  // One frame is drawn before any test body, so a question is put to a window that is already up.
  KindAskBox() {
    open_sample("2026-11-09_two-floors");
    frame();
  }
  // The question as the product editor records it in the next frame.
  void ask(std::size_t index, bool hard) {
    // ImGui's frame count goes up when a frame begins, so between frames 10 and 11 this stamps 11,
    // the number the coming frame will have.
    v->kind_ask =
        product::KindAsk{index, static_cast<std::uint64_t>(ImGui::GetFrameCount()) + 1, hard};
  }
  const job::Product& listed(std::size_t index) const {
    return v->editor->job.layout->products.at(index);
  }
  std::size_t steps() const { return v->editor->undo_steps.size(); }
  bool says(std::string_view words) const { return find(ui::Role::Text, words) != nullptr; }
};

TEST_F(KindAskBox, AsksWithTheProductsChipNameAndItsFloors) {
  ask(lvp, false);
  frame();
  frame();
  ASSERT_TRUE(on_screen("product kind"));
  EXPECT_TRUE(says("Make Coastal Oak LVP carpet?"));
  EXPECT_TRUE(says("3 rooms are on it. They will be laid out and seamed off a roll."));
  // A no-break space stands before the bracket, so a plain one here would not match.
  EXPECT_EQ(tip_of("Keep it a hard surface"), "Change nothing\u00A0(Enter or Esc)");
  EXPECT_EQ(tip_of("Make it carpet"), "Make it carpet: cut from a roll, with seams");
}

TEST_F(KindAskBox, EnterOnTheAskingFrameOrARepeatIsIgnoredAFreshOneLaterKeepsTheKind) {
  const std::size_t before = steps();
  ask(lvp, false);
  // Fed before the frame the question is stamped with, so the key and the question meet in the
  // same frame.
  feed_key(ui::Key::Enter);
  frame();
  ASSERT_TRUE(v->kind_ask) << "the Enter that asked";
  frame();
  ASSERT_TRUE(on_screen("product kind"));
  // The last argument marks the key as a repeat. The box is up by now, so the repeat mark is what
  // has to keep this Enter from counting.
  feed_key(ui::Key::Enter, {}, true);
  frame();
  ASSERT_TRUE(v->kind_ask) << "a held Enter's repeat";
  press(ui::Key::Enter);
  frame();
  EXPECT_FALSE(v->kind_ask);
  EXPECT_FALSE(on_screen("product kind"));
  EXPECT_TRUE(listed(lvp).is_boxed());
  EXPECT_EQ(steps(), before);
}

TEST_F(KindAskBox, KeepEscapeOrAClickOutsideChangeNothing) {
  enum class How { Keep, Escape, Outside };
  // The three ways share one window, so each turn also relies on the one before having closed the
  // box and left the product a hard surface.
  for (const How how : {How::Keep, How::Escape, How::Outside}) {
    SCOPED_TRACE(static_cast<int>(how));
    const std::size_t before = steps();
    ask(lvp, false);
    frame();
    frame();
    ASSERT_TRUE(on_screen("product kind"));
    switch (how) {
    case How::Keep: click("Keep it a hard surface"); break;
    case How::Escape: press(ui::Key::Escape); break;
    case How::Outside: press_at({5, 400}); break;
    }
    frame();
    EXPECT_FALSE(v->kind_ask);
    EXPECT_FALSE(on_screen("product kind"));
    EXPECT_TRUE(listed(lvp).is_boxed());
    EXPECT_EQ(steps(), before);
  }
}

TEST_F(KindAskBox, MakeChangesTheKindAsOneStepSaysSoAndDropsTheFormsState) {
  const std::size_t before = steps();
  // Seeded with an error so that the checks for a cleared form below can fail; an untouched form
  // would pass them anyway.
  v->product_form.why = "Roll width \"x\" won't do: ...";
  v->product_form.bad[product::ProductForm::roll_bad] = true;
  ask(lvp, false);
  frame();
  click("Make it carpet");
  frame();
  EXPECT_FALSE(v->kind_ask);
  EXPECT_FALSE(listed(lvp).kind.has_value()) << "carpet leaves the kind unset";
  EXPECT_EQ(listed(lvp).named(), "Coastal Oak LVP");
  ASSERT_EQ(steps(), before + 1);
  EXPECT_EQ(v->editor->undo_steps.back().name, "sold by the roll");
  EXPECT_EQ(v->message, "Sold by the roll: carpet, laid out and seamed.");
  EXPECT_FALSE(v->product_form.why);
  EXPECT_FALSE(v->product_form.bad[product::ProductForm::roll_bad]);

  // Goes through the window's shortcut and not `editor.undo()`, so the key's own path is covered
  // as well.
  press(ui::Key::Z, ui::ctrl);
  frame();
  EXPECT_TRUE(listed(lvp).is_boxed()) << "one Ctrl+Z takes the change back";
  EXPECT_EQ(steps(), before);
}

TEST_F(KindAskBox, AQuestionThatAsksNothingIsDroppedAndLeavesNoBoxOver) {
  // Already the kind wanted; then the same after the box was up (an undo under it, say); then a
  // product no longer in the list.
  ask(0, false);
  frame();
  EXPECT_FALSE(v->kind_ask);
  EXPECT_FALSE(ui::modal_open());

  ask(lvp, false);
  frame();
  frame();
  ASSERT_TRUE(on_screen("product kind"));
  // Written straight into the job with no step, so the product turns into the wanted kind while
  // its box is on screen.
  v->editor->job.layout->products[lvp].kind.reset();
  frame();
  EXPECT_FALSE(v->kind_ask);
  frame();
  EXPECT_FALSE(on_screen("product kind"));
  EXPECT_FALSE(ui::modal_open()) << "no box left taking the pointer from the window";

  // The list has three products, so index 7 points at none; the size check shows that nothing was
  // appended.
  ask(7, true);
  frame();
  EXPECT_FALSE(v->kind_ask);
  EXPECT_EQ(v->editor->job.layout->products.size(), 3u);
}

}  // namespace
}  // namespace grimsell
