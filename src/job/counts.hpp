// How many of one noted thing a room has (`job::details::Count`, 1 to 99; having none is the
// absence of a count) and a thing noted by name with its count (`job::details::Named`), with
// their JSON forms inside the job file.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "json/error.hpp"
#include "json/record.hpp"
#include "json/value.hpp"

namespace job::details {

class Count {
public:
  // A count of 1; the reader overwrites it. Never 0.
  Count() = default;

  // None for 0, otherwise n capped at 99. Callers adding counts add saturating first.
  static std::optional<Count> of(std::uint32_t n);

  std::uint8_t value() const { return n_; }

  friend bool operator==(Count, Count) = default;

private:
  explicit Count(std::uint8_t n) : n_(n) {}
  std::uint8_t n_ = 1;
};

// The count's value, 0 when absent.
std::uint32_t number(std::optional<Count> count);

// Two counts added without wrapping (the merge of two rooms' notes), for `Count::of`.
std::uint32_t saturating_sum(std::uint32_t a, std::uint32_t b);

struct Named {
  std::string name;  // as typed, possibly empty or with blanks around it
  Count count;

  // "2 Freezer"; "3 Other" when the trimmed name is empty. The stored name is not changed.
  std::string word() const;

  friend bool operator==(const Named&, const Named&) = default;
};

// A count is a JSON integer from 1 to 99; anything else is refused.
std::expected<Count, json::Error> json_read(json::Tag<Count>, const json::Value& v);
json::Value json_write(const Count& c);

const json::Fields<Named>& json_fields(json::Tag<Named>);

}  // namespace job::details
