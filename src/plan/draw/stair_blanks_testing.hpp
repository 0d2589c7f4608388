// For the tests of the drawings that show stair flights: where a drawing leaves a flight's step
// line or walk line out with no text standing there. A line is cut only to keep a text legible,
// so every stretch of it left out must lie under one of the drawing's own texts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/plan.hpp"

namespace plan::testing {

// The stretches of every flight's step lines (whole) and of its walk line (between its first and
// last drawn piece: the head may be slid back) that `items` leave out, each described, where no
// text of `items` or of `more`, grown by the cut's margin of 3 page units at num / den, holds the
// stretch's middle. A line that is neither horizontal nor vertical is passed over.
inline std::vector<std::string> stair_blanks_without_text(const Plan& plan,
                                                          std::span<const draw::Item> items,
                                                          std::span<const draw::Label> more,
                                                          std::int64_t num, std::int64_t den) {
  using draw::Item;
  using draw::Stroke;
  const std::int64_t pad = Scale{num, den}.world(3);
  std::vector<draw::Bx> texts;
  for (const Item& item : items)
    if (const draw::Label* label = item.label())
      texts.push_back(draw::Bx::of_label(*label).grown(pad));
  for (const draw::Label& label : more) texts.push_back(draw::Bx::of_label(label).grown(pad));
  const auto under_text = [&](View p) {
    return std::ranges::any_of(texts, [&](const draw::Bx& b) {
      return b.min_x <= p.x && p.x <= b.max_x && b.min_y <= p.y && p.y <= b.max_y;
    });
  };
  std::vector<std::string> out;
  // The drawn pieces of a-b of the stroke's kind, as spans along the line.
  const auto check = [&](const std::string& room, View a, View b, Stroke::Kind kind, bool whole) {
    const bool vertical = a.x == b.x;
    if (!vertical && a.y != b.y) return;
    const std::int64_t fixed = vertical ? a.x : a.y;
    const std::int64_t lo = vertical ? std::min(a.y, b.y) : std::min(a.x, b.x);
    const std::int64_t hi = vertical ? std::max(a.y, b.y) : std::max(a.x, b.x);
    std::vector<std::pair<std::int64_t, std::int64_t>> pieces;
    for (const Item& item : items) {
      const Item::Line* line = item.as<Item::Line>();
      if (line == nullptr || line->stroke.kind != kind) continue;
      if (vertical ? (line->a.x != fixed || line->b.x != fixed)
                   : (line->a.y != fixed || line->b.y != fixed))
        continue;
      const std::int64_t s =
          vertical ? std::min(line->a.y, line->b.y) : std::min(line->a.x, line->b.x);
      const std::int64_t e =
          vertical ? std::max(line->a.y, line->b.y) : std::max(line->a.x, line->b.x);
      if (e < lo || s > hi) continue;
      pieces.emplace_back(std::max(s, lo), std::min(e, hi));
    }
    std::ranges::sort(pieces);
    std::int64_t from = whole || pieces.empty() ? lo : pieces.front().first;
    const std::int64_t to = whole || pieces.empty() ? hi : pieces.back().second;
    const auto gap = [&](std::int64_t s, std::int64_t e) {
      if (e <= s) return;
      const std::int64_t m = s + (e - s) / 2;
      const View mid = vertical ? View{fixed, m} : View{m, fixed};
      if (!under_text(mid))
        out.push_back(
            fmt::format("{}: the line through ({}, {}) and ({}, {}) is left out from {} "
                        "to {} under no text",
                        room, a.x, a.y, b.x, b.y, s, e));
    };
    for (const auto& [s, e] : pieces) {
      gap(from, s);
      from = std::max(from, e);
    }
    gap(from, to);
  };
  for (const Group& group : plan.groups)
    for (const RoomShape& room : group.rooms) {
      if (!room.flight) continue;
      for (const auto& [a, b] : room.flight->lines)
        check(room.name, a, b, Stroke::Kind::Tread, true);
      check(room.name, room.flight->arrow.first, room.flight->arrow.second,
            Stroke::Kind::StairArrow, false);
    }
  return out;
}

}  // namespace plan::testing
