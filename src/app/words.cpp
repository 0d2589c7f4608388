/*
 * Builds names, lists and titles as plain text without keeping any state; names_of runs each path
 * through name_of and joins the results with listed_words.
 */
#include "app/words.hpp"

#include "app/paths.hpp"

namespace app::jobs {

std::string name_of(const std::filesystem::path& p) { return paths::name_of(p); }

std::string listed_words(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  if (names.size() == 1) return names.front();
  std::string out;
  // Stops before the last name, which follows the "and": a, b, c gives "a, b" here.
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    if (i > 0) out += ", ";
    out += names[i];
  }
  out += " and ";
  out += names.back();
  return out;
}

std::string names_of(const std::vector<std::filesystem::path>& paths) {
  std::vector<std::string> names;
  names.reserve(paths.size());
  for (const auto& p : paths) names.push_back(name_of(p));
  return listed_words(names);
}

std::string ui_title(std::string_view title) {
  // The middle dot's two UTF-8 bytes with a space on each side; a dot without both spaces stays.
  constexpr std::string_view dot = " \xC2\xB7 ";
  std::string out;
  while (!title.empty()) {
    if (title.starts_with(dot)) {
      out += ", ";
      title.remove_prefix(dot.size());
    } else {
      out += title.front();
      title.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace app::jobs
