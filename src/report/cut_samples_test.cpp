// The sample jobs' cut plans as the page records them, read against each roll's cut list: every
// cut is drawn as long as its label says, a gap band stands only where the cut list leaves a gap
// along the roll and only as long as that gap, and the legend names only the gaps drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "layout/rolls.hpp"
#include "report/cut.hpp"
#include "report/legend.hpp"
#include "report/print_testing.hpp"

namespace report::draw {
namespace {

using testing::FakePress;
using testing::has_text;
using testing::Laid;

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};

// A drawn rectangle's corners, as a closed line or a fill lists them from its top left.
struct Rect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

std::optional<Rect> rect_of(const std::vector<V>& points) {
  if (points.size() < 4) return std::nullopt;
  const V a = points[0], b = points[1], c = points[2], d = points[3];
  if (a.y != b.y || b.x != c.x || c.y != d.y || d.x != a.x) return std::nullopt;
  return Rect{a.x, a.y, c.x, c.y};
}

bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }
bool same(const Rect& a, const Rect& b) {
  return near(a.x0, b.x0) && near(a.y0, b.y0) && near(a.x1, b.x1) && near(a.y1, b.y1);
}

// One window of the roll as the page drew it: its outline and the stretch of roll it shows.
struct Shown {
  Rect box;
  std::int64_t a = 0, b = 0;  // along the roll
  float s = 0;                // px per sixteenth
  float px(std::int64_t u) const { return box.x0 + s * static_cast<float>(u); }
  float py(std::int64_t v) const { return box.y0 + s * static_cast<float>(v - a); }
};

// The windows of a cut plan page, from their outlines (black, 1.25 px), in roll order from `at`.
std::vector<Shown> windows_of(const Page& page, const cut::CutList& list, std::int64_t& at) {
  std::vector<Shown> out;
  for (const Op& op : page.ops) {
    const Op::Line* l = op.as<Op::Line>();
    if (!l || l->width != 1.25f || l->colour != black) continue;
    const std::optional<Rect> r = rect_of(l->points);
    // Every window hangs from the same top, drawn before the footer's boxes.
    if (!r || (!out.empty() && r->y0 != out.front().box.y0)) continue;
    Shown w{*r, at, at, (r->x1 - r->x0) / static_cast<float>(list.width.v)};
    w.b = at + std::llround((r->y1 - r->y0) / w.s);
    at = w.b;
    out.push_back(w);
  }
  return out;
}

struct CutSamples : ::testing::Test {
  void TearDown() override {
    TRACK.clear();
    testing::test_fonts().texts.clear();
    testing::test_fonts().boxes.clear();
  }
  // The cut plan pages of the sample's printed set, with each roll's cut list, in roll order.
  struct Printed {
    std::vector<Page> pages;
    std::vector<cut::CutList> lists;
  };
  static Printed printed(std::string_view stem) {
    const Laid l = testing::laid(solve::testing::sample(stem));
    FakePress p(l);
    auto set = print_set_on(p.press(), l.job, l.plan, l.rolls, l.flights, l.values,
                            plan::draw::Mode::Running, "2026-12-16", nullptr, std::nullopt);
    EXPECT_TRUE(set) << set.error();
    Printed out;
    if (!set) return out;
    for (const Page& page : set->pages)
      if (page.title == "Cut plan") out.pages.push_back(page);
    for (const layout::rolls::Roll& roll : l.rolls.rolls)
      out.lists.push_back(cut::cut_list(roll.layout));
    return out;
  }
};

TEST_F(CutSamples, EveryCutIsDrawnAsLongAsItsLabelAndTheGapBandAsLongAsTheGap) {
  for (std::string_view stem : solve::testing::sample_stems) {
    SCOPED_TRACE(stem);
    const Printed set = printed(stem);
    // One page a roll in every sample.
    ASSERT_EQ(set.pages.size(), set.lists.size());
    for (std::size_t r = 0; r < set.lists.size(); ++r) {
      SCOPED_TRACE(r);
      const cut::CutList& list = set.lists[r];
      const Page& page = set.pages[r];
      std::int64_t at = 0;
      const std::vector<Shown> windows = windows_of(page, list, at);
      ASSERT_FALSE(windows.empty());
      EXPECT_EQ(at, list.length.v);
      std::vector<Rect> cut_boxes, bands;
      for (const Op& op : page.ops) {
        if (const Op::Line* l = op.as<Op::Line>(); l && l->width == 2.0f) {
          if (auto box = rect_of(l->points)) cut_boxes.push_back(*box);
        }
        // A white band the roll's usable width across is a gap along the roll: no piece of
        // these rolls is a plain rectangle that wide.
        if (const Op::Fill* f = op.as<Op::Fill>(); f && f->colour == white) {
          const std::optional<Rect> box = rect_of(f->points);
          if (box && std::ranges::any_of(windows, [&](const Shown& w) {
                return near(box->x0, w.box.x0) && near(box->x1, w.px(list.usable.v));
              }))
            bands.push_back(*box);
        }
      }
      std::vector<Rect> want_bands;
      for (const Shown& w : windows) {
        for (const cut::CutGroup& drop : list.groups) {
          const std::int64_t end = drop.start.v + drop.length.v;
          if (end <= w.a || drop.start.v >= w.b) continue;
          for (const cut::Slot& slot : drop.slots) {
            if (slot.along.v < w.a || slot.cut_end().v > w.b) continue;  // drawn across windows
            const Rect box{w.px(slot.across.v), w.py(slot.along.v),
                           w.px(slot.across.v + slot.width.v), w.py(slot.along.v + slot.cut.v)};
            EXPECT_TRUE(std::ranges::any_of(cut_boxes, [&](const Rect& b) { return same(b, box); }))
                << slot.piece << " " << slot.cut_text() << " drawn to " << slot.cut.fmt_inch();
          }
          // The gap along the roll follows the drop's cuts and is as long as the cut list says.
          if (list.along_gap.v > 0 && drop.start.v + drop.longest.v < end) {
            const std::int64_t from = drop.start.v + drop.longest.v;
            const std::int64_t to = std::min(from + list.along_gap.v, end);
            if (from >= w.a && to <= w.b)
              want_bands.push_back({w.px(0), w.py(from), w.px(list.usable.v), w.py(to)});
          }
        }
      }
      ASSERT_EQ(bands.size(), want_bands.size());
      for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_TRUE(same(bands[i], want_bands[i]))
            << i << ": band " << bands[i].y0 << ".." << bands[i].y1 << ", the gap "
            << want_bands[i].y0 << ".." << want_bands[i].y1;
      }
    }
  }
}

// Avondale Lattice repeats along the roll, so its cuts are whole repeats end to end: no gap
// along the roll, and on this roll no two pieces side by side, so no gap at all.
TEST_F(CutSamples, ThePatternedRollShowsNoGapItDoesNotLeave) {
  const Printed set = printed("2026-11-09_two-floors");
  ASSERT_EQ(set.lists.size(), 2u);
  const cut::CutList& lattice = set.lists[1];
  ASSERT_GT(lattice.repeat.v, 0);
  ASSERT_GT(lattice.across_gap.v, 0);  // the gap is on; no pieces lie side by side
  const Page& page = set.pages[1];
  // What lies past a piece's floor in its cut is hatched as waste, which the legend names.
  EXPECT_NE(std::ranges::find(page.legend, Swatch::of(Swatch::Kind::Waste)), page.legend.end());
  const Swatch gap = Swatch::of(Swatch::Kind::Gap);
  EXPECT_EQ(std::ranges::find(page.swatches, gap), page.swatches.end());
  EXPECT_EQ(std::ranges::find(page.legend, gap), page.legend.end());
  for (const std::string& t : page.texts) {
    EXPECT_EQ(t.find("gap between"), std::string::npos) << t;
    EXPECT_EQ(t.find("cut gap"), std::string::npos) << t;
  }
  for (const cut::CutGroup& drop : lattice.groups) {
    ASSERT_FALSE(drop.slots.empty());
    // Each cut takes the whole drop: the label's 15'2 is the length drawn.
    EXPECT_EQ(drop.longest, drop.length) << drop.number;
    EXPECT_EQ(drop.slots[0].cut_text().substr(drop.slots[0].cut_text().size() - 4), "15'2");
  }

  // The plain roll leaves its 3" along the roll, and says so.
  const Page& plain = set.pages[0];
  EXPECT_NE(std::ranges::find(plain.swatches, gap), plain.swatches.end());
  EXPECT_TRUE(has_text(plain, "3\" cut gap") ||
              has_text(plain, "3\" gap between cuts along the roll"));
}

// The legend's gap words follow what the roll draws: along the roll, side by side, or both.
TEST(CutGapsDrawn, TheLegendNamesTheGapsTheRollHas) {
  using units::Length;
  cut::CutList list;
  list.width = Length{2304};
  list.usable = Length{2256};
  list.length = Length{2000};
  cut::CutGroup drop;
  drop.start = Length{0};
  drop.length = Length{1000};
  drop.longest = Length{952};
  list.groups.push_back(drop);
  struct Case {
    std::int64_t along, across;
    bool side_by_side;
    std::optional<std::pair<std::int64_t, std::int64_t>> band;
    bool along_drawn, across_drawn;
  };
  const Case cases[] = {
      {48, 48, false, std::pair{952, 1000}, true, false},
      {48, 0, true, std::pair{952, 1000}, true, true},  // side by side with no across gap asked
      {0, 48, false, std::nullopt, false, false},       // 48 past the cuts is waste
      {0, 48, true, std::nullopt, false, true},
      {96, 0, false, std::pair{952, 1000}, true, false},  // the gap stops at the drop's end
  };
  for (const Case& c : cases) {
    list.along_gap = Length{c.along};
    list.across_gap = Length{c.across};
    list.groups[0].gaps.clear();
    if (c.side_by_side) list.groups[0].gaps.push_back({Length{1000}, Length{1048}});
    const auto band = list.gap_after(list.groups[0]);
    ASSERT_EQ(band.has_value(), c.band.has_value()) << c.along << " " << c.across;
    if (band) {
      EXPECT_EQ(*band, (std::pair{Length{c.band->first}, Length{c.band->second}}));
    }
    EXPECT_EQ(list.gap_along_drawn(), c.along_drawn);
    EXPECT_EQ(list.gap_across_drawn(), c.across_drawn);
  }
}

}  // namespace
}  // namespace report::draw
