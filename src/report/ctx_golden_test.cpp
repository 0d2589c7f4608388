// A whole small page drawn through the kit and compared with its golden record, plus the
// helpers the kit's tests share (ctx_test_util.hpp).
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "report/ctx_test_util.hpp"
#include "report/primitives.hpp"
#include "solve/testing.hpp"

namespace report::draw::testing {

// Writes a drawn page out as text and compares it with a stored record, so a change in the order,
// place, colour or wording of what is drawn shows up as a changed line. test_fonts loads the fonts
// on the first call and hands out the same object afterwards; if loading fails it adds a test
// failure and goes on with empty fonts. page_text puts the page's parts in a fixed order and
// leaves the ops and swatches to small helpers. The test draws through ctx, ends the page, and
// only then asks done for the finished Page.
Fonts& test_fonts() {
  static Fonts fonts = [] {
    auto loaded = Fonts::load();
    if (!loaded) {
      ADD_FAILURE() << loaded.error();
      return Fonts{};
    }
    return std::move(*loaded);
  }();
  return fonts;
}

namespace {

std::string rgb_text(Rgb c) { return fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b); }

std::string points_text(const std::vector<V>& pts) {
  std::string out;
  // The bare braces print a float in the shortest form that reads back as the same value, so even
  // a tiny shift in a coordinate changes the record.
  for (V p : pts) out += fmt::format(" ({}, {})", p.x, p.y);
  return out;
}

// Tries the kinds of op one after another and gives each its own wording, so two kinds can't be
// mistaken for each other in the record.
std::string op_text(const Op& op) {
  if (const auto* f = op.as<Op::Fill>()) {
    return fmt::format("fill {}{}", rgb_text(f->colour), points_text(f->points));
  }
  if (const auto* l = op.as<Op::Line>()) {
    std::string dash = l->dash ? fmt::format(" dash {},{}", l->dash->first, l->dash->second) : "";
    return fmt::format("line {} width {}{}{}{}", rgb_text(l->colour), l->width, dash,
                       l->closed ? " closed" : "", points_text(l->points));
  }
  if (const auto* t = op.as<Op::Text>()) {
    return fmt::format("text \"{}\" at ({}, {}) ascent {} size {} spacing {} width {} face {} {}",
                       t->text, t->x, t->y, t->ascent, t->size, t->spacing, t->width, t->face,
                       rgb_text(t->colour));
  }
  if (const auto* c = op.as<Op::Clip>()) {
    return fmt::format("clip {} {} {} {}", c->box.x, c->box.y, c->box.w, c->box.h);
  }
  if (op.as<Op::Unclip>()) return "unclip";
  if (const auto* t = op.as<Op::Turn>()) return fmt::format("turn ({}, {})", t->x, t->y);
  if (op.as<Op::Unturn>()) return "unturn";
  // Whatever is left is taken to be a picture, without a test. A new kind of Op needs its own
  // branch above this line, or p is null here.
  const auto* p = op.as<Op::Picture>();
  return fmt::format("picture {}x{} at ({}, {}) size {}x{}", p->picture->size.width,
                     p->picture->size.height, p->x, p->y, p->width, p->height);
}

std::string swatches_text(const std::vector<Swatch>& list) {
  std::string out;
  for (Swatch s : list) {
    // Kinds are written as their enum numbers, so reordering Swatch::Kind changes the record even
    // when the page looks the same. A product also gets its index, as in " 1:2".
    out += fmt::format(" {}", static_cast<int>(s.kind));
    if (s.kind == Swatch::Kind::Product) out += fmt::format(":{}", s.product);
  }
  return out;
}

}  // namespace

std::string page_text(const Page& page) {
  std::string out = fmt::format("title \"{}\"{}\n", page.title, page.landscape ? " landscape" : "");
  if (page.inked) {
    out += fmt::format("inked {} {} {} {}\n", page.inked->x0, page.inked->y0, page.inked->x1,
                       page.inked->y1);
  }
  for (std::size_t i = 0; i < page.texts.size(); ++i) {
    // text_boxes may be shorter than texts; a text without a box is written with a default one
    // instead of reading past the end.
    const WholeBox b = i < page.text_boxes.size() ? page.text_boxes[i] : WholeBox{};
    out += fmt::format("text \"{}\" box {} {} {} {}\n", page.texts[i], b.x0, b.y0, b.x1, b.y1);
  }
  for (const auto& l : page.lines) {
    out += "polyline";
    for (WholeV p : l) out += fmt::format(" ({}, {})", p.x, p.y);
    out += "\n";
  }
  for (const Op& op : page.ops) out += "op " + op_text(op) + "\n";
  out += "swatches" + swatches_text(page.swatches) + "\n";
  out += "legend" + swatches_text(page.legend) + "\n";
  return out;
}

namespace {

using plan::View;
namespace pd = plan::draw;

// A small seam plan page: the top with a corner, a clipped plan with a room fill, walls, a
// circle, a changed label and a turned one, a card, a sample box, an arrow and the compass.
TEST_F(KitPage, ASmallPageMatchesItsGoldenRecord) {
  ShopHead shop{"Vandrel Floors", "", "", "", nullptr};
  // ctx holds just the address, so shop has to outlive the drawing calls below.
  ctx.shop = &shop;
  // Turns the kit's 96 px to the inch into PDF's 72 points. It has to be popped before the page
  // ends.
  surface->push_transform(pdf::Transform::scale(0.75f, 0.75f));
  ctx.top_inked(*surface, "Smith, 12 Elm St", "Seam plan", 816, "Printed 2026-12-16.",
                {"Pieces", "4 pieces", "Roll 12'0\nWaste 3%"}, look.muted, false);
  const PlanPlace place{100, 200, 0.25f};
  // Opens the clip for the plan items; the unclip after the last label closes it, so the card,
  // sample box, arrow and compass are drawn without it.
  clip(*surface, {36, 134, 744, 800});
  ctx.item_with(*surface, place,
                pd::Item::Fill{{{0, 0}, {1920, 0}, {1920, 1440}, {0, 1440}}, pd::Ink::Carpet}, 1);
  // The factor of 1.5 makes the wall 1.4 * 1.5 = 2.1 px wide, which shows in the record that
  // line_look applied it.
  ctx.item_with(*surface, place, pd::Item::Line{{0, 0}, {1920, 0}, pd::Stroke::Wall}, 1.5f);
  ctx.item_with(*surface, place,
                pd::Item::Line{{0, 0}, {0, 1440}, pd::Stroke::door_bar(false, true)}, 1);
  ctx.item_with(*surface, place, pd::Item::Circle{{960, 720}, 40}, 1);
  pd::Label changed;
  changed.text = "12'6";
  changed.centre = {960, 100};
  changed.ink = pd::Ink::Changed;
  changed.look.style = pd::TextStyle::Dimension;
  ctx.item_with(*surface, place, pd::Item::Text{changed}, 1);
  pd::Label turned;
  turned.text = "Hall";
  turned.centre = {100, 720};
  turned.ink = pd::Ink::RoomName;
  turned.look.style = pd::TextStyle::RoomName;
  turned.turned = true;
  ctx.item_with(*surface, place, pd::Item::Text{turned}, 1);
  unclip(*surface);
  Ctx::card(*surface, {600, 700, 120, 40}, Rgb{0xEB, 0xEB, 0xEB}, Rgb{0, 0, 0}, 6, 1);
  // A box of 12 px leaves room for one 5 px step each way, so swatch_dots gives 4 dots, centred at
  // 603.5 and 608.5 across.
  Ctx::swatch(*surface, {600, 760, 12, 12});
  // The arrow is 30 px long, so its head reaches the limit of 7 px and the shaft ends at 626.5.
  Ctx::arrow(*surface, Rgb{0, 0, 0}, {600, 800}, {630, 800});
  ctx.compass(*surface, {36, 134, 744, 800}, 30);
  surface->pop_transform();
  doc.end_page();
  const Page page = ctx.done("Seam plan", 816, 1056);

  solve::testing::expect_golden(fmt::format("{}/small_page.txt", GRIMSELL_TESTDATA),
                                page_text(page));
}

}  // namespace
}  // namespace report::draw::testing
