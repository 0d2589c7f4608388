// Seams under furniture boxes. Names of rooms, pieces and furniture are the user's text: always
// arguments of a sentence, never its template.
#include "layout/furnish.hpp"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "layout/edges.hpp"

namespace layout::furnish {

namespace {

// The stretch of a level or plumb seam under one box, along the seam: none when the seam misses
// the box's inside, runs along its edge or touches it at a point.
std::optional<Stretch> under(plan::View a, plan::View b, const Box& box) {
  const auto [least, most] = box;
  std::int64_t lo = 0;
  std::int64_t hi = 0;
  std::int64_t from = 0;
  std::int64_t to = 0;
  if (a.y == b.y) {
    // Both comparisons are strict, so a seam lying on the box's edge is not under it.
    if (!(least.y < a.y && a.y < most.y)) return std::nullopt;
    lo = std::min(a.x, b.x), hi = std::max(a.x, b.x), from = least.x, to = most.x;
  } else if (a.x == b.x) {
    if (!(least.x < a.x && a.x < most.x)) return std::nullopt;
    lo = std::min(a.y, b.y), hi = std::max(a.y, b.y), from = least.y, to = most.y;
  } else {
    return std::nullopt;
  }
  // The part shared by seam and box. It comes out empty or reversed when they are apart, and of
  // zero length when they only touch or the seam is a single point; the next test drops all of
  // these.
  const Stretch s{std::max(from, lo), std::min(to, hi)};
  if (s.low >= s.high) return std::nullopt;
  return s;
}

// The ends alone, so that seam lines and butt seams can go through one numbered loop.
struct Numbered {
  plan::View a;
  plan::View b;
};

}  // namespace

Length seam_under(plan::View a, plan::View b, const std::vector<Box>& boxes) {
  std::vector<Stretch> stretches;
  for (const Box& box : boxes) {
    if (const auto s = under(a, b, box)) stretches.push_back(*s);
  }
  if (stretches.empty()) return Length{0};
  // The merge below looks only at the latest run, so it needs the stretches in order of their
  // starts.
  std::sort(stretches.begin(), stretches.end());
  std::int64_t total = 0;
  Stretch run = stretches.front();
  for (std::size_t i = 1; i < stretches.size(); ++i) {
    // Stretches that overlap or just meet join the run: 0 to 100 and 50 to 150 become 0 to 150 and
    // count 150, not 200. Only a real gap closes the run and adds its length.
    if (stretches[i].low > run.high) {
      total = geom::exact::sat_add(total, geom::exact::sat_sub(run.high, run.low));
      run = stretches[i];
    } else {
      run.high = std::max(run.high, stretches[i].high);
    }
  }
  // The last run is still open when the loop ends, so it is added here. Sums and differences
  // saturate, as a seam's ends can lie further apart than 64 bits hold.
  return Length{geom::exact::sat_add(total, geom::exact::sat_sub(run.high, run.low))};
}

std::vector<std::size_t> pieces_at(const RoomLay& room, plan::View a, plan::View b) {
  std::vector<std::size_t> at;
  const bool level = a.y == b.y;
  if (!level && a.x != b.x) return at;
  const job::Axis axis = level ? job::Axis::x : job::Axis::y;
  const std::int64_t line = level ? a.y : a.x;
  // The ends are put in order first, so a seam drawn either way finds the same pieces.
  const std::vector<Stretch> seam{level ? Stretch{std::min(a.x, b.x), std::max(a.x, b.x)}
                                        : Stretch{std::min(a.y, b.y), std::max(a.y, b.y)}};
  for (std::size_t i = 0; i < room.pieces.size(); ++i) {
    const auto& shape = room.pieces[i].shape;
    // A piece counts only when an edge on the seam's line shares some length with it. One without
    // an outline has no edges and is passed over.
    if (shape && !overlap(on_line({*shape}, axis, line), seam).empty()) at.push_back(i);
  }
  return at;
}

std::vector<FurnitureSeam> furniture_seams(const plan::Plan& plan, const Layout& layout) {
  std::vector<FurnitureSeam> found;
  std::uint64_t number = 0;
  for (const RoomLay& room : layout.rooms) {
    // Skipped before any counting, so these entries use up no seam numbers.
    if (!room.at) continue;
    const std::vector<plan::furniture::FurnitureShape>* furniture = nullptr;
    for (const plan::Group& group : plan.groups) {
      for (const plan::RoomShape& shape : group.rooms) {
        if (shape.id == room.room) {
          furniture = &shape.furniture;
          break;
        }
      }
      // The inner `break` leaves only the search of one group; this one ends the whole search. The
      // pointer stays null if no plan room has the id.
      if (furniture) break;
    }
    std::vector<Numbered> seams;
    seams.reserve(room.seams.size() + room.butts.size());
    for (const Seam& s : room.seams) seams.push_back({s.a, s.b});
    for (const Butt& s : room.butts) seams.push_back({s.a, s.b});
    for (const Numbered& seam : seams) {
      // Counted before the furniture is looked at, so a number doesn't depend on which rooms are
      // furnished.
      ++number;
      if (!furniture) continue;
      for (const plan::furniture::FurnitureShape& piece : *furniture) {
        if (!under(seam.a, seam.b, {piece.min, piece.max})) continue;
        const std::vector<std::size_t> beside = pieces_at(room, seam.a, seam.b);
        // The clause brings its own commas, so the sentence reads properly with or without it. It
        // is used only when exactly two pieces meet the seam; with one, or three or more, there is
        // no single pair to name.
        const std::string between =
            beside.size() == 2 ? fmt::format(", between {} and {},", room.pieces[beside[0]].name,
                                             room.pieces[beside[1]].name)
                               : std::string();
        // `{3}` appears twice, so the piece is called the same in both sentences.
        found.push_back({room.room,
                         fmt::format("{0}: seam S{1}{2} runs under {3}. Confirm {3} stays there.",
                                     room.name, number, between, piece.called()),
                         number});
      }
    }
  }
  return found;
}

}  // namespace layout::furnish
