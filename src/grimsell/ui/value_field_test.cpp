// The typed-value field in a toolkit context with no window, driven by scripted keys and clicks:
// what focusing, typing, Escape, Enter, Tab and a click elsewhere commit or keep, the refused
// text held with its sentence (keeping the keyboard after Enter or Tab, let go after a click),
// an outside change of the stored value, forgetting, the echo and preview, and how often the
// reader runs.
#include "grimsell/ui/value_field.hpp"
#include "grimsell/panels/parsers.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/window/setting_parsers.hpp"
#include "units/text.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace grimsell::field {
namespace {

constexpr std::string_view value_field_test_why = "Type a whole number of steps.";

// A caller of two fields, each showing its stored number and storing what it commits, as a
// row turns a committed value into its edit. The reader takes digits, canonical text without
// leading zeros.
struct ValueField : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = *app::theme::Look::load();
  controls::Kit kit{look, look.light};
  FieldId steps_id = FieldId::of("steps field", "room 1", "Steps");
  FieldId risers_id = FieldId::of("steps field", "room 2", "Risers");
  std::string steps = "13", risers = "7";
  bool show_steps = true;
  int reads = 0;                               // the reader's calls, all frames
  int most_reads = 0;                          // the most in one frame
  int commits = 0;                             // values committed, all frames
  FieldOut<int> last{};                        // the steps field's last answer
  std::vector<Tab> tabs;                       // every Tab hand-on of the steps field
  bool escape_after = false;                   // a control drawn after the fields saw Escape
  std::map<std::string, std::uint32_t> edits;  // the toolkit id of each field's edit

  ValueField() {
    draw = [this] {
      ui::begin_screen("fields");
      const int before = reads;
      const auto read = [this](std::string_view text) -> Read<int> {
        ++reads;
        const std::string_view s = units::text::trim(text);
        int n = 0;
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (s.empty() || error != std::errc{} || end != s.data() + s.size())
          return std::unexpected(std::string(value_field_test_why));
        return Accepted<int>{n, std::to_string(n)};
      };
      if (show_steps) {
        last = value_field(kit, steps_id, steps, {96, 30, true}, read);
        if (last.value) {
          ++commits;
          steps = std::to_string(*last.value);
        }
        if (last.tab != Tab::None) tabs.push_back(last.tab);
        edits["Steps"] = last.widget.id;
      }
      const FieldOut<int> other = value_field(kit, risers_id, risers, {96, 30, false}, read);
      edits["Risers"] = other.widget.id;
      if (other.value) {
        ++commits;
        risers = std::to_string(*other.value);
      }
      ui::button("Elsewhere");
      escape_after = ui::events().seen(ui::key(ui::Key::Escape));
      most_reads = std::max(most_reads, reads - before);
      ImGui::End();
    };
    frame();
  }

  // In every script the reader runs at most twice a frame: to commit and to preview.
  void TearDown() override { EXPECT_LE(most_reads, 2); }

  // The field's edit takes the keys typed (as of the end of the last frame).
  bool focused(std::string_view name) const {
    const ui::Drawn* d = find(ui::Role::Field, name);
    const auto at = edits.find(std::string(name));
    return d != nullptr && at != edits.end() && ImGui::GetActiveID() == at->second;
  }
  // Clicks into the field, selects what it holds and types over it.
  void retype(std::string_view name, std::string_view text) {
    click(name);
    press(ui::Key::A, ui::ctrl);
    type(text);
  }
};

TEST_F(ValueField, FocusAloneOrTheShownTextAgainCommitsAndStoresNothing) {
  click("Steps");
  EXPECT_TRUE(focused("Steps"));
  EXPECT_FALSE(read_typing(steps_id));
  click("Elsewhere");
  EXPECT_FALSE(focused("Steps"));
  retype("Steps", "  13 ");
  EXPECT_EQ(last.typed, std::nullopt);  // no echo of the shown text
  press(ui::Key::Enter);
  EXPECT_FALSE(focused("Steps"));
  EXPECT_EQ(commits, 0);
  EXPECT_EQ(reads, 0);  // never read while it says the shown text
  EXPECT_FALSE(read_typing(steps_id));
  EXPECT_EQ(last.why, std::nullopt);
}

TEST_F(ValueField, TypingEchoesAndPreviewsAndEscapeGoesBackToTheStoredValue) {
  retype("Steps", "014");
  EXPECT_EQ(last.typed, "014");
  EXPECT_EQ(last.preview, "= 14");
  ASSERT_TRUE(read_typing(steps_id));
  EXPECT_EQ(read_typing(steps_id)->typed, "014");
  retype("Steps", "14");
  EXPECT_EQ(last.preview, std::nullopt);  // typed as it will be kept
  press(ui::Key::Escape);
  EXPECT_FALSE(escape_after);  // the field's, not the panel's
  EXPECT_EQ(commits, 0);
  EXPECT_EQ(steps, "13");
  EXPECT_FALSE(read_typing(steps_id));
  EXPECT_FALSE(focused("Steps"));
  frame();
  EXPECT_EQ(last.why, std::nullopt);
}

TEST_F(ValueField, AnAcceptedTextCommitsOnceAsTheKeyboardLeavesByEnterClickOrTab) {
  struct Case {
    const char* how;
    ui::Key key;  // Unknown: a click elsewhere
    ui::Mods mods;
    Tab tab;
  };
  const Case cases[] = {
      {"Enter", ui::Key::Enter, {}, Tab::None},
      {"click", ui::Key::Unknown, {}, Tab::None},
      {"Tab", ui::Key::Tab, {}, Tab::Forward},
      {"Shift+Tab", ui::Key::Tab, ui::shift, Tab::Backward},
  };
  int n = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    commits = 0;
    tabs.clear();
    retype("Steps", std::to_string(n));
    EXPECT_EQ(commits, 0);  // not while typing
    if (c.key == ui::Key::Unknown)
      click("Elsewhere");
    else
      press(c.key, c.mods);
    frame();
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(steps, std::to_string(n));
    EXPECT_FALSE(read_typing(steps_id));
    EXPECT_FALSE(focused("Steps"));
    EXPECT_EQ(tabs, c.tab == Tab::None ? std::vector<Tab>{} : std::vector<Tab>{c.tab});
    ++n;
  }
  // Another way of writing the stored value is still committed; the caller's edit then
  // changes nothing.
  commits = 0;
  retype("Steps", "023");
  press(ui::Key::Enter);
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(steps, "23");
}

TEST_F(ValueField, ARefusalByEnterOrTabKeepsTheKeyboardAndByAClickLetsItGo) {
  struct Case {
    const char* how;
    ui::Key key;  // Unknown: a click elsewhere
    bool keeps_focus;
  };
  const Case cases[] = {
      {"Enter", ui::Key::Enter, true},
      {"Tab", ui::Key::Tab, true},
      {"click", ui::Key::Unknown, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    tabs.clear();
    retype("Steps", "lots");
    if (c.key == ui::Key::Unknown)
      click("Elsewhere");
    else
      press(c.key);
    frame();
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(steps, "13");
    EXPECT_EQ(last.why, value_field_test_why);
    EXPECT_EQ(focused("Steps"), c.keeps_focus);
    EXPECT_TRUE(tabs.empty());  // a refusing Tab goes nowhere
    EXPECT_EQ(read_typing(steps_id), (Typing{"lots", "13", std::string(value_field_test_why)}));
    // Enter again reads again and refuses again; Escape goes back to the stored value.
    if (c.keeps_focus) {
      press(ui::Key::Enter);
      frame();
      EXPECT_TRUE(focused("Steps"));
      EXPECT_EQ(last.why, value_field_test_why);
    }
    click("Steps");
    press(ui::Key::Escape);
    frame();
    EXPECT_EQ(last.why, std::nullopt);
    EXPECT_FALSE(read_typing(steps_id));
  }
}

TEST_F(ValueField, AHeldRefusalStaysWhileHiddenClearsWhenTypedInAndIsNeverCommitted) {
  retype("Steps", "lots");
  click("Elsewhere");
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(last.why, value_field_test_why);
  show_steps = false;
  for (int i = 0; i < 3; ++i) frame();
  show_steps = true;
  frame();
  EXPECT_EQ(last.why, value_field_test_why);
  EXPECT_FALSE(read_typing(risers_id));  // two fields never share a record
  // Typing a character in it clears the sentence, and the text is read again when it leaves.
  click("Steps");
  EXPECT_EQ(last.why, value_field_test_why);
  press(ui::Key::End);
  type("!");
  EXPECT_EQ(last.why, std::nullopt);
  EXPECT_EQ(read_typing(steps_id)->typed, "lots!");
  click("Elsewhere");
  EXPECT_EQ(last.why, value_field_test_why);
  EXPECT_EQ(commits, 0);
}

TEST_F(ValueField, AnOutsideChangeDropsTheTypingOnlyWhileTheFieldIsLetGo) {
  // Focused: the stored value changes under the typing, which carries on.
  retype("Steps", "40");
  steps = "12";
  frame();
  EXPECT_EQ(read_typing(steps_id)->typed, "40");
  EXPECT_EQ(last.typed, "40");
  press(ui::Key::Enter);
  EXPECT_EQ(steps, "40");
  // Let go with a held refusal: an undo that changes the stored value drops it.
  retype("Steps", "lots");
  click("Elsewhere");
  frame();
  EXPECT_EQ(last.why, value_field_test_why);
  steps = "12";
  frame();
  EXPECT_EQ(last.why, std::nullopt);
  EXPECT_FALSE(read_typing(steps_id));
}

TEST_F(ValueField, ForgettingDropsTheRecordAndForgettingNothingIsHarmless) {
  forget(steps_id);
  retype("Steps", "lots");
  click("Elsewhere");
  frame();
  ASSERT_TRUE(read_typing(steps_id));
  forget(steps_id);
  frame();
  EXPECT_FALSE(read_typing(steps_id));
  EXPECT_EQ(last.why, std::nullopt);
  EXPECT_EQ(steps, "13");
}

TEST_F(ValueField, FocusGoesToTheFieldNamedTheNextTimeItIsDrawn) {
  focus(risers_id);
  frame();
  EXPECT_TRUE(focused("Risers"));
  EXPECT_FALSE(focused("Steps"));
  // Taken by a field drawn earlier in the frame, the one being typed in is left a frame late
  // and still commits what it holds.
  type("9");
  focus(steps_id);
  frame();
  EXPECT_TRUE(focused("Steps"));
  frame();
  EXPECT_EQ(risers, "9");
  EXPECT_EQ(commits, 1);
  // Asked for while it isn't shown, a field doesn't take the keyboard when it shows again.
  click("Elsewhere");
  show_steps = false;
  focus(steps_id);
  frame();
  frame();
  show_steps = true;
  frame();
  frame();
  EXPECT_FALSE(focused("Steps"));
}

TEST_F(ValueField, TabMovesTheKeyboardOnToTheNextFieldRoundTheLast) {
  const struct {
    const char* from;
    ui::Mods mods;
    const char* lands;
  } cases[] = {
      {"Steps", {}, "Risers"},
      {"Risers", {}, "Steps"},  // round from the last to the first
      {"Risers", ui::shift, "Steps"},
      {"Steps", ui::shift, "Risers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << (c.mods.shift ? " Shift+Tab" : " Tab"));
    click(c.from);
    press(ui::Key::Tab, c.mods);
    // On its way to the next field the keyboard is held: no screen's key acts meanwhile.
    EXPECT_TRUE(ui::focused());
    frame();
    EXPECT_TRUE(focused(c.lands));
    EXPECT_FALSE(focused(c.from));
  }
  // What is typed straight after the Tab goes into the field the keyboard went to.
  retype("Steps", "21");
  press(ui::Key::Tab);
  type("4");
  press(ui::Key::Enter);
  EXPECT_EQ(steps, "21");
  EXPECT_EQ(risers, "4");
}

// Tab stays among the fields of one panel, and brings a field scrolled out of its area's view
// into it as it takes the keyboard.
TEST(ValueFieldTab, StaysInItsPanelAndScrollsTheFieldItGoesToIntoView) {
  struct Screen : ui::testing::Harness {
    app::theme::Look look = *app::theme::Look::load();
    controls::Kit kit{look, look.light};
    std::map<std::string, std::uint32_t> ids;
    float scrolled = 0;
  } t;
  const auto field = [&t](const char* name) {
    const auto read = [](std::string_view text) -> Read<std::string> {
      return Accepted<std::string>{std::string(text), std::string(text)};
    };
    t.ids[name] =
        value_field(t.kit, FieldId::of("tab field", name, name), "", {96, 30}, read).widget.id;
  };
  t.draw = [&] {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({300, 200});
    ImGui::Begin("left", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::BeginChild("area", {0, 100});
    field("First");
    ImGui::Dummy({10, 400});
    field("Second");
    t.scrolled = ImGui::GetScrollY();
    ImGui::EndChild();
    ImGui::End();
    ImGui::SetNextWindowPos({400, 0});
    ImGui::SetNextWindowSize({300, 200});
    ImGui::Begin("right", nullptr, ImGuiWindowFlags_NoDecoration);
    field("Elsewhere");
    ImGui::End();
  };
  t.frame();
  t.click("First");
  t.press(ui::Key::Tab);
  t.frame();
  t.frame();
  EXPECT_EQ(ImGui::GetActiveID(), t.ids["Second"]);
  EXPECT_GT(t.scrolled, 300.0f);
  t.press(ui::Key::Tab);
  t.frame();
  EXPECT_EQ(ImGui::GetActiveID(), t.ids["First"]);
}

TEST_F(ValueField, APreviewShowsOnlyWhenTheTextWillBeKeptInAnotherForm) {
  struct Case {
    const char* row;
    std::string_view shown, typed;
    std::optional<std::string> preview;
  };
  const Case cases[] = {
      {"north", "0", "370", "= 10"},          {"north", "0", "+5", "= 5"},
      {"north", "0", "20\u00B0", "= 20"},     {"north", "0", " 20 ", std::nullopt},
      {"north", "0", "twenty", std::nullopt}, {"waste", "", "10", "= 10%"},
      {"waste", "", "7.5", "= 7.5%"},         {"waste", "", "7.5%", std::nullopt},
      {"thickness", "", "3/4", std::nullopt}, {"thickness", "", " 19 mm", std::nullopt},
      {"window", "3'0", "40", "= 40'0"},      {"window", "3'0", "2'8", std::nullopt},
  };
  const FieldId id = FieldId::of("preview field", "", "Typed");
  const Case* now = nullptr;
  std::optional<std::string> preview;
  draw = [&] {
    ui::begin_screen("preview");
    const std::string_view row = now->row;
    const auto run = [&](auto&& read) {
      preview = value_field(kit, id, now->shown, {96, 30, true}, read).preview;
    };
    if (row == "north") run(openings::degrees);
    if (row == "waste") run(settings::hard_waste);
    if (row == "thickness") run(openings::thickness);
    if (row == "window") run(openings::window_length);
    ImGui::End();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << " " << c.typed);
    now = &c;
    frame();
    click("Typed");
    press(ui::Key::A, ui::ctrl);
    type(c.typed);
    EXPECT_EQ(preview, c.preview);
    press(ui::Key::Escape);
  }
}

TEST_F(ValueField, TheRefusalLineShowsItsSentenceAsItIsAndWraps) {
  const std::string sentence = "50%% of {} %s: a refusal long enough to wrap in a narrow column.";
  draw = [&] {
    ui::begin_screen("why");
    why_line(kit, look.type_ramp.small, sentence);
    ImGui::End();
  };
  frame();
  const ui::Drawn* wide = find(ui::Role::Text, sentence);
  ASSERT_NE(wide, nullptr);
  const float one_line = wide->rect.size.y;
  display_width = 140;
  frame();
  const ui::Drawn* wrapped = find(ui::Role::Text, sentence);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_GT(wrapped->rect.size.y, 2 * one_line);
}

}  // namespace
}  // namespace grimsell::field
