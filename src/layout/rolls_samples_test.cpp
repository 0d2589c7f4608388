// The program's sample jobs laid out whole, roll by roll, kept as golden texts: each roll's
// product, lengths and square yards, its rooms with their ways, reasons and pieces, and its drops.
// To write them again after a deliberate change, run with GRIMSELL_UPDATE_GOLDEN=1 and review
// the difference.
#include <gtest/gtest.h>

#include <fmt/format.h>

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

}  // namespace
}  // namespace layout::rolls
