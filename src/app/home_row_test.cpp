/*
 * Drives the row maker through job files, most of them written to temporary folders, from readable
 * samples to files that won't solve or won't open, and a row maker that throws. One test compares
 * a printed digest of the sample jobs with a stored text file; the others check single fields or
 * whole rows. Where the carpet words matter, hand-made layouts are passed to row_with, so that the
 * cuts and square yards don't depend on the layout search.
 */
#include "app/home_row.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <stdexcept>

#include "app/test_dir_test.hpp"
#include "job/file.hpp"
#include "solve/testing.hpp"

namespace app::jobs {
namespace {

using app::test::put_file;
using app::test::TempDir;

// A dash for a missing value keeps it apart from an empty string in the golden text.
std::string shown(const std::optional<std::string>& text) { return text.value_or("-"); }

// The parts of a row that the home list shows, one line each.
std::string said(const JobRow& r) {
  return fmt::format(
      "title: {}\ndate: {}\nmeasured: {} {}\nstep: {}\nnext: {}\nname: {}\narea: {}\n"
      "last name: {}\ncustomer: {}\nlook: {}\nrooms: {}, flights: {}\ncuts: {}\nsy: {}\n"
      "product: {}\noutlines: {}\nissues: {}, problems: {}\n",
      r.title, shown(r.date), r.measured.kind == Measured::Kind::Area ? "area" : "failed",
      r.measured.text, progress::step_name(r.step), r.next_words, r.name, shown(r.area),
      shown(r.last_name), shown(r.customer_line), shown(r.look), r.rooms, r.flights, shown(r.cuts),
      shown(r.square_yards), shown(r.product_words), r.outlines.size(), r.facts.issues,
      r.facts.problems);
}

TEST(HomeRow, SampleJobsGolden) {
  std::string got;
  for (std::string_view stem : solve::testing::sample_stems) {
    const JobRow r = row(solve::testing::sample_path(stem), job::settings::Settings{});
    // The golden text holds the results; these two check that the step and next words were derived
    // after the last change to facts.
    EXPECT_EQ(r.step, r.facts.step()) << stem;
    EXPECT_EQ(r.next_words, progress::next_step(r.facts)) << stem;
    EXPECT_TRUE(r.modified.has_value()) << stem;
    EXPECT_FALSE(r.crashed);
    got += fmt::format("== {}\n{}", stem, said(r));
  }
  solve::testing::expect_golden(GRIMSELL_TESTDATA "/home_rows.txt", got);
}

// A job of one section whose rooms' far corner meets 12'0 and 12'1 at once.
std::string unsolvable(int rooms) {
  std::string list;
  for (int i = 0; i < rooms; ++i) {
    if (i > 0) list += ", ";
    // Doubled braces come out as single ones. The third corner takes its x from x1, x2 and x1,
    // that is 12'0 against 12'1, so each room brings one problem of its own.
    list += fmt::format(
        R"({{"name": "Den{}", "corners": [{{"x": "o", "y": "o"}}, {{"x": "x1", "y": "o"}},)"
        R"( {{"x": ["x1", "x2", "x1"], "y": "y1"}}, {{"x": "o", "y": "y1"}}]}})",
        i);
  }
  // The rooms go in as an argument, so their single braces aren't read as placeholders. The case
  // has month 13 and day 40, which no calendar check would let through.
  return fmt::format(
      R"({{"format": 6, "case": "2026-13-40_x", "turn": 0, "customer": {{"last_name": "Ames"}},)"
      R"( "sections": [{{"id": "A", "origins": [{{"id": "o", "at": "", "grows_x": "right",)"
      R"( "grows_y": "down"}}], "marks": [{{"id": "x1", "value": "12'0", "origin": "o", "axis": "x"}},)"
      R"( {{"id": "x2", "value": "12'1", "origin": "o", "axis": "x"}},)"
      R"( {{"id": "y1", "value": "10'0", "origin": "o", "axis": "y"}}], "rooms": [{}]}}]}})",
      list);
}

TEST(HomeRow, MeasurementsThatDontSolve) {
  const TempDir t;
  const struct {
    int rooms;
    std::string measured;
  } cases[] = {{1, "won't solve: 1 problem"}, {3, "won't solve: 3 problems"}};
  for (const auto& c : cases) {
    const fs::path p = t / fmt::format("ames{}.json", c.rooms);
    put_file(p, unsolvable(c.rooms));
    const JobRow r = row(p, {});
    EXPECT_EQ(r.measured, Measured::failed(c.measured));
    EXPECT_EQ(r.facts.problems, static_cast<std::uint64_t>(c.rooms));
    EXPECT_EQ(r.step, progress::Step::Check);
    ASSERT_TRUE(r.look.has_value());
    EXPECT_TRUE(r.look->starts_with("Den0")) << *r.look;
    // Counted from the job's sections, as there is no plan; for the same reason there are no
    // outlines.
    EXPECT_EQ(r.rooms, static_cast<std::uint64_t>(c.rooms));
    EXPECT_TRUE(r.outlines.empty());
    EXPECT_FALSE(r.cuts || r.square_yards || r.so_far || r.no_product);
    EXPECT_EQ(r.last_name, "Ames") << "titles and customer are still filled";
    EXPECT_EQ(r.date, "2026-13-40") << "only the shape of the date is tested";
  }
}

TEST(HomeRow, FilesThatWontOpen) {
  const TempDir t;
  const fs::path not_job = t / "2026-02-03_notes.json";
  // Well-formed JSON, but a list instead of a job object.
  put_file(not_job, "[1, 2]");
  const JobRow bad = row(not_job, {});
  // Read a second time to get the reader's own words, so the test needn't repeat them.
  const auto why = read_job_whole(not_job);
  ASSERT_FALSE(why.has_value());
  EXPECT_EQ(bad.measured, Measured::failed("won't open: " + why.error().words()));
  EXPECT_EQ(bad.look, why.error().words());
  EXPECT_EQ(bad.title, "2026-02-03_notes");
  EXPECT_EQ(bad.name, "2026-02-03_notes");
  EXPECT_EQ(bad.date, "2026-02-03");
  EXPECT_TRUE(bad.facts.broken);
  EXPECT_EQ(bad.step, progress::Step::Check);
  EXPECT_EQ(bad.next_words, "The job file won't open. Ask for a new copy of it.");
  EXPECT_FALSE(bad.crashed);

  const fs::path newer = t / "later.json";
  put_file(newer, R"({"format": 9, "case": "later"})");
  const JobRow n = row(newer, {});
  // With a newer format the advice is in next_words and look stays unset, although the row still
  // counts as broken.
  EXPECT_EQ(n.look, std::nullopt);
  EXPECT_EQ(n.facts.newer, 9u);
  EXPECT_TRUE(n.facts.broken);
  EXPECT_EQ(n.next_words, job::file::newer_words(9));
  EXPECT_EQ(n.facts.dot_says(), std::nullopt);
}

TEST(HomeRow, BrokenRowSaysSomethingStopsTheProgram) {
  // The row is made from the path, so the file needn't exist; modified is then none.
  const JobRow r = broken_row("/jobs/2026-05-06_den.json");
  EXPECT_EQ(r.title, "2026-05-06_den.json");
  EXPECT_EQ(r.name, "Can't open this job");
  EXPECT_EQ(r.area, "2026-05-06_den.json");
  EXPECT_EQ(r.date, "2026-05-06");
  EXPECT_EQ(r.measured,
            Measured::failed("won't open: something in 2026-05-06_den.json stops Vandrel Pro"));
  EXPECT_EQ(r.look,
            "Something in 2026-05-06_den.json stops Vandrel Pro, so it can't open it. Your other "
            "jobs are fine. Ask for a new copy of this one.");
  EXPECT_TRUE(r.crashed);
  EXPECT_TRUE(r.facts.broken);
  EXPECT_EQ(r.step, progress::Step::Check);
  EXPECT_EQ(r.modified, std::nullopt);

  // A path ending in two dots has no file name to show, so the title is empty and no date can be
  // taken from it.
  const JobRow nameless = broken_row("/jobs/..");
  EXPECT_EQ(nameless.title, "");
  EXPECT_EQ(nameless.name, "Can't open this job");
  EXPECT_EQ(nameless.date, std::nullopt);
}

TEST(HomeRow, ARowWhoseMakingThrowsBecomesTheBrokenRow) {
  const std::vector<fs::path> paths = {"a.json", "b.json"};
  const std::vector<JobRow> rows = rows_with_fn<JobRow>(
      paths,
      [](const fs::path& p) -> JobRow {
        // Stands for a crash while one row is made; the other row must still come through, and in
        // its place.
        if (p == "b.json") throw std::runtime_error("stop");
        JobRow r;
        r.path = p;
        return r;
      },
      broken_row);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[0].crashed);
  EXPECT_EQ(rows[1], broken_row("b.json"));
}

TEST(HomeRow, ListingMakesRowsFromJobFiles) {
  const TempDir t;
  // A file that isn't a job still gets a row, which says that it won't open; the .txt file gets
  // none.
  put_file(t / "2026-02-03_notes.json", "[1]");
  put_file(t / "x.txt", "not listed");
  JobRowCache cache;
  const std::vector<JobRow> rows = list_jobs_kept(t.path, {}, cache);
  ASSERT_EQ(rows.size(), 1u);
  // Whole rows are compared, the modification time included, so the file must not be rewritten
  // between the calls.
  EXPECT_EQ(rows[0], row(t / "2026-02-03_notes.json", {}));
  EXPECT_EQ(rows_with({t / "2026-02-03_notes.json"}, {}), rows);
}

// Carpet laid out by hand: one roll of 12'0 by 12'0 with one drop, or two rolls with one and
// two drops.
layout::Layout roll_of(std::size_t drops) {
  // Lengths are sixteenths of an inch: 2304 ÷ 192 = 12 feet. Each group counts as one drop even
  // when it is empty, so resizing is enough. 12 by 12 feet is 144 square feet or 16 square yards,
  // whatever the number of drops.
  layout::Layout l;
  l.groups.resize(drops);
  l.roll_length = units::Length{2304};
  l.settings.width = units::Length{2304};
  return l;
}
layout::rolls::Rolls one_roll(const plan::Plan&, const std::vector<solve::SolvedFlight>&,
                              const std::optional<job::Layout>&, const job::settings::Values&) {
  // Leaves rolls empty, so the row takes its words from merged.
  layout::rolls::Rolls r;
  r.merged = roll_of(1);
  return r;
}
layout::rolls::Rolls two_rolls(const plan::Plan&, const std::vector<solve::SolvedFlight>&,
                               const std::optional<job::Layout>&, const job::settings::Values&) {
  layout::rolls::Rolls r;
  // The merged layout has three drops too, but 16 square yards against 32 for the two rolls, so
  // the square yards show which of them was read.
  r.rolls = {{0, roll_of(1)}, {1, roll_of(2)}};
  r.merged = roll_of(3);
  return r;
}

TEST(HomeRow, CutsLineFromTheLaidOutRolls) {
  const TempDir t;
  job::Job j = solve::testing::sample("2026-10-23_mbr");
  j.reader.emplace();
  // Two numbers left unplaced bring out the so_far words.
  j.reader->unplaced.resize(2);
  const fs::path p = t / "mbr.json";
  put_file(p, *j.to_json());

  const JobRow one = row_with(p, {}, one_roll);
  EXPECT_EQ(one.cuts, fmt::format("{} off a {} roll, 1 cut", units::Length{2304}.fmt_inch(),
                                  units::Length{2304}.fmt_inch()));
  EXPECT_EQ(one.square_yards, roll_of(1).sy_text());
  EXPECT_EQ(one.so_far, "From 1 room so far: 2 numbers on the photo aren't in a room yet.");

  // Two rolls: the square yards are each roll's added up, not the merged layout's.
  const JobRow two = row_with(p, {}, two_rolls);
  EXPECT_EQ(two.cuts, "2 rolls, 3 cuts");
  EXPECT_EQ(two.square_yards, "32.00 SY");

  // Laid out by the carpet layout search itself.
  const JobRow laid = row(p, {});
  EXPECT_EQ(laid.cuts, "26'0 off a 12'0 roll, 2 cuts");
  // 26 × 12 = 312 square feet, and 312 ÷ 9 = 34.67 square yards.
  EXPECT_EQ(laid.square_yards, "34.67 SY");
  EXPECT_EQ(laid.so_far, one.so_far);

  // Carpet off for the job: no carpet words even with unplaced numbers, and the room without a
  // floor product is a must-fix issue.
  j.layout.emplace();
  j.layout->carpet = false;
  j.layout->start_no_product("MBR");
  put_file(p, *j.to_json());
  // The layout passed in has a drop, so the missing cuts come from the carpet switch and not from
  // an empty layout.
  const JobRow off = row_with(p, {}, one_roll);
  EXPECT_FALSE(off.cuts || off.square_yards || off.so_far);
  EXPECT_TRUE(off.facts.carpet_off);
  EXPECT_TRUE(off.no_product);
  EXPECT_EQ(off.step, progress::Step::Check);
}

// The row names the job's first carpet by its name, trimmed, with its roll and pattern. A name
// longer than a short string's inline buffer shows whether the words were read from the stored
// name or from a copy gone by the time they are formatted.
TEST(HomeRow, ProductWordsNameTheJobsFirstCarpet) {
  const TempDir t;
  const auto carpet = [](std::optional<std::string> name, std::optional<std::string> roll) {
    job::Product p;
    p.name = std::move(name);
    p.roll = std::move(roll);
    // Set so that the words end in "Plain, no pattern match." in the cases that have any.
    p.match = job::Match::none;
    return p;
  };
  // The plank is listed ahead of the carpet to show that a hard surface is passed over.
  job::Product plank = job::Product::default_plank();
  plank.name = "Coastal Oak luxury vinyl plank";
  const struct {
    const char* what;
    std::vector<job::Product> products;
    std::optional<std::string> words;
  } cases[] = {
      {"long name with blanks around it",
       {carpet("  Hearthstone Saxony plush twist  ", "15'0")},
       "Hearthstone Saxony plush twist. 15'0 wide. Plain, no pattern match."},
      {"a hard surface listed first",
       {plank, carpet("Berber", std::nullopt)},
       "Berber. 12'0 wide. Plain, no pattern match."},
      {"a name of blanks", {carpet("   ", "15'0")}, std::nullopt},
      {"no name", {carpet(std::nullopt, "15'0")}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh job for each case, so no product carries over from the one before.
    job::Job j = solve::testing::sample("2026-10-23_mbr");
    j.layout.emplace();
    j.layout->products = c.products;
    const fs::path p = t / "mbr.json";
    put_file(p, *j.to_json());
    EXPECT_EQ(row_with(p, {}, one_roll).product_words, c.words);
  }
}

TEST(HomeRow, FoundBySearchesNamesTitleAndDates) {
  JobRow r;
  r.last_name = "Öberg";
  r.title = "Öberg, Main floor";
  r.date = "2026-10-02";
  // Has neither last name nor date, so the search must pass over missing values.
  JobRow undated;
  undated.title = "Kitchen";
  const struct {
    const JobRow* row;
    std::string_view search;
    bool found;
  } cases[] = {
      {&r, "", true},
      {&r, " \t\u3000", true},
      {&undated, "  ", true},
      {&r, "  ÖBERG ", true},
      {&r, "main FLOOR", true},
      {&r, "2026-10", true},
      {&r, "10-02-2026", true},
      {&r, "kitchen", false},
      {&undated, "2026", false},
      {&undated, "KITCH", true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.row->found_by(c.search), c.found) << c.search;
}

}  // namespace
}  // namespace app::jobs
