#include "grimsell/canvas/height_tags.hpp"

#include "geom/exact.hpp"
#include "grimsell/canvas/camera.hpp"
#include "plan/heights.hpp"
#include "plan/plan.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>

namespace grimsell {

namespace {

float height_tags_dist(ui::Vec a, ui::Vec b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The squared distance from a point to a box, 0 inside or on its edge. (The largest of three
// taken pairwise in their order, as the list's largest is; inline, as the ring asks it for most
// of its spots.)
[[gnu::always_inline]] inline float height_tags_to_box_squared(const ScreenBox& box, ui::Vec p) {
  const float dx = std::max(std::max(box.min_x - p.x, 0.0f), p.x - box.max_x);
  const float dy = std::max(std::max(box.min_y - p.y, 0.0f), p.y - box.max_y);
  return dx * dx + dy * dy;
}

float height_tags_squared(ui::Vec a, ui::Vec b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Whether every one of the other anchors (those more than 4 points from the door's middle) is
// at least 6 points further from the box than the middle is: squares compared, no roots but one.
// The anchors within 4 points are passed over here, so a list without them gives the same answer.
bool height_tags_own(const ScreenBox& box, std::span<const ui::Vec> anchors, ui::Vec at) {
  const float d = std::sqrt(height_tags_to_box_squared(box, at)) + 6.0f;
  const float least = d * d;
  for (const ui::Vec p : anchors)
    if (height_tags_to_box_squared(box, p) < least && height_tags_squared(p, at) > 16.0f)
      return false;
  return true;
}

// Even-odd crossing test; points on an edge may fall either way.
bool height_tags_inside(std::span<const ui::Vec> outline, ui::Vec p) {
  bool in = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const ui::Vec a = outline[i], b = outline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// The box's four corners, each moved 2 points inward.
std::array<ui::Vec, 4> height_tags_inset(const ScreenBox& b) {
  return {ui::Vec{b.min_x + 2, b.min_y + 2}, ui::Vec{b.max_x - 2, b.min_y + 2},
          ui::Vec{b.max_x - 2, b.max_y - 2}, ui::Vec{b.min_x + 2, b.max_y - 2}};
}

bool height_tags_box_inside(std::span<const ui::Vec> outline, const ScreenBox& box) {
  if (outline.size() < 2) return false;
  for (const ui::Vec c : height_tags_inset(box))
    if (!height_tags_inside(outline, c)) return false;
  return true;
}

// The outline's corners' box, grown by 1 point: a point beyond it is outside the outline by the
// crossing test however its sums round (a row above or below the corners meets no edge; a point
// left of them meets an even number of edges, right of them none).
ScreenBox height_tags_reach_of(std::span<const ui::Vec> outline) {
  ScreenBox b{0, 0, 0, 0};
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const ui::Vec p = outline[i];
    b = i == 0 ? ScreenBox{p.x, p.y, p.x, p.y}
               : ScreenBox{std::min(b.min_x, p.x), std::min(b.min_y, p.y), std::max(b.max_x, p.x),
                           std::max(b.max_y, p.y)};
  }
  return {b.min_x - 1, b.min_y - 1, b.max_x + 1, b.max_y + 1};
}

// `height_tags_box_inside`, the same answer, without the crossing tests for a box with an inset
// corner beyond `reach` (the outline's, `height_tags_reach_of`): zoomed out, most spots tried
// around a small room lie outside it.
bool height_tags_box_inside_within(std::span<const ui::Vec> outline, const ScreenBox& reach,
                                   const ScreenBox& box) {
  if (outline.size() < 2) return false;
  const std::array<ui::Vec, 4> corners = height_tags_inset(box);
  for (const ui::Vec c : corners)
    if (c.x < reach.min_x || c.x > reach.max_x || c.y < reach.min_y || c.y > reach.max_y)
      return false;
  for (const ui::Vec c : corners)
    if (!height_tags_inside(outline, c)) return false;
  return true;
}

// Whether an obstacle comes within 3 points of the box.
bool height_tags_crowded(std::span<const ScreenBox> obstacles, const ScreenBox& box) {
  for (const ScreenBox& o : obstacles)
    if (o.min_x <= box.max_x + 3 && o.max_x >= box.min_x - 3 && o.min_y <= box.max_y + 3 &&
        o.max_y >= box.min_y - 3)
      return true;
  return false;
}

// Whether the segment a-b crosses or touches the box (edges included).
bool height_tags_segment_meets(ui::Vec a, ui::Vec b, const ScreenBox& box) {
  float t0 = 0.0f, t1 = 1.0f;
  const float d[2] = {b.x - a.x, b.y - a.y};
  const float from[2] = {a.x, a.y};
  const float lo[2] = {box.min_x, box.min_y};
  const float hi[2] = {box.max_x, box.max_y};
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0.0f) {
      if (from[k] < lo[k] || from[k] > hi[k]) return false;
      continue;
    }
    float ta = (lo[k] - from[k]) / d[k], tb = (hi[k] - from[k]) / d[k];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

// A leader does no harm when there is none, it is at most 4 points long, or, less its last 2
// points at the door, it meets no obstacle.
// `pass_far`: an obstacle more than a point beyond the leader's own box is passed over without
// the clipping sums, which could only find that it misses (the same answer either way).
bool height_tags_leader_clear(const std::optional<std::pair<ui::Vec, ui::Vec>>& leader,
                              std::span<const ScreenBox> obstacles, bool pass_far = false) {
  if (!leader) return true;
  const auto [from, to] = *leader;
  const float length = height_tags_dist(from, to);
  if (length <= 4.0f) return true;
  const float keep = (length - 2.0f) / length;
  const ui::Vec end{from.x + (to.x - from.x) * keep, from.y + (to.y - from.y) * keep};
  const ScreenBox span{std::min(from.x, end.x) - 1, std::min(from.y, end.y) - 1,
                       std::max(from.x, end.x) + 1, std::max(from.y, end.y) + 1};
  for (const ScreenBox& o : obstacles) {
    if (pass_far && (o.max_x < span.min_x || o.min_x > span.max_x || o.max_y < span.min_y ||
                     o.min_y > span.max_y))
      continue;
    if (height_tags_segment_meets(from, end, o)) return false;
  }
  return true;
}

ScreenBox height_tags_around(ui::Vec centre, float w, float h) {
  return {centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2};
}

ScreenBox height_tags_moved(const ScreenBox& b, ui::Vec v) {
  return {b.min_x + v.x, b.min_y + v.y, b.max_x + v.x, b.max_y + v.y};
}

// Whether the outline (closed) touches the box grown by 1 point, or one of the box's inset
// corners lies inside it: a spot outside that still sits on the room's walls.
// `reach` (the outline's, `height_tags_reach_of`), when given, passes over the crossing test of a
// corner beyond it, which finds it outside: the same answer.
bool height_tags_on_walls(std::span<const ui::Vec> outline, const ScreenBox& box,
                          const ScreenBox* reach = nullptr) {
  if (outline.size() >= 2)
    for (const ui::Vec c : height_tags_inset(box)) {
      if (reach &&
          (c.x < reach->min_x || c.x > reach->max_x || c.y < reach->min_y || c.y > reach->max_y))
        continue;
      if (height_tags_inside(outline, c)) return true;
    }
  const ScreenBox grown{box.min_x - 1, box.min_y - 1, box.max_x + 1, box.max_y + 1};
  for (std::size_t i = 0; i < outline.size(); ++i)
    if (height_tags_segment_meets(outline[i], outline[(i + 1) % outline.size()], grown))
      return true;
  return false;
}

}  // namespace

bool shows_as_door(const plan::OpeningShape& opening) {
  return opening.kind == job::DoorKind::door && opening.door.has_value() &&
         opening.ends.has_value();
}

std::vector<HeightEntry> height_tags(const plan::Plan& plan, const job::Job& job,
                                     job::settings::ThicknessUnit unit) {
  std::vector<HeightEntry> out;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const auto& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      const plan::RoomShape& room = rooms[r];
      if (room.flight) continue;
      for (std::size_t o = 0; o < room.openings.size(); ++o) {
        const plan::OpeningShape& door = room.openings[o];
        if (!shows_as_door(door) || !door.heights) continue;
        const plan::heights::DoorHeights dh =
            plan::heights::door_heights(plan.groups, job, room, door);
        if (!dh.here.known() || !dh.there.known()) continue;
        out.push_back({{g, r}, o, dh.tag(unit), dh.level(unit)});
      }
    }
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const HeightEntry& a, const HeightEntry& b) { return !a.level && b.level; });
  return out;
}

const std::vector<ui::Vec>& height_ring() {
  // Built on first use and only read afterwards; a function-local static is made once even when
  // two threads ask first together.
  static const std::vector<ui::Vec> ring = [] {
    std::vector<std::pair<float, ui::Vec>> all;
    for (int i = -26; i <= 26; ++i)
      for (int j = -26; j <= 26; ++j) {
        const ui::Vec v{6.0f * static_cast<float>(i), 6.0f * static_cast<float>(j)};
        const float squared = v.x * v.x + v.y * v.y;
        if (squared <= 160.0f * 160.0f) all.push_back({squared, v});
      }
    std::stable_sort(all.begin(), all.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ui::Vec> out;
    out.reserve(all.size());
    for (const auto& [squared, v] : all) out.push_back(v);
    return out;
  }();
  return ring;
}

bool reads_as_its_own(const ScreenBox& box, std::span<const ui::Vec> anchors, ui::Vec anchor) {
  return height_tags_own(box, anchors, anchor);
}

namespace {

// The leader, with the anchors given (any within 4 points of the door's middle passed over).
std::optional<std::pair<ui::Vec, ui::Vec>> height_tags_leader(const ScreenBox& box,
                                                              const HeightTag& tag,
                                                              std::span<const ui::Vec> others) {
  const ui::Vec at = tag.at;
  const ui::Vec p{std::clamp(at.x, box.min_x, box.max_x), std::clamp(at.y, box.min_y, box.max_y)};
  const std::pair<ui::Vec, ui::Vec> leader{p, at};
  if (height_tags_squared(p, at) > 22.0f * 22.0f) return leader;
  if (!height_tags_own(box, others, at)) return leader;
  const auto [a, b] = tag.ends;
  const float length = height_tags_dist(a, b);
  if (length < 1.0f) return std::nullopt;
  const ui::Vec u{(b.x - a.x) / length, (b.y - a.y) / length};
  float least = 0.0f, most = 0.0f;
  const ui::Vec corners[] = {{box.min_x, box.min_y},
                             {box.max_x, box.min_y},
                             {box.max_x, box.max_y},
                             {box.min_x, box.max_y}};
  for (int i = 0; i < 4; ++i) {
    const float along = (corners[i].x - a.x) * u.x + (corners[i].y - a.y) * u.y;
    least = i == 0 ? along : std::min(least, along);
    most = i == 0 ? along : std::max(most, along);
  }
  if (least <= length && most >= 0.0f) return std::nullopt;
  return leader;
}

}  // namespace

std::optional<std::pair<ui::Vec, ui::Vec>> height_leader_ends(const ScreenBox& box,
                                                              const HeightTag& tag,
                                                              std::span<const ui::Vec> anchors) {
  return height_tags_leader(box, tag, anchors);
}

LeaderAnchors::LeaderAnchors(std::span<const ui::Vec> anchors)
    : all_(anchors), across_(anchors.begin(), anchors.end()) {
  std::sort(across_.begin(), across_.end(), [](ui::Vec a, ui::Vec b) { return a.x < b.x; });
}

std::span<const ui::Vec> LeaderAnchors::near(const ScreenBox& box) const {
  const float lo = box.min_x - 30.0f, hi = box.max_x + 30.0f;
  if (!(lo <= hi)) return all_;
  const auto first = std::lower_bound(across_.begin(), across_.end(), lo,
                                      [](ui::Vec a, float x) { return a.x < x; });
  const auto last =
      std::upper_bound(first, across_.end(), hi, [](float x, ui::Vec a) { return x < a.x; });
  return {first, last};
}

namespace {

// How far from the door's middle an obstacle may matter to a w × h tag: every spot tried lies
// within it, grown by the 3 points kept clear.
float height_tags_reach(float w, float h) { return std::hypot(w, h) + 171.0f; }

bool height_tags_within(const ScreenBox& o, ui::Vec at, float reach) {
  return o.min_x <= at.x + reach && o.max_x >= at.x - reach && o.min_y <= at.y + reach &&
         o.max_y >= at.y - reach;
}

// A ring offset's cell of the crowded table: its column (i + 26) and row (j + 26).
struct RingCell {
  std::uint8_t column;
  std::uint8_t row;
};

// The ring's offsets as cells of the crowded table, in the ring's order.
const std::vector<RingCell>& height_ring_cells() {
  static const std::vector<RingCell> cells = [] {
    std::vector<RingCell> out;
    for (const ui::Vec v : height_ring())
      out.push_back({static_cast<std::uint8_t>(static_cast<int>(v.x / 6.0f) + 26),
                     static_cast<std::uint8_t>(static_cast<int>(v.y / 6.0f) + 26)});
    return out;
  }();
  return cells;
}

// Each table cell's (column * 53 + row) place in the ring's order; -1 for a cell the ring
// doesn't reach.
const std::vector<int>& height_ring_ranks() {
  static const std::vector<int> ranks = [] {
    std::vector<int> out(53 * 53, -1);
    const std::vector<RingCell>& cells = height_ring_cells();
    for (std::size_t n = 0; n < cells.size(); ++n)
      out[static_cast<std::size_t>(cells[n].column * 53 + cells[n].row)] = static_cast<int>(n);
    return out;
  }();
  return ranks;
}

// Each table column's rows the ring reaches, a bit a row as the crowded table keeps them.
const std::array<std::uint64_t, 53>& height_ring_columns() {
  static const std::array<std::uint64_t, 53> columns = [] {
    std::array<std::uint64_t, 53> out{};
    for (const RingCell cell : height_ring_cells())
      out[cell.column] |= std::uint64_t{1} << cell.row;
    return out;
  }();
  return columns;
}

using HeightTagsOther = TagSearchLists::Other;

// The anchors with their distances from the door's middle `at`, nearest first, into `nearest`.
void height_tags_nearest(std::span<const ui::Vec> others, ui::Vec at, bool summed,
                         TagSearchLists& lists) {
  std::vector<HeightTagsOther>& nearest = summed ? lists.unsorted : lists.nearest;
  nearest.clear();
  for (const ui::Vec p : others) nearest.push_back({p, std::sqrt(height_tags_squared(p, at))});
  if (summed) {
    // Sorted as whole numbers: a distance's bits (never negative, so in its order) above its
    // place. Equal distances may come in another order than the plain sort's, which no test
    // below can tell: each goes through the anchors nearer than a bound and asks whether any
    // is too near.
    std::vector<std::uint64_t>& keys = lists.keys;
    keys.resize(nearest.size());
    for (std::size_t i = 0; i < nearest.size(); ++i)
      keys[i] = (std::uint64_t{std::bit_cast<std::uint32_t>(nearest[i].apart)} << 32) | i;
    std::sort(keys.begin(), keys.end());
    lists.nearest.resize(nearest.size());
    for (std::size_t i = 0; i < keys.size(); ++i) lists.nearest[i] = nearest[keys[i] & 0xffffffffu];
    return;
  }
  std::sort(nearest.begin(), nearest.end(),
            [](const HeightTagsOther& a, const HeightTagsOther& b) { return a.apart < b.apart; });
}

// The obstacles within reach of a w × h tag at its door, in the order given, into `near`.
void height_tags_near(std::span<const ScreenBox> obstacles, ui::Vec at, float w, float h,
                      std::vector<ScreenBox>& near) {
  const float reach = height_tags_reach(w, h);
  // Each box written and kept by the test's answer, without a branch the boxes' spread would
  // make hard to foresee.
  near.resize(obstacles.size());
  std::size_t kept = 0;
  for (const ScreenBox& o : obstacles) {
    near[kept] = o;
    kept += height_tags_within(o, at, reach) ? 1 : 0;
  }
  near.resize(kept);
}

// The w × h tag's first spot k steps of 6 points further into the room and f of its size along
// the door (0 straight in).
ScreenBox height_tags_candidate(const HeightTag& tag, float w, float h, int k, float f) {
  const ui::Vec at = tag.at;
  const ui::Vec toward = tag.toward;
  const bool sideways = std::abs(toward.x) > std::abs(toward.y);
  const float half = sideways ? w / 2 : h / 2;
  const float across = std::abs(toward.y) < std::abs(toward.x) ? h : w;
  const ui::Vec along{-toward.y, toward.x};
  const float out = half + 8.0f + 6.0f * static_cast<float>(k);
  const ui::Vec centre{at.x + toward.x * out + along.x * (f * across),
                       at.y + toward.y * out + along.y * (f * across)};
  return height_tags_around(centre, w, h);
}

// The search itself, given the obstacles (of which those near the door are all that can matter,
// taken in the order given).
// `summed`: the ring's crowded offsets are marked by the corners of each obstacle's block and
// summed up once, rather than cell by cell (the same table either way); with `crowd` (the
// obstacles' marks), a ring the marks show crowded all over is passed over whole.
TagPlace height_tags_search(const HeightTag& tag, bool outside,
                            std::span<const ScreenBox> obstacles, std::span<const ui::Vec> anchors,
                            float w, float h, bool summed, const CrowdedCells* crowd,
                            const NearBoxes* kept, TagSearchLists& lists) {
  const ui::Vec at = tag.at;
  const float reach = height_tags_reach(w, h);
  // The obstacles within reach, gathered on first need as the anchors are: from the strips
  // when they are given, the same boxes in the same order.
  bool near_kept = false;
  const auto near_of = [&]() -> std::span<const ScreenBox> {
    if (!near_kept) {
      if (kept)
        kept->near(at, reach, lists.near, lists.passed);
      else
        height_tags_near(obstacles, at, w, h, lists.near);
      near_kept = true;
    }
    return lists.near;
  };
  // Whether the box grown by the 3 points kept clear lies within the obstacles' reach, as the
  // gathering reads it: then an obstacle within 3 points of it is among those gathered, and the
  // crowd's marks may answer for them.
  const auto marks_answer = [&](const ScreenBox& box) {
    return double{box.min_x} - 3 >= double{at.x - reach} &&
           double{box.max_x} + 3 <= double{at.x + reach} &&
           double{box.min_y} - 3 >= double{at.y - reach} &&
           double{box.max_y} + 3 <= double{at.y + reach};
  };
  // The local anchors but the door's own: the ones a tag may read as belonging to. Gathered on
  // first need: zoomed out on a large plan, most tags find every spot crowded and ask for none.
  bool others_kept = false;
  const auto others_of = [&]() -> const std::vector<ui::Vec>& {
    if (!others_kept) {
      // Those within twice the reach and 6 points, but for any within 4 points of the door's
      // middle: one pass, in the anchors' order.
      const float within = (2 * reach + 6) * (2 * reach + 6);
      lists.others.clear();
      for (const ui::Vec p : anchors) {
        const float squared = height_tags_squared(p, at);
        if (squared <= within && squared > 16.0f) lists.others.push_back(p);
      }
      others_kept = true;
    }
    return lists.others;
  };

  const auto candidate = [&](int k, float f) { return height_tags_candidate(tag, w, h, k, f); };

  // `summed` also takes the short cuts that give the same answers: the outline's box before its
  // crossing tests, and a leader's box before the clipping sums.
  const ScreenBox room_reach = height_tags_reach_of(tag.outline);
  const auto box_inside = [&](const ScreenBox& box) {
    return summed ? height_tags_box_inside_within(tag.outline, room_reach, box)
                  : height_tags_box_inside(tag.outline, box);
  };
  const auto leader_clear = [&](const ScreenBox& box) {
    return height_tags_leader_clear(height_tags_leader(box, tag, others_of()), near_of(), summed);
  };
  // With `summed`: a first spot with an inset corner beyond the room's reach on a side the spots
  // move toward as they go further in has every later spot of its spread beyond it too (each
  // corner's sums only grow, or only shrink, step by step), and those are passed over unmade.
  // Zoomed out, most first spots of a small room are outside it.
  const auto beyond_for_good = [&](const ScreenBox& box) {
    const float lx = box.min_x + 2, hx = box.max_x - 2, ly = box.min_y + 2, hy = box.max_y - 2;
    const ui::Vec t = tag.toward;
    return (t.x >= 0 && (lx > room_reach.max_x || hx > room_reach.max_x)) ||
           (t.x <= 0 && (lx < room_reach.min_x || hx < room_reach.min_x)) ||
           (t.y >= 0 && (ly > room_reach.max_y || hy > room_reach.max_y)) ||
           (t.y <= 0 && (ly < room_reach.min_y || hy < room_reach.min_y));
  };
  static constexpr float spread[] = {0.0f, 0.7f, -0.7f, 1.4f, -1.4f};
  std::array<bool, std::size(spread)> gone{};
  for (int k = 0; k < 10; ++k) {
    bool left = false;
    for (std::size_t s = 0; s < gone.size(); ++s) {
      if (gone[s]) continue;
      left = true;
      const ScreenBox box = candidate(k, spread[s]);
      if (!box_inside(box)) {
        if (summed && beyond_for_good(box)) gone[s] = true;
        continue;
      }
      // Zoomed out on a large plan most spots inside a room are crowded, and the marks show it
      // without gathering the obstacles.
      if (summed && crowd && marks_answer(box) && crowd->surely_crowded(box)) continue;
      if (height_tags_crowded(near_of(), box) || !height_tags_own(box, others_of(), at)) continue;
      if (leader_clear(box)) return {box, 0, true};
    }
    if (!left) break;
  }

  const ScreenBox base = candidate(0, 0.0f);
  TagPlace best{base, 6, true};
  // The ring runs every candidate past every nearby word and door: both tests are cut short here
  // without changing a grade. Which offsets (6i, 6j) an obstacle crowds is worked out per axis,
  // with the same sums the moved box makes; anchors are taken nearest first, and the rest left
  // once they are further from the door than the box can bring them near.
  constexpr int span = 53;
  // Each column's crowded rows, a bit a row (row r + 26 at bit r + 26).
  std::array<std::uint64_t, span> crowded_rows{};
  const auto crowded = [&crowded_rows](int column, int row) {
    return ((crowded_rows[static_cast<std::size_t>(column)] >> row) & 1) != 0;
  };
  // The first step i in -26..26 from which `holds` stays true (27 when it never does); each test
  // below only turns true, or only false, as the box moves on, float sums being monotone.
  // The plain way: halving -26..27.
  const auto halved = [](auto holds) {
    int lo = -26, hi = 27;
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (holds(6.0f * static_cast<float>(mid)))
        hi = mid;
      else
        lo = mid + 1;
    }
    return lo;
  };
  // Stepped from a guess (the step where the exact quotient turns), which is off by one at most
  // but for rounding; the steps make the answer the exact sums'.
  const auto first = [](auto holds, float guess) {
    int i = -26;
    if (guess > -26.0f) i = guess < 27.0f ? static_cast<int>(guess) : 27;
    while (i > -26 && holds(6.0f * static_cast<float>(i - 1))) --i;
    while (i < 27 && !holds(6.0f * static_cast<float>(i))) ++i;
    return i;
  };
  // Whether the obstacles marked so far crowd every spot of the ring: then the ring tries none and
  // the best stays the first spot with no grade, whatever the rest of the obstacles crowd.
  // Zoomed out on a large plan, most tags' rings fill before their last obstacle: looked at
  // after every 32 marked, which costs little where few fill.
  // With `summed` it also narrows `open`, the steps across and down of the ring's spots not yet
  // crowded (each way, the first and last): an obstacle can only crowd a spot of those
  // columns and rows, the others being crowded already.
  struct Open {
    int left = -26, right = 26, top = -26, bottom = 26;
  } open;
  const auto ring_full = [&crowded_rows, &open, summed] {
    const std::array<std::uint64_t, span>& reached = height_ring_columns();
    std::uint64_t missing = 0;
    int left = span, right = -1;
    for (std::size_t c = 0; c < reached.size(); ++c) {
      const std::uint64_t column = reached[c] & ~crowded_rows[c];
      missing |= column;
      if (column != 0) {
        left = std::min(left, static_cast<int>(c));
        right = static_cast<int>(c);
      }
    }
    if (missing == 0) return true;
    if (summed)
      open = {left - 26, right - 26, std::countr_zero(missing) - 26,
              63 - std::countl_zero(missing) - 26};
    return false;
  };
  // The spots the crowd's marks show crowded, then the rest of the ring's by its obstacles.
  if (summed && crowd && crowd->crowded_offsets(base, crowded_rows) && ring_full()) return best;
  std::size_t marked = 0;
  const std::span<const ScreenBox> near = near_of();
  for (const ScreenBox& o : near) {
    int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    if (summed) {
      // The tests at the last open column and row on each side, as `first` would make them:
      // failing one, the obstacle crowds no open spot (each test only turns true, or only
      // false, step by step), and its steps needn't be worked out.
      const auto step = [](int i) { return 6.0f * static_cast<float>(i); };
      if (!(o.min_x <= (base.max_x + step(open.right)) + 3) ||
          !(o.max_x >= (base.min_x + step(open.left)) - 3) ||
          !(o.min_y <= (base.max_y + step(open.bottom)) + 3) ||
          !(o.max_y >= (base.min_y + step(open.top)) - 3))
        continue;
      // The guesses multiply by a sixth rather than divide: `first` steps to the same answer
      // from any start.
      constexpr float sixth = 1.0f / 6.0f;
      c0 = first([&](float v) { return o.min_x <= (base.max_x + v) + 3; },
                 std::ceil((o.min_x - base.max_x - 3) * sixth));
      c1 = first([&](float v) { return !(o.max_x >= (base.min_x + v) - 3); },
                 std::floor((o.max_x - base.min_x + 3) * sixth) + 1);
      if (c0 >= c1) continue;  // no column crowded: the rows don't matter
      r0 = first([&](float v) { return o.min_y <= (base.max_y + v) + 3; },
                 std::ceil((o.min_y - base.max_y - 3) * sixth));
      r1 = first([&](float v) { return !(o.max_y >= (base.min_y + v) - 3); },
                 std::floor((o.max_y - base.min_y + 3) * sixth) + 1);
    } else {
      c0 = halved([&](float v) { return o.min_x <= (base.max_x + v) + 3; });
      c1 = halved([&](float v) { return !(o.max_x >= (base.min_x + v) - 3); });
      r0 = halved([&](float v) { return o.min_y <= (base.max_y + v) + 3; });
      r1 = halved([&](float v) { return !(o.max_y >= (base.min_y + v) - 3); });
    }
    if (c0 >= c1 || r0 >= r1) continue;
    if (summed) {
      // The block's rows at once in each of its columns.
      const std::uint64_t rows = ((std::uint64_t{1} << (r1 - r0)) - 1) << (r0 + 26);
      for (int c = c0; c < c1; ++c) crowded_rows[static_cast<std::size_t>(c + 26)] |= rows;
      if (++marked % 32 == 0 && ring_full()) return best;
      continue;
    }
    for (int c = c0; c < c1; ++c)
      for (int r = r0; r < r1; ++r)
        crowded_rows[static_cast<std::size_t>(c + 26)] |= std::uint64_t{1} << (r + 26);
  }
  if (summed && ring_full()) return best;
  // The other anchors nearest first, sorted on the first spot that asks for them.
  bool nearest_kept = false;
  const auto nearest_of = [&]() -> const std::vector<HeightTagsOther>& {
    if (!nearest_kept) {
      height_tags_nearest(others_of(), at, summed, lists);
      nearest_kept = true;
    }
    return lists.nearest;
  };
  // The furthest the box reaches from the door's middle.
  const auto reach_of = [at](const ScreenBox& b) {
    const float dx = std::max(std::abs(b.min_x - at.x), std::abs(b.max_x - at.x));
    const float dy = std::max(std::abs(b.min_y - at.y), std::abs(b.max_y - at.y));
    return std::sqrt(dx * dx + dy * dy);
  };
  const auto own_of = [&](const ScreenBox& b) {
    const float d = std::sqrt(height_tags_to_box_squared(b, at)) + 6.0f;
    const float least = d * d;
    const float enough = d + reach_of(b) + 0.01f;
    for (const HeightTagsOther& o : nearest_of()) {
      if (o.apart >= enough) break;
      if (height_tags_to_box_squared(b, o.p) < least) return false;
    }
    return true;
  };
  const std::vector<ui::Vec>& ring = height_ring();
  const std::vector<RingCell>& cells = height_ring_cells();
  // With `summed`, which steps across and down keep the moved box's inset corners within the
  // room's reach, from the same sums the moved box makes: a spot whose column or row doesn't is
  // outside the room without moving the box or testing its corners.
  const auto held = [](float a, float b, float lo, float hi) {
    return !(a < lo || a > hi || b < lo || b > hi);  // as the corner test reads, NaN and all
  };
  std::array<bool, span> column_within{}, row_within{};
  for (int i = 0; i < span; ++i) {
    const float v = 6.0f * static_cast<float>(i - 26);
    column_within[static_cast<std::size_t>(i)] =
        held((base.min_x + v) + 2, (base.max_x + v) - 2, room_reach.min_x, room_reach.max_x);
    row_within[static_cast<std::size_t>(i)] =
        held((base.min_y + v) + 2, (base.max_y + v) - 2, room_reach.min_y, room_reach.max_y);
  }
  // One spot of the ring, `within` the room's reach or not: graded unless it can't beat the best,
  // and taken when it does. Whether the search is over (a spot of grade 0).
  const auto try_spot = [&](std::size_t n, bool within) {
    // A candidate replaces the best only with a strictly lower grade: one that can't reach it
    // (outside the room at best 2, or 4 where outside isn't allowed; not read as its own at best
    // 3 inside, 4 outside) is passed over before the dearer tests.
    if (!within && (outside ? 2 : 4) >= best.grade) return false;
    const ui::Vec v = ring[n];
    const ScreenBox box = height_tags_moved(base, v);
    const bool inside = within && box_inside(box);
    if ((inside ? 0 : outside ? 2 : 4) >= best.grade) return false;
    const bool own = own_of(box);
    if (!own && (inside ? 3 : 4) >= best.grade) return false;
    const auto clear = [&] {
      const float enough = reach_of(box) + 8.01f;
      for (const HeightTagsOther& o : nearest_of()) {
        if (o.apart >= enough) break;
        if (height_tags_to_box_squared(box, o.p) < 64.0f) return false;
      }
      return true;
    };
    std::uint8_t grade = 6;
    if (inside && own) {
      grade = leader_clear(box) ? 0 : 1;
    } else if (inside) {
      grade = clear() ? 3 : 5;
    } else if (outside && own && clear()) {
      if (height_tags_on_walls(tag.outline, box, summed ? &room_reach : nullptr))
        grade = 4;
      else
        grade = leader_clear(box) ? 2 : 4;
    } else {
      grade = clear() ? 4 : 5;
    }
    if (grade < best.grade) best = {box, grade, inside};
    return best.grade == 0;
  };
  // Once the best is as good as a spot beyond the room's reach can be (2 where outside is
  // allowed, else 4), every such spot would be passed over, and the best never gets worse: with
  // `summed` the rest of the ring is then gone through by its spots within the reach alone, in
  // the ring's order (a handful where the ring has thousands).
  if (!summed) {
    for (std::size_t n = 0; n < ring.size(); ++n) {
      const RingCell cell = cells[n];
      if (crowded(cell.column, cell.row)) continue;
      if (try_spot(n, true)) break;
    }
    return best;
  }
  // The ring's spots not crowded, a bit each at its place in the ring's order, read off the
  // crowded table column by column, made when first asked for.
  constexpr std::size_t ring_words = (span * span + 63) / 64;
  std::array<std::uint64_t, ring_words> open_spots{};
  const std::array<std::uint64_t, span>& reached = height_ring_columns();
  // Of the rows `among(c)` gives in each column c.
  const auto mark_open = [&](auto among) {
    const std::vector<int>& rank = height_ring_ranks();
    for (std::size_t c = 0; c < reached.size(); ++c)
      for (std::uint64_t bits = reached[c] & ~crowded_rows[c] & among(c); bits != 0;
           bits &= bits - 1) {
        const auto n = static_cast<std::size_t>(
            rank[c * span + static_cast<std::size_t>(std::countr_zero(bits))]);
        open_spots[n / 64] |= std::uint64_t{1} << (n % 64);
      }
  };
  // The open spots after `after`, in the ring's order, while `go(n)` asks for more.
  const auto open_after = [&open_spots](std::size_t after, auto go) {
    for (std::size_t word = after / 64; word < ring_words; ++word) {
      std::uint64_t bits = open_spots[word];
      if (word == after / 64) bits &= after % 64 == 63 ? 0 : ~std::uint64_t{0} << (after % 64 + 1);
      for (; bits != 0; bits &= bits - 1)
        if (!go(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)))) return;
    }
  };
  // Once the best is as good as a spot beyond the room's reach can be (2 where outside is
  // allowed, else 4), every such spot would be passed over, and the best never gets worse: the
  // rest of the ring is then gone through by its open spots within the reach alone, in the
  // ring's order (a handful where the ring has thousands).
  const auto is_within = [&](std::size_t n) {
    return column_within[cells[n].column] && row_within[cells[n].row];
  };
  const auto within_after = [&](std::size_t n) {
    open_after(n, [&](std::size_t m) { return !(is_within(m) && try_spot(m, true)); });
  };
  // Few spots open (zoomed out on a large plan; told by the open steps' span, the last look at
  // whether the ring is full having narrowed it): the ring gone through by them alone. Many
  // (zoomed in, where a spot is mostly found early): spot by spot as the ring goes, and only the
  // open spots within the room's reach marked if the rest goes by the reach. The same spots in
  // the same order either way.
  if ((open.right - open.left + 1) * (open.bottom - open.top + 1) > 1600) {
    for (std::size_t n = 0; n < ring.size(); ++n) {
      const RingCell cell = cells[n];
      if (crowded(cell.column, cell.row)) continue;
      if (try_spot(n, is_within(n))) break;
      if (best.grade <= (outside ? 2 : 4)) {
        std::uint64_t rows_within = 0;
        for (std::size_t r = 0; r < row_within.size(); ++r)
          rows_within |= std::uint64_t{row_within[r]} << r;
        mark_open([&](std::size_t c) { return column_within[c] ? rows_within : 0; });
        within_after(n);
        break;
      }
    }
    return best;
  }
  mark_open([](std::size_t) { return ~std::uint64_t{0}; });
  const auto ring_spot = [&](std::size_t n) {
    if (try_spot(n, is_within(n))) return false;
    if (best.grade <= (outside ? 2 : 4)) {
      within_after(n);
      return false;
    }
    return true;
  };
  // Spot 0 itself first, if open: `open_after` starts after the place it is given.
  if ((open_spots[0] & 1) != 0 && !ring_spot(0)) return best;
  open_after(0, ring_spot);
  return best;
}

}  // namespace

TagPlace tag_search(const HeightTag& tag, bool outside, std::span<const ScreenBox> obstacles,
                    std::span<const ui::Vec> anchors, float w, float h, const CrowdedCells* crowd,
                    const NearBoxes* near, TagSearchLists* lists) {
  assert((!near || near->size() == obstacles.size()) && "the strips hold other obstacles");
  TagSearchLists own;
  return height_tags_search(tag, outside, obstacles, anchors, w, h, true, crowd, near,
                            lists ? *lists : own);
}

TagPlace tag_search_cell_by_cell(const HeightTag& tag, bool outside,
                                 std::span<const ScreenBox> obstacles,
                                 std::span<const ui::Vec> anchors, float w, float h) {
  TagSearchLists own;
  return height_tags_search(tag, outside, obstacles, anchors, w, h, false, nullptr, nullptr, own);
}

bool tag_ring_holds(const HeightTag& tag, float w, float h, float inner_w, float inner_h) {
  // Each ring spot is its first spot moved by the same offset, and float sums keep their order:
  // the outer first spot's edges at or beyond the inner one's keep every moved spot's so, and
  // the crowding test (an obstacle's edge against the spot's edge grown by 3) passes for the
  // outer spot wherever it passes for the inner. The obstacles the inner search sees are those
  // within its reach: within the outer reach too when that is as far.
  const ScreenBox outer = height_tags_candidate(tag, w, h, 0, 0.0f);
  const ScreenBox inner = height_tags_candidate(tag, inner_w, inner_h, 0, 0.0f);
  return outer.min_x <= inner.min_x && outer.min_y <= inner.min_y && outer.max_x >= inner.max_x &&
         outer.max_y >= inner.max_y &&
         height_tags_reach(w, h) >= height_tags_reach(inner_w, inner_h);
}

TagsPlaced place_height_tags(const TagsAmong& among, bool plain) {
  std::vector<ScreenBox> obstacles(among.obstacles.begin(), among.obstacles.end());
  // The obstacles marked on cells over the canvas and a tag's reach around it, for the search to
  // pass over a ring crowded all over quickly. The marks pay where most rings are (zoomed out on
  // a large plan) and cost more than they save where few are: they are made once half the
  // searches so far, after the first 8, found every spot crowded (no spot, grade 6), and kept
  // up with each spot taken from then on. The spots are the same either way.
  std::optional<CrowdedCells> crowd;
  std::size_t searched = 0, found_none = 0;
  const auto crowd_if_due = [&]() -> const CrowdedCells* {
    if (!crowd && searched >= 8 && 2 * found_none >= searched) {
      crowd.emplace(among.around);
      for (const ScreenBox& o : obstacles) crowd->add(o);
    }
    return crowd ? &*crowd : nullptr;
  };
  // The obstacles in strips across the canvas, for each search to gather those near its door
  // from the strips its reach meets rather than from the whole list: on a large plan, a
  // thousand and more. Fewer are as quickly tested one by one.
  NearBoxes near(among.around.min_x, among.around.max_x);
  const bool in_strips = !plain && obstacles.size() >= 1024;
  if (in_strips)
    for (const ScreenBox& o : obstacles) near.add(o);
  TagSearchLists lists;
  const auto search = [&](const HeightTag& tag, bool outside, ui::Vec size) {
    const TagPlace place =
        plain ? tag_search_cell_by_cell(tag, outside, obstacles, among.anchors, size.x, size.y)
              : tag_search(tag, outside, obstacles, among.anchors, size.x, size.y, crowd_if_due(),
                           in_strips ? &near : nullptr, &lists);
    ++searched;
    if (place.grade == 6) ++found_none;
    return place;
  };
  TagsPlaced out;
  out.boxes.reserve(among.tags.size());
  out.long_form.reserve(among.tags.size());
  for (std::size_t i = 0; i < among.tags.size(); ++i) {
    const HeightTag& tag = among.tags[i];
    const bool level = among.entries[i].level;
    const ui::Vec size = among.sizes[i];
    TagPlace place = search(tag, level, size);
    bool long_form = false;
    if (!level && place.grade >= 3) {
      const ui::Vec long_size = among.long_size(i);
      // A short tag with no spot at all (its whole ring crowded) lies inside its room, and so
      // gives way only to a long one of grade 2, a spot of the long tag's ring. Where that ring
      // lies over the short one's, it is crowded all over as well: zoomed out on a large plan,
      // most steps' long searches would find nothing.
      if (!plain && place.grade == 6 &&
          tag_ring_holds(tag, long_size.x, long_size.y, size.x, size.y)) {
        ++searched;
        ++found_none;
      } else if (const TagPlace far = search(tag, true, long_size);
                 far.grade == 2 || (far.grade != 6 && !place.inside)) {
        place = far;
        long_form = true;
      }
    }
    obstacles.push_back(place.box);
    if (in_strips) near.add(place.box);
    if (crowd) crowd->add(place.box);
    out.boxes.push_back(place.box);
    out.long_form.push_back(long_form ? 1 : 0);
  }
  return out;
}

HeightTag height_tag_of(const plan::Plan& plan, const Camera& camera, ui::Vec canvas_min,
                        plan::pick::RoomRef room, std::size_t opening, bool level) {
  HeightTag tag;
  tag.level = level;
  const plan::RoomShape& shape = plan.groups[room.first].rooms[room.second];
  for (const plan::View& p : shape.outline)
    tag.outline.push_back(screen_from_plan(camera, canvas_min, p));
  const plan::OpeningShape& door = shape.openings[opening];
  if (!door.ends) return tag;
  const auto [a, b] = *door.ends;
  const plan::View middle{geom::exact::mid(a.x, b.x), geom::exact::mid(a.y, b.y)};
  tag.at = screen_from_plan(camera, canvas_min, middle);
  tag.ends = {screen_from_plan(camera, canvas_min, a), screen_from_plan(camera, canvas_min, b)};
  const plan::View ahead{geom::exact::sat_add(middle.x, door.inward.first),
                         geom::exact::sat_add(middle.y, door.inward.second)};
  const ui::Vec to = screen_from_plan(camera, canvas_min, ahead);
  const float length = height_tags_dist(tag.at, to);
  if (length > 0.0f) tag.toward = {(to.x - tag.at.x) / length, (to.y - tag.at.y) / length};
  return tag;
}

DoorMarks door_marks(const plan::Plan& plan, const Camera& camera, ui::Vec canvas_min) {
  DoorMarks out;
  for (const plan::Group& g : plan.groups)
    for (const plan::RoomShape& room : g.rooms)
      for (const plan::OpeningShape& door : room.openings) {
        if (!shows_as_door(door)) continue;
        const ui::Vec a = screen_from_plan(camera, canvas_min, door.ends->first);
        const ui::Vec b = screen_from_plan(camera, canvas_min, door.ends->second);
        out.ends.push_back({a.x - 5, a.y - 5, a.x + 5, a.y + 5});
        out.ends.push_back({b.x - 5, b.y - 5, b.x + 5, b.y + 5});
        out.middles.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
      }
  return out;
}

}  // namespace grimsell
