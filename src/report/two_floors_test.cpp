// The two-floor house's printed set read as its installer reads it: through the recording
// writer, every page's texts and the layouts behind them. This job has what the others lack: two
// carpets on two rolls, a vinyl plank, drawn stairs, furniture and an entry code.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_names.hpp"
#include "plan/draw/name_leaders_testing.hpp"
#include "plan/geometry.hpp"
#include "report/print_testing.hpp"
#include "report/room_prep.hpp"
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

// The walk-in closet and the master bath are too small for their names, which stood along the
// top edge beside the master bedroom's window with nothing to say whose they were; given leaders
// to their rooms' area texts, those ran the length of the master bedroom, and the stairs' name
// stood over the plan with its leader down through the kitchen. A name never hangs on a leader
// over another room's floor now: the walk-in closet's stands by its own side, the stairs' leader
// comes in from open paper, and the master bath's, with no spot left, is left off and counted in
// the title block.
TEST_F(TwoFloors, NoRoomNameHangsOnALeaderOverAnotherRoomAndANameLeftOffIsCounted) {
  const Laid& l = laid();
  Look look = testing::paper_look();
  const Ctx ctx{&look, &testing::test_fonts(), "2026-12-18", nullptr};
  const std::vector<RoomPrep> sheets =
      room_prep(ctx, l.job, l.plan, plan::draw::Mode::Running, std::nullopt);
  TRACK.clear();
  ASSERT_EQ(sheets.size(), 1u);
  const RoomPrep& sheet = sheets.front();
  const auto& items = sheet.drawing.items;
  EXPECT_EQ(plan::testing::names_led_over_floors(sheet.plan, items), std::vector<std::string>{});
  const auto name_of = [&](std::string_view text) -> const plan::draw::Label* {
    for (const plan::draw::Item& item : items) {
      const plan::draw::Label* t = item.label();
      if (t && t->text.starts_with(text) && t->subject.is<plan::draw::Subject::RoomName>())
        return t;
    }
    return nullptr;
  };
  // Each leader runs from its name to its own room.
  std::size_t leaders = 0;
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    const auto* line = items[i].as<plan::draw::Item::Line>();
    const plan::draw::Label* name = items[i + 1].label();
    if (!line || line->stroke != plan::draw::Stroke::Leader || !name) continue;
    const auto* of = name->subject.as<plan::draw::Subject::RoomName>();
    if (!of) continue;  // a running number's
    const plan::RoomShape& room = sheet.plan.groups[of->group].rooms[of->room];
    EXPECT_TRUE(plan::holds(room.outline, line->b)) << name->text;
    ++leaders;
  }
  const plan::draw::Label* stairs = name_of("Stairs");
  ASSERT_NE(stairs, nullptr);
  EXPECT_TRUE(stairs->subject.as<plan::draw::Subject::RoomName>()->above);
  EXPECT_GE(leaders, 1u);
  const plan::draw::Label* closet = name_of("Walk-in closet");
  ASSERT_NE(closet, nullptr);
  EXPECT_EQ(plan::draw::name_leader(sheet.plan, items, *closet, sheet.drawing.scale.pixels,
                                    sheet.drawing.scale.units),
            std::nullopt);
  EXPECT_EQ(name_of("Master bath"), nullptr);
  EXPECT_EQ(sheet.drawing.names_crowded, 1u);
  const Page* plan_page = page("Room plan");
  ASSERT_NE(plan_page, nullptr);
  EXPECT_TRUE(testing::has_text(*plan_page, "1 room name not shown."));
}

// The room plan printed "18'0" over the piano's outline, and a "0" over the sofa's: a number or a
// length keeps off a piece of furniture as it keeps off a post, in either view.
TEST_F(TwoFloors, NoNumberOrLengthOnTheRoomPlanLiesOverAPieceOfFurniture) {
  const Laid& l = laid();
  Look look = testing::paper_look();
  const Ctx ctx{&look, &testing::test_fonts(), "2026-12-18", nullptr};
  std::vector<plan::draw::Bx> furniture;
  for (const plan::Group& g : l.plan.groups)
    for (const plan::RoomShape& r : g.rooms)
      for (const auto& piece : r.furniture)
        furniture.push_back({piece.min.x, piece.min.y, piece.max.x, piece.max.y});
  ASSERT_EQ(furniture.size(), 3u);
  for (const plan::draw::Mode mode : {plan::draw::Mode::Running, plan::draw::Mode::Walls}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const std::vector<RoomPrep> sheets = room_prep(ctx, l.job, l.plan, mode, std::nullopt);
    TRACK.clear();
    ASSERT_FALSE(sheets.empty());
    std::size_t numbers = 0;
    for (const plan::draw::Item& item : sheets.front().drawing.items) {
      const plan::draw::Label* t = item.label();
      if (!t || !(t->subject.is<plan::draw::Subject::Number>() ||
                  t->subject.is<plan::draw::Subject::ZeroCorner>() ||
                  t->subject.is<plan::draw::Subject::WallLength>()))
        continue;
      ++numbers;
      for (const plan::draw::Bx& f : furniture)
        EXPECT_FALSE(plan::draw::Bx::of_label(*t).overlaps(f)) << t->text;
    }
    EXPECT_GT(numbers, 10u);
  }
}

}  // namespace
}  // namespace report::draw
