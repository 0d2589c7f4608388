/*
 * Pins the progress wording and rules with tables of cases compared as exact strings, so a changed
 * word, plural or full stop fails here. Facts, jobs and products are built by `with`,
 * `with_layout` and `carpet`, which start from defaults and set only what a case needs. The carpet
 * key tests open jobs in a real `plan::Editor`, because the keys depend on its plan and solved
 * flights.
 */
#include "app/progress.hpp"

#include <gtest/gtest.h>

#include "job/job.hpp"
#include "job/product.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/editor_test_util.hpp"

namespace app::progress {
namespace {

// Lets a case name only the facts that differ from the defaults. The `auto` parameter makes this a
// template, so it takes any callable that accepts a `Facts&`.
Facts with(auto set) {
  Facts f;
  set(f);
  return f;
}

// One and several are both covered for measurements and for issues, because the verb and pronoun
// change along with the "s": "doesn't ... it" against "don't ... them".
TEST(Progress, DotSaysCountsWithTheirSingulars) {
  const struct {
    Facts facts;
    std::optional<std::string> says;
  } cases[] = {
      {Facts{}, std::nullopt},
      {with([](Facts& f) {
         // Both are set, as in a real record; the empty answer shows that `newer` is looked at
         // before `broken`.
         f.broken = true;
         f.newer = 7;
       }),
       std::nullopt},
      {with([](Facts& f) { f.broken = true; }), "Red dot: the job file won't open."},
      {with([](Facts& f) { f.problems = 1; }),
       "Red dot: 1 measurement doesn't add up. Open the job to fix it."},
      {with([](Facts& f) { f.problems = 3; }),
       "Red dot: 3 measurements don't add up. Open the job to fix them."},
      {with([](Facts& f) { f.issues = 1; }),
       "Red dot: 1 thing needs a look. Open the job: Needs a look lists it."},
      {with([](Facts& f) { f.issues = 2; }),
       "Red dot: 2 things need a look. Open the job: Needs a look lists them."},
  };
  for (const auto& c : cases) EXPECT_EQ(c.facts.dot_says(), c.says);
}

// Each row goes through both `step` and `next_step`, which keeps their two rule ladders in
// agreement. Rows that set several facts check the order of the rules.
TEST(Progress, NextStepAndStepFollowTheFirstRuleThatApplies) {
  const struct {
    Facts facts;
    Step step;
    std::string says;
  } cases[] = {
      {with([](Facts& f) {
         f.broken = true;
         f.newer = 9;
       }),
       Step::Check, job::file::newer_words(9)},
      {with([](Facts& f) {
         // A hand-off date is present too, yet the broken file wins.
         f.broken = true;
         f.handed_off = "2026-11-02";
       }),
       Step::Check, "The job file won't open. Ask for a new copy of it."},
      {with([](Facts& f) { f.problems = 1; }), Step::Check,
       "1 measurement doesn't add up. Check it and fix it."},
      {with([](Facts& f) { f.problems = 4; }), Step::Check,
       "4 measurements don't add up. Check them and fix them."},
      {with([](Facts& f) {
         // The hand-off outranks the quote, and the stored year-month-day date is worded as
         // month-day-year.
         f.handed_off = "2026-11-02";
         f.quoted = "2026-10-30";
       }),
       Step::HandedOff, "Handed off 11-02-2026."},
      {with([](Facts& f) { f.quoted = "2026-10-30"; }), Step::WorkOrder,
       "Quote marked. Print the work order."},
      {Facts{}, Step::Rooms, "No rooms yet. Draw its rooms."},
      {with([](Facts& f) { f.sheet_in = true; }), Step::Rooms, "The sheet is in. Trace its rooms."},
      {with([](Facts& f) { f.has_rooms = true; }), Step::LayOut,
       "Rooms check out. Pick the product and look over the seams."},
      {with([](Facts& f) {
         f.has_rooms = true;
         f.laid = true;
       }),
       Step::Quote, "Ready to quote."},
      {with([](Facts& f) {
         // The layout is already there, but open issues still hold the job at `Check`. The
         // sentence keeps "before you lay it out" because that ending depends on `carpet_off`, not
         // on `laid`.
         f.has_rooms = true;
         f.laid = true;
         f.issues = 2;
       }),
       Step::Check, "2 things need a look before you lay it out."},
      {with([](Facts& f) {
         f.has_rooms = true;
         f.issues = 1;
         f.carpet_off = true;
       }),
       Step::Check, "1 thing needs a look."},
  };
  for (const auto& c : cases) {
    // The expected sentence labels a failing row, as the cases carry no name.
    EXPECT_EQ(c.facts.step(), c.step) << c.says;
    EXPECT_EQ(next_step(c.facts), c.says);
  }
}

// The hand-off value is just "x" because `needs_you` asks only whether a value is there and
// doesn't read it as a date.
TEST(Progress, NeedsYouUntilHandedOffUnlessBroken) {
  EXPECT_TRUE(Facts{}.needs_you());
  EXPECT_FALSE(with([](Facts& f) { f.handed_off = "x"; }).needs_you());
  EXPECT_TRUE(with([](Facts& f) {
                f.handed_off = "x";
                f.broken = true;
              }).needs_you());
  EXPECT_TRUE(with([](Facts& f) {
                f.handed_off = "x";
                f.problems = 1;
              }).needs_you());
}

TEST(Progress, StepBarFillsAndSays) {
  // The tooltip's second line is the same for all steps, so it is written once and appended.
  const std::string steps = "\nThe steps: Rooms, Check, Lay out, Quote, Work order.";
  const struct {
    Step step;
    unsigned filled;
    std::string says;
  } cases[] = {
      {Step::Rooms, 1, "Step 1 of 5: Rooms" + steps},
      {Step::Check, 2, "Step 2 of 5: Check" + steps},
      {Step::LayOut, 3, "Step 3 of 5: Lay out" + steps},
      {Step::Quote, 4, "Step 4 of 5: Quote" + steps},
      {Step::WorkOrder, 5, "Step 5 of 5: Work order" + steps},
      {Step::HandedOff, 5, "All 5 steps done: handed off to the installer." + steps},
  };
  // `WorkOrder` and `HandedOff` both fill five segments; only the tooltip tells them apart.
  for (const auto& c : cases) {
    EXPECT_EQ(filled(c.step), c.filled);
    EXPECT_EQ(bar_says(c.step), c.says);
  }
}

// With neither rooms nor flights the room wording is used. Zero unplaced numbers is a case
// `so_far_words` never passes on, but `partial_words` still has to word it, in the plural.
TEST(Progress, PartialWordsNameWhatIsPlaced) {
  const struct {
    std::uint64_t rooms, flights, unplaced;
    std::string says;
  } cases[] = {
      {3, 1, 2,
       "From 3 rooms and 1 flight of stairs so far: 2 numbers on the photo aren't in a "
       "room yet."},
      {0, 2, 1, "From 2 flights of stairs so far: 1 number on the photo isn't in a room yet."},
      {0, 0, 3, "From 0 rooms so far: 3 numbers on the photo aren't in a room yet."},
      {1, 0, 0, "From 1 room so far: 0 numbers on the photo aren't in a room yet."},
      {2, 2, 1,
       "From 2 rooms and 2 flights of stairs so far: 1 number on the photo isn't in a "
       "room yet."},
  };
  for (const auto& c : cases) EXPECT_EQ(partial_words(c.rooms, c.flights, c.unplaced), c.says);
}

// The count must be digits in front of "on the photo" wording: a number spelled out, a minus sign
// or "the other photo" gives none. The opening words may be absent, and "3 number" is accepted
// despite its singular.
TEST(Progress, UnplacedCountReadsTheReaderNote) {
  const struct {
    std::string_view text;
    std::optional<std::uint64_t> count;
  } cases[] = {
      {"The reader found 12 numbers on the photo that belong to no room.", 12},
      {"3 number on the photo", 3},
      {"The reader found twelve numbers on the photo", std::nullopt},
      {"The reader found 12 numbers on the other photo", std::nullopt},
      {"The reader found -1 numbers on the photo", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(unplaced_count(c.text), c.count) << c.text;
}

// Repeats are given as typed text in inches, across the roll first and along it second.
job::Product carpet(std::optional<std::string> across, std::optional<std::string> along,
                    std::optional<job::Match> match) {
  job::Product p;
  p.width_repeat = std::move(across);
  p.length_repeat = std::move(along);
  p.match = match;
  return p;
}

TEST(Progress, ProductLineWordsWidthRepeatsAndMatch) {
  // Twelve feet in sixteenths of an inch: 12 x 12 x 16 = 2304, worded as 12'0.
  const units::Length twelve{12 * 12 * 16};
  // A width repeat of "0" counts as none, so only the length is worded. Without a match or a
  // length repeat the product is plain, even though its other fields are filled.
  const struct {
    job::Product product;
    std::string says;
  } cases[] = {
      {carpet("13 1/2", "18", job::Match::half_drop),
       "12'0 wide. 13 1/2\" x 18\" repeat, half-drop match."},
      {carpet(std::nullopt, "18", job::Match::half_drop),
       "12'0 wide. 18\" repeat, half-drop match."},
      {carpet("0", "18", job::Match::straight), "12'0 wide. 18\" repeat, straight match."},
      {carpet("13 1/2", "18", job::Match::none), "12'0 wide. Plain, no pattern match."},
      {carpet("13 1/2", std::nullopt, job::Match::straight), "12'0 wide. Plain, no pattern match."},
      {job::Product{}, "12'0 wide. Plain, no pattern match."},
  };
  for (const auto& c : cases) EXPECT_EQ(product_line(c.product, twelve), c.says);
}

// The layout record is created before `set` runs, because an empty record and no record are
// different cases.
job::Job with_layout(auto set) {
  job::Job j;
  j.layout.emplace();
  set(*j.layout);
  return j;
}

TEST(Progress, FactsOfTheJobRecordAlone) {
  job::Job dated;
  // Blanks alone count as no date, while blanks around a date are cut off.
  dated.quoted = "   ";
  dated.handed_off = "  2026-11-02 ";
  const Facts d = Facts::of_job(dated);
  EXPECT_EQ(d.quoted, std::nullopt);
  EXPECT_EQ(d.handed_off, "2026-11-02");
  EXPECT_FALSE(d.laid);

  // An explicit carpet off counts as layout work, but carpet explicitly on does not.
  const struct {
    const char* what;
    job::Job job;
    bool laid, off;
  } cases[] = {
      {"no layout record", job::Job{}, false, false},
      {"only a gap choice", with_layout([](job::Layout& l) { l.gap = true; }), false, false},
      {"only no-default", with_layout([](job::Layout& l) { l.no_default = true; }), false, false},
      {"carpet on, no rooms", with_layout([](job::Layout& l) { l.carpet = true; }), false, false},
      {"carpet off", with_layout([](job::Layout& l) { l.carpet = false; }), true, true},
      {"a product", with_layout([](job::Layout& l) { l.products.emplace_back(); }), true, false},
      {"a roll", with_layout([](job::Layout& l) { l.roll = "12'0"; }), true, false},
      {"a room entry",
       with_layout([](job::Layout& l) { l.rooms.push_back(job::RoomLayout::make("a")); }), true,
       false},
  };
  for (const auto& c : cases) {
    const Facts f = Facts::of_job(c.job);
    EXPECT_EQ(f.laid, c.laid) << c.what;
    EXPECT_EQ(f.carpet_off, c.off) << c.what;
    EXPECT_FALSE(f.broken || f.has_rooms || f.sheet_in || f.problems || f.issues) << c.what;
  }
}

TEST(Progress, EveryCarpetOffNeedsAnOffEntryForEveryCarpetKey) {
  using plan::testing::open;
  using plan::testing::sample;
  const job::Job base = sample("2026-09-22_stairs-hall");
  const std::vector<std::string> keys = carpet_keys(open(base));
  // With a single key, removing its entry would leave the list empty, and the cases below couldn't
  // tell "one is off" from "all are off".
  ASSERT_GE(keys.size(), 2u);

  job::Job all_off = base;
  all_off.layout.emplace();
  // The job-wide `carpet` stays unset; only the room entries say off.
  for (const std::string& k : keys) {
    job::RoomLayout entry = job::RoomLayout::make(k);
    entry.carpet = false;
    all_off.layout->rooms.push_back(entry);
  }
  EXPECT_TRUE(every_carpet_off(open(all_off)));
  EXPECT_TRUE(Facts::of_editor(open(all_off)).carpet_off);
  // The record alone doesn't know which keys carry carpet, so it can't see that all of them are
  // off.
  EXPECT_FALSE(Facts::of_job(all_off).carpet_off);

  job::Job one_on = all_off;
  // The entry stays but its choice is unset, which isn't the same as off.
  one_on.layout->rooms.back().carpet.reset();
  EXPECT_FALSE(every_carpet_off(open(one_on)));

  job::Job one_missing = all_off;
  one_missing.layout->rooms.pop_back();
  EXPECT_FALSE(every_carpet_off(open(one_missing)));

  EXPECT_FALSE(every_carpet_off(open(base))) << "no layout record";
  job::Job empty;
  // The record is present here, so the false result comes from having no keys.
  empty.layout.emplace();
  EXPECT_TRUE(carpet_keys(open(empty)).empty());
  EXPECT_FALSE(every_carpet_off(open(empty)));
}

TEST(Progress, CarpetKeysListAMeasuredFlightOnceThroughTheSolvedFlights) {
  const plan::Editor e = plan::testing::open(plan::testing::sample("2026-09-22_stairs-hall"));
  const std::vector<std::string> keys = carpet_keys(e);
  // Without a solved flight the loop below would pass without checking anything.
  ASSERT_FALSE(e.solved.flights.empty());
  for (const solve::SolvedFlight& f : e.solved.flights) {
    // Zero would mean a flight was lost, two that its room shape was listed as well.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), f.id), 1) << f.id;
  }
}

}  // namespace
}  // namespace app::progress
