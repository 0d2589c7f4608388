// Empty states in a toolkit context with no window: the card's button height beside a large or
// small drawing, its row of buttons centred with the gap only between two, the flag of the
// button clicked and no other, a card without buttons ending at its words, a disabled primary
// button that never clicks, and the five drawings (a transparent colour, stretching with the
// box, the sheet's lighter rules). Also the drop-down box with our chevron for its arrow.
#include "grimsell/ui/empty_state.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::controls {
namespace {

// Draws one card in a child window and keeps what came out of it. A test changes the fields, calls
// frame() or click(), then reads them back; the draw function looks at the fields afresh on each
// run, so a change shows from the next frame on.
struct EmptyCard : ::testing::Test, ui::testing::Harness {
  // Declared before `kit`, which is built from it: members are initialised in the order they are
  // declared.
  app::theme::Look look = *app::theme::Look::load();
  Kit kit{look, look.light};
  EmptyState card{room_drawing, "No rooms yet", "Draw the first room, or measure one wall by wall.",
                  EmptyAction{"Draw a room", "Pick the Box tool"},
                  EmptyAction{"Measure", "Pick the By wall tool"}};
  float side = 56;
  float area_left = 0, area_width = 0;
  ui::Rect whole{};        // the card as laid out
  EmptyClicks clicks{};    // every click since the test began
  int primary_clicks = 0;  // the lone primary button's
  bool primary_enabled = true;
  bool with_primary = false;
  bool with_combo = false;
  bool combo_open = false;
  int combo_ink = 0, combo_button = 0;  // vertices in the box's arrow square: text, button fill

  EmptyCard() {
    draw = [this] {
      ui::begin_screen("empty");
      ImGui::SetCursorScreenPos({100, 40});
      ImGui::BeginChild("area", {600, 500});
      // Measured inside the child, so its padding is already taken off, just as the card sees it.
      area_left = ImGui::GetCursorScreenPos().x;
      area_width = ImGui::GetContentRegionAvail().x;
      const EmptyClicks now = empty_state_in(kit, card, side, 320);
      // The card's group is the last item only until something else is submitted, so its rectangle
      // is read at once.
      const ImVec2 min = ImGui::GetItemRectMin(), size = ImGui::GetItemRectSize();
      whole = {{min.x, min.y}, {size.x, size.y}};
      // Gathered with |= because a click takes a press and a release, in different frames; plain
      // assignment would let a later frame wipe the flag.
      clicks.first |= now.first;
      clicks.second |= now.second;
      // `with_primary` is tested first, so the button isn't even submitted when a test doesn't ask
      // for it.
      if (with_primary && primary("Go on", primary_enabled, kit.palette)) ++primary_clicks;
      if (with_combo) drop_down();
      ImGui::EndChild();
      ImGui::End();
    };
  }
  // Tells what was painted in the arrow's place by colour. It remembers the size of the vertex
  // buffer, draws the box, then looks through the added vertices that lie in the square at the
  // box's right end. With a frame height of 20 and the box starting at x = 100, that square runs
  // from 280 to 300.
  void drop_down() {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const int from = list.VtxBuffer.Size;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float high = ImGui::GetFrameHeight();
    const ImU32 ink = ImGui::GetColorU32(ImGuiCol_Text);
    // Both fills are looked for, since the pointer may rest on the box after a click.
    const ImU32 fills[] = {ImGui::GetColorU32(ImGuiCol_Button),
                           ImGui::GetColorU32(ImGuiCol_ButtonHovered)};
    ImGui::SetNextItemWidth(200);
    combo_open = combo_begin("##pages", "All pages");
    ui::note(ui::Role::Field, "pages");
    if (combo_open) {
      ImGui::Selectable("Room plan only");
      // ImGui wants EndCombo only when the box reported itself open.
      ImGui::EndCombo();
    }
    combo_ink = combo_button = 0;
    // An open list is a popup with a draw list of its own, so its vertices don't get into these
    // counts.
    for (int k = from; k < list.VtxBuffer.Size; ++k) {
      const ImDrawVert& v = list.VtxBuffer[k];
      if (v.pos.x < at.x + 200 - high || v.pos.x > at.x + 200 || v.pos.y < at.y ||
          v.pos.y > at.y + high)
        continue;
      combo_ink += v.col == ink;
      combo_button += v.col == fills[0] || v.col == fills[1];
    }
  }
  // Finds what was noted under a label. A missing one fails the test but still gives back an empty
  // record, so the checks after it run on without a null pointer; the record is static because a
  // reference to it leaves the function.
  const ui::Drawn& seen(std::string_view label) {
    const ui::Drawn* d = find(label);
    EXPECT_NE(d, nullptr) << label;
    static const ui::Drawn none{};
    return d != nullptr ? *d : none;
  }
};

TEST_F(EmptyCard, ItsButtonsAreLargeBesideADrawingOf56PointsOrMore) {
  // Were the two heights equal, the cases below would pass whichever was chosen.
  ASSERT_NE(look.control_h_lg, look.control_h);
  struct Case {
    float side;
    float high;
  };
  // 55 and 56 stand on either side of the bound; 32 and 96 lie well away from it.
  const Case cases[] = {
      {56, look.control_h_lg}, {55, look.control_h}, {96, look.control_h_lg}, {32, look.control_h}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    side = c.side;
    frame();
    EXPECT_EQ(seen("Draw a room").rect.size.y, c.high);
    EXPECT_EQ(seen("Measure").rect.size.y, c.high);
  }
}

TEST_F(EmptyCard, ItsButtonsAreCentredWithAGapOnlyBetweenTwo) {
  const EmptyAction first{"Add a carpet", "Make a carpet of the shop's own"};
  const EmptyAction second{"Import a list", "Read products from a file"};
  struct Case {
    std::optional<EmptyAction> first, second;
  };
  // The lone second button matters most: it shows that a missing first one leaves neither width
  // nor gap before it.
  const Case cases[] = {{first, second}, {first, std::nullopt}, {std::nullopt, second}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first ? "first " : "") + (c.second ? "second" : ""));
    card.first = c.first;
    card.second = c.second;
    frame();
    // Started beyond any real position, so the first button sets both ends.
    float left = 1e9f, right = -1e9f;
    std::vector<ui::Rect> buttons;
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Button) buttons.push_back(d.rect);
    ASSERT_EQ(buttons.size(), (c.first ? 1u : 0u) + (c.second ? 1u : 0u));
    for (const ui::Rect& r : buttons) {
      left = std::min(left, r.min.x);
      right = std::max(right, r.min.x + r.size.x);
    }
    // The middle of the row is the middle of the area, however unequal the two buttons' widths.
    EXPECT_NEAR((left + right) / 2, area_left + area_width / 2, 0.01f);
    if (buttons.size() == 2) {
      // The kit is left at its default zoom, where a point is a pixel, so the look's value is
      // compared directly.
      EXPECT_NEAR(buttons[1].min.x - (buttons[0].min.x + buttons[0].size.x), look.space_2, 0.01f);
    }
    // Each as wide as its words and 32 points.
    for (const ui::Rect& r : buttons) EXPECT_GT(r.size.x, 32.0f);
  }
}

TEST_F(EmptyCard, AClickSetsTheFlagOfItsButtonOnly) {
  struct Case {
    const char* button;
    EmptyClicks want;
  };
  const Case cases[] = {{"Draw a room", {true, false}}, {"Measure", {false, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The fixture gathers clicks since the test began, so each case starts from none.
    clicks = {};
    click(c.button);
    EXPECT_EQ(clicks, c.want);
  }
  clicks = {};
  click("No rooms yet");  // the heading is no button
  EXPECT_EQ(clicks, EmptyClicks{});
}

TEST_F(EmptyCard, WithoutButtonsItEndsAtItsWordsAndWithThemAGapOfSpace4Before) {
  card.first.reset();
  card.second.reset();
  frame();
  // A copy, because it is compared again after another frame() below.
  const ui::Drawn words = seen(card.words);
  EXPECT_EQ(whole.min.y + whole.size.y, words.rect.min.y + words.rect.size.y);

  // Buttons go under the words and move nothing above them, so the words' rectangle from the frame
  // before still holds.
  card.second = EmptyAction{"Measure", "Pick the By wall tool"};
  frame();
  const ui::Drawn button = seen("Measure");
  EXPECT_NEAR(button.rect.min.y - (words.rect.min.y + words.rect.size.y), look.space_4, 0.01f);
  EXPECT_EQ(whole.min.y + whole.size.y, button.rect.min.y + button.rect.size.y);
  // The drawing's square comes first, centred, then the heading a space-3 below it.
  const ui::Drawn heading = seen(card.heading);
  // `whole` starts at the top of the drawing's square, so the heading lies 56 points plus the gap
  // below it.
  EXPECT_NEAR(heading.rect.min.y - whole.min.y, side + look.space_3, 0.01f);
}

TEST_F(EmptyCard, ADisabledPrimaryButtonNeverClicks) {
  with_primary = true;
  // The enabled case shows that click() really reaches the button; without it, a count of 0 when
  // disabled could as well mean a miss.
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    primary_enabled = enabled;
    primary_clicks = 0;
    click("Go on");
    EXPECT_EQ(primary_clicks, enabled ? 1 : 0);
    EXPECT_EQ(seen("Go on").state.disabled, !enabled);
  }
}

TEST_F(EmptyCard, ADropDownBoxHasOurChevronForItsArrowShutOrOpen) {
  with_combo = true;
  frame();
  EXPECT_FALSE(combo_open);
  EXPECT_GT(combo_ink, 0) << "the chevron";
  EXPECT_EQ(combo_button, 0) << "no arrow button of the toolkit's";
  click("pages");
  // The counts are taken again in a frame drawn after the click, with the list open.
  frame();
  EXPECT_TRUE(combo_open);
  EXPECT_GT(combo_ink, 0);
  EXPECT_EQ(combo_button, 0);
}

// ---- The drawings ----

struct EmptyStateTestDrawing {
  const char* name;
  Drawing drawing;
  bool by_width;  // sized by the box's width alone
};
// The drawing tests below walk this table, so a drawing gets their checks by having a row here.
const EmptyStateTestDrawing empty_state_test_drawings[] = {{"room", room_drawing, false},
                                                           {"note", note_drawing, false},
                                                           {"sheet", sheet_drawing, false},
                                                           {"roll", roll_drawing, true},
                                                           {"planks", planks_drawing, false}};

// The drawing painted alone into a box from (0, 0): the vertices it added.
struct EmptyStateTestPainted {
  std::vector<ImDrawVert> verts;
  // The bounds start inside out, so the first visible vertex sets them. If none is visible they
  // stay that way and mean nothing.
  ImVec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
};
// Each call has a toolkit of its own, so no painting affects the next. The fonts and the display
// size must be set before NewFrame, and Render closes the frame; the background list takes strokes
// without a window.
EmptyStateTestPainted empty_state_test_paint(Drawing drawing, ImVec2 box, app::theme::Rgba colour) {
  ui::testing::Toolkit toolkit;
  toolkit.bake_fonts();
  ImGui::GetIO().DisplaySize = {800, 800};
  ImGui::NewFrame();
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  // Counting from here leaves out anything the list held already.
  const int before = list.VtxBuffer.Size;
  drawing(list, {0, 0}, box, colour, {});
  EmptyStateTestPainted out;
  for (int k = before; k < list.VtxBuffer.Size; ++k) {
    const ImDrawVert& v = list.VtxBuffer[k];
    out.verts.push_back(v);
    if ((v.col & IM_COL32_A_MASK) == 0) continue;  // the antialiased fringe
    out.min = {std::min(out.min.x, v.pos.x), std::min(out.min.y, v.pos.y)};
    out.max = {std::max(out.max.x, v.pos.x), std::max(out.max.y, v.pos.y)};
  }
  ImGui::Render();
  return out;
}

TEST(EmptyDrawings, ATransparentColourPaintsNothing) {
  for (const EmptyStateTestDrawing& c : empty_state_test_drawings) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(empty_state_test_paint(c.drawing, {100, 100}, {10, 20, 30, 0}).verts.empty());
    // An alpha of 1 is all but invisible yet must still paint: the drawings skip exactly 0.
    EXPECT_FALSE(empty_state_test_paint(c.drawing, {100, 100}, {10, 20, 30, 1}).verts.empty());
  }
}

TEST(EmptyDrawings, StretchWithTheBoxButTheRollGrowsWithItsWidthAlone) {
  const app::theme::Rgba lead{90, 90, 90, 255};
  for (const EmptyStateTestDrawing& c : empty_state_test_drawings) {
    SCOPED_TRACE(c.name);
    const EmptyStateTestPainted square = empty_state_test_paint(c.drawing, {100, 100}, lead);
    const EmptyStateTestPainted wide = empty_state_test_paint(c.drawing, {200, 100}, lead);
    const float square_w = square.max.x - square.min.x, wide_w = wide.max.x - wide.min.x;
    const float square_h = square.max.y - square.min.y, wide_h = wide.max.y - wide.min.y;
    // Twice as wide, less what doesn't scale: the strokes' widths and a few fixed points.
    EXPECT_NEAR(wide_w, 2 * square_w, 8.0f);
    if (c.by_width) {
      // The roll's circle and cut line grow by twice 0.17 of the added width.
      EXPECT_NEAR(wide_h - square_h, 34.0f, 1.0f);
    } else {
      // The room's start circle takes its radius from the width, 5 and then 10 pixels, and reaches
      // below the outline, so the wide room is 5 taller. The others may differ by a pixel at most.
      EXPECT_NEAR(wide_h, square_h, c.drawing == room_drawing ? 6.0f : 1.0f);
      // Inside the box but for half a stroke.
      for (const EmptyStateTestPainted* p : {&square, &wide}) {
        // The outlines are 1.5 wide, so half a stroke is 0.75 and a tolerance of 1 covers it.
        EXPECT_GE(p->min.x, -1.0f);
        EXPECT_GE(p->min.y, -1.0f);
        EXPECT_LE(p->max.y, 101.0f);
      }
    }
  }
}

TEST(EmptyDrawings, TheSheetsRulesAreTheColourAt70Percent) {
  const app::theme::Rgba lead{90, 100, 110, 255};
  const ImU32 outline = ui::colour_u32(lead), rules = ui::colour_u32(at_percent(lead, 70));
  // With equal colours the counts below couldn't tell rules from outline.
  ASSERT_NE(outline, rules);
  const EmptyStateTestPainted sheet = empty_state_test_paint(sheet_drawing, {100, 100}, lead);
  int outline_n = 0, rules_n = 0, other = 0;
  for (const ImDrawVert& v : sheet.verts) {
    if ((v.col & IM_COL32_A_MASK) == 0) continue;
    outline_n += v.col == outline;
    rules_n += v.col == rules;
    // Catches a third colour, which the first two counts would let by.
    other += v.col != outline && v.col != rules;
  }
  EXPECT_GT(outline_n, 0);
  EXPECT_GT(rules_n, 0);
  EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace grimsell::controls
