/*
 * Places each wall's length text for one group and works out which wall-coloured fills the texts
 * keep clear of. `wall_lengths` first computes the natural spot of every wall in the group, then
 * handles the walls in order, handing each to a `Search` that runs `pass` once or twice. A placed
 * label goes into both `texts` and `items`, so the order of rooms and walls decides who gets a
 * contested spot. `EndBlocks` carries its sorted lines and sides from one call to the next and
 * therefore relies on an item list that only grows at its end.
 */
#include "plan/draw/draw_lengths.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "geom/exact.hpp"
#include "plan/draw/draw_kit.hpp"
#include "plan/draw/draw_walls.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"

namespace plan::marks {

std::vector<draw::Bx> end_blocks(std::span<const draw::Item> items) {
  using draw::Item;
  // Every line once, its ends in a fixed order, sorted: a sheet has thousands of lines and
  // hundreds of wall fills, so each side is looked up rather than compared with every line.
  using Key = std::array<std::int64_t, 4>;
  // Both directions of a segment give one key: the line (30,0)-(20,0) and the side (20,0)-(30,0)
  // both become {20,0,30,0}. Without this a line drawn backwards would not be found by the binary
  // search.
  const auto key = [](View a, View b) {
    return std::pair{a.x, a.y} <= std::pair{b.x, b.y} ? Key{a.x, a.y, b.x, b.y}
                                                      : Key{b.x, b.y, a.x, a.y};
  };
  const auto wall_piece = [](const Item& item) {
    const auto* fill = item.as<Item::Fill>();
    return fill && fill->ink == draw::Ink::Wall && fill->ring.size() >= 3 ? fill : nullptr;
  };
  // Zoomed out, the walls are drawn as lines alone: no piece to look up, and no lines to sort.
  if (std::ranges::none_of(items, wall_piece)) return {};
  std::vector<Key> lines;
  for (const Item& item : items)
    if (const auto* line = item.as<Item::Line>()) lines.push_back(key(line->a, line->b));
  std::sort(lines.begin(), lines.end());
  std::vector<draw::Bx> out;
  for (const Item& item : items) {
    const auto* fill = wall_piece(item);
    if (!fill) continue;
    // Counts sides, not lines, so a line drawn twice along one side still counts once.
    std::size_t shared = 0;
    for (const auto& [a, b] : sides(fill->ring))
      if (std::binary_search(lines.begin(), lines.end(), key(a, b))) ++shared;
    if (shared <= 1) out.push_back(draw::Bx::of(fill->ring));
  }
  return out;
}

namespace {

// Must order the ends exactly as the key in `end_blocks` does, or the kept result would differ
// from the one computed afresh.
std::array<std::int64_t, 4> end_blocks_key(View a, View b) {
  return std::pair{a.x, a.y} <= std::pair{b.x, b.y} ? std::array{a.x, a.y, b.x, b.y}
                                                    : std::array{b.x, b.y, a.x, a.y};
}

}  // namespace

// Works in a fixed order: new lines against old fills, then the new lines merged into `lines_`,
// then new fills against all lines. Each pair of line and side is thus met whichever came first.
// The returned reference is to `blocks_`, which the next call may rewrite.
const std::vector<draw::Bx>& EndBlocks::of(std::span<const draw::Item> items) {
  using draw::Item;
  // Only the length shows that the list changed, so the earlier items must be the same ones as
  // before. The reset also has to come before `subspan`, which needs `seen_` to be no larger than
  // the list.
  if (items.size() < seen_) *this = {};
  const std::span<const Item> added = items.subspan(seen_);
  seen_ = items.size();
  std::vector<Key> new_lines;
  for (const Item& item : added)
    if (const auto* line = item.as<Item::Line>())
      new_lines.push_back(end_blocks_key(line->a, line->b));
  // Without a new line or a new wall fill no count can change, so a call after which only texts
  // were added returns the earlier result.
  if (new_lines.empty() && std::ranges::none_of(added, [](const Item& item) {
        const auto* fill = item.as<Item::Fill>();
        return fill && fill->ink == draw::Ink::Wall && fill->ring.size() >= 3;
      }))
    return blocks_;
  std::ranges::sort(new_lines);
  // The fills already seen gain the sides the new lines share.
  for (auto k = new_lines.begin(); k != new_lines.end();
       k = std::upper_bound(k, new_lines.end(), *k)) {
    // The pair (0, 0) is the smallest possible fill and side index, so the lower bound lands on
    // the first entry with this key. Several fills can have the same side, and each of them is
    // updated.
    const auto from = std::lower_bound(sides_.begin(), sides_.end(),
                                       std::pair{*k, std::pair<std::size_t, std::size_t>{}});
    const auto to =
        std::find_if(from, sides_.end(), [&](const auto& side) { return side.first != *k; });
    for (auto s = from; s != to; ++s) {
      Fill& fill = fills_[s->second.first];
      // A line repeated in a later call finds its side already matched; counting it again would
      // wrongly bring `shared` to 2 and drop the block.
      if (fill.matched[s->second.second]) continue;
      fill.matched[s->second.second] = true;
      ++fill.shared;
    }
  }
  // `lines_` has to be merged before the new fills are looked up, since they search it for old and
  // new lines alike.
  const std::size_t before = lines_.size();
  lines_.insert(lines_.end(), new_lines.begin(), new_lines.end());
  std::inplace_merge(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(before),
                     lines_.end());
  // The new fills against every line.
  const std::size_t sides_before = sides_.size();
  for (const Item& item : added) {
    const auto* f = item.as<Item::Fill>();
    if (!f || f->ink != draw::Ink::Wall || f->ring.size() < 3) continue;
    Fill fill{draw::Bx::of(f->ring), 0, {}};
    for (const auto& [a, b] : sides(f->ring)) {
      const Key key = end_blocks_key(a, b);
      const bool shared = std::binary_search(lines_.begin(), lines_.end(), key);
      // The fill is appended to `fills_` only after its sides, so the current sizes are the
      // indices this fill and this side are about to get.
      sides_.push_back({key, {fills_.size(), fill.matched.size()}});
      fill.matched.push_back(shared);
      if (shared) ++fill.shared;
    }
    fills_.push_back(std::move(fill));
  }
  // Only the new tail is sorted and then merged, which restores the order the lower bound of the
  // next call depends on.
  if (sides_.size() != sides_before) {
    std::sort(sides_.begin() + static_cast<std::ptrdiff_t>(sides_before), sides_.end());
    std::inplace_merge(sides_.begin(), sides_.begin() + static_cast<std::ptrdiff_t>(sides_before),
                       sides_.end());
  }
  // Rebuilt in full because a later line can take away an old fill's block: one shared side keeps
  // it, the second removes it.
  blocks_.clear();
  for (const Fill& fill : fills_)
    if (fill.shared <= 1) blocks_.push_back(fill.box);
  return blocks_;
}

}  // namespace plan::marks

namespace plan::draw {

using namespace geom::exact;

namespace {

// ceil((|u.x| x hw + |u.y| x hh) / 1024): how far a box reaches along u.
std::int64_t reach_along(View u, std::int64_t hw, std::int64_t hh) {
  // With half extents 40 and 10, the direction {0, 1024} gives 10 and {-1024, 0} gives 40. The
  // 128-bit products keep the sum exact before it is clamped.
  const i128 sum = i128{sat_abs(u.x)} * hw + i128{sat_abs(u.y)} * hh;
  return clamp64(ceil_div(sum, 1024));
}

// One wall's search: the group's fixed values with the wall's own.
struct Search {
  const RoomShape& room;
  const Wall& wall;
  // The boxes of the texts drawn so far, each with whether it is a wall length.
  std::span<const std::pair<Bx, bool>> texts;
  std::span<const Bx> blocks;
  // The boxes at the natural spots of all the group's lengths, by a running wall index across its
  // rooms; `flat` is this wall's own entry.
  std::span<const Bx> wall_boxes;
  std::size_t flat = 0;
  std::int64_t hw = 0, hh = 0, num = 1, den = 1, band = 0;
  // `clearance` is the margin to the wall-end blocks, `spacing` the wished gap between two lengths
  // (0 turns that stage off), and `step` one push away from the wall.
  std::int64_t clearance = 0, spacing = 0, step = 0;
  // Along the wall: the push direction turned by a quarter, 1024 = 1.
  View t{};
  View p0{};

  Bx box(View q) const { return Bx::around(q, hw, hh); }

  bool inside(const Bx& b) const {
    // One polygon has to take the whole box, so a box lying partly in the outline and partly in a
    // closet is refused unless one of them holds all of it.
    if (box_in_polygon(room.outline, b, 0)) return true;
    return std::ranges::any_of(room.closets,
                               [&](const auto& closet) { return box_in_polygon(closet, b, 0); });
  }

  // `holes`: 0 no hole test, 1 the box may not touch a hole, 2 no corner of it in a hole.
  bool fits(View q, std::int64_t e, int holes) const {
    // `e` widens only the boxes of wall lengths. With e = 3, a gap of 2 to another length fails,
    // while the same gap to a room's name passes.
    const Bx b = box(q);
    if (!inside(b)) return false;
    if (holes == 1 && over_its_hole(room, b)) return false;
    if (holes == 2 && in_its_hole(room, b)) return false;
    return std::ranges::none_of(texts, [&](const std::pair<Bx, bool>& text) {
      return (text.second ? text.first.grown(e) : text.first).overlaps(b);
    });
  }

  bool blocked(View q) const {
    const Bx b = box(q).grown(clearance);
    return std::ranges::any_of(blocks, [&](const Bx& o) { return o.overlaps(b); });
  }

  bool crowded(View q, std::int64_t e) const {
    const Bx b = box(q).grown(e);
    // Keeps the spots of walls still to come free too; the wall's own box is skipped, or it would
    // crowd itself out.
    for (std::size_t i = 0; i < wall_boxes.size(); ++i)
      if (i != flat && wall_boxes[i].overlaps(b)) return true;
    return false;
  }

  View spot(std::int64_t gap) const {
    // Measured from the wall and not from the current spot, so successive pushes don't add up.
    return length_spot(room, wall, hw, hh, gap, num, den, band).first;
  }

  // The slides of c along the wall, k = 1 to kmax, each way.
  std::vector<View> slides(View c) const {
    // One slide is half the text's extent along the wall, at least 1 so that the division below is
    // defined. A wall of 192 with a half extent of 40 has a reach of 96 - 40 = 56, hence one slide
    // of 40 each way; a text as long as the wall has none.
    const std::int64_t unit = std::max<std::int64_t>(1, reach_along(t, hw, hh));
    const auto span = [](std::int64_t a, std::int64_t b) {
      return static_cast<u128>(magnitude_of(i128{b} - a));
    };
    u128 sum = span(wall.a.x, wall.b.x) + span(wall.a.y, wall.b.y);
    sum = std::min<u128>(sum, static_cast<u128>(most));
    const std::int64_t reach = sat_sub(static_cast<std::int64_t>(sum / 2), unit);
    const std::int64_t kmax = reach / unit;
    std::vector<View> out;
    // Nearest slides come first, and the search takes the first that qualifies, so this order
    // decides between several free spots.
    for (std::int64_t k = 1; k <= kmax; ++k) {
      const std::int64_t d = sat_mul(k, unit);
      out.push_back(moved(c, d, t));
      out.push_back(moved(c, sat_neg(d), t));
    }
    return out;
  }

  // One pass: the spot it ends on, and whether that spot fits.
  std::pair<View, bool> pass(bool first) const {
    // Both passes start again from `p0`. The second uses the milder hole test and tries no pushed
    // spots in its hole search.
    const int holes = first ? 1 : 2;
    View p = p0;
    // A natural spot that fits but lies too near a wall end is pushed out by one or two steps,
    // e.g. from (96,14) to (96,38) with a step of 24. If neither is good, the spot stays: nearness
    // to a wall end alone doesn't leave a length out.
    if (fits(p, 0, holes) && blocked(p)) {
      for (const View q : {spot(step), spot(sat_mul(step, 2))})
        if (fits(q, 0, holes) && !blocked(q) && !crowded(q, 0)) {
          p = q;
          break;
        }
    }
    // Entered only when a hole is the sole obstacle. A spot that is covered by a text or reaches
    // outside the room fails the second test too, so it gets no search and the pass fails.
    if (!fits(p, 0, holes) && fits(p, 0, 0)) {
      // A candidate near a wall end is accepted only if the starting spot was near one already.
      const bool was_blocked = blocked(p);
      const auto qualifies = [&](View q, std::int64_t e) {
        return fits(q, e, holes) && (!blocked(q) || was_blocked) && !crowded(q, e);
      };
      const std::vector<View> a = slides(p);
      std::vector<View> b;
      if (first)
        for (std::int64_t j = 1; j <= 6; ++j) {
          const View q = spot(sat_mul(j, step) / 2);
          b.push_back(q);
          const std::vector<View> more = slides(q);
          b.insert(b.end(), more.begin(), more.end());
        }
      const std::int64_t g = first ? Scale{num, den}.world(3) : 0;
      const auto search = [&](const std::vector<View>& list, std::int64_t e) {
        for (const View q : list)
          if (qualifies(q, e)) return std::optional<View>(q);
        return std::optional<View>();
      };
      // Staying close to the wall ranks above the wider margin: all slides are tried with and
      // without it before any pushed spot.
      std::optional<View> found = search(a, g);
      if (!found) found = search(a, 0);
      if (!found) found = search(b, g);
      if (!found) found = search(b, 0);
      if (found) p = *found;
    }
    // The spot fits but is closer than `spacing` to another length. Slides of one to four spacings
    // are tried, and if none helps the tight spot is kept.
    if (spacing > 0 && fits(p, 0, holes) && !fits(p, spacing, holes)) {
      const bool was_blocked = blocked(p);
      for (std::int64_t k = 1; k <= 4; ++k) {
        const std::int64_t d = sat_mul(k, spacing);
        bool done = false;
        for (const View q : {moved(p, d, t), moved(p, sat_neg(d), t)})
          if (fits(q, spacing, holes) && (!blocked(q) || was_blocked) && !crowded(q, 0)) {
            p = q;
            done = true;
            break;
          }
        if (done) break;
      }
    }
    // Asked again because the stages may have left `p` where it was.
    return {p, fits(p, 0, holes)};
  }
};

}  // namespace

std::pair<View, View> length_spot(const RoomShape& room, const Wall& wall, std::int64_t hw,
                                  std::int64_t hh, std::int64_t gap, std::int64_t num,
                                  std::int64_t den, std::int64_t band) {
  const bool hole = hole_side(room, wall.a, wall.b);
  View n = unit(wall.normal.first, wall.normal.second);
  std::int64_t extra = 0;
  // For a hole's wall the direction is reversed and the label clears the wall band as well, which
  // places it on the floor around the hole.
  if (hole) {
    n = {sat_neg(n.x), sat_neg(n.y)};
    extra = band;
  }
  const std::int64_t d = sat_add(sat_add(Scale{num, den}.world(4), extra), gap);
  View p = moved({mid(wall.a.x, wall.b.x), mid(wall.a.y, wall.b.y)}, d, n);
  // Adds the half size on one axis only; equal components use y. For a top wall at y 0 with a half
  // height of 10 this gives 4 + 10 = 14.
  if (sat_abs(n.x) > sat_abs(n.y))
    p.x = sat_add(p.x, sat_mul(sign(n.x), hw));
  else
    p.y = sat_add(p.y, sat_mul(sign(n.y), hh));
  return {p, n};
}

GroupLengths wall_lengths(const Plan& plan, std::size_t g, std::int64_t num, std::int64_t den,
                          const Setup& setup, Measure measure, std::vector<Item>& items) {
  marks::EndBlocks blocks;
  return wall_lengths(plan, g, num, den, setup, measure, items, blocks);
}

GroupLengths wall_lengths(const Plan& plan, std::size_t g, std::int64_t num, std::int64_t den,
                          const Setup& setup, Measure measure, std::vector<Item>& items,
                          marks::EndBlocks& end_blocks) {
  const Group& group = plan.groups[g];
  const Scale scale{num, den};
  const std::int64_t band = wall_band(plan.wall.v, num, den, setup.thin);
  const std::int64_t clearance = scale.world(4);
  const std::int64_t spacing = setup.no_minimum ? 0 : scale.world(3);
  // Stays valid throughout the call, since the items appended below are texts and can't form a
  // block.
  const std::vector<Bx>& blocks = end_blocks.of(items);
  // The same look serves for measuring and for drawing, so the box tested is that of the text
  // shown.
  const TextLook look{std::nullopt, setup.length_ink == 1, false, TextStyle::Dimension};
  // Only the screen's and the paper's length inks exist.
  const Ink ink = setup.length_ink == 1 ? Ink::Measured : Ink::Muted;

  struct Each {
    std::int64_t hw, hh;
    View p0, n;
  };
  // Filled for all walls before any is placed, because `crowded` has to know the spots of later
  // walls. Walls with an empty text get an entry too, which keeps the index in step.
  std::vector<Each> each;
  std::vector<Bx> wall_boxes;
  for (const RoomShape& room : group.rooms)
    for (const Wall& wall : room.walls) {
      const auto [hw, hh] = half_of(measure(wall.text, look), num, den);
      const auto [p0, n] = length_spot(room, wall, hw, hh, 0, num, den, band);
      each.push_back({hw, hh, p0, n});
      wall_boxes.push_back(Bx::around(p0, hw, hh));
    }

  // Only the texts are read of the items, so they are gathered once and kept up to date.
  std::vector<std::pair<Bx, bool>> texts;
  for (const Item& item : items)
    if (const Label* label = item.label())
      texts.emplace_back(Bx::of_label(*label), label->subject.is<Subject::WallLength>());
  // A length over a piece of furniture can't be read: its box is kept clear of like a text's.
  if (setup.furniture_posts)
    for (const RoomShape& room : group.rooms)
      for (const auto& piece : room.furniture)
        texts.emplace_back(Bx{piece.min.x, piece.min.y, piece.max.x, piece.max.y}, false);

  GroupLengths out;
  std::size_t flat = 0;
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    const RoomShape& room = group.rooms[r];
    for (std::size_t w = 0; w < room.walls.size(); ++w, ++flat) {
      const Wall& wall = room.walls[w];
      const Each& e = each[flat];
      // The text's full extent in the push direction plus the clearance, e.g. 2 x 10 + 4 = 24, so
      // a pushed box begins a clearance beyond the old one.
      const std::int64_t step = sat_add(sat_mul(reach_along(e.n, e.hw, e.hh), 2), clearance);
      // Built anew for each wall: `texts` grows after a placement and may move its storage, which
      // would leave an older span dangling.
      const Search search{room, wall,      texts,   blocks, wall_boxes,
                          flat, e.hw,      e.hh,    num,    den,
                          band, clearance, spacing, step,   {sat_neg(e.n.y), e.n.x},
                          e.p0};
      auto [spot, ok] = search.pass(true);
      if (!ok) std::tie(spot, ok) = search.pass(false);
      if (!ok) {
        // A wall without a text is neither counted here nor given a spot below, though its empty
        // label is still appended when it fits.
        if (!wall.text.empty()) ++out.left_out;
        continue;
      }
      if (!wall.text.empty()) out.spots.push_back({{g, r}, w, spot, {e.hw, e.hh}, false});
      Label label;
      label.look = look;
      label.subject = Subject::WallLength{};
      label.text = wall.text;
      label.centre = spot;
      label.half = {e.hw, e.hh};
      label.ink = wall.overridden ? Ink::Changed : ink;
      // Has to read the label before the next line moves it away; `true` makes later lengths keep
      // their spacing from it.
      texts.emplace_back(Bx::of_label(label), true);
      items.emplace_back(Item::Text{std::move(label)});
    }
  }
  return out;
}

}  // namespace plan::draw
