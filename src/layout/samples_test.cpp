// The program's sample jobs laid: every carpeted room of their plans laid x and laid y, and the
// whole job laid each room its own way with its fills drafted against the roll, kept as golden
// texts. To write them again after a deliberate change, run with GRIMSELL_UPDATE_GOLDEN=1 and
// review the difference.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "layout/fills.hpp"
#include "layout/lay.hpp"
#include "layout/outlines.hpp"
#include "layout/pack.hpp"
#include "layout/samples_testing.hpp"
#include "solve/testing.hpp"

namespace layout {
namespace {

std::string point_text(plan::View p) { return fmt::format("({}, {})", p.x, p.y); }
const char* axis_letter(job::Axis a) { return a == job::Axis::x ? "x" : "y"; }

// The separator goes in only once something has been written, so lengths 3 and 5 give "[3 5]" and
// an empty list gives "[]".
std::string lengths_text(const std::vector<Length>& ls) {
  std::string out;
  for (const Length l : ls) out += fmt::format("{}{}", out.empty() ? "" : " ", l.v);
  return "[" + out + "]";
}

// Writes a room's lay as text, each list in its stored order, so a change of order alone changes
// the golden text. Enumerations are printed as integers, so renumbering one does too.
std::string lay_dump(const RoomLay& r) {
  std::string out =
      fmt::format("room {} #{} way {} best {} why {} shift {} origin {} shifts {}\n", r.room,
                  r.number, axis_letter(r.way), axis_letter(r.best), static_cast<int>(r.why),
                  r.shift.v, r.pattern_origin.v, lengths_text(r.pattern_shifts));
  for (const geom::Shape& s : r.strips) {
    // A strip for which no bounds are found still gets its line, with a default box, so the strip
    // count stays visible.
    const geom::Box b = geom::bounds({s}).value_or(geom::Box{});
    // The outer ring counts as one: a strip with two holes prints "rings 3".
    out += fmt::format("  strip ({}, {})-({}, {}) rings {}\n", b.least.x, b.least.y, b.greatest.x,
                       b.greatest.y, 1 + s.holes.size());
  }
  for (const Seam& s : r.seams)
    out += fmt::format("  seam {}-{}\n", point_text(s.a), point_text(s.b));
  for (const Fill& f : r.fills) {
    out += fmt::format("  fill strip {} start {} length {} width {} cut {} most {} butts {}{}\n",
                       f.strip, f.start.v, f.length.v, f.width.v, f.cut.v, f.most,
                       lengths_text(f.butts), f.held ? " held" : "");
  }
  for (const Piece& p : r.pieces) {
    out += fmt::format("  piece {} {} length {} cut {} offset {} label {}\n", p.name, p.size(),
                       p.length.v, p.cut.v, p.offset.v, p.label ? point_text(*p.label) : "-");
  }
  for (const Butt& b : r.butts) {
    out += fmt::format("  butt {}-{} fill {} index {}\n", point_text(b.a), point_text(b.b), b.fill,
                       b.index);
  }
  for (const Check& c : r.checks) {
    out += fmt::format("  check {} at {} \"{}\"\n", static_cast<int>(c.kind),
                       c.at ? point_text(*c.at) : "-", c.text);
  }
  return out;
}

TEST(LaySamples, SampleJobsLayAsKept) {
  for (std::string_view stem : solve::testing::sample_stems) {
    SCOPED_TRACE(stem);
    const auto sample = testing::planned(solve::testing::sample(stem));
    // A failure here leaves the whole test, so the stems after it aren't compared; going on would
    // read a plan that isn't there.
    ASSERT_TRUE(sample.has_value());
    const job::Job& kept = sample->job;
    const plan::Plan& plan = sample->plan;
    const Settings settings = Settings::for_job_with(kept.layout, false, sample->values);

    std::string got;
    std::vector<RoomLay> own_way;
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
      // One grid start serves every room of the group; a group without a zero point starts from a
      // default point.
      const GridStart grid{group_zero(plan, g).value_or(plan::View{}), true, true};
      for (std::size_t i = 0; i < plan.groups[g].rooms.size(); ++i) {
        const plan::RoomShape& room = plan.groups[g].rooms[i];
        // Skipped rooms use up no number, since numbers come from the count of rooms already in
        // `own_way`.
        if (room.flight || !job::room_carpet(kept.layout, room.id)) continue;
        // Both asked lays come before the push below, so they carry the number the room's own lay
        // gets: with two rooms kept, all three lays are numbered 3.
        for (const job::Axis way : {job::Axis::x, job::Axis::y}) {
          got += fmt::format("asked {}: ", axis_letter(way));
          got += lay_dump(
              lay_room(room, {g, i}, own_way.size() + 1, settings, kept.layout, grid, way, true));
        }
        // No way is asked for here, so the lay's own choice stands and shows in the dump as `way`.
        own_way.push_back(lay_room(room, {g, i}, own_way.size() + 1, settings, kept.layout, grid,
                                   std::nullopt, false));
      }
    }
    // Measured before the drafting changes `own_way`, and with the same flags as the second
    // measure, so the two rolls differ by the drafting alone.
    const Length before = roll_of(own_way, settings, true, true);
    draft_fills(own_way, settings, true, true, settings.seam_pay, std::nullopt, true);
    got += fmt::format("own ways: roll {} drafted {}\n", before.v,
                       roll_of(own_way, settings, true, true).v);
    // Dumped after the drafting, so these fills are the drafted ones, while the "asked" dumps
    // above show them as first laid.
    for (const RoomLay& r : own_way) got += lay_dump(r);

    const std::string path = fmt::format("{}/lays/{}.txt", GRIMSELL_TESTDATA, stem);
    solve::testing::expect_golden(path, got);
  }
}

}  // namespace
}  // namespace layout
