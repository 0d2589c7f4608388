/*
 * Copies or moves a fixed set of a job's fields into a snapshot, writes such a snapshot back, and
 * tests whether a job still equals one. One flight walk serves capture, restore and comparison, so
 * a riser pair's index always means the same flight in all three. Moving out of a job leaves its
 * moved fields unspecified until `put` fills them again, and `put` in turn spends the snapshot.
 * `step_word` works on two snapshots alone and turns their first difference into a step name.
 */
#include "plan/edit/yours.hpp"

#include <utility>

namespace plan {

namespace {

// Calls `visit` with each measured flight's pair in order; stops early when it returns false.
template <class Job, class Visit>
bool walk_flights(Job& job, Visit&& visit) {
  for (auto& section : job.sections) {
    // An absent flight list counts no flights, just like an empty one, so it never shifts the
    // index of later pairs. With no flights at all the walk still returns true.
    if (!section.flights) continue;
    for (auto& flight : *section.flights)
      if (!visit(flight)) return false;
  }
  return true;
}

std::vector<TopRiser> top_risers_of(const job::Job& job) {
  std::vector<TopRiser> pairs;
  walk_flights(job, [&](const job::Flight& f) {
    pairs.emplace_back(f.add_riser, f.top_riser);
    return true;
  });
  return pairs;
}

}  // namespace

Yours::Yours() = default;
Yours::Yours(const Yours&) = default;
Yours::Yours(Yours&&) noexcept = default;
Yours& Yours::operator=(const Yours&) = default;
Yours& Yours::operator=(Yours&&) noexcept = default;
Yours::~Yours() = default;
// Memberwise, so a field added to the struct is compared here by itself; `yours_of`, `put` and
// `is_of` list the fields by hand and each need the new one too.
bool operator==(const Yours&, const Yours&) = default;

namespace {

// The user-owned fields of a job, copied from a job read or moved out of one taken (each member
// of an rvalue job is one too). The riser pairs are read before the sections may go.
template <class Job>
Yours yours_of(Job&& job) {
  Yours y;
  y.top_risers = top_risers_of(job);
  y.placement = std::forward<Job>(job).placement;
  y.drawn = std::forward<Job>(job).drawn;
  y.merges = std::forward<Job>(job).merges;
  y.starts = std::forward<Job>(job).starts;
  y.locked = std::forward<Job>(job).locked;
  y.baked = std::forward<Job>(job).baked;
  // Read without forwarding, so even a job being moved from keeps this value.
  y.turn = job.turn;
  y.layout = std::forward<Job>(job).layout;
  y.overrides = std::forward<Job>(job).overrides;
  y.numbers = job.numbers;
  y.sheet = job.sheet;
  y.notes = std::forward<Job>(job).notes;
  y.customer = std::forward<Job>(job).customer;
  y.day_number = job.day_number;
  y.settings = std::forward<Job>(job).settings;
  y.quoted = std::forward<Job>(job).quoted;
  y.handed_off = std::forward<Job>(job).handed_off;
  y.looked = std::forward<Job>(job).looked;
  y.sections = std::forward<Job>(job).sections;
  y.reader = std::forward<Job>(job).reader;
  y.north = job.north;
  y.windows = std::forward<Job>(job).windows;
  y.details = std::forward<Job>(job).details;
  y.furniture = std::forward<Job>(job).furniture;
  return y;
}

}  // namespace

Yours Yours::of(const job::Job& job) { return yours_of(job); }

// The named parameter is an lvalue: without `std::move` the template would deduce a reference and
// copy every field.
Yours Yours::of(job::Job&& job) { return yours_of(std::move(job)); }

void Yours::put(job::Job& job) && {
  // Must come before the riser walk, which writes into these new flights; done later, it would
  // overwrite the pairs just written.
  job.sections = std::move(sections);
  job.reader = std::move(reader);
  job.north = north;
  job.windows = std::move(windows);
  job.details = std::move(details);
  job.furniture = std::move(furniture);
  std::size_t k = 0;
  walk_flights(job, [&](job::Flight& f) {
    // Ends the walk once the pairs run out: with 2 pairs and 3 flights, the third flight keeps the
    // values that came with `sections`.
    if (k == top_risers.size()) return false;
    f.add_riser = top_risers[k].first;
    f.top_riser = std::move(top_risers[k].second);
    ++k;
    return true;
  });
  job.numbers = numbers;
  job.sheet = sheet;
  job.overrides = std::move(overrides);
  job.layout = std::move(layout);
  job.turn = turn;
  job.placement = std::move(placement);
  job.drawn = std::move(drawn);
  job.merges = std::move(merges);
  job.starts = std::move(starts);
  job.locked = std::move(locked);
  job.baked = std::move(baked);
  job.notes = std::move(notes);
  job.customer = std::move(customer);
  job.day_number = day_number;
  job.settings = std::move(settings);
  job.quoted = std::move(quoted);
  job.handed_off = std::move(handed_off);
  job.looked = std::move(looked);
}

bool Yours::is_of(const job::Job& job) const {
  if (placement != job.placement || drawn != job.drawn || merges != job.merges ||
      starts != job.starts || locked != job.locked || baked != job.baked || turn != job.turn ||
      layout != job.layout || overrides != job.overrides || numbers != job.numbers ||
      sheet != job.sheet)
    return false;
  std::size_t k = 0;
  const bool all = walk_flights(job, [&](const job::Flight& f) {
    if (k == top_risers.size() || top_risers[k].first != f.add_riser ||
        top_risers[k].second != f.top_riser)
      return false;
    ++k;
    return true;
  });
  // Catches both mismatches in count. With 2 pairs and 3 flights the third visit stops the walk,
  // so `all` is false; with 3 pairs and 2 flights the walk finishes but `k` is 2, not 3.
  if (!all || k != top_risers.size()) return false;
  return notes == job.notes && customer == job.customer && day_number == job.day_number &&
         settings == job.settings && quoted == job.quoted && handed_off == job.handed_off &&
         looked == job.looked && sections == job.sections && reader == job.reader &&
         north == job.north && windows == job.windows && details == job.details &&
         furniture == job.furniture;
}

std::string step_word(const Yours& a, const Yours& b) {
  if (a.notes != b.notes) return "notes";
  if (a.customer != b.customer || a.day_number != b.day_number) return "customer";
  if (a.quoted != b.quoted) return "quoted mark";
  if (a.handed_off != b.handed_off) return "handed off mark";
  if (a.looked != b.looked) return "looked at";
  if (a.settings != b.settings) return "job settings";
  if (a.numbers != b.numbers) return "numbers on the plan";
  if (a.turn != b.turn) return "turn the photo";
  if (a.overrides != b.overrides) return "a measured number";
  if (a.layout != b.layout) return "carpet layout";
  if (a.starts != b.starts) return "start corner";
  if (a.locked != b.locked) return "lock";
  if (a.merges != b.merges) return "merge";
  if (a.drawn != b.drawn) return "drawn room";
  if (a.placement != b.placement) return "move";
  // A riser change shows in `sections` too, which has no word of its own, so this test is what
  // names it.
  if (a.top_risers != b.top_risers) return "top riser";
  if (a.furniture != b.furniture) return "furniture";
  // Also the answer when only `baked`, `sheet`, `reader`, `north`, `windows` or `details` differ,
  // or nothing does.
  return "measured rooms";
}

}  // namespace plan
