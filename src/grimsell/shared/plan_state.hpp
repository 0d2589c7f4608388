// What the job window keeps between frames for the plan canvas, its tools and its typed entries:
// the picks of a door, the pointer's press and drag, the camera, the tape measure, the Split
// line, the By-wall run, the typed wall, size and stair values, the furniture request, and the
// toast. The canvas, the tools and the toasts fill these in and act on them; the records carry
// the fields the job window's frame and commands read, and nothing more.
#pragma once

#include "grimsell/canvas/camera.hpp"
#include "grimsell/canvas/lining.hpp"
#include "grimsell/canvas/records.hpp"
#include "grimsell/canvas/tape.hpp"
#include "grimsell/shared/flight_field_kind.hpp"
#include "grimsell/ui/window.hpp"
#include "plan/edit/by_wall.hpp"
#include "plan/edit/pick.hpp"
#include "plan/view.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace layout {
struct Layout;
}

namespace grimsell {

// The picked door, the press, the drag, the camera, the Split line, the typed wall and the size
// box are the canvas's own records (canvas/records.hpp, canvas/camera.hpp), the tape measure
// too (canvas/tape.hpp).

namespace shared {
// Which way a square wall, or one part of an angled one, goes.
enum class Way : std::uint8_t { Right = 0, Left = 1, Up = 2, Down = 3 };
// An angled wall typed as how far across and how far down, each with its way when picked.
struct Pair {
  std::string across;
  std::string down;
  bool on_down = false;  // typing goes into the down box
  std::optional<Way> across_way;
  std::optional<Way> down_way;
  friend bool operator==(const Pair&, const Pair&) = default;
};
// Where the pointer is on the plan while the tool draws, and whether Shift squares the wall.
struct Pointer {
  plan::View at;
  bool square = false;
  friend bool operator==(const Pointer&, const Pointer&) = default;
};
// The other rooms the drawing is tested against, with the editor revision and the wall thickness
// they were worked out for: the aim asks for them several times a frame.
struct OthersCache {
  std::shared_ptr<const std::vector<plan::walls_::Other>> rooms;
  // What a pointer's spot lines up with: the rooms' free faces and the plan's corners, the
  // costly part of an aim on a large plan.
  std::shared_ptr<const std::vector<Target>> targets;
  std::uint64_t revision = 0;
  units::Length wall{};
};
// The By-wall tool's drawing; its presence means the tool is drawing. Points are frame points
// (sixteenths, y up from the plan's frame origin).
struct WallDraw {
  std::optional<std::size_t> corner;         // another room's corner the start is offset from
  std::optional<std::size_t> fixing;         // the wall being typed again
  std::optional<plan::walls_::Run> offer;    // the shortened wall offered after running into a room
  std::optional<std::uint64_t> framed;       // the corners last brought into view, hashed
  std::string typed;                         // the plain entry's length
  std::optional<plan::walls_::Walls> walls;  // the start and the corners so far
  std::optional<Pair> pair;                  // the across-and-down entry
  std::optional<std::string> said;           // the drawing's message
  std::optional<Pointer> pointer;            // none while the pointer is off the plan
  std::optional<OthersCache> others;
  bool closing_one_more = false;  // no straight wall closed it: the next close adds one more
  bool open_floor = false;        // "Open floor, no wall": no wall between the new room and others
  std::optional<Way> way;         // picked for the plain entry
};

// Takes back the last wall, or the start when it is alone, with the entry and what hung on it.
void take_back(WallDraw& draw);
}  // namespace shared

// A stairs value being typed: the stairs room's id, the text so far and which value it sets.
struct FlightField {
  std::string room;
  std::string typed;
  FlightFieldKind kind = FlightFieldKind::Name;
  friend bool operator==(const FlightField&, const FlightField&) = default;
};

// A furniture click waiting for the furniture list: the plan point, the room, the screen point
// and the editor's revision when it was made.
struct FurnishAt {
  plan::View at;
  plan::pick::RoomRef room;
  ui::Vec screen;
  std::uint64_t revision = 0;
  friend bool operator==(const FurnishAt&, const FurnishAt&) = default;
};

// The last seam drag, kept until the carpet layout is made again with it: which lines moved (one
// butt of a fill, or every seam of the room), of which layout room, fill and butt, along which
// axis and how far. Meanwhile the plan shows the dragged lines at their new place over the old
// layout.
struct SeamMark {
  SeamKind kind = SeamKind::Lines;
  std::size_t layout_room = 0;
  std::size_t fill = 0;
  std::size_t butt = 0;
  job::Axis axis = job::Axis::x;
  std::int64_t distance = 0;
  friend bool operator==(const SeamMark&, const SeamMark&) = default;
};

// The carpet layout `held`, made from the plan groups `laid`, as it may still be shown over the
// plan groups `now`: every laid room whose room (by its group and room indices) has another
// outline or id now, or is missing from either, loses its pieces, seams, butts and warnings, so
// an edited room shows no carpet until its new layout comes while the other rooms keep theirs.
// Its fills and strips stay.
layout::Layout stale_layout(const layout::Layout& held, const std::vector<plan::Group>& laid,
                            const std::vector<plan::Group>& now);

// The mark a toast offers beside its message.
struct MarkOffer {
  enum class Kind : std::uint8_t { Quoted, HandedOff };
  Kind kind = Kind::HandedOff;
  bool on = true;
  friend bool operator==(const MarkOffer&, const MarkOffer&) = default;
};

// What the toast offers beside the message line's sentence.
enum class UndoOffer : std::uint8_t { Undo, Redo, Nothing };

// The toast made from the message line's newest sentence.
struct Toast {
  std::string text;
  std::optional<std::filesystem::path> file;
  double shown_at = 0.0;
  std::size_t undo_len = 0;
  std::size_t redo_len = 0;
  bool failed = false;
  std::optional<UndoOffer> step;  // Undo or Redo
  std::optional<MarkOffer> mark;
  friend bool operator==(const Toast&, const Toast&) = default;
};

}  // namespace grimsell
