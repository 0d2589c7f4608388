// What the canvas keeps between frames so that the plan is drawn once per edit and zoom, not once
// a frame: the base drawing, its one-room wall lengths, the placed running numbers, their one-room
// placing, the walls as drawn in one look, the grid mesh, the height tags' spots, the
// emphasised rooms' drawing and the plan texts' measured sizes (`text_sizes.hpp`). Each holds
// while its key is equal in every field; a pan changes only the grid mesh's key, and an edit that
// leaves the plan as it was (the editor's plan revision) none of the plan's. The job window holds
// one of these for its canvas.
#pragma once

#include "app/grid.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/ui/painter.hpp"
#include "grimsell/ui/ui.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/draw/draw_walls.hpp"
#include "plan/marks/place_marks.hpp"

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace report::seams {
struct PieceMarks;
}

namespace grimsell {

struct HeightsPlaced;
struct TextSizes;

using RoomAt = std::pair<std::size_t, std::size_t>;  // (group, room)

struct BaseKey {
  std::uint64_t revision = 0;  // the editor's plan revision
  Fraction zoom;
  float pixels_per_point = 1.0f;
  bool numbers = false;  // wall lengths (or seams) shown rather than running numbers
  friend bool operator==(const BaseKey&, const BaseKey&) = default;
};
struct RoomLengthsKey {
  BaseKey base;
  RoomAt room;
  friend bool operator==(const RoomLengthsKey&, const RoomLengthsKey&) = default;
};
struct MarksKey {
  Fraction zoom;
  std::uint64_t revision = 0;  // the editor's plan revision
  friend bool operator==(const MarksKey&, const MarksKey&) = default;
};
struct RoomMarksKey {
  MarksKey marks;
  RoomAt room;
  friend bool operator==(const RoomMarksKey&, const RoomMarksKey&) = default;
};
// The walls change with the zoom only through their look (band, hatching), which stays the same
// over most wheel steps: kept for the committed plan's revision in one look.
struct WallsKey {
  std::uint64_t revision = 0;  // the editor's plan revision
  plan::draw::WallLook look;
  friend bool operator==(const WallsKey&, const WallsKey&) = default;
};
struct GridKey {
  ui::Rect canvas;
  app::grid::Paper paper;
  ui::Vec offset;
  ImU32 thin = 0;
  ImU32 heavy = 0;
  float scale = 0.0f;
  float pixels_per_point = 1.0f;
  friend bool operator==(const GridKey&, const GridKey&) = default;
};

// What the Seams view's piece labels were placed for: the layout (the editor revision it was made
// for; none without one), the plan (the editor's plan revision), the zoom and the display. A
// layout gone out of date by an edit that left the plan as it was shows the same pieces, only
// faded: their labels stay.
struct PiecesOf {
  std::optional<std::uint64_t> layout;
  std::uint64_t revision = 0;
  Fraction zoom;
  float pixels_per_point = 1.0f;
  friend bool operator==(const PiecesOf&, const PiecesOf&) = default;
};

// A value and the key it was made for.
template <class Key, class Value>
struct Cached {
  Key key;
  Value value;
};

// The value for the key: the kept one when its key is equal, else `make()`, kept.
template <class Key, class Value, class Make>
const Value& through(std::optional<Cached<Key, Value>>& slot, const Key& key, Make make) {
  if (!slot || !(slot->key == key)) slot.emplace(Cached<Key, Value>{key, make()});
  return slot->value;
}

// The piece labels for a layout placed ahead on the layout thread, and the opening boxes they
// kept clear of: taken in place of placing them again only for an equal key and equal boxes.
struct PiecesAhead {
  PiecesOf key;
  std::vector<std::pair<plan::View, plan::View>> symbols;
  std::shared_ptr<const report::seams::PieceMarks> marks;
};

// What the last piece labels were placed with, beside their key: the opening boxes and the text
// zoom. A layout run for the plan as it still is places its labels ahead with these.
struct PiecesMade {
  PiecesOf key;
  std::vector<std::pair<plan::View, plan::View>> symbols;
  ui::Zoom text_zoom;
};

// What the emphasised rooms' drawing was made for: the editor's plan revision, the zoom, the
// pixels a point of text takes, the rooms and how they are shown, and the frame's drawing it took
// their words from (kept beside the drawing and compared whole, as a frame's numbers move with a
// pick or a room move).
struct EmphasisKey {
  std::uint64_t revision = 0;
  Fraction zoom;
  float pixels_per_point = 1.0f;
  bool move = false;
  bool numbers = false;
  std::uint16_t layers = 0;
  bool pattern = false;
  std::vector<RoomAt> rooms;
  friend bool operator==(const EmphasisKey&, const EmphasisKey&) = default;
};
struct EmphasisKept {
  plan::draw::Drawing frame;
  plan::draw::Drawing drawing;
};

struct Caches {
  std::optional<Cached<BaseKey, plan::draw::Drawing>> base;
  std::optional<Cached<RoomLengthsKey, plan::draw::Drawing>> room_lengths;
  std::optional<Cached<MarksKey, plan::marks::Marks>> marks;
  std::optional<Cached<RoomMarksKey, plan::marks::Marks>> room_marks;
  std::optional<Cached<WallsKey, std::shared_ptr<plan::draw::WallsDrawn>>> walls;
  std::optional<Cached<GridKey, std::shared_ptr<const ui::Mesh>>> grid;
  std::optional<Cached<PiecesOf, std::shared_ptr<const report::seams::PieceMarks>>> pieces;
  std::shared_ptr<const HeightsPlaced> heights;  // the height tags' spots, with what they hold for
  std::optional<PiecesAhead> pieces_ahead;
  std::optional<PiecesMade> pieces_made;
  std::optional<Cached<EmphasisKey, EmphasisKept>> emphasised;
  std::shared_ptr<TextSizes> text_sizes;  // with the fonts, look and text zoom they hold for
};

}  // namespace grimsell
