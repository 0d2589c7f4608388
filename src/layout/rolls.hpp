// The carpet layout of a whole job, roll by roll: the one entry that the background layout, the
// quote, the home list's rows and printing all ask. A job may use several carpet products, each
// cut from its own roll, so the job is laid out once per carpet in use (through a one-product view
// of its layout record) and the rolls stand side by side, with one merged layout of them all for
// the screens and reports that look at the job as a whole. The common job, one carpet or none,
// is laid out once with its record unchanged and needs no view, renumbering or merging.
//
// Each carpet goes through `lay_out_threads`, which asks the cache of recent layouts (known.hpp)
// first and rebuilds a remembered answer without searching; only on a miss does it run the held
// search (held.hpp) and remember the answer. Nothing here fails: inputs that make no sense give an
// empty or partial layout. A search called off while it runs (`run::Watch`, parallel.hpp) gives
// back an empty value and remembers nothing; its caller throws the value away.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "job/layout_record.hpp"
#include "job/settings.hpp"
#include "layout/records.hpp"
#include "plan/plan.hpp"
#include "solve/records.hpp"

namespace layout {

// The searched layout of one carpet: the remembered answer rebuilt when the cache knows the
// question, else the held search's, then remembered. `layout` may be a one-product view;
// `threads` is handed down to the held search (0 lets each call choose).
Layout lay_out_threads(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
                       const std::optional<job::Layout>& layout,
                       const job::settings::Values& values, std::size_t threads);

namespace rolls {

// One roll (heavy: its special members live in rolls.cpp): the carpet product it is cut from (an
// index into the job record's products; none without a record, or when the job is laid out as one
// and its record holds no carpet product) and its layout.
struct Roll {
  std::optional<std::size_t> product;
  Layout layout;

  Roll();
  Roll(std::optional<std::size_t> product, Layout layout);
  Roll(const Roll&);
  Roll(Roll&&) noexcept;
  Roll& operator=(const Roll&);
  Roll& operator=(Roll&&) noexcept;
  ~Roll();

  friend bool operator==(const Roll&, const Roll&);
};

// The job's carpet layout: one roll per carpet in use in the order of the record's products, or
// exactly one when the job is laid out as one; and all of them merged, rooms renumbered to run on
// from roll to roll.
struct Rolls {
  std::vector<Roll> rolls;
  Layout merged;

  // The job's carpet in square yards, "12.05 SY": each roll's hundredths rounded half up from
  // its own width and length before they are added, so two rolls of 0.004 SY give "0.00 SY".
  std::string sy_text() const;

  Rolls();
  Rolls(const Rolls&);
  Rolls(Rolls&&) noexcept;
  Rolls& operator=(const Rolls&);
  Rolls& operator=(Rolls&&) noexcept;
  ~Rolls();

  friend bool operator==(const Rolls&, const Rolls&);
};

// Lays out every carpet of the job, the carpets side by side; always gives a value.
Rolls lay_out_rolls(const plan::Plan& plan, const std::vector<solve::SolvedFlight>& flights,
                    const std::optional<job::Layout>& layout, const job::settings::Values& values);

// The ids asked about: every room of every group in plan order, then each solved flight's not
// already listed. Rooms are not made unique among themselves.
std::vector<std::string> keys(const std::vector<plan::Group>& groups,
                              const std::vector<solve::SolvedFlight>& flights);

// The carpet products in use, ascending: those sold by the roll that some asked id is carpeted
// with. Empty without a record.
std::vector<std::size_t> carpets_used(const plan::Plan& plan,
                                      const std::vector<solve::SolvedFlight>& flights,
                                      const std::optional<job::Layout>& layout);

// The record as carpet `product` alone sees it: that product the only one, the default product
// back on, every asked id not carpeted with it switched off, and no entry naming a product.
// Everything else the rooms on that carpet hold (way, shift, fills, splits, pattern) stays.
job::Layout view(const job::Layout& layout, const std::vector<std::string>& names,
                 std::size_t product);

// Adds `offset` to every room's number and rewrites the "{number}." at the start of its piece
// names and check texts to match; texts that don't start with it stay as they are.
void renumber(Layout& layout, std::size_t offset);

// The rolls as one layout: every roll's rooms and drops in roll order, each drop's rooms moved past
// the earlier rolls' rooms, the lengths added, the first roll's settings, stairs-only only when
// every roll is. One roll gives a copy of its layout.
Layout merged(const std::vector<Roll>& rolls);

}  // namespace rolls
}  // namespace layout
