// The roll strip's model over the whole-house sample laid out on two carpets, and the window's
// questions about the rolls on show.
#include "grimsell/views/strip_model.hpp"

#include "grimsell/views/layout_runs_test_util.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace grimsell {
namespace {

layout::rolls::Rolls laid(const plan::Editor& e) {
  return layout::rolls::lay_out_rolls(e.plan, e.solved.flights, e.job.layout, e.values());
}

TEST(RollsShown, RoomsOfALaterRollCountOnFromTheRollsBefore) {
  const plan::Editor e = test_samples::editor_of(test_views::two_carpets());
  const layout::rolls::Rolls rolls = laid(e);
  ASSERT_EQ(rolls.rolls.size(), 2u);
  const std::vector<strip::RollShown> shown = strip::rolls_shown(rolls);
  ASSERT_EQ(shown.size(), 2u);
  const std::size_t before = rolls.rolls[0].layout.rooms.size();
  EXPECT_EQ(shown[0].first_room, 0u);
  EXPECT_EQ(shown[1].first_room, before);
  EXPECT_EQ(shown[1].product, std::optional<std::size_t>(1));
  for (std::size_t k = 0; k < 2; ++k) {
    const strip::RollShown& roll = shown[k];
    ASSERT_FALSE(roll.strip.cuts.empty());
    for (const report::strip::StripCut& cut : roll.strip.cuts)
      for (const std::size_t r : cut.rooms) {
        // Every room a cut names is the same room in the merged layout.
        ASSERT_GE(r, roll.first_room);
        ASSERT_LT(r - roll.first_room, roll.layout.rooms.size());
        ASSERT_LT(r, rolls.merged.rooms.size());
        EXPECT_EQ(rolls.merged.rooms[r].room, roll.layout.rooms[r - roll.first_room].room);
      }
    // Every packed piece of the roll is on it once, in cut order.
    std::size_t packed = 0;
    for (const layout::Group& group : roll.layout.groups) packed += group.ids.size();
    EXPECT_EQ(roll.pieces.size(), packed);
    EXPECT_TRUE(std::ranges::is_sorted(roll.pieces, {}, &strip::OnRoll::cut));
  }
  const std::set<std::string> second = {shown[1].layout.rooms.at(0).room,
                                        shown[1].layout.rooms.at(1).room};
  EXPECT_EQ(second, (std::set<std::string>{"BR1", "BR2"}));
}

TEST(RollPieces, PlacesEachPieceWhereItsCutListSlotIs) {
  const plan::Editor e = test_samples::editor_of(
      test_samples::sample_job("2026-06-22_whole-house").value_or(job::Job{}));
  const layout::Layout layout = laid(e).merged;
  const std::vector<strip::OnRoll> pieces = strip::roll_pieces(layout);
  ASSERT_FALSE(pieces.empty());
  for (const strip::OnRoll& on : pieces) {
    const layout::Piece& piece = layout.rooms.at(on.room).pieces.at(on.index);
    EXPECT_EQ(on.piece, piece.name);
    EXPECT_EQ(on.size, piece.size());
    EXPECT_EQ(on.room_name, layout.rooms[on.room].name);
    EXPECT_EQ(on.across.second.v - on.across.first.v, piece.width.v) << on.piece;
    EXPECT_LE(on.along.first, on.along.second);
  }
  // A stair piece has no outline of its own: its shape is its slot's rectangle.
  const auto stair = std::ranges::find_if(pieces, [&](const strip::OnRoll& on) {
    return layout.rooms[on.room].pieces[on.index].run.has_value();
  });
  ASSERT_NE(stair, pieces.end());
  const geom::Ring want = {{stair->across.first.v, stair->along.first.v},
                           {stair->across.second.v, stair->along.first.v},
                           {stair->across.second.v, stair->along.second.v},
                           {stair->across.first.v, stair->along.second.v}};
  EXPECT_EQ(stair->shape.outer, geom::Shape::simple(want).outer);
  // Nested pieces are marked as cut from the leftover.
  EXPECT_TRUE(std::ranges::any_of(pieces, &strip::OnRoll::from_leftover));
}

TEST(RollName, NamesAndNumbers) {
  job::Product carpet, hard, named, blank;
  hard.kind = job::ProductKind::boxed;
  named.name = "  Saxony  ";
  blank.name = "   ";
  job::Layout record;
  record.products = {carpet, hard, named, blank, carpet};
  const std::optional<job::Layout> r = record;
  const struct {
    std::optional<std::size_t> product;
    const char* want;
  } cases[] = {
      {std::nullopt, "Carpet"},  // a roll with no product of its own
      {0, "Carpet"},
      {2, "Saxony"},    // trimmed
      {3, "Carpet 3"},  // blanks only are no name; the hard surface before doesn't count
      {4, "Carpet 4"},
      {9, "Carpet"},  // past the list
  };
  for (const auto& c : cases) EXPECT_EQ(shared::roll_name(r, c.product), c.want);
  EXPECT_EQ(shared::roll_name(std::nullopt, 0), "Carpet");
}

TEST(RowsEdges, OneRowOrRowsApart) {
  EXPECT_EQ(strip::rows_edges(0), std::vector<float>{108.0f});
  EXPECT_EQ(strip::rows_edges(1), std::vector<float>{108.0f});
  EXPECT_EQ(strip::rows_edges(3), (std::vector<float>{128.0f, 262.0f, 396.0f}));
}

// The window with the two-carpet house laid out and its rolls on show.
struct RollsOnShow : ::testing::Test, test_samples::WindowFrames {
  layout::rolls::Rolls rolls;
  RollsOnShow() {
    open_job(test_views::two_carpets(), "/jobs/two-carpets.json");
    if (!v || !v->editor) return;
    rolls = laid(*v->editor);
    v->layout = std::make_unique<layout::Layout>(rolls.merged);
    v->rolls_shown = strip::rolls_shown(rolls);
  }
  std::string plan_id(const plan::pick::RoomRef& ref) const {
    return v->editor->plan.groups[ref.first].rooms[ref.second].id;
  }
};

TEST_F(RollsOnShow, CutsAreNumberedAcrossTheJob) {
  ASSERT_TRUE(v && v->editor);
  const auto cuts = v->all_cuts();
  const std::size_t first = v->rolls_shown[0].strip.cuts.size();
  ASSERT_EQ(cuts.size(), first + v->rolls_shown[1].strip.cuts.size());
  EXPECT_EQ(cuts[first].first, 1u);
  EXPECT_EQ(cuts[first].second, &v->rolls_shown[1].strip.cuts[0]);
  EXPECT_EQ(v->rolls_now().size(), 2u);

  // BR1's cuts are on the second roll, so their job indexes come after the first roll's.
  const auto br1 = plan::pick::room_of(v->editor->plan, "BR1");
  ASSERT_TRUE(br1);
  const std::vector<std::size_t> of_br1 = v->cuts_of_room(br1->first, br1->second);
  ASSERT_FALSE(of_br1.empty());
  for (const std::size_t i : of_br1) EXPECT_GE(i, first);
  EXPECT_TRUE(v->cuts_of_room(99, 0).empty());
}

TEST_F(RollsOnShow, PickingACutPicksItsRoomsInTheSeamsView) {
  ASSERT_TRUE(v && v->editor);
  const auto cuts = v->all_cuts();
  const std::size_t last = cuts.size() - 1;
  v->door_pick = DoorPick{};
  v->pick_cut(last);
  EXPECT_TRUE(v->seams_view());
  EXPECT_FALSE(v->door_pick);
  std::vector<std::string> want;
  for (const std::size_t r : cuts[last].second->rooms) want.push_back(v->layout->rooms[r].room);
  EXPECT_EQ(std::vector<std::string>(v->selection.ids().begin(), v->selection.ids().end()), want);

  // Past the list nothing changes.
  v->selection.clear();
  v->pick_cut(cuts.size());
  EXPECT_TRUE(v->selection.ids().empty());
}

TEST_F(RollsOnShow, AHoveredPieceLightsOnlyItsRoom) {
  ASSERT_TRUE(v && v->editor);
  EXPECT_TRUE(v->strip_lit().empty());
  const strip::RollShown& second = v->rolls_shown[1];
  const strip::OnRoll& piece = second.pieces.at(0);
  v->strip_hover.cut = 0;  // a cut of the first roll: the piece wins
  v->strip_hover.piece = std::array<std::size_t, 3>{second.first_room, piece.room, piece.index};
  const auto lit = v->strip_lit();
  ASSERT_EQ(lit.size(), 1u);
  EXPECT_EQ(plan_id(lit[0]), second.layout.rooms[piece.room].room);

  v->strip_hover.piece.reset();
  const auto by_cut = v->strip_lit();
  std::vector<std::string> want, got;
  for (const std::size_t r : v->all_cuts()[0].second->rooms)
    if (plan::pick::room_of(v->editor->plan, v->layout->rooms[r].room))
      want.push_back(v->layout->rooms[r].room);
  for (const auto& ref : by_cut) got.push_back(plan_id(ref));
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace grimsell
