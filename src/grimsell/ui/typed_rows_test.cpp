// The Properties row grid and the typed rows on it, in a toolkit context with no window: rows
// that touch and what keeps them apart, the pull-ups under a rule, the segmented row's two
// layouts, the rows' sizes at a few widths, and the typed rows' commits, refusals, empty words
// and locked rooms by scripted keys and clicks.
#include "grimsell/ui/typed_rows.hpp"
#include "grimsell/panels/parsers.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/row_grid.hpp"
#include "grimsell/ui/test_harness.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {
namespace {

// A panel `panel` points wide with no padding, drawing `body` every frame.
struct Rows : ::testing::Test, ui::testing::Harness {
  // Must stay declared above `kit`, which is built from it: members are initialised in the order
  // they are declared.
  app::theme::Look look = *app::theme::Look::load();
  controls::Kit kit{look, look.light};
  // Read anew in each frame, so a test can change the width between two frames.
  float panel = 300;
  // Does nothing until a test sets it, so a frame can be drawn before that.
  std::function<void()> body = [] {};

  Rows() {
    draw = [this] {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({panel, 700});
      // The window takes its padding when it begins, so the style is popped right after and `body`
      // runs with the toolkit's own padding.
      ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
      ImGui::Begin("rows", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                       ImGuiWindowFlags_NoMove);
      ImGui::PopStyleVar();
      body();
      ImGui::End();
    };
  }
  static float top(const controls::RowSpace& r) { return r.min.y; }
  static float bottom(const controls::RowSpace& r) { return r.max.y; }
  static float cursor_y() { return ImGui::GetCursorScreenPos().y; }
  const ui::Drawn& must(ui::Role role, std::string_view name) const {
    const ui::Drawn* d = find(role, name);
    EXPECT_NE(d, nullptr) << name;
    // A missing item fails the test but still gives something to refer to, so the checks that
    // follow run on empty values instead of a null pointer.
    static const ui::Drawn none{};
    return d != nullptr ? *d : none;
  }
  bool shows(std::string_view words) const { return find(ui::Role::Text, words) != nullptr; }
  // Clicks into the field, selects what it holds and types over it.
  void retype(std::string_view field, std::string_view text) {
    EXPECT_TRUE(type_over(field, text)) << field;
  }
};

// ---- The row grid ----

TEST_F(Rows, RowsTouchUnlessSomethingStandsBetweenAndAFlushHeadingSitsOnTheRule) {
  struct Case {
    const char* what;
    bool button_between;
    bool flush;
  };
  const Case cases[] = {
      {"two rows", false, false},
      {"a button between", true, false},
      {"a heading flush under the rule", false, true},
      {"a heading after the rows", false, false},
  };
  const float space = look.space_2;
  // With a space of 0 the flush heading and the ordinary one would be expected at the same place,
  // and the test would prove nothing.
  ASSERT_GT(space, 0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    controls::RowSpace first, second;
    float heading = 0;
    // The case's words choose what is drawn: a heading case whose text lost the word "heading"
    // would draw a second row instead.
    const bool heading_case = std::string_view(c.what).find("heading") != std::string_view::npos;
    // Holds references to this turn's locals, so it may run only while they live; the next turn
    // sets a new body before drawing a frame.
    body = [&] {
      first = controls::row_space(kit, controls::Sense::Hover, "first", 200, 30);
      if (c.button_between) ui::button("Between");
      if (heading_case) {
        if (c.flush) controls::flush_under_row(kit);
        heading = cursor_y();
        ui::text("Heading", false);
      } else {
        second = controls::row_space(kit, controls::Sense::Hover, "second", 200, 30);
      }
    };
    frame();
    if (heading_case) {
      // An ordinary heading stands `space_2` below the row's end; flush, it starts exactly where
      // the row ended.
      EXPECT_FLOAT_EQ(heading, bottom(first) + (c.flush ? 0.0f : space));
    } else if (c.button_between) {
      const ui::Drawn& button = must(ui::Role::Button, "Between");
      // After a button the second row isn't pulled up: it keeps the toolkit's usual spacing below
      // the button.
      EXPECT_FLOAT_EQ(top(second),
                      button.rect.min.y + button.rect.size.y + ImGui::GetStyle().ItemSpacing.y);
    } else {
      EXPECT_FLOAT_EQ(top(second), bottom(first));
    }
  }
}

// A row is pulled up against the one before by a record of where that one ended. First a stale
// record from the last frame must not count, then no record may be kept when the look has no space
// after rows.
TEST_F(Rows, ARecordCountsOnlyInItsOwnFrameAndNoneIsKeptWithoutSpacingAfterRows) {
  // The last frame's row ended where this frame's first row starts: it isn't pulled up.
  controls::RowSpace row;
  body = [&] { row = controls::row_space(kit, controls::Sense::Hover, "row", 200, 30); };
  frame();
  // Where the cursor stood after the last frame's row: its end plus the space that follows a row.
  // A stale record would match exactly here.
  const float ended = bottom(row) + look.space_2;
  controls::RowSpace next;
  body = [&] {
    // The toolkit adds its item spacing after the dummy, so the dummy is that much shorter and the
    // cursor lands on `ended`.
    ImGui::Dummy({1, ended - ImGui::GetStyle().ItemSpacing.y});
    next = controls::row_space(kit, controls::Sense::Hover, "next", 200, 30);
  };
  frame();
  // Had the old record counted, the row would be `space_2` higher.
  EXPECT_FLOAT_EQ(top(next), ended);

  app::theme::Look flat = look;
  flat.space_2 = 0;
  const controls::Kit flat_kit{flat, flat.light};
  // Starts out holding a record, so finding none afterwards shows that the body ran and read it.
  std::optional<controls::RowEnd> kept{controls::RowEnd{}};
  body = [&] {
    // An area of its own, which no row has ended in yet.
    ImGui::BeginChild("flat", {200, 200});
    controls::row_space(flat_kit, controls::Sense::Hover, "a", 200, 30);
    controls::row_space(flat_kit, controls::Sense::Hover, "b", 200, 30);
    // Read inside the child area, right after two rows have ended in it.
    kept = controls::row_end_record();
    ImGui::EndChild();
  };
  frame();
  EXPECT_EQ(kept, std::nullopt);
}

TEST_F(Rows, AFieldUnderARuleMovesUpByHalfTheHeightsDifferenceOnlyRightAfterARow) {
  // `up` is the move expected, in points: (40 - 26) / 2 = 7 and (28 - 26) / 2 = 1. A row as low as
  // the field or lower moves nothing, so a field is never pushed down, and with a button between
  // there is no pull-up at all.
  struct Case {
    float row_h, field_h;
    bool after_row;
    float up;
  };
  const Case cases[] = {
      {28, 26, true, 1}, {26, 26, true, 0},  {20, 26, true, 0},
      {40, 26, true, 7}, {28, 26, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row_h << " " << c.field_h << " " << c.after_row);
    float before = 0, after = 0;
    body = [&] {
      controls::row_space(kit, controls::Sense::Hover, "row", 200, 30);
      if (!c.after_row) ui::button("Between");
      // The cursor is read on both sides of the call, so its own move is measured without the
      // spacing before it.
      before = cursor_y();
      controls::field_under_rule(kit, c.row_h, c.field_h);
      after = cursor_y();
    };
    frame();
    EXPECT_FLOAT_EQ(before - after, c.up);
  }
}

TEST_F(Rows, ASegmentedRowStandsBesideItsLabelWhenBothFitElseUnderItAcrossTheWidth) {
  const std::array segments{controls::Seg{"Inches", "Inches", "", "", true},
                            controls::Seg{"mm", "mm", "", "", true}};
  std::optional<std::size_t> picked;
  int clicks = 0;
  float start = 0;
  controls::RowSpace after;
  body = [&] {
    start = cursor_y();
    // Answers in the frame of a click and is empty otherwise; counting the answers shows that one
    // click doesn't answer twice.
    if (auto got = controls::seg_row_noted(kit, {"Unit", "for thicknesses"}, segments, 0)) {
      picked = got;
      ++clicks;
    }
    // The row after shows where the segmented row ended, since the two touch.
    after = controls::row_space(kit, controls::Sense::Hover, "after", 100, 30);
  };
  const float rule = look.light.stroke_rule;
  struct Case {
    float panel;
    bool beside;
  };
  // At 400 points the label and both segments fit side by side; at 120 they don't.
  for (const Case c : {Case{400, true}, Case{120, false}}) {
    SCOPED_TRACE(c.panel);
    panel = c.panel;
    frame();
    frame();
    const ui::Drawn& label = must(ui::Role::Text, "Unit");
    const ui::Drawn& inches = must(ui::Role::Button, "Inches");
    const ui::Drawn& mm = must(ui::Role::Button, "mm");
    // The last argument of the row, 0, is the index of the segment in use.
    EXPECT_TRUE(inches.state.selected);
    const float right = mm.rect.min.x + mm.rect.size.x;
    EXPECT_NEAR(right, c.panel, 0.5f);  // the control ends at the row's right edge
    if (c.beside) {
      EXPECT_GE(top(after) - start, 34.0f + rule);  // the next row sits on this one's rule
      // At least 16 points separate the label from the first segment, less half a pixel for
      // rounding.
      EXPECT_GT(inches.rect.min.x, label.rect.min.x + label.rect.size.x + 16.0f - 0.5f);
      // Starting above the label's bottom edge means the two stand on the same line.
      EXPECT_LT(inches.rect.min.y, label.rect.min.y + label.rect.size.y);
    } else {
      EXPECT_FLOAT_EQ(inches.rect.min.x, 0.0f);  // stretched over the whole width
      EXPECT_GE(inches.rect.min.y, label.rect.min.y + label.rect.size.y);
      // Strictly more than the one-line height, because the label now takes a line of its own.
      EXPECT_GT(top(after) - start, 34.0f + rule);
    }
  }
  // Copied, so its rectangle stays as read while the click is played. The panel is still 120 wide
  // here, so the click goes to the stacked layout.
  const ui::Drawn mm = must(ui::Role::Button, "mm");
  press_at({mm.rect.min.x + mm.rect.size.x / 2, mm.rect.min.y + mm.rect.size.y / 2});
  // Segments count from 0, so 1 is "mm".
  EXPECT_EQ(picked, 1u);
  EXPECT_EQ(clicks, 1);
}

// ---- The typed rows ----

TEST(RowWidths, TheFieldTakesItsShareOfThePanelWithinItsBoundsAndTheLabelTheRest) {
  struct Case {
    float panel;
    controls::RowWidths said, grid;
  };
  // With a gap of 8. At 200 the shares of 110 and 90 are raised to 120 and 110; at 600 the shares
  // of 330 and 270 are cut to 220 and 180; at 100 the rest would be negative, 100 - 120 - 8 = -28,
  // so the label takes its minimum.
  const Case cases[] = {
      {200, {72, 120}, {82, 110}},
      {300, {127, 165}, {157, 135}},
      {600, {372, 220}, {412, 180}},
      {100, {40, 120}, {40, 110}},  // the label never narrower than 40
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    const controls::RowWidths said = controls::said_widths(c.panel, 8);
    const controls::RowWidths grid = controls::grid_widths(c.panel, 8);
    EXPECT_FLOAT_EQ(said.field, c.said.field);
    EXPECT_FLOAT_EQ(said.label, c.said.label);
    EXPECT_FLOAT_EQ(grid.field, c.grid.field);
    EXPECT_FLOAT_EQ(grid.label, c.grid.label);
  }
}

TEST_F(Rows, TheDrawnFieldsTakeTheirWidthsAtTwoPanelWidths) {
  // Both stay empty, so both rows draw their empty words in each frame.
  std::string thick, words;
  body = [&] {
    controls::typed_row(kit, field::FieldId::of("product-thickness", "pad"), "Thickness", thick,
                        "The pad's thickness", openings::thickness);
    controls::field_typed_or(kit, field::FieldId::of("door-field", "leads"), "Leads to",
                             "NOT MEASURED", std::nullopt, words, "Where the door goes",
                             openings::words);
  };
  // Each array is a panel width, then the field width expected of the typed row and of the grid
  // row.
  for (const auto [width, said, grid] :
       {std::array{200.0f, 120.0f, 110.0f}, std::array{600.0f, 220.0f, 180.0f}}) {
    SCOPED_TRACE(width);
    panel = width;
    frame();
    EXPECT_FLOAT_EQ(must(ui::Role::Field, "Thickness").rect.size.x, said);
    EXPECT_FLOAT_EQ(must(ui::Role::Field, "Leads to").rect.size.x, grid);
    // The grid row's text and empty words hug the right edge, the typed row's the left.
    EXPECT_FLOAT_EQ(must(ui::Role::Field, "Leads to").rect.min.x + grid, width);
    std::vector<ui::Rect> empty;
    // Two rows draw the same words, so a search by name can't tell them apart. They are gathered
    // in drawing order: the thickness first, the grid row second.
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Text && d.label == "NOT MEASURED") empty.push_back(d.rect);
    ASSERT_EQ(empty.size(), 2u);
    // The left edge is checked for the typed row and the right edge for the grid row, each 12
    // points inside its field.
    EXPECT_NEAR(empty[0].min.x, must(ui::Role::Field, "Thickness").rect.min.x + 12.0f, 0.01f);
    EXPECT_NEAR(empty[1].min.x + empty[1].size.x, width - 12.0f, 0.01f);
  }
}

// A furniture piece's name on the grid, and a product's thickness, stored as the rows answer.
struct TypedRows : Rows {
  // The name starts empty and the thickness filled, so the first frame shows one row with its
  // empty words and one without.
  std::string name, thick = "3/4\"";
  int name_commits = 0;
  // Two layers: the outer is empty while the row has answered nothing, the inner is empty when the
  // answer was to clear the thickness.
  std::optional<std::optional<job::Thick>> thick_answer;
  // Holds a room's name to lock the name row; the thickness row never looks at it.
  std::optional<std::string_view> locked;

  TypedRows() {
    body = [this] {
      controls::group_header(kit, "Piece");
      if (auto got = controls::field_typed_or(kit, field::FieldId::of("furniture-field", "name"),
                                              "Name", "Not named", locked, name,
                                              "What the piece is", furnish::name)) {
        ++name_commits;
        // Stored at once, so the next frame hands the row the new text as its stored value, as a
        // panel would.
        name = *got;
      }
      if (auto got =
              controls::typed_row(kit, field::FieldId::of("product-thickness", "own"), "Thickness",
                                  thick, "How thick it is", openings::thickness)) {
        thick_answer = got;
        // A cleared thickness is stored as empty text, which brings the empty words back.
        thick = *got ? (*got)->text : "";
      }
      ui::button("Elsewhere");
    };
    // One frame up front, so a test can find and click the fields straight away.
    frame();
  }
  // The tip given to the field of this name.
  std::string field_tip(std::string_view name) const {
    const ui::Drawn& field = must(ui::Role::Field, name);
    // A tip's label is the tip's own text, so the field it belongs to is found by comparing
    // rectangles.
    for (const ui::Drawn& t : tips)
      if (t.rect == field.rect) return t.label;
    // Words instead of an empty string, so a failed comparison says what went wrong.
    return "no tip";
  }
};

TEST_F(TypedRows, EmptyWordsShowOnlyWhileNothingIsStoredTypedOrRefused) {
  EXPECT_TRUE(shows("Not named"));
  EXPECT_EQ(field_tip("Name"), "What the piece is");
  // Types nothing: the click alone gives the field the keyboard, which is enough to take the words
  // away.
  retype("Name", "");
  EXPECT_FALSE(shows("Not named"));  // gone as soon as the field takes the keyboard
  // Only spaces over an unnamed piece: unchanged, no sentence, and the words come back.
  type("   ");
  press(ui::Key::Enter);
  frame();
  // The spaces are trimmed and leave the same empty text as is stored, so nothing is committed and
  // the reader's refusal isn't shown.
  EXPECT_EQ(name_commits, 0);
  EXPECT_FALSE(shows("Type what it is: Sofa, Piano."));
  EXPECT_TRUE(shows("Not named"));
  // A name typed with spaces around it is kept without them.
  retype("Name", "  Piano bench ");
  press(ui::Key::Enter);
  frame();
  EXPECT_EQ(name_commits, 1);
  EXPECT_EQ(name, "Piano bench");
  EXPECT_FALSE(shows("Not named"));
  const ui::Drawn& header = must(ui::Role::Text, "Piece");
  // The heading band is 28 points high and starts `space_2` below the top of the window, which has
  // no padding.
  EXPECT_FLOAT_EQ(header.rect.size.y, 28.0f);
  EXPECT_FLOAT_EQ(header.rect.min.y, look.space_2);
}

TEST_F(TypedRows, ARefusedNameStaysWithItsSentenceUnderTheRowUntilEscape) {
  name = "Sofa";
  frame();
  // The same spaces as over an unnamed piece, but now they differ from the stored "Sofa", so the
  // reader is asked and refuses.
  retype("Name", "   ");
  press(ui::Key::Enter);
  frame();
  EXPECT_EQ(name_commits, 0);
  // A refusal leaves the stored name as it was.
  EXPECT_EQ(name, "Sofa");
  const ui::Drawn& why = must(ui::Role::Text, "Type what it is: Sofa, Piano.");
  const ui::Drawn& field = must(ui::Role::Field, "Name");
  EXPECT_GE(why.rect.min.y, field.rect.min.y + field.rect.size.y);
  EXPECT_FALSE(shows("Not named"));
  // A frame with no input: the sentence comes from the field's record, not from the key press.
  frame();
  EXPECT_TRUE(shows("Type what it is: Sofa, Piano."));  // every frame while held
  press(ui::Key::Escape);
  frame();
  EXPECT_FALSE(shows("Type what it is: Sofa, Piano."));
  EXPECT_EQ(name_commits, 0);
  // Escape drops the record itself, not just the sentence drawn from it.
  EXPECT_FALSE(field::read_typing(field::FieldId::of("furniture-field", "name")));
}

// The pointer rests on the field it clicked into: the refusal made by Enter shows in that very
// frame, and the field's tip, which opens under the pointer over the sentence, keeps back until
// the refusal goes. The tip is still the field's, given every frame.
TEST_F(TypedRows, ARefusalShowsAtOnceAndTheFieldsTipKeepsBackWhileItShows) {
  name = "Sofa";
  frame();
  const struct {
    const char* field;
    const char* typed;
    const char* tip;
    std::string why;
  } cases[] = {
      {"Name", "   ", "What the piece is", "Type what it is: Sofa, Piano."},
      {"Thickness", "abc", "How thick it is", openings::thickness("abc").error()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    retype(c.field, c.typed);
    const ui::Drawn& field = must(ui::Role::Field, c.field);
    // Inside the field, 8 points from its left edge and halfway down.
    move({field.rect.min.x + 8, field.rect.min.y + field.rect.size.y / 2});
    // One long frame stands for the rest the pointer needs before a tip opens.
    frame(0.6f);
    ASSERT_NE(find(ui::Role::Tip, c.tip), nullptr) << "resting on the field shows its tip";
    press(ui::Key::Enter);
    // Searched without drawing another frame after Enter: a sentence that came one frame late
    // would fail here.
    const ui::Drawn* why = find(ui::Role::Text, c.why);
    ASSERT_NE(why, nullptr) << "the refusal in the frame of Enter";
    EXPECT_GE(why->rect.min.y, field.rect.min.y + field.rect.size.y) << "under the row";
    EXPECT_EQ(find(ui::Role::Tip, c.tip), nullptr);
    // Tips given and tips showing are kept apart: the field still gives its tip, though none is on
    // the screen.
    EXPECT_EQ(field_tip(c.field), c.tip);
    // Long frames again, each enough to open the tip if the refusal didn't hold it back.
    for (int i = 0; i < 3; ++i) {
      frame(0.6f);
      EXPECT_EQ(find(ui::Role::Tip, c.tip), nullptr) << "the pointer still resting, frame " << i;
      EXPECT_TRUE(shows(c.why));
    }
    // Typed into again, the refusal goes and the tip comes back after a rest.
    type("1");
    frame(0.6f);
    EXPECT_NE(find(ui::Role::Tip, c.tip), nullptr);
    // Drops the typing and moves the pointer off the window, so the next case starts with nothing
    // typed and no tip open.
    press(ui::Key::Escape);
    frame();
    move({-1, -1});
  }
}

TEST_F(TypedRows, ClearingAThicknessAnswersTheClearedValueAndTheSameTextAnswersNothing) {
  // Differs from the stored text in its outer spaces alone, so it counts as unchanged and the row
  // answers nothing.
  retype("Thickness", " 3/4\"  ");
  press(ui::Key::Enter);
  frame();
  EXPECT_EQ(thick_answer, std::nullopt);
  retype("Thickness", "");
  press(ui::Key::Enter);
  frame();
  // Clearing is a commit like any other; a caller that looked at the inner value alone would take
  // it for no answer.
  ASSERT_TRUE(thick_answer.has_value());    // an answer ...
  EXPECT_FALSE(thick_answer->has_value());  // ... that clears it
  EXPECT_EQ(thick, "");
  EXPECT_TRUE(shows("NOT MEASURED"));
}

TEST_F(TypedRows, ALockedRowIsAFactWithTheLockTipAndTakesNoTyping) {
  locked = "Den";
  struct Case {
    const char* stored;
    const char* value;
  };
  // An unnamed piece shows the row's empty words as its value, a named one its name.
  for (const Case& c : {Case{"", "Not named"}, Case{"Sofa", "Sofa"}}) {
    SCOPED_TRACE(c.stored);
    name = c.stored;
    frame();
    // The locked row draws no typing field at all, so there is nothing for a click or a key to
    // reach.
    EXPECT_EQ(find(ui::Role::Field, "Name"), nullptr);
    EXPECT_TRUE(shows(c.value));
    EXPECT_EQ(tip_of("Name"), "Den is locked: pick the room and press L to unlock it.");
    // The caller's tip tells what to type, which is no use while locked; the lock's tip takes its
    // place.
    for (const ui::Drawn& t : tips) EXPECT_NE(t.label, "What the piece is");  // not the caller's
  }
  EXPECT_EQ(name_commits, 0);
}

// Each row the Properties groups and the product editor show, with its kind and reader: what
// it says while empty and what a typed text commits (written back as text).
TEST_F(Rows, EveryRowOfThePanelsShowsItsEmptyWordsAndCommitsWhatItsReaderTakes) {
  using Draw = std::function<std::optional<std::string>(const controls::Kit&)>;
  // The rows share a kind and differ by part, so typing left in one case's field can't turn up in
  // another's.
  const auto id = [](std::string_view part) { return field::FieldId::of("row-instance", part); };
  // A commit that clears the value reads "(none)", which sets it apart from no commit at all.
  const auto said = [](const std::optional<std::string>& w) { return w.value_or("(none)"); };
  const auto thick = [](const std::optional<job::Thick>& t) {
    return t ? t->text : std::string("(none)");
  };
  // Keeps "nothing committed" empty and turns a committed value into text, so readers with
  // different results fit one table.
  const auto map = [](auto got, auto text) -> std::optional<std::string> {
    if (!got) return std::nullopt;
    return text(*got);
  };
  // Names no room, so the grid rows below are drawn as fields that can be typed into.
  const std::optional<std::string_view> open;
  struct Case {
    const char* name;   // the field's name
    const char* empty;  // its empty words
    const char* typed;
    const char* kept;  // the committed value as text
    Draw draw;
  };
  const auto same = [](const std::string& s) { return s; };
  const auto sheet = [](const units::Length& l) { return l.fmt_sheet(); };
  const Case cases[] = {
      {"Subfloor is", "Not noted", " Plywood ", "Plywood",
       [&](const controls::Kit& k) {
         return map(controls::typed_row_or(k, id("subfloor"), "Subfloor is", "Not noted", "", "",
                                           field::plain_words),
                    same);
       }},
      {"Problem 1, where", "Not noted", "By the door", "By the door",
       [&](const controls::Kit& k) {
         // Here the label drawn, "Where", differs from the row's name; the test finds both the
         // label and the field by the name.
         return map(
             controls::typed_row_said(k, id("where"), {"Where", "Problem 1, where", "Not noted"},
                                      "", "", openings::words),
             said);
       }},
      {"Degrees, clockwise from up", "NOT MEASURED", "370", "10",
       [&](const controls::Kit& k) {
         // A full turn is taken off: 370 - 360 = 10.
         return map(controls::typed_row_said(k, id("north"),
                                             {"Degrees, clockwise from up",
                                              "Degrees, clockwise from up", "NOT MEASURED"},
                                             "", "", openings::degrees),
                    [](job::North n) { return std::to_string(n.degrees); });
       }},
      {"Thickness", "NOT MEASURED", "1/2", "1/2",
       [&](const controls::Kit& k) {
         return map(
             controls::typed_row(k, id("thickness"), "Thickness", "", "", openings::thickness),
             thick);
       }},
      {"Rise off subfloor", "NOT MEASURED", "3/8", "3/8",
       [&](const controls::Kit& k) {
         return map(controls::field_typed_or(k, id("rise"), "Rise off subfloor", "NOT MEASURED",
                                             open, "", "", openings::thickness),
                    thick);
       }},
      {"Molding", "Not picked", "Quarter round", "Quarter round",
       [&](const controls::Kit& k) {
         return map(controls::field_typed_or(k, id("molding"), "Molding", "Not picked", open, "",
                                             "", openings::words),
                    said);
       }},
      {"Sill is", "NOT MEASURED", " Marble ", "Marble",
       [&](const controls::Kit& k) {
         return map(controls::field_typed_or(k, id("sill"), "Sill is", "NOT MEASURED", open, "", "",
                                             field::plain_words),
                    same);
       }},
      {"From corner", "NOT MEASURED", "3", "3'0",
       [&](const controls::Kit& k) {
         // A bare number is read as feet here, so "3" is written back as 3'0, while the thickness
         // readers keep the text as typed.
         return map(controls::field_typed_or(k, id("corner"), "From corner", "NOT MEASURED", open,
                                             "", "", openings::window_length),
                    sheet);
       }},
      {"From left wall", "NOT MEASURED", "2'6", "2'6",
       [&](const controls::Kit& k) {
         return map(controls::field_typed_or(k, id("left wall"), "From left wall", "NOT MEASURED",
                                             open, "", "", furnish::from_wall),
                    sheet);
       }},
      {"Name", "Not named", "Piano", "Piano",
       [&](const controls::Kit& k) {
         return map(controls::field_typed_or(k, id("name"), "Name", "Not named", open, "", "",
                                             furnish::name),
                    same);
       }},
      {"Depth", "NOT MEASURED", "3", "3'0",
       [&](const controls::Kit& k) {
         return map(controls::field_typed_or(k, id("depth"), "Depth", "NOT MEASURED", open, "", "",
                                             furnish::size),
                    [](const job::furniture::Size& s) { return s.length.fmt_sheet(); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::string> kept;
    int commits = 0;
    body = [&] {
      // Each row is handed empty text as its stored value in every frame, so what it commits is
      // kept here and never shown back to it.
      if (auto got = c.draw(kit)) {
        kept = got;
        ++commits;
      }
      ui::button("Elsewhere");
    };
    frame();
    // Checked before the field is clicked, since the words go as soon as it takes the keyboard.
    EXPECT_TRUE(shows(c.empty));
    EXPECT_NE(find(ui::Role::Text, c.name), nullptr);  // the label, by the row's name
    retype(c.name, c.typed);
    press(ui::Key::Enter);
    // A frame more after Enter, so a row that answered the same commit again would be counted
    // twice.
    frame();
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(kept, c.kept);
  }
}

}  // namespace
}  // namespace grimsell
