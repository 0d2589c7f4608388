// A photo of a measure sheet for the benchmarks, made once per width and kept in the temporary
// folder: ruled paper in uneven light with a little sensor noise, which compresses as a photo
// does, where pure noise would make files several times too large.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/image.hpp"

namespace bench {

inline std::string photo_file(std::uint32_t w, std::uint32_t h) {
  static std::map<std::uint32_t, std::string> made;
  if (auto it = made.find(w); it != made.end()) return it->second;
  std::vector<std::uint8_t> rgb(std::size_t{w} * h * 3);
  std::uint32_t hash = 2463534242u;
  for (std::uint32_t y = 0; y < h; ++y) {
    for (std::uint32_t x = 0; x < w; ++x) {
      hash ^= hash << 13;
      hash ^= hash >> 17;
      hash ^= hash << 5;
      const bool ink = x % 97 < 3 || y % 61 < 2;
      const int light = 170 + static_cast<int>(60ull * (x + y) / (w + h));
      const int v = (ink ? 60 : light) + static_cast<int>(hash % 9) - 4;
      std::uint8_t* p = &rgb[(std::size_t{y} * w + x) * 3];
      p[0] = static_cast<std::uint8_t>(v);
      p[1] = static_cast<std::uint8_t>(v - 4);
      p[2] = static_cast<std::uint8_t>(v - 12);
    }
  }
  auto path = std::filesystem::temp_directory_path() /
              ("grimsell-bench-sheet-" + std::to_string(w) + ".jpg");
  std::ofstream(path, std::ios::binary) << *app::image::jpeg(rgb, w, h, 90);
  return made[w] = path.string();
}

}  // namespace bench
