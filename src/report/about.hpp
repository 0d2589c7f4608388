// The program's identity words: the edition name, version and maker line, the copyright line a
// date gives, the creator and producer texts of every printed PDF, and the open-source notices
// the About box shows. The notices pass through app_named, which makes every product or edition
// name read as this edition's while the maker's name ("Vandrel, LLC") stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace report::about {

inline constexpr std::string_view edition = "Vandrel Pro";
inline constexpr std::string_view version = "1.0.0";
inline constexpr std::string_view maker = "Vandrel, LLC";
inline constexpr std::string_view default_year = "2026";

// The date's first four characters when they are ASCII digits, else the default year:
// "2031-05-04" gives 2031, "12345" gives 1234, "05/04/2031" and "" give 2026.
std::string_view year_of(std::string_view date);

// "© {year} Vandrel, LLC": the footer's last item, the creator's tail and the About box's line.
std::string copyright(std::string_view date);

// "Vandrel Pro 1.0.0, © 2031 Vandrel, LLC" for the date 2031-05-04.
std::string creator(std::string_view date);

// "Vandrel Pro 1.0.0": the producer of every printed PDF.
std::string producer();

// The text with every product or edition name, standing as a word of its own, written as the
// edition name; a joined pair "Vandrel Shop and Vandrel Pro" (either order, any white space)
// becomes one. The maker line is left alone.
std::string app_named(std::string_view text);

// The notices of the open-source software and fonts built into the program, names put in.
// Made afresh at every call; never fails.
std::string notices();

// The stored notices text as it is, before app_named.
std::string_view stored_notices();

}  // namespace report::about
