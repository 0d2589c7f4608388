// The job window's product commands through its dispatch: Add carpet and Add hard surface as one
// named step each with their sentence and the editor opened on the new product, Ctrl+Z taking
// them back one at a time; "From the library" readying the picker to replace the first product;
// and the "From the library" tip.
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "grimsell/shared/acts.hpp"
#include "grimsell/shared/menu_model.hpp"
#include "grimsell/window/ribbon.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/core.h>

namespace grimsell {
namespace {

// Drives the add and library acts through Viewer::act on sample jobs, then reads what they left in
// the undo steps, the product list, the message line, the form and the picker. The fixture tests
// share one viewer per test, on which a sample must be opened first. The last test stands outside
// the fixture and loads a new viewer for each row of its table, because it rewrites the layout to
// reach cases the samples don't hold.
struct ProductCommands : ::testing::Test, test_samples::WindowFrames {
  std::size_t steps() const { return v->editor->undo_steps.size(); }
  // Dereferences the layout unchecked, so the job must have one by the time of the call; on the
  // mbr sample that is only after the add.
  const std::vector<job::Product>& listed() const { return v->editor->job.layout->products; }
};

TEST_F(ProductCommands, AddCarpetOnAJobWithNoListListsThePlainCarpetFirst) {
  open_sample("2026-10-23_mbr");
  frame();
  // The starting point matters: with a layout already there, the two products counted below would
  // not show that the add listed the job's own carpet.
  ASSERT_FALSE(v->editor->job.layout);
  v->act(w, shared::Act::AddCarpet);
  ASSERT_EQ(steps(), 1u);
  EXPECT_EQ(v->editor->undo_steps.back().name, "add carpet");
  // One add gives two entries here. The carpet the job had without a list becomes entry 0 and the
  // new one entry 1, which is where the form must point.
  ASSERT_EQ(listed().size(), 2u);
  EXPECT_FALSE(listed()[0].is_boxed());
  EXPECT_FALSE(listed()[1].is_boxed());
  EXPECT_EQ(v->message,
            "Carpet added: name it, then pick it in a room's Product. It gets its own roll.");
  EXPECT_TRUE(v->product_open);
  EXPECT_EQ(v->product_form.index, 1u);
}

TEST_F(ProductCommands, EachAddIsOneStepWithItsSentenceAndCtrlZTakesThemBackOneAtATime) {
  open_sample("2026-11-09_two-floors");
  frame();
  // A copy, because listed() returns a reference to the very list the acts below change.
  const std::vector<job::Product> before = listed();
  // A refusal and an open roll field are planted for the add to clear. The test doesn't mark the
  // form as typed, so they stand for leftover state and not for typing to commit.
  v->product_form.why = "Roll width \"x\" won't do: ...";
  v->product_form.roll_typing = true;
  v->act(w, shared::Act::AddHardSurface);
  EXPECT_EQ(v->editor->undo_steps.back().name, "add hard surface");
  EXPECT_EQ(v->message,
            "Hard surface added: a 7 1/2\" x 48\" plank, 22.5 SF and 9 pieces a "
            "carton. Name it, then pick it in a room's Product.");
  // The sample lists three products, so the plank is the fourth and its index is 3.
  ASSERT_EQ(listed().size(), 4u);
  EXPECT_EQ(listed()[3], job::Product::default_plank());
  EXPECT_EQ(v->product_form.index, 3u);
  EXPECT_FALSE(v->product_form.why) << "the form's state is dropped";
  EXPECT_FALSE(v->product_form.roll_typing);
  frame();
  v->act(w, shared::Act::AddCarpet);
  EXPECT_EQ(v->editor->undo_steps.back().name, "add carpet");
  ASSERT_EQ(listed().size(), 5u);
  EXPECT_EQ(listed()[4], job::Product{}) << "a carpet is listed, so the new one has no roll";
  EXPECT_EQ(v->product_form.index, 4u);
  frame();

  // Undo goes newest first: the first press takes off the carpet, five products to four, and moves
  // its step to the redo list; the second takes off the plank.
  press(ui::Key::Z, ui::ctrl);
  frame();
  ASSERT_EQ(listed().size(), 4u);
  EXPECT_EQ(v->editor->redo_steps.back().name, "add carpet");
  press(ui::Key::Z, ui::ctrl);
  frame();
  // Compares whole products and their order, so an add that altered one of the first three and was
  // not fully undone would show.
  EXPECT_EQ(listed(), before);
}

TEST_F(ProductCommands, FromTheLibraryReadiesThePickerToReplaceTheFirstProduct) {
  open_sample("2026-11-09_two-floors");
  frame();
  const struct {
    const char* name;
    job::ProductKind first;
  } cases[] = {{"a carpet first", job::ProductKind::roll},
               {"a hard surface first", job::ProductKind::boxed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written straight into the job and not through a step, so the undo count taken below is not
    // touched by the setup.
    v->editor->job.layout->products[0].kind = c.first;
    // Each picker field is set to something other than what the act must leave. Without this the
    // second case could pass on what the first one left behind.
    v->picker_tab.reset();
    v->picker_search = "oak";
    v->picker_focus = false;
    v->picker_replace.reset();
    v->asked_rooms = {"KIT"};
    const std::size_t before = steps();
    v->act(w, shared::Act::FromLibrary);
    EXPECT_EQ(v->picker_tab, c.first);
    EXPECT_EQ(v->picker_search, "");
    EXPECT_TRUE(v->asked_rooms.empty());
    EXPECT_TRUE(v->picker_focus);
    EXPECT_EQ(v->picker_replace, 0u);
    EXPECT_EQ(steps(), before) << "nothing changes until a pick";
  }
}

TEST_F(ProductCommands, FromTheLibraryOnAJobWithoutProductsReplacesNothing) {
  open_sample("2026-10-23_mbr");
  frame();
  v->act(w, shared::Act::FromLibrary);
  EXPECT_FALSE(v->picker_replace);
}

TEST_F(ProductCommands, TheMenuAndTheRibbonTipFromTheLibraryWithWhatItWouldChange) {
  open_sample("2026-11-09_two-floors");
  frame();
  // Gathers the tips of the ribbon first and the menus second, building both anew on each call, so
  // a change to the job shows at the next call without a frame between. Menu entries may have no
  // act, hence the check before its kind is read.
  const auto tips = [&] {
    std::vector<std::string> said;
    for (const chrome::RGroup& g : v->ribbon_groups(shared::RibbonTab::Products, v->now()))
      for (const chrome::RButton& b : g.buttons)
        if (b.act.kind() == shared::Act::FromLibrary) said.push_back(b.tip);
    for (const shared::Menu<>& m : v->job_menus())
      for (const shared::Entry<>& e : m.entries)
        if (e.act && e.act->kind() == shared::Act::FromLibrary) said.push_back(e.tip_text);
    return said;
  };
  const std::string says = v->library_says();
  EXPECT_TRUE(says.starts_with("Pick the job's carpet from the shop's products: "));
  // Comparing the whole list also fixes the count: one ribbon button and one menu entry, both with
  // the words library_says gives.
  EXPECT_EQ(tips(), (std::vector<std::string>{says, says}));
  v->editor->job.layout->products[0].kind = job::ProductKind::boxed;
  EXPECT_TRUE(tips().front().starts_with("Pick the job's hard surface from the shop's products"));
}

TEST(LibrarySays, TheLeadWordsThenWhatTheFirstProductIsOn) {
  constexpr const char* carpet = "Pick the job's carpet from the shop's products";
  constexpr const char* hard = "Pick the job's hard surface from the shop's products";
  // Builds the expected sentence with product::all_on, as library_says does, so the table checks
  // the counts and the lead but not the wording of all_on itself.
  const auto with = [](const char* lead, std::size_t rooms, std::size_t flights) {
    return fmt::format("{}: {}. To change one room, pick the room and use its Product row.", lead,
                       product::all_on(rooms, flights));
  };
  ui::testing::Toolkit toolkit;
  ui::FakeWindow window;
  const app::theme::Look look = app::theme::Look::load().value();
  enum class First { as_stored, unset, boxed };
  using enum First;
  // The first three rows share a sample with 6 rooms and 1 flight on product 0, so only the lead
  // may differ, and an unset kind reads as carpet. The last two have no product list and count the
  // job's floors instead: 1 room, then none once its switch is off, which leaves the lead alone.
  const struct {
    const char* name;
    const char* stem;
    First first;                      // product 0's kind
    std::optional<bool> room_carpet;  // the mbr room's own carpet switch
    std::string want;
  } cases[] = {
      {"the first product a carpet", "2026-11-09_two-floors", as_stored, std::nullopt,
       with(carpet, 6, 1)},
      {"the first product's kind unset", "2026-11-09_two-floors", unset, std::nullopt,
       with(carpet, 6, 1)},
      {"the first product a hard surface", "2026-11-09_two-floors", boxed, std::nullopt,
       with(hard, 6, 1)},
      {"no products: the job's floors", "2026-10-23_mbr", as_stored, std::nullopt,
       with(carpet, 1, 0)},
      {"no products, the one room switched off", "2026-10-23_mbr", as_stored, false, carpet},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new viewer for each row keeps one row's changed layout out of the next.
    std::unique_ptr<Viewer> v = test_samples::sample_viewer(window, look, c.stem);
    ASSERT_TRUE(v);
    std::optional<job::Layout>& layout = v->editor->job.layout;
    // Only the rows on the two-floors sample ask for this or for boxed; the mbr sample has no
    // layout to dereference.
    if (c.first == unset) layout->products[0].kind.reset();
    if (c.first == boxed) layout->products[0].kind = job::ProductKind::boxed;
    // Tests whether the switch is given, not its value, so a false still enters. The layout made
    // here has a room but no products, which keeps library_says on its unlisted path.
    if (c.room_carpet) {
      layout = job::Layout{};
      layout->rooms.push_back(job::RoomLayout::make("MBR"));
      layout->rooms.back().carpet = c.room_carpet;
    }
    EXPECT_EQ(v->library_says(), c.want);
  }
  EXPECT_EQ(Viewer{}.library_says(), carpet) << "a job that can't be edited";
}

}  // namespace
}  // namespace grimsell
