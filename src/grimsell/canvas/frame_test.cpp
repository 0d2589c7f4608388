// A frame of the canvas: the plan's drawing with the Seams view's words off, the start's sentences
// under the pointer, a badge's plain start marks taken away, and scripted frames that fit, pan
// and zoom the plan through the caches and ask for no frame while nothing happens.
#include "grimsell/canvas/canvas.hpp"
#include "grimsell/canvas/drawing.hpp"
#include "grimsell/canvas/emphasis.hpp"
#include "grimsell/canvas/overlays.hpp"
#include "grimsell/canvas/view_state_test_util.hpp"

#include "app/look.hpp"
#include "grimsell/canvas/height_tags.hpp"
#include "grimsell/canvas/hit.hpp"
#include "grimsell/canvas/layers.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/canvas/start_badge.hpp"
#include "grimsell/canvas/words.hpp"
#include "grimsell/ui/pointer.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/ui/widgets.hpp"
#include "job/grid_testing.hpp"
#include "job/job.hpp"
#include "job/product.hpp"
#include "plan/build.hpp"
#include "plan/details.hpp"
#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_fills.hpp"
#include "plan/draw/handles.hpp"
#include "plan/draw/stair_blanks_testing.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/edit/pick.hpp"
#include "plan/geometry.hpp"
#include "plan/other_walls.hpp"
#include "plan/plan.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace grimsell {
namespace {

using plan::draw::Item;
using plan::draw::Label;
using plan::draw::Subject;

// Solves a sample job with its own settings and lays out its plan. A failed solve is reported as a
// test failure and gives an empty plan; a job that isn't found gives an empty plan without a word
// from here, which is why tests check for groups or for a named room before they rely on it.
plan::Plan canvas_frame_sample(std::string_view stem) {
  const std::optional<job::Job> job = test_samples::sample_job(stem);
  if (!job) return {};
  const job::settings::Values values = job->values({});
  auto solved = solve::solve_with(*job, values);
  EXPECT_TRUE(solved.has_value()) << stem;
  if (!solved) return {};
  return plan::plan_values(*job, *solved, std::nullopt, values);
}

// An editor on the sample job, or an empty one when the job isn't found. With `heights` the job is
// changed before the editor takes it, so the plan the editor makes already knows the floors and
// the noted doors.
std::unique_ptr<plan::Editor> canvas_frame_editor(std::string_view stem, bool heights = false) {
  std::optional<job::Job> job = test_samples::sample_job(stem);
  if (!job) return std::make_unique<plan::Editor>();
  if (heights) {
    // Every room floored in 3/4" oak; the far side of the first door noted level with it, of
    // the others 1/2" lower.
    job::Product oak;
    oak.name = "Oak";
    oak.kind = job::ProductKind::boxed;
    oak.thickness = *job::Thick::parse("3/4");
    oak.underlayment = job::heights::Underlayment::none();
    job->layout = job::Layout{};
    job->layout->products = {oak};
    int n = 0;
    // The count is captured by reference and runs on from room to room: the first door in the
    // job's order is noted at 3/4, the thickness of the oak, and each later one at 1/2. This gives
    // the tag tests one level door and several that aren't.
    const auto noted = [&n] {
      job::heights::Heights h;
      h.other_side =
          job::heights::Noted{std::nullopt, *job::Thick::parse(n++ == 0 ? "3/4" : "1/2")};
      return h;
    };
    if (job->drawn)
      for (job::DrawnRoom& room : *job->drawn)
        if (room.doors)
          for (job::DrawnDoor& d : *room.doors) d.heights = noted();
  }
  return std::make_unique<plan::Editor>(test_samples::editor_of(*std::move(job)));
}

// Stands in for measuring with real fonts, so that layouts don't depend on them: 8 wide for each
// byte and 12 high whatever the look. "Dining" comes out 48 by 12.
plan::draw::TextSize canvas_frame_size(std::string_view text, const plan::draw::TextLook&) {
  return {static_cast<std::int64_t>(text.size()) * 8, 12};
}

// A text item that says "x" and whose box reaches `half` from the centre each way: a half of 10 at
// (100, 0) covers 90 to 110 across and -10 to 10 down.
Item canvas_frame_label(Subject subject, plan::View centre, std::int64_t half) {
  Label l;
  l.subject = std::move(subject);
  l.text = "x";
  l.centre = centre;
  l.half = {half, half};
  return Item{Item::Text{l}};
}

// Counts the labels whose subject is a T. Lines, fills and the other items without a label give
// null and are passed over.
template <class T>
std::size_t canvas_frame_count(const plan::draw::Drawing& d) {
  std::size_t n = 0;
  for (const Item& item : d.items)
    if (const Label* l = item.label(); l && l->subject.is<T>()) ++n;
  return n;
}

TEST(LabelTip, TheStartsLabelAndItsZerosSayWhereTheNumbersCountFrom) {
  // The two groups differ in whether they have marks. Group 0 has none, so its zero speaks of
  // measured numbers and names its start; group 1 has one, so its zero gets the shorter words with
  // no start named.
  std::vector<plan::Group> groups(2);
  groups[0].name = "Start A";
  groups[1].name = "Start B";
  groups[1].marks.emplace_back();  // group 1 has run marks
  plan::draw::Drawing d;
  d.items = {canvas_frame_label(Subject::StartLetter{0}, {0, 0}, 10),
             canvas_frame_label(Subject::ZeroCorner{0}, {100, 0}, 10),
             canvas_frame_label(Subject::ZeroCorner{1}, {200, 0}, 10),
             canvas_frame_label(Subject::RoomName{0, 0}, {300, 0}, 10),
             // over the start's label, later, but of another kind: passed over
             canvas_frame_label(Subject::WallLength{}, {0, 0}, 4)};
  // The boxes reach 10 from their centres, so (10, -10) still hits the start's label and (11, 0)
  // is one step past it. (95, 5) lies within the zero at (100, 0). The room's name at (300, 0) is
  // hit too but has no tip of this kind.
  const struct {
    plan::View at;
    std::optional<std::string> want;
  } cases[] = {
      {{0, 0},
       "Start point Start A: the measured numbers count from this corner, the way its arrows "
       "point."},
      {{10, -10},
       "Start point Start A: the measured numbers count from this corner, the way its arrows "
       "point."},  // the box's corner counts
      {{11, 0}, std::nullopt},
      {{95, 5}, "0: the measured numbers along this wall count from here (start point Start A)."},
      {{200, 0}, "0: the numbers along this wall count from here."},
      {{300, 0}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(label_tip(d, groups, c.at), c.want) << c.at.x << "," << c.at.y;
}

TEST(PlainStartOff, TheBadgesArrowsDotAndOwnZeroGoTheRestStay) {
  using Line = Item::Line;
  // The badge stands at (1000, 1000) with one way along x and one along y. The first arrow runs
  // from 10 to 20 along x, inside the reach of 26, and goes. The one from 30 to 40 lies past that
  // reach, and the one at y 1003 is 3 off the way where 2 is allowed, so both stay. The circle one
  // step off the corner counts as the start's dot; the one two steps off doesn't.
  const Badge badge{{1000, 1000}, {1, 0}, {0, 1}, 0};
  // At 1:1, the arrows reach 26 sixteenths along each way and lie within 2 of it.
  std::vector<Item> items{
      Item{Line{{1010, 1000}, {1020, 1000}, plan::draw::Stroke::StartArrow}},  // along x: goes
      Item{Line{{1020, 1000}, {1016, 996}, plan::draw::Stroke::StartArrow}},   // its head: goes
      Item{Line{{1000, 1010}, {1000, 1020}, plan::draw::Stroke::StartArrow}},  // along y: goes
      Item{Line{{990, 1000}, {980, 1000}, plan::draw::Stroke::StartArrow}},    // behind: stays
      Item{Line{{1030, 1000}, {1040, 1000}, plan::draw::Stroke::StartArrow}},  // too far: stays
      Item{Line{{1010, 1003}, {1020, 1003}, plan::draw::Stroke::StartArrow}},  // off the way
      Item{Line{{1010, 1000}, {1020, 1000}, plan::draw::Stroke::Wall}},        // not an arrow
      Item{Item::Circle{{1001, 1001}, 5}},                                     // the dot: goes
      Item{Item::Circle{{1002, 1002}, 5}},                                     // another: stays
  };
  std::vector<plan::Group> groups(1);
  groups[0].zero.at = {5000, 5000};
  plain_start_off(items, badge, {1, 1}, groups);
  // Of nine items four go: two arrows along x, one along y and the dot. The five left keep their
  // order, which the indices below rely on, and the assertion keeps those indices in range.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].as<Line>()->a, (plan::View{990, 1000}));
  EXPECT_EQ(items[1].as<Line>()->a, (plan::View{1030, 1000}));
  EXPECT_EQ(items[2].as<Line>()->a, (plan::View{1010, 1003}));
  EXPECT_EQ(items[3].as<Line>()->stroke, plan::draw::Stroke::Wall);
  EXPECT_EQ(items[4].as<Item::Circle>()->centre, (plan::View{1002, 1002}));
}

// Draws the plain view first and the Seams view second through the same caches, so the test sees
// both what the Seams view leaves out and that the kept drawing isn't cut down by it.
TEST(FrameDrawing, TheSeamsViewKeepsOnlyTheNamesOfRoomsWithoutCarpet) {
  const plan::Plan plan = canvas_frame_sample("2026-10-02_main-floor");
  ASSERT_FALSE(plan.groups.empty());
  auto measure = canvas_frame_size;
  Caches caches;
  DrawingAsk ask{
      .committed = plan, .revision = 1, .zoom = {1, 8}, .numbers = true, .measure = measure};
  const FrameDrawing plain = frame_drawing(ask, caches);
  // The plain view must have wall lengths and names to lose; without these two checks the zeros
  // expected below could come from a sample that never had any.
  EXPECT_GT(canvas_frame_count<Subject::WallLength>(plain.drawing), 0u);
  EXPECT_GT(canvas_frame_count<Subject::RoomName>(plain.drawing), 0u);
  ask.seams_cuts = true;
  const FrameDrawing seams = frame_drawing(ask, caches);
  EXPECT_EQ(canvas_frame_count<Subject::WallLength>(seams.drawing), 0u);
  EXPECT_EQ(canvas_frame_count<Subject::RoomArea>(seams.drawing), 0u);
  for (const Item& item : seams.drawing.items) {
    if (const auto* l = item.as<Item::Line>()) {
      // No leader at all is left for this sample. A leader isn't always dropped, though: the name
      // of a room without carpet that is set off its room keeps its own, as the test with the hole
      // shows.
      EXPECT_NE(l->stroke.kind, plan::draw::Stroke::Kind::Leader);
    }
    if (const Label* l = item.label(); l && l->subject.is<Subject::RoomName>()) {
      EXPECT_TRUE(plan::draw::no_carpet_name(plan, item)) << l->text;
    }
  }
  EXPECT_EQ(seams.hidden_numbers, 0u) << "the Seams view counts no wall lengths";
  // The cached drawing is the plain one: the Seams view filters a copy.
  ASSERT_TRUE(caches.base);
  // Compares the count in the cache after the Seams frame with the plain frame's. A filter working
  // on the cached drawing itself would leave fewer items there, and switching the view back would
  // show a plan without its words.
  EXPECT_EQ(caches.base->value.items.size(), plain.drawing.items.size());
}

// The Seams view drops the rooms' own words after the flights' steps were cut around them: the
// whole house's flight lost two treads and its walk line between 7.2 and 7.3, where its area had
// stood, and the two-floor house's its walk line. Its steps are left out only under a text it
// draws, as the plan's are.
TEST(FrameDrawing, TheSeamsViewLeavesAFlightsStepsOutOnlyUnderItsOwnTexts) {
  auto measure = canvas_frame_size;
  for (const std::string_view stem : {"2026-06-22_whole-house", "2026-11-09_two-floors"}) {
    const plan::Plan plan = canvas_frame_sample(stem);
    // The check for blanks passes on a plan without stairs, so a sample that lost its flight must
    // fail here instead of testing nothing.
    ASSERT_TRUE(std::ranges::any_of(plan.groups, [](const plan::Group& g) {
      return std::ranges::any_of(g.rooms,
                                 [](const plan::RoomShape& r) { return r.flight.has_value(); });
    }));
    for (const bool seams : {false, true})
      for (const bool numbers : {false, true})
        for (const std::int64_t den : {6, 12, 24}) {
          SCOPED_TRACE(testing::Message()
                       << stem << " seams " << seams << " numbers " << numbers << " 1/" << den);
          // Fresh caches for each of the 2 x 2 x 3 = 12 cases of a sample, so that no case is
          // judged on a drawing kept from the one before.
          Caches caches;
          DrawingAsk ask{.committed = plan,
                         .revision = 1,
                         .zoom = {1, den},
                         .numbers = numbers,
                         .seams_cuts = seams,
                         .measure = measure};
          const FrameDrawing d = frame_drawing(ask, caches);
          // The helper lists the gaps in the steps that have no text over them, reading the items
          // at the same zoom they were drawn at. Comparing with an empty list, and not just its
          // size, prints the gaps found when the test fails.
          EXPECT_EQ(plan::testing::stair_blanks_without_text(plan, d.drawing.items, {}, 1, den),
                    std::vector<std::string>{});
        }
  }
}

// Follows the running numbers through a frame: the placement lands in the caches, its labels in
// the drawing, and the drawing's items are handed out as two lists of indices for painting.
TEST(FrameDrawing, RunningNumbersArePlacedOnceAndSplitIntoFloorsAndTheRest) {
  const plan::Plan plan = canvas_frame_sample("2026-10-02_main-floor");
  auto measure = canvas_frame_size;
  Caches caches;
  DrawingAsk ask{
      .committed = plan, .revision = 1, .zoom = {1, 8}, .numbers = false, .measure = measure};
  const FrameDrawing d = frame_drawing(ask, caches);
  ASSERT_TRUE(caches.marks);
  EXPECT_GT(canvas_frame_count<Subject::Number>(d.drawing), 0u);
  // Both lists hold indices into the drawing's items. Together with the single grid item they must
  // add up to the whole drawing, or some item would go unpainted or be painted twice.
  EXPECT_EQ(d.floors.size() + d.rest.size() + 1, d.drawing.items.size()) << "all but the grid";
  // The floors are fills, but furniture is a fill as well and must not be among them: it belongs
  // with the rest.
  for (std::size_t i : d.floors) {
    const auto* f = d.drawing.items[i].as<Item::Fill>();
    ASSERT_TRUE(f);
    EXPECT_NE(f->ink.role, plan::draw::Ink::Role::Furniture);
  }
  EXPECT_EQ(d.hidden_numbers, caches.marks->value.crowded());
  // A set bit in `layers` hides that layer. With the dimensions hidden the user doesn't expect the
  // numbers, so the crowded ones aren't reported as missing, even though the same placement is
  // still in the caches.
  ask.layers = layer_bit::dimensions;
  EXPECT_EQ(frame_drawing(ask, caches).hidden_numbers, 0u) << "hidden Dimensions count nothing";
}

// The whole house's upstairs hall is too narrow for its words: its name stands off the corner of
// the hall and of the bedroom beside it, where it read as either. It points back at the hall, as
// on paper, and its leader is the room's: it goes with the Rooms layer, not the Dimensions.
TEST(FrameDrawing, ANameSetOffItsRoomHasALeaderThatGoesWithTheRooms) {
  const plan::Plan plan = canvas_frame_sample("2026-06-22_whole-house");
  const plan::RoomShape* hall = nullptr;
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (r.name == "UH") hall = &r;
  // The loop leaves null when no room has this name, and the outline is read through the pointer
  // further down.
  ASSERT_NE(hall, nullptr);
  auto measure = canvas_frame_size;
  struct Case {
    const char* what;
    std::uint16_t hidden;
    bool led;
  };
  // Three ways to look at the same leader. Hiding the dimensions must leave it, though a leader
  // without a room's name behind it goes with them; hiding the rooms takes it along with the name
  // it serves.
  for (const Case c : {Case{"every layer shown", 0, true},
                       Case{"the dimensions hidden", layer_bit::dimensions, true},
                       Case{"the rooms hidden", layer_bit::rooms, false}}) {
    SCOPED_TRACE(c.what);
    Caches caches;
    DrawingAsk ask{.committed = plan,
                   .revision = 1,
                   .zoom = {1, 12},
                   .numbers = false,
                   .layers = c.hidden,
                   .measure = measure};
    const FrameDrawing d = frame_drawing(ask, caches);
    const auto& items = d.drawing.items;
    std::size_t leaders = 0;
    // A name's leader is the item right before the name, so the two are found as neighbours.
    // Writing the bound as i + 1 < size keeps items[i + 1] in range and also ends at once on an
    // empty list, where size - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
      const auto* line = items[i].as<Item::Line>();
      if (!line || line->stroke.kind != plan::draw::Stroke::Kind::Leader) continue;
      const Label* name = items[i + 1].label();
      if (!name || name->text != "UH") continue;
      ++leaders;
      // The line's b end is the one at the room: it must lie inside the hall's outline, so that
      // the name can't be read as the bedroom's.
      EXPECT_TRUE(plan::holds(hall->outline, line->b));
    }
    EXPECT_EQ(leaders, c.led ? 1u : 0u);
  }
}

// A hole's box drawn over the dining room, not yet cut, too narrow for its own words: its name
// goes above the room, clear of the room's words, with a leader to the box; the Seams view, which
// keeps the names of rooms without carpet, keeps that leader too.
TEST(FrameDrawing, AHolesNameSetAboveItsRoomKeepsItsLeaderInTheSeamsView) {
  plan::Plan plan = canvas_frame_sample("2026-10-02_main-floor");
  const plan::RoomShape* dining = nullptr;
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      if (r.name == "Dining") dining = &r;
  ASSERT_NE(dining, nullptr);
  // Copied out now because `dining` points into the plan's groups: adding a group below may move
  // them all and leave the pointer dangling.
  const plan::View c = dining->label_at;
  plan::RoomShape hole;
  hole.id = "H";
  hole.name = "Hole";
  hole.area_text = "2.25 SF";
  hole.measured_by = "";
  // The box is 144 by 576 sixteenths, 9 by 36 inches, which is the 2.25 square feet its text says.
  // At a zoom of 1/8 it is 18 points wide, while "Hole" measures 4 x 8 = 32, so the name can't
  // stand inside.
  hole.outline = {
      {c.x - 72, c.y - 288}, {c.x + 72, c.y - 288}, {c.x + 72, c.y + 288}, {c.x - 72, c.y + 288}};
  hole.label_at = c;
  plan::Group& own = plan.groups.emplace_back();
  own.kind = plan::GroupKind{plan::GroupKind::Tag::Drawn, 0};
  own.rooms = {hole};
  // The list goes by room id, not by name. Being on it is what lets the hole's name through the
  // Seams view's filter.
  plan.no_carpet.push_back("H");
  auto measure = canvas_frame_size;
  for (const bool seams : {false, true}) {
    SCOPED_TRACE(seams);
    Caches caches;
    DrawingAsk ask{.committed = plan,
                   .revision = 1,
                   .zoom = {1, 8},
                   .numbers = seams,
                   .seams_cuts = seams,
                   .measure = measure};
    const auto& items = frame_drawing(ask, caches).drawing.items;
    const auto name = std::ranges::find_if(items, [](const Item& item) {
      const Label* l = item.label();
      return l && l->text == "Hole" && l->subject.is<Subject::RoomName>();
    });
    ASSERT_NE(name, items.end());
    // The leader is read from the item before the name, so the name must not be the first item.
    ASSERT_NE(name, items.begin());
    const auto* leader = (name - 1)->as<Item::Line>();
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->stroke.kind, plan::draw::Stroke::Kind::Leader);
    // Down the plan is greater y, so c.y - 288 is the top edge of the hole: the leader comes down
    // from the name above and stops there instead of running on into the box.
    EXPECT_EQ(leader->b.y, c.y - 288);  // on the box's near side
  }
}

// Zoom steps drawn through one set of caches, whose walls outlast a step that keeps their look,
// draw what a canvas drawing each zoom afresh draws; an edit draws the new plan's walls.
TEST(FrameDrawing, ZoomStepsThroughTheCachesDrawWhatAFreshCanvasDraws) {
  const plan::Plan plan = canvas_frame_sample("2026-10-02_main-floor");
  ASSERT_FALSE(plan.groups.empty());
  // A copy of the plan with one corner list shifted by 16 sixteenths, an inch, stands for an edit.
  // The walls kept for the first plan are wrong for it, though the zoom is the same.
  plan::Plan moved = plan;
  for (plan::View& p : moved.groups[0].rooms[0].outline) p.x += 16;
  struct Step {
    const plan::Plan* plan;
    std::uint64_t revision;
    Fraction zoom;
    bool numbers;
  };
  // The steps go from near zooms (1/8, 9/80, 1/10) to far ones (1/40, 1/41) and back, with the
  // numbers switched on the way. At 1/41 the plan changes while the zoom stays, so the revision
  // alone must bring new walls. The last step shows the first plan again under revision 3, as an
  // undo would, at a zoom drawn before under revision 1.
  const Step steps[] = {{&plan, 1, {1, 8}, false},   {&plan, 1, {9, 80}, false},
                        {&plan, 1, {1, 10}, false},  {&plan, 1, {1, 40}, true},
                        {&plan, 1, {1, 41}, true},   {&moved, 2, {1, 41}, true},
                        {&moved, 2, {1, 10}, false}, {&plan, 3, {1, 10}, false}};
  auto measure = canvas_frame_size;
  Caches warm;
  std::size_t walls_kept = 0;
  const plan::draw::WallsDrawn* last_walls = nullptr;
  for (const Step& step : steps) {
    const DrawingAsk ask{.committed = *step.plan,
                         .revision = step.revision,
                         .zoom = step.zoom,
                         .numbers = step.numbers,
                         .measure = measure};
    // Empty caches made for each step draw without anything kept. Their drawing is the measure for
    // the one that comes through the warm caches.
    Caches cold;
    const FrameDrawing fresh = frame_drawing(ask, cold);
    const FrameDrawing through = frame_drawing(ask, warm);
    EXPECT_EQ(through.drawing, fresh.drawing) << step.zoom.first << "/" << step.zoom.second;
    EXPECT_EQ(through.hidden_numbers, fresh.hidden_numbers);
    ASSERT_TRUE(warm.walls);
    // The walls are held by pointer, so the same address as in the step before means they were
    // kept rather than drawn again. On the first step the address is compared with null and counts
    // nothing.
    if (warm.walls->value.get() == last_walls) ++walls_kept;
    last_walls = warm.walls->value.get();
  }
  EXPECT_GT(walls_kept, 0u) << "some step kept the walls it had";
}

// ---- What each Contents switch hides ----

TEST(LayerShown, EachItemFollowsTheSwitchThatGovernsIt) {
  using plan::draw::Ink;
  using plan::draw::Stroke;
  using K = Stroke::Kind;
  // The three helpers below make items with just the part that decides the layer: a fill's ink, a
  // line's kind, a text's subject. Outlines, ends and words are left empty.
  const auto fill = [](Ink ink) { return Item{Item::Fill{{}, ink}}; };
  const auto line = [](Stroke::Kind kind) { return Item{Item::Line{{}, {}, Stroke{kind}}}; };
  const auto text = [](Subject subject) {
    Label l;
    l.subject = std::move(subject);
    return Item{Item::Text{l}};
  };
  // `layer` is the switch the item follows; the cases without one, the grid's spacing and its
  // lines, are hidden by no switch.
  const struct {
    const char* what;
    Item item;
    std::optional<Layer> layer;
  } cases[] = {
      {"grid spacing", Item{Item::Grid{16}}, std::nullopt},
      {"window light", fill(Ink::WindowLight), Layer::Windows},
      {"a doorway's gap in the plan's colour", fill(Ink::Paper), Layer::Doors},
      {"furniture fill", fill(Ink::Furniture), Layer::Furniture},
      {"a product's fill", fill(Ink::product_at(3)), Layer::Rooms},
      {"carpet fill", fill(Ink::Carpet), Layer::Rooms},
      {"grid line", line(K::Grid), std::nullopt},
      {"wall", line(K::Wall), Layer::Walls},
      {"thin wall", line(K::WallThin), Layer::Walls},
      {"hatch", line(K::Hatch), Layer::Walls},
      {"door bar", line(K::DoorBar), Layer::Doors},
      {"threshold", line(K::Threshold), Layer::Doors},
      {"callout", line(K::Callout), Layer::Doors},
      {"start arrow", line(K::StartArrow), Layer::Dimensions},
      {"mark line", line(K::MarkLine), Layer::Dimensions},
      {"leader", line(K::Leader), Layer::Dimensions},
      {"tread", line(K::Tread), Layer::Rooms},
      {"stair arrow", line(K::StairArrow), Layer::Rooms},
      {"plank", line(K::Plank), Layer::Rooms},
      {"pattern", line(K::Pattern), Layer::Rooms},
      {"window", line(K::Window), Layer::Windows},
      {"doorwall", line(K::Doorwall), Layer::Windows},
      {"doorwall width", line(K::Dimension), Layer::Windows},
      {"furniture line", line(K::Furniture), Layer::Furniture},
      {"joist arrow", line(K::Joist), Layer::Joists},
      {"start dot", Item{Item::Circle{{}, 3}}, Layer::Dimensions},
      {"running number", text(Subject::Number{}), Layer::Dimensions},
      {"zero corner", text(Subject::ZeroCorner{}), Layer::Dimensions},
      {"start letter", text(Subject::StartLetter{}), Layer::Dimensions},
      {"wall length", text(Subject::WallLength{}), Layer::Dimensions},
      {"room name", text(Subject::RoomName{}), Layer::Rooms},
      {"room area", text(Subject::RoomArea{}), Layer::Rooms},
      {"seam distance", text(Subject::SeamDim{}), Layer::Rooms},
      {"window label", text(Subject::Window{}), Layer::Windows},
      {"doorwall label", text(Subject::Doorwall{}), Layer::Windows},
      {"door callout", text(Subject::Opening{}), Layer::Doors},
      {"furniture label", text(Subject::Furniture{}), Layer::Furniture},
      {"joists word", text(Subject::Joist{}), Layer::Joists},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(governing(c.item), c.layer);
    // Hides one layer at a time and expects the item to go with its own alone. An item without a
    // layer compares unequal to each of them, so the same line also asks that the grid stays under
    // every switch.
    for (std::uint8_t n = 0; n < layer_count; ++n) {
      const auto layer = static_cast<Layer>(n);
      EXPECT_EQ(shown(bit_of(layer), c.item), c.layer != layer) << "layer " << int(n);
    }
    EXPECT_TRUE(shown(0, c.item));
    // With every bit set, what is left must be exactly the items no switch governs.
    EXPECT_EQ(shown(0xFFFF, c.item), !c.layer);
  }
}

// One set of caches serves three frames: as a new window shows the plan, with the rooms hidden,
// and with them shown again. The layers filter what a frame hands out and must not reach the
// cached drawing.
TEST(LayerShown, TheRoomsOffTakeTheirNamesButNotThePaperOrTheGridSpacing) {
  const plan::Plan plan = canvas_frame_sample("2026-10-02_main-floor");
  auto measure = canvas_frame_size;
  Caches caches;
  DrawingAsk ask{
      .committed = plan, .revision = 1, .zoom = {1, 8}, .numbers = true, .measure = measure};
  ask.layers = 0x80;  // a new window's: only the heights off, which hide no item
  const FrameDrawing all = frame_drawing(ask, caches);
  EXPECT_GT(canvas_frame_count<Subject::RoomName>(all.drawing), 0u);
  ask.layers = layer_bit::rooms | layer_bit::heights;
  const FrameDrawing off = frame_drawing(ask, caches);
  EXPECT_EQ(canvas_frame_count<Subject::RoomName>(off.drawing), 0u);
  EXPECT_EQ(canvas_frame_count<Subject::RoomArea>(off.drawing), 0u);
  ASSERT_FALSE(off.drawing.items.empty());
  // The front item is read here, which needs the assertion above that some items are left. The
  // grid's spacing is an item of its own and follows no switch, so it must still lead the list.
  EXPECT_TRUE(off.drawing.items.front().as<Item::Grid>()) << "the grid spacing stays first";
  EXPECT_GT(canvas_frame_count<Subject::WallLength>(off.drawing), 0u) << "the dimensions stay";
  for (const Item& item : off.drawing.items) {
    const auto* f = item.as<Item::Fill>();
    EXPECT_FALSE(f && f->ink.role == plan::draw::Ink::Role::Carpet) << "no floor fills";
  }
  // The cache keeps the whole drawing: showing the rooms again brings every item back.
  ask.layers = 0x80;
  EXPECT_EQ(frame_drawing(ask, caches).drawing.items.size(), all.drawing.items.size());
}

// For every room, with running numbers and with wall lengths, counts the words under the room's
// grips in the plain frame and then in the frame where that room is picked. The second count must
// be nothing.
TEST(FrameDrawing, NoNumberOrOwnWordsOfThePickedRoomStayUnderItsGrips) {
  const plan::Plan plan = canvas_frame_sample("2026-10-02_main-floor");
  auto measure = canvas_frame_size;
  // The labels a room's grips keep clear of, crowding them in the drawing.
  const auto crowding = [](const plan::draw::Drawing& d, const plan::handles::HandleBoxes& grips,
                           RoomAt room) {
    std::size_t n = 0;
    for (const Item& item : d.items) {
      const Label* l = item.label();
      if (!l) continue;
      const auto* name = l->subject.as<Subject::RoomName>();
      const auto* area = l->subject.as<Subject::RoomArea>();
      // The names and areas of other rooms aren't counted when the grips reach them: just the
      // picked room's own words, the numbers, the zeros and the wall lengths must give way.
      const bool own = (name && RoomAt{name->group, name->room} == room) ||
                       (area && RoomAt{area->group, area->room} == room);
      if ((own || l->subject.is<Subject::Number>() || l->subject.is<Subject::ZeroCorner>() ||
           l->subject.is<Subject::WallLength>()) &&
          grips.crowd(plan::draw::Bx::of_label(*l)))
        ++n;
    }
    return n;
  };
  // Added up over the plain frames of all rooms. If no grip ever lay over a word, the zeros
  // expected for the picked rooms would prove nothing, so the sum is checked at the end.
  std::size_t crowded_before = 0;
  for (const bool numbers : {false, true}) {
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
      for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
        SCOPED_TRACE(testing::Message() << "numbers " << numbers << " room " << g << "," << r);
        Caches caches;
        // Zoomed out, so that the grips crowd the room's words.
        DrawingAsk ask{.committed = plan,
                       .revision = 1,
                       .zoom = {1, 16},
                       .numbers = numbers,
                       .measure = measure};
        // The grips have one size on the screen, so their boxes on the plan depend on the zoom. It
        // must be the 1/16 the frames are drawn at, or the boxes and the labels wouldn't belong
        // together.
        const plan::handles::HandleBoxes grips =
            plan::handles::handles_of(plan, {g, r}, plan::Scale{1, 16});
        crowded_before += crowding(frame_drawing(ask, caches).drawing, grips, {g, r});
        ask.one_room = RoomAt{g, r};
        const FrameDrawing d = frame_drawing(ask, caches);
        EXPECT_EQ(crowding(d.drawing, grips, {g, r}), 0u);
        if (!numbers) {
          // The placement's crowded numbers are hidden anyway, and those taken from under the
          // grips come on top, so the count may grow but not fall below. With wall lengths shown
          // no placement is made and there is nothing to compare with.
          EXPECT_GE(d.hidden_numbers, caches.marks->value.crowded());
        }
      }
    }
  }
  EXPECT_GT(crowded_before, 0u) << "some grips crowd the whole plan's words";
}

TEST(EmphasisedDrawing, TheListedRoomsWithTheirOwnWordsAndNoStartMarksWhileMoved) {
  const plan::Plan plan = canvas_frame_sample("2026-10-02_main-floor");
  auto measure = canvas_frame_size;
  Caches caches;
  const DrawingAsk ask{
      .committed = plan, .revision = 1, .zoom = {1, 8}, .numbers = false, .measure = measure};
  const FrameDrawing frame = frame_drawing(ask, caches);
  // The room that holds its group's start: its arrows and dot belong to it.
  std::optional<RoomAt> start_room;
  // The extra conditions end both loops at the first room that holds a start. Without such a room
  // the start marks expected below couldn't be drawn.
  for (std::size_t g = 0; g < plan.groups.size() && !start_room; ++g)
    for (std::size_t r = 0; r < plan.groups[g].rooms.size() && !start_room; ++r)
      if (plan.groups[g].rooms[r].start) start_room = RoomAt{g, r};
  ASSERT_TRUE(start_room);
  const RoomAt rooms[] = {*start_room};
  const auto count = [](const plan::draw::Drawing& d, auto keep) {
    return std::count_if(d.items.begin(), d.items.end(), keep);
  };
  // A start is drawn as arrows and a dot. Circles are taken for the dot whatever their place,
  // which is enough here, where just one room is emphasised.
  const auto start_mark = [](const Item& item) {
    const auto* l = item.as<Item::Line>();
    return item.as<Item::Circle>() != nullptr ||
           (l && l->stroke.kind == plan::draw::Stroke::Kind::StartArrow);
  };
  const auto other_name = [&](const Item& item) {
    const Label* l = item.label();
    const auto* n = l ? l->subject.as<Subject::RoomName>() : nullptr;
    return n && RoomAt{n->group, n->room} != *start_room;
  };
  const auto own_name = [&](const Item& item) {
    const Label* l = item.label();
    const auto* n = l ? l->subject.as<Subject::RoomName>() : nullptr;
    return n && RoomAt{n->group, n->room} == *start_room;
  };
  EmphasisAsk e{
      .drawn = plan, .rooms = rooms, .zoom = {1, 8}, .frame = frame.drawing, .measure = measure};
  const plan::draw::Drawing picked = emphasised_drawing(e);
  // Exactly one, not at least one: the name must not be drawn a second time beside the copy taken
  // from the frame's drawing.
  EXPECT_EQ(count(picked, own_name), 1) << "its name, copied once from the frame's drawing";
  EXPECT_EQ(count(picked, other_name), 0);
  EXPECT_GT(count(picked, start_mark), 0) << "picked: its start shows on top";
  // The same ask with just the move switched on, so a difference between the two drawings comes
  // from that alone.
  e.move = true;
  const plan::draw::Drawing moved = emphasised_drawing(e);
  EXPECT_EQ(count(moved, own_name), 1);
  EXPECT_EQ(count(moved, start_mark), 0) << "moved: the start marks stay behind";
}

// Frames of the canvas over a pane of 800 by 600 at (100, 50), on the main-floor sample.
struct CanvasFrames : ::testing::Test, ui::testing::Harness, test_canvas::ViewState {
  app::theme::Look look = app::theme::Look::load().value();
  // Members are made in the order they stand in: the fonts are installed from the look above, so
  // the look must stay before them.
  ui::Installed installed = ui::install(look, ui::Zoom{});
  std::unique_ptr<plan::Editor> editor = canvas_frame_editor("2026-10-02_main-floor");
  // Refers into the editor made above. A test that wants another job assigns to *editor, which
  // keeps this reference good; putting another editor into the pointer would leave it dangling.
  const plan::Plan& plan = editor->plan;
  std::optional<ui::Rect> legend;
  std::vector<Edit> edits;  // every request the frames returned
  int base_builds = 0;      // base drawings made, told by their keys
  BaseKey last_base{};
  ui::Vec pane{800, 600};
  std::uint16_t layers = 0;
  std::optional<Sizing> size_box;
  std::optional<ScreenBox> scale_bar;
  std::vector<ChipLine> chip;
  ui::Zoom text_zoom{};                    // the text size the frames paint at
  std::optional<ui::Fonts> fonts_instead;  // other fonts than those installed

  // Sets the function the harness runs for a frame. It reads the fixture's members anew each time,
  // so a test changes the pane, the layers, the legend or the text size simply by setting the
  // member before its next frame.
  CanvasFrames() {
    draw = [this] {
      // The position and the absent padding put the canvas's corner at (100, 50) exactly. The
      // tests hand that same corner to screen_from_plan and plan_from_screen, so moving the pane
      // means changing them too.
      ImGui::SetNextWindowPos({100, 50});
      ImGui::SetNextWindowSize({pane.x, pane.y});
      ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
      ImGui::Begin("pane", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                       ImGuiWindowFlags_NoScrollWithMouse);
      // Begin reads the padding, so it can be taken back right after; windows made later aren't
      // touched by it.
      ImGui::PopStyleVar();
      CanvasInputs in{.look = look,
                      .palette = look.light,
                      .fonts = fonts_instead ? *fonts_instead : installed.fonts,
                      .zoom = text_zoom,
                      .editor = *editor,
                      .layers = layers,
                      .legend = legend,
                      .held = held(),
                      .caches = caches,
                      .numbers_hidden = hidden,
                      .hovered_room = hovered_room,
                      .hover_tip = hover_tip,
                      .hover_status = hover_status,
                      .size_box = size_box ? &*size_box : nullptr,
                      .scale_bar = &scale_bar,
                      .snap_chip = &chip};
      // Requests are gathered and not carried out, so the plan stays as it was through a test
      // whatever a drag asks for.
      if (auto edit = canvas(in)) edits.push_back(*std::move(edit));
      // Counts a drawing whenever the key differs from the last one seen. The test for zero makes
      // the first drawing count even if its key equals the empty one. A drawing made again under
      // the same key isn't noticed here.
      if (caches.base && (base_builds == 0 || !(last_base == caches.base->key))) {
        ++base_builds;
        last_base = caches.base->key;
      }
      ImGui::End();
    };
  }
  // The middle of the pane in its first size: 100 + 800 / 2 and 50 + 600 / 2. It doesn't follow a
  // test that changes the pane.
  ui::Vec middle() const { return {500, 350}; }
  // Where a room of this name shows on the screen: a point inside its outline.
  ui::Vec room_at(std::string_view name) const {
    // Uses a point known to lie inside the outline, since the middle of a bent room's box may fall
    // outside it. An unknown name fails the test and gives (0, 0), which is off the pane.
    for (const plan::Group& g : plan.groups)
      for (const plan::RoomShape& r : g.rooms)
        if (r.name == name)
          return screen_from_plan(camera, {100, 50}, plan::inside_point(r.outline));
    ADD_FAILURE() << "no room " << name;
    return {};
  }
  // Each change of the pointer or the button gets a frame of its own, so that the canvas sees the
  // pointer arrive, the press, the move and the release one after another, as from a real mouse.
  void middle_drag(ui::Vec from, ui::Vec to) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = {from.x, from.y};
    frame();
    io.MouseDown[ImGuiMouseButton_Middle] = true;
    frame();
    io.MousePos = {to.x, to.y};
    frame();
    io.MouseDown[ImGuiMouseButton_Middle] = false;
    frame();
  }
};

TEST_F(CanvasFrames, TheFirstFrameFitsAndAnIdleCanvasAsksNoFrameAndDrawsNothingAgain) {
  ASSERT_FALSE(plan.groups.empty());
  move(middle());
  EXPECT_TRUE(camera.fitted);
  EXPECT_FALSE(camera.moved);
  ASSERT_TRUE(caches.base);
  ASSERT_TRUE(caches.grid);
  const auto mesh = caches.grid->value;
  // Throws away what the first frames asked for, so that the check after the loop hears just the
  // idle ones.
  ui::take_repaint();
  // Five frames a second apart: long enough that a timed wait or an animation still running would
  // show as a request for another frame.
  for (int i = 0; i < 5; ++i) frame(1.0f);
  EXPECT_EQ(ui::take_repaint(), std::nullopt);
  EXPECT_EQ(base_builds, 1);
  EXPECT_EQ(caches.grid->value, mesh) << "the same mesh, not made again";
}

TEST_F(CanvasFrames, TheWheelZoomsAboutThePointerAndCtrlWheelToo) {
  move(middle());
  const Camera fitted = camera;
  // The plan's point under the pointer before the zoom. It must still be there afterwards, which
  // is what zooming about the pointer means.
  const plan::View under = plan_from_screen(camera, {100, 50}, {300, 200});
  scroll({300, 200}, 0, 2);
  EXPECT_GT(camera.scale, fitted.scale);
  EXPECT_FALSE(camera.fit);
  EXPECT_TRUE(camera.moved);
  const plan::View still = plan_from_screen(camera, {100, 50}, {300, 200});
  // The points are whole sixteenths while the camera works in fractions, so rounding may shift one
  // by a single step.
  EXPECT_LE(std::llabs(still.x - under.x), 1);
  EXPECT_LE(std::llabs(still.y - under.y), 1);
  // One drawing for the first fit and one for the new zoom: the zoom is part of the drawing's key.
  EXPECT_EQ(base_builds, 2) << "a zoom draws the plan again";
  const float was = camera.scale;
  scroll({300, 200}, 0, -1, ui::ctrl);
  EXPECT_LT(camera.scale, was);
  // A wheel off the canvas leaves it alone.
  const Camera off = camera;
  // (50, 20) is left of and above the pane's corner at (100, 50). The whole camera is compared, so
  // the offset may not move either.
  scroll({50, 20}, 0, 3);
  EXPECT_EQ(camera, off);
}

// A pan changes the offset alone. The plan's drawing depends on the zoom and is kept, while the
// paper's mesh depends on where the view stands and is made again.
TEST_F(CanvasFrames, AMiddleDragPansAndDrawsOnlyThePaperAgainButNotOverTheLegend) {
  move(middle());
  const Camera fitted = camera;
  const auto mesh = caches.grid->value;
  middle_drag({400, 300}, {460, 280});
  // The pointer goes 60 to the right and 20 up, and the offset follows it one to one in pixels.
  EXPECT_EQ(camera.offset.x, fitted.offset.x + 60);
  EXPECT_EQ(camera.offset.y, fitted.offset.y - 20);
  EXPECT_EQ(camera.scale, fitted.scale);
  EXPECT_TRUE(camera.moved);
  // The canvas the camera was fitted to is forgotten, so the view no longer counts as sitting on
  // its fit and a later resize leaves it where the user put it.
  EXPECT_FALSE(camera.fitted_rect);
  EXPECT_EQ(base_builds, 1) << "a pan draws nothing of the plan again";
  EXPECT_NE(caches.grid->value, mesh) << "but its paper";
  // The legend covers (600, 500) to (800, 600), so the press at (700, 550) falls on it although it
  // is still within the pane.
  legend = ui::Rect{{600, 500}, {200, 100}};
  const Camera panned = camera;
  middle_drag({700, 550}, {760, 580});
  EXPECT_EQ(camera, panned) << "a press on the legend doesn't pan";
}

TEST_F(CanvasFrames, ResizingRefitsUntilTheUserZooms) {
  move(middle());
  const float first = camera.scale;
  pane.x = 500;
  frame();
  EXPECT_LT(camera.scale, first) << "a narrower pane fits smaller";
  // From here on the view is the user's. The pane then grows back to its first width, which would
  // bring the old fit back if the camera still followed the canvas.
  scroll({300, 200}, 0, 1);
  const Camera zoomed = camera;
  pane.x = 800;
  frame();
  EXPECT_EQ(camera, zoomed) << "the user's zoom stays";
}

TEST_F(CanvasFrames, AClickPicksARoomAndADragOfItAsksForOneMove) {
  move(middle());
  const ui::Vec dining = room_at("Dining");
  press_at(dining);
  const std::vector<plan::pick::RoomRef> picked = selection.rooms(plan);
  // The indices below read the first picked room, so one must be there. Exactly one also says that
  // the click didn't pick a neighbour along with it.
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(plan.groups[picked[0].first].rooms[picked[0].second].name, "Dining");
  EXPECT_TRUE(edits.empty()) << "a click on a room asks for nothing";
  const ui::Vec to{dining.x + 120, dining.y};
  drag(dining, to, 6);
  // The drag runs over several frames, yet the request comes once for the whole move, so that it
  // can be undone as one step.
  ASSERT_EQ(edits.size(), 1u);
  const auto* moved = std::get_if<edit::MoveGroups>(&edits[0]);
  ASSERT_TRUE(moved);
  // A room moves with its whole group, so the request names the group's index and not the room's.
  EXPECT_EQ(moved->groups, (std::vector<std::size_t>{picked[0].first}));
  EXPECT_GT(moved->dx, 0);
  EXPECT_FALSE(held_drag) << "the drag ends with the button";
  EXPECT_FALSE(camera.moved) << "a room move is no pan";
}

TEST_F(CanvasFrames, MeasureClicksLayATapeTheStatusWordsReadAndADragLaysOneOnRelease) {
  move(middle());
  tool = Tool::Measure;
  // `aim` finds where a tape's end should land through the function that snaps it, with the reach
  // taken from the fitted camera. The reach depends on the zoom, so it is asked for after the
  // first frame and holds while the view stays.
  const auto rooms = plan::walls_::others(plan, units::Length{0});
  const std::int64_t reach = reach_of(camera, false).edge;
  const auto aim = [&](ui::Vec at, std::optional<geom::Point> start) {
    return tape_aim(plan, rooms, reach, start, plan_from_screen(camera, {100, 50}, at), false);
  };
  const ui::Vec a{300, 500}, b{650, 480}, c{320, 250};
  press_at(a);
  ASSERT_TRUE(tape.start);
  EXPECT_EQ(*tape.start, aim(a, std::nullopt));
  EXPECT_FALSE(tape.end);
  press_at(b);
  ASSERT_TRUE(tape.end);
  // The second end is aimed with the first one known, since the start takes part in where the end
  // lands. Aiming it alone could give another point.
  EXPECT_EQ(*tape.end, aim(b, tape.start->point));
  move(middle());
  const auto words = measure::tape_words(tape.start->point, tape.end->point);
  ASSERT_TRUE(words);
  EXPECT_EQ(hover_status, measure::tape_sentence(*words)) << "the laid tape's words";

  // A drag with the tool lays a new tape in place of the finished one: the start comes from the
  // press at c and the end from the release at a.
  drag(c, a, 6);
  ASSERT_TRUE(tape.start && tape.end);
  EXPECT_EQ(*tape.start, aim(c, std::nullopt));
  EXPECT_EQ(*tape.end, aim(a, tape.start->point));
  EXPECT_FALSE(held_drag);
  EXPECT_TRUE(edits.empty()) << "the tape changes nothing in the job";
}

TEST_F(CanvasFrames, TheSizeBoxHintStandsBesideTheBox) {
  size_box = Sizing{};
  size_box->at = {200, 150};
  move(middle());
  const ui::Drawn* hint = find(
      ui::Role::Text, "W x L: type the room's size, like 12'6 x 14', then Enter. Esc cancels.");
  ASSERT_TRUE(hint);
  // 14 points right of and below the box's corner at (200, 150). With no legend set, nothing here
  // pushes the hint to another side.
  EXPECT_EQ(hint->rect.min, (ui::Vec{214, 164}));
  size_box.reset();
  frame();
  EXPECT_FALSE(find(ui::Role::Text,
                    "W x L: type the room's size, like 12'6 x 14', then Enter. Esc cancels."));
}

TEST_F(CanvasFrames, HeightTagsShowOnlyWhileTheHeightsLayerDoes) {
  *editor = std::move(*canvas_frame_editor("2026-10-02_main-floor", true));
  // Worked out from the plan and the job apart from the canvas, so the test knows which words to
  // look for on the screen.
  const std::vector<HeightEntry> tags =
      height_tags(plan, editor->job, editor->values().thickness_unit);
  ASSERT_GE(tags.size(), 2u);
  EXPECT_TRUE(tags.back().level) << "the level door goes last";
  move(middle());
  for (const HeightEntry& t : tags) {
    const ui::Drawn* shown = find(ui::Role::Text, t.text);
    ASSERT_TRUE(shown) << t.text;
    // The pane runs from 100 to 100 + 800 = 900 across. A tag for a door near the edge must be
    // moved inside rather than cut off.
    EXPECT_GE(shown->rect.min.x, 100.0f);
    EXPECT_LE(shown->rect.min.x + shown->rect.size.x, 900.0f);
  }
  layers = layer_bit::heights;
  frame();
  for (const HeightEntry& t : tags) EXPECT_FALSE(find(ui::Role::Text, t.text)) << t.text;
}

TEST_F(CanvasFrames, ARoomMovesSnapIsNamedInAChipThatGoesWithTheDrag) {
  move(middle());
  const ui::Vec dining = room_at("Dining");
  press_at(dining);
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = {dining.x, dining.y};
  io.MouseDown[ImGuiMouseButton_Left] = true;
  frame();
  bool snapped = false;
  ImVec2 snapped_at{};
  // Moves the room by 6 to 28 pixels in steps of 2, so that it passes through spots that snap and
  // perhaps some that don't. The chip is checked at each of them against the drag's own state.
  for (int step = 3; step <= 14; ++step) {
    io.MousePos = {dining.x + 2.0f * static_cast<float>(step), dining.y};
    frame();
    ASSERT_TRUE(held_drag);
    const auto* rooms = std::get_if<drag::Rooms>(&held_drag->kind);
    ASSERT_TRUE(rooms);
    // For this kind the frame must show no chip. For another the chip's words must be those for
    // the kind, the neighbour's name and the wall's thickness.
    if (rooms->snap.kind == 255) {
      EXPECT_TRUE(chip.empty()) << step;
      continue;
    }
    snapped = true;
    snapped_at = io.MousePos;
    ASSERT_FALSE(chip.empty()) << step;
    EXPECT_EQ(chip[0].text, snap_words(snap_kind(rooms->snap.kind), rooms->snap.name, plan.wall.v))
        << step;
    EXPECT_TRUE(find(ui::Role::Text, chip[0].text)) << step;
  }
  EXPECT_TRUE(snapped) << "a small move snaps back into line";
  // The pointer leaves the window mid-drag: the chip goes with it.
  io.MousePos = snapped_at;
  // Goes back to the last spot that snapped, since the loop may have ended on one that didn't. The
  // chip must be there before its going means anything.
  frame();
  ASSERT_FALSE(chip.empty());
  // ImGui's way of saying that there is no mouse position. The button is still down, so the drag
  // goes on while the chip has no pointer to stand beside.
  io.MousePos = {-FLT_MAX, -FLT_MAX};
  frame();
  EXPECT_TRUE(chip.empty());
  io.MousePos = snapped_at;
  frame();
  io.MouseDown[ImGuiMouseButton_Left] = false;
  frame();
  EXPECT_TRUE(chip.empty());
}

// Notes the overlays each frame paints while it lives.
struct CanvasFrameTrace {
  std::vector<std::string> names;
  // overlay_trace is one pointer for the whole program. The destructor must clear it, or the
  // frames of a later test would write into a vector that is gone; for the same reason just one
  // trace may live at a time.
  CanvasFrameTrace() { overlay_trace = &names; }
  ~CanvasFrameTrace() { overlay_trace = nullptr; }
};

TEST_F(CanvasFrames, APickedRoomShowsItsHandlesOverThePickedDoorAndIdleAsksNoRepaint) {
  CanvasFrameTrace trace;
  move(middle());
  EXPECT_TRUE(trace.names.empty()) << "nothing picked, nothing over the plan";
  press_at(room_at("Dining"));
  const auto one = selection.one(plan);
  ASSERT_TRUE(one);
  const plan::RoomShape& dining = plan.groups[one->first].rooms[one->second];
  // Stops at the first opening that is a real door and has ends; without ends there would be
  // nothing on the plan to show as picked.
  for (std::size_t i = 0; i < dining.openings.size() && !door; ++i)
    if (dining.openings[i].kind == job::DoorKind::door && dining.openings[i].ends)
      door = DoorPick::of(plan.groups, one->first, one->second, i);
  ASSERT_TRUE(door) << "Dining has a door";
  // Shape editing on, its first wall typed.
  editing = Editing{dining.id, 0, "", true};
  trace.names.clear();
  drawn.clear();
  frame();
  // The names stand in the order they were painted, later ones over earlier ones. So this checks
  // both what is shown and that the handles lie over the picked door.
  EXPECT_EQ(trace.names, (std::vector<std::string>{"emphasised rooms", "picked door",
                                                   "edit overlay", "start badge"}));
  const auto wall_tag = std::find_if(drawn.begin(), drawn.end(), [](const ui::Drawn& d) {
    return d.role == ui::Role::Text && d.label.ends_with(". Type a length, Enter.");
  });
  EXPECT_NE(wall_tag, drawn.end()) << "the typed wall's tag";
  ui::take_repaint();
  trace.names.clear();
  for (int i = 0; i < 3; ++i) frame(1.0f);
  EXPECT_EQ(ui::take_repaint(), std::nullopt) << "the overlays shown ask for no frame";
  // Three frames with four overlays each. Painting them again is part of any frame that comes;
  // what must not happen is that they call for one.
  EXPECT_EQ(trace.names.size(), 12u) << "but are painted every frame";
}

TEST_F(CanvasFrames, ABoxDrawnWithTheBoxToolShowsItsOutlineAndSizeOverThePickedRoom) {
  CanvasFrameTrace trace;
  move(middle());
  press_at(room_at("Dining"));
  ASSERT_TRUE(selection.one(plan));
  tool = Tool::Box;
  // From the pane's top-left corner, off the plan, down and right.
  ImGuiIO& io = ImGui::GetIO();
  // 12 points in from the pane's corner at (100, 50) each way, which is clear of the plan, so the
  // press starts a box and not a move of a room.
  io.MousePos = {112, 62};
  frame();
  io.MouseDown[ImGuiMouseButton_Left] = true;
  frame();
  io.MousePos = {160, 100};
  frame();
  io.MousePos = {200, 140};
  trace.names.clear();
  drawn.clear();
  frame();
  ASSERT_TRUE(held_drag && std::holds_alternative<drag::NewBox>(held_drag->kind));
  // The picked room stays emphasised under the box.
  EXPECT_EQ(trace.names, (std::vector<std::string>{"emphasised rooms", "new box"}));
  const auto size_tag = std::find_if(drawn.begin(), drawn.end(), [](const ui::Drawn& d) {
    return d.role == ui::Role::Text && d.label.find(" x ") != std::string::npos;
  });
  ASSERT_NE(size_tag, drawn.end());
  // The tag begins 12 points right of the box's first corner. The point of slack is for the corner
  // having snapped a little away from where the press came.
  EXPECT_NEAR(size_tag->rect.min.x, 112 + 12, 1) << "beside the box's (snapped) first corner";
  io.MouseDown[ImGuiMouseButton_Left] = false;
  frame();
  // Dragged up and to the left, the sizes are still lengths.
  const std::string first = size_tag->label;
  // Picked anew for the second box, which runs from the first one's end back to its start, (200,
  // 140) to (112, 62).
  tool = Tool::Box;
  io.MousePos = {200, 140};
  frame();
  io.MouseDown[ImGuiMouseButton_Left] = true;
  frame();
  io.MousePos = {150, 100};
  frame();
  io.MousePos = {112, 62};
  drawn.clear();
  frame();
  ASSERT_TRUE(held_drag && std::holds_alternative<drag::NewBox>(held_drag->kind));
  const auto back_tag = std::find_if(drawn.begin(), drawn.end(), [](const ui::Drawn& d) {
    return d.role == ui::Role::Text && d.label.find(" x ") != std::string::npos;
  });
  ASSERT_NE(back_tag, drawn.end());
  EXPECT_EQ(back_tag->label, first) << "the same box the other way round";
  // A box dragged up and to the left has its end before its start, so a plain difference of the
  // two would read as a negative length.
  EXPECT_EQ(back_tag->label.find('-'), std::string::npos);
  io.MouseDown[ImGuiMouseButton_Left] = false;
  frame();
}

TEST_F(CanvasFrames, WhileRoomsAreMovedThePickedRoomShowsNoHandles) {
  CanvasFrameTrace trace;
  move(middle());
  const ui::Vec dining = room_at("Dining");
  press_at(dining);
  const auto one = selection.one(plan);
  ASSERT_TRUE(one);
  // Shape editing is switched on so that the handles and the badge do show first. Their absence
  // during the drag is then owed to the drag.
  editing = Editing{plan.groups[one->first].rooms[one->second].id, std::nullopt, "", true};
  trace.names.clear();
  frame();
  EXPECT_EQ(trace.names,
            (std::vector<std::string>{"emphasised rooms", "edit overlay", "start badge"}));
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = {dining.x, dining.y};
  frame();
  io.MouseDown[ImGuiMouseButton_Left] = true;
  frame();
  // Two moves, 30 and then 60 pixels: the first gets the drag under way, and the names are cleared
  // so that just the frame of the second is read.
  io.MousePos = {dining.x + 30, dining.y};
  frame();
  io.MousePos = {dining.x + 60, dining.y};
  trace.names.clear();
  frame();
  ASSERT_TRUE(held_drag && std::holds_alternative<drag::Rooms>(held_drag->kind));
  EXPECT_EQ(trace.names.front(), "emphasised rooms");
  // The handles and the badge belong to the room where it stood. While it moves they would be
  // painted at places it has left.
  EXPECT_EQ(std::count(trace.names.begin(), trace.names.end(), "edit overlay"), 0);
  EXPECT_EQ(std::count(trace.names.begin(), trace.names.end(), "start badge"), 0);
  io.MouseDown[ImGuiMouseButton_Left] = false;
  frame();
}

TEST_F(CanvasFrames, ADrawnRoomShowsItsHandlesOnlyInShapeEditing) {
  CanvasFrameTrace trace;
  move(middle());
  press_at(room_at("Dining"));
  const auto one = selection.one(plan);
  ASSERT_TRUE(one);
  const plan::RoomShape& room = plan.groups[one->first].rooms[one->second];
  ASSERT_TRUE(room.measured_by) << "a room the user drew";
  trace.names.clear();
  frame();
  // The room is picked and nothing else, so the grips for its shape stay away until editing names
  // its id.
  EXPECT_EQ(std::count(trace.names.begin(), trace.names.end(), "edit overlay"), 0);
  editing = Editing{room.id, std::nullopt, "", true};
  trace.names.clear();
  frame();
  EXPECT_EQ(std::count(trace.names.begin(), trace.names.end(), "edit overlay"), 1);
}

TEST_F(CanvasFrames, ADraggedStartBadgeSaysWhereItWouldLand) {
  move(middle());
  press_at(room_at("Dining"));
  const Marks marks = start_marks_of(plan, *editor, selection, tool, layers, false, camera.scale);
  ASSERT_TRUE(marks.start) << "Dining shows its start badge";
  // Refers into `marks`, a snapshot taken once. It stays good through the drag, since the test
  // doesn't change the plan before the button is let go.
  const StartMarkAt& mark = *marks.start;
  const std::vector<plan::View>& outline = plan.groups[mark.group].rooms[mark.room].outline;
  const auto screen = [&](plan::View v) { return screen_from_plan(camera, {100, 50}, v); };
  // Runs two frames after the pointer is moved, so that what the test reads was painted with the
  // pointer already at rest there.
  const auto to = [&](ui::Vec at) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = {at.x, at.y};
    frame();
    frame();
  };
  ImGuiIO& io = ImGui::GetIO();
  to(badge_centre(mark, camera, {100, 50}));
  io.MouseDown[ImGuiMouseButton_Left] = true;
  frame();
  // The room's middle lies more than 34 points from every corner.
  const ui::Vec middle = room_at("Dining");
  for (const plan::View& c : outline)
    ASSERT_GT(std::hypot(screen(c).x - middle.x, screen(c).y - middle.y), 34.0f);
  to(middle);
  ASSERT_TRUE(held_drag && std::holds_alternative<drag::StartMove>(held_drag->kind));
  EXPECT_TRUE(find(ui::Role::Text, "Let go on a corner"));
  // Two corners on, wrapping round the outline: from corner 3 of 4 it is (3 + 2) % 4 = 1. The
  // words count corners from one, so that one is called "Corner 2".
  const std::size_t other = (mark.corner + 2) % outline.size();
  to(screen(outline[other]));
  EXPECT_TRUE(
      find(ui::Role::Text, "Corner " + std::to_string(other + 1) + ": let go to count from here"));
  EXPECT_FALSE(find(ui::Role::Text, "Let go on a corner"));
  // Back on the corner the numbers already count from, letting go would change nothing, and the
  // words say so instead of offering it.
  to(screen(outline[mark.corner]));
  EXPECT_TRUE(find(ui::Role::Text, "The numbers count from here now"));
  io.MouseDown[ImGuiMouseButton_Left] = false;
  frame();
  EXPECT_FALSE(find(ui::Role::Text, "The numbers count from here now"));
}

TEST_F(CanvasFrames, TheCompassShowsLastOnlyWhenTheJobKnowsNorth) {
  CanvasFrameTrace trace;
  move(middle());
  EXPECT_TRUE(trace.names.empty());
  editor->job.north = job::North::of(30);
  // The job is changed directly and not through the editor's methods, so this also shows that the
  // compass is read from the job on each frame.
  frame();
  EXPECT_EQ(trace.names, (std::vector<std::string>{"compass"}));
  press_at(room_at("Dining"));
  trace.names.clear();
  frame();
  // back() needs a name to read. Picking the room brought other overlays, so being last now says
  // something about the order.
  ASSERT_FALSE(trace.names.empty());
  EXPECT_EQ(trace.names.back(), "compass") << "over every other overlay";
}

// Every room with a floor problem noted gets its tag, each inside its own room; the Subfloor
// layer switched off takes them all away.
TEST_F(CanvasFrames, RoomsWithFloorProblemsCarryTheirTagsWhileTheSubfloorLayerShows) {
  // The plan fitted large enough that even the closet has room for its tag beside its labels.
  pane = {1060, 800};
  std::vector<const plan::RoomShape*> noted;
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& r : g.rooms) {
      // Flights are left out: just the rooms given a problem here are expected to carry a tag.
      if (r.flight) continue;
      job::details::RoomDetails d;
      d.subfloor_problems.push_back({job::subfloor::ProblemKind::moisture, {}, {}});
      // Notes the problem in the job; the plan's rooms stay where they are, so the pointers
      // gathered here keep good.
      plan::details::put_details(editor->job, r.id, d);
      noted.push_back(&r);
    }
  ASSERT_FALSE(noted.empty());
  CanvasFrameTrace trace;
  move(middle());
  std::vector<const ui::Drawn*> tags;
  for (const ui::Drawn& d : drawn)
    if (d.label == "Subfloor" && d.role == ui::Role::Text) tags.push_back(&d);
  // One tag for each noted room. The loop below pairs them by index, so it relies on the tags
  // being painted in the plan's order of rooms.
  ASSERT_EQ(tags.size(), noted.size());
  EXPECT_NE(std::find(trace.names.begin(), trace.names.end(), "room notes"), trace.names.end());
  for (std::size_t i = 0; i < tags.size(); ++i) {
    SCOPED_TRACE(noted[i]->name);
    const ui::Rect& box = tags[i]->rect;
    std::vector<plan::View> outline = noted[i]->outline;
    // The box around the room's outline on the screen. Starting from the far ends of the range
    // lets the first corner set all four sides.
    float left = FLT_MAX, top = FLT_MAX, right = -FLT_MAX, bottom = -FLT_MAX;
    for (const plan::View& v : outline) {
      const ui::Vec s = screen_from_plan(camera, {100, 50}, v);
      left = std::min(left, s.x);
      top = std::min(top, s.y);
      right = std::max(right, s.x);
      bottom = std::max(bottom, s.y);
    }
    // The tag keeps at least 8 points from the left and top of that box and 4 from the right and
    // bottom. The hundredth is for rounding in the floats.
    EXPECT_GE(box.min.x, left + 8.0f - 0.01f);
    EXPECT_GE(box.min.y, top + 8.0f - 0.01f);
    EXPECT_LE(box.min.x + box.size.x, right - 4.0f + 0.01f);
    EXPECT_LE(box.min.y + box.size.y, bottom - 4.0f + 0.01f);
  }
  layers = layer_bit::subfloor;
  frame();
  EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                          [](const ui::Drawn& d) { return d.label == "Subfloor"; }),
            0);
}

TEST_F(CanvasFrames, HeightTagsKeepTheirSpotsUntilWhatTheyKeepClearOfChanges) {
  *editor = std::move(*canvas_frame_editor("2026-10-02_main-floor", true));
  move(middle());
  ASSERT_TRUE(caches.heights);
  ASSERT_GE(caches.heights->boxes.size(), 2u);
  // The spots as a frame with nothing kept finds them.
  const auto searched = [&] {
    // Dropping what is kept forces the next frame to search from nothing. If that frame places no
    // tags the answer is an empty list, and nothing is read through a null pointer.
    caches.heights.reset();
    frame();
    return caches.heights ? caches.heights->boxes : std::vector<ScreenBox>{};
  };
  // Holding the old placement keeps it alive after the canvas lets go of it, so a new one can't
  // come to lie at the same address and pass for it.
  const std::shared_ptr<const HeightsPlaced> placed = caches.heights;
  frame();
  EXPECT_EQ(caches.heights, placed) << "an idle frame takes the spots as they are";
  // Each tag shows its words at its kept spot (several doors may say the same).
  for (std::size_t i = 0; i < placed->entries.size(); ++i) {
    // A tag shown with its long words doesn't say the entry's short text, so it can't be looked
    // for by that.
    if (placed->long_form[i]) continue;
    const ui::Vec at{placed->boxes[i].min_x, placed->boxes[i].min_y};
    EXPECT_TRUE(std::ranges::any_of(drawn, [&](const ui::Drawn& d) {
      return d.role == ui::Role::Text && d.label == placed->entries[i].text && d.rect.min == at;
    })) << placed->entries[i].text;
  }
  // A room picked: its grips are in the way now, and the tags are placed again.
  const plan::RoomShape& room =
      plan.groups[placed->entries[0].room.first].rooms[placed->entries[0].room.second];
  const std::string id[] = {room.id};
  selection.set(id);
  frame();
  ASSERT_TRUE(caches.heights);
  EXPECT_NE(caches.heights, placed);
  // Copied before searched() runs, which throws the kept placement away. The same spots both ways
  // show that keeping them saves the search without changing its result.
  std::vector<ScreenBox> kept = caches.heights->boxes;
  EXPECT_EQ(kept, searched());
  // The view moved: every tag moves with it.
  middle_drag(middle(), {middle().x + 40, middle().y + 30});
  ASSERT_TRUE(caches.heights);
  kept = caches.heights->boxes;
  // The pan moves each tag, so the kept boxes can't be the ones from before; placed afresh they
  // must come out the same again.
  EXPECT_NE(kept, placed->boxes);
  EXPECT_EQ(kept, searched());
}

// The doors' words are kept from frame to frame for the editor's plan as it is, and read again
// after an edit of a door's heights: the tags say what the doors say now.
TEST_F(CanvasFrames, HeightTagsReadTheDoorsAgainAfterAnEdit) {
  *editor = std::move(*canvas_frame_editor("2026-10-02_main-floor", true));
  move(middle());
  const auto unit = editor->values().thickness_unit;
  ASSERT_TRUE(caches.heights);
  const std::vector<HeightEntry> before = caches.heights->entries;
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before, height_tags(editor->plan, editor->job, unit));
  // Follows the tag's entry back to the opening it speaks for: group and room, then the opening
  // within the room.
  const plan::OpeningShape& door =
      plan.groups[before[0].room.first].rooms[before[0].room.second].openings[before[0].opening];
  ASSERT_TRUE(door.door);
  // The door's reference is copied out because set_heights may make the plan anew, after which
  // `door` can't be read.
  const plan::OpeningRef ref = *door.door;
  plan::door_fields::HeightsChange change;
  change.part = plan::door_fields::HeightsPart::other_side_thickness;
  change.thickness = *job::Thick::parse("1/8");
  // value_or(false) makes both outcomes fail here: an edit that was refused and one that found
  // nothing to change.
  ASSERT_TRUE(editor->set_heights(ref, change).value_or(false));
  frame();
  ASSERT_TRUE(caches.heights);
  const std::vector<HeightEntry> now = height_tags(editor->plan, editor->job, unit);
  EXPECT_NE(now, before);
  // The entries are compared with ones read straight from the edited plan, so words kept from
  // before the edit would show up as a difference.
  EXPECT_EQ(caches.heights->entries, now);
  EXPECT_TRUE(std::ranges::any_of(drawn, [&](const ui::Drawn& d) {
    return d.role == ui::Role::Text && d.label == now[0].text;
  })) << now[0].text;
}

// The tags' words are laid out once and kept over frames, and laid out again when the words, the
// unit, the text size, the text style or the fonts change: each time a frame shows the tags as a
// frame with nothing kept does.
TEST_F(CanvasFrames, HeightTagsLayTheirWordsOutAgainWhenTheWordsUnitSizeOrFontsChange) {
  *editor = std::move(*canvas_frame_editor("2026-10-02_main-floor", true));
  move(middle());
  // The tags painted: their words and boxes.
  const auto tags = [&] {
    // Collects the painted texts whose rectangle is exactly a tag's box. Another text on the
    // canvas would have to match a tag's corner and size to be taken for one.
    std::vector<std::pair<std::string, ui::Rect>> out;
    if (!caches.heights) return out;
    for (const ScreenBox& b : caches.heights->boxes)
      for (const ui::Drawn& d : drawn)
        if (d.role == ui::Role::Text && d.rect.min == ui::Vec{b.min_x, b.min_y} &&
            d.rect.size == ui::Vec{b.max_x - b.min_x, b.max_y - b.min_y})
          out.emplace_back(d.label, d.rect);
    return out;
  };
  frame();
  const auto first = tags();
  ASSERT_FALSE(first.empty());
  auto last = first;
  // First takes a frame with whatever is kept, then drops it and takes another. Equal tags show
  // that the change made the canvas lay its words out again; tags unlike the last ones show that
  // the change could be seen at all, since otherwise stale words would pass too.
  const auto as_afresh = [&](const char* when) {
    frame();
    const auto kept = tags();
    caches.heights.reset();
    frame();
    EXPECT_EQ(kept, tags()) << when;
    EXPECT_NE(kept, last) << when << ": the change shows";
    // Each change is compared with the state right before it and not with the first, as the
    // changes add up.
    last = kept;
  };
  text_zoom = ui::Zoom{1.3f};
  as_afresh("text zoom");
  look.type_ramp.small.size += 3.0f;
  as_afresh("text style");
  // The same faces with the small style's own bakes left out: the words are set in another.
  ui::Fonts other = installed.fonts;
  std::erase_if(other.baked, [&](const ui::Baked& b) {
    return b.face == look.type_ramp.small.family && b.size <= look.type_ramp.small.size;
  });
  // Words can't be set without any baked face, so the erasing must leave some behind.
  ASSERT_FALSE(other.baked.empty());
  fonts_instead = other;
  as_afresh("fonts");
  ASSERT_TRUE(editor
                  ->set_setting(job::settings::Key::thickness_unit,
                                job::settings::Value::unit(job::settings::ThicknessUnit::mm))
                  .value_or(false));
  as_afresh("unit");
  // A copy, not a reference: as_afresh replaces the placement this entry is read from.
  const HeightEntry door = caches.heights->entries[0];
  const plan::OpeningShape& opening =
      plan.groups[door.room.first].rooms[door.room.second].openings[door.opening];
  ASSERT_TRUE(opening.door);
  plan::door_fields::HeightsChange change;
  change.part = plan::door_fields::HeightsPart::other_side_thickness;
  change.thickness = *job::Thick::parse("1/8");
  ASSERT_TRUE(editor->set_heights(*opening.door, change).value_or(false));
  as_afresh("words");
}

TEST_F(CanvasFrames, ThePickedRoomsDrawingIsKeptUntilAnEditAnUndoOrAZoomChangesIt) {
  move(middle());
  // Picks all the rooms, so that the rename below is sure to touch one that is emphasised.
  std::vector<std::string> ids;
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& r : g.rooms) ids.push_back(r.id);
  selection.set(ids);
  frame();
  ASSERT_TRUE(caches.emphasised);
  // What the next frame shows is what a frame with nothing kept would make.
  const auto kept_as_made = [&](const char* when) {
    // The kept drawing is copied before the cache is dropped and compared with the one made from
    // nothing. The lambda returns a value, where gtest's ASSERT can't be used, so a missing
    // drawing is reported and an empty one returned.
    frame();
    EXPECT_TRUE(caches.emphasised) << when;
    if (!caches.emphasised) return plan::draw::Drawing{};
    const plan::draw::Drawing kept = caches.emphasised->value.drawing;
    caches.emphasised.reset();
    frame();
    EXPECT_EQ(kept, caches.emphasised->value.drawing) << when;
    return kept;
  };
  const plan::draw::Drawing first = kept_as_made("picked");
  // The address of the cached drawing itself: were it made again for an idle frame it might be
  // equal, but it would not be expected to stay in its place.
  const plan::draw::Drawing* was = &caches.emphasised->value.drawing;
  frame();
  EXPECT_EQ(&caches.emphasised->value.drawing, was) << "an idle frame keeps it";
  const auto names = [](const plan::draw::Drawing& d) {
    std::vector<std::string> out;
    for (const plan::draw::Item& item : d.items)
      if (const plan::draw::Label* l = item.label();
          l && l->subject.is<plan::draw::Subject::RoomName>())
        out.push_back(l->text);
    return out;
  };
  const std::string& id = plan.groups[0].rooms[0].id;
  ASSERT_TRUE(editor->rename_room(id, "Renamed den").value_or(false));
  const plan::draw::Drawing renamed = kept_as_made("renamed");
  // Once exactly: the new name is there and no second copy of it was drawn.
  EXPECT_TRUE(std::ranges::count(names(renamed), std::string("Renamed den")) == 1);
  ASSERT_TRUE(editor->undo());
  const plan::draw::Drawing undone = kept_as_made("undone");
  // The undo is a change of the plan like any other, yet the drawing must come back to just what
  // it was before the rename.
  EXPECT_EQ(undone, first);
  scroll(middle(), 0, 2);
  const plan::draw::Drawing zoomed = kept_as_made("zoomed");
  EXPECT_NE(zoomed, first);
  // A room fewer picked.
  ids.pop_back();
  selection.set(ids);
  EXPECT_NE(kept_as_made("one fewer"), zoomed);
}

// A frame's tags go where the plain search puts them (every search cell by cell, every step's
// long words tried): over real plans crowded and not (the 60- and 240-room grids and the whole
// house, every door's height noted), fitted, wheeled in and out and panned. The long words'
// tags as the frame lays them out, and also a little taller, shorter and narrower: a long tag's
// ring lying over the short one's or not.
TEST_F(CanvasFrames, HeightTagsGoWhereThePlainSearchPutsThem) {
  std::optional<job::Job> house = test_samples::sample_job("2026-06-22_whole-house");
  ASSERT_TRUE(house);
  const struct {
    const char* name;
    job::Job job;
  } jobs[] = {{"60 rooms", job::testing::grid(10, 6)},
              {"240 rooms", job::testing::grid(20, 12)},
              {"whole house", *house}};
  // A tag's size as the canvas should reckon it: its words in the small style plus 10 points
  // across and 4 down, both grown with the text size. The check below holds this against the sizes
  // the frame used.
  const auto measured = [&](const std::string& words) {
    const ImVec2 size =
        ui::measure(installed.fonts,
                    app::theme::Font::job(look.type_ramp.small, words, look.light.ink), text_zoom);
    return ui::Vec{size.x + text_zoom.px(10.0f), size.y + text_zoom.px(4.0f)};
  };
  // `times` scales the long words' size and `plus` adds to it. A long tag of 100 by 16 is tried as
  // it is, at 19 and at 14 high, and at 70 wide.
  const struct {
    const char* name;
    ui::Vec times, plus;
  } longs[] = {{"as laid out", {1, 1}, {0, 0}},
               {"taller", {1, 1}, {0, 3}},
               {"shorter", {1, 1}, {0, -2}},
               {"narrower", {0.7f, 1}, {0, 0}}};
  // A large plan's frame has more vertices than 16-bit indices reach, as the real renderer takes.
  ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  pane = {1000, 800};
  int frames = 0, with_long = 0;
  std::size_t tried = 0;
  for (const auto& j : jobs) {
    job::Job job = j.job;
    job::testing::heights_on_every_door(job);
    *editor = test_samples::editor_of(std::move(job));
    // Another job must not meet what was kept for the last one, and an unfitted camera makes the
    // next frame fit the new plan.
    caches = Caches{};
    camera = Camera{};
    const auto check = [&](const char* when) {
      ASSERT_TRUE(caches.heights) << j.name << ", " << when;
      const HeightsPlaced& placed = *caches.heights;
      const std::size_t n = placed.entries.size();
      for (std::size_t i = 0; i < n; ++i)
        ASSERT_EQ(measured(placed.entries[i].text), placed.sizes[i]) << "as the frame measures";
      for (const auto& l : longs) {
        std::size_t asked = 0;
        // Feeds the placer what the frame itself used, except for the long words' sizes, which are
        // asked for one by one and counted. The box at the end is the pane, (100, 50) to (1100,
        // 850), widened by 320 to the left and above and by 120 to the right and below.
        const TagsAmong among{
            placed.tags,
            placed.entries,
            placed.sizes,
            [&](std::size_t i) {
              ++asked;
              const ui::Vec s = measured(placed.long_words[i]);
              return ui::Vec{s.x * l.times.x + l.plus.x, s.y * l.times.y + l.plus.y};
            },
            placed.obstacles,
            placed.anchors,
            {-220, -270, 1220, 970}};
        const TagsPlaced quick = place_height_tags(among);
        // The second argument picks the plain search, whose result the quick one must give in
        // full: the boxes and which tags took their long words.
        const TagsPlaced plain = place_height_tags(among, true);
        ASSERT_EQ(quick.boxes.size(), n);
        ASSERT_EQ(quick, plain) << j.name << ", " << when << ", long words " << l.name;
        // The bytes are compared as well because equal floats may still differ in them: 0 and -0
        // are the same to ==.
        ASSERT_EQ(std::memcmp(quick.boxes.data(), plain.boxes.data(), n * sizeof(ScreenBox)), 0);
        // True for the first of the four sizes alone, the one the frame had. There the placement
        // must also match what the canvas kept.
        if (l.times.x == 1 && l.plus.y == 0) {
          EXPECT_EQ(quick.boxes, placed.boxes) << j.name << ", " << when;
          EXPECT_EQ(quick.long_form, placed.long_form) << j.name << ", " << when;
        }
        // Counted over all sizes, and checked at the end, so that the runs can't pass with no step
        // ever having asked for its long words.
        tried += asked;
      }
      ++frames;
      with_long += std::ranges::count(placed.long_form, 1) > 0 ? 1 : 0;
    };
    move(middle());
    check("fitted");
    scroll(middle(), 0, 1);
    check("a wheel step in");
    scroll(middle(), 0, -1);
    check("and out");
    middle_drag(middle(), {middle().x + 37, middle().y - 21});
    check("panned");
  }
  // Three jobs with four checks each. A failed assertion ends the check it stands in and not the
  // test, and such a check isn't counted, so the sum also tells that each one ran to its end.
  EXPECT_EQ(frames, 12);
  EXPECT_GT(with_long, 0) << "some frames' steps take their long words";
  EXPECT_GT(tried, 0u) << "some steps try their long words";
}

}  // namespace
}  // namespace grimsell
