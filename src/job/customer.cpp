/*
 * Makes the texts shown for a customer out of six optional fields, and lists those fields for
 * JSON. The texts all pass through `written`, which turns a blank field into an absent one, so the
 * methods above it only choose among and join present values.
 */
#include "job/customer.hpp"

#include <fmt/core.h>

#include "units/text.hpp"

namespace job {

std::optional<std::string> written(const std::optional<std::string>& field) {
  if (!field) return std::nullopt;
  const std::string_view trimmed = units::text::trim(*field);
  if (trimmed.empty()) return std::nullopt;
  // Copies the trimmed view into a string of its own, so the result doesn't depend on how long the
  // field lives.
  return std::string(trimmed);
}

std::optional<std::string> Customer::who(const Customer& c) {
  auto first = written(c.first_name);
  auto last = written(c.last_name);
  if (first && last) return fmt::format("{} {}", *first, *last);
  if (first) return first;
  if (last) return last;
  // Reached only with both name parts blank: a last name alone wins even over a fuller one-text
  // name.
  return written(c.name);
}

std::optional<std::string> Customer::filed(const Customer& c) {
  auto first = written(c.first_name);
  auto last = written(c.last_name);
  if (first && last) return fmt::format("{}, {}", *last, *first);
  // With fewer than two parts there is nothing to reorder, so the fallback order of `who` serves
  // here too.
  return who(c);
}

std::optional<std::string> Customer::place(const Customer& c) {
  auto address = written(c.address);
  auto city = written(c.city);
  if (address && city) return fmt::format("{}, {}", *address, *city);
  if (address) return address;
  // The city may be absent as well, which makes the whole place absent.
  return city;
}

std::optional<std::string> Customer::first(const Customer& c) { return written(c.first_name); }
std::optional<std::string> Customer::last(const Customer& c) { return written(c.last_name); }
std::optional<std::string> Customer::entry(const Customer& c) { return written(c.entry_code); }

const json::Fields<Customer>& json_fields(json::Tag<Customer>) {
  static const json::Fields<Customer> fields{
      "Customer",
      {
          json::optional("last_name", &Customer::last_name),
          json::optional("first_name", &Customer::first_name),
          json::optional("name", &Customer::name),
          json::optional("address", &Customer::address),
          json::optional("city", &Customer::city),
          json::optional("entry_code", &Customer::entry_code),
      }};
  return fields;
}

bool Customer::is_empty(const Customer& c) {
  // This list is separate from the JSON field list, so a new field has to be added to both. Blank
  // text counts as empty: a customer whose city is " " is empty here, yet differs from a default
  // `Customer` under ==.
  for (const auto* field :
       {&c.last_name, &c.first_name, &c.name, &c.address, &c.city, &c.entry_code}) {
    if (written(*field)) return false;
  }
  return true;
}

}  // namespace job
