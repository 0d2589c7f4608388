// Where a cut's label goes on the cut plan: the clear part of a cut between the pieces nested in
// it (`label_room`), the label forms tried from the fullest to the barest, upright before turned
// (`Ctx::label_pick`, ctx.hpp), and a free spot beside the cut with a clear leader when nothing
// fits inside (`spot_beside`). The cut plan's contents use the first two to know which cuts can't
// show their size; its pages use all three.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "report/cut.hpp"
#include "report/track.hpp"

namespace report::draw {

// A rectangle of the roll: x across, y along, in sixteenths.
struct LabelRoom {
  units::Length x0;
  units::Length x1;
  units::Length y0;
  units::Length y1;
  friend bool operator==(const LabelRoom&, const LabelRoom&) = default;
};

// The largest rectangle of the slot's own that no nested slot of the drop covers (the first
// found of equal areas); a nested slot's, or one that nothing nests in, is its whole rectangle.
LabelRoom label_room(std::span<const cut::Slot> slots, const cut::Slot& slot);

// The largest rectangle of the slot's floor (inside its outline and outside its holes) that no
// nested slot of the drop covers, the first found of equal areas; none for a slot without an
// outline or a floor with no such rectangle. A label picked for the label room can stand over
// the waste a cut keeps beside an outline that isn't a rectangle, or over a post's hole: this is
// where it goes instead (`Ctx::label_room_at`, ctx.hpp).
std::optional<LabelRoom> floor_room(std::span<const cut::Slot> slots, const cut::Slot& slot);

// The parts a label line can show.
enum class LabelPart : std::uint8_t {
  piece = 0,   // "3.2"
  room = 1,    // the room words
  size = 2,    // the cut's size
  before = 3,  // the room words before their first " · "
  after = 4,   // the room words after it
};

struct LabelForm {
  std::vector<LabelPart> parts{};
  float factor = 1.0f;  // of the lines' full sizes
  friend bool operator==(const LabelForm&, const LabelForm&) = default;
};

struct LabelPick {
  LabelForm form{};
  bool turned = false;  // the lines read along the cut, a quarter turn
  bool has_size() const;
  // Whether it shows the room words' end, where a stair piece says its steps.
  bool has_steps() const;
  friend bool operator==(const LabelPick&, const LabelPick&) = default;
};

// The twelve forms in the order they are tried; room words holding " · " print over two lines
// in the forms that show the room.
std::vector<LabelForm> label_forms(std::string_view room);

// The window a spot must stay in, and the band a spot must stay within when `band` is set.
struct SpotFrame {
  Bx window{};
  bool band = false;
  float band_top = 0.0f;
  float band_bottom = 0.0f;
};

using Polygon = std::vector<V>;

// Whether a point lies inside a polygon by the even-odd rule.
bool inside(std::span<const V> polygon, V p);

// The offsets (a, b) tried around a cut, nearest first: a and b from -40 to 40, ordered by
// (a² + b², |a|, |b|), ties left before right and above before below.
std::span<const std::pair<int, int>> beside_offsets();

// The text box (tw by th) of the first free spot on a 4 px grid around the anchor box's centre,
// or none: inside the window (and the band), its centre outside the room box, clear of every
// taken and blocked polygon at its edge-inclusive samples, with a leader to the anchor that
// crosses no taken polygon outside the room box unless that polygon holds the anchor too.
std::optional<Bx> spot_beside(Bx anchor, Bx room, const SpotFrame& frame, float tw, float th,
                              std::span<const Polygon> taken, std::span<const Polygon> blocked);

}  // namespace report::draw
