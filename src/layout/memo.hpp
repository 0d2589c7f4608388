// Emptying the layout's per-thread memo tables: the roll lengths of packing, the leftover spots
// of nesting and the flight splits whole layouts settled on. Each thread has its own, so emptying
// touches only the caller's; the layout search empties them when it starts and ends and each of its
// workers when it is done.
#pragma once

namespace layout {

// Empties this thread's roll-length memo, keeping its storage.
void forget_rolls();

// Empties this thread's memo of the flight splits whole layouts settled on.
void forget_drafted();

// Empties this thread's roll-length memo, its spot memo and its flight-split memo; the first two
// keep their storage.
void forget_call();

namespace nest {
// Empties this thread's spot memo alone, keeping its storage.
void forget();
}  // namespace nest

}  // namespace layout
