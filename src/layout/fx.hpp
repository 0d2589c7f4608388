// The hashers of the carpet layout's memo tables (the roll lengths of packing and the leftover
// spots of nesting): FxHash over 64-bit words, and for the roll lengths' long keys the same in
// four lanes. They affect only how fast a lookup is, never an answer, and they are cheap because
// the keys are long lists of small numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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

// The same mixing in four states side by side, word k into state k mod 4, folded into one at the
// end: the roll memo's keys run to a couple of thousand words, and one state makes every word
// wait on the multiplication before it.
inline std::uint64_t wide(std::span<const std::int64_t> words) {
  std::uint64_t state[4] = {mix(0, words.size()), 1, 2, 3};
  std::size_t i = 0;
  for (; i + 4 <= words.size(); i += 4) {
    for (std::size_t k = 0; k < 4; ++k) {
      state[k] = mix(state[k], static_cast<std::uint64_t>(words[i + k]));
    }
  }
  for (; i < words.size(); ++i) state[0] = mix(state[0], static_cast<std::uint64_t>(words[i]));
  return mix(mix(mix(state[0], state[1]), state[2]), state[3]);
}

struct Wide {
  std::size_t operator()(const std::vector<std::int64_t>& key) const noexcept {
    return static_cast<std::size_t>(wide(key));
  }
};

}  // namespace layout::fx
