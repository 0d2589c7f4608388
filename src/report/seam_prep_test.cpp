#include "report/seam_prep.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geom/exact.hpp"
#include "job/grid_testing.hpp"
#include "job/job.hpp"
#include "layout/records.hpp"
#include "layout/rolls.hpp"
#include "layout/samples_testing.hpp"
#include "layout/search_test_util.hpp"
#include "plan/build.hpp"
#include "plan/draw/draw_fills.hpp"
#include "plan/floors.hpp"
#include "plan/furniture.hpp"
#include "plan/geometry.hpp"
#include "plan/move.hpp"
#include "plan/plan.hpp"
#include "report/ctx.hpp"
#include "report/ctx_test_util.hpp"
#include "report/piece_marks.hpp"
#include "report/print.hpp"
#include "report/room_prep.hpp"
#include "report/sheet_fit.hpp"
#include "solve/solve.hpp"
#include "solve/testing.hpp"

namespace report::draw {
namespace {

using layout::testing::plan_of;
using layout::testing::rect;
using K = Swatch::Kind;

layout::RoomLay lay(std::string name, std::size_t number,
                    std::optional<std::pair<std::size_t, std::size_t>> at) {
  layout::RoomLay r;
  r.room = name;
  r.name = std::move(name);
  r.number = number;
  r.at = at;
  return r;
}

layout::Piece stair_piece(std::string name, std::optional<layout::StepRun> run) {
  layout::Piece p;
  p.name = std::move(name);
  p.width = units::Length{576};
  p.cut = units::Length{288};
  p.run = run;
  return p;
}

using At = std::pair<std::size_t, std::size_t>;

TEST(SeamNotes, EveryKindOfLineInItsOrder) {
  job::Job job;  // no layout record: one floor, one "Rooms" line
  plan::Plan plan = plan_of(
      {rect("L", 0, 0, 960, 960), rect("F", 960, 0, 480, 960), rect("D", 0, 960, 480, 480)});
  plan.groups[0].rooms[0].name = "Living";
  plan.groups[0].rooms[2].name = "Den";
  plan.carpet = true;
  plan.no_carpet = {"D"};
  const job::furniture::Furniture sofa{"Sofa",
                                       job::furniture::Size::of(units::Length{960}),
                                       job::furniture::Size::of(units::Length{480}),
                                       {},
                                       job::furniture::Turned::no};

  layout::Layout l;
  l.rooms.push_back(lay("Living", 1, At{0, 0}));
  l.rooms.push_back(lay("Front", 2, At{0, 1}));
  l.rooms.back().flight.emplace();
  l.rooms.push_back(lay("Basement stairs", 3, std::nullopt));
  l.rooms.back().flight.emplace();
  l.rooms.back().pieces = {stair_piece("3.1", layout::StepRun{1, 1, false}),
                           stair_piece("3.2", std::nullopt)};
  l.rooms.back().checks = {{std::nullopt, "3.1 is a sliver", layout::CheckKind::Sliver}};
  l.rooms.push_back(lay("Hall stairs", 4, At{0, 1}));
  l.rooms.back().flight.emplace();

  const std::vector<std::string> bare = seam_notes(job, plan, l, {});
  EXPECT_EQ(bare, (std::vector<std::string>{
                      "Rooms: 1 Living · 2 Stairs Front · 4 Hall stairs.",
                      "Stairs, cut on the roll but not drawn here: 3.1 Basement stairs (1 step) "
                      "3'0 x 1'6 · 3.2 Basement stairs 3'0 x 1'6.",
                      "Check (!): Basement stairs: 3.1 is a sliver.",
                      std::string(pieces_note),
                      "No carpet (grey): Den.",
                  }));

  // A flight's split line is no seam: its pieces meet between steps, and no seam dimension is
  // drawn for it.
  l.rooms[3].seams = {{{0, 0}, {1, 0}}};
  EXPECT_EQ(seam_notes(job, plan, l, {}), bare);

  // A seam, furniture and sizes add their lines.
  l.rooms[0].seams = {{{0, 0}, {1, 0}}};
  plan.groups[0].rooms[0].furniture = {
      plan::furniture::FurnitureShape{{"L", 0, true}, sofa, {96, 96}, {1056, 576}}};
  const std::vector<std::string> full =
      seam_notes(job, plan, l, {"1.2 3'0 x 4'0", "2.1 1'0 x 1'0"});
  std::vector<std::string> want = bare;
  want.insert(want.begin() + 4, {std::string(dims_note), std::string(furniture_note)});
  want.push_back("Sizes: 1.2 3'0 x 4'0 · 2.1 1'0 x 1'0.");
  EXPECT_EQ(full, want);
}

TEST(SeamNotes, SeveralFloorProductsGiveALineARollInOrderOfFirstAppearance) {
  job::Job job;
  job::Layout& record = job.layout.emplace();
  record.products.resize(3);
  record.products[0].name = "Berber";
  record.products[1].name = "Saxony";
  record.products[2].name = "Oak";
  record.products[2].kind = job::ProductKind::boxed;
  for (const char* id : {"B", "C"}) {
    record.rooms.push_back(job::RoomLayout::make(id));
    record.rooms.back().product = "Saxony";
  }
  plan::Plan plan = plan_of(
      {rect("A", 0, 0, 960, 960), rect("B", 960, 0, 960, 960), rect("C", 1920, 0, 960, 960)});
  plan.other_products = {{"B", 1}, {"C", 1}};

  layout::Layout l;
  l.rooms.push_back(lay("B", 2, At{0, 1}));
  l.rooms.push_back(lay("A", 1, At{0, 0}));
  l.rooms.push_back(lay("C", 3, At{0, 2}));
  l.rooms.push_back(lay("S", 4, std::nullopt));
  l.rooms.back().pieces = {stair_piece("4.1", layout::StepRun{1, 2, true})};
  record.rooms.push_back(job::RoomLayout::make("S"));
  record.rooms.back().product = "Saxony";

  const std::vector<std::string> notes = seam_notes(job, plan, l, {});
  ASSERT_GE(notes.size(), 3u);
  EXPECT_EQ(notes[0], "Saxony rooms: 2 B · 3 C.");
  EXPECT_EQ(notes[1], "Berber rooms: 1 A.");
  EXPECT_EQ(notes[2],
            "Saxony stairs, cut on the roll but not drawn here: 4.1 S (2 steps + top "
            "riser) 3'0 x 1'6.");

  // With one product drawn the rooms share one unnamed line, whatever the record holds.
  plan.other_products.clear();
  record.rooms.clear();
  EXPECT_EQ(seam_notes(job, plan, l, {})[0], "Rooms: 2 B · 1 A · 3 C.");
}

TEST(SeamLegend, KeptSwatchesInOrderWithTheRoomLegendsWords) {
  const std::vector<Entry> room = {{Swatch::of(K::Carpet), "Carpet"},
                                   {Swatch::of(K::Wall), "Walls (thin)"},
                                   {Swatch::of(K::Joists), "Joists"},
                                   {Swatch::of(K::Window), "Window"}};
  plan::Plan plan = plan_of({rect("A", 0, 0, 960, 960)});
  layout::Layout l;
  l.rooms.push_back(lay("A", 1, At{0, 0}));

  // No seam and no furniture: neither swatch, and no carpet swatch ever.
  EXPECT_EQ(seam_legend(plan, l, room),
            (std::vector<Entry>{{Swatch::of(K::CarpetWay), legend_words(K::CarpetWay, 0)},
                                {Swatch::of(K::Wall), "Walls (thin)"},
                                {Swatch::of(K::Window), "Window"},
                                {Swatch::of(K::Joists), "Joists"}}));

  l.rooms[0].butts = {{{0, 0}, {0, 5}, 0, 0}};
  const job::furniture::Furniture bed{"Bed",
                                      job::furniture::Size::of(units::Length{960}),
                                      job::furniture::Size::of(units::Length{480}),
                                      {},
                                      job::furniture::Turned::no};
  plan.groups[0].rooms[0].furniture = {
      plan::furniture::FurnitureShape{{"A", 0, true}, bed, {96, 96}, {1056, 576}}};
  const std::vector<Entry> with = seam_legend(plan, l, {{Swatch::of(K::Furniture), "Beds"}});
  EXPECT_EQ(with, (std::vector<Entry>{{Swatch::of(K::Seam), legend_words(K::Seam, 0)},
                                      {Swatch::of(K::CarpetWay), legend_words(K::CarpetWay, 0)},
                                      {Swatch::of(K::Furniture), "Beds"}}));
}

// Fake makers: frames of given drawing areas, a counted layout search and a counted drawing whose
// extent and unplaced texts the test sets.
struct Fakes {
  std::array<std::pair<float, float>, 2> areas{{{744, 700}, {984, 500}}};
  std::vector<std::vector<std::string>> notes{};  // each pass's note lines
  std::size_t searches = 0;
  std::size_t extra_drops = 0;  // drops a re-laid plan's layout adds
  const plan::Plan* printed = nullptr;
  // Per drawing: whether it showed the printed plan and layout, and its scale.
  std::vector<std::pair<bool, std::pair<std::int64_t, std::int64_t>>> drawn{};
  std::vector<std::size_t> drawn_in{};  // the pass of each drawing, from 1
  std::int64_t extent = 0;              // the drawing runs from (0, 0) to (extent, extent / 2)
  std::function<std::vector<std::string>(std::size_t pass)> unplaced = [](std::size_t) {
    return std::vector<std::string>{};
  };
  // Drawn within a space, the labels set beside their pieces stay on the plan, which runs to
  // (plan_extent, plan_extent / 2), and these pieces find no spot.
  std::int64_t plan_extent = 0;
  std::vector<std::string> unplaced_within{};
  std::vector<std::optional<Size>> spaces{};  // each drawing's
  // With a height, each note is one line that takes that much of the drawing area, and the
  // makers can keep part of a frame's lines and send the rest over a page of their own.
  float line_height = 0.0f;

  SeamMakers makers(const layout::Layout& layout) {
    SeamMakers m;
    m.frames = [this](const std::vector<std::string>& lines) {
      notes.push_back(lines);
      std::array<PageFrame, 2> out;
      for (std::size_t i = 0; i < 2; ++i) {
        out[i].notes = lines;
        out[i].page_width = i == 0 ? 816.0f : 1056.0f;
        out[i].content_width = areas[i].first;
        out[i].content_height = areas[i].second - line_height * static_cast<float>(lines.size());
      }
      return out;
    };
    if (line_height > 0.0f) {
      m.keep = [this](PageFrame frame, std::size_t lines) {
        frame.content_height += line_height * static_cast<float>(frame.notes.size() - lines);
        frame.notes.resize(lines);
        return frame;
      };
      m.over = [](const PageFrame& frame, std::size_t from) {
        std::vector<PageFrame> out;
        if (from < frame.notes.size()) {
          out.emplace_back().notes.assign(frame.notes.begin() + static_cast<std::ptrdiff_t>(from),
                                          frame.notes.end());
        }
        return out;
      };
    }
    m.lay_out = [this, &layout](const plan::Plan&) {
      ++searches;
      layout::Layout out = layout;
      out.groups.resize(out.groups.size() + extra_drops);
      return out;
    };
    m.draw = [this, &layout](const plan::Plan& p, const layout::Layout& l, std::int64_t num,
                             std::int64_t den, const std::optional<Size>& space) {
      drawn.push_back({&p == printed && l == layout, {num, den}});
      drawn_in.push_back(notes.size());
      spaces.push_back(space);
      seams::SeamDrawing d;
      d.base.scale = {num, den};
      const std::int64_t e = space ? plan_extent : extent;
      if (e > 0) d.base.items.push_back(plan::draw::Item::Line{{0, 0}, {e, e / 2}, {}});
      d.unplaced = space ? unplaced_within : unplaced(notes.size());
      return d;
    };
    return m;
  }
};

const job::Job& no_job() {
  static const job::Job j;
  return j;
}

TEST(SeamFit, EverythingPlacedFitsOnceAndCentresTheDrawing) {
  Fakes fake;
  fake.extent = 1600;
  const plan::Plan plan;
  fake.printed = &plan;
  const layout::Layout l;
  const SeamPrep prep = seam_fit(no_job(), plan, l, fake.makers(l), nullptr);
  ASSERT_EQ(fake.notes.size(), 1u);
  EXPECT_EQ(fake.notes[0].back(), pieces_note);
  // Three copies the pages leave as they are: the printed plan with the printed layout, never
  // laid out again.
  EXPECT_EQ(fake.searches, 0u);
  ASSERT_FALSE(fake.drawn.empty());
  EXPECT_TRUE(
      std::all_of(fake.drawn.begin(), fake.drawn.end(), [](const auto& d) { return d.first; }));
  EXPECT_EQ(prep.fit.layout, layout_tries[0]);
  // 1600 sixteenths (100") at 1" = 24": about 4 inches, 400 px: the first ratio fits.
  EXPECT_EQ(prep.fit.fit, (Fit{Fit::OneInch{24}}));
  EXPECT_FLOAT_EQ(prep.scale, 96.0f / 384.0f);
  EXPECT_FLOAT_EQ(prep.offset_x, 36.0f + 744.0f / 2 - 0.25f * 1600.0f / 2);
  EXPECT_FLOAT_EQ(prep.offset_y, 134.0f + 700.0f / 2 - 0.25f * 800.0f / 2);
  EXPECT_EQ(prep.frame.page_width, 816.0f);
  EXPECT_EQ(prep.drawing.base.scale, (plan::Scale{96, 384}));
}

TEST(SeamFit, LandscapeOnlyWithAStrictlyLargerScale) {
  struct Case {
    const char* what;
    std::pair<float, float> landscape;
    Layout want;
  };
  // The drawing is 32000 sixteenths wide: no whole ratio fits an upright page.
  const Case cases[] = {
      {"the same area", {744, 700}, layout_tries[0]},
      {"a wider area", {984, 500}, layout_tries[1]},
  };
  for (const Case& c : cases) {
    Fakes fake;
    fake.extent = 32000;
    fake.areas[1] = c.landscape;
    const plan::Plan plan;
    const layout::Layout l;
    const SeamPrep prep = seam_fit(no_job(), plan, l, fake.makers(l), nullptr);
    EXPECT_EQ(prep.fit.layout, c.want) << c.what;
    EXPECT_EQ(prep.frame.page_width, c.want.landscape ? 1056.0f : 816.0f) << c.what;
    EXPECT_EQ(prep.frame.content_width, c.want.landscape ? c.landscape.first : 744.0f) << c.what;
  }
}

TEST(SeamFit, UnplacedPiecesGoInTheSizesNoteUntilItSettles) {
  struct Case {
    const char* what;
    std::function<std::vector<std::string>(std::size_t)> unplaced;
    std::size_t passes;
    std::size_t named;  // texts the sizes note of the last pass names
  };
  const Case cases[] = {
      {"the same piece every time",
       [](std::size_t) { return std::vector<std::string>{"1.1 9'0 x 4'0"}; }, 2, 1},
      {"a new piece every pass",
       [](std::size_t pass) { return std::vector<std::string>{std::to_string(pass)}; }, 66, 65},
      // 64 named, two more make 66: the list grows past 65 once, then stops.
      {"two new pieces every pass",
       [](std::size_t pass) {
         return std::vector<std::string>{std::to_string(pass) + "a", std::to_string(pass) + "b"};
       },
       34, 66},
  };
  for (const Case& c : cases) {
    Fakes fake;
    fake.extent = 1600;
    fake.unplaced = c.unplaced;
    const plan::Plan plan;
    const layout::Layout l;
    const SeamPrep prep = seam_fit(no_job(), plan, l, fake.makers(l), nullptr);
    ASSERT_EQ(fake.drawn_in.back(), c.passes) << c.what;
    EXPECT_EQ(fake.searches, 0u) << c.what;  // the printed plan, in every pass
    const std::string& last = fake.notes[c.passes - 1].back();
    ASSERT_TRUE(last.starts_with("Sizes: ")) << c.what;
    EXPECT_EQ(static_cast<std::size_t>(std::count(last.begin(), last.end(), '\xB7')), c.named - 1)
        << c.what;
    EXPECT_FALSE(fake.notes.front().back().starts_with("Sizes: ")) << c.what;
    // The drawing used is the last pass's, made with the sizes note in its frame.
    EXPECT_EQ(prep.drawing.unplaced, c.unplaced(c.passes)) << c.what;
    // The note the page prints names just what that drawing left unplaced: the pieces earlier
    // passes named found their spots.
    EXPECT_EQ(prep.frame.notes.back(),
              fmt::format("Sizes: {}.", fmt::join(c.unplaced(c.passes), " · ")))
        << c.what;
  }
}

TEST(SeamFit, ALaterPassDrawsOnlyTheScaleItKeeps) {
  // Pass 1 finds a piece it can't place, pass 2 another, pass 3 none. The page areas don't change
  // with the note here, so the later passes probe the scales pass 1 drew, whose sizes it knows.
  Fakes fake;
  fake.extent = 32000;
  fake.unplaced = [](std::size_t pass) {
    return pass < 3 ? std::vector<std::string>{std::to_string(pass)} : std::vector<std::string>{};
  };
  const plan::Plan plan;
  const layout::Layout l;
  const SeamPrep prep = seam_fit(no_job(), plan, l, fake.makers(l), nullptr);
  ASSERT_EQ(fake.drawn_in.back(), 3u);
  const auto in = [&](std::size_t pass) {
    return std::count(fake.drawn_in.begin(), fake.drawn_in.end(), pass);
  };
  EXPECT_GT(in(1), 3);
  EXPECT_EQ(in(2), 1);
  EXPECT_EQ(in(3), 1);
  EXPECT_TRUE(prep.drawing.unplaced.empty());
  EXPECT_EQ(prep.drawing.base.scale,
            (plan::Scale{fake.drawn.back().second.first, fake.drawn.back().second.second}));
  // Every piece found a spot in the end: the page's note sizes none.
  ASSERT_FALSE(prep.frame.notes.empty());
  EXPECT_FALSE(prep.frame.notes.back().starts_with("Sizes: ")) << prep.frame.notes.back();
}

TEST(SeamFit, ThePlanIsNeverDrawnSmallerThanTheRoomPlanWhereItFitsAtThatScale) {
  // Its labels set beside its pieces make the drawing too big for the page at every scale but a
  // blob's (as a big job's labels do, set round the plan), while the plan itself is 1000" by 500".
  // The room plan is drawn at 1" = 21'1".
  const Fit room_plan{Fit::OneInch{253}};
  struct Case {
    const char* what;
    std::int64_t extent;
    std::optional<Fit> least;
    Fit fit;
    bool within;  // the drawing kept was made with its labels kept within the page
  };
  const Case cases[] = {
      {"labels shrink the plan to a blob", 1000000, std::nullopt, Fit{Fit::NotToScale{1, 65536}},
       false},
      {"at the room plan's scale", 1000000, room_plan, Fit{Fit::OneInch{253}}, true},
      // Everything placed fits at a larger scale: the room plan's takes nothing away.
      {"a drawing that fits larger", 1600, room_plan, Fit{Fit::OneInch{24}}, false},
  };
  for (const Case& c : cases) {
    Fakes fake;
    fake.extent = c.extent;
    fake.plan_extent = 16000;
    fake.unplaced_within = {"1.1 9'0 x 4'0"};
    const plan::Plan plan;
    const layout::Layout l;
    const SeamPrep prep = seam_fit(no_job(), plan, l, fake.makers(l), nullptr, c.least);
    EXPECT_EQ(prep.fit.fit.text(), c.fit.text()) << c.what;
    EXPECT_EQ(prep.drawing.unplaced, c.within ? fake.unplaced_within : std::vector<std::string>{})
        << c.what;
    // The pieces without a spot within the page are sized in the note the page prints.
    const std::string& last = fake.notes.back().back();
    EXPECT_EQ(last == "Sizes: 1.1 9'0 x 4'0.", c.within) << c.what << ": " << last;
    // Only at or below the room plan's scale is a drawing made within a space.
    for (std::size_t i = 0; i < fake.drawn.size(); ++i) {
      if (!fake.spaces[i]) continue;
      const auto [num, den] = fake.drawn[i].second;
      ASSERT_TRUE(c.least) << c.what;
      const auto [least_num, least_den] = scale_of(*c.least);
      EXPECT_LE(static_cast<__int128>(num) * least_den, static_cast<__int128>(least_num) * den)
          << c.what;
    }
  }
}

// A big job's note sizing the pieces its labels leave out (one line here, 200 px high) takes
// the room the plan needs at the room plan's 1" = 21'1": the plan, 30000 sixteenths by 15000
// (711 by 355 px there), is drawn at that scale, within the page's whole drawing area, and the
// note lines that don't fit under it go on over a page of their own. Upright, one line of two
// stays; on its side, none would: the page stays upright.
TEST(SeamFit, NotesThatWouldShrinkThePlanBelowTheRoomPlansScaleGoOnOverAPageOfTheirOwn) {
  const Fit room_plan{Fit::OneInch{253}};
  struct Case {
    const char* what;
    std::int64_t plan_extent;
    std::optional<Fit> least;
    float line_height;
    std::vector<std::string> kept;  // the note lines under the drawing
    std::vector<std::string> over;  // the lines of the page of their own; none: no such page
  };
  const std::string sizes = "Sizes: 1.1 9'0 x 4'0.";
  const Case cases[] = {
      {"the note takes the room", 30000, room_plan, 200.0f, {std::string(pieces_note)}, {sizes}},
      // Too wide for either page at that scale with no note at all: fitted as ever, smaller.
      {"a plan too wide at the room plan's scale",
       60000,
       room_plan,
       200.0f,
       {std::string(pieces_note), sizes},
       {}},
      {"no room plan", 30000, std::nullopt, 200.0f, {std::string(pieces_note)}, {}},
      {"makers that keep every line",
       30000,
       room_plan,
       0.0f,
       {std::string(pieces_note), sizes},
       {}},
  };
  for (const Case& c : cases) {
    Fakes fake;
    fake.extent = 1000000;
    fake.plan_extent = c.plan_extent;
    fake.unplaced_within = {"1.1 9'0 x 4'0"};
    fake.line_height = c.line_height;
    // Without line heights, the room the note leaves is fixed: as held with both lines.
    if (c.line_height == 0.0f) fake.areas = {{{744, 300}, {984, 100}}};
    const plan::Plan plan;
    const layout::Layout l;
    const SeamPrep prep = seam_fit(no_job(), plan, l, fake.makers(l), nullptr, c.least);
    EXPECT_EQ(prep.frame.notes, c.kept) << c.what;
    std::vector<std::string> over;
    for (const PageFrame& more : prep.continued)
      over.insert(over.end(), more.notes.begin(), more.notes.end());
    EXPECT_EQ(over, c.over) << c.what;
    const bool held = !c.over.empty();
    EXPECT_EQ(prep.fit.fit == room_plan, held) << c.what << ": " << prep.fit.fit.text();
    if (!held) continue;
    EXPECT_EQ(prep.fit.layout, layout_tries[0]) << c.what;
    EXPECT_EQ(prep.frame.content_height, 500.0f) << c.what;
    // The page's drawing was made at the room plan's scale within the area of no note.
    bool made = false;
    for (std::size_t i = 0; i < fake.drawn.size(); ++i)
      made =
          made || (fake.spaces[i] == Size{744, 700} && fake.drawn[i].second == scale_of(room_plan));
    EXPECT_TRUE(made) << c.what;
    EXPECT_EQ(prep.drawing.unplaced, fake.unplaced_within) << c.what;
  }
}

TEST(SeamFit, NamesAreLeftOffOnlyWhereThePlainFittingEndsNotToScale) {
  // A plain drawing of 1,000,000 sixteenths is wider than the page even at 1" = 2400".
  struct Case {
    const char* what;
    std::int64_t plain, near;  // the fakes' extents
    bool near_kept;
  } cases[] = {
      {"the plain fitting fits", 1600, 1600, false},
      {"the names left off let it fit", 1000000, 1600, true},
      {"neither fits", 1000000, 1000000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fakes plain, near;
    plain.extent = c.plain;
    near.extent = c.near;
    const plan::Plan plan;
    const layout::Layout l;
    const SeamPrep got = seam_fit_near(no_job(), plan, l, plain.makers(l), near.makers(l), nullptr);
    const SeamPrep want =
        seam_fit(no_job(), plan, l, (c.near_kept ? near : plain).makers(l), nullptr);
    EXPECT_EQ(got.fit, want.fit);
    EXPECT_EQ(got.drawing, want.drawing);
    if (c.plain == 1600) {
      EXPECT_TRUE(near.drawn.empty());
    }
  }
}

struct SeamSample : layout::testing::Planned {
  layout::rolls::Rolls rolls;
};

SeamSample seam_laid_out(std::string_view stem) {
  auto p = layout::testing::planned(solve::testing::sample(stem));
  EXPECT_TRUE(p.has_value()) << stem;
  if (!p) return {};
  layout::rolls::Rolls rolls =
      layout::rolls::lay_out_rolls(p->plan, p->flights, p->job.layout, p->values);
  return {std::move(*p), std::move(rolls)};
}

// Four rooms of 10 ft, each its own measured group, which the sheet lays out in rows.
plan::Plan four_groups() {
  plan::Plan p;
  for (int i = 0; i < 4; ++i) {
    plan::Group& g = p.groups.emplace_back();
    g.section = "S";
    g.id = "o" + std::to_string(i);
    g.kind = plan::GroupKind{plan::GroupKind::Tag::Free, 0};
    g.rooms = {rect("R" + std::to_string(i), 0, 0, 1920, 1920)};
    plan::turn_group(g, 0, 0, 0);
  }
  return p;
}

TEST(SeamFit, AReLaidPlanNeedingAnotherDropKeepsThePrintedPlanAndLayout) {
  const plan::Plan plan = four_groups();
  const layout::Layout printed;
  // The upright and the sideways areas lay the groups out differently.
  const std::array<plan::Plan, 3> copies =
      flowed(no_job(), plan, {Size{300, 1000}, Size{1000, 250}, Size{1000, 250}});
  ASSERT_NE(copies[0], plan);
  ASSERT_NE(copies[0], copies[1]);

  for (const std::size_t extra : {std::size_t{0}, std::size_t{1}}) {
    Fakes fake;
    fake.extent = 1600;
    fake.printed = &plan;
    fake.extra_drops = extra;
    fake.areas = {{{300, 1000}, {1000, 250}}};
    seam_fit(no_job(), plan, printed, fake.makers(printed), nullptr);
    EXPECT_EQ(fake.searches, 2u) << extra;  // one search per distinct re-laid plan
    const bool all_printed =
        std::all_of(fake.drawn.begin(), fake.drawn.end(), [](const auto& d) { return d.first; });
    EXPECT_EQ(all_printed, extra == 1) << extra;
  }
}

struct SeamPrepKit : ::testing::Test {
  Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
  void TearDown() override {
    TRACK.clear();
    ctx.fonts->texts.clear();
    ctx.fonts->boxes.clear();
  }
};

TEST_F(SeamPrepKit, TheKitsDrawingsEqualSeamDrawingsMadeAfreshWhateverTheOrder) {
  // The kit works each layout's piece tints out once: drawing another layout in between, or the
  // first one again at another scale, must give what a fresh drawing gives.
  const SeamSample s = seam_laid_out("2026-10-20_bsmt");
  layout::Layout other = s.rolls.merged;
  ASSERT_FALSE(other.rooms.empty());
  other.rooms.pop_back();
  const SeamMakers makers =
      kit_makers(ctx, s.plan, s.rolls.merged, s.flights, s.job.layout, s.values);
  const auto measure = [this](std::string_view text, const plan::draw::TextLook& look) {
    return ctx.text_size(text, look);
  };
  const std::tuple<const layout::Layout*, std::int64_t, std::int64_t> draws[] = {
      {&s.rolls.merged, 96, 3072}, {&other, 96, 3072}, {&s.rolls.merged, 96, 1536}};
  for (const auto& [l, num, den] : draws) {
    EXPECT_EQ(makers.draw(s.plan, *l, num, den, std::nullopt),
              seams::seam_drawing(s.plan, *l, plan::draw::Measure(measure), num, den))
        << num << "/" << den;
  }
}

TEST_F(SeamPrepKit, TheFloorsSpareDrawingsAndLeaveEverySamplesPageAsItWas) {
  // On the kit's frames cut to a third, so that many scales overflow, each sample fits with and
  // without the floors' least size: the same page comes out, no seam drawing is ever smaller
  // than its floors, and fewer drawings are made.
  std::size_t spared = 0;
  for (std::string_view stem : solve::testing::sample_stems) {
    SCOPED_TRACE(stem);
    const SeamSample s = seam_laid_out(stem);
    SeamMakers some = kit_makers(ctx, s.plan, s.rolls.merged, s.flights, s.job.layout, s.values);
    ASSERT_TRUE(some.least);
    const auto frames = some.frames;
    some.frames = [&frames](const std::vector<std::string>& notes) {
      std::array<PageFrame, 2> out = frames(notes);
      for (PageFrame& f : out) {
        f.content_width /= 3.0f;
        f.content_height /= 3.0f;
      }
      return out;
    };
    std::size_t drawn = 0;
    const auto draw = some.draw;
    some.draw = [&](const plan::Plan& p, const layout::Layout& l, std::int64_t num,
                    std::int64_t den, const std::optional<Size>& space) {
      ++drawn;
      seams::SeamDrawing d = draw(p, l, num, den, space);
      const Size floors = floors_size(p, num, den);
      const plan::draw::TextSize size = d.size();
      EXPECT_TRUE(floors.first <= size.first && floors.second <= size.second) << num << "/" << den;
      return d;
    };
    SeamMakers all = some;
    all.least = {};
    const SeamPrep every = seam_fit(s.job, s.plan, s.rolls.merged, all, nullptr);
    const std::size_t drawn_all = std::exchange(drawn, 0);
    const SeamPrep prep = seam_fit(s.job, s.plan, s.rolls.merged, some, nullptr);
    EXPECT_EQ(prep.drawing, every.drawing);
    EXPECT_EQ(prep.fit, every.fit);
    EXPECT_EQ(prep.frame, every.frame);
    EXPECT_EQ(prep.scale, every.scale);
    EXPECT_EQ(prep.offset_x, every.offset_x);
    EXPECT_EQ(prep.offset_y, every.offset_y);
    EXPECT_LE(drawn, drawn_all);
    spared += drawn_all - drawn;
  }
  EXPECT_GT(spared, 0u);
}

TEST_F(SeamPrepKit, ASampleJobGetsItsPageAndNothingItReadsChanges) {
  const SeamSample s = seam_laid_out("2026-10-20_bsmt");
  const SeamSample before = s;
  const SeamPrep prep =
      ctx.seam_prep(s.job, s.plan, s.rolls.merged, s.flights, s.job.layout, s.values, std::nullopt);
  EXPECT_EQ(s.job, before.job);
  EXPECT_EQ(s.plan, before.plan);
  EXPECT_EQ(s.rolls, before.rolls);

  EXPECT_FALSE(prep.drawing.tints.empty());
  // The pieces are labelled, and only rooms without carpet keep their names.
  const auto& labels = prep.drawing.labels;
  const std::string first_piece = s.rolls.merged.rooms.front().pieces.front().name;
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const plan::draw::Label& l) {
    return l.text.starts_with(first_piece);
  })) << first_piece;
  for (const plan::draw::Item& item : prep.drawing.base.items) {
    const plan::draw::Label* l = item.label();
    if (l == nullptr) continue;
    EXPECT_TRUE(!l->subject.is<plan::draw::Subject::RoomName>() ||
                plan::draw::no_carpet_name(s.plan, item))
        << l->text;
  }
  EXPECT_EQ(prep.frame.legend.front().first, Swatch::of(K::Seam));
  ASSERT_FALSE(prep.frame.notes.empty());
  EXPECT_TRUE(prep.frame.notes.front().starts_with("Rooms: ")) << prep.frame.notes.front();
  // The drawing sits inside the drawing area at the chosen scale.
  const auto bounds = prep.drawing.whole().bounds();
  ASSERT_TRUE(bounds);
  const float left = prep.offset_x + prep.scale * static_cast<float>(bounds->first.x);
  const float right = prep.offset_x + prep.scale * static_cast<float>(bounds->second.x);
  EXPECT_GE(left, prep.frame.content_x - 0.5f);
  EXPECT_LE(right, prep.frame.content_x + prep.frame.content_width + 0.5f);
  EXPECT_NEAR(left - prep.frame.content_x, prep.frame.content_x + prep.frame.content_width - right,
              0.5f);
}

// The piece a label block stands for, as a shape.
geom::Shape piece_shape(const seams::PieceBlock& block) {
  const auto ring = [](const std::vector<plan::View>& points) {
    geom::Ring out;
    for (const plan::View& p : points) out.push_back({p.x, p.y});
    return out;
  };
  geom::Shape shape{ring(block.outline), {}};
  for (const auto& hole : block.holes) shape.holes.push_back(ring(hole));
  return shape;
}

// What the leader of `block` (set outside its piece) crosses or comes within a block's gap of:
// another leader, another block, or a block lying over it; empty when nothing.
std::string tangle_of(const seams::SeamDrawing& d, const seams::PieceBlock& block) {
  const std::int64_t g = d.base.scale.world(3);
  std::vector<const seams::PieceBlock*> outside;
  for (const seams::PieceBlock& b : d.blocks)
    if (b.outside) outside.push_back(&b);
  if (outside.size() != d.leaders.size()) return "a leader for every block set outside";
  const auto at = std::ranges::find(outside, &block);
  if (at == outside.end()) return "";
  const seams::Segment& leader = d.leaders[static_cast<std::size_t>(at - outside.begin())];
  for (std::size_t j = 0; j < d.leaders.size(); ++j) {
    if (outside[j] == &block) continue;
    const seams::Segment& other = d.leaders[j];
    if (plan::segments_meet(leader.first, leader.second, other.first, other.second))
      return "crosses " + outside[j]->piece + "'s leader";
    if (seams::box_meets(block.box.grown(g), other))
      return "lies over " + outside[j]->piece + "'s leader";
  }
  for (const seams::PieceBlock& other : d.blocks)
    if (&other != &block && seams::box_meets(other.box.grown(g), leader))
      return "runs by " + other.piece + "'s label";
  return "";
}

TEST_F(SeamPrepKit, NoLeaderOnASamplesSeamPlanRunsAcrossAnotherPiece) {
  for (std::string_view stem : solve::testing::sample_stems) {
    SCOPED_TRACE(stem);
    const SeamSample s = seam_laid_out(stem);
    const SeamPrep prep = ctx.seam_prep(s.job, s.plan, s.rolls.merged, s.flights, s.job.layout,
                                        s.values, std::nullopt);
    // Each block set outside has its leader, in the same order.
    std::vector<const seams::PieceBlock*> outside;
    for (const seams::PieceBlock& b : prep.drawing.blocks)
      if (b.outside) outside.push_back(&b);
    ASSERT_EQ(outside.size(), prep.drawing.leaders.size());
    for (std::size_t i = 0; i < outside.size(); ++i) {
      // Leaders that cross read as each other's, and one that skims a label as running into
      // it: each leader keeps the gap blocks keep from every other leader and block, and no
      // block lies over another leader. (The two-floor house's 5.2 crossed 2.2's leader; 7.3's
      // ran within a point of 7.2's and 7.1's labels.)
      EXPECT_EQ(tangle_of(prep.drawing, *outside[i]), "") << outside[i]->piece;
      // On the two-floor house, the 3-inch strip 5.2 has no clear spot within reach whose
      // leader misses every other piece: it keeps the first clear spot, as the rule says.
      if (stem == "2026-11-09_two-floors" && outside[i]->piece == "5.2") continue;
      for (const seams::PieceBlock& other : prep.drawing.blocks) {
        if (other.piece == outside[i]->piece) continue;
        EXPECT_FALSE(seams::crosses(piece_shape(other), prep.drawing.leaders[i]))
            << outside[i]->piece << "'s leader crosses " << other.piece;
      }
    }
    // On the whole house, BR1's strip 4.2 has no room inside: it is set beside the house, and
    // its leader no longer runs over BR2's piece 5.1.
    if (stem == "2026-06-22_whole-house") {
      EXPECT_NE(std::ranges::find(outside, std::string("4.2"), &seams::PieceBlock::piece),
                outside.end());
    }
  }
}

// The texts the "Sizes: …." paragraph of these note lines names, in order: the paragraph, always
// the last, may run over several lines and pages.
std::vector<std::string> seam_prep_sized_in(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
  const std::size_t at = text.find("Sizes: ");
  if (at == std::string::npos) return {};
  std::string_view rest = std::string_view(text).substr(at + 7);
  if (rest.ends_with('.')) rest.remove_suffix(1);
  std::vector<std::string> out;
  for (std::size_t from = 0;;) {
    const std::size_t dot = rest.find(" · ", from);
    out.emplace_back(rest.substr(from, dot == std::string_view::npos ? dot : dot - from));
    if (dot == std::string_view::npos) break;
    from = dot + std::string_view(" · ").size();
  }
  return out;
}

// A big job's piece labels don't fit beside its pieces at the room plan's scale: its seam plan
// was drawn not to scale, its sixty rooms a blob half an inch wide under labels on crossing
// leaders; then at 1" = 24'10", the note sizing the pieces it couldn't label taking the room the
// plan needed at the room plan's 1" = 21'1". No seam plan is drawn smaller than the room plan
// now: the grid's is drawn at that scale, and the note lines it leaves no room for go on over a
// page of their own. Every piece drawn is either labelled on it or sized in its note, once (the
// grid's 2.2 was both), and no leader crosses another.
TEST_F(SeamPrepKit, TheSeamPlanIsNeverSmallerThanTheRoomPlanAndSizesWhatItCantLabel) {
  std::vector<std::pair<std::string, job::Job>> jobs{
      {"the 60-room grid", job::testing::grid(10, 6)}};
  for (std::string_view stem : solve::testing::sample_stems)
    jobs.emplace_back(stem, solve::testing::sample(stem));
  for (auto& [what, job] : jobs) {
    SCOPED_TRACE(what);
    const bool grid = what == "the 60-room grid";
    auto p = layout::testing::planned(std::move(job));
    ASSERT_TRUE(p.has_value());
    const layout::rolls::Rolls rolls =
        layout::rolls::lay_out_rolls(p->plan, p->flights, p->job.layout, p->values);
    const std::vector<RoomPrep> sheets =
        room_prep(ctx, p->job, p->plan, plan::draw::Mode::Running, std::nullopt);
    const std::optional<Fit> least = least_scale(sheets);
    ASSERT_TRUE(least);
    const auto [least_num, least_den] = scale_of(*least);
    const SeamPrep prep = ctx.seam_prep(p->job, p->plan, rolls.merged, p->flights, p->job.layout,
                                        p->values, std::nullopt, least);
    const auto [num, den] = scale_of(prep.fit.fit);
    EXPECT_FALSE(std::holds_alternative<Fit::NotToScale>(prep.fit.fit.scale));
    const Size floors = floors_size(p->plan, least_num, least_den);
    EXPECT_TRUE(floors.first <= geom::exact::floor_i64(prep.frame.content_width) &&
                floors.second <= geom::exact::floor_i64(prep.frame.content_height));
    EXPECT_GE(static_cast<__int128>(num) * least_den, static_cast<__int128>(least_num) * den)
        << prep.fit.fit.text() << " under the room plan's " << least->text();
    if (grid) {
      EXPECT_EQ(prep.fit.fit, *least) << prep.fit.fit.text();
    }
    // Only the grid's notes outrun its page.
    EXPECT_EQ(prep.continued.empty(), !grid);
    std::vector<std::string> lines = prep.frame.notes;
    for (const PageFrame& more : prep.continued)
      lines.insert(lines.end(), more.notes.begin(), more.notes.end());
    const std::vector<std::string> sized = seam_prep_sized_in(lines);
    for (const layout::RoomLay& room : rolls.merged.rooms) {
      if (!room.at) continue;
      for (const layout::Piece& piece : room.pieces) {
        if (!piece.label || !piece.shape) continue;
        const auto block =
            std::ranges::find(prep.drawing.blocks, piece.name, &seams::PieceBlock::piece);
        const bool labelled = block != prep.drawing.blocks.end() &&
                              std::ranges::find(block->texts, piece.size()) != block->texts.end();
        const bool sliver = block != prep.drawing.blocks.end() &&
                            block->texts == std::vector<std::string>{piece.name + " sliver"};
        const std::string named = fmt::format("{} {}", piece.name, piece.size());
        const auto times = std::ranges::count_if(
            sized, [&](const std::string& t) { return t == named || t.starts_with(named + " "); });
        EXPECT_EQ(times, labelled || sliver ? 0 : 1)
            << piece.name << (labelled ? " is labelled" : " isn't labelled");
      }
    }
    for (const seams::PieceBlock& b : prep.drawing.blocks) {
      if (!b.outside) continue;
      EXPECT_EQ(tangle_of(prep.drawing, b), "") << b.piece;
    }
  }
}

// How far the box lies from the room's floor, in sixteenths; 0 when they meet.
double gap_to(const plan::draw::Bx& box, const plan::RoomShape& room) {
  const auto to_box = [&](double x, double y) {
    const double dx = std::max({box.min_x - x, 0.0, x - box.max_x});
    const double dy = std::max({box.min_y - y, 0.0, y - box.max_y});
    return std::hypot(dx, dy);
  };
  const auto to_side = [](double x, double y, plan::View a, plan::View b) {
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double len = vx * vx + vy * vy;
    const double t = len > 0 ? std::clamp(((x - a.x) * vx + (y - a.y) * vy) / len, 0.0, 1.0) : 0;
    return std::hypot(a.x + t * vx - x, a.y + t * vy - y);
  };
  double best = std::numeric_limits<double>::max();
  for (const std::span<const plan::View> ring : plan::pick::polygons_of(room)) {
    if (plan::holds(ring, {(box.min_x + box.max_x) / 2, (box.min_y + box.max_y) / 2})) return 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const plan::View a = ring[i], b = ring[(i + 1) % ring.size()];
      if (box.crossed_by(a, b)) return 0;
      best = std::min({best, to_box(a.x, a.y), to_box(b.x, b.y)});
      for (const plan::View c :
           {plan::View{box.min_x, box.min_y}, plan::View{box.max_x, box.min_y},
            plan::View{box.max_x, box.max_y}, plan::View{box.min_x, box.max_y}})
        best = std::min(best, to_side(c.x, c.y, a, b));
    }
  }
  return best;
}

// On the two-floor house the stair piece 7.3, Bedroom 2's doorway fill 5.2 and the hall's 2.2
// have no room for their labels inside. 7.3's stood in the kitchen, over its vinyl plank, and
// 2.2's just under Bedroom 2's wall. At the scales the page is fitted at, each now stands in no
// room and on the edge (a step past the nearest a block may come to a wall) of none but its
// own. 7.3's stood nearer its flight than the kitchen, down to the right, until its leader was
// found to run within a point of 7.2's and 7.1's labels: every spot on that side leads past
// them, and the first whose leader runs clear is up to the right, on open paper past the
// kitchen. 5.2's leader crosses the hall's piece wherever it goes; down to the right it crossed
// 2.2's leader as well, so it stands up to the right too. At 1" = 10'0" no spot for 7.3 leads
// clear of them: it is sized in the note, its cut's figure alone on its piece.
TEST_F(SeamPrepKit, APieceLabelSetBesideItsPieceStandsByItsOwnRoomOrOnOpenPaper) {
  const SeamSample s = seam_laid_out("2026-11-09_two-floors");
  const auto measure = [this](std::string_view text, const plan::draw::TextLook& look) {
    return ctx.text_size(text, look);
  };
  for (const std::int64_t den : {1632, 1920}) {
    SCOPED_TRACE(den);
    // A block's box grown by this much meets the floor of a room whose edge it is on.
    const double edge = static_cast<double>(plan::Scale{96, den}.world(9) + s.plan.wall.v);
    const seams::SeamDrawing d = seams::seam_drawing(s.plan, s.rolls.merged, measure, 96, den);
    for (const auto& [piece, room] : {std::pair{"2.2", "Upstairs hall"},
                                      std::pair{"5.2", "Bedroom 2"}, std::pair{"7.3", "Stairs"}}) {
      const auto b = std::ranges::find(d.blocks, std::string(piece), &seams::PieceBlock::piece);
      const bool sized = std::ranges::any_of(d.unplaced, [&](const std::string& t) {
        return t.starts_with(std::string(piece) + " ");
      });
      // Every leader from 5.2 and 7.3 runs over another room's floor (the halls, Hall bath, the
      // kitchen): each is sized in the note instead.
      if (piece != std::string_view("2.2")) {
        EXPECT_TRUE(sized) << piece;
      }
      if (b == d.blocks.end() || !b->outside) continue;
      for (const plan::Group& g : s.plan.groups) {
        for (const plan::RoomShape& r : g.rooms) {
          if (r.name == room) continue;
          EXPECT_GT(gap_to(b->box, r), edge) << piece << " stands by " << r.name;
        }
      }
    }
  }
}

// Where a label beside its piece stands decides how big the drawing is, and so the page's scale:
// the two-floor house's seam plan fits on its side at 1" = 8'3", where the front hall's 1.1, the
// upstairs hall's 2.1 and the walk-in closet's 4.1 keep their labels inside. (Set beside its
// piece straight under Bedroom 2, 5.2's label made the drawing too tall: the page came out
// upright at 1" = 10'0", with those three labels outside their pieces; set down to the right,
// past 2.2's label, it kept the page at 1" = 8'6".)
// Sized in the note rather than led across other rooms, 5.2, 7.3 and 2.2 took a line of notes
// from the drawing: the page came out at 1" = 9'6", where those three labels stood beside their
// pieces. A piece sized in the note now keeps its number by its cut's figure: in the search's
// try at 1" = 9'4", the upstairs hall's 2.1, sized there, took the spot of the hall's seam
// distance, which stood over 2.2's leader instead, and a leader never takes a distance: 2.2 was
// sized there too, and that shorter drawing led the search to 1" = 8'5", where the note sizes
// 5.2 and 7.3 only and those three labels are inside their pieces again.
TEST_F(SeamPrepKit, TheTwoFloorHousesSeamPlanKeepsItsScaleAndItsLabelsInside) {
  const SeamSample s = seam_laid_out("2026-11-09_two-floors");
  const SeamPrep prep =
      ctx.seam_prep(s.job, s.plan, s.rolls.merged, s.flights, s.job.layout, s.values, std::nullopt);
  EXPECT_EQ(prep.fit.fit.text(), "Scale 1\" = 8'5\"");
  EXPECT_TRUE(prep.fit.layout.landscape);
  for (const char* piece : {"1.1", "2.1", "4.1"}) {
    const auto b =
        std::ranges::find(prep.drawing.blocks, std::string(piece), &seams::PieceBlock::piece);
    ASSERT_NE(b, prep.drawing.blocks.end()) << piece;
    EXPECT_FALSE(b->outside) << piece;
    EXPECT_TRUE(seams::fits(piece_shape(*b), b->box)) << piece;
  }
}

// A block set beside its piece never covers a word the plan already shows: the exterior door's
// callout and a window's size stay readable.
TEST_F(SeamPrepKit, NoBlockSetBesideItsPieceCoversAWordOfASamplesPlan) {
  for (std::string_view stem : solve::testing::sample_stems) {
    SCOPED_TRACE(stem);
    const SeamSample s = seam_laid_out(stem);
    const SeamPrep prep = ctx.seam_prep(s.job, s.plan, s.rolls.merged, s.flights, s.job.layout,
                                        s.values, std::nullopt);
    for (const seams::PieceBlock& block : prep.drawing.blocks) {
      if (!block.outside) continue;
      for (const plan::draw::Item& item : prep.drawing.base.items) {
        const plan::draw::Label* l = item.label();
        if (l == nullptr) continue;
        EXPECT_FALSE(block.box.overlaps(plan::draw::Bx::of_label(*l)))
            << block.piece << " covers " << l->text;
      }
    }
  }
}

// The seam plan agrees with itself: every piece it labels is one of the pieces it counts, with
// its size by it or in the sizes note; a sliver the layout leaves uncut is called a sliver, with
// no size, and isn't counted.
TEST_F(SeamPrepKit, ASamplesSeamPlanSizesAndCountsWhatItLabelsAndCallsASliverSo) {
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"2026-10-02_main-floor", {"2.2"}},
      {"2026-10-20_bsmt", {"2.2"}},
      {"2026-06-22_whole-house", {}},
  };
  for (const auto& [stem, slivers] : cases) {
    SCOPED_TRACE(stem);
    const SeamSample s = seam_laid_out(stem);
    const layout::Layout& merged = s.rolls.merged;
    const SeamPrep prep =
        ctx.seam_prep(s.job, s.plan, merged, s.flights, s.job.layout, s.values, std::nullopt);
    std::vector<std::string> cut;  // the pieces the page counts
    for (const layout::Group& g : merged.groups)
      for (const auto& [r, p] : g.ids) cut.push_back(merged.rooms[r].pieces[p].name);
    EXPECT_EQ(pieces_words(merged), fmt::format("{} pieces", cut.size()));
    std::vector<std::string> marked;
    for (const seams::PieceBlock& block : prep.drawing.blocks) {
      const layout::Piece& piece = merged.rooms[block.key.first].pieces[block.key.second];
      if (std::ranges::find(slivers, block.piece) != slivers.end()) {
        EXPECT_EQ(block.texts, std::vector<std::string>{block.piece + " sliver"});
        EXPECT_EQ(std::ranges::find(cut, block.piece), cut.end()) << block.piece;
        marked.push_back(block.piece);
        continue;
      }
      EXPECT_NE(std::ranges::find(cut, block.piece), cut.end()) << block.piece << " isn't cut";
      const bool sized = std::ranges::find(block.texts, piece.size()) != block.texts.end() ||
                         std::ranges::any_of(prep.drawing.unplaced, [&](const std::string& t) {
                           return t.starts_with(fmt::format("{} {}", piece.name, piece.size()));
                         });
      EXPECT_TRUE(sized) << block.piece;
    }
    EXPECT_EQ(marked, slivers);
    for (const std::string& t : prep.drawing.unplaced)
      for (const std::string& sliver : slivers) EXPECT_FALSE(t.starts_with(sliver + " ")) << t;
  }
}

}  // namespace
}  // namespace report::draw
