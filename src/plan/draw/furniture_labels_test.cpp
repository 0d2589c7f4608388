// Furniture labels with a fake measurer: each character advances size / 200 page units and a
// line is size / 100 high (both rounded up), at one page unit per sixteenth, so the margin is 3
// and the canvas rule gives 16, 13.6 and 11.2 points at 100, 85 and 70 percent.
#include "plan/draw/furniture_labels.hpp"

#include <gtest/gtest.h>

#include "plan/plan.hpp"

namespace plan::furniture {
namespace {

using job::furniture::Furniture;
using job::furniture::Size;

struct Fake {
  draw::TextSize operator()(std::string_view text, const draw::TextLook& look) const {
    const std::int64_t size = look.size.value_or(1000);
    const auto n = static_cast<std::int64_t>(text.size());
    return {(n * size + 199) / 200, (size + 99) / 100};
  }
};
const Fake kFake;

// The canvas rule at one page unit per sixteenth.
LabelContext context() {
  return {draw::Measure(kFake), Scale{1, 1}, draw::TextRule{75, 900, 1600}};
}

FurnitureShape furniture_labels_shape(std::string name, View min, View max) {
  const Furniture sofa{std::move(name),
                       Size::of(units::Length{1344}),
                       Size::of(units::Length{576}),
                       {},
                       job::furniture::Turned::no};
  return {{"R", 0, true}, sofa, min, max, false};
}

std::vector<Group> furniture_labels_groups_of(std::vector<FurnitureShape> pieces) {
  std::vector<Group> groups(1);
  groups[0].rooms.resize(1);
  groups[0].rooms[0].furniture = std::move(pieces);
  return groups;
}

std::vector<draw::Label> labels_in(const std::vector<draw::Item>& items) {
  std::vector<draw::Label> out;
  for (const draw::Item& item : items) {
    if (const draw::Label* l = item.label(); l && l->subject.is<draw::Subject::Furniture>())
      out.push_back(*l);
  }
  return out;
}

draw::Label furniture_labels_text_at(View centre, std::pair<std::int64_t, std::int64_t> half) {
  draw::Label l;
  l.text = "X";
  l.centre = centre;
  l.half = half;
  return l;
}

TEST(FurnitureLabels, WordingsAreTriedBeforeSmallerSizes) {
  struct Case {
    const char* what;
    std::string name;
    View max;  // the box runs from (0, 0)
    std::vector<std::string> lines;
    std::int64_t size;
  };
  const Case cases[] = {
      {"the whole label", "Sofa", {1344, 576}, {"Sofa 7'0 x 3'0"}, 1600},
      {"name over size", "Sofa", {80, 400}, {"Sofa", "7'0 x 3'0"}, 1600},
      {"name alone before a smaller size", "Sofa", {80, 25}, {"Sofa"}, 1600},
      {"no name: the size only", " \t", {80, 400}, {"7'0 x 3'0"}, 1600},
      {"no name, smaller", " ", {70, 400}, {"7'0 x 3'0"}, 1360},
      {"too small for anything", "Sofa", {20, 20}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<draw::Item> items;
    furniture_labels_avoiding(
        furniture_labels_groups_of({furniture_labels_shape(c.name, {0, 0}, c.max)}), context(),
        items, {});
    const auto got = labels_in(items);
    ASSERT_EQ(got.size(), c.lines.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.lines[i]);
      EXPECT_EQ(got[i].look, (draw::TextLook{c.size, true, false, draw::TextStyle::Small}));
      EXPECT_EQ(got[i].ink, draw::Ink::RoomName);
      EXPECT_FALSE(got[i].turned);
    }
  }
}

TEST(FurnitureLabels, ALabelSitsInTheMiddleAndTwoLinesStackFromTheBlocksTop) {
  std::vector<draw::Item> items;
  furniture_labels_avoiding(
      furniture_labels_groups_of({furniture_labels_shape("Sofa", {0, 0}, {1344, 576}),
                                  furniture_labels_shape("Sofa", {0, 0}, {80, 400})}),
      context(), items, {});
  const auto got = labels_in(items);
  ASSERT_EQ(got.size(), 3u);
  // 14 characters at 8 units: 112 by 16, centred in the room (3, 3)-(1341, 573).
  EXPECT_EQ(got[0].centre, (View{672, 288}));
  EXPECT_EQ(got[0].half, (std::pair<std::int64_t, std::int64_t>{56, 8}));
  EXPECT_EQ(got[0].subject, draw::Subject(draw::Subject::Furniture{0}));
  // A block 72 by 32 with its top at 200 - 16 = 184, in the room (3, 3)-(77, 397).
  EXPECT_EQ(got[1].centre, (View{40, 192}));
  EXPECT_EQ(got[2].centre, (View{40, 208}));
  EXPECT_EQ(got[2].subject, draw::Subject(draw::Subject::Furniture{1}));
}

TEST(FurnitureLabels, APieceWithoutALabelStillTakesItsNumber) {
  std::vector<draw::Item> items;
  furniture_labels_avoiding(
      furniture_labels_groups_of({furniture_labels_shape("Sofa", {0, 0}, {20, 20}),
                                  furniture_labels_shape("Sofa", {0, 0}, {1344, 576})}),
      context(), items, {});
  const auto got = labels_in(items);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].subject, draw::Subject(draw::Subject::Furniture{1}));
}

TEST(FurnitureLabels, AGapOfExactlyTheMarginIsClear) {
  // The middle block spans x 616 to 728; a text whose box starts at 728 + 3 leaves it there.
  struct Case {
    std::int64_t obstacle_x;
    View want;
  };
  const Case cases[] = {{731 + 10, {672, 288}}, {730 + 10, {3 + 56, 288}}};
  for (const Case& c : cases) {
    std::vector<draw::Item> items{
        draw::Item::Text{furniture_labels_text_at({c.obstacle_x, 288}, {10, 8})}};
    furniture_labels_avoiding(
        furniture_labels_groups_of({furniture_labels_shape("Sofa", {0, 0}, {1344, 576})}),
        context(), items, {});
    const auto got = labels_in(items);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].centre, c.want) << c.obstacle_x;
  }
}

TEST(FurnitureLabels, TheSecondPlacementMatchesTheFirstAndKeepsClearOfSegments) {
  Plan plan;
  plan.groups = furniture_labels_groups_of({furniture_labels_shape("Sofa", {0, 0}, {1344, 576}),
                                            furniture_labels_shape("Desk", {0, 0}, {1344, 576})});
  std::vector<draw::Item> items{draw::Item::Text{furniture_labels_text_at({1200, 100}, {20, 8})}};
  furniture_labels_avoiding(plan.groups, context(), items, {});
  const auto first = labels_in(items);
  ASSERT_EQ(first.size(), 2u);
  // The second piece overlaps the first: its label keeps clear of the first one's label.
  EXPECT_NE(first[1].centre, first[0].centre);
  EXPECT_EQ(furniture_labels_clear_of(plan, context(), items, {}, {}), first);

  // A seam down the middle (either end first) moves the first label to the left spot.
  const auto again =
      furniture_labels_clear_of(plan, context(), items, {}, {{{672, 576}, {672, 0}}});
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(again[0].centre, (View{3 + 56, 288}));
}

}  // namespace
}  // namespace plan::furniture
