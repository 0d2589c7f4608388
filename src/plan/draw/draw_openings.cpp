/*
 * Turns windows and openings into line, fill and text items, placing everything by stepping
 * outward from the wall, against its inward normal. For an exterior doorwall the distances form
 * one chain of wall band, dimension line, label, leader and callout, so changing an early offset
 * shifts what lies beyond it. Window and doorwall labels share label_out, which works from
 * measured half sizes. symbol_boxes runs the same drawing functions into a scratch list and reads
 * the boxes back, so the sizes it reports follow any change to the drawing.
 */
#include "plan/draw/draw_openings.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "job/threshold.hpp"
#include "plan/draw/draw_kit.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "plan/windows.hpp"
#include "units/text.hpp"

namespace plan::symbols {

using namespace geom::exact;
using draw::Item;
using draw::moved;

namespace {

// Gaps and ticks are given as page sizes and converted by the scale num/den here, before they are
// added to plan lengths such as the band.
std::int64_t draw_openings_page(std::int64_t k, std::int64_t num, std::int64_t den) {
  return Scale{num, den}.world(k);
}

// (|n.x| x x + |n.y| x y) / 1024, truncated; 0 past 64 bits.
std::int64_t reach_across(View n, std::int64_t x, std::int64_t y) {
  // This is how far a box with half sizes x and y extends from its centre along n. For halves 50
  // and 10, n = (0, 1024) gives 10, and n = (724, 724) gives 43440 / 1024 = 42.
  const i128 sum = add_sat128(mul_sat128(sat_abs(n.x), x), mul_sat128(sat_abs(n.y), y));
  return quotient_or_none(sum, 1024).value_or(0);
}

draw::TextLook callout_look(const draw::Setup& setup, std::int64_t num, std::int64_t den) {
  return {setup.area_rule.shrunk(num, den, 90), false, false, draw::TextStyle::Small};
}

}  // namespace

draw::TextLook dimension_look(const draw::Setup& setup, std::int64_t num, std::int64_t den) {
  return {setup.dimension_rule.at(num, den), true, false, draw::TextStyle::Dimension};
}

Item label_out(const draw::TextLook& look, std::string text, draw::Ink ink,
               std::pair<View, View> wall, std::pair<std::int64_t, std::int64_t> inward,
               View anchor, std::int64_t distance, draw::Measure measure, std::int64_t num,
               std::int64_t den, draw::Subject subject) {
  // The text is measured here because it is moved into the label further down.
  const auto [hw, hh] = draw::half_of(measure(text, look), num, den);
  // The comparison is strict, so a wall at exactly 45 degrees keeps level text. The differences
  // are taken in 128 bits because subtracting two 64-bit coordinates can overflow.
  const bool turned = magnitude_of(i128{wall.second.x} - wall.first.x) <
                      magnitude_of(i128{wall.second.y} - wall.first.y);
  // The measured halves belong to level text, so a turned label swaps them. Both the reach and the
  // stored box depend on the swapped pair.
  const std::pair<std::int64_t, std::int64_t> half = turned ? std::pair{hh, hw} : std::pair{hw, hh};
  const View n = unit(inward.first, inward.second);
  const std::int64_t reach = reach_across(n, half.first, half.second);
  draw::Label label;
  label.look = look;
  label.subject = subject;
  label.text = std::move(text);
  // Adding the reach to the distance puts the label's near side, not its centre, at the requested
  // distance. The negation turns the inward normal into an outward step.
  label.centre = moved(anchor, sat_neg(sat_add(distance, reach)), n);
  label.half = half;
  label.ink = ink;
  label.turned = turned;
  return Item(Item::Text{std::move(label)});
}

std::string doorwall_label(const OpeningShape& opening) {
  const std::string width = opening.width.fmt_sheet();
  // A destination that is blank after trimming falls through to the floor code, and with neither
  // the label is the width alone.
  if (opening.exterior && opening.exterior->leads_to) {
    const std::string_view to = units::text::trim(*opening.exterior->leads_to);
    if (!to.empty()) return fmt::format("DW {} - to {}", width, to);
  }
  if (opening.to) return fmt::format("DW {} - to {}", width, *opening.to);
  return fmt::format("DW {}", width);
}

void window(const windows::WindowShape& shape, std::size_t index, std::int64_t band,
            draw::Measure measure, std::int64_t num, std::int64_t den, const draw::Setup& setup,
            std::vector<Item>& items) {
  const View n = unit(shape.inward.first, shape.inward.second);
  const auto [a, b] = shape.ends;
  // The depths run from the inner face to the outer one: a band of 96 gives lines at 0, 48 and 96.
  for (const std::int64_t depth : {std::int64_t{0}, band / 2, band})
    draw::push_line(items, moved(a, sat_neg(depth), n), moved(b, sat_neg(depth), n),
                    draw::Stroke::Window);
  items.push_back(label_out(dimension_look(setup, num, den), shape.label(), draw::Ink::RoomName,
                            shape.wall, shape.inward, {mid(a.x, b.x), mid(a.y, b.y)},
                            sat_add(band, draw_openings_page(4, num, den)), measure, num, den,
                            draw::Subject::Window{index}));
}

std::optional<draw::Bx> opening_marks(const OpeningShape& opening, std::int64_t band,
                                      draw::Measure measure, std::int64_t num, std::int64_t den,
                                      const draw::Setup& setup,
                                      const std::optional<CalloutRoom>& room,
                                      std::vector<Item>& items) {
  // Without ends there is no place on the wall to draw at, so nothing is appended.
  if (!opening.ends) return std::nullopt;
  const auto [a, b] = *opening.ends;
  const View m{mid(a.x, b.x), mid(a.y, b.y)};
  const std::int64_t w = opening.width.v;
  const View n = unit(opening.inward.first, opening.inward.second);
  const View d = unit(sat_sub(b.x, a.x), sat_sub(b.y, a.y));
  const std::int64_t w4 = draw_openings_page(4, num, den);

  View leader_start = moved(m, sat_neg(band), n);
  std::int64_t base = sat_add(w4, band);
  if (opening.kind == job::DoorKind::doorwall) {
    // Rows are start and end along the opening, then depth into the band. The panels overlap by a
    // tenth of the width: with w = 960 and a band of 96, one runs 0 to 528 at depth 32, the other
    // 432 to 960 at depth 64.
    const std::int64_t panels[2][3] = {{0, sat_mul(w, 11) / 20, band / 3},
                                       {sat_mul(w, 9) / 20, w, sat_mul(band, 2) / 3}};
    for (const auto& [from, to, depth] : panels)
      draw::push_line(items, moved(moved(a, from, d), sat_neg(depth), n),
                      moved(moved(a, to, d), sat_neg(depth), n), draw::Stroke::Doorwall);
    const std::int64_t e = sat_add(band, w4);
    const std::int64_t k = draw_openings_page(3, num, den);
    const View c = moved(a, sat_neg(e), n), dd = moved(b, sat_neg(e), n);
    draw::push_line(items, c, dd, draw::Stroke::Dimension);
    for (const View end : {c, dd})
      draw::push_line(items, moved(end, k, n), moved(end, sat_neg(k), n), draw::Stroke::Dimension);
    // Starting at e + k keeps the label clear of the ticks, which stick out k beyond the dimension
    // line.
    items.push_back(label_out(dimension_look(setup, num, den), doorwall_label(opening),
                              draw::Ink::RoomName, {opening.wall_start, opening.wall_end},
                              opening.inward, m, sat_add(e, k), measure, num, den,
                              draw::Subject::Doorwall{}));
    // The leader starts beyond the label's far side, and the callout beyond that.
    const draw::Label& label = *items.back().label();
    // Projects a label corner, taken relative to the opening's middle, onto the inward normal. The
    // result is in 1024ths and negative on the outside.
    const auto along_n = [&](std::int64_t sx, std::int64_t sy) {
      const i128 x = i128{label.centre.x} + sx * i128{label.half.first} - m.x;
      const i128 y = i128{label.centre.y} + sy * i128{label.half.second} - m.y;
      return add_sat128(mul_sat128(x, n.x), mul_sat128(y, n.y));
    };
    const i128 lower = std::min(along_n(-1, -1), along_n(1, 1));
    const std::optional<std::int64_t> q = quotient_or_none(-lower, 1024);
    // The leader never starts nearer than the label's near side, which is also the fallback when
    // the quotient does not fit. On a level wall with e + k = 152 and a label half height of 20,
    // the far side and so r is 192.
    const std::int64_t r = q ? std::max(*q, sat_add(e, k)) : sat_add(e, k);
    leader_start = moved(m, sat_neg(r), n);
    base = sat_add(r, w4);
  }
  // An interior doorwall ends here with its symbol already appended, so an empty result means no
  // callout, not that nothing was drawn.
  if (!opening.exterior) return std::nullopt;

  draw::push_line(items, moved(a, sat_neg(band), n), moved(b, sat_neg(band), n),
                  draw::Stroke::Threshold);
  const std::vector<std::string> lines = callout_lines(opening, *opening.exterior);
  const draw::TextLook head_look = dimension_look(setup, num, den);
  const draw::TextLook rest_look = callout_look(setup, num, den);
  std::vector<std::pair<std::int64_t, std::int64_t>> halves;
  std::int64_t widest = 0, tall = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Kept per line so that the placing loop below uses the same sizes the box was built from.
    halves.push_back(draw::half_of(measure(lines[i], i == 0 ? head_look : rest_look), num, den));
    widest = std::max(widest, halves.back().first);
    tall = sat_add(tall, halves.back().second);
  }
  // Summing half heights gives half the stack's height, so this is already the box's half height
  // with a margin of w4. Half heights 10, 8 and 8 with w4 = 32 give hh = 58.
  const std::int64_t hw = sat_add(widest, w4), hh = sat_add(tall, w4);
  const std::int64_t reach = reach_across(n, hw, hh);
  // The box's near side lands two w4 beyond base, which itself lies one w4 past the leader's
  // start.
  View centre = moved(m, sat_neg(sat_add(sat_add(base, sat_mul(w4, 2)), reach)), n);
  // The spot is settled before any callout item is appended, so a failed search leaves no partial
  // box, though the threshold line and doorwall symbol stay.
  if (room) {
    const std::optional<View> spot = callout_spot(*room, centre.x, centre.y, hw, hh, d);
    if (!spot) return std::nullopt;
    centre = *spot;
  }
  const draw::Bx box = draw::Bx::around(centre, hw, hh);
  const View tl{box.min_x, box.min_y}, tr{box.max_x, box.min_y}, br{box.max_x, box.max_y},
      bl{box.min_x, box.max_y};
  // drawn_symbol_boxes recognises the callout's backing by its Paper ink, so a different ink here
  // would drop the box from its result.
  draw::push_fill(items, {tl, tr, br, bl}, draw::Ink::Paper);
  draw::push_line(items, tl, tr, draw::Stroke::Callout);
  draw::push_line(items, tr, br, draw::Stroke::Callout);
  draw::push_line(items, br, bl, draw::Stroke::Callout);
  draw::push_line(items, bl, tl, draw::Stroke::Callout);
  // The end is taken from the final centre, so the leader follows a callout that was moved to
  // another spot.
  draw::push_line(items, leader_start, moved(centre, reach, n), draw::Stroke::Callout);
  std::int64_t cursor = sat_add(box.min_y, w4);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto [lw, lh] = halves[i];
    draw::Label label;
    label.look = i == 0 ? head_look : rest_look;
    label.subject = draw::Subject::Opening{};
    label.text = lines[i];
    // Adding each line's own half width to the left margin aligns the lines on the left, whatever
    // their lengths.
    label.centre = {sat_add(sat_add(box.min_x, w4), lw), sat_add(cursor, lh)};
    label.half = {lw, lh};
    label.ink = i == 0 ? draw::Ink::RoomName : draw::Ink::RoomSub;
    items.emplace_back(Item::Text{std::move(label)});
    cursor = sat_add(cursor, sat_mul(lh, 2));
  }
  return box;
}

std::vector<std::pair<View, View>> drawn_symbol_boxes(std::span<const Item> items) {
  std::vector<std::pair<View, View>> out;
  for (const Item& item : items) {
    if (const draw::Label* label = item.label()) {
      const draw::Subject& s = label->subject;
      // Text with any other subject is skipped. A callout yields its backing's box first, then one
      // for each of its lines.
      if (s.is<draw::Subject::Window>() || s.is<draw::Subject::Doorwall>() ||
          s.is<draw::Subject::Opening>() || s.is<draw::Subject::Furniture>()) {
        const draw::Bx box = draw::Bx::of_label(*label);
        out.emplace_back(View{box.min_x, box.min_y}, View{box.max_x, box.max_y});
      }
    } else if (const auto* fill = item.as<Item::Fill>(); fill && fill->ink == draw::Ink::Paper) {
      const auto box = span(fill->ring).value_or(std::pair<View, View>{});
      out.push_back(box);
    }
  }
  return out;
}

std::vector<std::pair<View, View>> symbol_boxes(const Plan& plan, draw::Measure measure,
                                                std::int64_t num, std::int64_t den,
                                                const draw::Setup& setup) {
  const std::int64_t band = plan.wall.v;
  std::vector<Item> scratch;
  // The index keeps counting across rooms and groups, so it identifies a window within the whole
  // plan and depends on this loop order.
  std::size_t index = 0;
  for (const Group& group : plan.groups)
    for (const RoomShape& room : group.rooms)
      for (const windows::WindowShape& shape : room.windows)
        window(shape, index++, band, measure, num, den, setup, scratch);
  for (const Group& group : plan.groups)
    for (const RoomShape& room : group.rooms)
      for (const OpeningShape& opening : room.openings)
        opening_marks(opening, band, measure, num, den, setup, std::nullopt, scratch);
  return drawn_symbol_boxes(scratch);
}

}  // namespace plan::symbols
