/*
 * Checks how a solved flight becomes a record, how its splits become pieces and split lines, and
 * how splits are spread evenly or moved. The helpers mirror the real path: `solved` and `lines`
 * feed `flight_lay`, and the room it fills goes to `build_flight_pieces`. Most piece tests share a
 * flight of 13 steps of 21" with a 7" top riser, 280" in all, so expected lengths can be worked
 * out by hand. Several tests build the same room twice, which also shows that a build replaces
 * what the last one left.
 */
#include "layout/flights.hpp"

#include "units/length.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace layout {
namespace {

// Lengths are whole sixteenths of an inch, so a 21" step is 336.
constexpr std::int64_t inch = 16;

// Step lines of a flight 36" wide, one every 21" from y = 0 down.
std::vector<Seam> lines(std::uint32_t steps) {
  std::vector<Seam> out;
  for (std::int64_t k = 0; k <= steps; ++k)
    out.push_back({{0, k * 21 * inch}, {36 * inch, k * 21 * inch}});
  return out;
}

solve::SolvedFlight solved(std::uint32_t steps, std::int64_t riser) {
  solve::SolvedFlight f;
  f.id = "stairs";
  f.steps = steps;
  f.step = Length{21 * inch};
  f.top_riser = Length{riser};
  f.add_top = riser > 0;
  f.width = Length{36 * inch};
  return f;
}

// The splits are set straight on the record, past the check `flight_lay` makes of a stored list,
// so a caller must pass ascending ones within the steps.
RoomLay flight_room(std::vector<std::uint32_t> splits, std::uint32_t steps = 13) {
  RoomLay room;
  room.number = 4;
  room.why = Why::Stairs;
  room.flight = flight_lay(solved(steps, 7 * inch), "stairs", std::nullopt, lines(steps));
  room.flight->splits = std::move(splits);
  return room;
}

FlightOutline outline() {
  // 576 is 36" and 4368 is 13 steps of 21"; the top riser adds to the carpet length but not to
  // this outline.
  return {geom::Shape::simple({{0, 0}, {576, 0}, {576, 4368}, {0, 4368}}), {288, 2184}};
}

TEST(FlightPieces, WholeFlightTakesTheOutlineAndTheTopRiser) {
  RoomLay room = flight_room({});
  build_flight_pieces(room, outline(), Length{36 * inch}, Settings{});
  ASSERT_EQ(room.pieces.size(), 1u);
  const Piece& p = room.pieces[0];
  EXPECT_EQ(p.name, "4.1");
  // 13 x 21" plus the 7" riser.
  EXPECT_EQ(p.length, Length{280 * inch});
  EXPECT_EQ(p.cut, Length{282 * inch});  // up to the 3" cut step
  EXPECT_EQ(p.shape, outline().shape);
  EXPECT_EQ(p.label, (plan::View{288, 2184}));
  EXPECT_EQ(p.width, Length{36 * inch});
  EXPECT_EQ(p.offset, Length{0});
  EXPECT_EQ(p.what(), "13 steps + top riser");
  EXPECT_TRUE(room.seams.empty());

  // With no outline given the piece is still made, but its shape stays empty: a whole flight does
  // not fall back on its step lines, though this one has them.
  RoomLay bare = flight_room({});
  build_flight_pieces(bare, std::nullopt, Length{36 * inch}, Settings{});
  EXPECT_FALSE(bare.pieces[0].shape);
  EXPECT_FALSE(bare.pieces[0].label);

  Settings patterned;
  patterned.repeat = Length{27 * inch};
  // Ten repeats of 27" reach only 270", so the 280" piece takes eleven.
  build_flight_pieces(bare, std::nullopt, Length{36 * inch}, patterned);
  EXPECT_EQ(bare.pieces[0].cut, Length{297 * inch});
}

TEST(FlightPieces, SplitRunsTakeTheirStepLines) {
  RoomLay room = flight_room({5, 9});
  room.butts.push_back({});  // butts and checks are not the flight's to change
  build_flight_pieces(room, outline(), Length{36 * inch}, Settings{});
  ASSERT_EQ(room.pieces.size(), 3u);
  // Only the first run carries the riser: 5 x 21" + 7" = 112", then 4 x 21" = 84" twice.
  const std::vector<std::pair<std::string, std::int64_t>> want = {
      {"4.1", 112 * inch}, {"4.2", 84 * inch}, {"4.3", 84 * inch}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(room.pieces[i].name, want[i].first);
    EXPECT_EQ(room.pieces[i].length, Length{want[i].second});
  }
  EXPECT_EQ(room.pieces[0].run, (StepRun{1, 5, true}));
  EXPECT_EQ(room.pieces[1].run, (StepRun{6, 4, false}));
  EXPECT_EQ(room.pieces[2].run, (StepRun{10, 4, false}));
  EXPECT_EQ(room.seams, (std::vector<Seam>{room.flight->lines[5], room.flight->lines[9]}));
  // Steps 6 to 9 lie between line 5 (y = 1680) and line 9 (y = 3024).
  EXPECT_EQ(room.pieces[1].shape,
            geom::Shape::simple({{0, 1680}, {576, 1680}, {576, 3024}, {0, 3024}}));
  EXPECT_EQ(room.pieces[1].label, (plan::View{288, 2352}));
  EXPECT_EQ(room.butts.size(), 1u);

  // Without step lines the pieces have no outline and the splits no line.
  room.flight->lines.resize(6);
  build_flight_pieces(room, outline(), Length{36 * inch}, Settings{});
  EXPECT_TRUE(room.pieces[0].shape);
  EXPECT_FALSE(room.pieces[1].shape);
  EXPECT_FALSE(room.pieces[1].label);
  EXPECT_EQ(room.seams.size(), 1u);
}

TEST(FlightPieces, RoomsAndOverlongFlightsGetNoPieces) {
  // A room without a flight returns at once, so its two pieces survive.
  RoomLay room;
  room.pieces.resize(2);
  build_flight_pieces(room, outline(), Length{576}, Settings{});
  EXPECT_EQ(room.pieces.size(), 2u);
  for (const std::uint32_t steps : {100u, 100'000u}) {
    RoomLay flight = flight_room({}, steps);
    // A piece left from before must be cleared, not merely left without company.
    flight.pieces.resize(1);
    build_flight_pieces(flight, outline(), Length{576}, Settings{});
    EXPECT_TRUE(flight.pieces.empty()) << steps;
    EXPECT_TRUE(flight.seams.empty()) << steps;
  }
  // A job file's mistyped step or top riser: a flight whose carpet runs past the widest floor
  // laid gets none either (its cut plan would run to thousands of pages); up to it, it does.
  const struct {
    // The first row comes to exactly `units::widest`: 13 times the quotient plus the remainder.
    // The second is one unit over and is refused. In the last, 13 steps of a quarter of the 64-bit
    // range pass that range more than three times over, so the row relies on the length being
    // clamped.
    std::int64_t step, riser;
    bool laid;
  } cases[] = {
      {units::widest / 13, units::widest % 13, true},
      {units::widest / 13, units::widest % 13 + 1, false},
      {300'000 * 192, 0, false},
      {21 * inch, 300'000 * 192, false},
      {std::numeric_limits<std::int64_t>::max() / 4, 7 * inch, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.step << " " << c.riser);
    RoomLay flight = flight_room({});
    // Changed after the record is made; the step lines keep their 21" spacing, which doesn't
    // matter because a whole flight takes the outline.
    flight.flight->step = Length{c.step};
    flight.flight->riser = Length{c.riser};
    build_flight_pieces(flight, outline(), Length{576}, Settings{});
    EXPECT_EQ(flight.pieces.size(), c.laid ? 1u : 0u);
  }
}

// The wording depends on the count and the riser, not on which step the run starts at.
TEST(StepRunWords, Table) {
  const std::pair<StepRun, const char*> cases[] = {
      {{1, 1, false}, "1 step"},
      {{1, 1, true}, "1 step + top riser"},
      {{3, 12, false}, "12 steps"},
  };
  for (const auto& [run, words] : cases) EXPECT_EQ(run.words(), words);
}

TEST(FlightLayRecord, StoredSplitsHoldOnlyWhenTheyFit) {
  struct Case {
    std::vector<std::uint32_t> stored;
    std::vector<std::uint32_t> splits;
    bool held;
  };
  // {9, 5} is out of order, {3, 6, 9} would make four pieces, and {13} would leave no step after
  // the split. Each falls back to a whole flight that isn't held, while an empty list is held as
  // it stands.
  const Case cases[] = {
      {{5, 9}, {5, 9}, true}, {{}, {}, true},    {{9, 5}, {}, false},
      {{3, 6, 9}, {}, false}, {{13}, {}, false},
  };
  for (const Case& c : cases) {
    job::Layout stored;
    // Another room comes first, so the entry has to be found by name and not by place.
    stored.rooms.push_back(job::RoomLayout::make("other"));
    stored.rooms.push_back(job::RoomLayout::make("stairs"));
    stored.rooms.back().split = c.stored;
    const FlightLay lay = flight_lay(solved(13, 112), "stairs", stored, lines(13));
    EXPECT_EQ(lay.splits, c.splits);
    EXPECT_EQ(lay.held, c.held);
  }
  const FlightLay fresh = flight_lay(solved(2, 0), "stairs", std::nullopt, lines(2));
  EXPECT_FALSE(fresh.held);
  // Two steps can make no more than two pieces, so `most` falls below its usual 3.
  EXPECT_EQ(fresh.most, 2u);
  EXPECT_EQ(fresh.riser, Length{0});
  EXPECT_EQ(fresh.riser_flag, 0);
  EXPECT_EQ(fresh.lines.size(), 3u);
  EXPECT_EQ(flight_lay(solved(13, 112), "x", std::nullopt, {}).most, 3u);
}

TEST(EvenSplit, Table) {
  struct Case {
    std::uint32_t steps;
    std::uint64_t n;
    std::vector<std::uint32_t> splits;
  };
  // Five pieces of 2 steps are held to two, giving {1}. A count of 2^32 is not held to 13 pieces
  // but treated as 1, so the flight stays whole. For 100,000 into 3, 33,333.3 and 66,666.7 both
  // round up.
  const Case cases[] = {
      {13, 2, {7}},
      {13, 3, {5, 9}},
      {13, 1, {}},
      {13, 0, {}},
      {2, 5, {1}},
      {0, 3, {}},
      {13, std::uint64_t{1} << 32, {}},
      {100'000, 3, {33'334, 66'667}},
      {4'000'000'000u, 2, {2'000'000'000u}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(even_split(c.steps, c.n), c.splits) << c.steps << " into " << c.n;
  }
  // Past 65,535 steps i x steps passes 32 bits: every split still lands on its even place.
  const std::vector<std::uint32_t> pairs = even_split(100'000, 50'000);
  ASSERT_EQ(pairs.size(), 49'999u);
  for (std::size_t i = 0; i < pairs.size(); ++i) ASSERT_EQ(pairs[i], 2 * (i + 1)) << i;
}

TEST(MovedSplit, HeldBetweenItsNeighbours) {
  FlightLay lay;
  lay.steps = 13;
  lay.splits = {5, 9};
  // The first split may go from 1 to 8, one short of its neighbour at 9, so 5 + 10 stops at 8. The
  // second may go from 6 to 12.
  EXPECT_EQ(lay.moved(0, 10), (std::vector<std::uint32_t>{8, 9}));
  EXPECT_EQ(lay.moved(1, -10), (std::vector<std::uint32_t>{5, 6}));
  EXPECT_EQ(lay.moved(1, 2), (std::vector<std::uint32_t>{5, 11}));
  // Adding the least 64-bit value to 5 must not wrap; the split stops at 1 and keeps one step in
  // the first piece.
  EXPECT_EQ(lay.moved(0, std::numeric_limits<std::int64_t>::min()),
            (std::vector<std::uint32_t>{1, 9}));
  // There is no third split to move.
  EXPECT_EQ(lay.moved(2, 1), std::nullopt);
  lay.splits = {4'294'967'295u};  // a value past the flight comes back within it
  EXPECT_EQ(lay.moved(0, 0), (std::vector<std::uint32_t>{12}));
  lay.splits = {4'294'967'295u, 4'294'967'295u};  // the lowest place for the second is past 32 bits
  EXPECT_EQ(lay.moved(1, 0), std::nullopt);
}

}  // namespace
}  // namespace layout
