// The shared page words: measurers joined and dated, the sub line's parts, stairs by name, the
// no-carpet note, the room table and the notes, each against small hand-built jobs and plans.
#include "report/words.hpp"

#include <gtest/gtest.h>

#include "job/customer.hpp"
#include "job/job.hpp"
#include "plan/plan.hpp"

namespace report {
namespace {

// Makes one drawn room per name. An empty list still sets drawn, so the tests can tell a job with
// an empty drawing from one whose rooms name nobody.
job::Job with_measurers(std::string case_name, std::vector<std::string> who) {
  job::Job j;
  j.case_ = std::move(case_name);
  j.drawn.emplace();
  for (std::string& w : who) {
    job::DrawnRoom d;
    d.measured_by = std::move(w);
    j.drawn->push_back(std::move(d));
  }
  return j;
}

TEST(ReportWords, MeasuredByJoinsTrimmedNamesOnceEach) {
  struct Case {
    std::string case_name;
    std::vector<std::string> who;
    std::optional<std::string> words;
  };
  // The first row covers three rules at once: Bob is trimmed, the second Ann is dropped and the
  // blank name is skipped. The last has a date but no rooms, so it expects no words.
  const Case cases[] = {
      {"2026-10-02_main", {"Ann", "  Bob\t", "Ann", " "}, "Measured by Ann and Bob"},
      {"2026-10-02_main", {"Ann", "Bob", "Cy"}, "Measured by Ann, Bob and Cy"},
      {"2026-10-02_main", {"Ann"}, "Measured by Ann"},
      // Nobody named: the case's date, when it has one.
      {"2026-10-02_main", {""}, "Measured 10-02-2026"},
      {"main", {""}, std::nullopt},
      {"2026-10-02_main", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(measured_by(with_measurers(c.case_name, c.who)), c.words) << c.case_name;
  }
  // A measured room counts as much as a drawn one.
  job::Job measured;
  // Here drawn is never set, so the date can only come from the section's one room, which is
  // itself left at its defaults.
  measured.case_ = "2026-10-02_main";
  measured.sections.emplace_back().rooms.emplace_back();
  EXPECT_EQ(measured_by(measured), "Measured 10-02-2026");
}

TEST(ReportWords, SubLineEndsEachPartWithAFullStop) {
  job::Job j = with_measurers("2026-10-02_main", {"Ann"});
  j.customer.emplace();
  j.customer->first_name = "Jo";
  j.customer->last_name = "Smith";
  j.customer->city = "Avon";
  EXPECT_EQ(paper_sub(j, "2026-11-13", true),
            "Jo Smith, Avon. Measured 10-02-2026 by Ann. Printed 11-13-2026.");
  // Leaving the customer out must not touch the other two parts.
  EXPECT_EQ(paper_sub(j, "2026-11-13", false), "Measured 10-02-2026 by Ann. Printed 11-13-2026.");
  // No date in the case, nobody named: the printed part alone.
  EXPECT_EQ(paper_sub(with_measurers("main", {""}), "2026-11-13", true), "Printed 11-13-2026.");
  // Named, but no date to put in: the measured-by words as they are.
  EXPECT_EQ(paper_sub(with_measurers("main", {"Bob"}), "2026-11-13", false),
            "Measured by Bob. Printed 11-13-2026.");
}

TEST(ReportWords, StairsAreToldByTheLowerCasedName) {
  // "Upstairs" needs a search inside the word, "STAIR 2" needs the lowering, and "Stars" shares
  // just its first three letters with the word looked for.
  const std::pair<const char*, bool> cases[] = {
      {"Upstairs", true}, {"STAIR 2", true}, {"Back stairway", true},
      {"Stars", false},   {"Sta", false},    {"", false},
  };
  for (const auto& [name, yes] : cases) EXPECT_EQ(says_stairs(name), yes) << name;
}

// Every room gets the same three texts, so a test that needs another figure has to set it itself.
plan::RoomShape words_room(std::string id, std::string name) {
  plan::RoomShape r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.area_text = "100.00 SF";
  r.perimeter_text = "40'0";
  r.less_doors_text = "37'0";
  return r;
}

// The totals are typed in to suit these two rooms; adding rooms in a test doesn't change them.
plan::Plan small_plan() {
  plan::Plan p;
  p.carpet = true;
  plan::Group& g = p.groups.emplace_back();
  g.id = "A";
  g.name = "Start A";
  g.rooms.push_back(words_room("r1", "Living"));
  g.rooms.push_back(words_room("r2", "Kitchen"));
  p.area_total = "200.00 SF";
  p.perimeter_total = "80'0";
  p.less_doors_total = "74'0";
  return p;
}

TEST(ReportWords, NoCarpetNoteNamesRoomsWithoutAHardFloorOnce) {
  plan::Plan p = small_plan();
  EXPECT_EQ(no_carpet_note(p), std::nullopt);
  // "r2x" starts like Kitchen's id but must not match it, so ids are compared whole. "r1" drops
  // out for its hard floor, and the other names keep the order of this list.
  p.no_carpet = {"r2", "f1", "r2x", "r1"};
  p.hard.push_back(plan::HardRoom{.id = "r1"});
  EXPECT_EQ(no_carpet_note(p), "No carpet (grey): Kitchen, Stairs f1, Stairs r2x.");
  p.no_carpet = {"r1"};
  EXPECT_EQ(no_carpet_note(p), std::nullopt);  // only hard floors
  p.no_carpet = {"r2"};
  // The same list that would name Kitchen gives nothing once the plan has no carpet.
  p.carpet = false;
  EXPECT_EQ(no_carpet_note(p), std::nullopt);
}

TEST(ReportWords, RoomTableListsRoomsDrawnStairsAndFlightRows) {
  plan::Plan p = small_plan();
  plan::RoomShape drawn_stairs = words_room("s1", "Back");
  drawn_stairs.flight.emplace();
  // Set but empty: being present is what marks these stairs as drawn, whatever the words are.
  drawn_stairs.measured_by = "";
  plan::RoomShape upstairs = drawn_stairs;
  upstairs.name = "Upstairs";
  // With no measurer set, this room gets no row of its own. Its "F stairs" row must come from
  // flight_areas, which shows in the area: 30.00 SF and not the room's 100.00 SF.
  plan::RoomShape measured_flight = words_room("F", "F");
  measured_flight.flight.emplace();
  p.groups[0].rooms.push_back(drawn_stairs);
  p.groups[0].rooms.push_back(upstairs);
  p.groups[0].rooms.push_back(measured_flight);
  p.flight_areas = {{"F", "30.00 SF"}};
  const RoomTable t = rows(p);
  const std::vector<std::array<std::string, 4>> want{
      {"Living", "100.00 SF", "40'0", "37'0"}, {"Kitchen", "100.00 SF", "40'0", "37'0"},
      {"Back stairs", "100.00 SF", "", ""},    {"Upstairs", "100.00 SF", "", ""},
      {"F stairs", "30.00 SF", "", ""},
  };
  EXPECT_EQ(t.table_rows, want);
  // Still the two-room totals beneath five rows, which shows that the table doesn't add anything
  // up.
  EXPECT_EQ(t.total_row, (std::array<std::string, 4>{"Total", "200.00 SF", "80'0", "74'0"}));

  // An empty plan still gets its labelled total row.
  const RoomTable empty = rows(plan::Plan{});
  EXPECT_TRUE(empty.table_rows.empty());
  EXPECT_EQ(empty.total_row[0], "Total");
}

TEST(ReportWords, NotesComeInOrderDoorsEstimatesNoCarpet) {
  plan::Plan p = small_plan();
  EXPECT_TRUE(notes(p).empty());

  plan::OpeningShape door;
  // The bar has ends but no distance from a corner, which makes the door unplaced; its kind is
  // left at the default, which the expected note shows to count as a door.
  door.ends = std::pair{plan::View{0, 0}, plan::View{10, 0}};
  plan::OpeningShape placed = door;
  placed.from_corner = units::Length{5};
  p.groups[0].rooms[0].openings = {placed};
  EXPECT_TRUE(notes(p).empty());  // a placed door says nothing
  // The unplaced door goes in the second room while the first keeps its placed one, so the search
  // has to look past the first room.
  p.groups[0].rooms[1].openings = {door};

  plan::RunMark ish;
  ish.label = "12'6 ISH";
  ish.text = "X 12'6 ISH";
  plan::RunMark plain;
  plain.label = "3'0";
  plain.text = "Y 3'0";
  // The same estimate twice gives two entries, since estimates aren't merged as room names are;
  // the plain mark between them is left out.
  p.groups[0].marks = {ish, plain, ish};
  p.no_carpet = {"r2"};
  const std::vector<std::string> want{
      "Doors drawn dashed are not placed: where they sit isn't measured.",
      "Estimates (ISH); check on site: 12'6 (start A), 12'6 (start A).",
      "No carpet (grey): Kitchen.",
  };
  EXPECT_EQ(notes(p), want);
}

TEST(ReportWords, PaperTitleFromTheCaseAndTheLastName) {
  struct Case {
    const char* case_name;
    std::optional<std::string> last;
    const char* title;
  };
  // "Main floor" keeps its capital when it follows a date and loses it after a last name. The rows
  // without an underscore cover titles that have no date to split off.
  const Case cases[] = {
      {"2026-10-02_smith-main-floor", "Smith", "Smith, main floor"},
      {"2026-10-02_main-floor", std::nullopt, "10-02-2026, Main floor"},
      {"2026-10-02_smith", "Smith", "Smith"},
      {"Smith porch", "Smith", "Smith, porch"},
      {"Smith", "Smith", "Smith"},
      {"porch", std::nullopt, "porch"},
  };
  for (const Case& c : cases) {
    job::Job j;
    j.case_ = c.case_name;
    if (c.last) {
      j.customer.emplace();
      j.customer->last_name = c.last;
    }
    EXPECT_EQ(paper_title(j), c.title) << c.case_name;
  }
  // Named by last name: the job title with its joiners as commas.
  job::Job named;
  // The date that the other dated cases drop beside a last name is kept here, because this title
  // comes from the job title.
  named.case_ = "2026-10-02_smith";
  named.named_by_last_name = true;
  named.customer.emplace();
  named.customer->last_name = "Smith";
  EXPECT_EQ(paper_title(named), "Smith, 10-02-2026");
}

}  // namespace
}  // namespace report
