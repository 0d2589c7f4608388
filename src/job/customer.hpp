// Who a job is for (`job::Customer`) and the words the rest of the program uses of it: the
// customer as shown, as filed, the place, and the trimmed single fields. Texts are kept exactly
// as read; only the words trim their copies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "json/record.hpp"

namespace job {

struct Customer {
  std::optional<std::string> last_name{};
  std::optional<std::string> first_name{};
  // The customer's name as one text; shown only when first and last name are both blank.
  std::optional<std::string> name{};
  std::optional<std::string> address{};
  std::optional<std::string> city{};
  // The lockbox or garage door code for the installer.
  std::optional<std::string> entry_code{};

  // "First Last", else whichever of the two is given, else the one-text name.
  static std::optional<std::string> who(const Customer& c);
  // "Last, First", else as `who`.
  static std::optional<std::string> filed(const Customer& c);
  // Address and city, the given ones, joined by ", ".
  static std::optional<std::string> place(const Customer& c);
  static std::optional<std::string> first(const Customer& c);
  static std::optional<std::string> last(const Customer& c);
  static std::optional<std::string> entry(const Customer& c);
  // True when all six fields are blank.
  static bool is_empty(const Customer& c);

  friend bool operator==(const Customer&, const Customer&) = default;
};

// File form: an object of the six keys in field order, absent ones left out.
const json::Fields<Customer>& json_fields(json::Tag<Customer>);

// A field's text trimmed of Unicode white space when it is present and not blank.
std::optional<std::string> written(const std::optional<std::string>& field);

}  // namespace job
