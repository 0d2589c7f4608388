#include "plan/place.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include <fmt/format.h>

namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Two sections, a stored frame (Main, m0), a placed door and an origin placed at 40'0.
job::Job house() {
  auto job = job::Job::from_json(
      read_file(fmt::format("../solve/{}/samples/2026-06-22_whole-house.json", GRIMSELL_TESTDATA)));
  EXPECT_TRUE(job.has_value());
  return job ? *job : job::Job{};
}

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
  EXPECT_FALSE(plan::ShiftKey::of(house(), {}).is_of(none, {}));
}

TEST(KnownShift, FollowsTheKey) {
  // Run on a fresh thread so the cell starts empty whatever ran before.
  std::thread([] {
    const job::Job base = house();
    const auto first = plan::known_shift(base, {});
    EXPECT_EQ(first, plan::frame_shift(base, {}));
    ASSERT_TRUE(first.has_value());

    // An override never moves the frame group: same answer, from the stored entry.
    job::Job tried = base;
    tried.overrides = std::vector<job::Override>{{"Main", "mx1", "30'0"}};
    EXPECT_EQ(plan::known_shift(tried, {}), first);

    // Another frame is worked out again, and going back too.
    job::Job other = base;
    other.placement->frame = job::OriginId{"Upstairs", "u0"};
    EXPECT_EQ(plan::known_shift(other, {}), plan::frame_shift(other, {}));
    EXPECT_EQ(plan::known_shift(base, {}), first);
  }).join();
}

TEST(KnownShift, FailedSolveIsKeptAsNone) {
  std::thread([] {
    job::Job broken = house();
    broken.sections.at(0).marks.at(0).value = "not a length";
    EXPECT_EQ(plan::frame_shift(broken, {}), std::nullopt);
    EXPECT_EQ(plan::known_shift(broken, {}), std::nullopt);
    // Only an override differs: the stored failure answers, no second solve.
    job::Job tried = broken;
    tried.overrides = std::vector<job::Override>{};
    EXPECT_EQ(plan::known_shift(tried, {}), std::nullopt);
    // Mending the section misses and works the shift out.
    EXPECT_EQ(plan::known_shift(house(), {}), plan::frame_shift(house(), {}));
    EXPECT_TRUE(plan::known_shift(house(), {}).has_value());
  }).join();
}

}  // namespace
