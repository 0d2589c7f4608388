// The By-wall tool's keys and Enter over the main-floor sample (and an empty plan) with the real
// walls model and plan editor: the Esc ladder, a length, an arrow and Enter in one frame, the
// rules of Enter with the default start, a room closed from typed walls as one undo step, and the
// drawing's refusals in words.
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/panels/walls_aim.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/window/viewer.hpp"
#include "grimsell/window/viewer_test_util.hpp"
#include "grimsell/window/walls_test_util.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"
#include "solve/solve.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace grimsell {
namespace {

using geom::Point;
using W = shared::Way;

constexpr const char* kSample = "2026-10-02_main-floor";

// The job window's By-wall keys alone, one toolkit frame each, with the tool in hand.
struct WallsKeys : ::testing::Test, ui::testing::Harness {
  std::unique_ptr<Viewer> v = std::make_unique<Viewer>();
  std::vector<ui::Event> left;  // what the last frame left of its keys

  explicit WallsKeys(bool empty_plan = false) {
    v->editor = std::make_unique<plan::Editor>(
        empty_plan ? plan::Editor::with_shop(job::Job{}, solve::Solved{}, {})
                   : test_samples::sample_editor(kSample));
    v->camera.scale = 0.25f;
    v->snap = 16;
    v->tool = Tool::ByWall;
    draw = [this] {
      v->walls_keys();
      left.clear();
      for (const ui::Event& e : ui::events().all())
        if (!e.consumed) left.push_back(e);
    };
    frame();
  }
  const plan::Plan& plan() const { return v->editor->plan; }
  std::size_t steps() const { return v->editor->undo_steps.size(); }
  // One frame: the text typed, then the keys pressed.
  void input(std::string_view text, std::initializer_list<ui::Key> keys = {}, ui::Mods mods = {}) {
    feed_text(text);
    for (const ui::Key k : keys) feed_key(k, mods);
    frame();
  }
  std::vector<Point> corners() const {
    return v->walls && v->walls->walls ? v->walls->walls->corners : std::vector<Point>{};
  }
  std::string said() const { return v->walls ? v->walls->said.value_or("") : "(no drawing)"; }
};

// Where a room starts when nothing says where: 3'0 right of the plan's rooms, level with their
// top, on the inch.
Point default_start(const plan::Plan& plan) {
  plan::View at{384, -2688};
  if (!plan.groups.empty()) {
    at = {plan.groups[0].bounds.second.x, plan.groups[0].bounds.first.y};
    for (const plan::Group& g : plan.groups) {
      at.x = std::max(at.x, g.bounds.second.x);
      at.y = std::min(at.y, g.bounds.first.y);
    }
    at.x += 576;
  }
  const Point p = plan::walls_::to_frame(plan, at);
  return {walls::to_step(p.x, 16), walls::to_step(p.y, 16)};
}

TEST_F(WallsKeys, EscStepsBackOneRungAPressThenPutsTheToolDown) {
  const Point s = default_start(plan());
  input("12'0", {ui::Key::Right, ui::Key::Enter});
  input("10'0", {ui::Key::Down, ui::Key::Enter});
  ASSERT_EQ(corners().size(), 3u) << said();
  shared::WallDraw& d = *v->walls;
  d.offer = plan::walls_::Run{units::Length{16}, units::Length{0}};
  d.typed = "3";
  d.way = W::Left;
  d.pair = shared::Pair{};
  d.corner = 0;
  d.fixing = 0;
  d.closing_one_more = true;
  d.said = "something";

  const auto esc = [&] {
    input("", {ui::Key::Escape});
    ASSERT_TRUE(v->walls);
    EXPECT_FALSE(v->walls->said);
  };
  esc();  // 1. the offer
  EXPECT_FALSE(d.offer);
  EXPECT_EQ(d.typed, "3");
  esc();  // 2. the typed length and its way
  EXPECT_EQ(d.typed, "");
  EXPECT_FALSE(d.way);
  EXPECT_TRUE(d.pair);
  esc();  // 3. the pair, with the corner and the fix
  EXPECT_FALSE(d.pair);
  EXPECT_FALSE(d.corner);
  EXPECT_FALSE(d.fixing);
  EXPECT_TRUE(d.closing_one_more);
  d.corner = 0;
  d.fixing = 1;
  esc();  // 4. the corner
  EXPECT_FALSE(d.corner);
  EXPECT_EQ(d.fixing, 1u);
  esc();  // 5. the fix
  EXPECT_FALSE(d.fixing);
  EXPECT_TRUE(d.closing_one_more);
  esc();  // 6. closing with one more wall
  EXPECT_FALSE(d.closing_one_more);
  EXPECT_EQ(corners().size(), 3u);
  esc();  // 7. each corner back to the start, then the start
  EXPECT_EQ(corners(), (std::vector<Point>{s, {s.x + 2304, s.y}}));
  esc();
  EXPECT_EQ(corners(), std::vector<Point>{s});
  esc();
  EXPECT_FALSE(v->walls->walls);
  EXPECT_EQ(v->tool, Tool::ByWall);
  input("", {ui::Key::Escape});  // 8. nothing left: the tool is put down
  EXPECT_FALSE(v->walls);
  EXPECT_EQ(v->tool, Tool::Select);
  input("12", {ui::Key::Right, ui::Key::Enter});
  EXPECT_FALSE(v->walls) << "without the tool nothing opens a drawing";
}

TEST_F(WallsKeys, BackspaceTakesBackToTheStartButNeverLeavesTheTool) {
  const Point s = default_start(plan());
  input("", {ui::Key::Enter});  // nothing typed, the pointer off the plan: the default start
  EXPECT_EQ(corners(), std::vector<Point>{s});
  input(" 123456789012345678");  // a leading space and a seventeenth character are ignored
  EXPECT_EQ(v->walls->typed, "1234567890123456");
  input("", {ui::Key::Backspace, ui::Key::Backspace});
  EXPECT_EQ(v->walls->typed, "12345678901234");
  v->walls->typed.clear();
  input("", {ui::Key::Backspace});
  EXPECT_FALSE(v->walls->walls);
  input("", {ui::Key::Backspace});
  ASSERT_TRUE(v->walls);
  EXPECT_EQ(v->tool, Tool::ByWall);
}

TEST_F(WallsKeys, CtrlZTakesBackAWallOnceStartedAndIsTheJobsBeforeThat) {
  input("", {ui::Key::Z}, ui::ctrl);
  ASSERT_EQ(left.size(), 1u) << "before the start Undo stays for the job";
  EXPECT_EQ(left[0].key, ui::Key::Z);
  input("12'0", {ui::Key::Right, ui::Key::Enter});
  ASSERT_EQ(corners().size(), 2u);
  v->walls->typed = "7";
  input("", {ui::Key::Z}, ui::ctrl | ui::shift);
  EXPECT_EQ(corners().size(), 2u) << "Redo does nothing while walls are drawn";
  EXPECT_TRUE(left.empty());
  input("", {ui::Key::Z}, ui::ctrl);
  EXPECT_EQ(corners().size(), 1u);
  EXPECT_EQ(v->walls->typed, "");
  EXPECT_TRUE(left.empty());
  input("?");  // even while lengths are typed, "?" shows the keyboard sheet
  EXPECT_TRUE(v->keys_open);
}

TEST(WallsKeysWindow, ALengthAnArrowAndEnterInOneFramePutOneWall) {
  test_samples::WindowFrames t;
  t.open_sample(kSample);
  t.v->tool = Tool::ByWall;
  t.frame();
  ASSERT_TRUE(t.v->walls);
  const std::size_t before = t.v->editor->undo_steps.size();
  const Point s = default_start(t.v->editor->plan);
  t.feed_text("12'6");
  t.feed_key(ui::Key::Right);
  t.feed_key(ui::Key::Enter);
  t.frame();
  ASSERT_TRUE(t.v->walls && t.v->walls->walls) << t.v->walls->said.value_or("");
  EXPECT_EQ(t.v->walls->walls->corners, (std::vector<Point>{s, {s.x + 2400, s.y}}));
  EXPECT_EQ(t.v->walls->typed, "");
  EXPECT_EQ(t.v->editor->undo_steps.size(), before);
  // Another tool drops the drawing.
  t.v->tool = Tool::Select;
  t.frame();
  EXPECT_FALSE(t.v->walls);
}

// The tool takes the keyboard every frame, never a press of the mouse: the window's buttons still
// click while it is in hand.
TEST(WallsKeysWindow, ButtonsStillClickWhileTheToolHasTheKeyboard) {
  test_samples::WindowFrames t;
  t.open_sample(kSample);
  t.v->tool = Tool::ByWall;
  t.frame();
  ASSERT_TRUE(t.v->walls);
  ASSERT_FALSE(t.v->walls->open_floor);
  t.click("Open floor, no wall");
  t.frame();
  ASSERT_TRUE(t.v->walls);
  EXPECT_TRUE(t.v->walls->open_floor);
}

struct WallsKeysEmpty : WallsKeys {
  WallsKeysEmpty() : WallsKeys(true) {}
};

TEST_F(WallsKeysEmpty, EnterWithNoRoomsStartsAtTheSpotAboveTheZero) {
  ASSERT_TRUE(plan().groups.empty());
  const Point s = default_start(plan());
  EXPECT_EQ(s, plan::walls_::to_frame(plan(), {384, -2688}));
  input("", {ui::Key::Tab});
  EXPECT_EQ(said(),
            "No room drawn yet to start off: click where the room starts, or just type its first "
            "wall.");
  EXPECT_FALSE(v->walls->corner);
  EXPECT_FALSE(v->walls->pair);
  input("8", {ui::Key::Down, ui::Key::Enter});
  EXPECT_EQ(corners(), (std::vector<Point>{s, {s.x, s.y - 1536}}));
}

// The four rules of Enter, the first that applies: the offered wall, the start offset from a
// corner, a wall typed again, and the wall (with the start first when there is none).
TEST_F(WallsKeys, EnterPutsTheOfferThenTheOffsetStartThenTheFixThenTheWall) {
  const Point s = default_start(plan());
  // The offered wall waits for Enter with nothing typed.
  input("", {ui::Key::Enter});
  v->walls->offer = plan::walls_::Run{units::Length{960}, units::Length{0}};
  input("", {ui::Key::Enter});
  EXPECT_EQ(corners(), (std::vector<Point>{s, {s.x + 960, s.y}}));
  EXPECT_FALSE(v->walls->offer);

  // A wall typed again keeps its way unless an arrow picks another.
  input("10'0", {ui::Key::Down, ui::Key::Enter});
  ASSERT_EQ(corners().size(), 3u) << said();
  input("f4'0", {ui::Key::Enter});
  EXPECT_EQ(corners().back(), (Point{s.x + 960, s.y - 768}));
  EXPECT_FALSE(v->walls->fixing);
  input("f4'0", {ui::Key::Up, ui::Key::Enter});
  EXPECT_EQ(corners().back(), (Point{s.x + 960, s.y + 768}));

  // Tab starts off the corner nearest the pointer; across and down are typed into the pair.
  v->walls.emplace();
  const auto plan_corners = grimsell::plan_corners(plan());
  ASSERT_FALSE(plan_corners.empty());
  std::size_t far = 0;  // the corner farthest up and right, nearest a pointer far up and right
  for (std::size_t i = 0; i < plan_corners.size(); ++i) {
    const Point& p = plan_corners[i].second;
    const Point& q = plan_corners[far].second;
    if (p.x + p.y > q.x + q.y) far = i;
  }
  const Point c = plan_corners[far].second;
  v->walls->pointer =
      shared::Pointer{plan::walls_::from_frame(plan(), {c.x + 50'000, c.y + 50'000})};
  input("", {ui::Key::Tab});
  EXPECT_EQ(v->walls->corner, far);
  ASSERT_TRUE(v->walls->pair);
  input("3'0", {ui::Key::Right});
  EXPECT_TRUE(v->walls->pair->on_down) << "an across arrow moves typing to the down box";
  input("2'0", {ui::Key::Up, ui::Key::Enter});
  EXPECT_EQ(corners(), (std::vector<Point>{{c.x + 576, c.y + 384}})) << said();
  EXPECT_FALSE(v->walls->corner);
  EXPECT_FALSE(v->walls->pair);
}

// A, C and F are the tool's commands only while the box is empty: once a length is begun they
// are its text, so the unit words read ("12 ft", "12 inches" and its c), and Ctrl+A empties the
// box as it does a text box.
TEST_F(WallsKeys, LettersAfterALengthIsBegunAreItsTextAndCtrlAEmptiesTheBox) {
  const Point s = default_start(plan());
  input("", {ui::Key::Enter});
  ASSERT_EQ(corners(), (std::vector<Point>{s})) << said();
  const struct {
    const char* typed;
    ui::Key way;
    Point to;
  } cases[] = {
      {"12 ft", ui::Key::Right, {s.x + 12 * 192, s.y}},
      {"6 feet", ui::Key::Down, {s.x + 12 * 192, s.y - 6 * 192}},
      {"144 inches", ui::Key::Left, {s.x, s.y - 6 * 192}},
      {"3 FOOT", ui::Key::Up, {s.x, s.y - 3 * 192}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    for (const char ch : std::string_view(c.typed)) input(std::string(1, ch));
    EXPECT_EQ(v->walls->typed, c.typed);
    EXPECT_FALSE(v->walls->fixing);
    EXPECT_FALSE(v->walls->pair);
    EXPECT_FALSE(v->walls->closing_one_more);
    input("", {c.way, ui::Key::Enter});
    EXPECT_EQ(corners().back(), c.to) << said();
  }
  input("9x");
  input("", {ui::Key::A}, ui::ctrl);
  EXPECT_EQ(v->walls->typed, "");
  feed_text("7");
  feed_key(ui::Key::A, ui::ctrl);
  feed_text("2'");
  frame();
  EXPECT_EQ(v->walls->typed, "2'");
  input("", {ui::Key::Escape});
  input("a");
  EXPECT_TRUE(v->walls->pair) << "A on an empty box still starts an angled wall";
}

TEST_F(WallsKeys, TypedWallsClosedByCOrLandingOnTheStartAreOneUndoStep) {
  const struct {
    const char* how;
    std::function<void(WallsKeys&)> close;
  } cases[] = {
      {"C", [](WallsKeys& t) { t.input("c"); }},
      {"the last wall",
       [](WallsKeys& t) {
         t.input("10'0", {ui::Key::Up, ui::Key::Enter});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    v->start_walls();
    const std::size_t before = steps();
    input("12'0", {ui::Key::Right, ui::Key::Enter});
    input("10'0", {ui::Key::Down, ui::Key::Enter});
    input("12'0", {ui::Key::Left, ui::Key::Enter});
    ASSERT_EQ(corners().size(), 4u) << said();
    c.close(*this);
    ASSERT_EQ(steps(), before + 1) << said();
    test_walls::expect_room_written(*v, 4);
    ASSERT_FALSE(HasFatalFailure());
    const std::string id = *v->selection.ids().begin();
    // With no start placed, Ctrl+Z is the job's Undo: it takes the whole room away.
    input("", {ui::Key::Z}, ui::ctrl);
    ASSERT_EQ(left.size(), 1u);
    v->undo();
    EXPECT_EQ(steps(), before);
    EXPECT_FALSE(plan::pick::room_of(plan(), id));
  }
}

TEST_F(WallsKeys, TheDrawingsRefusalsAreSaidAndChangeNothing) {
  const struct {
    const char* name;
    std::function<void(WallsKeys&)> set;
    std::string_view text;
    std::vector<ui::Key> keys;
    std::size_t corners;
    std::string said;
  } cases[] = {
      {"close with no start",
       {},
       "c",
       {},
       0,
       "Draw two walls or more first: then C closes the room."},
      {"close with one wall",
       [](WallsKeys& t) {
         t.input("12", {ui::Key::Right, ui::Key::Enter});
       },
       "c",
       {},
       2,
       "Draw two walls or more first: then C closes the room."},
      {"fix with only the start",
       [](WallsKeys& t) { t.input("", {ui::Key::Enter}); },
       "f",
       {},
       1,
       "No wall to fix yet."},
      {"fix with nothing typed",
       [](WallsKeys& t) {
         t.input("12", {ui::Key::Right, ui::Key::Enter});
       },
       "f",
       {ui::Key::Enter},
       2,
       "Type the wall's new length, then Enter."},
      {"a length with no way",
       {},
       "12",
       {ui::Key::Enter},
       1,
       "Pick the way: an arrow key, or point with the mouse."},
      {"nothing typed and nothing aimed",
       [](WallsKeys& t) { t.input("", {ui::Key::Enter}); },
       "",
       {ui::Key::Enter},
       1,
       "Type the wall's length and an arrow for its way, or click its corner."},
      {"an angled wall with both boxes empty",
       [](WallsKeys& t) { t.input("", {ui::Key::Enter}); },
       "a",
       {ui::Key::Enter},
       1,
       "A wall needs a length: type one, or point farther."},
      {"an angled wall with no way across",
       [](WallsKeys& t) { t.input("", {ui::Key::Enter}); },
       "a3",
       {ui::Key::Enter},
       1,
       "Pick which way across: the left or right arrow."},
      {"a length that doesn't read",
       [](WallsKeys& t) { t.input("", {ui::Key::Enter}); },
       "5'13",
       {ui::Key::Right, ui::Key::Enter},
       1,
       ""},
      {"a length with a letter in it",
       [](WallsKeys& t) { t.input("", {ui::Key::Enter}); },
       "1o'6",
       {ui::Key::Right, ui::Key::Enter},
       1,
       "Can't read \"1o'6\". Type feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    v->start_walls();
    if (c.set) c.set(*this);
    const std::size_t before = steps();
    feed_text(c.text);
    for (const ui::Key k : c.keys) feed_key(k);
    frame();
    EXPECT_EQ(corners().size(), c.corners) << "no wall is put";
    EXPECT_EQ(steps(), before);
    ASSERT_TRUE(v->walls);
    if (c.said.empty()) {
      EXPECT_TRUE(v->walls->said) << "a sentence from the model";
    } else {
      EXPECT_EQ(said(), c.said);
    }
  }
  // An angled wall is fixed in the pair, its parts as magnitudes with their ways; typed as a
  // plain length it needs a way picked.
  v->start_walls();
  input("a3", {ui::Key::Right});
  input("4", {ui::Key::Down, ui::Key::Enter});
  ASSERT_EQ(corners().size(), 2u) << said();
  input("f");
  ASSERT_TRUE(v->walls->pair);
  EXPECT_EQ(*v->walls->pair, (shared::Pair{"3'0", "4'0", false, W::Right, W::Down}));
  v->walls->pair.reset();
  input("5", {ui::Key::Enter});
  EXPECT_EQ(said(), "Pick the way: an arrow key, or point with the mouse.");
  EXPECT_EQ(v->walls->fixing, 0u);
  EXPECT_EQ(corners().size(), 2u);
}

TEST_F(WallsKeys, CloseWithNoStraightWallAsksOnceThenAddsOneMore) {
  input("12'0", {ui::Key::Right, ui::Key::Enter});
  input("a5", {ui::Key::Left});
  input("6", {ui::Key::Down, ui::Key::Enter});
  ASSERT_EQ(corners().size(), 3u) << said();
  const std::size_t before = steps();
  input("c");
  EXPECT_TRUE(v->walls->closing_one_more);
  EXPECT_EQ(steps(), before);
  input("c");
  EXPECT_EQ(steps(), before + 1) << said();
  ASSERT_TRUE(v->walls);
  EXPECT_FALSE(v->walls->walls);
}

TEST(WallsSnap, ARememberedStepOpensOnlyWhenTheToolOffersIt) {
  ui::testing::Harness toolkit;  // the memory lives with the toolkit
  ui::memory() = ui::Memory{};
  Viewer v;
  for (const std::int64_t step : {96, 192, 16}) {
    v.set_wall_snap(step);
    EXPECT_EQ(v.snap, step);
    EXPECT_EQ(window::snap_of(), step);
  }
  ui::memory().set(remembered::snap, std::int64_t{48});
  EXPECT_EQ(window::snap_of(), 16);
}

}  // namespace
}  // namespace grimsell

namespace grimsell {
namespace {

// The plan pane's By-wall steps in whole window frames: the drawing is brought into view only as
// far as needed (zooming out only when it doesn't fit), the pointer is tracked on the plan, and
// the other rooms are kept for the editor's revision and the wall thickness.
struct WallsPane : ::testing::Test, test_samples::WindowFrames {
  WallsPane() {
    open_sample(kSample);
    v->tool = Tool::ByWall;
    frame();
    frame();
  }
  // Every corner lies 48 points inside the pane (with a little give for rounding).
  void expect_in_view() {
    ASSERT_TRUE(v->pane_rect && v->walls && v->walls->walls);
    const ui::Rect& r = *v->pane_rect;
    for (const Point& p : v->walls->walls->corners) {
      const ui::Vec s =
          screen_from_plan(v->camera, r.min, plan::walls_::from_frame(v->editor->plan, p));
      EXPECT_GE(s.x, r.min.x + 47.5f);
      EXPECT_LE(s.x, r.min.x + r.size.x - 47.5f);
      EXPECT_GE(s.y, r.min.y + 47.5f);
      EXPECT_LE(s.y, r.min.y + r.size.y - 47.5f);
    }
  }
};

TEST_F(WallsPane, TheDrawingIsBroughtIntoViewZoomingOutOnlyWhenItDoesntFit) {
  const struct {
    const char* name;
    std::int64_t off;   // how far right of the plan's rooms the start is, sixteenths
    std::int64_t wall;  // the wall to its right
    bool pans, zooms;
  } cases[] = {
      {"in view", 0, 192, false, false},
      {"off to the right", 192 * 400, 192, true, false},
      {"too long to fit", 0, 192 * 900, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    v->start_walls();
    frame();
    const Point d = default_start(v->editor->plan);
    auto started = plan::walls_::Walls::among({d.x + c.off, d.y}, {});
    ASSERT_TRUE(started);
    ASSERT_EQ(started->put(units::Length{c.wall}, units::Length{0}).kind,
              plan::walls_::WallPut::Kind::Put);
    if (!c.pans) {
      // Start amid the plan, where the pane shows it now.
      const plan::Plan& plan = v->editor->plan;
      plan::View lo = plan.groups[0].bounds.first, hi = plan.groups[0].bounds.second;
      for (const plan::Group& g : plan.groups) {
        lo = {std::min(lo.x, g.bounds.first.x), std::min(lo.y, g.bounds.first.y)};
        hi = {std::max(hi.x, g.bounds.second.x), std::max(hi.y, g.bounds.second.y)};
      }
      const Point mid = plan::walls_::to_frame(plan, {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2});
      started->corners = {mid, {mid.x + c.wall, mid.y}};
    }
    v->walls->walls = *started;
    const Camera was = v->camera;
    frame();
    EXPECT_EQ(v->camera.offset != was.offset || v->camera.scale != was.scale, c.pans);
    EXPECT_EQ(v->camera.scale < was.scale, c.zooms);
    expect_in_view();
    ASSERT_TRUE(v->walls->framed);
    // A drawing that doesn't change leaves the camera to the user.
    v->camera.offset.x += 500;
    const Camera panned = v->camera;
    frame();
    EXPECT_EQ(v->camera.offset.x, panned.offset.x);
  }
}

TEST_F(WallsPane, AWallAimedWithThePointerIsBroughtIntoViewWithTheRun) {
  ASSERT_TRUE(v->pane_rect);
  const ui::Rect r = *v->pane_rect;
  // A run of one wall amid the pane, where the view shows it already.
  const ui::Vec mid{r.min.x + r.size.x / 2, r.min.y + r.size.y / 2};
  const Point a = plan::walls_::to_frame(v->editor->plan, plan_from_screen(v->camera, r.min, mid));
  auto started = plan::walls_::Walls::among(a, {});
  ASSERT_TRUE(started);
  ASSERT_EQ(started->put(units::Length{192}, units::Length{0}).kind,
            plan::walls_::WallPut::Kind::Put);
  v->start_walls();
  v->walls->walls = *started;
  move(mid);
  const Camera was = v->camera;
  // The pointer near the pane's right edge aims the next wall there: the view follows its end.
  move({r.min.x + r.size.x - 20, mid.y});
  const std::optional<walls::Aim> aim = v->walls_aim();
  ASSERT_TRUE(aim && aim->wall() && !aim->typed);
  EXPECT_NE(v->camera.offset.x, was.offset.x);
  const ui::Vec end =
      screen_from_plan(v->camera, r.min, plan::walls_::from_frame(v->editor->plan, aim->point));
  EXPECT_LE(end.x, r.min.x + r.size.x - 47.5f) << "the aimed wall's end is 48 points inside";
  // The pointer, still by the edge, now aims further on; the view waits for it to move again
  // rather than run away from it frame after frame.
  const Camera followed = v->camera;
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(v->camera.offset.x, followed.offset.x);
  EXPECT_EQ(v->camera.scale, followed.scale);
}

TEST_F(WallsPane, ThePointerIsTrackedOnThePlanAndTheOtherRoomsKeptForTheRevision) {
  ASSERT_TRUE(v->pane_rect && v->walls);
  const ui::Rect r = *v->pane_rect;
  const ui::Vec at{r.min.x + r.size.x / 2, r.min.y + r.size.y / 2};
  move(at);
  frame();
  ASSERT_TRUE(v->walls->pointer);
  EXPECT_EQ(v->walls->pointer->at, plan_from_screen(v->camera, r.min, at));
  ASSERT_TRUE(v->walls->others);
  EXPECT_EQ(v->walls->others->revision, v->editor->revision);
  EXPECT_EQ(v->walls->others->wall, v->editor->values().wall);
  const auto rooms = v->walls->others->rooms;
  EXPECT_EQ(v->walls_rooms(v->editor->values().wall), rooms) << "the aim reads the cache";
  frame();
  EXPECT_EQ(v->walls->others->rooms, rooms) << "kept while nothing changed";
  v->walls->open_floor = true;
  frame();
  EXPECT_EQ(v->walls->others->wall, units::Length{0});
  EXPECT_NE(v->walls->others->rooms, rooms);
  move({r.min.x - 20, r.min.y - 20});
  frame();
  EXPECT_FALSE(v->walls->pointer);
}

}  // namespace
}  // namespace grimsell
