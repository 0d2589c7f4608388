#include "report/sheet_fit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "job/grid_testing.hpp"
#include "job/job.hpp"
#include "layout/samples_testing.hpp"
#include "plan/marks/draw_sheet.hpp"
#include "report/ctx.hpp"
#include "report/ctx_test_util.hpp"
#include "report/legend.hpp"
#include "solve/testing.hpp"

namespace report::draw {
namespace {

using plan::View;

// A frame whose drawing area is w by h px from (36, 134).
Frame area(float w, float h) {
  Frame f;
  f.drawing_width = w;
  f.drawing_height = h;
  return f;
}

// The fake builder: every plan draws one line from `lo` to `hi` (plan sixteenths), or nothing;
// each call is counted with its scale.
struct FakeDraw {
  std::optional<std::pair<View, View>> extent;
  std::vector<std::pair<std::int64_t, std::int64_t>> calls{};

  DrawAt fn() {
    return [this](const plan::Plan&, std::int64_t num, std::int64_t den) {
      calls.emplace_back(num, den);
      plan::draw::Drawing d;
      d.scale = {num, den};
      if (extent) d.items.push_back(plan::draw::Item::Line{extent->first, extent->second, {}});
      return d;
    };
  }
  bool no_scale_twice() const {
    const std::set<std::pair<std::int64_t, std::int64_t>> seen(calls.begin(), calls.end());
    return seen.size() == calls.size();
  }
};

const job::Job& no_sheet_job() {
  static const job::Job j;
  return j;
}

TEST(SheetFit, EmptyDrawingFitsUprightAtTheFirstProbeAndSitsInTheMiddle) {
  FakeDraw fake;
  const RoomPrep prep = fit_on({area(744, 700), area(600, 500), area(984, 400)}, no_sheet_job(),
                               plan::Plan{}, fake.fn(), std::nullopt, nullptr);
  EXPECT_EQ(prep.fit.fit, (Fit{Fit::OneInch{24}}));
  EXPECT_EQ(prep.fit.layout, layout_tries[0]);
  EXPECT_EQ(fake.calls.size(), 1u);  // the kept probe is the drawing printed
  EXPECT_FLOAT_EQ(prep.scale, 96.0f / 384.0f);
  EXPECT_FLOAT_EQ(prep.offset_x, 36.0f + 372.0f);
  EXPECT_FLOAT_EQ(prep.offset_y, 134.0f + 350.0f);
}

TEST(SheetFit, EqualCopiesShareProbesAndPortraitWinsTheTie) {
  // 2400 sixteenths at 6/t px a sixteenth is 14400 / t px: 500 px first fit at t = 29.
  FakeDraw fake;
  fake.extent = std::pair{View{0, 0}, View{2400, 2400}};
  const RoomPrep prep = fit_on({area(500, 500), area(500, 500), area(500, 500)}, no_sheet_job(),
                               plan::Plan{}, fake.fn(), std::nullopt, nullptr);
  EXPECT_EQ(prep.fit.fit, (Fit{Fit::OneInch{29}}));
  EXPECT_EQ(prep.fit.layout, layout_tries[0]);
  EXPECT_TRUE(fake.no_scale_twice());
  EXPECT_EQ(prep.drawing.size(), (Size{497, 497}));
  // A plan that doesn't flow, so the copy printed is the plan itself.
  EXPECT_EQ(prep.plan, plan::Plan{});
}

TEST(SheetFit, TheLayoutWithTheLargestScaleGivesItsFrameAndOffset) {
  FakeDraw fake;
  fake.extent = std::pair{View{-100, 200}, View{2300, 2600}};
  const RoomPrep prep =
      fit_on({area(300, 300), area(500, 500), area(400, 400)}, no_sheet_job(), plan::Plan{},
             fake.fn(), RoomTable{{}, {"Total", "1", "2", "3"}}, nullptr);
  EXPECT_EQ(prep.fit.fit, (Fit{Fit::OneInch{29}}));
  EXPECT_EQ(prep.fit.layout, layout_tries[1]);
  EXPECT_EQ(prep.frame, area(500, 500));
  ASSERT_TRUE(prep.rows);
  EXPECT_EQ(prep.rows->total_row[0], "Total");
  EXPECT_TRUE(fake.no_scale_twice());
  const float s = 96.0f / (16.0f * 29.0f);
  EXPECT_FLOAT_EQ(prep.scale, s);
  EXPECT_FLOAT_EQ(prep.offset_x, 36.0f + 250.0f - s * 2200.0f / 2.0f);
  EXPECT_FLOAT_EQ(prep.offset_y, 134.0f + 250.0f - s * 2800.0f / 2.0f);
}

TEST(SheetFit, NotToScaleAndTheFallbackDrawing) {
  struct Case {
    const char* what;
    float height;
    Fit fit;
    bool drawn_after;  // the printed drawing was made after the search, not kept by a probe
  };
  // 2,000,000 sixteenths don't fit 100 px even at 1" = 2400" (5000 px): num / 65536 does at 3.
  // A negative space fits nothing, so the drawing is made after the search at 1 / 65536.
  const Case cases[] = {
      {"largest num that fits", 100.0f, Fit{Fit::NotToScale{3, 65536}}, false},
      {"nothing fits", -5.0f, Fit{Fit::NotToScale{1, 65536}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDraw fake;
    fake.extent = std::pair{View{0, 0}, View{2'000'000, 10}};
    const RoomPrep prep = fit_on({area(100, c.height), area(100, c.height), area(100, c.height)},
                                 no_sheet_job(), plan::Plan{}, fake.fn(), std::nullopt, nullptr);
    EXPECT_EQ(prep.fit.fit, c.fit);
    EXPECT_EQ(prep.fit.fit.text(), "Not to scale");
    EXPECT_EQ(prep.fit.layout, layout_tries[0]);
    EXPECT_TRUE(fake.no_scale_twice());
    ASSERT_FALSE(fake.calls.empty());
    EXPECT_EQ(fake.calls.back() == (Size{1, 65536}), c.drawn_after);
    EXPECT_EQ(prep.drawing.scale.units, 65536);
  }
}

TEST(SheetFit, TriedDrawsEachCopyAndScaleOnceAndKeepsOnlyWhatFits) {
  FakeDraw fake;
  fake.extent = std::pair{View{0, 0}, View{100, 50}};
  const std::array<plan::Plan, 3> copies{};
  Tried tried;
  tried.copies = &copies;
  tried.draw = fake.fn();
  tried.which = {0, 0, 2};
  EXPECT_EQ(tried.size(0, 1, 1, {100, 50}), (Size{100, 50}));  // exactly the space fits
  EXPECT_EQ(tried.size(1, 1, 1, {10, 10}), (Size{100, 50}));   // shares copy 0's probe
  EXPECT_EQ(tried.size(2, 1, 1, {10, 10}), (Size{100, 50}));   // its own copy: drawn
  EXPECT_EQ(tried.size(2, 1, 2, {10, 10}), (Size{50, 25}));
  EXPECT_EQ(fake.calls.size(), 3u);
  ASSERT_EQ(tried.tries.size(), 3u);
  EXPECT_TRUE(tried.tries[0].kept);
  EXPECT_FALSE(tried.tries[1].kept);
  EXPECT_EQ(tried.tries[1].variant, 2u);
  EXPECT_TRUE(tried.take(0, 1, 1));
  EXPECT_FALSE(tried.take(0, 1, 1));  // taken once
  EXPECT_FALSE(tried.take(2, 1, 1));  // too big, never kept
}

TEST(SheetFit, AProbeWhoseLeastSizeOverflowsIsDrawnOnlyOnceASpaceCouldHoldIt) {
  FakeDraw fake;
  fake.extent = std::pair{View{0, 0}, View{100, 50}};
  const std::array<plan::Plan, 3> copies{};
  Tried tried;
  tried.copies = &copies;
  tried.draw = fake.fn();
  tried.which = {0, 0, 0};
  tried.least = [](const plan::Plan&, std::int64_t num, std::int64_t den) {
    return Size{80 * num / den, 40 * num / den};
  };
  struct Step {
    std::size_t layout;
    std::int64_t den;
    Size space;
    Size want;
    std::size_t drawn;  // drawings made so far
  };
  const Step steps[] = {
      {0, 1, {60, 60}, {80, 40}, 0},   // the least size overflows: not drawn
      {1, 1, {70, 70}, {80, 40}, 0},   // still overflows: answered from the record
      {2, 1, {90, 60}, {100, 50}, 1},  // the least size fits: drawn, too wide all the same
      {0, 1, {60, 60}, {100, 50}, 1},  // now the drawing's own size answers
      {0, 2, {50, 25}, {50, 25}, 2},   // the least size fits and so does the drawing
      {1, 4, {10, 10}, {20, 10}, 2},   // taller than the space at its least: not drawn
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << "layout " << s.layout << " at 1/" << s.den);
    EXPECT_EQ(tried.size(s.layout, 1, s.den, s.space), s.want);
    EXPECT_EQ(fake.calls.size(), s.drawn);
  }
  ASSERT_EQ(tried.tries.size(), 3u);
  EXPECT_FALSE(tried.tries[0].least);  // the record drawn replaced the least one
  EXPECT_TRUE(tried.tries[2].least);
  EXPECT_TRUE(tried.take(0, 1, 2));
  EXPECT_FALSE(tried.take(0, 1, 4));  // never drawn, nothing kept
}

TEST(SheetFit, SpacesAndScales) {
  const std::pair<float, std::int64_t> spaces[] = {
      {10.9f, 10},
      {-0.5f, -1},
      {std::nanf(""), 0},
      {1e30f, std::numeric_limits<std::int64_t>::max()},
  };
  for (const auto& [v, want] : spaces) EXPECT_EQ(space_of(area(v, 1)).first, want) << v;
  const std::pair<Fit, Size> scales[] = {
      {Fit{Fit::Fraction{3, 16}}, {3, 32}},
      {Fit{Fit::NotToScale{7, 65536}}, {7, 65536}},
      {Fit{Fit::OneInch{48}}, {96, 768}},
      {Fit{Fit::OneInch{0}}, {96, 16}},
  };
  for (const auto& [fit, want] : scales) EXPECT_EQ(scale_of(fit), want) << fit.text();
}

TEST(SheetFit, NamesLeftOffOnlyWhereTheSheetWouldElseFitAtNoScale) {
  // The plain builder's drawing spreads as the scale shrinks (names sent further off): `wide`
  // px at any scale, or a plain 1600-unit line. The builder leaving names off draws the line,
  // leaving `off` names off.
  struct Case {
    const char* what;
    std::uint64_t off;
    std::int64_t wide;  // 0: the plain line
    bool plain_kept;
  } cases[] = {
      {"nothing left off", 0, 0, false},
      {"left off, but the plain sheet fits", 3, 0, true},
      {"left off where the plain sheet fits at no scale", 3, 5000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<std::int64_t, std::int64_t>> plain_calls;
    const DrawAt plain = [&](const plan::Plan&, std::int64_t num, std::int64_t den) {
      plain_calls.emplace_back(num, den);
      plan::draw::Drawing d;
      d.scale = {num, den};
      const std::int64_t e = c.wide > 0 ? c.wide * den / num : 1600;
      d.items.push_back(plan::draw::Item::Line{{0, 0}, {e, e / 2}, {}});
      return d;
    };
    FakeDraw line;
    line.extent = {{View{0, 0}, View{1600, 800}}};
    const DrawAt near = [&, draw = line.fn()](const plan::Plan& p, std::int64_t num,
                                              std::int64_t den) {
      plan::draw::Drawing d = draw(p, num, den);
      d.names_crowded = c.off;
      return d;
    };
    const std::array<Frame, 3> frames{area(300, 120), area(200, 200), area(150, 100)};
    const RoomPrep got =
        fit_names_near(frames, no_sheet_job(), plan::Plan{}, plain, near, std::nullopt, nullptr);
    const RoomPrep want = fit_on(frames, no_sheet_job(), plan::Plan{}, c.plain_kept ? plain : near,
                                 std::nullopt, nullptr);
    EXPECT_EQ(got.fit, want.fit);
    EXPECT_EQ(got.drawing, want.drawing);
    EXPECT_NE(std::get_if<Fit::OneInch>(&got.fit.fit.scale), nullptr) << got.fit.fit.text();
    EXPECT_EQ(got.drawing.names_crowded, c.plain_kept ? 0u : c.off);
    if (c.off == 0) {
      EXPECT_TRUE(plain_calls.empty());
    }
    // The plain sheet's search of the factors not to scale is never made: it would be dropped.
    for (const auto& [num, den] : plain_calls) EXPECT_NE(den, 65536) << num;
  }
}

using SheetPrep = testing::KitPage;

TEST_F(SheetPrep, ACrowdedPlanPrintsToScaleWithTheNamesItLeftOffSaidOnThePage) {
  // 160 rooms with their closets: at the scale the sheet fits, no closet's name fits inside, and
  // the names sent above their rooms spread further the smaller the plan is drawn.
  const auto planned = layout::testing::planned(job::testing::grid(16, 10));
  ASSERT_TRUE(planned);
  const RoomTable table = rows(planned->plan);
  const RoomPrep prep = sheet_prep_at(ctx, planned->job, planned->plan, plan::draw::Mode::Running,
                                      {}, table, std::nullopt);
  EXPECT_NE(std::get_if<Fit::OneInch>(&prep.fit.fit.scale), nullptr) << prep.fit.fit.text();
  EXPECT_GT(prep.drawing.names_crowded, 0u);
  // The drawing, every name on it included, stays within its drawing area: off the title block
  // and the room table.
  const auto bounds = prep.drawing.bounds();
  ASSERT_TRUE(bounds);
  const Frame& f = prep.frame;
  const auto x = [&](std::int64_t v) { return prep.offset_x + prep.scale * static_cast<float>(v); };
  const auto y = [&](std::int64_t v) { return prep.offset_y + prep.scale * static_cast<float>(v); };
  EXPECT_GE(x(bounds->first.x), f.content_x - 0.5f);
  EXPECT_LE(x(bounds->second.x), f.content_x + f.drawing_width + 0.5f);
  EXPECT_GE(y(bounds->first.y), f.content_y - 0.5f);
  EXPECT_LE(y(bounds->second.y), f.content_y + f.drawing_height + 0.5f);
  pdf::Fake paper;
  const auto page = ctx.room_page(paper, planned->job, planned->plan, prep, "Grid", "Dec 16, 2026",
                                  "Room plan, page 2", "Page 2 of 9");
  ASSERT_TRUE(page) << page.error();
  EXPECT_EQ(std::ranges::count(page->texts,
                               fmt::format("{} room names not shown.", prep.drawing.names_crowded)),
            1);
}

TEST_F(SheetPrep, AnEmptyPlanPrintsUprightAtTheFirstScaleInTheKitsFrame) {
  const RoomTable table = rows(plan::Plan{});
  const RoomPrep prep = sheet_prep_at(ctx, no_sheet_job(), plan::Plan{}, plan::draw::Mode::Running,
                                      {"A note."}, table, std::nullopt);
  const Frame want = ctx.frame(false, false, {"A note."}, table, {});
  EXPECT_EQ(prep.frame, want);
  EXPECT_EQ(prep.fit.fit, (Fit{Fit::OneInch{24}}));
  EXPECT_EQ(prep.drawing.setup, plan::draw::Setup::room_sheet());
  EXPECT_FLOAT_EQ(prep.offset_x, want.content_x + want.drawing_width / 2.0f);
  EXPECT_FLOAT_EQ(prep.offset_y, want.content_y + want.drawing_height / 2.0f);
  EXPECT_EQ(prep.rows, table);
}

TEST_F(SheetPrep, TheFloorsSpareProbesAndLeaveEverySamplesSheetAsItWas) {
  // Against tight drawing areas and none at all, each sample fits with and without the least
  // size of its floors: the same sheet comes out, no drawing is ever smaller than its floors, and
  // the tight areas draw fewer probes.
  const auto measure = [this](std::string_view text, const plan::draw::TextLook& look) {
    return ctx.text_size(text, look);
  };
  const plan::draw::Setup setup = plan::draw::Setup::room_sheet();
  std::size_t spared = 0;
  for (std::string_view stem : solve::testing::sample_stems) {
    SCOPED_TRACE(stem);
    const auto planned = layout::testing::planned(solve::testing::sample(stem));
    ASSERT_TRUE(planned);
    const job::Job& job = planned->job;
    const plan::Plan& plan = planned->plan;
    const std::array<Frame, 3> frame_sets[] = {
        {area(300, 120), area(200, 200), area(150, 100)},
        {area(744, -334), area(709, 558), area(984, 200)},
    };
    for (const std::array<Frame, 3>& frames : frame_sets) {
      std::size_t drawn = 0;
      const DrawAt draw = [&](const plan::Plan& p, std::int64_t num, std::int64_t den) {
        ++drawn;
        plan::draw::Drawing d = plan::draw::numbers_at(
            p, plan::draw::Mode::Running, plan::draw::Measure(measure), num, den, setup);
        const Size floors = floors_size(p, num, den);
        const plan::draw::TextSize size = d.size();
        EXPECT_TRUE(floors.first <= size.first && floors.second <= size.second)
            << num << "/" << den;
        return d;
      };
      const RoomPrep all = fit_on(frames, job, plan, draw, std::nullopt, nullptr);
      const std::size_t every = std::exchange(drawn, 0);
      const RoomPrep some = fit_on(frames, job, plan, draw, std::nullopt, nullptr, floors_size);
      EXPECT_EQ(some.drawing, all.drawing);
      EXPECT_EQ(some.fit, all.fit);
      EXPECT_EQ(some.frame, all.frame);
      EXPECT_EQ(some.plan, all.plan);
      EXPECT_EQ(some.offset_x, all.offset_x);
      EXPECT_EQ(some.offset_y, all.offset_y);
      EXPECT_LE(drawn, every);
      spared += every - drawn;
    }
  }
  EXPECT_GT(spared, 0u);
}

TEST_F(SheetPrep, KnownSizesAnswerAsTheFontsDoWhateverWasAskedBefore) {
  using plan::draw::TextLook;
  using plan::draw::TextStyle;
  // The same text in looks that differ in one field each, and texts that differ in one letter:
  // each asked twice, in an order that mixes them.
  const std::vector<std::pair<std::string, TextLook>> asks = {
      {"3.2 Bedroom", {}},
      {"3.2 Bedroom", {std::int64_t{900}, false, false, TextStyle::Mark}},
      {"3.2 Bedroom", {std::nullopt, true, false, TextStyle::Mark}},
      {"3.2 Bedroom", {std::nullopt, false, true, TextStyle::Mark}},
      {"3.2 Bedroom", {std::nullopt, false, false, TextStyle::RoomName}},
      {"3.2 Bedroon", {}},
      {"", {}},
      {"12'0 x 8'4", {std::int64_t{700}, true, false, TextStyle::Dimension}},
  };
  KnownSizes known{ctx};
  for (int round = 0; round < 2; ++round)
    for (std::size_t k = 0; k < asks.size(); ++k) {
      const auto& [text, look] = asks[round == 0 ? k : asks.size() - 1 - k];
      EXPECT_EQ(known(text, look), ctx.text_size(text, look)) << text << " round " << round;
    }
}

TEST_F(SheetPrep, ASamplesSheetIsTheOneItsFramesAndTheFontsGiveWithEveryProbeDrawn) {
  // The printed sheet's fitting measures each text once and spares probes by the floors: neither
  // may change the sheet a plain fitting on the same frames gives.
  const auto measure = [this](std::string_view text, const plan::draw::TextLook& look) {
    return ctx.text_size(text, look);
  };
  for (std::string_view stem : {"2026-06-22_whole-house", "2026-11-09_two-floors"}) {
    SCOPED_TRACE(stem);
    const auto planned = layout::testing::planned(solve::testing::sample(stem));
    ASSERT_TRUE(planned);
    const std::vector<std::string> notes{"A note."};
    const RoomTable table = rows(planned->plan);
    const RoomPrep prep = sheet_prep_at(ctx, planned->job, planned->plan, plan::draw::Mode::Running,
                                        notes, table, std::nullopt);
    const std::vector<Entry> legend = room_legend(planned->plan, ctx.look->legend);
    std::array<Frame, 3> frames;
    for (std::size_t i = 0; i < 3; ++i)
      frames[i] =
          ctx.frame(layout_tries[i].landscape, layout_tries[i].table_beside, notes, table, legend);
    const DrawAt draw = [&](const plan::Plan& p, std::int64_t num, std::int64_t den) {
      return plan::draw::numbers_at(p, plan::draw::Mode::Running, plan::draw::Measure(measure), num,
                                    den, plan::draw::Setup::room_sheet());
    };
    const RoomPrep want = fit_on(frames, planned->job, planned->plan, draw, table, nullptr);
    EXPECT_EQ(prep.drawing, want.drawing);
    EXPECT_EQ(prep.fit, want.fit);
    EXPECT_EQ(prep.frame, want.frame);
    EXPECT_EQ(prep.offset_x, want.offset_x);
    EXPECT_EQ(prep.offset_y, want.offset_y);
  }
}

}  // namespace
}  // namespace report::draw
