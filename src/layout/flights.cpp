// Stair flight records and pieces. Step counts are u32 as stored; products and sums are taken
// wider so that a crafted count can't wrap a split or a length.
#include "layout/flights.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "job/flight.hpp"
#include "job/problem.hpp"
#include "units/length.hpp"

namespace layout {

namespace {

using geom::exact::sat_add;

// A piece's cut: whole repeats on patterned carpet, else up to the cut step.
Length cut_of(Length length, const Settings& settings) {
  // A `repeat` of 0 or below means plain carpet, which also keeps the division below from ever
  // seeing a zero.
  const std::int64_t repeat = settings.repeat.v;
  if (repeat <= 0) return settings.values.round_cut(length);
  const std::int64_t wanted = std::max<std::int64_t>(length.v, 0);
  // Rounds up to the next multiple: a length of 1000 on a repeat of 432 gives 1431 / 432 = 3
  // repeats, so 1296. The sum saturates, and dividing before multiplying keeps the product no
  // larger than that sum.
  return Length{sat_add(wanted, repeat - 1) / repeat * repeat};
}

// The carpet length of steps s + 1 to e, with the top riser when the run starts at the top.
Length run_length(const FlightLay& flight, std::uint32_t s, std::uint32_t e) {
  // The subtraction is unsigned, so s must not exceed e. The product is taken in 128 bits and
  // clamped, which leaves a huge step huge instead of wrapping it to a small length that `laid`
  // would accept.
  const Length length{geom::exact::clamp64(geom::exact::i128{e - s} * flight.step.v)};
  if (s == 0 && flight.riser.v > 0) return Length{sat_add(length.v, flight.riser.v)};
  return length;
}

// The ring between two step lines, and the point halfway across it.
FlightOutline between(const Seam& top, const Seam& bottom) {
  // The corners go along the top line and back along the bottom one, so both lines must have their
  // `a` ends on the same side or the ring would cross itself. The label is the middle of the
  // diagonal from top `a` to bottom `b`.
  return {geom::Shape::simple({{top.a.x, top.a.y},
                               {top.b.x, top.b.y},
                               {bottom.b.x, bottom.b.y},
                               {bottom.a.x, bottom.a.y}}),
          {geom::exact::mid(top.a.x, bottom.b.x), geom::exact::mid(top.a.y, bottom.b.y)}};
}

}  // namespace

bool laid(const FlightLay& flight) {
  return flight.steps <= job::most_steps && run_length(flight, 0, flight.steps).v <= units::widest;
}

FlightLay flight_lay(const solve::SolvedFlight& flight, std::string_view name,
                     const std::optional<job::Layout>& layout, std::vector<Seam> lines) {
  FlightLay lay;
  if (layout) {
    if (const job::RoomLayout* entry = layout->room(name);
        entry && entry->split && job::split_holds(*entry->split, flight.steps)) {
      // An empty stored list can hold too, so `held` tells a flight stored as whole from one with
      // nothing usable stored.
      lay.splits = *entry->split;
      lay.held = true;
    }
  }
  lay.lines = std::move(lines);
  lay.step = flight.step;
  lay.riser = flight.top_riser;
  lay.steps = flight.steps;
  lay.most = std::min<std::uint32_t>(flight.steps, 3);
  lay.riser_flag = flight.add_top ? 1 : 0;
  return lay;
}

void build_flight_pieces(RoomLay& room, std::optional<FlightOutline> outline, Length width,
                         const Settings& settings) {
  if (!room.flight) return;
  const FlightLay& flight = *room.flight;
  // Built aside and assigned at the end even when nothing is laid, so a flight that is no longer
  // laid loses its earlier pieces and split lines.
  std::vector<Piece> pieces;
  std::vector<Seam> seams;
  if (laid(flight)) {
    // Splits {5, 9} of 13 steps give bounds 0, 5, 9, 13: steps 1 to 5, 6 to 9 and 10 to 13.
    std::vector<std::uint32_t> bounds{0};
    bounds.insert(bounds.end(), flight.splits.begin(), flight.splits.end());
    bounds.push_back(flight.steps);
    const bool whole = bounds.size() == 2;
    pieces.reserve(bounds.size() - 1);
    for (std::size_t o = 1; o < bounds.size(); ++o) {
      const std::uint32_t s = bounds[o - 1];
      const std::uint32_t e = bounds[o];
      const std::uint32_t steps = e - s;
      const bool top = s == 0 && flight.riser.v > 0;
      Piece piece;
      piece.length = run_length(flight, s, e);
      if (whole) {
        if (outline) {
          // Moving out of `outline` is sound here because a whole flight goes through the loop
          // only once.
          piece.shape = std::move(outline->shape);
          piece.label = outline->label;
        }
      } else if (s < flight.lines.size() && e < flight.lines.size()) {
        FlightOutline part = between(flight.lines[s], flight.lines[e]);
        piece.shape = std::move(part.shape);
        piece.label = part.label;
      }
      // Each inner bound is added once, as the top of the piece below it; the flight's own top and
      // bottom edges are not split lines.
      if (o > 1 && s < flight.lines.size()) seams.push_back(flight.lines[s]);
      piece.name = fmt::format("{}.{}", room.number, o);
      piece.cut = cut_of(piece.length, settings);
      piece.width = width;
      piece.run = StepRun{s + 1, steps, top};
      pieces.push_back(std::move(piece));
    }
  }
  room.pieces = std::move(pieces);
  room.seams = std::move(seams);
}

Length run_cut(const FlightLay& flight, std::uint32_t s, std::uint32_t e,
               const Settings& settings) {
  return cut_of(run_length(flight, s, e), settings);
}

std::vector<Length> flight_cuts(const FlightLay& flight, std::span<const std::uint32_t> splits,
                                const Settings& settings) {
  std::vector<Length> cuts;
  cuts.reserve(splits.size() + 1);
  std::uint32_t s = 0;
  for (std::size_t o = 0; o <= splits.size(); ++o) {
    const std::uint32_t e = o < splits.size() ? splits[o] : flight.steps;
    cuts.push_back(run_cut(flight, s, e, settings));
    s = e;
  }
  return cuts;
}

std::vector<std::uint32_t> even_split(std::uint32_t steps, std::uint64_t n) {
  if (n == 0 || n > std::numeric_limits<std::uint32_t>::max()) n = 1;
  // Zero steps still count as one, or n would drop to 0 and n - 1 would wrap to an enormous
  // reserve.
  n = std::min<std::uint64_t>(n, std::max<std::uint32_t>(steps, 1));
  std::vector<std::uint32_t> splits;
  splits.reserve(n - 1);
  // In 64 bits: i x steps passes 32 bits from 65,536 steps on.
  for (std::uint64_t i = 1; i < n; ++i) {
    // 13 steps into 3 gives 15 / 3 = 5 and 28 / 3 = 9. As n is at most the steps, the splits rise
    // by at least 1 and stay below the last step.
    splits.push_back(static_cast<std::uint32_t>((i * steps + n - 1) / n));
  }
  return splits;
}

std::optional<std::vector<std::uint32_t>> FlightLay::moved(std::size_t i,
                                                           std::int64_t delta) const {
  if (i >= splits.size()) return std::nullopt;
  const std::int64_t lowest = i == 0 ? 1 : std::int64_t{splits[i - 1]} + 1;
  // The range leaves a step on either side of the split. It is raised to `lowest` when the
  // neighbours leave no room, since `std::clamp` needs its bounds in order.
  const std::int64_t highest = std::max(
      i + 1 < splits.size() ? std::int64_t{splits[i + 1]} - 1 : std::int64_t{steps} - 1, lowest);
  const std::int64_t value = std::clamp(sat_add(splits[i], delta), lowest, highest);
  // Reached when the split before is already the largest 32-bit value, so one past it can't be
  // stored.
  if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  std::vector<std::uint32_t> list = splits;
  list[i] = static_cast<std::uint32_t>(value);
  return list;
}

}  // namespace layout
