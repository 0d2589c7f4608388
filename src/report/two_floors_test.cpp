// The two-floor house's printed set read as its installer reads it: through the recording
// writer, every page's texts and the layouts behind them. This job has what the others lack: two
// carpets on two rolls, a vinyl plank, drawn stairs, furniture and an entry code.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "report/print_testing.hpp"
#include "report/summary.hpp"

namespace report::draw {
namespace {

using testing::FakePress;
using testing::Laid;

constexpr std::string_view stem = "2026-11-09_two-floors";

// The set printed once for every test here.
struct TwoFloors : ::testing::Test {
  static const Laid& laid() {
    static const Laid l = testing::laid(solve::testing::sample(stem));
    return l;
  }
  static const PrintSet& set() {
    static const PrintSet s = [] {
      const Laid& l = laid();
      FakePress p(l);
      auto set = print_set_on(p.press(), l.job, l.plan, l.rolls, l.flights, l.values,
                              plan::draw::Mode::Running, "2026-12-18", nullptr, std::nullopt);
      EXPECT_TRUE(set) << set.error();
      TRACK.clear();
      testing::test_fonts().texts.clear();
      testing::test_fonts().boxes.clear();
      return set ? std::move(*set) : PrintSet{};
    }();
    return s;
  }
  // The first page with the title, or none.
  static const Page* page(std::string_view title) {
    const auto& pages = set().pages;
    const auto p = std::ranges::find(pages, title, &Page::title);
    return p == pages.end() ? nullptr : &*p;
  }
  static bool shows(const Page& page, std::string_view words) {
    return std::ranges::any_of(
        page.texts, [&](const std::string& t) { return t.find(words) != std::string::npos; });
  }
};

// The entry code stood cut to "Lockbox 4417 on the si…" and the sub line to "Measured
// 11-09-2026 by …" on page one, and to "Printed 12-18-2…" on the pages after it: what the
// installer needs to get in and to know whose measures these are is never cut.
TEST_F(TwoFloors, TheEntryCodeTheMeasurerAndThePrintDateAreNeverCut) {
  ASSERT_FALSE(set().pages.empty());
  const Page* first = page("Work order");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(testing::has_text(*first, "Entry code Lockbox 4417 on the side door"));
  for (std::size_t i = 0; i < set().pages.size(); ++i) {
    const Page& p = set().pages[i];
    SCOPED_TRACE(i + 1);
    EXPECT_TRUE(shows(p, "Measured 11-09-2026 by Tom Reyes.")) << p.title;
    EXPECT_TRUE(shows(p, "Printed 12-18-2026.")) << p.title;
    for (const std::string& t : p.texts) EXPECT_EQ(t.find("\u2026"), std::string::npos) << t;
  }
}

// Two rolls: page one showed each roll's box and figures but not the carpet to order, and the
// later pages' corner gave that total twice, as its figure and again under it.
TEST_F(TwoFloors, TheCarpetToOrderStandsOnPageOneAndOnceOnEachLaterPage) {
  const Laid& l = laid();
  const summary::Summary s = summary::summary_of(l.job, l.plan, l.rolls, "2026-12-18");
  ASSERT_GE(s.rolls.size(), 2u);
  std::size_t order_pages = 0;
  for (const Page& p : set().pages) {
    if (p.title != "Work order") continue;
    SCOPED_TRACE(order_pages + 1);
    EXPECT_TRUE(testing::has_text(p, "Carpet to order"));
    EXPECT_EQ(std::ranges::count(p.texts, s.sy), 1);
    ++order_pages;
  }
  EXPECT_GE(order_pages, 2u);
}

}  // namespace
}  // namespace report::draw
