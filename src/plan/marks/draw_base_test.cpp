#include "plan/marks/draw_base.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/grid_testing.hpp"
#include "job/threshold.hpp"
#include "plan/build.hpp"
#include "plan/draw/draw_fills.hpp"
#include "plan/draw/draw_golden_util.hpp"
#include "plan/draw/draw_names.hpp"
#include "plan/draw/draw_test_util.hpp"
#include "plan/draw/draw_walls.hpp"
#include "plan/furniture.hpp"
#include "plan/marks/place_marks.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "plan/stairs.hpp"
#include "plan/test_util.hpp"
#include "plan/windows.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace {

using plan::View;
using plan::draw::Item;
using plan::draw::Mode;
using plan::draw::Subject;

// A 10'0 square room with its walls, name and area, its label spot in the middle.
plan::RoomShape draw_base_square(std::string id, std::int64_t x, std::int64_t y) {
  plan::RoomShape room = plan::testing::walled_rect(std::move(id), x, y, x + 1920, y + 1920);
  for (plan::Wall& w : room.walls) w.text = "10'0";
  room.name = "Den";
  room.area_text = "100.00 SF";
  room.label_at = {x + 960, y + 960};
  return room;
}

plan::windows::WindowShape window_on_top(std::int64_t x0, std::int64_t y) {
  plan::windows::WindowShape w;
  w.wall = {{x0 - 384, y}, {x0 + 1536, y}};
  w.ends = {{x0, y}, {x0 + 576, y}};
  w.width = units::Length{576};
  w.inward = {0, 1024};
  return w;
}

plan::OpeningShape exterior_door(std::int64_t x0, std::int64_t y) {
  plan::OpeningShape o;
  o.wall_start = {x0 - 384, y};
  o.wall_end = {x0 + 1536, y};
  o.ends = {{{x0, y}, {x0 + 576, y}}};
  o.width = units::Length{576};
  o.inward = {0, 1024};
  o.exterior = job::Threshold{};
  return o;
}

// One measured group: the room with a window and an exterior door on its top wall, its start at
// its top left corner.
plan::Plan draw_base_one_room() {
  plan::RoomShape room = draw_base_square("A", 0, 0);
  room.windows = {window_on_top(1152, 0)};
  room.openings = {exterior_door(192, 0)};
  plan::Plan p = plan::testing::one_group({room});
  p.wall = units::Length{96};
  p.groups[0].name = "A";
  p.groups[0].starts = {{plan::StartFrame{{0, 0}, {1, 0}, {0, 1}}, 0, 0}};
  return p;
}

plan::draw::Drawing build(const plan::Plan& p, Mode mode,
                          plan::draw::Setup setup = plan::draw::Setup::screen(),
                          std::optional<plan::draw::Bx> area = std::nullopt) {
  plan::testing::FakeMeasure fake;
  return plan::draw::base_in(p, mode, fake, 1, 4, setup, area);
}

template <class T>
std::vector<const plan::draw::Label*> labels(const plan::draw::Drawing& d) {
  std::vector<const plan::draw::Label*> out;
  for (const Item& item : d.items)
    if (const auto* l = item.label(); l && l->subject.is<T>()) out.push_back(l);
  return out;
}

std::size_t circles(const plan::draw::Drawing& d) {
  return static_cast<std::size_t>(std::ranges::count_if(
      d.items, [](const Item& i) { return i.as<Item::Circle>() != nullptr; }));
}

TEST(BaseIn, GoldenDrawingsOfSmallPlans) {
  plan::Plan two = draw_base_one_room();
  two.groups.push_back(two.groups[0]);
  two.groups[1].rooms = {draw_base_square("B", 2400, 0)};
  two.groups[1].rooms[0].name = "Hall";
  two.groups[1].zero.at = {2400, 0};
  two.groups[1].name = "B";
  two.groups[1].starts.clear();
  two.hard = {plan::HardRoom{.id = "B", .lay = job::Axis::x}};
  for (const auto& [name, p] :
       {std::pair{"base_one_room", draw_base_one_room()}, std::pair{"base_two", two}})
    for (const auto& [mode, suffix] :
         {std::pair{Mode::Running, "running"}, std::pair{Mode::Walls, "walls"}}) {
      const plan::draw::Drawing d =
          build(p, mode, plan::draw::Setup::screen(), plan::draw::canvas_area);
      plan::testing::expect_golden(fmt::format("{}_{}", name, suffix), d.items);
      // The same arguments give the same drawing.
      EXPECT_EQ(build(p, mode, plan::draw::Setup::screen(), plan::draw::canvas_area), d);
    }
}

TEST(BaseIn, NoGroupsGivesTheGridAlone) {
  plan::Plan p;
  p.wall = units::Length{96};
  const plan::draw::Drawing d = build(p, Mode::Walls);
  EXPECT_EQ(d.items, std::vector<Item>{Item(Item::Grid{plan::draw::grid_step(1, 4)})});
  EXPECT_EQ(d.bounds(), std::nullopt);
}

TEST(BaseIn, FillInkOfAnotherProductIsHeldAt255) {
  plan::Plan p = draw_base_one_room();
  p.other_products = {{"A", 300}};
  const plan::draw::Drawing d = build(p, Mode::Running);
  ASSERT_TRUE(d.items[1].as<Item::Fill>());
  EXPECT_EQ(d.items[1].as<Item::Fill>()->ink, plan::draw::Ink::product_at(255));
}

TEST(BaseIn, WindowsAreNumberedAcrossRooms) {
  plan::Plan p = draw_base_one_room();
  plan::RoomShape second = draw_base_square("B", 0, 2400);
  second.windows = {window_on_top(192, 2400), window_on_top(960, 2400)};
  p.groups[0].rooms[0].windows.push_back(window_on_top(192, 0));
  p.groups[0].rooms.push_back(second);
  std::vector<std::size_t> indices;
  const plan::draw::Drawing d = build(p, Mode::Running);
  for (const auto* l : labels<Subject::Window>(d))
    indices.push_back(l->subject.as<Subject::Window>()->index);
  EXPECT_EQ(indices, (std::vector<std::size_t>{0, 1, 2, 3}));
}

TEST(BaseIn, CalloutsKeepClearOfEachOtherOnlyWithAnArea) {
  plan::Plan p = draw_base_one_room();
  p.groups[0].rooms[0].openings.push_back(exterior_door(192, 0));
  const auto heads = [&](std::optional<plan::draw::Bx> area) {
    std::size_t n = 0;
    const plan::draw::Drawing d = build(p, Mode::Running, plan::draw::Setup::screen(), area);
    for (const auto* l : labels<Subject::Opening>(d)) n += l->text.starts_with("EXT");
    return n;
  };
  EXPECT_EQ(heads(plan::draw::canvas_area), 1u);
  EXPECT_EQ(heads(std::nullopt), 2u);
}

TEST(BaseIn, WallLengthsByModeAndSetup) {
  const plan::Plan p = draw_base_one_room();
  plan::draw::Setup placed = plan::draw::Setup::screen();
  placed.lengths_placed = true;
  const struct {
    const char* what;
    Mode mode;
    plan::draw::Setup setup;
    std::size_t texts;
    std::size_t spots;
  } cases[] = {
      {"running numbers", Mode::Running, plan::draw::Setup::screen(), 0, 0},
      {"running numbers, placer's lengths", Mode::Running, placed, 0, 0},
      {"walls", Mode::Walls, plan::draw::Setup::screen(), 4, 4},
      {"walls, placer's lengths", Mode::Walls, placed, 4, 4},
      {"walls on the seam sheet keeps no spots", Mode::Walls, plan::draw::Setup::seam_sheet(), 4,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const plan::draw::Drawing d = build(p, c.mode, c.setup);
    EXPECT_EQ(labels<Subject::WallLength>(d).size(), c.texts);
    EXPECT_EQ(d.lengths.size(), c.spots);
    EXPECT_EQ(d.lengths_crowded, 0u);
  }
}

TEST(BaseIn, StartPointsAndLetters) {
  // The screen: the group's own start and its start mark, the letter up and to the left by
  // w / 2 + 11 and h / 2 + 11 page units (7 by 15 for "A"): 14 and 18 units, 56 and 72 here.
  const plan::draw::Drawing screen = build(draw_base_one_room(), Mode::Walls);
  EXPECT_EQ(circles(screen), 2u);
  ASSERT_EQ(labels<Subject::StartLetter>(screen).size(), 1u);
  EXPECT_EQ(labels<Subject::StartLetter>(screen)[0]->centre, (View{-56, -72}));

  // Seam setup in the walls view: no start ring, arrow or letter at all.
  const plan::draw::Drawing seam =
      build(draw_base_one_room(), Mode::Walls, plan::draw::Setup::seam_sheet());
  EXPECT_EQ(circles(seam), 0u);
  EXPECT_TRUE(labels<Subject::StartLetter>(seam).empty());

  // Two groups on one start point: the second letter would cover the first and is dropped.
  plan::Plan twice = draw_base_one_room();
  twice.groups.push_back(twice.groups[0]);
  EXPECT_EQ(labels<Subject::StartLetter>(build(twice, Mode::Running)).size(), 1u);

  // A group of one measured flight, or of a later kind, draws only its start marks.
  const auto kinds = [](plan::Plan p) {
    return std::pair{circles(build(p, Mode::Running)),
                     labels<Subject::StartLetter>(build(p, Mode::Running)).size()};
  };
  plan::Plan flight = draw_base_one_room();
  flight.groups[0].rooms[0].flight.emplace();
  flight.groups[0].rooms[0].flight->arrow = {{100, 100}, {100, 200}};
  EXPECT_EQ(kinds(flight), (std::pair<std::size_t, std::size_t>{1, 0}));
  flight.groups[0].rooms[0].measured_by = "S1";
  EXPECT_EQ(kinds(flight), (std::pair<std::size_t, std::size_t>{2, 1}));
  plan::Plan drawn = draw_base_one_room();
  drawn.groups[0].kind.tag = plan::GroupKind::Tag::Drawn;
  EXPECT_EQ(kinds(drawn), (std::pair<std::size_t, std::size_t>{1, 0}));
}

TEST(BaseIn, OnPaperTheLetterFollowsAMovedRing) {
  // The start sits on the room's corner, where the walls push the ring inward along the
  // diagonal; the letter then goes beside the ring, inside the room: radius + 3 page units (12)
  // + its half extents past the ring's centre.
  const plan::draw::Drawing d =
      build(draw_base_one_room(), Mode::Running, plan::draw::Setup::seam_sheet());
  const Item::Circle* ring = nullptr;
  for (const Item& item : d.items)
    if (!ring) ring = item.as<Item::Circle>();
  ASSERT_TRUE(ring);
  ASSERT_NE(ring->centre, (View{0, 0}));
  const auto letters = labels<Subject::StartLetter>(d);
  ASSERT_EQ(letters.size(), 1u);
  const auto [hw, hh] = letters[0]->half;
  EXPECT_EQ(letters[0]->centre, (View{ring->centre.x + ring->radius + 12 + hw,
                                      ring->centre.y + ring->radius + 12 + hh}));
}

TEST(BaseIn, NamesAboveComeLastInRoomOrder) {
  plan::Plan p = draw_base_one_room();
  plan::RoomShape small = plan::testing::walled_rect("S", 2400, 0, 2440, 40);
  small.name = "Closet";
  small.area_text = "0.10 SF";
  small.label_at = {2420, 20};
  plan::RoomShape other = small;
  other.id = "T";
  other.name = "Pantry";
  p.groups[0].rooms.push_back(small);
  p.groups[0].rooms.push_back(other);
  const plan::draw::Drawing d = build(p, Mode::Running);
  ASSERT_GE(d.items.size(), 2u);
  EXPECT_EQ(d.items[d.items.size() - 2].label()->text, "Closet");
  EXPECT_EQ(d.items.back().label()->text, "Pantry");
  EXPECT_NE(d.items[d.items.size() - 2].label()->centre, d.items.back().label()->centre);
}

// The room with a box drawn at its middle to cut a hole, 0'9 by 3'0 (too narrow for its own
// words), in a group of its own, after the room's or before it.
plan::Plan draw_base_with_hole(bool hole_first) {
  plan::RoomShape hole = plan::testing::walled_rect("H", 888, 672, 1032, 1248);
  hole.name = "Hole";
  hole.area_text = "9.00 SF";
  hole.label_at = {960, 960};
  hole.measured_by = "";
  EXPECT_TRUE(hole.is_hole_box());
  plan::Plan p = draw_base_one_room();
  plan::Group own;
  own.kind = plan::GroupKind{plan::GroupKind::Tag::Drawn, 0};
  own.rooms = {hole};
  p.groups.insert(hole_first ? p.groups.begin() : p.groups.end(), own);
  return p;
}

TEST(BaseIn, AHoleBoxsWordsKeepOffTheWordsOfTheRoomItIsDrawnOver) {
  // The box's "Hole" and "9.00 SF" stood on the room's "Den" and "100.00 SF". Whichever group
  // comes first, no word of the one overlaps a word of the other.
  for (const bool hole_first : {false, true}) {
    SCOPED_TRACE(hole_first);
    const plan::Plan p = draw_base_with_hole(hole_first);
    const std::size_t hole_group = hole_first ? 0 : 1;
    for (const plan::draw::Setup& setup :
         {plan::draw::Setup::screen(), plan::draw::Setup::room_sheet()}) {
      const plan::draw::Drawing d = build(p, Mode::Running, setup);
      std::vector<const plan::draw::Label*> room, box;
      for (const Item& item : d.items) {
        const plan::draw::Label* l = item.label();
        if (l == nullptr) continue;
        std::optional<std::size_t> group;
        if (const auto* n = l->subject.as<Subject::RoomName>()) group = n->group;
        if (const auto* a = l->subject.as<Subject::RoomArea>()) group = a->group;
        if (group) (*group == hole_group ? box : room).push_back(l);
      }
      ASSERT_EQ(room.size(), 2u);
      ASSERT_FALSE(box.empty());
      for (const plan::draw::Label* a : room)
        for (const plan::draw::Label* b : box)
          EXPECT_FALSE(plan::draw::Bx::of_label(*a).overlaps(plan::draw::Bx::of_label(*b)))
              << a->text << " and " << b->text;
      // The room keeps its words inside it, clear of the box.
      EXPECT_EQ(room[0]->text, "Den");
      const plan::draw::Bx span = plan::draw::Bx::of(p.groups[hole_group].rooms[0].outline);
      for (const plan::draw::Label* a : room)
        EXPECT_FALSE(plan::draw::Bx::of_label(*a).overlaps(span)) << a->text;
      // The hole's name set above the room leads to the box's edge, not into the room's words.
      std::vector<Item> items = d.items;
      plan::draw::lead_names(p, items, 1, 4);
      std::size_t led = 0;
      for (std::size_t i = 1; i < items.size(); ++i) {
        const plan::draw::Label* l = items[i].label();
        if (l == nullptr || l->text != "Hole") continue;
        ++led;
        const auto* leader = items[i - 1].as<Item::Line>();
        ASSERT_NE(leader, nullptr);
        const View end = leader->b;
        EXPECT_TRUE(end.x >= 888 && end.x <= 1032 && (end.y == 672 || end.y == 1248));
        for (const plan::draw::Label* a : room) {
          const plan::draw::Bx b = plan::draw::Bx::of_label(*a);
          EXPECT_FALSE(end.x >= b.min_x && end.x <= b.max_x && end.y >= b.min_y &&
                       end.y <= b.max_y);
        }
      }
      EXPECT_EQ(led, 1u);
    }
  }
}

// Whole-house with the box Cut hole draws in the family room, 3'0 square at the room's middle,
// as the program stores it.
plan::Plan draw_base_whole_house_holed() {
  job::Job job = solve::testing::sample("2026-06-22_whole-house");
  job::DrawnRoom hole;
  hole.id = "D1";
  hole.name = "Hole";
  hole.corners = {{"18'11", "-18'8"}, {"21'11", "-18'8"}, {"21'11", "-21'8"}, {"18'11", "-21'8"}};
  job.drawn = std::vector{hole};
  const job::settings::Values values = job.values(job::settings::Settings{});
  const auto solved = solve::solve_with(job, values);
  EXPECT_TRUE(solved.has_value());
  return solved ? plan::plan_values(job, *solved, std::nullopt, values) : plan::Plan{};
}

TEST(BaseIn, ARoomsWordsKeepClearOfTheMarksAndLengthsOfAHoleBoxOverIt) {
  // The family room's "FR" and "190.61 SF" stood inside the box, crossed by its start arrow, with
  // the box's "3'0" against the "SF". On the screen at the zooms a user sees it at, with running
  // numbers or wall lengths, and on the printed room plan, the room's words lie inside the room,
  // clear of the box, its start ring and arrows, and every figure beside its walls.
  const plan::Plan p = draw_base_whole_house_holed();
  std::optional<std::pair<std::size_t, std::size_t>> fr, box;
  for (std::size_t g = 0; g < p.groups.size(); ++g)
    for (std::size_t r = 0; r < p.groups[g].rooms.size(); ++r) {
      if (p.groups[g].rooms[r].name == "FR") fr = std::pair{g, r};
      if (p.groups[g].rooms[r].is_hole_box()) box = std::pair{g, r};
    }
  ASSERT_TRUE(fr && box);
  const plan::RoomShape& room = p.groups[fr->first].rooms[fr->second];
  const plan::RoomShape& hole = p.groups[box->first].rooms[box->second];
  const plan::draw::Bx hole_span = plan::draw::Bx::of(hole.outline);
  ASSERT_EQ(hole_span.max_x - hole_span.min_x, 576);
  // The box's own figures: those within 2'0 of it (the room's own walls are further off).
  const plan::draw::Bx near = hole_span.grown(384);
  struct Case {
    const char* what;
    Mode mode;
    plan::draw::Setup setup;
    std::int64_t den;
  };
  const Case cases[] = {
      {"screen, running numbers", Mode::Running, plan::draw::Setup::screen(), 16},
      {"screen, running numbers, nearer", Mode::Running, plan::draw::Setup::screen(), 10},
      {"screen, running numbers, zoomed in", Mode::Running, plan::draw::Setup::screen(), 6},
      {"screen, wall lengths", Mode::Walls, plan::draw::Setup::screen(), 16},
      {"room plan sheet", Mode::Walls, plan::draw::Setup::room_sheet(), 16},
  };
  plan::testing::FakeMeasure fake;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const plan::draw::Drawing d =
        plan::draw::base_in(p, c.mode, fake, 1, c.den, c.setup, plan::draw::canvas_area);
    std::vector<plan::draw::Bx> words, marks, box_words, starts;
    for (const Item& item : d.items) {
      if (const plan::draw::Label* l = item.label()) {
        const auto* name = l->subject.as<Subject::RoomName>();
        const auto* area = l->subject.as<Subject::RoomArea>();
        if ((name && !name->above && std::pair{name->group, name->room} == *fr) ||
            (area && std::pair{area->group, area->room} == *fr))
          words.push_back(plan::draw::Bx::of_label(*l));
        if ((name && !name->above && name->group == box->first) ||
            (area && area->group == box->first))
          box_words.push_back(plan::draw::Bx::of_label(*l));
        if (l->subject.is<Subject::WallLength>() && near.crossed_by(l->centre, l->centre))
          marks.push_back(plan::draw::Bx::of_label(*l));
      } else if (const auto* ring = item.as<Item::Circle>();
                 ring && near.crossed_by(ring->centre, ring->centre)) {
        marks.push_back(plan::draw::Bx::around(ring->centre, ring->radius, ring->radius));
        starts.push_back(marks.back());
      } else if (const auto* line = item.as<Item::Line>();
                 line && line->stroke == plan::draw::Stroke::StartArrow &&
                 near.crossed_by(line->a, line->a)) {
        const View ends[] = {line->a, line->b};
        marks.push_back(plan::draw::Bx::of(ends));
        starts.push_back(marks.back());
      }
    }
    if (c.mode == Mode::Running)
      for (const plan::marks::MarkSpot& m : plan::marks::place_marks(p, d, fake).marks)
        if (m.mark.first == box->first)
          marks.push_back(plan::draw::Bx::around(m.centre, m.half.first, m.half.second));
    ASSERT_EQ(words.size(), 2u);
    EXPECT_FALSE(marks.empty());
    for (const plan::draw::Bx& w : words) {
      EXPECT_TRUE(plan::draw::box_in_polygon(room.outline, w, 0));
      EXPECT_FALSE(w.overlaps(hole_span));
      for (const plan::draw::Bx& m : marks) EXPECT_FALSE(w.overlaps(m));
    }
    // Nor does the box's own name cross its start mark, wherever it stands.
    EXPECT_FALSE(starts.empty() && c.mode == Mode::Running);
    for (const plan::draw::Bx& w : box_words)
      for (const plan::draw::Bx& m : starts) EXPECT_FALSE(w.overlaps(m));
  }
}

TEST(BaseIn, ARoomWithNoSpotClearOfAHoleBoxKeepsItsWordsWhereTheyWere) {
  // A 3'6 closet with the 3'0 box over its middle: no spot in it is clear of the box, so its name
  // and area stay where the closet alone has them, rather than be lost.
  plan::RoomShape closet = plan::testing::walled_rect("C", 0, 0, 672, 672);
  closet.name = "Den";
  closet.area_text = "12.25 SF";
  closet.label_at = {336, 336};
  plan::RoomShape hole = plan::testing::walled_rect("H", 48, 48, 624, 624);
  hole.name = "Hole";
  hole.area_text = "9.00 SF";
  hole.label_at = {336, 336};
  hole.measured_by = "";
  plan::Plan alone = plan::testing::one_group({closet});
  alone.wall = units::Length{96};
  plan::Plan holed = alone;
  plan::Group own;
  own.kind = plan::GroupKind{plan::GroupKind::Tag::Drawn, 0};
  own.rooms = {hole};
  holed.groups.push_back(own);
  const auto words = [](const plan::draw::Drawing& d) {
    std::vector<plan::draw::Label> out;
    for (const Item& item : d.items)
      if (const plan::draw::Label* l = item.label()) {
        const auto* name = l->subject.as<Subject::RoomName>();
        const auto* area = l->subject.as<Subject::RoomArea>();
        if ((name && name->group == 0) || (area && area->group == 0)) out.push_back(*l);
      }
    return out;
  };
  for (const plan::draw::Setup& setup :
       {plan::draw::Setup::screen(), plan::draw::Setup::room_sheet()}) {
    const auto kept = words(build(holed, Mode::Running, setup));
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept, words(build(alone, Mode::Running, setup)));
  }
}

TEST(BaseIn, UncarpetedNamesAboveLandWhereAllNamesPutThem) {
  // Three small rooms whose names all go above, each clear of the ones set before it. A drawing
  // that drops carpeted rooms' names must still find every name it keeps at the same spot, and
  // must not set a carpeted name that no kept name comes after.
  plan::Plan p = draw_base_one_room();
  const char* const names[] = {"Closet", "Pantry", "Nook"};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::int64_t x = 2400 + 60 * static_cast<std::int64_t>(k);
    plan::RoomShape small = plan::testing::walled_rect("S" + std::to_string(k), x, 0, x + 40, 40);
    small.name = names[k];
    small.area_text = "0.10 SF";
    small.label_at = {x + 20, 20};
    p.groups[0].rooms.push_back(small);
  }
  struct Case {
    std::vector<std::string> off;  // rooms without carpet
    std::vector<std::string> set;  // the names above the uncarpeted drawing sets, in order
  };
  const Case cases[] = {
      {{}, {}},
      {{"S0"}, {"Closet"}},
      {{"S1"}, {"Closet", "Pantry"}},
      {{"S2"}, {"Closet", "Pantry", "Nook"}},
      {{"S0", "S2"}, {"Closet", "Pantry", "Nook"}},
  };
  plan::testing::FakeMeasure fake;
  const plan::draw::Setup setup = plan::draw::Setup::seam_sheet();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.off));
    p.no_carpet = c.off;
    const auto kept = [&](const plan::draw::Drawing& d) {
      std::vector<Item> out;
      for (const Item& i : d.items)
        if (i.label() == nullptr || !i.label()->subject.is<Subject::RoomName>() ||
            plan::draw::no_carpet_name(p, i))
          out.push_back(i);
      return out;
    };
    const plan::draw::Drawing all =
        plan::draw::base_in(p, Mode::Running, fake, 1, 4, setup, std::nullopt);
    const plan::draw::Drawing some = plan::draw::base_in(
        p, Mode::Running, fake, 1, 4, setup, std::nullopt, plan::draw::AboveNames::uncarpeted);
    EXPECT_EQ(kept(some), kept(all));
    std::vector<std::string> set;
    for (const Item& i : some.items)
      if (const auto* name = i.label() ? i.label()->subject.as<Subject::RoomName>() : nullptr;
          name && name->above)
        set.push_back(i.label()->text);
    EXPECT_EQ(set, c.set);
  }
}

TEST(BaseIn, WithNamesNearANameWithNoSpotByItsRoomIsLeftOffAndCounted) {
  // The hole's name finds no spot clear of the room's floor near the box: the screen sets it on
  // a ring further out, a drawing with `names_near` leaves it off and counts it. A small room
  // beside the big one finds its spot straight above it either way.
  plan::Plan p = draw_base_with_hole(false);
  plan::RoomShape small = plan::testing::walled_rect("S", 2400, 0, 2440, 40);
  small.name = "Nook";
  small.area_text = "0.10 SF";
  small.label_at = {2420, 20};
  p.groups[0].rooms.push_back(small);
  const auto above = [](const plan::draw::Drawing& d) {
    std::vector<std::pair<std::string, View>> out;
    for (const plan::draw::Label* l : labels<Subject::RoomName>(d))
      if (l->subject.as<Subject::RoomName>()->above) out.emplace_back(l->text, l->centre);
    return out;
  };
  for (const plan::draw::Setup& plain :
       {plan::draw::Setup::screen(), plan::draw::Setup::room_sheet()}) {
    plan::draw::Setup near = plain;
    near.names_near = true;
    const plan::draw::Drawing all = build(p, Mode::Running, plain);
    const plan::draw::Drawing some = build(p, Mode::Running, near);
    const auto set = above(all);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].first, "Nook");
    EXPECT_EQ(set[1].first, "Hole");
    EXPECT_EQ(above(some), (std::vector{set[0]}));
    EXPECT_EQ(all.names_crowded, 0u);
    EXPECT_EQ(some.names_crowded, 1u);
  }
  // A drawing that drops carpeted rooms' names counts only the names it would keep.
  plan::testing::FakeMeasure fake;
  plan::draw::Setup near = plan::draw::Setup::room_sheet();
  near.names_near = true;
  for (const auto& [off, counted] :
       {std::pair{std::vector<std::string>{}, 0u}, std::pair{std::vector<std::string>{"H"}, 1u}}) {
    p.no_carpet = off;
    const plan::draw::Drawing d = plan::draw::base_in(
        p, Mode::Running, fake, 1, 4, near, std::nullopt, plan::draw::AboveNames::uncarpeted);
    EXPECT_EQ(d.names_crowded, counted) << testing::PrintToString(off);
  }
}

// A sofa in the room: its outline goes in over the floor and under the walls, its words near the
// end, after the room's own texts, sized by the setup's area rule.
TEST(BaseIn, FurnitureShowsItsBoxAndItsWords) {
  plan::Plan p = draw_base_one_room();
  const job::furniture::Furniture sofa{"Sofa",
                                       job::furniture::Size::of(units::Length{1344}),
                                       job::furniture::Size::of(units::Length{576}),
                                       {},
                                       job::furniture::Turned::no};
  const plan::furniture::FurnitureShape piece{{"A", 0, true}, sofa, {288, 1152}, {1632, 1728}};
  p.groups[0].rooms[0].furniture = {piece};
  const plan::draw::Drawing d = build(p, Mode::Running);
  const auto& items = d.items;

  const auto fill = std::ranges::find_if(items, [](const Item& i) {
    const auto* f = i.as<Item::Fill>();
    return f && f->ink == plan::draw::Ink::Furniture;
  });
  ASSERT_NE(fill, items.end());
  const std::vector<View> corners{{288, 1152}, {1632, 1152}, {1632, 1728}, {288, 1728}};
  for (const View c : corners)
    EXPECT_NE(std::ranges::find(fill->as<Item::Fill>()->ring, c),
              fill->as<Item::Fill>()->ring.end());
  ASSERT_GE(items.end() - fill, 5);
  for (auto side = fill + 1; side != fill + 5; ++side) {
    const auto* line = side->as<Item::Line>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->stroke, plan::draw::Stroke::Furniture);
  }
  const auto first_wall = std::ranges::find_if(items, [](const Item& i) {
    const auto* f = i.as<Item::Fill>();
    return f && f->ink == plan::draw::Ink::Wall;
  });
  EXPECT_LT(fill, first_wall);
  const auto floor = std::ranges::find_if(items, [](const Item& i) {
    const auto* f = i.as<Item::Fill>();
    return f && f->ink == plan::draw::Ink::Carpet;
  });
  EXPECT_LT(floor, fill);

  const auto words = labels<Subject::Furniture>(d);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0]->text, piece.label());
  EXPECT_EQ(words[0]->subject, (plan::draw::Subject{Subject::Furniture{0}}));
  EXPECT_EQ(words[0]->look.size, plan::draw::Setup::screen().area_rule.shrunk(1, 4, 100));
  const auto letter = labels<Subject::StartLetter>(d);
  ASSERT_EQ(letter.size(), 1u);
  const auto at = [&](const plan::draw::Label* l) {
    return std::ranges::find_if(items, [&](const Item& i) { return i.label() == l; });
  };
  EXPECT_LT(at(letter[0]), at(words[0]));
}

TEST(BaseIn, SampleJobsDrawAsKept) {
  for (const std::string_view stem : solve::testing::sample_stems) {
    SCOPED_TRACE(stem);
    const job::Job job = solve::testing::sample(stem);
    const job::settings::Values values = job.values(job::settings::Settings{});
    const auto solved = solve::solve_with(job, values);
    ASSERT_TRUE(solved.has_value());
    const plan::Plan p = plan::plan_values(job, *solved, std::nullopt, values);
    plan::testing::FakeMeasure fake;
    for (const auto& [mode, suffix] :
         {std::pair{Mode::Running, "running"}, std::pair{Mode::Walls, "walls"}}) {
      const plan::draw::Drawing d = plan::draw::base_in(
          p, mode, fake, 1, 8, plan::draw::Setup::screen(), plan::draw::canvas_area);
      plan::testing::expect_golden(fmt::format("base_sample_{}_{}", stem, suffix), d.items);
    }
  }
}

// A wheel's zooms in and out, and other plans between them, all drawn through one kept
// `WallsDrawn` as the canvas draws them: every drawing equals the one drawn afresh, item for item.
TEST(BaseIn, DrawingsThroughKeptWallsAndFloorsEqualFreshOnes) {
  const auto plan_of = [](const job::Job& job) {
    const job::settings::Values values = job.values(job::settings::Settings{});
    const auto solved = solve::solve_with(job, values);
    EXPECT_TRUE(solved.has_value());
    return solved ? plan::plan_values(job, *solved, std::nullopt, values) : plan::Plan{};
  };
  const plan::Plan large = plan_of(job::testing::grid(20, 12));
  const plan::Plan small = plan_of(job::testing::grid(10, 6));
  const plan::Plan sample = plan_of(solve::testing::sample(solve::testing::sample_stems[0]));
  // Rooms of the large grid's middle rows half a room to the right: the plan's extent as it was.
  plan::Plan shifted = large;
  std::size_t at = 0;
  for (plan::Group& g : shifted.groups)
    for (plan::RoomShape& room : g.rooms)
      if (const std::size_t n = at++; n >= 100 && n < 140)
        for (View& v : room.outline) v.x += 1184;
  ASSERT_EQ(at, 240u);
  plan::testing::FakeMeasure fake;
  plan::draw::WallsDrawn kept;
  const struct {
    const char* what;
    const plan::Plan* plan;
    std::int64_t num, den;
  } drawings[] = {{"240 rooms", &large, 1, 52},        {"240 rooms", &large, 1, 56},
                  {"240 rooms", &large, 1, 60},        {"240 rooms", &large, 1, 56},
                  {"240 rooms", &large, 1, 70},        {"240 rooms", &large, 1, 44},
                  {"240 rooms", &large, 1, 12},        {"60 rooms", &small, 1, 52},
                  {"60 rooms", &small, 1, 64},         {"240 rooms", &large, 1, 52},
                  {"a sample", &sample, 1, 24},        {"a sample", &sample, 1, 8},
                  {"240 rooms", &large, 1, 52},        {"40 rooms moved", &shifted, 1, 52},
                  {"40 rooms moved", &shifted, 1, 56}, {"240 rooms", &large, 1, 56}};
  for (const auto& d : drawings) {
    SCOPED_TRACE(fmt::format("{} at {}/{}", d.what, d.num, d.den));
    const plan::draw::Drawing fresh =
        plan::draw::base_in(*d.plan, Mode::Running, fake, d.num, d.den, plan::draw::Setup::screen(),
                            plan::draw::canvas_area);
    const plan::draw::Drawing through =
        plan::draw::base_in(*d.plan, Mode::Running, fake, d.num, d.den, plan::draw::Setup::screen(),
                            plan::draw::canvas_area, plan::draw::AboveNames::all, &kept);
    ASSERT_EQ(through.items.size(), fresh.items.size());
    for (std::size_t i = 0; i < fresh.items.size(); ++i)
      ASSERT_TRUE(through.items[i] == fresh.items[i]) << "item " << i;
    EXPECT_TRUE(through == fresh);
  }
}

}  // namespace
