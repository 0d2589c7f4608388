/*
 * Checks where the "0" labels of a measured group go: at the group's origin for each axis with
 * visible numbers that aren't computed, and at a start point for the computed numbers of its room.
 * The groups are built by hand around a 1'0 square room, and `zeros` boils each label down to its
 * wall, its spot and its room so that whole lists compare in order. The last test takes the labels
 * of a whole plan, run marks included.
 */
#include "plan/marks/place_zeros.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/plan.hpp"
#include "plan/stairs.hpp"
#include "plan/test_util.hpp"

namespace {

using job::Axis;
using plan::MarkKind;
using plan::View;
using plan::marks::Want;
using plan::marks::What;
using Seg = std::pair<View, View>;

plan::RunMark place_zeros_run(Axis axis, MarkKind kind = MarkKind::Plain,
                              std::optional<std::size_t> room = std::nullopt, bool hidden = false) {
  plan::RunMark m;
  m.label = "5'0";
  m.plan_axis = axis;
  m.kind = kind;
  m.room = room;
  m.hidden = hidden;
  return m;
}

// A measured group with its origin at `zero` and a 1'0 square room.
plan::Group place_zeros_group(View zero, std::vector<plan::RunMark> marks) {
  // The one-room plan serves only to get a filled-in group, which is copied out and given the
  // wanted origin and marks.
  plan::Plan p = plan::testing::one_group({plan::testing::walled_rect("A", 0, 0, 192, 192)});
  plan::Group g = p.groups[0];
  g.zero.at = zero;
  g.marks = std::move(marks);
  return g;
}

struct Zero {
  Seg ends;
  View spot;
  std::optional<std::size_t> room;
  friend bool operator==(const Zero&, const Zero&) = default;
};

// The group number 3 must come back in each `what`. Text, direction and `along` are the same for
// each zero, so they are checked here and left out of the compared struct.
std::vector<Zero> zeros(const plan::Group& g) {
  std::vector<Zero> out;
  for (const Want& w : plan::marks::zeros_and(g, 3)) {
    EXPECT_EQ(w.what, What::zero(3));
    EXPECT_EQ(w.text, "0");
    EXPECT_FALSE(w.turned);
    EXPECT_EQ(w.along, std::optional<Seg>{w.ends});
    out.push_back({w.ends, w.point, w.room});
  }
  return out;
}

// Ends compare in order, so a wall given from the other end would not match these.
const Seg left{{0, 192}, {0, 0}};
const Seg top{{0, 0}, {192, 0}};
const Seg bottom{{192, 192}, {0, 192}};

TEST(PlaceZeros, TheOriginByAxis) {
  // The last two cases fix the limit: 384 units from the wall's end at (0, 0) still gets a label,
  // 385 does not. The label then sits on the wall's end and not at the origin.
  const struct {
    const char* what;
    plan::Group g;
    std::vector<Zero> want;
  } cases[] = {
      {"no numbers", place_zeros_group({0, 0}, {}), {}},
      {"hidden numbers only",
       place_zeros_group({0, 0}, {place_zeros_run(Axis::x, MarkKind::Plain, {}, true)}),
       {}},
      {"computed numbers only",
       place_zeros_group({0, 0}, {place_zeros_run(Axis::x, MarkKind::Computed, 0)}),
       {}},
      {"numbers along x: a wall along y",
       place_zeros_group({0, 0}, {place_zeros_run(Axis::x)}),
       {{left, {0, 0}, 0}}},
      {"both axes, x first",
       place_zeros_group({0, 0}, {place_zeros_run(Axis::y), place_zeros_run(Axis::x)}),
       {{left, {0, 0}, 0}, {top, {0, 0}, 0}}},
      {"2 feet off the wall's end",
       place_zeros_group({0, -384}, {place_zeros_run(Axis::x)}),
       {{left, {0, 0}, 0}}},
      {"one more: the pin search refuses it too",
       place_zeros_group({0, -385}, {place_zeros_run(Axis::x)}),
       {}},
  };
  for (const auto& c : cases) EXPECT_EQ(zeros(c.g), c.want) << c.what;

  plan::Group drawn = place_zeros_group({0, 0}, {place_zeros_run(Axis::x)});
  drawn.kind.tag = plan::GroupKind::Tag::Drawn;
  EXPECT_TRUE(zeros(drawn).empty());
  plan::Group hidden = place_zeros_group({0, 0}, {place_zeros_run(Axis::x)});
  hidden.zero_hidden = true;
  EXPECT_TRUE(zeros(hidden).empty());
  plan::Group flight = place_zeros_group({0, 0}, {place_zeros_run(Axis::x)});
  // A flight that is the group's only room gets no origin label, though its x number is visible.
  flight.rooms[0].flight.emplace();
  EXPECT_TRUE(zeros(flight).empty());
  // A measured flight beside another room still has its origin's "0".
  flight.rooms.push_back(plan::testing::walled_rect("B", 192, 0, 384, 192));
  EXPECT_EQ(zeros(flight).size(), 1u);
}

TEST(PlaceZeros, StartPoints) {
  // Room 0's computed numbers on y only: its start's "0" on y only; the origin has none.
  plan::Group g = place_zeros_group({0, 0}, {place_zeros_run(Axis::y, MarkKind::Computed, 0)});
  // The start is on corner 2, (192, 192). Numbers along y take a wall along x, here the bottom
  // one.
  g.starts.push_back({{{192, 192}}, 0, 2});
  EXPECT_EQ(zeros(g), (std::vector<Zero>{{bottom, {192, 192}, 0}}));
  // Numbers of another room don't count.
  g.marks[0].room = 1;
  EXPECT_TRUE(zeros(g).empty());
  // A start away from every corner takes its wall however far.
  plan::Group off = place_zeros_group({0, 0}, {place_zeros_run(Axis::x, MarkKind::Computed, 0)});
  // The start is 808 units past the wall's end at (0, 192), over twice what an origin may be, and
  // the label still lands on that end.
  off.starts.push_back({{{0, 1000}}, 0, 0});
  EXPECT_EQ(zeros(off), (std::vector<Zero>{{left, {0, 192}, 0}}));
}

TEST(PlaceZeros, TiesGoToTheFirstRoom) {
  plan::Group g = place_zeros_group({0, 0}, {place_zeros_run(Axis::x)});
  // Both left walls end at (0, 0), so the distances tie and B, now room 0, wins.
  g.rooms.insert(g.rooms.begin(), plan::testing::walled_rect("B", 0, -192, 192, 0));
  const auto got = zeros(g);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].room, std::optional<std::size_t>{0});
  EXPECT_EQ(got[0].ends, (Seg{{0, 0}, {0, -192}}));
}

TEST(PlaceWants, RunMarksThenZeros) {
  plan::Plan p;
  p.groups = {place_zeros_group({0, 0}, {place_zeros_run(Axis::x),
                                         place_zeros_run(Axis::y, MarkKind::Plain, {}, true),
                                         place_zeros_run(Axis::y)}),
              place_zeros_group({0, 0}, {place_zeros_run(Axis::x)})};
  p.groups[0].marks[2].label = "7'0";
  p.groups[0].marks[2].kind = MarkKind::Filled;
  std::vector<What> whats;
  const auto all = plan::marks::wants(p);
  for (const Want& w : all) whats.push_back(w.what);
  // The hidden mark is skipped but keeps its index, so run 2 follows run 0. Group 0 gets two zeros
  // because its filled y number counts where the hidden one doesn't.
  EXPECT_EQ(whats, (std::vector<What>{What::run(0, 0), What::run(0, 2), What::run(1, 0),
                                      What::zero(0), What::zero(0), What::zero(1)}));
  EXPECT_EQ(all[1].text, "7'0");
  EXPECT_TRUE(all[1].look.italic);
}

}  // namespace
