/*
 * Checks the carrying functions of plan::merge on small hand-built jobs and outlines. Most tests
 * run a table of cases, where a row either changes a fresh job through a function pointer or
 * supplies the arguments, and the row's name is printed with a failure. The helpers build layout
 * entries, products and drawn rooms with fixed contents, so whole records can be compared instead
 * of single fields. Coordinates and distances are in sixteenths of an inch, so 640 is 3'4 and 480
 * is 2'6. The tests share no state and can run in any order.
 */
#include "plan/carry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "plan/test_util.hpp"

namespace {

using plan::View;
namespace merge = plan::merge;

// Every optional list of the job these operations touch is absent rather than empty.
void expect_no_empty_list(const job::Job& job) {
  // Each line passes for an absent list and for one with items, and fails only for a list that is
  // present and empty.
  EXPECT_FALSE(job.drawn && job.drawn->empty());
  EXPECT_FALSE(job.merges && job.merges->empty());
  EXPECT_FALSE(job.starts && job.starts->empty());
  EXPECT_FALSE(job.locked && job.locked->empty());
  EXPECT_FALSE(job.baked && job.baked->empty());
  EXPECT_FALSE(job.windows && job.windows->empty());
  EXPECT_FALSE(job.details && job.details->empty());
  EXPECT_FALSE(job.furniture && job.furniture->empty());
}

// An entry with no choice set. It has the same name as the function under test, which is why the
// tests call that one through merge::.
job::RoomLayout carry_entry(std::string room) { return job::RoomLayout::make(std::move(room)); }

// Passing nullopt gives the product without a name that the note words specially.
job::Product carry_product(std::optional<std::string> name) {
  job::Product p;
  p.name = std::move(name);
  return p;
}

// The corners are the same for each room, so a room built again with the same id and name equals
// the stored one.
job::DrawnRoom carry_drawn(std::string id, std::string name = "Room") {
  job::DrawnRoom room;
  room.id = std::move(id);
  room.name = std::move(name);
  room.corners = {{"0'0", "0'0"}, {"10'0", "0'0"}, {"10'0", "10'0"}, {"0'0", "10'0"}};
  return room;
}

TEST(ForgetEntry, TheLastEntryTakesTheLayoutAlongOnlyWhenNothingElseIsChosen) {
  // `set` is a plain function pointer, so the lambdas in the table can't capture anything; what
  // they need is built inside them.
  struct Case {
    const char* name;
    void (*set)(job::Layout&);
    bool layout_stays;
  };
  const Case cases[] = {
      {"nothing else", [](job::Layout&) {}, false},
      {"a roll", [](job::Layout& l) { l.roll = "12'0"; }, true},
      {"a gap choice", [](job::Layout& l) { l.gap = false; }, true},
      {"a carpet choice", [](job::Layout& l) { l.carpet = true; }, true},
      {"no default", [](job::Layout& l) { l.no_default = true; }, true},
      {"a product", [](job::Layout& l) { l.products.push_back(carry_product("Berber")); }, true},
      {"another room", [](job::Layout& l) { l.rooms.push_back(carry_entry("D2")); }, true},
  };
  for (const Case& c : cases) {
    job::Job job;
    job.layout.emplace();
    job.layout->rooms.push_back(carry_entry("D1"));
    job.layout->rooms.back().carpet = false;
    c.set(*job.layout);
    // A second entry for D1 goes in after the row's change, so in the "another room" row the
    // duplicates stand on both sides of D2. Removing just the first would leave room("D1")
    // non-null.
    job.layout->rooms.push_back(carry_entry("D1"));
    merge::forget_entry(job, "D1");
    EXPECT_EQ(job.layout.has_value(), c.layout_stays) << c.name;
    if (job.layout) {
      EXPECT_EQ(job.layout->room("D1"), nullptr) << c.name;
    }
  }
  // A job with no layout must not gain one from the call.
  job::Job bare;
  merge::forget_entry(bare, "D1");
  EXPECT_FALSE(bare.layout);
}

TEST(CarryEntry, TheProductAndCarpetChoicesGoAcrossAndReplaceTheTargetsEntries) {
  struct Case {
    const char* name;
    std::optional<job::RoomLayout> from;
    std::optional<job::RoomLayout> to_after;  // none: `to` has no entry
    long entries;                             // how many entries `to` has after
  };
  job::RoomLayout chosen = carry_entry("D1");
  chosen.product = "Berber";
  chosen.carpet = false;
  // The direction is set so that the comparison with `carried`, which has none, fails if it ever
  // goes across.
  chosen.lay = job::Axis::x;  // not carried
  job::RoomLayout carried = carry_entry("D9");
  carried.product = "Berber";
  carried.carpet = false;
  job::RoomLayout lay_only = carry_entry("D1");
  lay_only.lay = job::Axis::y;
  job::RoomLayout old_to = carry_entry("D9");
  old_to.no_product = true;
  // With no source entry the function returns before erasing, so both old target entries stay. An
  // entry with only a direction does count as a source, so the old ones are erased, and since
  // product, carpet and no-product are all unset nothing replaces them.
  const Case cases[] = {
      {"no entry to carry: the target keeps its own", std::nullopt, old_to, 2},
      {"product and carpet carried", chosen, carried, 1},
      {"only a direction: nothing to carry, the old entry goes", lay_only, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    job::Job job;
    job.layout.emplace();
    // A roll keeps the layout in place whatever happens to the entries, so the assertion below
    // doesn't depend on the row.
    job.layout->roll = "12'0";
    if (c.from) job.layout->rooms.push_back(*c.from);
    job.layout->rooms.push_back(old_to);
    // The target gets its entry twice, to show that a carry replaces both with one.
    job.layout->rooms.push_back(old_to);
    merge::carry_entry(job, "D1", "D9");
    ASSERT_TRUE(job.layout) << c.name;
    const job::RoomLayout* to = job.layout->room("D9");
    // The pointer is turned into an optional copy so that "no entry" can be compared with a row
    // that expects none.
    EXPECT_EQ(to ? std::optional{*to} : std::nullopt, c.to_after) << c.name;
    const auto count = std::ranges::count_if(
        job.layout->rooms, [](const job::RoomLayout& e) { return e.room == "D9"; });
    EXPECT_EQ(count, c.entries) << c.name;
    if (c.from) {
      // The source must come through unchanged, its direction included.
      EXPECT_EQ(*job.layout->room("D1"), *c.from) << c.name;
    }
  }
}

TEST(DropAndBake, RoomsGoWithWhatNamesThemAndNoListIsLeftEmpty) {
  job::Job job;
  job.drawn = std::vector{carry_drawn("D1"), carry_drawn("D2")};
  job.starts = std::vector<job::Start>{{"D1", 2, std::nullopt}};
  job.locked = std::vector<std::string>{"D1"};
  // The merge has one part of each kind: D1 is drawn and must go, R1 is not in the drawn list and
  // must be baked.
  job.merges = std::vector<job::Merge>{{"M1", "Den", {"D1", "R1"}, std::nullopt}};
  job.windows = std::vector<job::PlacedWindow>{{"M1", 0, "1'0", "3'0"}, {"R1", 1, "1'0", "3'0"}};
  job.layout.emplace();
  job.layout->rooms = {carry_entry("M1"), carry_entry("D1"), carry_entry("R1")};
  // The entries are given a real choice, so they count as set and their removal is not a matter of
  // being blank.
  for (job::RoomLayout& e : job.layout->rooms) e.carpet = false;

  plan::RoomShape merged = plan::testing::rect("M1", 0, 0, 1600, 1600);
  merged.merged.emplace();
  // bake reads the parts from the shape, so they are set here as well as in the job's merge
  // record.
  merged.merged->parts = {"D1", "R1"};
  merge::bake(job, merged);

  // D2 belongs to no part of the merge and stays, which also keeps the drawn list present at this
  // point.
  EXPECT_EQ(job.drawn, (std::vector{carry_drawn("D2")}));
  EXPECT_FALSE(job.merges);
  EXPECT_FALSE(job.starts);
  EXPECT_FALSE(job.locked);
  EXPECT_EQ(job.baked, (std::vector<std::string>{"R1"}));
  // A baked measured room keeps its placed windows under its id.
  EXPECT_EQ(job.windows, (std::vector<job::PlacedWindow>{{"R1", 1, "1'0", "3'0"}}));
  // Each of the three entries goes by its own path: M1 with the merge, D1 with the drawn room and
  // R1 with the baking. With the last one gone the layout has nothing left and is reset.
  EXPECT_FALSE(job.layout);
  expect_no_empty_list(job);

  // Baked twice, listed once; a drawn room goes.
  plan::RoomShape measured = plan::testing::rect("R1", 0, 0, 1600, 1600);
  merge::bake(job, measured);
  EXPECT_EQ(job.baked, (std::vector<std::string>{"R1"}));
  plan::RoomShape d2 = plan::testing::rect("D2", 0, 0, 1600, 1600);
  // Having a measured_by at all is what makes bake treat the shape as a drawn room; the text
  // itself isn't looked at.
  d2.measured_by = "";
  merge::bake(job, d2);
  // D2 was the last drawn room, so the list itself must be gone.
  EXPECT_FALSE(job.drawn);
  expect_no_empty_list(job);
}

// Den and Hall merge on Den's floor; the note says what Hall had that the merged room doesn't.
TEST(CarryFloor, EachPartGetsAtMostOneSentenceInTheirOrder) {
  struct Case {
    const char* name;
    void (*set)(job::Layout&);
    std::optional<std::string> note;
  };
  const Case cases[] = {
      {"the same floor: nothing", [](job::Layout&) {}, std::nullopt},
      {"part no-product, kept on a product",
       [](job::Layout& l) {
         // Den has no entry of its own here, yet the note puts it on Berber: a room without a
         // choice falls to the listed product.
         l.products = {carry_product("Berber")};
         l.start_no_product("D2");
       },
       "Hall had no product yet: the merged room is on Berber."},
      {"part no-product, no products listed", [](job::Layout& l) { l.start_no_product("D2"); },
       "Hall had no product yet: the merged room is on carpet."},
      {"part no-product, kept without a product among those listed",
       [](job::Layout& l) {
         l.products = {carry_product("Berber")};
         // Without a default Den resolves to no product, and because one is listed the word is
         // "none" rather than "carpet".
         l.no_default = true;
         l.start_no_product("D2");
       },
       "Hall had no product yet: the merged room is on none."},
      {"both no-product: nothing",
       [](job::Layout& l) {
         l.start_no_product("D1");
         l.start_no_product("D2");
       },
       std::nullopt},
      {"kept no-product, part on a product",
       [](job::Layout& l) {
         // Hall has no entry and falls to Berber, so a product is lost even though nobody chose it
         // for the room.
         l.products = {carry_product("Berber")};
         l.start_no_product("D1");
       },
       "Hall's product (Berber) wasn't kept: the merged room has no product yet."},
      {"kept no-product, no products listed", [](job::Layout& l) { l.start_no_product("D1"); },
       "Hall's carpet wasn't kept: the merged room has no product yet."},
      {"kept carpet off",
       [](job::Layout& l) {
         l.rooms.push_back(carry_entry("D1"));
         // Neither room has a product, so the indexes are equal and only the carpet choice
         // separates them.
         l.rooms.back().carpet = false;
       },
       "Hall's carpet wasn't kept: the merged room has no carpet."},
      {"part carpet off",
       [](job::Layout& l) {
         l.rooms.push_back(carry_entry("D2"));
         l.rooms.back().carpet = false;
       },
       "Hall had no carpet: the merged room has carpet."},
      {"different products",
       [](job::Layout& l) {
         // Den falls to the first of the two products, and Hall's entry picks the second by name.
         l.products = {carry_product("Berber"), carry_product("Plush")};
         l.rooms.push_back(carry_entry("D2"));
         l.rooms.back().product = "Plush";
       },
       "Hall's product (Plush) wasn't kept: the merged room's is Berber."},
      {"a product with no name",
       [](job::Layout& l) {
         // The first product has no name, so the note has to describe it instead of quoting it.
         l.products = {carry_product(std::nullopt), carry_product("Plush")};
         l.rooms.push_back(carry_entry("D2"));
         l.rooms.back().product = "Plush";
       },
       "Hall's product (Plush) wasn't kept: the merged room's is a product with no name."},
  };
  // Den is the kept room and is skipped by its id, so no expected note speaks of it.
  const std::vector<std::pair<std::string, std::string>> parts = {{"D1", "Den"}, {"D2", "Hall"}};
  for (const Case& c : cases) {
    job::Job job;
    job.layout.emplace();
    job.layout->roll = "12'0";
    c.set(*job.layout);
    EXPECT_EQ(merge::carry_floor(job, parts, "D1", "M1"), c.note) << c.name;
  }
}

TEST(CarryFloor, TheMergedRoomTakesTheKeptRoomsChoicesAndNamesStayArguments) {
  job::Job job;
  job.layout.emplace();
  job.layout->rooms.push_back(carry_entry("D1"));
  job.layout->rooms.back().carpet = false;
  // A direction on the kept room must not reach the merged one; `made` below is compared without
  // it.
  job.layout->rooms.back().lay = job::Axis::x;
  // The braces and percent sign would be misread if a name were ever used as part of a format
  // string. Two parts lose their carpet, which also checks the order and the single space between
  // sentences.
  const std::vector<std::pair<std::string, std::string>> parts = {
      {"D1", "Den"}, {"D2", "Bess {0} 100%"}, {"D3", "Hall"}};
  EXPECT_EQ(merge::carry_floor(job, parts, "D1", "M1"),
            "Bess {0} 100%'s carpet wasn't kept: the merged room has no carpet. Hall's carpet "
            "wasn't kept: the merged room has no carpet.");
  job::RoomLayout made = carry_entry("M1");
  made.carpet = false;
  ASSERT_TRUE(job.layout->room("M1"));
  EXPECT_EQ(*job.layout->room("M1"), made);

  // No choices to take: no entry. No layout: no change and no words.
  job::Job plain;
  plain.layout.emplace();
  plain.layout->roll = "12'0";
  // The three rooms resolve to the same floor, so there is nothing to say, and the kept room has
  // no choices to store for M1.
  EXPECT_EQ(merge::carry_floor(plain, parts, "D1", "M1"), std::nullopt);
  EXPECT_TRUE(plain.layout->rooms.empty());
  job::Job none;
  EXPECT_EQ(merge::carry_floor(none, parts, "D1", "M1"), std::nullopt);
  // Comparing with a fresh job shows that the call created neither a layout nor anything else.
  EXPECT_EQ(none, job::Job{});
}

TEST(NextMergeId, SkipsEveryIdSomethingAlreadyNames) {
  struct Case {
    const char* name;
    void (*set)(job::Job&);
    const char* id;
  };
  // Each of the middle rows names M1 in a different list, so the search must move on to M2. The
  // last row takes M1, M2 and M3 through three separate lists, and M4 is the first id that none of
  // them names.
  const Case cases[] = {
      {"an empty job", [](job::Job&) {}, "M1"},
      {"a placed window",
       [](job::Job& j) {
         j.windows = std::vector<job::PlacedWindow>{{"M1", 0, "1'0", "3'0"}};
       },
       "M2"},
      {"a details record",
       [](job::Job& j) {
         j.details.emplace();
         // A details record needs nothing but its room to hold an id.
         j.details->emplace_back();
         j.details->back().room = "M1";
       },
       "M2"},
      {"placed furniture",
       [](job::Job& j) {
         j.furniture.emplace();
         j.furniture->emplace_back();
         j.furniture->back().room = "M1";
       },
       "M2"},
      {"a merge, a drawn room and a layout entry",
       [](job::Job& j) {
         j.merges = std::vector<job::Merge>{{"M1", "Den", {}, std::nullopt}};
         j.drawn = std::vector{carry_drawn("M2")};
         j.layout.emplace();
         j.layout->rooms.push_back(carry_entry("M3"));
       },
       "M4"},
  };
  for (const Case& c : cases) {
    job::Job job;
    c.set(job);
    EXPECT_EQ(merge::next_merge_id(job), c.id) << c.name;
  }
}

TEST(Names, AReplacingRoomTakesTheStoredNameAndMeasuredBy) {
  job::Job job;
  job.drawn = std::vector{carry_drawn("D1", "Den")};
  plan::RoomShape d1 = plan::testing::rect("D1", 0, 0, 16, 16);
  // The shown name differs from the stored one, so the result tells which of the two was used.
  d1.name = "Den (shown)";
  d1.measured_by = "Ann";
  // The copy keeps d1's measured_by, so these checks also cover that the merged part of a shape
  // takes precedence over it.
  plan::RoomShape m1 = d1;
  m1.id = "M1";
  m1.merged.emplace();
  m1.merged->measured_by = "Ann, Bo";
  // A measured room has neither field, which leads to its shown name and an empty measured-by
  // text.
  plan::RoomShape r1 = plan::testing::rect("R1", 0, 0, 16, 16);
  r1.name = "Kitchen";
  EXPECT_EQ(merge::base_name(job, d1), "Den");
  EXPECT_EQ(merge::base_name(job, m1), "Den (shown)");
  EXPECT_EQ(merge::base_name(job, r1), "Kitchen");
  EXPECT_EQ(merge::measured_by(d1), "Ann");
  EXPECT_EQ(merge::measured_by(m1), "Ann, Bo");
  EXPECT_EQ(merge::measured_by(r1), "");
}

TEST(FrameRings, PointsAreStoredFromTheOriginWithYUpward) {
  plan::Plan plan;
  // An origin away from zero makes both the shift and the flip visible: (148, 168) is 48 to the
  // right and 32 above it, stored as 3 and 2 inches.
  plan.origin = {100, 200};
  plan::RoomShape room;
  room.outline = {{148, 168}, {100, 200}};
  const merge::Rings rings = merge::frame_rings(plan, room);
  EXPECT_EQ(rings.corners, (std::vector<job::CornerText>{{"0'3", "0'2"}, {"0'0", "0'0"}}));
  EXPECT_FALSE(rings.holes);
  // The hole's point is 16 off in each direction, so it goes through the same origin and flip as
  // the outline.
  room.holes = {{{116, 184}}};
  EXPECT_EQ(merge::frame_rings(plan, room).holes,
            (std::vector<std::vector<job::CornerText>>{{{"0'1", "0'1"}}}));
}

TEST(SameSpot, ExactOnAxisWallsAndWithinASixteenthOnSlantedOnes) {
  const std::vector<View> box = {{0, 0}, {3200, 0}, {3200, 1600}, {0, 1600}};
  // The 3-4-5 proportions give a whole length, so distances along the wall land on whole points
  // and the rows can be exact.
  const std::vector<View> slant = {{0, 0}, {3000, 4000}, {0, 4000}};  // wall 0 is 5000 long
  struct Case {
    const char* name;
    const std::vector<View>* outline;
    std::size_t wall;
    View p, q;
    bool same;
  };
  // On the slanted wall 640 of 5000 gives (3000 * 640 / 5000, 4000 * 640 / 5000) = (384, 512), and
  // the far end at 1120 gives (672, 896). The row with one off in each coordinate still matches
  // there, while a single one off on the axis wall doesn't. Index 4 is just past the box's last
  // wall.
  const Case cases[] = {
      {"axis, exact", &box, 0, {640, 0}, {1120, 0}, true},
      {"axis, either order", &box, 0, {1120, 0}, {640, 0}, true},
      {"axis, one off", &box, 0, {641, 0}, {1120, 0}, false},
      {"slanted, exact", &slant, 0, {384, 512}, {672, 896}, true},
      {"slanted, one off each way", &slant, 0, {385, 511}, {671, 897}, true},
      {"slanted, two off", &slant, 0, {386, 512}, {672, 896}, false},
      {"no such wall", &box, 4, {640, 0}, {1120, 0}, false},
  };
  // The opening is 640 from the wall's start and 480 wide.
  for (const Case& c : cases) {
    EXPECT_EQ(merge::same_spot(*c.outline, c.wall, 640, 480, c.p, c.q), c.same) << c.name;
  }
}

TEST(TypedSpot, ATypedDistanceSurvivesWhenItAgreesWithinASixteenth) {
  const std::vector<View> box = {{0, 0}, {3200, 0}, {3200, 1600}, {0, 1600}};
  struct Case {
    const char* name;
    std::size_t wall;
    View p1, p2;
    std::int64_t typed, width, worked_out, stored;
  };
  // The first three rows carry 640 unchanged and accept it against 639 and 641, but at 642 the
  // worked-out value wins. Reversed, the old wall leaves 1600 - 640 - 320 = 640 behind the
  // opening, counted from its end at 0. Wall 9 doesn't exist, so 639 comes back untouched.
  const Case cases[] = {
      {"same way, 639", 0, {0, 0}, {1600, 0}, 640, 320, 639, 640},
      {"same way, 641", 0, {0, 0}, {1600, 0}, 640, 320, 641, 640},
      {"same way, 642", 0, {0, 0}, {1600, 0}, 640, 320, 642, 642},
      {"the old wall started further on", 0, {320, 0}, {1600, 0}, 640, 320, 961, 960},
      {"reversed", 0, {1600, 0}, {0, 0}, 640, 320, 641, 640},
      {"past the new wall's end", 0, {2880, 0}, {3200, 0}, 100, 320, 2981, 2981},
      {"no such wall", 9, {0, 0}, {1600, 0}, 640, 320, 639, 639},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(merge::typed_spot(box, c.wall, {c.p1, c.p2}, c.typed, c.width, c.worked_out),
              c.stored)
        << c.name;
  }
}

TEST(CarryWindow, EachWayAWallCanChangeGivesItsDistance) {
  // The window stood 3'4 from A on A = (0, 0) to B = (3200, 0), 2'6 wide.
  const View a{0, 0}, b{3200, 0};
  // The far side flips with the direction of wall 0, so the ring keeps the same turn whichever way
  // that wall runs.
  const auto box = [](View s, View t) {
    // A ring whose wall 0 runs from s to t along y = 0.
    const std::int64_t down = s.x < t.x ? 1600 : -1600;
    return std::vector<View>{s, t, {t.x, down}, {s.x, down}};
  };
  struct Case {
    const char* name;
    std::vector<View> outline;
    std::string from_corner;
    std::optional<std::string> stored;  // the from_corner text on wall 0; none: lost
  };
  // The old wall is 3200 long, so 2080 (10'10) lies behind the window. "Starts at B" gives the
  // same figure through the shared corner instead of the exact reverse. "Ends at A" gives 4800 -
  // 640 - 480 = 3680, or 19'2. With neither corner kept, the near end at 640 is 2240 from -1600,
  // or 11'8. In the last filled outline no wall comes near y = 0.
  const Case cases[] = {
      {"the same wall keeps its text, read or not", box(a, b), "three feet", "three feet"},
      {"an unread text elsewhere is lost", box(a, {4800, 0}), "three feet", std::nullopt},
      {"reversed: L - F - W", box(b, a), "3'4", "10'10"},
      {"starts at A: the old text", box(a, {4800, 0}), "3'4", "3'4"},
      {"starts at B", box(b, {-1600, 0}), "3'4", "10'10"},
      {"lengthened at its start (ends at B)", box({-1600, 0}, b), "3'4", "11'8"},
      {"ends at A", box({4800, 0}, a), "3'4", "19'2"},
      {"neither end kept: measured along", box({-1600, 0}, {4800, 0}), "3'4", "11'8"},
      {"no wall holds it", box({0, 800}, {4800, 800}), "3'4", std::nullopt},
      {"an empty outline", {}, "3'4", std::nullopt},
  };
  for (const Case& c : cases) {
    // The window's own wall number, 2, matches nothing in the outlines: the old wall is passed as
    // two points and the number must play no part.
    const job::PlacedWindow window{"R1", 2, c.from_corner, "2'6"};
    const auto carried = merge::carry_window("M1", {a, b}, window, c.outline);
    // Whether a window came back is asserted first, because the lines after it read both
    // optionals.
    ASSERT_EQ(carried.has_value(), c.stored.has_value()) << c.name;
    if (!carried) continue;
    // The room and wall are the new ones, while the width text must come through as it was.
    EXPECT_EQ(*carried, (job::PlacedWindow{"M1", 0, *c.stored, "2'6"})) << c.name;
  }
}

TEST(DoorsOnto, KeepsTheSpansThatStillSitOnAWallAndSaysWhich) {
  const plan::RoomShape room = plan::testing::rect("D1", 0, 0, 3200, 1600);
  // The width is taken from the x difference alone, so the helper suits spans along a horizontal
  // wall given left to right.
  const auto span = [](View p, View q) {
    plan::doors::Gap gap;
    gap.ends = {p, q};
    gap.width = units::Length{q.x - p.x};
    gap.hint = std::pair{std::uint64_t{0}, units::Length{640}};  // never used as a fallback
    return gap;
  };
  // The first span floats in the middle of the room at y = 800 and touches no wall. The second
  // lies along y = 1600, which is wall 2.
  const std::vector<plan::doors::Gap> spans = {span({640, 800}, {1216, 800}),
                                               span({640, 1600}, {1216, 1600})};
  const merge::Onto onto = merge::doors_onto(room, spans);
  ASSERT_TRUE(onto.doors);
  ASSERT_EQ(onto.doors->size(), 1u);
  EXPECT_EQ((*onto.doors)[0].wall, 2u);
  // `kept` holds positions in the input, so the one door at index 0 of the result is reported as
  // span 1.
  EXPECT_EQ(onto.kept, (std::vector<std::size_t>{1}));
  // With the floating span alone, the door list must be absent rather than empty.
  const merge::Onto none = merge::doors_onto(room, std::span(spans).first(1));
  EXPECT_FALSE(none.doors);
  EXPECT_TRUE(none.kept.empty());
}

TEST(StartAt, CornerZeroIsTheDefaultAndStoresNothing) {
  using job::box_corner::BoxCorner;
  const std::vector<View> box = {{0, 0}, {1600, 0}, {1600, 1600}, {0, 1600}};
  // The triangle has no corner at (1600, 1600), although its bounding box does, so a start there
  // needs a box corner.
  const std::vector<View> triangle = {{0, 0}, {1600, 0}, {0, 1600}};
  struct Case {
    const char* name;
    const std::vector<View>* outline;
    View point;
    std::optional<BoxCorner> box;
    std::optional<std::vector<job::Start>> starts;
  };
  // In the triangle row the point is equally far from corners 1 and 2, and the record names corner
  // 1 together with the box corner. The corner 0 row expects an absent list, so returning early
  // must not create one.
  const Case cases[] = {
      {"corner 0", &box, {0, 0}, std::nullopt, std::nullopt},
      {"corner 2",
       &box,
       {1600, 1600},
       std::nullopt,
       std::vector<job::Start>{{"D9", 2, std::nullopt}}},
      {"a box corner no corner reaches",
       &triangle,
       {1600, 1600},
       BoxCorner::lower_right,
       std::vector<job::Start>{{"D9", 1, BoxCorner::lower_right}}},
  };
  for (const Case& c : cases) {
    job::Job job;
    merge::start_at(job, "D9", *c.outline, c.point, c.box);
    // The whole list is compared, which also rules out a second record for the room.
    EXPECT_EQ(job.starts, c.starts) << c.name;
  }
}

}  // namespace
