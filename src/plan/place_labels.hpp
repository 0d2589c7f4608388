// The label placer: where a wall length, a running number or the "0" of a zero corner goes on one
// drawing of the plan, clear of walls, lines, symbols, holes, grips and the labels placed before
// it. A `Placer` is built once per drawing from the plan and the drawing's items (everything a
// label keeps clear of), then asked wish by wish (`Want`) for the spots to try (`tries`), the
// room test a spot must pass (`room_ok`) and the fallback spot of a label that found nothing
// (`first`).
//
// Margins are page units turned into plan units at the drawing's scale: px(n) is
// ceil(n * den / num), num and den read as at least 1, unsigned in 128 bits, held at the 64-bit
// limit. Directions are `plan::unit` values (1024 = 1); products go through 128 bits, sums and
// differences saturate. Nothing fails; nothing is kept between calls.
//
// A placer refers to its plan (and to the plan's hole rings) without owning them: it must not
// outlive the plan. It refers to its judge `told` the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "plan/draw_clear.hpp"
#include "plan/draw_items.hpp"
#include "plan/draw_spots.hpp"
#include "plan/view.hpp"

namespace plan {
struct Plan;
}

namespace plan::marks {

// ceil(n * den / num) with num and den read as at least 1, held at the 64-bit limit; a negative n
// counts as its magnitude.
std::int64_t px(std::int64_t n, std::int64_t num, std::int64_t den);

// A box a label keeps clear of, and its own clearance: a label box may not overlap `bx` grown by
// `margin` on every side.
struct Ob {
  draw::Bx bx{};
  std::int64_t margin = 0;
  friend bool operator==(const Ob&, const Ob&) = default;
};

// What a wish and its label belong to. `group` is the group index in every kind; `mark` is the
// run mark's index in its group and 0 for the other kinds. A length's room is the wish's `room`.
struct What {
  enum class Tag : std::uint64_t { Mark, Zero, Length };
  Tag tag = Tag::Mark;
  std::size_t group = 0;
  std::size_t mark = 0;

  static constexpr What run(std::size_t group, std::size_t mark) {
    return {Tag::Mark, group, mark};
  }
  static constexpr What zero(std::size_t group) { return {Tag::Zero, group, 0}; }
  static constexpr What length(std::size_t group) { return {Tag::Length, group, 0}; }
  friend bool operator==(const What&, const What&) = default;
};

// One placement wish.
struct Want {
  draw::TextLook look{};
  std::optional<std::size_t> room{};     // in the group of `what`
  std::optional<std::size_t> opening{};  // of that room, for a number on an opening
  std::pair<View, View> ends{};          // of the pin or the wall
  View point{};                          // the pin's point or the wall's middle
  std::pair<std::int64_t, std::int64_t> normal{};
  std::uint8_t kind = 0;                         // the pin's kind, 0 to 4; 1 for a wall length
  std::optional<std::pair<View, View>> along{};  // the segment the label may slide along
  std::optional<std::int64_t> gap{};             // its own distance from what it labels
  What what{};
  std::string text{};
  View spot{};                                  // where the tries start
  std::pair<std::int64_t, std::int64_t> out{};  // pushed away along this, any length
  bool turned = false;       // drawn a quarter turn: the caller swaps its measured size
  bool flip = false;         // pushed against `out`, centre kept off the room's floor
  bool toward_hole = false;  // its normal was turned toward a hole: it keeps the wall's width too
  friend bool operator==(const Want&, const Want&) = default;
};

// One spot to try: `far` spots lie on the outer rings and are used only with a leader line.
struct Try {
  View spot{};
  bool far = false;
  std::int64_t ring = 0;
  friend bool operator==(const Try&, const Try&) = default;
};

// What a judge of spots is shown before a spot is taken.
struct Offer {
  std::optional<std::pair<View, View>> leader{};  // (anchor, end)
  SpotTry how{};
  std::size_t group = 0;
  std::size_t mark = 0;  // a run mark's; 0 for the other kinds
  View spot{};
  std::pair<std::int64_t, std::int64_t> half{};
};

// A judge of spots, referring to the caller's callable without owning it: the callable must
// outlive the placer it is set on.
class Judge {
public:
  template <class F>
  requires(!std::is_same_v<std::remove_cv_t<F>, Judge> &&
           std::is_invocable_r_v<bool, F&, const Offer&>)
      Judge(F& judge)  // NOLINT: any judge converts
      : object_(const_cast<void*>(static_cast<const void*>(&judge))),
        call_([](void* object, const Offer& offer) -> bool {
          return (*static_cast<F*>(object))(offer);
        }) {}

  bool operator()(const Offer& offer) const { return call_(object_, offer); }

private:
  void* object_;
  bool (*call_)(void*, const Offer&);
};

class Placer {
public:
  // Everything a label of this drawing keeps clear of. `rooms` names the (group, room) pairs
  // whose grips are drawn: then only their grips are gathered, and the wall lengths already in
  // the drawing are no obstacles (they are being placed again). Without it, grips are gathered
  // only when the drawing's setup draws them.
  static Placer with(const Plan& plan, const draw::Drawing& drawing,
                     std::optional<std::span<const std::pair<std::size_t, std::size_t>>> rooms);
  static Placer of(const Plan& plan, const draw::Drawing& drawing) {
    return with(plan, drawing, std::nullopt);
  }

  // The spots to try for a label of half extents (hw, hh), in the order they are tried: ring by
  // ring (the first distance, the grip ring, the second, the far rings of a running number), on
  // each ring the slides 0, +step, -step, +2 step, ... within the slide range.
  std::vector<Try> tries(const Want& want, std::int64_t hw, std::int64_t hh) const;

  // Whether a label centred on `spot` passes the room test of its wish: off the room's floor when
  // flipped, else all four box corners on it (outline, closets or connectors; edges count). A
  // wish without a room, or with one out of range, passes.
  bool room_ok(const Want& want, View spot, std::int64_t hw, std::int64_t hh) const;

  // Whether the box lies over one of the rings (a corner in one, or one of its sides meeting the
  // box: touching counts).
  static bool over_a_hole(std::span<const std::span<const View>> holes, draw::Bx box);

  // Where a label that found no spot is shown: the first try whose box is over no hole, else the
  // first try, else the wish's spot.
  View first(const Want& want, std::int64_t hw, std::int64_t hh) const;

  std::optional<std::int64_t> grip_gap{};
  std::vector<Ob> label_boxes{};
  std::vector<Ob> end_boxes{};
  std::vector<Ob> grip_boxes{};
  std::vector<draw::Segment> lines{};
  std::vector<draw::Segment> heavy_lines{};
  std::vector<std::span<const View>> holes{};
  const Plan* plan = nullptr;
  std::int64_t num = 1;
  std::int64_t den = 1;
  std::int64_t base_gap = 0;
  std::int64_t label_margin = 0;
  std::int64_t line_margin = 0;
  std::int64_t wall_gap = 0;
  std::optional<Judge> told{};  // set by the caller before the first placement, if at all
  bool wide_rings = false;

  // px(n) at this placer's scale.
  std::int64_t px(std::int64_t n) const { return marks::px(n, num, den); }
};

}  // namespace plan::marks
