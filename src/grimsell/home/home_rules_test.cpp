// The home screen's rules with no drawing: the folder poll's timing and comparison, the kept pick,
// the picked job's reasons in the menus, and what opening a job that can't open says.
#include "grimsell/home/home_rules.hpp"
#include "grimsell/home/home_menus.hpp"
#include "job/file.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grimsell::home {
namespace {

namespace fs = std::filesystem;
using home_rules::PickReasons;

// Checks the interval from both sides: exactly 1.5 seconds isn't due, a hair more is. The two
// cases where `now` is below `last` must be due however small or large the step back.
TEST(HomeRules, TheFolderIsLookedAtEveryOneAndAHalfSecondsAndAtOnceWhenTheClockWentBack) {
  const struct {
    double last, now;
    bool due;
  } cases[] = {
      {0.0, 0.0, false},  {0.0, 1.5, false},  {0.0, 1.51, true},     {10.0, 11.0, false},
      {10.0, 9.99, true}, {100.0, 0.0, true}, {2.0, 3.500001, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(home_rules::look_due(c.last, c.now), c.due) << c.last << " -> " << c.now;
}

// A look is either empty, when the folder couldn't be read, or a list of files with their times.
// An empty list is a readable folder with nothing in it, so going between that and no look at all
// counts as a change both ways.
TEST(HomeRules, AFolderChangedWhenOneLookIsUnreadableOrAFileOrItsTimeDiffers) {
  using Files = std::vector<std::pair<fs::path, std::optional<app::paths::Time>>>;
  const app::paths::Time t1{1, 0}, t2{2, 0};
  // The base the later cases start from: each one differs from it in a single thing, so a failure
  // names the comparison that broke.
  const Files two{{"/j/a.json", t1}, {"/j/b.png", t1}};
  const struct {
    app::jobs::Look seen, now;
    bool changed;
    const char* what;
  } cases[] = {
      {std::nullopt, std::nullopt, false, "unreadable twice"},
      {std::nullopt, Files{}, true, "readable again"},
      {Files{}, std::nullopt, true, "gone"},
      {two, two, false, "the same"},
      {two, Files{{"/j/a.json", t1}}, true, "a file less"},
      {two, Files{{"/j/a.json", t1}, {"/j/b.png", t2}}, true, "touched"},
      {two, Files{{"/j/a.json", t1}, {"/j/c.png", t1}}, true, "another file"},
      {two, Files{{"/j/a.json", t1}, {"/j/b.png", std::nullopt}}, true, "a time unread"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(home_rules::look_changed(c.seen, c.now), c.changed) << c.what;
}

// A row with only its path set. Its facts stay at their defaults, which the tests here rely on as
// a job that opens.
app::jobs::JobRow home_rules_test_row(std::string_view path) {
  app::jobs::JobRow r;
  r.path = fs::path(path);
  return r;
}

// Runs kept_pick through every kind of start: a pick that is shown, one that is hidden, none at
// all, and an empty list. A step counts only from a pick that is shown; otherwise the answer is
// the first row, even when the step is 1.
TEST(HomeRules, ThePickMovesAlongTheShownRowsAndStaysOnOne) {
  const std::vector<app::jobs::JobRow> rows{home_rules_test_row("/j/a.json"),
                                            home_rules_test_row("/j/b.json"),
                                            home_rules_test_row("/j/c.json")};
  // The shown lists hold pointers into `rows`, which therefore has to stay unchanged for the whole
  // test.
  const std::vector<const app::jobs::JobRow*> three{&rows[0], &rows[1], &rows[2]};
  // Leaves out b, as a search would. One step down from a then lands on c, because steps count
  // shown rows and not listed ones.
  const std::vector<const app::jobs::JobRow*> two{&rows[0], &rows[2]};
  // Stands both for a pick that isn't there and for an answer of no pick.
  const std::optional<fs::path> none;
  const struct {
    std::vector<const app::jobs::JobRow*> shown;
    std::optional<fs::path> picked;
    std::int32_t step;
    std::optional<fs::path> kept;
    const char* what;
  } cases[] = {
      {three, fs::path("/j/b.json"), 0, fs::path("/j/b.json"), "stays"},
      {three, fs::path("/j/b.json"), 1, fs::path("/j/c.json"), "down"},
      {three, fs::path("/j/b.json"), -1, fs::path("/j/a.json"), "up"},
      {three, fs::path("/j/c.json"), 1, fs::path("/j/c.json"), "the last stays last"},
      {three, fs::path("/j/a.json"), -1, fs::path("/j/a.json"), "the first stays first"},
      {three, none, 0, fs::path("/j/a.json"), "nothing picked: the first"},
      {three, none, 1, fs::path("/j/a.json"), "nothing picked, down: the first"},
      {two, fs::path("/j/b.json"), 0, fs::path("/j/a.json"), "hidden by the search: the first"},
      {two, fs::path("/j/a.json"), 1, fs::path("/j/c.json"), "past a hidden row"},
      {{}, fs::path("/j/b.json"), 1, none, "nothing shown: left as it is"},
      {{}, none, 0, none, "nothing shown, nothing picked"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(home_rules::kept_pick(c.shown, c.picked, c.step), c.kept) << c.what;
}

// Checks each set of reasons twice: as pick_reasons returns it, and again as the text on the menu
// entries built from it, so that the rules and the menus can't drift apart unnoticed.
TEST(HomeRules, ThePickedJobsReasonsGreyItsMenuEntries) {
  app::jobs::JobRow fine = home_rules_test_row("/j/fine.json");
  app::jobs::JobRow newer = home_rules_test_row("/j/newer.json");
  // Set together with `broken`, to show that a row with both facts gives the same reasons as a row
  // with one.
  newer.facts.newer = 9;
  newer.facts.broken = true;
  app::jobs::JobRow broken = home_rules_test_row("/j/broken.json");
  broken.facts.broken = true;
  const std::vector<app::jobs::JobRow> rows{fine, newer, broken};
  const std::string first = "Pick a job in the list first.";
  const std::string cant = "Can't open this job";
  const std::string finish = "Finish the customer first: Done or Cancel.";
  const std::optional<fs::path> none;
  // Reasons are listed in the order open, customer, remove. A bare {} means that no entry has a
  // reason, so all three are on.
  const struct {
    std::optional<fs::path> picked, customer;
    PickReasons reasons;
    const char* what;
  } cases[] = {
      {none, none, {first, first, first}, "nothing picked"},
      {fs::path("/j/gone.json"), none, {first, first, first}, "picked but not listed"},
      {fine.path, none, {}, "a job that opens"},
      {newer.path, none, {cant, cant, std::nullopt}, "saved by a newer format"},
      {broken.path, none, {cant, cant, std::nullopt}, "a file that won't read"},
      {fine.path, fine.path, {std::nullopt, std::nullopt, finish}, "its customer form is open"},
      {fine.path, broken.path, {}, "another job's customer form"},
      {broken.path, broken.path, {cant, cant, finish}, "both"},
  };
  for (const auto& c : cases) {
    // The result is kept, as the menus below are built from this very value and not from the
    // expected one.
    const PickReasons got = home_rules::pick_reasons(rows, c.picked, c.customer);
    EXPECT_EQ(got, c.reasons) << c.what;
    // The menus grey exactly those entries, with those words.
    const std::vector<shared::Menu<HomeAct>> menus = home_menus({got, {}, false});
    // Looks an entry up by its label across all the menus. No text means that the entry is on, so
    // a missing label has to fail by itself: returning nullopt alone would pass for an entry that
    // is on.
    const auto entry = [&](std::string_view label) -> std::optional<std::string> {
      for (const auto& m : menus)
        for (const auto& e : m.entries)
          if (e.label == label) return e.off_text;
      ADD_FAILURE() << label << " isn't there";
      return std::nullopt;
    };
    EXPECT_EQ(entry("Open the job"), c.reasons.open) << c.what;
    EXPECT_EQ(entry("Customer..."), c.reasons.customer) << c.what;
    EXPECT_EQ(entry("Delete job..."), c.reasons.remove) << c.what;
    // A control: this entry doesn't depend on the pick, so it stays on in every case.
    EXPECT_EQ(entry("New job"), std::nullopt) << c.what;
  }
}

// Checks what the entries carry when nothing is greyed: command, key text, tick and a few tips,
// each looked up by label so that the order within a menu is free for most of them.
TEST(HomeRules, TheMenusCarryTheirCommandsKeysAndTicks) {
  // Built with the Large text size and the last flag on, which is why Large and Dark mode are the
  // entries expected to be ticked below.
  const std::vector<shared::Menu<HomeAct>> menus =
      home_menus({{}, app::shop::TextSize::Large, true});
  std::vector<std::string> titles;
  for (const auto& m : menus) titles.emplace_back(m.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"File", "Edit", "View", "Help"}));
  // A tick has three states: none for an entry that can't be ticked, false for one that is off,
  // true for one that is on. Text size has no command of its own, so its act is empty.
  const struct {
    const char* label;
    std::optional<HomeAct> act;
    std::optional<std::string> keys;
    std::optional<bool> tick;
  } cases[] = {
      {"New job", HomeAct::NewJob, "Ctrl+N", std::nullopt},
      {"Open...", HomeAct::Open, std::nullopt, std::nullopt},
      {"Open the job", HomeAct::OpenPicked, "Enter", std::nullopt},
      {"Product library...", HomeAct::Library, std::nullopt, std::nullopt},
      {"Show in file manager", HomeAct::ShowFolder, std::nullopt, std::nullopt},
      {"Find a job", HomeAct::Find, "Ctrl+F", std::nullopt},
      {"Customer...", HomeAct::Customer, std::nullopt, std::nullopt},
      {"Delete job...", HomeAct::Delete, "Delete", std::nullopt},
      {"Text size", std::nullopt, std::nullopt, std::nullopt},
      {"Normal", HomeAct::TextNormal, std::nullopt, false},
      {"Large", HomeAct::TextLarge, std::nullopt, true},
      {"Larger", HomeAct::TextLarger, std::nullopt, false},
      {"Dark mode", HomeAct::Dark, std::nullopt, true},
      {"Show the getting-started guide", HomeAct::Guide, std::nullopt, std::nullopt},
      {"About Vandrel Pro", HomeAct::About, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // Points into `menus`, which outlives the loop. With two entries of the same label the later
    // one would be taken.
    const shared::Entry<HomeAct>* found = nullptr;
    for (const auto& m : menus)
      for (const auto& e : m.entries)
        if (e.label == c.label) found = &e;
    // ASSERT and not EXPECT: it leaves the test here, before the lines below follow a null
    // pointer.
    ASSERT_NE(found, nullptr) << c.label;
    EXPECT_EQ(found->act, c.act) << c.label;
    EXPECT_EQ(found->keys_text, c.keys) << c.label;
    EXPECT_EQ(found->tick, c.tick) << c.label;
  }
  // These three go by position and not by label, so an entry put in ahead of one of them means
  // changing the index here.
  EXPECT_EQ(menus[1].entries[2].tip_text, "Move the picked job and its files to the Trash");
  EXPECT_EQ(menus[3].entries[0].tip_text, "Learn the basics in 9 short steps");
  EXPECT_EQ(menus[3].entries[1].tip_text, "See Vandrel Pro's version, its maker and its licenses");
}

// Covers a job that opens, the two reasons for refusing one, and a path with no file name.
TEST(HomeRules, AJobThatCantOpenSaysWhyInsteadOfOpening) {
  app::jobs::JobRow fine = home_rules_test_row("/j/2026-01-02_fine.json");
  app::jobs::JobRow newer = home_rules_test_row("/j/2026-01-02_newer.json");
  // Both facts are set, and the expected words are those of the newer format, so this case fails
  // if open_refusal ever tests `broken` first.
  newer.facts.newer = 12;
  newer.facts.broken = true;
  app::jobs::JobRow broken = home_rules_test_row("/j/2026-01-02_broken.json");
  broken.facts.broken = true;
  // The root path has no file name. The sentence is still made, with nothing between its two
  // spaces.
  app::jobs::JobRow nameless = home_rules_test_row("/");
  nameless.facts.broken = true;
  EXPECT_EQ(home_rules::open_refusal(fine), std::nullopt);
  EXPECT_EQ(home_rules::open_refusal(newer), job::file::newer_words(12));
  EXPECT_EQ(home_rules::open_refusal(broken),
            "Can't open this job: something in 2026-01-02_broken.json stops Vandrel Pro. Ask for "
            "a new copy of it.");
  EXPECT_EQ(home_rules::open_refusal(nameless),
            "Can't open this job: something in  stops Vandrel Pro. Ask for a new copy of it.");
}

// The share is 0.3 of the width, not an exact third. The last case shows that the lower limit
// holds even when it is more than the width available: 100 points still give 320. The comparison
// allows for float rounding, as 0.3f times 1200 needn't be exactly 360.
TEST(HomeRules, ThePreviewIsAThirdOfTheWidthWithin320To440) {
  for (const auto& [available, width] :
       {std::pair{800.0f, 320.0f}, {1200.0f, 360.0f}, {2000.0f, 440.0f}, {100.0f, 320.0f}})
    EXPECT_FLOAT_EQ(home_rules::preview_w(available), width) << available;
}

}  // namespace
}  // namespace grimsell::home
