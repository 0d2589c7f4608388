#include "plan/marks/draw_sheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "plan/build.hpp"
#include "plan/draw/draw_golden_util.hpp"
#include "plan/draw/draw_test_util.hpp"
#include "plan/furniture.hpp"
#include "plan/marks/draw_base.hpp"
#include "plan/marks/place_marks.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "plan/test_util.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace {

using plan::View;
using plan::draw::Item;
using plan::draw::Label;
using plan::draw::Mode;
using plan::draw::Subject;

plan::draw::Setup room_sheet() { return plan::draw::Setup::room_sheet(); }

plan::RunMark on_top_wall(std::string label, std::int64_t x, plan::MarkKind kind) {
  plan::RunMark m;
  m.label = std::move(label);
  m.value.v = x;
  m.kind = kind;
  m.pin.room = 0;
  m.pin.a = {0, 0};
  m.pin.b = {3072, 0};
  m.pin.spot = {x, 0};
  m.pin.toward = {0, 1};
  m.pin.kind = plan::PinKind::Crossing;
  return m;
}

// A 16'0 by 8'0 room, its zero at the top left corner, with a line of four running numbers
// along x across its top wall: 0'6 (a transition), 2'6, 6'6 and 9'6. Ranked: 9'6 first
// (class 0), then 6'6 (a step of 4'0, class 1), 2'6 (2'0, class 1), 0'6 (6", class 2, held).
plan::Plan line_of_four() {
  plan::RoomShape room = plan::testing::walled_rect("A", 0, 0, 3072, 1536);
  for (plan::Wall& w : room.walls) w.text = "16'0";
  room.name = "Den";
  room.area_text = "128.00 SF";
  room.label_at = {1536, 768};
  plan::Plan p = plan::testing::one_group({room});
  p.wall = units::Length{64};
  p.groups[0].name = "A";
  p.groups[0].marks = {on_top_wall("0'6", 96, plan::MarkKind::Transition),
                       on_top_wall("2'6", 480, plan::MarkKind::Plain),
                       on_top_wall("6'6", 1248, plan::MarkKind::Plain),
                       on_top_wall("9'6", 1824, plan::MarkKind::Plain)};
  return p;
}

// The fake measurer, except that one text is too big to stand anywhere on the plan.
struct OneTooBig {
  plan::testing::FakeMeasure fake;
  plan::draw::TextSize operator()(std::string_view text, const plan::draw::TextLook& look) const {
    if (text == "BIG") return {5000, 5000};
    return fake(text, look);
  }
};

std::vector<const Label*> numbers(const plan::draw::Drawing& d) {
  std::vector<const Label*> out;
  for (const Item& item : d.items)
    if (const Label* l = item.label(); l && l->subject.is<Subject::Number>()) out.push_back(l);
  return out;
}

plan::draw::Drawing draw_sheet_sheet(const plan::Plan& p, plan::draw::Setup setup,
                                     Mode mode = Mode::Running, std::int64_t den = 4) {
  OneTooBig measure;
  return plan::draw::drawing_as(p, mode, measure, 1, den, setup);
}

std::vector<std::size_t> marks_of(const plan::draw::Drawing& d) {
  std::vector<std::size_t> out;
  for (const plan::draw::RunSpot& r : d.runs) out.push_back(r.rank.mark);
  return out;
}

TEST(DrawingAs, EveryNumberOfARoomyLineShownInRankOrder) {
  plan::Plan p = line_of_four();
  // A filled-in number is hidden from the sheet: neither drawn, tried nor counted.
  p.groups[0].marks.push_back(on_top_wall("12'6", 2400, plan::MarkKind::Filled));
  const plan::draw::Drawing d = draw_sheet_sheet(p, room_sheet());
  EXPECT_EQ(marks_of(d), (std::vector<std::size_t>{3, 2, 1, 0}));
  for (const plan::draw::RunSpot& r : d.runs) EXPECT_TRUE(r.shown) << r.rank.mark;
  EXPECT_EQ(d.dropped, (std::array<std::uint64_t, 3>{0, 0, 0}));
  EXPECT_EQ(d.held_dropped, 0u);
  EXPECT_EQ(d.zeros_crowded, 0u);
  const auto drawn = numbers(d);
  ASSERT_EQ(drawn.size(), 4u);
  // Drawn in the order kept; each kept clear of the ones before it.
  EXPECT_EQ(drawn[0]->text, "9'6");
  EXPECT_EQ(drawn[3]->text, "0'6");
  EXPECT_EQ(drawn[3]->ink, plan::draw::Ink::Transition);
  for (std::size_t i = 0; i < drawn.size(); ++i)
    for (std::size_t j = i + 1; j < drawn.size(); ++j)
      EXPECT_FALSE(
          plan::draw::Bx::of_label(*drawn[i]).overlaps(plan::draw::Bx::of_label(*drawn[j])));
  // The same arguments give the same drawing.
  EXPECT_EQ(draw_sheet_sheet(p, room_sheet()), d);
}

// A 12'0 by 10'0 room with a closet below it and eight running numbers, four along each axis
// across the walls at its zero corner: 1'0, 3'6, 7'0 and 11'6 along x, 1'0, 4'0, 7'6 and 9'0
// along y.
plan::Plan eight_numbers() {
  plan::RoomShape room = plan::testing::walled_rect("A", 0, 0, 2304, 1920);
  room.closets.push_back({{192, 1984}, {1344, 1984}, {1344, 2368}, {192, 2368}});
  for (plan::Wall& w : room.walls) w.text = "12'0";
  plan::Plan p = plan::testing::one_group({room});
  p.wall = units::Length{64};
  const auto add = [&](job::Axis axis, std::int64_t d, std::string label) {
    plan::RunMark m = on_top_wall(std::move(label), d, plan::MarkKind::Plain);
    m.plan_axis = axis;
    if (axis == job::Axis::x) {
      m.pin.b = {2304, 0};
    } else {
      m.pin.b = {0, 1920};
      m.pin.spot = {0, d};
      m.pin.toward = {1, 0};
    }
    p.groups[0].marks.push_back(std::move(m));
  };
  add(job::Axis::x, 192, "1'0");
  add(job::Axis::x, 672, "3'6");
  add(job::Axis::x, 1344, "7'0");
  add(job::Axis::x, 2208, "11'6");
  add(job::Axis::y, 192, "1'0");
  add(job::Axis::y, 768, "4'0");
  add(job::Axis::y, 1440, "7'6");
  add(job::Axis::y, 1728, "9'0");
  return p;
}

TEST(DrawingAs, LevelFourTriesAMinorNumberAgainForAShortLeader) {
  // The two 1'0s are minor (class 2): their first spots, on a far ring with a long leader, are
  // refused; placed again with the judge, each finds a short leader off the floor and is kept.
  const plan::draw::Drawing d = draw_sheet_sheet(eight_numbers(), room_sheet(), Mode::Running, 16);
  EXPECT_EQ(d.dropped, (std::array<std::uint64_t, 3>{0, 0, 0}));
  ASSERT_EQ(d.runs.size(), 8u);
  for (const std::size_t mark : {0u, 4u}) {
    const auto run = std::ranges::find_if(
        d.runs, [&](const plan::draw::RunSpot& r) { return r.rank.mark == mark; });
    ASSERT_NE(run, d.runs.end());
    EXPECT_EQ(run->rank.importance, 2) << mark;
    EXPECT_FALSE(run->rank.held) << mark;
    EXPECT_TRUE(run->shown) << mark;
    EXPECT_TRUE(run->leader) << mark;
    EXPECT_LE(run->reach, 9 * 16) << mark;
    EXPECT_LE(run->spot_try.stage, plan::marks::SpotTry::Stage::Around) << mark;
  }
  // At level 3 no minor number may keep a leader, so both are left off.
  plan::draw::Setup three = room_sheet();
  three.thinning = 3;
  const plan::draw::Drawing d3 = draw_sheet_sheet(eight_numbers(), three, Mode::Running, 16);
  EXPECT_EQ(d3.dropped, (std::array<std::uint64_t, 3>{0, 0, 2}));
}

TEST(DrawingAs, LevelOneTriesOnlyTheTotalOfALine) {
  plan::draw::Setup setup = room_sheet();
  setup.thinning = 1;
  const plan::draw::Drawing d = draw_sheet_sheet(line_of_four(), setup);
  EXPECT_EQ(marks_of(d), std::vector<std::size_t>{3});
  ASSERT_EQ(d.runs.size(), 1u);
  EXPECT_TRUE(d.runs[0].shown);
  EXPECT_EQ(d.runs[0].rank.importance, 0);
  // Untried: 6'6 and 2'6 of class 1, 0'6 of class 2, which is held.
  EXPECT_EQ(d.dropped, (std::array<std::uint64_t, 3>{0, 2, 1}));
  EXPECT_EQ(d.held_dropped, 1u);
  ASSERT_EQ(numbers(d).size(), 1u);
  EXPECT_EQ(numbers(d)[0]->text, "9'6");
}

TEST(DrawingAs, LevelTwoLeavesClassTwoUntried) {
  plan::draw::Setup setup = room_sheet();
  setup.thinning = 2;
  const plan::draw::Drawing d = draw_sheet_sheet(line_of_four(), setup);
  EXPECT_EQ(marks_of(d), (std::vector<std::size_t>{3, 2, 1}));
  EXPECT_EQ(d.dropped, (std::array<std::uint64_t, 3>{0, 0, 1}));
  EXPECT_EQ(d.held_dropped, 1u);
}

TEST(DrawingAs, ACrowdedNumberIsDroppedButKeptInRuns) {
  // 6'6 is measured bigger than the room and its surround, and everything beyond the surround is
  // a hole (a ring with a slit cut in to the surround): wherever 6'6 stands, it is over the hole.
  plan::Plan p = line_of_four();
  p.groups[0].marks[2].label = "BIG";
  constexpr std::int64_t far = 10'000'000;
  p.groups[0].rooms[0].holes = {{{-far, -1000},
                                 {-far, -far},
                                 {far, -far},
                                 {far, far},
                                 {-far, far},
                                 {-far, -1000},
                                 {-1000, -1000},
                                 {-1000, 2600},
                                 {4100, 2600},
                                 {4100, -1000},
                                 {-1000, -1000}}};
  const plan::draw::Drawing d = draw_sheet_sheet(p, room_sheet());
  ASSERT_EQ(marks_of(d), (std::vector<std::size_t>{3, 2, 1, 0}));
  EXPECT_FALSE(d.runs[1].shown);
  EXPECT_TRUE(d.runs[0].shown);
  EXPECT_TRUE(d.runs[2].shown);
  // Nothing told of a crowded spot.
  EXPECT_EQ(d.runs[1].spot_try.stage, plan::marks::SpotTry::Stage::Untold);
  EXPECT_EQ(d.dropped, (std::array<std::uint64_t, 3>{0, 1, 0}));
  EXPECT_EQ(d.held_dropped, 0u);
  for (const Label* l : numbers(d)) EXPECT_NE(l->text, "BIG");
}

TEST(DrawingAs, ThinningNoneDrawsEveryPlacedNumberAndCountsNothing) {
  plan::draw::Setup setup = room_sheet();
  setup.thinning = 255;
  const plan::draw::Drawing d = draw_sheet_sheet(line_of_four(), setup);
  EXPECT_TRUE(d.runs.empty());
  EXPECT_EQ(d.dropped, (std::array<std::uint64_t, 3>{0, 0, 0}));
  EXPECT_EQ(numbers(d).size(), 4u);
}

TEST(DrawingAs, WallsViewPlacesNoRunningNumbers) {
  const plan::Plan p = line_of_four();
  const plan::draw::Drawing d = draw_sheet_sheet(p, room_sheet(), Mode::Walls);
  EXPECT_TRUE(d.runs.empty());
  EXPECT_TRUE(numbers(d).empty());
  EXPECT_EQ(d.dropped, (std::array<std::uint64_t, 3>{0, 0, 0}));
  EXPECT_EQ(d.zeros_crowded, 0u);
  EXPECT_EQ(d.held_dropped, 0u);
  // The plan drawing with its planks cleared, nothing else.
  plan::testing::FakeMeasure fake;
  plan::draw::Drawing base =
      plan::draw::base_in(p, Mode::Walls, fake, 1, 4, room_sheet(), std::nullopt);
  plan::draw::clear_planks(base.items, 1, 4);
  EXPECT_EQ(d, base);
}

// A sofa in the room of the line of four, its words first placed before the numbers were.
TEST(FurnitureWordsAgain, PlacedAfterTheNumbersAndOnlyWhenThereAreAny) {
  plan::Plan p = line_of_four();
  const job::furniture::Furniture sofa{"Sofa",
                                       job::furniture::Size::of(units::Length{1344}),
                                       job::furniture::Size::of(units::Length{576}),
                                       {},
                                       job::furniture::Turned::no};
  p.groups[0].rooms[0].furniture = {
      plan::furniture::FurnitureShape{{"A", 0, true}, sofa, {96, 192}, {1440, 768}}};
  const plan::draw::Drawing d = draw_sheet_sheet(p, room_sheet());
  const auto is_furniture = [](const Item& item) {
    return item.label() && item.label()->subject.is<Subject::Furniture>();
  };
  ASSERT_EQ(std::ranges::count_if(d.items, is_furniture), 1);
  // Placed again after the numbers, so the last text, and clear of every number.
  const auto last_text = std::ranges::find_if(d.items.rbegin(), d.items.rend(),
                                              [](const Item& i) { return i.label() != nullptr; });
  ASSERT_TRUE(is_furniture(*last_text));
  const plan::draw::Bx words = plan::draw::Bx::of_label(*last_text->label());
  ASSERT_EQ(numbers(d).size(), 4u);
  for (const Label* l : numbers(d)) EXPECT_FALSE(words.overlaps(plan::draw::Bx::of_label(*l)));

  // Without furniture words in the drawing nothing is placed, though the plan has furniture.
  plan::draw::Drawing none = d;
  std::erase_if(none.items, is_furniture);
  const plan::draw::Drawing before = none;
  plan::testing::FakeMeasure fake;
  plan::draw::furniture_words_again(none, p, fake);
  EXPECT_EQ(none, before);

  // Placing again a drawing that already holds them gives the same words.
  plan::draw::Drawing again = d;
  plan::draw::furniture_words_again(again, p, fake);
  EXPECT_EQ(std::ranges::count_if(again.items, is_furniture), 1);
}

TEST(RunClearOf, TheClearanceEdge) {
  // The number's box runs from (-10, -10) to (10, 10); the clearance is 5.
  plan::draw::RunSpot spot;
  spot.half = {10, 10};
  const auto text = [](View centre, Subject subject, std::string s = "7'0") {
    Label l;
    l.text = std::move(s);
    l.subject = subject;
    l.centre = centre;
    l.half = {10, 10};
    return Item(Item::Text{l});
  };
  const Subject name = Subject::RoomName{};
  const Subject number = Subject::Number{};
  struct Case {
    const char* what;
    Item item;
    bool clear;
  };
  const Case cases[] = {
      {"exactly the clearance away along x", text({25, 0}, name), true},
      {"one closer along x", text({24, 0}, name), false},
      {"closer along both axes", text({24, 24}, name), false},
      {"closer along x, the clearance away along y", text({24, 25}, name), true},
      {"a furniture label is placed again later", text({0, 0}, Subject::Furniture{}), true},
      {"an empty text", text({0, 0}, name, ""), true},
      {"a line is no text", Item(Item::Line{{-50, 0}, {50, 0}, plan::draw::Stroke::Wall}), true},
  };
  for (const Case& c : cases) {
    const Item items[] = {c.item};
    EXPECT_EQ(plan::draw::run_clear_of(spot, items, 5), c.clear) << c.what;
  }

  // A leader may not cross a number or a "0" drawn before, though it may cross other texts.
  plan::draw::RunSpot led = spot;
  led.leader = std::pair{View{0, 0}, View{200, 0}};
  const Case leaders[] = {
      {"across a number", text({100, 0}, number), false},
      {"across a zero", text({100, 0}, Subject::ZeroCorner{}), false},
      {"across a room name", text({100, 0}, name), true},
      {"past a number", text({100, 30}, number), true},
  };
  for (const Case& c : leaders) {
    const Item items[] = {c.item};
    EXPECT_EQ(plan::draw::run_clear_of(led, items, 5), c.clear) << c.what;
  }
}

TEST(NumbersAt, DimensionTextsWithoutASizeTakeTheRule) {
  plan::Plan p = line_of_four();
  plan::windows::WindowShape w;
  w.wall = {{0, 1536}, {3072, 1536}};
  w.ends = {{1152, 1536}, {1728, 1536}};
  w.width = units::Length{576};
  w.inward = {0, -1024};
  p.groups[0].rooms[0].windows = {w};
  plan::testing::FakeMeasure fake;

  // Without a rule: the sheet drawing itself.
  const plan::draw::Setup plain = room_sheet();
  EXPECT_EQ(plan::draw::numbers_at(p, Mode::Running, fake, 1, 4, plain),
            plan::draw::drawing_as(p, Mode::Running, fake, 1, 4, plain));

  plan::draw::Setup setup = room_sheet();
  setup.numbers_rule = plan::draw::TextRule{100, 500, 3000};  // 2500 at 1/4
  const plan::draw::Drawing d = plan::draw::numbers_at(p, Mode::Running, fake, 1, 4, setup);
  const auto drawn = numbers(d);
  ASSERT_EQ(drawn.size(), 4u);
  for (const Label* l : drawn) {
    EXPECT_EQ(l->look.size, 2500) << l->text;
    // Measured at that size, too.
    EXPECT_EQ(l->half, plan::draw::half_of(fake(l->text, l->look), 1, 4)) << l->text;
  }
  // The window's label carries the dimension rule's own size and keeps it.
  bool window = false;
  for (const Item& item : d.items)
    if (const Label* l = item.label(); l && l->subject.is<Subject::Window>()) {
      window = true;
      EXPECT_EQ(l->look.size, setup.dimension_rule.at(1, 4));
    }
  EXPECT_TRUE(window);

  // A smaller size leaves the numbers smaller.
  setup.numbers_rule = plan::draw::TextRule{20, 500, 3000};  // 500 at 1/4
  const auto small = numbers(plan::draw::numbers_at(p, Mode::Running, fake, 1, 4, setup));
  ASSERT_EQ(small.size(), 4u);
  EXPECT_LT(small[0]->half.first, drawn[0]->half.first);
}

// Golden placements: where the canvas and the room plan sheet put the numbers of two small
// sample jobs. To write them again after a deliberate change, run with GRIMSELL_UPDATE_GOLDEN=1
// and review the difference.

std::string leader_text(const std::optional<std::pair<View, View>>& leader) {
  if (!leader) return "-";
  return fmt::format("({}, {})-({}, {})", leader->first.x, leader->first.y, leader->second.x,
                     leader->second.y);
}

std::string marks_text(const plan::Plan& p, const plan::marks::Marks& marks) {
  std::string out;
  for (const plan::marks::MarkSpot& m : marks.marks)
    out += fmt::format("mark {} {} \"{}\" at ({}, {}) half ({}, {}) leader {}{}{}\n", m.mark.first,
                       m.mark.second, p.groups[m.mark.first].marks[m.mark.second].label, m.centre.x,
                       m.centre.y, m.half.first, m.half.second, leader_text(m.leader),
                       m.crowded ? " crowded" : "", m.over_grips ? " over-grips" : "");
  for (const plan::marks::ZeroSpot& z : marks.zeros) {
    const Label& l = *z.label.label();
    out += fmt::format("zero {} at ({}, {}) half ({}, {}) leader {}{}\n", z.group, l.centre.x,
                       l.centre.y, l.half.first, l.half.second, leader_text(z.leader),
                       z.crowded ? " crowded" : "");
  }
  return out;
}

std::string runs_text(const plan::draw::Drawing& d) {
  std::string out;
  for (const plan::draw::RunSpot& r : d.runs)
    out += fmt::format(
        "run {} {} rank {} class {}{} floor {} try {} {} at ({}, {}) half ({}, {}) reach {}{}\n",
        r.rank.group, r.rank.mark, r.rank.rank, r.rank.importance, r.rank.held ? " held" : "",
        static_cast<int>(r.floor.kind), static_cast<int>(r.spot_try.stage), r.spot_try.ring,
        r.centre.x, r.centre.y, r.half.first, r.half.second, r.reach,
        r.shown ? " shown" : " dropped");
  out += fmt::format("dropped {} {} {} held {} zeros crowded {}\n", d.dropped[0], d.dropped[1],
                     d.dropped[2], d.held_dropped, d.zeros_crowded);
  for (const Item& item : d.items)
    if (const Label* l = item.label();
        l && (l->subject.is<Subject::Number>() || l->subject.is<Subject::ZeroCorner>()))
      out += plan::testing::item_text(item) + "\n";
  return out;
}

TEST(NumbersGolden, TwoSmallPlansOnTheCanvasAndTheSheet) {
  for (const std::string_view stem : {"2026-09-22_stairs-hall", "2026-10-23_mbr"}) {
    SCOPED_TRACE(stem);
    const job::Job job = solve::testing::sample(stem);
    const job::settings::Values values = job.values(job::settings::Settings{});
    const auto solved = solve::solve_with(job, values);
    ASSERT_TRUE(solved.has_value());
    const plan::Plan p = plan::plan_values(job, *solved, std::nullopt, values);
    plan::testing::FakeMeasure fake;

    const plan::draw::Drawing canvas = plan::draw::base_in(
        p, Mode::Running, fake, 1, 8, plan::draw::Setup::screen(), plan::draw::canvas_area);
    solve::testing::expect_golden(
        fmt::format("{}/draw/numbers_canvas_{}.txt", GRIMSELL_TESTDATA, stem),
        marks_text(p, plan::marks::place_marks(p, canvas, fake)));

    const plan::draw::Drawing draw_sheet_sheet =
        plan::draw::numbers_at(p, Mode::Running, fake, 1, 24, room_sheet());
    solve::testing::expect_golden(
        fmt::format("{}/draw/numbers_sheet_{}.txt", GRIMSELL_TESTDATA, stem),
        runs_text(draw_sheet_sheet));
  }
}

}  // namespace
