// The program's sample jobs laid out whole, roll by roll, kept as golden texts: each roll's
// product, lengths and square yards, its rooms with their ways, reasons and pieces, and its drops.
// To write them again after a deliberate change, run with GRIMSELL_UPDATE_GOLDEN=1 and review
// the difference.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "job/grid_testing.hpp"
#include "layout/rolls.hpp"
#include "layout/samples_testing.hpp"
#include "solve/testing.hpp"

namespace layout::rolls {
namespace {

const char* axis(job::Axis a) { return a == job::Axis::x ? "x" : "y"; }

std::string dump(const Layout& l) {
  std::string out =
      fmt::format("roll {} unnested {} stairs-only {} width {} sy {}\n", l.roll_length.v,
                  l.unnested.v, l.stairs_only, l.settings.width.v, l.sy_text());
  for (const RoomLay& r : l.rooms) {
    out += fmt::format("  room {} #{} way {} best {} why {} seams {} butts {}\n", r.room, r.number,
                       axis(r.way), axis(r.best), static_cast<int>(r.why), r.seams.size(),
                       r.butts.size());
    for (const Piece& p : r.pieces) out += fmt::format("    piece {} {}\n", p.name, p.size());
  }
  for (const Group& g : l.groups) {
    std::string ids;
    for (std::size_t s = 0; s < g.ids.size(); ++s) {
      ids += fmt::format(" {}.{}@{}{}", g.ids[s].first, g.ids[s].second, g.across[s].v,
                         g.nested[s] ? "n" : "");
    }
    out += fmt::format("  drop at {} length {}:{}\n", g.start.v, g.length.v, ids);
  }
  return out;
}

TEST(LayOutRollsSamples, SampleJobsLayOutAsKept) {
  for (std::string_view stem : solve::testing::sample_stems) {
    SCOPED_TRACE(stem);
    const auto sample = testing::planned(solve::testing::sample(stem));
    ASSERT_TRUE(sample.has_value());
    const Rolls r = testing::laid(*sample);
    std::string got = fmt::format("job {}\n", r.sy_text());
    for (const Roll& roll : r.rolls) {
      got += roll.product ? fmt::format("product {}\n", *roll.product) : "no product\n";
      got += dump(roll.layout);
    }
    got += "merged\n" + dump(r.merged);
    solve::testing::expect_golden(fmt::format("{}/rolls/{}.txt", GRIMSELL_TESTDATA, stem), got);
  }
}

// The job laid out, each roll and the merged layout, as the golden texts keep it.
std::string laid_text(const job::Job& job) {
  const auto sample = testing::planned(job);
  if (!sample) return "does not solve\n";
  const Rolls r = testing::laid(*sample);
  std::string got = fmt::format("job {}\n", r.sy_text());
  for (const Roll& roll : r.rolls) {
    got += roll.product ? fmt::format("product {}\n", *roll.product) : "no product\n";
    got += dump(roll.layout);
  }
  return got + "merged\n" + dump(r.merged);
}

TEST(LayOutRollsSamples, ARoomAThousandFeetLongLaysOutAsKept) {
  // The living room stretched to a thousand feet, laid across: one drop per roll width of it.
  job::Job job = solve::testing::sample("2026-06-22_whole-house");
  job.overrides = std::vector<job::Override>{{"Main", "mx3", "1000'0"}};
  solve::testing::expect_golden(
      fmt::format("{}/rolls/whole-house-thousand-feet.txt", GRIMSELL_TESTDATA), laid_text(job));
}

// A job file with a mistyped number can make a floor hundreds of thousands of feet long, which
// laying out would take minutes and gigabytes on; it is left out, and the rest of the job is
// laid as before, whichever way the file holds it.
TEST(LayOutRollsSamples, AFloorFarPastTheReachIsLeftOutAndTheRestLaidAsBefore) {
  const job::Job sample = solve::testing::sample("2026-10-02_main-floor");
  const auto before = testing::planned(sample);
  ASSERT_TRUE(before.has_value());
  const Rolls kept = testing::laid(*before);
  for (const std::optional<job::Axis> way :
       {std::optional<job::Axis>{}, std::optional{job::Axis::x}, std::optional{job::Axis::y}}) {
    SCOPED_TRACE(way ? axis(*way) : "free");
    job::Job job = sample;
    for (const std::size_t corner : {1, 2}) (*job.drawn)[0].corners[corner][0] = "300000'0";
    if (way) {
      job::Layout layout;
      layout.rooms.emplace_back(job::RoomLayout::make("Living")).lay = *way;
      job.layout = layout;
    }
    const auto far = testing::planned(job);
    ASSERT_TRUE(far.has_value());
    const Rolls r = testing::laid(*far);
    ASSERT_EQ(r.merged.rooms.size(), kept.merged.rooms.size());
    for (std::size_t i = 0; i < r.merged.rooms.size(); ++i) {
      const RoomLay& room = r.merged.rooms[i];
      SCOPED_TRACE(room.room);
      if (room.room == "Living") {
        EXPECT_TRUE(room.strips.empty());
        EXPECT_TRUE(room.pieces.empty());
      } else {
        EXPECT_EQ(room.pieces, kept.merged.rooms[i].pieces);
      }
    }
  }
}

TEST(LayOutRollsSamples, ALongDrawnFlightBesideFourHeldWaysLaysOutAsKept) {
  // A drawn flight of 99 steps, some two thousand split lists cutting different lengths, in a
  // job whose four rooms hold their ways, so that the layout is searched with each freed too.
  job::Job job = solve::testing::sample("2026-06-22_whole-house");
  job::DrawnRoom stairs;
  stairs.id = "Back";
  stairs.name = "Back stairs";
  stairs.corners = {{"100'0", "0'0"}, {"103'0", "0'0"}, {"103'0", "82'6"}, {"100'0", "82'6"}};
  stairs.flight = job::DrawnFlight{};
  stairs.flight->steps = 99;
  stairs.flight->tread = "0'10";
  stairs.flight->riser = "0'7";
  stairs.flight->top_riser = "0'7";
  job.drawn = std::vector<job::DrawnRoom>{stairs};
  job::Layout layout;
  for (const auto& [room, way] : {std::pair{"LR", job::Axis::y}, std::pair{"DR", job::Axis::x},
                                  std::pair{"FR", job::Axis::y}, std::pair{"BR1", job::Axis::x}}) {
    layout.rooms.emplace_back(job::RoomLayout::make(room)).lay = way;
  }
  job.layout = layout;
  solve::testing::expect_golden(
      fmt::format("{}/rolls/whole-house-long-flight.txt", GRIMSELL_TESTDATA), laid_text(job));
}

TEST(LayOutRollsSamples, TheGridsOfSixtyAndTwoHundredFortyRoomsLayOutAsKept) {
  // The large jobs the search's speed is measured on: every drop and nested cut of theirs as kept.
  for (const auto& [columns, rows] : {std::pair{10, 6}, std::pair{20, 12}}) {
    SCOPED_TRACE(columns * rows);
    solve::testing::expect_golden(
        fmt::format("{}/rolls/grid-{}-rooms.txt", GRIMSELL_TESTDATA, columns * rows),
        laid_text(job::testing::grid(columns, rows)));
  }
}

}  // namespace
}  // namespace layout::rolls
