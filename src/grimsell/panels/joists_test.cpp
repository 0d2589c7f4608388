// The joists question: the compass ways, the group's words and answers carried out as one step,
// and the Joists command's availability and its walk through the rooms still waiting.
#include "plan/edit/joists.hpp"
#include "grimsell/panels/cards_test_util.hpp"
#include "grimsell/panels/choice_lists.hpp"
#include "grimsell/panels/joists_group.hpp"
#include "grimsell/panels/joists_rules.hpp"
#include "grimsell/shared/acts.hpp"
#include "grimsell/shared/menu_model.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/window/joists_command.hpp"
#include "grimsell/window/ribbon.hpp"
#include "plan/edit/floor_test_util.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using job::joists::Install;
using job::joists::Joists;
using test_cards::CardFrames;

constexpr const char* joists_test_stem = "2026-10-02_main-floor";

// The main floor with `fastened` on a nail-down hard surface and Coat closet on a floating one.
job::Job joists_test_job(const std::vector<std::string>& fastened) {
  std::optional<job::Job> j = test_samples::sample_job(joists_test_stem);
  // An empty optional must not be dereferenced, so a sample that didn't load gives an empty job
  // and the tests fail on their own checks.
  if (!j) return {};
  plan::testing::lay_hard(*j, fastened, Install::nail_down);
  // A hard surface that isn't fastened: the tests use it as the room that must not ask.
  plan::testing::lay_hard(*j, {"Coat"}, Install::floating);
  return *std::move(j);
}

// North-south takes the plan's y axis while north lies within 45 degrees of straight up or down,
// else x. Several cases sit on the edges: 45 and -135 still give y, while 46 and -134 give x.
TEST(JoistsRules, TheCompassWaysFollowWhetherNorthIsNearUp) {
  const struct {
    std::int16_t north;
    job::Axis north_south;
  } cases[] = {
      {0, job::Axis::y},   {30, job::Axis::y},   {45, job::Axis::y},  {-135, job::Axis::y},
      {46, job::Axis::x},  {90, job::Axis::x},   {-46, job::Axis::x}, {135, job::Axis::y},
      {180, job::Axis::y}, {-134, job::Axis::x},
  };
  for (const auto& c : cases) {
    const auto two = joists::ways(job::North{c.north});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].first, "North-south");
    EXPECT_EQ(two[0].second, c.north_south) << c.north;
    EXPECT_EQ(two[1].first, "East-west");
    EXPECT_NE(two[1].second, c.north_south) << c.north;
  }
}

TEST(JoistsRules, TheNoteNamesTheProductAndThePlankLineTheWay) {
  job::Job named;
  named.layout = job::Layout{};
  // The name is expected trimmed, and a blank one counts as none: "  Red oak " prints as "Red
  // oak", and "   " falls back to "Hard surface".
  named.layout->products.emplace_back().name = "  Red oak ";
  named.layout->products.emplace_back().name = "   ";
  const job::Job unlaid;
  const auto hard = [](std::size_t product, Install install, std::optional<job::Axis> lay) {
    plan::HardRoom h;
    h.product = product;
    h.fastened = install;
    h.lay = lay;
    return h;
  };
  const struct {
    const char* what;
    const job::Job* job;
    plan::HardRoom hard;
    std::optional<job::North> north;
    const char* note;
    const char* line;
  } cases[] = {
      {"named, no north", &named, hard(0, Install::nail_down, job::Axis::x), std::nullopt,
       "Red oak is nail-down: planks usually go across the joists.",
       "Planks run across on the plan."},
      {"blank name", &named, hard(1, Install::staple_down, job::Axis::y), std::nullopt,
       "Hard surface is staple-down: planks usually go across the joists.",
       "Planks run up and down on the plan."},
      {"past the list, north up", &named, hard(7, Install::nail_down, job::Axis::y), job::North{0},
       "Hard surface is nail-down: planks usually go across the joists.",
       "Planks run north-south on the plan."},
      {"no layout, north right", &unlaid, hard(0, Install::nail_down, job::Axis::y), job::North{90},
       "Hard surface is nail-down: planks usually go across the joists.",
       "Planks run east-west on the plan."},
      {"not answered", &named, hard(0, Install::nail_down, std::nullopt), job::North{0},
       "Red oak is nail-down: planks usually go across the joists.",
       "The planks' way waits for the joists."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(joists::note_words(*c.job, c.hard), c.note) << c.what;
    EXPECT_EQ(joists::plank_line(c.hard, c.north), c.line) << c.what;
  }
}

struct JoistsFrames : CardFrames {
  bool joists_drew = false;
  JoistsFrames() {
    draw = [this] {
      if (!v) return;
      begin_corner_panel("properties", 320, 780);
      const controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
      // The room card puts the group under the name of a fastened room that is no merge's part.
      const bool room = window::panel(*v, kit) == inspect::Shown::Room;
      const std::vector<std::string>& ids = v->selection.ids();
      // The size is tested before front(), which an empty selection doesn't have, and a null
      // `hard` ends the next line's chain before the merge is looked up.
      const plan::HardRoom* hard =
          room && ids.size() == 1 ? v->editor->plan.hard_of(ids.front()) : nullptr;
      joists_drew = hard && hard->fastened && !v->editor->job.merge_of(ids.front());
      ImGui::End();
    };
  }
  // The ids of the rooms that ask, in plan order.
  std::vector<std::string> asking() const {
    std::vector<std::string> ids;
    for (const auto& [room, hard] : plan::joists::joist_rooms(v->editor->plan, v->editor->job))
      ids.push_back(room->id);
    return ids;
  }
  void answer(const std::string& room, Joists joists) {
    // ASSERT_TRUE in a helper returns from the helper only: a refused answer marks the test
    // failed, but the calling test goes on.
    ASSERT_TRUE(v->editor->set_joists(room, joists).has_value()) << room;
  }
};

// The rules are tried from the top: a window with no editor, then no fastened room, then every
// room answered. With Den and Living fastened and only Den answered, Living still waits and the
// command stays on.
TEST_F(JoistsFrames, TheCommandIsOffByTheFirstRuleThatHolds) {
  const struct {
    const char* what;
    std::vector<std::string> fastened;
    std::optional<Joists> den;  // Den's answer
    bool editor;
    std::optional<std::string_view> off;
  } cases[] = {
      {"no editor", {"Den"}, std::nullopt, false, shared::file_didnt_open},
      {"nothing fastened", {}, std::nullopt, true, joists::no_rooms_words},
      {"one not answered", {"Den", "Living"}, Joists::x, true, std::nullopt},
      {"don't know yet still waits", {"Den"}, Joists::unknown, true, std::nullopt},
      {"every one answered", {"Den"}, Joists::y, true, joists::all_answered_words},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open_job(joists_test_job(c.fastened));
    // The answer goes in through the editor, so it has to come before the editor is taken away.
    if (c.den) answer("Den", *c.den);
    if (!c.editor) v->editor.reset();
    const std::optional<std::string> off = v->joists_off();
    EXPECT_EQ(off, c.off ? std::optional<std::string>(*c.off) : std::nullopt);
    // Carried out anyway, the reason goes to the message line and nothing is picked.
    v->message.reset();
    v->selection.clear();
    v->joists_act();
    if (c.off) {
      EXPECT_EQ(v->message, off);
      EXPECT_TRUE(v->selection.ids().empty());
    }
  }
}

TEST_F(JoistsFrames, TheCommandWalksOnFromThePickedRoomToTheNextWaitingOne) {
  open_job(joists_test_job({"Living", "Dining", "Den"}));
  const std::vector<std::string> rooms = asking();
  // Checked before indexing: with fewer than three rooms the lines below would read past the end.
  ASSERT_EQ(rooms.size(), 3u);
  // The middle room is answered: A and B wait, with it between them.
  const std::string a = rooms[0], answered = rooms[1], b = rooms[2];
  answer(answered, Joists::x);
  // The rooms stand in the order A, answered, B, at 0, 1 and 2. With B picked the walk wraps from
  // 2 to 0 and finds A; with A picked it passes over 1 and stops at B. The picks {B, A} start from
  // A, as the list's order counts and not the order of picking.
  const struct {
    const char* what;
    std::vector<std::string> picked;
    std::string chosen;
  } cases[] = {
      {"nothing picked", {}, a},
      {"A picked", {a}, b},
      {"B picked", {b}, a},
      {"the answered room picked", {answered}, b},
      {"a room that doesn't ask picked", {"Coat"}, a},
      {"B then A picked: the first in list order counts", {b, a}, b},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    v->selection.set(c.picked);
    // Each case starts with the question out of sight: the quote screen up, Properties shut, and
    // the remembered state shut as well. The command has to put all three right, or the user would
    // be sent to a group that isn't on screen.
    v->view.screen = window::JobView::Quote;
    v->properties_shut = true;
    ui::memory().set(remembered::properties, true);
    v->door_pick.reset();
    v->into_view.reset();
    v->joists_act();
    EXPECT_EQ(v->selection.ids(), std::vector<std::string>{c.chosen});
    EXPECT_EQ(v->into_view, c.chosen);
    EXPECT_FALSE(v->quote_view());
    EXPECT_FALSE(v->properties_shut);
    // The fallback is true, so the check also fails if there is no remembered value at all.
    EXPECT_FALSE(ui::memory().get_or(remembered::properties, true));
    EXPECT_EQ(v->message, v->editor->room_word(c.chosen) +
                              ": which way do the joists run? It's in Properties.");
  }
}

TEST_F(JoistsFrames, TheGroupAsksForOneFastenedRoomAndItsAnswersAreOneStepEach) {
  open_job(joists_test_job({"Den"}));
  // A floating floor asks nothing.
  v->selection.set(std::vector<std::string>{"Coat"});
  frame();
  EXPECT_FALSE(joists_drew);
  EXPECT_FALSE(find(ui::Role::Button, "Joists: Across the plan"));

  v->selection.set(std::vector<std::string>{"Den"});
  frame();
  frame();
  ASSERT_TRUE(joists_drew);
  const std::string note = "Oak 1 is nail-down: planks usually go across the joists.";
  const std::string warn =
      "Not known yet: it's in Needs a look and the work order's Check box until it's answered.";
  EXPECT_TRUE(find(ui::Role::Text, note));
  EXPECT_TRUE(find(ui::Role::Text, warn));
  EXPECT_TRUE(find(ui::Role::Text, "The planks' way waits for the joists."));
  // With nothing answered no joists chip is picked, not even "Don't know yet", though both states
  // count as waiting.
  for (const char* chip :
       {"Joists: Up-down on the plan", "Joists: Across the plan", "Joists: Don't know yet"}) {
    const ui::Drawn* d = find(ui::Role::Button, chip);
    ASSERT_TRUE(d) << chip;
    EXPECT_FALSE(d->state.selected) << chip;
  }
  // The planks do have a default: across shows as picked before anyone has clicked.
  ASSERT_TRUE(find(ui::Role::Button, "Planks: Across the joists"));
  EXPECT_TRUE(find(ui::Role::Button, "Planks: Across the joists")->state.selected);

  // The clicks build on each other, so their order matters. Joists across the plan with planks
  // across them lay the planks up and down; turning the planks along the joists makes them run
  // across; taking the joists' way back leaves the planks with no way to tell.
  const struct {
    const char* chip;
    const char* step;
    const char* message;
    const char* line;
  } clicks[] = {
      {"Joists: Across the plan", "joists in Den", "Den: joists run across the plan.",
       "Planks run up and down on the plan."},
      {"Planks: Along the joists", "planks in Den", "Den: planks along the joists.",
       "Planks run across on the plan."},
      {"Joists: Don't know yet", "joists in Den",
       "Den: joists not known yet. It's in Needs a look.", "The planks' way waits for the joists."},
  };
  std::size_t steps = v->editor->undo_steps.size();
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.chip);
    click(c.chip);
    frame();
    // The expected count goes up with each click, so one click must add exactly one step, neither
    // none nor two.
    ASSERT_EQ(v->editor->undo_steps.size(), ++steps);
    EXPECT_EQ(v->editor->undo_steps.back().name, c.step);
    EXPECT_EQ(v->message, c.message);
    EXPECT_TRUE(find(ui::Role::Button, c.chip)->state.selected);
    EXPECT_TRUE(find(ui::Role::Text, c.line));
  }
  // "Don't know yet" is picked: the warning is back, and clicking it again asks nothing.
  EXPECT_TRUE(find(ui::Role::Text, warn));
  click("Joists: Don't know yet");
  frame();
  EXPECT_EQ(v->editor->undo_steps.size(), steps);
}

TEST_F(JoistsFrames, TheMenuEntryAndTheRibbonButtonCarryTheCommand) {
  open_job(joists_test_job({"Den"}));
  frame();
  // A lambda and not a stored entry: the menus are asked for again at each call, so the calls
  // after the answer below see the new state.
  const auto entry = [&] {
    for (const auto& menu : v->job_menus())
      for (const auto& e : menu.entries)
        if (e.label == "Joists...") return std::optional(e);
    // The failure is recorded here with its words; the empty optional then stops the test at the
    // ASSERT_TRUE below, before anything is read through it.
    ADD_FAILURE() << "no Joists... entry";
    return std::optional<shared::Entry<>>();
  };
  const auto button = [&] {
    for (const chrome::RGroup& g : v->ribbon_groups(shared::RibbonTab::Draw, v->now()))
      for (const chrome::RButton& b : g.buttons)
        if (b.label == "Joists") return std::optional(b);
    ADD_FAILURE() << "no Joists button";
    return std::optional<chrome::RButton>();
  };
  const std::string tip =
      "Pick the next nail-down or staple-down room whose joists aren't known "
      "yet, and answer in Properties";
  ASSERT_TRUE(entry() && button());
  EXPECT_EQ(entry()->tip_text, tip);
  EXPECT_EQ(button()->tip, tip);
  EXPECT_EQ(entry()->off_text, std::nullopt);
  EXPECT_EQ(button()->off, std::nullopt);

  // Goes through the window's general act call, where two tests above call joists_act directly;
  // the pick and the message must come out the same.
  v->act(w, shared::Act::Joists);
  EXPECT_EQ(v->selection.ids(), std::vector<std::string>{"Den"});
  EXPECT_EQ(v->message, "Den: which way do the joists run? It's in Properties.");

  // Den is the only room that asks, so one answer leaves no room waiting, and menu and ribbon must
  // both show the same reason.
  answer("Den", Joists::x);
  EXPECT_EQ(entry()->off_text, joists::all_answered_words);
  EXPECT_EQ(button()->off, joists::all_answered_words);
}

TEST_F(JoistsFrames, AnAnswerTheEditorRefusesPutsItsReasonOnTheMessageLine) {
  open_job(joists_test_job({"Den"}));
  v->message.reset();
  // Called without the group, which draws nothing for floating Coat, so the refusal comes from the
  // editor's own check. The reason must reach the user and no undo step may be left behind.
  window::apply_joists(*v, joists::Answer{"Coat", Joists::x});
  EXPECT_EQ(v->message,
            "Only a room with a nail-down or staple-down hard surface asks which way the joists "
            "run.");
  EXPECT_TRUE(v->editor->undo_steps.empty());
}

}  // namespace
}  // namespace grimsell
