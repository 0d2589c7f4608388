// Remembering a searched layout as choices and laying it again from them, alone and through the
// cache with the room moved on the plan.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "layout/held.hpp"
#include "layout/known.hpp"
#include "layout/parallel.hpp"
#include "layout/rolls.hpp"
#include "layout/samples_testing.hpp"
#include "layout/search.hpp"
#include "layout/search_test_util.hpp"
#include "layout/start.hpp"
#include "solve/testing.hpp"

namespace layout::known {
namespace {

using layout::testing::patterned;
using layout::testing::plan_of;
using layout::testing::rect;

constexpr std::int64_t rebuild_inch = 16;
constexpr std::int64_t rebuild_foot = 12 * rebuild_inch;

// 20'0 x 15'0 with a 10'0 x 7'0 corner out: it seams either way and has edge-aligned variants.
plan::RoomShape ell(std::int64_t x, std::int64_t y) {
  plan::RoomShape r = rect("Den", x, y, 20 * rebuild_foot, 15 * rebuild_foot);
  r.outline = {{x, y},
               {x + 20 * rebuild_foot, y},
               {x + 20 * rebuild_foot, y + 8 * rebuild_foot},
               {x + 10 * rebuild_foot, y + 8 * rebuild_foot},
               {x + 10 * rebuild_foot, y + 15 * rebuild_foot},
               {x, y + 15 * rebuild_foot}};
  return r;
}

// 16'8 x 15'0 with its low left third cut out: its edge-aligned variant lays better.
plan::RoomShape notched(std::int64_t x, std::int64_t y) {
  constexpr std::int64_t w = 3200, h = 2880;
  plan::RoomShape r = rect("Den", x, y, w, h);
  r.outline = {
      {x, y},        {x + w, y}, {x + w, y + h}, {x + w / 3, y + h}, {x + w / 3, y + h / 3},
      {x, y + h / 3}};
  return r;
}

// The ell with its far wall leaning in by 6".
plan::RoomShape leaning(std::int64_t x, std::int64_t y) {
  plan::RoomShape r = ell(x, y);
  r.outline[1].x -= 6 * rebuild_inch;
  return r;
}

// A drawn 13-step flight, 36" wide, upright.
plan::RoomShape stair(std::int64_t x, std::int64_t y) {
  plan::RoomShape r = rect("Stairs", x, y, 36 * rebuild_inch, 13 * 21 * rebuild_inch);
  plan::stairs::FlightShape f;
  f.solved.id = "Stairs";
  f.solved.steps = 13;
  f.solved.step = Length{21 * rebuild_inch};
  f.solved.width = Length{36 * rebuild_inch};
  f.solved.length = Length{13 * 21 * rebuild_inch};
  f.vertical = true;
  for (std::int64_t k = 1; k < 13; ++k) {
    f.lines.push_back(
        {{x, y + k * 21 * rebuild_inch}, {x + 36 * rebuild_inch, y + k * 21 * rebuild_inch}});
  }
  r.flight = std::move(f);
  r.measured_by = "Stairs";
  return r;
}

const job::settings::Values known_rebuild_values{};

// What the search settles on for the plan's main set-up.
Layout searched(const Start& start, const std::optional<job::Layout>& layout) {
  return search(start, layout, 1, true).second;
}

class Remembered : public ::testing::Test {
protected:
  void SetUp() override { KNOWN.pairs.clear(); }
  void TearDown() override { KNOWN.pairs.clear(); }
};

TEST_F(Remembered, EverySearchedLayoutRebuildsExactlyFromItsChoices) {
  struct Case {
    const char* what;
    plan::Plan plan;
    std::optional<job::Layout> layout;
  };
  const Case cases[] = {
      {"rooms", plan_of({ell(0, 0), rect("Hall", 5000, 0, 6 * rebuild_foot, 14 * rebuild_foot)}),
       std::nullopt},
      {"rooms and stairs", plan_of({ell(0, 0), stair(5000, 0)}), std::nullopt},
      {"edge-aligned",
       plan_of({notched(0, 0), rect("Hall", 5000, 0, 6 * rebuild_foot, 14 * rebuild_foot)}),
       std::nullopt},
      {"patterned",
       plan_of({ell(0, 0), rect("Hall", 5000, 0, 6 * rebuild_foot, 14 * rebuild_foot)}),
       patterned()},
  };
  for (const Case& c : cases) {
    const Starts s = starts(c.plan, {}, c.layout, known_rebuild_values);
    const Searched out = search(s.main, c.layout, 1, true);
    for (const Layout* final : {&out.first, &out.second}) {
      const std::optional<Choices> got = choices(s.main, *final, c.layout, true);
      ASSERT_TRUE(got.has_value()) << c.what;
      EXPECT_EQ(got->ways.size(), s.main.rooms.size()) << c.what;
      EXPECT_TRUE(got->reasons.empty() && !got->freed && got->from_main) << c.what;
      EXPECT_EQ(rebuild(s.main, *got, c.layout), *final) << c.what;
    }
  }
}

TEST_F(Remembered, EverySampleJobsSearchedLayoutIsRemembered) {
  for (std::string_view stem : solve::testing::sample_stems) {
    SCOPED_TRACE(stem);
    const auto sample = testing::planned(solve::testing::sample(stem));
    ASSERT_TRUE(sample.has_value());
    const job::Job& job = sample->job;
    const Starts s = starts(sample->plan, sample->flights, job.layout, sample->values);
    const Layout final = searched(s.main, job.layout);
    const std::optional<Choices> got = choices(s.main, final, job.layout, true);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(rebuild(s.main, *got, job.layout), final);
  }
}

TEST_F(Remembered, ASearchOfAQuestionUnderWayWaitsForItsAnswerInsteadOfSearchingBesideIt) {
  // The home list's row of a job and the job's window ask at once: the second asks the cache
  // once the first has ended, and gets the answer the first kept.
  const auto sample = testing::planned(solve::testing::sample("2026-06-22_whole-house"));
  ASSERT_TRUE(sample.has_value());
  const testing::Planned& p = *sample;
  const Layout kept = lay_out_threads(p.plan, p.flights, p.job.layout, p.values, 1);
  ASSERT_EQ(KNOWN.pairs.size(), 1u);
  const auto answer = KNOWN.pairs.front();
  KNOWN.pairs.clear();

  // The first will end with its answer kept; a changed answer shows the second took it.
  Choices marked = answer.second;
  ASSERT_FALSE(marked.reasons.empty());
  marked.reasons.front().first = Why::Held;

  std::atomic<bool> done{false};
  Layout got;
  std::thread second;
  {
    const Searching underway(answer.first);
    second = std::thread([&] {
      got = lay_out_threads(p.plan, p.flights, p.job.layout, p.values, 1);
      done = true;
    });
    // Searching afresh takes a few milliseconds: the second is still waiting long after.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(done);
    keep(answer.first, marked);
  }
  second.join();
  ASSERT_TRUE(done);
  ASSERT_FALSE(got.rooms.empty());
  EXPECT_EQ(got.rooms.front().why, Why::Held);
  got.rooms.front().why = kept.rooms.front().why;
  EXPECT_EQ(got, kept);
}

TEST_F(Remembered, AWaitingSearchCalledOffGivesUpWithoutAnAnswer) {
  const auto sample = testing::planned(solve::testing::sample("2026-06-22_whole-house"));
  ASSERT_TRUE(sample.has_value());
  const testing::Planned& p = *sample;
  const Key key = Key::of(p.plan, p.flights, p.job.layout, p.values);
  const Searching underway(key);
  std::atomic<bool> stop{false};
  std::atomic<bool> done{false};
  std::thread second([&] {
    const run::Watch watch(&stop);
    const Layout got = lay_out_threads(p.plan, p.flights, p.job.layout, p.values, 1);
    EXPECT_TRUE(got.rooms.empty());
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  stop = true;
  second.join();
  EXPECT_TRUE(done);
}

TEST_F(Remembered, AMovedRoomIsAnsweredFromTheCacheOnlyWhenNothingElseChanged) {
  struct Case {
    const char* what;
    plan::RoomShape here, there;
    std::optional<job::Layout> layout;
    bool hit;
  };
  const Case cases[] = {
      {"rectilinear, plain", ell(0, 0), ell(777, -45), std::nullopt, true},
      {"edge-aligned, plain", notched(0, 0), notched(-300, 1234), std::nullopt, true},
      {"slanted wall, plain", leaning(0, 0), leaning(777, -45), std::nullopt, false},
      {"shared grid, whole repeats", ell(0, 0), ell(768, -384), patterned(), true},
      {"shared grid, half a repeat", ell(0, 0), ell(192, 0), patterned(), false},
  };
  for (const Case& c : cases) {
    KNOWN.pairs.clear();
    // The hall on the same carpet keeps the grid shared.
    const plan::RoomShape hall = rect("Hall", 5000, 0, 6 * rebuild_foot, 14 * rebuild_foot);
    const plan::Plan a = plan_of({c.here, hall});
    const plan::Plan b = plan_of({c.there, hall});
    const Starts sa = starts(a, {}, c.layout, known_rebuild_values);
    const std::optional<Choices> kept =
        choices(sa.main, searched(sa.main, c.layout), c.layout, true);
    ASSERT_TRUE(kept.has_value()) << c.what;
    keep(Key::of(a, {}, c.layout, known_rebuild_values), *kept);

    const std::optional<Choices> hit = find(Key::of(b, {}, c.layout, known_rebuild_values));
    ASSERT_EQ(hit.has_value(), c.hit) << c.what;
    if (!hit) continue;
    // The answer laid again for the moved room is the one a fresh search gives.
    const Starts sb = starts(b, {}, c.layout, known_rebuild_values);
    EXPECT_EQ(rebuild(sb.main, *hit, c.layout), searched(sb.main, c.layout)) << c.what;
  }
}

TEST_F(Remembered, AFlightThatWontSplitAgainLeavesNothingToRemember) {
  const plan::Plan plan = plan_of({ell(0, 0), stair(5000, 0)});
  const Starts s = starts(plan, {}, std::nullopt, known_rebuild_values);
  Layout final = searched(s.main, std::nullopt);
  RoomLay& flight = final.rooms.back();
  ASSERT_TRUE(flight.flight.has_value());
  ASSERT_FALSE(flight.pieces.empty());
  flight.pieces.front().label = plan::View{-1, -1};  // no floor it could be built from
  EXPECT_EQ(choices(s.main, final, std::nullopt, true), std::nullopt);
}

TEST_F(Remembered, ARebuildThatCantFollowTheChoicesGivesUp) {
  const plan::Plan plan = plan_of({ell(0, 0), stair(5000, 0)});
  const Starts s = starts(plan, {}, std::nullopt, known_rebuild_values);
  const std::optional<Choices> good =
      choices(s.main, searched(s.main, std::nullopt), std::nullopt, true);
  ASSERT_TRUE(good.has_value());
  ASSERT_TRUE(rebuild(s.main, *good, std::nullopt).has_value());

  Choices short_list = *good;
  short_list.fills.pop_back();
  Choices turned_stair = *good;  // a flight always runs down its steps
  turned_stair.ways.back() = turned_stair.ways.back() == job::Axis::x ? job::Axis::y : job::Axis::x;
  Choices more_fills = *good;
  more_fills.fills.front().emplace_back();
  for (const Choices* bad : {&short_list, &turned_stair, &more_fills}) {
    EXPECT_EQ(rebuild(s.main, *bad, std::nullopt), std::nullopt);
  }
  // Another set-up of another size can't take them either.
  const Starts other = starts(plan_of({ell(0, 0)}), {}, std::nullopt, known_rebuild_values);
  EXPECT_EQ(rebuild(other.main, *good, std::nullopt), std::nullopt);
  EXPECT_EQ(choices(other.main, searched(s.main, std::nullopt), std::nullopt, true), std::nullopt);
}

// The property the cache rests on: whenever a question hits, the answer rebuilt from the choices
// the held search remembered is the layout a fresh held search gives.
TEST_F(Remembered, AHitIsWhatAFreshHeldSearchGives) {
  const plan::RoomShape hall = rect("Hall", 5000, 0, 6 * rebuild_foot, 14 * rebuild_foot);
  plan::RoomShape moved_hall = hall;
  for (plan::View& p : moved_hall.outline) p.y += 900;
  moved_hall.label_at.y += 900;
  job::Layout held_hall;
  held_hall.rooms.push_back(job::RoomLayout::make("Hall"));
  held_hall.rooms.back().lay = job::Axis::x;
  struct Case {
    const char* what;
    std::vector<plan::RoomShape> here, there;
    std::optional<job::Layout> layout;
  };
  const Case cases[] = {
      {"the same job again", {ell(0, 0), hall}, {ell(0, 0), hall}, std::nullopt},
      {"rectilinear rooms moved", {ell(0, 0), hall}, {ell(777, -45), moved_hall}, std::nullopt},
      {"edge-aligned room moved", {notched(0, 0), hall}, {notched(-300, 1234), hall}, std::nullopt},
      {"stairs moved", {ell(0, 0), stair(5000, 0)}, {ell(0, 0), stair(5200, 640)}, std::nullopt},
      {"shared grid, whole repeats", {ell(0, 0), hall}, {ell(768, -384), hall}, patterned()},
      {"own grid, half a repeat", {ell(0, 0)}, {ell(192, 0)}, patterned()},
      {"a held room", {ell(0, 0), hall}, {ell(777, -45), hall}, held_hall},
  };
  for (const Case& c : cases) {
    KNOWN.pairs.clear();
    const plan::Plan a = plan_of(c.here);
    const plan::Plan b = plan_of(c.there);
    lay_out_threads(a, {}, c.layout, known_rebuild_values, 1);
    const std::optional<Choices> hit = find(Key::of(b, {}, c.layout, known_rebuild_values));
    ASSERT_TRUE(hit.has_value()) << c.what;
    // The hit rebuilds: the answer comes from the choices, not from searching again.
    const std::optional<job::Layout> record =
        hit->freed ? std::optional(without_lay(c.layout, *hit->freed)) : c.layout;
    const Starts s = starts(b, {}, record, known_rebuild_values);
    const Start* start = hit->from_main ? &s.main : s.second ? &*s.second : nullptr;
    ASSERT_NE(start, nullptr) << c.what;
    ASSERT_TRUE(rebuild(*start, *hit, record).has_value()) << c.what;

    const Layout fresh = held_search(b, {}, c.layout, known_rebuild_values, 1, false).layout;
    EXPECT_EQ(lay_out_threads(b, {}, c.layout, known_rebuild_values, 1), fresh) << c.what;
  }
}

}  // namespace
}  // namespace layout::known
