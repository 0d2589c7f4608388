// What the tests and benchmarks that start from a whole job share: the job solved and planned with
// its own settings, as the job window does on opening it, and its carpet laid out afresh. Kept free
// of the test framework so that the benchmarks use the same steps.
#pragma once

#include <expected>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "layout/known.hpp"
#include "layout/rolls.hpp"
#include "plan/build.hpp"
#include "solve/solve.hpp"

namespace layout::testing {

struct Planned {
  job::Job job;
  job::settings::Values values;
  std::vector<solve::SolvedFlight> flights;
  plan::Plan plan;
};

// The job with its own settings' values, solved and planned; the solver's problems when it
// won't solve.
inline std::expected<Planned, std::vector<solve::Problem>> planned(job::Job job) {
  Planned p{std::move(job), {}, {}, {}};
  p.values = p.job.values(job::settings::Settings{});
  auto solved = solve::solve_with(p.job, p.values);
  if (!solved) return std::unexpected(std::move(solved.error()));
  p.plan = plan::plan_values(p.job, *solved, std::nullopt, p.values);
  p.flights = std::move(solved->flights);
  return p;
}

// The layout cache would answer a question asked before without searching: empty it where a
// layout has to be searched for afresh.
inline void forget_known() {
  const std::lock_guard<std::mutex> lock(known::KNOWN.lock);
  known::KNOWN.pairs.clear();
}

// The job's carpet laid out afresh, the cache emptied first.
inline rolls::Rolls laid(const Planned& p) {
  forget_known();
  return rolls::lay_out_rolls(p.plan, p.flights, p.job.layout, p.values);
}

}  // namespace layout::testing
