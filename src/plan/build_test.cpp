// The plan builder on the program's sample jobs, kept as golden texts beside them: as stored, with
// the stored placement taken away or an empty one added, and with an override. To write the
// golden texts again after a deliberate change, run with GRIMSELL_UPDATE_GOLDEN=1 and review the
// difference.
#include "plan/build.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace plan {
namespace {

using solve::testing::sample;

std::string pts(const std::vector<View>& ring) {
  std::string out;
  for (const View& p : ring) out += fmt::format(" ({}, {})", p.x, p.y);
  return out;
}

std::string pt(View p) { return fmt::format("({}, {})", p.x, p.y); }

const char* tag_name(GroupKind::Tag t) {
  switch (t) {
  case GroupKind::Tag::Frame: return "Frame";
  case GroupKind::Tag::Placed: return "Placed";
  case GroupKind::Tag::Free: return "Free";
  case GroupKind::Tag::Drawn: return "Drawn";
  case GroupKind::Tag::Merged: return "Merged";
  case GroupKind::Tag::PlacedFlight: return "PlacedFlight";
  }
  return "?";
}

// Groups, kinds, origins, rooms, marks, pins, starts and totals, one fact a line.
std::string build_dump(const Plan& plan) {
  std::string out = fmt::format("origin {} wall {}\n", pt(plan.origin), plan.wall.v);
  for (const Group& g : plan.groups) {
    out += fmt::format(
        "group {}/{} \"{}\" {} turn {} zero {} axes ({}, {}) ({}, {}) centre {} "
        "bounds {} {}{}\n",
        g.section, g.id, g.name, tag_name(g.kind.tag), g.kind.turn, pt(g.zero.at),
        g.zero.x_axis.first, g.zero.x_axis.second, g.zero.y_axis.first, g.zero.y_axis.second,
        pt(g.centre), pt(g.bounds.first), pt(g.bounds.second),
        g.alone ? " alone " + g.alone->room : "");
    for (const RoomShape& r : g.rooms) {
      out +=
          fmt::format("  room {} \"{}\" {} sf {} perimeter {} less doors {}{}\n    outline{}\n",
                      r.id, r.label, r.area.v, r.sf_hundredths, r.perimeter_text, r.less_doors_text,
                      r.flight ? " stairs " + r.flight->cut_text() : "", pts(r.outline));
      for (const auto& c : r.closets) out += "    closet" + pts(c) + "\n";
      for (const auto& h : r.holes) out += "    hole" + pts(h) + "\n";
      for (const OpeningShape& o : r.openings) {
        out += fmt::format(
            "    opening {} {}-{} {} to {} depth {}{}\n",
            o.door ? fmt::format("{}#{}", o.door->room, o.door->index) : std::string("-"),
            pt(o.wall_start), pt(o.wall_end), o.middle ? pt(*o.middle) : std::string("none"),
            o.to.value_or("-"), o.depth.v,
            o.own_depth ? fmt::format(" own {} \"{}\"", o.own_depth->first.v, o.own_depth->second)
                        : std::string(" own none"));
      }
    }
    for (const RunMark& m : g.marks) {
      out += fmt::format("  mark {} \"{}\" {} kind {} pin {} {} {}{}\n", m.mark, m.text, m.value.v,
                         static_cast<int>(m.kind), static_cast<int>(m.pin.kind), pt(m.pin.spot),
                         m.pin.room ? fmt::format("room {}", *m.pin.room) : std::string("-"),
                         m.pin_flag ? " flagged" : "");
    }
    for (const StartMark& s : g.starts) {
      out += fmt::format("  start room {} corner {} at {}\n", s.room, s.corner, pt(s.frame.at));
    }
  }
  out += fmt::format("totals \"{}\" \"{}\" \"{}\" carpet {} {} no carpet {}\n", plan.area_total,
                     plan.perimeter_total, plan.less_doors_total, plan.carpet,
                     plan.carpet_hundredths, plan.no_carpet_hundredths);
  for (const auto& s : plan.stair_lines) out += "stairs \"" + s + "\"\n";
  for (const auto& [id, words] : plan.flight_areas)
    out += fmt::format("flight {} \"{}\"\n", id, words);
  for (const HardRoom& h : plan.hard)
    out += fmt::format("hard {} product {} sf {}\n", h.id, h.product, h.sf_hundredths);
  for (const auto& id : plan.no_carpet) out += "no carpet " + id + "\n";
  for (const auto& [id, p] : plan.other_products)
    out += fmt::format("other product {} {}\n", id, p);
  for (const auto& p : plan.placement_problems) out += "placement: " + p.words() + "\n";
  for (const auto& p : plan.drawn_problems) out += "drawn: " + p.words() + "\n";
  return out;
}

Plan built(const job::Job& job) {
  const job::settings::Values values = job.values(job::settings::Settings{});
  const auto solved = solve::solve_with(job, values);
  EXPECT_TRUE(solved.has_value()) << ::testing::PrintToString(
      solved ? std::vector<std::string>{} : solve::sentences(solved.error()));
  return plan_values(job, solved ? *solved : solve::Solved{}, std::nullopt, values);
}

struct Variant {
  const char* suffix;
  std::function<void(job::Job&)> change;
};

constexpr auto& stems = solve::testing::sample_stems;

TEST(PlanValues, SampleJobsGivePlansAsKept) {
  const Variant variants[] = {
      {"", [](job::Job&) {}},
      // The other placement path: laid out on the sheet, or the stored-placement rules with
      // nothing stored.
      {".placement",
       [](job::Job& j) {
         if (j.placement) {
           j.placement.reset();
         } else {
           j.placement.emplace();
         }
       }},
  };
  for (std::string_view stem : stems) {
    for (const Variant& v : variants) {
      SCOPED_TRACE(fmt::format("{}{}", stem, v.suffix));
      job::Job job = sample(stem);
      v.change(job);
      const std::string got = build_dump(built(job));
      const std::string path = fmt::format("{}/plans/{}{}.txt", GRIMSELL_TESTDATA, stem, v.suffix);
      solve::testing::expect_golden(path, got);
    }
  }
}

// An override moves Main's walls but, with a stored placement, not the plan's origin: the frame
// shift of the job without overrides is kept.
TEST(PlanValues, AnOverrideKeepsTheOriginOfTheJobWithoutIt) {
  job::Job job = sample("2026-06-22_whole-house");
  const Plan before = built(job);
  job.overrides = std::vector<job::Override>{{"Main", "mx3", "27'0"}};
  const Plan after = built(job);
  EXPECT_EQ(after.origin, before.origin);
  EXPECT_NE(after.groups, before.groups);
  const std::string got = build_dump(after);
  const std::string path =
      fmt::format("{}/plans/2026-06-22_whole-house.override.txt", GRIMSELL_TESTDATA);
  solve::testing::expect_golden(path, got);
}

// What the plan reads of the layout record and what it leaves to the carpet layout: a job with
// products, a patterned carpet, hard floors and a drawn flight, each choice set on every entry
// (and on one added for the flight). The layout's own choices leave the plan and the record as
// the plan reads it as they were; every other choice changes both.
TEST(PlanLayout, ThePlanReadsTheRoomsFloorsAndLeavesTheSeamsToTheLayout) {
  const job::Job job = sample("2026-11-09_two-floors");
  ASSERT_TRUE(job.layout);
  const Plan plain = built(job);
  // Every entry, one added for the flight and one more for the living room behind its first,
  // which no lookup reads.
  const auto every = [](std::function<void(job::RoomLayout&)> set) {
    return [set](job::Layout& l) {
      l.rooms.push_back(job::RoomLayout::make("ST"));
      for (job::RoomLayout& entry : l.rooms) set(entry);
      l.rooms.push_back(job::RoomLayout::make("LR"));
      l.rooms.back().carpet = false;
    };
  };
  const struct {
    const char* name;
    std::function<void(job::Layout&)> change;
    bool plan_reads;
  } cases[] = {
      {"shifts", every([](job::RoomLayout& e) { e.shift = "1'3"; }), false},
      {"fills", every([](job::RoomLayout& e) {
         e.fills = {{1, 2, {"4'0"}}};
       }),
       false},
      {"flight pieces", every([](job::RoomLayout& e) {
         e.split = {{3, 4}};
       }),
       false},
      {"pattern starts", every([](job::RoomLayout& e) { e.pattern = job::GridFrom::own; }), false},
      {"the cut gap", [](job::Layout& l) { l.gap = false; }, false},
      {"the roll", [](job::Layout& l) { l.roll = "13'2"; }, false},
      {"carpets' lays", every([](job::RoomLayout& e) {
         if (e.product != "Coastal Oak LVP") e.lay = job::Axis::y;
       }),
       false},
      {"hard floors' lays", every([](job::RoomLayout& e) {
         if (e.product == "Coastal Oak LVP") e.lay = job::Axis::y;
       }),
       true},
      {"carpet off", every([](job::RoomLayout& e) { e.carpet = false; }), true},
      {"products", every([](job::RoomLayout& e) { e.product = "Avondale Lattice"; }), true},
      {"no product", every([](job::RoomLayout& e) { e.no_product = true; }), true},
      {"the job's carpet off", [](job::Layout& l) { l.carpet = false; }, true},
      {"no default product", [](job::Layout& l) { l.no_default = true; }, true},
  };
  for (const auto& c : cases) {
    job::Job changed = job;
    c.change(*changed.layout);
    EXPECT_EQ(plan_layout(changed.layout) != plan_layout(job.layout), c.plan_reads) << c.name;
    EXPECT_EQ(built(changed) != plain, c.plan_reads) << c.name;
  }
  // With no record at all the plan reads every room as carpeted: an empty record is another.
  EXPECT_EQ(plan_layout(std::nullopt), std::nullopt);
  EXPECT_NE(plan_layout(job::Layout{}), std::nullopt);
  // The first entry of a room is the one read: one put ahead of it is another record.
  job::Job ahead = job;
  ahead.layout->rooms.insert(ahead.layout->rooms.begin(), job::RoomLayout::make("LR"));
  ahead.layout->rooms.front().carpet = false;
  EXPECT_NE(plan_layout(ahead.layout), plan_layout(job.layout));
  EXPECT_NE(built(ahead), plain);
}

const Group* group_named(const Plan& plan, std::string_view section, std::string_view id) {
  for (const Group& g : plan.groups) {
    if (g.section == section && g.id == id) return &g;
  }
  return nullptr;
}

// The editor keeps its last solve while the numbers don't solve. A room added to Main after
// that solve puts every Upstairs room one place out of step: those are left off rather than shown
// under their neighbours' names, and Main's rooms stay exactly as they were.
TEST(PlanValues, AKeptSolveLeavesOffRoomsThatNoLongerAgree) {
  const job::Job job = sample("2026-06-22_whole-house");
  const job::settings::Values values = job.values(job::settings::Settings{});
  const auto solved = solve::solve_with(job, values);
  ASSERT_TRUE(solved);
  const Plan fresh = plan_values(job, *solved, std::nullopt, values);

  job::Job added = job;
  job::Room extra = added.sections[0].rooms.back();
  extra.id = "Added";
  extra.name = "Added";
  added.sections[0].rooms.push_back(extra);
  const Plan kept = plan_values(added, *solved, std::nullopt, values);

  const Group* main_fresh = group_named(fresh, "Main", "m0");
  const Group* main_kept = group_named(kept, "Main", "m0");
  ASSERT_TRUE(main_fresh && main_kept);
  EXPECT_EQ(main_kept->rooms, main_fresh->rooms);
  std::size_t upstairs_rooms = 0;
  for (const Group& g : kept.groups) {
    if (g.section != "Upstairs") continue;
    // The section's flight carries its section too, and comes from the kept solve's flights.
    for (const RoomShape& r : g.rooms) upstairs_rooms += r.flight ? 0 : 1;
  }
  EXPECT_EQ(upstairs_rooms, 0u);
  const Group* up = group_named(fresh, "Upstairs", "u0");
  ASSERT_TRUE(up);
  EXPECT_FALSE(up->rooms.empty());
}

// Plans are built on several threads at once (each with its own remembered frame shift): every
// plan built on four threads equals the one built on a single thread.
TEST(PlanValues, PlansBuiltOnFourThreadsEqualThoseBuiltOnOne) {
  std::vector<job::Job> jobs;
  for (std::string_view stem : stems) {
    jobs.push_back(sample(stem));
    jobs.push_back(jobs.back());
    jobs.back().placement.emplace();
    jobs.back().overrides = std::vector<job::Override>{};
  }
  std::vector<Plan> one;
  for (const job::Job& j : jobs) one.push_back(built(j));

  std::vector<std::vector<Plan>> many(4);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < many.size(); ++t) {
    threads.emplace_back([&, t] {
      // Each thread walks the jobs from a different start, so their caches hold different keys.
      for (std::size_t round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < jobs.size(); ++i) {
          const std::size_t k = (i + t) % jobs.size();
          many[t].push_back(built(jobs[k]));
        }
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (std::size_t t = 0; t < many.size(); ++t) {
    for (std::size_t n = 0; n < many[t].size(); ++n) {
      const std::size_t k = (n % jobs.size() + t) % jobs.size();
      EXPECT_EQ(many[t][n], one[k]) << "thread " << t << " job " << k;
    }
  }
}

// A small section: Den on origin o, with three openings, and a second origin p that no room
// counts from (numbers grow left and up). `marks` adds marks to the sheet.
std::string den_job(std::string_view marks, std::string_view rest = "") {
  return fmt::format(R"({{"format": 6, "case": "2026-01-01_test", "turn": 0, "sections": [{{
    "id": "A",
    "origins": [{{"id": "o", "at": "", "grows_x": "right", "grows_y": "down"}},
                {{"id": "p", "at": "", "grows_x": "left", "grows_y": "up"}}],
    "marks": [{{"id": "x1", "value": "12'0", "origin": "o", "axis": "x"}},
              {{"id": "y1", "value": "10'0", "origin": "o", "axis": "y"}},
              {{"id": "t1", "value": "10'3", "origin": "o", "axis": "y", "transition": true}}{}],
    "rooms": [{{"name": "Den", "corners": [{{"x": "o", "y": "o"}}, {{"x": "x1", "y": "o"}},
                {{"x": "x1", "y": "y1"}}, {{"x": "o", "y": "y1"}}],
               "openings": [{{"wall": [0, 1], "to": " VP "}}, {{"wall": [2, 3], "to": "cer", "edge": "t1"}},
                            {{"wall": [1, 2]}}]}}]
  }}]{}}})",
                     marks, rest);
}

const RunMark* mark_of(const Plan& plan, std::string_view id) {
  for (const Group& g : plan.groups) {
    for (const RunMark& m : g.marks) {
      if (m.mark == id) return &m;
    }
  }
  return nullptr;
}

TEST(PlanValues, RunMarksFromTheSheet) {
  // Marks the solver refuses: the plan is built with the solve kept from before they were added,
  // as the editor does.
  const std::string odd =
      R"(, {"id": "bad", "value": "abc", "origin": "o", "axis": "x"},
           {"id": "q1", "value": "3'0", "origin": "p", "axis": "x"},
           {"id": "q2", "value": "2'0", "origin": "p", "axis": "y"},
           {"id": "lost", "value": "2'0", "origin": "zz", "axis": "y"},
           {"id": "f1", "value": "5'0 1/4", "origin": "o", "axis": "x", "filled": "tape",
            "to": "cer", "on": true, "approx": true})";
  const job::Job clean = solve::testing::job_of(den_job(""));
  const job::settings::Values values = clean.values(job::settings::Settings{});
  const auto kept = solve::solve_with(clean, values);
  ASSERT_TRUE(kept);
  const auto build = [&](std::string_view rest) {
    return plan_values(solve::testing::job_of(den_job(odd, rest)), *kept, std::nullopt, values);
  };
  const Plan plan = build("");
  EXPECT_EQ(mark_of(plan, "bad"), nullptr);

  struct Case {
    const char* mark;
    const char* text;
    std::int64_t value;
    MarkKind kind;
    const char* group;
  };
  const Case cases[] = {
      {"x1", "X 12'0", 2304, MarkKind::Plain, "o"},
      {"q1", "X 3'0", -576, MarkKind::Plain, "p"},  // p grows left
      {"q2", "Y 2'0", -384, MarkKind::Plain, "p"},  // and up
      {"lost", "Y 2'0", 384, MarkKind::Plain, "zz"},
      {"f1", "X 5'0 cer on ISH", 964, MarkKind::Filled, "o"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    const RunMark* m = mark_of(plan, c.mark);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text, c.text);
    EXPECT_EQ(m->kind, c.kind);
    const Group* g = group_named(plan, "A", c.group);
    ASSERT_NE(g, nullptr);
    // Values move with their group: measure from its zero point.
    const std::int64_t zero = m->axis == job::Axis::x ? g->zero.at.x : g->zero.at.y;
    EXPECT_EQ(m->value.v - zero, c.value);
    EXPECT_TRUE(std::any_of(g->marks.begin(), g->marks.end(),
                            [&](const RunMark& r) { return r.mark == c.mark; }));
  }
  // An origin no room counts from gets a group of its own holding only its marks.
  const Group* p = group_named(plan, "A", "p");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->name, "Start p");
  EXPECT_TRUE(p->rooms.empty());

  const Plan overridden =
      build(R"(, "overrides": [{"section": "A", "mark": "f1", "value": "5'1"}])");
  const RunMark* f1 = mark_of(overridden, "f1");
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(f1->kind, MarkKind::Overridden);
  EXPECT_EQ(f1->text, "X 5'1 cer on ISH");
}

TEST(PlanValues, DoorwayDepthsFollowTheFlushSettingAndCarpetEdges) {
  const job::Job job = solve::testing::job_of(den_job(""));
  job::settings::Values values = job.values(job::settings::Settings{});
  const auto solved = solve::solve_with(job, values);
  ASSERT_TRUE(solved) << ::testing::PrintToString(solve::sentences(solved.error()));
  for (const bool flush : {true, false}) {
    SCOPED_TRACE(flush);
    values.flush = flush;
    const Plan plan = plan_values(job, *solved, std::nullopt, values);
    const Group* g = group_named(plan, "A", "o");
    ASSERT_TRUE(g && g->rooms.size() == 1);
    const auto& openings = g->rooms[0].openings;
    ASSERT_EQ(openings.size(), 3u);
    // " VP " is the vinyl plank code in any case, blanks ignored.
    EXPECT_EQ(openings[0].own_depth.has_value(), !flush);
    EXPECT_FALSE(openings[1].own_depth.has_value());  // its carpet edge is marked
    ASSERT_TRUE(openings[2].own_depth.has_value());
    EXPECT_EQ(openings[2].own_depth->first, openings[2].depth);
  }
}

TEST(PlanValues, AJobWithoutSectionsStillGetsItsDrawnRooms) {
  const job::Job job =
      solve::testing::job_of(R"({"format": 6, "case": "2026-01-01_test", "turn": 0, "sections": [],
    "drawn": [{"id": "Den", "name": "Den", "measured_by": "",
               "corners": [["0'0", "0'0"], ["12'0", "0'0"], ["12'0", "10'0"], ["0'0", "10'0"]]}]})");
  const Plan plan = built(job);
  EXPECT_EQ(plan.origin, View{});
  ASSERT_EQ(plan.groups.size(), 1u);
  EXPECT_EQ(plan.groups[0].kind.tag, GroupKind::Tag::Drawn);
  EXPECT_EQ(plan.groups[0].rooms.at(0).id, "Den");
  EXPECT_EQ(plan.area_total.empty(), false);
}

}  // namespace
}  // namespace plan
