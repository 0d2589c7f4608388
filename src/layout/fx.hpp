// The hasher of the carpet layout's per-thread memo tables (the roll lengths of packing and the
// leftover spots of nesting): FxHash over 64-bit words. It affects only how fast a lookup is,
// never an answer, and it is cheap because the keys are long lists of small numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace layout::fx {

inline constexpr std::uint64_t seed = 0x517cc1b727220a95;

// One word into the state: rotate left by 5, exclusive-or the word, multiply (wrapping).
constexpr std::uint64_t mix(std::uint64_t state, std::uint64_t word) {
  return ((state << 5 | state >> 59) ^ word) * seed;
}

// A key hashes its element count first, then its words, from a state of 0.
struct Fx {
  std::size_t operator()(const std::vector<std::int64_t>& key) const noexcept {
    std::uint64_t state = mix(0, key.size());
    for (const std::int64_t word : key) state = mix(state, static_cast<std::uint64_t>(word));
    return static_cast<std::size_t>(state);
  }
};

}  // namespace layout::fx
