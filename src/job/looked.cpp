#include "job/looked.hpp"

#include <charconv>
#include <limits>

namespace job {

std::optional<std::int64_t> unplaced_count(std::string_view key) {
  constexpr std::string_view head = "The reader found ";
  if (!key.starts_with(head)) return std::nullopt;
  key.remove_prefix(head.size());
  for (const std::string_view tail :
       {std::string_view(" number on the photo"), std::string_view(" numbers on the photo")}) {
    if (!key.ends_with(tail)) continue;
    std::string_view n = key.substr(0, key.size() - tail.size());
    bool negative = false;
    if (!n.empty() && (n.front() == '+' || n.front() == '-')) {
      negative = n.front() == '-';
      n.remove_prefix(1);
    }
    if (n.empty()) return std::nullopt;
    for (const char c : n) {
      if (c < '0' || c > '9') return std::nullopt;
    }
    // Read as a magnitude first so that the most negative value is read too.
    std::uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), magnitude);
    if (ec != std::errc{} || end != n.data() + n.size()) return std::nullopt;
    constexpr std::uint64_t top = std::uint64_t{1} << 63;
    if (negative) {
      if (magnitude > top) return std::nullopt;
      return magnitude == top ? std::numeric_limits<std::int64_t>::min()
                              : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude >= top) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
  }
  return std::nullopt;
}

}  // namespace job
