// The keyboard sheet and the marks legend: the lines as this desktop writes its keys, every
// shortcut of the job window on the sheet, the split into columns, and (through the window's
// frame, with the look's fonts installed) the dialog's width and columns at three window widths,
// its scroll area, its buttons, Escape and the legend's rows, and the first key after it closes.
#include "grimsell/window/key_sheet.hpp"

#include "grimsell/canvas/plan_text.hpp"
#include "grimsell/ui/fake_window.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/shortcuts.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/edit/editor.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace grimsell {
namespace {

const keys::Line* key_sheet_test_line(const std::vector<keys::Group>& groups,
                                      std::string_view group, std::string_view words) {
  for (const keys::Group& g : groups)
    if (g.title == group)
      for (const keys::Line& line : g.lines)
        if (line.words == words) return &line;
  return nullptr;
}

TEST(KeySheetLines, GroupsInOrderAndKeysAsThisDesktopNamesThem) {
  const std::vector<keys::Group> groups = keys::sheet();
  std::vector<std::string> titles;
  std::size_t lines = 0;
  for (const keys::Group& g : groups) {
    titles.push_back(g.title);
    lines += g.lines.size();
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Tools", "Views", "Work order", "In a field",
                                              "Rooms picked", "The job"}));
  EXPECT_EQ(lines, 49u);
  const struct {
    const char* group;
    const char* words;
    const char* keys;
  } cases[] = {
      {"Tools", "Select (and let go of what's picked)", "Esc"},
      {"Tools", "Pan (or middle-drag, or two fingers on the trackpad)", "Space+drag"},
      {"Views", "Running", "1"},
      {"Views", "Fit plan", "Ctrl+0"},
      {"Views", "Text size bigger / smaller", "Ctrl+= / Ctrl+-"},
      {"Work order", "Zoom the pages in / out", "Ctrl+= / Ctrl+-"},
      {"In a field", "Put the old value back", "Esc"},
      {"Rooms picked", "Flip side to side / top to bottom", "H / V"},
      {"Rooms picked", "Duplicate", "Ctrl+D"},
      {"Rooms picked", "Nudge 1\" (Shift: 1')", "Arrows"},
      {"Rooms picked", "Place a room over another (no snapping)", "Alt+drag"},
      {"Rooms picked", "Shift the seams (Seams view)", "Alt+arrows"},
      {"The job", "Redo", "Shift+Ctrl+Z"},
      {"The job", "Settings", "Ctrl+,"},
      {"The job", "Measure sheet: show or hide it", "["},
      {"The job", "This list", "?"},
      {"The job", "Quit", "Ctrl+Q"},
      {"The job", "The menus (File first, then the arrows)", "F10"},
      {"The job", "The menu of that first letter (Alt+F: File)", "Alt+letter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    const keys::Line* line = key_sheet_test_line(groups, c.group, c.words);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->keys, c.keys);
  }
  for (const keys::Group& g : groups)
    for (const keys::Line& line : g.lines) {
      EXPECT_EQ(line.keys.find("Cmd"), std::string::npos) << line.keys;
      EXPECT_EQ(line.keys.find("Option"), std::string::npos) << line.keys;
    }
}

// The sheet and the shortcut table can't drift apart: each thing a key asks the job window for is
// on the sheet under the key as `shown` writes it.
TEST(KeySheetLines, EveryShortcutOfTheJobWindowIsOnTheSheet) {
  std::vector<std::string> listed;
  for (const keys::Group& g : keys::sheet())
    for (const keys::Line& line : g.lines) {
      std::string_view rest = line.keys;
      for (std::size_t bar; (bar = rest.find(" / ")) != std::string_view::npos;
           rest.remove_prefix(bar + 3))
        listed.emplace_back(rest.substr(0, bar));
      listed.emplace_back(rest);
    }
  const auto on_sheet = [&](const std::string& k) {
    return std::find(listed.begin(), listed.end(), k) != listed.end();
  };
  std::vector<shortcuts::Act> acts;
  for (const shortcuts::Binding& b : shortcuts::table())
    if (b.act != shortcuts::Act::Nudge && std::find(acts.begin(), acts.end(), b.act) == acts.end())
      acts.push_back(b.act);
  for (const shortcuts::Act act : acts) {
    bool found = false;
    std::string keys_of;
    for (const shortcuts::Binding& b : shortcuts::table())
      if (b.act == act) {
        keys_of += ui::shown(b.shortcut) + " ";
        found = found || on_sheet(ui::shown(b.shortcut));
      }
    EXPECT_TRUE(found) << "no line for " << keys_of;
  }
}

TEST(KeySheetLines, ColumnsSplitAtTheirGroupsTitles) {
  const auto titled = [](std::vector<const char*> titles) {
    std::vector<keys::Group> out;
    for (const char* t : titles) out.push_back({t, {}});
    return out;
  };
  const struct {
    const char* name;
    std::vector<const char*> titles;
    bool wide;
    keys::Split split;
  } cases[] = {
      {"three",
       {"Tools", "Views", "Work order", "In a field", "Rooms picked", "The job"},
       true,
       {3, 4}},
      {"two",
       {"Tools", "Views", "Work order", "In a field", "Rooms picked", "The job"},
       false,
       {3, 6}},
      {"no field group", {"Tools", "Views", "Rooms picked", "The job"}, true, {4, 4}},
      {"no picked group", {"Tools", "In a field", "The job"}, true, {1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(keys::split(titled(c.titles), c.wide), c.split);
  }
  const struct {
    float content, sheet;
    bool wide;
  } widths[] = {{1200, 1040, true},
                {1500, 1040, true},
                {980, 900, true},
                {900, 820, false},
                {500, 560, false}};
  for (const auto& c : widths) {
    EXPECT_EQ(keys::sheet_width(c.content), c.sheet) << c.content;
    EXPECT_EQ(keys::wide(keys::sheet_width(c.content)), c.wide) << c.content;
  }
}

// A job window with the look's fonts installed, its keyboard sheet open.
struct KeySheet : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed;
  ui::FakeWindow w;
  std::unique_ptr<Viewer> v;

  KeySheet() {
    ui::memory() = ui::Memory{};
    installed = ui::install(look, ui::Zoom{});
    draw = [this] {
      if (v) v->show(w);
    };
  }
  void open(float width, float height) {
    display_width = width;
    display_height = height;
    Top top;
    top.path = "/jobs/2026-10-02_main-floor.json";
    v = Viewer::new_in(
        w, look, std::move(top),
        std::make_unique<plan::Editor>(plan::Editor::with_shop(job::Job{}, solve::Solved{}, {})),
        std::nullopt, job::Turn{});
    v->installed = &installed;
    v->keys_open = true;
    // The box is laid out in its first frame, and the scroll area takes its height in the next.
    for (int i = 0; i < 3; ++i) frame();
  }
  const ui::Drawn& text(std::string_view words) const {
    const ui::Drawn* d = find(ui::Role::Text, words);
    static const ui::Drawn none{};
    EXPECT_TRUE(d) << words;
    return d ? *d : none;
  }
  // The frames the program paints with no more input: as long as the window or the layer asks
  // for one (a long run of asks would be a fault of its own).
  void settle() {
    for (int i = 0; i < 120; ++i) {
      const std::optional<double> layer = ui::take_repaint();
      const bool window = !w.repaints.empty();
      w.repaints.clear();
      if (!layer && !window) return;
      frame(static_cast<float>(std::max(layer.value_or(0.0), 1.0 / 60.0)));
    }
    ADD_FAILURE() << "still asking for frames after 120";
  }
  // Whether the box of this id was drawn in the last frame: begun, and not only laid out.
  bool shown(const char* id) const { return find(ui::Role::Box, id) != nullptr && on_screen(id); }
  float margin() const {
    return 20.0f - std::min(std::max(float(look.light.stroke_rule) - 1.0f, 0.0f), 8.0f);
  }
};

TEST_F(KeySheet, WidthAndColumnsAtThreeWindowWidths) {
  const struct {
    float window;
    float sheet;
    bool three;
  } cases[] = {{1200, 1040, true}, {900, 820, false}, {500, 560, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    open(c.window, 1000);
    const ui::Drawn* box = find(ui::Role::Box, "key-sheet");
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->rect.size.x, c.sheet + 2 * margin(), 0.5);
    const float tools = text("Tools").rect.min.x;
    const float field = text("In a field").rect.min.x;
    const float picked = text("Rooms picked").rect.min.x;
    const ui::Drawn& marks = text("Marks");
    EXPECT_EQ(text("Views").rect.min.x, tools);
    EXPECT_EQ(text("Work order").rect.min.x, tools);
    EXPECT_EQ(text("The job").rect.min.x, picked);
    EXPECT_GT(field, tools);
    if (c.three) {
      EXPECT_GT(picked, field) << "Rooms picked opens the third column";
      EXPECT_EQ(marks.rect.min.x, field) << "the legend sits in the middle column";
      EXPECT_GT(marks.rect.min.y, text("In a field").rect.min.y);
      // Three columns of one width: the second starts as far from the first as the third does
      // from the second.
      EXPECT_NEAR(picked - field, field - tools, 1.0);
    } else {
      EXPECT_EQ(picked, field) << "two columns: Rooms picked under In a field";
      EXPECT_GT(text("Rooms picked").rect.min.y, text("In a field").rect.min.y);
      EXPECT_EQ(marks.rect.min.x, tools) << "the legend sits in the first column";
      EXPECT_GT(marks.rect.min.y, text("Work order").rect.min.y);
    }
    // Every line of the sheet is drawn, its keys and its words.
    for (const keys::Group& g : keys::sheet())
      for (const keys::Line& line : g.lines) {
        EXPECT_TRUE(find(ui::Role::Text, line.keys)) << line.keys;
        EXPECT_TRUE(find(ui::Role::Text, line.words)) << line.words;
      }
  }
}

TEST_F(KeySheet, TheGroupsScrollUnderAFixedHeaderInAShortWindow) {
  // In a tall window the area is only as tall as the groups: it shrinks to them in the frame
  // after it first shows, which it asks for, and then asks for no more.
  open(1200, 1000);
  EXPECT_NE(std::find(w.repaints.begin(), w.repaints.end(), 0.0), w.repaints.end());
  w.repaints.clear();
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_TRUE(w.repaints.empty());
  const ui::Drawn* area = find(ui::Role::Panel, "key groups");
  ASSERT_TRUE(area);
  EXPECT_LT(area->rect.size.y, 1000 - 140);
  const float bottom = area->rect.min.y + area->rect.size.y;
  const ui::Drawn& last = text("This list");
  EXPECT_LE(last.rect.min.y + last.rect.size.y, bottom);
  EXPECT_GT(last.rect.min.y + last.rect.size.y, bottom - 40) << "no room left over below";

  open(1200, 300);
  area = find(ui::Role::Panel, "key groups");
  ASSERT_TRUE(area);
  EXPECT_EQ(area->rect.size.y, 200) << "never less than 200 points";
  EXPECT_LT(text("Keyboard shortcuts").rect.min.y, area->rect.min.y);
  EXPECT_LT(text("Help").rect.min.y, area->rect.min.y);
  EXPECT_GT(text("This list").rect.min.y, area->rect.min.y + area->rect.size.y)
      << "the last line is below the area, to be scrolled to";
}

TEST_F(KeySheet, ALongLineWrapsInItsWordsCellAndTheKeyCellsLineUp) {
  const std::vector<keys::Line> lines = {
      {"Esc", "Let go"},
      {"Space+drag",
       "Pan the plan by holding the space bar and dragging, or drag with the middle button, or "
       "move two fingers on the trackpad"},
      {"M", "Measure"},
  };
  float right = 0;
  draw = [&] {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({320, 600});
    ImGui::Begin("column", nullptr, ImGuiWindowFlags_NoDecoration);
    right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    keys::key_group(look, shared::Styles{&installed}, look.light, "Tools", lines, ui::Zoom{});
    ImGui::End();
  };
  frame();
  const ui::Drawn& key = text("Space+drag");
  const ui::Drawn& words = text(lines[1].words);
  EXPECT_GT(words.rect.size.y, 1.5f * key.rect.size.y) << "the words take two lines or more";
  EXPECT_EQ(words.rect.min.y, key.rect.min.y) << "the key stays on the first line";
  EXPECT_LE(words.rect.min.x + words.rect.size.x, right);
  // 2 points, less what the toolkit takes to start the row on a whole pixel.
  const float under = text("Measure").rect.min.y - (words.rect.min.y + words.rect.size.y);
  EXPECT_LE(under, 2.0f) << "the next row starts 2 points under the wrapped words";
  EXPECT_GT(under, 1.0f) << "the next row starts 2 points under the wrapped words";
  EXPECT_EQ(text("Space+drag").rect.min.y,
            text("Esc").rect.min.y + std::max(18.0f, text("Let go").rect.size.y) + 2)
      << "a short row is still 18 points tall";
  for (const keys::Line& line : lines) {
    SCOPED_TRACE(line.words);
    EXPECT_EQ(text(line.words).rect.min.x, key.rect.min.x + key.rect.size.x + 12)
        << "every key cell as wide as the widest key";
  }
}

TEST_F(KeySheet, TheButtonsEscapeAndTheBackdropCloseIt) {
  const struct {
    const char* name;
    std::function<void(KeySheet&)> act;
    bool guide;
  } cases[] = {
      {"Close", [](KeySheet& t) { t.click("Close"); }, false},
      {"guide", [](KeySheet& t) { t.click("Show the getting-started guide"); }, true},
      {"Escape", [](KeySheet& t) { t.press(ui::Key::Escape); }, false},
      {"backdrop",
       [](KeySheet& t) {
         t.press_at({5, 5});
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(1200, 800);
    EXPECT_EQ(tip_of("Close"), "Close this list\u00A0(Esc)");
    EXPECT_EQ(tip_of("Show the getting-started guide"), "Learn the basics in 9 short steps");
    v->tool = Tool::Box;  // the Box tool in hand
    c.act(*this);
    EXPECT_FALSE(v->keys_open);
    EXPECT_EQ(services::asked<services::GuideAsk>(v->requests).has_value(), c.guide);
    EXPECT_EQ(v->tool, Tool::Box) << "the window's own Escape doesn't run behind the sheet";
    frame();
    EXPECT_FALSE(find(ui::Role::Box, "key-sheet"));
  }
}

// However the sheet is closed, the next key is the window's again: Ctrl+O with unsaved changes
// asks the close prompt, and the prompt is on screen in the frames the program paints with no
// more input (those after the key's own, and those the window and the layer ask for).
TEST_F(KeySheet, TheFirstCtrlOAfterTheSheetClosesShowsTheClosePrompt) {
  const struct {
    const char* name;
    std::function<void(KeySheet&)> close;
  } cases[] = {
      {"Escape", [](KeySheet& t) { t.press(ui::Key::Escape); }},
      {"Close", [](KeySheet& t) { t.click("Close"); }},
      {"backdrop",
       [](KeySheet& t) {
         t.press_at({5, 5});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(1200, 800);
    v->keys_open = false;
    v->extra_change = true;
    settle();
    press(ui::Key::Slash, ui::shift);
    EXPECT_TRUE(v->keys_open) << "? opens the sheet";
    settle();
    ASSERT_TRUE(shown("key-sheet"));
    c.close(*this);
    ASSERT_FALSE(v->keys_open);
    settle();
    EXPECT_FALSE(shown("key-sheet"));
    press(ui::Key::O, ui::ctrl);
    ASSERT_TRUE(v->pending_go.has_value()) << "the first Ctrl+O after the sheet asks";
    EXPECT_EQ(v->pending_go->kind, services::Go::Kind::Home);
    settle();
    EXPECT_TRUE(shown("unsaved"));
    EXPECT_EQ(backdrop(), 1.0f) << "the backdrop fully darkened";
    v.reset();
  }
}

TEST_F(KeySheet, TheLegendsRowsInOrderEachAsTallAsItsTextTwoPointsApart) {
  open(1200, 1000);
  const char* rows[] = {"Measured number",
                        "Doorway number, with its floor code",
                        "On (over nose), says on",
                        "An estimate (ISH)",
                        "Filled in by you, not measured",
                        "Measured number you changed",
                        "Counted from your start corner"};
  const ui::Drawn* above = &text("Marks");
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    const ui::Drawn& d = text(row);
    const plan::draw::TextLook text_look{.size = std::nullopt,
                                         .tabular = true,
                                         .italic = std::string_view(row).starts_with("Filled"),
                                         .style = plan::draw::TextStyle::Dimension};
    const auto [w, h] = plan_text_size(installed.fonts, look, row, text_look, ui::Zoom{});
    EXPECT_EQ(d.rect.size.x, float(w));
    EXPECT_EQ(d.rect.size.y, float(h));
    EXPECT_EQ(d.rect.min.x, above->rect.min.x);
    // 2 points, less what the toolkit takes to start the row on a whole pixel.
    const float gap = d.rect.min.y - (above->rect.min.y + above->rect.size.y);
    EXPECT_LE(gap, 2.0f);
    EXPECT_GT(gap, 1.0f);
    above = &d;
  }
}

}  // namespace
}  // namespace grimsell
