// What the layout benchmarks share: a 12'0 roll with gaps on, and a seeded picker of whole
// numbers, so every run lays and packs the same rooms.
#pragma once

#include <cstdint>
#include <random>

#include "layout/records.hpp"

namespace bench {

inline layout::Settings roll_12ft() {
  layout::Settings s;
  s.width = layout::Length{2304};
  s.gap = true;
  return s;
}

// Whole numbers from lo to hi, both included, drawn from a fixed seed.
class Picker {
public:
  explicit Picker(std::uint64_t seed) : random_(seed) {}
  std::int64_t operator()(std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(random_);
  }

private:
  std::mt19937_64 random_;
};

}  // namespace bench
