// The sample jobs (the program's five and the one with real products): each must read, pass
// every job check and solve without a problem; what they solve to is kept as a golden text
// beside them. To write the golden texts again after a deliberate change, run with
// GRIMSELL_UPDATE_GOLDEN=1 and review the difference.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "job/checks.hpp"
#include "solve/drawn.hpp"
#include "solve/flight.hpp"
#include "solve/placement.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"
#include "solve/words.hpp"

namespace solve {
namespace {

std::string points(const std::vector<Point>& pts) {
  std::string out;
  for (const Point& p : pts) out += fmt::format(" ({}, {})", p.x, p.y);
  return out;
}

std::string flight_text(const SolvedFlight& f) {
  return fmt::format(
      "flight {}/{}: width {} step {} steps {} length {} area {} counted {} top riser {} add {} "
      "[{}]\n",
      f.section, f.id, f.width.v, f.step.v, f.steps, f.length.v, f.area.v, f.counted.v,
      f.top_riser.v, f.add_top, f.steps_words());
}

// Everything the solver gives for a job, one fact a line.
std::string dump(const job::Job& job, const Solved& solved, const DrawnRooms& drawn) {
  std::string out;
  for (const SolvedRoom& r : solved.rooms) {
    out += fmt::format(
        "room {}/{} ({}) origin {}: area {} ({}), closets {}, perimeter {}, less doors {}\n",
        r.section, r.id.value_or(r.name), r.name, r.origin, r.area.v, r.area.fmt(),
        r.closets_area.v, r.perimeter.v, r.perimeter_less_doors.v);
    out += "  outline" + points(r.outline) + "\n";
    for (const SolvedCloset& c : r.closets) {
      out +=
          fmt::format("  closet area {} connector {} x {} = {}\n    outline{}\n    connector{}\n",
                      c.area.v, c.connector_size->width.v, c.connector_size->thickness.v,
                      c.connector_size->area.v, points(c.outline), points(c.connector));
    }
    for (const Nose& n : r.noses) {
      out += fmt::format("  nose {} on [{}, {}] {}\n", n.mark, n.corners.first, n.corners.second,
                         n.length.v);
    }
    for (const Doorway& d : r.doorways)
      out += fmt::format("  doorway {} depth {}\n", d.door, d.depth.v);
    for (const Assumption& a : r.assumptions) {
      out += "  assumed: " + words::assumption_words(job, r.section, a) + "\n";
    }
  }
  for (const SolvedFlight& f : solved.flights) out += flight_text(f);
  for (const SolvedDrawn& d : drawn.rooms) {
    out += fmt::format("drawn {} ({}): area {} ({}), perimeter {}\n  outline{}\n", d.id, d.name,
                       d.area.v, d.area.fmt(), d.perimeter.v, points(d.outline));
    for (const auto& h : d.holes) out += "  hole" + points(h) + "\n";
    for (const SolvedDoor& door : d.doors) {
      out += fmt::format("  door {} on wall {} from {} width {} doorway {}{}\n", door.door,
                         door.wall, door.from.v, door.width.v, door.doorway.v,
                         door.into ? fmt::format(" into {}", door.into->v) : std::string());
    }
    if (d.flight) out += "  " + flight_text(*d.flight);
  }
  return out;
}

TEST(Samples, EverySampleSolvesWithoutAProblem) {
  for (std::string_view stem : testing::sample_stems) {
    SCOPED_TRACE(stem);
    const std::string base = std::string(GRIMSELL_TESTDATA) + "/samples/" + std::string(stem);
    const std::string text = testing::file_text(testing::sample_path(stem));
    const job::Job job = testing::job_of(text);
    EXPECT_EQ(job.case_, stem);
    // Samples are installed as they are: saving one unchanged must give back the same bytes.
    const auto saved = job.to_json();
    ASSERT_TRUE(saved.has_value()) << saved.error();
    EXPECT_EQ(*saved, text);
    EXPECT_EQ(job::first_words(job::validate(job), 10), std::vector<std::string>{});

    const job::settings::Values values = job.values(job::settings::Settings{});
    const auto solved = solve_with(job, values);
    ASSERT_TRUE(solved) << ::testing::PrintToString(sentences(solved.error()));
    EXPECT_EQ(solve_flights_with(job, values), solved->flights);
    const DrawnRooms drawn = drawn_rooms_with(job, values);
    EXPECT_EQ(job::first_words(drawn.problems, 10), std::vector<std::string>{});
    EXPECT_EQ(job::first_words(placement_problems(job, *solved), 10), std::vector<std::string>{});

    const std::string got = dump(job, *solved, drawn);
    testing::expect_golden(base + ".solved.txt", got);
  }
}

// Every mark of every sample set in turn to extreme values: each solve ends in a result or in
// sentences, never in a crash or an empty list.
TEST(Samples, ExtremeNumbersEndInSentences) {
  const std::string_view extremes[] = {"0'0", "0'0 1/16", "48038396025285290'7", "9'11 15/16"};
  for (std::string_view stem : testing::sample_stems) {
    const job::Job job = testing::sample(stem);
    for (std::size_t s = 0; s < job.sections.size(); ++s) {
      for (std::size_t m = 0; m < job.sections[s].marks.size(); ++m) {
        for (std::string_view value : extremes) {
          job::Job changed = job;
          changed.sections[s].marks[m].value = std::string(value);
          changed.overrides.reset();
          const auto solved = solve_with(changed, job::settings::Values::builtin());
          if (solved) continue;
          ASSERT_FALSE(solved.error().empty());
          for (const Problem& p : solved.error()) ASSERT_FALSE(p.words().empty());
        }
      }
    }
  }
}

}  // namespace
}  // namespace solve
