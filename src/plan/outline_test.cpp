// The outline functions behind the box, size, wall-length, add-corner and flip commands, the
// numbers of new drawn rooms, and the renumbering of open walls and starts after corner edits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geom/exact.hpp"
#include "plan/edit.hpp"
#include "plan/outline.hpp"
#include "plan/renumber.hpp"

namespace plan {
namespace {

using V = std::vector<View>;

TEST(ParseSize, ReadsTwoSidesOrSaysWhatToType) {
  struct Case {
    std::string text;
    std::int64_t width = 0, length = 0;  // both 0: refused with `error`
    std::string error;
  };
  const Case cases[] = {
      {"12'0 x 10'6", 2304, 2016, ""},
      {"12'0X10'6", 2304, 2016, ""},
      {"12'0 \xC3\x97 10'6", 2304, 2016, ""},
      {"  12 x 10  ", 2304, 1920, ""},  // a bare number is feet
      {"12'0", 0, 0, "12'0: type W x L, like 12'0 x 12'0"},
      {"12'0 x 10'6 x 3", 0, 0, "12'0 x 10'6 x 3: type W x L, like 12'0 x 12'0"},
      {"0 x 10'0", 0, 0, "0: must be more than 0"},
      {"10'0 x 0'0", 0, 0, "0'0: must be more than 0"},
  };
  for (const Case& c : cases) {
    const auto got = edit::parse_size(c.text);
    if (c.width == 0) {
      ASSERT_FALSE(got.has_value()) << c.text;
      EXPECT_EQ(got.error(), c.error);
    } else {
      ASSERT_TRUE(got.has_value()) << c.text << ": " << got.error();
      EXPECT_EQ(got->first.v, c.width) << c.text;
      EXPECT_EQ(got->second.v, c.length) << c.text;
    }
  }
  // A side the length reader refuses answers the reader's own sentence.
  const auto bad = edit::parse_size("12'0 x fish");
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error(), units::Length::parse_typed("fish", false).error());
}

TEST(Boxes, CornersTestAndSizeKeepCornerZeroAndWinding) {
  EXPECT_EQ(edit::rect_corners({0, 0}, {10, 5}), (V{{0, 0}, {10, 0}, {10, 5}, {0, 5}}));
  // Drawn the other way the order turns so that the shoelace sum stays positive.
  EXPECT_EQ(edit::rect_corners({10, 0}, {0, 5}), (V{{10, 0}, {10, 5}, {0, 5}, {0, 0}}));

  EXPECT_TRUE(edit::is_rect(V{{0, 0}, {10, 0}, {10, 5}, {0, 5}}));
  EXPECT_TRUE(edit::is_rect(V{{0, 0}, {0, 5}, {10, 5}, {10, 0}}));
  EXPECT_FALSE(edit::is_rect(V{{0, 0}, {10, 0}, {10, 5}}));
  EXPECT_FALSE(edit::is_rect(V{{0, 0}, {10, 0}, {10, 0}, {0, 5}}));  // a side of no length
  EXPECT_FALSE(edit::is_rect(V{{0, 0}, {10, 0}, {11, 5}, {0, 5}}));  // a slanted side

  // Corner 2 up and to the left of corner 0: the box grows up and to the left.
  const V up_left{{0, 0}, {0, -5}, {-10, -5}, {-10, 0}};
  const auto grown = edit::sized(up_left, units::Length{20}, units::Length{8});
  ASSERT_TRUE(grown.has_value());
  EXPECT_EQ(*grown, (V{{0, 0}, {0, -8}, {-20, -8}, {-20, 0}}));
  EXPECT_EQ((*grown)[0], up_left[0]);
  // A box wound the negative way keeps that winding.
  const V negative{{0, 0}, {0, 5}, {10, 5}, {10, 0}};
  EXPECT_EQ(edit::sized(negative, units::Length{4}, units::Length{2}),
            (V{{0, 0}, {0, 2}, {4, 2}, {4, 0}}));
  EXPECT_FALSE(edit::sized(V{{0, 0}, {10, 0}, {0, 5}}, units::Length{4}, units::Length{2}));
  EXPECT_FALSE(edit::sized(negative, units::Length{0}, units::Length{2}));
}

TEST(SetWallLength, KeepsTheDirectionAndABoxABox) {
  struct Case {
    const char* what;
    V outline;
    std::size_t wall;
    std::int64_t length;
    bool second;
    std::optional<V> want;
  };
  const V box{{0, 0}, {2304, 0}, {2304, 1536}, {0, 1536}};  // 12'0 x 8'0
  const V ell{{0, 0}, {2304, 0}, {2304, 768}, {1152, 768}, {1152, 1536}, {0, 1536}};
  const Case cases[] = {
      {"box top, first corner: it and the corner before move 2'0", box, 0, 1920, false,
       V{{384, 0}, {2304, 0}, {2304, 1536}, {384, 1536}}},
      {"box top, second corner", box, 0, 1920, true, V{{0, 0}, {1920, 0}, {1920, 1536}, {0, 1536}}},
      {"an L moves only the one corner", ell, 0, 1920, false,
       V{{384, 0}, {2304, 0}, {2304, 768}, {1152, 768}, {1152, 1536}, {0, 1536}}},
      {"45 degrees: both legs 1358", V{{0, 0}, {100, 100}, {0, 200}}, 0, 1920, true,
       V{{0, 0}, {1358, 1358}, {0, 200}}},
      {"3-4-5 slant rounds each leg", V{{0, 0}, {3, 4}, {-10, 4}}, 0, 10, true,
       V{{0, 0}, {6, 8}, {-10, 4}}},
      {"slant rounded to the nearest", V{{0, 0}, {1, 2}, {-10, 2}}, 0, 10, true,
       V{{0, 0}, {4, 9}, {-10, 2}}},  // 10/sqrt5 = 4.47, 20/sqrt5 = 8.94
      {"wall past the outline", box, 4, 10, false, std::nullopt},
      {"length under 1", box, 0, 0, false, std::nullopt},
      {"too few corners", V{{0, 0}, {10, 0}}, 0, 10, false, std::nullopt},
      {"a wall of no length", V{{0, 0}, {0, 0}, {5, 5}}, 0, 10, false, std::nullopt},
      {"the new corner past 64 bits", V{{geom::exact::most - 5, 0}, {geom::exact::most, 0}, {0, 9}},
       0, 100, true, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(edit::set_wall_length(c.outline, c.wall, c.length, c.second), c.want) << c.what;
  }
}

TEST(AddPoint, HalvesTheWallTowardZero) {
  EXPECT_EQ(edit::add_point(V{{-3, 0}, {0, 0}, {0, 5}}, 0), (V{{-3, 0}, {-1, 0}, {0, 0}, {0, 5}}));
  // The last wall closes the outline: the new corner goes at the end.
  EXPECT_EQ(edit::add_point(V{{0, 0}, {4, 0}, {4, 3}}, 2), (V{{0, 0}, {4, 0}, {4, 3}, {2, 1}}));
  EXPECT_EQ(edit::add_point(V{{geom::exact::most, 0}, {geom::exact::most, 2}, {0, 0}}, 0),
            (V{{geom::exact::most, 0}, {geom::exact::most, 1}, {geom::exact::most, 2}, {0, 0}}));
  EXPECT_EQ(edit::add_point(V{{0, 0}, {4, 0}, {4, 3}}, 3), (V{{0, 0}, {4, 0}, {4, 3}}));
  EXPECT_EQ(edit::wall_ends(2, 3), (std::pair<std::size_t, std::size_t>{2, 0}));
  EXPECT_EQ(edit::wall_ends(1, 4), (std::pair<std::size_t, std::size_t>{1, 2}));
  EXPECT_EQ(edit::wall_ends(0, 0), (std::pair<std::size_t, std::size_t>{0, 0}));
}

TEST(Flip, MirrorsKeepingCornerZeroAndTwiceGivesItBack) {
  const V triangle{{0, 0}, {10, 0}, {0, 6}};
  const insert::Bounds box = insert::bounds(triangle);
  EXPECT_EQ(box, (insert::Bounds{0, 0, 10, 6}));
  EXPECT_EQ(insert::bounds(V{}), insert::Bounds{});
  const V left_right = insert::flipped_corners(triangle, box, false);
  EXPECT_EQ(left_right, (V{{10, 0}, {10, 6}, {0, 0}}));
  EXPECT_EQ(insert::flipped_corners(left_right, insert::bounds(left_right), false), triangle);
  const V up_down = insert::flipped_corners(triangle, box, true);
  EXPECT_EQ(up_down, (V{{0, 6}, {0, 0}, {10, 6}}));
  EXPECT_EQ(insert::flipped_corners(up_down, insert::bounds(up_down), true), triangle);
}

job::DrawnRoom outline_drawn(std::string id, std::string name) {
  job::DrawnRoom room;
  room.id = std::move(id);
  room.name = std::move(name);
  return room;
}

TEST(NextNumber, SkipsEveryIdAndNameInUse) {
  job::Job job;
  EXPECT_EQ(edit::next_number(job), 1u);
  // The id D1 is taken, then the name Room 2.
  job.drawn = std::vector{outline_drawn("D1", "Hall")};
  job::Section section;
  job::Room measured;
  measured.name = "Room 2";
  section.rooms.push_back(measured);
  job.sections.push_back(section);
  EXPECT_EQ(edit::next_number(job), 3u);
  // An id named only by another room's open wall, or only by a merge, is taken too.
  (*job.drawn)[0].open = std::vector{job::OpenWall{0, "D3"}};
  job.merges = std::vector{job::Merge{"D4", "Both", {}, std::nullopt}};
  EXPECT_EQ(edit::next_number(job), 5u);
  // A merge's name counts as a name in use.
  (*job.merges)[0].name = "Room 5";
  EXPECT_EQ(edit::next_number(job), 6u);
}

// A drawn room "D1" of `corners` open walls and starts as listed, with a merge starting on it.
job::Job numbered(std::vector<job::OpenWall> open, std::vector<std::uint64_t> starts) {
  job::Job job;
  job::DrawnRoom room = outline_drawn("D1", "Hall");
  if (!open.empty()) room.open = std::move(open);
  job.drawn = std::vector{room, outline_drawn("D2", "Den")};
  job.starts = std::vector<job::Start>{};
  for (std::uint64_t c : starts) job.starts->push_back({"D1", c, std::nullopt});
  job.starts->push_back({"D2", 1, std::nullopt});  // another room's start stays
  job.merges = std::vector{job::Merge{"M1", "Both", {"D1", "D2"}, job::MergeStart{"D1", 0}}};
  return job;
}

std::vector<std::uint64_t> outline_walls_of(const job::Job& job) {
  std::vector<std::uint64_t> out;
  for (const job::OpenWall& w : (*job.drawn)[0].open.value_or(std::vector<job::OpenWall>{})) {
    out.push_back(w.wall);
  }
  return out;
}

std::vector<std::uint64_t> starts_of(const job::Job& job) {
  std::vector<std::uint64_t> out;
  for (const job::Start& s : *job.starts) {
    if (s.room == "D1") out.push_back(s.corner);
  }
  out.push_back(job.merges->front().start->corner);
  return out;
}

TEST(Renumber, OpenWallsAndStartsFollowAddDeleteAndMirror) {
  enum Kind { add, remove, mirror };
  struct Case {
    const char* what;
    Kind kind;
    std::uint64_t at;                          // the wall split, the corner deleted, or unused
    std::uint64_t count;                       // corners before the change
    std::vector<std::uint64_t> walls, starts;  // open walls (to D2) and starts before
    std::vector<std::uint64_t> walls_to, starts_to;  // after (the merge start last)
  };
  const Case cases[] = {
      {"add on wall 1 of 4: the open wall splits, later ones shift",
       add,
       1,
       4,
       {0, 1, 3},
       {1, 2, 3},
       {0, 1, 2, 4},
       {1, 3, 4, 0}},
      {"add on the last wall", add, 3, 4, {3}, {3}, {3, 4}, {3, 0}},
      {"delete corner 2 of 5: walls 1 and 2 become 1",
       remove,
       2,
       5,
       {1, 2, 4},
       {1, 2, 4},
       {1, 3},
       {1, 2, 3, 0}},
      {"delete corner 0 of 5: walls 4 and 0 become 3",
       remove,
       0,
       5,
       {0, 1, 2, 3, 4},
       {0, 4},
       {3, 0, 1, 2},
       {0, 3, 0}},
      {"delete the last corner of 5: a start on it goes to 0",
       remove,
       4,
       5,
       {3, 4},
       {4},
       {3},
       {0, 0}},
      {"mirror 4 corners", mirror, 0, 4, {0, 1, 2, 3}, {0, 1, 2, 3}, {3, 2, 1, 0}, {0, 3, 2, 1, 0}},
      {"mirror a corner index past the room", mirror, 0, 4, {}, {7}, {}, {1, 0}},
  };
  for (const Case& c : cases) {
    std::vector<job::OpenWall> open;
    for (std::uint64_t w : c.walls) open.push_back({w, "D2"});
    job::Job job = numbered(open, c.starts);
    switch (c.kind) {
    case add: edit::renumber_after_add(job, "D1", c.at); break;
    case remove: edit::renumber_after_delete(job, "D1", c.at, c.count - 1); break;
    case mirror: edit::renumber_mirrored(job, "D1", c.count); break;
    }
    EXPECT_EQ(outline_walls_of(job), c.walls_to) << c.what;
    EXPECT_EQ(starts_of(job), c.starts_to) << c.what;
    EXPECT_EQ(job.starts->back().corner, 1u) << c.what;
    if (c.walls_to.empty()) {
      EXPECT_FALSE((*job.drawn)[0].open.has_value()) << c.what;
    }
  }
}

TEST(Renumber, OpenWallsToTwoRoomsBothSurviveAndTwinsCollapse) {
  job::Job job = numbered({{1, "D2"}, {1, "D3"}, {2, "D2"}}, {});
  edit::renumber_after_delete(job, "D1", 2, 4);
  EXPECT_EQ(*(*job.drawn)[0].open, (std::vector<job::OpenWall>{{1, "D2"}, {1, "D3"}}));
  // A mapping that leaves nothing removes the list; an unknown room changes nothing.
  const job::Job before = job;
  edit::renumber_open(job, "D9", [](std::uint64_t) { return std::vector<std::uint64_t>{}; });
  EXPECT_EQ(job, before);
  edit::renumber_open(job, "D1", [](std::uint64_t) { return std::vector<std::uint64_t>{}; });
  EXPECT_FALSE((*job.drawn)[0].open.has_value());
}

}  // namespace
}  // namespace plan
