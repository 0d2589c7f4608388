// The card kit and its words: the words and sizes as tables, then, in a toolkit context with no
// window, fact rows that touch and grow with a wrapped value, a heading under a rule, card margins
// by stroke, the field row, the help button's look at rest and hovered, and the undo and redo
// arrows.
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/fact_kit_test_util.hpp"
#include "grimsell/ui/fact_sizes.hpp"
#include "grimsell/ui/fact_words.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/pick_grid.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/typed_rows.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {
namespace {

using ui::testing::FactKit;

// ---- Words ----

TEST(FactWords, AndListJoinsWithCommasAndOneAnd) {
  struct Case {
    std::vector<std::string> words;
    const char* joined;
  };
  // The table asks for an empty string for no words, a lone word unchanged, and no comma before
  // the "and".
  const Case cases[] = {
      {{}, ""},
      {{"a"}, "a"},
      {{"a", "b"}, "a and b"},
      {{"a", "b", "c"}, "a, b and c"},
      {{"Den", "Hall", "Bath", "Kitchen"}, "Den, Hall, Bath and Kitchen"},
  };
  for (const Case& c : cases) EXPECT_EQ(and_list(c.words), c.joined) << c.joined;
}

// ---- Sizes ----

TEST(FactSizes, CardMarginsFieldBoxesAndFactColumns) {
  // Strokes 0 and 1 both leave the full 12, since the excess over 1 is clamped at 0. Stroke 9
  // takes off 8 and stroke 10 would take off 9, but the clamp at 8 holds both at 4.
  const std::pair<float, float> margins[] = {{0, 12}, {1, 12}, {2, 11}, {3, 10}, {9, 4}, {10, 4}};
  for (const auto& [stroke, margin] : margins) EXPECT_EQ(card_margin(stroke), margin) << stroke;
  // Widths 100 and 200 give 45 and 90, both raised to 110; 300 gives 135, inside the range; 500
  // gives 225, cut to 180.
  const std::pair<float, float> boxes[] = {{100, 110}, {200, 110}, {300, 135}, {500, 180}};
  for (const auto& [width, box] : boxes) EXPECT_EQ(field_box_w(width), box) << width;
  struct Columns {
    float width, label, label_col, value_col;
  };
  // At width 300 the value's floor is 120, so it takes over once the label passes 168. For label
  // 400 the remainder is -112: the label's area is capped at 300 and the value still gets 120.
  const Columns columns[] = {
      {300, 100, 100, 188},  // the rest less 12
      {300, 300, 300, 120},  // a label as wide as the panel leaves the value 0.4 of it
      {300, 400, 300, 120},
  };
  for (const Columns& c : columns) {
    const FactColumns got = fact_columns(c.width, c.label);
    EXPECT_EQ(got.label, c.label_col) << c.label;
    EXPECT_EQ(got.value, c.value_col) << c.label;
  }
  // 13 + 8 is 21, below the minimum of 34; 39 + 8 is 47, which passes it.
  EXPECT_EQ(fact_row_high(13), 34);
  EXPECT_EQ(fact_row_high(39), 47);
}

TEST(FactSizes, ALongValueKeepsItsStartAndEndsInDots) {
  // Every character one point wide, the dots too.
  const auto width = [](std::string_view s) {
    float n = 0;
    // UTF-8 continuation bytes have 10 as their top two bits, so skipping them counts characters
    // rather than bytes.
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
  };
  struct Case {
    const char* text;
    float most;
    const char* shown;
  };
  // The limit is inclusive: "12'6" is 4 wide and stays whole at 4. At 5, the dots take 1 and leave
  // room for four characters. At 0.5 not even the dots fit, yet they are still returned. Empty
  // text measures 0, so it comes back without dots.
  const Case cases[] = {
      {"12'6", 4, "12'6"},
      {"12'6 1/2", 5, "12'6\u2026"},
      {"\u00E9\u00E9\u00E9\u00E9", 3, "\u00E9\u00E9\u2026"},  // never half a character
      {"abc", 0.5f, "\u2026"},
      {"", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(cut_to_fit(c.text, c.most, width), c.shown) << c.text;
}

// A name pasted thousands of characters long is cut every frame it shows: the cut measures a few
// starts, not one per character (one per character took seconds a frame in the room card's list).
TEST(FactSizes, ALongTextIsCutWithFewMeasurements) {
  // Counts the calls to `width`, so the test checks the cost of the cut without timing it.
  int measured = 0;
  const auto width = [&measured](std::string_view s) {
    ++measured;
    float n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
  };
  std::string text;
  // Alternates a two-byte and a one-byte character, so a cut that mistook bytes for characters
  // would land in the wrong place.
  for (int i = 0; i < 5000; ++i) text += i % 2 ? "7" : "\u05e9";
  const std::string shown = cut_to_fit(text, 40, width);
  // 40 wide leaves 39 characters beside the dots: 20 of two bytes and 19 of one, 59 bytes in all,
  // which is 20 * 3 - 1.
  EXPECT_EQ(shown, text.substr(0, 20 * 3 - 1) + "\u2026");
  // One measurement checks whether the whole text fits, then halving 5000 possible starts takes at
  // most 13 more. That makes 14, within the bound of 16; a scan by character from the short end
  // would need about 40, and from the long end thousands.
  EXPECT_LE(measured, 16);
  // Cut even when it fits, and "…" alone when no start does.
  EXPECT_EQ(cut_short("abcd", 4, width), "abc\u2026");
  EXPECT_EQ(cut_short("abcd", 0, width), "\u2026");
}

TEST(FactSizes, TheGridTakesTwoColumnsOnlyWhenEveryChipFitsOne) {
  // Less the gap of 6, 206 leaves 200, or 100 a column; 207 leaves 100.5, which is floored to 100.
  EXPECT_EQ(ui::grid_column(206), 100);
  EXPECT_EQ(ui::grid_column(207), 100);
  struct Case {
    float width;
    std::vector<float> needs;
    std::size_t columns;
  };
  // No chips count as all fitting. A chip exactly as wide as the 100-point column fits, while a
  // single one at 100.5 drops the whole grid to one column. At width 100 a column is 47, too
  // narrow for 50.
  const Case cases[] = {
      {206, {}, 2},
      {206, {100, 100}, 2},
      {206, {40, 100.5f, 40}, 1},
      {100, {50}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::grid_columns(c.width, c.needs), c.columns) << c.width;
}

// ---- Drawn ----

TEST_F(FactKit, FactRowsAreAtLeast34HighTouchAndAHeadingStands12UnderTheRule) {
  // Setting `body` draws nothing by itself; `frame()` runs it, and the lookups below read what
  // that recorded.
  body = [this] {
    fact_row(kit, "Width", "12'6");
    fact_row(kit, "Length", "10'0");
    section(kit, "Walls");
  };
  frame();
  const ui::Drawn& first = must(ui::Role::Text, "Width");
  const ui::Drawn& second = must(ui::Role::Text, "Length");
  EXPECT_EQ(first.rect.size.y, 34);
  EXPECT_EQ(first.rect.size.x, panel);
  EXPECT_EQ(top(second), bottom(first)) << "consecutive rows touch";
  EXPECT_EQ(top(must(ui::Role::Heading, "Walls")), bottom(second) + 12);
  // The value hugs the row's right edge.
  const ui::Drawn& value = must(ui::Role::Text, "12'6");
  EXPECT_FLOAT_EQ(value.rect.min.x + value.rect.size.x, panel);
}

TEST_F(FactKit, AValueBesideALabelAsWideAsThePanelWrapsInAColumnOfFourTenths) {
  const std::string label(60, 'L');
  const std::string value = "one two three four five six seven eight nine ten";
  body = [&] { fact_row(kit, label, value); };
  frame();
  // 120 of the panel's 300, the share `fact_columns` keeps for the value when the label leaves
  // less.
  const float column = 0.4f * panel;
  // The expected height is measured with the toolkit's own font and wrap width, so the test
  // doesn't depend on a fixed line height.
  const float wrapped =
      ImGui::GetFont()->CalcTextSizeA(ImGui::GetFontSize(), FLT_MAX, column, value.c_str()).y;
  // Guards against the row's minimum height hiding the result. With a 13-point font, two lines and
  // the 8 of padding make exactly 34, so a shorter value would pass without showing that the row
  // grows.
  ASSERT_GT(wrapped, 2 * ImGui::GetFontSize()) << "the test needs a value of several lines";
  const ui::Drawn& row = must(ui::Role::Text, label);
  EXPECT_EQ(row.rect.size.y, wrapped + 8);
  const ui::Drawn& shown = must(ui::Role::Text, value);
  // Word wrap can leave the longest line narrower than the column, hence an upper bound. The next
  // check still requires the text to end at the panel's right edge.
  EXPECT_LE(shown.rect.size.x, column);
  EXPECT_FLOAT_EQ(shown.rect.min.x + shown.rect.size.x, panel);
}

TEST_F(FactKit, ACardsBodySitsInsideMarginsThatShrinkWithItsStroke) {
  struct Case {
    float stroke;
    float margin;
  };
  for (const Case c : {Case{1, 12}, Case{3, 10}, Case{10, 4}}) {
    body = [&] {
      card(kit, CardFrame{look.light.panel, c.stroke, look.light.border},
           [&] { fact_row(kit, "Inside", "1"); });
      // A button after the card shows where the card ended: it must start at least one margin
      // below the body. The bound is not exact, which leaves room for spacing between the two.
      ui::button("After");
    };
    frame();
    const ui::Drawn& inside = must(ui::Role::Text, "Inside");
    EXPECT_EQ(inside.rect.min.x, c.margin) << c.stroke;
    EXPECT_EQ(inside.rect.min.y, c.margin) << c.stroke;
    EXPECT_EQ(inside.rect.size.x, panel - 2 * c.margin) << "the body spans the card less margins";
    EXPECT_GE(top(must(ui::Role::Button, "After")), bottom(inside) + c.margin) << c.stroke;
  }
  // The warning card keeps 3 more at the left, where its bar is.
  body = [&] { warn_card(kit, [&] { fact_row(kit, "Warned", "1"); }); };
  frame();
  // The part of the stroke beyond 1 comes off both side margins. A stroke of 1 gives 15 at the
  // left and 12 at the right, so the row is 273 wide; a stroke of 3 gives 13, 10 and 277.
  const float e = std::clamp(static_cast<float>(look.light.stroke_rule) - 1.0f, 0.0f, 8.0f);
  const ui::Drawn& warned = must(ui::Role::Text, "Warned");
  EXPECT_EQ(warned.rect.min.x, 15 - e);
  EXPECT_EQ(warned.rect.size.x, panel - (15 - e) - (12 - e));
}

TEST_F(FactKit, AFieldRowIsAButtonNamedByLabelAndValueWithATextPointer) {
  bool clicked = false;
  // The body runs every frame, so the result is or-ed in; a plain assignment would let a later
  // frame without a click wipe out the one being tested.
  body = [&] { clicked |= field_row(kit, "Tread", "1 1/16").clicked; };
  frame();
  const ui::Drawn& row = must(ui::Role::Button, "Tread: 1 1/16");
  EXPECT_EQ(row.rect.size.x, panel);
  EXPECT_GE(row.rect.size.y, 28);
  click("Tread: 1 1/16");
  EXPECT_TRUE(clicked);
  EXPECT_EQ(ui::cursor_set(), ui::Cursor::Text);
}

TEST_F(FactKit, TheHelpButtonIsAMutedRingAtRestAndInkOnADiscWhenHovered) {
  std::vector<ImU32> colours;
  body = [&] {
    // `painted` has to run inside the body, where the panel is the current window. Each frame
    // replaces `colours`, so the checks see the latest frame drawn.
    colours = painted([&] { section_help(kit, "Walls", "How the walls were measured"); });
  };
  frame();
  // The button is looked up by its help words, not by the "?" it shows.
  const ui::Drawn& help_button = must(ui::Role::Button, "How the walls were measured");
  const ui::Drawn& title = must(ui::Role::Heading, "Walls");
  EXPECT_EQ(help_button.rect.min.x, title.rect.min.x + title.rect.size.x + 6);
  EXPECT_EQ(help_button.rect.size.x, 20);
  EXPECT_TRUE(has(colours, look.light.muted));
  EXPECT_FALSE(has(colours, look.light.subtle));
  EXPECT_EQ(tip_of("How the walls were measured"), "How the walls were measured");

  // Half of the button's 20 points each way puts the pointer at its centre. The hovered colours
  // appear in `colours` after another frame has been drawn.
  move({help_button.rect.min.x + 10, help_button.rect.min.y + 10});
  frame();
  EXPECT_TRUE(has(colours, look.light.ink));
  EXPECT_TRUE(has(colours, look.light.subtle));
}

TEST_F(FactKit, TheArrowsTipTheirKeyAndARedoWithNothingToRedoIsFadedAndDeaf) {
  struct Case {
    bool undo;
    bool enabled;
    const char* label;
    const char* tip;
  };
  // The no-break space keeps the key on the same line as the word before it when a tip wraps. The
  // tips for disabled arrows say why there is nothing to do and leave the key out.
  const Case cases[] = {
      {true, true, "Undo (Ctrl+Z)", "Undo your last change\u00A0(Ctrl+Z)"},
      {false, true, "Redo (Shift+Ctrl+Z)", "Redo the change you undid\u00A0(Shift+Ctrl+Z)"},
      {true, false, "Undo (Ctrl+Z)", "Nothing to undo yet."},
      {false, false, "Redo (Shift+Ctrl+Z)", "Nothing to redo: undo something first."},
  };
  const app::theme::Rgba faded = controls::at_percent(look.light.muted, 45);
  for (const Case& c : cases) {
    bool clicked = false;
    std::vector<ImU32> colours;
    // Captures this pass's `clicked`, `colours` and `c` by reference, so the next pass must set a
    // new `body` before it draws a frame.
    body = [&] {
      colours = painted([&] {
        clicked |= arrow_button(kit, look.radius_sm, c.undo, c.enabled, c.label).clicked;
      });
    };
    frame();
    const ui::Drawn& arrow = must(ui::Role::Button, c.label);
    EXPECT_EQ(arrow.rect.size.x, 36) << c.label;
    EXPECT_EQ(arrow.state.disabled, !c.enabled) << c.label;
    EXPECT_EQ(tip_of(c.label), c.tip);
    // Faded ink and full ink are checked as opposites: a disabled arrow must paint the first and
    // not the second, an enabled one the reverse.
    EXPECT_EQ(has(colours, faded), !c.enabled) << c.label;
    EXPECT_EQ(has(colours, look.light.ink), c.enabled) << c.label;
    // The click is sent to disabled arrows as well, where `clicked` must stay false.
    click(c.label);
    EXPECT_EQ(clicked, c.enabled) << c.label;
  }
}

}  // namespace
}  // namespace grimsell
