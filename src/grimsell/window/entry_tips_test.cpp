// The plan's tips and the typed entries on the plan, through the whole window: the pointer that
// drew a box or clicked a wall's square rests where the entry opens, and the tip of what lies
// under it keeps back while the entry takes the keys, so that what is typed, and the sentence
// refusing it, are seen as they come.
#include "grimsell/window/viewer_test_util.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {
namespace {

using ui::Key;

bool entry_tips_overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x &&
         a.min.y < b.min.y + b.size.y && b.min.y < a.min.y + a.size.y;
}

// One drawn room, A, 10'0 by 10'0, fitted in the pane with open plan on either side of it.
struct EntryTips : ::testing::Test, test_samples::WindowFrames {
  EntryTips() {
    display_width = 1500;
    display_height = 900;
  }
  void open_room(float zoom) {
    job::DrawnRoom a;
    a.id = "A";
    a.name = "A";
    a.corners = {{"0'0", "0'0"}, {"10'0", "0'0"}, {"10'0", "10'0"}, {"0'0", "10'0"}};
    job::Job job;
    job.drawn = std::vector{a};
    open_job(std::move(job), "/jobs/one-room.json");
    w.scale = ui::Zoom{zoom};
    frame();
    frame();
  }
  ui::Vec screen(plan::View p) const { return screen_from_plan(v->camera, v->pane_rect->min, p); }
  std::vector<plan::View> corners_of(std::string_view id) const {
    return v->editor->shape_corners(id).value_or(std::vector<plan::View>{});
  }
  // The pointer left where it is for longer than a tip's delay, over frames.
  void rest() {
    for (int i = 0; i < 3; ++i) frame(0.3f);
  }
  bool given(std::string_view tip) const {
    for (const ui::Drawn& t : tips)
      if (t.label == tip) return true;
    return false;
  }
  // The tips on screen in the last frame.
  std::vector<ui::Rect> shown_tips() const {
    std::vector<ui::Rect> out;
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Tip) out.push_back(d.rect);
    return out;
  }
  // The words the canvas or a toast wrote that begin so, as last drawn.
  const ui::Drawn* words(std::string_view start) const {
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Text && d.label.starts_with(start)) return &d;
    return nullptr;
  }
  // Whether no tip shown covers the words beginning so, which the last frame drew.
  ::testing::AssertionResult clear_of_tips(std::string_view start) const {
    const ui::Drawn* d = words(start);
    if (d == nullptr) return ::testing::AssertionFailure() << "no words \"" << start << "\"";
    for (const ui::Rect& t : shown_tips())
      if (entry_tips_overlap(t, d->rect))
        return ::testing::AssertionFailure() << "a tip covers \"" << d->label << "\"";
    return ::testing::AssertionSuccess();
  }
  void type_each(std::string_view text) {
    for (const char c : text) type(std::string(1, c));
  }
};

// Each way an entry opens under the pointer: a box dragged out with the Box tool, its pointer
// let go on the box's new corner, over the size box; and a wall's square clicked, the pointer on
// it, by the typed wall's length. The handle's tip is given all along and keeps back while the
// entry is open: the entry's words, what is typed and the refusal of a bad text are all seen.
TEST_F(EntryTips, AnEntryOpenedUnderThePointerIsNotCoveredByTheTipOfWhatLiesUnderIt) {
  const struct {
    const char* how;
    std::function<void(EntryTips&)> open;
    const char* tip;
    const char* entry;  // how the entry's words begin
    const char* good;
    const char* good_shown;
    const char* bad;
    const char* why;
    const char* bad_shown;  // the entry's words once the bad text is refused
    bool stays;             // what the pointer rests on stays under it once Escape closes it
  } cases[] = {
      {"a box dragged out",
       [](EntryTips& t) {
         t.v->tool = Tool::Box;
         t.frame();
         // To the right of room A, pressed and let go in other frames than the moves, as a
         // hand drags.
         const std::vector<plan::View> a = t.corners_of("A");
         ASSERT_EQ(a.size(), 4u);
         float right = -1e30f, top = 1e30f;
         for (const plan::View& p : a) {
           right = std::max(right, t.screen(p).x);
           top = std::min(top, t.screen(p).y);
         }
         const ui::Vec from{right + 60, top + 40};
         ImGuiIO& io = ImGui::GetIO();
         io.MousePos = {from.x, from.y};
         t.frame();
         io.MouseDown[ImGuiMouseButton_Left] = true;
         t.frame();
         for (int i = 1; i <= 8; ++i) {
           io.MousePos = {from.x + 15.0f * i, from.y + 10.0f * i};
           t.frame();
         }
         io.MouseDown[ImGuiMouseButton_Left] = false;
         t.frame();
         ASSERT_TRUE(t.v->sizing) << "the box waits for its size";
         ASSERT_FALSE(t.v->sizing->pending.empty());
       },
       "Drag the corner, or click: this room's numbers count from here. Alt drags free.", "W x L",
       "12 x 10", "W x L  12 x 10|   = 12'0 x 10'0", "12 10", "12 10: type W x L, like 12'0 x 12'0",
       "W x L  12 10|", false},
      {"a wall's square clicked",
       [](EntryTips& t) {
         t.v->selection.set(std::vector<std::string>{"A"});
         t.frame();
         const std::vector<plan::View> a = t.corners_of("A");
         ASSERT_EQ(a.size(), 4u);
         const ui::Vec p = t.screen(a[1]), q = t.screen(a[2]);
         t.press_at({(p.x + q.x) / 2, (p.y + q.y) / 2});
         ImGui::GetIO().MousePos = {(p.x + q.x) / 2, (p.y + q.y) / 2};
         t.frame();
         ASSERT_TRUE(t.v->editing && t.v->editing->wall) << "a wall is typed";
       },
       "Drag the wall, or click it and type its length. Alt drags free.", "10'0. Type a length",
       "12", "12|   = 12'0", "1a2", "Can't read \"1a2\"", "1a2|", true},
  };
  for (const float zoom : {1.0f, 1.15f}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.how << " at " << zoom);
      open_room(zoom);
      c.open(*this);
      if (HasFatalFailure()) return;
      rest();
      ASSERT_TRUE(given(c.tip)) << "the pointer rests on the handle";
      EXPECT_FALSE(find(ui::Role::Tip, c.tip)) << "the handle's tip keeps back";
      EXPECT_TRUE(clear_of_tips(c.entry));

      type_each(c.good);
      rest();
      EXPECT_TRUE(given(c.tip));
      EXPECT_TRUE(shown_tips().empty());
      EXPECT_TRUE(clear_of_tips(c.good_shown));

      for (std::size_t i = 0; i < std::string_view(c.good).size(); ++i) press(Key::Backspace);
      type_each(c.bad);
      press(Key::Enter);
      EXPECT_EQ(v->message.value_or("").substr(0, std::string_view(c.why).size()), c.why);
      EXPECT_TRUE(clear_of_tips(c.why)) << "the refusal in the frame of Enter";
      rest();
      EXPECT_TRUE(given(c.tip));
      EXPECT_TRUE(shown_tips().empty());
      EXPECT_TRUE(clear_of_tips(c.why)) << "the refusal, the pointer still resting";
      EXPECT_TRUE(clear_of_tips(c.bad_shown)) << "what was refused, kept in the entry";

      // Closed (the size box takes its box back), the entry leaves the plan's tips as they were:
      // the wall's shows once more.
      press(Key::Escape);
      rest();
      EXPECT_FALSE(v->sizing);
      EXPECT_FALSE(v->editing && v->editing->wall);
      if (c.stays) {
        EXPECT_TRUE(find(ui::Role::Tip, c.tip)) << "the tip back once the entry is closed";
      }
    }
  }
}

// The By-wall tool takes every key while it is in hand and writes its words just by the pointer:
// resting on room A's "0", whose tip opens there too, the words stay seen, a length typed in them
// as well.
TEST_F(EntryTips, TheByWallToolsWordsByThePointerAreNotCoveredByAMarksTip) {
  open_room(1.0f);
  // Where A's "0" is: the pointer goes over the plan about A's corners until the mark's tip is
  // given.
  const std::string zero = "0: the numbers along this wall count from here.";
  std::optional<ui::Vec> on_zero;
  for (const plan::View& c : corners_of("A")) {
    const ui::Vec at = screen(c);
    for (float dy = -30; dy <= 30 && !on_zero; dy += 3)
      for (float dx = -30; dx <= 30 && !on_zero; dx += 3) {
        move({at.x + dx, at.y + dy});
        if (given(zero)) on_zero = ui::Vec{at.x + dx, at.y + dy};
      }
  }
  ASSERT_TRUE(on_zero) << "A's \"0\" is on the plan";
  v->start_walls();
  move(*on_zero);
  rest();
  ASSERT_TRUE(v->walls);
  ASSERT_TRUE(given(zero)) << "the pointer rests on the \"0\"";
  EXPECT_FALSE(find(ui::Role::Tip, zero));
  // The tool's words, right of and below the pointer's spot on the plan (a pixel or so from
  // the pointer itself).
  const auto by_pointer = [&]() -> const ui::Drawn* {
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Text && std::fabs(d.rect.min.x - (on_zero->x + 16)) < 3 &&
          std::fabs(d.rect.min.y - (on_zero->y + 16)) < 3)
        return &d;
    return nullptr;
  };
  ASSERT_TRUE(by_pointer());
  EXPECT_TRUE(clear_of_tips(by_pointer()->label));
  type_each("12");
  rest();
  ASSERT_TRUE(by_pointer());
  EXPECT_EQ(v->walls->typed, "12");
  EXPECT_TRUE(shown_tips().empty());
  EXPECT_TRUE(clear_of_tips(by_pointer()->label));
}

}  // namespace
}  // namespace grimsell
