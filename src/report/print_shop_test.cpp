// Printing a job from its one entry: which document each job gets, that "Room plan only" never
// prints the measure sheet, and that printing only reads the job and the plan, failing or not.
#include <gtest/gtest.h>

#include "report/print_testing.hpp"
#include "report/wo.hpp"

namespace report::draw {
namespace {

using testing::Laid;

TEST(PrintChoice, TheFirstRuleThatHoldsPicksTheDocument) {
  layout::Layout pieces;
  pieces.rooms.emplace_back();
  pieces.rooms.emplace_back().pieces.emplace_back();
  layout::Layout bare;
  bare.rooms.emplace_back();
  plan::Plan on;
  on.carpet = true;
  plan::Plan off;
  off.carpet = false;
  plan::Plan kept_off = on;
  kept_off.no_carpet = {"Bath"};
  struct Case {
    std::string_view what;
    Pages pages;
    const layout::Layout& merged;
    const plan::Plan& plan;
    Doc doc;
  };
  const Case cases[] = {
      {"room plan only, whatever the job holds", Pages::RoomPlanOnly, pieces, on,
       Doc::room_plan_only},
      {"room plan only with carpet off", Pages::RoomPlanOnly, bare, off, Doc::room_plan_only},
      {"a carpet piece somewhere", Pages::All, pieces, on, Doc::full},
      {"pieces win over carpet off", Pages::All, pieces, off, Doc::full},
      {"no piece, carpet off", Pages::All, bare, off, Doc::no_carpet},
      {"no piece, a room kept off carpet", Pages::All, bare, kept_off, Doc::no_carpet},
      {"no piece and nothing kept off", Pages::All, bare, on, Doc::room_plan},
      {"no room at all", Pages::All, layout::Layout{}, on, Doc::room_plan},
  };
  for (const Case& c : cases) EXPECT_EQ(choose(c.pages, c.merged, c.plan), c.doc) << c.what;
}

std::vector<std::string> shop_titles_of(const PrintSet& set) {
  std::vector<std::string> titles;
  for (const Page& page : set.pages)
    if (titles.empty() || titles.back() != page.title) titles.push_back(page.title);
  return titles;
}

struct PrintShop : ::testing::Test {
  void TearDown() override {
    TRACK.clear();
    testing::test_fonts().texts.clear();
    testing::test_fonts().boxes.clear();
  }
  static std::expected<PrintSet, std::string> print(const Laid& l, const job::Job& job,
                                                    Pages pages) {
    return print_set_shop(job, l.plan, l.flights, plan::draw::Mode::Running, "2026-12-16", pages,
                          l.values, testing::small_sheet(), ShopHead{" ", "", "\t", "", nullptr});
  }
  // A sample job as measured and the same job changed, each printed with all its pages.
  using Printed = std::expected<PrintSet, std::string>;
  static std::pair<Printed, Printed> side_by_side(const job::Job& sample, const job::Job& changed) {
    return {print(testing::laid(sample), sample, Pages::All),
            print(testing::laid(changed), changed, Pages::All)};
  }
};

// A job file with mistyped numbers hundreds of thousands of feet long, a room and the top
// riser of its stairs: it prints in no more pages than the job as measured, the floors past the
// layout's bound left off the cut plan, where they would have taken thousands of pages.
TEST_F(PrintShop, AJobWithHugeMistypedNumbersPrintsWithoutTheirFloors) {
  const job::Job sample = solve::testing::sample("2026-11-09_two-floors");
  job::Job far = sample;
  for (job::DrawnRoom& room : *far.drawn) {
    if (room.flight) {
      room.flight->top_riser = "300000'0";
    } else if (room.id == far.drawn->front().id) {
      for (const std::size_t corner : {1, 2}) room.corners[corner][0] = "300000'0";
    }
  }
  const auto [kept, set] = side_by_side(sample, far);
  ASSERT_TRUE(kept) << kept.error();
  ASSERT_TRUE(set) << set.error();
  EXPECT_LE(set->pages.size(), kept->pages.size());
}

TEST_F(PrintShop, EachJobGetsItsDocumentAndRoomPlanOnlyLeavesTheSheetOut) {
  const Laid carpet = testing::laid(solve::testing::sample("2026-10-23_mbr"));
  const Laid off = testing::laid(testing::without_carpet(solve::testing::sample("2026-10-23_mbr")));
  ASSERT_TRUE(carpet.plan.carpet);
  struct Case {
    std::string_view what;
    const Laid& laid;
    Pages pages;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {"all pages",
       carpet,
       Pages::All,
       {"Work order", "Room plan", "Seam plan", "Cut plan", "Measure sheet"}},
      {"room plan only", carpet, Pages::RoomPlanOnly, {"Room plan"}},
      {"carpet switched off", off, Pages::All, {"Work order", "Room plan", "Measure sheet"}},
      {"room plan only, carpet off", off, Pages::RoomPlanOnly, {"Room plan"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const job::Job job = c.laid.job;
    const plan::Plan plan = c.laid.plan;
    auto set = print(c.laid, c.laid.job, c.pages);
    ASSERT_TRUE(set) << set.error();
    EXPECT_EQ(shop_titles_of(*set), c.titles);
    EXPECT_FALSE(set->pdf.empty());
    EXPECT_EQ(job, c.laid.job);
    EXPECT_EQ(plan, c.laid.plan);
  }
}

TEST_F(PrintShop, AFailedPrintGivesItsSentenceAloneAndChangesNothing) {
  const Laid l = testing::laid(solve::testing::sample("2026-10-23_mbr"));
  job::Job wordy = l.job;
  std::string notes;
  for (int i = 0; i < 6000; ++i) notes += "Carry the offcuts out through the side door. ";
  wordy.notes = std::vector<std::string>{notes};
  const job::Job before = wordy;
  auto set = print(l, wordy, Pages::All);
  ASSERT_FALSE(set);
  EXPECT_EQ(set.error(), too_long());
  EXPECT_EQ(wordy, before);
  EXPECT_EQ(l.plan, testing::laid(solve::testing::sample("2026-10-23_mbr")).plan);
  // The same job still prints as its room plan.
  EXPECT_TRUE(print(l, wordy, Pages::RoomPlanOnly));
}

// A room name 5,000 characters long, as pasted: the set prints on as many pages as with the
// room's own name, every drawing to scale and every text on its page.
TEST_F(PrintShop, ARoomNamedAtGreatLengthPrintsCutSoEveryDrawingAndFigureFitsItsPage) {
  const job::Job sample = solve::testing::sample("2026-10-02_main-floor");
  job::Job pasted = sample;
  ASSERT_TRUE(pasted.drawn && pasted.drawn->size() > 2);
  std::string name;
  while (name.size() < 5000) name += "Den by the garden window ";
  (*pasted.drawn)[2].name = name;
  const auto [kept, set] = side_by_side(sample, pasted);
  ASSERT_TRUE(kept) << kept.error();
  ASSERT_TRUE(set) << set.error();
  EXPECT_EQ(set->pages.size(), kept->pages.size());
  bool cut = false;
  for (const Page& page : set->pages) {
    const std::int64_t w = page.landscape ? 1056 : 816, h = page.landscape ? 816 : 1056;
    for (std::size_t i = 0; i < page.texts.size(); ++i) {
      const std::string& t = page.texts[i];
      EXPECT_NE(t, "Not to scale") << page.title;
      EXPECT_LT(t.size(), 200u) << page.title;
      const WholeBox& box = page.text_boxes[i];
      EXPECT_TRUE(box.x0 >= 0 && box.x1 <= w && box.y0 >= 0 && box.y1 <= h)
          << page.title << ": " << t.substr(0, 60);
      cut = cut || t.starts_with("Den by the garden window Den by the \u2026");
    }
  }
  EXPECT_TRUE(cut) << "the name prints as far as it fits, with an ellipsis";
  EXPECT_EQ((*pasted.drawn)[2].name, name) << "the job keeps its name";
}

TEST_F(PrintShop, VeryLongWordsFromTheJobAndTheShopStillPrint) {
  // Each of these was once fitted by measuring every shorter text in turn, which took minutes
  // at tens of thousands of characters.
  const auto words = [](std::string_view some, std::size_t n) {
    std::string out;
    while (out.size() < n) out += some;
    return out;
  };
  job::Job job = solve::testing::sample("2026-10-02_main-floor");
  ASSERT_TRUE(job.drawn && !job.drawn->empty());
  for (job::DrawnRoom& d : *job.drawn) d.measured_by = words("J\u00f6rg Smith-Jones ", 50'825);
  job.customer->address = words("12 Long Lane ", 20'000);
  job.customer->city = words("Fairview\u2460", 8'000);
  job.customer->entry_code = words("1234#", 8'000);
  if (!job.layout) job.layout.emplace();
  job::Product carpet;
  carpet.name = words("Plush ", 20'000);
  carpet.roll = "12'0";
  carpet.manufacturer = words("Mohawk-ish Mills ", 20'000);
  carpet.style_number = words("4411", 20'000);
  carpet.color_name = words("Sand dune ", 20'000);
  job.layout->products.push_back(carpet);
  const Laid l = testing::laid(job);
  ASSERT_TRUE(l.plan.carpet);
  const ShopHead shop{words("Carpets & More ", 20'000), words("555 ", 2'000),
                      words("1 Main St ", 20'000), "", nullptr};
  auto set = print_set_shop(l.job, l.plan, l.flights, plan::draw::Mode::Running, "2026-12-16",
                            Pages::All, l.values, nullptr, shop);
  ASSERT_TRUE(set) << set.error();
  EXPECT_FALSE(set->pdf.empty());
}

}  // namespace
}  // namespace report::draw
