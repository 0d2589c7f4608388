/*
 * Writes one field of a door's threshold or floor heights, chosen by the change it is given. The
 * threshold is changed in place through a visit on the variant; the heights are taken by value and
 * handed back tidied, so the caller has to store the result.
 */
#include "plan/edit/door_fields.hpp"

#include <utility>

namespace plan::door_fields {
namespace {

// Joins the lambdas into one visitor. std::visit needs a handler for each alternative, so a new
// threshold change won't compile until it has one.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace

void apply(job::Threshold& t, const ThresholdChange& change) {
  std::visit(Overloaded{
                 [&](const LeadsTo& c) { t.leads_to = c.value; },
                 [&](const SillPicked& c) { t.sill = c.value; },
                 [&](const OtherSill& c) { t.sill = job::Sill::other_words(c.words); },
                 [&](const Rise& c) { t.rise = c.value; },
                 [&](const DoorBottom& c) { t.door_bottom = c.value; },
                 [&](const Transition& c) { t.transition = c.value; },
             },
             change);
}

std::optional<job::heights::Heights> apply(std::optional<job::heights::Heights> heights,
                                           const HeightsChange& change) {
  job::heights::Heights h = heights ? std::move(*heights) : job::heights::Heights{};
  // Clearing a part of a missing side also makes that side, empty; tidied() at the end drops it
  // again.
  const auto side = [](std::optional<job::heights::Noted>& s) -> job::heights::Noted& {
    if (!s) s.emplace();
    return *s;
  };
  switch (change.part) {
  case HeightsPart::other_side_thickness: side(h.other_side).thickness = change.thickness; break;
  case HeightsPart::other_side_words: side(h.other_side).words = change.words; break;
  case HeightsPart::there_now_words: side(h.there_now).words = change.words; break;
  case HeightsPart::there_now_thickness: side(h.there_now).thickness = change.thickness; break;
  case HeightsPart::molding: h.molding = change.words; break;
  }
  return std::move(h).tidied();
}

}  // namespace plan::door_fields
