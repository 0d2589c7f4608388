// The Properties row grid and the typed rows on it, in a toolkit context with no window: rows
// that touch and what keeps them apart, the pull-ups under a rule, the segmented row's two
// layouts, the rows' sizes at a few widths, and the typed rows' commits, refusals, empty words
// and locked rooms by scripted keys and clicks.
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
  app::theme::Look look = *app::theme::Look::load();
  controls::Kit kit{look, look.light};
  float panel = 300;
  std::function<void()> body = [] {};

  Rows() {
    draw = [this] {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({panel, 700});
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
    static const ui::Drawn none{};
    return d != nullptr ? *d : none;
  }
  bool shows(std::string_view words) const { return find(ui::Role::Text, words) != nullptr; }
  // Clicks into the field, selects what it holds and types over it.
  void retype(std::string_view field, std::string_view text) {
    const ui::Drawn& d = must(ui::Role::Field, field);
    press_at({d.rect.min.x + d.rect.size.x / 2, d.rect.min.y + d.rect.size.y / 2});
    press(ui::Key::A, ui::ctrl);
    if (text.empty())
      press(ui::Key::Backspace);
    else
      type(text);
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
  ASSERT_GT(space, 0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    controls::RowSpace first, second;
    float heading = 0;
    const bool heading_case = std::string_view(c.what).find("heading") != std::string_view::npos;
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
      EXPECT_FLOAT_EQ(heading, bottom(first) + (c.flush ? 0.0f : space));
    } else if (c.button_between) {
      const ui::Drawn& button = must(ui::Role::Button, "Between");
      EXPECT_FLOAT_EQ(top(second),
                      button.rect.min.y + button.rect.size.y + ImGui::GetStyle().ItemSpacing.y);
    } else {
      EXPECT_FLOAT_EQ(top(second), bottom(first));
    }
  }
}

TEST_F(Rows, ARecordCountsOnlyInItsOwnFrameAndNoneIsKeptWithoutSpacingAfterRows) {
  // The last frame's row ended where this frame's first row starts: it isn't pulled up.
  controls::RowSpace row;
  body = [&] { row = controls::row_space(kit, controls::Sense::Hover, "row", 200, 30); };
  frame();
  const float ended = bottom(row) + look.space_2;
  controls::RowSpace next;
  body = [&] {
    ImGui::Dummy({1, ended - ImGui::GetStyle().ItemSpacing.y});
    next = controls::row_space(kit, controls::Sense::Hover, "next", 200, 30);
  };
  frame();
  EXPECT_FLOAT_EQ(top(next), ended);

  app::theme::Look flat = look;
  flat.space_2 = 0;
  const controls::Kit flat_kit{flat, flat.light};
  std::optional<controls::RowEnd> kept{controls::RowEnd{}};
  body = [&] {
    // An area of its own, which no row has ended in yet.
    ImGui::BeginChild("flat", {200, 200});
    controls::row_space(flat_kit, controls::Sense::Hover, "a", 200, 30);
    controls::row_space(flat_kit, controls::Sense::Hover, "b", 200, 30);
    kept = controls::row_end_record();
    ImGui::EndChild();
  };
  frame();
  EXPECT_EQ(kept, std::nullopt);
}

TEST_F(Rows, AFieldUnderARuleMovesUpByHalfTheHeightsDifferenceOnlyRightAfterARow) {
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
    if (auto got = controls::seg_row_noted(kit, {"Unit", "for thicknesses"}, segments, 0)) {
      picked = got;
      ++clicks;
    }
    after = controls::row_space(kit, controls::Sense::Hover, "after", 100, 30);
  };
  const float rule = look.light.stroke_rule;
  struct Case {
    float panel;
    bool beside;
  };
  for (const Case c : {Case{400, true}, Case{120, false}}) {
    SCOPED_TRACE(c.panel);
    panel = c.panel;
    frame();
    frame();
    const ui::Drawn& label = must(ui::Role::Text, "Unit");
    const ui::Drawn& inches = must(ui::Role::Button, "Inches");
    const ui::Drawn& mm = must(ui::Role::Button, "mm");
    EXPECT_TRUE(inches.state.selected);
    const float right = mm.rect.min.x + mm.rect.size.x;
    EXPECT_NEAR(right, c.panel, 0.5f);  // the control ends at the row's right edge
    if (c.beside) {
      EXPECT_GE(top(after) - start, 34.0f + rule);  // the next row sits on this one's rule
      EXPECT_GT(inches.rect.min.x, label.rect.min.x + label.rect.size.x + 16.0f - 0.5f);
      EXPECT_LT(inches.rect.min.y, label.rect.min.y + label.rect.size.y);
    } else {
      EXPECT_FLOAT_EQ(inches.rect.min.x, 0.0f);  // stretched over the whole width
      EXPECT_GE(inches.rect.min.y, label.rect.min.y + label.rect.size.y);
      EXPECT_GT(top(after) - start, 34.0f + rule);
    }
  }
  const ui::Drawn mm = must(ui::Role::Button, "mm");
  press_at({mm.rect.min.x + mm.rect.size.x / 2, mm.rect.min.y + mm.rect.size.y / 2});
  EXPECT_EQ(picked, 1u);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace grimsell
