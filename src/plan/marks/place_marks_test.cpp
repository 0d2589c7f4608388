/*
 * Checks placing and drawing of numbers and "0"s with a fixed text size and a 1:1 scale, so that
 * expected centres can be worked out by hand. The `PlaceTold` tests feed hand-made wishes straight
 * to `place_told`, the `PlaceMarks` and `PlaceGroupMarks` tests let the plan produce its own, and
 * `AddMarks` skips placing and draws a hand-made `Marks`.
 */
#include "plan/marks/place_marks.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
using plan::marks::Marks;
using plan::marks::MarkSpot;
using plan::marks::SpotTry;
using plan::marks::Told;
using plan::marks::Want;
using plan::marks::What;

// Every text measures 20 by 8 page units: half extents 10 and 4 at num = den = 1.
struct PlaceMarksFixed {
  plan::draw::TextSize operator()(std::string_view, const plan::draw::TextLook&) const {
    return {20, 8};
  }
};

// The wish points down the y axis and keeps the default gap, which is 3 here: with a half height
// of 4 the first try is 7 below the spot, so {100, 100} gives {100, 107}.
Want place_marks_wish(What what, View spot) {
  Want w;
  w.what = what;
  w.spot = spot;
  w.out = {0, 1};
  w.text = "1'0";
  return w;
}

// At scale 1:1 a page unit equals a plan unit, so the measured halves can be read directly as plan
// distances.
plan::draw::Drawing place_marks_sheet(std::vector<plan::draw::Item> items = {}) {
  plan::draw::Drawing d;
  d.scale = plan::Scale{1, 1};
  d.items = std::move(items);
  return d;
}

// The plan holds one group without rooms, so only the items of `d`, the marks in `before` and
// earlier wishes can get in the way. Wishes may still name other groups, since their keys are
// copied into the result without a look at the plan.
Marks place_marks_run(const std::vector<Want>& wants, std::vector<Told>& told, Marks before = {},
                      const plan::draw::Drawing& d = place_marks_sheet()) {
  const plan::Plan p = plan::testing::one_group({});
  PlaceMarksFixed fixed;
  return plan::marks::place_told(p, d, fixed, wants, std::move(before), told, std::nullopt);
}

// The wishes come in an order that differs from the sorted one, and the length and the first
// number share a spot on purpose, so that order and blocking both show in the result.
TEST(PlaceTold, SortedMarksZerosInOrderAndLengthsAsObstacles) {
  std::vector<Told> told;
  Want turned = place_marks_wish(What::run(1, 0), {2000, 2000});
  turned.turned = true;
  const Marks got = place_marks_run(
      {place_marks_wish(What::length(0), {100, 100}), place_marks_wish(What::run(0, 5), {100, 100}),
       place_marks_wish(What::zero(0), {500, 500}), place_marks_wish(What::run(0, 2), {500, 600}),
       place_marks_wish(What::zero(1), {900, 900}), turned},
      told);
  // Six wishes went in: the length leaves no mark and the two "0"s are listed apart.
  ASSERT_EQ(got.marks.size(), 3u);
  // Number 5 was placed before number 2, so this order comes from the sort at the end.
  EXPECT_EQ(got.marks[0].mark, (std::pair<std::size_t, std::size_t>{0, 2}));
  EXPECT_EQ(got.marks[1].mark, (std::pair<std::size_t, std::size_t>{0, 5}));
  EXPECT_EQ(got.marks[2].mark, (std::pair<std::size_t, std::size_t>{1, 0}));
  // The length took the first try; the number after it slid clear of the length's box.
  EXPECT_NE(got.marks[1].centre, (View{100, 107}));
  EXPECT_FALSE(got.marks[1].crowded);
  // Turned: measured height for width.
  EXPECT_EQ(got.marks[2].half, (std::pair<std::int64_t, std::int64_t>{4, 10}));
  ASSERT_EQ(got.zeros.size(), 2u);
  EXPECT_EQ(got.zeros[0].group, 0u);
  EXPECT_EQ(got.zeros[1].group, 1u);
  const plan::draw::Label* zero = got.zeros[0].label.label();
  ASSERT_TRUE(zero);
  // 500 plus the gap of 3 and the half height of 4.
  EXPECT_EQ(zero->centre, (View{500, 507}));
  EXPECT_EQ(zero->subject, plan::draw::Subject(plan::draw::Subject::ZeroCorner{0}));
  EXPECT_EQ(zero->ink, plan::draw::Ink::Muted);
  EXPECT_EQ(zero->text, "1'0");
  // Told entries for running numbers only, in placing order.
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told[0].mark, (std::pair<std::size_t, std::size_t>{0, 5}));
  // Its first try, index 0, was free: the "0" placed before it spans y 503 to 511, far above this
  // box at 603 to 611.
  EXPECT_EQ(told[1], (Told{{0, 2}, SpotTry{SpotTry::Stage::Tried, 0}}));
}

TEST(PlaceTold, CrowdedNumbersAtTheFallbackAndNoObstacle) {
  // A label over everything: the number has no spot, stands at the first try, tells no how.
  plan::draw::Label huge;
  huge.subject = plan::draw::Subject::RoomName{};
  // Centred on the origin and reaching 100000 each way, far beyond the spot at {100, 100}.
  huge.half = {100000, 100000};
  const plan::draw::Drawing crowded_sheet = place_marks_sheet({plan::draw::Item::Text{huge}});
  std::vector<Told> told;
  const Marks got =
      place_marks_run({place_marks_wish(What::run(0, 0), {100, 100})}, told, {}, crowded_sheet);
  ASSERT_EQ(got.marks.size(), 1u);
  // Reads as no leader, number (0, 0), the first try's centre, the unturned halves, not flipped,
  // crowded, and not over the grips, which is reported for placed numbers only.
  EXPECT_EQ(got.marks[0],
            (MarkSpot{std::nullopt, {0, 0}, {100, 107}, {10, 4}, false, true, false}));
  EXPECT_EQ(told, (std::vector<Told>{{{0, 0}, std::nullopt}}));

  // Marks placed before: a crowded one is no obstacle, a placed one is, and both are kept.
  std::vector<Told> again;
  // The huge label is gone from this sheet, so only the old mark at {100, 107} could block the new
  // number; being crowded, it doesn't, and both end up with the same centre.
  const Marks over = place_marks_run({place_marks_wish(What::run(0, 1), {100, 100})}, again, got);
  ASSERT_EQ(over.marks.size(), 2u);
  EXPECT_EQ(over.marks[1].centre, (View{100, 107}));
  Marks placed_before = got;
  // The same mark with only this flag changed now counts as an obstacle, and the new number has to
  // go elsewhere.
  placed_before.marks[0].crowded = false;
  std::vector<Told> third;
  EXPECT_NE(place_marks_run({place_marks_wish(What::run(0, 1), {100, 100})}, third, placed_before)
                .marks[1]
                .centre,
            (View{100, 107}));
}

// No wishes means empty marks and an empty told list, not a failure.
TEST(PlaceMarks, EmptyPlan) {
  PlaceMarksFixed fixed;
  const plan::Plan p;
  EXPECT_EQ(plan::marks::place_marks(p, place_marks_sheet(), fixed), Marks{});
  const auto [marks, told] = plan::marks::place_marks_told(p, place_marks_sheet(), fixed);
  EXPECT_EQ(marks, Marks{});
  EXPECT_TRUE(told.empty());
}

TEST(PlaceMarks, TheJudgeTurnsSpotsDown) {
  // One room with a measured number on x and its origin: the judge sees the number's spots only.
  plan::Plan p = plan::testing::one_group({plan::testing::walled_rect("A", 0, 0, 192, 192)});
  p.wall.v = 64;
  plan::RunMark m;
  m.label = "0'6";
  m.value.v = 96;
  // The pin spans the top wall from corner to corner, with its spot in the middle and the label
  // wanted down into the room.
  m.pin.room = 0;
  m.pin.a = {0, 0};
  m.pin.b = {192, 0};
  m.pin.spot = {96, 0};
  m.pin.toward = {0, 1};
  m.pin.kind = plan::PinKind::Crossing;
  p.groups[0].marks = {m};
  PlaceMarksFixed fixed;
  const auto [plain, plain_told] = plan::marks::place_marks_told(p, place_marks_sheet(), fixed);
  ASSERT_EQ(plain.marks.size(), 1u);
  EXPECT_EQ(plain.zeros.size(), 1u);  // numbers on x only: on the left wall
  ASSERT_EQ(plain_told.size(), 1u);
  // Without a judge the very first try is taken, which is what the judge below has to turn down
  // for the test to show anything.
  EXPECT_EQ(plain_told[0].how, (SpotTry{SpotTry::Stage::Tried, 0}));

  std::vector<What> seen;
  auto refuse_near = [&](const plan::marks::Offer& o) {
    seen.push_back(What::run(o.group, o.mark));
    // Turns down each spot of the Tried stage, so the number can only be settled by a later stage,
    // here one that draws a leader.
    return o.how.stage != SpotTry::Stage::Tried;
  };
  const auto [judged, judged_told] =
      plan::marks::place_marks_told_if(p, place_marks_sheet(), fixed, refuse_near);
  ASSERT_EQ(judged_told.size(), 1u);
  ASSERT_TRUE(judged_told[0].how);
  EXPECT_NE(judged_told[0].how->stage, SpotTry::Stage::Tried);
  EXPECT_TRUE(judged.marks[0].leader);
  // The plan's "0" is placed in the same run, yet its spots are not offered to the judge.
  for (const What& w : seen) EXPECT_EQ(w, What::run(0, 0));

  // A judge that takes every spot places as no judge does.
  auto take_all = [](const plan::marks::Offer&) { return true; };
  // Compares marks and told list together, so the judge may not change how a spot was found
  // either.
  EXPECT_EQ(plan::marks::place_marks_told_if(p, place_marks_sheet(), fixed, take_all),
            plan::marks::place_marks_told(p, place_marks_sheet(), fixed));
  EXPECT_EQ(plan::marks::place_marks(p, place_marks_sheet(), fixed), plain);
}

// Number 0 has the default kind and is pinned to room 0; number 1 is computed, runs along y and
// has no room. Together they cover both ink branches and both directions of the text.
plan::Plan two_marks() {
  plan::Plan p = plan::testing::one_group({plan::testing::walled_rect("A", 0, 0, 192, 192)});
  plan::RunMark measured;
  measured.label = "1'0";
  measured.pin.room = 0;
  plan::RunMark computed;
  computed.label = "2'0";
  computed.kind = plan::MarkKind::Computed;
  computed.plan_axis = job::Axis::y;
  p.groups[0].marks = {measured, computed};
  return p;
}

// Already carries its finished label, as `place_by` would leave it, but without a leader.
plan::marks::ZeroSpot zero_at(std::size_t g, View c, bool crowded) {
  plan::draw::Label l;
  l.subject = plan::draw::Subject::ZeroCorner{g};
  l.text = "0";
  l.centre = c;
  l.ink = plan::draw::Ink::Muted;
  return {plan::draw::Item::Text{l}, std::nullopt, g, crowded, false};
}

TEST(AddMarks, ItemsInOrderInksAndShift) {
  const plan::Plan p = two_marks();
  Marks m;
  // In turn: a placed number with a leader, a crowded one, one whose mark index is past the plan's
  // two, and one whose group doesn't exist. Only the first is drawn by default.
  m.marks = {{plan::draw::Segment{{0, 0}, {5, 5}}, {0, 0}, {10, 10}, {3, 2}, false, false, false},
             {std::nullopt, {0, 1}, {20, 20}, {3, 2}, false, true, false},
             {std::nullopt, {0, 7}, {30, 30}, {3, 2}, false, false, false},
             {std::nullopt, {4, 0}, {30, 30}, {3, 2}, false, false, false}};
  m.zeros = {zero_at(0, {40, 40}, false), zero_at(0, {50, 50}, true)};
  // The crowded "0" isn't counted, only number (0, 1).
  EXPECT_EQ(m.crowded(), 1u);

  plan::draw::Drawing d;
  // Group 0 is moved 100 along x, so the number goes from 10 to 110 and the "0" from 40 to 140.
  plan::marks::add_marks(d, p, m, {{0}, {100, 0}});
  ASSERT_EQ(d.items.size(), 3u);  // one number, one "0", one leader
  const plan::draw::Label* number = d.items[0].label();
  ASSERT_TRUE(number);
  EXPECT_EQ(number->centre, (View{110, 10}));
  EXPECT_EQ(number->ink, plan::draw::Ink::Measured);
  EXPECT_EQ(number->text, "1'0");
  EXPECT_FALSE(number->turned);
  // The subject names the room (0, 0), then group 0 and mark 0, and says that a leader is drawn.
  EXPECT_EQ(number->subject, plan::draw::Subject(plan::draw::Subject::Number{
                                 std::pair<std::size_t, std::size_t>{0, 0}, 0, 0, true}));
  EXPECT_EQ(d.items[1].label()->centre, (View{140, 40}));
  EXPECT_EQ(d.items[1].label()->ink, plan::draw::Ink::Muted);
  const auto* line = d.items[2].as<plan::draw::Item::Line>();
  ASSERT_TRUE(line);
  // Both ends move with the label: {0, 0} to {100, 0} and {5, 5} to {105, 5}.
  EXPECT_EQ(*line, (plan::draw::Item::Line{{100, 0}, {105, 5}, plan::draw::Stroke::Leader}));

  // Every number asked for: the crowded computed number is drawn, turned, in the computed ink;
  // on paper computed numbers and "0"s take the measured ink.
  plan::draw::Drawing every;
  every.setup.no_minimum = true;
  every.setup.length_ink = 1;
  plan::marks::add_marks(every, p, m, {});
  // Two numbers, one "0" and one leader. The crowded "0" stays out even here, and so do the two
  // numbers missing from the plan.
  ASSERT_EQ(every.items.size(), 4u);
  const plan::draw::Label* computed = every.items[1].label();
  EXPECT_EQ(computed->text, "2'0");
  EXPECT_TRUE(computed->turned);
  EXPECT_EQ(computed->ink, plan::draw::Ink::Measured);
  EXPECT_EQ(every.items[2].label()->ink, plan::draw::Ink::Measured);
  // An empty shift lists no group, so the centre stays as placed.
  EXPECT_EQ(every.items[0].label()->centre, (View{10, 10}));
}

TEST(PlaceGroupMarks, OtherGroupsKept) {
  plan::Plan p = two_marks();
  p.groups.emplace_back();  // group 1: no numbers
  Marks before;
  // Listed out of order on purpose: the kept mark (1, 0) has to end up behind group 0's. The plan
  // has no such mark, but placing keeps it without looking it up.
  before.marks = {{std::nullopt, {1, 0}, {500, 500}, {3, 2}, false, false, false},
                  {std::nullopt, {0, 0}, {10, 10}, {3, 2}, false, false, false}};
  before.zeros = {zero_at(1, {40, 40}, false)};
  PlaceMarksFixed fixed;
  // Group 1 has nothing to place, so its old number and "0" simply go and group 0's mark stays.
  const Marks none = plan::marks::place_group_marks(p, place_marks_sheet(), fixed, 1, before);
  EXPECT_EQ(none.marks.size(), 1u);
  EXPECT_EQ(none.marks[0].mark, (std::pair<std::size_t, std::size_t>{0, 0}));
  EXPECT_TRUE(none.zeros.empty());
  // Now group 0's old mark at {10, 10} is replaced, while group 1's number and "0" are carried
  // over.
  const Marks again = plan::marks::place_group_marks(p, place_marks_sheet(), fixed, 0, before);
  ASSERT_EQ(again.marks.size(), 3u);  // group 1's old mark kept, group 0's two placed afresh
  EXPECT_EQ(again.marks[2].mark, (std::pair<std::size_t, std::size_t>{1, 0}));
  EXPECT_EQ(again.marks[2].centre, (View{500, 500}));
  EXPECT_EQ(again.zeros.size(), 2u);  // group 1's, then group 0's origin on x
}

}  // namespace
