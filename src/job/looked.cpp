/*
 * Works along the front of the text, through an optional prefix, a run of digits and fixed words,
 * and gives up at the first step that fails.
 */
#include "job/looked.hpp"

#include <charconv>

namespace job {

std::optional<std::uint64_t> unplaced_count(std::string_view text) {
  constexpr std::string_view head = "The reader found ";
  if (text.starts_with(head)) text.remove_prefix(head.size());
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  if (digits == 0) return std::nullopt;
  const std::string_view rest = text.substr(digits);
  if (!rest.starts_with(" numbers on the photo") && !rest.starts_with(" number on the photo")) {
    return std::nullopt;
  }
  std::uint64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + digits, n);
  // Only digits get this far, so the failure left is overflow, as with 18446744073709551616.
  if (ec != std::errc{} || end != text.data() + digits) return std::nullopt;
  return n;
}

}  // namespace job
