/*
 * Maps each drawing item to the layer that hides it, then tests that layer's bit. The item's type
 * picks the helper, and the helper sorts by ink role, stroke kind or label subject; an item
 * without a layer cannot be hidden.
 */
#include "grimsell/canvas/layers.hpp"

#include "plan/draw/draw_items.hpp"

namespace grimsell {

namespace {

using plan::draw::Item;
using plan::draw::Subject;
using LayersRole = plan::draw::Ink::Role;
using LayersKind = plan::draw::Stroke::Kind;

Layer layers_of_fill(LayersRole role) {
  switch (role) {
  case LayersRole::WindowLight: return Layer::Windows;
  // The plan's own colour masks a doorway's gap in the wall.
  case LayersRole::Paper: return Layer::Doors;
  case LayersRole::Furniture: return Layer::Furniture;
  // Any role without a case of its own goes with the rooms, so a new fill role is hidden with them
  // unless it is given a case.
  default: return Layer::Rooms;
  }
}

std::optional<Layer> layers_of_line(LayersKind kind) {
  switch (kind) {
  case LayersKind::Grid: return std::nullopt;
  case LayersKind::WallThin:
  case LayersKind::Wall:
  case LayersKind::Hatch: return Layer::Walls;
  case LayersKind::DoorBar:
  case LayersKind::Threshold:
  case LayersKind::Callout: return Layer::Doors;
  case LayersKind::StartArrow:
  case LayersKind::MarkLine:
  case LayersKind::Leader: return Layer::Dimensions;
  case LayersKind::Tread:
  case LayersKind::StairArrow:
  case LayersKind::Plank:
  case LayersKind::Pattern: return Layer::Rooms;
  case LayersKind::Window:
  case LayersKind::Doorwall:
  case LayersKind::Dimension: return Layer::Windows;
  case LayersKind::Furniture: return Layer::Furniture;
  case LayersKind::Joist: return Layer::Joists;
  }
  // Reached only for a value outside the listed kinds. With no default case, a compiler can warn
  // when a new kind is left out.
  return std::nullopt;
}

// Texts by what they label: the numbers and where they count from are dimensions; a room's
// own words are the room's.
Layer layers_of_text(const Subject& s) {
  if (s.is<Subject::RoomName>() || s.is<Subject::RoomArea>() || s.is<Subject::SeamDim>())
    return Layer::Rooms;
  if (s.is<Subject::Window>() || s.is<Subject::Doorwall>()) return Layer::Windows;
  if (s.is<Subject::Opening>()) return Layer::Doors;
  if (s.is<Subject::Furniture>()) return Layer::Furniture;
  if (s.is<Subject::Joist>()) return Layer::Joists;
  return Layer::Dimensions;  // numbers, zero corners, start letters, wall lengths
}

}  // namespace

std::optional<Layer> governing(const Item& item) {
  if (const auto* f = item.as<Item::Fill>()) return layers_of_fill(f->ink.role);
  if (const auto* l = item.as<Item::Line>()) return layers_of_line(l->stroke.kind);
  // Circles carry no kind that matters here; all of them go with the dimensions.
  if (item.as<Item::Circle>()) return Layer::Dimensions;
  if (const auto* t = item.as<Item::Text>()) return layers_of_text(t->label.subject);
  return std::nullopt;
}

bool shown(std::uint16_t layers, const Item& item) {
  const std::optional<Layer> layer = governing(item);
  // Layer numbers double as bit positions: Windows is 6, so its bit is 64, and a word of 64 hides
  // windows and doorwalls alone.
  return !layer || (layers & bit_of(*layer)) == 0;
}

}  // namespace grimsell
