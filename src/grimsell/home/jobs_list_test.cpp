// The jobs list's drawing in a toolkit context with no window: a group's heading with the legend
// (left out when it doesn't fit) and its column headings, a row's title cut to one line, the step
// bar's segments, a waiting copy's sentence in a row, the narrow layout's taller rows, clicks that
// pick and a double click that opens, the folder warning card with its Change folder press, the
// empty list's drop zone, and the no-match and foot lines.
#include "grimsell/home/jobs_list.hpp"

#include "app/home_row.hpp"
#include "app/look.hpp"
#include "grimsell/home/home_parts.hpp"
#include "grimsell/home/jobs_list_words.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/test_harness.hpp"
#include "grimsell/ui/widgets.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace grimsell::home {
namespace {

// The facts and the step stay at their defaults; a test that needs a red dot, a newer format or
// another step sets it on the returned row. The title differs from the name on purpose: the row's
// button is found by "Smith, Basement" and its text by "Smith".
app::jobs::JobRow jobs_list_row(const std::string& name) {
  app::jobs::JobRow r;
  r.path = "/jobs/" + name + ".json";
  r.title = name + ", Basement";
  r.name = name;
  r.area = "Basement";
  r.next_words = "Next: check the rooms.";
  r.date = "2026-10-02";
  r.square_yards = "60.67 SY";
  return r;
}

// The members are built in the order written, after the Harness base, so `look` and `installed`
// must stay above `kit`, which is made from them.
struct JobsList : ::testing::Test, ui::testing::Harness {
  app::theme::Look look = app::theme::Look::load().value();
  ui::Installed installed = ui::install(look, ui::Zoom{});
  controls::Kit kit{look, look.light, ui::Zoom{}, &installed};
  // What the next frame draws inside the panel. Tests in a loop give it a lambda that refers to
  // that round's locals, so it has to be set again before each round's first frame.
  std::function<void()> body = [] {};
  float width = 1000;
  ImVec2 origin{};

  JobsList() {
    // `width` and `body` are read when a frame is drawn, not when this is set, so a test changes
    // them and then calls frame().
    draw = [this] {
      begin_corner_panel("jobs", width, 780, false);
      // Taken before `body` moves the cursor, so it is the top left corner of what the test draws,
      // and the column edges are measured from it.
      origin = ImGui::GetCursorScreenPos();
      body();
      ImGui::End();
    };
  }

  // Finds text whose full label isn't known, such as a title cut to fit. Only the Text role
  // counts, so a row's button, which carries the uncut title, doesn't match.
  const ui::Drawn* text_starting(std::string_view start) const {
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Text && d.label.starts_with(start)) return &d;
    return nullptr;
  }
  // Looks through the tips recorded, wherever the pointer is: the legend test finds all three
  // items' tips without moving it.
  bool tipped(std::string_view words) const {
    return std::any_of(tips.begin(), tips.end(),
                       [&](const ui::Drawn& d) { return d.label == words; });
  }
  static ImVec2 middle(const ui::Drawn& d) {
    return {d.rect.min.x + d.rect.size.x / 2, d.rect.min.y + d.rect.size.y / 2};
  }
};

TEST_F(JobsList, AGroupHasItsHeadingColumnsAndTheLegendWhereItFits) {
  const app::jobs::JobRow row = jobs_list_row("Smith");
  const std::vector<const app::jobs::JobRow*> rows{&row};
  const std::optional<std::filesystem::path> picked;
  // `legend_flag` is what the table is asked for; `legend` and `next_heading` are what must then
  // show.
  struct Case {
    float width;
    bool legend_flag;
    bool legend;
    bool next_heading;
  };
  // By columns_of, the next-step column gets 0.8 * 1100 - 458 = 422 at 1100 wide, but 102 at 700,
  // under the 120 it needs, so the table turns narrow and loses that heading. At 380 the legend is
  // asked for but has no room beside the heading.
  const Case cases[] = {
      {1100, true, true, true},
      {700, true, true, false},  // the narrow layout
      {380, true, false, false},
      {1100, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    width = c.width;
    ListAsks asks;
    body = [&] { group_table(kit, {"Needs you", rows, &picked, {}, c.legend_flag, false}, asks); };
    frame();
    frame();
    EXPECT_NE(find(ui::Role::Heading, "Needs you"), nullptr);
    // The names and tips come from the table the legend itself is worked out from, so rewording an
    // item needs no change here.
    for (const LegendItem& item : legend_items) {
      EXPECT_EQ(find(ui::Role::Text, item.name) != nullptr, c.legend) << item.name;
      EXPECT_EQ(tipped(item.tip), c.legend) << item.name;
    }
    EXPECT_EQ(find("What happens next") != nullptr, c.next_heading);
    for (const char* heading : {"Job", "Step", "Measured", "Carpet"})
      EXPECT_NE(find(heading), nullptr) << heading;
    const ui::Drawn* carpet = find("Carpet");
    ASSERT_NE(carpet, nullptr);
    // Right-aligned at the carpet column's edge, 24 in from the table's right.
    EXPECT_NEAR(carpet->rect.min.x + carpet->rect.size.x, origin.x + c.width - 24, 0.5f);
    if (c.legend) {
      // legend_starts works back from the right edge, so the last item's words end exactly on the
      // line the carpet column ends on.
      const ui::Drawn* last = find(ui::Role::Text, "Picked");
      EXPECT_NEAR(last->rect.min.x + last->rect.size.x, origin.x + c.width - 24, 0.5f);
    }
  }
}

TEST_F(JobsList, ARowsTitleStaysOnOneLineCutWithAnEllipsis) {
  const app::jobs::JobRow whole = jobs_list_row("Smith");
  app::jobs::JobRow long_one = jobs_list_row(std::string(120, 'W'));
  // Without area words the title stands alone in its row, which the last check needs.
  long_one.area.reset();
  const std::vector<const app::jobs::JobRow*> rows{&whole, &long_one};
  const std::optional<std::filesystem::path> picked;
  ListAsks asks;
  body = [&] { group_table(kit, {"Needs you", rows, &picked, {}, false, false}, asks); };
  frame();
  // At 1000 wide the step column starts at 0.2 * 1000 + 56 = 256, which leaves a title 204 pixels.
  const float most = columns_of(width).step - 52;  // zoom 1: points are pixels
  const ui::Drawn* cut = text_starting("WWW");
  ASSERT_NE(cut, nullptr);
  EXPECT_TRUE(cut->label.ends_with("\u2026"));
  EXPECT_LE(cut->rect.size.x, most);
  // A wrapped title would be taller than the short one beside it.
  EXPECT_EQ(cut->rect.size.y, find("Smith")->rect.size.y);  // one line
  // A short title is shown whole, its area words under it; a row without area words centres
  // its title on the row's anchor.
  const ui::Drawn* title = find("Smith");
  const ui::Drawn* area = find("Basement");
  ASSERT_NE(area, nullptr);
  EXPECT_GT(area->rect.min.y, title->rect.min.y);
  const ui::Drawn* long_row = find(ui::Role::Button, long_one.title);
  ASSERT_NE(long_row, nullptr);
  EXPECT_NEAR(middle(*cut).y, middle(*long_row).y, 0.5f);
}

TEST_F(JobsList, TheStepBarFillsUpToTheStepAndTurnsGreenWhenHandedOff) {
  using app::progress::Step;
  const app::theme::Palette& p = look.light;
  // `picked` changes only the colour, from `muted` to `this_one`; a job handed off is `ok_ink`
  // even when picked, so the last case sets both.
  struct Case {
    Step step;
    bool picked;
    app::theme::Rgba fill;
    std::set<int> filled;  // the segments filled, the others outlined in `lead`
    const char* label;
  };
  const Case cases[] = {
      {Step::Rooms, false, p.muted, {0}, "Rooms"},
      {Step::LayOut, true, p.this_one, {0, 1, 2}, "Lay out"},
      {Step::Quote, false, p.muted, {0, 1, 2, 3}, "Quote"},
      {Step::WorkOrder, false, p.muted, {0, 1, 2, 3, 4}, "Work order"},
      {Step::HandedOff, true, p.ok_ink, {0, 1, 2, 3, 4}, "Handed off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::set<int> fills, outlines;
    ImVec2 at{};
    body = [&] {
      // The window's draw list can be had only between the panel's begin and End, so the vertices
      // are read inside `body`.
      ImDrawList& list = *ImGui::GetWindowDrawList();
      at = {origin.x + 10, origin.y + 10};
      // Vertices from here on are the ones progress() adds; those before belong to the panel.
      const int from = list.VtxBuffer.Size;
      progress(list, kit, c.step, c.picked, at.x, at.y);
      // `body` may run more than once, so each run starts from empty sets and the checks see the
      // last run alone.
      fills.clear();
      outlines.clear();
      for (int k = from; k < list.VtxBuffer.Size; ++k) {
        const ImDrawVert& v = list.VtxBuffer[k];
        if (v.pos.y < at.y - 0.01f || v.pos.y > at.y + 5.01f) continue;  // the label's glyphs
        // Segments are 21 wide and 25 apart: a vertex's segment by where it falls, give or take
        // the pixel of a smoothed edge.
        const float x = v.pos.x - at.x;
        // The 2 added keeps a smoothed left edge in its own segment: x = 24 is one pixel left of
        // the second segment, and (24 + 2) / 25 gives 1, where 24 / 25 would give 0. A right edge
        // at 47 still gives 1.
        const int i = static_cast<int>((x + 2.0f) / 25.0f);
        EXPECT_GE(x - 25.0f * static_cast<float>(i), -1.01f);
        EXPECT_LE(x - 25.0f * static_cast<float>(i), 22.01f);
        // Smoothing gives the outer vertices the same colour with no opacity, so they equal
        // neither colour here and only solid ones count.
        if (v.col == ui::colour_u32(c.fill)) fills.insert(i);
        if (v.col == ui::colour_u32(p.lead)) outlines.insert(i);
      }
    };
    frame();
    EXPECT_EQ(fills, c.filled);
    // Every segment not filled must be outlined, and no filled one may be, so the two sets
    // together make up 0 to 4 without overlap.
    std::set<int> rest;
    for (int i = 0; i < 5; ++i)
      if (!c.filled.contains(i)) rest.insert(i);
    EXPECT_EQ(outlines, rest);
    const ui::Drawn* label = find(c.label);
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->rect.min.y - at.y, 12, 0.01f);
  }
}

TEST_F(JobsList, AWaitingCopysSentenceStandsForTheNextStepUnlessTheJobIsNewer) {
  const app::jobs::JobRow plain = jobs_list_row("Smith");
  app::jobs::JobRow newer = jobs_list_row("Jones");
  // A job in a newer format is marked broken as well; `newer` is what keeps its own name and its
  // update words in the row.
  newer.facts.newer = 9;
  newer.facts.broken = true;
  newer.next_words = "Update Vandrel Pro to open it.";
  const std::vector<const app::jobs::JobRow*> rows{&plain, &newer};
  // Each sentence is matched to its row by path, so these must equal the paths jobs_list_row
  // makes.
  const std::vector<std::pair<std::filesystem::path, std::string>> waiting{
      {"/jobs/Smith.json", "Unsaved work from 3:04 PM is waiting."},
      {"/jobs/Jones.json", "Unsaved work from 4:05 PM is waiting."}};
  const std::optional<std::filesystem::path> picked;
  ListAsks asks;
  body = [&] { group_table(kit, {"Needs you", rows, &picked, waiting, false, false}, asks); };
  frame();
  // The plain row swaps its next step for the sentence; the newer one keeps its own words and
  // leaves its waiting copy unmentioned.
  EXPECT_NE(find("Unsaved work from 3:04 PM is waiting."), nullptr);
  EXPECT_EQ(find("Next: check the rooms."), nullptr);
  EXPECT_EQ(find("Unsaved work from 4:05 PM is waiting."), nullptr);
  EXPECT_NE(find("Update Vandrel Pro to open it."), nullptr);
  // A newer job has no step bar: only the plain row's label shows.
  EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                          [](const ui::Drawn& d) { return d.label == "Check"; }),
            1);
}

TEST_F(JobsList, AFileThatWontReadShowsCantOpenThisJobOverItsFileName) {
  // The process id in the name keeps test programs running at the same time out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("grimsell-jobs-list-" + std::to_string(static_cast<long long>(::getpid())));
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "2026-10-05_cole.json";
  // The unnamed stream closes at the end of this statement, so the words are on disk before the
  // row is read.
  std::ofstream(path) << "{ not a job";
  const app::jobs::JobRow unread = app::jobs::row(path, job::settings::Settings{});
  // Removed before the first check, so a failed ASSERT can't leave the folder behind. The drawing
  // below needs only the row.
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(unread.facts.broken);
  EXPECT_EQ(unread.title, "2026-10-05_cole") << "the row keeps its stem for the search";

  const std::vector<const app::jobs::JobRow*> rows{&unread};
  const std::optional<std::filesystem::path> picked;
  ListAsks asks;
  body = [&] { group_table(kit, {"Needs you", rows, &picked, {}, false, false}, asks); };
  frame();
  EXPECT_NE(find(ui::Role::Text, "Can't open this job"), nullptr);
  EXPECT_NE(find(ui::Role::Text, "2026-10-05_cole.json"), nullptr);
  // Labels are matched whole, so the file name with its ending doesn't count as the bare stem.
  EXPECT_EQ(find(ui::Role::Text, "2026-10-05_cole"), nullptr);
  EXPECT_NE(find(ui::Role::Button, "2026-10-05_cole"), nullptr) << "named by its title";
}

TEST_F(JobsList, ANarrowTableStacksTheWordsUnderTheRowsTop) {
  app::jobs::JobRow row = jobs_list_row("Smith");
  row.square_yards.reset();
  row.no_product = true;
  row.date.reset();
  const std::vector<const app::jobs::JobRow*> rows{&row};
  const std::optional<std::filesystem::path> picked;
  for (const float w : {1000.0f, 700.0f}) {
    SCOPED_TRACE(w);
    width = w;
    ListAsks asks;
    body = [&] { group_table(kit, {"Needs you", rows, &picked, {}, false, false}, asks); };
    frame();
    const ui::Drawn* r = find(ui::Role::Button, row.title);
    const ui::Drawn* words = find(row.next_words);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(words, nullptr);
    if (columns_of(w).narrow) {
      // 66 is the 56 above the words and the 10 below them, as in row_height. The words' own
      // height is read from the frame because it depends on how they wrap.
      EXPECT_NEAR(r->rect.size.y, words->rect.size.y + 66, 0.01f);
      EXPECT_NEAR(words->rect.min.y - r->rect.min.y, 56, 0.01f);
    } else {
      // A wide row grows with its words but never falls below the look's row height.
      EXPECT_NEAR(r->rect.size.y, std::max(words->rect.size.y + 24, look.row_h), 0.01f);
    }
    EXPECT_NE(find("No date"), nullptr);
    EXPECT_NE(find("No product yet"), nullptr);
  }
}

TEST_F(JobsList, AClickPicksAndADoubleClickOnThePickedRowOpens) {
  const app::jobs::JobRow a = jobs_list_row("Adams");
  const app::jobs::JobRow b = jobs_list_row("Baker");
  const std::vector<const app::jobs::JobRow*> rows{&a, &b};
  std::optional<std::filesystem::path> picked;
  std::vector<std::filesystem::path> opened;
  // Plays the shell's part: the table only asks, and the pick is applied after it is drawn, so a
  // row looks picked from the next frame on.
  body = [&] {
    // New on every run, so an ask from one frame isn't counted again in the next.
    ListAsks asks;
    group_table(kit, {"Needs you", rows, &picked, {}, false, false}, asks);
    if (asks.pick) picked = asks.pick;
    if (asks.open) opened.push_back(*asks.open);
  };
  frame();
  const ui::Drawn* row_a = find(ui::Role::Button, a.title);
  const ui::Drawn* row_b = find(ui::Role::Button, b.title);
  ASSERT_NE(row_a, nullptr);
  ASSERT_NE(row_b, nullptr);
  // Both centres are copied out now, since the presses below draw further frames and the found
  // items belong to this one.
  const ImVec2 at_a = middle(*row_a);
  const ImVec2 at_b = middle(*row_b);

  press_at({at_b.x, at_b.y});
  EXPECT_EQ(picked, b.path);
  EXPECT_TRUE(opened.empty());
  // Draws the table once more with the new pick before the rows' selected state is read.
  frame();
  EXPECT_TRUE(find(ui::Role::Button, b.title)->state.selected);
  EXPECT_FALSE(find(ui::Role::Button, a.title)->state.selected);

  // A row not picked: its first click picks it, the second lands on the picked row and opens it.
  press_at({at_a.x, at_a.y});
  EXPECT_EQ(picked, a.path);
  EXPECT_TRUE(opened.empty());
  press_at({at_a.x, at_a.y});
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.front(), a.path);
}

TEST_F(JobsList, ARowTipsItsStepBarAndItsRedDotWhereThePointerRests) {
  app::jobs::JobRow row = jobs_list_row("Smith");
  // Gives the row its red dot and the number in the dot's tip.
  row.facts.issues = 2;
  row.step = app::progress::Step::LayOut;
  const std::vector<const app::jobs::JobRow*> rows{&row};
  // Picked, so that the mark beside the dot has a tip too.
  const std::optional<std::filesystem::path> picked = row.path;
  ListAsks asks;
  body = [&] { group_table(kit, {"Needs you", rows, &picked, {}, false, false}, asks); };
  frame();
  const ui::Drawn* r = find(ui::Role::Button, row.title);
  ASSERT_NE(r, nullptr);
  const float y = r->rect.min.y + r->rect.size.y / 2;  // the anchor of a wide row
  const float j = columns_of(width).step;
  struct Case {
    float dx;
    float dy;
    std::string tip;
  };
  // The offsets fall in row_tip's zones: 12 is in the dot's 4 to 21 and 26 in the picked mark's 21
  // to 34. With the step column at 256, 316 is inside the bar's 252 to 385, and 456 is past it,
  // which leaves the plain tip.
  const Case cases[] = {
      {12, 0, "Red dot: 2 things need a look. Open the job: Needs a look lists them."},
      {26, 0, std::string(picked_tip)},
      {j + 60, -10, app::progress::bar_says(app::progress::Step::LayOut)},
      {j + 200, 0, "Click to see this job here; double-click to open it\u00A0(Enter)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    move({r->rect.min.x + c.dx, y + c.dy});
    // The whole row is one button, so its tip is asked for by the same title each time and changes
    // only with the pointer.
    EXPECT_EQ(tip_of(row.title), c.tip);
  }
}

TEST_F(JobsList, TheWarningCardShowsItsSentencesAndChangeFolder) {
  const std::string folder = "The jobs folder can't be reached (/gone).";
  const std::string note = "The download page didn't open (No such file). It's https://x";
  struct Case {
    std::optional<std::string> first;
    std::optional<std::string> second;
    bool missing;
    bool button;
    bool button_after_second;
  };
  // The second case has both sentences, so the button must come between them. The last two differ
  // only in the missing folder, which alone brings the button when there is no first sentence.
  const Case cases[] = {
      {folder, std::nullopt, true, true, false},
      {folder, note, true, true, false},
      {std::nullopt, note, false, false, false},
      {std::nullopt, note, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second.value_or("-") + c.first.value_or("-"));
    bool pressed = false;
    body = [&] {
      if (folder_card(kit, c.first, c.second, c.missing)) pressed = true;
    };
    frame();
    EXPECT_EQ(find(folder) != nullptr, c.first.has_value());
    EXPECT_EQ(find(note) != nullptr, c.second.has_value());
    const ui::Drawn* change = find(ui::Role::Button, "Change folder...");
    ASSERT_EQ(change != nullptr, c.button);
    if (!c.button) continue;
    EXPECT_EQ(tip_of("Change folder..."), "Pick the folder your jobs are kept in");
    if (c.second) {
      // Compares heights on the page: the button is lower than the note only when it follows it.
      EXPECT_EQ(change->rect.min.y > find(note)->rect.min.y, c.button_after_second);
    }
    click("Change folder...");
    EXPECT_TRUE(pressed);
  }
}

TEST_F(JobsList, TheEmptyListOffersNewJobOnlyWhileItMayMakeOne) {
  // The zone, its words and its tip must show either way; only the button depends on the flag.
  for (const bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    bool pressed = false;
    body = [&] {
      if (empty_list(kit, allowed)) pressed = true;
    };
    frame();
    frame();
    EXPECT_NE(find("No jobs yet"), nullptr);
    EXPECT_NE(
        find("Start a new job, then draw its rooms. You can also drop a job file on this window."),
        nullptr);
    EXPECT_TRUE(tipped("Drop a job file here to open it"));
    EXPECT_EQ(find(ui::Role::Button, "New job") != nullptr, allowed);
    if (!allowed) continue;
    click("New job");
    EXPECT_TRUE(pressed);
  }
}

TEST_F(JobsList, TheNoMatchAndFootLinesSayTheirWords) {
  body = [&] {
    // The spaces around the search are there to be trimmed: the line must quote "bsmt" alone.
    no_match(kit, "  bsmt ");
    foot_line(kit);
  };
  frame();
  EXPECT_NE(find("No job's last name has \"bsmt\"."), nullptr);
  EXPECT_NE(find("Drop a job file (.json) here to open it."), nullptr);
}

}  // namespace
}  // namespace grimsell::home
