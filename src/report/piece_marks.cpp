// Placing the piece labels of a whole plan: inside each piece first, then beside the pieces that
// had no room, then the seam dimension lines (seam_dims.cpp).
#include "report/piece_marks.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "geom/exact.hpp"
#include "plan/draw/draw_names.hpp"
#include "plan/floors.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"

namespace report::seams {

namespace {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_mul;
using plan::View;
using plan::draw::Bx;
using plan::draw::Label;
using plan::draw::TextLook;
using plan::draw::TextStyle;

// The side, in px, of the squares the obstacles are filed in: about a block beside a piece
// with its reach (any side gives the same answers).
constexpr std::int64_t obstacle_cell = 48;

// The ring search around a piece that had no room for its label: 30 rings of eight directions,
// starting straight up and turning clockwise on the page.
constexpr int rings = 30;
constexpr std::array<std::pair<int, int>, 8> directions{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

std::int64_t piece_marks_world(const Look& look, std::int64_t d) {
  return plan::Scale{look.num, look.den}.world(d);
}

std::vector<View> views(const geom::Ring& ring) {
  std::vector<View> out;
  out.reserve(ring.size());
  for (const geom::Point& p : ring) out.push_back({p.x, p.y});
  return out;
}

// The texts of one placing, each measured once for its look: a piece's wordings are tried at four
// sizes, its size line comes again in every wording, and like rooms share their sizes, while each
// measuring sets the text afresh.
class MeasureOnce {
public:
  explicit MeasureOnce(plan::draw::Measure measure) : measure_(measure) {}
  plan::draw::TextSize operator()(std::string_view text, const TextLook& how) {
    std::string key(text);
    const std::int64_t size = how.size.value_or(-1);
    const char tail[] = {static_cast<char>(how.size.has_value()), static_cast<char>(how.tabular),
                         static_cast<char>(how.italic), static_cast<char>(how.style)};
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key.append(tail, sizeof tail);  // a fixed length after the text: no two keys run together
    const auto [at, made] = seen_.try_emplace(std::move(key));
    if (made) at->second = measure_(text, how);
    return at->second;
  }

private:
  plan::draw::Measure measure_;
  std::map<std::string, plan::draw::TextSize> seen_;
};

struct Shaped {
  const geom::Shape* shape;
  geom::Box bounds;
};

// A piece whose label found no room inside it.
struct Leftover {
  layout::PieceKey key;
  const layout::Piece* piece;
  const geom::Shape* shape;
  View at;
  Big big;
  std::int64_t shorter;
  plan::draw::Subject subject;
  std::pair<std::size_t, std::size_t> room;  // its room on the plan (group, room)
};

// What floor a room of the plan has: the job's carpet, another product (a hard floor's, or a
// carpet not the job's own), or none.
struct FloorOf {
  enum class Kind : std::uint8_t { Carpet, Product, None };
  Kind kind = Kind::Carpet;
  std::size_t product = 0;
  friend bool operator==(const FloorOf&, const FloorOf&) = default;
};

FloorOf floor_of(const plan::Plan& plan, std::string_view id) {
  if (const plan::HardRoom* hard = plan.hard_of(id)) return {FloorOf::Kind::Product, hard->product};
  if (!plan.carpeted(id)) return {FloorOf::Kind::None, 0};
  if (const auto other = plan.other_product(id)) return {FloorOf::Kind::Product, *other};
  return {};
}

// One room of the plan as a block set beside a piece is judged against it.
struct RoomFloor {
  std::pair<std::size_t, std::size_t> at;  // (group, room)
  std::vector<std::span<const View>> floor;
  Bx bounds;
  FloorOf of;
  std::vector<CrossRings> cross;  // its floor shapes (the outline with its holes, then the rest)

  // Whether the closed box shares a point with the room's floor.
  bool meets(const Bx& box) const {
    if (box.max_x < bounds.min_x || bounds.max_x < box.min_x || box.max_y < bounds.min_y ||
        bounds.max_y < box.min_y)
      return false;
    return std::ranges::any_of(floor, [&](std::span<const View> ring) {
      return plan::touches(ring, {box.min_x, box.min_y}, {box.max_x, box.max_y});
    });
  }
};

// Where a block set beside its piece stands, best first.
enum class Where : std::uint8_t {
  Free,          // in or on the edge of the piece's own room, or on open paper
  Other,         // in or on the edge of another room only
  OtherProduct,  // over the floor of a room with another product
};

plan::draw::Subject subject_of(const layout::RoomLay& room) {
  return plan::draw::Subject::SeamDim{room.at->first, room.at->second};
}

// The room's piece with the greatest length x width; the later one on a tie.
std::optional<std::size_t> biggest(const layout::RoomLay& room) {
  std::optional<std::size_t> out;
  std::int64_t most = 0;
  for (std::size_t i = 0; i < room.pieces.size(); ++i) {
    const std::int64_t a = sat_mul(room.pieces[i].length.v, room.pieces[i].width.v);
    if (!out || a >= most) {
      out = i;
      most = a;
    }
  }
  return out;
}

View clamped(View p, const Bx& box) {
  return {std::clamp(p.x, box.min_x, box.max_x), std::clamp(p.y, box.min_y, box.max_y)};
}

bool holds_point(const Bx& box, View p) {
  return p.x >= box.min_x && p.x <= box.max_x && p.y >= box.min_y && p.y <= box.max_y;
}

Bx bx_of(const geom::Box& b) { return {b.least.x, b.least.y, b.greatest.x, b.greatest.y}; }

// Boxes filed by square under their place in a list, each by its corners put in order. Two
// boxes that overlap, come within a gap of each other on both axes, or where a segment meets
// one, share a point of their ordered corners' boxes, so the squares a box covers hold every
// box it can meet: a test walks those alone, not the whole list, on a big job's plan.
class Filed {
public:
  explicit Filed(std::int64_t cell) : cell_(std::max<std::int64_t>(cell, 1)), cells_(cell_) {}
  void add(const Bx& box, std::size_t index) {
    cells_.add(ordered(box), index);
    count_ = std::max(count_, index + 1);
  }
  // Whether `test` holds for the index of some box filed in a square the box covers.
  template <class Test>
  bool any(const Bx& box, Test test) const {
    return cells_.any_near(ordered(box), test);
  }
  // Every index filed where the box lies, each once, in the list's order, and maybe others: a
  // box over many squares for the boxes filed gets the whole list, which is quicker to walk.
  std::vector<std::size_t> near(const Bx& box) const {
    std::vector<std::size_t> out;
    const Bx b = ordered(box);
    const plan::draw::Cells c = plan::draw::squares(b.min_x, b.max_x, b.min_y, b.max_y, cell_);
    const i128 squares = (i128{c.c1} - c.c0 + 1) * (i128{c.r1} - c.r0 + 1);
    if (squares * 8 > static_cast<i128>(count_)) {
      out.resize(count_);
      for (std::size_t i = 0; i < count_; ++i) out[i] = i;
      return out;
    }
    any(box, [&out](std::size_t i) {
      out.push_back(i);
      return false;
    });
    std::ranges::sort(out);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }

private:
  static Bx ordered(const Bx& b) {
    return {std::min(b.min_x, b.max_x), std::min(b.min_y, b.max_y), std::max(b.min_x, b.max_x),
            std::max(b.min_y, b.max_y)};
  }
  std::int64_t cell_ = 1;
  plan::draw::BoxGrid cells_;
  std::size_t count_ = 0;  // one past the greatest index filed
};

struct Run {
  const plan::Plan& plan;
  const layout::Layout& layout;
  const Look& look;
  const std::optional<FigureSizes>& figure;
  std::span<const std::pair<View, View>> symbols;
  std::span<const Bx> texts;
  std::optional<Bx> within;  // where every block set beside its piece must lie, when set
  std::vector<Segment> walls;
  // The seams and walls, filed by square: a big job's plan has thousands, and every spot tried
  // beside every piece is tested against them.
  plan::draw::LineGrid obstacles{{}, 1};
  std::vector<Shaped> shapes;
  std::vector<CrossRings> outlines;  // each of `shapes`, ready for the leaders' tests
  std::vector<RoomFloor> floors;     // every room of the plan; paper only
  std::vector<Bx> taken;
  std::vector<Leftover> leftovers;
  PieceMarks out;
  // The walls, texts, symbols, pieces, floors, taken boxes and leaders, each list filed by
  // square: what may stand in the way of the spots tried beside one piece, or of a block tried
  // inside one, is gathered from the squares near it, not from the whole plan.
  Filed walls_at{1};
  Filed texts_at{1};
  Filed symbols_at{1};
  Filed shapes_at{1};
  Filed floors_at{1};
  Filed taken_at{1};
  Filed leaders_at{1};
  std::vector<Bx> leader_spans{};  // each leader's box

  void prepare() {
    walls = wall_lines(plan);
    std::vector<Segment> lines = seam_lines(layout);
    lines.insert(lines.end(), walls.begin(), walls.end());
    const std::int64_t cell = piece_marks_world(look, obstacle_cell);
    obstacles = plan::draw::LineGrid(std::move(lines), cell);
    for (Filed* filed :
         {&walls_at, &texts_at, &symbols_at, &shapes_at, &floors_at, &taken_at, &leaders_at})
      *filed = Filed(cell);
    for (std::size_t i = 0; i < walls.size(); ++i)
      walls_at.add(Bx::of(std::array{walls[i].first, walls[i].second}), i);
    for (std::size_t i = 0; i < texts.size(); ++i) texts_at.add(texts[i], i);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
      const auto& [lo, hi] = symbols[i];
      symbols_at.add({lo.x, lo.y, hi.x, hi.y}, i);
    }
    if (!figure) return;
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
      const auto& rooms = plan.groups[g].rooms;
      for (std::size_t r = 0; r < rooms.size(); ++r) {
        RoomFloor room{
            {g, r}, plan::pick::polygons_of(rooms[r]), {}, floor_of(plan, rooms[r].id), {}};
        std::vector<View> points;
        for (const std::span<const View> ring : room.floor)
          points.insert(points.end(), ring.begin(), ring.end());
        if (points.empty()) continue;
        room.bounds = Bx::of(points);
        for (const geom::Shape& shape : plan::merge::room_geom(rooms[r]))
          room.cross.push_back(CrossRings::of(shape));
        floors_at.add(room.bounds, floors.size());
        floors.push_back(std::move(room));
      }
    }
    for (const layout::RoomLay& room : layout.rooms) {
      if (!room.at) continue;
      for (const layout::Piece& piece : room.pieces) {
        if (!piece.shape) continue;
        if (const auto b = geom::bounds({*piece.shape})) {
          shapes_at.add(bx_of(*b), shapes.size());
          shapes.push_back({&*piece.shape, *b});
          outlines.push_back(CrossRings::of(*piece.shape));
        }
      }
    }
  }

  void take(const Bx& box) {
    taken_at.add(box, taken.size());
    taken.push_back(box);
  }

  // The walls that reach the shape's bounds, in their order: the only ones `fit_label` tests.
  std::vector<Segment> walls_near(const geom::Shape& shape) const {
    std::vector<Segment> out;
    if (const auto b = geom::bounds_of(shape))
      for (const std::size_t i : walls_at.near(bx_of(*b))) out.push_back(walls[i]);
    return out;
  }

  void place(layout::PieceKey key, const layout::Piece& piece, const geom::Shape& shape,
             std::vector<Label> labels, bool outside) {
    const Bx box = *span_of(labels);
    take(box);
    out.blocks.push_back(PieceBlock::of(key, piece, shape, labels, box, outside));
    for (Label& label : labels) out.labels.push_back(std::move(label));
  }

  void inside() {
    const plan::draw::Setup& setup = look.setup;
    for (std::size_t r = 0; r < layout.rooms.size(); ++r) {
      const layout::RoomLay& room = layout.rooms[r];
      if (!room.at) continue;
      const auto arrowed = biggest(room);
      const int way = room.way == job::Axis::x ? 0 : 1;
      for (std::size_t i = 0; i < room.pieces.size(); ++i) {
        const layout::Piece& piece = room.pieces[i];
        if (!piece.label || !piece.shape) continue;
        const layout::PieceKey key{r, i};
        Big big = Big::of(layout, key);
        const std::string full = i == 0 ? fmt::format("{} {}", piece.name, room.name) : piece.name;
        const std::string size = piece.size();
        const std::int64_t shorter = std::min(piece.length.v, piece.width.v);
        std::vector<TextTry> tries;
        if (figure && big.kind == Big::Kind::Figure)
          tries =
              figure_tries(full, piece.name, size, setup, look.num, look.den, *figure, big.text);
        else if (figure && big.kind == Big::Kind::From)
          tries = from_tries(full, piece.name, size, setup, look.num, look.den, big.text);
        else if (figure && big.kind == Big::Kind::Sliver)
          tries = sliver_tries(piece.name, setup, look.num, look.den);
        else
          tries = label_tries(full, piece.name, size, setup, look.num, look.den);
        auto fitted = fit_label(*piece.shape, walls_near(*piece.shape), *piece.label, tries,
                                arrowed == i ? way : 2, shorter, look.measure, look.num, look.den,
                                subject_of(room));
        if (!fitted) {
          leftovers.push_back({key, &piece, &*piece.shape, *piece.label, std::move(big), shorter,
                               subject_of(room), *room.at});
          continue;
        }
        place(key, piece, *piece.shape, std::move(fitted->labels), false);
        if (fitted->arrow) {
          take(Bx::of(std::array{fitted->arrow->first, fitted->arrow->second}));
          out.arrows.push_back(*fitted->arrow);
        }
      }
    }
  }

  // The shorter wording set beside the piece: the room's name never goes with it.
  TextTry outside_lines(const Leftover& left) const {
    const plan::draw::Setup& setup = look.setup;
    const TextLine name{left.piece->name, {setup.name_rule.min, false, false, TextStyle::RoomName}};
    if (!figure) return {name};
    const TextLine size{
        left.piece->size(),
        {setup.dimension_rule.shrunk(look.num, look.den, 70), true, false, TextStyle::Mark}};
    switch (left.big.kind) {
    case Big::Kind::Figure:
      return {{left.big.text, {figure->floor, true, false, TextStyle::Mark}}, name, size};
    case Big::Kind::From:
      return {name, size, {left.big.text, from_look(setup, look.num, look.den, 100)}};
    case Big::Kind::Sliver: return {{sliver_words(left.piece->name), name.look}};
    case Big::Kind::Nothing: break;
    }
    return {name};
  }

  // What may stand in the way of a block beside one piece, but the seams and walls: the taken
  // boxes, symbols and shapes that come near some box the search may try (see `around`); the rest
  // can't.
  struct Near {
    std::vector<Bx> taken;
    std::vector<Bx> texts;
    std::vector<Bx> symbols;
    std::vector<Shaped> shapes;
  };

  // Each test of `clear` needs its box and a thing to reach each other on both axes (an overlap
  // strictly, a crossing at least closed), so a thing beyond the span of all the boxes tried is
  // never in the way of any: only what lies within the span is kept.
  Near near_all(std::span<const Bx> boxes, View at, std::int64_t g) const {
    Bx close = boxes.front().grown(g);
    Bx led{at.x, at.y, at.x, at.y};  // every leader runs from `at` into its box
    const auto join = [](Bx& a, const Bx& b) {
      a = {std::min(a.min_x, b.min_x), std::min(a.min_y, b.min_y), std::max(a.max_x, b.max_x),
           std::max(a.max_y, b.max_y)};
    };
    for (const Bx& box : boxes) {
      join(close, box.grown(g));
      join(led, box);
    }
    const auto reaching = [](const Bx& span, View a, View b) {
      return std::max(a.x, b.x) >= span.min_x && std::min(a.x, b.x) <= span.max_x &&
             std::max(a.y, b.y) >= span.min_y && std::min(a.y, b.y) <= span.max_y;
    };
    // Each list is gathered from its squares under the span, in its own order.
    Near out;
    for (const std::size_t i : taken_at.near(close))
      if (close.overlaps(taken[i])) out.taken.push_back(taken[i]);
    for (const std::size_t i : texts_at.near(close))
      if (close.overlaps(texts[i])) out.texts.push_back(texts[i]);
    for (const std::size_t i : symbols_at.near(led))
      if (const auto& [lo, hi] = symbols[i]; reaching(led, lo, hi))
        out.symbols.push_back({lo.x, lo.y, hi.x, hi.y});
    for (const std::size_t k : shapes_at.near(close))
      if (close.overlaps(bx_of(shapes[k].bounds))) out.shapes.push_back(shapes[k]);
    return out;
  }

  bool clear(const Near& near_by, const Bx& box, View at, std::int64_t g,
             std::int64_t reach) const {
    const Bx near = box.grown(g);
    // `Bx::overlaps`, written out here: this runs for every spot against every block near it.
    const auto meets = [&near](const Bx& t) {
      return near.min_x < t.max_x && t.min_x < near.max_x && near.min_y < t.max_y &&
             t.min_y < near.max_y;
    };
    if (std::ranges::any_of(near_by.taken, meets)) return false;
    // A block over the plan's own words (a window's size, a threshold callout) leaves both
    // unreadable.
    if (std::ranges::any_of(near_by.texts, meets)) return false;
    const Segment leader{at, clamped(at, box)};
    for (const Bx& s : near_by.symbols) {
      if (!holds_point(s, at) && box_meets(s, leader)) return false;
    }
    if (obstacles.touches(box.grown(reach))) return false;
    for (const Shaped& s : near_by.shapes) {
      const Bx b{s.bounds.least.x, s.bounds.least.y, s.bounds.greatest.x, s.bounds.greatest.y};
      if (near.overlaps(b) && overlaps(*s.shape, near)) return false;
    }
    return true;
  }

  // The leaders set so far and the boxes of the piece labels and lay arrows placed that a block
  // beside one piece, or its leader, may come near: what lies beyond the span of every box tried
  // and its leader, grown by `g`, can't.
  struct Tangles {
    std::vector<Segment> leaders;
    std::vector<Bx> spans;  // each leader's box
    std::vector<Bx> boxes;  // grown by the gap

    // Whether the leader crosses or comes within `g` of another leader or of a label's box, or
    // the block's box grown by `g` meets another leader. Leaders that do read as each other's,
    // and one that skims a label reads as running into it. Each test needs the two to reach
    // each other's bounds, which is tried first.
    bool with(const Bx& box, const Segment& leader, std::int64_t g) const {
      const Bx near = box.grown(g);
      const Bx led = Bx::of(std::array{leader.first, leader.second});
      const auto reach = [](const Bx& a, const Bx& b) {
        return a.max_x >= b.min_x && b.max_x >= a.min_x && a.max_y >= b.min_y && b.max_y >= a.min_y;
      };
      for (std::size_t i = 0; i < leaders.size(); ++i) {
        const Segment& other = leaders[i];
        if (reach(led, spans[i]) &&
            plan::segments_meet(leader.first, leader.second, other.first, other.second))
          return true;
        if (reach(near, spans[i]) && box_meets(near, other)) return true;
      }
      return std::ranges::any_of(
          boxes, [&](const Bx& b) { return reach(led, b) && box_meets(b, leader); });
    }
  };

  Tangles tangles_near(View at, std::span<const Bx> boxes, std::int64_t g) const {
    Bx span{at.x, at.y, at.x, at.y};
    for (const Bx& b : boxes)
      span = {std::min(span.min_x, b.min_x), std::min(span.min_y, b.min_y),
              std::max(span.max_x, b.max_x), std::max(span.max_y, b.max_y)};
    span = span.grown(sat_add(g, 1));
    const auto reaches = [&span](const Bx& b) {
      return b.max_x >= span.min_x && b.min_x <= span.max_x && b.max_y >= span.min_y &&
             b.min_y <= span.max_y;
    };
    Tangles near;
    for (const std::size_t i : leaders_at.near(span))
      if (const Bx& b = leader_spans[i]; reaches(b)) {
        near.leaders.push_back(out.leaders[i]);
        near.spans.push_back(b);
      }
    for (const std::size_t i : taken_at.near(span))
      if (reaches(taken[i])) near.boxes.push_back(taken[i].grown(g));
    return near;
  }

  // Whether the leader from the piece's label point to `end` runs through another piece. Only
  // paper knows the pieces' shapes: on screen no leader crosses anything.
  // Only the pieces listed in `near` are looked at: those that some leader of the search can
  // reach (see `near_leaders`).
  bool leader_crosses(const Leftover& left, View end, std::span<const std::size_t> near) const {
    const Segment leader{left.at, end};
    const Bx span = Bx::of(std::array{left.at, end});
    for (const std::size_t k : near) {
      const Shaped& s = shapes[k];
      if (s.shape == left.shape) continue;
      const Bx b{s.bounds.least.x, s.bounds.least.y, s.bounds.greatest.x, s.bounds.greatest.y};
      if (span.max_x <= b.min_x || span.min_x >= b.max_x || span.max_y <= b.min_y ||
          span.min_y >= b.max_y)
        continue;
      // A leader that misses the piece's bounds runs through none of it.
      if (!b.crossed_by(leader.first, leader.second)) continue;
      if (crosses(outlines[k], leader)) return true;
    }
    return false;
  }

  // Whether the leader from the piece's label point to `end` runs through the floor of a room
  // not the piece's own: touching an edge doesn't count.
  bool leader_over_floor(const Leftover& left, View end) const {
    const Segment leader{left.at, end};
    const Bx span = Bx::of(std::array{left.at, end});
    return floors_at.any(span, [&](std::size_t i) {
      const RoomFloor& room = floors[i];
      if (room.at == left.room) return false;
      return std::ranges::any_of(room.cross,
                                 [&](const CrossRings& c) { return crosses(c, leader); });
    });
  }

  // The pieces that a leader from `at` to one of the ends can reach: `leader_crosses` passes
  // over a piece whose bounds its span doesn't overlap, and every span lies within theirs.
  std::vector<std::size_t> near_leaders(View at, std::span<const View> ends) const {
    Bx led{at.x, at.y, at.x, at.y};
    for (const View e : ends)
      led = {std::min(led.min_x, e.x), std::min(led.min_y, e.y), std::max(led.max_x, e.x),
             std::max(led.max_y, e.y)};
    std::vector<std::size_t> out;
    for (const std::size_t k : shapes_at.near(led)) {
      const geom::Box& b = shapes[k].bounds;
      if (led.max_x <= b.least.x || led.min_x >= b.greatest.x || led.max_y <= b.least.y ||
          led.min_y >= b.greatest.y)
        continue;
      out.push_back(k);
    }
    return out;
  }

  // A block beside a piece reads as the room's it stands in (a clear block never straddles a
  // wall), even one just across a wall of the piece's own; else as the rooms' whose edge it is
  // on, the piece's own first: the box grown by `edge`, a step past the nearest a block may come
  // to a wall, meets their floors. A block farther out stands on open paper and reads as no
  // room's, however near one is: its leader says whose it is. Paper only: on screen every spot
  // is `Free`.
  Where where(const Leftover& left, const Bx& box, std::int64_t edge) const {
    // The floors are in the plan's order, which is their rooms'.
    const auto own = std::ranges::lower_bound(floors, left.room, {}, &RoomFloor::at);
    if (own == floors.end() || own->at != left.room) return Where::Free;
    const auto in_other = [&](const Bx& b) {
      return floors_at.any(
          b, [&](std::size_t i) { return floors[i].at != left.room && floors[i].meets(b); });
    };
    if (floors_at.any(box, [&](std::size_t i) {
          const RoomFloor& room = floors[i];
          return room.at != left.room && room.of.kind != FloorOf::Kind::None &&
                 room.of != own->of && room.meets(box);
        }))
      return Where::OtherProduct;
    if (in_other(box)) return Where::Other;
    const Bx by = box.grown(edge);
    return own->meets(by) || !in_other(by) ? Where::Free : Where::Other;
  }

  void beside(const Leftover& left) {
    const TextTry lines = outside_lines(left);
    const auto first = span_of(block(lines, left.at, look.measure, look.num, look.den));
    const std::int64_t hw = static_cast<std::int64_t>((i128{first->max_x} - first->min_x) / 2);
    const std::int64_t hh = static_cast<std::int64_t>((i128{first->max_y} - first->min_y) / 2);
    const std::int64_t g = piece_marks_world(look, 3);
    const std::int64_t reach = sat_add(g, plan.wall.v);
    const std::int64_t w6 = piece_marks_world(look, 6);
    const std::int64_t step = w6 < 2 ? 1 : w6;
    // A leader across another piece reads as that piece's, and a block as the room's it stands
    // in or on the edge of: among the clear spots, one whose leader crosses no other piece wins;
    // among those alike in that, one in or by the piece's own room or on open paper wins over
    // one in or by another room only; one over another product's floor comes last of all. The
    // first of the best, in the search's order, is taken.
    std::vector<View> around;
    around.reserve(rings * directions.size());
    for (int k = 1; k <= rings; ++k) {
      const std::int64_t d = sat_mul(k, step);
      for (const auto& [dx, dy] : directions)
        around.push_back({sat_add(left.at.x, sat_mul(dx, d)), sat_add(left.at.y, sat_mul(dy, d))});
    }
    std::vector<Bx> boxes;
    boxes.reserve(around.size());
    for (const View centre : around) boxes.push_back(Bx::around(centre, hw, hh));
    const Near near_by = near_all(boxes, left.at, g);
    std::vector<View> ends;
    ends.reserve(boxes.size());
    for (const Bx& box : boxes) ends.push_back(clamped(left.at, box));
    const std::vector<std::size_t> near_shapes = near_leaders(left.at, ends);
    const Tangles tangles = tangles_near(left.at, boxes, g);
    const auto put = [&](std::size_t i) {
      place(left.key, *left.piece, *left.shape,
            block(lines, around[i], look.measure, look.num, look.den, left.subject), true);
      const Segment leader{left.at, clamped(left.at, boxes[i])};
      const Bx span = Bx::of(std::array{leader.first, leader.second});
      leaders_at.add(span, out.leaders.size());
      leader_spans.push_back(span);
      out.leaders.push_back(leader);
    };
    const std::int64_t edge = sat_add(reach, step);
    // The rank of a spot, lowest best: whether its leader crosses or skims another leader or
    // another piece's label (or its block lies over another leader), whether it is over another
    // product's floor, whether its leader crosses another piece, and where else it stands.
    const auto rank_of = [](Where at, bool crossing, bool tangled) {
      const int base = at == Where::OtherProduct ? 4 + (crossing ? 1 : 0)
                                                 : (crossing ? 2 : 0) + static_cast<int>(at);
      return (tangled ? 6 : 0) + base;
    };
    // On screen every spot is `Free` and no leader crosses a piece: the first clear one whose
    // leader tangles with no other wins.
    std::optional<std::size_t> best;
    int best_rank = 0;
    for (std::size_t i = 0; i < around.size(); ++i) {
      const Bx& box = boxes[i];
      if (within && !(box.min_x >= within->min_x && box.max_x <= within->max_x &&
                      box.min_y >= within->min_y && box.max_y <= within->max_y))
        continue;
      // A spot over a piece, a label or a wall is never taken, whatever its leader does: on a
      // big job's plan that is nearly every spot, so this goes before the leader's tests.
      if (!clear(near_by, box, left.at, g, reach)) continue;
      // A leader over another room's floor reads as naming that room: paper sizes the piece in
      // its note rather than say so.
      if (figure && leader_over_floor(left, ends[i])) continue;
      // Then the cheaper tests: a spot that can't beat the one in hand is passed over.
      const bool crossing = leader_crosses(left, ends[i], near_shapes);
      if (best && rank_of(Where::Free, crossing, false) >= best_rank) continue;
      const bool tangled = tangles.with(box, {left.at, ends[i]}, g);
      // Paper lists a piece it can't label in the sizes note; a tangled leader would misname it.
      if (tangled && figure) continue;
      if (best && rank_of(Where::Free, crossing, tangled) >= best_rank) continue;
      const int rank = rank_of(where(left, box, edge), crossing, tangled);
      if (best && rank >= best_rank) continue;
      best = i;
      best_rank = rank;
      if (rank == 0) break;
    }
    if (best) {
      put(*best);
      return;
    }
    size_in_note(left, out.labels.size());
  }

  // Paper sizes a piece it sets no label for in the note under the plan. A piece that is its
  // cut's own slot still shows the installer which cut it is, where the figure fits inside it
  // with the piece's number under it: a figure alone would read as the next label's. Clear of
  // the seams' distances (the labels from `dims_from` on), once they are placed.
  void size_in_note(const Leftover& left, std::size_t dims_from) {
    // A sliver has no size to list: it isn't cut, and its check already names it.
    if (!figure || left.big.kind == Big::Kind::Sliver) return;
    const std::string size = left.piece->size();
    if (left.big.kind == Big::Kind::From)
      out.unplaced.push_back(fmt::format("{} {} ({})", left.piece->name, size, left.big.text));
    else
      out.unplaced.push_back(fmt::format("{} {}", left.piece->name, size));
    if (left.big.kind != Big::Kind::Figure) return;
    const std::vector<TextTry> tries =
        figure_name_tries(left.piece->name, look.setup, look.num, look.den, *figure, left.big.text);
    auto fitted = fit_label(*left.shape, walls_near(*left.shape), left.at, tries, 2, left.shorter,
                            look.measure, look.num, look.den, left.subject);
    if (!fitted) return;
    const Bx box = *span_of(fitted->labels);
    if (taken_at.any(box, [&](std::size_t i) { return box.overlaps(taken[i]); })) return;
    for (std::size_t i = dims_from; i < out.labels.size(); ++i)
      if (box.overlaps(Bx::of_label(out.labels[i]))) return;
    if (std::ranges::any_of(out.dims, [&](const Segment& d) { return box_meets(box, d); })) return;
    place(left.key, *left.piece, *left.shape, std::move(fitted->labels), false);
  }

  // A leader running through a seam's distance reads as measuring its piece. The distance keeps
  // its place: paper sizes the piece in its note instead, its block and leader taken off.
  void leaders_off_distances(std::size_t dims_from) {
    if (!figure || out.leaders.empty()) return;
    std::vector<Bx> distances;
    for (std::size_t i = dims_from; i < out.labels.size(); ++i)
      distances.push_back(Bx::of_label(out.labels[i]));
    if (distances.empty()) return;
    // Each block's labels follow the one before's, and each block set beside its piece has its
    // leader, in the same order.
    std::vector<bool> off(out.blocks.size(), false);
    bool any = false;
    for (std::size_t b = 0, l = 0; b < out.blocks.size(); ++b) {
      if (!out.blocks[b].outside) continue;
      const Segment& leader = out.leaders[l++];
      off[b] = std::ranges::any_of(distances, [&](const Bx& d) { return box_meets(d, leader); });
      any = any || off[b];
    }
    if (!any) return;
    PieceMarks kept;
    kept.arrows = std::move(out.arrows);
    kept.dims = std::move(out.dims);
    kept.unplaced = std::move(out.unplaced);
    std::vector<layout::PieceKey> refused;
    for (std::size_t b = 0, l = 0, at = 0; b < out.blocks.size(); ++b) {
      const std::size_t n = out.blocks[b].texts.size();
      if (!off[b]) {
        for (std::size_t i = at; i < at + n; ++i) kept.labels.push_back(std::move(out.labels[i]));
        if (out.blocks[b].outside) kept.leaders.push_back(out.leaders[l]);
        kept.blocks.push_back(std::move(out.blocks[b]));
      } else {
        refused.push_back(out.blocks[b].key);
      }
      at += n;
      if (out.blocks[b].outside) ++l;
    }
    const std::size_t kept_from = kept.labels.size();
    for (std::size_t i = dims_from; i < out.labels.size(); ++i)
      kept.labels.push_back(std::move(out.labels[i]));
    out = std::move(kept);
    const std::size_t dims_end = out.labels.size();
    for (const layout::PieceKey& key : refused)
      if (const auto left = std::ranges::find(leftovers, key, &Leftover::key);
          left != leftovers.end())
        size_in_note(*left, kept_from);
    // The figures placed go with the other pieces' labels, before the distances.
    std::rotate(out.labels.begin() + static_cast<std::ptrdiff_t>(kept_from),
                out.labels.begin() + static_cast<std::ptrdiff_t>(dims_end), out.labels.end());
  }
};

}  // namespace

PieceBlock PieceBlock::of(layout::PieceKey key, const layout::Piece& piece,
                          const geom::Shape& shape, std::span<const Label> labels, Bx box,
                          bool outside) {
  PieceBlock out;
  out.piece = piece.name;
  for (const Label& label : labels) out.texts.push_back(label.text);
  out.outline = views(shape.outer);
  for (const geom::Ring& hole : shape.holes) out.holes.push_back(views(hole));
  out.key = key;
  out.box = box;
  out.outside = outside;
  return out;
}

std::vector<Segment> seam_lines(const layout::Layout& layout) {
  std::vector<Segment> out;
  for (const layout::RoomLay& room : layout.rooms) {
    // A flight's pieces each cover whole steps and are never seamed to the next: its split lines
    // are no seams, as the layout's seam count has it.
    if (!room.at || room.flight) continue;
    for (const layout::Seam& seam : room.seams) out.emplace_back(seam.a, seam.b);
    for (const layout::Butt& butt : room.butts) out.emplace_back(butt.a, butt.b);
  }
  return out;
}

std::vector<Segment> wall_lines(const plan::Plan& plan) {
  std::vector<Segment> out;
  const auto add = [&](const std::vector<View>& ring) {
    for (const auto& side : plan::sides(ring)) out.push_back(side);
  };
  for (const plan::Group& group : plan.groups) {
    for (const plan::RoomShape& room : group.rooms) {
      add(room.outline);
      for (const auto& ring : room.holes) add(ring);
      for (const auto& ring : room.closets) add(ring);
      for (const auto& ring : room.connectors) add(ring);
    }
  }
  return out;
}

PieceMarks piece_marks_around(const plan::Plan& plan, const layout::Layout& layout,
                              const Look& look, const std::optional<FigureSizes>& figure,
                              std::span<const std::pair<View, View>> symbol_boxes,
                              std::span<const Bx> texts, const std::optional<Bx>& within) {
  MeasureOnce once(look.measure);
  Look measured = look;
  measured.measure = plan::draw::Measure(once);
  Run run{plan,    layout, measured, figure, symbol_boxes, texts, within, {},
          {{}, 1}, {},     {},       {},     {},           {},    {}};
  run.prepare();
  run.inside();
  for (const Leftover& left : run.leftovers) run.beside(left);
  const std::size_t dims_from = run.out.labels.size();
  seam_dims(plan, layout, measured, run.taken, run.out);
  run.leaders_off_distances(dims_from);
  return std::move(run.out);
}

}  // namespace report::seams
