// The controls kit in a toolkit context with no window: the chevron's turn and its transparent
// colour, a fold heading's wrapping height and tail, the tick box flipping once a click, the
// labelled row's height and its body at the right edge, a picked chip's edge, and the segmented
// control's widths, current segment, clicks and tips, and the copyable label's clipboard.
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/inset.hpp"
#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell::controls {
namespace {

struct Controls : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = *app::theme::Look::load();
  Kit kit{look, look.light};
  std::function<void()> body = [] {};
  ui::Rect last{};  // the item drawn last by the body

  Controls() {
    draw = [this] {
      ui::begin_screen("kit");
      body();
      const ImVec2 min = ImGui::GetItemRectMin(), size = ImGui::GetItemRectSize();
      last = {{min.x, min.y}, {size.x, size.y}};
      ImGui::End();
    };
  }
  // The vertices `paint` adds to the screen's list.
  static int painted(const std::function<void()>& paint) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const int before = list.VtxBuffer.Size;
    paint();
    return list.VtxBuffer.Size - before;
  }
  // The words' width in the toolkit's font, unrounded as the controls measure it.
  static float words_w(const char* words) {
    return ImGui::GetFont()->CalcTextSizeA(ImGui::GetFontSize(), 1e9f, 0.0f, words).x;
  }
  // The control of that role and name, disabled and selected or not, held by the keyboard or not.
  const ui::Drawn* seen(ui::Role role, std::string_view name, bool disabled, bool selected) const {
    for (const ui::Drawn& d : drawn)
      if (d.role == role && d.label == name && d.state.disabled == disabled &&
          d.state.selected == selected)
        return &d;
    return nullptr;
  }
  ui::Vec middle(const ui::Drawn& d) const {
    return {d.rect.min.x + d.rect.size.x / 2, d.rect.min.y + d.rect.size.y / 2};
  }
};

TEST(Chevron, PointsRightTurnsClockwiseAndPaintsNothingWhenTransparent) {
  struct Case {
    float angle;
    std::array<ImVec2, 3> want;
  };
  constexpr float pi = std::numbers::pi_v<float>;
  const Case cases[] = {
      {0, {{{7, 4}, {13, 10}, {7, 16}}}},
      {pi / 2, {{{16, 7}, {10, 13}, {4, 7}}}},
      // The back button's: size 12 about (x0 + 14, cy).
      {pi, {{{13, 16}, {7, 10}, {13, 4}}}},
  };
  for (const Case& c : cases) {
    const auto got = chevron_points({10, 10}, 12, c.angle);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(got[k].x, c.want[k].x, 1e-4f) << c.angle << " " << k;
      EXPECT_NEAR(got[k].y, c.want[k].y, 1e-4f) << c.angle << " " << k;
    }
  }
  ui::testing::Toolkit toolkit;
  toolkit.bake_fonts();
  ImGui::GetIO().DisplaySize = {100, 100};
  ImGui::NewFrame();
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  const int before = list.VtxBuffer.Size;
  chevron(list, IM_COL32(0, 0, 0, 0), {10, 10}, 12, 0);
  EXPECT_EQ(list.VtxBuffer.Size, before);
  chevron(list, IM_COL32(0, 0, 0, 1), {10, 10}, 12, 0);
  EXPECT_GT(list.VtxBuffer.Size, before);
  ImGui::Render();
}

TEST_F(Controls, AFoldHeadingIs20HighOnOneLineAndGrowsAsItsWordsWrap) {
  const std::string long_words =
      "Walls, doors and windows of the rooms on this floor, with their measured lengths";
  struct Case {
    float area;  // the window's width
    std::string words;
    std::string tail;
    int lines;
  };
  const float line = ImGui::GetIO().Fonts->Fonts[0]->FontSize;
  const Case cases[] = {
      {600, "Doors", "", 1},
      {600, "Doors", " (2 to check)", 1},
      {200, long_words, "", 0},  // 0: more than one
      // Narrower than 64: the words still wrap at 40 points, wider than the area.
      {50, "Doors and windows", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words + c.tail + " in " + std::to_string(c.area));
    int warn = 0;
    body = [&] {
      ImGui::BeginChild("area", {c.area, 300}, false, ImGuiWindowFlags_NoScrollbar);
      const ImU32 warn_ink = ui::colour_u32(kit.palette.warn_ink);
      ImDrawList& list = *ImGui::GetWindowDrawList();
      const int from = list.VtxBuffer.Size;
      fold_heading_tail(kit, c.words, c.tail, "Walls", false, "Show the walls", "Hide the walls");
      for (int k = from; k < list.VtxBuffer.Size; ++k) warn += list.VtxBuffer[k].col == warn_ink;
      ImGui::EndChild();
    };
    frame();
    const ui::Drawn* heading = find(ui::Role::Heading, "Walls", {false, false, false});
    ASSERT_NE(heading, nullptr);
    if (c.lines == 1) {
      EXPECT_EQ(heading->rect.size.y, std::max(20.0f, line));
    } else {
      EXPECT_GT(heading->rect.size.y, 20.0f);
      EXPECT_EQ(std::fmod(heading->rect.size.y, line), 0.0f);
    }
    EXPECT_EQ(warn > 0, !c.tail.empty()) << "the tail in warn-ink";
    EXPECT_EQ(tip_of("Walls"), "Show the walls");
  }
}

// A tail that is a word of its own stands a space after the heading ("More about this room
// More"); a tail that brings its own punctuation follows straight on.
TEST_F(Controls, AFoldHeadingsTailWordStandsASpaceAfterItsWords) {
  struct Case {
    const char* words;
    const char* tail;
    const char* text;
  } cases[] = {
      {"More about this room", "More", "More about this room More"},
      {"Subfloor: Not known", ", 2 problems", "Subfloor: Not known, 2 problems"},
      {"Doors", " (2 to check)", "Doors (2 to check)"},
      {"Doors", "", "Doors"},
  };
  for (const Case& c : cases) EXPECT_EQ(fold_text(c.words, c.tail), c.text) << c.words;

  // Painted: the tail's first ink lies past the words by most of a space.
  float words_right = 0, tail_left = 1e9f, space = 0;
  body = [&] {
    ImGui::BeginChild("area", {400, 100}, false, ImGuiWindowFlags_NoScrollbar);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const int from = list.VtxBuffer.Size;
    const ImU32 warn_ink = ui::colour_u32(kit.palette.warn_ink);
    const float left = ImGui::GetCursorScreenPos().x;
    fold_heading_tail(kit, "More about this room", "More", "More", false, "Show", "Hide");
    for (int k = from; k < list.VtxBuffer.Size; ++k)
      if (list.VtxBuffer[k].col == warn_ink)
        tail_left = std::min(tail_left, list.VtxBuffer[k].pos.x);
    ImGui::EndChild();
    const KitFont strong = font_of(kit, kit.look.type_ramp.strong);
    words_right = left + text_w(strong, "More about this room");
    space = text_w(strong, " ");
  };
  frame();
  EXPECT_GT(space, 0.0f);
  EXPECT_GE(tail_left - words_right, space / 2) << "the tail touches the words";
}

TEST_F(Controls, ATickBoxFlipsOncePerClickAndSaysChangedInThatFrameOnly) {
  bool ticked = false;
  std::vector<bool> changed;
  body = [&] {
    changed.push_back(tick_box_named(kit, ticked, "Measure sheet last", 20, "Sheet last").changed);
  };
  frame();
  const ui::Drawn* box = find(ui::Role::Check, "Sheet last", {});
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->rect.size.y, 20.0f);
  EXPECT_EQ(box->rect.size.x, words_w("Measure sheet last") + 20.0f + look.space_2);
  const ui::Vec at = middle(*box);
  // Let go in the frame after the press, or held for frames between: changed in the frame it is
  // let go in, after the pointer's move and its press.
  for (const int held : {0, 1, 3}) {
    SCOPED_TRACE(held);
    held_frames = held;
    changed.clear();
    press_at(at);
    frame();
    EXPECT_TRUE(ticked);
    std::vector<bool> want(static_cast<std::size_t>(held) + 4, false);
    want[static_cast<std::size_t>(held) + 2] = true;
    EXPECT_EQ(changed, want);
    EXPECT_NE(seen(ui::Role::Check, "Sheet last", false, true), nullptr);
    press_at(at);
    EXPECT_FALSE(ticked);
  }
}

// A tick box that can't be used now takes the toolkit's disabled look, as every other control
// does: its box, tick and label fade; the click does nothing.
TEST_F(Controls, ADisabledTickBoxIsGreyed) {
  for (const bool ticked_at_start : {false, true}) {
    SCOPED_TRACE(ticked_at_start);
    bool ticked = ticked_at_start;
    bool off = true;
    body = [&] {
      ImGui::BeginDisabled(off);
      tick_box_named(kit, ticked, "Measure sheet last", 20, "Sheet last");
      ImGui::EndDisabled();
    };
    frame();
    const ui::Drawn* box = find(ui::Role::Check, "Sheet last");
    ASSERT_NE(box, nullptr);
    const auto has = [&](app::theme::Rgba c, float alpha) {
      ImVec4 v = ui::colour(c);
      v.w *= alpha;
      const ImU32 want = ImGui::ColorConvertFloat4ToU32(v);
      return std::ranges::count(ui::testing::colours_in(box->rect), want) > 0;
    };
    const float faded = ImGui::GetStyle().DisabledAlpha;
    const app::theme::Rgba edge = ticked ? kit.palette.accent : kit.palette.field_border;
    EXPECT_FALSE(has(kit.palette.ink, 1.0f)) << "the label in full ink";
    EXPECT_FALSE(has(edge, 1.0f)) << "the box in full colour";
    EXPECT_TRUE(has(kit.palette.ink, faded)) << "the label faded";
    EXPECT_TRUE(has(edge, faded)) << "the box faded";
    press_at(middle(*box));
    frame();
    EXPECT_EQ(ticked, ticked_at_start);
    off = false;
    frame();
    EXPECT_TRUE(has(kit.palette.ink, 1.0f)) << "available again";
  }
}

TEST_F(Controls, TheControlHoldingTheKeyboardShowsARingOutsideItself) {
  bool ticked = false;
  bool focus = false;
  int outside = 0;
  body = [&] {
    if (focus) {  // as the toolkit's keyboard navigation leaves it on the box
      ImGui::SetFocusID(ImGui::GetID("Pattern shown"), ImGui::GetCurrentWindow());
      GImGui->NavDisableHighlight = false;
    }
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const int from = list.VtxBuffer.Size;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    tick_box_named(kit, ticked, "Pattern", 24, "Pattern shown");
    // The box is 20 square, centred in the height at the left.
    const ImVec2 min(at.x, at.y + 2), max(at.x + 20, at.y + 22);
    const ImU32 accent = ui::colour_u32(kit.palette.accent);
    outside = 0;
    for (int k = from; k < list.VtxBuffer.Size; ++k) {
      const ImDrawVert& v = list.VtxBuffer[k];
      if (v.col == accent &&
          (v.pos.x < min.x || v.pos.y < min.y || v.pos.x > max.x || v.pos.y > max.y))
        ++outside;
    }
  };
  frame();
  EXPECT_EQ(outside, 0);
  focus = true;
  frame();
  EXPECT_GT(outside, 0);
}

TEST_F(Controls, AnInsetNarrowsTheColumnByItsMarginsAndGivesItBack) {
  struct Case {
    float left, right;
  };
  // No left margin (or a negative one) leaves the cursor where it was; margins wider than the
  // pane leave a column of no width.
  const Case cases[] = {{12, 20}, {0, 20}, {-5, 0}, {300, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " " << c.right);
    float x0 = 0, avail0 = 0, x_in = 0, avail_in = 0, x_after = 0, avail_after = 0;
    body = [&] {
      ImGui::BeginChild("pane", {360, 400});
      x0 = ImGui::GetCursorScreenPos().x;
      avail0 = ImGui::GetContentRegionAvail().x;
      {
        const ui::Inset inset(c.left, c.right);
        x_in = ImGui::GetCursorScreenPos().x;
        avail_in = ImGui::GetContentRegionAvail().x;
      }
      x_after = ImGui::GetCursorScreenPos().x;
      avail_after = ImGui::GetContentRegionAvail().x;
      ImGui::EndChild();
    };
    frame();
    const float left = std::max(c.left, 0.0f), right = std::max(c.right, 0.0f);
    EXPECT_FLOAT_EQ(x_in, x0 + left);
    EXPECT_NEAR(avail_in, std::max(avail0 - left - right, 0.0f), 1e-3f);
    EXPECT_FLOAT_EQ(x_after, x0);
    EXPECT_FLOAT_EQ(avail_after, avail0);
  }
}

TEST_F(Controls, ARowIsControlHighUnlessItsLabelWrapsAndItsBodyHugsTheRightEdge) {
  struct Case {
    const char* label;
    float body_w;
    bool taller;
  };
  const Case cases[] = {
      {"Waste", 96, false},
      {"Extra allowance added to every carpet cut so that the fitter can trim it at the walls", 96,
       true},
      // A body wider than the row leaves the label no width: a word a line.
      {"Cut gap on the roll", 2000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    float body_right = 0, row_left = 0, row_w = 0, row_top = 0;
    ImVec2 row_size{};
    body = [&] {
      ImGui::BeginChild("pane", {360, 400});
      row_left = ImGui::GetCursorScreenPos().x;
      row_top = ImGui::GetCursorScreenPos().y;
      row_w = ImGui::GetContentRegionAvail().x;
      row(kit, c.label, c.body_w, "What the row sets", [&] {
        ImGui::Button("Set", {60, 24});
        body_right = ImGui::GetItemRectMax().x;
      });
      row_size = ImGui::GetItemRectSize();
      ImGui::EndChild();
    };
    frame();
    frame();  // the body measured: placed at the right edge
    const ui::Drawn* label = find(ui::Role::Text, c.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect.min.x, row_left);
    EXPECT_NEAR(body_right, row_left + row_w, 1e-3f);
    EXPECT_EQ(row_w, row_size.x);
    if (c.taller) {
      EXPECT_GT(label->rect.size.y, look.control_h);
      EXPECT_EQ(row_size.y, label->rect.size.y);
      EXPECT_EQ(label->rect.min.y, row_top);  // a wrapped label starts at the top
    } else {
      EXPECT_EQ(row_size.y, look.control_h);
      // One line sits level with the control, to the 1/32 point.
      const float down = std::round((look.control_h - label->rect.size.y) / 2.0f * 32.0f) / 32.0f;
      EXPECT_GT(down, 0.0f);
      EXPECT_EQ(label->rect.min.y, row_top + down);
    }
    EXPECT_EQ(tip_of(c.label), "What the row sets");
  }
}

TEST_F(Controls, APickedChipKeepsItsEdgeWhileHoveredAndLosesItUnpicked) {
  bool picked = true;
  int vertices = 0;
  body = [&] { vertices = painted([&] { chip(kit, picked, "Doorway"); }); };
  frame();
  const int picked_alone = vertices;
  const ui::Drawn* chip_drawn = find(ui::Role::Button, "Doorway", {false, true, false});
  ASSERT_NE(chip_drawn, nullptr);
  move(middle(*chip_drawn));
  const int picked_hovered = vertices;
  picked = false;
  frame();
  const int unpicked_hovered = vertices;
  EXPECT_EQ(picked_hovered, picked_alone);
  EXPECT_GT(picked_hovered, unpicked_hovered);
  EXPECT_NE(seen(ui::Role::Button, "Doorway", false, false), nullptr);
}

TEST(AtPercent, ScalesEveryChannelAlphaTooToTheNearest) {
  using app::theme::Rgba;
  struct Case {
    Rgba colour;
    int percent;
    Rgba want;
  };
  const Case cases[] = {
      {{200, 100, 50, 255}, 12, {24, 12, 6, 31}},   // 30.6 → 31
      {{25, 75, 125, 250}, 70, {18, 53, 88, 175}},  // halves up: 17.5 → 18, 87.5 → 88
      {{255, 255, 255, 255}, 150, {255, 255, 255, 255}},
      {{10, 20, 30, 40}, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(at_percent(c.colour, c.percent), c.want) << c.percent;
}

TEST_F(Controls, PickedSolidFillsTheBodysButtonsInAccentAndPutsTheStyleBack) {
  ImVec4 inside{}, before{}, after{};
  int answer = 0;
  body = [&] {
    before = ImGui::GetStyleColorVec4(ImGuiCol_Button);
    answer = picked_solid(kit.palette, [&] {
      inside = ImGui::GetStyleColorVec4(ImGuiCol_Button);
      return 7;
    });
    after = ImGui::GetStyleColorVec4(ImGuiCol_Button);
  };
  frame();
  const ImVec4 accent = ui::colour(kit.palette.accent);
  EXPECT_EQ(answer, 7);
  EXPECT_TRUE(inside.x == accent.x && inside.y == accent.y && inside.z == accent.z &&
              inside.w == accent.w);
  EXPECT_TRUE(after.x == before.x && after.y == before.y && after.z == before.z &&
              after.w == before.w);
}

TEST(SegmentWidths, ShareTheTotalByTheirWordsOrFitTheirWords) {
  struct Case {
    std::vector<float> words;
    std::optional<float> total;
    float edge;
    std::vector<float> want;
  };
  const Case cases[] = {
      // Shares of 100 by 18 and 38, of 56.
      {{10, 30}, 100, 2, {100.0f * 18 / 56, 100.0f * 38 / 56}},
      // A total too small: each keeps its words and margins of 4 and 1.
      {{10, 30}, 20, 2, {20, 40}},
      // No total: margins of 14, and the edge's past 1 (at most 8).
      {{10, 30}, std::nullopt, 2, {40, 60}},
      {{10}, std::nullopt, 20, {54}},
      {{10}, std::nullopt, 0.5f, {38}},
      // Empty words share alike.
      {{0, 0, 0}, 90, 1, {30, 30, 30}},
      {{}, 90, 1, {}},
  };
  for (const Case& c : cases) {
    const std::vector<float> got = segment_widths(c.words, c.total, c.edge);
    ASSERT_EQ(got.size(), c.want.size());
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.want[k], 1e-3f) << k;
  }
}

TEST_F(Controls, SegmentsShowTheCurrentOneGiveTheClickAndExplainAnOffOne) {
  const Seg segs[] = {
      {"Normal", "Normal text", "Text at its normal size", "", true},
      {"Large", "Large text", "", "", true},
      {"Larger", "Larger text", "", "Close the job first", false},
  };
  const SegStyle style{&look.type_ramp.strong, 2, kit.palette.field_border};
  std::optional<std::size_t> clicked;
  std::optional<std::size_t> current = 1;
  std::optional<float> total = 300;
  body = [&] {
    const auto got = segmented_in(kit, segs, current, total, 30, style);
    if (got) clicked = got;
  };
  frame();
  const ui::Drawn* normal = find(ui::Role::Button, "Normal text", {});
  const ui::Drawn* large = find(ui::Role::Button, "Large text", {false, true, false});
  const ui::Drawn* larger = find(ui::Role::Button, "Larger text", {true, false, false});
  ASSERT_TRUE(normal && large && larger);
  EXPECT_EQ(normal->rect.size.y, 30.0f);
  EXPECT_EQ(large->rect.min.x, normal->rect.min.x + normal->rect.size.x) << "no gap";
  const std::vector<float> words = {words_w("Normal"), words_w("Large"), words_w("Larger")};
  const std::vector<float> want = segment_widths(words, total, 2);
  EXPECT_NEAR(normal->rect.size.x, want[0], 1e-3f);
  EXPECT_NEAR(larger->rect.size.x, want[2], 1e-3f);
  EXPECT_NEAR(normal->rect.size.x + large->rect.size.x + larger->rect.size.x, 300.0f, 1e-2f);

  EXPECT_EQ(tip_of("Normal text"), "Text at its normal size");
  EXPECT_EQ(tip_of("Larger text"), "Close the job first");
  EXPECT_EQ(tip_of("Large text"), "no tip");

  const ui::Vec at_larger = middle(*larger), at_normal = middle(*normal);
  press_at(at_larger);
  EXPECT_FALSE(clicked) << "an off segment is never the answer";
  press_at(at_normal);
  EXPECT_EQ(clicked, 0u);

  // No current segment: none is shown picked; with none at all nothing is drawn.
  current.reset();
  frame();
  for (const char* name : {"Normal text", "Large text"})
    EXPECT_NE(seen(ui::Role::Button, name, false, false), nullptr) << name;
  int vertices = -1;
  body = [&] {
    vertices = painted([&] { segmented_in(kit, {}, std::nullopt, std::nullopt, 30, style); });
  };
  frame();
  EXPECT_EQ(vertices, 0);
}

// What a click copies is the caller's plain text, whether the label shows it in one style or in
// runs with tabular digits; hovering copies nothing, and the keyboard's activation copies too.
TEST_F(Controls, ACopyableLabelCopiesThePlainTextOnlyWhenClickedAndSaysSoInItsTip) {
  struct Case {
    const char* shown;
    bool runs;  // laid out in runs rather than one style
    const char* plain;
    const char* tip;
  };
  const Case cases[] = {
      {"1,234.50 SF", false, "1234.50", "Copy 1234.50, to paste it into your quote"},
      {"12'6 x 15'0", true, "12'6 x 15'0", "Copy 12'6 x 15'0, to paste it into your quote"},
      {"100% wool", false, "", "Copy , to paste it into your quote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    std::vector<bool> answers;
    std::uint32_t item = 0;
    bool focus = false;
    body = [&] {
      if (focus) {  // as the toolkit's keyboard navigation leaves it on the label
        ImGui::SetFocusID(item, ImGui::GetCurrentWindow());
        GImGui->NavDisableHighlight = false;
      }
      const app::theme::Font& style = look.type_ramp.small;
      const ui::Id id{"figure", 7};
      answers.push_back(
          c.runs ? field::copyable(kit, app::theme::Font::numbers(style, c.shown, kit.palette.ink),
                                   c.plain, id)
                 : field::copyable(kit, style, kit.palette.ink, c.shown, c.plain, id));
      item = ImGui::GetItemID();
    };
    ImGui::SetClipboardText("before");
    frame();
    const ui::Drawn* label = find(ui::Role::Button, c.shown);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(tip_of(c.shown), c.tip);

    answers.clear();
    move(middle(*label));
    frame();
    EXPECT_EQ(ui::cursor_set(), ui::Cursor::PointingHand);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_STREQ(ImGui::GetClipboardText(), "before");

    answers.clear();
    press_at(middle(*label));
    EXPECT_EQ(std::count(answers.begin(), answers.end(), true), 1);
    EXPECT_STREQ(ImGui::GetClipboardText(), c.plain);

    ImGui::SetClipboardText("before");
    // The toolkit activates the control holding the keyboard with Space once its keyboard
    // navigation is on.
    ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    focus = true;
    frame();
    focus = false;
    answers.clear();
    press(ui::Key::Space);
    frame();
    EXPECT_EQ(std::count(answers.begin(), answers.end(), true), 1);
    EXPECT_STREQ(ImGui::GetClipboardText(), c.plain);
  }
}

}  // namespace
}  // namespace grimsell::controls
