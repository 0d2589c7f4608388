// Emptying the layout's per-thread memo tables: the roll lengths of packing, the leftover spots
// of nesting and the flight splits whole layouts settled on. Each thread has its own, so emptying
// touches only the caller's; the layout search empties them when it starts and ends and each of its
// workers when it is done. The search's threads also share one memo of drafted splits, which lives
// and dies with the search.
#pragma once

namespace layout {

// Empties this thread's roll-length memo, keeping its storage. A shared memo (`SharedRolls`) is
// left alone: it lives as long as its owner.
void forget_rolls();

// Empties this thread's memo of the flight splits whole layouts settled on. A shared memo
// (`SharedDrafts`) is left alone: it lives as long as its owner.
void forget_drafted();

// One memo of drafted flight splits for a whole layout search and every worker it starts: the
// search finishes the same layout on many threads, and a thread of its own would weigh each
// again. An entry holds everything the weighing reads, so a layout is given exactly what
// weighing afresh gives it, whichever thread wrote the entry and when.
struct DraftShare;

// While one lives, this thread's `draft_splits` and those of the workers the runner starts for
// it (nested runs too) use one memo, emptied when it dies. Made where a share is already in use,
// it leaves that one in place and does nothing.
class SharedDrafts {
public:
  SharedDrafts();
  ~SharedDrafts();
  SharedDrafts(const SharedDrafts&) = delete;
  SharedDrafts& operator=(const SharedDrafts&) = delete;

private:
  DraftShare* made_ = nullptr;
};

// The share this thread uses (none outside a `SharedDrafts`); the runner hands it to its workers.
DraftShare* drafts_share();
void use_drafts_share(DraftShare* share);

// One memo of roll lengths (`roll_of`) for a whole layout search and every worker it starts: the
// search's tries pack many of the same layouts, and which thread packs one first depends on
// timing, so with a memo per thread every thread but the first would pack it again. A thread
// that finds a layout being packed waits for the answer instead, working items of the search's
// crew meanwhile (`run::help_one`). An entry's key holds everything
// the packing reads, so a layout is given exactly what packing it afresh gives.
struct RollShare;

// While one lives, this thread's `roll_of` and that of the workers the runner starts for it
// (nested runs too) use one memo, emptied when it dies; this thread's own roll memo is left
// unused meanwhile. Made where a share is already in use, it leaves that one in place and does
// nothing.
class SharedRolls {
public:
  SharedRolls();
  ~SharedRolls();
  SharedRolls(const SharedRolls&) = delete;
  SharedRolls& operator=(const SharedRolls&) = delete;

private:
  RollShare* made_ = nullptr;
};

// The roll share this thread uses (none outside a `SharedRolls`); the runner hands it on.
RollShare* rolls_share();
void use_rolls_share(RollShare* share);

// Empties this thread's roll-length memo, its spot memo and its flight-split memo; the first two
// keep their storage.
void forget_call();

namespace nest {
// Empties this thread's spot memo alone, keeping its storage.
void forget();
}  // namespace nest

}  // namespace layout
