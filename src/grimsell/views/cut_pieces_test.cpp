// The hovered cut's pieces as the plan lights them, over the whole house laid out on one carpet
// and on two, and the window's lights for the frame.
#include "grimsell/views/cut_pieces.hpp"

#include "grimsell/views/layout_runs_test_util.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "layout/rolls.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace grimsell {
namespace {

layout::rolls::Rolls cut_pieces_laid(const plan::Editor& e) {
  return layout::rolls::lay_out_rolls(e.plan, e.solved.flights, e.job.layout, e.values());
}

// Twice the lit area per plan room, from the lit rings.
std::map<RoomAt, __int128> cut_pieces_areas(const std::vector<strip::LitPiece>& lit) {
  std::map<RoomAt, __int128> out;
  for (const strip::LitPiece& p : lit) {
    geom::Ring ring;
    for (const plan::View& v : p.ring) ring.push_back({v.x, v.y});
    const __int128 s = geom::shoelace(ring);
    out[p.room] += s < 0 ? -s : s;
  }
  return out;
}

// What the roll's own packing says cut `c` lights: twice the floor area of each plan room's
// pieces in it, stair flights left out; only piece `only` (room in the roll, piece) when given.
std::map<RoomAt, __int128> cut_pieces_packed(const layout::Layout& merged,
                                             const strip::RollShown& roll, std::size_t c,
                                             std::optional<layout::PieceKey> only) {
  std::map<RoomAt, __int128> out;
  for (const layout::PieceKey& key : roll.layout.groups.at(c).ids) {
    if (only && key != *only) continue;
    const layout::RoomLay& room = merged.rooms.at(roll.first_room + key.first);
    if (room.flight || !room.at) continue;
    const auto& shape = room.pieces.at(key.second).shape;
    if (shape) out[*room.at] += shape->twice_area();
  }
  return out;
}

TEST(CutPieces, LightTheFloorOfTheCutsPiecesInTheirRooms) {
  const plan::Editor house = test_samples::editor_of(
      test_samples::sample_job("2026-06-22_whole-house").value_or(job::Job{}));
  const plan::Editor two = test_samples::editor_of(test_views::two_carpets());
  const layout::rolls::Rolls one_roll = cut_pieces_laid(house), two_rolls = cut_pieces_laid(two);
  const std::vector<strip::RollShown> shown_one = strip::rolls_shown(one_roll);
  const std::vector<strip::RollShown> shown_two = strip::rolls_shown(two_rolls);
  ASSERT_EQ(shown_two.size(), 2u);
  ASSERT_FALSE(shown_one.empty());
  const std::size_t first_cuts = shown_two[0].strip.cuts.size();
  const std::size_t all_one = shown_one[0].strip.cuts.size();

  // A cut of the whole house holding a stair flight's piece, and one holding rooms' only.
  const auto flights_in = [&](std::size_t c) {
    const auto& ids = shown_one[0].layout.groups.at(c).ids;
    return std::ranges::count_if(ids, [&](const layout::PieceKey& k) {
      return one_roll.merged.rooms.at(k.first).flight.has_value();
    });
  };
  std::optional<std::size_t> stairs, rooms;
  for (std::size_t c = 0; c < all_one; ++c) (flights_in(c) > 0 ? stairs : rooms) = c;
  ASSERT_TRUE(stairs && rooms);
  const bool stairs_and_rooms = static_cast<std::size_t>(flights_in(*stairs)) <
                                shown_one[0].layout.groups[*stairs].ids.size();

  // A room's piece sharing its cut with another room piece, on whichever roll has one.
  const auto room_pieces = [&](std::size_t r, std::size_t c) {
    return std::ranges::count_if(strip::pieces_of_cut(shown_two[r], c), [&](const auto* on) {
      const layout::RoomLay& room = two_rolls.merged.rooms.at(shown_two[r].first_room + on->room);
      return !room.flight && room.at;
    });
  };
  std::size_t on_roll = 0;
  const strip::OnRoll* shared = nullptr;
  for (std::size_t r = 0; r < 2 && !shared; ++r)
    for (const strip::OnRoll& on : shown_two[r].pieces)
      if (!shared && !two_rolls.merged.rooms.at(shown_two[r].first_room + on.room).flight &&
          room_pieces(r, on.cut) >= 2) {
        shared = &on;
        on_roll = r;
      }
  ASSERT_TRUE(shared);
  const std::array<std::size_t, 3> hover{shown_two[on_roll].first_room, shared->room,
                                         shared->index};
  const std::size_t before = on_roll == 0 ? 0 : first_cuts;
  const std::size_t other = on_roll == 0 ? first_cuts : 0;

  const struct {
    const char* what;
    bool two_rolls;
    std::size_t cut;
    std::optional<std::array<std::size_t, 3>> piece;
    std::size_t roll;  // the roll the cut is on, and its place there
    std::size_t c;
    bool lit;  // some piece is lit
  } cases[] = {
      {"a room's cut", false, *rooms, std::nullopt, 0, *rooms, true},
      {"a cut with a flight's piece", false, *stairs, std::nullopt, 0, *stairs, stairs_and_rooms},
      {"past the last cut", false, all_one, std::nullopt, 0, 0, false},
      {"the first cut of the second roll", true, first_cuts, std::nullopt, 1, 0, true},
      {"the last cut of the first roll", true, first_cuts - 1, std::nullopt, 0, first_cuts - 1,
       true},
      {"a piece on the same roll alone", true, before + shared->cut, hover, on_roll, shared->cut,
       true},
      {"a piece on another roll doesn't narrow the cut", true, other, hover, 1 - on_roll, 0, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const layout::Layout& merged = k.two_rolls ? two_rolls.merged : one_roll.merged;
    const std::vector<strip::RollShown>& shown = k.two_rolls ? shown_two : shown_one;
    const std::vector<strip::LitPiece> lit = strip::cut_pieces(merged, shown, k.cut, k.piece);
    EXPECT_EQ(!lit.empty(), k.lit);
    if (!k.lit) continue;
    const bool alone = k.piece && (*k.piece)[0] == shown[k.roll].first_room;
    const std::optional<layout::PieceKey> only =
        alone ? std::optional<layout::PieceKey>({(*k.piece)[1], (*k.piece)[2]}) : std::nullopt;
    EXPECT_EQ(cut_pieces_areas(lit), cut_pieces_packed(merged, shown[k.roll], k.c, only));
    for (const strip::LitPiece& p : lit) EXPECT_GE(p.ring.size(), 3u);
  }
}

// The window with the two-carpet house laid out, its rolls on show, in the Seams view.
struct PlanLightsShown : ::testing::Test, test_samples::WindowFrames {
  PlanLightsShown() {
    open_job(test_views::two_carpets(), "/jobs/two-carpets.json");
    if (!v || !v->editor) return;
    const layout::rolls::Rolls rolls = cut_pieces_laid(*v->editor);
    v->layout = std::make_unique<layout::Layout>(rolls.merged);
    v->layout_at = v->editor->revision;
    v->rolls_shown = strip::rolls_shown(rolls);
    v->view.plan = window::PlanView::Seams;
  }
};

TEST_F(PlanLightsShown, TheHoveredCutsPiecesTakeTheirRoomsPlace) {
  ASSERT_TRUE(v && v->editor && v->layout_current());
  const std::size_t cut = v->rolls_shown[0].strip.cuts.size();  // the second roll's first
  const std::vector<strip::LitPiece> pieces =
      strip::cut_pieces(*v->layout, v->rolls_shown, cut, std::nullopt);
  ASSERT_FALSE(pieces.empty());
  const RoomAt pieced = pieces[0].room;
  std::vector<std::vector<plan::View>> rings;
  for (const strip::LitPiece& p : pieces) rings.push_back(p.ring);
  // A room the legend lit last frame that the cut has no piece in stays lit.
  const auto other = plan::pick::room_of(v->editor->plan, "LR");
  ASSERT_TRUE(other);
  ASSERT_TRUE(
      std::ranges::none_of(pieces, [&](const strip::LitPiece& p) { return p.room == *other; }));
  v->flash = {pieced, *other};

  v->hovered_cut = cut;  // from the cuts list
  Viewer::PlanLights lit = v->plan_lights();
  EXPECT_EQ(lit.shapes, rings);
  EXPECT_EQ(lit.rooms, std::vector<RoomAt>{*other});

  // Outside the Seams view, or with a layout made before the plan's last edit, rooms are lit
  // whole: the cut's, then the legend's.
  std::vector<RoomAt> whole = v->strip_lit();
  ASSERT_NE(std::ranges::find(whole, pieced), whole.end());
  whole.insert(whole.end(), {pieced, *other});
  for (const bool stale : {false, true}) {
    SCOPED_TRACE(stale);
    v->view.plan = stale ? window::PlanView::Seams : window::PlanView::Plan;
    v->layout_at = v->editor->revision + (stale ? 1 : 0);
    lit = v->plan_lights();
    EXPECT_TRUE(lit.shapes.empty());
    EXPECT_EQ(lit.rooms, whole);
  }

  // The strip's hovered cut comes before the list's.
  v->view.plan = window::PlanView::Seams;
  v->layout_at = v->editor->revision;
  v->strip_hover.cut = 0;
  std::vector<std::vector<plan::View>> first;
  for (const strip::LitPiece& p : strip::cut_pieces(*v->layout, v->rolls_shown, 0, std::nullopt))
    first.push_back(p.ring);
  EXPECT_EQ(v->plan_lights().shapes, first);
}

}  // namespace
}  // namespace grimsell
