/*
 * Tests the remembered frame shift and the placing of groups. The shift tests change one part of a
 * sample job at a time and check whether the key still matches and which shift comes back; those
 * that use the thread's stored entry run on a new thread. The placement tests build groups of
 * single rectangles, run keep_loose or place_groups on them and compare the top-left corners with
 * hand-worked points or with a separate lay_out of the same groups.
 */
#include "plan/place.hpp"

#include "plan/sheet.hpp"
#include "solve/testing.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

namespace {

// Two sections, a stored frame (Main, m0), a placed door and an origin placed at 40'0.
job::Job house() { return solve::testing::sample("2026-06-22_whole-house"); }

// `change` edits copies of the base job and values; `same` says whether a key taken before the
// edit must still match afterwards.
struct KeyCase {
  const char* name;
  std::function<void(job::Job&, job::settings::Values&)> change;
  bool same;
};

TEST(ShiftKey, WhatTheKeyHolds) {
  const KeyCase cases[] = {
      {"nothing", [](job::Job&, job::settings::Values&) {}, true},
      {"override value",
       [](job::Job& j, job::settings::Values&) {
         j.overrides = std::vector<job::Override>{{"Main", "mx1", "15'0"}};
       },
       true},
      {"drawn room", [](job::Job& j, job::settings::Values&) { j.drawn.emplace(); }, true},
      {"placed origin",
       [](job::Job& j, job::settings::Values&) { j.placement->origins.at(0).x = "41'0"; }, true},
      {"setting", [](job::Job&, job::settings::Values& v) { v.flush = !v.flush; }, false},
      {"section mark",
       [](job::Job& j, job::settings::Values&) { j.sections.at(0).marks.at(0).value = "15'0"; },
       false},
      {"placed door",
       [](job::Job& j, job::settings::Values&) { j.placement->doors.at(0).from_corner = "5'0"; },
       false},
      {"frame",
       [](job::Job& j, job::settings::Values&) {
         j.placement->frame = job::OriginId{"Upstairs", "u0"};
       },
       false},
  };
  const job::Job base = house();
  ASSERT_TRUE(base.placement.has_value());
  const job::settings::Values values{};
  const plan::ShiftKey key = plan::ShiftKey::of(base, values);
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh copies for each case, so that one case's change can't carry over into the next.
    job::Job j = base;
    job::settings::Values v = values;
    c.change(j, v);
    EXPECT_EQ(key.is_of(j, v), c.same);
  }
}

TEST(ShiftKey, FrameMatchesOnlyLikeForLike) {
  job::Job none = house();
  none.sections.clear();  // no start points, so no frame
  const plan::ShiftKey key = plan::ShiftKey::of(none, {});
  EXPECT_FALSE(key.frame.has_value());
  EXPECT_TRUE(key.is_of(none, {}));
  // The values are equal here, so it is the missing frame that makes is_of answer false: a key
  // with a frame never matches a job without one.
  EXPECT_FALSE(plan::ShiftKey::of(house(), {}).is_of(none, {}));
}

TEST(KnownShift, FollowsTheKey) {
  // Run on a fresh thread so the cell starts empty whatever ran before.
  std::thread([] {
    const job::Job base = house();
    const auto first = plan::known_shift(base, {});
    EXPECT_EQ(first, plan::frame_shift(base, {}));
    // A failed ASSERT only returns from this lambda, so the thread still ends normally and is
    // joined.
    ASSERT_TRUE(first.has_value());

    // An override never moves the frame group: same answer, from the stored entry.
    job::Job tried = base;
    tried.overrides = std::vector<job::Override>{{"Main", "mx1", "30'0"}};
    EXPECT_EQ(plan::known_shift(tried, {}), first);

    // Another frame is worked out again, and going back too.
    job::Job other = base;
    other.placement->frame = job::OriginId{"Upstairs", "u0"};
    EXPECT_EQ(plan::known_shift(other, {}), plan::frame_shift(other, {}));
    // The cell holds one entry, so the other frame's result has replaced the first one and this
    // call misses and solves again.
    EXPECT_EQ(plan::known_shift(base, {}), first);
  }).join();
}

TEST(KnownShift, FailedSolveIsKeptAsNone) {
  std::thread([] {
    job::Job broken = house();
    // A mark value that can't be read as a length makes the solve fail, which frame_shift answers
    // with none.
    broken.sections.at(0).marks.at(0).value = "not a length";
    EXPECT_EQ(plan::frame_shift(broken, {}), std::nullopt);
    EXPECT_EQ(plan::known_shift(broken, {}), std::nullopt);
    // Only an override differs: the stored failure answers, no second solve.
    job::Job tried = broken;
    // An empty list still counts as having overrides, unlike in `broken`, but the key doesn't hold
    // them and so matches.
    tried.overrides = std::vector<job::Override>{};
    EXPECT_EQ(plan::known_shift(tried, {}), std::nullopt);
    // Mending the section misses and works the shift out.
    EXPECT_EQ(plan::known_shift(house(), {}), plan::frame_shift(house(), {}));
    EXPECT_TRUE(plan::known_shift(house(), {}).has_value());
  }).join();
}

// One rectangular room from (x0, y0) to (x1, y1), its zero point at the top-left corner.
plan::Group place_box(const char* id, plan::GroupKind::Tag tag, std::int64_t x0, std::int64_t y0,
                      std::int64_t x1, std::int64_t y1) {
  // All boxes share section "S", so in keep_loose the id alone decides which copy group is the
  // twin. With the zero point on a corner of the outline, span_of gives exactly the bounds set
  // here.
  plan::Group g;
  g.section = "S";
  g.id = id;
  g.kind.tag = tag;
  plan::RoomShape r;
  r.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  g.rooms.push_back(r);
  g.zero.at = {x0, y0};
  g.bounds = {{x0, y0}, {x1, y1}};
  return g;
}

// Still far below the 64-bit limit, so sums such as far + 1000 + 1152 are exact and don't
// saturate.
constexpr std::int64_t far = std::int64_t{1} << 41;  // past what the overlap test can work with

struct LooseCase {
  const char* name;
  std::vector<plan::Group> groups;
  std::vector<plan::Group> copy;
  plan::View offset;
  std::vector<plan::View> corners;  // each Free group's top-left afterwards, in list order
};

TEST(KeepLoose, FollowTheSheetOrFlowThemAll) {
  using T = plan::GroupKind::Tag;
  // In the first case the target is (1100 + 10, 0 + 20), right of the frame's edge at 1000. In the
  // second, b's copy place (500, 500) lies inside the frame, so a is flowed as well although its
  // own place was clear: the start is x 1000 + 1152 = 2152 and y -50, the frame's top. In the
  // fourth nothing is fixed, so the flow starts at (0, 0). In the last the boxes overlap but the
  // exact test has no answer, which sends the group to the flow.
  const LooseCase cases[] = {
      {"clear of the fixed group: copy place plus offset",
       {place_box("F", T::Frame, 0, 0, 1000, 1000), place_box("a", T::Free, 0, 0, 100, 100)},
       {place_box("F", T::Frame, 0, 0, 1000, 1000), place_box("a", T::Free, 1100, 0, 1200, 100)},
       {10, 20},
       {{1110, 20}}},
      {"one overlaps: all flow from 6 feet right of the fixed groups",
       {place_box("F", T::Frame, 0, -50, 1000, 1000), place_box("a", T::Free, 0, 0, 100, 100),
        place_box("b", T::Free, 0, 0, 100, 100)},
       {place_box("a", T::Free, 5000, 0, 5100, 100), place_box("b", T::Free, 500, 500, 600, 600)},
       {},
       {{2152, -50}, {}}},
      {"only free groups: every one takes its copy place",
       {place_box("a", T::Free, 0, 0, 100, 100), place_box("b", T::Free, 0, 0, 50, 50)},
       {place_box("a", T::Free, 0, 0, 100, 100), place_box("b", T::Free, 300, 0, 350, 50)},
       {},
       {{0, 0}, {300, 0}}},
      {"no copy group to follow: flowed from (0, 0)",
       {place_box("a", T::Free, 500, 500, 600, 600)},
       {place_box("z", T::Free, 0, 0, 100, 100)},
       {},
       {{0, 0}}},
      {"too far out to test counts as overlapping",
       {place_box("F", T::Placed, far, far, far + 1000, far + 1000),
        place_box("a", T::Free, 0, 0, 100, 100)},
       {place_box("a", T::Free, far + 10, far + 10, far + 110, far + 110)},
       {},
       {{far + 1000 + 1152, far}}},
  };
  for (const LooseCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<plan::Group> groups = c.groups;
    plan::keep_loose(groups, c.copy, c.offset);
    std::size_t k = 0;
    for (const plan::Group& g : groups) {
      if (g.kind.tag != T::Free) continue;
      ASSERT_LT(k, c.corners.size());
      // Only the first flowed spot is fixed by the start point; later ones follow the rows.
      if (k == 0 || std::string(c.name).find("flow") == std::string::npos) {
        EXPECT_EQ(g.bounds.first, c.corners[k]) << g.id;
      }
      ++k;
    }
  }
}

// Puts the zero point at (0, 0) and stretches the top-left of the bounds to take it in: a box from
// (10, 20) gets bounds from (0, 0). The bottom-right is left alone, so the box must not end left
// of or above (0, 0).
plan::Group zeroed(plan::Group g) {
  g.zero.at = {};
  g.bounds.first = {std::min<std::int64_t>(g.bounds.first.x, 0),
                    std::min<std::int64_t>(g.bounds.first.y, 0)};
  return g;
}

struct PlaceCase {
  const char* name;
  bool stored;  // the job stores a placement
  std::vector<plan::Group> groups;
  std::vector<job::OriginAt> origins;
  plan::View origin;
  // Each group's top-left afterwards; none means where the sheet layout of the input puts it.
  std::vector<std::optional<plan::View>> corners;
};

TEST(PlaceGroups, OriginAndPlaces) {
  using T = plan::GroupKind::Tag;
  // The first frame starts at (10, 20), but its zero point holds the smallest corner at (0, 0), so
  // the origin is (0, 0). The second reaches (-300, -200), so everything moves by (300, 200). P
  // has a stored point (1000, 500) and lands at (1000, -500); Q has none and moves by the origin
  // alone. The Free groups have no fixed group to run into and no frame to give an offset, so they
  // take their sheet places unchanged.
  const PlaceCase cases[] = {
      {"frame right of and below its zero: nothing moves",
       true,
       {zeroed(place_box("F", T::Frame, 10, 20, 100, 100))},
       {},
       {0, 0},
       {plan::View{0, 0}}},
      {"frame reaching left and up: its box corner goes to (0, 0)",
       true,
       {zeroed(place_box("F", T::Frame, -300, -200, 100, 100))},
       {},
       {300, 200},
       {plan::View{0, 0}}},
      {"no frame group: placed groups at their stored points, y turned down",
       true,
       {zeroed(place_box("P", T::Placed, 0, 0, 100, 100)),
        zeroed(place_box("Q", T::Placed, 0, 0, 50, 50))},
       {{"S", "P", units::Length{1000}, units::Length{500}, 0}},
       {0, 0},
       {plan::View{1000, -500}, plan::View{0, 0}}},
      {"only free groups: each at its sheet place",
       true,
       {zeroed(place_box("a", T::Free, 0, 0, 3000, 100)),
        zeroed(place_box("b", T::Free, 0, 0, 100, 2000))},
       {},
       {0, 0},
       {std::nullopt, std::nullopt}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    job::Job job;
    // An empty placement is enough to leave the sheet-only branch. The job has no overrides, so
    // known_shift is not called and nothing has to be solved.
    if (c.stored) job.placement.emplace();
    const job::settings::Values values{};
    std::vector<plan::Group> groups = c.groups;
    std::vector<plan::Group> sheet = c.groups;
    plan::lay_out(sheet);
    // The inputs are filled by position, so the order of the fields in PlaceInputs matters here.
    // flight_group is left empty, which skips all the flight steps.
    const plan::View origin =
        plan::place_groups(groups, {job, job, values, groups.size(), {}, {}, {}, c.origins, {}});
    EXPECT_EQ(origin, c.origin);
    ASSERT_EQ(groups.size(), c.corners.size());
    for (std::size_t k = 0; k < groups.size(); ++k) {
      EXPECT_EQ(groups[k].bounds.first, c.corners[k].value_or(sheet[k].bounds.first))
          << groups[k].id;
    }
  }
}

TEST(PlaceGroups, WithoutStoredPlacementTheFrameZeroIsTheOrigin) {
  using T = plan::GroupKind::Tag;
  std::vector<plan::Group> groups = {zeroed(place_box("a", T::Free, 0, 0, 4000, 100)),
                                     zeroed(place_box("F", T::Frame, -300, -200, 100, 100))};
  std::vector<plan::Group> sheet = groups;
  plan::lay_out(sheet);
  // Makes sure the layout really moved the frame's zero point; otherwise an origin simply left at
  // (0, 0) would pass the check below.
  ASSERT_NE(sheet[1].zero.at, (plan::View{}));
  const job::Job job;
  const job::settings::Values values{};
  const plan::View origin =
      plan::place_groups(groups, {job, job, values, groups.size(), {}, {}, {}, {}, {}});
  EXPECT_EQ(origin, sheet[1].zero.at);
  EXPECT_EQ(groups[0].bounds, sheet[0].bounds);
}

}  // namespace
