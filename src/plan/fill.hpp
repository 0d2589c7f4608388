// Fills a fixed sentence: each "{}" takes the next argument in turn, and "{N}" takes argument N
// (counted from 0), so one template may name an argument twice. Arguments are user text (room
// names may hold braces) and are never read as templates themselves. A brace pair that names no
// argument is kept as written.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace plan::words {

std::string fill(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace plan::words
