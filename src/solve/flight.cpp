/*
 * Works out the carpet for each flight of stairs with its products and sums overflow-checked, and
 * gathers the flights that solve, so one bad flight drops out without stopping the rest.
 */
#include "solve/flight.hpp"

#include "geom/exact.hpp"

namespace solve {

std::optional<SolvedFlight> solve_flight(const job::Section& section, const job::Flight& flight,
                                         units::Length step_cut) {
  const auto width = units::Length::parse(flight.width);
  const auto measured = units::Length::parse(flight.step);
  if (!width || !measured) return std::nullopt;
  // The cut is the least carpet a step takes: with a cut of 336, an 18" step (288) takes 336,
  // while a 2'0 step (384) keeps 384.
  const std::int64_t step = std::max(measured->v, step_cut.v);
  const auto base = geom::exact::mul_checked64(step, flight.steps);
  if (!base) return std::nullopt;
  // The counted area allows 192 units, one foot, per step whatever the step measures, so 13 steps
  // at width 576 count 1437696.
  const auto per_step = geom::exact::mul_checked64(std::int64_t{flight.steps}, 192);
  if (!geom::exact::mul_checked64(width->v, *base) || !per_step) return std::nullopt;
  const auto counted = geom::exact::mul_checked64(*per_step, width->v);
  if (!counted) return std::nullopt;

  // A written add_riser wins either way; without it, either riser field being present turns the
  // top riser on.
  const bool add_top =
      flight.add_riser.value_or(flight.riser.has_value() || flight.top_riser.has_value());
  std::int64_t top = 0;
  if (add_top) {
    // No height, or one of zero or less, leaves top at 0 while add_top stays true.
    if (const auto h = flight.riser_height(); h && h->v > 0) top = h->v;
  }
  const auto length = geom::exact::add_checked64(*base, top);
  if (!length) return std::nullopt;
  const auto area = geom::exact::mul_checked64(width->v, *length);
  if (!area) return std::nullopt;

  return SolvedFlight{
      .section = section.id,
      .id = flight.id,
      .width = *width,
      .step = units::Length{step},
      .length = units::Length{*length},
      .area = units::area::Area{*area},
      .counted = units::area::Area{*counted},
      .top_riser = units::Length{top},
      .steps = flight.steps,
      .add_top = add_top,
  };
}

std::vector<SolvedFlight> solve_flights_with(const job::Job& job,
                                             const job::settings::Values& values) {
  std::vector<SolvedFlight> out;
  for (const job::Section& section : job.sections) {
    if (!section.flights) continue;
    for (const job::Flight& flight : *section.flights) {
      if (auto solved = solve_flight(section, flight, values.step_cut)) {
        out.push_back(std::move(*solved));
      }
    }
  }
  return out;
}

}  // namespace solve
