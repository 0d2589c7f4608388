// The Seams view's inspector over the whole house, laid out inline: which form a pick gets, the
// carpet story's words, and each control's answer carried out as one named step once drawn.
#include "grimsell/views/seams_inspector_words.hpp"

#include "grimsell/ui/hover.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/seam_edits.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "layout/edits.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace grimsell {
namespace {

// Calls the word functions without a window. Several frame tests below build their expected words
// with these same functions, so a changed wording has to be caught here.
TEST(SeamsInspectorWords, TheSeamsWordFamilies) {
  EXPECT_EQ(seams::runs_words(job::Axis::x), "left to right ↔");
  EXPECT_EQ(seams::runs_words(job::Axis::y), "up and down ↕");
  const struct {
    layout::Why why;
    bool seams_held;
    const char* want;
  } whys[] = {
      {layout::Why::Held, false, "You flipped it."},
      {layout::Why::Held, true, "Held as laid when you changed its seams."},
      {layout::Why::Nose, false, "Over the nose, as marked on."},
      {layout::Why::Best, true, "Vandrel Pro's pick: it uses the least carpet."},
      {layout::Why::Stairs, false, "Down the steps."},
  };
  for (const auto& w : whys) EXPECT_EQ(seams::why_words(w.why, w.seams_held), w.want);
  // The inspector passes true from two rolls up, where the figure is one roll's share and no
  // longer the whole job's.
  EXPECT_EQ(seams::waste_tip(true),
            "The share of this roll's carpet that's cut off, not on the floor; just after Turn the "
            "carpet, what it was too (Undo turns it back)");
  EXPECT_EQ(seams::waste_tip(false),
            "The share of the job's carpet that's cut off, not on the floor; just after Turn the "
            "carpet, what it was too (Undo turns it back)");
  EXPECT_EQ(seams::seams_help,
            "Drag a seam on the plan, or use the Layout tab's Seams buttons. Alt+arrows: 1\", with "
            "Shift: 1'.");
  EXPECT_EQ(seams::strip_name(2, 3), "2.3");
  EXPECT_EQ(seams::strip_note(1, false), "1 piece (Vandrel Pro's)");
  EXPECT_EQ(seams::strip_note(3, true), "3 pieces (yours)");
  EXPECT_EQ(seams::strip_choice_tip("2.3", 1), "Cut strip 2.3 in 1 piece of the same length");
  EXPECT_EQ(seams::strip_choice_tip("2.3", 2), "Cut strip 2.3 in 2 pieces of the same length");
  layout::Fill fill;
  // Lengths count sixteenths of an inch, so these are 18" and 123", or 10'3". The label is
  // compared with `fill.size()`, which leaves the format of the size itself untested here.
  fill.width = units::Length{18 * 16};
  fill.cut = units::Length{123 * 16};
  EXPECT_EQ(seams::strip_label("2.3", fill), "Strip 2.3, " + fill.size());
}

// With a start, the move is the held shift less the start, reduced to 0 up to the width, and then
// less one width when it's over half. For -2320 from 0 on 2304 the remainder is -16, made 2288,
// which is over 1152 and so becomes -16 again.
TEST(SeamsInspectorWords, SeamsMovedIsTakenAroundZeroOnlyFromAStart) {
  // The greatest value less the least doesn't fit in 64 bits. The last row wants the difference
  // stopped at the greatest value and its remainder taken from there.
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  const struct {
    std::int64_t held;
    std::optional<std::int64_t> start;
    std::int64_t width;
    std::int64_t want;
  } cases[] = {
      {0, std::nullopt, 2304, 0},
      {2288, std::nullopt, 2304, 2288},  // no start: the held shift as it is
      {2288, 0, 2304, -16},              // a width less an inch reads as minus an inch
      {0, 48, 2304, -48},
      {-16, 48, 2304, -64},
      {1152, 0, 2304, 1152},  // half the width stays positive
      {1153, 0, 2304, -1151},
      {-2320, 0, 2304, -16},  // the remainder is taken non-negative first
      {37, 5, 1, 0},          // a width under 2 counts as 1
      {37, 5, 0, 0},
      {most, least, 2304, (most % 2304) > 1152 ? most % 2304 - 2304 : most % 2304},  // saturates
  };
  // The -1 only stands for "no start" in the failure message; the call itself gets the empty
  // optional.
  for (const auto& c : cases)
    EXPECT_EQ(seams::moved_by(c.held, c.start, c.width), c.want)
        << c.held << " from " << c.start.value_or(-1) << " by " << c.width;
}

// The inspector alone in a Properties column each frame, over the whole house laid out inline.
struct SeamsInspector : ::testing::Test, test_samples::WindowFrames {
  SeamsInspector() {
    open_sample("2026-06-22_whole-house");
    // A sample that didn't open leaves `v` empty; each test's first assertion then reports it,
    // since gtest's fatal assertions can't be used in a constructor.
    if (!v) return;
    // With the thread off, the layout is ready when `refresh_layout` returns, so a test can read
    // it on the next line.
    v->layout_threaded = false;
    v->refresh_layout();
    // `ImGui::End` closes the window that `begin_corner_panel` opened; without it the frame would
    // end with a window still open.
    draw = [this] {
      begin_corner_panel("properties", 340, 2000);
      v->seams_inspector(look.light);
      ImGui::End();
    };
  }
  plan::Editor& ed() { return *v->editor; }
  bool shows(std::string_view words) const { return find(words) != nullptr; }
  // The floor picker's Product row, known by "Product: {its value}".
  bool product_row() const {
    return std::ranges::any_of(drawn,
                               [](const ui::Drawn& d) { return d.label.starts_with("Product: "); });
  }
  void pick(std::vector<std::string> rooms) { v->selection.set(rooms); }
  // Gives an empty name before the first step, because `back()` must not be called on an empty
  // list.
  std::string last_step() { return ed().undo_steps.empty() ? "" : ed().undo_steps.back().name; }
  // Points into the layout on show, null for a room it doesn't have. Copy what must outlast a
  // `refresh_layout`, which can put another layout in its place.
  const layout::RoomLay* lay(const std::string& room) const { return v->layout->room(room); }
  // The first plain room the layout cuts fill strips for.
  std::string room_with_fills() const {
    // An empty string means no such room; the callers assert on that before they pick it.
    for (const layout::RoomLay& r : v->layout->rooms)
      if (r.why != layout::Why::Stairs && !r.fills.empty() && r.at) return r.room;
    return {};
  }
  std::string flight() const {
    for (const layout::RoomLay& r : v->layout->rooms)
      if (r.why == layout::Why::Stairs && r.at) return r.room;
    return {};
  }
};

// The room form needs exactly one room, so both none and two must fall through to the note. No
// flight is picked either, which would otherwise take the empty case.
TEST_F(SeamsInspector, NoOneRoomPickedAsksForOne) {
  ASSERT_TRUE(v && v->layout);
  std::vector<std::string> two;
  for (const layout::RoomLay& r : v->layout->rooms)
    if (r.at && two.size() < 2) two.push_back(r.room);
  ASSERT_EQ(two.size(), 2u);
  for (const std::vector<std::string>& picked : {std::vector<std::string>{}, two}) {
    pick(picked);
    frame();
    EXPECT_TRUE(shows(seams::pick_one_words)) << picked.size();
    EXPECT_FALSE(shows("Carpet direction")) << picked.size();
    EXPECT_FALSE(product_row()) << picked.size();
  }
}

TEST_F(SeamsInspector, APickedRoomTellsItsCarpetStory) {
  ASSERT_TRUE(v && v->layout);
  pick({"BR1"});
  frame();
  const layout::RoomLay& br1 = *lay("BR1");
  // "Not moved" follows from the room having neither a held shift nor a start: the move is then 0.
  // The `false` fits the same state, with no seams held.
  for (const std::string& words :
       {br1.name, std::string("Carpet direction"), std::string("The carpet runs"),
        seams::runs_words(br1.way), seams::why_words(br1.why, false), std::string("Seams"),
        std::string("Seams moved"), std::string("Not moved"), std::string("Pieces")})
    EXPECT_TRUE(shows(words)) << words;
  for (const layout::Piece& p : br1.pieces) EXPECT_TRUE(shows(p.name)) << p.name;
  EXPECT_TRUE(find(ui::Role::Button, seams::seams_help)) << "the Seams heading's help";
  EXPECT_EQ(tip_of("Waste"), hover::glued(seams::waste_tip(v->rolls_shown.size() >= 2)));
  EXPECT_TRUE(product_row());
  EXPECT_FALSE(shows(seams::pick_one_words));
  // A frame without a press returns no command, so the window has nothing to carry out.
  EXPECT_TRUE(ed().undo_steps.empty()) << "drawing changes nothing";
}

TEST_F(SeamsInspector, TheWhyFollowsTheRoomsHeldChoices) {
  ASSERT_TRUE(v && v->layout);
  pick({"BR1"});
  // Copied before the turn, because the layout it is read from is replaced below.
  const job::Axis own = lay("BR1")->way;
  v->seams_act(SeamsAsk{SeamsAsk::Flip{}});
  ASSERT_EQ(last_step(), "flip lay on " + ed().room_word("BR1"));
  // The reason is read from the layout on show, so the room must be laid again before the frame;
  // the held edit alone wouldn't change it.
  v->refresh_layout();
  frame();
  EXPECT_TRUE(shows("You flipped it."));
  EXPECT_TRUE(shows(seams::runs_words(own == job::Axis::x ? job::Axis::y : job::Axis::x)));
  // Sixteen sixteenths, one inch. The turn stays held as well, yet the words change, because a
  // held shift is enough to make them speak of seams.
  v->seams_act(SeamsAsk{SeamsAsk::Shift{16}});
  v->refresh_layout();
  frame();
  EXPECT_TRUE(shows("Held as laid when you changed its seams."));
  EXPECT_FALSE(shows("You flipped it."));
}

TEST_F(SeamsInspector, SeamsMovedFromADrawnStartReadsAroundZero) {
  ASSERT_TRUE(v && v->layout);
  pick({"BR1"});
  const layout::Layout* roll = v->seam_roll("BR1");
  ASSERT_TRUE(roll);
  const std::int64_t w = roll->settings.usable().v;
  // The shift below is the width less 16 sixteenths. On a width of whole inches it is itself whole
  // inches, so no fraction enters the words compared.
  ASSERT_EQ(w % 16, 0) << "the case needs a whole-inch usable width";
  // Held a width less an inch over, moved there from a start of 0.
  ed().shift_seams("BR1", units::Length{w - 16}, lay("BR1")->way, false, false);
  v->refresh_layout();
  // The start is put in by hand, as `shift_seams` is called on the editor directly. With a width
  // of 2304 the move is 2288, over half, and so reads as -16, one inch back.
  v->seam_moves = {{"BR1", 0}};
  frame();
  EXPECT_TRUE(shows("-0'1"));
  // Without the start the held shift shows as it is.
  v->seam_moves.clear();
  // The job still holds the same shift; only the start is gone, so the figure is no longer taken
  // around zero.
  frame();
  EXPECT_TRUE(shows("+" + units::Length{w - 16}.fmt_sheet()));
}

TEST_F(SeamsInspector, AStripsCountIsOneFillStepOnlyWhenItChangesSomething) {
  ASSERT_TRUE(v && v->layout);
  const std::string room = room_with_fills();
  ASSERT_FALSE(room.empty()) << "the whole house has a room with a narrow strip";
  pick({room});
  frame();
  // A copy, since the counts are compared with it after the layout has been made again.
  const layout::Fill fill = lay(room)->fills.front();
  // Up to four choices make a segmented row, whose counts are buttons that `click` finds by their
  // number; a list would hide them until opened.
  ASSERT_LE(fill.most, 4u);
  const std::string name = seams::strip_name(lay(room)->number, fill.strip);
  EXPECT_TRUE(shows("Narrow strips"));
  EXPECT_TRUE(shows(seams::strip_label(name, fill)));
  ASSERT_FALSE(fill.held);
  EXPECT_EQ(tip_of("2"), seams::strip_choice_tip(name, 2));

  // The layout's own count picked becomes the user's.
  const std::string count = std::to_string(fill.pieces);
  // The count pressed is the one already laid. It still makes a step, because the strip isn't held
  // yet and the press makes it so.
  click(count);
  EXPECT_EQ(ed().undo_steps.size(), 1u);
  EXPECT_EQ(last_step(), "fill pieces in " + ed().room_word(room));
  v->refresh_layout();
  frame();
  EXPECT_TRUE(lay(room)->fills.front().held) << "the count is the user's now";
  // A strip in n pieces has n - 1 butts: 3 pieces meet at 2 of them.
  ASSERT_EQ(lay(room)->fills.front().butts.size() + 1, fill.pieces);

  // Picked again: nothing changes when there are no butts to put back.
  click(count);
  // One piece has no butts, so the second press asks nothing and the steps stay at 1. With more
  // pieces the press hands the butts back to the layout, which is a second step.
  EXPECT_EQ(ed().undo_steps.size(), fill.pieces == 1 ? 1u : 2u);

  // Another count is a step of its own.
  const std::size_t before = ed().undo_steps.size();
  // Takes 2 when the strip is in one piece and 1 otherwise, so the press is sure to be another
  // count.
  click(fill.pieces == 1 ? "2" : "1");
  EXPECT_EQ(ed().undo_steps.size(), before + 1);
  // Read from the job's record and not from the layout on show, so no new layout is needed before
  // these checks.
  const job::RoomLayout* entry = ed().job.layout->room(room);
  ASSERT_TRUE(entry);
  ASSERT_EQ(entry->fills.size(), 1u);
  EXPECT_EQ(entry->fills[0].count, fill.pieces == 1 ? 2u : 1u);
}

TEST_F(SeamsInspector, AStripOfFiveChoicesIsAListWithItsNoteUnder) {
  ASSERT_TRUE(v && v->layout);
  const std::string room = room_with_fills();
  ASSERT_FALSE(room.empty());
  pick({room});
  // Raises the limit in the layout on show itself, just past the four that fit a segmented row. A
  // `refresh_layout` after this would lay the room again and lose the change.
  for (layout::RoomLay& r : v->layout->rooms)
    if (r.room == room) r.fills.front().most = 5;
  frame();
  const layout::Fill& fill = lay(room)->fills.front();
  const std::string label =
      seams::strip_label(seams::strip_name(lay(room)->number, fill.strip), fill);
  const std::string row = label + ": " + std::to_string(fill.pieces);
  ASSERT_TRUE(find(ui::Role::Button, row));
  EXPECT_EQ(tip_of(row), seams::strip_list_tip);
  EXPECT_TRUE(shows(seams::strip_note(fill.pieces, false)));
  // A closed list draws only its row, while a segmented row would have drawn a button for each
  // count, 5 included.
  EXPECT_FALSE(find(ui::Role::Button, "5")) << "no segmented row";
}

TEST_F(SeamsInspector, StairsListTheirChecksAndShowTheStairsPanelOnly) {
  ASSERT_TRUE(v && v->layout);
  const std::string stairs = flight();
  ASSERT_FALSE(stairs.empty()) << "the whole house has stairs laid on the plan";
  pick({stairs});
  frame();
  EXPECT_TRUE(shows("Down the steps."));
  EXPECT_TRUE(shows(seams::stairs_cut_words));
  EXPECT_TRUE(shows("Top riser")) << "the stairs panel follows";
  // ("Pieces" is the stairs panel's own heading.)
  for (const char* none : {"Seams moved", "Narrow strips", "Needs a look"})
    EXPECT_FALSE(shows(none)) << none;
  // The checks must be there although their "Needs a look" heading is not: stairs list them
  // straight under the cutting words.
  for (const layout::Check& c : lay(stairs)->checks) EXPECT_TRUE(shows(c.text)) << c.text;
}

TEST_F(SeamsInspector, AMeasuredFlightPickedAloneShowsItsFactsAndStairsPanel) {
  ASSERT_TRUE(v && v->layout);
  ASSERT_FALSE(ed().solved.flights.empty()) << "the whole house has a measured flight";
  // The flight is looked at only when no room is picked, so the picks are cleared first.
  pick({});
  v->flight_pick = ed().solved.flights.front().id;
  frame();
  EXPECT_TRUE(product_row());
  EXPECT_TRUE(shows("Top riser")) << "the stairs panel";
  EXPECT_FALSE(shows(seams::pick_one_words));
  EXPECT_FALSE(shows("Carpet direction"));
  // An id that matches no measured flight must count as no pick at all, which brings the note
  // back.
  v->flight_pick = "no such flight";
  frame();
  EXPECT_TRUE(shows(seams::pick_one_words));
}

TEST_F(SeamsInspector, ARoomNotYetLaidShowsItsTitleAndProductOnly) {
  ASSERT_TRUE(v && v->layout);
  pick({"BR1"});
  // Read before the room is taken out of the layout, after which `lay` would return null.
  const std::string name = lay("BR1")->name;
  // Only the layout loses the room; the plan keeps it, so the title must now come from the plan's
  // own name. The layout isn't refreshed, as that would bring the room back.
  std::erase_if(v->layout->rooms, [](const layout::RoomLay& r) { return r.room == "BR1"; });
  frame();
  EXPECT_TRUE(shows(name));
  EXPECT_TRUE(product_row());
  for (const char* none : {"Carpet direction", "Seams moved", "Pieces"})
    EXPECT_FALSE(shows(none)) << none;
  EXPECT_FALSE(shows(seams::pick_one_words));
}

}  // namespace
}  // namespace grimsell
