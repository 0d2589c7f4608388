#include "plan/draw/joist_arrows.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "plan/plan.hpp"
#include "plan/test_util.hpp"

namespace plan::joists {
namespace {

// One page unit is four sixteenths: w(n) = 4n.
constexpr Scale kScale{1, 4};

// A fixed advance per character: half the size per character, the size high ("JOISTS" at the
// style's own 10 points: 30 x 10 page units).
const auto fake = [](std::string_view text, const draw::TextLook& look) -> draw::TextSize {
  const std::int64_t size = look.size.value_or(1000);
  return {static_cast<std::int64_t>(text.size()) * size / 200, size / 100};
};

// The look "JOISTS" gets first, with its half size at kScale: 30 x 10 pu is 120 x 40.
const std::pair<draw::TextLook, View> kOwnSize{
    draw::TextLook{std::nullopt, false, false, draw::TextStyle::Small}, View{60, 20}};

Asked joist_arrows_box_room(std::int64_t side, job::Axis axis) {
  Asked a;
  a.outline = {{0, 0}, {side, 0}, {side, side}, {0, side}};
  a.looks = {kOwnSize};
  a.spot = {side / 2, side / 2};
  a.scale = kScale;
  a.axis = axis;
  return a;
}

// A plan of box rooms in one group, each fastened nail-down with the given joists.
Plan joist_arrows_plan_of(
    const std::vector<std::pair<RoomShape, std::optional<job::joists::Joists>>>& rooms) {
  Plan p;
  p.groups.resize(1);
  for (const auto& [room, joists] : rooms) {
    p.groups[0].rooms.push_back(room);
    HardRoom hard;
    hard.id = room.id;
    hard.fastened = job::joists::Install::nail_down;
    hard.joists = joists;
    p.hard.push_back(hard);
  }
  return p;
}

RoomShape joist_arrows_box(std::string id, std::int64_t x0, std::int64_t side) {
  RoomShape r = testing::rect(std::move(id), x0, 0, x0 + side, side);
  r.label_at = {x0 + side / 2, side / 2};
  return r;
}

draw::Drawing joist_arrows_drawing() {
  draw::Drawing d;
  d.setup = draw::Setup::screen();
  d.scale = kScale;
  return d;
}

// Runs `body` on a thread of its own, so that it starts with an empty table.
template <class Body>
void on_fresh_thread(Body body) {
  std::thread t(body);
  t.join();
}

TEST(JoistArrows, AnEmptyRoomGetsTheLongestArrowAtItsInsidePoint) {
  struct Case {
    job::Axis axis;
    std::vector<Stroke> lines;
    View label_at;
  };
  // Shaft 52 pu = 208: h 104, q 52; head 32 back, 20 aside.
  const std::vector<Case> cases = {
      {job::Axis::x,
       {{{1816, 1920}, {2024, 1920}},
        {{1816, 1920}, {1848, 1900}},
        {{1816, 1920}, {1848, 1940}},
        {{2024, 1920}, {1992, 1900}},
        {{2024, 1920}, {1992, 1940}},
        {{1868, 1900}, {1868, 1940}},
        {{1920, 1900}, {1920, 1940}},
        {{1972, 1900}, {1972, 1940}}},
       {1920, 1920 + 20 + 12 + 20}},
      {job::Axis::y,
       {{{1920, 1816}, {1920, 2024}},
        {{1920, 1816}, {1900, 1848}},
        {{1920, 1816}, {1940, 1848}},
        {{1920, 2024}, {1900, 1992}},
        {{1920, 2024}, {1940, 1992}},
        {{1900, 1868}, {1940, 1868}},
        {{1900, 1920}, {1940, 1920}},
        {{1900, 1972}, {1940, 1972}}},
       {1920 + 20 + 12 + 60, 1920}},
  };
  for (const Case& c : cases) {
    const std::optional<Arrow> arrow = place(joist_arrows_box_room(3840, c.axis));
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->lines, c.lines);
    EXPECT_EQ(arrow->label_at, c.label_at);
    EXPECT_EQ(arrow->look, kOwnSize.first);
    EXPECT_EQ(arrow->half, kOwnSize.second);
  }
}

TEST(JoistArrows, TheWiderClearanceWinsOverEveryShorterArrow) {
  // Blocks over the room's whole height leave a slot from x 1024 to `right`; the grid has a
  // candidate at x 1100. At 8 pu (32) nothing fits; at 4 pu (16) a 30 pu shaft (120, as wide as
  // the word) fits the 152 slot with exactly 16 on each side. One sixteenth less and nothing fits:
  // the word is as wide as that shaft whatever the shaft.
  Asked a = joist_arrows_box_room(4000, job::Axis::x);
  a.blocks = {{{-1000, -1000}, {1024, 5000}}, {{1176, -1000}, {5000, 5000}}};
  const std::optional<Arrow> arrow = place(a);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->lines[0], (Stroke{{1040, 2000}, {1160, 2000}}));
  a.blocks[1].first.x = 1175;
  EXPECT_EQ(place(a), std::nullopt);

  Asked open = joist_arrows_box_room(4000, job::Axis::x);
  open.blocks = {{{-1000, -1000}, {1024, 5000}}};
  EXPECT_EQ(place(open)->lines[0].second.x - place(open)->lines[0].first.x, 208)
      << "with room to spare the longest shaft at 8 pu";
}

TEST(JoistArrows, InsideMeansClearOfTheWallsAndTheHoles) {
  Asked a = joist_arrows_box_room(1000, job::Axis::x);
  a.holes = {{{600, 600}, {800, 600}, {800, 800}, {600, 800}}};
  struct Case {
    const char* name;
    draw::Bx box;
    bool in;
  };
  const std::vector<Case> cases = {
      {"well inside", {100, 100, 500, 500}, true},
      {"touching a wall", {0, 100, 500, 500}, false},
      {"past a wall", {-10, 100, 500, 500}, false},
      {"touching a hole", {100, 100, 600, 700}, false},
      {"around a hole", {550, 550, 850, 850}, false},
      {"a corner in a hole", {700, 700, 900, 900}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(inside(a, c.box), c.in) << c.name;

  EXPECT_EQ(place(joist_arrows_box_room(120, job::Axis::x)), std::nullopt)
      << "too small for any arrow";
}

TEST(JoistArrows, CandidatesAtTheSameDistanceGoTopRowFirstThenLeftToRight) {
  // The spot lies amid four candidates of the 100 grid, all equally near.
  Asked a = joist_arrows_box_room(4000, job::Axis::x);
  a.spot = {1950, 1950};
  EXPECT_EQ(place(a)->lines[0], (Stroke{{1900 - 104, 1900}, {1900 + 104, 1900}}));
  // A furniture piece near the spot: the nearest candidate 8 pu clear of it wins.
  a.spot = {2000, 2000};
  a.blocks = {{{1900, 1900}, {2100, 2100}}};
  const std::optional<Arrow> arrow = place(a);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->lines[0], (Stroke{{2000 - 104, 2200}, {2000 + 104, 2200}}))
      << "below the piece, its box starting 48 under it; every nearer candidate is too close";
}

TEST(JoistArrows, AddJoistsDrawsAnsweredRoomsInPlanOrderClearOfTexts) {
  on_fresh_thread([] {
    using J = job::joists::Joists;
    RoomShape stairs = joist_arrows_box("S", 8000, 3840);
    stairs.flight = stairs::FlightShape{};
    const Plan p = joist_arrows_plan_of({{joist_arrows_box("A", 0, 3840), J::x},
                                         {joist_arrows_box("U", 4000, 3840), J::unknown},
                                         {stairs, J::x},
                                         {joist_arrows_box("B", 12000, 3840), J::y}});
    draw::Drawing d = joist_arrows_drawing();
    draw::Label name;
    name.centre = {1920, 1920};
    name.half = {200, 50};
    d.items.push_back(draw::Item::Text{name});
    add_joists(d, p, fake);

    ASSERT_EQ(d.items.size(), 1u + 2 * 9u) << "A and B only";
    for (std::size_t i = 1; i < 9; ++i) {
      EXPECT_EQ(d.items[i].as<draw::Item::Line>()->stroke, draw::Stroke::Joist);
    }
    const draw::Label* a = d.items[9].label();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text, "JOISTS");
    EXPECT_EQ(a->subject, (draw::Subject::Joist{0, 0}));
    EXPECT_EQ(a->ink, draw::Ink::RoomName);
    EXPECT_FALSE(a->turned);
    const draw::Bx text = draw::Bx::of_label(name);
    const draw::Bx word = draw::Bx::of_label(*a);
    EXPECT_TRUE(text.max_y + 32 <= word.min_y || word.max_y + 32 <= text.min_y ||
                text.max_x + 32 <= word.min_x || word.max_x + 32 <= text.min_x)
        << "the word keeps 8 pu from the room's name";
    EXPECT_EQ(d.items[18].label()->subject, (draw::Subject::Joist{0, 3}));
    EXPECT_EQ(d.items[10].as<draw::Item::Line>()->a.x, d.items[10].as<draw::Item::Line>()->b.x)
        << "B's joists run up and down";

    draw::Drawing none = joist_arrows_drawing();
    add_joists(none, joist_arrows_plan_of({{joist_arrows_box("U", 0, 3840), J::unknown}}), fake);
    EXPECT_TRUE(none.items.empty());
  });
}

TEST(JoistArrows, ALaterRoomKeepsClearOfTheArrowsPlacedBefore) {
  on_fresh_thread([] {
    using J = job::joists::Joists;
    // Two rooms over the same floor, as a room and a copy of it would lie.
    draw::Drawing d = joist_arrows_drawing();
    add_joists(d,
               joist_arrows_plan_of({{joist_arrows_box("A", 0, 3840), J::x},
                                     {joist_arrows_box("B", 0, 3840), J::x}}),
               fake);
    ASSERT_EQ(d.items.size(), 18u);
    const draw::Bx first = draw::Bx::of_label(*d.items[8].label());
    const draw::Bx second = draw::Bx::of_label(*d.items[17].label());
    EXPECT_TRUE(first.max_y + 32 <= second.min_y - 52 || second.max_y + 32 <= first.min_y - 52 ||
                first.max_x + 32 <= second.min_x || second.max_x + 32 <= first.min_x)
        << "the second word and arrow keep 8 pu from the first";
  });
}

TEST(JoistArrows, TheTableKeepsFourStatesPerRoomMostRecentFirst) {
  on_fresh_thread([] {
    std::vector<Asked> states;
    for (std::int64_t i = 0; i < 5; ++i) {
      Asked a = joist_arrows_box_room(300, job::Axis::x);
      a.spot.x += i;
      states.push_back(a);
    }
    for (std::size_t i = 0; i < 4; ++i) placed("A", states[i]);
    EXPECT_EQ(known_states("A"), (std::vector<Asked>{states[3], states[2], states[1], states[0]}));
    placed("A", states[1]);
    EXPECT_EQ(known_states("A"), (std::vector<Asked>{states[1], states[3], states[2], states[0]}))
        << "a state found again moves to the front";
    placed("A", states[4]);
    EXPECT_EQ(known_states("A"), (std::vector<Asked>{states[4], states[1], states[3], states[2]}))
        << "a fifth state pushes out the least recently used";
    EXPECT_EQ(known_states("B"), std::nullopt);

    const Asked nothing{};
    for (int i = 1; i < 1024; ++i) placed("R" + std::to_string(i), nothing);
    EXPECT_EQ(known_rooms(), 1024u);
    placed("R1", joist_arrows_box_room(300, job::Axis::y));
    EXPECT_EQ(known_rooms(), 1024u) << "a room already held doesn't empty the table";
    placed("another", nothing);
    EXPECT_EQ(known_rooms(), 1u);
    EXPECT_EQ(known_states("another"), std::vector<Asked>{nothing});
  });
}

TEST(JoistArrows, AStoredAnswerIsTheSearchsAnswer) {
  on_fresh_thread([] {
    const Asked a = joist_arrows_box_room(3840, job::Axis::y);
    const std::optional<Arrow> first = placed("A", a);
    EXPECT_EQ(first, place(a));
    EXPECT_EQ(placed("A", a), first);
    EXPECT_EQ(known_states("A")->size(), 1u);
  });
}

}  // namespace
}  // namespace plan::joists
