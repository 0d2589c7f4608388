/*
 * Each point is placed by its distance from the outline's bounding box, so where a room lies in
 * the plan drops out of the result. The signatures build on that placement, which lets equal
 * pieces compare equal wherever their room lies. The group zero reads the plan alone and uses
 * neither.
 */
#include "layout/outlines.hpp"

#include <algorithm>

#include "geom/exact.hpp"

namespace layout {

std::optional<geom::Shape> on_roll(const geom::Shape& outline, job::Axis way, Length across,
                                   Length along) {
  const std::optional<geom::Box> box = geom::bounds_of(outline);
  if (!box) return std::nullopt;
  using geom::exact::clamp64;
  using i128 = __int128;
  const geom::Point least = box->least, most = box->greatest;
  auto map = [&](const geom::Ring& ring) {
    geom::Ring out;
    out.reserve(ring.size());
    for (const geom::Point p : ring) {
      if (way == job::Axis::y) {
        // Widening before the first addition keeps the intermediate sums exact; only the final
        // value is clamped.
        out.push_back(
            {clamp64(i128{across.v} + p.x - least.x), clamp64(i128{along.v} + p.y - least.y)});
      } else {
        // Measuring from the greatest y makes this a rotation, not a mirror image: with across 5
        // and y from 16 to 80, y 80 lands at 5 and y 16 at 69.
        out.push_back(
            {clamp64(i128{across.v} + most.y - p.y), clamp64(i128{along.v} + p.x - least.x)});
      }
    }
    return out;
  };
  // As `Shape::with_holes` winds them, without copying the rings again.
  geom::Shape out{map(outline.outer), {}};
  out.holes.reserve(outline.holes.size());
  for (const geom::Ring& hole : outline.holes) out.holes.push_back(map(hole));
  out.wind();
  return out;
}

std::vector<std::vector<std::int64_t>> cuts_of(const RoomLay& room) {
  std::vector<std::vector<std::int64_t>> out;
  out.reserve(room.pieces.size());
  for (const Piece& piece : room.pieces) {
    std::vector<std::int64_t>& words = out.emplace_back();
    words = {piece.cut.v, piece.offset.v, piece.width.v};
    if (!piece.shape) continue;
    const auto rolled = on_roll(*piece.shape, room.way, Length{0}, piece.offset);
    // A shape without points leaves the same three words as no shape.
    if (!rolled) continue;
    auto ring_words = [&](const geom::Ring& ring) {
      // The count keeps neighbouring rings apart in the flat list.
      words.push_back(static_cast<std::int64_t>(ring.size()));
      for (const geom::Point p : ring) {
        words.push_back(p.x);
        words.push_back(p.y);
      }
    };
    ring_words(rolled->outer);
    for (const geom::Ring& hole : rolled->holes) ring_words(hole);
  }
  return out;
}

std::optional<plan::View> group_zero(const plan::Plan& plan, std::size_t group) {
  if (group >= plan.groups.size()) return std::nullopt;
  const plan::Group& own = plan.groups[group];
  if (own.kind.tag != plan::GroupKind::Tag::Free) return plan.origin;
  const auto first =
      std::find_if(plan.groups.begin(), plan.groups.end(), [&](const plan::Group& g) {
        return g.section == own.section && g.id == own.id && !g.zero_hidden;
      });
  // The fallback is reached only when `own` is hidden too, since otherwise the search would have
  // matched it.
  return (first != plan.groups.end() ? *first : own).zero.at;
}

}  // namespace layout
