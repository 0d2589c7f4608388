/*
 * Turns counts from 1 to 99 and named counts into text and JSON. Zero becomes an absent count in
 * `Count::of` and comes back as 0 from `number`, so two counts can be added with `saturating_sum`
 * and made into a count again. The JSON reader is stricter: it refuses what `Count::of` would cap.
 */
#include "job/counts.hpp"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "units/text.hpp"

namespace job::details {

std::optional<Count> Count::of(std::uint32_t n) {
  if (n == 0) return std::nullopt;
  // The cap comes before the narrowing: 256 cast straight to eight bits would be 0, a value no
  // count may hold.
  return Count(static_cast<std::uint8_t>(std::min<std::uint32_t>(n, 99)));
}

std::uint32_t number(std::optional<Count> count) { return count ? count->value() : 0; }

std::uint32_t saturating_sum(std::uint32_t a, std::uint32_t b) {
  std::uint32_t sum = 0;
  // A wrapped sum could land on 0, as 4294967295 + 1 does, and `Count::of` would then report no
  // count.
  if (__builtin_add_overflow(a, b, &sum)) return std::numeric_limits<std::uint32_t>::max();
  return sum;
}

std::string Named::word() const {
  std::string_view name_part = units::text::trim(name);
  if (name_part.empty()) name_part = "Other";
  return fmt::format("{} {}", count.value(), name_part);
}

std::expected<Count, json::Error> json_read(json::Tag<Count>, const json::Value& v) {
  // Read as a signed 64-bit whole number first, so fractions, texts and integers beyond that
  // range get the reader's own words; only then the count's range with its sentence.
  std::int64_t n = 0;
  if (json::Status s = json::read_into(v, n); !s) return std::unexpected(std::move(s.error()));
  if (n < 1 || n > 99) {
    return std::unexpected(
        json::custom(fmt::format("a count is a whole number from 1 to 99, not {}", n)));
  }
  // With n already between 1 and 99, the optional always holds a value and neither the cast nor
  // the cap changes n.
  return *Count::of(static_cast<std::uint32_t>(n));
}

json::Value json_write(const Count& c) { return json::Value(c.value()); }

const json::Fields<Named>& json_fields(json::Tag<Named>) {
  static const json::Fields<Named> fields{"Named",
                                          {
                                              json::defaulted("name", &Named::name).omit_default(),
                                              json::required("count", &Named::count),
                                          }};
  return fields;
}

}  // namespace job::details
