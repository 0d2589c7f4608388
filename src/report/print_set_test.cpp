// The full printed set on the recording writer: the seam plan page's layers from a hand-made
// seam drawing, the order, numbering and metadata of a sample job's set, how the cut plans are
// named, and that every failure ends the set with one sentence and no PDF.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "report/about.hpp"
#include "report/cut.hpp"
#include "report/cut_plan.hpp"
#include "report/legend.hpp"
#include "report/print_testing.hpp"
#include "report/room_prep.hpp"
#include "report/seam_prep.hpp"
#include "report/wo.hpp"
#include "report/words.hpp"

namespace report::draw {
namespace {

using testing::FakePress;
using testing::has_text;
using testing::Laid;

struct Clean : ::testing::Test {
  void TearDown() override {
    TRACK.clear();
    testing::test_fonts().texts.clear();
    testing::test_fonts().boxes.clear();
  }
};

// The index of the first op after `from` that satisfies `is`, or the op count.
template <class F>
std::size_t find_op(const std::vector<Op>& ops, std::size_t from, F is) {
  for (std::size_t i = from; i < ops.size(); ++i)
    if (is(ops[i])) return i;
  return ops.size();
}

struct SeamPage : Clean {
  Look look = testing::paper_look();
  Ctx ctx{&look, &testing::test_fonts(), "2026-12-16", nullptr};
  pdf::Fake doc;
  job::Job job;
  layout::Layout merged;

  // One of each layer, 16 plan units a px, the plan's origin at (100, 200).
  SeamPrep prep() {
    SeamPrep p;
    p.frame = ctx.page_frame_with(false, {}, {}, {}, std::nullopt, false);
    p.offset_x = 100.0f;
    p.offset_y = 200.0f;
    p.scale = 1.0f / 16.0f;
    using plan::draw::Ink;
    using plan::draw::Item;
    auto& items = p.drawing.base.items;
    items.push_back(Item::Grid{192});
    items.push_back(Item::Fill{{{0, 0}, {1600, 0}, {1600, 1600}, {0, 1600}}, Ink::Carpet});
    items.push_back(Item::Line{{0, 0}, {1600, 0}, plan::draw::Stroke::Wall});
    items.push_back(Item::Text{plan::draw::Label{{}, {}, "Den", {800, 800}, {100, 40}, {}, false}});
    p.drawing.tints.push_back({{{0, 0}, {800, 0}, {800, 1600}, {0, 1600}}, 4});
    p.drawing.seams.push_back({{800, 0}, {800, 1600}});
    p.drawing.arrows.push_back({{200, 400}, {600, 400}});
    p.drawing.dims.push_back({{0, 320}, {800, 320}});
    p.drawing.dims.push_back({{400, 480}, {400, 480}});  // no length: nothing drawn
    p.drawing.leaders.push_back({{1000, 1000}, {1400, 1200}});
    p.drawing.clears.push_back({100, 100, 300, 200});
    p.drawing.labels.push_back(plan::draw::Label{{}, {}, "1.1", {400, 800}, {80, 40}, {}, false});
    p.drawing.check_spots.push_back({1200, 1200});
    return p;
  }
};

TEST_F(SeamPage, PaintsItsLayersInOrderOverTheFloorsAndUnderTheLabels) {
  layout::Group g;
  g.ids = {{0, 0}, {0, 1}};
  merged.groups.push_back(g);
  auto page = seam_page(ctx, doc, job, "Smith", "2026-12-16", merged, prep(), 3, 7);
  ASSERT_TRUE(page) << page.error();
  const std::vector<Op>& ops = page->ops;
  const auto fill_of = [](Rgb c) {
    return [c](const Op& op) { return op.as<Op::Fill>() && op.as<Op::Fill>()->colour == c; };
  };
  const std::size_t clip = find_op(ops, 0, [](const Op& op) { return op.as<Op::Clip>(); });
  const std::size_t floor = find_op(ops, clip, fill_of(look.colour(plan::draw::Ink::Carpet)));
  const std::size_t tint = find_op(ops, clip, fill_of(Rgb{227, 227, 227}));
  const std::size_t wall = find_op(ops, tint, [](const Op& op) { return op.as<Op::Line>(); });
  const std::size_t seam = find_op(ops, clip, [](const Op& op) {
    const auto* l = op.as<Op::Line>();
    return l && l->dash == std::pair{6.0f, 4.0f} && l->width == 2.0f;
  });
  const Rgb accent = look.colour(plan::draw::Ink::Accent);
  const std::size_t unclip = find_op(ops, clip, [](const Op& op) { return op.as<Op::Unclip>(); });
  std::vector<const Op::Line*> dims;
  std::size_t first_dim = ops.size();
  for (std::size_t i = seam; i < unclip; ++i) {
    const auto* l = ops[i].as<Op::Line>();
    if (l && l->width == 0.75f && l->colour == accent && !l->dash) {
      dims.push_back(l);
      first_dim = std::min(first_dim, i);
    }
  }
  const std::size_t leader = find_op(ops, clip, [&](const Op& op) {
    const auto* l = op.as<Op::Line>();
    return l && l->width == 0.75f && l->colour == look.muted;
  });
  const std::size_t blank = find_op(ops, leader, fill_of(look.paper));
  const std::size_t label = find_op(ops, clip, [](const Op& op) {
    return op.as<Op::Text>() && op.as<Op::Text>()->text == "1.1";
  });
  const std::size_t badge = find_op(ops, clip, [&](const Op& op) {
    return op.as<Op::Fill>() && op.as<Op::Fill>()->colour == look.strong &&
           op.as<Op::Fill>()->points.size() == 32;
  });
  const std::size_t bang = find_op(ops, badge, [&](const Op& op) {
    return op.as<Op::Text>() && op.as<Op::Text>()->text == "!" &&
           op.as<Op::Text>()->colour == look.badge_ink;
  });
  const std::vector<std::size_t> order{clip,   floor, tint,  wall,  seam, first_dim,
                                       leader, blank, label, badge, bang, unclip};
  for (std::size_t i = 0; i < order.size(); ++i) ASSERT_LT(order[i], ops.size()) << i;
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));

  // The dimension line and a 6 px tick square to it at each end; the one of no length is gone.
  ASSERT_EQ(dims.size(), 3u);
  EXPECT_EQ(dims[0]->points, (std::vector<V>{{100, 220}, {150, 220}}));
  EXPECT_EQ(dims[1]->points, (std::vector<V>{{100, 217}, {100, 223}}));
  EXPECT_EQ(dims[2]->points, (std::vector<V>{{150, 217}, {150, 223}}));

  EXPECT_EQ(page->title, "Seam plan");
  for (const char* t : {"Seam plan, page 3", "Pieces", "2 pieces", "Page 3 of 7"})
    EXPECT_TRUE(has_text(*page, t)) << t;
  EXPECT_NE(std::find(page->swatches.begin(), page->swatches.end(), Swatch::of(Swatch::Kind::Seam)),
            page->swatches.end());
  EXPECT_NE(
      std::find(page->swatches.begin(), page->swatches.end(), Swatch::of(Swatch::Kind::CarpetWay)),
      page->swatches.end());
}

TEST_F(SeamPage, ADrawingAreaTheWriterRefusesLeavesTheTopAndFooterOnly) {
  SeamPrep p = prep();
  p.frame.content_width = 0.0f;
  auto page = seam_page(ctx, doc, job, "Smith", "2026-12-16", merged, p, 3, 7);
  ASSERT_TRUE(page) << page.error();
  EXPECT_TRUE(has_text(*page, "0 pieces"));
  EXPECT_TRUE(has_text(*page, "Page 3 of 7"));
  EXPECT_FALSE(has_text(*page, "1.1"));
  for (const Op& op : page->ops) {
    EXPECT_FALSE(op.as<Op::Clip>());
    EXPECT_FALSE(op.as<Op::Fill>() && op.as<Op::Fill>()->colour == Rgb(227, 227, 227));
  }
}

TEST_F(SeamPage, TheTitleBlockSaysHowManyRoomNamesWereLeftOff) {
  for (const auto& [left_off, note] : {std::pair<std::uint64_t, std::string_view>{0, ""},
                                       {1, "1 room name not shown."},
                                       {12, "12 room names not shown."}}) {
    SCOPED_TRACE(left_off);
    SeamPrep p = prep();
    p.drawing.base.names_crowded = left_off;
    p.continued.push_back(p.frame);
    auto pages = seam_pages(ctx, doc, job, "Smith", "2026-12-16", merged, p, 3, 8);
    ASSERT_TRUE(pages) << pages.error();
    ASSERT_EQ(pages->size(), 2u);
    std::size_t said = 0;
    for (const std::string& t : (*pages)[0].texts) said += t.find("not shown") != t.npos;
    EXPECT_EQ(said, note.empty() ? 0u : 1u);
    if (!note.empty()) {
      EXPECT_TRUE(has_text((*pages)[0], note));
    }
    // The pages the notes go on over say it no more.
    for (const std::string& t : (*pages)[1].texts) EXPECT_EQ(t.find("not shown"), t.npos) << t;
  }
}

TEST_F(SeamPage, TheHeadSaysHowManySliversTheDrawingNumbersBesideThePiecesCut) {
  // Two pieces cut; the drawing also numbers slivers, which no cut holds: the head's count
  // stays the pieces cut and its note accounts for the numbers over it.
  layout::Group g;
  g.ids = {{0, 0}, {0, 1}};
  merged.groups.push_back(g);
  const auto block = [](std::string piece, std::vector<std::string> texts) {
    seams::PieceBlock b;
    b.piece = std::move(piece);
    b.texts = std::move(texts);
    return b;
  };
  struct Case {
    std::vector<seams::PieceBlock> blocks;
    std::uint64_t names_left_off;
    std::vector<std::string_view> notes;
  };
  const Case cases[] = {
      {{block("1.1", {"1.1", "2'0 x 3'0"})}, 0, {}},
      {{block("1.2", {"1.2 sliver"})}, 0, {"And 1 sliver drawn, not cut."}},
      {{block("1.2", {"1.2 sliver"}), block("2.3", {"2.3 sliver"})},
       1,
       {"And 2 slivers drawn, not cut.", "1 room name not shown."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notes.size());
    SeamPrep p = prep();
    p.drawing.blocks = c.blocks;
    p.drawing.base.names_crowded = c.names_left_off;
    auto page = seam_page(ctx, doc, job, "Smith", "2026-12-16", merged, p, 3, 7);
    ASSERT_TRUE(page) << page.error();
    EXPECT_TRUE(has_text(*page, "2 pieces"));
    std::size_t said = 0;
    for (const std::string& t : page->texts) said += t.find("sliver") != t.npos;
    EXPECT_EQ(said, c.notes.empty() ? 0u : 1u);
    for (const std::string_view note : c.notes) EXPECT_TRUE(has_text(*page, note)) << note;
  }
}

TEST(PiecesWords, CountThePiecesOfEveryDrop) {
  const std::pair<std::vector<std::size_t>, std::string_view> cases[] = {
      {{}, "0 pieces"}, {{1}, "1 piece"}, {{0, 1}, "1 piece"}, {{2, 1}, "3 pieces"}};
  for (const auto& [drops, words] : cases) {
    layout::Layout l;
    for (std::size_t n : drops) l.groups.emplace_back().ids.resize(n);
    EXPECT_EQ(pieces_words(l), words);
  }
}

const Laid& mbr() {
  static const Laid l = testing::laid(solve::testing::sample("2026-10-23_mbr"));
  return l;
}

std::vector<std::string> titles_of(const PrintSet& set) {
  std::vector<std::string> titles;
  for (const Page& page : set.pages)
    if (titles.empty() || titles.back() != page.title) titles.push_back(page.title);
  return titles;
}

TEST_F(Clean, TheFullSetRunsWorkOrderRoomPlanSeamPlanCutPlanThenTheSheet) {
  const Laid& l = mbr();
  for (const bool with_sheet : {false, true}) {
    SCOPED_TRACE(with_sheet);
    FakePress p(l);
    auto set = print_set_on(p.press(), l.job, l.plan, l.rolls, l.flights, l.values,
                            plan::draw::Mode::Running, "2031-05-04",
                            with_sheet ? testing::small_sheet() : nullptr, std::nullopt);
    ASSERT_TRUE(set) << set.error();
    std::vector<std::string> want{"Work order", "Room plan", "Seam plan", "Cut plan"};
    if (with_sheet) want.push_back("Measure sheet");
    EXPECT_EQ(titles_of(*set), want);
    const std::size_t n = set->pages.size();
    EXPECT_EQ(p.doc.pages(), n);
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_TRUE(has_text(set->pages[i], fmt::format("Page {} of {}", i + 1, n))) << i;

    // The description names each part with its scale words, in print order.
    Ctx ctx{&p.look, &testing::test_fonts(), "2031-05-04", nullptr};
    const auto grid = pattern::PatternGrid::of(l.plan, l.rolls.rolls, l.job.layout);
    const std::string rooms =
        sheet_fits(room_prep(ctx, l.job, l.plan, plan::draw::Mode::Running, grid));
    const std::string seams =
        ctx.seam_prep(l.job, l.plan, l.rolls.merged, l.flights, l.job.layout, l.values, grid)
            .fit.fit.text();
    const std::string cuts = ctx.cut_prep(cut::cut_list(l.rolls.merged), std::nullopt).fit.text();
    TRACK.clear();
    const std::string description = fmt::format(
        "Work order, Room plan ({}), Seam plan ({}), Cut plan ({})", rooms, seams, cuts);
    EXPECT_EQ(p.doc.metadata,
              (pdf::Metadata{fmt::format("Vandrel Pro printout {}", paper_title(l.job)),
                             with_sheet ? description + ", Measure sheet" : description,
                             "Vandrel Pro 1.0.0, © 2031 Vandrel, LLC", "Vandrel Pro 1.0.0"}));
  }
}

// The y of a page's footer rule: the lowest line across the content width.
std::optional<std::int64_t> footer_rule(const Page& page) {
  const std::int64_t width = page.landscape ? 1056 : 816;
  std::optional<std::int64_t> rule;
  for (const auto& line : page.lines) {
    if (line.size() == 2 && line[0].x == 36 && line[1].x == width - 36 && line[0].y == line[1].y)
      rule = std::max(rule.value_or(line[0].y), line[0].y);
  }
  return rule;
}

// The index of the first text of the page that reads so, from `from` on; the count when none.
std::size_t text_at(const Page& page, std::string_view text, std::size_t from = 0) {
  const auto at =
      std::find(page.texts.begin() + static_cast<std::ptrdiff_t>(from), page.texts.end(), text);
  return static_cast<std::size_t>(at - page.texts.begin());
}

// The benchmarks' grid of 10 x 6 rooms, whose note under the seam plan sizes most of its 120
// pieces: the plan was drawn at 1" = 24'10" so that the note fitted under it, below the room
// plan's 1" = 21'1". It is drawn at the room plan's scale now, and the note lines it leaves no
// room for go on over a page of their own after it, numbered with the rest of the set. Every note
// line prints once, and nothing on either page but the footer's own stands in the footer band.
TEST_F(Clean, ABigJobsSeamPlanKeepsTheRoomPlansScaleAndItsNotesGoOnOverAPageOfTheirOwn) {
  const Laid l = testing::laid(solve::testing::job_of(
      solve::testing::file_text(fmt::format("{}/grid_job.json", GRIMSELL_TESTDATA))));
  FakePress p(l);
  auto set = print_set_on(p.press(), l.job, l.plan, l.rolls, l.flights, l.values,
                          plan::draw::Mode::Running, "2026-12-16", nullptr, std::nullopt);
  ASSERT_TRUE(set) << set.error();
  const std::size_t n = set->pages.size();
  EXPECT_EQ(p.doc.pages(), n);
  for (std::size_t i = 0; i < n; ++i)
    EXPECT_TRUE(has_text(set->pages[i], fmt::format("Page {} of {}", i + 1, n))) << i;
  EXPECT_EQ(titles_of(*set),
            (std::vector<std::string>{"Work order", "Room plan", "Seam plan", "Cut plan"}));
  std::vector<std::size_t> seams;
  for (std::size_t i = 0; i < n; ++i)
    if (set->pages[i].title == "Seam plan") seams.push_back(i);
  ASSERT_EQ(seams.size(), 2u);
  const Page& plan_page = set->pages[seams[0]];
  const Page& more_page = set->pages[seams[1]];
  EXPECT_TRUE(has_text(plan_page, fmt::format("Seam plan, page {}", seams[0] + 1)));
  EXPECT_TRUE(has_text(more_page, fmt::format("Seam plan (continued), page {}", seams[1] + 1)));
  EXPECT_TRUE(has_text(plan_page, "Scale 1\" = 21'1\""));
  EXPECT_TRUE(has_text(set->pages[seams[0] - 2], "Scale 1\" = 21'1\""));  // the room plan's

  // The note lines as the printed set prepared them: the page's own under the drawing, the rest
  // on the page after it.
  Ctx ctx{&p.look, &testing::test_fonts(), "2026-12-16", nullptr};
  const auto grid = pattern::PatternGrid::of(l.plan, l.rolls.rolls, l.job.layout);
  const SeamPrep prep =
      ctx.seam_prep(l.job, l.plan, l.rolls.merged, l.flights, l.job.layout, l.values, grid,
                    least_scale(room_prep(ctx, l.job, l.plan, plan::draw::Mode::Running, grid)));
  TRACK.clear();
  ASSERT_FALSE(prep.frame.notes.empty());
  ASSERT_EQ(prep.continued.size(), 1u);
  const std::vector<std::string>& later = prep.continued.front().notes;
  ASSERT_FALSE(later.empty());
  // Where each page's footer begins: the seam plan's at its first note line, the page of its own
  // after its last.
  const std::size_t plan_foot = text_at(plan_page, prep.frame.notes.front());
  const std::size_t more_first = text_at(more_page, later.front());
  const std::size_t more_foot = more_first + later.size();
  ASSERT_LE(more_foot, more_page.texts.size());
  EXPECT_EQ(std::vector<std::string>(
                plan_page.texts.begin() + static_cast<std::ptrdiff_t>(plan_foot),
                plan_page.texts.begin() +
                    static_cast<std::ptrdiff_t>(plan_foot + prep.frame.notes.size())),
            prep.frame.notes);
  EXPECT_EQ(
      std::vector<std::string>(more_page.texts.begin() + static_cast<std::ptrdiff_t>(more_first),
                               more_page.texts.begin() + static_cast<std::ptrdiff_t>(more_foot)),
      later);
  for (const auto& [page, foot] :
       {std::pair{&plan_page, plan_foot}, std::pair{&more_page, more_foot}}) {
    const std::optional<std::int64_t> rule = footer_rule(*page);
    ASSERT_TRUE(rule);
    for (std::size_t t = 0; t < foot; ++t)
      EXPECT_LT(page->text_boxes[t].y1, *rule) << page->texts[t];
    for (std::size_t t = foot; t < page->texts.size(); ++t)
      EXPECT_GT(page->text_boxes[t].y0, *rule) << page->texts[t];
  }
}

// A hand-made job of two rooms, each on its own product, and the cut plan pages it prints.
Laid two_rooms(bool second_boxed) {
  job::Job job;
  job.layout.emplace();
  job::Product a;
  a.name = "Berber";
  job::Product b;
  b.name = second_boxed ? "Oak" : "Plush";
  if (second_boxed) b.kind = job::ProductKind::boxed;
  job.layout->products = {a, b};
  for (const auto& [room, product] : {std::pair{"A", "Berber"}, std::pair{"B", b.name->c_str()}}) {
    job::RoomLayout e = job::RoomLayout::make(room);
    e.product = product;
    job.layout->rooms.push_back(std::move(e));
  }
  Laid l{std::move(job), {}, {}, {}, {}};
  l.values = l.job.values(job::settings::Settings{});
  plan::Group& g = l.plan.groups.emplace_back();
  for (const auto& [id, x] : {std::pair{"A", 0}, std::pair{"B", 4000}}) {
    plan::RoomShape r;
    r.id = id;
    r.name = id;
    r.outline = {{x, 0}, {x + 1920, 0}, {x + 1920, 2688}, {x, 2688}};
    g.rooms.push_back(std::move(r));
  }
  l.plan.carpet = true;
  // What the plan builder reads off the record: B's product, or B's hard surface.
  if (second_boxed) {
    plan::HardRoom hard;
    hard.id = "B";
    hard.product = 1;
    l.plan.hard.push_back(hard);
  } else {
    l.plan.other_products = {{"B", 1}};
  }
  {
    const std::lock_guard<std::mutex> lock(layout::known::KNOWN.lock);
    layout::known::KNOWN.pairs.clear();
  }
  l.rolls = layout::rolls::lay_out_rolls(l.plan, l.flights, l.job.layout, l.values);
  return l;
}

TEST_F(Clean, CutPlansAreNamedByRollOnlyWhenTheRoomsUseSeveralProducts) {
  struct Case {
    std::string_view what;
    Laid laid;
    std::vector<std::string> names;  // what follows each cut plan page's title, one a roll
  };
  const Case cases[] = {
      {"one carpet, no layout record", mbr(), {""}},
      {"two carpets on two rolls", two_rooms(false), {" · Berber", " · Plush"}},
      {"a carpet and a hard surface on one roll", two_rooms(true), {" · Berber"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakePress p(c.laid);
    const Laid& l = c.laid;
    auto set = print_set_on(p.press(), l.job, l.plan, l.rolls, l.flights, l.values,
                            plan::draw::Mode::Running, "2026-12-16", nullptr, std::nullopt);
    ASSERT_TRUE(set) << set.error();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < set->pages.size(); ++i) {
      if (set->pages[i].title != "Cut plan") continue;
      const std::string head = fmt::format("Cut plan, page {}", i + 1);
      for (const std::string& t : set->pages[i].texts)
        if (t.starts_with(head)) names.push_back(t.substr(head.size()));
    }
    names.erase(std::unique(names.begin(), names.end()), names.end());
    EXPECT_EQ(names, c.names);
  }
}

// Whether a page of that title shows the piece's size: as a text of its own (a label line) or
// after the piece's name in a note ("Sizes: 7.1 3'0 x 2'6 · ...").
bool shows_size(const PrintSet& set, std::string_view title, const layout::Piece& piece) {
  const std::string size = piece.size();
  const std::string noted = fmt::format("{} {}", piece.name, size);
  for (const Page& page : set.pages) {
    if (page.title != title) continue;
    for (const std::string& t : page.texts)
      if (t == size || t.find(noted) != std::string::npos) return true;
  }
  return false;
}

TEST_F(Clean, TheCutPlanGivesEveryPieceTheSizeTheSeamPlanGivesIt) {
  const Laid l = testing::laid(solve::testing::sample("2026-06-22_whole-house"));
  FakePress p(l);
  auto set = print_set_on(p.press(), l.job, l.plan, l.rolls, l.flights, l.values,
                          plan::draw::Mode::Running, "2026-12-16", nullptr, std::nullopt);
  ASSERT_TRUE(set) << set.error();
  // BR1's piece is 15'4 of floor but 15'6 off the roll, and a stair piece 2'5 of floor but 2'6
  // cut: the installer cuts what both pages say.
  const auto piece = [&](std::string_view name) -> const layout::Piece& {
    for (const layout::RoomLay& room : l.rolls.merged.rooms)
      for (const layout::Piece& p : room.pieces)
        if (p.name == name) return p;
    ADD_FAILURE() << name;
    static const layout::Piece none;
    return none;
  };
  EXPECT_EQ(piece("4.1").size(), "11'9 x 15'6");
  EXPECT_EQ(piece("4.1").length.fmt_inch(), "15'4");
  EXPECT_EQ(piece("7.1").size(), "3'0 x 2'6");
  for (const layout::RoomLay& room : l.rolls.merged.rooms) {
    for (const layout::Piece& p : room.pieces) {
      SCOPED_TRACE(p.name);
      EXPECT_TRUE(shows_size(*set, "Seam plan", p)) << p.size();
      EXPECT_TRUE(shows_size(*set, "Cut plan", p)) << p.size();
    }
  }
}

TEST_F(Clean, EveryFailureEndsTheFullSetWithOneSentenceAndNoPdf) {
  const Laid& l = mbr();
  const auto build = [&](FakePress& p, const job::Job& job) {
    return print_set_on(p.press(), job, l.plan, l.rolls, l.flights, l.values,
                        plan::draw::Mode::Running, "2026-12-16", testing::small_sheet(),
                        std::nullopt);
  };
  FakePress whole(l);
  auto set = build(whole, l.job);
  ASSERT_TRUE(set) << set.error();
  const std::size_t seam_at =
      static_cast<std::size_t>(std::find_if(set->pages.begin(), set->pages.end(),
                                            [](const Page& p) { return p.title == "Seam plan"; }) -
                               set->pages.begin());
  struct Case {
    std::string_view what;
    std::size_t call;
  };
  const Case cases[] = {
      {"the seam plan page won't start", whole.call("start_page", seam_at)},
      {"the last page won't start", whole.call("start_page", set->pages.size() - 1)},
      {"the writer fails drawing", whole.call("fill", 5)},
      {"the finish", whole.call("finish")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_LT(c.call, whole.doc.calls.size());
    FakePress p(l);
    p.doc.fail_at = c.call;
    auto failed = build(p, l.job);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), pdf_error());
  }

  // A work order that can't print whole ends the set before a page starts.
  job::Job wordy = l.job;
  std::string notes;
  for (int i = 0; i < 6000; ++i) notes += "Carry the offcuts out through the side door. ";
  wordy.notes = std::vector<std::string>{notes};
  FakePress p(l);
  auto failed = build(p, wordy);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error(), too_long());
  EXPECT_EQ(p.doc.pages(), 0u);
}

}  // namespace
}  // namespace report::draw
