// What the product tests build their small layout records from: a room's entry, and the
// whole-house sample's editor, opened once and shared read-only.
#pragma once

#include "grimsell/canvas/samples_test_util.hpp"
#include "job/layout_record.hpp"
#include "plan/edit/editor.hpp"

#include <optional>
#include <string>

namespace grimsell::test_layouts {

// The room's entry naming the product (none: it follows the default), with its carpet choice and
// the no-product mark.
inline job::RoomLayout entry(std::string room, std::optional<std::string> product,
                             std::optional<bool> carpet = std::nullopt, bool no_product = false) {
  job::RoomLayout e = job::RoomLayout::make(std::move(room));
  e.product = std::move(product);
  e.carpet = carpet;
  if (no_product) e.no_product = true;
  return e;
}

// The whole-house sample: rooms LR (on the plan "Living room"), DR, FR, BR1, BR2, UH and the
// flight Stairs, with no layout record.
inline const plan::Editor& whole_house() {
  static const plan::Editor editor = test_samples::sample_editor("2026-06-22_whole-house");
  return editor;
}

}  // namespace grimsell::test_layouts
