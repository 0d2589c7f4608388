// The room notes' rows in a toolkit context with no window: the count stepper's ends, removing a
// row while a later one is half typed, the fold heading's remembered state, and the stairs' tread
// thickness row carried out as one undo step.
#include "grimsell/panels/note_rows.hpp"
#include "grimsell/canvas/samples_test_util.hpp"
#include "grimsell/panels/notes_test_util.hpp"
#include "grimsell/panels/parsers.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "plan/details.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace grimsell::noted {
namespace {

// A panel `panel` points wide with no padding, drawing `body` every frame.
struct NoteRows : ::testing::Test, test_notes::PanelHarness {
  // Read again each frame as the width handed to `begin_corner_panel`, so a test can change it
  // between two frames.
  float panel = 320;
  std::function<void()> body = [] {};

  // `draw` holds `this` and looks `body` up each time it runs, so a test swaps what the panel
  // shows by assigning `body`, without touching the begin and end calls around it.
  NoteRows() {
    draw = [this] {
      begin_corner_panel("notes", panel, 700, false);
      body();
      ImGui::End();
    };
  }
};

// An empty `want` means that the step is refused, which is not the same as a step to 0: {1, 0,
// false} gives 0, while {0, 0, false} gives nothing. A count already past the top goes down to 99
// and not by one, so 250 steps to 99, and up from 250 there is nothing.
TEST(NoteRowsStepped, TheCountStaysFromTheMinimumTo99) {
  const struct {
    std::uint32_t count, minimum;
    bool up;
    std::optional<std::uint32_t> want;
  } cases[] = {
      {5, 1, true, 6},     {5, 1, false, 4},   {98, 1, true, 99}, {99, 1, true, {}},
      {1, 1, false, {}},   {0, 0, false, {}},  {0, 0, true, 1},   {1, 0, false, 0},
      {250, 1, false, 99}, {250, 1, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} from {} {}", c.count, c.minimum, c.up ? "up" : "down"));
    EXPECT_EQ(stepped(c.count, c.minimum, c.up), c.want);
  }
  EXPECT_EQ(total_words(0), "none");
  EXPECT_EQ(total_words(12), "12");
}

// Each case is checked twice over: first how the two buttons look and what their tips say, then
// what a click on each returns. A button at its end must return nothing when clicked, as well as
// look disabled.
TEST_F(NoteRows, TheStepperIsGreyedAtItsEndsWithItsReasons) {
  const struct {
    std::uint32_t count, minimum;
    bool fewer, more;
  } cases[] = {
      {1, 1, false, true},  {0, 0, false, true},  {5, 1, true, true},
      {99, 1, true, false}, {99, 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} from {}", c.count, c.minimum));
    std::optional<std::uint32_t> got;
    // The lambda refers to locals of this pass of the loop, so it must not be drawn once the pass
    // is over. The next pass assigns a new `body` before its first frame.
    body = [&] { got = stepper(kit, "Toilet", c.count, c.minimum); };
    frame();
    frame();
    EXPECT_EQ(must(ui::Role::Button, "Toilet: one fewer").state.disabled, !c.fewer);
    EXPECT_EQ(must(ui::Role::Button, "Toilet: one more").state.disabled, !c.more);
    EXPECT_EQ(tip_of("Toilet: one fewer"), c.fewer ? "One fewer" : "None to take off");
    EXPECT_EQ(tip_of("Toilet: one more"), c.more ? "One more" : "99 at most");
    EXPECT_NE(find(ui::Role::Text, fmt::format("Toilet: {}", c.count)), nullptr);

    // Written only when the stepper returns a count, so a frame without a step can't wipe the
    // result of the click before it.
    std::optional<std::uint32_t> clicked;
    body = [&] {
      if (auto n = stepper(kit, "Toilet", c.count, c.minimum)) clicked = n;
    };
    click("Toilet: one more");
    EXPECT_EQ(clicked, c.more ? std::optional<std::uint32_t>(c.count + 1) : std::nullopt);
    // Without the reset the case {1, 1} would still hold the 2 from "one more" when the disabled
    // "one fewer" is expected to give nothing.
    clicked.reset();
    click("Toilet: one fewer");
    EXPECT_EQ(clicked, c.fewer ? std::optional<std::uint32_t>(c.count - 1) : std::nullopt);
  }
}

// The signs of the stepper's buttons, in the program's fonts and control padding, sit centred down
// their 24-point buttons.
TEST_F(NoteRows, TheSteppersSignsAreCentredInTheirButtons) {
  // The kit keeps a pointer to this local, so it has to stay alive through the frames below.
  const ui::Installed installed = ui::install(look, ui::Zoom{});
  kit.installed = &installed;
  body = [&] { stepper(kit, "Toilet", 5, 0); };
  frame();
  frame();
  // ImGui draws filled shapes with the texture coordinate of one white pixel, and glyphs with
  // coordinates of their own. That tells the sign from a background or border in the same colour.
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  const ImU32 ink = ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[ImGuiCol_Text]);
  for (const char* name : {"Toilet: one fewer", "Toilet: one more"}) {
    const ui::Rect r = must(ui::Role::Button, name).rect;
    // The sign is the only text in its button: the quads in the text's colour taken from the
    // font's glyphs, not the atlas's white pixel.
    float top = r.min.y + r.size.y, bottom = r.min.y;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; l < data->CmdListsCount; ++l)
      for (const ImDrawVert& vx : data->CmdLists[l]->VtxBuffer)
        if (vx.pos.x > r.min.x && vx.pos.x < r.min.x + r.size.x && vx.pos.y > r.min.y &&
            vx.pos.y < r.min.y + r.size.y && vx.col == ink &&
            (vx.uv.x != white.x || vx.uv.y != white.y)) {
          top = std::min(top, vx.pos.y);
          bottom = std::max(bottom, vx.pos.y);
        }
    // The search starts inside out, with `top` at the button's lower edge and `bottom` at its
    // upper one. If no glyph vertex is found they stay that way and this fails, so an undrawn sign
    // can't pass as centred.
    ASSERT_LT(top, bottom) << name;
    EXPECT_NEAR((top + bottom) / 2.0f, r.min.y + r.size.y / 2.0f, 1.0f) << name;
  }
}

// The two rows differ in having a remove link, in count and in minimum, and none of that may move
// the stepper sideways. Both are drawn in one `flush`, and their buttons' tops must be exactly one
// row height apart.
TEST_F(NoteRows, RowsWithAndWithoutARemoveLinkLineUpTheirSteppersAndTouch) {
  RowOut fixed, listed;
  body = [&] {
    flush([&] {
      fixed = noted::row(kit, "Toilet", 0, 0, std::nullopt,
                         [&] { row_label(kit, kit.palette.muted, "Toilet"); });
      listed = noted::row(kit, "Other fixture, row 1", 1, 1,
                          RemoveLink{"Remove Other fixture, row 1", "Take this one off"},
                          [&] { row_label(kit, kit.palette.muted, "Bidet"); });
    });
  };
  frame();
  frame();
  const ui::Drawn& a = must(ui::Role::Button, "Toilet: one fewer");
  const ui::Drawn& b = must(ui::Role::Button, "Other fixture, row 1: one fewer");
  EXPECT_FLOAT_EQ(a.rect.min.x, b.rect.min.x);
  EXPECT_FLOAT_EQ(b.rect.min.y - a.rect.min.y, 28.0f) << "rows 28 high, touching";
  // The link goes by its full name only, which is what tells one row's link from another's.
  EXPECT_EQ(find(ui::Role::Button, "Remove"), nullptr);
  EXPECT_EQ(tip_of("Remove Other fixture, row 1"), "Take this one off");
  click("Remove Other fixture, row 1");
  EXPECT_TRUE(listed.removed);
  EXPECT_FALSE(fixed.removed);
  // Removing a row reports no count with it, so a caller never gets a step and a removal from the
  // same click.
  EXPECT_EQ(listed.count, std::nullopt);
}

// Vent rows as the notes group draws them: each row's edits go to the record after the rows,
// and a removed row forgets the typing of itself and of every row after it.
struct VentRows : NoteRows {
  job::details::RoomDetails details;

  // Both readers' results are dereferenced unchecked, so pass only a count and a size that they
  // accept.
  static job::details::Vent vent(std::string_view size, std::uint32_t count) {
    return {*job::details::Count::of(count), *job::details::VentSize::parse(size)};
  }
  VentRows() {
    details.vents = {vent("4x10", 1), vent("4x12", 2), vent("6x10", 3)};
    body = [this] {
      // Edits wait here until the rows are drawn. Applying one inside the loop could shift the
      // vector under `v`, which refers to an element, and under the index `i`.
      std::vector<RoomEdit> edits;
      flush([&] {
        for (std::size_t i = 0; i < details.vents.size(); ++i) {
          const job::details::Vent& v = details.vents[i];
          const std::string label = fmt::format("Vents, row {}", i + 1);
          const RowOut out = row(
              kit, label, v.count.value(), 1,
              RemoveLink{fmt::format("Remove vents, row {}", i + 1), "Take this row of vents off"},
              [&] {
                auto typed = row_field(kit, "R1", "vent-size", i, v.size.text, vent_size, "",
                                       "Across x long, in inches: 4x10, 4 x 12, 2 1/4 x 12",
                                       fmt::format("Vent size, row {}", i + 1));
                // The edit carries the same zero-based `i` that keys the field's typing, while the
                // labels show `i + 1`.
                if (typed.value) edits.push_back({RoomEdit::VentSize{*typed.value, i}});
              });
          if (out.count) edits.push_back({RoomEdit::VentCount{i, *out.count}});
          if (out.removed) {
            edits.push_back({RoomEdit::RemoveVent{i}});
            // The size is taken before the removal is applied, so the old last row is covered too.
            // Removing index 1 of 3 forgets the typing at 1 and 2 and leaves 0 alone.
            forget_rows("R1", "vent-size", i, details.vents.size());
          }
        }
      });
      // Applied in the order collected, which is row order.
      for (RoomEdit& e : edits) std::move(e).apply(details);
    };
  }
  // Takes the zero-based index, so `typing(1)` is what was typed in "Vent size, row 2".
  static std::optional<field::Typing> typing(std::size_t index) {
    return field::read_typing(row_field_id("R1", "vent-size", index));
  }
};

// Typing is kept by index and not by vent, so after a removal an old entry would turn up under
// whichever vent moved into that place. Row 1 shows that the forgetting starts at the removed row
// and goes no further up.
TEST_F(VentRows, RemovingARowForgetsItsTypingAndThatOfTheRowsAfterIt) {
  frame();
  frame();
  // Row 1 and row 3 hold refused sizes; row 3 is let go half typed as the Remove link of row 2
  // is pressed.
  retype("Vent size, row 1", "9");
  press(ui::Key::Enter);
  frame();
  retype("Vent size, row 3", "6x");
  ASSERT_TRUE(typing(0) && typing(0)->why) << "row 1's refusal held";
  const ui::Drawn& remove = must(ui::Role::Button, "Remove vents, row 2");
  press_at(
      {remove.rect.min.x + remove.rect.size.x / 2, remove.rect.min.y + remove.rect.size.y / 2});
  frame();

  ASSERT_EQ(details.vents.size(), 2u);
  EXPECT_EQ(details.vents[0].size.text, "4x10");
  EXPECT_EQ(details.vents[1].size.text, "6x10") << "row 3 moved up";
  // Index 1 now belongs to the 6x10 vent. Had the "6x" been carried along or left behind, it would
  // show as a refused size on a row nobody is editing.
  EXPECT_EQ(typing(1), std::nullopt) << "row 3's typing doesn't follow it up to row 2";
  EXPECT_EQ(typing(2), std::nullopt);
  ASSERT_TRUE(typing(0));
  EXPECT_EQ(typing(0)->typed, "9") << "the rows before the removed one keep theirs";
  EXPECT_EQ(find(ui::Role::Field, "Vent size, row 3"), nullptr);
}

// Covers both kinds of edit on rows that stay: a size is stored trimmed and its typing dropped,
// and a step changes only the count. Row 1 starts at its minimum of 1, so its "one fewer" click
// must leave the record as it was.
TEST_F(VentRows, ACommittedSizeAndAStepArePlainEdits) {
  frame();
  frame();
  retype("Vent size, row 2", " 2 1/4 x 12 ");
  press(ui::Key::Enter);
  frame();
  EXPECT_EQ(details.vents[1].size.text, "2 1/4 x 12");
  EXPECT_EQ(typing(1), std::nullopt);
  retype("Vent size, row 1", "  4x10 ");
  press(ui::Key::Enter);
  frame();
  EXPECT_EQ(details.vents[0].size.text, "4x10") << "spaces around the shown size commit nothing";
  click("Vents, row 3: one more");
  EXPECT_EQ(details.vents[2].count.value(), 4);
  click("Vents, row 1: one fewer");
  EXPECT_EQ(details.vents[0].count.value(), 1) << "a vent row keeps at least one";
  EXPECT_EQ(details.vents.size(), 3u);
}

// Tab would normally move on to row 3. A refused text has to hold the focus, keep what was typed
// together with its reason, and leave the record at 4x12.
TEST_F(VentRows, TabOutOfARefusedSizeKeepsTheKeyboardInTheField) {
  frame();
  frame();
  retype("Vent size, row 2", "4 by");
  press(ui::Key::Tab);
  frame();
  const auto held = typing(1);
  ASSERT_TRUE(held && held->why);
  EXPECT_EQ(held->typed, "4 by");
  // Focus is checked one frame after the one that refused the text.
  frame();
  EXPECT_TRUE(must(ui::Role::Field, "Vent size, row 2").state.focused);
  EXPECT_FALSE(must(ui::Role::Field, "Vent size, row 3").state.focused);
  EXPECT_EQ(details.vents[1].size.text, "4x12") << "nothing committed";
}

TEST_F(NoteRows, AFoldHeadingRemembersItsStatePerRoom) {
  std::string room = "R1";
  bool open = false;
  // `room` is captured by reference, so changing the string is enough to draw the heading for
  // another room. The last argument is the state a room starts in, here folded.
  body = [&] { open = heading_tail(kit, room, {"Plumbing fixtures", "none", ""}, false); };
  frame();
  frame();
  EXPECT_FALSE(open);
  EXPECT_EQ(tip_of("Plumbing fixtures"), "Show the room's plumbing fixtures");
  click("Plumbing fixtures");
  frame();
  EXPECT_TRUE(open);
  EXPECT_EQ(tip_of("Plumbing fixtures"), "Fold the plumbing fixtures away");
  room = "R2";
  frame();
  EXPECT_FALSE(open) << "another room's group starts as its default";
  // Going back to R1 shows that drawing R2 folded didn't overwrite what R1 remembered.
  room = "R1";
  frame();
  EXPECT_TRUE(open);
}

// The stairs of the whole-house sample, its thickness asked for in a row and carried out after
// the frame, as the inspector does.
struct TreadRow : NoteRows {
  plan::Editor editor = test_samples::sample_editor("2026-06-22_whole-house");
  bool needed = true;
  // Empty until the row asks for something, then what `carry_out` returned. Frames don't clear it,
  // so a test that looks at a second ask must reset it first.
  std::optional<std::expected<bool, plan::Refused>> done;

  TreadRow() {
    // The thickness is read from the editor afresh each frame, so an undo made between frames
    // reaches the field at the next one. `now` has to outlive the `tread_row` call, which gets a
    // view of its text.
    body = [this] {
      const std::optional<job::Thick> now = plan::details::tread_thickness(editor.job, "Stairs");
      const std::optional<NoteAsk> ask = tread_row(
          kit, "Stairs", now ? std::optional<std::string_view>(now->text) : std::nullopt, needed);
      if (ask) done = carry_out(editor, *ask);
    };
  }
};

TEST_F(TreadRow, ATypedThicknessIsOneUndoStepAndEmptyingItClearsIt) {
  frame();
  frame();
  ASSERT_EQ(plan::details::tread_thickness(editor.job, "Stairs"), std::nullopt);
  // Steps are counted from here, so the test doesn't depend on how many the sample editor starts
  // with.
  const std::size_t steps = editor.undo_steps.size();
  retype("Tread thickness", "3/4");
  press(ui::Key::Enter);
  frame();
  ASSERT_TRUE(done && *done == true);
  ASSERT_EQ(editor.undo_steps.size(), steps + 1);
  EXPECT_EQ(editor.undo_steps.back().name, "tread thickness on Stairs");
  const auto now = plan::details::tread_thickness(editor.job, "Stairs");
  ASSERT_TRUE(now);
  EXPECT_EQ(now->text, "3/4");

  // Otherwise the check after clearing could pass on the result of typing 3/4.
  done.reset();
  retype("Tread thickness", "");
  press(ui::Key::Enter);
  frame();
  EXPECT_TRUE(done && *done == true);
  EXPECT_EQ(editor.undo_steps.size(), steps + 2);
  EXPECT_EQ(plan::details::tread_thickness(editor.job, "Stairs"), std::nullopt);

  // A refused text left in the field by a click elsewhere, then an undo under it.
  const field::FieldId id = field::FieldId::of("tread-thickness", "Stairs");
  retype("Tread thickness", "thick");
  // A point far below the single row, so the press takes the keyboard from the field without
  // pressing a control.
  press_at({5, 650});
  frame();
  ASSERT_TRUE(field::read_typing(id) && field::read_typing(id)->why) << "kept with its sentence";
  EXPECT_EQ(editor.undo_steps.size(), steps + 2);
  // The refused "thick" made no step, so the last one is the clearing, and undoing it brings 3/4
  // back.
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(plan::details::tread_thickness(editor.job, "Stairs")->text, "3/4");
  frame();
  // The value under the field went from none to 3/4, and the refused text typed over the old value
  // must not hide the new one.
  EXPECT_EQ(field::read_typing(id), std::nullopt) << "the field shows the value undo brought back";
}

// The need line and a refusal's sentence share one place, so at most one of them shows. The test
// ends with the field's width in a wide, a middling and a narrow panel.
TEST_F(TreadRow, TheNeedLineGivesWayToARefusalAndTheFieldKeepsItsBounds) {
  const std::string line = "Hardwood and vinyl stairs need it.";
  const struct {
    bool needed;
    bool shows_line;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.needed);
    needed = c.needed;
    frame();
    frame();
    EXPECT_EQ(find(ui::Role::Text, line) != nullptr, c.shows_line);
  }
  needed = true;
  retype("Tread thickness", "thick");
  press(ui::Key::Enter);
  frame();
  EXPECT_FALSE(done.has_value()) << "a refused thickness asks nothing";
  EXPECT_EQ(find(ui::Role::Text, line), nullptr) << "the refusal shows in its place";
  const auto held = field::read_typing(field::FieldId::of("tread-thickness", "Stairs"));
  ASSERT_TRUE(held && held->why);
  EXPECT_NE(find(ui::Role::Text, *held->why), nullptr);
  // Drops the refused text, so that the widths are measured on a field at rest.
  press(ui::Key::Escape);
  frame();

  // The field takes 0.45 of the panel, kept from 110 to 180: 800 would give 360 and is cut to 180,
  // 320 gives 144, and 150 would give 67.5 and is raised to 110.
  const struct { float panel, field; } widths[] = {{800, 180}, {320, 0.45f * 320}, {150, 110}};
  for (const auto& w : widths) {
    SCOPED_TRACE(w.panel);
    panel = w.panel;
    frame();
    frame();
    EXPECT_FLOAT_EQ(must(ui::Role::Field, "Tread thickness").rect.size.x, w.field);
  }
}

}  // namespace
}  // namespace grimsell::noted
