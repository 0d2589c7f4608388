// A 20-page printed document drawn through the page kit into the cairo PDF writer and finished
// to bytes: each page has the title block with a corner, a plan of 40 rooms (fills, walls,
// doors, dimension labels, a turned label and a changed one), a card, sample boxes, arrows and
// the compass. The fonts are loaded once, as a printed document loads them once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "report/ctx.hpp"
#include "report/look_testing.hpp"
#include "report/primitives.hpp"

namespace {

using namespace report::draw;
namespace pd = plan::draw;

// Builds the plan as one flat list in paint order: the grid, then ten items for each room, 401 in
// all. Rooms are 2304 by 1920 on a pitch of 2400 by 2000, so the plan spans 7 * 2400 + 2304 =
// 19104 by 4 * 2000 + 1920 = 9920.
std::vector<pd::Item> forty_rooms() {
  std::vector<pd::Item> items;
  items.push_back(pd::Item::Grid{192});
  for (std::int64_t row = 0; row < 5; ++row) {
    for (std::int64_t col = 0; col < 8; ++col) {
      const std::int64_t x = col * 2400, y = row * 2000;
      // Two rooms in each row of eight get the hard floor ink, one column further left on each row
      // down: columns 0 and 4 on row 0, then 3 and 7 on row 1.
      items.push_back(pd::Item::Fill{{{x, y}, {x + 2304, y}, {x + 2304, y + 1920}, {x, y + 1920}},
                                     (row + col) % 4 == 0 ? pd::Ink::HardFloor : pd::Ink::Carpet});
      items.push_back(pd::Item::Line{{x, y}, {x + 2304, y}, pd::Stroke::Wall});
      items.push_back(pd::Item::Line{{x + 2304, y}, {x + 2304, y + 1920}, pd::Stroke::Wall});
      items.push_back(pd::Item::Line{{x, y + 1920}, {x + 2304, y + 1920}, pd::Stroke::Wall});
      items.push_back(pd::Item::Line{{x, y}, {x, y + 1920}, pd::Stroke::Wall});
      // Comes after the bottom wall in the list, so the door bar is drawn over that wall's line.
      items.push_back(pd::Item::Line{
          {x + 576, y + 1920}, {x + 1152, y + 1920}, pd::Stroke::door_bar(false, false)});
      items.push_back(pd::Item::Line{{x + 600, y}, {x + 1200, y}, pd::Stroke::Window});
      pd::Label name;
      name.text = "Bedroom " + std::to_string(row * 8 + col + 1);
      name.centre = {x + 1152, y + 900};
      name.ink = pd::Ink::RoomName;
      name.look.style = pd::TextStyle::RoomName;
      items.push_back(pd::Item::Text{name});
      pd::Label area;
      area.text = "240 SF";
      area.centre = {x + 1152, y + 1100};
      area.ink = pd::Ink::RoomSub;
      area.look = {std::nullopt, true, false, pd::TextStyle::RoomSf};
      items.push_back(pd::Item::Text{area});
      pd::Label side;
      side.text = "10'0";
      side.centre = {x + 100, y + 960};
      // Columns 0, 3 and 6 take the changed ink, which makes 15 of the 40 rooms.
      side.ink = col % 3 == 0 ? pd::Ink::Changed : pd::Ink::Measured;
      side.look.style = pd::TextStyle::Dimension;
      side.turned = true;
      items.push_back(pd::Item::Text{side});
    }
  }
  return items;
}

void BM_TwentyPages(benchmark::State& state) {
  auto fonts = Fonts::load();
  if (!fonts) {
    state.SkipWithError(fonts.error().c_str());
    return;
  }
  const report::draw::Look look = report::draw::testing::paper_look();
  report::ShopHead shop{"Vandrel Floors", "555 0100", "", "", nullptr};
  // The context is given pointers to the look, the fonts and the shop head, so all three must
  // outlive it.
  Ctx ctx{&look, &*fonts, "2026-12-16", &shop};
  const std::vector<pd::Item> items = forty_rooms();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Each round starts its own document, since finishing it is part of what is timed.
    auto doc = report::pdf::cairo_document();
    std::vector<report::Page> pages;
    for (int n = 1; n <= 20; ++n) {
      auto surface = Ctx::start(*doc, 816, 1056);
      if (!surface) {
        state.SkipWithError(surface.error().c_str());
        return;
      }
      report::pdf::Surface& s = **surface;
      // Drawing below uses 816 by 1056 units; at 0.75 that is 612 by 792 points, a US Letter page.
      s.push_transform(report::pdf::Transform::scale(0.75f, 0.75f));
      ctx.top_inked(s, "Smith, 12 Elm St", "Room plan", 816, "Printed 2026-12-16.",
                    {"Total", "9,600 SF", "Page " + std::to_string(n) + " of 20"}, look.muted,
                    false);
      clip(s, {36, 134, 744, 800});
      // At 0.0385 the 19104 wide plan takes about 736 units, inside the clip's 744.
      const PlanPlace place{40, 140, 0.0385f};
      for (const pd::Item& item : items) ctx.item_with(s, place, item, 1.0f);
      // The clip ends at y = 134 + 800 = 934, so it must be lifted before the card at y = 950 is
      // drawn.
      unclip(s);
      Ctx::card(s, {36, 950, 300, 60}, look.band, look.ink, 6, 1);
      for (int i = 0; i < 6; ++i) Ctx::swatch(s, {350.0f + 30.0f * i, 960, 20, 14});
      Ctx::arrow(s, look.ink, {600, 990}, {700, 990});
      ctx.compass(s, {36, 134, 744, 800}, 15);
      // Balances the push made at the start of the page, before the page is ended.
      s.pop_transform();
      doc->end_page();
      pages.push_back(ctx.done("Room plan", 816, 1056));
    }
    auto pdf = doc->finish();
    if (!pdf) {
      state.SkipWithError("finish failed");
      return;
    }
    bytes = pdf->size();
    benchmark::DoNotOptimize(pages.data());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TwentyPages)->Unit(benchmark::kMillisecond);

}  // namespace
