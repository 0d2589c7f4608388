// The stairs panel over the hall sample's measured flight, laid out inline: its words, and each
// answer carried out as one named step on the editor.
#include "grimsell/views/flight_facts.hpp"

#include "grimsell/panels/cards_test_util.hpp"
#include "grimsell/shared/flight_ask.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "job/flight.hpp"
#include "layout/flights.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/stairs_edit.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

namespace grimsell {
namespace {

// Calls the wording functions directly, with no viewer, job or frame, so a failure here lies in
// the words and not in how the panel draws them.
TEST(FlightWords, TheStairsWordFamilies) {
  using flights::RiserFacts;
  // Lengths count sixteenths of an inch: 124 is 7 3/4", which reads as 8" once given in whole
  // inches. The first row's text, 7 1/2", differs from its height on purpose, so the row fails if
  // the height is ever taken ahead of the measured text.
  const struct {
    RiserFacts riser;
    std::optional<std::string> want;
  } risers[] = {
      {{units::Length{124}, std::string("7 1/2\"")}, "7 1/2\""},  // the measured text first
      {{units::Length{124}, std::nullopt}, "8\""},                // else whole inches
      {{std::nullopt, std::nullopt}, std::nullopt},
  };
  for (const auto& r : risers) EXPECT_EQ(flights::riser_words(r.riser), r.want);

  // The flag says whose pieces they are: true gives "(yours)". One piece is checked apart from
  // several because the noun changes.
  EXPECT_EQ(flights::cut_in_words(1, false), "1 piece (Vandrel Pro's)");
  EXPECT_EQ(flights::cut_in_words(2, true), "2 pieces (yours)");
  EXPECT_EQ(flights::cut_in_words(3, false), "3 pieces (Vandrel Pro's)");
  EXPECT_EQ(flights::chip_tip(1), "Cut the stairs' carpet into 1 piece of whole steps");
  EXPECT_EQ(flights::chip_tip(3), "Cut the stairs' carpet into 3 pieces of whole steps");
}

constexpr const char* flight_panel_stairs = "Main stairs";

// The panel drawn in a Properties column of its own each frame; layouts are made inline, so
// each frame after a change shows the job as it now is.
struct FlightPanel : ::testing::Test, test_samples::WindowFrames {
  // A constructor can't use the ASSERT macros, so when the sample doesn't open it returns early
  // and leaves draw unset. That is why the tests assert v and its editor before their first frame.
  FlightPanel() {
    open_sample("2026-09-22_stairs-hall");
    if (!v) return;
    v->layout_threaded = false;
    // flight_panel can return before it draws anything, but it always comes back here, so
    // ImGui::End still closes the window opened above it.
    draw = [this] {
      begin_corner_panel("properties", 340, 900);
      const controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
      v->flight_panel(kit, flight_panel_stairs);
      ImGui::End();
    };
  }
  bool shows(std::string_view words) const { return find(words) != nullptr; }
  // The reference points into the job, so call this again after a change instead of keeping the
  // result. A value needed across a click must be copied first.
  const job::Flight& flight() const {
    for (const job::Section& s : v->editor->job.sections)
      if (s.flights)
        for (const job::Flight& f : *s.flights)
          if (f.id == flight_panel_stairs) return f;
    // ASSERT can't be used in a function that returns a value. The failure is recorded and a
    // static stand-by returned, so the reference stays valid while the test runs on.
    ADD_FAILURE() << "no flight";
    static const job::Flight none;
    return none;
  }
  // No value and an empty list mean different things: no value is a job that holds no split for
  // the flight, an empty list is the user's own choice of one uncut piece.
  std::optional<std::vector<std::uint32_t>> split() const {
    if (v->editor->job.layout)
      for (const job::RoomLayout& e : v->editor->job.layout->rooms)
        if (e.room == flight_panel_stairs) return e.split;
    return std::nullopt;
  }
  // The flight as step names name it.
  std::string stairs_word() const { return v->editor->room_word(flight_panel_stairs); }
  // Calling back() on an empty list is undefined, so a job with no steps yet gives an empty name.
  std::string last_step() const {
    return v->editor->undo_steps.empty() ? std::string() : v->editor->undo_steps.back().name;
  }
  // Needs a layout, which the first frame makes: tests call frame() and assert v->layout before
  // this. The reference is into that layout, so read it anew after a change.
  const layout::FlightLay& lay() const {
    for (const layout::RoomLay& r : v->layout->rooms)
      if (r.room == flight_panel_stairs && r.flight) return *r.flight;
    ADD_FAILURE() << "no flight laid";
    static const layout::FlightLay none;
    return none;
  }
};

TEST_F(FlightPanel, AMeasuredFlightWithATypedTopRiserShowsItsFactsAndControls) {
  ASSERT_TRUE(v && v->editor);
  ASSERT_TRUE(v->riser_of(flight_panel_stairs));
  // 7*16+12 is 124 sixteenths, or 7 3/4", parsed from the flight's typed top riser. The facts keep
  // the exact height; the labels below round it to 8".
  EXPECT_EQ(*v->riser_of(flight_panel_stairs),
            (flights::RiserFacts{units::Length{7 * 16 + 12}, std::nullopt}));
  EXPECT_FALSE(v->riser_of("Hall")) << "a room is no flight";
  frame();
  ASSERT_TRUE(v->layout);
  const layout::FlightLay& f = lay();
  for (const char* words : {"Top riser", "Add top riser: 8\"", "Typed by you: not measured.",
                            "Riser height: 8\"", "Pieces", "Cut in", "Reset pieces"})
    EXPECT_TRUE(shows(words)) << words;
  // Splits are the cuts between pieces, so two splits make three pieces and none makes one. The
  // false goes with a job that holds no split of its own.
  EXPECT_TRUE(shows(flights::cut_in_words(f.splits.size() + 1, false)));
  EXPECT_FALSE(shows("No riser height: nothing is added to the cut."));
  EXPECT_EQ(tip_of("Add top riser: 8\""),
            "Add the riser above the top step to these stairs' carpet");
  EXPECT_EQ(tip_of("Riser height: 8\""), "Click to type the top riser's height, then press Enter");
  EXPECT_EQ(tip_of("Reset pieces"), "Nothing to put back: the pieces are as they were first cut.");
  EXPECT_TRUE(find(ui::Role::Button, "Reset pieces")->state.disabled);
  // The chips run from 1 up to and including the most pieces the layout allows, so the loop's end
  // is inclusive.
  for (std::uint64_t n = 1; n <= f.most; ++n)
    EXPECT_EQ(tip_of(std::to_string(n)), flights::chip_tip(n));
  for (const layout::RoomLay& r : v->layout->rooms) {
    if (r.room != flight_panel_stairs) continue;
    for (const layout::Piece& p : r.pieces) {
      EXPECT_TRUE(shows(p.name + ": " + p.what().value_or(""))) << p.name;
      EXPECT_TRUE(shows(p.size())) << p.name;
    }
  }
}

// Follows one flight from the layout's pieces to the user's, through moves, and back by a reset.
// The parts build on each other, so their order matters.
TEST_F(FlightPanel, PiecesAndSplitsAreNamedStepsAndAMoveAgainstTheEndDoesNothing) {
  ASSERT_TRUE(v && v->editor);
  frame();
  ASSERT_TRUE(v->layout);
  const std::uint32_t steps = lay().steps;
  // The presses below need a chip for two pieces, and so a first split to move.
  ASSERT_GE(lay().most, 2u);
  const std::size_t count = lay().splits.size() + 1;

  // The current count while the pieces are the layout's: taken as the user's own.
  std::size_t before = v->editor->undo_steps.size();
  // The number stays the same, yet a step is due: flight_ask writes the even split into the job,
  // which held none before.
  click(std::to_string(count));
  frame();
  EXPECT_EQ(v->editor->undo_steps.size(), before + 1);
  EXPECT_EQ(last_step(), "pieces on " + stairs_word());
  EXPECT_EQ(split(), layout::even_split(steps, count));
  EXPECT_TRUE(shows(flights::cut_in_words(count, true)));
  // Once they are the user's, the current count asks nothing.
  before = v->editor->undo_steps.size();
  click(std::to_string(count));
  frame();
  EXPECT_EQ(v->editor->undo_steps.size(), before);

  const std::uint32_t half = layout::even_split(steps, 2).front();
  // Each row starts from the split the one before it left. Splits count steps from the top, so
  // Down adds one and Up takes it away: with a split after step 6, Down gives 7 and Up gives 6
  // again. The first row records a step only if the pieces held at that point aren't already two.
  const struct {
    const char* press;
    std::vector<std::uint32_t> want;
    const char* step;
  } presses[] = {
      {"2", {half}, "pieces on "},
      {"Down, split 1", {half + 1}, "pieces on "},
      {"Up, split 1", {half}, "pieces on "},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.press);
    before = v->editor->undo_steps.size();
    click(p.press);
    frame();
    EXPECT_EQ(v->editor->undo_steps.size(), before + 1);
    EXPECT_EQ(last_step(), p.step + stairs_word());
    EXPECT_EQ(split(), p.want);
    EXPECT_TRUE(shows("Split 1, after step " + std::to_string(p.want.front())));
  }
  EXPECT_EQ(tip_of("Up, split 1"), "Move this split one step up the stairs");
  EXPECT_EQ(tip_of("Down, split 1"), "Move this split one step down the stairs");

  // A split held at the top step can't go further up: nothing is recorded.
  v->editor->set_flight_pieces(flight_panel_stairs, {1});
  frame();
  // Counted after the split was set directly on the editor, so that change can't be mistaken for
  // the click's.
  before = v->editor->undo_steps.size();
  click("Up, split 1");
  frame();
  EXPECT_EQ(v->editor->undo_steps.size(), before);
  // One less would be 0, leaving no steps above the split. The move gives no list, so flight_ask
  // never reaches the editor.
  EXPECT_EQ(split(), (std::vector<std::uint32_t>{1}));

  EXPECT_FALSE(find(ui::Role::Button, "Reset pieces")->state.disabled);
  EXPECT_EQ(tip_of("Reset pieces"), "Put the pieces back the way they were first cut");
  click("Reset pieces");
  frame();
  EXPECT_EQ(last_step(), "reset pieces on " + stairs_word());
  EXPECT_EQ(split(), std::nullopt);
  EXPECT_TRUE(find(ui::Role::Button, "Reset pieces")->state.disabled);
}

TEST_F(FlightPanel, TheRiserTickKeepsTheTypedHeightAndTheFieldOpensAndCloses) {
  ASSERT_TRUE(v && v->editor);
  frame();
  // A copy, not a reference, because the clicks below change the job it is read from.
  const std::optional<std::string> typed = flight().top_riser;
  ASSERT_TRUE(typed);
  click("Add top riser: 8\"");
  frame();
  EXPECT_EQ(flight().add_riser, std::optional<bool>(false));
  EXPECT_EQ(flight().top_riser, typed) << "the typed height stays for the next time";
  EXPECT_FALSE(v->message);
  EXPECT_FALSE(v->flight_field) << "a known height needs no field";
  click("Add top riser: 8\"");
  frame();
  // Passes for true and for unset alike: what matters is that the riser is no longer turned off.
  EXPECT_NE(flight().add_riser, std::optional<bool>(false));
  EXPECT_EQ(flight().top_riser, typed);

  click("Riser height: 8\"");
  frame();
  EXPECT_EQ(v->flight_field, (FlightField{flight_panel_stairs, "", FlightFieldKind::TopRiser}));
  EXPECT_TRUE(shows("Type inches (10, 7 1/2) or a length, Enter. Esc cancels."));
  EXPECT_FALSE(shows("Riser height: 8\""));
  EXPECT_EQ(tip_of("Cancel"), "Close the field and keep the old value\u00A0(Esc)");
  click("Cancel");
  frame();
  EXPECT_FALSE(v->flight_field);
  EXPECT_TRUE(shows("Riser height: 8\""));
}

TEST_F(FlightPanel, AMeasuredRiserIsShownAsMeasuredAndOffersNoHeightButton) {
  ASSERT_TRUE(v && v->editor);
  // The typed top riser stays in the job beside the new measured one, so riser_of reports both and
  // the panel has to prefer the measured text.
  v->editor->change([](job::Job& j) {
    for (job::Section& s : j.sections)
      if (s.flights)
        for (job::Flight& f : *s.flights) f.riser = "0'7 1/2";
  });
  ASSERT_TRUE(v->riser_of(flight_panel_stairs));
  EXPECT_EQ(v->riser_of(flight_panel_stairs)->measured, std::optional<std::string>("0'7 1/2"));
  frame();
  EXPECT_TRUE(shows("Add top riser: 0'7 1/2"));
  EXPECT_TRUE(shows("Riser 0'7 1/2, as measured."));
  EXPECT_FALSE(shows("Typed by you: not measured."));
  // A measured riser leaves nothing to type, so both forms of the height button must be gone: the
  // one showing a height and the one asking for it.
  EXPECT_FALSE(shows("Riser height: 8\""));
  EXPECT_FALSE(shows("Type riser height"));
}

// Drawn stairs with no top riser height, held in one piece.
struct DrawnFlightPanel : ::testing::Test, test_samples::WindowFrames {
  // Twelve steps with 10" treads run 120", which is the 10'0 length of the drawn outline. The
  // viewer is built from the job before the job is moved into the editor; the other way round it
  // would get a moved-from job.
  DrawnFlightPanel() {
    job::DrawnRoom stairs = test_cards::drawn_room(
        "S1", "Stairs", {{"0'0", "0'0"}, {"3'0", "0'0"}, {"3'0", "10'0"}, {"0'0", "10'0"}});
    stairs.flight = job::DrawnFlight{.steps = 12, .tread = "0'10", .riser = "0'7"};
    // The tick starts off, so the first click on it turns the riser on.
    stairs.flight->add_riser = false;
    job::Job job;
    job.drawn = std::vector{stairs};
    job.layout = job::Layout{};
    job.layout->rooms.push_back(job::RoomLayout::make("S1"));
    // An empty list, not a missing one: this is what makes the panel say "1 piece (yours)".
    job.layout->rooms.back().split = std::vector<std::uint32_t>{};
    v = test_samples::unsolved_viewer(w, job);
    v->editor = std::make_unique<plan::Editor>(test_samples::editor_of(std::move(job)));
    v->installed = &installed;
    v->layout_threaded = false;
    draw = [this] {
      begin_corner_panel("properties", 340, 900);
      const controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
      v->flight_panel(kit, "S1");
      ImGui::End();
    };
  }
  bool shows(std::string_view words) const { return find(words) != nullptr; }
};

TEST_F(DrawnFlightPanel, TickingWithNoHeightOpensTheFieldAndWarnsUntilOneIsTyped) {
  ASSERT_TRUE(v && v->editor);
  // Empty facts, not a missing result: the flight is known but has no top riser height. The 0'7
  // riser given to the drawn flight doesn't stand in for one.
  EXPECT_EQ(v->riser_of("S1"), (flights::RiserFacts{}));
  frame();
  ASSERT_TRUE(v->layout);
  for (const char* words : {"Add top riser", "Type riser height", "1 piece (yours)"})
    EXPECT_TRUE(shows(words)) << words;
  EXPECT_EQ(tip_of("Type riser height"), "Click to type the top riser's height, then press Enter");
  EXPECT_FALSE(shows("Typed by you: not measured."));
  EXPECT_FALSE(shows("Up, split 1")) << "one piece: no split";
  EXPECT_FALSE(shows("No riser height: nothing is added to the cut."));

  // flight_ask first turns the riser on, then opens the field, since the editor didn't refuse and
  // there is neither a typed nor a measured height.
  click("Add top riser");
  frame();
  EXPECT_EQ(v->flight_field, (FlightField{"S1", "", FlightFieldKind::TopRiser}));
  EXPECT_TRUE(shows("No riser height: nothing is added to the cut."));
  EXPECT_FALSE(shows("Type riser height")) << "the field is open in its place";

  // A height entered (as the window's field does on Enter): the warning goes, the height shows
  // on the tick box.
  EXPECT_FALSE(v->editor->set_riser(
      "S1", plan::stairs::TopRiser{plan::stairs::top_riser::Height{units::Length{7 * 16}}}));
  // The height went straight to the editor, which leaves the viewer's field open, so the test
  // closes it by hand.
  v->flight_field.reset();
  frame();
  EXPECT_FALSE(shows("No riser height: nothing is added to the cut."));
  EXPECT_TRUE(shows("Add top riser: 7\""));
  EXPECT_TRUE(shows("Typed by you: not measured."));
}

TEST_F(DrawnFlightPanel, ALockedFlightRefusesTheTopRiserAndSaysWhy) {
  ASSERT_TRUE(v && v->editor);
  v->editor->change([](job::Job& j) { j.locked = std::vector<std::string>{"S1"}; });
  frame();
  // Counted after the lock is set, so a step recorded for the lock itself doesn't upset the
  // comparison.
  const std::size_t before = v->editor->undo_steps.size();
  click("Add top riser");
  frame();
  // The editor's refusal becomes the viewer's message, and a message being set is also what keeps
  // flight_ask from opening the height field.
  EXPECT_EQ(v->message, std::optional<std::string>(locked_words));
  EXPECT_EQ(v->editor->undo_steps.size(), before);
  EXPECT_FALSE(v->flight_field) << "nothing was turned on";
  EXPECT_FALSE(shows("No riser height: nothing is added to the cut."));
}

// The stairs card in Properties hands its asks to the window after the frame's cards, which
// carries them out on the picked flight: a row opens its value's field, Cancel closes it, the
// other style is one named step.
struct StairsCard : ::testing::Test, test_samples::WindowFrames {};

TEST_F(StairsCard, ItsRowsOpenAndCloseTheFieldAndItsStyleIsOneStep) {
  open_sample("2026-11-09_two-floors");
  display_width = 1600;
  display_height = 1000;
  const std::string picked[] = {"ST"};
  v->selection.set(picked);
  frame();
  frame();
  click("Steps: 13");
  frame();
  EXPECT_EQ(v->flight_field, (FlightField{"ST", "", FlightFieldKind::Steps}));
  click("Cancel");
  frame();
  EXPECT_EQ(v->flight_field, std::nullopt);
  // Checks the starting style first: if the stairs were waterfall already, the click below would
  // prove nothing.
  ASSERT_EQ(v->editor->flight_of("ST")->style, job::StairStyle::hollywood);
  const std::size_t before = v->editor->undo_steps.size();
  click("Waterfall");
  frame();
  EXPECT_EQ(v->editor->flight_of("ST")->style, job::StairStyle::waterfall);
  EXPECT_EQ(v->editor->undo_steps.size(), before + 1);
  // The flight's own carpet facts go through the same door: Cancel on the riser's field.
  v->flight_ask("ST", FlightAsk{FlightAsk::OpenField{FlightFieldKind::TopRiser}});
  // No frame is needed here: flight_ask sets and clears the field at once, before it looks at the
  // layout or the riser.
  EXPECT_EQ(v->flight_field, (FlightField{"ST", "", FlightFieldKind::TopRiser}));
  v->flight_ask("ST", FlightAsk{FlightAsk::CloseField{}});
  EXPECT_EQ(v->flight_field, std::nullopt);
}

}  // namespace
}  // namespace grimsell
