// The furniture card: its measures from the room's walls (saturating at the 64-bit ends), the
// refusals in the furniture's own words, its typed rows and buttons carried out through the job
// window as one step each, and the furniture list's starters and Cancel.
#include "grimsell/panels/cards_test_util.hpp"
#include "grimsell/panels/furnish_card.hpp"
#include "grimsell/panels/furnish_rules.hpp"
#include "grimsell/shared/refusal.hpp"
#include "plan/furniture.hpp"
#include "plan/shape.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace grimsell {
namespace {

using test_cards::CardFrames;

// The two ends of the coordinate range, where a plain sum or difference would overflow.
constexpr std::int64_t furnish_test_most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t furnish_test_least = std::numeric_limits<std::int64_t>::min();

// A null want marks a row whose result is held at an end of the range. The others are spelled out
// at 192 units to the foot: 384 is 2'0 and -96 is -0'6.
TEST(FurnishRules, DistancesFromTheWallsSaturateAndKeepTheirSign) {
  const struct {
    std::int64_t edge, wall;
    const char* want;
  } cases[] = {
      {384, 0, "2'0"},
      {-96, 0, "-0'6"},  // left of the wall
      {0, 0, "0'0"},
      {furnish_test_most, -1, nullptr},  // past the largest: held there
      {furnish_test_least, 1, nullptr},  // past the smallest: held there
      {furnish_test_least, furnish_test_most, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edge);
    const std::string got = furnish::wall_distance(c.edge, c.wall);
    if (c.want != nullptr) {
      EXPECT_EQ(got, c.want);
    } else {
      // The edge's sign tells which end the row runs into: the largest value less -1 goes past the
      // top, the smallest less 1 past the bottom.
      const std::int64_t held = c.edge > 0 ? furnish_test_most : furnish_test_least;
      EXPECT_EQ(got, units::Length{held}.fmt_sheet());
      // The line above expects text from the same formatter the code uses, so the minus sign is
      // checked on its own here.
      EXPECT_EQ(got.starts_with('-'), held < 0);
    }
  }

  plan::furniture::FurnitureShape piece;
  // The two coordinates differ in sign and size, so a move that swapped the axes or touched the
  // wrong one would show. From the left, 100 + 384 gives x 484 and y stays 700; from the top, 200
  // + 192 gives y 392 and x stays -500.
  piece.min = {-500, 700};
  const struct {
    plan::View wall;
    furnish::FromWall from;
    std::int64_t typed;
    plan::View want;
  } moves[] = {
      {{100, 200}, furnish::FromWall::Left, 384, {484, 700}},
      {{100, 200}, furnish::FromWall::Top, 192, {-500, 392}},
      {{furnish_test_most - 5, 0}, furnish::FromWall::Left, 384, {furnish_test_most, 700}},
      {{0, furnish_test_most}, furnish::FromWall::Top, 1, {-500, furnish_test_most}},
  };
  for (const auto& m : moves)
    EXPECT_EQ(furnish::moved_spot(m.wall, piece, m.from, units::Length{m.typed}), m.want);
}

TEST(FurnishRules, TheRoomsLeftAndTopAreItsLeastCoordinatesApart) {
  plan::RoomShape room;
  // The parentheses around the braced value are needed: without them the macro would take its
  // comma as the start of another argument.
  EXPECT_EQ(furnish::room_left_top(room), (plan::View{0, 0})) << "no points";
  // An L whose leftmost point is not its topmost.
  room.outline = {{50, -20}, {400, -20}, {400, 300}, {-70, 300}, {-70, 100}, {50, 100}};
  // No outline point lies at (-70, -20): x comes from the left side's points and y from the top
  // side's, so picking any single corner would fail.
  EXPECT_EQ(furnish::room_left_top(room), (plan::View{-70, -20}));
  // Each point holds the smallest value on one axis only, so the scan has to mix two points even
  // at the end of the range.
  room.outline = {{furnish_test_least, 5}, {3, furnish_test_least}};
  EXPECT_EQ(furnish::room_left_top(room), (plan::View{furnish_test_least, furnish_test_least}));
}

// Three rows have furniture wording of their own; Locked stands for the reasons that fall through
// to the shared sentence.
TEST(FurnishRules, RefusalsSayWhatStoppedThePiece) {
  const struct {
    plan::Refused reason;
    std::string want;
  } cases[] = {
      {plan::Refused::PartOfMerge,
       "That's a part of a merged room: close Edit parts, then put furniture in the room."},
      {plan::Refused::StairsNotShaped, "Furniture goes in a room, not on stairs."},
      {plan::Refused::NeedsName, "A piece needs a name: the old one is back."},
      {plan::Refused::Locked, std::string(locked_words)},
  };
  for (const auto& c : cases) EXPECT_EQ(furnish::furniture_refusal(c.reason), c.want);
}

// A 20'0 by 10'0 drawn room away from the plan's zero whose name holds the toolkit's id marker,
// with a sofa standing 6 inches past its left wall.
struct FurnishCard : CardFrames {
  const std::string den = "Den ##2";
  FurnishCard() {
    job::DrawnRoom room = test_cards::drawn_room(
        "D1", den, {{"3'0", "1'0"}, {"23'0", "1'0"}, {"23'0", "11'0"}, {"3'0", "11'0"}});
    // At 192 units to the foot the sofa is 7'0 by 3'0. Its left edge is at 480, 2'6, and the
    // room's left wall at 3'0, 576, so it stands 96 units, or six inches, past the wall.
    room.furniture =
        std::vector<job::furniture::Furniture>{{"Sofa",
                                                job::furniture::Size::of(units::Length{1344}),
                                                job::furniture::Size::of(units::Length{576}),
                                                {units::Length{480}, units::Length{576}},
                                                job::furniture::Turned::no}};
    job::Job job;
    job.drawn = std::vector{room};
    open_job(std::move(job));
    // The piece is named by its room's id and its place in that room's list, so index 0 is the
    // sofa.
    v->furniture_pick = plan::furniture::FurnitureRef{"D1", 0, true};
    frame();
    frame();
  }
  // Looks the piece up afresh at each call, so a test sees the plan as it stands after an edit.
  // With the piece gone, at() throws rather than reading past the list.
  const plan::furniture::FurnitureShape& sofa() const { return room("D1").furniture.at(0); }
  // The tests judge an action by how this count moves: one more for a change carried out, the same
  // for a refusal or a value that was already there.
  std::size_t steps() const { return v->editor->undo_steps.size(); }
};

TEST_F(FurnishCard, TheCardShowsForThePickedPieceOnlyWithItsRowsAndTips) {
  EXPECT_TRUE(furniture_drew);
  EXPECT_TRUE(find(ui::Role::Text, "Furniture"));
  EXPECT_TRUE(find(ui::Role::Text,
                   "Drawn only: it changes no SF, perimeter or cut. Seams run "
                   "under it when that costs no more carpet."));
  for (const char* row : {"Name", "Width", "Depth", "From left wall", "From top wall"})
    EXPECT_TRUE(find(ui::Role::Field, row)) << row;
  // A no-break space joins the key's name to the tip's last word, so the expected text must hold
  // that character and not a plain space.
  EXPECT_EQ(tip_of("Turn"), "Turn it a quarter about its middle\u00A0(R)");
  EXPECT_EQ(tip_of("Delete furniture"), "Take this piece off the plan\u00A0(Delete)");
  // The room's name is shown whole: its "##" is only words.
  EXPECT_EQ(tip_of("Room: Den ##2"), "Pick the room this piece is in");

  // The distance shown is the box's edge less the wall's: typing it again changes nothing, where
  // any other text would be read (and a negative one refused).
  retype("From left wall", "-0'6");
  EXPECT_EQ(steps(), 0u);
  EXPECT_FALSE(find(ui::Role::Text, "A length can't be less than 0."));
  retype("From top wall", "5'0");  // the sofa's far edge, 6'0 up, is 5'0 under the room's top
  // The streamed step name is evaluated only when the check fails, and then the list has an entry;
  // back() on an empty list would be undefined.
  EXPECT_EQ(steps(), 0u) << v->editor->undo_steps.back().name;

  // A room picked, or no piece: no card.
  v->selection.set(std::vector<std::string>{"D1"});
  frame();
  // The furniture pick is still set here, so this shows that a picked room wins over it.
  EXPECT_FALSE(furniture_drew);
  v->selection.clear();
  // The room holds one piece, at index 0, so index 4 is a pick that finds nothing.
  v->furniture_pick = plan::furniture::FurnitureRef{"D1", 4, true};
  frame();
  EXPECT_FALSE(furniture_drew);
}

TEST_F(FurnishCard, TypedRowsBecomeOneStepEachAndABlankNameIsRefusedUnderItsRow) {
  // The wall lines come from the room, which none of the typed rows moves, so they still hold
  // after the last row.
  const plan::View wall = furnish::room_left_top(room("D1"));
  // Copied by value, to be compared with the position after the moves.
  const plan::View before = sofa().min;
  const struct {
    const char* row;
    const char* typed;
    const char* step;
  } cases[] = {
      {"Name", "  Piano ", "rename sofa"},    {"Width", "5", "size piano"},
      {"Depth", "2'6", "size piano"},         {"From left wall", "2'0", "move piano"},
      {"From top wall", "1'0", "move piano"},
  };
  // The rows run in order on one piece and build on each other: the rename comes first, which is
  // why the later steps say piano rather than sofa. The spaces around the typed name are trimmed
  // away.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const std::size_t was = steps();
    retype(c.row, c.typed);
    // ASSERT stops the test here, so the step read on the next line is the one this row made and
    // not an older one.
    ASSERT_EQ(steps(), was + 1) << v->message.value_or("");
    EXPECT_EQ(v->editor->undo_steps.back().name, c.step);
    EXPECT_FALSE(v->message);
  }
  const plan::furniture::FurnitureShape& now = sofa();
  EXPECT_EQ(now.piece.name, "Piano");
  // The size keeps the text as it was typed beside the length it was read as: a bare 5 is five
  // feet, 5 x 192 = 960.
  EXPECT_EQ(now.piece.width.text, "5");
  EXPECT_EQ(now.piece.width.length, units::Length{960});
  EXPECT_EQ(now.piece.depth.length, units::Length{480});
  // 2'0 is 384 and 1'0 is 192 from the wall lines. Both hold at the end, so the move from the top
  // wall kept the x that the move from the left wall had set.
  EXPECT_EQ(now.min, (plan::View{wall.x + 384, wall.y + 192}));
  // The sofa began 5'0 under the top wall and now stands 1'0 under it, so the last row really
  // moved it.
  EXPECT_NE(now.min.y, before.y);

  // Blank: the old name stays, the sentence is under the row and nothing is asked.
  const std::size_t was = steps();
  retype("Name", "   ");
  EXPECT_EQ(steps(), was);
  EXPECT_EQ(sofa().piece.name, "Piano");
  EXPECT_TRUE(find(ui::Role::Text, "Type what it is: Sofa, Piano."));
  EXPECT_FALSE(v->message) << "a refused typed value stays under its row";
}

// The pointer stays where it clicked into Width: "abc" and Enter show the refusal in that very
// frame, clear of every tip, and the field's tip, which would open over it, keeps back while it
// shows, however long the pointer rests.
TEST_F(FurnishCard, AWidthRefusedWithThePointerRestingIsSeenAtOnce) {
  const std::string why =
      "Can't read \"abc\". Type feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\".";
  const std::string tip =
      "Across it, as it stands before it's turned: type it, or drag a corner on the plan";
  // The text is only typed at this point; Enter is pressed further down, once the pointer rests on
  // the field and its tip is open.
  ASSERT_TRUE(type_over("Width", "abc"));
  const ui::Drawn* field = find(ui::Role::Field, "Width");
  ASSERT_TRUE(field);
  move({field->rect.min.x + field->rect.size.x / 2, field->rect.min.y + field->rect.size.y / 2});
  // A frame this long opens the tip, as the next check proves. Without that proof, the tip's
  // absence after Enter could just mean that it had not had time to open.
  frame(0.6f);
  ASSERT_TRUE(find(ui::Role::Tip, tip)) << "resting on the field shows its tip";
  // Two boxes overlap when each begins before the other ends on both axes. The comparisons are
  // strict, so a tip that only touches the line's edge doesn't cover it. Every tip drawn is
  // tested, not the field's alone.
  const auto covered = [this](const ui::Rect& r) {
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Tip && d.rect.min.x < r.min.x + r.size.x &&
          r.min.x < d.rect.min.x + d.rect.size.x && d.rect.min.y < r.min.y + r.size.y &&
          r.min.y < d.rect.min.y + d.rect.size.y)
        return true;
    return false;
  };
  press(ui::Key::Enter);
  // The first round looks before any further frame is asked for, so the refusal must already be
  // there from the key press. Each later round follows another 0.6 of rest, time enough for the
  // tip to have opened again.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const ui::Drawn* line = find(ui::Role::Text, why);
    ASSERT_TRUE(line);
    EXPECT_FALSE(covered(line->rect));
    EXPECT_FALSE(find(ui::Role::Tip, tip));
    frame(0.6f);
  }
  EXPECT_EQ(steps(), 0u);
}

TEST_F(FurnishCard, TurnDeleteAndTheRoomButtonAct) {
  click("Turn");
  frame();
  ASSERT_EQ(steps(), 1u);
  EXPECT_EQ(v->editor->undo_steps.back().name, "turn sofa");
  // Read from the plan after the step, so this checks the piece itself and not just the step's
  // name.
  EXPECT_TRUE(sofa().turned);

  click("Room: Den ##2");
  frame();
  // Picking the room swaps one pick for the other: the furniture pick is cleared, the room is
  // selected, and the card goes with the next drawing.
  EXPECT_FALSE(v->furniture_pick);
  EXPECT_EQ(v->selection.ids(), (std::vector<std::string>{"D1"}));
  EXPECT_FALSE(furniture_drew);

  // Both lines are needed to get the card back: the room button dropped the furniture pick, and a
  // room left selected would win over a new one.
  v->selection.clear();
  v->furniture_pick = plan::furniture::FurnitureRef{"D1", 0, true};
  frame();
  click("Delete furniture");
  frame();
  // Two steps in all, the turn and the delete: picking the room in between changed only the
  // window's picks and added none.
  EXPECT_EQ(steps(), 2u);
  EXPECT_TRUE(room("D1").furniture.empty());
  EXPECT_FALSE(v->furniture_pick);
  EXPECT_FALSE(furniture_drew);
}

using FurnishTyping = CardFrames;

// The rooms share a name, and their sofas share a name, size and index, so only the room's id
// tells the two Width fields apart. A field kept by name would carry the text typed in one room
// into the other.
TEST_F(FurnishTyping, TwoRoomsOfOneNameKeepTheirOwnTyping) {
  job::Job job;
  for (const char* id : {"D1", "D2"}) {
    // The second character of the id places the room: D1 runs from 0'0 to 20'0 and D2 from 30'0 to
    // 50'0, so they don't touch.
    const std::string x = id[1] == '1' ? "0'0" : "30'0", far = id[1] == '1' ? "20'0" : "50'0";
    job::DrawnRoom room =
        test_cards::drawn_room(id, "Den", {{x, "0'0"}, {far, "0'0"}, {far, "10'0"}, {x, "10'0"}});
    room.furniture =
        std::vector<job::furniture::Furniture>{{"Sofa",
                                                job::furniture::Size::of(units::Length{1344}),
                                                job::furniture::Size::of(units::Length{576}),
                                                {units::Length{0}, units::Length{0}},
                                                job::furniture::Turned::no}};
    // The list of drawn rooms is optional and starts out absent, so the first pass has to make it
    // before anything is added.
    if (!job.drawn) job.drawn.emplace();
    job.drawn->push_back(std::move(room));
  }
  open_job(std::move(job));
  const auto pick = [&](const char* id) {
    v->furniture_pick = plan::furniture::FurnitureRef{id, 0, true};
    frame();
    frame();
  };
  constexpr const char* zero = "A piece of furniture can't be 0 wide or deep.";
  pick("D1");
  retype("Width", "0");
  EXPECT_TRUE(find(ui::Role::Text, zero)) << "held under the row";
  pick("D2");
  ASSERT_TRUE(furniture_drew);
  EXPECT_FALSE(find(ui::Role::Text, zero)) << "the other Den's sofa has its own field";
  pick("D1");
  // The refused text outlived the visit to the other room: going back shows the refusal again
  // without typing.
  EXPECT_TRUE(find(ui::Role::Text, zero));
  EXPECT_TRUE(v->editor->undo_steps.empty());
}

// The list as the plan pane shows it for a click in the room.
TEST_F(FurnishCard, TheListOffersTheSevenStartersThenCancelAndOtherAddsAPieceCalledFurniture) {
  // From here each frame draws the whole window instead of the card, since the list opens over the
  // plan pane.
  draw = [this] { v->show(w); };
  v->furniture_pick.reset();
  frame();
  // The pane's place is known only once a frame has been drawn, so this has to follow frame().
  ASSERT_TRUE(v->pane_rect);
  const ui::Rect pane = *v->pane_rect;
  const auto at = plan::pick::room_of(v->editor->plan, "D1");
  ASSERT_TRUE(at);
  const plan::RoomShape& r = room("D1");
  // Points 0 and 2 are opposite corners of the rectangle, so half their sum is its centre: across,
  // (576 + 4416) / 2 = 2496, which is 13'0.
  const plan::View middle{(r.outline[0].x + r.outline[2].x) / 2,
                          (r.outline[0].y + r.outline[2].y) / 2};
  v->tool = Tool::Furniture;
  // Opens the list as a click would: the spot on the plan, the room, a place on screen 40 in from
  // the pane's corner, and the plan's present revision.
  v->furnish_at = FurnishAt{middle, *at, {pane.min.x + 40, pane.min.y + 40}, v->editor->revision};
  frame();
  frame();
  const char* labels[] = {
      "Sofa 7'0 x 3'0",  "Loveseat 5'0 x 3'0", "Queen bed 5'0 x 6'8", "King bed 6'4 x 6'8",
      "Table 6'0 x 3'6", "Dresser 5'0 x 1'8",  "Other 3'0 x 3'0",     "Cancel"};
  const ui::Drawn* title = find(ui::Role::Text, "Add furniture");
  ASSERT_TRUE(title);
  // Starts at the title and then follows each button down, so the loop checks the order of the
  // whole list and not just that every label is there.
  float above = title->rect.min.y;
  for (const char* label : labels) {
    const ui::Drawn* b = find(ui::Role::Button, label);
    ASSERT_TRUE(b) << label;
    EXPECT_GT(b->rect.min.y, above) << label << " comes next";
    EXPECT_FLOAT_EQ(b->rect.size.y, 28.0f) << label;
    above = b->rect.min.y;
  }
  EXPECT_EQ(tip_of("Sofa 7'0 x 3'0"), "Put this size in; drag a corner or type to change it");
  EXPECT_EQ(tip_of("Other 3'0 x 3'0"), "A piece to name and size yourself: 3'0 x 3'0 to start");
  EXPECT_EQ(tip_of("Cancel"), "Put nothing in\u00A0(Esc)");

  click("Other 3'0 x 3'0");
  frame();
  EXPECT_FALSE(v->furnish_at);
  ASSERT_EQ(steps(), 1u);
  EXPECT_EQ(v->editor->undo_steps.back().name, "furniture in Den ##2");
  ASSERT_TRUE(v->furniture_pick);
  // The new piece is found through the window's own pick, which shows that adding a piece also
  // picks it.
  const auto added = plan::furniture::furniture_at(v->editor->plan.groups, *v->furniture_pick);
  ASSERT_TRUE(added);
  const plan::furniture::FurnitureShape& piece =
      v->editor->plan.groups[added->group].rooms[added->room].furniture[added->piece];
  EXPECT_EQ(piece.piece.name, "Furniture");
  // 576 units is 3'0, the starter's width.
  EXPECT_EQ(piece.max.x - piece.min.x, 576);
}

}  // namespace
}  // namespace grimsell
