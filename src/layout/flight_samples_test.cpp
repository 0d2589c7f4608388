// The program's sample jobs with their stair flights: each job's carpeted rooms laid their own
// way with fills drafted, its flights laid whole from their stored choices, then split against
// the roll the whole job needs, kept as golden texts. To write them again after a deliberate
// change, run with GRIMSELL_UPDATE_GOLDEN=1 and review the difference.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "layout/fills.hpp"
#include "layout/flights.hpp"
#include "layout/lay.hpp"
#include "layout/memo.hpp"
#include "layout/outlines.hpp"
#include "layout/pack.hpp"
#include "layout/samples_testing.hpp"
#include "layout/seams.hpp"
#include "solve/testing.hpp"

namespace layout {
namespace {

std::string pt(plan::View p) { return fmt::format("({}, {})", p.x, p.y); }

// The flight's step lines from its outline's box: the top edge, one line between each two steps
// below the top riser, the bottom edge; down the plan for a flight drawn upright, else rightward.
std::vector<Seam> step_lines(const plan::RoomShape& room) {
  const plan::stairs::FlightShape& f = *room.flight;
  std::vector<geom::Point> points;
  for (const plan::View v : room.outline) points.push_back({v.x, v.y});
  const geom::Box box = geom::bounds({geom::Shape::simple(points)}).value_or(geom::Box{});
  std::vector<Seam> lines;
  for (std::uint32_t k = 0; k <= f.solved.steps; ++k) {
    const std::int64_t down = k == 0 ? 0 : f.solved.top_riser.v + std::int64_t{k} * f.solved.step.v;
    if (f.vertical) {
      const std::int64_t y = box.least.y + down;
      lines.push_back({{box.least.x, y}, {box.greatest.x, y}});
    } else {
      const std::int64_t x = box.least.x + down;
      lines.push_back({{x, box.least.y}, {x, box.greatest.y}});
    }
  }
  return lines;
}

std::string dump_flight(const RoomLay& r) {
  const FlightLay& f = *r.flight;
  std::string splits;
  for (const std::uint32_t s : f.splits)
    splits += fmt::format("{}{}", splits.empty() ? "" : " ", s);
  std::string out =
      fmt::format("flight {} #{} steps {} step {} riser {} most {} splits [{}]{}\n", r.room,
                  r.number, f.steps, f.step.v, f.riser.v, f.most, splits, f.held ? " held" : "");
  for (const Piece& p : r.pieces) {
    out += fmt::format("  piece {} {} length {} cut {} \"{}\" label {}\n", p.name, p.size(),
                       p.length.v, p.cut.v, p.what().value_or(""), p.label ? pt(*p.label) : "-");
  }
  for (const Seam& s : r.seams) out += fmt::format("  split {}-{}\n", pt(s.a), pt(s.b));
  for (const Check& c : r.checks) {
    out += fmt::format("  check {} at {} \"{}\"\n", static_cast<int>(c.kind),
                       c.at ? pt(*c.at) : "-", c.text);
  }
  return out;
}

// The sample jobs with carpeted stairs.
const std::string_view stems[] = {"2026-06-22_whole-house", "2026-09-22_stairs-hall",
                                  "2026-11-09_two-floors"};

TEST(FlightSamples, SampleFlightsSplitAsKept) {
  for (std::string_view stem : stems) {
    SCOPED_TRACE(stem);
    forget_call();
    const auto sample = testing::planned(solve::testing::sample(stem));
    ASSERT_TRUE(sample.has_value());
    const job::Job& kept = sample->job;
    const plan::Plan& plan = sample->plan;
    const Settings settings = Settings::for_job_with(kept.layout, false, sample->values);

    std::vector<RoomLay> rooms;
    std::vector<std::pair<std::size_t, std::size_t>> flights;
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
      const GridStart grid{group_zero(plan, g).value_or(plan::View{}), true, true};
      for (std::size_t i = 0; i < plan.groups[g].rooms.size(); ++i) {
        const plan::RoomShape& room = plan.groups[g].rooms[i];
        if (!job::room_carpet(kept.layout, room.id)) continue;
        if (room.flight) {
          flights.push_back({g, i});
          continue;
        }
        rooms.push_back(lay_room(room, {g, i}, rooms.size() + 1, settings, kept.layout, grid,
                                 std::nullopt, false));
      }
    }
    draft_fills(rooms, settings, true, true, settings.seam_pay, std::nullopt, true);
    for (const auto& [g, i] : flights) {
      const plan::RoomShape& room = plan.groups[g].rooms[i];
      RoomLay lay;
      lay.room = room.id;
      lay.name = room.name;
      lay.number = rooms.size() + 1;
      lay.why = Why::Stairs;
      lay.flight = flight_lay(room.flight->solved, room.id, kept.layout, step_lines(room));
      lay.checks = too_wide(room.name, room.flight->solved.width, room.label_at, settings.width,
                            settings.values.trim);
      std::vector<geom::Point> ring;
      for (const plan::View v : room.outline) ring.push_back({v.x, v.y});
      build_flight_pieces(lay, FlightOutline{geom::Shape::simple(ring), room.label_at},
                          room.flight->solved.width, settings);
      rooms.push_back(std::move(lay));
    }
    std::string got = fmt::format("whole: roll {}\n", roll_of(rooms, settings, true, true).v);
    for (const RoomLay& r : rooms) {
      if (r.flight) got += dump_flight(r);
    }
    draft_splits(rooms, settings, true, true);
    got += fmt::format("split: roll {}\n", roll_of(rooms, settings, true, true).v);
    for (const RoomLay& r : rooms) {
      if (r.flight) got += dump_flight(r);
    }

    const std::string path = fmt::format("{}/flights/{}.txt", GRIMSELL_TESTDATA, stem);
    solve::testing::expect_golden(path, got);
  }
}

}  // namespace
}  // namespace layout
