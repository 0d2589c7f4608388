// Room names and areas on the plan drawing. Each room gets a two-line block (name over area)
// inside it at the largest size of its ladder that fits; a room too small for any block keeps
// its area inside when that fits and has its name set above the room at the end of the build
// (`name_above`), at the first spot clear of every text, symbol, line and room outline whose
// leader, when the spot needs one to read as the room's, runs over no other room's floor.
//
// Also here, the candidate generators the label placers share: `ring`, spots on 16-direction
// rings around a point, and `squares` with `LineGrid`, the cell index that keeps the line test
// of a candidate to the few cells its box covers.
//
// All integer, sixteenths of an inch, sums saturating; nothing fails and nothing is kept between
// calls but the floors' cells a caller keeps in a `FloorsKept` (the answers are the same).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "geom/exact.hpp"
#include "plan/draw/cell_marks.hpp"
#include "plan/draw/cross_rings.hpp"
#include "plan/draw/draw_clear.hpp"
#include "plan/draw/draw_items.hpp"
#include "plan/view.hpp"

namespace plan {
struct Plan;
}

namespace plan::draw {

// Candidate centres for a text of half extents (hw, hh) around p: `count` rings, ring g
// `step` x g page units out plus the text's own reach in each of 16 directions (clockwise on
// screen from +x), ring 1 first. Nothing for a count of 0 or less.
std::vector<View> ring(View p, std::int64_t hw, std::int64_t hh, std::int64_t num, std::int64_t den,
                       std::int64_t count, std::int64_t step);
// What `ring` adds to p for each of its spots, in its order: spot k is p moved by offset k, each
// part added saturating, whatever p is. The names of one size try the same rings round every room,
// so the offsets are worked out once for all of them.
std::vector<View> ring_offsets(std::int64_t hw, std::int64_t hh, std::int64_t num, std::int64_t den,
                               std::int64_t count, std::int64_t step);

// The cells a box from (min_x, min_y) to (max_x, max_y) covers: each bound divided by the cell
// size rounding toward minus infinity (so -1 lies in cell -1). `cell` must be at least 1.
Cells squares(std::int64_t min_x, std::int64_t max_x, std::int64_t min_y, std::int64_t max_y,
              std::int64_t cell);

// Boxes filed by cell, each under its place in the caller's list, so that a test of a
// candidate's box walks only the boxes filed where it lies (one that covers several
// of its cells comes once for each). A box covering more than 4096 cells is kept on a short list
// that every test walks instead.
class BoxGrid {
public:
  explicit BoxGrid(std::int64_t cell);  // cells of that side or the next power of two
  void add(const Bx& box, std::size_t index);
  // Whether `test` holds for the index of some box filed in a cell the closed box covers.
  template <class Test>
  bool any_near(const Bx& box, Test test) const {
    for (const std::size_t i : long_)
      if (test(i)) return true;
    const std::optional<Cells> c = cells_of(box);
    if (!c) return std::ranges::any_of(all_, test);
    for (std::int64_t x = c->c0; x <= c->c1; ++x)
      for (std::int64_t y = c->r0; y <= c->r1; ++y) {
        const std::vector<std::size_t>* found = at(x, y);
        if (found != nullptr && std::ranges::any_of(*found, test)) return true;
      }
    return false;
  }

private:
  // The cells the box covers, or none when they are too many to walk.
  std::optional<Cells> cells_of(const Bx& box) const;
  // A cell's boxes, or none when it holds none; `file` makes the cell when it is new.
  const std::vector<std::size_t>* at(std::int64_t x, std::int64_t y) const;
  std::vector<std::size_t>& file(std::int64_t x, std::int64_t y);
  int shift_ = 0;  // cells of side 2^shift_
  // The cells that hold boxes, in a table of open slots probed in turn from the cell's hash: a
  // label search looks cells up millions of times, and a slot is found without a division or a
  // node to follow.
  struct Slot {
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool used = false;
    std::vector<std::size_t> boxes{};
  };
  std::vector<Slot> slots_{};
  std::size_t used_ = 0;
  std::vector<std::size_t> long_;
  std::vector<std::size_t> all_;
};

// Obstacle lines indexed by cell, each filed by its box. A segment covering more than 4096 cells
// is kept on a short list that every test walks instead of filling the map. The cells are a
// dense array over the lines' bounds, no larger than `cell` and small enough that a cell holds
// about one line: a plan zoomed out to fit many rooms packs them into few of the caller's
// squares, and a test would else walk every line of a crowd it doesn't touch.
class LineGrid {
public:
  LineGrid(std::vector<Segment> segments, std::int64_t cell);
  // Whether some segment shares a point with the closed box.
  bool touches(const Bx& box) const;
  // The side the grid of these segments starts from for a caller's `cell`: grids of the same
  // segments and the same start are the same grid.
  static std::int64_t start_side(std::span<const Segment> segments, std::int64_t cell);
  std::int64_t start_side() const { return start_; }
  std::span<const Segment> segments() const { return segments_; }

private:
  std::vector<Segment> segments_;
  std::int64_t start_ = 1;
  std::int64_t cell_ = 1;
  Cells range_{0, -1, 0, -1};            // the columns and rows the array covers
  std::vector<std::uint32_t> starts_{};  // per cell, row by row, its first place in `filed_`
  std::vector<std::uint32_t> filed_{};   // the segments of every cell, cell after cell
  std::vector<std::uint32_t> long_{};
};

// Labels room (group g, room r): appends the name and area block, or the area alone, and puts a
// name that found no room inside on `later`, for `name_above` at the end of the build. Neither
// text inside may overlap a box of `keep_clear`: a box drawn over a room, such as a hole's before
// it is cut, keeps its words off the room's this way. The words are tried at the room's label spot
// first, then at each of `also_at` in turn, clear of that spot's own boxes, at every size at one
// spot before the next spot.
struct LabelSpot {
  View at;
  std::span<const Bx> keep_clear;
};
void room_label(const Plan& plan, std::size_t g, std::size_t r, const Setup& setup, Measure measure,
                std::int64_t num, std::int64_t den, std::vector<Item>& items,
                std::vector<Label>& later, std::span<const Bx> keep_clear = {},
                std::span<const LabelSpot> also_at = {});

// The floors marked on a lattice of fine cells, for a room name's test of whether a spot lies on
// some floor: whether some floor holds the whole cell, or else whether some floor's side meets
// it, and which.
struct FloorCells {
  Lattice lattice;
  std::vector<std::uint8_t> state;  // each cell's, row by row; empty: walk the cells
  // The floors whose sides meet each cell, by their places in the list marked: cell i's from
  // floors_from[i] to floors_from[i + 1]. A point in a cell that no side of a floor meets lies
  // in that floor only if the whole cell does.
  std::vector<std::uint32_t> floors_from;
  std::vector<std::uint32_t> floors_met;
};

// The floor cells last marked, with the floors' points and the lattice they were marked for. A
// wheel step draws the plan again at a new zoom, but its floors stay where they were in plan
// units and the fine cells keep their side over several steps: such a drawing takes the cells
// marked before rather than marking them again. The points are compared whole, so a changed
// floor (or a floor more or less) marks them afresh. So too the grid of the lines that stay
// where they were (walls, doors, planks, the floors' sides): kept while the lines, compared
// whole, and the side the grid starts from are as they were. Plain state of one caller's thread.
class FloorsKept {
public:
  // The cells of these floors on this lattice: the kept ones when the floors and the lattice are
  // as they were, else `mark()`'s, kept.
  template <class Mark>
  std::shared_ptr<const FloorCells> of(const Lattice& lattice,
                                       std::span<const std::span<const View>> floors, Mark mark) {
    if (!cells_ || !(lattice_ == lattice) || !same(floors)) {
      cells_ = std::make_shared<const FloorCells>(mark());
      lattice_ = lattice;
      points_.clear();
      ends_.clear();
      for (const std::span<const View> polygon : floors) {
        points_.insert(points_.end(), polygon.begin(), polygon.end());
        ends_.push_back(points_.size());
      }
    }
    return cells_;
  }

  // The grid of these lines for squares of side `cell`: the kept one when it is the same grid,
  // else a new one, kept.
  std::shared_ptr<const LineGrid> lines(std::vector<Segment> segments, std::int64_t cell);

private:
  bool same(std::span<const std::span<const View>> floors) const;
  std::shared_ptr<const LineGrid> lines_;
  Lattice lattice_;
  std::vector<View> points_;       // the floors' points, floor after floor
  std::vector<std::size_t> ends_;  // where each floor's points end
  std::shared_ptr<const FloorCells> cells_;
};

// What a room name set above its room keeps clear of: the boxes of the drawing's texts and
// circles, its lines but the grid's, and every room's floor (with its span) and the floor's sides.
// A drawing that sets several names gathers it once and adds each name it sets. The boxes and
// the floors' spans are filed by cell, as the lines are, so that each of a name's candidate spots
// is tested against what lies near it alone: a plan zoomed out to fit many rooms crowds them, and
// a name there may try every spot. What is gathered is also marked on a lattice of finer cells
// (`cell_marks.hpp`), which answers most spots' tests without a walk; the answers are the same.
struct NamesAround {
  std::vector<Bx> boxes{};
  BoxGrid box_cells{1};
  // The lines filed by cell in two grids: those a drawing at another zoom draws where they were
  // (the floors' sides, walls, doors, planks), which a caller may keep from one drawing to the
  // next (`FloorsKept`), and the rest (start arrows, leaders), which follow the zoom. Between
  // them, every line but the grid's once.
  std::shared_ptr<const LineGrid> still_lines{};  // none: no such lines
  LineGrid lines{{}, 1};
  std::vector<std::pair<std::span<const View>, std::pair<View, View>>> floors{};
  BoxGrid floor_cells{1};
  // Each floor's room (group, room), and the floor as a leader's test reads it, made when first
  // asked: most names need no leader, and most that do are tested against a few floors.
  std::vector<std::pair<std::size_t, std::size_t>> floor_rooms{};
  std::int64_t floor_side = 1;  // the side of `floor_cells`' squares, as asked
  struct FloorCross {
    std::optional<Bx> rect;  // an upright rectangle's bounds: its inside is the open box
    CrossRings rings;        // else its rings
  };
  mutable std::vector<std::optional<FloorCross>> floor_cross{};
  const FloorCross& cross_of(std::size_t floor) const;
  // The leader test each floor was last asked for, by the tests' count.
  mutable std::vector<std::uint32_t> floor_asked{};
  mutable std::uint32_t asked = 0;
  // The room whose name's leaders were tested last: its floors with their bounds, what its
  // leaders start from, and the floors (by their places in `floors`) that refused its leaders.
  struct Leading {
    std::pair<std::size_t, std::size_t> room;
    std::pair<std::int64_t, std::int64_t> half;  // the name's half extents
    std::vector<std::pair<std::span<const View>, Bx>> floors;
    Bx all{};                  // the floors' bounds
    std::int64_t reach = 0;    // how near its floor the name stands by its room
    std::optional<Bx> area{};  // its area text's box
    // The floors that refused its leaders, the last first: a room's neighbours on every side.
    std::vector<std::size_t> blockers{};
    void blocked_by(std::size_t floor) {
      if (blockers.size() == 8) blockers.pop_back();
      blockers.insert(blockers.begin(), floor);
    }
  };
  mutable std::optional<Leading> leading{};
  // Each room's first area text, where a name set away from the room leads back to.
  std::map<std::pair<std::size_t, std::size_t>, Bx> areas{};
  // What `of` gathered, on lattices: the cells the texts may reach, the cells the lines may
  // reach, and the cells some text or line surely reaches (a text's open inside, a line's
  // points), which a box holding one of them is crowded by whichever it is; for the floors, on
  // finer cells, whether some floor holds the whole cell, or else whether some floor's side meets
  // it, and which.
  struct Marks {
    Bx extent{};  // over all that was gathered
    Lattice lattice;
    CellMarks texts_near, lines_near, over;
    enum : std::uint8_t { no_floor, some_floor, floor };
    // Made from the floors alone, in plan units, so a drawing at another zoom that lays the same
    // cells may take them from the one before (`FloorsKept`).
    std::shared_ptr<const FloorCells> floors_marked{};  // none: walk the cells
  };
  std::optional<Marks> marks{};  // none: every test walks the cells
  BoxGrid added_cells{1};        // the texts added since, under their places in `boxes`
  // The spots whose name box surely meets something, by the cell of the spot's centre on a
  // lattice of their own, for one size of box. Every box centred in a cell holds the box common
  // to them all, so what that one meets they all meet. The names of a crowded drawing try the
  // same cells again and again (each name's spots overlap its neighbours'), so a cell's answer is
  // worked out when first asked and kept for the names of that size after it: the texts added
  // since only crowd a spot more, and a cell they couldn't tell is asked again once a text is
  // set near it (`add_box`). A row of spots is told cell by cell, a cell holding several of
  // its spots. A memo of answers that stay true, hence kept in a const search; the sizes asked
  // last, a few of them (a plan's rooms and closets take turns).
  struct Surely {
    // The box the answers hold for: half extents and the pad around them, as a name's box.
    std::array<std::int64_t, 3> size{-1, -1, -1};
    Lattice lattice;
    enum : std::uint8_t { unasked, met, unsure };
    std::vector<std::uint8_t> state;  // each cell's, row by row
  };
  mutable std::vector<Surely> surely{};
  // The rings a name searches round its room's top, as `ring_offsets` for its half extents and
  // the scale: the sizes asked last, a few of them, as the memos above.
  struct Rings {
    std::array<std::int64_t, 4> of{};  // hw, hh, num, den
    std::vector<View> offsets;
  };
  mutable std::vector<Rings> rings{};
  const std::vector<View>& rings_for(std::int64_t hw, std::int64_t hh, std::int64_t num,
                                     std::int64_t den) const;

  // A text set since, which the names after it keep clear of.
  void add_box(const Bx& box);
  // Whether the closed box shares area with a text's box or a point with a line.
  bool crowded(const Bx& box) const;
  // Whether the closed box shares a point with a line of either grid.
  bool lines_touch(const Bx& box) const {
    return (still_lines && still_lines->touches(box)) || lines.touches(box);
  }
  // Whether some floor holds the point.
  bool on_floor(View p) const;
  // Whether the room name, set where it stands, hangs on a leader (`name_leader`) that runs over
  // another room's floor: that leader would read as naming the room it runs over. Touching a
  // floor's outline doesn't count, nor, for a hole's box, the floor the box is drawn over. With
  // `refused_before`, only the floors that refused the name's leaders at its other spots are
  // tried, a quick test that tells true only where the whole one does and false where it can't
  // tell.
  bool leads_over_floor(const Plan& plan, const Label& name, std::int64_t num, std::int64_t den,
                        bool refused_before = false) const;
  // Whether a name's search passes over, untried, the spots that its leaders refused at its other
  // spots show refused too (`leads_over_floor`'s quick test, `refused_onward`). The names land
  // where they would without: false tries every spot in full, as the tests compare.
  bool tell_refused = true;
  // The floor that refused the leader `leads_over_floor` last tested, when it refused it.
  mutable std::optional<std::size_t> refused_by{};
  // Whether, the name's leader just refused, every spot of its search further on from it along
  // `way` (spots on a line that way from it, each within a unit of it) hangs on a leader through
  // the same floor too, the floor an upright rectangle: the name's ends (its room's area text,
  // else its label spot) and the floor are convex, and the spots whose every leader runs through
  // the floor make a convex region that goes on along `way` without end. A name with no spot by
  // its room would else try each of the many spots on open paper round the plan. False where
  // that can't be told, and for a hole's box.
  bool refused_onward(const Plan& plan, const Label& name, View way) const;
  // The answers for a name's box of half extents hw and hh padded by pad on every side (see
  // `name_box`), kept for the names after it; none without marks. It stands until the next call.
  Surely* surely_for(std::int64_t hw, std::int64_t hh, std::int64_t pad) const;
  // Whether the name's box of the memo's size centred at c surely shares area with a text's box
  // or a point with a line: true only where `crowded` is, though it may say false where `crowded`
  // says true. Always false without a memo. (Here, as the search asks it of every spot it tries.)
  bool surely_crowded(Surely* memo, View c) const {
    if (memo == nullptr) return false;
    const std::int64_t at = memo->lattice.place_of(c);
    if (at < 0) return false;
    std::uint8_t& state = memo->state[static_cast<std::size_t>(at)];
    if (state == Surely::unasked) state = surely_at(*memo, at);
    return state == Surely::met;
  }
  // Whether every spot centred on the level row from (x0, y) to (x1, y) is surely crowded; false
  // where it can't be told for some spot.
  bool surely_row(Surely* memo, std::int64_t y, std::int64_t x0, std::int64_t x1) const;

  // The answer for the spots of one cell of the memo's lattice, worked out.
  std::uint8_t surely_at(const Surely& memo, std::int64_t place) const;

  // The lines filed in squares of side `cell` (any side gives the same answers; one near the
  // names' size makes the tests quick), and marked on cells of side at least `mark_cell` (none
  // for 0).
  // With `kept`, the floors' cells come from it when they were marked before for the same
  // floors and cells; the answers are the same.
  static NamesAround of(const Plan& plan, std::span<const Item> items, std::int64_t cell,
                        std::int64_t mark_cell = 0, FloorsKept* kept = nullptr);
};

// The box of a name centred at c that the search keeps clear: half extents hw and hh, and a pad
// on every side. (Here, as the search makes one for every spot and cell it tests.)
inline Bx name_box(View c, std::int64_t hw, std::int64_t hh, std::int64_t pad) {
  using geom::exact::sat_add, geom::exact::sat_sub;
  return {sat_sub(sat_sub(c.x, hw), pad), sat_sub(sat_sub(c.y, hh), pad),
          sat_add(sat_add(c.x, hw), pad), sat_add(sat_add(c.y, hh), pad)};
}

// The room name label moved above its room, clear of the items and of every room's floor when
// it can be, at no spot whose leader would run over another room's floor; any other label comes
// back as it is. A name with no such spot takes the first spot clear of the items that lies on a
// floor, with no leader over another's (its own room's, or one by its room's side); else the
// first spot straight above its room.
Label name_above(const Plan& plan, std::span<const Item> items, Label label, std::int64_t num,
                 std::int64_t den);
// The side of the squares `name_above` files lines in for this label, and of the cells it marks.
std::int64_t name_cell(const Label& label);
std::int64_t name_mark_cell(const Label& label);
Label name_above_clear_of(const Plan& plan, const NamesAround& around, Label label,
                          std::int64_t num, std::int64_t den);
// The same for a printed sheet, where a name that can't be set by its room is better left off
// than sent far across the plan: none when no spot straight up or on the rows above the room is
// clear (the rings further out and the spots over another room's floor are not tried), a spot
// whose leader runs over another room's floor being no clear spot. A name sent further spreads
// further as the scale shrinks, so a crowded plan would fit at no scale.
std::optional<Label> name_above_near(const Plan& plan, const NamesAround& around, Label label,
                                     std::int64_t num, std::int64_t den);

// How far a name set above its room may be sent for a clear spot, and what becomes of a name
// that finds none.
enum class NameReach : std::uint8_t {
  anywhere,  // as `name_above_clear_of`: with no clear spot, on a floor or straight above
  // The same spots, but a name with no clear spot takes only a spot clear of the items in its
  // own room, else is left off: on paper, where the names left off are counted.
  clear,
  near,  // as `name_above_near`
};
std::optional<Label> name_above_reaching(const Plan& plan, const NamesAround& around, Label label,
                                         std::int64_t num, std::int64_t den, NameReach reach);

// A name set above its room that found no clear spot by the room (every spot near it over
// another room's floor, or taken), or one that stands off a corner of its room, reads as the
// name of what it stands by: it gets a leader, from its box to the room's area text (or, when
// the room shows none, its label spot; for a hole's box, the box's near side), as placed numbers
// do. None for a name facing a side of its room within reach, and for any other label.
std::optional<Item> name_leader(const Plan& plan, std::span<const Item> items, const Label& name,
                                std::int64_t num, std::int64_t den);
// The same leader's line, given the room's area text's box (none when the room shows none).
std::optional<Segment> name_leader_line(const Plan& plan, const Bx* area, const Label& name,
                                        std::int64_t num, std::int64_t den);

// Whether the polygon shares a point with the box from min to max, as `plan::touches` answers,
// given the polygon's bounds (`Bx::of`): a box clear of them is answered at once, as the names a
// crowded plan sets far from their rooms are.
bool touches_near(std::span<const View> polygon, const Bx& bounds, View min, View max);

// Every name of the items that `name_leader` gives a leader, led back to its room: each leader
// goes in just before its name, so what is placed later keeps clear of it too.
void lead_names(const Plan& plan, std::vector<Item>& items, std::int64_t num, std::int64_t den);

}  // namespace plan::draw
