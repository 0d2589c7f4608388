// Drawing items as one line of text each, for the golden item lists of the drawing tests and
// readable failures, and the golden-file check itself.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "plan/draw/draw_items.hpp"
#include "solve/testing.hpp"

namespace plan::testing {

// The role's number is the index, so the names must stand in the order of the enumerators. A role
// put in the middle shifts the later names, and one added without a name reads past the end.
inline std::string_view ink_name(draw::Ink ink) {
  static constexpr std::string_view names[] = {
      "grid",    "carpet",   "no-floor",     "hard-floor", "wall",     "wall-hatch",
      "plank",   "door-bar", "accent",       "room-name",  "room-sub", "start",
      "muted",   "measured", "transition",   "on",         "ish",      "filled",
      "changed", "product",  "window-light", "paper",      "furniture"};
  return names[static_cast<int>(ink.role)];
}

// Names are looked up by the kind's number, with the same need for matching order. The solid and
// filled flags are written for door bars alone, so a difference in them on another kind doesn't
// show in the text.
inline std::string stroke_name(draw::Stroke s) {
  static constexpr std::string_view names[] = {
      "grid",      "wall-thin",   "wall",    "hatch",     "door-bar", "start-arrow", "mark-line",
      "tread",     "stair-arrow", "leader",  "plank",     "pattern",  "window",      "doorwall",
      "dimension", "threshold",   "callout", "furniture", "joist"};
  std::string out(names[static_cast<int>(s.kind)]);
  if (s.kind == draw::Stroke::Kind::DoorBar)
    out += fmt::format("{}{}", s.solid ? " solid" : " dashed", s.filled ? " filled" : "");
  if (s.kind == draw::Stroke::Kind::MarkLine) out += fmt::format(" {}", s.mark & 7);
  return out;
}

inline std::string point_text(View p) { return fmt::format("({}, {})", p.x, p.y); }

// Tries each kind of item in turn and takes what is left as a text. A further kind needs its own
// branch before that point, or the null label would be dereferenced.
inline std::string item_text(const draw::Item& item) {
  using draw::Item;
  if (const auto* g = item.as<Item::Grid>()) return fmt::format("grid {}", g->step);
  if (const auto* f = item.as<Item::Fill>()) {
    std::string out = fmt::format("fill {}", ink_name(f->ink));
    if (f->ink.role == draw::Ink::Role::Product) out += fmt::format(" {}", f->ink.product);
    for (View p : f->ring) out += " " + point_text(p);
    return out;
  }
  if (const auto* l = item.as<Item::Line>())
    return fmt::format("line {} {} {}", stroke_name(l->stroke), point_text(l->a), point_text(l->b));
  if (const auto* c = item.as<Item::Circle>())
    return fmt::format("circle {} {}", point_text(c->centre), c->radius);
  // The label's subject isn't written, so two labels that differ in nothing else give the same
  // line.
  const draw::Label& label = *item.label();
  return fmt::format("text \"{}\" {} half ({}, {}) {}", label.text, point_text(label.centre),
                     label.half.first, label.half.second, ink_name(label.ink));
}

// Items keep their drawing order, so a mere reordering changes the golden text too.
inline std::string items_text(std::span<const draw::Item> items) {
  std::string out;
  for (const draw::Item& item : items) out += item_text(item) + "\n";
  return out;
}

// The items compared with the golden list testdata/draw/<name>.txt. To write the golden lists
// again after a deliberate change, run with GRIMSELL_UPDATE_GOLDEN=1 and review the difference.
inline void expect_golden(std::string_view name, std::span<const draw::Item> items) {
  SCOPED_TRACE(name);
  solve::testing::expect_golden(fmt::format("{}/draw/{}.txt", GRIMSELL_TESTDATA, name),
                                items_text(items));
}

}  // namespace plan::testing
