#include "plan/draw/furniture_labels.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string>

#include "geom/exact.hpp"
#include "plan/draw/draw_kit.hpp"
#include "plan/plan.hpp"
#include "units/text.hpp"

namespace plan::furniture {

namespace {

using geom::exact::sat_add;
using geom::exact::sat_sub;
using FurnitureLabelsBox = std::pair<View, View>;

FurnitureLabelsBox box_of(const draw::Label& label) {
  return {{sat_sub(label.centre.x, label.half.first), sat_sub(label.centre.y, label.half.second)},
          {sat_add(label.centre.x, label.half.first), sat_add(label.centre.y, label.half.second)}};
}

// Whether the block of width w and height h, centred on x with its top at `top`, keeps m clear
// of the box; a gap of exactly m is clear.
bool clear_of(std::int64_t x, std::int64_t top, std::int64_t w, std::int64_t h, std::int64_t m,
              const FurnitureLabelsBox& b) {
  return sat_add(sat_add(x, w / 2), m) <= b.first.x ||
         sat_add(b.second.x, m) <= sat_sub(x, w / 2) || sat_add(sat_add(top, h), m) <= b.first.y ||
         sat_add(b.second.y, m) <= top;
}

struct Line {
  std::string text;
  std::pair<std::int64_t, std::int64_t> half;
};

// The lines of one piece's label at the first size, wording and spot that fit, appended to
// `items` and `obstacles`; nothing when none fits.
void label_piece(const FurnitureShape& f, std::size_t number, const LabelContext& c, std::int64_t m,
                 std::vector<draw::Item>& items, std::vector<FurnitureLabelsBox>& obstacles) {
  const std::string name(units::text::trim(f.piece.name));
  const std::string sizes = fmt::format("{} x {}", f.piece.width.text, f.piece.depth.text);
  std::vector<std::vector<std::string>> wordings{{f.label()}};
  if (!name.empty()) {
    wordings.push_back({name, sizes});
    wordings.push_back({name});
  }
  const std::int64_t x0 = sat_add(f.min.x, m);
  const std::int64_t x1 = sat_sub(f.max.x, m);
  const std::int64_t y0 = sat_add(f.min.y, m);
  const std::int64_t y1 = sat_sub(f.max.y, m);
  const std::int64_t room_w = sat_sub(x1, x0);
  const std::int64_t room_h = sat_sub(y1, y0);
  const std::int64_t num = c.scale.pixels;
  const std::int64_t den = c.scale.units;
  for (const std::int64_t percent : {100, 85, 70}) {
    const draw::TextLook look{c.rule.shrunk(num, den, percent), true, false,
                              draw::TextStyle::Small};
    for (const auto& wording : wordings) {
      std::vector<Line> lines;
      std::int64_t w = 0;
      std::int64_t h = 0;
      for (const std::string& text : wording) {
        const auto half = draw::half_of(c.measure(text, look), num, den);
        w = std::max(w, sat_add(half.first, half.first));
        h = sat_add(h, sat_add(half.second, half.second));
        lines.push_back({text, half});
      }
      if (w > room_w || h > room_h) continue;
      const std::array<std::int64_t, 3> tops{sat_sub(geom::exact::mid(y0, y1), h / 2), y0,
                                             sat_sub(y1, h)};
      const std::array<std::int64_t, 3> xs{geom::exact::mid(x0, x1), sat_add(x0, w / 2),
                                           sat_sub(x1, w / 2)};
      for (const std::int64_t top : tops) {
        for (const std::int64_t x : xs) {
          const bool clear = std::all_of(
              obstacles.begin(), obstacles.end(),
              [&](const FurnitureLabelsBox& b) { return clear_of(x, top, w, h, m, b); });
          if (!clear) continue;
          std::int64_t y = top;
          for (Line& line : lines) {
            draw::Label label{look,
                              draw::Subject{draw::Subject::Furniture{number}},
                              std::move(line.text),
                              {x, sat_add(y, line.half.second)},
                              line.half,
                              draw::Ink::RoomName,
                              false};
            y = sat_add(y, sat_add(line.half.second, line.half.second));
            obstacles.push_back(box_of(label));
            items.emplace_back(draw::Item::Text{std::move(label)});
          }
          return;
        }
      }
    }
  }
}

}  // namespace

void furniture_boxes(const std::vector<Group>& groups, std::vector<draw::Item>& items) {
  for (const Group& group : groups) {
    for (const RoomShape& room : group.rooms) {
      for (const FurnitureShape& f : room.furniture) {
        const View a = f.min;
        const View b{f.max.x, f.min.y};
        const View c = f.max;
        const View d{f.min.x, f.max.y};
        draw::push_fill(items, {a, b, c, d}, draw::Ink::Furniture);
        draw::push_line(items, a, b, draw::Stroke::Furniture);
        draw::push_line(items, b, c, draw::Stroke::Furniture);
        draw::push_line(items, c, d, draw::Stroke::Furniture);
        draw::push_line(items, d, a, draw::Stroke::Furniture);
      }
    }
  }
}

void furniture_labels_avoiding(const std::vector<Group>& groups, const LabelContext& context,
                               std::vector<draw::Item>& items,
                               const std::vector<std::pair<View, View>>& boxes) {
  std::vector<FurnitureLabelsBox> obstacles;
  for (const draw::Item& item : items) {
    if (const draw::Label* label = item.label()) obstacles.push_back(box_of(*label));
  }
  obstacles.insert(obstacles.end(), boxes.begin(), boxes.end());
  const std::int64_t m = context.scale.world(3);
  std::size_t number = 0;
  for (const Group& group : groups) {
    for (const RoomShape& room : group.rooms) {
      for (const FurnitureShape& f : room.furniture) {
        label_piece(f, number, context, m, items, obstacles);
        ++number;
      }
    }
  }
}

std::vector<draw::Label> furniture_labels_clear_of(
    const Plan& plan, const LabelContext& context, const std::vector<draw::Item>& items,
    const std::vector<draw::Label>& labels, const std::vector<std::pair<View, View>>& segments) {
  std::vector<draw::Item> working;
  for (const draw::Item& item : items) {
    const draw::Label* label = item.label();
    if (label && !label->subject.is<draw::Subject::Furniture>()) working.push_back(item);
  }
  for (const draw::Label& label : labels) working.emplace_back(draw::Item::Text{label});
  std::vector<std::pair<View, View>> boxes;
  boxes.reserve(segments.size());
  for (const auto& [a, b] : segments) {
    boxes.push_back(
        {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
  }
  const std::size_t before = working.size();
  furniture_labels_avoiding(plan.groups, context, working, boxes);
  std::vector<draw::Label> out;
  out.reserve(working.size() - before);
  for (std::size_t i = before; i < working.size(); ++i) out.push_back(*working[i].label());
  return out;
}

}  // namespace plan::furniture
