// Small word builders shared by the file sentences: a path's file name as text, names joined
// inside a sentence, and job titles as lists and window titles show them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app::jobs {

std::string name_of(const std::filesystem::path& p);
// "a", "a and b", "a, b and c": every name, no comma before the "and".
std::string listed_words(const std::vector<std::string>& names);
std::string names_of(const std::vector<std::filesystem::path>& paths);
// Every " · " becomes ", ".
std::string ui_title(std::string_view title);

}  // namespace app::jobs
