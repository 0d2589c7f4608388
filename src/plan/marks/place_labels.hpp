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
// differences saturate. Nothing fails; nothing is kept between calls but the ring offsets a
// caller asks a placer to keep (`keep_rings`), which give the same spots as working them out.
//
// A placer refers to its plan (and to the plan's hole rings) without owning them: it must not
// outlive the plan. It refers to its judge `told` the same way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/draw/draw_spots.hpp"
#include "plan/view.hpp"

namespace plan {
struct Plan;
}

namespace plan::marks {

// ceil(n * den / num) with num and den read as at least 1, held at the 64-bit limit; a negative n
// counts as its magnitude.
std::int64_t px(std::int64_t n, std::int64_t num, std::int64_t den);

// Whether p lies on the room's floor outline, one of its closets or one of its connectors (on a
// side counts); holes are not looked at.
bool on_floor(const RoomShape& room, View p);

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

// A label placed so far, as the placing calls are handed it: its box and what it belongs to.
using Placed = std::pair<draw::Bx, What>;

// One placement attempt's result.
struct Kept {
  enum class State : std::uint64_t { Plain, Led, NotPlaced };
  State state = State::NotPlaced;
  draw::Segment leader{};  // (anchor, end), for Led only
  View spot{};             // the label's centre, when placed
  SpotTry how{};
  bool placed() const { return state != State::NotPlaced; }
  friend bool operator==(const Kept&, const Kept&) = default;
};

class Placer;
class CrowdCells;

// A placer's boxes and lines filed on a grid by what each can reach (place_leaders.cpp).
struct PlacerIndex;

// The obstacles of a placer near one search region, so that each candidate is tested against
// only those. Touching the region counts as near. It refers to the placer's lists and the
// caller's: they must outlive it.
//
// Through a placer whose index stands for its lists (`Placer::index`), the boxes and lines are
// not gathered into the lists below, which then stay empty: each test looks them up in the
// index's squares, keeping to those that touch the region as gathering keeps to them, so that it
// answers as a gathering would. The caller's placed labels and leaders are gathered either way.
struct Near {
  std::vector<const Ob*> obstacles{};  // labels, then grips and wall ends when asked
  std::vector<const draw::Segment*> lines{};
  std::vector<const draw::Segment*> heavy_lines{};
  std::vector<const Placed*> labels{};
  std::vector<const draw::Segment*> leaders{};

  static Near of(const Placer& placer, draw::Bx region, std::span<const Placed> placed,
                 std::span<const draw::Segment> leaders, bool grips, bool ends);

  // Whether a label box may stand here: overlapping no obstacle grown by its own margin nor a
  // label grown by `label_gap` (touching is clear), and no line or leader meeting the box grown
  // by `line_gap` (touching is not).
  bool clear(draw::Bx box, std::int64_t label_gap, std::int64_t line_gap) const;

  // Whether a leader (anchor, end) to the label box `own` may run here. Obstacles count shrunk by
  // 1 (so one 2 units across or less never stops it), labels other than `own` grown by `gap`;
  // lines are tested from `gap` along the leader on: at level 0 every line and leader, at level 1
  // the wall lines only, at level 2 none.
  bool leader_clear(draw::Segment leader, draw::Bx own, std::int64_t gap, std::uint8_t level) const;

private:
  // The lists above filed on a grid of squares over the region by the span each thing can reach
  // (labels grown by the placer's two gaps), so that a test looks only at the things filed in the
  // squares its box or leader covers. Both tests only ask whether some thing is in the way, so
  // which of them is found first doesn't matter.
  enum class Kind : std::uint8_t { obstacle, label, line, heavy, leader };
  struct Filed {
    Kind kind;
    std::uint32_t index;
  };
  void file(std::int64_t label_gap, std::int64_t line_gap);
  template <class Hit>
  bool any(Hit&& hit) const;
  template <class Hit>
  bool any_near(draw::Bx box, Hit&& hit) const;

  template <class Hit>
  bool indexed_obstacle(const draw::Bx& query, Hit&& hit) const;

  const Placer* placer_ = nullptr;      // with its index standing for its lists, else none
  const PlacerIndex* index_ = nullptr;  // that index
  bool grips_ = false;
  bool ends_ = false;
  draw::Bx region_{};
  int shift_ = 0;  // squares of side 2^shift_
  std::int64_t columns_ = 0;
  std::int64_t rows_ = 0;
  std::vector<std::uint32_t> starts_{};  // square k holds filed_[starts_[k] .. starts_[k + 1])
  std::vector<Filed> filed_{};
  std::vector<Filed> everywhere_{};  // things that would cover too many squares
  std::int64_t label_gap_ = 0;       // the gaps the labels are filed for
  std::int64_t line_gap_ = 0;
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
  // Brings the placer up to date with the items appended to its drawing from index `from` on,
  // so that it equals a placer made afresh with the drawing; the plan must be unchanged but for
  // its running numbers' hidden flags, which a placer doesn't read.
  void follow(const draw::Drawing& drawing, std::size_t from);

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
  // Whether the box lies over a hole, or shares some area with a piece of furniture's box (with
  // the drawing's `furniture_posts`): a number over either can't be read.
  bool over_a_post(draw::Bx box) const;

  // Where a label that found no spot is shown: the first try whose box is over no hole or piece
  // of furniture, else the first try, else the wish's spot.
  View first(const Want& want, std::int64_t hw, std::int64_t hh) const;

  // The leader from what the wish labels to the label's box: from the nearest point of its
  // segment (taken the wall's width back when the label lies behind the wall), or from its spot,
  // moved the wall gap on when it labels a hole's side; to that point held inside the box.
  static draw::Segment leader(const Plan& plan, std::int64_t wall_gap, const Want& want,
                              draw::Bx box);

  // One placement attempt: the tries in order, then for a running number the ring search with
  // leaders. `flags`: a nonzero low byte keeps clear of the grips, 256 of the wall ends.
  //
  // With `crowd` (marked from this placer, with `placed` and `leaders` added as they were), the
  // spots its cells show crowded are passed over untested; the answer is the same without it.
  Kept one_kept(const Want& want, std::int64_t hw, std::int64_t hh, std::span<const Placed> placed,
                std::span<const draw::Segment> leaders, std::uint16_t flags,
                const CrowdCells* crowd = nullptr) const;
  // Keeping clear of the wall ends, unless that only finds a leader longer by more than px(4).
  Kept one_told(const Want& want, std::int64_t hw, std::int64_t hh, std::span<const Placed> placed,
                std::span<const draw::Segment> leaders, std::uint8_t grips,
                const CrowdCells* crowd = nullptr) const;
  // Keeping clear of the grips, and over them (`over_grips`) only when nothing else is found.
  struct OneKept {
    Kept kept{};
    bool over_grips = false;
    friend bool operator==(const OneKept&, const OneKept&) = default;
  };
  OneKept one(const Want& want, std::int64_t hw, std::int64_t hh, std::span<const Placed> placed,
              std::span<const draw::Segment> leaders, const CrowdCells* crowd = nullptr) const;
  // `one_told` as its spot and leader, none when not placed.
  std::optional<std::pair<View, std::optional<draw::Segment>>> one_with(
      const Want& want, std::int64_t hw, std::int64_t hh, std::span<const Placed> placed,
      std::span<const draw::Segment> leaders, std::uint8_t grips) const;

  std::optional<std::int64_t> grip_gap{};
  std::vector<Ob> label_boxes{};
  std::vector<Ob> end_boxes{};
  std::vector<Ob> grip_boxes{};
  std::vector<draw::Segment> lines{};
  std::vector<draw::Segment> heavy_lines{};
  std::vector<std::span<const View>> holes{};
  std::vector<draw::Bx> furniture{};  // with the drawing's `furniture_posts`
  const Plan* plan = nullptr;
  std::int64_t num = 1;
  std::int64_t den = 1;
  std::int64_t base_gap = 0;
  std::int64_t label_margin = 0;
  std::int64_t line_margin = 0;
  std::int64_t wall_gap = 0;
  std::optional<Judge> told{};  // set by the caller before the first placement, if at all
  bool wide_rings = false;
  bool some_rooms = false;  // made for some rooms' grips: the drawing's wall lengths don't count
  // The sides of the drawing's wall pieces, each with its ends in order, sorted.
  std::vector<std::array<std::int64_t, 4>> wall_sides{};
  // The label, grip and end boxes and the lines above filed on a grid by the span each can reach,
  // so that a spot's test (through `Near`) looks only at the things filed where the spot lies,
  // not at every line of the drawing. Made by `with` (`file_lists`)
  // and dropped by `follow`; it stands for the lists as they were then, and a placer whose lists
  // were changed since (or copied) gathers by looking at everything, as one without it does.
  std::shared_ptr<const PlacerIndex> index{};
  void file_lists();

  // px(n) at this placer's scale.
  std::int64_t px(std::int64_t n) const { return marks::px(n, num, den); }

  // The ring search's spots around a wish's spot for a label of half extents (hw, hh) are
  // `draw::ring`'s, each the wish's spot moved by an offset that depends on the label's size
  // alone: the numbers of a drawing come in a few sizes, and zoomed out on a large plan nearly
  // every one of them goes through the ring search. `keep_rings` keeps a size's offsets, with the
  // least and the most of them on each axis; a size not kept has them worked out afresh, the
  // same offsets.
  struct KeptRing {
    std::int64_t hw = 0, hh = 0, num = 1, den = 1, count = 0;
    std::vector<View> offsets{};
    View low{}, high{};
  };
  void keep_rings(std::int64_t hw, std::int64_t hh);
  std::vector<KeptRing> kept_rings{};

private:
  // Each of `tries` in its order to `visit`, until it gives false; first `ahead` is told how
  // many there can be at most.
  template <class Visit, class Ahead>
  void each_try(const Want& want, std::int64_t hw, std::int64_t hh, Visit visit, Ahead ahead) const;
  // Gathers the lines and label boxes of the items; whether a line among them lies over a side
  // of a wall piece.
  bool take(std::span<const draw::Item> items);
  void ends_of(std::span<const draw::Item> items);
  bool judged(const Want& want, const Offer& offer) const;
  std::optional<Kept> beside(const Want& want, std::int64_t hw, std::int64_t hh,
                             std::span<const Placed> placed, std::span<const draw::Segment> leaders,
                             bool ends) const;
  Kept around(const Want& want, std::int64_t hw, std::int64_t hh, std::span<const Placed> placed,
              std::span<const draw::Segment> leaders, bool grips, bool ends,
              const CrowdCells* crowd) const;
};

}  // namespace plan::marks
