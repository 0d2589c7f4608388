/*
 * Checks how the room plan is cut into one or two pages, without fitting a real sheet. The tests
 * build plans whose groups are one unit high, so a group's area and width are the same number, and
 * hand room_prep_by a fake fitting whose scale is the sum of those widths. The fake records the
 * groups of each call in order, which shows which cuts were tried as well as which one was kept.
 * The cut order and the scale measures are also checked directly on plain numbers.
 */
#include "report/room_prep.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "job/job.hpp"

namespace report::draw {
namespace {

// A group of one key with a bounding box of `area` by 1.
plan::Group group(std::string id, std::int64_t area, std::string section = "S") {
  plan::Group g;
  g.section = std::move(section);
  g.id = std::move(id);
  g.kind.tag = plan::GroupKind::Tag::Free;
  g.bounds = {{0, 0}, {area, 1}};
  return g;
}

plan::Plan plan_of(std::vector<plan::Group> groups) {
  plan::Plan p;
  p.groups = std::move(groups);
  p.area_total = "1.00 SF";
  return p;
}

// Sections are left out, so group a of section T reads the same as group a of section S.
std::string ids(const plan::Plan& p) {
  std::string s;
  for (const plan::Group& g : p.groups) s += g.id;
  return s;
}

// The fake fitting: a sheet prints at 1" = n" where n is the sum of its groups' box widths (or a
// fixed measure), and every call is recorded.
struct FakeSheets {
  std::optional<std::int64_t> fixed_whole{};
  std::optional<std::int64_t> fixed_part{};
  std::vector<std::string> calls{};
  std::size_t whole_size = 0;

  SheetAt fn() {
    // The function holds a pointer to this object, so the FakeSheets must outlive every use of it.
    return [this](const plan::Plan& p, const std::vector<std::string>& notes,
                  std::optional<RoomTable> rows) {
      calls.push_back(ids(p));
      if (calls.size() == 1) whole_size = p.groups.size();
      std::int64_t n = 0;
      for (const plan::Group& g : p.groups) n += g.bounds.second.x;
      // The first call is the whole plan and later calls are halves of a cut; the fixed measures
      // rely on that order to tell them apart.
      if (calls.size() == 1 && fixed_whole) n = *fixed_whole;
      if (calls.size() > 1 && fixed_part) n = *fixed_part;
      RoomPrep prep;
      prep.fit.fit = Fit{Fit::OneInch{n}};
      // The plan, notes and rows go back as they came in, so the pages show what room_prep_by
      // passed for each.
      prep.plan = p;
      prep.frame.notes = notes;
      prep.rows = std::move(rows);
      return prep;
    };
  }
};

TEST(RoomPrep, ASplitIsTriedOnlyForASmallPrintOfSeveralKeysThatFlow) {
  const auto drawn = [] {
    plan::Group g = group("b", 60);
    g.kind.tag = plan::GroupKind::Tag::Drawn;
    return g;
  };
  struct Case {
    const char* what;
    plan::Plan plan;
    std::size_t pages;
    std::size_t calls;
  };
  // Only the second case has both more than 120 inches to the inch (10 feet) and two keys that
  // flow. Its three calls are the whole sheet and the two halves of the one possible cut.
  const Case cases[] = {
      {"1 inch to 10 feet stays whole", plan_of({group("a", 60), group("b", 60)}), 1, 1},
      {"a measure of 121 splits", plan_of({group("a", 61), group("b", 60)}), 2, 3},
      {"one key", plan_of({group("a", 61), group("a", 60)}), 1, 1},
      {"groups that don't flow", plan_of({group("a", 61), drawn()}), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeSheets fake;
    const std::vector<RoomPrep> pages =
        room_prep_by(job::Job{}, c.plan, plan::draw::Mode::Running, fake.fn());
    EXPECT_EQ(pages.size(), c.pages);
    EXPECT_EQ(fake.calls.size(), c.calls);
  }
}

TEST(RoomPrep, CutsAreTriedByValueThenIndex) {
  // Areas 40, 120, 40, 40 of 240: cut 2 is worth 160, cuts 1 and 3 are worth 200.
  EXPECT_EQ(balanced_splits(std::vector<__int128>{40, 120, 40, 40}),
            (std::vector<std::size_t>{2, 1, 3}));
  // Five equal areas: cuts 2 and 3 leave 3 on the larger side and cuts 1 and 4 leave 4, so the
  // lower index wins each tie and cut 4 falls off the list of three.
  EXPECT_EQ(balanced_splits(std::vector<__int128>{1, 1, 1, 1, 1}),
            (std::vector<std::size_t>{2, 3, 1}));
  EXPECT_TRUE(balanced_splits(std::vector<__int128>{5}).empty());
  // Areas beyond 64 bits add up without wrapping.
  const __int128 big = static_cast<__int128>(INT64_MAX) * INT64_MAX;
  // One area is just under 2 to the 126th, so two still fit a signed 128-bit sum. Cut 1 is worth
  // big + 1 and cut 2 twice big.
  EXPECT_EQ(balanced_splits(std::vector<__int128>{big, big, 1}), (std::vector<std::size_t>{1, 2}));
  // Three of them overflow 128 bits: the sums saturate rather than wrap (wrapped, the last
  // cut would look the most even).
  EXPECT_EQ(balanced_splits(std::vector<__int128>{big, big, big, 1}),
            (std::vector<std::size_t>{1, 2, 3}));

  FakeSheets fake;
  const std::vector<RoomPrep> pages = room_prep_by(
      job::Job{}, plan_of({group("a", 40), group("b", 120), group("c", 40), group("d", 40)}),
      plan::draw::Mode::Running, fake.fn());
  // The whole prints at 240. Cut 2 gives sheets of 160 and 80, cuts 1 and 3 give 200 and 40, so
  // the first cut tried has the best larger measure and is kept.
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"abcd", "ab", "cd", "a", "bcd", "abc", "d"}));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(ids(pages[0].plan), "ab");
  EXPECT_EQ(ids(pages[1].plan), "cd");
}

TEST(RoomPrep, OnlyAStrictlyLargerPrintIsKept) {
  const plan::Plan p = plan_of({group("a", 50), group("b", 50), group("c", 50), group("d", 50)});
  struct Case {
    const char* what;
    std::int64_t whole;
    std::int64_t part;
    std::size_t pages;
  };
  const Case cases[] = {
      {"no larger than the whole page", 130, 130, 1},
      {"equal pairs: the first tried stays", 130, 100, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeSheets fake;
    fake.fixed_whole = c.whole;
    fake.fixed_part = c.part;
    const std::vector<RoomPrep> pages =
        room_prep_by(job::Job{}, p, plan::draw::Mode::Running, fake.fn());
    ASSERT_EQ(pages.size(), c.pages);
    // Four keys have three cuts: one call for the whole and two for each cut, whatever is kept in
    // the end.
    EXPECT_EQ(fake.calls.size(), 7u);
    if (c.pages == 2) {
      EXPECT_EQ(ids(pages[0].plan), "ab");  // cut 2 comes first
    }
  }
}

TEST(RoomPrep, GroupsOfOneKeyStayTogetherAndTheTableGoesOnPageTwo) {
  // Keys (S, a) twice, (T, a) and b: a group of another section with the same id is its own key.
  const plan::Plan p =
      plan_of({group("a", 100), group("b", 100), group("a", 100, "T"), group("a", 10)});
  FakeSheets fake;
  const std::vector<RoomPrep> pages =
      room_prep_by(job::Job{}, p, plan::draw::Mode::Running, fake.fn());
  ASSERT_EQ(pages.size(), 2u);
  // Key areas 110, 100, 100: cut 1 is worth 200, cut 2 210.
  EXPECT_EQ(ids(pages[0].plan), "aa");
  // The last group has followed its key to page one, past b and the other section's a.
  EXPECT_EQ(pages[0].plan.groups[1].bounds.second.x, 10);
  EXPECT_EQ(ids(pages[1].plan), "ba");
  EXPECT_FALSE(pages[0].rows);
  ASSERT_FALSE(pages[0].frame.notes.empty());
  EXPECT_EQ(pages[0].frame.notes.back(), table_on_page_two);
  ASSERT_TRUE(pages[1].rows);
  EXPECT_EQ(*pages[1].rows, rows(p));  // the whole job's table
  EXPECT_EQ(pages[1].frame.notes, notes(p));
}

TEST(RoomPrep, TheFilledNumbersNoteOnlyWhenRunningNumbersPrintAndOneIsFilled) {
  const std::string note = "Numbers filled in on screen are left off: they weren't measured.";
  const auto with_mark = [](plan::MarkKind kind, bool hidden) {
    plan::Plan p = plan_of({group("a", 10)});
    plan::RunMark& m = p.groups[0].marks.emplace_back();
    m.kind = kind;
    m.hidden = hidden;
    return p;
  };
  struct Case {
    const char* what;
    plan::Plan plan;
    plan::draw::Mode mode;
    bool noted;
  };
  const Case cases[] = {
      {"filled, running", with_mark(plan::MarkKind::Filled, false), plan::draw::Mode::Running,
       true},
      {"filled, wall lengths", with_mark(plan::MarkKind::Filled, false), plan::draw::Mode::Walls,
       false},
      {"filled but hidden", with_mark(plan::MarkKind::Filled, true), plan::draw::Mode::Running,
       false},
      {"nothing filled", plan_of({group("a", 10)}), plan::draw::Mode::Running, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeSheets fake;
    const std::vector<RoomPrep> pages = room_prep_by(job::Job{}, c.plan, c.mode, fake.fn());
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string>& got = pages[0].frame.notes;
    EXPECT_EQ(std::find(got.begin(), got.end(), note) != got.end(), c.noted);
  }
}

TEST(RoomPrep, ScaleMeasures) {
  // A fraction is inches of paper to a foot of floor: 12 / (1/8) = 96 and 12 / (3/32) = 128. A
  // sheet not to scale takes the largest value, so no other fit measures worse.
  const std::pair<Fit, std::int64_t> cases[] = {
      {Fit{Fit::Fraction{1, 8}}, 96},
      {Fit{Fit::Fraction{3, 32}}, 128},
      {Fit{Fit::OneInch{121}}, 121},
      {Fit{Fit::NotToScale{5, 65536}}, INT64_MAX},
  };
  for (const auto& [fit, want] : cases) EXPECT_EQ(scale_measure(fit), want) << fit.text();
}

}  // namespace
}  // namespace report::draw
