// The home screen's top bar, grouped list and status line on a shell with no window, each drawn
// in a panel of its own as the home frame lays them out: which bodies the list shows (groups,
// the legend on the first, the warning card, the empty list, the no-match line, the foot line),
// a click keeping its job picked, the search's Clear and count, the focus asked for the search,
// New job left out without a jobs folder, and the status line's counts, link and update note.
#include "grimsell/home/jobs_list_words.hpp"
#include "grimsell/shell/shell.hpp"
#include "grimsell/shell/shell_test_util.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace grimsell::shell {
namespace {

// A job on file as the list needs it: the title is the label its row's button is found by, so
// home_bars_row("baker", false) is clicked as "baker, Basement". Filling in `handed_off` is what
// puts a row under "With someone else" instead of "Needs you".
app::jobs::JobRow home_bars_row(const std::string& name, bool handed) {
  app::jobs::JobRow r;
  r.path = "/jobs/" + name + ".json";
  r.title = name + ", Basement";
  r.name = name;
  r.last_name = name;
  r.area = "Basement";
  r.next_words = "Next: check the rooms.";
  if (handed) r.facts.handed_off = "2026-03-04";
  return r;
}

// A test puts the part under test in `body` and draws frames; `asks`, `top` and `folder` hold what
// the last frame answered, so a press seen on an earlier frame is overwritten. `body` stays set
// between frames, so whatever it captures by reference has to outlive every later frame or click.
struct HomeBars : testing::ShellFixture {
  std::function<void()> body = [] {};
  std::optional<Shell::BodyAsks> asks;
  Shell::TopPresses top;
  bool folder = false;

  HomeBars() : ShellFixture("home-bars") {
    settles_zoom = false;
    map_keys();
    make_shell();
    shell->rows.clear();
    shell->message.reset();
    // Calls `body` through the fixture, so a test can swap it at any time without setting `draw`
    // again.
    draw = [this] {
      begin_corner_panel("home", 1100, 700);
      body();
      ImGui::End();
    };
  }
  // A frame of the top bar that keeps where it painted in the accent colour.
  void top_frame(std::vector<ImVec2>& accent) {
    // The caller's vector is held by reference after this returns: further plain frames refill it,
    // which the ring test relies on.
    body = [this, &accent] {
      ImDrawList& list = *ImGui::GetWindowDrawList();
      // Vertices before this index belong to the panel itself; only those the top bar adds are
      // looked at.
      const int from = list.VtxBuffer.Size;
      top = shell->home_top();
      accent.clear();
      for (int k = from; k < list.VtxBuffer.Size; ++k)
        if (list.VtxBuffer[k].col == ui::colour_u32(shell->look.light.accent))
          accent.push_back(list.VtxBuffer[k].pos);
    };
    frame();
  }
  void list_frame(std::int32_t step = 0) {
    body = [this, step] { asks = shell->home_body(step); };
    frame();
  }
  // Kept in drawing order, so comparing the result checks the order of the groups as well as their
  // names.
  std::vector<std::string> headings() const {
    std::vector<std::string> out;
    for (const ui::Drawn& d : drawn)
      if (d.role == ui::Role::Heading) out.push_back(d.label);
    return out;
  }
};

TEST_F(HomeBars, TheListShowsItsGroupsWithTheLegendOnTheFirst) {
  struct Case {
    std::vector<bool> handed;
    std::string search;
    std::vector<std::string> headings;
  };
  // In the first case job0 and job2 are handed off and job1 is not, yet "Needs you" comes first:
  // the order of the groups does not follow the rows. In the last, both jobs exist but neither
  // "job0" nor "job1" holds "zzz", so no group is left.
  const Case cases[] = {
      {{true, false, true}, "", {"Needs you", "With someone else"}},
      {{false, false}, "", {"Needs you"}},
      {{true, true}, "", {"With someone else"}},
      {{true, false}, "zzz", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search + std::to_string(c.handed.size()));
    shell->rows.clear();
    for (std::size_t i = 0; i < c.handed.size(); ++i)
      shell->rows.push_back(home_bars_row("job" + std::to_string(i), c.handed[i]));
    shell->search = c.search;
    list_frame();
    EXPECT_EQ(headings(), c.headings);
    // One legend, on the first group drawn.
    const int legends = static_cast<int>(std::count_if(
        drawn.begin(), drawn.end(), [](const ui::Drawn& d) { return d.label == "Picked"; }));
    EXPECT_EQ(legends, c.headings.empty() ? 0 : 1);
    if (!c.headings.empty()) {
      // The legend's top has to be above the heading's bottom, which a legend placed under the
      // heading would fail.
      EXPECT_LT(find(ui::Role::Text, "Picked")->rect.min.y,
                find(ui::Role::Heading, c.headings.front())->rect.min.y +
                    find(ui::Role::Heading, c.headings.front())->rect.size.y);
    }
    // Expected just where no heading is; the foot line below is wanted in all the cases, even when
    // the search finds nothing.
    EXPECT_EQ(find("No job's last name has \"zzz\".") != nullptr, c.headings.empty());
    const ui::Drawn* foot = find("Drop a job file (.json) here to open it.");
    ASSERT_NE(foot, nullptr);
    // These words are for a list without rows, not for a search that matches none of them.
    EXPECT_EQ(find("No jobs yet"), nullptr);
    // The foot line stands 24 in from the list's left edge, the group headings 40.
    if (!c.headings.empty()) {
      // 40 less 24 leaves 16 between the two left edges.
      EXPECT_NEAR(find(ui::Role::Heading, c.headings.front())->rect.min.x - foot->rect.min.x, 16,
                  0.01f);
    }
  }
}

TEST_F(HomeBars, WithNoJobsTheListShowsTheEmptyBodyAndNothingElse) {
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing);
    shell->folder_missing = missing;
    // Set on both passes, so its absence on the first shows that `folder_missing` decides, not the
    // sentence being there.
    shell->folder_problem = "The jobs folder can't be reached (/gone).";
    list_frame();
    EXPECT_NE(find("No jobs yet"), nullptr);
    EXPECT_EQ(find(ui::Role::Button, "New job") != nullptr, !missing);
    EXPECT_EQ(find("Drop a job file (.json) here to open it."), nullptr);
    EXPECT_EQ(find("The jobs folder can't be reached (/gone).") != nullptr, missing);
  }
  // The loop ends with the folder missing and no New job button; it takes a fresh frame with the
  // folder back before there is one to click.
  shell->folder_missing = false;
  list_frame();
  click("New job");
  EXPECT_TRUE(shell->new_form_next);
}

TEST_F(HomeBars, TheWarningCardShowsTheNoteOnceAndAsksForAnotherFolder) {
  const std::string folder = "The jobs folder can't be reached (/gone).";
  struct Case {
    bool missing;
    std::optional<std::string> message;
    int shown;  // sentences on the card
  };
  // The first case has the note and the folder's sentence alike, so they must merge into one. The
  // second has two different sentences, and the last shows none although `folder_problem` is still
  // filled in.
  const Case cases[] = {
      {true, folder, 1},
      {true, "The folder didn't open (no opener). It's /gone", 2},
      {false, "The folder didn't open (no opener). It's /jobs", 1},
      {false, std::nullopt, 0},
  };
  // One row keeps the list from turning into its empty body.
  shell->rows.push_back(home_bars_row("smith", false));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.value_or("none"));
    shell->folder_missing = c.missing;
    shell->folder_problem = folder;
    shell->message = c.message;
    list_frame();
    int shown = 0;
    // Counts drawn pieces, not sentences: were the first case's sentence drawn twice, this would
    // come to 2 and fail.
    for (const ui::Drawn& d : drawn)
      if (d.label == folder || (c.message && d.label == *c.message)) ++shown;
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(find(ui::Role::Button, "Change folder...") != nullptr, c.missing);
  }
  shell->folder_missing = true;
  shell->message.reset();
  list_frame();
  click("Change folder...");
  EXPECT_TRUE(shell->pick_jobs_folder);
}

TEST_F(HomeBars, AClickInTheListPicksItsJobAndADoubleClickAsksToOpenIt) {
  shell->rows = {home_bars_row("adams", false), home_bars_row("baker", false)};
  // Starts on the other row, so that the first press has a pick to change.
  shell->selected = shell->rows[0].path;
  list_frame();
  const ui::Drawn* b = find(ui::Role::Button, "baker, Basement");
  ASSERT_NE(b, nullptr);
  const ui::Vec at{b->rect.min.x + b->rect.size.x / 2, b->rect.min.y + b->rect.size.y / 2};
  // Gathers the requests of all frames, since `asks` holds only the latest; a size of 1 then
  // proves the job was asked for once, not on several frames.
  std::vector<fs::path> opened;
  body = [&] {
    asks = shell->home_body(0);
    if (asks->open) opened.push_back(*asks->open);
  };
  press_at(at);
  EXPECT_EQ(shell->selected, shell->rows[1].path);
  EXPECT_TRUE(opened.empty());
  // A second press on the same point makes the double click; the first alone has only moved the
  // pick.
  press_at(at);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.front(), shell->rows[1].path);
}

TEST_F(HomeBars, TheSearchShowsClearAndItsCountOnceTyped) {
  shell->rows = {home_bars_row("adams", false), home_bars_row("baker", true),
                 home_bars_row("cole", false)};
  struct Case {
    std::string search;
    const char* count;  // none: no Clear and no count
  };
  // Three blanks count as typed, so Clear shows, but they filter nothing: 3 of 3. " BAK " finds
  // baker with its blanks and capitals ignored: 1 of 3, and being handed off doesn't keep that job
  // out.
  const Case cases[] = {{"", nullptr}, {"   ", "3 of 3 jobs"}, {" BAK ", "1 of 3 jobs"}};
  body = [this] { top = shell->home_top(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    shell->search = c.search;
    frame();
    EXPECT_EQ(find(ui::Role::Button, "Clear") != nullptr, c.count != nullptr);
    if (c.count) {
      EXPECT_NE(find(c.count), nullptr);
    }
  }
  // The last case left " BAK " in the search, so the button is there to click.
  click("Clear");
  EXPECT_EQ(shell->search, "");
  frame();
  EXPECT_EQ(find(ui::Role::Button, "Clear"), nullptr);
}

TEST_F(HomeBars, TheTopBarsButtonsAndTheSearchFocus) {
  shell->rows = {home_bars_row("adams", false)};
  body = [this] { top = shell->home_top(); };
  frame();
  EXPECT_EQ(tip_of("New job"), "Start a new job: you draw its rooms\u00A0(Ctrl+N)");
  EXPECT_EQ(tip_of("home-search"), "Find a job: type a last name, area or date\u00A0(Ctrl+F)");
  EXPECT_EQ(tip_of("Open..."), "Open a job file from anywhere on this computer");
  EXPECT_EQ(tip_of("Product library"), "See and change the carpets and floors you sell");
  // The search takes the keyboard the frame after Find was asked, once.
  EXPECT_FALSE(find(ui::Role::Field, "home-search")->state.focused);
  shell->focus_search = true;
  frame();
  frame();
  EXPECT_FALSE(shell->focus_search);
  EXPECT_TRUE(find(ui::Role::Field, "home-search")->state.focused);
  // Typing there is the search.
  type("ada");
  EXPECT_EQ(shell->search, "ada");

  for (const char* label : {"New job", "Open...", "Product library"}) {
    SCOPED_TRACE(label);
    bool pressed = false;
    // `pressed` is only ever set, never cleared, by the frames of a click, while `top` is replaced
    // on each of them.
    body = [&] {
      top = shell->home_top();
      // As a string_view the label is compared by its letters; two `const char*` would be compared
      // by address.
      const std::string_view l(label);
      if ((l == "New job" && top.new_job) || (l == "Open..." && top.open) ||
          (l == "Product library" && top.library))
        pressed = true;
    };
    click(label);
    EXPECT_TRUE(pressed);
  }
  shell->folder_missing = true;
  body = [this] { top = shell->home_top(); };
  frame();
  EXPECT_EQ(find(ui::Role::Button, "New job"), nullptr);
  EXPECT_NE(find(ui::Role::Button, "Open..."), nullptr);
}

TEST_F(HomeBars, NewJobLeadsFilledWhileThereAreJobsAndNonePickedOpens) {
  struct Case {
    const char* what;
    std::size_t rows;
    std::optional<std::size_t> picked;
    bool broken;
    bool filled;
  };
  // The button is filled when making a job is the likeliest next step. A sound job picked makes it
  // plain, a broken one doesn't. Without jobs the bar's button is plain too, the empty list having
  // a New job of its own.
  const Case cases[] = {
      {"nothing picked", 2, std::nullopt, false, true},
      {"a job picked", 2, 1, false, false},
      {"a job that won't open picked", 2, 1, true, true},
      {"no jobs", 0, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shell->rows.clear();
    for (std::size_t i = 0; i < c.rows; ++i)
      shell->rows.push_back(home_bars_row("job" + std::to_string(i), false));
    // Marks the row that the broken case picks; that case needs its two rows for index 1 to exist.
    if (c.broken) shell->rows[1].facts.broken = true;
    shell->selected.reset();
    if (c.picked) shell->selected = shell->rows[*c.picked].path;
    std::vector<ImVec2> accent;
    top_frame(accent);
    const ui::Drawn* button = find(ui::Role::Button, "New job");
    ASSERT_NE(button, nullptr);
    // One accent vertex inside the button's rectangle is enough to call it filled; accent painted
    // elsewhere on the bar doesn't count.
    const bool filled = std::any_of(accent.begin(), accent.end(), [&](const ImVec2& v) {
      return v.x >= button->rect.min.x && v.x <= button->rect.min.x + button->rect.size.x &&
             v.y >= button->rect.min.y && v.y <= button->rect.min.y + button->rect.size.y;
    });
    EXPECT_EQ(filled, c.filled);
    EXPECT_GE(button->rect.size.y, shell->look.control_h);
  }
}

TEST_F(HomeBars, AnArrowStepScrollsThePickedRowIntoView) {
  for (int i = 0; i < 30; ++i)
    shell->rows.push_back(home_bars_row("job" + std::to_string(i), false));
  // The last of 30 rows lies below the panel's bottom until the list scrolls.
  shell->selected = shell->rows.back().path;
  float scrolled = 0;
  for (const std::int32_t step : {0, 1}) {
    SCOPED_TRACE(step);
    body = [&, step] {
      asks = shell->home_body(step);
      scrolled = ImGui::GetScrollY();
    };
    // ImGui applies a requested scroll when the window next begins, so the offset is read from the
    // second frame.
    frame();
    frame();
    // Without an arrow step the list stays at its top, even with the picked row out of sight.
    if (step == 0) {
      EXPECT_EQ(scrolled, 0.0f);
      continue;
    }
    // The last row's bottom is inside the 700-point window now.
    const ui::Drawn* last = find(ui::Role::Button, shell->rows.back().title);
    ASSERT_NE(last, nullptr);
    EXPECT_GT(scrolled, 0.0f);
    EXPECT_LE(last->rect.min.y + last->rect.size.y, 700.5f);
    EXPECT_GE(last->rect.min.y, 0.0f);
  }
}

TEST_F(HomeBars, TheSearchHoldingTheKeyboardIsRingedInTheAccent) {
  shell->rows = {home_bars_row("adams", false)};
  shell->selected = shell->rows[0].path;  // New job plain: the ring is the only accent
  std::vector<ImVec2> accent;
  // With no accent before the focus is asked for, whatever is found afterwards must come from the
  // ring.
  top_frame(accent);
  EXPECT_TRUE(accent.empty());
  shell->focus_search = true;
  frame();
  frame();
  const ui::Drawn* field = find(ui::Role::Field, "home-search");
  ASSERT_NE(field, nullptr);
  ASSERT_FALSE(accent.empty());
  // Round the field: its outer edges the gap and at most the ring's width past the field's.
  const float gap = shell->look.light.focus_gap;
  // With a gap of 2 and a ring of 2, say, each side of the ring must reach between 2 and 5 past
  // the field; the last point is slack.
  const float reach = gap + shell->look.light.focus_ring + 1.0f;
  // Start the wrong way round, so that the first vertex replaces all four.
  float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f;
  for (const ImVec2& v : accent) {
    lo_x = std::min(lo_x, v.x), hi_x = std::max(hi_x, v.x);
    lo_y = std::min(lo_y, v.y), hi_y = std::max(hi_y, v.y);
  }
  // How far the accent stands out on the left, right, top and bottom; a negative value would mean
  // it stops inside the field.
  const float out[] = {field->rect.min.x - lo_x, hi_x - field->rect.min.x - field->rect.size.x,
                       field->rect.min.y - lo_y, hi_y - field->rect.min.y - field->rect.size.y};
  for (const float o : out) {
    EXPECT_GE(o, gap);
    EXPECT_LE(o, reach);
  }
}

TEST_F(HomeBars, TheStatusLineCountsJobsAndThoseToLookAt) {
  struct Case {
    std::size_t jobs;
    std::size_t faulty;
    const char* word;
  };
  // Nought takes the plural and one the singular. The last case has issues on its first two rows,
  // so it must show 3 jobs and 2 to look at.
  const Case cases[] = {{0, 0, "jobs"}, {1, 0, "job"}, {3, 2, "jobs"}};
  body = [this] { folder = shell->home_status(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jobs);
    shell->rows.clear();
    for (std::size_t i = 0; i < c.jobs; ++i) {
      shell->rows.push_back(home_bars_row("job" + std::to_string(i), true));
      if (i < c.faulty) shell->rows.back().facts.issues = 1;
    }
    shell->search = "nothing shown";  // counts take every row, whatever the search
    frame();
    // The number and its word are looked up apart, as pieces drawn separately.
    EXPECT_NE(find(std::to_string(c.jobs)), nullptr);
    EXPECT_NE(find(c.word), nullptr);
    EXPECT_EQ(find("to look at") != nullptr, c.faulty != 0);
    if (c.faulty != 0) {
      EXPECT_NE(find(std::to_string(c.faulty)), nullptr);
    }
  }
  EXPECT_EQ(tip_of("Show in file manager"), "Open the folder your jobs are saved in");
  click("Show in file manager");
  EXPECT_TRUE(folder);
}

TEST_F(HomeBars, TheStatusLineShowsTheTextSizeAndAnOfferOnlyWhileChecksAreOn) {
  body = [this] { folder = shell->home_status(); };
  shell->text_size = app::shop::TextSize::Larger;
  // The offer stays set on both passes, so `updates_allowed` alone hides it on the second.
  shell->update_offer = "2.4";
  for (const bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    shell->updates_allowed = allowed;
    frame();
    EXPECT_NE(find("Text size"), nullptr);
    EXPECT_NE(find("Larger"), nullptr);
    EXPECT_EQ(find("Vandrel Pro 2.4 is out.") != nullptr, allowed);
    EXPECT_EQ(find(ui::Role::Button, "Download") != nullptr, allowed);
  }
  // The size sits at the right end, the offer to the left of its label.
  shell->updates_allowed = true;
  // The loop ended with checks off; the offer must be drawn again before its button's place can be
  // read.
  frame();
  EXPECT_LT(find("Download")->rect.min.x, find("Text size")->rect.min.x);
  EXPECT_LT(find("Text size")->rect.min.x, find("Larger")->rect.min.x);
}

}  // namespace
}  // namespace grimsell::shell
