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
  explicit Filed(std::int64_t cell) : cells_(cell) {}
  void add(const Bx& box, std::size_t index) { cells_.add(ordered(box), index); }
  // Whether `test` holds for the index of some box filed in a square the box covers.
  template <class Test>
  bool any(const Bx& box, Test test) const {
    return cells_.any_near(ordered(box), test);
  }
  // The indexes filed where the box lies, each once, in the list's order.
  std::vector<std::size_t> near(const Bx& box) const {
    std::vector<std::size_t> out;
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
  plan::draw::BoxGrid cells_;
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
  // The gap a block keeps from what is set beside it.
  std::int64_t gap = 0;
  // The walls, texts, symbols, pieces, floors, taken boxes (as they are and grown by the gap)
  // and leaders, each list filed by square: every spot tried beside a piece, and every block
  // tried inside one, is tested against what is filed near it alone.
  Filed walls_at{1};
  Filed texts_at{1};
  Filed symbols_at{1};
  Filed shapes_at{1};
  Filed floors_at{1};
  Filed taken_at{1};
  Filed taken_grown{1};
  Filed leaders_at{1};
  std::vector<Bx> leader_spans{};  // each leader's box

  void prepare() {
    walls = wall_lines(plan);
    std::vector<Segment> lines = seam_lines(layout);
    lines.insert(lines.end(), walls.begin(), walls.end());
    const std::int64_t cell = piece_marks_world(look, obstacle_cell);
    obstacles = plan::draw::LineGrid(std::move(lines), cell);
    gap = piece_marks_world(look, 3);
    for (Filed* filed : {&walls_at, &texts_at, &symbols_at, &shapes_at, &floors_at, &taken_at,
                         &taken_grown, &leaders_at})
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
        RoomFloor room{{g, r}, plan::pick::polygons_of(rooms[r]), {}, floor_of(plan, rooms[r].id)};
        std::vector<View> points;
        for (const std::span<const View> ring : room.floor)
          points.insert(points.end(), ring.begin(), ring.end());
        if (points.empty()) continue;
        room.bounds = Bx::of(points);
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
    taken_grown.add(box.grown(gap), taken.size());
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

  // Whether a block in the box, with its leader from `at`, is clear of every block, text,
  // symbol, seam, wall and piece: it meets none of them, grown by the gap `g` (the seams and
  // walls by `reach`), and its leader crosses no symbol that doesn't hold `at`.
  bool clear(const Bx& box, View at, std::int64_t g, std::int64_t reach) const {
    const Bx near = box.grown(g);
    // `Bx::overlaps`, written out here: this runs for every spot against every block near it.
    const auto meets = [&near](const Bx& t) {
      return near.min_x < t.max_x && t.min_x < near.max_x && near.min_y < t.max_y &&
             t.min_y < near.max_y;
    };
    if (taken_at.any(near, [&](std::size_t i) { return meets(taken[i]); })) return false;
    // A block over the plan's own words (a window's size, a threshold callout) leaves both
    // unreadable.
    if (texts_at.any(near, [&](std::size_t i) { return meets(texts[i]); })) return false;
    const Segment leader{at, clamped(at, box)};
    const auto across = [&](std::size_t i) {
      const auto& [lo, hi] = symbols[i];
      const Bx s{lo.x, lo.y, hi.x, hi.y};
      return !holds_point(s, at) && box_meets(s, leader);
    };
    if (symbols_at.any(Bx::of(std::array{leader.first, leader.second}), across)) return false;
    if (obstacles.touches(box.grown(reach))) return false;
    return !shapes_at.any(near, [&](std::size_t k) {
      return near.overlaps(bx_of(shapes[k].bounds)) && overlaps(*shapes[k].shape, near);
    });
  }

  // Whether the leader crosses or comes within `g` of another leader or of a label's box, or
  // the block's box grown by `g` meets another leader. Leaders that do read as each other's,
  // and one that skims a label reads as running into it. Each test needs the two to reach
  // each other's bounds, which is tried first.
  bool tangled(const Bx& box, const Segment& leader, std::int64_t g) const {
    const Bx near = box.grown(g);
    const Bx led = Bx::of(std::array{leader.first, leader.second});
    const auto reach = [](const Bx& a, const Bx& b) {
      return a.max_x >= b.min_x && b.max_x >= a.min_x && a.max_y >= b.min_y && b.max_y >= a.min_y;
    };
    if (leaders_at.any(led, [&](std::size_t i) {
          const Segment& other = out.leaders[i];
          return reach(led, leader_spans[i]) &&
                 plan::segments_meet(leader.first, leader.second, other.first, other.second);
        }))
      return true;
    if (leaders_at.any(near, [&](std::size_t i) {
          return reach(near, leader_spans[i]) && box_meets(near, out.leaders[i]);
        }))
      return true;
    return taken_grown.any(led, [&](std::size_t i) {
      const Bx b = taken[i].grown(g);
      return reach(led, b) && box_meets(b, leader);
    });
  }

  // Whether the leader from the piece's label point to `end` runs through another piece. Only
  // paper knows the pieces' shapes: on screen no leader crosses anything.
  bool leader_crosses(const Leftover& left, View end) const {
    const Segment leader{left.at, end};
    const Bx span = Bx::of(std::array{left.at, end});
    return shapes_at.any(span, [&](std::size_t k) {
      const Shaped& s = shapes[k];
      if (s.shape == left.shape) return false;
      const Bx b = bx_of(s.bounds);
      if (span.max_x <= b.min_x || span.min_x >= b.max_x || span.max_y <= b.min_y ||
          span.min_y >= b.max_y)
        return false;
      // A leader that misses the piece's bounds runs through none of it.
      if (!b.crossed_by(leader.first, leader.second)) return false;
      return crosses(outlines[k], leader);
    });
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
    std::vector<View> ends;
    ends.reserve(boxes.size());
    for (const Bx& box : boxes) ends.push_back(clamped(left.at, box));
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
      if (!clear(box, left.at, g, reach)) continue;
      // Then the cheaper tests: a spot that can't beat the one in hand is passed over.
      const bool crossing = leader_crosses(left, ends[i]);
      if (best && rank_of(Where::Free, crossing, false) >= best_rank) continue;
      const bool tangled = this->tangled(box, {left.at, ends[i]}, g);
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
    // A sliver has no size to list: it isn't cut, and its check already names it.
    if (!figure || left.big.kind == Big::Kind::Sliver) return;
    const std::string size = left.piece->size();
    if (left.big.kind == Big::Kind::From)
      out.unplaced.push_back(fmt::format("{} {} ({})", left.piece->name, size, left.big.text));
    else
      out.unplaced.push_back(fmt::format("{} {}", left.piece->name, size));
    if (left.big.kind != Big::Kind::Figure) return;
    // A piece that is its cut's own slot still shows the installer which cut it is.
    std::vector<TextTry> tries;
    for (const std::int64_t f : Figure::sizes(figure->largest, figure->floor))
      tries.push_back({{left.big.text, {f, true, false, TextStyle::Mark}}});
    auto fitted = fit_label(*left.shape, walls_near(*left.shape), left.at, tries, 2, left.shorter,
                            look.measure, look.num, look.den, left.subject);
    if (!fitted) return;
    const Bx box = *span_of(fitted->labels);
    if (taken_at.any(box, [&](std::size_t i) { return box.overlaps(taken[i]); })) return;
    place(left.key, *left.piece, *left.shape, std::move(fitted->labels), false);
  }
};

}  // namespace

Big Big::of(const layout::Layout& layout, layout::PieceKey key) {
  const auto drop = layout.drop_of(key);
  if (!drop) {
    // The layout cuts every piece at least as wide as its narrowest piece.
    const auto [r, p] = key;
    const bool narrow = r < layout.rooms.size() && p < layout.rooms[r].pieces.size() &&
                        layout.rooms[r].pieces[p].width < layout.settings.values.min_piece;
    return {narrow ? Kind::Sliver : Kind::Nothing, {}};
  }
  if (drop->nested) return {Kind::From, fmt::format("from the {} cut", drop->group->figure())};
  return {Kind::Figure, drop->group->figure()};
}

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
    if (!room.at) continue;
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
  seam_dims(plan, layout, measured, run.taken, run.out);
  return std::move(run.out);
}

}  // namespace report::seams
