/*
 * Builds the strip of floor through the wall between a closet and its room, or returns the
 * problems that rule it out. The work runs in one frame, `along` the wall and `across` it, so
 * level and plumb walls share the same steps. The corners' references give the wall's thickness
 * through `walls_crossed`, and that thickness then tests where the closet sits. The placement
 * checks gather their problems and return them together; the other checks return at the first
 * failure.
 */
#include "solve/closet.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "solve/checked_points.hpp"
#include "solve/outline.hpp"

namespace solve {

// The recursion ends at a name, which crosses no wall. A step adds its own wall before going
// inward, so outer walls come before inner ones, and duplicates are kept.
void walls_crossed(const job::Ref& ref, units::Length wall_setting,
                   std::vector<units::Length>& out) {
  if (ref.name()) return;
  if (const job::Ref::List* list = ref.list()) {
    for (const job::Ref& r : *list) walls_crossed(r, wall_setting, out);
    return;
  }
  const job::Through& step = *ref.through();
  if (step.wall) {
    if (const auto read = units::Length::parse(*step.wall)) out.push_back(*read);
  } else {
    out.push_back(wall_setting);
  }
  walls_crossed(*step.through, wall_setting, out);
}

std::expected<Connector, std::vector<Problem>> connector(
    const Ctx& ctx, std::size_t closet, const std::vector<job::Corner>& corners,
    const std::vector<Point>& outline, std::optional<std::pair<units::Length, units::Length>> door,
    const std::vector<Point>& room, int orientation, Point a, Point b) {
  using P = Problem;
  const auto fail = [](P p) { return std::unexpected(std::vector<P>{std::move(p)}); };
  const auto too_big = [&] { return fail(in_closet(closet, ctx.overflow())); };

  // 1. Only level and plumb walls.
  const bool level = a.y == b.y;
  const bool plumb = a.x == b.x;
  if (!level && !plumb) return fail(P{P::ClosetAngledWall{ctx.section, ctx.room, closet}});
  const auto along = [&](Point p) { return level ? p.x : p.y; };
  const auto across = [&](Point p) { return level ? p.y : p.x; };
  // Has to come before the extents below, which start from outline[0].
  if (outline.empty()) return fail(in_closet(closet, P{P::NoFloorArea{ctx.section, ctx.room}}));

  // 2.-4. Which side the room is on, and the closet's side nearest the wall.
  Point test = a;
  if (level) {
    const auto y = geom::exact::add_checked64(a.y, 1);
    if (!y) return too_big();
    test.y = *y;
  } else {
    const auto x = geom::exact::add_checked64(a.x, 1);
    if (!x) return too_big();
    test.x = *x;
  }
  // The test point lies one unit from `a` toward greater coordinates, so the sign tells whether
  // that side is the room's. With a = (0, 0), b = (10, 0) and orientation 1, the test point is (0,
  // 1), the cross product is 10, and the room lies at greater y.
  const auto side = checked::cross(a, b, test);
  if (!side) return too_big();
  const bool room_plus = geom::exact::sign128(*side) * orientation >= 0;
  std::int64_t lo_across = across(outline[0]), hi_across = lo_across;
  std::int64_t lo_along = along(outline[0]), hi_along = lo_along;
  for (const Point& p : outline) {
    lo_across = std::min(lo_across, across(p));
    hi_across = std::max(hi_across, across(p));
    lo_along = std::min(lo_along, along(p));
    hi_along = std::max(hi_along, along(p));
  }
  // The closet is across the wall from the room, so its nearest side is its highest one when the
  // room is on the plus side, and its lowest one otherwise.
  const std::int64_t near = room_plus ? hi_across : lo_across;

  // 5. The wall's thickness, from the near corners' references, else from every corner's.
  std::vector<units::Length> found;
  const std::size_t paired = std::min(corners.size(), outline.size());
  const auto collect = [&](bool near_only) {
    for (std::size_t i = 0; i < paired; ++i) {
      if (near_only && across(outline[i]) != near) continue;
      // Thickness is measured across the wall, so a level wall reads the corners' y references and
      // a plumb wall their x references.
      walls_crossed(level ? corners[i].y : corners[i].x, ctx.values.wall, found);
    }
  };
  collect(true);
  // The far corners count only when the near ones cross no wall that reads, since they may step
  // through other walls too.
  if (found.empty()) collect(false);
  // Equal thicknesses collapse to one, so more than one left means the references disagree.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  if (found.empty()) return fail(P{P::ClosetNoThickness{ctx.section, ctx.room, closet}});
  if (found.size() > 1) {
    return fail(P{P::ClosetThicknessDiffers{ctx.section, ctx.room, std::move(found), closet}});
  }
  const std::int64_t thickness = found.front().v;

  // 6. The opening along the wall.
  std::int64_t start = 0, end = 0;
  if (door) {
    start = std::min(door->first.v, door->second.v);
    end = std::max(door->first.v, door->second.v);
  } else {
    // With no door, the opening is the closet's own extent less the inset at both ends: 0 to 960
    // with an inset of 32 gives 32 to 928.
    const auto s = geom::exact::add_checked64(lo_along, ctx.values.connector_inset.v);
    const auto e = geom::exact::sub_checked64(hi_along, ctx.values.connector_inset.v);
    if (!s || !e) return too_big();
    start = *s;
    end = *e;
  }

  // 7. The closet may not cover the room's floor.
  const int covers = overlap(room, outline);
  if (covers == 2) return too_big();
  if (covers == 1) return fail(P{P::ClosetOverlapsRoom{ctx.section, ctx.room, closet}});

  // 8. Where the closet sits against the wall.
  const std::int64_t line = across(a);
  std::vector<P> placed;
  // Where the closet's near side must be: with the wall line at 0, a thickness of 72 and the room
  // on the plus side, it must be at exactly -72.
  const auto wall_at = room_plus ? geom::exact::sub_checked64(line, thickness)
                                 : geom::exact::add_checked64(line, thickness);
  if (!wall_at) return too_big();
  if (*wall_at != near) {
    placed.push_back(P{P::ClosetSideMismatch{ctx.section, ctx.room, closet, units::Length{line},
                                             units::Length{*wall_at}, units::Length{near}}});
  }
  const std::int64_t lo = std::min(along(a), along(b)), hi = std::max(along(a), along(b));
  if (start < lo || end > hi) {
    placed.push_back(
        P{P::ClosetPastWall{ctx.section, ctx.room, closet, units::Length{start}, units::Length{end},
                            units::Length{lo}, units::Length{hi}}});
  }
  if (door && (start < lo_along || end > hi_along)) {
    placed.push_back(P{P::ClosetDoorPastCloset{ctx.section, ctx.room, closet, units::Length{start},
                                               units::Length{end}, units::Length{lo_along},
                                               units::Length{hi_along}}});
  }
  if (!placed.empty()) return std::unexpected(std::move(placed));

  // 9.-12. The strip through the wall.
  const auto width = geom::exact::sub_checked64(end, start);
  if (!width) return too_big();
  // Insets can use up a narrow closet, leaving a zero or negative width here.
  if (*width < 1) return fail(in_closet(closet, P{P::NoFloorArea{ctx.section, ctx.room}}));
  const auto area = geom::exact::mul_checked64(*width, thickness);
  if (!area) return too_big();
  // The strip runs from the room's wall line toward the closet, whichever side that is.
  const auto far = lo_across >= line ? geom::exact::add_checked64(line, thickness)
                                     : geom::exact::sub_checked64(line, thickness);
  if (!far) return too_big();
  std::vector<Point> box;
  if (level) {
    // The corners start on the room's wall line, from start to end, and come back along the
    // closet's side.
    box = {{start, line}, {end, line}, {end, *far}, {start, *far}};
  } else {
    box = {{line, start}, {line, end}, {*far, end}, {*far, start}};
  }
  return Connector{
      ConnectorSize{units::Length{*width}, units::Length{thickness}, units::area::Area{*area}},
      std::move(box)};
}

}  // namespace solve
